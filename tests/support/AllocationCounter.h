// Counts the heap allocations that this thread makes from the counter's construction on.
#pragma once

class AllocationCounter {
public:
    AllocationCounter() : start(Total()) {}
    long Count() const { return Total() - start; }

private:
    static long Total();

    long start;
};

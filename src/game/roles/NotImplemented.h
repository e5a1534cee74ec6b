// How a class refuses an interface operation that it does not support. The engine logs the error and goes on.
#pragma once

#include <stdexcept>
#include <string>

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation) : logic_error(operation + " is not implemented") {}
};

[[noreturn]] inline void NotImplemented(const std::string& operation) {
    throw NotImplementedError(operation);
}

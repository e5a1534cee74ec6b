#include "engine/time/Routines.h"

#include "engine/base/Faults.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// Stopping only marks an entry. Its coroutine is destroyed in the sweep after all have been resumed, when none runs.
struct Routines::Entry {
    Routine routine;
    RoutineId id;
    RoutineId parent;
    Ref<Component> owner;
    int ownerEpoch;
    std::int64_t lastFrame = 0;
    std::int64_t lastFrameAfterFixedSteps = 0, lastFrameAfterTweens = 0;
    bool stopped = false;
};

std::vector<Routines::Entry> Routines::entries;  // In the order of their ids, so a child stands after its parent.
RoutineId Routines::running;
std::vector<Ref<Transform>> Routines::heldRoots;

RoutineId Routines::Start(Component& owner, Routine routine) {
    return Launch(owner, std::move(routine), {});
}

RoutineId Routines::StartChild(Routine routine) {
    const Entry* parent = Find(running);
    if (!parent || !IsLive(*parent)) return {};
    return Launch(*parent->owner, std::move(routine), running);
}

RoutineId Routines::Launch(Component& owner, Routine routine, RoutineId parent) {
    static long lastSerial = 0;
    if (!owner.ActiveInHierarchy()) return {};
    const RoutineId id{++lastSerial};
    entries.push_back({std::move(routine), id, parent, &owner, owner.routineEpoch});
    RunToNextWait(entries.size() - 1);
    return id;
}

bool ChildWait::await_suspend(Routine::Handle parent) {
    const RoutineId id = Routines::StartChild(std::move(child));
    if (!Routines::IsRunning(id)) return false;
    parent.promise().wait = {0, &Clock::UnscaledDelta, [id] { return !Routines::IsRunning(id); }, Routine::Phase::each};
    return true;
}

void Routines::Stop(RoutineId id) {
    if (Entry* entry = Find(id)) entry->stopped = true;
}

bool Routines::IsRunning(RoutineId id) {
    const Entry* entry = Find(id);
    return entry && IsLive(*entry);
}

int Routines::Count() {
    return std::ranges::count_if(entries, IsLive);
}

void Routines::Hold(Ref<Transform> root, bool held) {
    std::erase_if(heldRoots, [&](const Ref<Transform>& held) { return !held || held == root; });
    if (held && root) heldRoots.push_back(root);
}

bool Routines::IsHeld(Ref<Transform> root) {
    return root && std::ranges::find(heldRoots, root) != heldRoots.end();
}

bool Routines::UnderHeld(const Entry& entry) {
    if (heldRoots.empty()) return false;
    for (Ref<Transform> node = entry.owner->GetTransform(); node; node = node->Parent()) {
        if (std::ranges::find(heldRoots, node) != heldRoots.end()) return true;
    }
    return false;
}

void Routines::Resume() {
    using enum Routine::Phase;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!PolledIn(entries[i], frame) || entries[i].lastFrame == Clock::Frame()) continue;
        if (WaitIsOver(entries[i])) RunToNextWait(i);
    }
    // Conditions once more, for those that the first pass made true, such as the end of a child further down.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (!PolledIn(entry, frame) || entry.lastFrame == Clock::Frame() || !entry.routine.handle.promise().wait.until)
            continue;
        if (WaitIsOver(entry)) RunToNextWait(i);
    }
    Sweep();
}

void Routines::ResumeAfterFixedSteps() {
    ResumeIn(Routine::Phase::afterFixedSteps);
}

void Routines::ResumeAfterTweens() {
    ResumeIn(Routine::Phase::afterTweens);
}

// Those that ran earlier in the frame are polled too, as a tween begun before the tweens advances in this frame; those
// that start in this phase are not, as a tween begun in a tween's call does not. A child's end is asked once more.
void Routines::ResumeIn(Routine::Phase phase) {
    const auto lastFrameIn = [phase](Entry& entry) -> std::int64_t& {
        return phase == Routine::Phase::afterFixedSteps ? entry.lastFrameAfterFixedSteps : entry.lastFrameAfterTweens;
    };
    const auto due = [&](std::size_t i) {
        return PolledIn(entries[i], phase) && lastFrameIn(entries[i]) != Clock::Frame();
    };
    const auto poll = [&](std::size_t i) {
        if (!WaitIsOver(entries[i])) return;
        lastFrameIn(entries[i]) = Clock::Frame();
        RunToNextWait(i);
    };
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (due(i)) poll(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (due(i) && entries[i].routine.handle.promise().wait.phase == Routine::Phase::each) poll(i);
    }
    Sweep();
}

bool Routines::PolledIn(const Entry& entry, Routine::Phase phase) {
    if (!IsLive(entry) || UnderHeld(entry)) return false;
    const Routine::Phase waits = entry.routine.handle.promise().wait.phase;
    return waits == phase || waits == Routine::Phase::each;
}

// Marked first, since whether a child lives depends on entries that the sweep may move.
void Routines::Sweep() {
    for (Entry& entry : entries) entry.stopped = !IsLive(entry);
    std::erase_if(entries, [](const Entry& entry) { return entry.stopped; });
}

// Time is counted once a frame, in the first pass; a condition may be asked in both.
bool Routines::WaitIsOver(Entry& entry) {
    // Keeps a wait of a whole number of frames from lasting one more through rounding.
    constexpr float slack = 0.00001f;
    Routine::Wait& wait = entry.routine.handle.promise().wait;
    if (wait.until) return wait.until();
    wait.secondsLeft -= wait.step();
    return wait.secondsLeft <= slack;
}

void Routines::Reset() {
    entries.clear();
    heldRoots.clear();
    running = {};
}

// A child lives no longer than its parent, which stands before it in the list.
bool Routines::IsLive(const Entry& entry) {
    if (entry.stopped || !entry.owner || entry.owner->routineEpoch != entry.ownerEpoch) return false;
    return !entry.parent || IsRunning(entry.parent);
}

Routines::Entry* Routines::Find(RoutineId id) {
    const auto found = std::ranges::lower_bound(entries, id.serial, {}, [](const Entry& e) { return e.id.serial; });
    return found != entries.end() && found->id == id ? &*found : nullptr;
}

// By index, because the routine may start others and so move the list.
void Routines::RunToNextWait(std::size_t index) {
    const Routine::Handle handle = entries[index].routine.handle;
    entries[index].lastFrame = Clock::Frame();
    const RoutineId outer = std::exchange(running, entries[index].id);
    handle.resume();
    running = outer;
    if (!handle.done()) return;
    entries[index].stopped = true;
    try {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& error) {
        Faults::Caught(entries[index].owner->Path(), error);
    }
}

#include "engine/time/Routines.h"

#include "engine/base/Faults.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

// Stopping only marks an entry. Its coroutine is destroyed in the sweep after all have been resumed, when none runs.
struct Routines::Entry {
    Routine routine;
    RoutineId id;
    Ref<Component> owner;
    int ownerEpoch;
    std::int64_t lastFrame = 0;
    bool stopped = false;
};

std::vector<Routines::Entry> Routines::entries;  // In the order of their ids.

RoutineId Routines::Start(Component& owner, Routine routine) {
    static long lastSerial = 0;
    if (!owner.ActiveInHierarchy()) return {};
    const RoutineId id{++lastSerial};
    entries.push_back({std::move(routine), id, &owner, owner.routineEpoch});
    RunToNextWait(entries.size() - 1);
    return id;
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

void Routines::Resume() {
    // Keeps a wait of a whole number of frames from lasting one more through rounding.
    constexpr float slack = 0.00001f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!IsLive(entries[i]) || entries[i].lastFrame == Clock::Frame()) continue;
        auto& wait = entries[i].routine.handle.promise();
        wait.secondsLeft -= wait.unscaled ? Clock::UnscaledDelta() : Clock::Delta();
        if (wait.secondsLeft <= slack) RunToNextWait(i);
    }
    std::erase_if(entries, [](const Entry& entry) { return !IsLive(entry); });
}

void Routines::Reset() {
    entries.clear();
}

bool Routines::IsLive(const Entry& entry) {
    return !entry.stopped && entry.owner && entry.owner->routineEpoch == entry.ownerEpoch;
}

Routines::Entry* Routines::Find(RoutineId id) {
    const auto found = std::ranges::lower_bound(entries, id.serial, {}, [](const Entry& e) { return e.id.serial; });
    return found != entries.end() && found->id == id ? &*found : nullptr;
}

// By index, because the routine may start others and so move the list.
void Routines::RunToNextWait(std::size_t index) {
    const Routine::Handle handle = entries[index].routine.handle;
    entries[index].lastFrame = Clock::Frame();
    handle.resume();
    if (!handle.done()) return;
    entries[index].stopped = true;
    try {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& error) {
        Faults::Caught(entries[index].owner->Path(), error);
    }
}

/*
 * Runs delayed and repeating calls as routines on their owner component, and finds the named ones
 * again through a table of owner and id. The routine keeps its Run alive, while the table merely
 * watches it. Steps adds up frame time and makes the calls; cancelling clears the run's flag,
 * which Steps reads before it goes on.
 */
#include "game/core/time/TimeCallCoroutine.h"

#include "engine/Scripting.h"
#include "game/core/ConstDefine.h"
#include "game/core/TextMap.h"

namespace {

// Keeps a delay of a whole number of frames from lasting one more through rounding.
constexpr float slack = 0.00001f;

struct Run {
    Ref<Component> owner;
    std::string id;
    float delay;
    TimeParam timer;
    bool running = true;
};

// The routine owns its run. A run is stopped by its flag, since its first step comes before the routine has an id.
using RunsById = TextMap<std::weak_ptr<Run>>;
std::unordered_map<Ref<Component>, RunsById> coroutineDic;

RunsById& RunsOf(Ref<Component> owner) {
    // Destroyed owners are swept out whenever the table has doubled.
    constexpr std::size_t leastSweptSize = 64;
    static std::size_t sweepAt = leastSweptSize;
    if (coroutineDic.size() >= sweepAt) {
        std::erase_if(coroutineDic, [](const auto& entry) { return !entry.first; });
        // With 50 entries left the next sweep waits for 100, with 10 left for 64, so sweeps stay
        // rare as the table grows.
        sweepAt = std::max(leastSweptSize, 2 * coroutineDic.size());
    }
    return coroutineDic[owner];
}

Routine Steps(std::shared_ptr<Run> run) {
    const TimeParam& timer = run->timer;
    float elapsed = 0;
    int count = 0;
    while (run->running) {
        elapsed += ConstDefine::GetDeltaTime(timer.unScaleTime);
        if (timer.frameCall) timer.frameCall(elapsed);
        // frameCall may have cancelled the run, so the flag is read again.
        if (run->running && elapsed + slack >= run->delay) {
            // What was overrun counts towards the next call: at a delay of 0.5, an elapsed 0.52
            // leaves 0.02.
            elapsed -= run->delay;
            if (timer.timeCall) timer.timeCall();
            if (timer.loop != GBehaviourExtension::endless && ++count >= timer.loop) {
                // The id is freed before finishCall, which can then start a timer under the same
                // id without losing its entry.
                if (!run->id.empty()) TimeCallCoroutine::RemoveDelayCallByID(run->owner, run->id);
                if (timer.finishCall) timer.finishCall();
                co_return;
            }
        }
        co_await NextFrame();
    }
}

}  // namespace

void TimeCallCoroutine::DelayCallByID(Ref<Component> owner, std::string_view id, float delay, TimeParam timer) {
    if (!owner) return;
    auto run = std::make_shared<Run>(Run{owner, std::string(id), delay, std::move(timer)});
    // Entered before the start, as the first step may already finish and remove the id; entered
    // later, it would stay behind.
    RunsOf(owner)[run->id] = run;
    owner->StartRoutine(Steps(std::move(run)));
}

void TimeCallCoroutine::DelayCall(Ref<Component> owner, float delay, TimeParam timer) {
    if (owner) owner->StartRoutine(Steps(std::make_shared<Run>(Run{owner, {}, delay, std::move(timer)})));
}

void TimeCallCoroutine::CancelDelayCallByID(Ref<Component> owner, std::string_view id) {
    RunsById* runs = FindValue(coroutineDic, owner);
    const auto* entry = runs ? FindValue(*runs, id) : nullptr;
    if (!entry) return;
    if (const auto run = entry->lock()) run->running = false;
    RemoveDelayCallByID(owner, id);
}

bool TimeCallCoroutine::IsCoroutinePlaying(Ref<Component> owner, std::string_view id) {
    const RunsById* runs = FindValue(coroutineDic, owner);
    return owner && runs && runs->contains(id);
}

void TimeCallCoroutine::RemoveAndStopAllBav(Ref<Component> owner) {
    coroutineDic.erase(owner);
    // This takes the owner's other routines too, not just its timers.
    if (owner) owner->StopAllRoutines();
}

void TimeCallCoroutine::RemoveDelayCallByID(Ref<Component> owner, std::string_view id) {
    RunsById* runs = FindValue(coroutineDic, owner);
    if (!runs) return;
    if (const auto entry = runs->find(id); entry != runs->end()) runs->erase(entry);
}

int TimeCallCoroutine::NamedTimerCount() {
    int count = 0;
    for (const auto& [owner, runs] : coroutineDic) count += owner ? runs.size() : 0;
    return count;
}

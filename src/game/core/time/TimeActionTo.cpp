/*
 * Keeps named calls in one list and runs those that are due when Advance is called. Entries are
 * not erased when they finish, are removed or lose their object; they are marked, skipped from
 * then on, and purged together about every five seconds. The extension functions reach the list
 * through the one instance, which TimeActionToInit must have made.
 */
#include "game/core/time/TimeActionTo.h"

#include "engine/Scripting.h"

namespace {

constexpr float purgeInterval = 5;

std::optional<TimeActionTo> instance;

}  // namespace

void TimeActionTo::TimeActionToInit() {
    // A second call replaces the list, dropping its pending calls and starting its clock at zero.
    instance.emplace();
}

TimeActionTo* TimeActionTo::Instance() {
    return instance ? &*instance : nullptr;
}

void TimeActionTo::Add(Ref<SceneObject> obj, std::string_view name, float interval, bool loop,
                       std::function<void()> call) {
    actionStrs.push_back({obj, std::string(name), m_Time + interval, interval, loop, std::move(call)});
}

void TimeActionTo::Remove(Ref<SceneObject> obj, std::string_view name) {
    // Finished entries are passed over: one that awaits its purge would otherwise shield a newer call of its name.
    const auto first = std::ranges::find_if(actionStrs, [&](const ActionStr& action) {
        return !action.destroy && action.ins == obj && action.name == name;
    });
    // Only marked, since a running call may remove an entry while Advance is walking the list.
    if (first != actionStrs.end()) first->destroy = true;
}

void TimeActionTo::Advance() {
    m_Time += Clock::Delta();
    m_DestroyTime += Clock::Delta();
    // An index, with the size read each time, because a call may add entries; that would
    // invalidate a deque's iterators, though not the reference Run holds.
    for (std::size_t i = 0; i < actionStrs.size(); ++i) {
        if (!actionStrs[i].destroy) Run(actionStrs[i]);
    }
    if (m_DestroyTime < purgeInterval) return;
    m_DestroyTime = 0;
    std::erase_if(actionStrs, [](const ActionStr& action) { return action.destroy; });
}

void TimeActionTo::Run(ActionStr& action) {
    if (!action.ins) {
        action.destroy = true;
        return Log::Error("TimeToError");
    }
    // The next time counts from now, so missed turns are not made up: an interval of 1 due at 5.0
    // but run at 5.3 comes next at 6.3.
    if (action.clickTime > m_Time) return;
    // Settled first, so that a call that fails does not come again in every frame.
    action.clickTime = m_Time + action.time;
    // Set before the call, as it would otherwise overwrite the mark of a loop that removes itself
    // from inside its call.
    action.destroy = !action.loop;
    if (action.call) action.call();
}

void TimeActionToExtension::ToClick(Ref<SceneObject> obj, std::string_view name, float time,
                                    std::function<void()> call) {
    if (instance) instance->Add(obj, name, time, false, std::move(call));
}

void TimeActionToExtension::ToClickLoop(Ref<SceneObject> obj, std::string_view name, float time,
                                        std::function<void()> call) {
    if (instance) instance->Add(obj, name, time, true, std::move(call));
}

void TimeActionToExtension::RemoveAction(Ref<SceneObject> obj, std::string_view name) {
    if (instance) instance->Remove(obj, name);
}

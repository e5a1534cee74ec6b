/*
 * Keeps an enemy's actions by name and runs them on request. Plain actions and those that take a
 * Payload go through the same Store and Run, each with its own table, so one name may stand in
 * both without a warning.
 */
#include "game/AI/GBehaviourTree.h"

#include "engine/base/Faults.h"
#include "engine/base/Log.h"

REGISTER_COMPONENT(GBehaviourTree);

namespace {

template <class Action>
void Store(std::map<std::string, Action>& table, const std::string& name, Action action) {
    if (table.contains(name)) Log::Warning("{} be covered SetBavAction", name);
    table[name] = std::move(action);
}

}  // namespace

void GBehaviourTree::SetBavAction(const std::string& name, PlainAction action) {
    Store(actionDic, name, std::move(action));
}

void GBehaviourTree::SetBavAction(const std::string& name, ArgumentAction action) {
    Store(actionObjDic, name, std::move(action));
}

template <class Table, class... Args>
void GBehaviourTree::Run(const Table& table, const std::string& name, const Args&... args) {
    const auto entry = table.find(name);
    if (entry == table.end()) {
        Log::Info("no name is {} GBehaviourTree", name);
        Faults::Report(Path() + ": the behaviour table has no action " + name);
        return;
    }
    // Set before the call, so an action sees its own name as the current one. When it runs another
    // action, the inner name is the one that remains.
    actionName = name;
    // A copy, since an action may replace itself.
    if (const auto action = entry->second) action(args...);
}

void GBehaviourTree::Action(const std::string& name) {
    Run(actionDic, name);
}

void GBehaviourTree::Action(const std::string& name, const Payload& args) {
    Run(actionObjDic, name, args);
}

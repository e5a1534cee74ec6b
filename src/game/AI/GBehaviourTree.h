// An enemy's table of named actions, by which its clips, timers and kinds move it from one behaviour to the next.
// Actions with and without arguments stand in separate tables. `BehaviourActions.h` declares the names.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "game/AI/BehaviourActions.h"
#include "game/core/hub/Payload.h"

class GBehaviourTree : public Component {
public:
    using PlainAction = std::function<void()>;
    using ArgumentAction = std::function<void(const Payload&)>;

    // Replacing an action is warned about.
    void SetBavAction(const std::string& name, PlainAction action);
    void SetBavAction(const std::string& name, ArgumentAction action);

    // A name that the table lacks is logged, reported as a fault, and ignored.
    void Action(const std::string& name);
    void Action(const std::string& name, const Payload& args);

    // The same, by a declared action: the call takes the action's arguments.
    template <class Call>
    void SetBavAction(const BehaviourAction<>& action, Call call) {
        SetBavAction(std::string(action.Name()), PlainAction(std::move(call)));
    }
    template <class First, class... Rest, class Call>
    void SetBavAction(const BehaviourAction<First, Rest...>& action, Call call) {
        SetBavAction(std::string(action.Name()),
                     ArgumentAction([action, call](const Payload& args) { std::apply(call, action.Read(args)); }));
    }
    void Action(const BehaviourAction<>& action) { Action(std::string(action.Name())); }
    template <class First, class... Rest>
    void Action(const BehaviourAction<First, Rest...>& action, const First& first, const Rest&... rest) {
        Action(std::string(action.Name()), {Boxed(first), Boxed(rest)...});
    }

    bool HasAction(const BehaviourAction<>& action) const { return actionDic.contains(std::string(action.Name())); }

    const std::string& CurrentAction() const { return actionName; }
    void SetActionName(std::string name) { actionName = std::move(name); }

private:
    template <class Table, class... Args>
    void Run(const Table& table, const std::string& name, const Args&... args);

    std::map<std::string, PlainAction> actionDic;
    std::map<std::string, ArgumentAction> actionObjDic;
    std::string actionName;
};

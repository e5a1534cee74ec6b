// An enemy's table of named actions, by which its clips, timers and kinds move it from one behaviour to the next.
// Actions with and without arguments stand in separate tables.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "game/core/hub/Payload.h"

class GBehaviourTree : public Component {
public:
    using PlainAction = std::function<void()>;
    using ArgumentAction = std::function<void(const Payload&)>;

    // Replacing an action is warned about.
    void SetBavAction(const std::string& name, PlainAction action);
    void SetBavAction(const std::string& name, ArgumentAction action);

    // A name that the table lacks is logged and ignored.
    void Action(const std::string& name);
    void Action(const std::string& name, const Payload& args);

    const std::string& CurrentAction() const { return actionName; }
    void SetActionName(std::string name) { actionName = std::move(name); }

private:
    template <class Table, class... Args>
    void Run(const Table& table, const std::string& name, const Args&... args);

    std::map<std::string, PlainAction> actionDic;
    std::map<std::string, ArgumentAction> actionObjDic;
    std::string actionName;
};

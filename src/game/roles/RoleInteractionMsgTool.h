// Routes the probe's notices for an object with several trigger areas. Each area is a direct child, and has at most
// one handler for each notice, registered under the child's name.
#pragma once

#include <functional>
#include <map>

#include "game/roles/IColliderListen.h"

class RoleInteractionMsgTool : public Component, public IColliderListen {
public:
    using TouchHandler = std::function<void(const Payload&)>;
    using CatchHandler = std::function<Ref<SceneObject>(const Payload&)>;

    void RegisterTouchMsg(const std::string& name, TouchHandler handler);
    void RegisterUnTouchMsg(const std::string& name, TouchHandler handler);
    void RegisterCatchMsg(const std::string& name, CatchHandler handler);

    void ColliderTouch(const Payload& contact) override;
    void ColliderUnTouch(const Payload& contact) override;
    Ref<SceneObject> ColliderCatch(const Payload& contact) override;
    void ColliderDamage(float) override {}

private:
    template <class Handler>
    Handler HandlerFor(const std::map<std::string, Handler>& table, const char* prefix, const Payload& contact) const;

    std::map<std::string, TouchHandler> mTouchEvents;
    std::map<std::string, CatchHandler> mCatchEvents;
};

// The base of most views. A view's own object stays active, so that it keeps hearing messages; opening and closing
// show and hide its main node. A step that is overridden calls the one here.
#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/GEnumCollections.h"
#include "game/core/hub/Payload.h"

class UIBase : public Component {
public:
    static void Describe(Fields<UIBase>& fields);

    virtual void UpdateView() {}
    virtual void Open(const Boxed& param = {});
    virtual void Close();
    // Answers "UserEnterViewSite". A view closes at the title and in the first room.
    virtual void SceneEnter(UserViewSite viewSite);

    bool IsOpened() const { return ActiveSelf(); }
    bool IsDisplay() const { return ShownNode()->ActiveSelf(); }

    // Handlers for a button's UIEventListenItem. It shrinks while it is held, and clicks when it is let go.
    void Enter(const PointerEvent&) {}
    void Exit(const PointerEvent&) {}
    void Down(const PointerEvent& event);
    void Up(const PointerEvent& event);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Transform> mainTran;  // The child "main" unless it is set.

private:
    Ref<Transform> ShownNode() const { return mainTran ? mainTran : GetTransform(); }
    void ScaleButton(Ref<SceneObject> button, float scale);
};

// The tutorial's overlay on the role panel. It shows with a hand how to drag the first item onto the body, explains
// the fitted item, and then tells how to close the panel. It lasts until another scene than the tutorial loads.
#pragma once

#include "engine/ui/UiGroup.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

class UIRoleInfo;

class UITeachView : public UIBase {
public:
    static void Describe(Fields<UITeachView>& fields);

    // Goes on from the item's explanation to the closing hint.
    void IntroModeSel();
    void CleanContainer();
    static void ClearRaycast(Ref<Transform> node);
    void SceneLoaded(const std::string& scene);

private:
    enum class TeachMode { Waiting, ProIntro, CloseIntro };

    void OnCreate() override;
    void OnFirstFrame() override;

    void OnRoleInfoOpen(const Payload& msg);
    void OnHandMove(const Payload& msg);
    void OnItemFitted();
    void OnRoleInfoUpdate();
    void OnBackdropClick();

    void StartGuide();
    Ref<Transform> CopyOf(Transform& node);
    Routine Blink(Ref<Transform> copy, bool dim);
    void FadeRegion(float alpha);
    void StopAndClean();
    void HideRegion();
    std::string FadeId() const;

    Ref<UIRoleInfo> roleInfo;      // The heads-up display's unless it is set.
    Ref<Transform> packageNode;    // The region over the panel.
    Ref<Transform> containerNode;  // Holds bright copies of the panel's nodes.
    Ref<UiGroup> packageCanvasGroup;
    Ref<Transform> handTran;
    Ref<UIEventListenItem> blackLis;  // The dark backdrop.

    TeachMode teachMode = TeachMode::Waiting;
};

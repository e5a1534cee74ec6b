// One slot of the machine screen. Holding it for a second hands its item over, with "MachineTakeProsthesisRemove" for
// a carried item and "MachineTakeProsthesisDrop" for a worn one, both [item, direction].
#pragma once

#include "game/ui/base/UIBase.h"

class GProsthesisAbs;
class Image;

class UIDismantleMachineItem : public UIBase {
public:
    void ProInit(Ref<GProsthesisAbs> pro, const std::string& type);
    void UpdateUI();
    void Reset();

    // A slot is shown and hidden with its screen. Nothing would open it again if it closed by itself.
    void SceneEnter(UserViewSite) override {}

private:
    void OnFirstFrame() override;

    void BeginHold();
    void EndHold();
    void HandOver(Ref<GProsthesisAbs> item);
    void ShowIcon(Ref<GProsthesisAbs> item);
    Ref<Image> Gauge() const;

    Ref<GProsthesisAbs> prosthesisAbs;
    std::string itemType;     // The mode of the screen that filled it.
    bool touchEnable = true;  // False while the gauge of a hold that was cut short runs back.
};

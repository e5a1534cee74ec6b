// A box of the skill views: the skill's icon, and while the charge refills a dark overlay that shrinks and the charge
// in per cent.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/GAssetRecords.h"

class Image;
class Label;

class UISkillSelItem : public Component {
public:
    static void Describe(Fields<UISkillSelItem>& fields);

    void SetTimeData(float value, float limit);
    void UpdateView();
    void BeginTiming();
    void StopTimeing();
    bool Timing() const { return timing; }

    void UpdateUI() {}
    void SkillViewCount() {}
    void SkillViewClose() {}

    Ref<Image> Icon() const { return icon; }

private:
    Ref<Label> timeLabel;
    Ref<Image> black;  // Fills from the top as the charge is missing.
    Ref<Image> icon;
    bool timing = false;
    float coolingSec = 0;
    float coolingSecLimit = 0;
    GProsthesisSkillJsonInfoItem prosthesisSkillJsonInfoItem;
};

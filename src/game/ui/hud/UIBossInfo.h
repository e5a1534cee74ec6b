// The boss's heart bar. It grows to full length at "BossAppear" and follows "BossHitted" [heart, maximum].
#pragma once

#include "engine/ui/Image.h"
#include "game/ui/base/UIBase.h"

class UIBossInfo : public UIBase {
public:
    static void Describe(Fields<UIBossInfo>& fields);

private:
    void OnCreate() override;

    void OnBossAppear();
    void OnBossHitted(const Payload& msg);

    Ref<Transform> mainNode;
    Ref<Image> foreImg, backImg;

    float totalValue = 0, currentValue = 0;
    bool isAnima = false;  // The bar is still growing.
};

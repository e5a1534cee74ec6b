// Counts the enemies left in the room, beside a head that bursts at every kill. It stays at 0 until the boss room or
// the global reset hides it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class GFrameAnimaController;
class Payload;

class UIEnemyRemainInfo : public Component {
public:
    static void Describe(Fields<UIEnemyRemainInfo>& fields);

private:
    void OnCreate() override;
    void OnEnable() override { Redraw(); }

    void OnRoleDie(const Payload& msg);
    void Redraw();
    void Hide();

    Ref<Transform> mainPanel;
    Ref<GFrameAnimaController> headIcon;
    Ref<Image> headImg;
    const Sprite* headSprite = nullptr;  // The head at rest.
    Ref<Label> numLabel;
    Ref<RectNode> numTran;
};

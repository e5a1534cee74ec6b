// A development aid: switches off all of a role but its drawing, and walks it with W, A, S and D to try its clips.
#pragma once

#include "game/roles/animation/GFrameAnimaController.h"

class TMoveAnimaTest : public Component {
public:
    static void Describe(Fields<TMoveAnimaTest>& fields);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<GFrameAnimaController> gFrameAnimaController;
    float moveSpeed = 0;  // Thousandths of a unit a frame.
    Vector3 moveDelta{};
    std::string m_AnimaType;
};

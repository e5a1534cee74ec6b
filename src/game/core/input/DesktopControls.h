// Lets keys and the mouse stand in for two thumbs. W, A, S, D or the arrows hold the move stick, the left mouse button
// holds the aim stick so that shots fly at the pointer, and Space, R, E and Q are the jump, reload, pick and skill
// buttons. The key items bind their own keys.
#pragma once

#include "engine/scene/Component.h"

class DesktopControls : public Component {
private:
    void OnFrame() override;

    bool firing = false;  // The mouse button is down, and went down on no button or view.
};

// The pad in the first room that replays the tutorial when the player stands on its zone "touch" for a while.
#pragma once

#include "engine/scene/Component.h"

class Payload;
class RoleInteractionMsgTool;

class TeachMachine : public Component {
public:
    static void Describe(Fields<TeachMachine>& fields);

private:
    void OnFirstFrame() override;

    void StepOn(const Payload& contact);
    void StepOff();
    void LeaveForTutorial();

    Ref<RoleInteractionMsgTool> interaction;  // That of the child "triggerCollider" takes its place.
    bool leaving = false;
};

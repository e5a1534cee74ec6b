// A machine that takes items back. Its screen is up for as long as the player stands in its touch area.
#pragma once

#include "game/prosthesis/machines/MachineBase.h"

class GFrameAnimaController;

class RecyclingMachine : public MachineBase {
public:
    static void Describe(Fields<RecyclingMachine>& fields);

    void ColliderTouch(const Payload& contact) override;
    void ColliderUnTouch(const Payload& contact) override;

protected:
    RecyclingMachine(const char* screen, const char* tipKey, Vector2 tipOffset)
        : screen(screen), tipKey(tipKey), tipOffset(tipOffset) {}

    void WorkArm(int times);

private:
    bool IsOwnArea(const Payload& contact) const { return mTouch && AreaOf(contact) == mTouch; }

    const char* screen;
    const char* tipKey;
    Vector2 tipOffset;

    Ref<Transform> mTouch;
    Ref<GFrameAnimaController> armCtr;
};

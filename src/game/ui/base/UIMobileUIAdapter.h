// Narrows a view's main node once, to keep it clear of a phone's notch and round corners.
#pragma once

#include "engine/scene/Transform.h"

class UIMobileUIAdapter : public Component {
public:
    static constexpr float usualSizeX = 400;

    static void Describe(Fields<UIMobileUIAdapter>& fields);

private:
    void OnCreate() override;

    Ref<Transform> mainTran;  // The child "main" unless it is set.
    float adapterSizeX = usualSizeX;
};

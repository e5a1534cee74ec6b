// The bar over a role that shows how far its weapon has charged. When full it turns red and shakes.
#pragma once

#include "engine/scene/Component.h"

class Payload;
class SpriteRenderer;

class ProRoleHeadLine : public Component {
public:
    static void Describe(Fields<ProRoleHeadLine>& fields);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnCharge(const Payload& msg);
    void OnShootStop(const Payload& msg);
    bool IsAboutOwner(const Payload& msg) const;
    void PutArrow(float ratio);

    Ref<Transform> owner;
    Ref<Transform> mainTrans;
    Ref<SpriteRenderer> line, arrow;
    float shakeValue = 0.01f;
    Color redColor = Color::FromHex(0xba0828);
};

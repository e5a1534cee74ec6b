// The base of whatever lies in a room to be taken: guns, prosthesis items and hearts. A template has a box collider,
// and the children "render" (the picture) and "shadow".
#pragma once

#include "game/roles/GameEntityBase.h"
#include "game/roles/IColliderListen.h"

class BoxCollider;
class SpriteRenderer;

class GGoodsBase : public GameEntityBase, public IColliderListen {
public:
    static void Describe(Fields<GGoodsBase>& fields);

    virtual GoodState State() const { return state; }
    // The pick trigger is active exactly while the state is FREE.
    virtual void SetState(GoodState value);

    virtual Ref<SpriteRenderer> MRender();
    Ref<BoxCollider> GetCollider();
    Ref<SceneObject> PickTipTouch();

    virtual void Init();
    virtual void OutlineCtr(bool value);

    void ColliderTouch(const Payload& contact) override;
    void ColliderUnTouch(const Payload& contact) override;
    Ref<SceneObject> ColliderCatch(const Payload&) override { return GetSceneObject(); }
    void ColliderDamage(float) override {}

    // A flash of the goods' silhouette, and then the sparkle of PickUpGoodAnima.
    void CreatePickAnima();
    void PickUpGoodAnima();

    // Hovers until the tweens that target the goods' transform are killed.
    void FloatGroundAnima();
    void CalZPos();

    std::string ID;  // Keys the asset table, the goods table and the texts.
    int price = 0;   // What the recycling machine goes by. The vending machine reads the goods table.
    bool isOutline = true;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    GoodState state = GoodState::FREE;

private:
    // Where "render" and "shadow" rest, so that a hover that was cut short does not shift the next one.
    struct RestPose {
        float renderY = 0;
        Vector3 shadowScale{1};
    };

    Ref<BoxCollider> mCollider;
    Ref<SpriteRenderer> spriteRender;
    Ref<SceneObject> pickTipTouch;
    std::optional<RestPose> restPose;
};

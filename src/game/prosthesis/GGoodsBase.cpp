/*
 * Gives goods lying in a room their pick trigger, prompt, outline and ground effects. Creation
 * sets the state to FREE, which builds the trigger as a child object, and the first frame runs
 * Init for the outline. Later state changes switch that same trigger on and off, while the touch
 * callbacks show and hide the prompt through GameMgr. The picture's renderer, the collider and the
 * trigger are fetched or made on first use and then kept.
 */
#include "game/prosthesis/GGoodsBase.h"

#include "engine/physics/Collider.h"
#include "game/core/Core.h"
#include "game/core/screen/PureColorRender.h"

REGISTER_COMPONENT(GGoodsBase);

namespace {

constexpr const char* pickUpSparkle = "prefabs/common/AssetPickUpAnima";
constexpr float pickFlashSeconds = 0.15f;
constexpr float pickTipHeight = 0.3f;
constexpr float hoverHeight = 0.05f;
constexpr float hoverShadowScale = 0.8f;
constexpr float hoverSeconds = 2;

}  // namespace

void GGoodsBase::Describe(Fields<GGoodsBase>& fields) {
    fields.Inherit<GameEntityBase>()
        .Add("ID", &GGoodsBase::ID)
        .Add("price", &GGoodsBase::price)
        .Add("isOutline", &GGoodsBase::isOutline);
}

void GGoodsBase::OnCreate() {
    GameEntityBase::OnCreate();
    SetState(GoodState::FREE);
}

void GGoodsBase::OnFirstFrame() {
    GameEntityBase::OnFirstFrame();
    Init();
}

void GGoodsBase::Init() {
    if (isOutline) OutlineCtr(true);
}

void GGoodsBase::SetState(GoodState value) {
    state = value;
    // The first call comes from OnCreate and so also creates the trigger, whatever the state.
    PickTipTouch()->SetActive(state == GoodState::FREE);
}

Ref<SpriteRenderer> GGoodsBase::MRender() {
    if (spriteRender) return spriteRender;
    if (const auto render = GetTransform()->Find("render")) spriteRender = render->GetComponent<SpriteRenderer>();
    return spriteRender;
}

Ref<BoxCollider> GGoodsBase::GetCollider() {
    if (!mCollider) mCollider = GetComponent<BoxCollider>();
    return mCollider;
}

Ref<SceneObject> GGoodsBase::PickTipTouch() {
    if (pickTipTouch) return pickTipTouch;

    // A child of its own lets the trigger be switched off while the goods' own collider stays as
    // it is.
    pickTipTouch = SceneObject::Create("pickTipTouch", GetTransform());
    pickTipTouch->SetTag(ConstDefine::TriggerTag);
    const auto trigger = pickTipTouch->AddComponent<BoxCollider>();
    trigger->SetTrigger(true);
    if (const auto own = GetCollider()) {
        // Copied once, at creation: a later change to the goods' collider does not reach the
        // trigger.
        trigger->SetSize(own->Size());
        trigger->SetOffset(own->Offset());
    }
    return pickTipTouch;
}

void GGoodsBase::OutlineCtr(bool value) {
    const auto render = GetTransform()->Find("render");
    const auto renderer = render ? render->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer) renderer->GetMaterial()->SetKeyword("OUTBASE_ON", value);
}

void GGoodsBase::ColliderTouch(const Payload&) {
    if (const auto renderer = MRender())
        GameMgr::PickTipCtr(true, renderer->GetTransform()->Position() + Vector3(0, pickTipHeight, 0));
}

void GGoodsBase::ColliderUnTouch(const Payload&) {
    GameMgr::PickTipCtr(false, GetTransform()->Position());
}

void GGoodsBase::CreatePickAnima() {
    const auto render = GetTransform()->Find("render");
    // Without a picture there is neither flash nor sparkle.
    if (!render) return;

    const auto renderer = render->GetComponent<SpriteRenderer>();
    if (const auto flash = Util::RecycleObjCreateByTime(PureColorRender::prefabPath, pickFlashSeconds)) {
        // The flash is a separate pooled object, so it takes over the picture's place and scale to
        // cover it exactly.
        flash->GetTransform()->SetPosition(render->Position());
        flash->GetTransform()->SetLocalScale(render->Scale());
        flash->GetComponent<PureColorRender>()->SetRenderSprite(renderer ? renderer->GetSprite() : nullptr);
    }
    PickUpGoodAnima();
}

void GGoodsBase::PickUpGoodAnima() {
    if (const auto first = GetTransform()->Child(0)) Util::CreateEntityByPath(pickUpSparkle, first->Position());
}

void GGoodsBase::FloatGroundAnima() {
    const auto render = GetTransform()->Find("render");
    const auto shadow = GetTransform()->Find("shadow");
    // Taken once, before a hover first moves the children. Measured again in mid-hover, the raised
    // height would count as rest and the goods would creep upwards.
    if (!restPose) restPose = {render ? render->LocalPosition().y : 0, shadow ? shadow->LocalScale() : Vector3(1)};

    // Both tweens share this id, so one Kill ends an earlier hover before the rest pose is put
    // back.
    const std::string id = GTransformExtensions::HashName(this, "FloatGround");
    const auto repeat = [&](Tween leg) {
        leg.SetEase(Ease::InOutQuad).SetLoops(Tween::endless, LoopStyle::Yoyo).SetTarget(GetTransform()).SetId(id);
    };
    Tweens::Kill(id);
    if (render) {
        render->SetLocalPosition(GMExtension::ModY(render->LocalPosition(), restPose->renderY));
        // With a rest height of 0.1 the picture goes up to 0.15 in 2 seconds and back in 2 more,
        // while the shadow shrinks to 0.8 of its scale in step.
        repeat(Tweens::LocalMoveY(render, restPose->renderY + hoverHeight, hoverSeconds));
    }
    if (shadow) {
        shadow->SetLocalScale(restPose->shadowScale);
        repeat(Tweens::Scale(shadow, restPose->shadowScale * hoverShadowScale, hoverSeconds));
    }
}

void GGoodsBase::CalZPos() {
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetTransform()->Position()));
}

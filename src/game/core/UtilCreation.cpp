/*
 * Takes objects from the pools, activates and places them, and arranges what happens to them
 * later. Timed and animated objects get a callback that returns them to the pool of the same path,
 * while coins and hearts are thrown by an EntityFallScript and take their depth in the callback
 * given to DropDown. When a template is missing, the creators that return an object give an empty
 * reference.
 */
#include "game/core/Core.h"
#include "game/levels/EnemyAppearAnima.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/roles/animation/GFrameAnimaController.h"

namespace {

constexpr const char* heartPath = "prefabs/common/item/BloodObj";

constexpr int leastBounces = 2, mostBounces = 3;
constexpr float quietestBounce = 0.1f;
constexpr float bounceSoundInterval = 0.05f;

Ref<SceneObject> TakeActive(std::string_view path) {
    const Ref<SceneObject> obj = ObjPool::Dequeue(path);
    if (obj) obj->SetActive(true);
    return obj;
}

Util::Call ReturnToPool(std::string_view path, Ref<SceneObject> obj, Util::Call callback) {
    // The path is copied into a string, because the text behind the view may be gone when the call
    // runs.
    return [pool = std::string(path), obj, callback = std::move(callback)] {
        // Queued before the callback runs, so a callback that asks for the same path may be handed
        // this very object.
        ObjPool::Enqueue(pool, obj);
        if (callback) callback();
    };
}

void TakeDepthFromHeight(Ref<SceneObject> obj) {
    obj->GetTransform()->SetPosition(Util::WorldPosTranslateZ(obj->GetTransform()->Position()));
}

void PlayBounce(float volume) {
    AudioMgr::PlayOneShoot("coinDrop", std::clamp(volume, quietestBounce, 1.0f), "coinDrop", bounceSoundInterval);
}

}  // namespace

Ref<SceneObject> Util::CreateEntityByPath(std::string_view path, Vector3 worldPos) {
    const Ref<SceneObject> obj = TakeActive(path);
    if (obj) obj->GetTransform()->SetPosition(worldPos);
    return obj;
}

Ref<SceneObject> Util::RecycleObjCreateByTime(std::string_view path, float time, Call callback) {
    const Ref<SceneObject> obj = TakeActive(path);
    // Without an object, or with a time of 0 or less, the callback is dropped and never called.
    if (obj && time > 0) Tweens::DelayedCall(time, ReturnToPool(path, obj, std::move(callback))).Unscaled();
    return obj;
}

Ref<SceneObject> Util::RecycleObjCreateByAnimaOnce(std::string_view path, std::string_view animaName, Call callback) {
    const Ref<SceneObject> obj = TakeActive(path);
    if (!obj) return {};
    const auto controller = obj->GetComponent<GFrameAnimaController>();
    // The template must carry a GFrameAnimaController, which is used here directly.
    controller->PlayFrameAnimaByTypeOnce(animaName, controller->ReturnToPoolCall(path, std::move(callback)));
    return obj;
}

void Util::CreateEnemyAppearAnima(Vector3 pos, Call bornCall) {
    const Ref<SceneObject> effect = TakeActive(EnemyAppearAnima::templatePath);
    if (const auto anima = effect ? effect->GetComponent<EnemyAppearAnima>() : nullptr) {
        // The call is moved in this branch only, so the one below still has it to run.
        anima->PlayAnima(pos, std::move(bornCall));
    } else if (bornCall) {
        bornCall();  // An enemy that never appeared would keep its room shut.
    }
}

Ref<SceneObject> Util::CreateCoin(Vector3 pos) {
    return CreateCoin(pos, {Random::Float(-1, 1), Random::Float(3, 5), 0});
}

Ref<SceneObject> Util::CreateCoin(Vector3 pos, Vector3 vol, bool bounceOne) {
    const Ref<SceneObject> coin = CreateEntityByPath(CoinEntity::pool, pos);
    if (!coin) return {};
    GameMgr::AddEntityToCreateObjectList(coin);

    const auto roll = coin->GetTransform()->Child(0)->GetComponent<GFrameAnimaController>();
    roll->PlayFrameAnimaByType(Roll100Percent(50) ? "ROLL_LEFT" : "ROLL_RIGHT");

    const auto fall = coin->GetComponent<EntityFallScript>();
    const int bounceTotal = Random::Int(leastBounces, mostBounces);
    // The count and the bounce call are both set before DropDown starts the fall.
    fall->bounceCount = bounceTotal;
    fall->SetBounceCall([=](int bouncesLeft, int bounceIndex) {
        // The volume is the share of bounces left: 2 of 3 gives about 0.67, and 0 is raised to the
        // floor of 0.1. Without the cast, 2 / 3 would be an integer division and give 0.
        if (!bounceOne) return PlayBounce(static_cast<float>(bouncesLeft) / bounceTotal);
        if (bounceIndex == 0) PlayBounce(Random::Float(quietestBounce, 1));
    });
    fall->DropDown(vol, GMExtension::AddXY(pos, 0, Random::Float(-0.4f, 0.2f)), [=] {
        roll->Pause();
        // The height has changed since the throw, so the depth is worked out from the position
        // reached.
        TakeDepthFromHeight(coin);
        coin->GetComponent<CoinEntity>()->SetColliderEnable(true);
    });
    return coin;
}

void Util::CreateBlood(Vector3 pos) {
    CreateBlood(pos, {Random::Float(-0.1f, 0.1f), Random::Float(2, 3), 0});
}

void Util::CreateBlood(Vector3 pos, Vector3 vol) {
    const Ref<SceneObject> heart = CreateEntityByPath(heartPath, pos);
    if (!heart) return;
    // A heart is only parented to the current room, if there is one, whereas a coin joins the list
    // that RecycleAllEntity walks.
    GameMgr::AddEntityToRoom(heart);

    // A heart without the component gets it here, and one that has it already keeps it, so reuse
    // adds no second one.
    const auto fall = GTransformExtensions::GetOrAddComponent<EntityFallScript>(heart);
    fall->bounceCount = Random::Int(leastBounces, mostBounces);
    fall->DropDown(vol, GMExtension::AddXY(pos, 0, Random::Float(-0.02f, 0.02f)), [=] { TakeDepthFromHeight(heart); });
    fall->KeepInReach();
}

/*
 * Runs a vending machine: it stocks a shelf of pages, describes the goods the player stands at,
 * and sells them. Touch contacts choose the target area and open the panel; catch contacts, sent
 * by the pick button, turn a page or buy. Both find their goods through GoodsAt, from the area's
 * index and the current page. A sale goes from PurchaseGood through the door animation to Deliver,
 * and buying blocks another one until the door has closed again.
 */
#include "game/prosthesis/machines/MachineBuild.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/EntityFallScript.h"
#include "game/prosthesis/GGoodsBase.h"
#include "game/roles/RolePackage.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/ui/base/UIViewItemParam.h"

REGISTER_COMPONENT(MachineBuild);

namespace {

constexpr float stockDelay = 0.1f;
constexpr int leastStock = 6, mostStock = 9;
constexpr const char* heartId = "blood-1";
constexpr int firstHeartChance = 500, furtherHeartChance = 200;  // Per mille, for each place.

// In the units of the shelf.
constexpr int placesPerPage = 3;
constexpr float placeWidth = 0.25f;
// The three places of a page lie at -0.25, 0 and 0.25 from the middle, inside this limit, and the
// next one, at 0.5, lies outside it.
constexpr float hiddenBeyond = 0.46f;  // From the middle of the window; there a goods is behind the machine's sides.
constexpr float pageSeconds = 1;

constexpr Vector3 cameraShift{0, 1, 0};
constexpr Vector2 tipOffset{-1.4f, -0.2f};
constexpr float typingSeconds = 0.5f;
constexpr Vector3 deliveryThrow{-0.5f, 1, 0};
constexpr float deliveryDrop = 0.5f;

constexpr const char* nameLabel = "top/Text";
constexpr const char* descriptionLabel = "top/des";
constexpr const char* priceLabel = "top/moy";

// Reads back the id that SpawnRandomGood stored as the first parameter.
std::string IdOf(Ref<UIViewItemParam> shown) {
    const auto* id = std::any_cast<std::string>(shown->GetParam(0));
    return id ? *id : "";
}

void ShowPickButton(bool shown) {
    Msg::AreaTrigger.Send(ConstDefine::BoxTriggerTag, shown);
}

}  // namespace

void MachineBuild::Describe(Fields<MachineBuild>& fields) {
    fields.Add("touchTrans", &MachineBuild::touchTrans)
        .Add("catchTrans", &MachineBuild::catchTrans)
        .Add("touchTurnLeft", &MachineBuild::touchTurnLeft)
        .Add("touchTurnRight", &MachineBuild::touchTurnRight)
        .Add("catchTurnLeft", &MachineBuild::catchTurnLeft)
        .Add("catchTurnRight", &MachineBuild::catchTurnRight)
        .Add("motionArea", &MachineBuild::motionArea)
        .Add("proTrans", &MachineBuild::proTrans)
        .Add("proCopy", &MachineBuild::proCopy)
        .Add("canvas", &MachineBuild::canvas)
        .Add("buildMachineDes", &MachineBuild::buildMachineDes)
        .Add("screenCon", &MachineBuild::screenCon)
        .Add("ledCon", &MachineBuild::ledCon)
        .Add("boliCon", &MachineBuild::boliCon)
        .Add("ledSpriteRenderer", &MachineBuild::ledSpriteRenderer)
        .Add("turnLeftSprite", &MachineBuild::turnLeftSprite)
        .Add("turnRightSprite", &MachineBuild::turnRightSprite);
}

void MachineBuild::OnFirstFrame() {
    // MachineBase::OnDestroy clears this registration.
    GTransformExtensions::RegisterMsg(this, Msg::ChangeLanguage, &MachineBuild::FollowLanguage);
    StartRoutine(Prepare());
}

Routine MachineBuild::Prepare() {
    // The order of the children matters: an area's index is the place on the page that it stands
    // for, in both lists alike.
    if (touchTrans) touchs = touchTrans->Children();
    if (catchTrans) catchs = catchTrans->Children();
    co_await Seconds(stockDelay);
    SpawnRandomGood();
}

void MachineBuild::SpawnRandomGood() {
    const auto& items = GAssetMgr::AssetPrefabJsonData().proInfos;
    if (items.empty() || !proTrans || !proCopy) return;

    const int count = Random::Int(leastStock, mostStock);
    // Rounds up, so a part-filled last page counts: 7 goods give (7 + 2) / 3 = 3 pages.
    proLength = (count + placesPerPage - 1) / placesPerPage;
    bool heartPlaced = false;
    for (int place = 0; place < count; ++place) {
        // The chance of a heart is one half at each place until the first heart is put in, then
        // one fifth.
        const bool isHeart = Util::Roll1000Percent(heartPlaced ? furtherHeartChance : firstHeartChance);
        heartPlaced |= isHeart;
        const auto* record =
            isHeart ? GAssetMgr::GetGoodsAssetData(heartId) : &items[Random::Below(0, std::ssize(items))];
        // A place without a record stays empty but keeps its number, so the goods after it still
        // match their areas.
        if (!record) continue;

        const auto shown = proCopy->Clone(proTrans);
        // Place 0 lies at -0.25, place 1 at 0 and place 3 at 0.5, so the middle of the first page
        // is the middle of the window.
        shown->GetTransform()->SetLocalPosition({(place - 1) * placeWidth, 0, 0});
        shown->SetActive(true);
        shown->SetName(record->nameID);
        shown->GetComponent<SpriteRenderer>()->SetSprite(GAtlasSpriteLoad::GetSpriteByName(record->renderName));
        spawnProsViewItem[place] = shown->GetComponent<UIViewItemParam>();
        spawnProsViewItem[place]->AddParams({record->nameID});
    }
    HideGoodsOutsideWindow();
}

Ref<UIViewItemParam> MachineBuild::GoodsAt(const std::vector<Ref<Transform>>& areas, Ref<Transform> area) const {
    const auto place = std::ranges::find(areas, area);
    if (place == areas.end()) return {};
    // On the third page, proIndex 2, the area with index 1 gives place 1 + 2 * 3 = 7. An area that
    // isn't in the list, or a place with no goods, gives none.
    const auto goods = spawnProsViewItem.find(static_cast<int>(place - areas.begin()) + proIndex * placesPerPage);
    return goods == spawnProsViewItem.end() ? nullptr : goods->second;
}

void MachineBuild::ColliderTouch(const Payload& contact) {
    const auto area = AreaOf(contact);
    if (!area) return;

    if (area == motionArea) {
        Msg::changeCameraActPos.Send(true, cameraShift);
        ShowFirstVisitTip("teach_firstFitRoom_buy", tipOffset);
    } else if (area == touchTurnLeft || area == touchTurnRight) {
        ledCon->Pause();
        ledSpriteRenderer->SetSprite(area == touchTurnLeft ? turnLeftSprite : turnRightSprite);
        StandAt(area);  // Pages are turned with the pick button too.
    } else if (const auto goods = GoodsAt(touchs, area); goods && goods->ActiveSelf()) {
        // StandAt comes first because it closes the panel of the goods left behind; after ShowDes
        // it would close the new one.
        StandAt(area);
        ShowDes(IdOf(goods));
    }
}

void MachineBuild::ColliderUnTouch(const Payload& contact) {
    const auto area = AreaOf(contact);
    if (!area) return;

    if (area == motionArea) {
        Msg::changeCameraActPos.Send(false, Vector3(0));
        HideFirstVisitTip();
    } else if (area == touchTurnLeft || area == touchTurnRight) {
        ledCon->PlayFrameAnimaByType("QIANYAO");
    }
    // When two areas lie close, the touch of the new one can come before the untouch of the old.
    // Leaving an area that is no longer the target must not clear the new target.
    if (area == targetTouch) StandAt(nullptr);
}

void MachineBuild::StandAt(Ref<Transform> area) {
    // The panel is open only for goods areas, so coming from a page button or from nowhere leaves
    // the screen alone. The old target has to be tested before it is replaced.
    if (std::ranges::find(touchs, targetTouch) != touchs.end()) CloseDes();
    targetTouch = area;
    ShowPickButton(static_cast<bool>(area));
}

Ref<SceneObject> MachineBuild::ColliderCatch(const Payload& contact) {
    const auto area = AreaOf(contact);
    if (!area) return {};

    if (area == catchTurnLeft || area == catchTurnRight) {
        // A page turn doesn't look at buying, but a purchase does, so a second press during the
        // door animation can't pay twice.
        TurnPage(area == catchTurnLeft ? -1 : 1);
    } else if (const auto goods = GoodsAt(catchs, area); goods && !buying && PriceShown(goods)) {
        PurchaseGood(goods, Util::ObjConvertT<Transform>(contact, 0));
    }
    return {};
}

// The pick button, pressed as soon as the player arrives, must not spend coins on goods whose name and price the
// screen has not typed out yet.
bool MachineBuild::PriceShown(Ref<UIViewItemParam> goods) const {
    const auto* row = GAssetMgr::GetGoodsInfo(IdOf(goods));
    // The goods caught must also be the ones the player stands at. For a price of 15, a label that
    // reads 1 so far doesn't match, and the purchase is refused.
    return row && goods == GoodsAt(touchs, targetTouch) && buildMachineDes->ActiveSelf() &&
           PanelLabel(priceLabel)->Text() == std::to_string(row->price);
}

void MachineBuild::TurnPage(int step) {
    const int page = proIndex + step;
    // A turn during a slide is refused, because the goal is worked out from where the shelf is
    // now; starting halfway would leave the pages out of line with the window.
    if (page < 0 || page >= proLength || Tweens::IsTargeted(proTrans)) return;
    // Changes as the slide starts, so GoodsAt already answers for the new page while the goods are
    // still moving.
    proIndex = page;
    // A step of 1 moves the shelf 0.75 to the left. Place 4, the middle of the second page, has
    // its own x at 0.75 and so ends at 0, in the middle of the window.
    const float x = proTrans->LocalPosition().x - step * placesPerPage * placeWidth;
    Tweens::LocalMoveX(proTrans, x, pageSeconds).OnUpdate([this] { HideGoodsOutsideWindow(); });
}

void MachineBuild::HideGoodsOutsideWindow() {
    for (const auto& [place, goods] : spawnProsViewItem) {
        const float x = proTrans->LocalPosition().x + goods->GetTransform()->LocalPosition().x;
        // Hides just the picture. The active flag means that the goods is still for sale, so it
        // must not change when a page is turned.
        goods->GetComponent<SpriteRenderer>()->SetEnabled(std::abs(x) < hiddenBeyond);
    }
}

void MachineBuild::PurchaseGood(Ref<UIViewItemParam> shown, Ref<Transform> role) {
    const std::string id = IdOf(shown);
    const auto package = role->GetComponent<RolePackage>();
    const auto* row = GAssetMgr::GetGoodsInfo(id);
    if (!package || !row) return;
    // Coins equal to the price are enough.
    if (package->Money() < row->price) {
        Log::Info("money is not enought");
        return;
    }
    const auto* asset = GAssetMgr::GetAssetInfoFromAllData(id);
    if (!shown->ActiveSelf() || !asset || asset->prefabPath.empty()) return;
    // Spawned before any coins are taken, so a template that can't be made costs the player
    // nothing.
    const auto goods = Templates::Spawn(asset->prefabPath);
    if (!goods) return;

    package->SetMoney(package->Money() - row->price);
    // Spending is sent as a negative gain: a price of 15 goes out as -15.
    Msg::PlayerGetCoin.Send(-row->price);
    buying = true;

    GameMgr::AddEntityToRoom(goods);
    const auto render = goods->GetTransform()->Find("render");
    const Vector3 place = shown->GetTransform()->Position();
    // Lines up the picture, not the root, with the shelf place: with the place at a height of 2
    // and the picture 0.3 above its root, the root goes to 1.7.
    goods->GetTransform()->SetPosition({place.x, place.y - (render ? render->LocalPosition().y : 0), -1});
    boliCon->PlayFrameAnimaByTypeOnce("ACT", [this, shown, goods] { Deliver(shown, goods); });
}

void MachineBuild::Deliver(Ref<UIViewItemParam> shown, Ref<SceneObject> goods) {
    // Marks it as sold. It stays in spawnProsViewItem, and the tests of ActiveSelf keep it from
    // being described or bought again.
    shown->SetActive(false);
    if (targetTouch && GoodsAt(touchs, targetTouch) == shown) StandAt(nullptr);  // Nothing is left to describe.
    // Started before the early return below, so the machine is free for the next sale even if the
    // goods has already been taken.
    boliCon->PlayRewindFrameAnimaByType("ACT", 1, false, [this] { buying = false; });

    // It may have been taken while the door opened.
    const auto bought = goods ? goods->GetComponent<GGoodsBase>() : nullptr;
    if (!bought || !bought->ActiveSelf() || bought->State() != GoodState::FREE) return;
    // The landing point is half a unit below the place on the shelf.
    const Vector3 ground = goods->GetTransform()->Position() - Vector3(0, deliveryDrop, 0);
    const auto fall = EntityFallScript::Drop(goods, deliveryThrow, ground, [bought] { bought->CalZPos(); });
    fall->isCollider = false;  // It starts inside the machine.
}

void MachineBuild::ShowDes(const std::string& id) {
    if (!GAssetMgr::GetGoodsInfo(id)) return;

    buildMachineDes->SetActive(false);
    ResetDesInfo();
    // The id is captured by value, since the caller's string may be gone when the animation ends
    // and the typing starts.
    screenCon->PlayFrameAnimaByTypeOnce("QIANYAO", [this, id] {
        buildMachineDes->SetActive(true);
        TypeDes(id);
    });
}

void MachineBuild::TypeDes(const std::string& id) {
    const auto* row = GAssetMgr::GetGoodsInfo(id);
    if (!row) return;
    // Clears again because FollowLanguage comes here without ShowDes, perhaps while the old
    // language is still being typed.
    ResetDesInfo();
    SetDesInfo(id, GAssetMgr::GetIntStr("goods_" + id + "_name"), GAssetMgr::GetIntStr("goods_" + id + "_des"),
               row->price);
}

void MachineBuild::FollowLanguage() {
    const auto goods = GoodsAt(touchs, targetTouch);
    // With the panel still closed there is nothing to retype: the texts are looked up when it
    // opens, in the new language by then.
    if (goods && buildMachineDes->ActiveSelf()) TypeDes(IdOf(goods));
}

void MachineBuild::CloseDes() {
    buildMachineDes->SetActive(false);
    screenCon->PlayRewindFrameAnimaByType("QIANYAO", 1, false);
}

void MachineBuild::ResetDesInfo() {
    for (const char* path : {nameLabel, descriptionLabel, priceLabel}) {
        // The label is the host of its own typing.
        GBehaviourExtension::TimeCorRemoveAndStopAll(PanelLabel(path));
        // Emptied after its typing has stopped, or the next step of the typing would write the old
        // text back. An empty price also keeps PriceShown false until the new one is typed.
        PanelLabel(path)->SetText("");
    }
}

void MachineBuild::SetDesInfo(const std::string& id, const std::string& name, const std::string& description,
                              int price) {
    const auto type = [this](const char* path, const std::string& text) {
        // The label is passed twice, as the text to fill and as the host of the typing, which is
        // how ResetDesInfo can stop each label by itself.
        Util::UITextRollAnima(PanelLabel(path), text, PanelLabel(path), typingSeconds);
    };
    type(nameLabel, name);
    type(descriptionLabel, description);
    type(priceLabel, std::to_string(price));

    const auto* asset = GAssetMgr::GetAssetInfoFromAllData(id);
    if (const Sprite* icon = asset ? GAtlasSpriteLoad::GetSpriteByName(asset->renderName) : nullptr) {
        const auto picture = buildMachineDes->Find("top/render")->GetComponent<Image>();
        picture->SetSprite(icon);
        picture->SetColor(Color::White());
        picture->SetPreserveAspect(true);
    }
}

Ref<Label> MachineBuild::PanelLabel(const char* path) const {
    // The result is used without a test, so each path must exist under the panel and carry a
    // Label.
    return buildMachineDes->Find(path)->GetComponent<Label>();
}

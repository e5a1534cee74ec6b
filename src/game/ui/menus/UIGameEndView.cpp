/*
 * Fills and opens the summary when GameOverFinish arrives, then leaves for a new run or the title.
 * The figures come from GameCollectTool and the gear from the player's RolePackage, both read
 * once, at that moment. Small helpers look up nodes by path and pass over what is missing, so a
 * gap in the view costs one line or picture and not the rest. Both buttons end in Leave, which
 * closes the view, waits behind the curtain and loads the scene.
 */
#include "game/ui/menus/UIGameEndView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/levels/GameCollectTool.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(UIGameEndView);

namespace {

constexpr Vector3 appearPunch{0.2f, 0.2f, 0.2f};
constexpr float appearSeconds = 0.3f, appearElasticity = 1;
constexpr int appearVibrato = 5;
constexpr Vector3 descriptionOffset{-0.6f, 0.8f, 0};
constexpr std::string_view childSuffix = "-Child";

// A missing node, path or label is passed over without a word, so a renamed node shows up only as
// a text that never changes.
void SetText(Ref<Transform> node, std::string_view path, const std::string& text) {
    const auto found = node ? node->Find(path) : nullptr;
    if (const auto label = found ? found->GetComponent<Label>() : nullptr) label->SetText(text);
}

Ref<Image> ImageAt(Ref<Transform> node, std::string_view path) {
    const auto found = node ? node->Find(path) : nullptr;
    return found ? found->GetComponent<Image>() : nullptr;
}

// Shows the sprite, or nothing where there is none, so that no picture of an earlier run stays.
void ShowPicture(Ref<Image> image, const Sprite* sprite) {
    if (!image) return;
    image->SetEnabled(sprite != nullptr);
    if (!sprite) return;
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
}

const Sprite* RoleIcon(const std::string& roleId, bool asParent) {
    const auto* record = GAssetMgr::GetRoleAssetData(roleId);
    // An unknown or empty id gives no sprite, and ShowPicture then hides the image.
    if (!record) return nullptr;
    std::string name = record->nameID;
    // Cuts only the atlas name: "X-Child" looks in the atlas of "X", but still for the sprite
    // named by the child's own record.
    if (asParent && name.ends_with(childSuffix)) name.resize(name.size() - childSuffix.size());
    return GAtlasSpriteLoad::LoadAtlasSprite("animaAtlas/" + name, record->renderName);
}

// Native gives the image the sprite's own size; Aspect leaves the image's size alone and keeps the
// sprite's proportions within it.
enum class Fit { Native, Aspect };

// Shows the icons of these records, one a slot of the row, and hides the pictures of the other slots. Hands back the
// icon shown for each record, or none.
std::vector<Ref<Transform>> FillRow(Ref<Transform> row, const std::vector<const GAssetPrefabInfo*>& records,
                                    const std::string& atlas, Fit fit) {
    // As long as the records, not the slots, so that a caller can use one index for both.
    std::vector<Ref<Transform>> shown(records.size());
    if (!row) return shown;
    const auto slots = row->Children();
    // All icons are hidden first, so slots beyond the records, or with a null record, show nothing
    // from an earlier run.
    for (const auto slot : slots) GObjectExtensions::SetSelfActive(slot->Find("icon"), false);
    // Records beyond the last slot are not shown: with 5 records and 3 slots, the last two entries
    // handed back stay null.
    for (std::size_t i = 0; i < std::min(records.size(), slots.size()); ++i) {
        // A null record leaves its own slot empty; the later ones do not move up.
        const auto icon = records[i] ? slots[i]->Find("icon") : nullptr;
        const auto image = icon ? icon->GetComponent<Image>() : nullptr;
        if (!image) continue;
        icon->SetActive(true);
        image->SetEnabled(true);
        image->SetSprite(GAtlasSpriteLoad::LoadAtlasSprite(atlas, records[i]->renderName));
        fit == Fit::Native ? image->SetNativeSize() : image->SetPreserveAspect(true);
        shown[i] = icon;
    }
    return shown;
}

}  // namespace

void UIGameEndView::Describe(Fields<UIGameEndView>& fields) {
    fields.Inherit<UIBase>()
        .Add("backTrans", &UIGameEndView::backTrans)
        .Add("playerViewNode", &UIGameEndView::playerViewNode)
        .Add("enemyViewNode", &UIGameEndView::enemyViewNode)
        .Add("rightInfoViewNode", &UIGameEndView::rightInfoViewNode)
        .Add("continueBtn", &UIGameEndView::continueBtn)
        .Add("backBtn", &UIGameEndView::backBtn);
}

// Takes the largest unit first and carries the rest on: 3725 gives 1 hour and 125 left, then 2
// minutes and 5 left. Units with a count of 0 are left out in the middle too, so 3605 is "1h5s". A
// negative time gives an empty text.
std::string UIGameEndView::PlayTimeText(int seconds) {
    std::string text;
    const std::pair<int, const char*> parts[] = {{86400, "d"}, {3600, "h"}, {60, "m"}, {1, "s"}};
    for (const auto& [length, unit] : parts) {
        const int count = seconds / length;
        seconds %= length;
        if (count > 0) text += std::to_string(count) + unit;
    }
    return text;
}

void UIGameEndView::OnFirstFrame() {
    MessageCenter::RegisterResquest(Msg::GameOverFinish, {this, [this] {
                                                              // The data goes in before the view opens, so the
                                                              // figures of an earlier run are never seen.
                                                              ViewDataInit();
                                                              AppearAnima();
                                                          }});
    continueBtn->pointerClick = {this, &UIGameEndView::ContinueAction};
    backBtn->pointerClick = {this, &UIGameEndView::GoBackAction};
    for (const auto button : {continueBtn, backBtn}) {
        button->pointerEnter = {this, &UIGameEndView::Enter};
        button->pointerExit = {this, &UIGameEndView::Exit};
        button->pointerDown = {this, &UIGameEndView::Down};
        button->pointerUp = {this, &UIGameEndView::Up};
    }
}

void UIGameEndView::OnDisable() {
    UIBase::OnDisable();
    // Whatever scale a button had when the view was hidden is not carried into the next opening.
    Reset();
}

void UIGameEndView::Reset() {
    for (const auto button : {continueBtn, backBtn}) {
        if (button) button->GetTransform()->SetLocalScale(Vector3(1));
    }
}

void UIGameEndView::Open(const Boxed& param) {
    UIBase::Open(param);
    // Switched by hand here and in Close, beside what UIBase opens and closes.
    GObjectExtensions::SetSelfActive(backTrans, true);
    Msg::UIFullScreenViewOpen.Send(true);
}

void UIGameEndView::Close() {
    UIBase::Close();
    GObjectExtensions::SetSelfActive(backTrans, false);
    Msg::UIFullScreenViewOpen.Send(false);
}

void UIGameEndView::AppearAnima() {
    // A punch swings the scale out and back to where it began; unscaled, it does not depend on the
    // game's time scale.
    Tweens::PunchScale(mainTran, appearPunch, appearSeconds, appearVibrato, appearElasticity)
        .Unscaled()
        .SetTarget(GetTransform());
    if (const auto group = mainTran->GetComponent<UiGroup>()) group->SetAlpha(1);
    Open();
}

void UIGameEndView::ContinueAction() {
    Leave("FirstFloor");
}

void UIGameEndView::GoBackAction() {
    Leave("StartScene");
}

// The timer is this component's, and its object stays active, so it outlives the closing.
void UIGameEndView::Leave(const char* scene) {
    // The round's message, the curtain and the input are dealt with at once; clearing the assets
    // and loading wait until the delay has passed.
    Msg::GameOneRoundClear.Send();
    Msg::LoadingControl.Send(true);
    PlayerInputAdapter::Clear();
    Close();
    // The scene name is kept as a bare pointer, so callers must pass text that outlives the wait,
    // as the two literals above do.
    GBehaviourExtension::TimeCorCallAbsolute(this, loadDelay, [this, scene] {
        // The old assets go before the next scene loads, and only once the curtain has been up for
        // the delay.
        GameInit::ClearGameAsset();
        Reset();
        Scenes::Load(scene);
    });
}

void UIGameEndView::ViewDataInit() {
    FillPlayer();
    FillKiller();
    FillGear();
}

// The player's picture is looked up without cutting the child suffix, unlike the killer's.
void UIGameEndView::FillPlayer() {
    const GameCollectTool& run = GameCollectTool::TargetGameCollectTool();
    ShowPicture(ImageAt(playerViewNode, "bottom/roleBox/icon"), RoleIcon(run.playerID, false));
    SetText(playerViewNode, "bottom/items/playName/value", run.playerName);
    SetText(playerViewNode, "bottom/items/killNum/value", std::to_string(run.playerKillEnemyCount));
    SetText(playerViewNode, "bottom/items/gameTime/value", PlayTimeText(run.PlayerPlayGameTotalTime()));
    SetText(playerViewNode, "bottom/items/gameDepth/value", std::to_string(run.playerPlayGameTotalDepth));
}

// A child enemy shows its parent's picture.
void UIGameEndView::FillKiller() {
    const GameCollectTool& run = GameCollectTool::TargetGameCollectTool();
    ShowPicture(ImageAt(enemyViewNode, "bottom/roleBox/icon"), RoleIcon(run.killerID, true));
    SetText(enemyViewNode, "bottom/items/enemyName/value", run.killerName);
    // A killer that carried no item says so, rather than leave the line looking unfinished.
    const bool carriedNothing = !run.killerID.empty() && run.killerProsthesis.empty();
    // There are three cases: no killer id and no item leaves the value blank, a killer without an
    // item gets the "ui_end_noItem" text, and otherwise the item's text is shown as recorded.
    SetText(enemyViewNode, "bottom/items/prosthesis/value",
            carriedNothing ? GAssetMgr::GetIntStr("ui_end_noItem") : run.killerProsthesis);
    SetText(enemyViewNode, "bottom/items/damage/value", std::to_string(run.killerToPlayerDamage));
    SetText(enemyViewNode, "bottom/items/killCount/value", std::to_string(run.killerKillCount));
}

void UIGameEndView::FillGear() {
    // The package is found by the hash code recorded for the run. Without it, or without the node,
    // the right side is left as it stands.
    const auto package = RoleInfoMgr::GetRolePackage(GameCollectTool::TargetGameCollectTool().playerHashCode);
    if (!package || !rightInfoViewNode) return;

    std::vector<const GAssetPrefabInfo*> guns, items;
    // An empty weapon place goes in as null, to keep each gun in the slot that matches its place
    // in the package.
    for (const auto& gun : package->Weapons()) guns.push_back(gun ? GAssetMgr::GetGunAssetData(gun->GunID()) : nullptr);
    const auto& worn = package->EquipProsthesis();
    for (const auto& item : worn) items.push_back(item ? GAssetMgr::GetProAssetData(item->ID) : nullptr);

    FillRow(rightInfoViewNode->Find("bottom/weapons"), guns, "animaAtlas/gunAtlas", Fit::Native);
    const std::vector<Ref<Transform>> icons =
        FillRow(rightInfoViewNode->Find("bottom/prosthesis"), items, "atlas/prosthesis", Fit::Aspect);
    // The icons, the items and the worn list run in step, so an index in one fits the others.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto icon = icons[i];
        const auto button = icon ? icon->GetComponent<UIEventListenItem>() : nullptr;
        if (!button) continue;
        // An icon is handed back only for a record that was not null, and that record came from a
        // worn item, so worn[i] is set here. The id is copied because the handler runs later, when
        // the item itself may be gone.
        const std::string id = worn[i]->ID;
        button->pointerEnter = {this, [icon, id] {
                                    // The texts are looked up on each hover, by keys built from
                                    // the id: "7" asks for "goods_7_name" and "goods_7_des".
                                    Msg::ShowDesInfo.Send(icon->Position() + descriptionOffset,
                                                          GAssetMgr::GetIntStr("goods_" + id + "_name"),
                                                          GAssetMgr::GetIntStr("goods_" + id + "_des"));
                                }};
        button->pointerExit = [] { Msg::CloseDesInfo.Send(); };
    }
}

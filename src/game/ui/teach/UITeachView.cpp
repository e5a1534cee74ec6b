/*
 * Guides the player through fitting a first item, driven by messages from the role panel. Opening
 * the panel starts blinking copies and a looping hand; fitting the item moves the mode on to
 * ProIntro, where the next panel update explains it, and a click on the backdrop leads to
 * CloseIntro. The mode only moves forward, so late or repeated messages cannot restart a step.
 * Waits and tweens run on unscaled time, and each step clears what the last one left.
 */
#include "game/ui/teach/UITeachView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "game/ui/popups/TextDesStu.h"

REGISTER_COMPONENT(UITeachView);

namespace {

constexpr float beat = 1;  // Unscaled seconds: the length of every blink, wait and move of the hand.
constexpr float fadeSeconds = 0.4f;
constexpr float dimAlpha = 0.3f;
constexpr Vector3 itemTipOffset{-0.4f, -0.3f, 0}, closeTipOffset{0.8f, 1.2f, 0};

void ShowTip(const char* key, Vector3 position) {
    Msg::ShowTextDesInfo.Send(TextDesStu{.pos = position, .des = GAssetMgr::GetIntStr(key)});
}

void SetViewsLocked(bool locked) {
    Msg::UIViewTouchEnable.Send(!locked);
}

}  // namespace

void UITeachView::Describe(Fields<UITeachView>& fields) {
    fields.Inherit<UIBase>()
        .Add("roleInfo", &UITeachView::roleInfo)
        .Add("packageNode", &UITeachView::packageNode)
        .Add("containerNode", &UITeachView::containerNode)
        .Add("packageCanvasGroup", &UITeachView::packageCanvasGroup)
        .Add("handTran", &UITeachView::handTran)
        .Add("blackLis", &UITeachView::blackLis);
}

void UITeachView::OnCreate() {
    UIBase::OnCreate();
    // A tutorial that is loaded again brings a new overlay, which starts from the first step.
    for (const auto overlay : Scenes::FindAll<UITeachView>(Inactive::Include)) {
        if (overlay != this) overlay->GetSceneObject()->Destroy();
    }
}

void UITeachView::OnFirstFrame() {
    // The region lets the pointer through at first, so that the item beneath can be dragged;
    // OnItemFitted turns blocking on.
    packageCanvasGroup->SetBlocksPointer(false);
    Scenes::OnLoaded(this, [this](const std::string& scene) { SceneLoaded(scene); });
    if (!roleInfo && UIManager::Instance()) roleInfo = UIManager::Instance()->roleInfo.As<UIRoleInfo>();
    blackLis->pointerClick = {this, &UITeachView::OnBackdropClick};

    GTransformExtensions::RegisterMsg(this, Msg::UIRoleInfoOpen, &UITeachView::OnRoleInfoOpen);
    GTransformExtensions::RegisterMsg(this, Msg::TeachHandMove, &UITeachView::OnHandMove);
    GTransformExtensions::RegisterMsg(this, Msg::TeachHandClose, &UITeachView::OnItemFitted);
    GTransformExtensions::RegisterMsg(this, Msg::UIRoleInfoUpdateData, &UITeachView::OnRoleInfoUpdate);
    // Pressing an item fades the region out, and letting go fades it back in.
    GTransformExtensions::RegisterMsg(this, Msg::UIRoleRanelBoxSelDown, [this] { FadeRegion(0); });
    GTransformExtensions::RegisterMsg(this, Msg::UIRoleRanelBoxSelUp, [this] { FadeRegion(1); });
    GTransformExtensions::RegisterMsg(this, Msg::UIPackagePanelSetUp, [this](const Payload& msg) {
        if (Msg::UIPackagePanelSetUp.Get<0>(msg)) Tweens::Kill(FadeId());
    });
}

void UITeachView::SceneLoaded(const std::string& scene) {
    if (scene == "TeachScene") return;
    // The tutorial starts with the views locked, and its door can be reached without the step that unlocks them.
    SetViewsLocked(false);
    GetSceneObject()->Destroy();
}

void UITeachView::OnRoleInfoOpen(const Payload& msg) {
    if (!Util::ObjConvertObj<bool>(msg, 0)) {
        HideRegion();
    } else if (teachMode == TeachMode::Waiting) {
        StartGuide();
    }
}

void UITeachView::StartGuide() {
    const auto package = RoleInfoMgr::GetRolePackage(RoleInfoMgr::GetMainPlayerID());
    // The mode stays Waiting here, so a panel opened with no item to fit simply tries again next
    // time.
    if (!roleInfo || !package || package->Prosthesis().empty()) return;
    SetViewsLocked(true);
    packageNode->SetActive(true);

    const auto item = roleInfo->GetProsthesisViewNode(0), site = roleInfo->GetRoleEquipProBack(0);
    // The two copies start in opposite phases, so while the item is bright the site is dim, and
    // they swap every beat.
    if (item) StartRoutine(Blink(CopyOf(*item), false));
    if (site) StartRoutine(Blink(CopyOf(*site), true));
    if (item && site) {
        // The message comes back to this overlay's own OnHandMove, which starts the hand.
        Msg::TeachHandMove.Send(item->Find("appear/box")->Position(), site->Find("box/unEquip")->Position());
    }
}

Ref<Transform> UITeachView::CopyOf(Transform& node) {
    Canvas::LayOutAll();  // The panel has been filled in this very frame.
    const auto copy = node.GetSceneObject()->Clone(node.Parent())->GetTransform();
    // Keeping the world placement leaves the copy exactly over its original although its parent
    // changes.
    copy->SetParent(containerNode, Keep::World);
    ClearRaycast(copy);
    return copy;
}

Routine UITeachView::Blink(Ref<Transform> copy, bool dim) {
    const auto group = GTransformExtensions::GetOrAddComponent<UiGroup>(copy);
    group->SetBlocksPointer(false);
    // The group is tested again after each wait, so the routine ends once its copy has been
    // destroyed.
    for (; group; dim = !dim) {
        group->SetAlpha(dim ? dimAlpha : 1);
        co_await UnscaledSeconds(beat);
    }
}

void UITeachView::OnHandMove(const Payload& msg) {
    const auto [start, end] = Msg::TeachHandMove.Read(msg);
    // The hand's sequence is filed under the overlay's transform, so this ends the previous one
    // and two sequences never pull at the hand together.
    Tweens::KillTarget(GetTransform());
    handTran->SetAsLastSibling();
    handTran->SetPosition(start);
    Tweens::Sequence()
        .AppendCall([this, start] {
            // Every loop has to put the hand back, since the move left it at the end. One loop
            // lasts four beats: rest, move, rest, hidden.
            handTran->SetPosition(start);
            handTran->SetActive(true);
        })
        .AppendWait(beat)
        .Append(Tweens::Move(handTran, end, beat))
        .AppendWait(beat)
        .AppendCall([this] { handTran->SetActive(false); })
        .AppendWait(beat)
        .SetLoops(Tween::endless)
        .Unscaled()
        .SetTarget(GetTransform());
}

void UITeachView::OnItemFitted() {
    // Once the closing hint is up, fitting another item must not lead back to the explanation.
    if (teachMode == TeachMode::CloseIntro) return;
    teachMode = TeachMode::ProIntro;
    Tweens::KillTarget(GetTransform());
    handTran->SetActive(false);
    StopAndClean();
    // Started after StopAndClean, which would stop it. For one beat a click still passes through
    // the region, so the click that ended the drag does not dismiss the explanation.
    GBehaviourExtension::TimeCorCallAbsolute(this, beat, [this] { packageCanvasGroup->SetBlocksPointer(true); });
}

void UITeachView::OnRoleInfoUpdate() {
    // Updates count only after OnItemFitted has set the mode; earlier ones come from the panel's
    // ordinary filling.
    if (teachMode != TeachMode::ProIntro) return;
    FadeRegion(1);
    packageNode->SetActive(true);
    if (const auto site = roleInfo ? roleInfo->GetRoleEquipProBack(0) : nullptr) {
        CopyOf(*site);
        ShowTip("teach_proIntro", site->Position() + itemTipOffset);
    }
}

void UITeachView::OnBackdropClick() {
    if (teachMode == TeachMode::CloseIntro) return;  // A second finger must not take the closing hint away.
    // HideRegion closes the current hint, so it has to come before IntroModeSel, which opens the
    // next.
    HideRegion();
    IntroModeSel();
}

void UITeachView::IntroModeSel() {
    if (teachMode != TeachMode::ProIntro) return;
    teachMode = TeachMode::CloseIntro;
    StopAndClean();
    Tweens::Kill(FadeId());
    ShowTip("teach_tabClose", GetTransform()->Position() + closeTipOffset);
    // Not one of the overlay's timers, which its other steps stop.
    Tweens::DelayedCall(beat, [] { SetViewsLocked(false); }).Unscaled().BindTo(this);
}

void UITeachView::FadeRegion(float alpha) {
    // Both directions share one id, so a new fade replaces a running one instead of competing with
    // it.
    Tweens::Kill(FadeId());
    packageCanvasGroup->TweenFade(alpha, fadeSeconds).Unscaled().SetId(FadeId());
}

std::string UITeachView::FadeId() const {
    // The transform's id keeps the fades of two overlays apart.
    return "teachSelDown_" + std::to_string(GetTransform()->Id());
}

void UITeachView::HideRegion() {
    StopAndClean();
    packageNode->SetActive(false);
    Msg::CloseTextDesInfo.Send();
}

void UITeachView::StopAndClean() {
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    CleanContainer();
}

void UITeachView::CleanContainer() {
    for (const auto copy : containerNode->Children()) copy->GetSceneObject()->Destroy();
}

void UITeachView::ClearRaycast(Ref<Transform> node) {
    if (!node) return;
    for (const auto image : node->GetComponentsInChildren<Image>()) image->SetReceivesPointer(false);
}

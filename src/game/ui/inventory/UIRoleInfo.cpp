/*
 * Lists what the player carries, wears and holds, and fits a carried item when it is dropped on a
 * site. Carried items and weapons are shown in nodes borrowed from pools, while the sites are
 * fixed children that are filled and cleared in place. A drag passes through PressCarried,
 * DragCarried and ReleaseCarried, whose message leads JudgeDrop to send a verdict that FinishDrop
 * carries out. selItem, selSprite and roleSelItem hold the state of the drag between these steps.
 * Open fills the lists and Close empties them, so the two have to alternate.
 */
#include "game/ui/inventory/UIRoleInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/ui/base/UIEventListenItem.h"
#include "game/ui/inventory/InventoryNodes.h"
#include "game/weapon/IndWeaponBase.h"

REGISTER_COMPONENT(UIRoleInfo);

namespace {

using Nodes = InventoryNodes;

constexpr const char* skillPool = "skillItem";
constexpr const char* carriedPool = "proItem";
constexpr const char* weaponPool = "weaponItem";
constexpr const char* carriedIcon = "appear/box/render";

constexpr int columns = 2;
constexpr Vector2 cellStep{570, -206};
constexpr float dragThreshold = 30;  // Screen pixels.
constexpr float musicDistance = 0.8f;
constexpr float brokenGrey = 140 / 255.0f;
constexpr Vector3 wornDescriptionOffset{-1, -0.2f, 0};
constexpr Vector3 carriedDescriptionOffset{1.3f, -0.4f, 0};

// A broken item does not block its site, so another can be dropped onto it.
bool IsSiteFree(RolePackage& package, int site) {
    const auto worn = package.GetEquipProBySite(site);
    return !worn || worn->Broken();
}

}  // namespace

void UIRoleInfo::Describe(Fields<UIRoleInfo>& fields) {
    fields.Inherit<UIBase>()
        .Add("roleNameText", &UIRoleInfo::roleNameText)
        .Add("blackBack", &UIRoleInfo::blackBack)
        .Add("closeBtn", &UIRoleInfo::closeBtn)
        .Add("skillItemCopy", &UIRoleInfo::skillItemCopy)
        .Add("proItemCopy", &UIRoleInfo::proItemCopy)
        .Add("weaponItemCopy", &UIRoleInfo::weaponItemCopy)
        .Add("skillItemTrans", &UIRoleInfo::skillItemTrans)
        .Add("prosTrans", &UIRoleInfo::prosTrans)
        .Add("roleItemTrans", &UIRoleInfo::roleItemTrans)
        .Add("weaponTrans", &UIRoleInfo::weaponTrans)
        .Add("selectItem", &UIRoleInfo::selectItem);
}

void UIRoleInfo::OnCreate() {
    UIBase::OnCreate();
    RegisterPools();
    closeBtn->SetActive(true);
    closeBtn->pointerClick = [this] {
        AudioMgr::PlayOneShoot("click_1");
        Close();
    };

    MessageCenter::RegisterResquest(Msg::GameOneRoundClear, {this, &UIRoleInfo::DestroyPools});
    // One flag governs both the descriptions on a press and the close button, so while it is false
    // the panel cannot be closed with that button.
    GTransformExtensions::RegisterMsg(this, Msg::UIViewTouchEnable, [this](const Payload& msg) {
        if (!Msg::UIViewTouchEnable.Holds<0>(msg)) return;
        touchEnable = Msg::UIViewTouchEnable.Get<0>(msg);
        closeBtn->SetActive(touchEnable);
    });
}

void UIRoleInfo::OnFirstFrame() {
    for (const auto& site : roleItemTrans->Children()) {
        const auto listener = site->GetComponent<UIEventListenItem>();
        if (!listener) continue;
        listener->pointerDown = [this, site] { PressSite(site); };
        listener->pointerEnter = [this, site] { roleSelItem = site; };
        listener->pointerExit = [this, site] {
            // Clears the site only if it is still the current one. When the pointer enters the
            // next site before the exit of this one is reported, the newer value has to stay.
            if (roleSelItem == site) roleSelItem = nullptr;
            Nodes::CloseDescription();
        };
    }
    // The release and its verdict are both heard as messages, so JudgeDrop never calls FinishDrop
    // directly and a verdict sent by another sender is carried out in the same way.
    MessageCenter::RegisterResquest(Msg::UIRoleRanelBoxSelUp, {this, &UIRoleInfo::JudgeDrop});
    MessageCenter::RegisterResquest(Msg::UIPackagePanelSetUp, {this, &UIRoleInfo::FinishDrop});
}

// ---- Opening and closing

void UIRoleInfo::Open(const Boxed& param) {
    UIBase::Open(param);
    blackBack->SetActive(true);
    GameMgr::SetGamePause();
    UpdateData();
    Announce(true);
}

void UIRoleInfo::Close() {
    UIBase::Close();
    blackBack->SetActive(false);
    GameMgr::SetGameResume();
    EmptyLists();
    Nodes::CloseDescription();
    // The sites are not pooled, so each is set back to its empty look by hand.
    for (const auto& site : roleItemTrans->Children()) ClearSite(site);

    // A drag that is under way ends here, and its release fits nothing.
    selectItem->SetActive(false);
    selItem = roleSelItem = nullptr;
    selSprite = nullptr;
    Announce(false);
}

void UIRoleInfo::Announce(bool open) {
    GInputMgr::SetTouchEnable(!open);
    // All three messages carry the same flag, true on opening and false on closing.
    for (const auto& message : {Msg::UIRoleInfoOpen, Msg::UIViewOpen, Msg::UIFullScreenViewOpen}) message.Send(open);
    AudioMgr::SetSpatialBlendAudioByID(AudioMgr::bgMusic, open ? musicDistance : 0);
}

// ---- The pools of nodes

std::array<UIRoleInfo::NodeList, 3> UIRoleInfo::Lists() const {
    return {{{skillPool, skillItemCopy, skillItemTrans},
             {carriedPool, proItemCopy, prosTrans},
             {weaponPool, weaponItemCopy, weaponTrans}}};
}

void UIRoleInfo::RegisterPools() {
    // The global reset forgets the pools, and would leave their nodes under the panel for good.
    if (!ObjPool::IsExistPool(carriedPool)) {
        for (const auto& node : std::exchange(parked, {})) {
            if (node) node->Destroy();
        }
    }
    for (const NodeList& list : Lists()) {
        // A pool that exists is left as it is, so the call can be repeated at each update.
        if (!ObjPool::IsExistPool(list.pool)) ObjPool::SetPool(list.pool, list.pattern);
    }
}

void UIRoleInfo::DestroyPools() {
    for (const NodeList& list : Lists()) ObjPool::DestroyObjInPool(list.pool);
}

void UIRoleInfo::EmptyLists() {
    for (const NodeList& list : Lists()) EnqueueAllChild(list.container, list.pool);
}

void UIRoleInfo::EnqueueAllChild(Ref<Transform> target, const std::string& name) {
    if (!target) return;
    for (const auto& child : target->Children()) {
        const auto node = child->GetSceneObject();
        node->SetActive(false);
        // With the pool gone the node is still hidden, moved away and remembered in the list, from
        // which RegisterPools later destroys it.
        if (ObjPool::IsExistPool(name)) ObjPool::Enqueue(name, node);
        // Leaves the container with just the nodes on display, which the getters that take an
        // index rely on.
        child->SetParent(GetTransform(), Keep::Local);
        // A node goes through the pool many times but is listed once.
        if (std::ranges::find(parked, node) == parked.end()) parked.push_back(node);
    }
}

Ref<Transform> UIRoleInfo::AddNode(const char* pool, Ref<Transform> container) {
    const auto node = ObjPool::Dequeue(pool);
    if (!node) return {};
    node->GetTransform()->SetParent(container, Keep::Local);
    node->SetActive(true);
    return node->GetTransform();
}

// ---- Filling

void UIRoleInfo::UpdateData() {
    // The pools may have been destroyed since the panel was created, and AddNode would then find
    // no nodes.
    RegisterPools();
    if (const auto player = RoleInfoMgr::GetMainPlayer())
        roleNameText->SetText(GAssetMgr::GetIntStr("role_" + player->RoleName() + "_nickname"));

    if (const auto package = Nodes::PlayerPackage()) {
        int index = 0;
        // The index also counts an empty entry, whose cell in the grid stays blank.
        for (const auto& item : package->Prosthesis()) ShowCarried(item, index++);
        for (const auto& item : package->EquipProsthesis()) ShowWorn(item);
        for (const auto& weapon : package->Weapons()) ShowWeapon(weapon);
    }
    Msg::UIRoleInfoUpdateData.Send();
}

void UIRoleInfo::ShowCarried(Ref<GProsthesisAbs> item, int index) {
    const auto node = item ? AddNode(carriedPool, prosTrans) : nullptr;
    if (!node) return;

    const Sprite* icon = item->GetRenderSprite();
    // The name carries the item id. PressCarried, DragCarried and FinishDrop read it back from the
    // node.
    node->SetName(item->ID);
    // Cells run left to right and then down: index 0 sits at (0, 0), index 1 at (570, 0) and index
    // 5, in column 1 of row 2, at (570, -412).
    RectNode::Of(*node)->SetAnchoredPosition(cellStep * Vector2(index % columns, index / columns));
    Nodes::SetActiveAt(node, "appear", true);
    // A drag hides this icon, and the node may come from the pool in that state.
    Nodes::SetActiveAt(node, carriedIcon, true);
    Nodes::SetSpriteAt(node, carriedIcon, icon);
    if (const auto text = node->Find("appear/Text")) text->GetComponent<Label>()->SetText(Nodes::NameOf(item->ID));

    const auto listener = node->GetComponent<UIEventListenItem>();
    if (!listener) return;
    // The node may have shown another item before, so each handler is set anew with the current
    // node and icon.
    listener->pointerDown = [this, node] { PressCarried(node); };
    listener->drag = [this, node, icon](const PointerEvent& event) { DragCarried(node, icon, event); };
    listener->pointerUp = [this, icon] { ReleaseCarried(icon); };
    listener->pointerEnter = nullptr;
    listener->pointerExit = &Nodes::CloseDescription;
}

void UIRoleInfo::ShowWorn(Ref<GProsthesisAbs> item) {
    const auto site = item ? GetRoleEquipProBack(item->SiteIndex()) : nullptr;
    if (!site) return;
    // PressSite takes the id for the description from this name.
    site->SetName(item->ID);

    const auto picture = Nodes::ImageAt(site, "box/img");
    if (!picture || !item->GetRenderSprite()) return;
    // For a broken item the grey value, about 0.55, is used for the alpha as well, so the picture
    // is both darker and half transparent.
    picture->SetColor(item->Broken() ? Color{brokenGrey, brokenGrey, brokenGrey, brokenGrey} : Color::White());
    picture->SetActive(true);
    picture->SetSprite(item->GetRenderSprite());
    Nodes::SetActiveAt(site, "box/equip", true);
    Nodes::SetActiveAt(site, "box/unEquip", false);
}

void UIRoleInfo::ShowWeapon(Ref<GWeaponBase> weapon) {
    const auto node = AddNode(weaponPool, weaponTrans);
    if (const auto gun = weapon.As<IndWeaponBase>()) Nodes::SetSpriteAt(node, "render", gun->OriginalSprite());
}

void UIRoleInfo::ClearSite(Ref<Transform> site) {
    Nodes::SetActiveAt(site, "box/equip", false);
    Nodes::SetActiveAt(site, "box/unEquip", true);
    Nodes::SetSpriteAt(site, "box/img", nullptr);
    Nodes::SetActiveAt(site, "box/img", false);
    if (const auto marks = site->Find("box/equip/hardnessContainer")) {
        marks->SetActive(false);
        for (const auto& mark : marks->Children()) mark->SetActive(false);
    }
}

// ---- Pressing and dragging

void UIRoleInfo::PressSite(Ref<Transform> site) {
    const auto frame = site->Find("box/equip");
    // A cleared site keeps the name of its last item, so the active frame is what tells that
    // something is worn here.
    if (touchEnable && frame && frame->ActiveSelf())
        Nodes::ShowDescription(site->Name(), frame->Position() + wornDescriptionOffset, true);
}

void UIRoleInfo::PressCarried(Ref<Transform> node) {
    // Sent without an icon, and also while descriptions are switched off.
    Msg::UIRoleRanelBoxSelDown.Send();
    if (touchEnable) Nodes::ShowDescription(node->Name(), node->Position() + carriedDescriptionOffset);
}

void UIRoleInfo::DragCarried(Ref<Transform> node, const Sprite* icon, const PointerEvent& event) {
    if (!selectItem->ActiveSelf()) {
        // The distance counts from the point of the press, not from the last move. From (100,
        // 100), a move to (120, 120) is about 28 pixels and starts nothing; (125, 125) is about 35
        // and starts the drag. An inactive node has gone back to its pool and cannot be dragged.
        if (!node->ActiveSelf() || glm::distance(event.position, event.pressPosition) <= dragThreshold) return;
        selectItem->SetActive(true);
        selectItem->SetName(node->Name());
        Nodes::SetSpriteAt(selectItem, "render", icon);
        Nodes::SetActiveAt(node, carriedIcon, false);
        selSprite = icon;
        selItem = node;
        AudioMgr::PlayOneShoot("upProsthesis", 2);
    }
    Nodes::MoveToPointer(selectItem, event.position);
}

void UIRoleInfo::ReleaseCarried(const Sprite* icon) {
    // The picture is only hidden, so its name can still be read for the message below.
    selectItem->SetActive(false);
    Msg::UIRoleRanelBoxSelUp.Send(icon, selectItem->Name());
}

void UIRoleInfo::JudgeDrop(const Payload& release) {
    // A release with another icon than the dragged one voids the drag. After a mere tap selSprite
    // is null, so the drop is refused as well.
    if (selSprite != Msg::UIRoleRanelBoxSelUp.Get<0>(release)) selSprite = nullptr;
    const auto package = Nodes::PlayerPackage();
    if (!package) return;

    // A site's place among its siblings is its index in the package, so the order of the children
    // must not change.
    if (roleSelItem && selSprite && IsSiteFree(*package, roleSelItem->SiblingIndex())) {
        Msg::UIPackagePanelSetUp.Send(true, roleSelItem->SiblingIndex());
    } else {
        Msg::UIPackagePanelSetUp.Send(false, nullptr);
    }
}

void UIRoleInfo::FinishDrop(const Payload& verdict) {
    // A verdict with a single value, as UIRolePanel sends it, is ignored here, and so is one that
    // arrives when nothing is being dragged.
    if (verdict.Size() < 2 || !Msg::UIPackagePanelSetUp.Holds<0>(verdict) || !selItem) return;
    const auto dragged = std::exchange(selItem, nullptr);
    selSprite = nullptr;

    const auto package = Nodes::PlayerPackage();
    const auto [fits, siteIndex] = Msg::UIPackagePanelSetUp.Read(verdict);
    // Site 0 is a valid site, so a missing index needs a value of its own and cannot be written as
    // 0.
    const std::optional<int> site =
        Msg::UIPackagePanelSetUp.Holds<1>(verdict) ? std::optional(siteIndex) : std::nullopt;
    // The site is checked again because the verdict may come from a sender other than JudgeDrop. A
    // refusal shows the hidden icon in its old cell.
    if (!fits || !site || !package || !IsSiteFree(*package, *site)) {
        Nodes::SetActiveAt(dragged, carriedIcon, true);
        return;
    }
    AudioMgr::PlayOneShoot("equipProsthesis", 2);
    package->EquipPro(dragged->Name(), *site);
    // UpdateData only adds nodes, so without this step each item would be listed twice.
    EmptyLists();
    UpdateData();
}

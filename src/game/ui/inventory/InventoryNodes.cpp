/*
 * Looks up named nodes below a given transform and changes them, and opens or closes the
 * description pop-up for an item id. The setters find their target by path on each call, so
 * nothing is cached and no state is held between calls. Item texts come from the goods table and
 * the string table, while the skill is read from the item's prefab.
 */
#include "game/ui/inventory/InventoryNodes.h"

#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/ui/hud/UIManager.h"

Ref<RolePackage> InventoryNodes::PlayerPackage() {
    return RoleInfoMgr::GetRolePackage(RoleInfoMgr::GetMainPlayerID());
}

Ref<Image> InventoryNodes::ImageAt(Ref<Transform> node, std::string_view path) {
    // A missing node, a path that leads nowhere and a node without an Image all end as null, which
    // SetSpriteAt takes as nothing to do.
    const auto found = node ? node->Find(path) : nullptr;
    return found ? found->GetComponent<Image>() : nullptr;
}

void InventoryNodes::SetActiveAt(Ref<Transform> node, std::string_view path, bool active) {
    if (node) GObjectExtensions::SetSelfActive(node->Find(path), active);
}

void InventoryNodes::SetSpriteAt(Ref<Transform> node, std::string_view path, const Sprite* sprite) {
    if (const auto image = ImageAt(node, path)) image->SetSprite(sprite);
}

void InventoryNodes::MoveToPointer(Ref<Transform> node, Vector2 screenPosition) {
    if (const auto display = UIManager::Instance(); display && node)
        RectNode::Of(*node)->SetAnchoredPosition(display->ScreenToRectPos(screenPosition));
}

std::string InventoryNodes::NameOf(const std::string& goodsId) {
    // The id "abc" reads the string "goods_abc_name". An id that the goods table lacks gives an
    // empty name, with no string looked up.
    return GAssetMgr::GetGoodsInfo(goodsId) ? GAssetMgr::GetIntStr("goods_" + goodsId + "_name") : "";
}

void InventoryNodes::ShowDescription(const std::string& goodsId, Vector3 position, bool withSkills) {
    if (!GAssetMgr::GetGoodsInfo(goodsId)) return;
    const std::string name = NameOf(goodsId), description = GAssetMgr::GetIntStr("goods_" + goodsId + "_des");
    if (withSkills) {
        Msg::ShowDesInfo.Send(position, name, description, SkillsOf(goodsId));
    } else {
        Msg::ShowDesInfo.Send(position, name, description);
    }
}

std::vector<std::string> InventoryNodes::SkillsOf(const std::string& goodsId) {
    const GAssetPrefabInfo* asset = GAssetMgr::GetProAssetData(goodsId);
    // The skill id is a property of the component on the prefab, so the template is read and no
    // item has to exist in the scene.
    const Ref<SceneObject> root = asset ? Templates::Load(asset->prefabPath) : nullptr;
    const Ref<GProsthesisAbs> item = root ? root->GetComponent<GProsthesisAbs>() : nullptr;
    if (!item || item->ProSkillID().empty()) return {};
    return {item->ProSkillID()};
}

void InventoryNodes::CloseDescription() {
    Msg::CloseDesInfo.Send();
}

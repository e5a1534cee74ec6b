// What the views that list items have in common. Whatever is given a missing node does nothing.
#pragma once

#include "engine/scene/Transform.h"

class Image;
class RolePackage;
class Sprite;

class InventoryNodes {
public:
    static Ref<RolePackage> PlayerPackage();

    static Ref<Image> ImageAt(Ref<Transform> node, std::string_view path);
    static void SetActiveAt(Ref<Transform> node, std::string_view path, bool active);
    static void SetSpriteAt(Ref<Transform> node, std::string_view path, const Sprite* sprite);

    // Puts a floating node under the pointer.
    static void MoveToPointer(Ref<Transform> node, Vector2 screenPosition);

    static std::string NameOf(const std::string& goodsId);

    // Opens the description pop-up, if the goods table has the id. A worn item's also lists its skills.
    static void ShowDescription(const std::string& goodsId, Vector3 position, bool withSkills = false);
    // The active skill that the item brings, if any.
    static std::vector<std::string> SkillsOf(const std::string& goodsId);
    static void CloseDescription();
};

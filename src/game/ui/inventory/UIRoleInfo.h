// The role panel: what the player carries, wears and holds. A carried item is fitted by dragging it onto a free site.
// The game is paused while it is open.
//
// A drag is announced, for the tutorial to follow: "UIRoleRanelBoxSelDown" at the press, "UIRoleRanelBoxSelUp" [icon,
// item id] at the release, and then the verdict "UIPackagePanelSetUp" [true, site] or [false, nothing].
#pragma once

#include "game/ui/base/UIBase.h"

class GProsthesisAbs;
class GWeaponBase;
class Label;
class Sprite;
class UIEventListenItem;

class UIRoleInfo : public UIBase {
public:
    static void Describe(Fields<UIRoleInfo>& fields);

    void Open(const Boxed& param = {}) override;
    void Close() override;

    // Fills the panel, whose lists must be empty. Sends "UIRoleInfoUpdateData".
    void UpdateData();

    // Returns the children of `target` to the pool `name`.
    void EnqueueAllChild(Ref<Transform> target, const std::string& name);

    Ref<Transform> GetProsthesisViewNode(int index) const { return ChildOf(prosTrans, index); }
    Ref<Transform> GetRoleEquipProBack(int index) const { return ChildOf(roleItemTrans, index); }
    Ref<Transform> GetSkillItemViewNode(int index) const { return ChildOf(skillItemTrans, index); }

private:
    // A container, and the pool of the nodes that fill it.
    struct NodeList {
        const char* pool;
        Ref<SceneObject> pattern;
        Ref<Transform> container;
    };

    static Ref<Transform> ChildOf(Ref<Transform> node, int index) { return node ? node->Child(index) : nullptr; }

    void OnCreate() override;
    void OnFirstFrame() override;

    std::array<NodeList, 3> Lists() const;
    void RegisterPools();
    void DestroyPools();
    void EmptyLists();
    static Ref<Transform> AddNode(const char* pool, Ref<Transform> container);
    static void Announce(bool open);

    void ShowCarried(Ref<GProsthesisAbs> item, int index);
    void ShowWorn(Ref<GProsthesisAbs> item);
    void ShowWeapon(Ref<GWeaponBase> weapon);
    static void ClearSite(Ref<Transform> site);

    void PressSite(Ref<Transform> site);
    void PressCarried(Ref<Transform> node);
    void DragCarried(Ref<Transform> node, const Sprite* icon, const PointerEvent& event);
    void ReleaseCarried(const Sprite* icon);
    void JudgeDrop(const Payload& release);
    void FinishDrop(const Payload& verdict);

    Ref<Label> roleNameText;
    Ref<Transform> blackBack;
    Ref<UIEventListenItem> closeBtn;
    Ref<SceneObject> skillItemCopy, proItemCopy, weaponItemCopy;
    Ref<Transform> skillItemTrans, prosTrans, weaponTrans;
    Ref<Transform> roleItemTrans;  // Its children are the sites, in the order of their indices.
    Ref<Transform> selectItem;     // The picture that follows a drag.

    Ref<Transform> selItem;      // The carried item's node that is being dragged.
    Ref<Transform> roleSelItem;  // The site under the pointer.
    const Sprite* selSprite = nullptr;
    bool touchEnable = true;               // Whether a press shows a description.
    std::vector<Ref<SceneObject>> parked;  // The nodes that have been handed to the pools.
};

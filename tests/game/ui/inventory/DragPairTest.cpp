/*
 * Drags a carried item's icon from a package panel onto a role box and then past it, and checks
 * where the icon shows after each drop. The fixture builds both panels and the floating icon from
 * JSON over the first floor. The test then gives the player an item, hands the package to the
 * panel and shows it. The drags go in as touches, and the result is read from sprites, active
 * nodes and recorded messages.
 */
#include "engine/ui/Image.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/ui/inventory/UIPackagePanel.h"
#include "support/ViewTest.h"

namespace {

// The older pair of a package panel and a role box panel, which no view holds, on a canvas of its own.
class DragPairTest : public ViewTest {
protected:
    void SetUp() override {
        LoadScene("FirstFloor");
        // The pictures do not receive the pointer, so a touch on them reaches the slot or box that
        // listens underneath.
        const std::string picture = R"({ "components": { "RectNode": {}, "Image": { "receivesPointer": false } } })";
        const std::string render =
            R"("render": { "active": false, "children": { "shadow": )" + picture + R"(, "render": )" + picture + "} }";
        pair = Make(R"({ "components": { "RectNode": { "stretch": [1, 1] }, "Canvas": { "sortOrder": 5 } },
          "children": {
            "package": { "active": false,
              "components": { "RectNode": { "stretch": [1, 1] },
                "UIPackagePanel": { "weaponsTran": "weapons", "prosthesisTran": "items", "selectItem": "../floating" } },
              "children": {
                "weapons": { "components": { "RectNode": {} } },
                "items": { "components": { "RectNode": {} }, "children": {
                  "slot": { "components": { "RectNode": { "size": 200, "position": [-800, 0] }, "Image": {},
                    "UIEventListenItem": {} }, "children": { )" +
                    render + R"( } } } } } },
            "boxes": { "components": { "RectNode": { "stretch": [1, 1] }, "UIRolePanel": { "boxItems": "." } },
              "children": { "box": { "components": { "RectNode": { "size": 200, "position": [600, 0] }, "Image": {},
                "UIEventListenItem": {} }, "children": { )" +
                    render + R"( } } } },
            "floating": { "active": false, "components": { "RectNode": { "size": 150 } },
              "children": { "Image": )" +
                    picture + R"( } } } })");
        Step();
    }

    Ref<Transform> Part(std::string_view path) const { return pair->GetTransform()->Find(path); }

    void Drag(Vector2 to) {
        // Read before the finger goes down, so the drag starts from where the slot stands at rest.
        const Vector2 from = PixelOf(Part("package/items/slot"));
        MoveFinger(5, TouchPhase::Began, from);
        // Moves in three stages, as a drag needs movement between press and release. From x = -800
        // to 600 they fall at -380, 40 and 600.
        for (const float share : {0.3f, 0.6f, 1.0f}) MoveFinger(5, TouchPhase::Moved, Lerp(from, to, share));
        MoveFinger(5, TouchPhase::Ended, to);
    }

    Ref<SceneObject> pair;
};

TEST_F(DragPairTest, AnIconDraggedOntoABoxShowsThereAndOneDroppedElsewhereGoesBack) {
    const auto item = Templates::Spawn("prefabs/prosthesis/drumMag")->GetComponent<GProsthesisAbs>();
    item->PickUp();
    PlayerPackage()->AddProsthesis(item);
    // The panel gets its package while it is still inactive, so it has something to list when it
    // is shown.
    pair->GetTransform()->Find("package")->GetComponent<UIPackagePanel>()->Init(PlayerPackage());
    Part("package")->SetActive(true);
    Step();
    const auto icon = [&](std::string_view path) { return Part(path)->GetComponent<Image>()->GetSprite(); };
    EXPECT_EQ(icon("package/items/slot/render/render"), item->GetRenderSprite());

    // The role panel, which hears the same release, refuses each drop as one that missed its sites.
    const auto& verdicts = RecordMessages<bool>("UIPackagePanelSetUp");
    Drag(PixelOf(Part("boxes/box")));
    EXPECT_TRUE(Part("boxes/box/render")->ActiveSelf());
    EXPECT_EQ(icon("boxes/box/render/render"), item->GetRenderSprite());
    EXPECT_EQ(verdicts.size(), 1u);

    // Released 300 pixels away from the middle of the box, so that the drop misses it.
    Drag(PixelOf(Part("boxes/box")) + Vector2(0, 300));
    // The first drop left one refusal. This one adds two, from the role panel and from the boxes,
    // which makes three.
    EXPECT_THAT(verdicts, testing::ElementsAre(false, false, false)) << "the boxes refuse it too";
    EXPECT_TRUE(Part("package/items/slot/render")->ActiveSelf()) << "its icon is back";
    EXPECT_FALSE(Part("floating")->ActiveSelf());
}

}  // namespace

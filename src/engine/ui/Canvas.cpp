/*
 * Lays out, draws and hit-tests trees of UI nodes, and converts between pixels, canvas units and
 * world positions. The three tree walks leave out inactive nodes and stop at a nested canvas,
 * which has a walk of its own while it is enabled. Drawing goes parents first and siblings in
 * order; hit-testing goes the opposite way, so that what was drawn last is found first.
 */
#include "engine/ui/Canvas.h"

#include "engine/Scripting.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiGroup.h"

REGISTER_COMPONENT(Canvas);

namespace {

// Active, and not the beginning of a canvas of its own.
bool BelongsToParent(Transform& child) {
    // A disabled canvas counts too: its nodes vanish with it and do not pass to the canvas above.
    return child.ActiveSelf() && !child.GetComponent<Canvas>();
}

std::vector<Transform*> NodesBelow(Transform& node) {
    std::vector<Transform*> nodes;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Transform& child = *node.Child(i);
        if (BelongsToParent(child)) nodes.push_back(&child);
    }
    return nodes;
}

template <class T>
Ref<T> EnabledOn(Transform& node) {
    const Ref<T> component = node.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

void LayOutTree(Transform& node) {
    // From the top down: the node's own rectangle comes first, then its grid, then the children.
    if (const Ref<RectNode> rect = node.GetComponent<RectNode>()) rect->Place();
    if (const Ref<GridLayout> layout = EnabledOn<GridLayout>(node)) layout->Arrange();
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (BelongsToParent(*node.Child(i))) LayOutTree(*node.Child(i));
    }
}

void DrawTree(Painter& painter, Transform& node, float alpha) {
    const Painter::ClipScope clips(painter);
    painter.SetTransform(node.LocalToWorld());
    if (const Ref<UiGroup> group = EnabledOn<UiGroup>(node)) {
        // Multiplies on the way down: 0.5 inside 0.5 draws at 0.25. At 0 the whole subtree is
        // skipped, though HitTree does not look at alpha and can still find its nodes.
        alpha *= group->Alpha();
        if (alpha <= 0) return;
        if (group->Clips()) painter.Clip(RectNode::Of(node)->LocalBounds());
    }
    for (const Ref<Graphic> graphic : node.GetComponents<Graphic>()) {
        if (graphic->Enabled() && graphic->GetColor().a > 0) graphic->Draw(painter, alpha);
    }
    for (Transform* child : NodesBelow(node)) DrawTree(painter, *child, alpha);
}

Ref<SceneObject> HitTree(Transform& node, Vector2 position) {
    const Affine toWorld = node.LocalToWorld();
    // A node scaled to nothing has no inverse to bring the pointer into its own space.
    if (toWorld.Determinant() == 0) return nullptr;
    const Vector2 local = toWorld.Inverse().Point(position);
    if (const Ref<UiGroup> group = EnabledOn<UiGroup>(node)) {
        // Takes the whole subtree out, not only this node.
        if (!group->BlocksPointer()) return nullptr;
        if (group->Clips() && !RectNode::Of(node)->LocalBounds().Contains(local)) return nullptr;
    }
    const std::vector<Transform*> children = NodesBelow(node);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Ref<SceneObject> hit = HitTree(**child, position)) return hit;
    }
    for (const Ref<Graphic> graphic : node.GetComponents<Graphic>()) {
        if (graphic->Enabled() && graphic->ReceivesPointer() && graphic->HitArea().Contains(local))
            return node.GetSceneObject();
    }
    return nullptr;
}

// Plain pointers that own nothing, so OnDisable must have run before a canvas is destroyed.
std::vector<Canvas*> enabledCanvases;

float WorldUnitsPerPixel() {
    return Canvas::screenHeight / Canvas::unitsPerWorldUnit / Application::ScreenSize().y;
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("world", &Canvas::world).Add("sortOrder", &Canvas::sortOrder);
}

Vector2 Canvas::ScreenSize() {
    const Vector2 screen = Application::ScreenSize();
    // The larger factor wins. A screen of 1920 by 1080 gets 2 and becomes 3840 by 2160; one of
    // 1024 by 768 gets 3.75 rather than 2.81 and becomes 3840 by 2880.
    return screen * std::max(screenHeight / screen.y, leastScreenWidth / screen.x);
}

float Canvas::WorldUnitsPerUnit() {
    // 4 world units over the canvas height, so a canvas 2880 units high gets a smaller scale and
    // still fills the same view.
    return screenHeight / unitsPerWorldUnit / ScreenSize().y;
}

Vector2 Canvas::ScreenToWorld(Vector2 pixel) {
    // On a screen of 1920 by 1080, the pixel (960, 1080) is 540 above the middle and gives (0, 2).
    return (pixel - Application::ScreenSize() / 2.0f) * WorldUnitsPerPixel();
}

Vector2 Canvas::WorldToScreen(Vector2 position) {
    return position / WorldUnitsPerPixel() + Application::ScreenSize() / 2.0f;
}

Ref<SceneObject> Canvas::NodeAt(Vector2 pixel) {
    std::vector<Canvas*> frontFirst = enabledCanvases;
    // Sorts a copy, greatest depth first, so the first hit is the topmost.
    std::ranges::sort(frontFirst, std::greater{}, &Drawable::GetDepth);
    for (Canvas* canvas : frontFirst) {
        if (canvas->world) continue;
        if (const Ref<SceneObject> hit = HitTree(*canvas->GetTransform(), ScreenToWorld(pixel))) return hit;
    }
    return nullptr;
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : enabledCanvases) LayOutTree(*canvas->GetTransform());
}

void Canvas::OnCreate() {
    RectNode::Of(*this);
    const Ref<Transform> parent = GetTransform()->Parent();
    // A canvas below another one inherits its scale and would be shrunk twice.
    if (world || (parent && parent->GetComponentInParents<Canvas>())) return;
    GetTransform()->SetLocalScale({WorldUnitsPerUnit(), WorldUnitsPerUnit(), 1});
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
    Drawable::OnDisable();
}

void Canvas::Draw(Painter& painter) {
    DrawTree(painter, *GetTransform(), 1);
}

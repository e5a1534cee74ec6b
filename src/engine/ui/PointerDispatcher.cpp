/*
 * Follows each finger and the mouse as a `Pointer`, kept in `pointers` between frames, and tells
 * listeners what changed. `Moved` finds or creates the pointer, looks up the node under it and
 * sends exits, enters and drags. Presses and releases come after that, so they act on the node
 * under the present position. Held and hovered nodes are remembered apart: a drag goes on reaching
 * the listener that was pressed, wherever the pointer is.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/Scripting.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace {

using Node = Ref<SceneObject>;

constexpr float dragThreshold = 10;  // screen pixels

std::vector<Node> WithParents(Node node) {
    std::vector<Node> chain;
    for (Ref<Transform> at = node ? node->GetTransform() : nullptr; at; at = at->Parent()) {
        chain.push_back(at->GetSceneObject());
    }
    return chain;
}

bool Listens(const Ref<PointerListener>& listener) {
    return listener && listener.As<Component>()->Enabled();
}

Node NearestListener(Node node) {
    for (const Node candidate : WithParents(node)) {
        if (std::ranges::any_of(candidate->GetComponents<PointerListener>(), Listens)) return candidate;
    }
    return {};
}

void Send(Node node, void (PointerListener::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (const Ref<PointerListener>& listener : node->GetComponents<PointerListener>()) {
        try {
            // Asked right before each call, so a listener that an earlier handler disabled is
            // skipped. One that throws does not keep the event from the others on the node.
            if (Listens(listener)) (*listener.*handler)(event);
        } catch (const std::exception& error) {
            Faults::Caught(node->Path(), error);
        }
    }
}

// One finger, or the mouse.
class Pointer {
public:
    Pointer(int id, Vector2 position) : event{.pointerId = id, .position = position} {}

    Node Over() const { return event.entered; }
    Node Held() const { return held; }

    void MoveTo(Vector2 position) {
        // Compared before the old position is overwritten. A pointer that rests sends no drags.
        const bool moved = position != event.position;
        event.position = position;
        Hover(Canvas::NodeAt(position));
        if (!held || !moved) return;
        // Once begun, a drag goes on even back near its start. Pressed at (100, 100), a pointer at
        // (106, 106) has gone 8.5 pixels and does not drag yet; at (108, 108) it has gone 11.3 and
        // does.
        dragging = dragging || glm::distance(position, event.pressPosition) >= dragThreshold;
        if (dragging) Send(held, &PointerListener::OnDrag, event);
    }

    void Press() {
        event.pressPosition = event.position;
        event.pressed = event.entered;
        held = NearestListener(event.entered);
        Send(held, &PointerListener::OnPointerDown, event);
    }

    void Release(bool mayClick) {
        // Emptied before any handler runs, so `PressedBy` no longer names the node inside them.
        const Node released = std::exchange(held, nullptr);
        // Decided before `OnPointerUp`, whose handlers might disable the listener. A drag does not
        // rule out a click. Two empty nodes match too, but `Send` ignores them.
        const bool clicked = mayClick && released == NearestListener(event.entered);
        Send(released, &PointerListener::OnPointerUp, event);
        if (clicked) Send(released, &PointerListener::OnPointerClick, event);
        if (std::exchange(dragging, false)) Send(released, &PointerListener::OnEndDrag, event);
    }

    void Hover(Node node) {
        // Nodes in both chains hear nothing: between two buttons on one panel, the first gets an
        // exit, the second an enter and the panel neither. `entered` changes between the two
        // rounds, so that exits still carry the old node.
        const std::vector<Node> before = std::exchange(hovered, WithParents(node));
        SendToThoseNotIn(hovered, before, &PointerListener::OnPointerExit);
        event.entered = node;
        SendToThoseNotIn(before, hovered, &PointerListener::OnPointerEnter);
    }

private:
    void SendToThoseNotIn(const std::vector<Node>& spared, const std::vector<Node>& nodes,
                          void (PointerListener::*handler)(const PointerEvent&)) const {
        for (const Node node : nodes) {
            if (std::find(spared.begin(), spared.end(), node) == spared.end()) Send(node, handler, event);
        }
    }

    PointerEvent event;
    std::vector<Node> hovered;  // The node under the pointer, then its parents.
    Node held;
    bool dragging = false;
};

std::map<int, Pointer> pointers;
Vector2 restingMouse{};

Pointer& Moved(int id, Vector2 position) {
    // The first `id` is the key, and the rest goes to the constructor if the pointer is new. It
    // then starts at its present position, so its first `MoveTo` hovers but does not count as a
    // move.
    Pointer& pointer = pointers.try_emplace(id, id, position).first->second;
    pointer.MoveTo(position);
    return pointer;
}

void DispatchTouch(const Touch& touch) {
    Pointer& pointer = Moved(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Began) pointer.Press();
    if (!touch.Lifted()) return;
    // A touch lifted in any other phase still gets its up and end of drag, but no click.
    pointer.Release(touch.phase == TouchPhase::Ended);
    // A lifted finger is over nothing, so what it was over gets its exit before the pointer is
    // dropped. The mouse goes on hovering after a release.
    pointer.Hover(nullptr);
    pointers.erase(touch.fingerId);
}

// A mouse that has never stirred may not exist, and hovers over nothing.
void DispatchMouse() {
    const bool pressed = Input::KeyPressed(KeyCode::MouseLeft);
    if (!pointers.contains(PointerDispatcher::mouseId) && !pressed && Input::MousePosition() == restingMouse) return;
    Pointer& pointer = Moved(PointerDispatcher::mouseId, Input::MousePosition());
    // Press comes before release, so a click that starts and ends within one frame arrives whole.
    if (pressed) pointer.Press();
    if (Input::KeyReleased(KeyCode::MouseLeft)) pointer.Release(true);
}

}  // namespace

Node PointerDispatcher::NodeUnder(int pointerId) {
    const auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : found->second.Over();
}

Node PointerDispatcher::PressedBy(int pointerId) {
    const auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : found->second.Held();
}

void PointerDispatcher::Dispatch() {
    for (const Touch& touch : Input::Touches()) DispatchTouch(touch);
    DispatchMouse();
}

void PointerDispatcher::Reset() {
    // Listeners get no exit or up for the pointers dropped here. The mouse has to move or press
    // again before it counts.
    pointers.clear();
    restingMouse = Input::MousePosition();
}

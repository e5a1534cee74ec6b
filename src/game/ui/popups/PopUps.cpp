/*
 * Gives the pop-ups their shared typing, text fitting and placement on the screen.
 */
#include "game/ui/popups/PopUps.h"

#include "engine/ui/Canvas.h"
#include "game/core/Core.h"

namespace {

constexpr float rollSeconds = 0.5f;
constexpr float screenMargin = 30;

}  // namespace

void PopUps::RollIn(Ref<Component> owner, std::string text, Ref<Label> label, std::function<void()> fit) {
    Util::UITextRollAnima(owner, std::move(text), label, rollSeconds, std::move(fit));
}

float PopUps::FitHeight(Label& label) {
    const float height = label.PreferredHeight();
    label.Rect()->SetHeight(height);
    return height;
}

void PopUps::KeepOnScreen(Transform& popUp, const RectNode& box) {
    // Assumes a canvas centred on the world origin. With a corner at x 900, a box from -950 to
    // -700 moves right by 50; one from -1000 to 1000 overshoots equally on both sides and stays.
    const Vector2 corner = (Canvas::ScreenSize() / 2.0f - screenMargin) * Canvas::WorldUnitsPerUnit();
    const Bounds area = box.WorldBounds();
    popUp.Translate({glm::max(-corner - area.min, 0.0f) + glm::min(corner - area.max, 0.0f), 0});
}

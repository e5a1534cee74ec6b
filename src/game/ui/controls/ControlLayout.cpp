/*
 * Reads one control's stored numbers by key and turns them into a position, opacity and scale. A
 * number that is not stored leaves the layout's default.
 */
#include "game/ui/controls/ControlLayout.h"

#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/screen/FitSolution.h"

namespace {

constexpr float leastOpacity = 0.01f;
constexpr float smallestScale = 0.5f, largestScale = 2.5f;

}  // namespace

ControlLayout ControlLayout::Of(const std::string& key) {
    ControlLayout layout;
    const auto x = MobileInputDataMgr::GetNumber(key, "posx"), y = MobileInputDataMgr::GetNumber(key, "posy");
    // Thousandths of half the screen: 500 with a half width of 960 gives 480. One coordinate
    // without the other is ignored.
    if (x && y) layout.position = Vector2(*x, *y) / 1000.0f * FitSolution::deviceUIHalfScreen;
    // A percentage; 0 still gives 0.01.
    if (const auto alpha = MobileInputDataMgr::GetNumber(key, "alpha"))
        layout.opacity = std::clamp(*alpha / 100.0f, leastOpacity, 1.0f);
    // 0 to 100 spans 0.5 to 2.5, so 25 gives 1.
    if (const auto scale = MobileInputDataMgr::GetNumber(key, "scale"))
        layout.scale = Vector3(Vector2(Lerp(smallestScale, largestScale, *scale / 100.0f)), 1);
    layout.enable = MobileInputDataMgr::GetFlag(key, "enable");
    return layout;
}

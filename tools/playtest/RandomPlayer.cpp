/*
 * Alternates between stretches of the good player's play and spells of random input, driven by one
 * state, `mischief`, which Play advances once a call. Begin draws the kind and length of a spell.
 * When it runs out, held touches and keys are released and the state passes through Closing, which
 * taps close buttons until no view is open or too many frames have gone by, and then returns to
 * None. The draws here share one seeded generator, so adding or reordering one changes what a seed
 * plays.
 */
#include "RandomPlayer.h"

#include "Fingers.h"
#include "engine/input/Input.h"
#include "engine/ui/RectNode.h"
#include "game/core/Core.h"
#include "game/ui/controls/UITouchUI.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "game/ui/layout/UIMobileInputSetting.h"
#include "game/ui/menus/UIGameSetting.h"
#include "game/ui/menus/UISettingView.h"
#include "game/ui/menus/UIStartScene.h"

namespace {

constexpr std::array keys{KeyCode::W,      KeyCode::A,      KeyCode::S,         KeyCode::D, KeyCode::Up, KeyCode::Down,
                          KeyCode::Left,   KeyCode::Right,  KeyCode::Space,     KeyCode::E, KeyCode::R,  KeyCode::Tab,
                          KeyCode::Escape, KeyCode::Return, KeyCode::MouseLeft, KeyCode::Q};
constexpr float leaveMargin = 60;  // Pixels round a button that leaves, which are never touched.
constexpr float canvasHeight = 2160;

// Frames of good play between two bits of mischief, and how long one lasts.
constexpr int leastGoodFrames = 90, mostGoodFrames = 420;
constexpr int leastMischiefFrames = 20, mostMischiefFrames = 240;
// A view that it opened is closed within this many frames, or it gives up and lets the good player deal with it.
constexpr int closeTapFrames = 20, mostClosingFrames = 600;
constexpr int firstFingerId = 20;

// The buttons that end the run or the program, by the class of their view and their path in it.
template <class View>
Ref<Transform> Shown(const char* path) {
    // The lookup also finds inactive views, so the button's own state in the hierarchy tells
    // whether it is on screen. A missing view, an unknown path and a hidden button all give null.
    const Ref<View> view = Scenes::Find<View>(Inactive::Include);
    const Ref<Transform> button = view ? view->GetTransform()->Find(path) : nullptr;
    return button && button->GetSceneObject()->ActiveInHierarchy() ? button : nullptr;
}

std::vector<Ref<Transform>> ButtonsThatLeave() {
    std::vector<Ref<Transform>> buttons{Shown<UIStartScene>("quit"), Shown<UIGameSetting>("main/panel/buttons/title"),
                                        Shown<UIGameSetting>("main/panel/buttons/restart")};
    // NearAButtonThatLeaves dereferences each entry, so buttons that are not on screen now must be
    // dropped.
    std::erase(buttons, Ref<Transform>());
    return buttons;
}

// The close button of the view on top, if one is open.
Ref<Transform> CloseButton() {
    // The first match wins, so this order decides which view is closed first when several are
    // open. Null from the last line means that nothing is left to close.
    if (const auto button = Shown<UIMobileInputSetting>("main/panel/quit")) return button;
    if (const auto button = Shown<UISettingView>("main/back")) return button;
    if (const auto button = Shown<UIRoleInfo>("main/close")) return button;
    return Shown<UIGameSetting>("main/panel/buttons/continue");
}

}  // namespace

bool RandomPlayer::NearAButtonThatLeaves(Vector2 pixel) {
    for (const Ref<Transform> button : ButtonsThatLeave()) {
        const Ref<RectNode> node = button->GetComponent<RectNode>();
        if (!node) continue;
        // Node sizes are in canvas units and are scaled to pixels before the margin is added. On a
        // screen 1080 high, a 400 by 200 button gives 160 by 110 pixels to either side of its
        // centre.
        const Vector2 half = node->Size() * 0.5f * (Application::screenHeight / canvasHeight) + leaveMargin;
        if (glm::all(glm::lessThan(glm::abs(pixel - Fingers::PixelOf(button)), half))) return true;
    }
    return false;
}

bool RandomPlayer::AViewIsOpen() {
    return static_cast<bool>(CloseButton());
}

Vector2 RandomPlayer::SomewhereToTap() {
    std::uniform_real_distribution<float> x(0, Application::ScreenSize().x), y(0, Application::ScreenSize().y);
    // Draws again until a point is clear of the leaving buttons, which relies on their margins
    // leaving part of the screen free.
    for (;;) {
        const Vector2 pixel(x(random), y(random));
        if (!NearAButtonThatLeaves(pixel)) return pixel;
    }
}

std::string RandomPlayer::Doing() const {
    switch (mischief) {
        case Mischief::None: return good.Doing();
        case Mischief::Touches: return "touches the screen at random, while it " + good.Doing();
        case Mischief::Keys: return "presses keys at random, while it " + good.Doing();
        case Mischief::StandStill: return "lets go of everything";
        case Mischief::Pause: return "pauses";
        case Mischief::PauseMenu: return "presses at random in the pause view";
        case Mischief::RolePanel: return "presses at random in the role panel";
        case Mischief::Closing: return "closes what it opened";
    }
    return {};
}

// Only chooses: Play makes the tap that opens a view. Of ten equally likely draws, three give
// touches, two keys, two the pause view, and one each standing still, a plain pause and the role
// panel.
void RandomPlayer::Begin() {
    std::uniform_int_distribution<int> kind(0, 9), frames(leastMischiefFrames, mostMischiefFrames);
    framesLeft = frames(random);
    switch (kind(random)) {
        case 0:
        case 1:
        case 2: mischief = Mischief::Touches; break;
        case 3:
        case 4: mischief = Mischief::Keys; break;
        case 5: mischief = Mischief::StandStill; break;
        case 6: mischief = Mischief::Pause; break;
        case 7:
        case 8: mischief = Mischief::PauseMenu; break;
        default: mischief = Mischief::RolePanel; break;
    }
}

void RandomPlayer::Play(Fingers& fingers) {
    if (mischief == Mischief::None) {
        // The good player's own business with the role panel, and whatever else pauses the game, goes undisturbed.
        if (--framesToMischief <= 0 && !GameMgr::GamePause()) {
            std::uniform_int_distribution<int> frames(leastGoodFrames, mostGoodFrames);
            // Counted down only in the None state, so this sets the good play after the coming
            // spell. The field starts at 0, and the countdown runs on through a pause, so a spell
            // that is due begins on the first call with the game unpaused.
            framesToMischief = frames(random);
            Begin();
            if (mischief == Mischief::Pause || mischief == Mischief::PauseMenu) {
                // Fingers that the good player holds would otherwise stay down, since it is not
                // played again until the spell and the closing are over.
                fingers.LiftAll();
                fingers.TapNode(Shown<UITouchUI>("main/pause"));
            } else if (mischief == Mischief::RolePanel) {
                fingers.LiftAll();
                fingers.TapNode(Shown<UITouchUI>("main/role"));
            } else if (mischief == Mischief::StandStill) {
                fingers.LiftAll();
            }
        }
        if (mischief == Mischief::None) {
            good.Play(fingers);
            return;
        }
    }

    if (mischief == Mischief::Closing) {
        Close(fingers);
        return;
    }
    // Touches and Keys disturb the good player while it plays on; in the opened views the random
    // touches come alone. StandStill and Pause feed nothing and just wait out the count.
    switch (mischief) {
        case Mischief::Touches:
            good.Play(fingers);
            Touches(fingers);
            break;
        case Mischief::Keys:
            good.Play(fingers);
            Keys();
            break;
        case Mischief::PauseMenu:
        case Mischief::RolePanel: Touches(fingers); break;
        default: break;
    }
    // The call that began the spell counts too: a draw of 20 lasts 20 calls, and closing starts on
    // the next.
    if (--framesLeft <= 0) {
        LetGoOfAll();
        mischief = Mischief::Closing;
        framesClosing = 0;
    }
}

void RandomPlayer::Touches(Fingers& fingers) {
    std::uniform_int_distribution<int> roll(0, 99);
    if (roll(random) < 4) fingers.Tap(SomewhereToTap());
    for (std::size_t finger = 0; finger < fingerDown.size(); ++finger) {
        const int id = static_cast<int>(finger) + firstFingerId;
        // One roll settles what a finger does this frame: a raised one lands in 4 of 100, a
        // lowered one lifts in 8 and wanders in 32.
        const int chance = roll(random);
        if (!fingerDown[finger] && chance < 4) {
            fingerAt[finger] = SomewhereToTap();
            Input::FeedTouch(id, TouchPhase::Began, fingerAt[finger]);
            fingerDown[finger] = true;
        } else if (fingerDown[finger] && chance < 8) {
            Input::FeedTouch(id, TouchPhase::Ended, fingerAt[finger]);
            fingerDown[finger] = false;
        } else if (fingerDown[finger] && chance < 40) {
            std::uniform_real_distribution<float> step(-60, 60);
            const Vector2 moved = glm::clamp(fingerAt[finger] + Vector2(step(random), step(random)), Vector2(0),
                                             Application::ScreenSize());
            // A step that would end near a leaving button is dropped, and the finger stays where
            // it was.
            if (!NearAButtonThatLeaves(moved)) {
                fingerAt[finger] = moved;
                Input::FeedTouch(id, TouchPhase::Moved, fingerAt[finger]);
            }
        }
    }
    if (roll(random) < 30) Input::FeedMouseMove(SomewhereToTap());
}

void RandomPlayer::Keys() {
    std::uniform_int_distribution<int> roll(0, 99);
    if (roll(random) < 6) {
        std::uniform_int_distribution<std::size_t> which(0, keys.size() - 1);
        const KeyCode key = keys[which(random)];
        // The mouse button clicks where the pointer is, which may be a button that leaves.
        const bool safe = key != KeyCode::MouseLeft || !NearAButtonThatLeaves(Input::MousePosition());
        // A key already held is skipped, so `keysDown` has no duplicates and each press is matched
        // by one release.
        if (safe && std::ranges::find(keysDown, static_cast<int>(key)) == keysDown.end()) {
            Input::FeedKey(key, true);
            keysDown.push_back(static_cast<int>(key));
        }
    }
    // The empty check must come first, as `size() - 1` would wrap round with no key held.
    if (!keysDown.empty() && roll(random) < 8) {
        std::uniform_int_distribution<std::size_t> which(0, keysDown.size() - 1);
        const std::size_t index = which(random);
        Input::FeedKey(static_cast<KeyCode>(keysDown[index]), false);
        keysDown.erase(keysDown.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (roll(random) < 10) Input::FeedMouseMove(SomewhereToTap());
}

void RandomPlayer::LetGoOfAll() {
    for (std::size_t finger = 0; finger < fingerDown.size(); ++finger) {
        // Clears the flag while reading it, so a second call reports no lift twice.
        if (std::exchange(fingerDown[finger], false)) {
            Input::FeedTouch(static_cast<int>(finger) + firstFingerId, TouchPhase::Ended, fingerAt[finger]);
        }
    }
    for (const int key : keysDown) Input::FeedKey(static_cast<KeyCode>(key), false);
    keysDown.clear();
}

// Closes the views on top one by one, with a moment between taps as a person has, until play goes on.
void RandomPlayer::Close(Fingers& fingers) {
    ++framesClosing;
    // Spells that opened nothing come through here too, and hand back to the good player on the
    // first call.
    if (!AViewIsOpen() || framesClosing > mostClosingFrames) {
        mischief = Mischief::None;
        good.Play(fingers);
        return;
    }
    fingers.LiftAll();
    // Taps fall on frames 20, 40 and so on up to 600, at most 30 tries. The button is looked up
    // anew each time, so once one view has closed, the next gets the tap.
    if (framesClosing % closeTapFrames == 0) fingers.TapNode(CloseButton());
}

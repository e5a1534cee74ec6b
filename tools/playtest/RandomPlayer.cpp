#include "RandomPlayer.h"

#include "Fingers.h"
#include "engine/input/Input.h"
#include "engine/ui/RectNode.h"
#include "game/ui/menus/UIStartScene.h"

namespace {

constexpr std::array keys{KeyCode::W,      KeyCode::A,      KeyCode::S,         KeyCode::D, KeyCode::Up, KeyCode::Down,
                          KeyCode::Left,   KeyCode::Right,  KeyCode::Space,     KeyCode::E, KeyCode::R,  KeyCode::Tab,
                          KeyCode::Escape, KeyCode::Return, KeyCode::MouseLeft, KeyCode::Q};
constexpr float quitMargin = 60;  // Pixels round the exit button that are never touched.
constexpr float canvasHeight = 2160;
constexpr const char* exitButton = "quit";

}  // namespace

// The title's exit button, the one thing that ends the program.
bool RandomPlayer::NearAQuitButton(Vector2 pixel) {
    const Ref<UIStartScene> title = Scenes::Find<UIStartScene>();
    const Ref<Transform> exit = title ? title->GetTransform()->Find(exitButton) : nullptr;
    const Ref<RectNode> node = exit ? exit->GetComponent<RectNode>() : nullptr;
    if (!node) return false;
    const Vector2 centre = Fingers::PixelOf(exit);
    const Vector2 half = node->Size() * 0.5f * (Application::screenHeight / canvasHeight) + quitMargin;
    return glm::all(glm::lessThan(glm::abs(pixel - centre), half));
}

Vector2 RandomPlayer::SomewhereToTap() {
    std::uniform_real_distribution<float> x(0, Application::ScreenSize().x), y(0, Application::ScreenSize().y);
    for (;;) {
        const Vector2 pixel(x(random), y(random));
        if (!NearAQuitButton(pixel)) return pixel;
    }
}

void RandomPlayer::Play(Fingers& fingers) {
    std::uniform_int_distribution<int> roll(0, 99);
    if (roll(random) < 2) fingers.Tap(SomewhereToTap());
    for (std::size_t finger = 0; finger < fingerDown.size(); ++finger) {
        const int id = static_cast<int>(finger) + 20;
        const int chance = roll(random);
        if (!fingerDown[finger] && chance < 4) {
            fingerAt[finger] = SomewhereToTap();
            Input::FeedTouch(id, TouchPhase::Began, fingerAt[finger]);
            fingerDown[finger] = true;
        } else if (fingerDown[finger] && chance < 6) {
            Input::FeedTouch(id, TouchPhase::Ended, fingerAt[finger]);
            fingerDown[finger] = false;
        } else if (fingerDown[finger] && chance < 40) {
            std::uniform_real_distribution<float> step(-60, 60);
            const Vector2 moved = fingerAt[finger] + Vector2(step(random), step(random));
            if (!NearAQuitButton(moved)) {
                fingerAt[finger] = glm::clamp(moved, Vector2(0), Application::ScreenSize());
                Input::FeedTouch(id, TouchPhase::Moved, fingerAt[finger]);
            }
        }
    }

    if (roll(random) < 3) {
        std::uniform_int_distribution<std::size_t> which(0, keys.size() - 1);
        const KeyCode key = keys[which(random)];
        if (std::ranges::find(keysDown, static_cast<int>(key)) == keysDown.end()) {
            Input::FeedKey(key, true);
            keysDown.push_back(static_cast<int>(key));
        }
    }
    if (!keysDown.empty() && roll(random) < 8) {
        std::uniform_int_distribution<std::size_t> which(0, keysDown.size() - 1);
        const std::size_t index = which(random);
        Input::FeedKey(static_cast<KeyCode>(keysDown[index]), false);
        keysDown.erase(keysDown.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (roll(random) < 30) Input::FeedMouseMove(SomewhereToTap());
}

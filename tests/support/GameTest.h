// The fixture of the game's tests: an engine with the real services started as the title starts them, but no scene.
#pragma once

#include "engine/input/Input.h"
#include "game/core/Core.h"
#include "support/EngineTest.h"

class GameTest : public EngineTest {
public:
    // ---- The sticks, through real touches. Each takes the frames that the touch needs to be heard.

    // Pushes a stick all the way in that direction, and keeps it there. An aim of zero is the automatic one.
    void HoldMove(Vector2 direction) { Hold(moveFinger, direction); }
    void HoldAim(Vector2 direction = {}) { Hold(aimFinger, direction); }
    void ReleaseMove() { Release(moveFinger); }
    void ReleaseAim() { Release(aimFinger); }

    // Presses a key and lets go of it.
    void PressKey(KeyCode key);

    // ---- The hub. Each gives a live record of the messages of that name from now on.

    //     const int& cleared = CountMessages("AllEnemyRoomClear");
    const int& CountMessages(std::string_view name);

    // One item of each message, a value or a Ref: const auto& dead = RecordMessages<Ref<RoleProperty>>("RoleDie");
    template <class T>
    const std::vector<T>& RecordMessages(std::string_view name, int index = 0) {
        const auto items = std::make_shared<std::vector<T>>();
        records.push_back(items);
        MessageCenter::RegisterResquest(
            name, [=](const Payload& msg) { items->push_back(Util::ObjConvertObj<T>(msg, index)); });
        return *items;
    }

protected:
    explicit GameTest(const EngineSetup& setup = DefaultSetup());

private:
    struct Finger {
        int id;
        float screenShare;  // Where it lands, from the left.
        bool down = false;
    };

    static Vector2 Landing(const Finger& finger);
    void Hold(Finger& finger, Vector2 direction);
    void Release(Finger& finger);

    Finger moveFinger{.id = 8, .screenShare = 0.25f}, aimFinger{.id = 9, .screenShare = 0.7f};
    std::vector<std::shared_ptr<void>> records;
};

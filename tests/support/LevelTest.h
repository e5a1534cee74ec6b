// The fixture of tests that play in a real level scene. It may put the player anywhere and strike enemies dead, but it
// takes goods and crosses doors by walking.
#pragma once

#include "game/levels/GDoorCtr.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RolePackage.h"
#include "game/roles/RoleProperty.h"
#include "support/GameTest.h"

class LevelTest : public GameTest {
public:
    void LoadScene(const std::string& name);

    static Ref<RoleProperty> Player();
    static Ref<RolePackage> PlayerPackage() { return Player()->GetComponent<RolePackage>(); }
    static Vector2 PositionOf(Ref<SceneMember> thing) { return thing->GetTransform()->Position(); }
    static std::vector<Ref<GDoorCtr>> Doors() { return Scenes::FindAll<GDoorCtr>(); }
    static std::vector<Ref<RoleProperty>> LivingEnemies();

    void PlacePlayer(Vector2 position);

    // In a straight line, with the stick; false when the player does not get there.
    bool WalkTo(Vector2 goal, float seconds = 6);

    // From the table in the middle of the first room.
    void TakeGun();

    // Walks into the door, until the screen begins to darken.
    void StepInto(Ref<GDoorCtr> door);

    // Also waits until the player can move in the next room.
    void Cross(Ref<GDoorCtr> door);

    void Kill(Ref<RoleProperty> enemy);

    // Kills every enemy as it appears, until the doors can be opened.
    bool ClearRoom();

    // Loads the floor, takes a gun and crosses the first door into the machine room.
    void EnterMachineRoom();

    // Picks an item up as the probe would: a template of the game by its id, or one that a test made.
    static Ref<GProsthesisAbs> GiveItem(const std::string& id);
    static Ref<GProsthesisAbs> GiveItem(Ref<SceneObject> made, Ref<RoleProperty> wearer = Player());

    // The text that the world tip shows; empty while it is closed.
    std::string tip;

protected:
    LevelTest();
};

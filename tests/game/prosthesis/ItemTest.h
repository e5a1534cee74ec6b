// The fixture of the item tests: the first room, where the player holds the gun from its table, with a shotgun lying
// beside it, and has lost half the hearts, so that the items that count lost hearts have something to count.
#pragma once

#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/player/RolePlayer.h"
#include "game/weapon/IndWeaponBase.h"
#include "support/LevelTest.h"

class ItemTest : public LevelTest {
protected:
    void SetUp() override {
        LoadScene("FirstFloor");
        Player()->SetGodMode(true);
        TakeGun();
        tableGun = Hand().As<IndWeaponBase>();
        shotgun = Templates::Spawn("prefabs/gun/shotgun")->GetComponent<IndWeaponBase>();
        GameMgr::AddEntityToRoom(shotgun->GetSceneObject());
        Player()->SetHeart(3);
        Step();
    }

    static Ref<GWeaponBase> Hand() { return PlayerPackage()->CurrentHandGun(); }

    static Ref<GProsthesisAbs> Give(const std::string& id) { return GiveItem(id); }
    static Ref<GProsthesisAbs> Give(Ref<SceneObject> made, Ref<RoleProperty> wearer = Player()) {
        return GiveItem(made, wearer);
    }

    // An item of the class `kind` with these fields, as a template would give them.
    Ref<SceneObject> MakeItem(const std::string& kind, const std::string& fields) {
        return Make(R"({ "extends": "prefabs/common/item/goods", "components": { ")" + kind +
                    R"(": { "ID": "testItem", "price": 8)" + (fields.empty() ? "" : ", " + fields) + " } } }");
    }

    void Swap() {
        const Ref<IndWeaponBase> other = Hand() == tableGun ? shotgun : tableGun;
        Player()->GetComponent<RolePlayer>()->GetWeapon(other);
        StepSeconds(0.2f);
        ASSERT_EQ(Hand(), other);
    }

    static void Fit(Ref<GProsthesisAbs> item, Ref<RoleProperty> wearer = Player()) {
        wearer->GetComponent<RolePackage>()->EquipPro(item);
    }
    static void TakeOff(Ref<GProsthesisAbs> item, Ref<RoleProperty> wearer = Player()) {
        wearer->GetComponent<RolePackage>()->RemoveProsthesisToPackage(item);
    }

    Ref<IndWeaponBase> tableGun, shotgun;
};

// The ambusher, the flyer with its grub and the burrower, met in a small room: each finds the player, gets about as its
// kind does, begins its casts on the frame that its kind names, takes hits, dies once and leaves nothing running.
#include "engine/render/SpriteRenderer.h"
#include "game/AI/MonsterHallTest.h"
#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"

namespace {

struct MonsterKind {
    const char* name;
    const char* castSprite;  // What it shows as its weapon begins a cast; empty for a kind without a weapon.
    float firstCastWithin;   // Seconds after it is shown.
    bool getsAbout;          // By walking or flying; the others jump or stay where they are.
};

const MonsterKind monsterKinds[] = {
    {.name = "ambusher", .castSprite = "am_APPEAR_14", .firstCastWithin = 2, .getsAbout = false},
    {.name = "flyer", .castSprite = "fl_ATTACK_48", .firstCastWithin = 9, .getsAbout = true},
    {.name = "flyerChild", .castSprite = "", .firstCastWithin = 0, .getsAbout = true},
    {.name = "burrower", .castSprite = "bu_QIANYAO_23", .firstCastWithin = 5, .getsAbout = true},
};

class MonsterKindsTest : public MonsterHallTest, public testing::WithParamInterface<MonsterKind> {
protected:
    void SetUp() override {
        MonsterHallTest::SetUp();
        MessageCenter::RegisterResquest("WeaponShootBegin", [casts = casts, enemy = enemy](const Payload& msg) {
            const auto weapon = Util::ObjConvertT<GWeaponBase>(msg, 0);
            if (!*enemy || !weapon || weapon->GetSceneObject() != (*enemy)->GetSceneObject()) return;
            const Sprite* shown = (*enemy)->GetRoleAction()->renderTrans->GetComponent<SpriteRenderer>()->GetSprite();
            casts->push_back(shown ? shown->Name() : "");
        });
    }

    int LiveShotsOf(Ref<RoleProperty> owner) const {
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<BulletBase>(), [&](Ref<BulletBase> bullet) {
            return bullet->IsAlive() && bullet->Owner() == owner;
        }));
    }

    std::shared_ptr<Ref<AIBehaviour>> enemy = std::make_shared<Ref<AIBehaviour>>();
    std::shared_ptr<std::vector<std::string>> casts = std::make_shared<std::vector<std::string>>();
};

TEST_P(MonsterKindsTest, FindsThePlayerFightsTakesHitsAndDiesOnce) {
    const MonsterKind& kind = GetParam();
    const Vector2 start = PositionOf(Player()) + Vector2(2.4f, 0.4f);
    const Ref<AIBehaviour> monster = BringWaveEnemy(GAssetMgr::GetRoleAssetData(kind.name)->prefabPath, start);
    *enemy = monster;
    const Ref<RoleProperty> role = monster->GetRoleProperty();

    float nearest = 100;
    int mostShots = 0;
    const auto watch = [&] {
        nearest = std::min(nearest, glm::distance(PositionOf(monster), PositionOf(Player())));
        mostShots = std::max(mostShots, LiveShotsOf(role));
        return false;
    };
    if (*kind.castSprite) {
        ASSERT_TRUE(StepUntil([&] { return watch() || !casts->empty(); }, kind.firstCastWithin)) << "it never casts";
        EXPECT_EQ(casts->front(), kind.castSprite) << "it casts on another frame";
    }
    StepUntil(watch, 6);
    if (*kind.castSprite) {
        EXPECT_GT(mostShots, 0) << "its casts make no shots";
    }
    if (kind.getsAbout) {
        EXPECT_LT(nearest, glm::distance(start, PositionOf(Player())) - 0.5f) << "it stays away";
    }
    EXPECT_LT(nearest, 2.5f) << "it never comes near";

    const float full = role->Heart();
    Kill(role);
    EXPECT_LT(role->Heart(), full);
    EXPECT_EQ(std::ranges::count(dead, role), 1);
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);

    const std::size_t castsWhenDead = casts->size();
    StepSeconds(14);
    EXPECT_EQ(casts->size(), castsWhenDead) << "it casts when dead";
    EXPECT_EQ(LiveShotsOf(role), 0) << "its shots hang on";
    EXPECT_EQ(std::ranges::count(dead, role), 1);
}

INSTANTIATE_TEST_SUITE_P(Every, MonsterKindsTest, testing::ValuesIn(monsterKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

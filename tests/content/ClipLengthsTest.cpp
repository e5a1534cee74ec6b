// The clips that the enemies wait on are long enough for the frames that they wait for. A clip that ends before its
// frame never makes the call, and the enemy stands there for good.
#include "content/ContentTest.h"
#include "game/AI/monsters/NMonster_12AIB.h"
#include "game/roles/animation/GFrameAnimaController.h"

namespace {

struct ClipLength {
    const char* prefab;
    const char* type;
    int leastFrames;  // One more than the last frame waited for, which counts from 0.
};

const ClipLength clipLengths[] = {
    {"prefabs/enemy/ambusher", "APPEAR", 10},  {"prefabs/enemy/ambusher", "DISAPPEAR", 13},
    {"prefabs/enemy/flyer", "MOVE", 18},       {"prefabs/enemy/flyer", "ATTACK", 57},
    {"prefabs/enemy/burrower", "QIANYAO", 21},
};

Ref<GFrameAnimaController> ClipsOf(const char* prefab) {
    const Ref<SceneObject> enemy = Templates::Spawn(prefab);
    return enemy ? enemy->GetComponent<GFrameAnimaController>() : nullptr;
}

}  // namespace

TEST_F(ContentTest, TheClipsThatEnemiesWaitOnReachTheFramesThatTheyWaitFor) {
    for (const ClipLength& row : clipLengths) {
        SCOPED_TRACE(fmt::format("{} {}", row.prefab, row.type));
        const Ref<GFrameAnimaController> clips = ClipsOf(row.prefab);
        ASSERT_TRUE(clips);
        EXPECT_GE(clips->GetSpriteCountByType(row.type), row.leastFrames);
    }
}

// Its beat's push has died away before the glide ends, so that it arrives only while it beats its wings: an arrival
// during its attack would cut the attack short.
TEST_F(ContentTest, TheFlyersGlideOutlastsThePushOfItsStroke) {
    const Ref<GFrameAnimaController> clips = ClipsOf("prefabs/enemy/flyer");
    ASSERT_TRUE(clips);
    constexpr float secondsPerSpeed = 0.1f;
    const int glideFrames = clips->GetSpriteCountByType("MOVE") - NMonster_12AIB::strokeFrame - 1;
    EXPECT_GE(static_cast<float>(glideFrames) * clips->GetAnimaSpeedByType("MOVE") * secondsPerSpeed,
              NMonster_12AIB::beatSeconds);
}

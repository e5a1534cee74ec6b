// The clips whose frames the code waits for are long enough to reach them: a clip that ends sooner never calls back,
// and whatever waits on it stalls. The ambusher shows itself at frame 9 of APPEAR and hides from frame 12 of DISAPPEAR;
// the flyer's push comes at frame 17 of MOVE and its fan at 48 and 56 of ATTACK; the burrower warns at 20 of QIANYAO.
#include "content/ContentTest.h"
#include "game/AI/monsters/NMonster_12AIB.h"
#include "game/roles/animation/GFrameAnimaController.h"

namespace {

struct ClipLength {
    const char* prefab;
    const char* type;
    int frames;  // Exactly: the frames waited for, and what the clip shows after them, are what the code counts on.
};

constexpr ClipLength clipLengths[] = {
    {"prefabs/enemy/brooder", "ATTACK-LEFT", 25}, {"prefabs/enemy/brooder", "ATTACK-RIGHT", 25},
    {"prefabs/enemy/brooder", "DEAD_L", 61},      {"prefabs/enemy/brooder", "DEAD_R", 61},
    {"prefabs/enemy/stomper", "WALK_F", 7},       {"prefabs/enemy/stomper", "WALK_FL", 7},
    {"prefabs/enemy/stomper", "WALK_FR", 7},      {"prefabs/enemy/stomper", "WALK_B", 7},
    {"prefabs/enemy/stomper", "WALK_BL", 7},      {"prefabs/enemy/stomper", "WALK_BR", 7},
    {"prefabs/enemy/stomper", "WALK_L", 7},       {"prefabs/enemy/stomper", "WALK_R", 7},
    {"prefabs/enemy/stalker", "ATTACK_F", 10},    {"prefabs/enemy/stalker", "ATTACK_FL", 10},
    {"prefabs/enemy/stalker", "ATTACK_FR", 10},   {"prefabs/enemy/stalker", "ATTACK_B", 10},
    {"prefabs/enemy/stalker", "ATTACK_BL", 10},   {"prefabs/enemy/stalker", "ATTACK_BR", 10},
    {"prefabs/enemy/ambusher", "APPEAR", 15},     {"prefabs/enemy/ambusher", "DISAPPEAR", 16},
    {"prefabs/enemy/flyer", "MOVE", 32},          {"prefabs/enemy/flyer", "ATTACK", 60},
    {"prefabs/enemy/burrower", "QIANYAO", 24},
};

Ref<GFrameAnimaController> ClipsOf(const char* prefab) {
    const Ref<SceneObject> made = Templates::Spawn(prefab);
    return made ? made->GetComponent<GFrameAnimaController>() : nullptr;
}

TEST_F(ContentTest, ClipsReachTheFramesThatTheCodeWaitsFor) {
    for (const ClipLength& clip : clipLengths) {
        SCOPED_TRACE(std::string(clip.prefab) + " " + clip.type);
        const Ref<GFrameAnimaController> clips = ClipsOf(clip.prefab);
        ASSERT_TRUE(clips);
        EXPECT_EQ(clips->GetSpriteCountByType(clip.type), clip.frames);
        clips->GetSceneObject()->Destroy();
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

}  // namespace

// The clips whose frames the code waits for are long enough to reach them: a clip that ends sooner never calls back,
// and whatever waits on it stalls.
#include "content/ContentTest.h"
#include "game/roles/animation/GFrameAnimaController.h"

namespace {

struct ClipLength {
    const char* prefab;
    const char* type;
    int frames;  // Exactly; the frame waited for is the last, or one before it.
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
};

TEST_F(ContentTest, ClipsReachTheFramesThatTheCodeWaitsFor) {
    for (const ClipLength& clip : clipLengths) {
        SCOPED_TRACE(std::string(clip.prefab) + " " + clip.type);
        const Ref<SceneObject> made = Templates::Spawn(clip.prefab);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetComponent<GFrameAnimaController>()->GetSpriteCountByType(clip.type), clip.frames);
        made->Destroy();
    }
}

}  // namespace

/*
 * Plays a keyframe clip on a child node, checks its pose at the start, between keys and after the
 * end, and asks for a clip that does not exist.
 */
#include "engine/time/ClipPlayer.h"

#include "support/EngineTest.h"

using ClipPlayerTest = EngineTest;

TEST_F(ClipPlayerTest, AKickJumpsBackAndSettlesOnItsOwnClone) {
    const auto gun = Make(R"({
        "components": { "ClipPlayer": { "clips": [ { "name": "kick", "tracks": [ { "node": "body", "keys": [
            { "time": 0, "position": [-0.1, 0], "rotation": 20 },
            { "time": 0.1, "rotation": 0 },
            { "time": 0.2, "position": [0, 0] } ] } ] } ] } },
        "children": { "body": { "position": [0, 0, 0.5] } } })");
    const auto player = gun->GetComponent<ClipPlayer>();
    const auto body = gun->GetTransform()->Find("body");

    player->Play("kick");
    EXPECT_EQ(body->LocalPosition(), Vector3(-0.1f, 0, 0.5f));

    StepSeconds(0.05f);
    // The key at 0.1 has no position, so position runs from 0 to 0.2: a quarter of the way leaves
    // -0.075. Rotation is halfway to its own next key.
    EXPECT_THAT(body->LocalPosition(), IsNear({-0.075f, 0}));
    EXPECT_NEAR(body->LocalRotation(), 10, 0.01f);

    StepSeconds(0.2f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(body->LocalPosition(), IsNear({0, 0}));

    player->Play("spin");
    ExpectFault("missing keyframe clip \"spin\"");
}

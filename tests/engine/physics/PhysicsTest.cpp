/*
 * Sets up colliders and bodies in code or from a template and asks Physics about them with overlap
 * queries and casts. Apart from the spring test no frame is stepped, so each query has to take in
 * earlier changes by itself. Box makes a collider around a given centre, and found and hits are
 * the caller's buffers that limit how many results a query can return.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Spring.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class PhysicsTest : public EngineTest {
protected:
    Ref<Collider> Box(Vector2 at, Vector2 size, int layer = 0) {
        const auto box = MakeWith<BoxCollider>();
        box->GetTransform()->SetPosition({at, 0});
        box->SetSize(size);
        box->SetLayer(layer);
        return box;
    }

    std::array<Ref<Collider>, 4> found;
    std::array<CastHit, 4> hits;
};

}  // namespace

TEST_F(PhysicsTest, AQuerySeesEveryChangeOfTheSameFrame) {
    const auto parent = SceneObject::Create("parent")->GetTransform();
    const auto box = Box({0, 0}, {0.2f, 0.2f}, 8);
    box->GetTransform()->SetParent(parent);
    box->SetTrigger(true);
    EXPECT_TRUE(Physics::AnyInCircle({0, 0}, 0.01f, 1 << 8));
    EXPECT_FALSE(Physics::AnyInCircle({0, 0}, 0.01f, 1 << 9));

    for (const float x : {5.0f, 9.0f}) {
        parent->SetPosition({x, 0, 0});
        // In the second round this asks at 5, the place the box has just left, so a stale position
        // would be found.
        EXPECT_FALSE(Physics::AnyInCircle({x - 4, 0}, 0.01f));
        EXPECT_TRUE(Physics::AnyInCircle({x, 0}, 0.01f));
    }

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::AnyInCircle({9, 0}, 1));
    parent->SetLocalScale({-10, 1, 1});
    box->SetOffset({0.1f, 0});
    box->SetEnabled(true);
    // The parent stands at 9 with an x scale of -10: the box becomes 2 wide and its offset of 0.1
    // turns into -1, so it spans 7 to 9. Without the mirroring it would span 9 to 11.
    EXPECT_TRUE(Physics::AnyInCircle({7.1f, 0}, 0.01f));
    EXPECT_FALSE(Physics::AnyInCircle({9.1f, 0}, 0.01f));
}

TEST_F(PhysicsTest, AGapOfAThousandthIsNoTouch) {
    Box({0, 0}, {0.2f, 0.2f});
    EXPECT_FALSE(Physics::AnyInBox({0.201f, 0}, {0.2f, 0.2f}));
    EXPECT_TRUE(Physics::AnyInBox({0.199f, 0}, {0.2f, 0.2f}));
    EXPECT_FALSE(Physics::FirstOnLine({0.101f, -1}, {0.101f, 1}));
    EXPECT_TRUE(Physics::FirstOnLine({0.099f, -1}, {0.099f, 1}));
}

TEST_F(PhysicsTest, AFullBufferHoldsTheFirstInOrderAndNothingIsAllocated) {
    std::vector<Ref<Collider>> boxes;
    // Box i stands at x = 5 - i, so order of creation and order along the line are opposite: the
    // overlap returns boxes 0 to 3, the cast 5 down to 2.
    for (int i = 0; i < 6; ++i) boxes.push_back(Box({5 - i, 0}, {0.5f, 0.5f}));
    EXPECT_THAT(Physics::OverlapCircle({0, 0}, 10, found), ElementsAre(boxes[0], boxes[1], boxes[2], boxes[3]));

    const AllocationCounter allocations;
    const auto line = Physics::CastLine({-1, 0}, {9, 0}, hits);
    EXPECT_EQ(allocations.Count(), 0);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0].collider, boxes[5]);
    EXPECT_EQ(line[3].collider, boxes[2]);
    EXPECT_THAT(line[0].point, IsNear({-0.25f, 0}));
    EXPECT_THAT(line[0].normal, IsNear({-1, 0}));
}

TEST_F(PhysicsTest, CastsHitFromInsideFromVeryNearAndWithoutTravel) {
    const auto box = Box({0, 0}, {1, 1});
    EXPECT_TRUE(Physics::FirstOnLine({0, 0}, {0.1f, 0}));
    EXPECT_TRUE(Physics::FirstOnLine({0.50005f, 0}, {0, 0}));
    EXPECT_FALSE(Physics::FirstOnLine({0.50005f, 0}, {1, 0}));
    EXPECT_EQ(Physics::CastCircle({0.6f, 0}, 0.2f, {0, 0}, hits).size(), 1u);
    // The third argument is the travel, not the end point. The left edge starts at 1.8 and stops
    // at 0.6, short of the face at 0.5; a travel of -1.4 brings it to 0.4.
    EXPECT_EQ(Physics::CastBox({2, 0.6f}, {0.4f, 0.4f}, {-1.2f, 0}, hits).size(), 0u);
    EXPECT_EQ(Physics::CastBox({2, 0.6f}, {0.4f, 0.4f}, {-1.4f, 0}, hits).size(), 1u);
    EXPECT_EQ(box->ClosestPoint({0.1f, 0.2f}), Vector2(0.1f, 0.2f));
    EXPECT_THAT(box->ClosestPoint({3, 0.2f}), IsNear({0.5f, 0.2f}));
}

TEST_F(PhysicsTest, APolygonMayBeConcave) {
    const auto ell = Make(R"({ "components": { "PolygonCollider": {
        "outline": [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]] } } })");
    EXPECT_TRUE(Physics::AnyInCircle({0.5f, 0.5f}, 0.1f));
    // The point lies in the notch, 0.3 from both inner edges, yet inside the convex hull, whose
    // slanted side runs from (2, 1) to (1, 2).
    EXPECT_FALSE(Physics::AnyInCircle({1.3f, 1.3f}, 0.1f));
    EXPECT_THAT(Physics::FirstOnLine({3, 1.5f}, {0, 1.5f})->point, IsNear({1, 1.5f}));
    EXPECT_THAT(ell->GetComponent<Collider>()->ClosestPoint({1.8f, 1.2f}), IsNear({1.8f, 1}));
}

TEST_F(PhysicsTest, ASpringDragsABodyAlongUntilItsOtherEndIsDestroyed) {
    const auto head = MakeWith<Body>(), link = MakeWith<Body>();
    head->kind = BodyKind::Kinematic;
    head->velocity = {1, 0};
    link->gravityScale = 0;
    const auto spring = link->AddComponent<Spring>();
    spring->connectedBody = head;
    spring->distance = 0.01f;
    spring->frequency = 2;
    StepSeconds(3);
    EXPECT_THAT(link->GetTransform()->Position(), IsWithin(Vector2(3, 0), 0.1f));

    head->GetSceneObject()->Destroy();
    // With its other end gone the spring must neither pull nor brake, so the link coasts on at
    // about the head's speed.
    StepSeconds(1);
    EXPECT_THAT(link->velocity, IsWithin(Vector2(1, 0), 0.3f));

    link->simulated = false;
    const Vector2 position = link->GetTransform()->Position(), velocity = link->velocity;
    StepSeconds(1);
    EXPECT_THAT(link->GetTransform()->Position(), IsNear(position));
    EXPECT_EQ(link->velocity, velocity);
}

// The yardstick of the bullets' cost: points moved and their overlap queries made straight on Box2D, with nothing
// of the game or the engine in between, against as many boxes as a room has.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace {

// As the engine hands lengths to Box2D.
constexpr float perWorldUnit = 100;
constexpr int boxes = 90;
constexpr float bulletRadius = 0.04f;
constexpr float frameSeconds = 1.0f / 60;

const b2Vec2 roomMin(0.2f * perWorldUnit, 0.2f * perWorldUnit), roomMax(7.8f * perWorldUnit, 3.8f * perWorldUnit);

struct Point {
    b2Vec2 at, velocity;
};

class OverlapCount : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, b2Transform(b2Vec2_zero, b2Rot(0)),
                          fixture->GetBody()->GetTransform())) {
            ++overlaps;
        }
        return true;
    }

    b2CircleShape circle;
    long overlaps = 0;
};

void BareQueries(benchmark::State& state) {
    b2World world(b2Vec2_zero);
    // Walls and cover: a ring of boxes round an 8 by 4 room, and the rest strewn inside it.
    for (int i = 0; i < boxes; ++i) {
        b2BodyDef body;
        body.position =
            i < 40 ? b2Vec2((i % 20) * 0.4f * perWorldUnit, (i < 20 ? 0 : 4) * perWorldUnit)
                   : b2Vec2((1 + (i * 37 % 19) * 0.35f) * perWorldUnit, (0.6f + (i * 11 % 9) * 0.35f) * perWorldUnit);
        b2PolygonShape box;
        box.SetAsBox(0.2f * perWorldUnit, 0.2f * perWorldUnit);
        world.CreateBody(&body)->CreateFixture(&box, 0);
    }

    const int count = static_cast<int>(state.range(0));
    std::vector<Point> points(count);
    for (int i = 0; i < count; ++i) {
        const float angle = i * 2.399963f;
        points[i] = {b2Vec2((1 + (i % 50) * 0.12f) * perWorldUnit, (1 + (i / 50 % 40) * 0.05f) * perWorldUnit),
                     b2Vec2(std::cos(angle) * 2 * perWorldUnit, std::sin(angle) * 2 * perWorldUnit)};
    }

    OverlapCount query;
    query.circle.m_radius = bulletRadius * perWorldUnit;
    for (auto _ : state) {
        for (Point& point : points) {
            point.at += frameSeconds * point.velocity;
            // Kept inside the room, as bullets that end at its walls and are shot again.
            if (point.at.x < roomMin.x || point.at.x > roomMax.x) point.velocity.x = -point.velocity.x;
            if (point.at.y < roomMin.y || point.at.y > roomMax.y) point.velocity.y = -point.velocity.y;
            query.circle.m_p = point.at;
            const b2Vec2 reach(query.circle.m_radius, query.circle.m_radius);
            world.QueryAABB(&query, {point.at - reach, point.at + reach});
        }
    }
    benchmark::DoNotOptimize(query.overlaps);
}

}  // namespace

BENCHMARK(BareQueries)->Arg(2000)->Unit(benchmark::kMillisecond);

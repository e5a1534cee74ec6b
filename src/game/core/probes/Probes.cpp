/*
 * Small independent components for experiments and timings: one gathers points inside a sprite's
 * shape, one clones an object many times, two time physics casts and a map, and one sets up a
 * frame count. The timings are read from RealSeconds and go to the log.
 */
#include "game/core/probes/Probes.h"

#include <chrono>

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/roles/player/RolePlayer.h"

REGISTER_COMPONENT(cccclo);
REGISTER_COMPONENT(manager);
REGISTER_COMPONENT(NewBehaviourScript);
REGISTER_COMPONENT(cTest);
REGISTER_COMPONENT(ShowFPS);

namespace {

const auto startUp = std::chrono::steady_clock::now();

// Unlike the engine's clocks, this one moves during a frame.
double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startUp).count();
}

// Logs the total for the hundred calls in seconds, not the average.
void LogTimeOfAHundred(const std::function<void()>& work) {
    const double start = RealSeconds();
    for (int i = 0; i < 100; ++i) work();
    Log::Info("{}", RealSeconds() - start);
}

std::size_t CircleHits(Vector2 center) {
    std::array<CastHit, ColliderCalUtil::mostColliders> hits;
    return Physics::CastCircle(center, 1, {}, hits).size();
}

}  // namespace

void cccclo::Describe(Fields<cccclo>& fields) {
    fields.Add("ddd", &cccclo::ddd).Add("rrr", &cccclo::rrr).Add("oolll", &cccclo::oolll);
}

void cccclo::OnFirstFrame() {
    GBehaviourExtension::TimeCor(this, "ttt", 3, [this] { GatherPoints(); });
}

void cccclo::GatherPoints() {
    constexpr float spacing = 0, shrink = 0.7f;
    oolll = ColliderCalUtil::SpriteAddPolygonGatherInsidePoints(rrr, spacing, ConstDefine::Barrier2xLayer);
    // Pulls each point towards the sprite's position: one 10 units away ends up 7 away.
    for (Vector3& point : oolll) point = Lerp(rrr->GetTransform()->Position(), point, shrink);
}

// Counts the edges that a ray to the right of the point crosses; an odd count means inside. For
// (1, 1) in the square from (0, 0) to (2, 2), only the edge at x = 2 counts, so the answer is
// true. No points give false.
bool cccclo::isPolygonContainsPoint(std::span<const Vector2> mPoints, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < mPoints.size(); ++i) {
        const Vector2 a = mPoints[i], b = mPoints[(i + 1) % mPoints.size()];
        // An end at the point's own height counts as below. A level edge thus has both ends on one
        // side and never reaches the division, where its height of zero would be the divisor.
        const bool spans = (a.y <= point.y) != (b.y <= point.y);
        if (spans && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

void manager::Describe(Fields<manager>& fields) {
    fields.Add("obj", &manager::obj);
}

void manager::OnFirstFrame() {
    constexpr int copies = 10'000;
    for (int i = 0; obj && i < copies; ++i) obj->Clone();
}

void NewBehaviourScript::Describe(Fields<NewBehaviourScript>& fields) {
    fields.Add("_rolePlayer", &NewBehaviourScript::_rolePlayer).Add("moveDelta", &NewBehaviourScript::moveDelta);
}

Routine NewBehaviourScript::TimeCasts() {
    const auto here = [this] { return Vector2(GetTransform()->Position()); };
    co_await Seconds(2);
    moveDelta = {};
    Log::Info("resw:{}", CircleHits(here()));
    // This total includes a hundred log lines; the line cast below is timed without any.
    LogTimeOfAHundred([&] { Log::Info("res:{}", CircleHits(here())); });
    co_await Seconds(2);
    LogTimeOfAHundred([&] { Physics::FirstOnLine(here(), here() + Vector2(1, 0)); });
}

Routine cTest::TimeMap() {
    constexpr int pairs = 1'000'000;
    co_await Seconds(3);
    std::unordered_map<int, int> map;
    for (int i = 0; i < pairs; ++i) map.emplace(i, i);
    Log::Error("tt time : {}", RealSeconds());
    co_await Seconds(1);
    Log::Error("tt time : {}", RealSeconds());
    // Nothing runs between the two readings, so the figure is the cost of the clock itself.
    const double before = RealSeconds();
    Log::Error("a time : {}", RealSeconds() - before);
    Log::Error("tt time : {}", RealSeconds());
}

void ShowFPS::OnFirstFrame() {
    // A moment on the RealSeconds clock, not a length of time.
    f_LastInterval = RealSeconds();
    i_Frames = 0;
    version = Application::Version();
}

/*
 * Holds the tweens in one list that owns them. The factories add a state through Make, give it
 * functions to show and begin with, and return a handle; the calls by id or target walk the list
 * with ForEach. Ending a tween just marks it, and the states are freed at the end of Advance or by
 * Reset, so that a callback can kill its own tween while it runs.
 */
#include "engine/time/Tweens.h"

#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/TweenState.h"
#include "engine/time/WindTweens.h"

namespace {

// Held by pointer, so that a state stays where it is when a callback makes more tweens and the
// list grows.
std::vector<std::unique_ptr<TweenState>> tweens;

TweenState& Make(float seconds) {
    TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
    tween.duration = std::max(seconds, 0.0f);
    return tween;
}

// The steps of a sequence are reached only through it.
bool RunsByItself(const TweenState& tween) {
    // A sequence of five steps therefore counts as one tween, and an id or target set on a step
    // finds nothing.
    return tween.sequence.Id() == 0 && !tween.HasEnded();
}

// Visits the matching tweens that exist now; the visit may make more.
template <class Match, class Visit>
void ForEach(Match match, Visit visit) {
    // The count is taken beforehand, which leaves tweens made during the walk for the next one.
    // RunsByItself is asked right before each visit, so a tween killed by an earlier visit is
    // passed over.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (TweenState& tween = *tweens[i]; match(tween) && RunsByItself(tween)) visit(tween);
    }
}

template <class Match>
int CountOf(Match match) {
    int count = 0;
    ForEach(match, [&](TweenState&) { ++count; });
    return count;
}

auto WithId(const TweenId& id) {
    // Refers to the caller's id, so the matcher must not outlive the call it is made for.
    return [&id](const TweenState& tween) { return tween.id == id; };
}
auto WithTarget(Ref<Object> target) {
    // Without the test for 0, an empty target would match the tweens that have none.
    return [target](const TweenState& tween) { return target.Id() != 0 && tween.target == target; };
}
constexpr auto anyTween = [](const TweenState&) { return true; };
constexpr auto pauseTween = [](TweenState& tween) { tween.paused = true; };
constexpr auto playTween = [](TweenState& tween) { tween.paused = false; };
constexpr auto killTween = [](TweenState& tween) { tween.ended = true; };

// One of a transform's vectors.
struct Property {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};
constexpr Property worldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property localPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property localScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween TweenVector(Ref<Transform> transform, Property property, Vector3 end, float seconds) {
    // The functions use the transform unchecked. SetTarget is what makes this work, as it ends the
    // tween when the transform is destroyed.
    return Tweens::To([=] { return (*transform.*property.get)(); },
                      [=](Vector3 value) { (*transform.*property.set)(value); }, end, seconds)
        .SetTarget(transform);
}

Tween TweenAxis(Ref<Transform> transform, Property property, int axis, float end, float seconds) {
    const auto set = [=](float value) {
        // The vector is read anew at each step and only one axis replaced, so that MoveX and MoveY
        // can run on one transform together.
        Vector3 vector = (*transform.*property.get)();
        vector[axis] = value;
        (*transform.*property.set)(vector);
    };
    return Tweens::To([=] { return (*transform.*property.get)()[axis]; }, set, end, seconds).SetTarget(transform);
}

}  // namespace

Tween Tweens::Run(float seconds, std::function<void(float)> show, std::function<void()> begin) {
    TweenState& tween = Make(seconds);
    tween.show = std::move(show);
    tween.begin = std::move(begin);
    return Tween(&tween);
}

Tween Tweens::Ramp(ColorRamp ramp, std::function<void(Color)> set, float seconds) {
    // The fraction arrives eased, out-quad by default, so the ramp is run through evenly only
    // after SetEase(Ease::Linear).
    return Run(seconds, [ramp = std::move(ramp), set = std::move(set)](float t) { set(ramp.At(t)); });
}

Tween Tweens::Move(Ref<Transform> transform, Vector3 end, float seconds) {
    return TweenVector(transform, worldPosition, end, seconds);
}

Tween Tweens::MoveX(Ref<Transform> transform, float end, float seconds) {
    return TweenAxis(transform, worldPosition, 0, end, seconds);
}

Tween Tweens::MoveY(Ref<Transform> transform, float end, float seconds) {
    return TweenAxis(transform, worldPosition, 1, end, seconds);
}

Tween Tweens::LocalMove(Ref<Transform> transform, Vector3 end, float seconds) {
    return TweenVector(transform, localPosition, end, seconds);
}

Tween Tweens::LocalMoveX(Ref<Transform> transform, float end, float seconds) {
    return TweenAxis(transform, localPosition, 0, end, seconds);
}

Tween Tweens::LocalMoveY(Ref<Transform> transform, float end, float seconds) {
    return TweenAxis(transform, localPosition, 1, end, seconds);
}

Tween Tweens::Scale(Ref<Transform> transform, Vector3 end, float seconds) {
    return TweenVector(transform, localScale, end, seconds);
}

Tween Tweens::PunchScale(Ref<Transform> transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    // At least one swing out and one back. A vibrato of 10 over 0.35 seconds gives 3.5, cut to 3.
    const int halfSwings = std::max(2, static_cast<int>(vibrato * seconds));
    // Shared by the two functions: the one that begins the tween stores the scale, the other
    // swings around it.
    const auto rest = std::make_shared<Vector3>();
    const auto show = [=](float t) {
        // The swing dies away; the factor lets the first one reach the whole punch.
        const float fading = (1 - t) / (1 - 0.5f / halfSwings);
        // With 4 half swings the first peak is at t = 1/8, where the fading is 0.875 / 0.875 = 1.
        // The next, at 3/8, points the other way with 0.625 / 0.875, about 0.71, and is also cut
        // by the elasticity. At t = 1 the fading is 0, which leaves the scale at rest.
        const float swing = std::sin(t * halfSwings * std::numbers::pi_v<float>) * fading;
        transform->SetLocalScale(*rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
    // Linear, because any other ease would make the swings uneven in length.
    return Run(seconds, show, [=] { *rest = transform->LocalScale(); }).SetEase(Ease::Linear).SetTarget(transform);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call) {
    TweenState& tween = Make(seconds);
    // Kept in onLoop, which runs at each repetition and leaves OnComplete free for the caller.
    tween.onLoop = std::move(call);
    return Tween(&tween);
}

Tween Tweens::Sequence() {
    // Starts with no length and grows with its steps. Fill it before the next Advance, which ends
    // a sequence that is still empty.
    return Tween(&Make(0));
}

bool Tweens::IsActive(const TweenId& id) {
    return CountOf(WithId(id)) > 0;
}

void Tweens::Pause(const TweenId& id) {
    ForEach(WithId(id), pauseTween);
}

void Tweens::Play(const TweenId& id) {
    ForEach(WithId(id), playTween);
}

void WindTweens(const TweenId& id, float share) {
    // A share of 0.5 moves a tween of 2 seconds on by 1. Winding back stops at the start of the
    // current loop, and a remaining delay is not shortened.
    ForEach(WithId(id), [share](TweenState& tween) { tween.Wind(tween.duration * share); });
}

void Tweens::Kill(const TweenId& id) {
    ForEach(WithId(id), killTween);
}

void Tweens::Complete(const TweenId& id, Callbacks callbacks) {
    ForEach(WithId(id), [=](TweenState& tween) { tween.Complete(callbacks); });
}

bool Tweens::IsTargeted(Ref<Object> target) {
    return CountOf(WithTarget(target)) > 0;
}

void Tweens::KillTarget(Ref<Object> target) {
    ForEach(WithTarget(target), killTween);
}

void Tweens::CompleteTarget(Ref<Object> target, Callbacks callbacks) {
    ForEach(WithTarget(target), [=](TweenState& tween) { tween.Complete(callbacks); });
}

void Tweens::PauseAll() {
    ForEach(anyTween, pauseTween);
}

void Tweens::PlayAll() {
    ForEach(anyTween, playTween);
}

void Tweens::KillAll() {
    ForEach(anyTween, killTween);
}

int Tweens::Count() {
    return CountOf(anyTween);
}

void Tweens::Advance(TweenRate rate, float unscaledSeconds) {
    ForEach([=](const TweenState& tween) { return tween.rate == rate && !tween.paused; },
            [=](TweenState& tween) { tween.Advance(unscaledSeconds * (tween.unscaled ? 1 : Clock::TimeScale())); });
    // Done after the walk, which relies on the list not shrinking. It also removes ended tweens of
    // the other rate and paused ones that were killed.
    std::erase_if(tweens, [](const auto& tween) { return tween->HasEnded(); });
}

void Tweens::Reset() {
    tweens.clear();
}

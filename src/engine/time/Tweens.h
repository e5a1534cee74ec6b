// Makes tweens, and finds them again by id or target. A tween starts by itself and reads its start value when its delay
// is over. Fades are made by what fades: see SpriteRenderer, Image and the like.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/time/ColorRamp.h"
#include "engine/time/Tween.h"

class Transform;

class Tweens {
public:
    // Calls `show` with the eased fraction, from 0 to 1, and `begin` once before that.
    static Tween Run(float seconds, std::function<void(float)> show, std::function<void()> begin = {});

    // Takes a float, vector or colour from what `get` gives to `end`.
    template <class Get, class Set>
    static Tween To(Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float seconds) {
        const auto start = std::make_shared<decltype(end)>();
        return Run(
            seconds, [=](float t) { set(t == 1 ? end : Lerp(*start, end, t)); }, [=] { *start = get(); });
    }

    // The same for a field of `owner`, with which the tween dies. It has no target.
    template <class Value>
    static Tween Field(Ref<Object> owner, Value& field, std::type_identity_t<Value> end, float seconds) {
        return To([&field] { return field; }, [&field](Value value) { field = value; }, end, seconds).BindTo(owner);
    }

    static Tween Ramp(ColorRamp ramp, std::function<void(Color)> set, float seconds);

    // These target the transform.
    static Tween Move(Ref<Transform> transform, Vector3 end, float seconds);
    static Tween MoveX(Ref<Transform> transform, float end, float seconds);
    static Tween MoveY(Ref<Transform> transform, float end, float seconds);
    static Tween LocalMove(Ref<Transform> transform, Vector3 end, float seconds);
    static Tween LocalMoveX(Ref<Transform> transform, float end, float seconds);
    static Tween LocalMoveY(Ref<Transform> transform, float end, float seconds);
    static Tween Scale(Ref<Transform> transform, Vector3 end, float seconds);

    // Swells the scale by `punch` and lets it swing back to where it was. `vibrato` is half swings a second, and
    // `elasticity` (0 to 1) how far it swings to the other side.
    static Tween PunchScale(Ref<Transform> transform, Vector3 punch, float seconds, int vibrato, float elasticity);

    // Calls after `seconds` of scaled time (see Tween::Unscaled), and again at each repetition that SetLoops asks for.
    static Tween DelayedCall(float seconds, std::function<void()> call);

    static Tween Sequence();

    static bool IsActive(const TweenId& id);
    static void Pause(const TweenId& id);
    static void Play(const TweenId& id);
    static void Kill(const TweenId& id);
    static void Complete(const TweenId& id, Callbacks callbacks);

    static bool IsTargeted(Ref<Object> target);
    static void KillTarget(Ref<Object> target);
    static void CompleteTarget(Ref<Object> target, Callbacks callbacks);

    // These touch only the tweens that exist now.
    static void PauseAll();
    static void PlayAll();
    static void KillAll();

    static int Count();

private:
    friend class Engine;
    static void Advance(TweenRate rate, float unscaledSeconds);
    static void Reset();
};

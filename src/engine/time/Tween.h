// A handle to one tween, delayed call or sequence that Tweens made. Its settings chain:
//     Tweens::Move(door, top, 0.3f).SetEase(Ease::OutCubic).Unscaled().OnComplete([this] { Lock(); });
// Once the tween has ended, every operation does nothing.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/base/Ref.h"
#include "engine/time/Ease.h"

// A number, a text or an object by which tweens are found again. Several tweens may share one.
class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : value(number) {}
    TweenId(std::string text) : value(std::move(text)) {}
    TweenId(const char* text) : value(std::string(text)) {}
    TweenId(const Object* object) : value(Identity{object->Id()}) {}
    template <class T>
    TweenId(Ref<T> object) : value(Identity{object.Id()}) {}

    bool operator==(const TweenId&) const = default;

private:
    enum class Identity : int {};
    std::variant<std::monostate, int, std::string, Identity> value;
};

enum class LoopStyle { Restart, Yoyo };
enum class TweenRate { PerFrame, Fixed };
enum class Callbacks { Skip, Run };

class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;

    Tween SetEase(Ease ease) const;  // Out-quad unless set.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopStyle style = LoopStyle::Restart) const;  // A yoyo's way back counts as a loop.
    Tween Unscaled(bool unscaled = true) const;
    Tween SetRate(TweenRate rate) const;
    Tween SetId(TweenId id) const;

    // The tween is found by its target, and dies with it.
    Tween SetTarget(Ref<Object> target) const;

    // The tween dies with this object, but is not found by it. Give one to any tween that captures `this`.
    Tween BindTo(Ref<Object> owner) const;

    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;

    // For a sequence. An added tween belongs to it from then on and plays once, on the sequence's clock.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;  // Starts together with the step added last.
    Tween AppendWait(float seconds) const;
    Tween AppendCall(std::function<void()> call) const;

    // True until it has ended, also while paused or delayed.
    bool IsActive() const;

    void Pause() const;
    void Play() const;
    void Kill() const;
    void Complete(Callbacks callbacks) const;

private:
    friend class Tweens;
    explicit Tween(Ref<struct TweenState> made) : state(made) {}

    template <class Change>
    Tween With(Change change) const;

    Ref<TweenState> state;
};

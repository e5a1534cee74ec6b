// A running tween, behind the Tween handle. Ending only marks it: it is freed when no callback can be running.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/time/Tween.h"

struct TweenState : Object {
    struct Step {
        Ref<TweenState> tween;
        float start;
        bool finished = false;
    };

    // True once it has finished, was killed, or has lost its target, an owner or its sequence.
    bool HasEnded() const;

    void Advance(float seconds);
    void Wind(float seconds) { position = std::max(position + seconds, 0.0f); }
    void Complete(Callbacks callbacks);
    void Add(Ref<TweenState> step, float start);

    std::function<void()> begin;
    std::function<void(float)> show;
    std::function<void()> onLoop, onUpdate, onComplete;
    std::vector<Step> steps;

    TweenId id;
    Ref<Object> target;
    std::vector<Ref<Object>> owners;
    Ref<TweenState> sequence;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    TweenRate rate = TweenRate::PerFrame;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;

private:
    void Seek(float time, Callbacks callbacks);
    void SeekSteps(float time, Callbacks callbacks);
    void RewindSteps(float time);
    void ShowLoop(float time, Callbacks callbacks);
    void Call(std::function<void()> callback) const;
    void Report(const std::exception& error) const;

    float position = 0;
    int loopsDone = 0;
    bool begun = false;
};

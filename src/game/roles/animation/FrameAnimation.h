// Plays a list of sprites, one after another, in one of seven modes. It draws nothing itself (see GFrameAnimation and
// GImageAnimation), and is as a rule started through a GFrameAnimaController. Any callback may start another play.
#pragma once

#include <functional>
#include <span>

#include "engine/scene/Transform.h"

class Sprite;

// The frames of one clip. They belong to the atlas loader, which never lets go of them.
using FrameList = std::span<const Sprite* const>;
using AnimaCall = std::function<void()>;
using AnimaFrameCall = std::function<void(int frameIndex)>;

// A play whose inner section repeats.
struct FrameAnimaParamStu {
    FrameList sprites{};
    float speed = 0;  // Seconds a frame.
    int count = 0;    // Passes; at least one is played.
    Vector3 localScale{};
    int frameMin = 0, frameMax = 0;  // The inner section, without frameMax itself.
    int roundCount = 0;              // How often that section plays.
    AnimaFrameCall frameCall{};
    AnimaCall finishCall{};
    bool rewind = false;
    int pointer = 0;  // The step from frame to frame; 0 means 1.
    int startFrameIndex = 0;
};

class FrameAnimation : public Component {
public:
    enum class AnimaType { NORMAL, ONCE, PINGPONG, FRAMECALL, REWIND, EVERYFRAMECALL, PARAM };
    static constexpr int endless = -1;

    static void Describe(Fields<FrameAnimation>& fields);

    // `frameTime` is in seconds. `callBack` comes one frame time after the last frame of the last pass. With `isGoOn`
    // a play takes over the frame index of the one before.
    void Play(FrameList sprites, float frameTime, Vector3 localScale);
    void PlayGoOn(FrameList sprites, float frameTime, Vector3 localScale);
    void PlayOnce(FrameList sprites, float frameTime, Vector3 localScale, AnimaCall callBack);
    void PlayOnce(FrameList sprites, float frameTime, int count, Vector3 localScale, AnimaCall callBack);
    void PlayOnce(FrameList sprites, float frameTime, bool isGoOn, Vector3 localScale, AnimaCall callBack);
    void PlayRewind(FrameList sprites, float frameTime, Vector3 localScale, int rewindCount, bool isGoOn,
                    AnimaCall callBack);
    void PlayInFrameCall(FrameList sprites, float frameTime, Vector3 localScale, int index, AnimaCall frameCall,
                         AnimaCall callBack, int count);
    void PlayEveryFrameCall(FrameList sprites, float frameTime, int count, Vector3 localScale, AnimaFrameCall frameCall,
                            AnimaCall callBack, bool isGoOn);
    void PlayPingPong(FrameList sprites, float frameTime, Vector3 localScale, int count, AnimaCall callBack);
    void PlayByParam(FrameAnimaParamStu param);

    void Pause() { m_Pause = true; }
    void Play() { m_Pause = false; }
    void Reset();
    bool IsPlaying() const { return isPlaying; }  // From a start to its finish, also while paused.

    void ReplaceFinishCallBack(AnimaCall callBack) { m_CallBack = std::move(callBack); }
    // Ends the running play after its current pass.
    void ChangePlayOnceAndCall(AnimaCall callBack);

    void SetSpeedRate(float rate) { speedRate = Clamp01(rate); }
    void SetCurrentAnimaSpeedRate(float rate) { SetSpeedRate(rate); }
    void ChangeCurrentAnimaSpeedRate(float rateDel) { SetSpeedRate(speedRate + rateDel); }

    void SetFrameIndexLimit(int min, int max);
    void SetCurrentFrameIndex(int index);
    void SetSprites(FrameList sprites) { m_Sprites = sprites; }
    // Swaps the frames under the running play, and shows frame `index` (-1 for the current one).
    void ChangeSpriteAndPlayInIndex(FrameList sprites, Vector3 localScale, int index);

    virtual void ClearSpriteRender() { SetRenderSprite(nullptr); }
    virtual void FadeSprite(float /*alpha*/) {}

    Ref<Transform> renderTrans;  // The object whose renderer shows the frames.
    bool unScaleTime = false;

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override { speedRate = 1; }
    void OnFrame() override;

    virtual void Init() {}
    virtual void NormalPlay();
    virtual void SetRenderSprite(const Sprite* /*sprite*/) {}
    virtual void SetRenderFlip(Vector3 /*scale*/) {}

    void Loop(float seconds);

private:
    void Begin(AnimaType mode, FrameList sprites, float frameTime, Vector3 localScale);
    void BeginCounted(AnimaType mode, FrameList sprites, float frameTime, Vector3 localScale, int count,
                      AnimaCall callBack);
    void StartAt(int index);
    bool StepIsDue(float seconds);

    void StepOnce();
    void StepFrameCall();
    void StepEveryFrameCall();
    void StepRewind();
    void StepPingPong();
    void StepParam();
    void AdvanceRepeating();
    void AnnounceAndShow();
    void Finish();

    int FrameCount() const { return static_cast<int>(m_Sprites.size()); }
    int InList(int index) const { return std::max(0, std::min(index, FrameCount() - 1)); }
    void Show(int index);

    bool disappearEndFrame = false;  // A finished ONCE play blanks the renderer.
    bool autoCloseNode = false;      // A finished ONCE play deactivates the object.

    AnimaType animaType = AnimaType::NORMAL;
    FrameList m_Sprites;
    float speed = 0;
    float speedRate = 1;
    float m_Time = 0;    // Since the last step.
    int frameIndex = 0;  // The frame that the next step shows.
    int pointer = 1;
    bool m_Pause = true;
    bool loop = true;
    bool onceOver = false;  // The last frame has been shown; the next step finishes.
    bool isPlaying = false;
    int playCount = 0;
    int playIndex = 0;  // Passes completed.
    int pingPongCount = 0;
    int frameCallIndex = -1;
    int frameMin = 0, frameMax = 0;  // 0 for no limit.
    int roundIndex = 0;              // Rounds of the inner section still to play.
    AnimaCall m_CallBack;
    AnimaCall m_FrameCallBack;
    AnimaFrameCall m_EveryFrameCallBack;
};

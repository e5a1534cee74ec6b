/*
 * Steps through a sprite list on a timer and calls back at chosen frames and at the end. Every
 * start goes through Begin, which sets the mode and clears the pass count, and then adds its own
 * start frame, counts and callbacks. When a step is due, OnFrame runs the one for the current
 * mode, which shows frameIndex and moves it by pointer. After the last frame of a counted play
 * onceOver is set, and the next due step calls Finish. NORMAL loops until another start or
 * ChangePlayOnceAndCall changes the mode. Subclasses draw through SetRenderSprite and
 * SetRenderFlip.
 */
#include "game/roles/animation/FrameAnimation.h"

#include <limits>

#include "game/core/ConstDefine.h"

REGISTER_COMPONENT(FrameAnimation);

namespace {

// As `m_Time`, makes the next step come in the next frame.
constexpr float overdue = std::numeric_limits<float>::max();

// Runs a copy, since the callback may start a play that replaces it.
template <class Call, class... Args>
void RunIfSet(Call call, Args... args) {
    if (call) call(args...);
}

}  // namespace

void FrameAnimation::Describe(Fields<FrameAnimation>& fields) {
    fields.Add("renderTrans", &FrameAnimation::renderTrans)
        .Add("disappearEndFrame", &FrameAnimation::disappearEndFrame)
        .Add("autoCloseNode", &FrameAnimation::autoCloseNode)
        .Add("unScaleTime", &FrameAnimation::unScaleTime);
}

// ---- Starting

void FrameAnimation::Play(FrameList sprites, float frameTime, Vector3 localScale) {
    PlayGoOn(sprites, frameTime, localScale);
    StartAt(0);
    Show(0);
}

void FrameAnimation::PlayGoOn(FrameList sprites, float frameTime, Vector3 localScale) {
    Begin(AnimaType::NORMAL, sprites, frameTime, localScale);
    loop = true;
    // Index 5 carried into a clip of four frames starts over at 0. The time since the last step is
    // carried over as well.
    if (frameIndex != InList(frameIndex)) frameIndex = 0;
}

void FrameAnimation::PlayOnce(FrameList sprites, float frameTime, Vector3 localScale, AnimaCall callBack) {
    // The 1 has to stay an int, since a bool in that place selects the isGoOn overload.
    PlayOnce(sprites, frameTime, 1, localScale, std::move(callBack));
}

void FrameAnimation::PlayOnce(FrameList sprites, float frameTime, int count, Vector3 localScale, AnimaCall callBack) {
    BeginCounted(AnimaType::ONCE, sprites, frameTime, localScale, count, std::move(callBack));
    StartAt(0);
    Show(0);
}

void FrameAnimation::PlayOnce(FrameList sprites, float frameTime, bool isGoOn, Vector3 localScale, AnimaCall callBack) {
    BeginCounted(AnimaType::ONCE, sprites, frameTime, localScale, 1, std::move(callBack));
    // Here an index beyond the new clip becomes its last frame, not 0 as in PlayGoOn.
    StartAt(isGoOn ? frameIndex : 0);
    Show(frameIndex);
}

void FrameAnimation::PlayRewind(FrameList sprites, float frameTime, Vector3 localScale, int rewindCount, bool isGoOn,
                                AnimaCall callBack) {
    BeginCounted(AnimaType::REWIND, sprites, frameTime, localScale, rewindCount, std::move(callBack));
    // Must follow BeginCounted, because Begin sets pointer to 1.
    pointer = -1;
    StartAt(isGoOn ? frameIndex : FrameCount() - 1);
}

void FrameAnimation::PlayInFrameCall(FrameList sprites, float frameTime, Vector3 localScale, int index,
                                     AnimaCall frameCall, AnimaCall callBack, int count) {
    BeginCounted(AnimaType::FRAMECALL, sprites, frameTime, localScale, count, std::move(callBack));
    frameCallIndex = index;
    m_FrameCallBack = std::move(frameCall);
    StartAt(0);
    Show(0);
}

void FrameAnimation::PlayEveryFrameCall(FrameList sprites, float frameTime, int count, Vector3 localScale,
                                        AnimaFrameCall frameCall, AnimaCall callBack, bool isGoOn) {
    BeginCounted(AnimaType::EVERYFRAMECALL, sprites, frameTime, localScale, count, std::move(callBack));
    m_EveryFrameCallBack = std::move(frameCall);
    if (!isGoOn) StartAt(0);
    if (frameIndex != InList(frameIndex)) frameIndex = 0;
    Show(frameIndex);
}

void FrameAnimation::PlayPingPong(FrameList sprites, float frameTime, Vector3 localScale, int count,
                                  AnimaCall callBack) {
    // Passes are counted against pingPongCount, so playCount is handed back to itself unchanged.
    BeginCounted(AnimaType::PINGPONG, sprites, frameTime, localScale, playCount, std::move(callBack));
    pingPongCount = count;
    StartAt(0);
}

void FrameAnimation::PlayByParam(FrameAnimaParamStu param) {
    // A scale left at zero in the struct means full size.
    const bool hasScale = param.localScale.x != 0 && param.localScale.y != 0;
    Begin(AnimaType::PARAM, param.sprites, param.speed, hasScale ? param.localScale : Vector3(1));
    m_EveryFrameCallBack = std::move(param.frameCall);
    m_CallBack = std::move(param.finishCall);
    if (param.pointer != 0) pointer = param.pointer;
    playCount = std::max(param.count, 1);
    roundIndex = param.roundCount;
    frameMin = param.frameMin;
    frameMax = param.frameMax;
    StartAt(param.startFrameIndex);
    Show(0);
}

// Leaves frameIndex and m_Time alone, which is what lets a play go on from the one before.
void FrameAnimation::Begin(AnimaType mode, FrameList sprites, float frameTime, Vector3 localScale) {
    animaType = mode;
    m_Sprites = sprites;
    speed = frameTime;
    SetRenderFlip(localScale);
    m_Pause = onceOver = false;
    isPlaying = true;
    playIndex = 0;
    pointer = 1;
}

void FrameAnimation::BeginCounted(AnimaType mode, FrameList sprites, float frameTime, Vector3 localScale, int count,
                                  AnimaCall callBack) {
    Begin(mode, sprites, frameTime, localScale);
    loop = false;
    playCount = count;
    m_CallBack = std::move(callBack);
}

void FrameAnimation::StartAt(int index) {
    frameIndex = InList(index);
    m_Time = overdue;
}

// ---- Changing the running play

void FrameAnimation::Reset() {
    // The pause is not lifted, so a finished play stays still until Play() is called.
    playIndex = 0;
    onceOver = false;
    StartAt(0);
}

void FrameAnimation::ChangePlayOnceAndCall(AnimaCall callBack) {
    loop = false;
    animaType = AnimaType::ONCE;
    // Makes the end of the current pass the last one whatever the count was: with 3, the next
    // increment gives 4 >= 3, and with endless, 0 >= -1.
    playIndex = playCount;
    m_CallBack = std::move(callBack);
}

void FrameAnimation::SetFrameIndexLimit(int min, int max) {
    if (m_Sprites.empty()) return;
    // Moves to the lower limit at once, so call this after PlayPingPong, which starts at 0.
    frameIndex = frameMin = InList(min);
    frameMax = InList(max);
}

void FrameAnimation::SetCurrentFrameIndex(int index) {
    if (m_Sprites.empty()) return;
    frameIndex = InList(index);
    Show(frameIndex);
}

void FrameAnimation::ChangeSpriteAndPlayInIndex(FrameList sprites, Vector3 localScale, int index) {
    m_Sprites = sprites;
    // Only the picture changes; the running play continues from its own frameIndex.
    Show(index == -1 ? frameIndex : index);
    SetRenderFlip(localScale);
}

// ---- Stepping

void FrameAnimation::OnFrame() {
    if (animaType == AnimaType::NORMAL) return NormalPlay();
    // The wait comes before the onceOver test, so the last frame stays up for its full time before
    // Finish.
    if (!StepIsDue(ConstDefine::GetDeltaTime(unScaleTime))) return;
    if (onceOver) return Finish();

    switch (animaType) {
        case AnimaType::ONCE: return StepOnce();
        case AnimaType::PINGPONG: return StepPingPong();
        case AnimaType::FRAMECALL: return StepFrameCall();
        case AnimaType::REWIND: return StepRewind();
        case AnimaType::EVERYFRAMECALL: return StepEveryFrameCall();
        case AnimaType::PARAM: return StepParam();
        case AnimaType::NORMAL: return;
    }
}

bool FrameAnimation::StepIsDue(float seconds) {
    // An empty clip never steps, so it never finishes or calls back either.
    if (m_Pause || m_Sprites.empty()) return false;
    m_Time += seconds * speedRate;
    if (m_Time <= speed) return false;
    // The surplus is dropped, so a long frame makes one step at most. With speed 0.1 and frames of
    // 0.04 seconds, a step comes every 0.12.
    m_Time = 0;
    return true;
}

void FrameAnimation::NormalPlay() {
    Loop(ConstDefine::GetDeltaTime(unScaleTime));
}

void FrameAnimation::Loop(float seconds) {
    if (!StepIsDue(seconds)) return;
    Show(frameIndex);
    if (++frameIndex < FrameCount()) return;
    frameIndex = 0;
    ++playIndex;
}

void FrameAnimation::StepOnce() {
    // The wrap between passes happens here, so two passes over three frames show 0 1 2 0 1 2. It
    // also catches an index left too high by a shorter list.
    if (frameIndex != InList(frameIndex)) frameIndex = pointer > 0 ? 0 : FrameCount() - 1;
    Show(frameIndex);
    frameIndex += pointer;
    if (frameIndex >= FrameCount()) onceOver = ++playIndex >= playCount && !loop;
}

void FrameAnimation::StepFrameCall() {
    Show(frameIndex);
    if (frameIndex == frameCallIndex) RunIfSet(m_FrameCallBack);
    AdvanceRepeating();
}

void FrameAnimation::StepEveryFrameCall() {
    AnnounceAndShow();
    AdvanceRepeating();
}

void FrameAnimation::StepRewind() {
    Show(frameIndex);
    frameIndex += pointer;
    if (frameIndex >= 0) return;
    frameIndex = FrameCount() - 1;
    onceOver = ++playIndex >= playCount && !loop;
}

void FrameAnimation::StepPingPong() {
    Show(frameIndex);
    const int top = frameMax >= 1 ? InList(frameMax) : FrameCount() - 1;
    const int bottom = std::max(frameMin, 0);
    const int next = frameIndex + pointer;
    if (next > top || next < bottom) pointer = -pointer;
    // A pass counts only on the turn at the bottom. Four frames without limits and a count of 1
    // show 0 1 2 3 2 1 0; neither end is shown twice in a row.
    if (next <= top && next < bottom) ++playIndex;
    frameIndex = InList(frameIndex + pointer);
    onceOver = playIndex >= pingPongCount && !loop;
}

void FrameAnimation::StepParam() {
    AnnounceAndShow();
    frameIndex += pointer;
    // Six frames with frameMin 2, frameMax 4 and roundCount 3 show 0 1 2 3, 2 3, 2 3 4 5. The last
    // round runs on past frameMax, hence the test for at least 2.
    if (roundIndex >= 2 && frameMax != 0 && frameIndex >= frameMax) {
        --roundIndex;
        frameIndex = frameMin;
    }
    if (frameIndex == InList(frameIndex)) return;
    frameIndex = frameIndex < 0 ? FrameCount() - 1 : 0;
    onceOver = ++playIndex >= playCount;
}

void FrameAnimation::AdvanceRepeating() {
    frameIndex += pointer;
    if (frameIndex < FrameCount()) return;
    frameIndex = 0;
    // Endless is -1, which any playIndex reaches, so it needs its own test.
    onceOver = ++playIndex >= playCount && playCount != endless;
}

void FrameAnimation::AnnounceAndShow() {
    // The callback comes before the picture, and frameIndex is read again afterwards, so a play
    // started inside it is the one shown.
    RunIfSet(m_EveryFrameCallBack, frameIndex);
    Show(frameIndex);
}

void FrameAnimation::Finish() {
    // The state is settled before the callback, so a play started there is not paused again. The
    // pause also keeps Finish from running twice.
    m_Pause = true;
    isPlaying = false;
    if (animaType == AnimaType::ONCE) {
        if (disappearEndFrame) SetRenderSprite(nullptr);
        if (autoCloseNode) SetActive(false);
    }
    RunIfSet(m_CallBack);
}

void FrameAnimation::Show(int index) {
    if (!m_Sprites.empty()) SetRenderSprite(m_Sprites[InList(index)]);
}

// Plays an object's clips by type name ("WALK_FL", "OPEN") on the FrameAnimation beside it. When enabled it can play a
// start type and then return the object to a pool, which is all that a one-shot effect needs. In a template:
//     "GFrameAnimation": { "renderTrans": "renderer" },
//     "GFrameAnimaController": { "FrameAnimaPath": "animaAtlas/player", "atlasAnimaName": "p",
//                                "startAnimaName": "IDLE_F", "gFrameAnimaStr": ["IDLE_* 0.9", "DEAD"] }
// Asking to play a type that is missing or has no frames leaves the running play alone, and is reported to Faults.
#pragma once

#include <map>

#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/roles/animation/FrameAnimation.h"
#include "game/roles/animation/GFrameAnimaStr.h"

class GFrameAnimaController : public Component {
public:
    static void Describe(Fields<GFrameAnimaController>& fields);

    // Endless loops.
    void PlayFrameAnimaByType(std::string_view type);
    void PlayFrameAnimaByType(std::string_view type, std::string_view animaKey);
    void PlayGoOnFrameAnimaByType(std::string_view type);  // From the current frame, in step.

    void PlayFrameAnimaByTypeOnce(std::string_view type, AnimaCall callBack = {});
    void PlayFrameAnimaByTypeOnce(std::string_view type, int count, AnimaCall callBack);
    void PlayFrameAnimaByTypeOnce(std::string_view type, bool isGoOn, AnimaCall callBack);
    void PlayFrameAnimaByTypeOnce(std::string_view type, std::string_view animaKey, AnimaCall callBack);
    // A literal would otherwise be taken for the flag.
    void PlayFrameAnimaByTypeOnce(std::string_view type, const char* animaKey, AnimaCall callBack) {
        PlayFrameAnimaByTypeOnce(type, std::string_view(animaKey), std::move(callBack));
    }
    void PlayFrameAnimaByIndexOnce(int index, AnimaCall callBack = {});

    // A finish call that puts the object back into the pool `pool`, and then runs `then`. Both are kept here, so that
    // the call itself is small: an effect that plays over and over takes no memory for its way back.
    AnimaCall ReturnToPoolCall(std::string_view pool, AnimaCall then = {});

    void PlayPingPongFrameAnimaByType(std::string_view type, int count, AnimaCall callBack = {});
    void PlayRewindFrameAnimaByType(std::string_view type, int count, bool goOn, AnimaCall callBack = {});

    // `frameCall` comes whenever frame `index` is shown, or before every frame. A count of -1 is endless.
    void PlayFrameInCallAnimaByType(std::string_view type, int index, AnimaCall frameCall, AnimaCall callBack = {},
                                    int count = 1);
    void PlayEveryFrameCallAnimaByType(std::string_view type, int count, AnimaFrameCall frameCall,
                                       AnimaCall callBack = {}, bool isGoOn = false);

    // The type gives the frames, the speed and the scale.
    void PlayAnimaByParam(std::string_view type, FrameAnimaParamStu param);
    void ChangeSpriteAndPlayInIndex(std::string_view type, int index);

    // These pass on to the player, if there is one.
    void Pause();
    void Play();
    void AnimationReset();
    void SetFrameLimit(int min, int max);
    void SetCurrentFrameIndex(int index);
    void ChangePlayOnceAndCall(AnimaCall call);
    void ChangeCurrentAnimaSpeedRate(float rateDel);
    void SetCurrentAnimaSpeedRate(float rate);
    void ReplaceFinishCallBack(AnimaCall callBack);
    void ClearSpriteRender();
    void FadeSpriteRender(float alpha);
    bool IsPlaying() const;

    // Questions, which are never a miss. The numbers are -1 where there is no answer.
    bool AnimationTypeIsExist(std::string_view type) const { return FindRecord(type) != nullptr; }
    int GetSpriteCountByType(std::string_view type) const;
    float GetAnimaSpeedByType(std::string_view type) const;
    const std::vector<GFrameAnimaStr>& Records() const { return gFrameAnimaStr; }

    // The type started last, also after its finish.
    const std::string& PlayingType() const { return m_Type; }
    void SetPlayingType(std::string_view type) { m_Type = type; }

    float AnimaSpeedRate() const { return animaSpeedRate; }
    void SetAnimaSpeedRate(float rate) { animaSpeedRate = Clamp01(rate); }

    float animaSpeed = 10;  // Divides the frame time of the plays started from now on.

private:
    struct Clip {
        FrameList frames;
        float frameTime;
        Vector3 scale;
    };

    void OnCreate() override;
    void OnEnable() override;

    std::optional<Clip> Select(std::string_view type, const char* errorText,
                               std::optional<std::string_view> animaKey = {});
    const GFrameAnimaStr* FindRecord(std::string_view type) const;
    FrameList FindFrames(std::string_view animaName) const;

    std::string FrameAnimaPath;  // The atlas.
    std::string atlasAnimaName;  // The first part of the frames' sprite names; empty takes them all.
    std::string startAnimaName;
    int playCount = FrameAnimation::endless;  // Of the start type; 0 plays nothing.
    std::string recyclePath;                  // The pool to go back to after a counted start play.
    Ref<FrameAnimation> gFrameAnimation;
    std::vector<GFrameAnimaStr> gFrameAnimaStr{{"WALK_F", "WALK-F"}, {"WALK_FL", "WALK-FS"}, {"WALK_FR", "WALK-FS"},
                                               {"WALK_B", "WALK-B"}, {"WALK_BL", "WALK-BS"}, {"WALK_BR", "WALK-BS"}};

    float animaSpeedRate = 1;
    std::string m_Type;
    const GAtlasSpriteLoad::Animations* m_AnimaSprites = nullptr;
    std::map<std::string_view, const GFrameAnimaStr*> GFrameAnimaStrDic;  // Points into `gFrameAnimaStr`.

    // Of the last ReturnToPoolCall.
    std::string returnPool;
    AnimaCall afterReturn;
};

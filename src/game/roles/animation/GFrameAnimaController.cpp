/*
 * Turns a type name into frames, a frame time and a scale, and hands these to the FrameAnimation
 * that does the playing. OnCreate loads the frames and indexes the records, and has to run before
 * any play is asked for. Each method that starts a type goes through Select, which does the
 * lookups and reports what is missing; the questions use the same lookups without a report. The
 * methods for the running play go straight to the player and do nothing without one.
 */
#include "game/roles/animation/GFrameAnimaController.h"

#include "game/core/ObjPool.h"
#include "game/core/TextMap.h"

REGISTER_COMPONENT(GFrameAnimaController);

namespace {

// Select logs these for an empty type or a lack of a player; an unknown type goes to Faults with
// its name instead. The ping-pong play shares the rewind text.
constexpr const char* loopError = "PlayFrameAnimaByType error";
constexpr const char* onceError = "PlayFrameAnimaByTypeOnce error";
constexpr const char* rewindError = "PlayRewindFrameAnimaByType error";

}  // namespace

void GFrameAnimaController::Describe(Fields<GFrameAnimaController>& fields) {
    // The quoted names are the keys that templates use, so renaming one breaks the templates that
    // set it. A list given for gFrameAnimaStr replaces the default walk records, as its reader
    // clears the vector first.
    fields.Add("FrameAnimaPath", &GFrameAnimaController::FrameAnimaPath, Names::Atlas)
        .Add("atlasAnimaName", &GFrameAnimaController::atlasAnimaName)
        .Add("startAnimaName", &GFrameAnimaController::startAnimaName)
        .Add("playCount", &GFrameAnimaController::playCount)
        .Add("recyclePath", &GFrameAnimaController::recyclePath, Names::Template)
        .Add("animaSpeed", &GFrameAnimaController::animaSpeed)
        .Add("gFrameAnimation", &GFrameAnimaController::gFrameAnimation)
        .Add("gFrameAnimaStr", &GFrameAnimaController::gFrameAnimaStr);
}

void GFrameAnimaController::OnCreate() {
    // Without a path m_AnimaSprites stays null, and FindFrames then gives an empty list for every
    // name.
    if (!FrameAnimaPath.empty()) m_AnimaSprites = GAtlasSpriteLoad::LoadRoleAnimaFrame(FrameAnimaPath, atlasAnimaName);
    for (const GFrameAnimaStr& record : gFrameAnimaStr) {
        // Both the key and the value point into gFrameAnimaStr, so that vector must not grow,
        // shrink or be reassigned once this loop has run.
        if (GFrameAnimaStrDic.emplace(record.type, &record).second) continue;
        // One type written twice empties the whole index, so that no type of this object is found,
        // and the method ends before it looks for a player.
        GFrameAnimaStrDic.clear();
        return Faults::Report(fmt::format("{}: the animation type {} stands twice", Path(), record.type));
    }
    // A player named by the template is kept; otherwise the one on the same object is taken.
    if (!gFrameAnimation) gFrameAnimation = GetComponent<FrameAnimation>();
}

void GFrameAnimaController::OnEnable() {
    // An object from a pool is enabled again and again, so a rate set during its last use must not
    // carry over.
    animaSpeedRate = 1;
    if (startAnimaName.empty() || playCount == 0) return;
    // An endless play has no finish, so recyclePath has no effect on it.
    if (playCount == FrameAnimation::endless) return PlayFrameAnimaByType(startAnimaName);
    // The object may be gone when the play finishes, so the call holds a Ref and tests it. An
    // empty recyclePath leaves the object where it is.
    PlayFrameAnimaByTypeOnce(startAnimaName, playCount, [self = Ref(this)] {
        if (self && !self->recyclePath.empty()) ObjPool::Enqueue(self->recyclePath, self->GetSceneObject());
    });
}

// ---- Plays

void GFrameAnimaController::PlayFrameAnimaByType(std::string_view type) {
    // Select has already reported the trouble when it gives nothing, so the callers just skip the
    // play; a callBack handed to them is then dropped without being run.
    if (const auto clip = Select(type, loopError)) gFrameAnimation->Play(clip->frames, clip->frameTime, clip->scale);
}

void GFrameAnimaController::PlayFrameAnimaByType(std::string_view type, std::string_view animaKey) {
    if (const auto clip = Select(type, loopError, animaKey)) {
        gFrameAnimation->Play(clip->frames, clip->frameTime, clip->scale);
    }
}

void GFrameAnimaController::PlayGoOnFrameAnimaByType(std::string_view type) {
    if (const auto clip = Select(type, loopError)) {
        gFrameAnimation->PlayGoOn(clip->frames, clip->frameTime, clip->scale);
    }
}

void GFrameAnimaController::PlayFrameAnimaByTypeOnce(std::string_view type, AnimaCall callBack) {
    PlayFrameAnimaByTypeOnce(type, 1, std::move(callBack));
}

void GFrameAnimaController::PlayFrameAnimaByTypeOnce(std::string_view type, int count, AnimaCall callBack) {
    if (const auto clip = Select(type, onceError)) {
        gFrameAnimation->PlayOnce(clip->frames, clip->frameTime, count, clip->scale, std::move(callBack));
    }
}

void GFrameAnimaController::PlayFrameAnimaByTypeOnce(std::string_view type, bool isGoOn, AnimaCall callBack) {
    if (const auto clip = Select(type, onceError)) {
        gFrameAnimation->PlayOnce(clip->frames, clip->frameTime, isGoOn, clip->scale, std::move(callBack));
    }
}

void GFrameAnimaController::PlayFrameAnimaByTypeOnce(std::string_view type, std::string_view animaKey,
                                                     AnimaCall callBack) {
    // Select would take an empty key as a clip name, so it is turned away first, which also leaves
    // the playing type as it was.
    if (animaKey.empty()) return Log::Error("{}", onceError);
    if (const auto clip = Select(type, onceError, animaKey)) {
        gFrameAnimation->PlayOnce(clip->frames, clip->frameTime, true, clip->scale, std::move(callBack));
    }
}

void GFrameAnimaController::PlayFrameAnimaByIndexOnce(int index, AnimaCall callBack) {
    // An index outside 0 to size - 1 is ignored without a report, and its callBack is not run.
    if (index < 0 || index >= std::ssize(gFrameAnimaStr)) return;
    m_Type = std::to_string(index);
    PlayFrameAnimaByTypeOnce(gFrameAnimaStr[index].type, std::move(callBack));
}

AnimaCall GFrameAnimaController::ReturnToPoolCall(std::string_view pool, AnimaCall then) {
    // There is one slot for the pool and one for the follow-up. A second ReturnToPoolCall replaces
    // both, also for a call that was handed out earlier and has not run yet.
    returnPool = pool;
    afterReturn = std::move(then);
    return [self = Ref(this)] {
        if (!self) return;
        const AnimaCall then = self->afterReturn;  // Returning may start another play, and so another call.
        ObjPool::Enqueue(self->returnPool, self->GetSceneObject());
        // By now the object has been handed to the pool, so the follow-up must not count on it
        // still being in use here.
        if (then) then();
    };
}

void GFrameAnimaController::PlayPingPongFrameAnimaByType(std::string_view type, int count, AnimaCall callBack) {
    if (const auto clip = Select(type, rewindError)) {
        gFrameAnimation->PlayPingPong(clip->frames, clip->frameTime, clip->scale, count, std::move(callBack));
    }
}

void GFrameAnimaController::PlayRewindFrameAnimaByType(std::string_view type, int count, bool goOn,
                                                       AnimaCall callBack) {
    if (const auto clip = Select(type, rewindError)) {
        gFrameAnimation->PlayRewind(clip->frames, clip->frameTime, clip->scale, count, goOn, std::move(callBack));
    }
}

void GFrameAnimaController::PlayFrameInCallAnimaByType(std::string_view type, int index, AnimaCall frameCall,
                                                       AnimaCall callBack, int count) {
    if (const auto clip = Select(type, "PlayFrameInCallAnimaByType error")) {
        gFrameAnimation->PlayInFrameCall(clip->frames, clip->frameTime, clip->scale, index, std::move(frameCall),
                                         std::move(callBack), count);
    }
}

void GFrameAnimaController::PlayEveryFrameCallAnimaByType(std::string_view type, int count, AnimaFrameCall frameCall,
                                                          AnimaCall callBack, bool isGoOn) {
    if (const auto clip = Select(type, "PlayEveryFrameCallAnimaByType error")) {
        gFrameAnimation->PlayEveryFrameCall(clip->frames, clip->frameTime, count, clip->scale, std::move(frameCall),
                                            std::move(callBack), isGoOn);
    }
}

void GFrameAnimaController::PlayAnimaByParam(std::string_view type, FrameAnimaParamStu param) {
    if (const auto clip = Select(type, "PlayAnimaByParam error")) {
        // These three overwrite whatever the caller put there; the other members of param go
        // through as given.
        param.sprites = clip->frames;
        param.speed = clip->frameTime;
        param.localScale = clip->scale;
        gFrameAnimation->PlayByParam(std::move(param));
    }
}

void GFrameAnimaController::ChangeSpriteAndPlayInIndex(std::string_view type, int index) {
    if (const auto clip = Select(type, "ChangeSpriteAndPlayInIndex error")) {
        // No frame time is passed here, unlike in the other plays.
        gFrameAnimation->ChangeSpriteAndPlayInIndex(clip->frames, clip->scale, index);
    }
}

// ---- The running play

void GFrameAnimaController::Pause() {
    if (gFrameAnimation) gFrameAnimation->Pause();
}

void GFrameAnimaController::Play() {
    if (gFrameAnimation) gFrameAnimation->Play();
}

void GFrameAnimaController::AnimationReset() {
    if (gFrameAnimation) gFrameAnimation->Reset();
}

void GFrameAnimaController::SetFrameLimit(int min, int max) {
    if (gFrameAnimation) gFrameAnimation->SetFrameIndexLimit(min, max);
}

void GFrameAnimaController::SetCurrentFrameIndex(int index) {
    if (gFrameAnimation) gFrameAnimation->SetCurrentFrameIndex(index);
}

void GFrameAnimaController::ChangePlayOnceAndCall(AnimaCall call) {
    // Needs a running play, not just a player: with nothing playing, the call is dropped without
    // being run.
    if (IsPlaying()) gFrameAnimation->ChangePlayOnceAndCall(std::move(call));
}

void GFrameAnimaController::ChangeCurrentAnimaSpeedRate(float rateDel) {
    if (gFrameAnimation) gFrameAnimation->ChangeCurrentAnimaSpeedRate(rateDel);
}

void GFrameAnimaController::SetCurrentAnimaSpeedRate(float rate) {
    if (gFrameAnimation) gFrameAnimation->SetCurrentAnimaSpeedRate(rate);
}

void GFrameAnimaController::ReplaceFinishCallBack(AnimaCall callBack) {
    if (gFrameAnimation) gFrameAnimation->ReplaceFinishCallBack(std::move(callBack));
}

void GFrameAnimaController::ClearSpriteRender() {
    if (gFrameAnimation) gFrameAnimation->ClearSpriteRender();
}

void GFrameAnimaController::FadeSpriteRender(float alpha) {
    if (gFrameAnimation) gFrameAnimation->FadeSprite(alpha);
}

bool GFrameAnimaController::IsPlaying() const {
    return gFrameAnimation && gFrameAnimation->IsPlaying();
}

// ---- The tables

int GFrameAnimaController::GetSpriteCountByType(std::string_view type) const {
    const GFrameAnimaStr* record = FindRecord(type);
    const FrameList frames = record ? FindFrames(record->animaName) : FrameList();
    // An unknown type, a missing clip and a clip without frames all give -1, so 0 is never
    // returned.
    return frames.empty() ? -1 : static_cast<int>(frames.size());
}

float GFrameAnimaController::GetAnimaSpeedByType(std::string_view type) const {
    const GFrameAnimaStr* record = FindRecord(type);
    // The speed as written in the record, before Select scales it: "IDLE_* 0.9" gives 0.9 here,
    // though its frames last 0.09 s by default.
    return record ? record->speed : -1;
}

// Makes the type the playing one, and gives what its play needs; `animaKey` names other frames than its own.
std::optional<GFrameAnimaController::Clip> GFrameAnimaController::Select(std::string_view type, const char* errorText,
                                                                         std::optional<std::string_view> animaKey) {
    if (type.empty() || !gFrameAnimation) {
        Log::Error("{}", errorText);
        return {};
    }
    const GFrameAnimaStr* record = FindRecord(type);
    if (!record) {
        Faults::Missing("animation type", fmt::format("{} of {}", type, Path()));
        return {};
    }
    // Taken from the record and not from the argument, though the two texts are equal.
    m_Type = record->type;

    // A key that is present wins even if it is empty; just an absent one falls back to the
    // record's own clip. Speed and scale come from the record in both cases.
    const std::string_view animaName = animaKey.value_or(record->animaName);
    const FrameList frames = FindFrames(animaName);
    if (frames.empty()) {
        Faults::Missing("clip", fmt::format("{}:{}_{} of {}", FrameAnimaPath, atlasAnimaName, animaName, Path()));
        return {};
    }
    // Worked out once, when the play starts, so a later change of either factor leaves this clip's
    // time as it is. A speed of 0.9 at rate 1 and animaSpeed 10 gives 0.09 s a frame. animaSpeed
    // is the divisor and has to be other than 0.
    return Clip{frames, record->speed * animaSpeedRate / animaSpeed, record->localScale};
}

const GFrameAnimaStr* GFrameAnimaController::FindRecord(std::string_view type) const {
    const auto* record = FindValue(GFrameAnimaStrDic, type);
    // Without a player no type counts as found, so AnimationTypeIsExist is false for a controller
    // that could not play it. FindValue points at the map's value, itself a pointer, hence the
    // second step.
    return record && gFrameAnimation ? *record : nullptr;
}

FrameList GFrameAnimaController::FindFrames(std::string_view animaName) const {
    const auto* frames = m_AnimaSprites ? FindValue(*m_AnimaSprites, animaName) : nullptr;
    return frames ? FrameList(*frames) : FrameList();
}

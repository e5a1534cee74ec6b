/*
 * Brings the game from the loading curtain to a playable first room, all in its first frame. It
 * tells the hub where the player is, opens the record, adds its room, and then resumes the game
 * and gives input back.
 */
#include "game/levels/RoomStart.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/levels/GameCollectTool.h"
#include "game/levels/RoomMusic.h"
#include "game/levels/WorldTip.h"

REGISTER_COMPONENT(RoomStart);

namespace {

constexpr Vector2 tipOffset{0, 0.7f};

}  // namespace

void RoomStart::Describe(Fields<RoomStart>& fields) {
    fields.Add("player", &RoomStart::player);
}

void RoomStart::OnFirstFrame() {
    Msg::UserEnterViewSite.Send(UserViewSite::LAND);
    Msg::LoadingControl.Send(false);
    Msg::GameRoundStart.Send();

    // Without a player the position and the teaching tip are left out, but the room still opens.
    if (player) {
        Msg::MainPlayerPosUpdate.Send(player->Position());
        if (GameMgr::FirstFightRoom()) {
            WorldTip::Open("teach_firstRoomTeachTip", WorldTip::Beside(player->Position(), tipOffset));
        }
    }

    // The record is opened before play resumes, so that the new run does not write into the old
    // one.
    GameCollectTool::GameCollectStart();
    GameMgr::AddRoom(GetSceneObject());
    GameMgr::SetGameResume();
    GInputMgr::SetTouchEnable(true);
    PlayerInputAdapter::SetJumpEnable(true);

    // The tutorial and a door both lock the views, and their scene may have ended before they let go.
    Msg::UIViewTouchEnable.Send(true);
    RoomMusic::Start(RoomMusic::firstRoom);
}

void RoomStart::OnDisable() {
    // Timers and tweens end with disabling, while hub registrations last until OnDestroy.
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    GTransformExtensions::KillTweenTarget(this);
}

void RoomStart::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

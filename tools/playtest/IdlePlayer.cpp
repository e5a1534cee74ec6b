/*
 * Passes frames to a GoodPlayer until the room id differs from the first nonzero one, then keeps
 * the fingers lifted for good.
 */
#include "IdlePlayer.h"

#include "Fingers.h"
#include "RevivalOffer.h"
#include "game/core/Core.h"

void IdlePlayer::Play(Fingers& fingers) {
    const int room = GameMgr::CurrentRoom() ? GameMgr::CurrentRoom()->Id() : 0;
    if (firstRoom == 0) firstRoom = room;
    idle = idle || (room != 0 && room != firstRoom);
    if (AnswerRevivalOffer(fingers, false)) return;
    if (idle) {
        fingers.LiftAll();
    } else {
        good.Play(fingers);
    }
}

/*
 * While the offer is displayed, lifts all fingers on each call and taps one of its two buttons
 * only on every thirtieth frame.
 */
#include "RevivalOffer.h"

#include "Fingers.h"
#include "game/platform/UIGameAds.h"

namespace {

constexpr int framesBetweenTaps = 30;  // As a person looks, and then taps.

}  // namespace

bool AnswerRevivalOffer(Fingers& fingers, bool watch) {
    const Ref<UIGameAds> offer = Scenes::Find<UIGameAds>(Inactive::Include);
    if (!offer || !offer->IsDisplay()) return false;
    fingers.LiftAll();
    if (Clock::Frame() % framesBetweenTaps != 0) return true;
    if (!watch) {
        fingers.TapNode(offer->GetTransform()->Find("main/panel/giveUp"));
    } else if (offer->Entity()->IsRewardReadyForShow()) {
        fingers.TapNode(offer->GetTransform()->Find("main/panel/watch"));
    }
    return true;
}

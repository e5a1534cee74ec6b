/*
 * Keeps the two advert handles behind one lock and carries the advert log and the hub messages.
 * The getters hand out a shared copy, so an advert in use outlives its removal from the record.
 * AdNotify silently discards a message that is asked for on another thread.
 */
#include "game/platform/AdEntity.h"

#include "engine/base/Log.h"
#include "game/core/hub/MessageCenter.h"
#include "game/core/hub/Msg.h"
#include "game/platform/PlatformSettings.h"

namespace {

void Drop(std::mutex& lock, std::shared_ptr<IVideoAdvert>& held) {
    std::shared_ptr<IVideoAdvert> advert;
    {
        // Emptying the handle under the lock lets only one of two concurrent drops dispose of the
        // advert. Dispose waits until the guard is gone, since a callback from it that touched the
        // record would deadlock on the non-recursive mutex.
        const std::scoped_lock guard(lock);
        advert = std::exchange(held, nullptr);
    }
    if (advert) advert->Dispose();
}

}  // namespace

std::shared_ptr<IVideoAdvert> AdEntity::RewardAd() const {
    const std::scoped_lock guard(lock);
    return rewardAd;
}

std::shared_ptr<IVideoAdvert> AdEntity::FullScreenVideoAd() const {
    const std::scoped_lock guard(lock);
    return fullScreenVideoAd;
}

void AdEntity::SetRewardAd(std::shared_ptr<IVideoAdvert> advert) {
    const std::scoped_lock guard(lock);
    rewardAd = std::move(advert);
}

void AdEntity::SetFullScreenVideoAd(std::shared_ptr<IVideoAdvert> advert) {
    const std::scoped_lock guard(lock);
    fullScreenVideoAd = std::move(advert);
}

void AdEntity::DropRewardAd() {
    Drop(lock, rewardAd);
}

void AdEntity::DropFullScreenVideoAd() {
    Drop(lock, fullScreenVideoAd);
}

void AdLog(const std::string& line) {
    Log::Info("{} {}", PlatformSettings::Get().advertLogPrefix, line);
}

void AdLogError(const std::string& line) {
    Log::Error("{} {}", PlatformSettings::Get().advertLogPrefix, line);
}

void AdNotify(const AdEntity& entity, const Message<>& message) {
    if (entity.OnMainThread()) message.Send();
}

// The advert view's record of its adverts: at most one loaded advert of each kind, and the thread that made the record,
// on which alone the listeners may send hub messages. Listeners on other threads still store and drop adverts, so the
// two handles are guarded by a lock.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "game/core/hub/Message.h"
#include "game/platform/IAdvertService.h"

class AdEntity {
public:
    AdEntity() : MainThreadId(std::this_thread::get_id()) {}

    // Whether a full-screen advert is held.
    bool IsRewardReadyForShow() const { return FullScreenVideoAd() != nullptr; }
    bool OnMainThread() const { return std::this_thread::get_id() == MainThreadId; }

    std::shared_ptr<IVideoAdvert> RewardAd() const;
    std::shared_ptr<IVideoAdvert> FullScreenVideoAd() const;
    void SetRewardAd(std::shared_ptr<IVideoAdvert> advert);
    void SetFullScreenVideoAd(std::shared_ptr<IVideoAdvert> advert);
    // Disposes of the held advert of that kind, if any, and forgets it.
    void DropRewardAd();
    void DropFullScreenVideoAd();

    // The play-again count that the service last asked about.
    static inline int MNextPlayAgainCount = 0;

    const std::thread::id MainThreadId;

private:
    mutable std::mutex lock;
    std::shared_ptr<IVideoAdvert> rewardAd, fullScreenVideoAd;
};

// "True" or "False", as the advert log writes a flag.
inline const char* AdFlag(bool value) {
    return value ? "True" : "False";
}

// A line of the advert log, after its prefix.
void AdLog(const std::string& line);
void AdLogError(const std::string& line);

// Sends the message, with an empty payload, only when called on the record's own thread.
void AdNotify(const AdEntity& entity, const Message<>& message);

// A listener of the advert service that answers for one advert record.
template <class Interface>
class AdListener : public Interface {
public:
    explicit AdListener(std::shared_ptr<AdEntity> entity) : entity(std::move(entity)) {}

    const std::shared_ptr<AdEntity> entity;
};

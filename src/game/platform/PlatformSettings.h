// The platform layers' settings, read once from "data/PlatformSettings". A missing file or key leaves a value empty.
#pragma once

#include <map>
#include <string>

struct PlatformSettings {
    static const PlatformSettings& Get();

    std::string clientId, webPage;
    std::string advertAppId, advertAppName, mediationConfig, fullScreenSlotId, rewardSlotId, rewardUserId;
    std::string segmentChannel, segmentSubChannel, segmentUserId, segmentUserValueGroup;
    std::map<std::string, std::string> rewardExtra;
    std::string advertLogPrefix;
};

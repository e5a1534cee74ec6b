#include "game/levels/WorldTip.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"

namespace {

constexpr const char* message = "UIWorldDesInfoCtr";
constexpr Vector2 wideSize{140, 40};
constexpr int alignLeft = 513;

}  // namespace

void WorldTip::Open(std::string_view key, Vector3 pos) {
    MessageCenter::MessageDispatch(message, {true, GAssetMgr::GetIntStr(key), pos});
}

void WorldTip::OpenWide(std::string_view key, Vector3 pos) {
    MessageCenter::MessageDispatch(message, {true, GAssetMgr::GetIntStr(key), pos, wideSize, alignLeft});
}

void WorldTip::Close() {
    MessageCenter::MessageDispatch(message, {false});
}

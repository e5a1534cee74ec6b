/*
 * Drives the text box with a single hub message: true carries the localised text and its place,
 * with size and alignment for the wide form, and false closes it.
 */
#include "game/levels/WorldTip.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"

namespace {

constexpr Vector2 wideSize{140, 40};
constexpr int alignLeft = 513;

}  // namespace

void WorldTip::Open(std::string_view key, Vector3 pos) {
    Msg::UIWorldDesInfoCtr.Send(true, GAssetMgr::GetIntStr(key), pos);
}

void WorldTip::OpenWide(std::string_view key, Vector3 pos) {
    Msg::UIWorldDesInfoCtr.Send(true, GAssetMgr::GetIntStr(key), pos, wideSize, alignLeft);
}

void WorldTip::Close() {
    Msg::UIWorldDesInfoCtr.Send(false);
}

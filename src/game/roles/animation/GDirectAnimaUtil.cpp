/*
 * Sorts the angle from one position to another into a direction code, and pairs such codes with
 * role states to name clips. The Get...DirByPos methods differ just in their sector tables, which
 * CodeAt searches; GetTargetDirByPos picks among three of them. In these tables 0 degrees is
 * right, -90 front and 90 back. Clip names are built once, by ClipName, and then handed out by
 * reference.
 */
#include "game/roles/animation/GDirectAnimaUtil.h"

#include "game/core/ConstDefine.h"

namespace {

using Code = std::uint8_t;
using Dir = ConstDefine;

// By direction code; 6 and 7 are not used.
constexpr std::array suffixes{"F", "FL",  "FR",  "B",   "BL",  "BR",  "",    "",    "R",
                              "L", "FRU", "FRD", "BRU", "BRD", "BLU", "BLD", "FLU", "FLD"};
// Sizes the name table, so CHANGE has to stay the last state: one added after it would get an
// empty name.
constexpr int stateCount = static_cast<int>(RoleState::CHANGE) + 1;

std::string ClipName(RoleState state, Code dir) {
    using enum RoleState;
    // The unused codes have an empty suffix and stop here.
    if (state == NONE || state == HIDE || *suffixes[dir] == '\0') return {};

    const bool aims = state == AIM || state == ATTACK;
    // AIM and ATTACK have all the directions, WALK and DEAD the first six with R and L, and the
    // other states the first six alone.
    if (dir >= Dir::DIR_FRU && !aims) return {};
    if (dir >= Dir::DIR_R && !aims && state != WALK && state != DEAD) return {};
    // These two states have just a front and a back clip: FL gives the F name, BR the B name.
    if (state == BREAK || state == REBIRTH) dir = dir < Dir::DIR_B ? Dir::DIR_F : Dir::DIR_B;
    return fmt::format("{}_{}", EnumName(state), suffixes[dir]);
}

}  // namespace

Code GDirectAnimaUtil::GetTargetDirByPos(RoleDirectionType type, Vector2 pos, Vector2 target) {
    if (type == RoleDirectionType::DIR_4) return Get4DirByPos(pos, target);
    if (type == RoleDirectionType::DIR_8) return Get8DirByPos(pos, target);
    return GetDirByPos(pos, target);
}

Code GDirectAnimaUtil::Get4DirByPos(Vector2 pos, Vector2 target) {
    static constexpr Sector sectors[] = {{-135, Dir::DIR_F}, {-45, Dir::DIR_R}, {45, Dir::DIR_B}, {135, Dir::DIR_L}};
    const float angle = AngleOf(target - pos);
    // Left straddles 180 degrees. Its lower part is caught here, since CodeAt would give -170 the
    // first sector's code, F.
    return angle <= -135 ? Dir::DIR_L : CodeAt(angle, sectors);
}

Code GDirectAnimaUtil::GetDirByPos(Vector2 pos, Vector2 target) {
    // No sector is purely sideways: an angle of 0 already counts as BR, and -1 as FR.
    static constexpr Sector sectors[] = {{-180, Dir::DIR_FL}, {-120, Dir::DIR_F}, {-60, Dir::DIR_FR},
                                         {0, Dir::DIR_BR},    {60, Dir::DIR_B},   {120, Dir::DIR_BL}};
    return CodeAt(AngleOf(target - pos), sectors);
}

Code GDirectAnimaUtil::Get8DirByPos(Vector2 pos, Vector2 target) {
    // Left stands at both ends because its sector is cut at 180 degrees.
    static constexpr Sector sectors[] = {{-180, Dir::DIR_L},    {-157.5f, Dir::DIR_FL}, {-112.5f, Dir::DIR_F},
                                         {-67.5f, Dir::DIR_FR}, {-22.5f, Dir::DIR_R},   {22.5f, Dir::DIR_BR},
                                         {67.5f, Dir::DIR_B},   {112.5f, Dir::DIR_BL},  {157.5f, Dir::DIR_L}};
    return CodeAt(AngleOf(target - pos), sectors);
}

Code GDirectAnimaUtil::Get12DirByPos(Vector2 pos, Vector2 target) {
    static constexpr Sector sectors[] = {
        {-180, Dir::DIR_L},  {-165, Dir::DIR_FLU}, {-135, Dir::DIR_FLD}, {-105, Dir::DIR_F}, {-75, Dir::DIR_FRD},
        {-45, Dir::DIR_FRU}, {-15, Dir::DIR_R},    {15, Dir::DIR_BRD},   {45, Dir::DIR_BRU}, {75, Dir::DIR_B},
        {105, Dir::DIR_BLU}, {135, Dir::DIR_BLD},  {165, Dir::DIR_L}};
    return CodeAt(AngleOf(target - pos), sectors);
}

Code GDirectAnimaUtil::CodeAt(float angle, std::span<const Sector> sectors) {
    if (std::isnan(angle)) return Dir::DIR_F;
    Code code = sectors.front().code;
    // The last sector that starts at or below the angle wins, hence the rising order. Eight ways,
    // -100 passes -180, -157.5 and -112.5 but not -67.5, which gives F.
    for (const Sector& sector : sectors) {
        if (angle >= sector.from) code = sector.code;
    }
    return code;
}

const std::string& GDirectAnimaUtil::GetAnimaNameByState(RoleState state, Code dir) {
    static const auto names = [] {
        std::array<std::array<std::string, suffixes.size()>, stateCount> table;
        for (int row = 0; row < stateCount; ++row) {
            for (Code code = 0; code < suffixes.size(); ++code) table[row][code] = ClipName(RoleState(row), code);
        }
        return table;
    }();
    static const std::string none;

    // A negative state turns into a huge row here and so fails the range check too.
    const auto row = static_cast<std::size_t>(state);
    return row < names.size() && dir < suffixes.size() ? names[row][dir] : none;
}

Vector2 GDirectAnimaUtil::GetPosByDir(Code dir) {
    // Indexed by code, so the order has to stay F, FL, FR, B, BL, BR.
    static constexpr std::array<Vector2, 6> vectors{{{0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 1}, {1, 1}}};
    return dir < vectors.size() ? vectors[dir] : Vector2(1, 0);
}

// One animation type of a controller. A template writes it as a text, "TYPE[=CLIP] [speed] [mirror] [scale=N]":
//     "DEAD"                 the clip of the same name (less any "_"), at 0.1 s a frame
//     "AIM_L=AIMR 0.5 mirror"
//     "WALK_* 0.6"           all six facings, from the clips WALKF, WALKFS, WALKB and WALKBS; the side views face right
//     "ATTACK_*=IDLE*"       the same from other clips
//     "HIT_*=HIT"            all six facings from one clip
#pragma once

#include "engine/resources/Fields.h"

struct GFrameAnimaStr {
    std::string type;       // What callers ask for.
    std::string animaName;  // The middle part of the frames' sprite names.
    float speed = 1;        // Tenths of a second a frame, unless the role is slowed.
    Vector3 localScale{1};  // An x of -1 mirrors.
};

template <>
struct FieldType<std::vector<GFrameAnimaStr>> {
    static void Read(const ContentValue& content, std::vector<GFrameAnimaStr>& records);
};

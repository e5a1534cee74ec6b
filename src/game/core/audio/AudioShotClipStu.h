// A sound slot of a template: { "assetPath": "pistol_shot", "volume": 1 }. One without a clip is silent.
#pragma once

#include "engine/resources/Fields.h"

struct AudioShotClipStu {
    static void Describe(Fields<AudioShotClipStu>& fields) {
        fields.Add("assetPath", &AudioShotClipStu::assetPath, Names::Sound).Add("volume", &AudioShotClipStu::volume);
    }

    std::string assetPath;  // The clip's name.
    float volume = 1;
};

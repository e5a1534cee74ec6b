// Values that bullets keep on the objects that they have hit, by name, for as long as the process runs.
#pragma once

#include <any>
#include <map>
#include <string>

#include "game/core/GTransformExtensions.h"

class GEntityImpactEffect {
public:
    static void SetImpact(const std::string& key, std::any value) { impactDic[key] = std::move(value); }
    static void SetImpact(Ref<SceneMember> object, std::string_view name, std::any value) {
        SetImpact(GTransformExtensions::HashName(object, name), std::move(value));
    }

    // Empty when nothing was stored.
    static std::any GetImpact(const std::string& key) {
        const auto found = impactDic.find(key);
        return found == impactDic.end() ? std::any() : found->second;
    }
    static std::any GetImpact(Ref<SceneMember> object, std::string_view name) {
        return GetImpact(GTransformExtensions::HashName(object, name));
    }

private:
    static inline std::map<std::string, std::any> impactDic;
};

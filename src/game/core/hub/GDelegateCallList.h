// Remembers which handlers each owner has registered with the hub, so that one call removes them all.
#pragma once

#include <string>
#include <vector>

#include "game/core/hub/MessageCenter.h"

struct DelArrayListStr {
    std::string delID;  // The message's name.
    MessageHandler delCall;
};

class GDelegateCallList {
public:
    static void RegisterMsg(int id, std::string_view name, const MessageHandler& call);

    // Records the handler without registering it.
    static void AddDelArrayCall(int id, std::string_view delName, const MessageHandler& call);
    static const std::vector<DelArrayListStr>* GetDelArrayListStr(int id);

    // These two take handlers off the hub and keep their records.
    static void UnRegisterMsg(int id, std::string_view name);
    static void UnRegisterAllArrayMsg(int id);

    static void ClearList(int id);
    static void Log() {}
};

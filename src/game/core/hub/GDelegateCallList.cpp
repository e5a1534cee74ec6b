/*
 * Keeps a list of message names and handlers under each owner's id, beside the registrations in
 * MessageCenter. RegisterMsg writes to both, and the records later tell the hub which handlers to
 * take off. Lists go when ClearList is called, or when a new id arrives and a sweep finds that
 * none of a list's handlers can still run.
 */
#include "game/core/hub/GDelegateCallList.h"

#include "game/core/TextMap.h"

namespace {

std::unordered_map<int, std::vector<DelArrayListStr>> delegateArrayList;

void UnRegister(const DelArrayListStr& record) {
    MessageCenter::UnRegisterResquest(record.delID, record.delCall);
}

// An owner that is destroyed without clearing its list would otherwise stay here for good.
void ForgetDestroyedOwners() {
    std::erase_if(delegateArrayList, [](const auto& owner) {
        const auto& records = owner.second;
        // One live handler keeps the whole list. A handler without an owner never goes dead, so
        // its list stays until ClearList.
        if (std::ranges::any_of(records, [](const auto& record) { return bool(record.delCall); })) return false;
        std::ranges::for_each(records, UnRegister);
        return true;
    });
}

}  // namespace

void GDelegateCallList::RegisterMsg(int id, std::string_view name, const MessageHandler& call) {
    AddDelArrayCall(id, name, call);
    MessageCenter::RegisterResquest(name, call);
}

void GDelegateCallList::AddDelArrayCall(int id, std::string_view delName, const MessageHandler& call) {
    if (!delegateArrayList.contains(id)) ForgetDestroyedOwners();
    delegateArrayList[id].push_back({std::string(delName), call});
}

const std::vector<DelArrayListStr>* GDelegateCallList::GetDelArrayListStr(int id) {
    return FindValue(delegateArrayList, id);
}

void GDelegateCallList::UnRegisterMsg(int id, std::string_view name) {
    const auto* records = GetDelArrayListStr(id);
    if (!records) return;
    for (const DelArrayListStr& record : *records) {
        // A handler recorded twice under this name is taken off twice, since the hub removes one
        // registration per call.
        if (record.delID == name) UnRegister(record);
    }
}

void GDelegateCallList::UnRegisterAllArrayMsg(int id) {
    if (const auto* records = GetDelArrayListStr(id)) std::ranges::for_each(*records, UnRegister);
}

void GDelegateCallList::ClearList(int id) {
    // Must come before the erase, because the records say what to unregister.
    UnRegisterAllArrayMsg(id);
    delegateArrayList.erase(id);
}

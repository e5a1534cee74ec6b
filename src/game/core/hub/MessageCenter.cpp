/*
 * Keeps three separate tables of handlers by message name: one for payloads, one for single values
 * and one for typed values. A dispatch looks up the name in its own table and runs the handlers on
 * the spot, so the same name in two tables means two unrelated messages. Payload errors pass
 * through to the sender, while the other two kinds go through RunGuarded.
 */
#include "game/core/hub/MessageCenter.h"

#include "engine/Scripting.h"
#include "game/core/TextMap.h"

namespace {

template <class Message>
class HandlerTable {
public:
    using Handlers = DelegateList<const Message&>;

    const Handlers* Find(std::string_view name) const { return FindValue(byName, name); }

    void Add(std::string_view name, typename Handlers::Entry handler) {
        // An empty handler, or one whose owner is gone, is dropped here, so it creates no entry
        // for the name.
        if (handler) byName[std::string(name)].Add(std::move(handler));
    }

    void Remove(std::string_view name, const typename Handlers::Entry& handler) {
        const auto found = byName.find(name);
        if (found == byName.end()) return;
        found->second.Remove(handler);
        // A handler may take itself off while it runs, even as the last of its name. The run holds
        // its own share of the old entries, so erasing the list here does not cut it short.
        if (found->second.Count() == 0) byName.erase(found);
    }

    void RemoveAll(std::string_view name) { byName.erase(std::string(name)); }
    void Clear() { byName.clear(); }

    // Includes handlers whose owners are destroyed, until the next Add under the same name drops
    // them.
    int Count() const {
        int count = 0;
        for (const auto& [name, handlers] : byName) count += handlers.Count();
        return count;
    }

    void WriteToLog(std::string_view title) const {
        Log::Info("{}{}", title, byName.size());
        for (const auto& [name, handlers] : byName) {
            Log::Info("{} key{}", title, name);
            Log::Info("{} value{}", title, handlers.Count());
        }
    }

private:
    TextMap<Handlers> byName;
};

HandlerTable<Payload> RegisterRequestArrayList;
HandlerTable<Boxed> RegisterRequestList;
HandlerTable<Boxed> actionListeners;

// The try surrounds the whole run: if the second of three handlers throws, the third is not called
// for this message.
void RunGuarded(std::string_view name, const DelegateList<const Boxed&>& handlers, const Boxed& msg) {
    try {
        handlers(msg);
    } catch (const std::exception& error) {
        Faults::Caught(name, error);
    }
}

}  // namespace

void MessageCenter::RegisterResquest(std::string_view name, MessageHandler callBack) {
    RegisterRequestArrayList.Add(name, std::move(callBack));
}

void MessageCenter::UnRegisterResquest(std::string_view name, const MessageHandler& callBack) {
    RegisterRequestArrayList.Remove(name, callBack);
}

void MessageCenter::UnRegisterResquestAllArray(std::string_view name) {
    RegisterRequestArrayList.RemoveAll(name);
}

void MessageCenter::MessageDispatch(std::string_view name, const Payload& msg) {
    // Handlers added during the run are first called by the next dispatch. One removed during the
    // run is still called in it, unless its owner has been destroyed.
    if (const auto* handlers = RegisterRequestArrayList.Find(name)) (*handlers)(msg);
}

void MessageCenter::RegisterOneResquest(std::string_view name, OneMessageHandler callBack) {
    RegisterRequestList.Add(name, std::move(callBack));
}

void MessageCenter::UnRegisterOneResquest(std::string_view name, const OneMessageHandler& callBack) {
    RegisterRequestList.Remove(name, callBack);
}

// Clears the name in the single-value table only; UnRegisterResquestAllArray does the same for
// payload handlers.
void MessageCenter::UnRegisterResquestAll(std::string_view name) {
    RegisterRequestList.RemoveAll(name);
}

void MessageCenter::MessageOneDispatch(std::string_view name, const Boxed& msg) {
    if (const auto* handlers = RegisterRequestList.Find(name)) RunGuarded(name, *handlers, msg);
}

void MessageCenter::RegisterTyped(std::string_view name, OneMessageHandler callBack) {
    // RegisterActionListener wraps each callback in a lambda without an owner, so these entries
    // stay until Clear.
    actionListeners.Add(name, std::move(callBack));
}

void MessageCenter::DispatchTyped(std::string_view name, const Boxed& msg) {
    const auto* handlers = actionListeners.Find(name);
    // Unlike the other two dispatches, which pass over a name without handlers in silence, this
    // one logs it.
    if (!handlers) return Log::Error("未注册回调消息{}", name);
    RunGuarded(name, *handlers, msg);
}

void MessageCenter::Clear() {
    RegisterRequestArrayList.Clear();
    RegisterRequestList.Clear();
    actionListeners.Clear();
}

void MessageCenter::Log() {
    RegisterRequestList.WriteToLog("RegisterRequestList");
    RegisterRequestArrayList.WriteToLog("RegisterRequestArrayList");
}

int MessageCenter::RegistrationCount() {
    return RegisterRequestArrayList.Count() + RegisterRequestList.Count() + actionListeners.Count();
}

// The event hub: a sender names a message, and every handler of that name runs at once, in the order of registration.
// Registrations outlive scenes. Components register through GTransformExtensions::RegisterMsg. Main thread only.
#pragma once

#include <string_view>

#include "game/core/hub/Delegate.h"
#include "game/core/hub/Payload.h"

using MessageHandler = Delegate<const Payload&>;
using OneMessageHandler = Delegate<const Boxed&>;

class MessageCenter {
public:
    // ---- Messages with a payload. An error in a handler ends the dispatch and reaches the sender.

    static void RegisterResquest(std::string_view name, MessageHandler callBack);
    static void UnRegisterResquest(std::string_view name, const MessageHandler& callBack);
    static void UnRegisterResquestAllArray(std::string_view name);
    static void MessageDispatch(std::string_view name, const Payload& msg = {});

    // ---- Messages with one value, in a table of their own. An error ends the dispatch and is logged.

    static void RegisterOneResquest(std::string_view name, OneMessageHandler callBack);
    static void UnRegisterOneResquest(std::string_view name, const OneMessageHandler& callBack);
    static void UnRegisterResquestAll(std::string_view name);
    static void MessageOneDispatch(std::string_view name, const Boxed& msg = {});

    // ---- Messages with one value of a fixed type. A name without handlers, or a handler of another type, is an error.

    template <class T>
    static void RegisterActionListener(std::string_view name, std::type_identity_t<Delegate<const T&>> callBack) {
        RegisterTyped(name, [callBack](const Boxed& msg) { callBack(msg.As<T>().value()); });
    }
    template <class T>
    static void MessageActionDispatch(std::string_view name, const T& msg) {
        DispatchTyped(name, msg);
    }

    static void Clear();
    static void Log();

    // The handlers of all names together.
    static int RegistrationCount();

private:
    static void RegisterTyped(std::string_view name, OneMessageHandler callBack);
    static void DispatchTyped(std::string_view name, const Boxed& msg);
};

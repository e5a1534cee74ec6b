// A message of the hub, declared once with the order and types of its payload, so that it is sent and read in one line:
//     Msg::RoleDie.Send(role, entity, killer);
//     const auto [role, entity, killer] = Msg::RoleDie.Read(msg);
// Reading is as forgiving as a handler must be: an item that is missing or of another type reads as its default (an
// empty Ref, 0, false, an empty text). A sender may leave out the items at the end, and give `nullptr` for an empty
// one.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/core/hub/MessageCenter.h"

namespace hub_detail {

template <class Item>
Item ReadItem(const Boxed& boxed) {
    return boxed.As<Item>().value_or(Item{});
}

// What a sender's argument is kept as for the length of the dispatch: its item's type, or nothing.
template <class Item, class Given>
using Kept = std::conditional_t<std::is_null_pointer_v<std::decay_t<Given>>, std::nullptr_t, Item>;

}  // namespace hub_detail

template <class... Items>
class Message {
public:
    using Values = std::tuple<Items...>;

    constexpr explicit Message(std::string_view name) : name(name) {}

    constexpr std::string_view Name() const { return name; }
    constexpr operator std::string_view() const { return name; }

    // The arguments are converted to the items' types before they are boxed, so that every listener reads one type.
    template <class... Given>
    requires(sizeof...(Given) <= sizeof...(Items)) void Send(const Given&... given) const {
        SendPrefix(std::index_sequence_for<Given...>{}, given...);
    }

    Values Read(const Payload& payload) const { return ReadAll(payload, std::index_sequence_for<Items...>{}); }

    // The one item at `index`.
    template <std::size_t index>
    std::tuple_element_t<index, Values> Get(const Payload& payload) const {
        return hub_detail::ReadItem<std::tuple_element_t<index, Values>>(payload[index]);
    }

    // Whether the item at `index` is there and of its type (for an object: of its class and alive).
    template <std::size_t index>
    bool Holds(const Payload& payload) const {
        return payload[index].template As<std::tuple_element_t<index, Values>>().has_value();
    }

private:
    template <std::size_t... indices, class... Given>
    void SendPrefix(std::index_sequence<indices...>, const Given&... given) const {
        // Kept here, since the payload only borrows what does not fit inside it.
        const std::tuple<hub_detail::Kept<std::tuple_element_t<indices, Values>, Given>...> kept{given...};
        MessageCenter::MessageDispatch(name, {Boxed(std::get<indices>(kept))...});
    }

    template <std::size_t... indices>
    static Values ReadAll(const Payload& payload, std::index_sequence<indices...>) {
        return {hub_detail::ReadItem<Items>(payload[indices])...};
    }

    std::string_view name;
};

// A message of the hub's table of single values, which its few listeners read themselves.
class OneMessage {
public:
    constexpr explicit OneMessage(std::string_view name) : name(name) {}

    constexpr std::string_view Name() const { return name; }
    constexpr operator std::string_view() const { return name; }

    void Send(const Boxed& value = {}) const { MessageCenter::MessageOneDispatch(name, value); }

private:
    std::string_view name;
};

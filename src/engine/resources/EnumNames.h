// The names of an enumeration's members, so that content can say "BOSS" instead of 2. They are read from the
// compiler's own spelling of a template argument, for the values 0 to 31.
#pragma once

#include <array>
#include <string_view>
#include <utility>

template <auto member>
constexpr std::string_view SpellEnumMember() {
    // "... member = Ease::Linear; ..." for a member, "... member = (Ease)17; ..." for any other value.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("member = ") + 9);
    text = text.substr(0, text.find_first_of(";]"));
    return text.starts_with('(') ? std::string_view() : text.substr(text.rfind(':') + 1);
}

// By value; empty where the enumeration has no member.
template <class Enum>
inline constexpr auto enumNames = []<int... values>(std::integer_sequence<int, values...>) {
    return std::array{SpellEnumMember<static_cast<Enum>(values)>()...};
}
(std::make_integer_sequence<int, 32>());

template <class Enum>
std::string_view EnumName(Enum member) {
    const auto index = static_cast<std::size_t>(member);
    return index < enumNames<Enum>.size() ? enumNames<Enum>[index] : std::string_view();
}

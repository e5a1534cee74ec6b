/*
 * Decodes byte by byte, resuming after a broken sequence at the first byte that does not continue
 * it.
 */
#include "engine/base/Utf8.h"

#include <bit>

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the length: 0 for ASCII, 2 to 4 for a longer character, 1 for a
        // stray continuation byte. E2 82 AC has three, keeps 2 from the lead, and becomes 0x20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length - 1;
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        characters.push_back(length == 1 || length > 4 || missing > 0 ? replacement : character);
    }
    return characters;
}

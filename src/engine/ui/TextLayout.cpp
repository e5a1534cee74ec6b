#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

namespace {

constexpr std::u32string_view neverFirst = U"，。、：；！？）》」』】”’…%,.:;!?)";
constexpr std::u32string_view neverLast = U"（《「『【“‘(";
constexpr char32_t firstIdeograph = 0x2E80;
// Lets a text fit a box that was sized from its own measured width.
constexpr float roundingSlack = 0.001f;

bool CanBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || neverFirst.find(after) != neverFirst.npos) return false;
    if (neverLast.find(before) != neverLast.npos) return false;
    return before == U' ' || before >= firstIdeograph || after >= firstIdeograph;
}

// How many characters go on the first line: at least one, if there is any.
std::size_t FirstLineLength(std::u32string_view paragraph, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && CanBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        width += Font::Get().Advance(paragraph[i]);
        if (i > 0 && paragraph[i] != U' ' && width > maxWidth + roundingSlack) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

TextLine Measured(std::u32string_view characters) {
    TextLine line{std::u32string(characters.substr(0, characters.find_last_not_of(U' ') + 1))};
    for (const char32_t character : line.characters) line.width += Font::Get().Advance(character);
    return line;
}

}  // namespace

std::vector<TextLine> BreakIntoLines(std::u32string_view text, float maxWidth) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        const std::size_t length = FirstLineLength(text.substr(0, text.find(U'\n')), maxWidth);
        lines.push_back(Measured(text.substr(0, length)));
        text.remove_prefix(length);
        if (text.starts_with(U'\n')) text.remove_prefix(1);
    }
    return lines;
}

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

// A single ideograph or a single word, with or without the punctuation that clings to it.
bool IsLoneWord(std::u32string_view line) {
    line = line.substr(0, line.find_last_not_of(U' ') + 1);
    int ideographs = 0, letters = 0;
    for (const char32_t character : line) {
        if (character == U' ') return false;
        if (neverFirst.find(character) != neverFirst.npos) continue;
        ++(character >= firstIdeograph ? ideographs : letters);
    }
    return ideographs + (letters > 0) == 1;
}

bool HasBreakWithin(std::u32string_view characters) {
    for (std::size_t at = 1; at < characters.size(); ++at) {
        if (CanBreakBetween(characters[at - 1], characters[at])) return true;
    }
    return false;
}

// A paragraph must not end in one ideograph or one word alone on its line, which reads as left over: the line
// before gives up its last one to it, where both still fit and that line keeps two of its own.
void KeepCompanyWithTheLastWord(std::u32string_view paragraph, float maxWidth, std::vector<std::size_t>& lengths) {
    const std::size_t count = lengths.size();
    if (count < 2 || !IsLoneWord(paragraph.substr(paragraph.size() - lengths.back()))) return;
    const std::size_t lastStart = paragraph.size() - lengths.back(), lineStart = lastStart - lengths[count - 2];
    for (std::size_t at = lastStart - 1; at > lineStart + 1; --at) {
        if (!CanBreakBetween(paragraph[at - 1], paragraph[at])) continue;
        if (Measured(paragraph.substr(at)).width > maxWidth + roundingSlack) return;
        if (!HasBreakWithin(paragraph.substr(lineStart, at - lineStart))) return;
        lengths[count - 2] = at - lineStart;
        lengths.back() = paragraph.size() - at;
        return;
    }
}

}  // namespace

std::vector<TextLine> BreakIntoLines(std::u32string_view text, float maxWidth) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        std::vector<std::size_t> lengths;
        for (std::u32string_view rest = paragraph; lengths.empty() || !rest.empty();) {
            lengths.push_back(FirstLineLength(rest, maxWidth));
            rest.remove_prefix(lengths.back());
        }
        KeepCompanyWithTheLastWord(paragraph, maxWidth, lengths);
        for (const std::size_t length : lengths) {
            lines.push_back(Measured(text.substr(0, length)));
            text.remove_prefix(length);
        }
        if (text.starts_with(U'\n')) text.remove_prefix(1);
    }
    return lines;
}

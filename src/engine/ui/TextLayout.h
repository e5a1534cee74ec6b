// Breaks a text into lines: between words, or between the characters of a script without spaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TextLine {
    std::u32string characters;
    float width = 0;  // in ems
};

// `maxWidth` is in ems. An empty text has no lines.
std::vector<TextLine> BreakIntoLines(std::u32string_view text, float maxWidth);

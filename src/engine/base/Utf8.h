// Texts are UTF-8, and are measured, cut and wrapped by character.
#pragma once

#include <string>
#include <string_view>

// A byte that belongs to no character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Reading sources, and saying where in one a mistake lies.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

struct Place {
    fs::path file;
    int line = 0;  // from 1; 0 for the file as a whole
};

// A mistake in a source. It reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message);
};

// A line of a word-based source that holds something besides its # comment.
struct Line {
    Place place;
    std::vector<std::string> words;
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

// The files with this extension, sorted. A missing folder has none.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension);
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension);

std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
std::vector<Line> SplitLines(const std::string& text, Place start);
double ParseNumber(std::string_view word, const Place& place);

}  // namespace bake

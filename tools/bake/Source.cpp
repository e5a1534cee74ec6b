/*
 * Finds source files, reads and writes them as raw bytes, and cuts word-based text into words,
 * numbers and placed lines. Mistakes in a source are thrown as SourceError, so parsing takes a
 * Place along with the text. A place without a line number stands for the whole file.
 */
#include "bake/Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

// Iterator decides whether subfolders are searched. The extension includes its dot, as in ".svg".
template <class Iterator>
std::vector<fs::path> Collect(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : Iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace

SourceError::SourceError(const Place& place, const std::string& message)
    : std::runtime_error(place.file.string() + (place.line > 0 ? ":" + std::to_string(place.line) : "") + ": " +
                         message) {}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError({file}, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // A failed open or write leaves the stream failed, so this one check covers both. Leaving the
    // flush to the destructor would hide its failure.
    if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    return Collect<fs::directory_iterator>(folder, extension);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    return Collect<fs::recursive_directory_iterator>(folder, extension);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
        const size_t end = text.find_first_of(separators, begin);
        // For the last word end may be npos: substr then takes the rest, and the next search ends
        // the loop.
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<Line> SplitLines(const std::string& text, Place start) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    // Counts blank and comment lines too, so that places match the source.
    for (std::string line; std::getline(stream, line); ++start.line) {
        auto words = Split(line.substr(0, line.find('#')));
        if (!words.empty()) lines.push_back({start, std::move(words)});
    }
    return lines;
}

double ParseNumber(std::string_view word, const Place& place) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // "12px" fails because parsing stops before the end; "inf" and "nan" do parse, and fail the
    // finite check.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw SourceError(place, "'" + std::string(word) + "' is not a number");
    }
    return value;
}

}  // namespace bake

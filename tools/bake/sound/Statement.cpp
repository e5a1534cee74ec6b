/*
 * Parses a sound source into a tree of statements nested by indentation, and gives whoever reads a
 * statement checked access to its words and options. Each statement gets its place before its
 * words are read, so that a mistake found in parsing or later can be reported there.
 */
#include "bake/sound/Statement.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace bake::sound {

void Statement::Fail(const std::string& message) const {
    throw SourceError(place, message);
}

const std::string& Statement::Word(size_t index, const std::string& what) const {
    if (index >= words.size()) Fail(what + " is missing");
    return words[index];
}

void Statement::AllowOptions(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : options) {
        if (std::ranges::find(names, name) == names.end()) Fail(fmt::format("unknown option '{}'", name));
    }
}

float Statement::Number(const std::string& option, float fallback, float min, float max) const {
    if (!Has(option)) return fallback;
    const float value = ToNumber(options.at(option));
    if (value < min || value > max) Fail(fmt::format("{} must be from {} to {}", option, min, max));
    return value;
}

// The number of defaults is also the most numbers that the option takes: with defaults 1, 2, 3,
// the text 5,6 gives 5, 6, 3.
std::vector<float> Statement::Numbers(const std::string& option, std::vector<float> defaults) const {
    if (!Has(option)) return defaults;
    const auto items = Split(options.at(option), ",");
    if (items.size() > defaults.size()) Fail(fmt::format("{} takes at most {} numbers", option, defaults.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        defaults[i] = ToNumber(items[i]);
        if (defaults[i] < 0) Fail(option + " cannot be negative");
    }
    return defaults;
}

std::vector<Statement> ParseStatements(const fs::path& file, const std::string& text) {
    std::vector<Statement> top;
    std::vector<size_t> openIndents;
    int number = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Statement statement{.place = {file, ++number}};
        std::istringstream stream(line);
        for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) {
            const size_t equals = word.find('=');
            if (equals == std::string::npos) {
                statement.words.push_back(word);
            } else if (!statement.options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
                statement.Fail(fmt::format("'{}' is given twice", word.substr(0, equals)));
            }
        }
        if (statement.words.empty() && statement.options.empty()) continue;
        // Called for its check alone: a line of options without a plain word fails here, so every
        // parsed statement has a words[0].
        statement.Word(0, "the line's first word");

        // The open indents are those of the last line and its ancestors, strictly growing. After
        // lines at 0, 2 and 4, one at 2 drops 4 and 2 and becomes the second child of the line at
        // 0. The walk down starts from the top each time, as push_back may move statements that an
        // older pointer led to.
        const size_t indent = line.find_first_not_of(" \t");
        while (!openIndents.empty() && openIndents.back() >= indent) openIndents.pop_back();
        std::vector<Statement>* siblings = &top;
        for (size_t depth = 0; depth < openIndents.size(); ++depth) siblings = &siblings->back().children;
        siblings->push_back(std::move(statement));
        openIndents.push_back(indent);
    }
    return top;
}

}  // namespace bake::sound

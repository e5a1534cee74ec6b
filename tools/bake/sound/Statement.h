// One line of a sound source: plain words and name=value options, with the indented lines below it as children.
// It knows its place, so that whoever reads it can report a mistake there.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Source.h"

namespace bake::sound {

struct Statement {
    Place place;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::vector<Statement> children;

    [[noreturn]] void Fail(const std::string& message) const;

    const std::string& Word(size_t index, const std::string& what) const;
    void AllowOptions(std::initializer_list<std::string_view> names) const;
    bool Has(const std::string& option) const { return options.contains(option); }

    float ToNumber(const std::string& text) const { return static_cast<float>(ParseNumber(text, place)); }
    float Number(const std::string& option, float fallback, float min, float max) const;
    // A comma-separated option. The defaults stand in for what is left out at its end.
    std::vector<float> Numbers(const std::string& option, std::vector<float> defaults) const;
};

std::vector<Statement> ParseStatements(const fs::path& file, const std::string& text);

}  // namespace bake::sound

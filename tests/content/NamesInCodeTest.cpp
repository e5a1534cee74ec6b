// Finds the resources that the game's sources name by a literal, so that one on a path that no test takes is checked
// too.

#include <fstream>
#include <regex>

#include "content/ContentTest.h"
#include "game/core/data/GAtlasSpriteLoad.h"

namespace {

struct SourceLine {
    std::string text, place;
};

// The lines of code that hold a quotation mark.
std::vector<SourceLine> GameSourceLines() {
    std::vector<SourceLine> lines;
    for (const auto& file : std::filesystem::recursive_directory_iterator("src/game")) {
        if (!file.is_regular_file()) continue;
        std::ifstream source(file.path());
        int number = 1;
        for (std::string text; std::getline(source, text); ++number) {
            text.erase(std::min(text.find("// "), text.size()));
            if (text.starts_with("#include") || text.find('"') == text.npos) continue;
            lines.push_back({text, fmt::format("{}:{}", file.path().string(), number)});
        }
    }
    return lines;
}

}  // namespace

TEST_F(ContentTest, WhatTheCodeNamesExists) {
    const std::vector<SourceLine> lines = GameSourceLines();
    ASSERT_FALSE(lines.empty());
    const auto forEach = [&](const char* pattern, auto check) {
        const std::regex regex(pattern);
        for (const auto& [text, place] : lines) {
            for (std::sregex_iterator match(text.begin(), text.end(), regex), end; match != end; ++match) {
                check(*match, place);
            }
        }
    };

    // A literal that ends in "_" or "/", or is followed by "+", is only the start of a name.
    const std::pair<Names, const char*> kinds[] = {
        {Names::Template, R"re("(prefabs/[-\w/]*[[:alnum:]])"(?! \+))re"},
        {Names::Atlas, R"re("((?:atlas|animaAtlas)/[-\w/]*[[:alnum:]])"(?! \+))re"},
        {Names::Sound, R"re((?:PlayOneShoot\(|Play(?:Audio|Music)ByID\([^,]+, |Sound = )"([^"]+)"[,);])re"},
        {Names::Text, R"re(GetIntStr\("([^"]+)"\))re"},
        {Names::Text, R"re("((?:ui|teach|land)_\w*[[:alnum:]])"(?! \+))re"}};
    for (const auto& [kind, pattern] : kinds) {
        forEach(pattern,
                [&](const std::smatch& match, const std::string& place) { ExpectExists(kind, match[1], place); });
    }
    forEach(R"re(LoadAtlasSprite\("([^"]+)", "([^"]+)"\))re", [](const std::smatch& match, const std::string& place) {
        EXPECT_TRUE(GAtlasSpriteLoad::LoadAtlasSprite(match.str(1), match.str(2))) << place;
    });
}

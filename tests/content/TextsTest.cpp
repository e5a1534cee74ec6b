/*
 * Checks the game's texts as the player would see them, through GAssetMgr, while the raw JSON
 * table only supplies the keys. SetIntCode switches the language for all later calls of GetIntStr,
 * so it must come before the lookups. The tests cover missing texts, characters that the font
 * lacks, and the wording of tips and items.
 */
#include <nlohmann/json.hpp>

#include "content/ContentTest.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

namespace {

void ExpectFontHas(const std::string& text, const std::string& place) {
    // Decoded first, since a Chinese character takes several bytes. A line break needs no glyph.
    for (const char32_t character : DecodeUtf8(text)) {
        EXPECT_TRUE(character == '\n' || Font::Get().Has(character))
            << fmt::format("{}: the font lacks U+{:04X}", place, static_cast<int>(character));
    }
}

// The key stands as a word of its own, as in "press E".
bool NamesKey(const std::string& text, const std::string& key) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // In "Enter or E" the first E is followed by a letter, so the search moves on one byte and
    // accepts the last.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const std::size_t end = at + key.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))) return true;
    }
    return false;
}

}  // namespace

TEST_F(ContentTest, EveryTextIsInBothLanguagesAndTheFontHasItsCharacters) {
    const auto table = nlohmann::json::parse(Resources::ReadText("data/InternationalMobileData").value());
    for (const char* language : {"CN", "EN"}) {
        GAssetMgr::SetIntCode(language);
        // Goes through the keys of all languages under each language, so a key that only one of
        // them has is looked up in the other too.
        for (const auto& texts : table) {
            for (const auto& entry : texts.items()) {
                // The brackets join the string first, as two plain character pointers can't be
                // added.
                const std::string text = GAssetMgr::GetIntStr(entry.key()), place = language + (": " + entry.key());
                EXPECT_NE(text, "") << place;
                ExpectFontHas(text, place);
            }
        }
    }
    for (const auto& [path, root] : LoadAll()) {
        for (const auto label : root->GetComponentsInChildren<Label>(Inactive::Include)) {
            ExpectFontHas(label->Text(), path);
        }
    }
}

// A tip that sends the player to an on-screen button also names its key, for those who play with keys and a mouse.
TEST_F(ContentTest, ATipThatNamesAButtonNamesItsKeyToo) {
    const struct {
        const char* language;
        const char* button;
        const char* key;
    } buttons[]{{"EN", "dash button", "Space"}, {"EN", "pick button", "E"}, {"EN", "reload button", "R"},
                {"EN", "robot button", "Tab"},  {"CN", "冲刺键", "空格"},   {"CN", "拾取键", "E"},
                {"CN", "换弹键", "R"},          {"CN", "机器人图标", "Tab"}};
    const auto table = nlohmann::json::parse(Resources::ReadText("data/InternationalMobileData").value());
    for (const auto& [language, button, key] : buttons) {
        GAssetMgr::SetIntCode(language);
        for (const auto& entry : table.at(language).items()) {
            const std::string text = GAssetMgr::GetIntStr(entry.key());
            // Only tips, whose keys start with "teach_", are held to this; other texts may name a
            // button alone.
            if (!entry.key().starts_with("teach_") || text.find(button) == std::string::npos) continue;
            EXPECT_TRUE(NamesKey(text, key)) << language << ": " << entry.key() << " names no " << key;
        }
    }
}

// What the player finds, carries and fits is an item in every English text, so that no one takes two words for two
// things.
TEST_F(ContentTest, EnglishCallsAnItemAnItem) {
    const auto table = nlohmann::json::parse(Resources::ReadText("data/InternationalMobileData").value());
    GAssetMgr::SetIntCode("EN");
    for (const auto& entry : table.at("EN").items()) {
        std::string text = GAssetMgr::GetIntStr(entry.key());
        // Lowered first so that a capital at the start of a sentence doesn't hide the word. The
        // stem sought below catches its singular, plural and adjective.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(text.find("prosthes"), std::string::npos) << entry.key();
    }
}

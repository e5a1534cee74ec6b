#include <nlohmann/json.hpp>

#include "content/ContentTest.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

namespace {

void ExpectFontHas(const std::string& text, const std::string& place) {
    for (const char32_t character : DecodeUtf8(text)) {
        EXPECT_TRUE(character == '\n' || Font::Get().Has(character))
            << fmt::format("{}: the font lacks U+{:04X}", place, static_cast<int>(character));
    }
}

}  // namespace

TEST_F(ContentTest, EveryTextIsInBothLanguagesAndTheFontHasItsCharacters) {
    const auto table = nlohmann::json::parse(Resources::ReadText("data/InternationalMobileData").value());
    for (const char* language : {"CN", "EN"}) {
        GAssetMgr::SetIntCode(language);
        for (const auto& texts : table) {
            for (const auto& entry : texts.items()) {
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

/*
 * Reads the animation records of a template, one text for each item. ReadRecord splits a text into
 * type, clip and options, and Read then stores it as it is or, if its type has a star, as six
 * records, one for each facing.
 */
#include "game/roles/animation/GFrameAnimaStr.h"

#include <charconv>
#include <sstream>

namespace {

struct Facing {
    const char* suffix;
    const char* view;
    bool mirrored;
};

// The side views are drawn facing right, so the left facings use the same view mirrored.
constexpr Facing sixFacings[] = {{"F", "F", false}, {"FL", "FS", true}, {"FR", "FS", false},
                                 {"B", "B", false}, {"BL", "BS", true}, {"BR", "BS", false}};

float ReadNumber(const ContentValue& content, std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be a number: "0.6x" stops at the x and fails.
    if (error != std::errc() || end != word.end()) content.Fail(fmt::format("\"{}\" is no number", word));
    return number;
}

GFrameAnimaStr ReadRecord(const ContentValue& content) {
    constexpr std::string_view scaleOption = "scale=";

    std::istringstream words(content.Text());
    std::string word;
    words >> word;

    GFrameAnimaStr record;
    const std::size_t equals = word.find('=');
    record.type = word.substr(0, equals);
    // Without "=CLIP" the type is the clip name too. "WALK_*" becomes "WALK*" once the "_" is
    // gone, and "WALKFS" when FL fills the star.
    record.animaName = equals == std::string::npos ? word : word.substr(equals + 1);
    std::erase(record.animaName, '_');

    while (words >> word) {
        if (word == "mirror") {
            // Multiplied and not set, so that mirror and scale work in either order.
            record.localScale.x *= -1;
        } else if (word.starts_with(scaleOption)) {
            record.localScale *= ReadNumber(content, word.substr(scaleOption.size()));
        } else {
            record.speed = ReadNumber(content, word);
        }
    }
    return record;
}

void FillStar(std::string& text, const char* filling) {
    // A text without a star stays as it is, which lets "HIT_*=HIT" use one clip for all six.
    if (const std::size_t star = text.find('*'); star != std::string::npos) text.replace(star, 1, filling);
}

}  // namespace

void FieldType<std::vector<GFrameAnimaStr>>::Read(const ContentValue& content, std::vector<GFrameAnimaStr>& records) {
    records.clear();
    for (const ContentValue& item : content.Items()) {
        const GFrameAnimaStr written = ReadRecord(item);
        if (written.type.find('*') == std::string::npos) {
            records.push_back(written);
            continue;
        }
        for (const Facing& facing : sixFacings) {
            GFrameAnimaStr& record = records.emplace_back(written);
            FillStar(record.type, facing.suffix);
            FillStar(record.animaName, facing.view);
            // With "mirror" written as well, the two cancel out: FL ends at 1 and FR at -1.
            if (facing.mirrored) record.localScale.x *= -1;
        }
    }
}

/*
 * Fills C++ fields from JSON members of the same name, through the read function that each
 * FieldEntry carries. For a record that function comes back to ReadFields with the record's own
 * list, so nested objects are read by recursion, while plain types and enumerations end in
 * ReadPlainField and ReadEnumField. A mistake throws a ContentError at once, and fields read
 * before it keep their new values.
 */
#include "engine/resources/Fields.h"

#include <charconv>

#include "engine/resources/Templates.h"

namespace {

// Lists are walked to any depth; nulls, numbers and empty texts name nothing and are passed over.
void NoteMentions(const ContentValue& content, Names kind) {
    if (content.IsList()) {
        for (const ContentValue& item : content.Items()) NoteMentions(item, kind);
    } else if (content.IsText() && !content.Text().empty()) {
        Templates::NoteMention({kind, content.Text(), content.Place()});
    }
}

}  // namespace

void ReadFields(const ContentValue& content, const FieldList& fields) {
    for (const auto& [name, value] : content.Members()) {
        const auto field = std::ranges::find(fields, name, &FieldEntry::name);
        if (field == fields.end()) value.Fail("no such field");
        field->operations->read(value, field->address);
        // Noted only after the read has succeeded, so a value of the wrong kind leaves no mention.
        if (field->names != Names::Nothing) NoteMentions(value, field->names);
    }
}

void ReadPlainField(const ContentValue& content, bool& value) {
    value = content.Bool();
}

void ReadPlainField(const ContentValue& content, int& value) {
    value = content.Int();
}

void ReadPlainField(const ContentValue& content, std::uint8_t& value) {
    if (!std::in_range<std::uint8_t>(content.Int())) content.Fail("expected a number from 0 to 255");
    value = content.Int();
}

void ReadPlainField(const ContentValue& content, float& value) {
    value = content.Float();
}

void ReadPlainField(const ContentValue& content, std::string& value) {
    value = content.Text();
}

void ReadPlainField(const ContentValue& content, Vector2& value) {
    const auto numbers = content.IsNumber() ? std::vector(2, content.Float()) : content.Numbers(2, 2);
    value = {numbers[0], numbers[1]};
}

void ReadPlainField(const ContentValue& content, Vector3& value) {
    // A single number sets only x and y: 2 read into (0, 0, 5) gives (2, 2, 5).
    const auto numbers = content.IsNumber() ? std::vector(2, content.Float()) : content.Numbers(2, 3);
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void ReadPlainField(const ContentValue& content, Vector4& value) {
    const auto numbers = content.IsNumber() ? std::vector(4, content.Float()) : content.Numbers(4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadPlainField(const ContentValue& content, Color& value) {
    if (content.IsList()) {
        const auto numbers = content.Numbers(3, 4);
        value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
        return;
    }
    // Without an alpha, "#5ee6d0" becomes "#5ee6d0ff": the upper 24 bits are then the colour, and
    // the last byte, 255, gives an alpha of 1.
    const std::string text = content.Text().size() == 7 ? content.Text() + "ff" : content.Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // from_chars stops at the first character that is no hex digit, so it reaches the end only if
    // all eight are digits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        content.Fail("expected a colour such as \"#5ee6d0\"");
    }
    value = Color::FromHex(rgba >> 8, (rgba & 255) / 255.0f);
}

int ReadEnumField(const ContentValue& content, std::span<const std::string_view> names) {
    if (content.IsNumber()) return content.Int();
    const auto found = std::ranges::find(names, content.Text());
    // Values without a member have an empty name, which an empty text would match if it were not
    // refused here.
    if (found != names.end() && !found->empty()) return found - names.begin();

    std::string choices;
    for (const std::string_view name : names) {
        if (!name.empty()) choices += fmt::format(" {}", name);
    }
    content.Fail("expected one of" + choices);
}

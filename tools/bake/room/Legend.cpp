/*
 * Looks up what a room asks of the legend and fills the theme's values into it; a missing name
 * becomes a SourceError at the place that asked.
 */
#include "bake/room/Legend.h"

namespace bake {

Json Fill(const Json& form, const Json& values) {
    if (form.is_string()) {
        const auto& text = form.get_ref<const std::string&>();
        // A value goes in whole and keeps its JSON type; an unknown name leaves the text as it is,
        // for a later Fill.
        return text.starts_with('$') ? values.value(text.substr(1), form) : form;
    }
    Json filled = form;
    if (form.is_structured()) {
        for (Json& member : filled) member = Fill(member, values);
    }
    return filled;
}

Legend::Legend(const fs::path& file, const RoomSource::Word& themeName) : file(file), root(ReadJson(file)) {
    theme = Entry("themes", themeName.text, themeName.place);
    root = Fill(root, theme);
}

const Json& Legend::Entry(const std::string& section, const std::string& name, const Place& from) const {
    return Find((*this)[section], name, "entry in its " + section, from);
}

const Json& Legend::Find(const Json& table, const std::string& name, const std::string& what, const Place& from) {
    if (!table.contains(name)) throw SourceError(from, "'" + name + "': the legend has no such " + what);
    return table.at(name);
}

}  // namespace bake

/*
 * Reads atlas files, JSON that names page images and the sprites cut from them, and keeps each
 * loaded atlas for the rest of the run. Load is the way in: it looks in its cache, then has Read
 * fill a new entry. The two FieldType readers turn text in content into pointers to those atlases
 * and sprites, or null with a report.
 */
#include "engine/render/Atlas.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Faults.h"
#include "engine/resources/Resources.h"

namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path FileOf(std::string_view path) {
    return Resources::File(fmt::format("{}.atlas", path));
}

Vector2 Pair(const Json& list, std::size_t first = 0) {
    return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

}  // namespace

bool Atlas::Exists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(path), error);
}

const Atlas* Atlas::Load(std::string_view path) {
    static std::unordered_map<std::string, Atlas> loaded;
    const std::string file = FileOf(path);
    if (const auto found = loaded.find(file); found != loaded.end()) return &found->second;
    if (!Exists(path)) {
        Faults::Missing("atlas", path);
        return nullptr;
    }
    try {
        // Read runs on the atlas in its final place in the map, because sprites keep the addresses
        // of its pages. The map's entries do not move when it grows, so the returned pointers stay
        // good.
        loaded.emplace(file, Atlas(path)).first->second.Read();
        return &loaded.at(file);
    } catch (const std::exception& error) {
        // Takes the half-read atlas out again, so a later Load tries the file afresh instead of
        // finding a broken entry.
        loaded.erase(file);
        Faults::Report(fmt::format("{}.atlas: {}", path, error.what()));
        return nullptr;
    }
}

void Atlas::Read() {
    const std::filesystem::path file = FileOf(path);
    const Json json = Json::parse(std::ifstream(file));
    const float pixelsPerUnit = json.at("pixelsPerUnit");
    // All pages are added before the first sprite takes the address of one, so no later append can
    // disturb it.
    for (const Json& page : json.at("pages")) pages.emplace_back(file.parent_path() / page.get<std::string>());

    for (const auto& [name, entry] : json.at("sprites").items()) {
        const Vector2 corner = Pair(entry.at("rect"));
        // The file gives a corner and a size: 10, 20, 30, 40 becomes the bounds (10, 20) to (40,
        // 60).
        const Bounds rect{corner, corner + Pair(entry.at("rect"), 2)};
        AtlasPage& page = pages.at(entry.at("page"));
        Sprite::Source source{.page = &page,
                              .region = page.AddRegion(rect),
                              .rect = rect,
                              .frameSize = Pair(entry.at("size")),
                              .offset = Pair(entry.at("offset")),
                              .pivot = Pair(entry.at("pivot")),
                              .pixelsPerUnit = pixelsPerUnit};
        if (const auto border = entry.find("border"); border != entry.end()) {
            source.border = {border->at(0), border->at(1), border->at(2), border->at(3)};
        }
        // An ordered_json walks its entries as the file lists them, so `order` has the sprites in
        // file order.
        order.push_back(&sprites.try_emplace(name, name, source).first->second);
    }
}

const Sprite* Atlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

void FieldType<const Atlas*>::Read(const ContentValue& content, const Atlas*& atlas) {
    atlas = nullptr;
    if (content.IsNull()) return;
    // Asking Exists first keeps Load from reporting a missing file itself; the report below also
    // tells the place in the content.
    if (Atlas::Exists(content.Text())) atlas = Atlas::Load(content.Text());
    if (!atlas) Faults::Report(fmt::format("{}: no atlas {}", content.Place(), content.Text()));
}

void FieldType<const Sprite*>::Read(const ContentValue& content, const Sprite*& sprite) {
    sprite = nullptr;
    if (content.IsNull()) return;
    const std::string& text = content.Text();
    const std::size_t colon = text.find(':');
    if (colon == text.npos) content.Fail("a sprite is written as \"atlas/path:name\"");
    // "atlas/path:name" splits into "atlas/path" and "name". The first colon counts, so a sprite's
    // name may contain more.
    const std::string path = text.substr(0, colon);
    if (const Atlas* atlas = Atlas::Exists(path) ? Atlas::Load(path) : nullptr)
        sprite = atlas->Find(text.substr(colon + 1));
    if (!sprite) Faults::Report(fmt::format("{}: no sprite {}", content.Place(), text));
}

/*
 * Draws the sprites of an atlas folder and packs them into PNG pages with a JSON description.
 * AtlasJobs makes one job for each folder that holds SVG files, and a job runs DrawAtlas and then
 * Pack. Pack gives equal pictures one slot and calls FillPage until each slot has a page. Slots
 * point to pictures inside the sprites, which must therefore outlive them and stay in place.
 */
#include "bake/atlas/Atlas.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace bake {
namespace {

// Small pages are cheap to decode when the game first shows one of their sprites; a larger sprite gets a page its size.
constexpr int kPageSide = 1024;
constexpr int kGutter = 2;  // repeats a sprite's edge, so that filtering never reaches its neighbour

// A distinct picture and its place, which leaves out the gutter. Page -1 means not yet placed.
struct Slot {
    const Picture* picture;
    int page = -1, x = 0, y = 0;
};

// Gives slots without a page a place on a new one, and returns its picture.
Picture FillPage(std::vector<Slot>& slots, int page) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    int width = 0, height = kPageSide;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (slots[i].page >= 0) continue;
        const Box padded = slots[i].picture->Whole().Grown(kGutter);
        rects.push_back({.id = i, .w = padded.width, .h = padded.height});
        area += padded.width * padded.height;
        width = std::max(width, padded.width);
        height = std::max(height, padded.height);
    }
    // Aims at a page slightly wider than a square of the same area: a padded area of 10000 gives a
    // width of 110. It is at least as wide as the widest sprite, so each one fits an empty page
    // and every call places something.
    width = std::max(width, std::min(kPageSide, static_cast<int>(std::sqrt(area) * 1.1)));

    stbrp_context packer;
    // With as many nodes as the page is wide, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));
    // What did not fit keeps page -1 and waits for the next call.
    std::erase_if(rects, [](const stbrp_rect& rect) { return !rect.was_packed; });

    Box used;
    // The page is cut down to the area in use.
    for (const auto& rect : rects) used = used.Joined({rect.x, rect.y, rect.w, rect.h});
    Picture picture(used.width, used.height);
    for (const auto& rect : rects) {
        Slot& slot = slots[rect.id];
        slot = {slot.picture, page, rect.x + kGutter, rect.y + kGutter};
        for (int y = 0; y < rect.h; ++y) {
            for (int x = 0; x < rect.w; ++x) {
                // Clamping fills the gutter with edge pixels: for a picture 10 wide, x 0 and 1
                // read column 0, 2 to 11 read columns 0 to 9, and 12 and 13 read column 9 again.
                picture.At(rect.x + x, rect.y + y) =
                    slot.picture->At(std::clamp(x - kGutter, 0, slot.picture->width - 1),
                                     std::clamp(y - kGutter, 0, slot.picture->height - 1));
            }
        }
    }
    return picture;
}

// The box is the drawn part of the frame, in coordinates whose origin is the pivot. A frame at
// (-20, -30) with its box at (-15, -28) gives offset (5, 2) and pivot (20, 30).
nlohmann::ordered_json Describe(const Sprite& sprite, const Slot& slot) {
    nlohmann::ordered_json entry = {{"page", slot.page},
                                    {"rect", {slot.x, slot.y, sprite.box.width, sprite.box.height}},
                                    {"size", {sprite.frame.width, sprite.frame.height}},
                                    {"offset", {sprite.box.x - sprite.frame.x, sprite.box.y - sprite.frame.y}},
                                    {"pivot", {-sprite.frame.x, -sprite.frame.y}}};
    if (sprite.border && *sprite.border != std::array<int, 4>{}) entry["border"] = *sprite.border;
    return entry;
}

std::vector<Output> Pack(const std::string& atlas, const std::vector<Sprite>& sprites) {
    std::vector<Slot> slots;
    std::vector<size_t> slotOfSprite;
    for (const Sprite& sprite : sprites) {
        const auto same = std::ranges::find_if(slots, [&](const Slot& s) { return *s.picture == sprite.picture; });
        // If no equal picture is found, this is the index of the slot that is added next.
        slotOfSprite.push_back(same - slots.begin());
        if (same == slots.end()) slots.push_back({&sprite.picture});
    }

    std::vector<Output> outputs;
    nlohmann::ordered_json description = {{"pixelsPerUnit", kPixelsPerUnit},
                                          {"pages", nlohmann::ordered_json::array()},
                                          {"sprites", nlohmann::ordered_json::object()}};
    for (int page = 0; std::ranges::count(slots, -1, &Slot::page) > 0; ++page) {
        outputs.push_back({fmt::format("{}.{}.png", atlas, page), FillPage(slots, page).Png()});
        // Pages are listed by file name without folder, in the order that the "page" numbers
        // count.
        description["pages"].push_back(fs::path(outputs.back().path).filename().string());
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        description["sprites"][sprites[i].name] = Describe(sprites[i], slots[slotOfSprite[i]]);
    }
    outputs.push_back({atlas + ".atlas", description.dump()});
    return outputs;
}

}  // namespace

std::vector<Sprite> DrawAtlas(const fs::path& content, const std::string& atlas, const std::string& filter) {
    const fs::path art = content / "art";
    const auto files = FilesIn(art / atlas, ".svg");
    if (files.empty()) throw SourceError({art / atlas}, "holds no SVG file");

    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (const Drawing& drawing : ReadArtFolder(files, FilesIn(art, ".svg"))) {
        // An empty filter is found in every name, so it keeps all drawings.
        if (drawing.name.find(filter) == std::string::npos) continue;
        for (Sprite& sprite : DrawSprites(drawing)) {
            if (!names.insert(sprite.name).second) throw SourceError(drawing.place, "a second '" + sprite.name + "'");
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

std::vector<Job> AtlasJobs(const fs::path& content) {
    const fs::path art = content / "art";
    std::map<std::string, std::vector<fs::path>> sources;
    for (const auto& file : FilesBelow(art, ".svg")) {
        // Files directly in art/ are shared: they form no atlas, but are added to the sources of
        // each job below.
        if (file.parent_path() == art) continue;
        // The atlas is named by its path with forward slashes on every platform, as in
        // "units/hero".
        sources[file.parent_path().lexically_relative(art).generic_string()].push_back(file);
    }

    std::vector<Job> jobs;
    const auto shared = FilesIn(art, ".svg");
    for (auto& [atlas, files] : sources) {
        files.insert(files.end(), shared.begin(), shared.end());
        jobs.push_back(
            {"art/" + atlas, files, [content, path = atlas] { return Pack(path, DrawAtlas(content, path)); }});
    }
    return jobs;
}

}  // namespace bake

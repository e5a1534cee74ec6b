/*
 * Paints a room's pieces on one sheet with cairo, from the farthest to the nearest. DrawRoomSheet
 * reads the room afresh, sizes the sheet from the floor's bounds and sets the pen so that Paint
 * can work in unzoomed pixels from the world's origin. SpriteShelf hands Paint its sprites, and
 * Tinted colours a copy, so the shelf's own pictures stay unchanged.
 */
#include "bake/room/RoomSheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/atlas/Atlas.h"
#include "bake/room/Room.h"

namespace bake {
namespace {

constexpr Area kMargins = {{0.5, 0.3}, {0.5, 1.2}};

// Draws each atlas when a sprite is first asked of it.
class SpriteShelf {
public:
    explicit SpriteShelf(fs::path content) : content(std::move(content)) {}

    // `path` is ATLAS:SPRITE. A filled atlas is kept and not touched again, so the reference lasts
    // as long as the shelf.
    const Sprite& Get(const std::string& path) {
        const auto atlasAndName = Split(path, ":");
        auto& sprites = atlases[atlasAndName.front()];
        if (sprites.empty()) sprites = DrawAtlas(content, atlasAndName.front());
        const auto sprite = std::ranges::find(sprites, atlasAndName.back(), &Sprite::name);
        if (sprite == sprites.end()) throw std::runtime_error(path + ": no such sprite");
        return *sprite;
    }

private:
    fs::path content;
    std::map<std::string, std::vector<Sprite>> atlases;
};

Picture Tinted(Picture picture, const std::string& tint) {
    if (tint.empty()) return picture;
    const auto [red, green, blue] = Channels(tint);
    for (uint32_t& pixel : picture.pixels) {
        // Alpha stays and each colour is scaled down: 200 under a tint of 128 becomes 200 * 128 /
        // 255 = 100.
        pixel = (pixel & 0xff000000) | (pixel >> 16 & 255) * red / 255 << 16 | (pixel >> 8 & 255) * green / 255 << 8 |
                (pixel & 255) * blue / 255;
    }
    return picture;
}

void Paint(cairo_t* pen, const Piece& piece, const Sprite& sprite) {
    const Picture picture = Tinted(sprite.picture, piece.tint);
    const bool isTiled = piece.tiledSize.x > 0;
    const int width = std::lround(piece.tiledSize.x * kPixelsPerUnit),
              height = std::lround(piece.tiledSize.y * kPixelsPerUnit);
    const Box box = isTiled ? Box{-width / 2, -height / 2, width, height} : sprite.box;

    cairo_save(pen);
    // The world's y runs up and cairo's runs down, so both the height and the anticlockwise turn
    // change sign.
    cairo_translate(pen, piece.at.x * kPixelsPerUnit, -piece.at.y * kPixelsPerUnit);
    cairo_rotate(pen, -piece.turn * std::numbers::pi / 180);
    cairo_scale(pen, piece.scale, piece.scale);
    picture.SetAsSource(pen, box.x, box.y);
    if (piece.additive) cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
    cairo_pattern_set_extend(cairo_get_source(pen), isTiled ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    // As a graphics card would: hard edges, so that tiles meet without a seam.
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(pen, box.x, box.y, box.width, box.height);
    cairo_fill(pen);
    cairo_restore(pen);
}

}  // namespace

Picture DrawRoomSheet(const fs::path& content, const std::string& name, double zoom) {
    const Room room(content / "rooms" / (name + ".room"));
    const Area floor = room.plan.FloorBounds();
    const double left = floor.low.x - kMargins.low.x, top = floor.high.y + kMargins.high.y;
    const double pixels = kPixelsPerUnit * zoom;

    Picture sheet(static_cast<int>((floor.high.x + kMargins.high.x - left) * pixels),
                  static_cast<int>((top - floor.low.y + kMargins.low.y) * pixels));
    const Pen pen = sheet.MakePen();
    // Puts the world point (left, top) on the sheet's corner. The shift is in zoomed pixels, so it
    // has to come before the scale.
    cairo_translate(pen.get(), -left * pixels, top * pixels);
    cairo_scale(pen.get(), zoom, zoom);

    auto pieces = room.pieces;
    // A smaller z is nearer and must be painted later; pieces of equal depth keep the order in
    // which DressRoom added them.
    std::ranges::stable_sort(pieces, std::greater(), &Piece::z);
    SpriteShelf shelf(content);
    for (const Piece& piece : pieces) {
        const std::string path = piece.thing.value("preview", room.SpritePath(piece));
        if (!path.empty()) Paint(pen.get(), piece, shelf.Get(path));
    }
    return sheet;
}

}  // namespace bake

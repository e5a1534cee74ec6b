/*
 * Draws sprites in labelled rows on one picture for viewing. LayOut fixes the cells and the area
 * they need, which sets the size of the sheet before DrawCell paints them. Cells point to the
 * caller's sprites.
 */
#include "bake/atlas/ContactSheet.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 6;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;

struct Cell {
    const Sprite* sprite;
    std::string label;
    int x, y;
};

// Lays the sprites out in rows. The first frame of a clip bears its name, and the others their numbers.
std::vector<Cell> LayOut(const std::vector<Sprite>& sprites, double zoom, Box& used) {
    std::vector<Cell> cells;
    int x = kGap, y = kGap;
    for (const Sprite& sprite : sprites) {
        // Frames are recognised by following a sprite of the same drawing, so they must be
        // adjacent. Their label drops the drawing's name and one separator.
        const bool continues = !cells.empty() && cells.back().sprite->drawing == sprite.drawing;
        const std::string label = continues ? sprite.name.substr(sprite.drawing.size() + 1) : sprite.drawing;
        const int width = std::max<int>(sprite.frame.width * zoom, label.size() * kLetterWidth);
        // The first cell of a row never wraps, so a sprite wider than the sheet widens it instead.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            // Starts below the tallest cell so far: a frame 40 high at zoom 2 in the first row
            // takes 80 + 16 + 6 from y 6, so the next row begins at 108.
            y = used.y + used.height;
        }
        cells.push_back({&sprite, label, x, y});
        used = used.Joined({x, y, width + kGap, static_cast<int>(sprite.frame.height * zoom) + kLabelHeight + kGap});
        x += width + kGap;
    }
    return cells;
}

void DrawCell(cairo_t* pen, const Cell& cell, double zoom) {
    const Sprite& sprite = *cell.sprite;
    cairo_set_source_rgb(pen, 0.8, 0.84, 0.92);
    cairo_move_to(pen, cell.x, cell.y + kLabelHeight - 4);
    cairo_show_text(pen, cell.label.c_str());

    cairo_save(pen);
    cairo_translate(pen, cell.x, cell.y + kLabelHeight);
    cairo_scale(pen, zoom, zoom);
    // From here on, coordinates are the sprite's own.
    cairo_translate(pen, -sprite.frame.x, -sprite.frame.y);
    cairo_set_source_rgb(pen, 0x39 / 255.0, 0x40 / 255.0, 0x5e / 255.0);
    cairo_rectangle(pen, sprite.frame.x, sprite.frame.y, sprite.frame.width, sprite.frame.height);
    cairo_fill(pen);
    sprite.picture.SetAsSource(pen, sprite.box.x, sprite.box.y);
    cairo_paint(pen);
    cairo_set_source_rgb(pen, 0.3, 1, 0.3);
    // Marks the pivot; dividing by the zoom keeps the mark 2 pixels wide at any scale.
    cairo_rectangle(pen, -1 / zoom, -1 / zoom, 2 / zoom, 2 / zoom);
    cairo_fill(pen);
    cairo_restore(pen);
}

}  // namespace

Picture DrawContactSheet(const std::vector<Sprite>& sprites, double zoom) {
    // Starts with a gap's size, so that even an empty list gives a valid picture.
    Box used{0, 0, kGap, kGap};
    const auto cells = LayOut(sprites, zoom, used);
    Picture sheet(used.width, used.height);
    const Pen pen = sheet.MakePen();
    cairo_set_source_rgb(pen.get(), 0x2b / 255.0, 0x30 / 255.0, 0x49 / 255.0);
    cairo_paint(pen.get());
    cairo_set_font_size(pen.get(), 12);
    for (const Cell& cell : cells) DrawCell(pen.get(), cell, zoom);
    return sheet;
}

}  // namespace bake

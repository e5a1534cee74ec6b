#include "engine/render/SpritePainting.h"

#include "engine/render/AtlasPage.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace {

// A stretch of one axis, and the pixels of the sprite's frame that it shows, both from the left or the bottom.
struct Span {
    float from, to, firstPixel, lastPixel;
};

// One axis of a sprite, in pixels of its frame.
struct Axis {
    float length, lowBorder, highBorder;
    float pictureFrom, pictureTo;  // What trimming left.

    // Cuts the span down to the picture, and hands it on unless nothing is left.
    void Emit(Span span, const auto& visit) const {
        const float first = std::max(span.firstPixel, pictureFrom), last = std::min(span.lastPixel, pictureTo);
        if (first >= last || span.from == span.to) return;
        const float unitsPerPixel = (span.to - span.from) / (span.lastPixel - span.firstPixel);
        // Staying half a pixel inside the frame keeps its neighbours on the page out of the seams between tiles.
        visit(Span{span.from + (first - span.firstPixel) * unitsPerPixel,
                   span.to - (span.lastPixel - last) * unitsPerPixel, std::max(first, 0.5f),
                   std::min(last, length - 0.5f)});
    }

    void ForEachSpan(float from, float to, DrawMode mode, float unitsPerPixel, const auto& visit) const {
        if (mode == DrawMode::Simple) return Emit({from, to, 0, length}, visit);
        if (to <= from) return;

        const float borders = lowBorder + highBorder;
        const float borderScale = borders * unitsPerPixel > to - from ? (to - from) / borders : unitsPerPixel;
        const float middleFrom = from + lowBorder * borderScale, middleTo = to - highBorder * borderScale;
        const float tile = (length - borders) * unitsPerPixel;

        Emit({from, middleFrom, 0, lowBorder}, visit);
        if (mode == DrawMode::Tiled && tile > 0) {
            for (float at = middleFrom; at < middleTo; at += tile) {
                const float end = std::min(at + tile, middleTo);
                Emit({at, end, lowBorder, lowBorder + (end - at) / unitsPerPixel}, visit);
            }
        } else {
            // Borders that meet leave no middle: the pixel on which they meet is stretched.
            const float spare = tile > 0 ? 0 : 0.5f;
            Emit({middleFrom, middleTo, lowBorder - spare, length - highBorder + spare}, visit);
        }
        Emit({middleTo, to, length - highBorder, length}, visit);
    }
};

}  // namespace

void PaintSprite(Painter& painter, const Sprite& sprite, const Bounds& area, DrawMode mode, float scale) {
    const Sprite::Source& source = sprite.GetSource();
    const Vector2 frame = source.frameSize, offset = source.offset, picture = source.rect.Size();
    const Axis across{frame.x, source.border.left, source.border.right, offset.x, offset.x + picture.x};
    const Axis upward{frame.y, source.border.bottom, source.border.top, frame.y - offset.y - picture.y,
                      frame.y - offset.y};
    const float left = source.rect.min.x - offset.x, bottom = source.rect.min.y - offset.y + frame.y;
    const float unitsPerPixel = scale / source.pixelsPerUnit;

    upward.ForEachSpan(area.min.y, area.max.y, mode, unitsPerPixel, [&](const Span& row) {
        across.ForEachSpan(area.min.x, area.max.x, mode, unitsPerPixel, [&](const Span& column) {
            const Bounds piece{{column.from, row.from}, {column.to, row.to}};
            if (mode == DrawMode::Tiled && !painter.Sees(piece)) return;
            painter.Quad({source.page, source.region}, piece,
                         {{left + column.firstPixel, bottom - row.lastPixel},
                          {left + column.lastPixel, bottom - row.firstPixel}});
        });
    });
}

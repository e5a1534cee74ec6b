/*
 * Breaks the text into lines, fits them to the node and paints them glyph by glyph. Lines and
 * advances are in ems, so `LinesAt` divides the width by the font size and `SizeOf` multiplies it
 * back. `Fitted` keeps its last result in `block`, which `DrawnSize` and both passes of `Draw`
 * share, so an unchanged label is not laid out again each frame.
 */
#include "engine/ui/Label.h"

#include "engine/Scripting.h"
#include "engine/base/Utf8.h"
#include "engine/render/Painter.h"
#include "engine/ui/Font.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float shrinkStep = 0.95f;
constexpr float boldSpread = 0.018f;  // ems

Vector2 SizeOf(const std::vector<TextLine>& lines, float fontSize) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return Vector2(widest, lines.size() * Font::lineHeight) * fontSize;
}

// The share of the spare room that lies left of the text and above it.
Vector2 Lean(TextAlignment alignment) {
    const int code = static_cast<int>(alignment);
    // The bits 1, 2 and 4 shift down to 0, 1 and 2, and halve to 0, 0.5 and 1: `Right`, 0x204,
    // gives (1, 0.5).
    return Vector2((code & 0xff) >> 1, code >> 9) / 2.0f;
}

// Glyphs are rendered at the size they are seen at. Large ones come in coarser steps, so that a growing label does not
// ask for a new set in every frame.
int GlyphSize(float pixels) {
    constexpr int exactUpTo = 64, coarseStep = 8, largest = 256;
    const int size = static_cast<int>(std::clamp(pixels + 0.5f, 1.0f, float{largest}));
    // Rounds up to a multiple of 8: 65 gives 72, and 256 stays 256.
    return size <= exactUpTo ? size : (size + coarseStep - 1) / coarseStep * coarseStep;
}

}  // namespace

void FieldType<TextAlignment>::Read(const ContentValue& content, TextAlignment& alignment) {
    // The order matters, since the index yields the bits: `Right`, at 5, becomes 0x100 << 1 | 1 <<
    // 2 = 0x204.
    constexpr std::string_view names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                          "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    const int index = ReadEnumField(content, names);
    if (index < 0 || index >= std::ssize(names)) content.Fail("expected the name of an alignment, such as Center");
    alignment = static_cast<TextAlignment>(0x100 << index / 3 | 1 << index % 3);
}

void Label::Describe(Fields<Label>& fields) {
    DescribeGraphic(fields);
    fields.Add("text", &Label::text)
        .Add("fontSize", &Label::fontSize)
        .Add("minFontSize", &Label::minFontSize)
        .Add("alignment", &Label::alignment)
        .Add("wrap", &Label::wrap)
        .Add("bold", &Label::bold)
        .Add("outline", &Label::outline)
        .Add("outlineColor", &Label::outlineColor);
}

std::vector<TextLine> Label::LinesAt(float size, float width) const {
    // A width of 0 or less does not wrap at all, rather than putting each character on its own
    // line.
    return BreakIntoLines(DecodeUtf8(text), wrap && width > 0 ? width / size : unlimited);
}

float Label::PreferredWidth() const {
    return SizeOf(LinesAt(fontSize, unlimited), fontSize).x;
}

float Label::PreferredHeight() const {
    return SizeOf(LinesAt(fontSize, Rect()->Width()), fontSize).y;
}

Vector2 Label::DrawnSize() const {
    const Block& fitted = Fitted();
    return SizeOf(fitted.lines, fitted.fontSize);
}

const Label::Block& Label::Fitted() const {
    const Vector2 box = Rect()->Size();
    if (block.text == text && block.box == box && block.fullFontSize == fontSize) return block;

    block = {text, box, fontSize, fontSize, LinesAt(fontSize, box.x)};
    // Each step takes off 5%, from 72 to 68.4 and so on, and breaks the lines anew, since smaller
    // text gets more ems to a line. Reaching the minimum ends the loop even if the text still runs
    // over.
    while (minFontSize > 0 && block.fontSize > minFontSize) {
        const Vector2 needed = SizeOf(block.lines, block.fontSize);
        if (needed.x <= box.x && needed.y <= box.y) break;
        block.fontSize = std::max(minFontSize, block.fontSize * shrinkStep);
        block.lines = LinesAt(block.fontSize, box.x);
    }
    return block;
}

void Label::Draw(Painter& painter, float alpha) {
    const float weight = bold ? boldSpread : 0;
    if (outline > 0) {
        painter.SetBrush({outlineColor.WithAlpha(outlineColor.a * color.a * alpha)});
        // Divided by the full font size, so the outline shrinks with the text: 3.6 at size 72 is
        // 0.05 em, which is 1.8 units once the text has shrunk to 36.
        PaintLines(painter, weight + outline / fontSize);
    }
    painter.SetBrush({color.WithAlpha(color.a * alpha)});
    PaintLines(painter, weight);
}

void Label::PaintLines(Painter& painter, float spread) const {
    const Block& fitted = Fitted();
    const float em = fitted.fontSize, emPixels = em * painter.PixelsPerLocalUnit();
    // Phrased so that NaN is turned away as well as text below one pixel.
    if (!(emPixels >= 1)) return;
    const int glyphSize = GlyphSize(emPixels);
    // From ems to quarter pixels: bold at 64 pixels is 0.018 * 64 * 4 = 4.6, so 5.
    const int glyphSpread = static_cast<int>(std::lround(spread * glyphSize * 4));
    const bool pixelForPixel = std::abs(glyphSize - emPixels) <= 0.5f;
    // Within half a pixel, the bitmap's pixels map one to one onto the screen's. Otherwise the
    // glyph is scaled to its true size: 100 wanted pixels take the set of 104, drawn at 100 / 104.
    const float unitsPerPixel = em / (pixelForPixel ? emPixels : glyphSize);

    const Bounds box = Rect()->LocalBounds();
    const Vector2 lean = Lean(alignment);
    Vector2 pen(0, box.max.y - (box.Size().y - DrawnSize().y) * lean.y - Font::baseline * em);
    Font& font = Font::Get();
    for (const TextLine& line : fitted.lines) {
        pen.x = box.min.x + (box.Size().x - line.width * em) * lean.x;
        for (const char32_t character : line.characters) {
            const Font::Glyph& glyph = font.Render({character, glyphSize, glyphSpread});
            const Vector2 pixels(glyph.bitmap.size);
            // Only the drawn corner is snapped. `pen` keeps its exact place, so rounding does not
            // add up along the line.
            const Vector2 corner = painter.SnapToPixel(pen) + glyph.corner * unitsPerPixel;
            // A glyph without pixels draws nothing, but still moves the pen.
            if (pixels.x > 0) painter.Quad({&glyph}, {corner, corner + pixels * unitsPerPixel}, {{0, 0}, pixels});
            pen.x += font.Advance(character) * em;
        }
        pen.y -= Font::lineHeight * em;
    }
}

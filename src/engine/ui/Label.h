// Shows a UTF-8 text on a UI node. What does not fit runs over the rectangle, unless the label may shrink it.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

// The row is in the high byte and the column in the low one.
enum class TextAlignment {
    TopLeft = 0x101,
    Top = 0x102,
    TopRight = 0x104,
    Left = 0x201,
    Center = 0x202,
    Right = 0x204,
    BottomLeft = 0x401,
    Bottom = 0x402,
    BottomRight = 0x404,
};

template <>
struct FieldType<TextAlignment> {
    static void Read(const ContentValue& content, TextAlignment& alignment);
};

class Label : public Graphic {
public:
    Label() : Graphic(false) { color = Color::FromHex(0xeef1fa); }
    static void Describe(Fields<Label>& fields);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The height of an em, in canvas units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }

    // Of the text at full size without wrapping.
    float PreferredWidth() const;
    // Of the text at full size, wrapped to the node's present width.
    float PreferredHeight() const;
    // Of the text as it is drawn: wrapped, and shrunk where that is allowed.
    Vector2 DrawnSize() const;

    void Draw(Painter& painter, float alpha) override;

private:
    // The text broken into lines, and what that was worked out from.
    struct Block {
        std::string text;
        Vector2 box{};
        float fullFontSize = 0, fontSize = 0;
        std::vector<TextLine> lines;
    };

    std::vector<TextLine> LinesAt(float size, float width) const;
    const Block& Fitted() const;
    void PaintLines(Painter& painter, float spread) const;

    std::string text;
    float fontSize = 72;
    float minFontSize = 0;  // Above 0, the text shrinks as far as this to fit the rectangle.
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    bool bold = false;
    float outline = 0;  // in canvas units
    Color outlineColor = Color::FromHex(0x14121f);
    mutable Block block;
};

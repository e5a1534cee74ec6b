// Sets a UI node's active children side by side, each at its own size: in one row, or in rows of `columns` from the
// top (1 makes a column). It acts at the end of every frame.
#pragma once

#include "engine/scene/Component.h"

class GridLayout : public Component {
public:
    static void Describe(Fields<GridLayout>& fields);

    void Arrange();
    Vector2 Spacing() const { return spacing; }

private:
    int columns = 0;
    Vector2 spacing{0};
    Vector2 padding{0};
    Vector2 align{0.5f};  // Where the children gather in the rectangle: (0, 1) is its top left.

    // Kept from one arrangement to the next, so that laying out each frame takes no memory.
    std::vector<RectNode*> nodes;
    std::vector<float> widths, heights;
};

/*
 * Gathers the active children that have a `RectNode`, derives column widths and row heights from
 * their sizes, and writes their transforms. Sizes are only read, so the children and the layout's
 * own rectangle must have theirs before `Arrange` runs. Each run overwrites the children's x and y
 * and leaves z alone.
 */
#include "engine/ui/GridLayout.h"

#include <numeric>

#include "engine/Scripting.h"
#include "engine/ui/RectNode.h"

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Add("columns", &GridLayout::columns)
        .Add("spacing", &GridLayout::spacing)
        .Add("padding", &GridLayout::padding)
        .Add("align", &GridLayout::align);
}

void GridLayout::Arrange() {
    nodes.clear();
    for (int i = 0; i < GetTransform()->ChildCount(); ++i) {
        const Transform& child = *GetTransform()->Child(i);
        const Ref<RectNode> node = child.GetComponent<RectNode>();
        if (node && child.ActiveSelf()) nodes.push_back(&*node);
    }
    // With no nodes `perRow` would be 0, and the divisions below would divide by it.
    if (nodes.empty()) return;

    // A column is as wide, and a row as high, as its largest node.
    const std::size_t perRow = columns > 0 ? std::min<std::size_t>(columns, nodes.size()) : nodes.size();
    widths.assign(perRow, 0.0f);
    // Rounded up: 5 nodes in rows of 2 need (5 + 1) / 2 = 3 rows.
    heights.assign((nodes.size() + perRow - 1) / perRow, 0.0f);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        widths[i % perRow] = std::max(widths[i % perRow], nodes[i]->Width());
        heights[i / perRow] = std::max(heights[i / perRow], nodes[i]->Height());
    }
    const auto offsetOf = [&](std::size_t column, std::size_t row) {
        return Vector2(std::accumulate(widths.begin(), widths.begin() + column, column * spacing.x),
                       std::accumulate(heights.begin(), heights.begin() + row, row * spacing.y));
    };

    const Bounds box = RectNode::Of(*this)->LocalBounds();
    // `offsetOf` counts a gap after every column and row, so the last one is taken off.
    const Vector2 total = offsetOf(widths.size(), heights.size()) - spacing;
    const Vector2 lowerLeft = box.min + padding + (box.Size() - 2.0f * padding - total) * align;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vector2 cell(widths[i % perRow], heights[i / perRow]), offset = offsetOf(i % perRow, i / perRow);
        // Rows count from the top but y points up: heights 30 and 20 with a gap of 10 make 60,
        // which puts the rows' lower edges at 30 and 0.
        const Vector2 cellCorner = lowerLeft + Vector2(offset.x, total.y - offset.y - cell.y);
        const Bounds area = nodes[i]->LocalBounds();
        Transform& child = *nodes[i]->GetTransform();
        // Taking off `area.min` turns the wanted lower left corner into the position of the pivot.
        child.SetLocalPosition({cellCorner + (cell - area.Size()) * align - area.min, child.LocalPosition().z});
    }
}

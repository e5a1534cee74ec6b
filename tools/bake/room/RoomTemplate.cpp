/*
 * Builds the engine's JSON for a room on a copy of its kind's "root". Pieces go in first, under
 * the parents that their legend entries choose, then the wall boxes under "walls". The last step
 * fills in the corners of the floor and the wave records, so names such as "$lowCorner" may stand
 * anywhere in the tree, a piece's object included.
 */
#include "bake/room/RoomTemplate.h"

#include <cmath>

#include "bake/room/Waves.h"

namespace bake {
namespace {

constexpr int kBarrierLayer = 8;
// As with a wall's face, a figure may overlap the foot of a prop.
constexpr double kPropBoxRise = 0.1;
// Half a path cell more than a whole one: a wall's edge then cuts a cell instead of grazing two.
constexpr double kPathMargin = 0.15;

// Five decimals drop the noise of binary fractions: 0.1 + 0.2 is written as 0.3.
Json Numbers(std::initializer_list<double> values) {
    Json numbers = Json::array();
    for (const double value : values) numbers.push_back(std::round(value * 1e5) / 1e5);
    return numbers;
}

void AddChild(Json& parent, const std::string& name, Json child) {
    Json& children = parent["children"];
    std::string key = name;
    // Keys must differ within a parent. With children "a" and "b" there, another "a" becomes
    // "a#3"; the number rises with every child added.
    if (children.contains(key)) key += "#" + std::to_string(children.size() + 1);
    children[key] = std::move(child);
}

void AddCollider(Json& object, const Json& size, const Json& offset) {
    object["layer"] = kBarrierLayer;
    object["components"]["BoxCollider"] = {{"size", size}, {"offset", offset}};
}

Json WallObject(const WallBox& box) {
    const auto [low, high] = box.area;
    Json wall = {{"position", Numbers({(low.x + high.x) / 2, (low.y + high.y) / 2, 0})}};
    if (box.isOuter) wall["tag"] = "Wall";
    AddCollider(wall, Numbers({high.x - low.x, high.y - low.y}), {0, 0});
    return wall;
}

Json Renderer(const Piece& piece, const std::string& sprite) {
    Json renderer = {{"sprite", sprite}};
    if (!piece.tint.empty()) renderer["color"] = piece.tint;
    if (piece.additive) renderer["additive"] = true;
    if (piece.tiledSize.x > 0)
        renderer.update({{"mode", "Tiled"}, {"size", Numbers({piece.tiledSize.x, piece.tiledSize.y})}});
    return renderer;
}

Json PieceObject(const Piece& piece, const Room& room) {
    // A clip takes the legend's "animated" form instead of the entry's own object. What follows is
    // written over either, so the placement wins over a position in the legend.
    Json object = piece.clip.empty() ? piece.thing.value("object", Json::object())
                                     : Fill(room.legend["animated"], {{"clip", piece.clip}});
    object["position"] = Numbers({piece.at.x, piece.at.y, piece.z});
    if (piece.turn != 0) object["rotation"] = piece.turn;
    if (piece.scale != 1) object["scale"] = Numbers({piece.scale, piece.scale});
    if (const auto sprite = room.SpritePath(piece); !sprite.empty()) {
        object["components"]["SpriteRenderer"] = Renderer(piece, sprite);
    }
    if (piece.thing.contains("box")) AddCollider(object, piece.thing["box"], {0, kPropBoxRise});
    return object;
}

}  // namespace

Json RoomTemplate(const Room& room) {
    Json root = room.Kind().at("root");
    for (const Piece& piece : room.pieces) {
        // The entry's own parent counts first, and "" means the root. Without one, a thing that
        // brings an object goes to the root and the rest under "scenery".
        const std::string parent = piece.thing.value("parent", piece.thing.contains("object") ? "" : "scenery");
        AddChild(parent.empty() ? root : root["children"][parent], piece.name, PieceObject(piece, room));
    }
    for (const WallBox& box : room.plan.WallBoxes()) AddChild(root["children"]["walls"], "wall", WallObject(box));

    const auto [low, high] = room.plan.FloorBounds();
    Json values = room.Kind();
    values["lowCorner"] = Numbers({low.x - kPathMargin, low.y - kPathMargin, 0});
    values["highCorner"] = Numbers({high.x + kPathMargin, high.y + kPathMargin, 0});
    values["waveLines"] = WaveRecords(room.source.waves, room.legend);
    return Fill(root, values);
}

}  // namespace bake

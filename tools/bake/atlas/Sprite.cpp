/*
 * Poses a drawing's figure for each frame, renders it through librsvg and trims the result.
 * FramePainter writes the pose into a copy of the element tree and turns it into SVG text once;
 * that text is then parsed again for each box that is measured or painted. Without a stated box,
 * the painter measures first and enlarges the box until the picture fits. DrawSprites gathers the
 * frames and gives them their common untrimmed frame last, when the extent of each is known.
 */
#include "bake/atlas/Sprite.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kDefaultUnit = 200;  // SVG px to the world unit
constexpr int kFirstMargin = 8;       // room for what the measured bounds leave out, such as a blur
// Half the side of the square that is measured, in pixels, with the pivot at its centre.
constexpr int kMeasuringReach = 4096;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Pose PoseOf(const std::string& part, const Drawing& drawing, int frame) {
    Pose pose;
    for (const Track& track : drawing.tracks) {
        // Shifts add and factors multiply, so the order of the tracks matters only for "show",
        // where the last one wins.
        if (std::ranges::count(track.parts, part) > 0) track.Apply(pose, frame, drawing.timing);
    }
    return pose;
}

void Strike(Element& part, const Pose& pose) {
    // A track's word on showing overrules the part's own attribute, which hides it only when it is
    // "0".
    const bool shown = pose.show == Pose::Show::AsDrawn ? part.Get("show") != "0" : pose.show == Pose::Show::Yes;
    if (!shown || pose.fade < 0.002 || std::abs(pose.scaleX * pose.scaleY) < 1e-5) {
        // An empty group takes the part's place. Its children go with it, so ForEach does not pose
        // them afterwards.
        part = {.name = "g"};
        return;
    }
    const auto pivot = part.Numbers("pivot", 2);
    // SVG applies the last transform first: the pivot moves to the origin, the part is scaled,
    // skewed and turned there, and then it moves back with the pose's offset. Appending keeps the
    // part's own transform outermost. A part without a pivot uses (0, 0).
    part.attributes["transform"] += fmt::format(
        " translate({:.3f} {:.3f}) rotate({:.3f}) skewX({:.3f}) scale({:.4f} {:.4f}) translate({} {})",
        pivot[0] + pose.x, pivot[1] + pose.y, pose.turn, pose.skew, pose.scaleX, pose.scaleY, -pivot[0], -pivot[1]);
    if (pose.fade < 1) {
        // Fading multiplies the opacity that was drawn: 0.8 at a fade of 0.5 becomes 0.400.
        const double opacity = pose.fade * ParseNumber(part.Get("opacity", "1"), part.place);
        part.attributes["opacity"] = fmt::format("{:.3f}", opacity);
    }
}

class FramePainter {
public:
    FramePainter(const Drawing& drawing, int frame, double scale) : drawing(drawing), scale(scale) {
        // Two groups wrap the figure so that tracks can move it as a whole: "self" turns about the
        // figure's pivot, and "picture" around it turns about the origin.
        Element posed{.name = "g", .attributes = {{"id", "self"}}, .children = {drawing.figure}};
        if (drawing.figure.Has("pivot")) posed.attributes["pivot"] = drawing.figure.Get("pivot");
        posed = {.name = "g", .attributes = {{"id", "picture"}}, .children = {posed}};
        posed.ForEach([&](Element& part) {
            if (part.Has("id") || part.Has("show")) Strike(part, PoseOf(part.Get("id"), drawing, frame));
            // The id has served its purpose once the part's tracks are found.
            part.attributes.erase("id");
        });
        body = posed.Xml();
    }

    Picture Paint(const Box& box) const {
        // This limit also ends the loop in PaintAll, whose box would otherwise keep growing.
        if (box.Empty() || std::max(box.width, box.height) > kLargestSprite) {
            throw SourceError(drawing.place, drawing.name + " does not fit on an atlas page");
        }
        Picture picture(box.width, box.height);
        const RsvgRectangle viewport{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};
        GError* error = nullptr;
        rsvg_handle_render_document(Parse(box).get(), picture.MakePen().get(), &viewport, &error);
        Check(error);
        return picture;
    }

    // Paints in a box that grows until nothing touches its edge.
    std::pair<Picture, Box> PaintAll() const {
        const Box measured = Measure();
        // Margins run 8, 24, 72 and so on, each added to the measured box and not to the previous
        // try.
        for (int margin = kFirstMargin;; margin *= 3) {
            const Box box = measured.Grown(margin);
            Picture picture = Paint(box);
            const Box visible = picture.VisibleBox();
            // A clear rim one pixel wide on each side shows that nothing was cut off. A picture
            // with nothing visible is accepted at the first try.
            if (visible.Empty() || visible.Within(picture.Whole().Grown(-1)) == visible) return {picture, box};
        }
    }

private:
    Box Measure() const {
        const Box all = Box().Grown(kMeasuringReach);
        const RsvgRectangle viewport{0, 0, 2 * kMeasuringReach, 2 * kMeasuringReach};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(Parse(all, true).get(), nullptr, &viewport, &ink, nullptr, &error);
        Check(error);
        if (ink.width <= 0 || ink.height <= 0) return {};
        // The ink is measured from the viewport's corner, so adding that corner's -4096 makes it
        // relative to the pivot: 4100.5 becomes 4. The extra pixel makes up for the fractions cut
        // off.
        return {static_cast<int>(ink.x) + all.x, static_cast<int>(ink.y) + all.y, static_cast<int>(ink.width) + 1,
                static_cast<int>(ink.height) + 1};
    }

    // Measuring leaves out every effect that would need a surface as large as the whole reach.
    Handle Parse(const Box& box, bool forMeasuring = false) const {
        // The view box has the same size as the viewport, so one unit outside the scaled group is
        // one pixel.
        const std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}"><style>{}</style><defs>{}</defs>)svg"
            R"svg(<g transform="scale({})">{}</g></svg>)svg",
            box.x, box.y, box.width, box.height,
            forMeasuring ? "*{opacity:1;filter:none;mask:none;clip-path:none}" : "", drawing.defs, scale, body);
        GError* error = nullptr;
        Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
        Check(error);
        return handle;
    }

    void Check(GError* error) const {
        // Takes ownership, so the error is freed even when the throw leaves this function. Null
        // means success.
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        if (error) throw SourceError(drawing.place, error->message);
    }

    // Only a reference, so the drawing must outlive the painter.
    const Drawing& drawing;
    double scale;
    std::string body;
};

int ToPixels(double length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

std::optional<Box> StatedBox(const Element& figure, double scale) {
    if (!figure.Has("box")) return {};
    const auto box = figure.Numbers("box", 4);
    return Box{ToPixels(box[0], scale), ToPixels(box[1], scale), ToPixels(box[2], scale), ToPixels(box[3], scale)};
}

std::optional<std::array<int, 4>> StatedBorder(const Element& figure, double scale) {
    if (!figure.Has("slice")) return {};
    // One number stands for the four sides, and the remainder below repeats it.
    const auto sides = figure.Numbers("slice", Split(figure.Get("slice"), " ,").size() == 1 ? 1 : 4);
    std::array<int, 4> border{};
    for (size_t i = 0; i < border.size(); ++i) border[i] = ToPixels(sides[i % sides.size()], scale);
    return border;
}

// Keeps what is visible and, so that edges filter smoothly, a transparent margin around it.
void Trim(Sprite& sprite, int margin) {
    const Box visible = sprite.picture.VisibleBox();
    // A picture with nothing visible shrinks to one pixel at its middle, since Cut needs a box
    // that is not empty.
    const Box kept = visible.Empty() ? Box{sprite.box.width / 2, sprite.box.height / 2, 1, 1}
                                     : visible.Grown(margin).Within(sprite.picture.Whole());
    sprite.picture = sprite.picture.Cut(kept);
    sprite.box = {sprite.box.x + kept.x, sprite.box.y + kept.y, kept.width, kept.height};
}

}  // namespace

std::vector<Sprite> DrawSprites(const Drawing& drawing) {
    const Element& figure = drawing.figure;
    const double unit = figure.Has("unit") ? figure.Numbers("unit", 1)[0] : kDefaultUnit;
    if (unit <= 0) throw SourceError(figure.place, "unit must be above 0");
    // With the default unit this is 270 / 200 = 1.35 pixels to an SVG px, so a length of 100
    // becomes 135.
    const double scale = kPixelsPerUnit / unit;
    const auto statedBox = StatedBox(figure, scale);
    const auto border = StatedBorder(figure, scale);

    std::vector<Sprite> sprites;
    Box frame = statedBox.value_or(Box());
    for (int i = 0; i < drawing.timing.frames; ++i) {
        Sprite sprite{drawing.isClip ? fmt::format("{}_{}", drawing.name, i) : drawing.name, drawing.name};
        const FramePainter painter(drawing, i, scale);
        std::tie(sprite.picture, sprite.box) =
            statedBox ? std::pair(painter.Paint(*statedBox), *statedBox) : painter.PaintAll();
        // Trim does not adjust the border, so a bordered sprite either keeps its stated box or is
        // cut exactly to what is visible.
        if (!border || !statedBox) Trim(sprite, border ? 0 : 1);
        sprite.border = border;
        frame = frame.Joined(sprite.box);
        sprites.push_back(std::move(sprite));
    }
    // This waits for the loop above, because a later frame may still enlarge the union.
    for (Sprite& sprite : sprites) sprite.frame = border ? sprite.box : frame;
    return sprites;
}

}  // namespace bake

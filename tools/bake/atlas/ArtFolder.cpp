/*
 * Turns SVG files, extended with class, palette and clips elements, into drawings that stand
 * alone. Reader loads all documents first, and Index then fills their lookup tables with pointers
 * into the element trees, which stay unchanged from there on: resolving works on copies. Clips are
 * read before stills, because a figure that a clip draws is not drawn again by itself. Both go
 * through Draw, which copies in what the figure refers to; a clip's tracks come from the motions
 * called in its heading and from the lines below it.
 */
#include "bake/atlas/ArtFolder.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

constexpr int kMostFrames = 240;
// Limits both uses and motion calls: depth 32 still passes, and a cycle ends with an error at 33
// instead of recursing without end.
constexpr int kDeepestUse = 32;

// Only these, directly in <svg>, become sprites by themselves; palettes, definitions and clips are
// passed over there.
const std::set<std::string> kShapes = {"g", "use", "path", "rect", "circle", "ellipse", "line", "polygon", "polyline"};
const std::set<std::string> kColourAttributes = {"fill", "stroke", "color", "stop-color", "flood-color"};

// A heading of a <clips> block with the lines below it.
struct Section {
    Line heading;
    std::vector<Line> body;
};

struct Document {
    Element root;
    std::map<std::string, const Element*> outer;  // directly in <svg> or <defs>
    std::map<std::string, const Element*> parts;  // deeper; figures may share these ids
    std::map<std::string, const Element*> classes;
    std::map<std::string, std::string> colours;
    std::map<std::string, Section> motions;
    std::vector<Section> clips;
};

// Each line belongs to the nearest heading above it. SplitLines drops lines without words, so
// words[0] exists.
std::vector<Section> ReadSections(const Element& block) {
    static const std::set<std::string> kHeadings = {"motion", "loop", "once", "still"};
    std::vector<Section> sections;
    for (Line& line : SplitLines(block.text, block.place)) {
        if (kHeadings.contains(line.words[0])) {
            if (line.words.size() < 2) throw SourceError(line.place, "a name is missing");
            sections.push_back({std::move(line)});
        } else if (sections.empty()) {
            throw SourceError(line.place, "expected motion, loop, once or still");
        } else {
            sections.back().body.push_back(std::move(line));
        }
    }
    return sections;
}

void Index(Document& document) {
    document.root.ForEach([&](const Element& element) {
        for (const Element& child : element.children) {
            const bool isOuter = element.name == "svg" || element.name == "defs";
            auto& table = child.name == "class" ? document.classes : isOuter ? document.outer : document.parts;
            // emplace keeps the first of two equal ids. The second is an error only directly in
            // <svg> or <defs>; deeper down, a lookup finds the first.
            if (child.Has("id") && !table.emplace(child.Get("id"), &child).second && isOuter) {
                throw SourceError(child.place, "a second '" + child.Get("id") + "'");
            }
        }
        if (element.name == "palette") document.colours.insert(element.attributes.begin(), element.attributes.end());
        if (element.name != "clips") return;
        for (Section& section : ReadSections(element)) {
            // A copy, since the section is moved into its table while the heading still serves as
            // key and for the message.
            const Line heading = section.heading;
            if (heading.words[0] != "motion") {
                document.clips.push_back(std::move(section));
            } else if (!document.motions.emplace(heading.words[1], std::move(section)).second) {
                throw SourceError(heading.place, "a second motion '" + heading.words[1] + "'");
            }
        }
    });
}

class Reader {
public:
    Reader(const std::vector<fs::path>& own, const std::vector<fs::path>& shared) : ownCount(own.size()) {
        for (const auto& file : own) documents.push_back({Element::Load(file)});
        for (const auto& file : shared) documents.push_back({Element::Load(file)});
        // Runs once the vector has stopped growing, as growth could copy the documents and leave
        // the tables pointing into the old ones.
        for (Document& document : documents) Index(document);
    }

    std::vector<Drawing> Drawings() const {
        std::vector<Drawing> drawings;
        std::set<const Element*> figures;
        // The clips of all own files come before any still, because a clip may draw a figure from
        // another file.
        for (size_t i = 0; i < ownCount; ++i) {
            for (const Section& clip : documents[i].clips) drawings.push_back(ReadClip(clip, figures));
        }
        for (size_t i = 0; i < ownCount; ++i) {
            for (const Element& element : documents[i].root.children) {
                // Figures are compared by address, since two files may use the same id.
                if (!kShapes.contains(element.name) || figures.contains(&element)) continue;
                if (!element.Has("id")) throw SourceError(element.place, "a sprite needs an id");
                drawings.push_back(Draw(element.Get("id"), element, element.place));
            }
        }
        return drawings;
    }

private:
    // Expects a place in one of the loaded files.
    const Document& DocumentAt(const Place& place) const {
        return *std::ranges::find(documents, place.file, [](const Document& d) { return d.root.place.file; });
    }

    template <class T>
    const T* Find(std::map<std::string, T> Document::*table, const std::string& name, const Place& from) const {
        // The near file wins over the order of the documents. Null means that no document has the
        // name.
        if (const auto& near = DocumentAt(from).*table; near.contains(name)) return &near.at(name);
        for (const Document& document : documents) {
            if ((document.*table).contains(name)) return &(document.*table).at(name);
        }
        return nullptr;
    }

    const Element& ElementNamed(const std::string& id, const Place& from) const {
        // Outer ids of all documents are tried before deeper ones, even before a deeper one in the
        // same file.
        const auto* element = Find(&Document::outer, id, from);
        if (!element) element = Find(&Document::parts, id, from);
        if (!element) throw SourceError(from, "nothing has the id '" + id + "'");
        return **element;
    }

    void FillIn(Element& element) const {
        for (const auto& name : Split(element.Get("class"))) {
            const auto* preset = Find(&Document::classes, name, element.place);
            if (!preset) throw SourceError(element.place, "no class is called '" + name + "'");
            for (const auto& attribute : (*preset)->attributes) {
                // insert leaves existing keys alone, so the element's own attributes win over its
                // classes, and an earlier class over a later one.
                if (attribute.first != "id") element.attributes.insert(attribute);
            }
        }
        for (auto& [key, value] : element.attributes) {
            if (!kColourAttributes.contains(key)) continue;
            if (const auto* colour = Find(&Document::colours, value, element.place)) value = *colour;
            // "#ffcc00" and "url(#sky)" hold other characters and pass. A bare word that is still
            // here after the palette lookup must be a keyword.
            const bool isName = std::ranges::all_of(value, [](unsigned char c) { return std::isalnum(c); });
            static const std::set<std::string> kKeywords = {"none", "white", "black", "currentColor", "inherit"};
            if (isName && !kKeywords.contains(value)) {
                throw SourceError(element.place, "the palette has no colour '" + value + "'");
            }
        }
    }

    // The depth grows when a use is followed, not with the nesting of children, so a deeply nested
    // figure does not reach the limit.
    Element Resolve(Element element, int depth = 0) const {
        if (depth > kDeepestUse) throw SourceError(element.place, "this uses itself");
        FillIn(element);
        for (Element& child : element.children) {
            if (element.name == "clipPath") {
                // A group is not allowed here, so a use gives way to the shape that it names.
                if (child.name == "use") child = ElementNamed(child.Get("href", "#").substr(1), child.place);
            }
            child = Resolve(std::move(child), depth);
        }
        if (element.name == "use") {
            const Element& used = ElementNamed(element.Get("href", "#").substr(1), element.place);
            element.name = "g";
            element.attributes.erase("href");
            // SVG applies x and y inside the transform of the use, so the translation goes last:
            // "scale(2)" with x 3 becomes "scale(2) translate(3 0)".
            element.attributes["transform"] +=
                " translate(" + element.Get("x", "0") + " " + element.Get("y", "0") + ")";
            element.children = {Resolve(used, depth + 1)};
            // Otherwise a track for this id would move the part twice.
            if (used.Get("id") == element.Get("id")) element.children[0].attributes.erase("id");
        }
        return element;
    }

    void GatherDefs(const Element& user, std::map<std::string, Element>& defs) const {
        user.ForEach([&](const Element& element) {
            for (const auto& [key, value] : element.attributes) {
                const size_t url = value.find("url(#");
                if (url == value.npos && key != "href") continue;
                // "url(#glow)" is cut to "glow) ?", whose first word is "glow". The added "?"
                // makes sure that front() has a word even when the id is empty.
                const std::string id = Split(value.substr(value.find('#') + 1) + " ?", ") ").front();
                if (defs.contains(id)) continue;
                // The definition is stored before its own references are followed, so definitions
                // that refer to each other do not recurse forever. std::map keeps the reference
                // valid while the recursion inserts more.
                GatherDefs(defs[id] = Resolve(ElementNamed(id, element.place)), defs);
            }
        });
    }

    Drawing Draw(const std::string& name, const Element& source, const Place& place) const {
        // Outside its <svg> the figure would lose what it inherits from there, such as a stroke
        // width. The root is that of the figure's file, which may differ from the clip's.
        Element inherited = DocumentAt(source.place).root;
        inherited.children.clear();
        FillIn(inherited);
        for (const char* key : {"id", "width", "height", "viewBox"}) inherited.attributes.erase(key);

        Drawing drawing{name, place, Resolve(source)};
        // merge adds only missing keys, so the figure's own attributes win over inherited ones.
        drawing.figure.attributes.merge(inherited.attributes);
        std::map<std::string, Element> defs;
        GatherDefs(drawing.figure, defs);
        for (const auto& [id, def] : defs) drawing.defs += def.Xml();
        return drawing;
    }

    // A call is NAME, then any of @part (stands in for "self"), *gain and ~lag.
    std::vector<Track> CallMotion(const std::string& call, const Place& from, int depth) const {
        if (depth > kDeepestUse) throw SourceError(from, "this motion uses itself");
        // For "sway@armL,armR*0.5~3" this gives "armL,armR", "0.5" and "3". When a mark is
        // missing, npos + 1 wraps to 0 and selects the fallback.
        const auto argument = [&](char mark, const char* fallback) -> std::string {
            const size_t begin = call.find(mark) + 1;
            return begin == 0 ? fallback : call.substr(begin, call.find_first_of("@*~", begin) - begin);
        };
        const std::string name = call.substr(0, call.find_first_of("@*~"));
        const Section* motion = Find(&Document::motions, name, from);
        if (!motion) throw SourceError(from, "no motion is called '" + name + "'");

        auto tracks = ReadTracks(*motion, 2, depth + 1);
        for (Track& track : tracks) {
            // Nested calls combine: a call with *0.5 inside a motion that is called with *2 ends
            // at its original gain, while lags add up.
            track.gain *= ParseNumber(argument('*', "1"), from);
            track.lag += ParseNumber(argument('~', "0"), from);
            // Tracks that name other parts keep them. Without an @ the fallback puts "self" back,
            // so a caller further out can still replace it.
            if (std::erase(track.parts, "self") == 0) continue;
            for (const auto& part : Split(argument('@', "self"), ",")) track.parts.push_back(part);
        }
        return tracks;
    }

    // firstCall is the index of the first heading word that calls a motion: 2 after "motion NAME",
    // 3 after "still NAME FIGURE", 4 after "loop NAME FRAMES FIGURE".
    std::vector<Track> ReadTracks(const Section& section, size_t firstCall, int depth = 0) const {
        std::vector<Track> tracks;
        for (size_t i = firstCall; i < section.heading.words.size(); ++i) {
            const auto called = CallMotion(section.heading.words[i], section.heading.place, depth);
            tracks.insert(tracks.end(), called.begin(), called.end());
        }
        for (const Line& line : section.body) tracks.emplace_back(line);
        return tracks;
    }

    Drawing ReadClip(const Section& section, std::set<const Element*>& figures) const {
        const auto& [place, words] = section.heading;
        const bool isClip = words[0] != "still";
        const size_t figureWord = isClip ? 3 : 2;
        if (words.size() <= figureWord) {
            throw SourceError(place, "expected " + words[0] + (isClip ? " NAME FRAMES FIGURE" : " NAME FIGURE"));
        }
        const double frames = isClip ? ParseNumber(words[2], place) : 1;
        if (frames < 1 || frames > kMostFrames) throw SourceError(place, "a clip cannot have " + words[2] + " frames");
        if (isClip && std::ranges::count(words[1], '_') != 1) {
            throw SourceError(place, "a clip is named PREFIX_NAME, with no other '_'");
        }

        const Element& figure = ElementNamed(words[figureWord], place);
        figures.insert(&figure);
        Drawing drawing = Draw(words[1], figure, place);
        drawing.isClip = isClip;
        drawing.timing = {static_cast<int>(frames), words[0] == "loop"};
        drawing.tracks = ReadTracks(section, figureWord + 1);
        // Comes last, as it needs the ids of copied-in parts and the part names that the motion
        // calls have filled in.
        CheckParts(drawing);
        return drawing;
    }

    static void CheckParts(Drawing& drawing) {
        std::set<std::string> ids = {"self", "picture"};
        drawing.figure.ForEach([&](const Element& element) { ids.insert(element.Get("id")); });
        for (Track& track : drawing.tracks) {
            for (std::string& part : track.parts) {
                // A trailing "?" marks a part that the figure may lack, so that one motion can
                // serve different figures. The mark is removed here.
                if (part.ends_with('?')) {
                    part.pop_back();
                } else if (!ids.contains(part)) {
                    throw SourceError(track.place, "the figure of " + drawing.name + " has no part '" + part + "'");
                }
            }
        }
    }

    // The own files, then the shared ones: Find searches in this order, and ownCount marks where
    // the shared ones begin.
    std::vector<Document> documents;
    size_t ownCount;
};

}  // namespace

std::vector<Drawing> ReadArtFolder(const std::vector<fs::path>& own, const std::vector<fs::path>& shared) {
    return Reader(own, shared).Drawings();
}

}  // namespace bake

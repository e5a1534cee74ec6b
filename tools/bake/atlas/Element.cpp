/*
 * Parses an XML file with expat into a tree of elements, and writes such a tree back out as text.
 * The parser's callbacks share one Reader, whose stack holds the elements that are still open; an
 * element moves into its parent when it closes. Malformed XML and wrong number lists are reported
 * with the place where they were written.
 */
#include "bake/atlas/Element.h"

#include <expat.h>

#include <memory>

namespace bake {
namespace {

struct Reader {
    fs::path file;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser{XML_ParserCreate("UTF-8"), XML_ParserFree};
    // Starts with one nameless element, so that the root too has a parent to move into when it
    // closes.
    std::vector<Element> open{1};

    Place Here() const { return {file, static_cast<int>(XML_GetCurrentLineNumber(parser.get()))}; }

    static void Open(void* data, const char* name, const char** attributes) {
        auto& self = *static_cast<Reader*>(data);
        Element& element = self.open.emplace_back(Element{.name = name, .place = self.Here()});
        for (; *attributes; attributes += 2) {
            const std::string key = attributes[0];
            // Dropping the namespace prefix here lets later code look for "href" alone.
            if (!key.starts_with("xmlns")) element.attributes[key == "xlink:href" ? "href" : key] = attributes[1];
        }
    }

    static void Close(void* data, const char*) {
        auto& open = static_cast<Reader*>(data)->open;
        open[open.size() - 2].children.push_back(std::move(open.back()));
        open.pop_back();
    }

    static void Text(void* data, const char* text, int length) {
        static_cast<Reader*>(data)->open.back().text.append(text, length);
    }
};

std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<' || c == '&' || c == '"') {
            // A character's number works in attributes and text alike: '<' becomes "&#60;".
            escaped += "&#" + std::to_string(c) + ";";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

Element Element::Load(const fs::path& file) {
    const std::string xml = ReadFile(file);
    Reader reader{file};
    XML_Parser parser = reader.parser.get();
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(parser, Reader::Open, Reader::Close);
    XML_SetCharacterDataHandler(parser, Reader::Text);
    if (XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), true) != XML_STATUS_OK) {
        throw SourceError(reader.Here(), XML_ErrorString(XML_GetErrorCode(parser)));
    }
    // A parse that succeeds has exactly one root, and it is the nameless element's first child.
    return std::move(reader.open.front().children.front());
}

std::string Element::Get(const std::string& attribute, const std::string& fallback) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? fallback : found->second;
}

std::vector<double> Element::Numbers(const std::string& attribute, size_t count) const {
    if (!Has(attribute)) return std::vector<double>(count);
    std::vector<double> numbers;
    for (const auto& word : Split(Get(attribute), " ,")) numbers.push_back(ParseNumber(word, place));
    if (numbers.size() != count) throw SourceError(place, attribute + " takes " + std::to_string(count) + " numbers");
    return numbers;
}

std::string Element::Xml() const {
    std::string xml = "<" + name;
    for (const auto& [key, value] : attributes) xml += " " + key + "=\"" + Escape(value) + "\"";
    // Text goes ahead of the children wherever it stood: "<a>x<b/>y</a>" comes out as
    // "<a>xy<b></b></a>".
    xml += ">" + Escape(text);
    for (const Element& child : children) xml += child.Xml();
    return xml + "</" + name + ">";
}

}  // namespace bake

// An XML element that remembers where it was written.
#pragma once

#include <map>

#include "bake/Source.h"

namespace bake {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string text;
    Place place;

    static Element Load(const fs::path& file);

    bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
    std::string Get(const std::string& attribute, const std::string& fallback = "") const;
    // The attribute as exactly `count` numbers; zeros when it is absent.
    std::vector<double> Numbers(const std::string& attribute, size_t count) const;
    std::string Xml() const;

    // Visits this element and all below it, parents first.
    void ForEach(const auto& visit) const {
        visit(*this);
        for (const Element& child : children) child.ForEach(visit);
    }
    void ForEach(const auto& visit) {
        visit(*this);
        for (Element& child : children) child.ForEach(visit);
    }
};

}  // namespace bake

/*
 * Reads typed values from one JSON node and turns a mismatch into a ContentError that carries the
 * node's place. Items and Members hand out child values that extend the place and pass on the
 * origin, so an error deep in a tree names its whole path. The JSON is only pointed to, so the
 * tree must outlive each ContentValue made from it and the reference that Text returns.
 */
#include "engine/resources/ContentValue.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"

bool ContentValue::IsNull() const {
    return json->is_null();
}

bool ContentValue::IsNumber() const {
    return json->is_number();
}

bool ContentValue::IsText() const {
    return json->is_string();
}

bool ContentValue::IsList() const {
    return json->is_array();
}

bool ContentValue::Bool() const {
    if (!json->is_boolean()) Fail("expected true or false");
    return json->get<bool>();
}

int ContentValue::Int() const {
    // The two conversions differ when a number does not fit an int: 3000000000 wraps as an int but
    // not as a double, and so is refused. A number written as 2.0 already fails the first test.
    if (!json->is_number_integer() || json->get<int>() != json->get<double>()) Fail("expected a whole number");
    return json->get<int>();
}

float ContentValue::Float() const {
    if (!IsNumber()) Fail("expected a number");
    return json->get<float>();
}

const std::string& ContentValue::Text() const {
    if (!IsText()) Fail("expected a text");
    return json->get_ref<const std::string&>();
}

std::vector<ContentValue> ContentValue::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<ContentValue> items;
    // The size is taken before the item is added, so it is the item's own index: the first one in
    // "shots" stands at "shots[0]".
    for (const auto& item : *json) items.emplace_back(item, fmt::format("{}[{}]", where, items.size()), origin);
    return items;
}

std::vector<std::pair<std::string, ContentValue>> ContentValue::Members() const {
    if (!json->is_object()) Fail("expected { ... }");
    std::vector<std::pair<std::string, ContentValue>> members;
    for (const auto& member : json->items()) {
        members.emplace_back(member.key(), ContentValue(member.value(), where + "." + member.key(), origin));
    }
    return members;
}

std::vector<float> ContentValue::Numbers(std::size_t least, std::size_t most) const {
    if (!IsList() || json->size() < least || json->size() > most) {
        Fail(least == most ? fmt::format("expected a list of {} numbers", least)
                           : fmt::format("expected a list of {} to {} numbers", least, most));
    }
    std::vector<float> numbers;
    for (const auto& item : *json) {
        if (!item.is_number()) Fail("expected only numbers");
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

Ref<SceneMember> ContentValue::Target() const {
    const std::string& path = Text();
    Ref<SceneMember> target;
    if (path.starts_with('@')) {
        // Exists is asked first because Load would also report a missing template to Faults, on
        // top of the error thrown below.
        if (Templates::Exists(path.substr(1))) target = Templates::Load(path.substr(1));
    } else if (origin) {
        target = origin->GetTransform()->Find(path);
    }
    if (!target) Fail(fmt::format("no object \"{}\"", path));
    return target;
}

void ContentValue::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", where, problem));
}

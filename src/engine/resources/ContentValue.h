// One JSON value of a template, with the place where it stands, so that a mistake in it can say where it is.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class SceneMember;

// "prefabs/level/door: DoorLamp.periud: no such field"
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentValue {
public:
    // `from` is the object from which references are followed; it is empty outside templates.
    ContentValue(const nlohmann::ordered_json& value, std::string place, Ref<SceneMember> from = {})
        : json(&value), where(std::move(place)), origin(from) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;

    // Each throws a ContentError when the value is of another kind.
    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;
    std::vector<ContentValue> Items() const;
    std::vector<std::pair<std::string, ContentValue>> Members() const;

    // A list of `least` to `most` numbers.
    std::vector<float> Numbers(std::size_t least, std::size_t most) const;

    // The object that the text names: ".", "body/hand", "../lamp", or a template as "@prefabs/common/coin".
    Ref<SceneMember> Target() const;

    const std::string& Place() const { return where; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const nlohmann::ordered_json* json;
    std::string where;
    Ref<SceneMember> origin;
};

// How a component or a record declares the fields that content may set. The one declaration serves loading, cloning
// and checking:
//     static void Describe(Fields<Turret>& fields) {
//         fields.Inherit<Enemy>().Add("range", &Turret::range).Add("shot", &Turret::shot, Names::Template);
//     }
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/resources/ContentValue.h"
#include "engine/resources/EnumNames.h"
#include "engine/scene/SceneMember.h"

// What a text field (or a list of texts) names, so that the content check can see that it exists.
enum class Names { Nothing, Template, Atlas, Sound, Text };

// Each object and component of an original, with its copy.
using CloneMap = std::vector<std::pair<Object*, Object*>>;

// Teaches Fields a type: a static `Read(const ContentValue&, Value&)`, and, if the type holds Refs, a static
// `Relink(Value&, const CloneMap&)`.
template <class Value>
struct FieldType;

struct FieldOperations {
    void (*read)(const ContentValue& content, void* field);
    void (*copy)(const void* from, void* to, const CloneMap& copies);
};

struct FieldEntry {
    std::string_view name;
    void* address;
    const FieldOperations* operations;
    Names names;
};
using FieldList = std::vector<FieldEntry>;

// Sets the listed fields from a JSON object; a member that is not listed is a ContentError.
void ReadFields(const ContentValue& content, const FieldList& fields);

template <class Value>
void RelinkField(Value& value, const CloneMap& copies) {
    if constexpr (requires { FieldType<Value>::Relink(value, copies); }) FieldType<Value>::Relink(value, copies);
}

template <class Value>
inline constexpr FieldOperations fieldOperations{
    [](const ContentValue& content, void* field) { FieldType<Value>::Read(content, *static_cast<Value*>(field)); },
    [](const void* from, void* to, const CloneMap& copies) {
        if (from != to) *static_cast<Value*>(to) = *static_cast<const Value*>(from);
        RelinkField(*static_cast<Value*>(to), copies);
    }};

template <class T>
class Fields;

// Lists the fields of `object` by its own Describe, or else by the one that it inherits.
template <class T>
void ListFields(T& object, FieldList& list) {
    [&]<class Declarer>(void (*describe)(Fields<Declarer>&)) {
        Fields<Declarer> fields(object, list);
        describe(fields);
    }(&T::Describe);
}

template <class T>
class Fields {
public:
    Fields(T& described, FieldList& entries) : object(described), list(entries) {}

    template <class Value, class Declarer>
    Fields& Add(std::string_view name, Value Declarer::*member, Names names = Names::Nothing) {
        list.push_back({name, &(object.*member), &fieldOperations<Value>, names});
        return *this;
    }

    // Adds the fields of a base class.
    template <class Base>
    Fields& Inherit() {
        ListFields(static_cast<Base&>(object), list);
        return *this;
    }

private:
    T& object;
    FieldList& list;
};

// ---- The types that a field may have, and how content writes them.

void ReadPlainField(const ContentValue& content, bool& value);
void ReadPlainField(const ContentValue& content, int& value);
void ReadPlainField(const ContentValue& content, std::uint8_t& value);
void ReadPlainField(const ContentValue& content, float& value);
void ReadPlainField(const ContentValue& content, std::string& value);
void ReadPlainField(const ContentValue& content, Vector2& value);  // [x, y], or one number for both.
void ReadPlainField(const ContentValue& content, Vector3& value);  // [x, y, z], or as a Vector2, leaving z alone.
void ReadPlainField(const ContentValue& content, Vector4& value);  // [x, y, z, w], or one number for all.
void ReadPlainField(const ContentValue& content, Color& value);    // "#rrggbb", "#rrggbbaa" or [r, g, b, a].
int ReadEnumField(const ContentValue& content, std::span<const std::string_view> names);

template <class Value>
struct FieldType {
    static void Read(const ContentValue& content, Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            value = static_cast<Value>(ReadEnumField(content, enumNames<Value>));
        } else if constexpr (isRecord) {
            ReadFields(content, FieldsOf(value));
        } else {
            ReadPlainField(content, value);
        }
    }

    static void Relink([[maybe_unused]] Value& value, [[maybe_unused]] const CloneMap& copies) {
        if constexpr (isRecord) {
            for (const FieldEntry& field : FieldsOf(value))
                field.operations->copy(field.address, field.address, copies);
        }
    }

private:
    // Any copyable class with a Describe of its own.
    static constexpr bool isRecord = requires { &Value::Describe; };

    static FieldList FieldsOf(Value& record) {
        FieldList fields;
        ListFields(record, fields);
        return fields;
    }
};

// The path of an object (see ContentValue::Target), which stands for the object or for its first component of class T.
template <class T>
struct FieldType<Ref<T>> {
    static void Read(const ContentValue& content, Ref<T>& value) {
        if (content.IsNull()) {
            value = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            value = content.Target()->GetSceneObject();
        } else {
            value = content.Target()->GetComponent<T>();
            if (!value) content.Fail("that object has no component of the kind needed");
        }
    }

    static void Relink(Ref<T>& value, const CloneMap& copies) {
        if (!value) return;
        for (const auto& [original, copy] : copies) {
            if (original->Id() != value.Id()) continue;
            value = Ref<Object>(copy).As<T>();
            return;
        }
    }
};

template <class Item>
struct FieldType<std::vector<Item>> {
    static void Read(const ContentValue& content, std::vector<Item>& list) {
        list.clear();
        for (const ContentValue& item : content.Items()) FieldType<Item>::Read(item, list.emplace_back());
    }

    static void Relink(std::vector<Item>& list, const CloneMap& copies) {
        for (Item& item : list) RelinkField(item, copies);
    }
};

template <class Item, class Order>
struct FieldType<std::map<std::string, Item, Order>> {
    static void Read(const ContentValue& content, std::map<std::string, Item, Order>& table) {
        table.clear();
        for (const auto& [key, item] : content.Members()) FieldType<Item>::Read(item, table[key]);
    }

    static void Relink(std::map<std::string, Item, Order>& table, const CloneMap& copies) {
        for (auto& entry : table) RelinkField(entry.second, copies);
    }
};

template <class Item>
struct FieldType<std::optional<Item>> {
    static void Read(const ContentValue& content, std::optional<Item>& value) {
        value.reset();
        if (!content.IsNull()) FieldType<Item>::Read(content, value.emplace());
    }

    static void Relink(std::optional<Item>& value, const CloneMap& copies) {
        if (value) RelinkField(*value, copies);
    }
};

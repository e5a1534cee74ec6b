/*
 * Builds a template in three passes. Parse and Expand merge the file with all that it extends into
 * one JSON tree; AddObject walks that tree, making parents before children and attaching their
 * components; ReadComponent then fills the components' fields. Each UnreadComponent points into
 * the tree, which must therefore stay alive and unchanged until the last pass is done. The objects
 * are handed out only if all passes succeed.
 */
#include "engine/resources/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

namespace {

// "lamp#2" is a second child or component called "lamp".
std::string WithoutNumber(const std::string& key) {
    return key.substr(0, key.find('#'));
}

// Lays `changes` over `base`: objects member by member, anything else whole. Nulls stay, to be read as "none".
void Overlay(nlohmann::ordered_json& base, const nlohmann::ordered_json& changes) {
    if (!base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    // A key that is new to the base is created as null, which the recursive call replaces whole; a
    // key that both have keeps its position in the base's order.
    for (const auto& change : changes.items()) Overlay(base[change.key()], change.value());
}

}  // namespace

TemplateBuilder::Objects TemplateBuilder::Build(const std::string& path) {
    TemplateBuilder builder;
    const Json root = builder.Parse(path);
    try {
        builder.AddObject(root, path.substr(path.rfind('/') + 1), path + ": ", {});
        for (const UnreadComponent& unread : builder.unreadComponents) ReadComponent(unread);
    } catch (const ContentError&) {
        // If the mistake was inherited, the file that has it throws instead.
        for (const std::string& extended : builder.extendedFiles) Build(extended);
        // Reached only when each extended file builds by itself, so the mistake lies in this file
        // or in how it changes them.
        throw;
    }
    return std::move(builder.objects);
}

TemplateBuilder::Json TemplateBuilder::Parse(const std::string& path) {
    const auto text = Resources::ReadText(path);
    if (!text) throw ContentError(path + ": cannot be read");
    Json root;
    try {
        // The last two arguments make parse throw on a mistake and skip comments in the text.
        root = Json::parse(*text, nullptr, true, true);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
    openFiles.push_back(path);
    root = Expand(std::move(root), path);
    openFiles.pop_back();
    return root;
}

TemplateBuilder::Json TemplateBuilder::Expand(Json node, const std::string& path) {
    // Children are merged with their own bases before this node is laid over its base. Parse
    // returns that base already expanded, so Overlay works on two finished trees.
    if (node.contains("children") && node["children"].is_object()) {
        for (Json& child : node["children"]) child = Expand(std::move(child), path);
    }
    if (!node.contains("extends")) return node;

    const ContentValue extends(node["extends"], path + ": extends");
    const std::string basePath = extends.Text();
    if (!Resources::HasText(basePath)) extends.Fail(fmt::format("no template \"{}\"", basePath));
    // Only files still being parsed count: two children may extend the same template, but A
    // extending B extending A is refused.
    if (std::ranges::count(openFiles, basePath)) extends.Fail(fmt::format("\"{}\" would contain itself", basePath));
    if (!std::ranges::count(extendedFiles, basePath)) extendedFiles.push_back(basePath);

    Json base = Parse(basePath);
    // The base's name is not inherited; unless the node sets one, the object is called after its
    // file or its key.
    if (base.contains("name")) base.erase("name");
    node.erase("extends");
    Overlay(base, node);
    return base;
}

// `place` ends in ": " for the root and in "/" below it.
void TemplateBuilder::AddObject(const Json& node, const std::string& name, const std::string& place,
                                Ref<Transform> parent) {
    // For the root, "door: " stays as it is; below it, "door: body/" becomes "door: body: ".
    const std::string prefix = parent ? place.substr(0, place.size() - 1) + ": " : place;
    if (!node.is_object()) throw ContentError(prefix + "expected { ... }");

    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(name, true));
    const Ref<Transform> transform = object.GetTransform();
    transform->SetParent(parent, Keep::Local);

    // The vector passed in supplies z when content gives none: a scale of 2 becomes (2, 2, 1), and
    // a position of [3, 4] becomes (3, 4, 0).
    const auto readVector = [](const ContentValue& value, Vector3 vector) {
        ReadPlainField(value, vector);
        return vector;
    };
    for (const auto& member : node.items()) {
        const std::string& key = member.key();
        const ContentValue value(member.value(), prefix + key);
        if (key == "name") {
            object.name = value.Text();
        } else if (key == "tag") {
            object.tag = value.Text();
        } else if (key == "layer") {
            if (value.Int() < 0 || value.Int() > 31) value.Fail("expected a number from 0 to 31");
            object.layer = value.Int();
        } else if (key == "active") {
            object.activeSelf = value.Bool();
        } else if (key == "position") {
            transform->SetLocalPosition(readVector(value, Vector3(0)));
        } else if (key == "rotation") {
            transform->SetLocalRotation(value.Float());
        } else if (key == "scale") {
            transform->SetLocalScale(readVector(value, Vector3(1)));
        } else if (key != "components" && key != "children") {
            value.Fail("no such property of an object");
        } else if (!member.value().is_object()) {
            value.Fail("expected { ... }");
        }
    }

    // This waits until the loop is done, so the object's own properties are set first, whatever
    // the order of the JSON members.
    if (node.contains("components")) AddComponents(object, node["components"], prefix);
    if (!node.contains("children")) return;
    for (const auto& child : node["children"].items()) {
        // With a null, an extending template drops a child that it would otherwise inherit.
        if (child.value().is_null()) continue;
        AddObject(child.value(), WithoutNumber(child.key()), place + child.key() + "/", transform);
    }
}

void TemplateBuilder::AddComponents(SceneObject& object, const Json& components, const std::string& place) {
    for (const auto& entry : components.items()) {
        if (entry.value().is_null()) continue;
        const ComponentType* type = ComponentType::Find(WithoutNumber(entry.key()));
        if (!type) throw ContentError(place + entry.key() + ": no such component");
        // Attach comes now and the fields later, so that a reference can find a component on an
        // object further down the tree.
        unreadComponents.push_back({&object.Attach(*type), &entry.value(), place + entry.key()});
    }
}

void TemplateBuilder::ReadComponent(const UnreadComponent& unread) {
    Component& component = *unread.component;
    bool enabled = true;
    FieldList fields;
    component.GetComponentType().describe(component, fields);
    fields.push_back({"enabled", &enabled, &fieldOperations<bool>, Names::Nothing});
    ReadFields(ContentValue(*unread.fields, unread.place, &component), fields);
    // Applied last because SetEnabled calls World::UpdateRunning at once, and the fields must be
    // filled by then.
    component.SetEnabled(enabled);
}

// Turns the JSON text of a template, with all that it extends, into objects.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/SceneObject.h"

class TemplateBuilder {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;  // The root first.

    // Throws a ContentError that names the file and the place of the first mistake.
    static Objects Build(const std::string& path);

private:
    using Json = nlohmann::ordered_json;

    // Fields are read once all objects exist, since they may refer to any of them.
    struct UnreadComponent {
        Component* component;
        const Json* fields;
        std::string place;
    };

    Json Parse(const std::string& path);
    Json Expand(Json node, const std::string& path);
    void AddObject(const Json& node, const std::string& name, const std::string& place, Ref<Transform> parent);
    void AddComponents(SceneObject& object, const Json& components, const std::string& place);
    static void ReadComponent(const UnreadComponent& unread);

    std::vector<std::string> openFiles;
    std::vector<std::string> extendedFiles;
    std::vector<UnreadComponent> unreadComponents;
    Objects objects;
};

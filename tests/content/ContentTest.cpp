#include "content/ContentTest.h"

#include "engine/render/Atlas.h"

std::map<std::string, Ref<SceneObject>> ContentTest::LoadAll() {
    std::map<std::string, Ref<SceneObject>> loaded;
    for (const char* folder : {"prefabs", "scenes"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            if (const Ref<SceneObject> root = Templates::Load(path)) loaded[path] = root;
        }
    }
    EXPECT_FALSE(loaded.empty());
    return loaded;
}

void ContentTest::ExpectExists(Names kind, const std::string& name, const std::string& place) {
    const auto expect = [&](bool exists, std::string_view what) {
        if (!exists) ADD_FAILURE() << fmt::format("{}: no {} \"{}\"", place, what, name);
    };
    switch (kind) {
        case Names::Nothing: return;
        case Names::Template: return expect(Templates::Exists(name), "template");
        case Names::Atlas: return expect(Atlas::Exists(name), "atlas");
        case Names::Sound: return expect(std::filesystem::exists(Resources::File("audio/" + name + ".wav")), "sound");
        case Names::Text: return expect(GAssetMgr::HasIntStr(name), "text");
    }
}

FieldList ContentTest::FieldsOf(const SceneObject& object) {
    FieldList fields;
    for (const auto& component : object.AllComponents()) component->GetComponentType().describe(*component, fields);
    return fields;
}

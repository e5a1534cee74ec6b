/*
 * Helpers that the content tests share: they load the game's resources, check that a name leads to
 * something, and read a component's described fields. Failures are recorded without ending the
 * test, so one run can report many broken names.
 */
#include "content/ContentTest.h"

#include "engine/render/Atlas.h"

std::map<std::string, Ref<SceneObject>> ContentTest::LoadAll() {
    std::map<std::string, Ref<SceneObject>> loaded;
    for (const char* folder : {"prefabs", "scenes"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            // A file that yields no root is left out, so callers may use each root unchecked.
            if (const Ref<SceneObject> root = Templates::Load(path)) loaded[path] = root;
        }
    }
    // With nothing loaded, the callers' loops would check nothing and pass.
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

FieldList ContentTest::FieldsOf(Component& component) {
    FieldList fields;
    component.GetComponentType().describe(component, fields);
    return fields;
}

std::string ContentTest::TextField(Component& component, std::string_view name) {
    const FieldList fields = FieldsOf(component);
    const auto field = std::ranges::find(fields, name, &FieldEntry::name);
    // A missing field and one that holds no string both end as an empty text.
    const std::string* text = field == fields.end() ? nullptr : ValueOf<std::string>(*field);
    return text ? *text : "";
}

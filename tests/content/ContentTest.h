// The fixture of the content check: the game's tables, templates and scenes, loaded as the game loads them. Whatever
// the loaders report as missing or broken fails the test.
#pragma once

#include "game/core/data/GAssetMgr.h"
#include "support/GameTest.h"

class ContentTest : public GameTest {
protected:
    // Every template and scene that loads, by resource path.
    static std::map<std::string, Ref<SceneObject>> LoadAll();

    // `place` says who names it.
    static void ExpectExists(Names kind, const std::string& name, const std::string& place);

    static FieldList FieldsOf(Component& component);

    // Empty when the component has no such text.
    static std::string TextField(Component& component, std::string_view name);

    // Null when the field is of another type.
    template <class Value>
    static const Value* ValueOf(const FieldEntry& field) {
        return field.operations == &fieldOperations<Value> ? static_cast<const Value*>(field.address) : nullptr;
    }
};

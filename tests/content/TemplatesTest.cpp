#include "content/ContentTest.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/roles/animation/GFrameAnimaController.h"

TEST_F(ContentTest, EveryTemplateAndSceneLoadsAndWhatTheyNameExists) {
    LoadAll();
    for (const auto& [kind, name, place] : Templates::Mentions()) ExpectExists(kind, name, place);
}

TEST_F(ContentTest, APooledTemplateGoesBackToItsOwnPool) {
    for (const auto& [path, root] : LoadAll()) {
        for (const FieldEntry& field : FieldsOf(*root)) {
            const std::string* pool = field.name == "recyclePath" ? ValueOf<std::string>(field) : nullptr;
            EXPECT_TRUE(!pool || pool->empty() || *pool == path) << path << " goes back to " << *pool;
        }
    }
}

TEST_F(ContentTest, EveryAnimationTypeHasFrames) {
    for (const auto& [path, root] : LoadAll()) {
        for (const auto controller : root->GetComponentsInChildren<GFrameAnimaController>(Inactive::Include)) {
            FieldList fields;
            ListFields(*controller, fields);
            const auto text = [&](std::string_view name) {
                return *ValueOf<std::string>(*std::ranges::find(fields, name, &FieldEntry::name));
            };
            // A base template leaves its atlas to those that extend it.
            if (text("FrameAnimaPath").empty()) continue;
            const auto* clips = GAtlasSpriteLoad::LoadRoleAnimaFrame(text("FrameAnimaPath"), text("atlasAnimaName"));
            if (!clips) continue;

            SCOPED_TRACE(path + ": " + controller->Path());
            const auto& records = controller->Records();
            for (const GFrameAnimaStr& record : records) {
                EXPECT_TRUE(clips->contains(record.animaName)) << record.type << " has no clip " << record.animaName;
            }
            const std::string start = text("startAnimaName");
            EXPECT_TRUE(start.empty() || std::ranges::count(records, start, &GFrameAnimaStr::type)) << "no " << start;
        }
    }
}

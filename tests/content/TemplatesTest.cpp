/*
 * Loads the templates and checks what they name: resources, the pool they return to and their
 * animation clips. The first test relies on loading to gather the mentions it then goes through,
 * while the others read text fields off the components of each loaded root.
 */
#include "content/ContentTest.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/roles/animation/GFrameAnimaController.h"

TEST_F(ContentTest, EveryTemplateAndSceneLoadsAndWhatTheyNameExists) {
    LoadAll();
    for (const auto& [kind, name, place] : Templates::Mentions()) ExpectExists(kind, name, place);
}

TEST_F(ContentTest, APooledTemplateGoesBackToItsOwnPool) {
    for (const auto& [path, root] : LoadAll()) {
        for (const auto component : root->GetComponents<Component>()) {
            const std::string pool = TextField(*component, "recyclePath");
            EXPECT_TRUE(pool.empty() || pool == path) << path << " goes back to " << pool;
        }
    }
}

TEST_F(ContentTest, EveryAnimationTypeHasFrames) {
    // A fresh controller supplies the default records. One whose clip names still equal these has
    // had no types set, so it is skipped.
    const auto unset = std::make_unique<GFrameAnimaController>();
    for (const auto& [path, root] : LoadAll()) {
        for (const auto controller : root->GetComponentsInChildren<GFrameAnimaController>(Inactive::Include)) {
            const std::string atlas = TextField(*controller, "FrameAnimaPath");
            // A base template leaves its atlas or its types to those that extend it.
            const auto& records = controller->Records();
            const auto clip = &GFrameAnimaStr::animaName;
            if (atlas.empty() || std::ranges::equal(records, unset->Records(), {}, clip, clip)) continue;
            const auto* clips = GAtlasSpriteLoad::LoadRoleAnimaFrame(atlas, TextField(*controller, "atlasAnimaName"));
            if (!clips) continue;

            SCOPED_TRACE(path + ": " + controller->Path());
            for (const GFrameAnimaStr& record : records) {
                EXPECT_TRUE(clips->contains(record.animaName)) << record.type << " has no clip " << record.animaName;
            }
            const std::string start = TextField(*controller, "startAnimaName");
            // The start animation is given as a type, not as a clip, so it is sought among the
            // records and not in the atlas.
            EXPECT_TRUE(start.empty() || std::ranges::count(records, start, &GFrameAnimaStr::type)) << "no " << start;
        }
    }
}

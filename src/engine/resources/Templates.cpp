/*
 * Keeps the templates built so far as originals, from which Spawn makes clones, until Reset drops
 * them. Load returns the kept root or builds it. A build may call Load again for an "@" reference,
 * and the set of paths being loaded stops such calls from going round in a circle.
 */
#include "engine/resources/Templates.h"

#include "engine/base/Faults.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

namespace {

std::map<std::string, TemplateBuilder::Objects, std::less<>> loaded;
std::set<std::string, std::less<>> loading;
std::vector<Templates::Mention> mentions;

}  // namespace

bool Templates::Exists(std::string_view path) {
    return loaded.contains(path) || Resources::HasText(path);
}

Ref<SceneObject> Templates::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second.front().get();
    if (!Resources::HasText(path)) {
        Faults::Missing("template", path);
        return {};
    }
    const auto [entry, isFirst] = loading.emplace(path);
    if (!isFirst) return {};  // It refers to itself; the reference reports that.

    Ref<SceneObject> root;
    try {
        // Only a successful build is stored, so a broken template is built and reported anew at
        // each Load.
        root = loaded.emplace(path, TemplateBuilder::Build(*entry)).first->second.front().get();
    } catch (const ContentError& error) {
        Faults::Report(error.what());
    }
    // This must happen after a failure too, or later calls would return nothing without a report.
    loading.erase(entry);
    return root;
}

Ref<SceneObject> Templates::Spawn(std::string_view path, Ref<Transform> parent) {
    const Ref<SceneObject> original = Load(path);
    return original ? original->Clone(parent) : nullptr;
}

const std::vector<Templates::Mention>& Templates::Mentions() {
    return mentions;
}

void Templates::NoteMention(Mention mention) {
    mentions.push_back(std::move(mention));
}

void Templates::Reset() {
    loaded.clear();
    mentions.clear();
}

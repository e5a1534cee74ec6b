/*
 * Reads sound sources into named clips and turns them into WAV files. ReadRecipes does the parsing
 * and checking and keeps a closure for each clip, which renders only when called. A job calls them
 * all through BakeFile and encodes the results, while RenderClip calls just the one it is asked
 * for.
 */
#include "bake/sound/SoundJobs.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/sound/Effect.h"
#include "bake/sound/Music.h"

namespace bake {
namespace {

using namespace sound;

// Clips by name, checked but not yet rendered.
using Recipes = std::map<std::string, std::function<Channels()>>;

// The files that a source's clips are made from: the shared instruments of its folder, if any, and then itself.
std::vector<fs::path> InputsOf(const fs::path& file) {
    // The shared file has only itself as input; read twice, its clips would be refused as
    // duplicates.
    const fs::path band = file.parent_path() / "instruments.sound";
    if (band != file && fs::exists(band)) return {band, file};
    return {file};
}

Recipes ReadRecipes(const fs::path& source) {
    Recipes recipes;
    Instruments instruments;
    for (const fs::path& file : InputsOf(source)) {
        for (const Statement& heading : ParseStatements(file, ReadFile(file))) {
            const auto add = [&](const std::string& name, std::function<Channels()> render) {
                if (name.empty() || name.find('/') != name.npos) heading.Fail("a clip needs a plain file name");
                if (!recipes.emplace(name, std::move(render)).second) heading.Fail("'" + name + "' is there twice");
            };
            const std::string& kind = heading.words[0];
            if (kind == "sound") {
                const Effect effect(heading);
                for (int n = 1; n <= effect.Variants(); ++n) add(effect.Name(n), [=] { return effect.Render(n); });
            } else if (kind == "music") {
                const Music music(heading, instruments);
                // The closure holds its own copy of the music, which must not refer back to the
                // instruments map: that is gone once this function returns, before anything
                // renders.
                add(music.Name(), [=] { return music.Render(); });
            } else if (kind == "instrument") {
                // Unlike a clip, an instrument may repeat a name: the later one replaces the
                // earlier for the music that follows.
                instruments.insert_or_assign(heading.Word(1, "the name"), Instrument(heading));
            } else {
                heading.Fail(fmt::format("expected sound, music or instrument, not '{}'", kind));
            }
        }
    }
    return recipes;
}

std::string EncodeWav(const Channels& clip) {
    std::string bytes;
    const auto put = [&](size_t value, int width) {
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    const size_t frameBytes = 2 * clip.size();
    const size_t dataBytes = frameBytes * clip.front().size();
    bytes += "RIFF";
    // The size of all that follows this field: the 44 header bytes less the first 8, and the
    // samples.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of the format chunk
    put(1, 2);   // plain PCM
    put(clip.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);  // bits in a sample
    bytes += "data";
    put(dataBytes, 4);
    for (size_t i = 0; i < clip.front().size(); ++i) {
        // Only the low two bytes are written, which keeps negative values in two's complement: -1
        // becomes -32767, stored as 01 80. A sample beyond full scale can wrap round to the other
        // sign.
        for (const Signal& channel : clip) put(static_cast<size_t>(std::lround(channel[i] * INT16_MAX)), 2);
    }
    return bytes;
}

std::vector<Output> BakeFile(const fs::path& file) {
    std::vector<Output> outputs;
    for (const auto& [name, render] : ReadRecipes(file))
        outputs.push_back({"audio/" + name + ".wav", EncodeWav(render())});
    return outputs;
}

}  // namespace

std::vector<Job> SoundJobs(const fs::path& content) {
    std::vector<Job> jobs;
    for (const fs::path& file : FilesBelow(content / "sound", ".sound")) {
        // The closure copies the path, since the list that the loop runs over is gone when the job
        // runs.
        jobs.push_back({file.lexically_relative(content).string(), InputsOf(file), [=] { return BakeFile(file); }});
    }
    return jobs;
}

Channels RenderClip(const fs::path& content, const std::string& name) {
    for (const fs::path& file : FilesBelow(content / "sound", ".sound")) {
        if (const Recipes recipes = ReadRecipes(file); recipes.contains(name)) return recipes.at(name)();
    }
    throw SourceError({content / "sound"}, "no clip is named '" + name + "'");
}

}  // namespace bake

/*
 * Finds the WAV files of a folder, checks each one's header and reads its samples on request. The
 * constructor keeps only the format and the sample count, so every `ReadSamples` opens the file
 * again and skips the header. `LoadFolder` turns a constructor's exception into a log line.
 */
#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <bit>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace {

constexpr char kExtension[] = ".wav";

// The plain WAV header that the baker writes; the samples follow it directly.
struct Header {
    char riff[4];
    uint32_t riffBytes;
    char waveFormat[8];
    uint32_t formatBytes;
    uint16_t encoding, channels;
    uint32_t sampleRate, bytesPerSecond;
    uint16_t frameBytes, sampleBits;
    char data[4];
    uint32_t dataBytes;

    // The channel test must come before the modulo, which would divide by zero for a header of 0
    // channels.
    bool IsPlayable() const {
        return std::string_view(riff, 4) == "RIFF" && std::string_view(waveFormat, 8) == "WAVEfmt " &&
               std::string_view(data, 4) == "data" && encoding == 1 && sampleBits == 16 &&
               (channels == 1 || channels == 2) && static_cast<int>(sampleRate) > 0 && dataBytes % (2 * channels) == 0;
    }
};
// The header is read as raw bytes, so the struct may have no padding and the machine must be
// little-endian like the file.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

}  // namespace

std::vector<SoundClip::Ptr> SoundClip::LoadFolder(const std::string& folder) {
    std::vector<Ptr> clips;
    for (const std::string& path : Resources::List(folder, kExtension)) {
        try {
            clips.push_back(std::make_shared<SoundClip>(path));
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
        }
    }
    return clips;
}

// `path` is declared before `name`, so it is ready when `name` is cut from it: "audio/click" gives
// "click". Without a slash, `rfind` gives npos, which plus 1 is 0, and the whole path is taken.
SoundClip::SoundClip(std::string resourcePath) : path(std::move(resourcePath)), name(path.substr(path.rfind('/') + 1)) {
    const auto file = Resources::File(path + kExtension);
    // Zeroed, so that a file that cannot be read fails the "RIFF" test.
    Header header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    if (!header.IsPlayable() || std::filesystem::file_size(file) < sizeof header + header.dataBytes) {
        throw std::runtime_error(path + ": not a whole 16-bit WAV file");
    }
    channels = header.channels;
    sampleRate = static_cast<int>(header.sampleRate);
    sampleCount = header.dataBytes / sizeof(int16_t);
}

float SoundClip::Length() const {
    return static_cast<float>(static_cast<double>(sampleCount) / channels / sampleRate);
}

std::vector<int16_t> SoundClip::ReadSamples() const {
    return ReadSamples(0, FrameCount());
}

std::vector<int16_t> SoundClip::ReadSamples(int first, int count) const {
    // Of 1000 frames, first 900 and count 200 give 100 frames; a start at or past the end gives
    // none, and the file is not opened.
    first = std::clamp(first, 0, FrameCount());
    count = std::clamp(count, 0, FrameCount() - first);
    std::vector<int16_t> samples(static_cast<size_t>(count) * channels);
    if (samples.empty()) return samples;
    std::ifstream stream(Resources::File(path + kExtension), std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(sizeof(Header) + static_cast<size_t>(first) * channels * sizeof(int16_t)));
    stream.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
    // After a failed read the vector keeps its full size, and what was not read stays zero, which
    // is silence.
    if (!stream) Log::Error("{}: cannot be read", path);
    return samples;
}

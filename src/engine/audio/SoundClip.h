// A sound among the resources: a 16-bit WAV file. Its samples stay on disk until an audio device needs them, and a
// long one is read a stretch at a time while it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SoundClip {
public:
    using Ptr = std::shared_ptr<const SoundClip>;

    // Every clip of a resource folder, in order of name. A broken file is logged as an error and left out.
    static std::vector<Ptr> LoadFolder(const std::string& folder);

    // `path` is a resource path, such as "audio/click". Throws if the file is missing or of another format.
    explicit SoundClip(std::string path);

    const std::string& Path() const { return path; }
    // The file's name without folder and extension.
    const std::string& Name() const { return name; }
    float Length() const;  // seconds
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

    int FrameCount() const { return static_cast<int>(sampleCount / channels); }

    // The channels' samples in turn.
    std::vector<int16_t> ReadSamples() const;
    // Those of `count` frames from frame `first` on, fewer at the end.
    std::vector<int16_t> ReadSamples(int first, int count) const;

private:
    std::string path;
    std::string name;
    int channels = 0;
    int sampleRate = 0;
    size_t sampleCount = 0;
};

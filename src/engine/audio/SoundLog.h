// Notes every clip that starts while the log exists, with or without an audio device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SoundLog {
public:
    struct Entry {
        std::string clip;
        float volume = 1;
    };

    SoundLog();
    ~SoundLog();
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    // Oldest first. Resuming a paused clip is no start.
    const std::vector<Entry>& Entries() const { return entries; }
    int Count(std::string_view clip) const;
    void Clear() { entries.clear(); }

private:
    friend class SoundSource;
    // Copies the name only for an open log, as a clip starts many times a second.
    static void Record(std::string_view clip, float volume);

    std::vector<Entry> entries;
};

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
    static void Record(const Entry& entry);

    std::vector<Entry> entries;
};

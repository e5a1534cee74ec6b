/*
 * Each log adds itself to a shared list while it lives, and `Record` gives every log in that list
 * its own copy of the entry.
 */
#include "engine/audio/SoundLog.h"

namespace {

std::vector<SoundLog*> openLogs;

}  // namespace

SoundLog::SoundLog() {
    openLogs.push_back(this);
}

SoundLog::~SoundLog() {
    std::erase(openLogs, this);
}

int SoundLog::Count(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(entries, clip, &Entry::clip));
}

void SoundLog::Record(std::string_view clip, float volume) {
    for (SoundLog* log : openLogs) log->entries.push_back({std::string(clip), volume});
}

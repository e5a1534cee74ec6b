/*
 * Builds the spawner's records: each line becomes one record, each stretch between bars a wave,
 * and each pair of words a group. The legend supplies the form at every level, and Fill puts the
 * count, the index and the lists into it.
 */
#include "bake/room/Waves.h"

#include <algorithm>

namespace bake {
namespace {

using Word = std::vector<std::string>::const_iterator;

Json Groups(Word word, Word end, const Place& place, const Legend& legend) {
    if (word == end || (end - word) % 2 != 0) throw SourceError(place, "expected pairs of COUNT ENEMY in each wave");
    Json groups = Json::array();
    for (; word != end; word += 2) {
        const int count = static_cast<int>(ParseNumber(word[0], place));
        if (count < 1) throw SourceError(place, "expected a count of 1 or more");
        groups.push_back(Fill(legend.Entry("enemies", word[1], place), {{"count", count}}));
    }
    return groups;
}

Json Record(const Line& line, const Legend& legend) {
    const auto& [place, words] = line;
    const Json& forms = legend.Entry("waves", words[0], place);
    Json waves = Json::array();
    // `before` stands on the word ahead of a wave: the line's first word, then each "|". A bar at
    // the end of the line therefore leaves an empty wave, which Groups refuses.
    for (Word before = words.begin(); before != words.end();) {
        const Word end = std::find(before + 1, words.end(), "|");
        const Json groups = Groups(before + 1, end, place, legend);
        waves.push_back(Fill(forms.at("wave"), {{"index", waves.size()}, {"groups", groups}}));
        before = end;
    }
    return Fill(forms.at("line"), {{"waves", waves}});
}

}  // namespace

Json WaveRecords(const std::vector<Line>& lines, const Legend& legend) {
    Json records = Json::array();
    for (const Line& line : lines) records.push_back(Record(line, legend));
    return records;
}

}  // namespace bake

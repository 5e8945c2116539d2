/*
 * Lays one take over another, mixing the samples and merging the timed words so that they stay
 * sorted by start.
 */
#include "content/sound/clip.h"

#include <algorithm>

namespace quimbor::content {

void Take::Add(const Take& other, double at) {
    MixInto(audio, other.audio, at);
    for (const TimedWord& word : other.words) {
        // Needs `words` to be sorted already. A word goes after those with the same start, so the
        // ones added earlier stay first.
        const auto place = std::ranges::upper_bound(words, word.start + at, {}, &TimedWord::start);
        TimedWord moved = word;
        moved.start += at;
        moved.end += at;
        words.insert(place, std::move(moved));
    }
}

}  // namespace quimbor::content

/*
 * Has an outside program say each phrase and works out when each word is heard. Utter splits the
 * program's output into samples and character times, and WordStarts turns those times into one
 * start for each word. SpeakPhrase trims and levels the audio and narrows each word to its audible
 * part. Speak then places the phrases one after another, by their pauses or fixed times.
 */
#include "content/sound/speech.h"

#include <cstring>
#include <sstream>

#include "content/sound/names.h"
#include "content/sound/process.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace {

struct Voice {
    std::string_view variant;
    int pitch;
    int range;  // how lively the melody is
};

const Names<Voice> kSpeakers = {
    {"quimbor", {"m3", 88, 75}}, {"narrator", {"f3", 42, 55}}, {"girl", {"f4", 85, 75}},  {"boy", {"f2", 62, 70}},
    {"man", {"m3", 40, 55}},     {"woman", {"f2", 42, 60}},    {"giant", {"m1", 10, 45}}, {"anita", {"f4", 85, 75}},
    {"nico", {"f2", 62, 70}},    {"tomas", {"f5", 58, 75}},
};

// The synthesiser's answer: its samples, and the time at which it reached some characters of the text.
struct Utterance {
    Audio audio;
    std::multimap<std::size_t, double> timeOfCharacter;
};

Utterance Utter(const std::string& text, const Voice& voice, int wordsPerMinute) {
    Process process({QUIMBOR_VOICE_PROGRAM, fmt::format("es-419+{}", voice.variant), std::to_string(wordsPerMinute),
                     std::to_string(voice.pitch), std::to_string(voice.range), text});
    const std::string output = process.Finish();
    // The output is one line of number pairs, a character and its millisecond, and then raw 16-bit
    // samples. Without a line break, find gives npos, the sum wraps to 0 and everything counts as
    // samples.
    const std::size_t firstSample = output.find('\n') + 1;

    Utterance utterance;
    std::istringstream events(output.substr(0, firstSample));
    for (int character = 0, millisecond = 0; events >> character >> millisecond;) {
        utterance.timeOfCharacter.emplace(character, millisecond / 1000.0);
    }
    std::vector<std::int16_t> samples((output.size() - firstSample) / sizeof(std::int16_t));
    // Copied as bytes, since the samples may start at an odd place in the string.
    std::copy_n(output.data() + firstSample, samples.size() * sizeof(std::int16_t),
                reinterpret_cast<char*>(samples.data()));
    utterance.audio.assign(samples.begin(), samples.end());
    Amplify(utterance.audio, 1.f / INT16_MAX);
    return utterance;
}

// `offsets` holds the first character of each word, and then the text's length. Words that the synthesiser ran
// together with the one before share its time by their lengths. The result ends with the end of the speech.
std::vector<double> WordStarts(const Utterance& utterance, const std::vector<std::size_t>& offsets) {
    // With offsets 0, 5, 8, 12 and events at character 0 and at character 8 after 1 s, word 1 has
    // no event of its own and starts at 5/8 of the way, 0.625 s.
    std::vector<double> starts(offsets.size(), 0);
    std::size_t known = 0;
    for (std::size_t word = 1; word < offsets.size(); ++word) {
        const auto event = utterance.timeOfCharacter.lower_bound(offsets[word]);
        if (word + 1 == offsets.size()) {
            // The last entry always gets a time, so no word before it is left without a start. The
            // max, here and below, keeps starts from running backwards.
            starts[word] = std::max(AudibleSpan(utterance.audio).end, starts[known]);
        } else if (event != utterance.timeOfCharacter.end() && event->first < offsets[word + 1]) {
            starts[word] = std::max(event->second, starts[known]);
        } else {
            continue;
        }
        for (std::size_t between = known + 1; between < word; ++between) {
            // Never divides by zero, because each word adds at least its blank to the offsets.
            const double share = double(offsets[between] - offsets[known]) / (offsets[word] - offsets[known]);
            starts[between] = std::lerp(starts[known], starts[word], share);
        }
        known = word;
    }
    return starts;
}

Take SpeakPhrase(const Phrase& phrase, int wordsPerMinute) {
    std::string text;
    std::vector<std::size_t> offsets = {0};
    for (const ScriptWord& word : phrase.words) {
        text += word.spoken + " ";
        // Counts characters, not bytes, to match the events: after "niño" the next word starts at
        // 5, though 6 bytes precede it.
        offsets.push_back(offsets.back() + ToUtf32(word.spoken).size() + 1);
    }
    const Utterance utterance = Utter(text, kSpeakers.at(phrase.speaker), wordsPerMinute);
    const std::vector<double> starts = WordStarts(utterance, offsets);

    constexpr double kRelease = 0.04;
    const TimeSpan audible = AudibleSpan(utterance.audio);
    // The extra 0.04 s gives the closing fade room after the last sound, so it does not eat into
    // it.
    Take take{Slice(utterance.audio, audible.start, audible.end + kRelease)};
    FadeIn(take.audio, 0.002);
    FadeOut(take.audio, kRelease);
    LevelLoudness(take.audio);
    for (std::size_t i = 0; i < phrase.words.size(); ++i) {
        const TimeSpan heard = AudibleSpan(Slice(utterance.audio, starts[i], starts[i + 1]));
        // Moves times from the utterance to the trimmed take: a word that starts at 0.5 s, with
        // the trim at 0.2 s, gets 0.3 s. The first word starts at 0, before the trim, hence the
        // max below.
        const double origin = starts[i] - audible.start;
        take.words.push_back({phrase.words[i].shown, std::max(origin + heard.start, 0.0),
                              std::max(origin + heard.end, 0.0), phrase.speaker, phrase.words[i].transcript});
    }
    return take;
}

}  // namespace

void CheckSpeakers(const Script& script, const Location& where) {
    for (const Phrase& phrase : script) Choose(kSpeakers, phrase.speaker, "speaker", where);
}

Take Speak(const Script& script, int wordsPerMinute) {
    Take take;
    for (const Phrase& phrase : script) {
        // The end of what is said so far. A fixed time may not lie before it, and where one is
        // given the phrase's pause is ignored.
        const double free = Length(take.audio);
        if (phrase.at && *phrase.at < free) {
            throw std::runtime_error(fmt::format("the words before {{at {}}} last until {:.2f} s", *phrase.at, free));
        }
        // A phrase without words, as after a closing mark, does not go to the voice, but its time
        // still passes through Add.
        take.Add(phrase.words.empty() ? Take{} : SpeakPhrase(phrase, wordsPerMinute),
                 phrase.at.value_or(free + phrase.pause));
    }
    return take;
}

}  // namespace quimbor::content

/*
 * Turns the written form of a clip into a hash and a render function. Reading resolves names,
 * checks fields and throws content errors at once, while the sound is made only when the render
 * function runs. An entry is first sorted by its section and by whether a sound file replaces it;
 * then the one source in its map is read, and lists and aliases go back through the same steps for
 * their parts. The speaker, the folder and the depth of aliases travel along in the reader, which
 * is copied rather than changed.
 */
#include "content/sound/clip_reader.h"

#include "content/build/job.h"
#include "content/sound/audio_file.h"
#include "content/sound/names.h"
#include "content/sound/recordings.h"
#include "content/sound/song.h"
#include "content/sound/speech.h"
#include "content/sound/synth.h"
#include "content/sound/treatment.h"
#include "content/sound/tune.h"
#include "support/files.h"

namespace quimbor::content {
namespace {

// Ends the recursion when clips refer to each other in a circle.
constexpr int kDeepestAlias = 16;
const std::string kKind = "Sounds/";

// The catalogue key has the prefix and no extension, the key in Files the reverse:
// \"Sounds/Animals/dog\" is looked up as \"Animals/dog.mp3\", then as \"Animals/dog.wav\". An MP3
// wins where both exist.
const Entry* FindSoundFile(const Project& project, const std::string& key) {
    const std::string path = key.starts_with(kKind) ? key.substr(kKind.size()) : key;
    const Entry* mp3 = project.Find(Section::Files, path + ".mp3");
    return mp3 ? mp3 : project.Find(Section::Files, path + ".wav");
}

// Tries written clips first, then the word list, then sound files. A name that starts like a
// word's key ends the search there, found or not. Returns null when nothing matches.
const Entry* FindNamedClip(const Project& project, const std::string& name, const std::string& folder) {
    if (const Entry* clip = project.Resolve(Section::Clips, name, folder)) return clip;
    for (const std::string_view words : {"Sounds/Words/", "Words/"}) {
        if (name.starts_with(words)) return project.Find(Section::Words, name.substr(words.size()));
    }
    // Relative to the folder of the clip that asks, so \"../birds/owl\" from \"animals\" becomes
    // \"birds/owl\". Only then is the name taken as a path from the root.
    const Entry* near = FindSoundFile(project, (std::filesystem::path(folder) / name).lexically_normal());
    return near ? near : FindSoundFile(project, name);
}

Clip ReadSoundFile(const Project& project, const Entry& entry) {
    // The hash is of the file's bytes, so a new recording under the same name counts as a change.
    // The path is captured by value, since rendering happens later.
    const std::filesystem::path file = project.Root() / entry.body.Text();
    return {Hash({ReadFile(file)}), [file] {
                Take take{ReadAudio(file)};
                LevelLoudness(take.audio);
                return take;
            }};
}

// Somebody's own recording of a line. Its words are taken to keep the proportions they have in the written line.
Clip Rerecorded(const Clip& recording, const Clip& written) {
    // Both hashes count, because the sound comes from the recording and the times of the words
    // from the written line.
    return {Hash({recording.hash, written.hash}), [=] {
                Take take = recording.render();
                const Take model = written.render();
                const TimeSpan from = AudibleSpan(model.audio);
                const TimeSpan to = AudibleSpan(take.audio);
                // Only the audible parts are compared, so silence at either end does not shift the
                // words. If the written line sounds from 0.5 to 2.5 and the recording from 1 to 5,
                // the stretch is 2 and a word at 1.0 moves to 1 + 0.5 * 2 = 2.0. The floor of 0.01
                // avoids dividing by zero when the written line is silent.
                const double stretch = (to.end - to.start) / std::max(from.end - from.start, 0.01);
                const auto moved = [&](double time) { return to.start + (time - from.start) * stretch; };
                for (TimedWord word : model.words) {
                    word.start = moved(word.start);
                    word.end = moved(word.end);
                    take.words.push_back(std::move(word));
                }
                return take;
            }};
}

// The word list's entries also hold their picture's fields.
Value WordAsClip(const Entry& entry) {
    // Copies only what concerns speech, as ReadSource allows just the fields of a clip. Without
    // `say`, the word's own name is spoken.
    const Value word = entry.Expanded();
    std::vector<Value::Field> fields = {
        {"say", word["say"] ? word["say"] : Value(entry.name, entry.where), entry.where}};
    if (word["voice"]) fields.push_back({"voice", word["voice"], entry.where});
    return {fields, entry.where};
}

// Says `voice` and shows `shown`: word for word where they have as many, and otherwise as one stretch.
Script Revoiced(const Script& shown, Script voice) {
    std::vector<std::string> texts;
    std::vector<std::string> transcripts;
    for (const Phrase& phrase : shown) {
        for (const ScriptWord& word : phrase.words) {
            texts.push_back(word.shown);
            transcripts.push_back(word.transcript);
        }
    }
    // Pointers into `voice`, so its phrases and words must not be added or removed until the loop
    // below is done.
    std::vector<ScriptWord*> words;
    for (Phrase& phrase : voice) {
        for (ScriptWord& word : phrase.words) words.push_back(&word);
    }
    // With \"10 km\" shown and \"diez mil metros\" spoken, two texts meet three words: the texts
    // are joined, the first spoken word shows \"10 km\" and the resize below leaves the other two
    // with empty texts.
    if (words.size() != texts.size()) {
        texts = {fmt::to_string(fmt::join(texts, " "))};
        transcripts = {fmt::to_string(fmt::join(transcripts, " "))};
    }
    texts.resize(words.size());
    transcripts.resize(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i]->shown = texts[i];
        words[i]->transcript = transcripts[i];
    }
    return voice;
}

std::size_t CountWords(const Script& script) {
    std::size_t count = 0;
    for (const Phrase& phrase : script) count += phrase.words.size();
    return count;
}

Clip Silence(double seconds) {
    return {fmt::format("silence {}", seconds), [seconds] { return Take{Audio(ToSamples(seconds))}; }};
}

Clip ReadTuneClip(const Value& source) {
    return {Hash({source.Dump()}), [tune = ReadTune(source)] { return Take{PlayTune(tune, tune.beats)}; }};
}

// The ring of the last notes falls on the first ones, so that the clip repeats without a seam.
Clip ReadLoop(const Value& source) {
    // The notes end at `end`, and what sounds after it is the ring: 8 beats of 0.5 seconds give 4,
    // so the part from 4 to 8 is mixed in at 0. Taking no more than one length of ring keeps the
    // clip from growing past its loop point.
    return {Hash({source.Dump()}), [tune = ReadTune(source)] {
                const Audio played = PlayTune(tune, tune.beats);
                const double end = tune.beats * tune.secondsPerBeat;
                Take take{Slice(played, 0, end)};
                MixInto(take.audio, Slice(played, end, 2 * end), 0);
                return take;
            }};
}

// Digits and dots only, so \"1.5\" is a number here, while \"-1\" and \"1e3\" are not.
bool IsNumber(const Value& value) {
    return value.IsText() && value.Text().find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace

std::string ClipKey(const Entry& entry) {
    if (entry.section == Section::Words) return "Sounds/Words/" + entry.name;
    return entry.section == Section::Files ? kKind + entry.key.substr(0, entry.key.rfind('.')) : entry.key;
}

// The speaker set for the whole file comes first; otherwise words get the narrator and everything
// else \"quimbor\".
ClipReader::ClipReader(const Project& project, const Entry& entry)
    : _project(&project),
      _folder(entry.folder),
      _speaker(entry.file["speaker"].Text(entry.section == Section::Words ? "narrator" : "quimbor")) {}

// A copy, so the speaker holds for this map and what is nested in it, and the depth of aliases is
// kept.
ClipReader ClipReader::Within(const Value& map) const {
    ClipReader reader = *this;
    reader._speaker = map["speaker"].Text(_speaker);
    return reader;
}

// The source is treated before it is fitted. ReadDefinition has a second path that leaves out the
// treatment.
Clip ClipReader::Read(const Value& clip) const {
    return Fitted(Treated(ReadSource(clip), clip), clip);
}

Clip ClipReader::ReadEntry(const Project& project, const Entry& entry) {
    return ClipReader(project, entry).ReadDefinition(entry);
}

Clip ClipReader::ReadDefinition(const Entry& entry) const {
    if (entry.section == Section::Files) return ReadSoundFile(*_project, entry);
    const Value clip = entry.section == Section::Words ? WordAsClip(entry) : entry.Expanded();
    if (!clip) throw ContentError(entry.where, "the clip is empty");
    const Entry* file = FindSoundFile(*_project, ClipKey(entry));
    // The written source is read even when a file replaces it, because it supplies the words and
    // their times. The file is fitted as the clip asks, but not treated.
    return file ? Fitted(Rerecorded(ReadSoundFile(*_project, *file), ReadSource(clip)), clip) : Read(clip);
}

Clip ClipReader::ReadSource(const Value& clip) const {
    // A bare text has no map around it, so there is no `voice` or `speed` to look up.
    if (clip.IsText()) return ReadSpeech(clip, {});
    clip.AllowOnly({"say",      "letter", "syllable", "recording", "synth",  "tune",  "loop",     "song",     "same",
                    "sequence", "mix",    "silence",  "speaker",   "voice",  "speed", "subtitle", "at",       "from",
                    "length",   "pitch",  "repeat",   "every",     "volume", "min",   "max",      "repeating"});
    const ClipReader reader = Within(clip);
    std::vector<Clip> sources;
    for (const auto& [name, source, where] : clip.Fields()) {
        if (!source) throw ContentError(where, name + " has no value");
        // Fields that only modify the clip, such as `volume`, give nothing here, so what is
        // collected are the sources, and both none and two are errors.
        if (std::optional<Clip> read = reader.ReadField(name, source, clip)) {
            // The field's name goes into the hash because `tune` and `loop` hash the same text and
            // yet sound different.
            sources.push_back({Hash({name, read->hash}), read->render});
        }
    }
    if (sources.size() != 1) clip.Fail("a clip has one source, such as say, recording, synth, tune or same");
    return sources.front();
}

std::optional<Clip> ClipReader::ReadField(std::string_view name, const Value& source, const Value& clip) const {
    if (name == "say") return ReadSpeech(source, clip);
    if (name == "letter") return ReadLetter(source);
    if (name == "syllable") return ReadSyllable(source);
    if (name == "recording") return ReadRecording(source);
    if (name == "synth") return ReadSynth(source);
    if (name == "tune") return ReadTuneClip(source);
    if (name == "loop") return ReadLoop(source);
    if (name == "song") return ReadSong(source, _speaker);
    if (name == "same") return ReadAlias(source);
    if (name == "sequence") return ReadSequence(source);
    if (name == "mix") return ReadMix(source);
    if (name == "silence") return Silence(SecondsOr(source, 0));
    return std::nullopt;
}

Clip ClipReader::ReadSpeech(const Value& text, const Value& clip) const {
    Script script = ReadScript(text, _speaker);
    if (const Value voice = clip["voice"]) {
        const Script spoken = ReadScript(voice, _speaker);
        // Without a subtitle, Revoiced may join the shown words into one stretch. A subtitle needs
        // a time for every word, so there a different count is an error.
        if (clip["subtitle"].Flag(false) && CountWords(spoken) != CountWords(script)) {
            voice.Fail("for a subtitle, voice needs as many words as say; {shown|spoken} respells a single one");
        }
        script = Revoiced(script, spoken);
    }
    if (CountWords(script) == 0) text.Fail("there is nothing to say");
    CheckSpeakers(script, text.Where());
    const int speed = NumberWithin(clip["speed"], 80, 250, kWordsPerMinute);
    // The speaker is hashed because the same text sounds different under another default. The
    // speed is hashed after its default is filled in, so leaving it out and writing the default
    // give the same hash.
    return {Hash({text.Text(), clip["voice"].Text(""), _speaker, std::to_string(speed)}),
            [script, speed] { return Speak(script, speed); }};
}

Clip ClipReader::ReadAlias(const Value& name) const {
    const Entry* entry = FindNamedClip(*_project, name.Text(), _folder);
    if (!entry) name.Fail(fmt::format("there is no clip \"{}\"", name.Text()));
    // Sixteen aliases in a row are followed and the seventeenth fails, before a circle can use up
    // the stack.
    if (_depth == kDeepestAlias) name.Fail(fmt::format("the clip \"{}\" is made of itself", name.Text()));
    // A new reader, so that names and the speaker inside the found clip follow its own file and
    // not the one that refers to it. The constructor starts the depth at 0, which is why it is
    // carried over by hand.
    ClipReader reader(*_project, *entry);
    reader._depth = _depth + 1;
    return reader.ReadDefinition(*entry);
}

Clip ClipReader::ReadSequence(const Value& items) const {
    std::vector<Cue> cues;
    for (const Value& item : items.Items()) {
        // A bare number is a pause here: 1.5 gives one and a half seconds of silence. In ReadMix
        // the same item would be read aloud.
        Cue cue{IsNumber(item) ? Silence(SecondsOr(item, 0)) : Read(item)};
        // An item without `at` keeps the default place of a cue, whereas ReadMix puts such an item
        // at 0.
        if (item["at"]) cue.at = SecondsOr(item["at"], 0);
        cues.push_back(cue);
    }
    return Combined(cues);
}

Clip ClipReader::ReadMix(const Value& items) const {
    std::vector<Cue> cues;
    for (const Value& item : items.Items()) cues.push_back({Read(item), SecondsOr(item["at"], 0)});
    return Combined(cues);
}

}  // namespace quimbor::content

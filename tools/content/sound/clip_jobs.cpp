/*
 * Plans the build jobs that turn clips into an MP3, a transcript and, where asked for, a subtitle.
 * The clip is read while planning, so mistakes in its text show before any sound is made;
 * rendering and encoding wait in the job's `make`. A sound file gets a job of its own only when no
 * written entry covers it, so that no two jobs make the same outputs.
 */
#include "content/sound/clip_jobs.h"

#include "content/picture/picture_index.h"
#include "content/sound/audio_file.h"
#include "content/sound/clip_reader.h"
#include "content/sound/subtitles.h"
#include "support/asset_key.h"

namespace quimbor::content {
namespace {

// Whether a sound file stands in for a written clip, whose job then reads it.
bool ReplacesEntry(const Project& project, const std::string& key) {
    // Words are looked up by the last part of the key alone, so the full file names are compared
    // too: for a word \"gato\", \"Sounds/Words/gato\" matches and \"Sounds/Animals/gato\" does
    // not.
    const Entry* word = project.Find(Section::Words, key.substr(key.rfind('/') + 1));
    return project.Find(Section::Clips, key) ||
           (word && AssetFileName(ClipKey(*word), ".mp3") == AssetFileName(key, ".mp3"));
}

// `subtitle` is true for one beside the clip, or a key of its own.
std::optional<std::string> SubtitleKey(const Entry& entry) {
    if (entry.section != Section::Clips) return std::nullopt;
    // The entry's own setting wins over the one for its whole file, so a single clip can also
    // switch the subtitle off.
    const Value own = entry.Expanded()["subtitle"];
    const Value subtitle = own ? own : entry.file["subtitle"];
    if (subtitle && subtitle.Text().find('/') != std::string::npos) {
        // A text with a slash is a key, written with or without a leading one: \"/a/b\" and
        // \"a/b\" both give \"a/b\".
        return subtitle.Text().substr(subtitle.Text().starts_with('/') ? 1 : 0);
    }
    return subtitle.Flag(false) ? std::optional(entry.key) : std::nullopt;
}

// The files come in the order in which PlanClip lists the outputs: MP3, transcript, subtitle.
// Change both together.
std::vector<std::string> MakeFiles(const Clip& clip, bool withSubtitle) {
    Take take = clip.render();
    if (take.audio.empty()) throw std::runtime_error("the clip has no sound");
    LimitPeaks(take.audio);
    std::vector<std::string> files = {EncodeMp3(take.audio), WriteTranscript(take.words)};
    if (withSubtitle) files.push_back(WriteSubtitles(take.words));
    return files;
}

}  // namespace

// Raised when the transcript (.words) changes while the sound stays: 2 writes a picture's spoken word.
constexpr std::string_view kTranscriptVersion = "words 2";

std::vector<Job> PlanClip(const Entry& entry, const Context& context) {
    const std::string key = ClipKey(entry);
    const Clip clip = ClipReader::ReadEntry(context.project, entry);
    const std::optional<std::string> subtitle = SubtitleKey(entry);
    // The inputs include whether there is a subtitle, as that changes the set of files while the
    // clip's own hash stays the same. `make` captures copies, so it does not depend on the entry
    // or context still being there.
    Job job{.where = entry.where,
            .outputs = {AssetFileName(key, ".mp3"), AssetFileName(key, ".words")},
            .inputs = Hash({"clip", kSoundVersion, kTranscriptVersion, clip.hash, subtitle ? "subtitled" : ""}),
            .make = [clip, subtitle] { return MakeFiles(clip, subtitle.has_value()); }};
    if (subtitle) job.outputs.push_back(AssetFileName(*subtitle, ".txt"));
    return {job};
}

std::vector<Job> PlanSoundFile(const Entry& entry, const Context& context) {
    const bool isSound = HasExtension(entry, ".mp3") || HasExtension(entry, ".wav");
    // Nothing is lost by skipping the file: the entry's job finds it through ClipReader and uses
    // its sound.
    if (!isSound || ReplacesEntry(context.project, ClipKey(entry))) return {};
    return PlanClip(entry, context);
}

}  // namespace quimbor::content

/*
 * Plans the build jobs for videos and performs them: a storyboard becomes an MP4 with a
 * transcript, a file placed by hand is passed through, and single shots become drawings. Film
 * mixes the whole sound track first, since the writer takes it when created, then paints the shots
 * in order on one Stage. Planning reads the storyboard; filming waits until a job's `make` is
 * called.
 */
#include "content/video/video_jobs.h"

#include "content/picture/picture_index.h"
#include "content/sound/subtitles.h"
#include "content/video/mp4_writer.h"
#include "support/asset_key.h"

namespace quimbor::content {
namespace {

constexpr int kDissolveFrames = 5;

// Repeats the music under the whole track, softly where there are words to hear.
void AddMusic(Take& track, const Audio& music) {
    const float volume = track.words.empty() ? 0.8f : 0.25f;
    constexpr double kFade = 1.2;
    if (music.empty()) return;
    Audio bed(track.audio.size());
    for (std::size_t i = 0; i < bed.size(); ++i) bed[i] = music[i % music.size()];
    FadeOut(bed, kFade);
    MixInto(track.audio, bed, 0, volume);
}

Take SoundTrack(const std::vector<Performance>& shots, const std::optional<Clip>& music) {
    Take track;
    int frame = 0;
    for (const Performance& shot : shots) {
        // Start times come from whole frames, so sound keeps step with the picture: after shots of
        // 48 and 36 frames the next starts at 84 / 24 = 3.5 s.
        track.Add(shot.Sound(), double(frame) / kFramesPerSecond);
        frame += shot.FrameCount();
    }
    // Music waits for the full track, whose length and words decide the bed's length and volume.
    if (music) AddMusic(track, music->render().audio);
    LimitPeaks(track.audio);
    return track;
}

std::vector<std::string> Film(const Storyboard& board) {
    const std::vector<Performance> shots(board.shots.begin(), board.shots.end());
    const Take track = SoundTrack(shots, board.music);
    Mp4Writer writer(track.audio);
    Stage stage;
    for (const Performance& shot : shots) {
        for (int frame = 0; frame < shot.FrameCount(); ++frame) {
            // Frame 0 gives 1 - 1/6 = 0.83, frame 4 gives 0.17 and frame 5 gives 0; later ones are
            // negative.
            const double dissolve = 1 - (frame + 1.0) / (kDissolveFrames + 1);
            const PixelBox changed = stage.Show(shot.Backdrop(), shot.StancesAt(frame), dissolve);
            writer.AddFrame(stage.Picture(), changed);
        }
        stage.Cut();
    }
    return {writer.Finish(), WriteTranscript(track.words)};
}

void PaintLastFrame(const Shot& shot, cairo_t* canvas) {
    const Performance performance(shot);
    Stage stage;
    stage.Show(performance.Backdrop(), performance.StancesAt(performance.FrameCount() - 1));
    // Shifted by 640 and 360, so that the picture's middle falls on the canvas's origin.
    cairo_set_source_surface(canvas, stage.Picture().get(), -kVideoWidth / 2, -kVideoHeight / 2);
    cairo_paint(canvas);
}

}  // namespace

std::vector<Job> PlanVideo(const Entry& entry, const Context& context) {
    const Storyboard board = ReadStoryboard(entry, context);
    // The job keeps its own copy of the board, because `make` runs after this function has
    // returned.
    return {{.where = entry.where,
             .outputs = {AssetFileName(entry.key, ".mp4"), AssetFileName(entry.key, ".words")},
             .inputs = Hash({"video 4", kSoundVersion, board.hash}),
             .make = [board] { return Film(board); },
             .slow = true}};
}

std::vector<Job> PlanVideoFile(const Entry& entry, const Context& context) {
    if (!HasExtension(entry, ".mp4")) return {};
    // The roads' key videos are filed with their activity's templates.
    const std::string path = entry.folder + "/" + entry.name;
    const std::string kind = context.project.Find(Section::Videos, "Prefabs/" + path) ? "Prefabs/" : "Movies/";
    const std::filesystem::path file = context.project.Root() / entry.body.Text();
    return {{.where = entry.where,
             .outputs = {AssetFileName(kind + path, ".mp4")},
             .inputs = Hash({"video file 1", ReadFile(file)}),
             .make = [file] { return std::vector{ReadFile(file)}; },
             .replaces = true}};
}

std::vector<Drawing> DrawShots(const Entry& entry, const Context& context) {
    const Storyboard board = ReadStoryboard(entry, context);
    std::vector<Drawing> drawings;
    for (const Shot& shot : board.shots) {
        // The index sets apart the hashes of shots that share one board: 0 for the first, 1 for
        // the second.
        drawings.push_back({kVideoWidth, kVideoHeight, Hash({board.hash, std::to_string(drawings.size())}),
                            [shot](cairo_t* canvas) { PaintLastFrame(shot, canvas); }});
    }
    return drawings;
}

}  // namespace quimbor::content

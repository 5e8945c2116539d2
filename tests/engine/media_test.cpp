/*
 * Encodes small sounds and films with ffmpeg and plays them through clips, sources and players on
 * the engine's clock. The fixture writes them into a temporary catalogue under the keys by which
 * Assets loads them, then lets Step and Pass move time on. What was played is read from positions,
 * from Audio::TakeHeard, from a pixel of the captured screen or from the raw output of a sound
 * card driver that writes to disk. ffmpeg must be installed, as the tests run it through the
 * shell.
 */
#include <cstring>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/mp3_header.h"
#include "engine/engine_fixture.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/video/video_player.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A base class of its own, listed before EngineTest, so that the folder exists when EngineTest
// gets its path and goes away after the engine.
struct MediaCatalogue {
    TemporaryFolder catalogue;
};

class MediaTest : protected MediaCatalogue, public EngineTest {
protected:
    MediaTest() : EngineTest(catalogue.Path()) {
        Screen::Resize(64, 36);
        const Ref<Camera> camera = Scene::Create("Camera")->Add<Camera>();
        camera->node->tag = "MainCamera";
        camera->background = colors::kBlack;
    }

    std::filesystem::path Encode(const std::string& file, const std::string& recipe) {
        const auto path = catalogue.Path() / file;
        std::filesystem::create_directories(path.parent_path());
        // The recipe stands bare, so the shell splits it into options; the file is quoted and may
        // hold spaces.
        EXPECT_EQ(std::system(fmt::format("ffmpeg -nostdin -v error {} '{}'", recipe, path.string()).c_str()), 0);
        return path;
    }

    // At an eighth of full strength.
    AudioClipRef Tone(const std::string& name, float seconds, const std::string& options = "") {
        Encode("sounds/" + name + ".mp3", fmt::format("-f lavfi -i sine=d={} {}", seconds, options));
        return Assets::Load<AudioClip>(name);
    }

    // Red for a second, green for three, blue for one.
    VideoClipRef Film() {
        Encode("movies/film.mp4",
               "-filter_complex 'color=red:50x36:d=1[a];color=lime:50x36:d=3[b];color=blue:50x36:d=1[c];"
               "[a][b][c]concat=3;sine=d=5' -pix_fmt yuv420p");
        return Assets::Load<VideoClip>("film");
    }

    Ref<AudioSource> source = Scene::Create("Voice")->Add<AudioSource>();
    Ref<VideoPlayer> player = Scene::Create("Screen")->Add<VideoPlayer>();
};

// The strongest channel of what the player draws on a small screen, or - for none.
char ShownColour() {
    const Pixel pixel = Screen::Capture().At(32, 18);
    if (std::max({pixel.r, pixel.g, pixel.b}) < 50) return '-';
    // The film is coded with loss, so a channel above 200 settles the colour instead of an exact
    // 255. A picture that is lit but has no such channel gives a question mark.
    return pixel.r > 200 ? 'r' : pixel.g > 200 ? 'g' : pixel.b > 200 ? 'b' : '?';
}

TEST_F(MediaTest, AClipsLengthIsThatOfItsSamplesInEveryFormat) {
    int count = 0;
    for (const char* format : {"-ar 44100 -ac 2", "-ar 48000", "-ar 22050 -q:a 5", "-ar 24000 -ac 2", "-ar 8000"}) {
        SCOPED_TRACE(format);
        const AudioClipRef clip = Tone(std::to_string(++count), 0.7f, format);
        EXPECT_TRUE(GaplessMp3Length(catalogue.Path() / (clip->Key() + ".mp3")));
        EXPECT_NEAR(clip->Length(), 0.7, 0.001);
        // Decoded samples have two channels and the engine's own rate, whatever the file had.
        EXPECT_NEAR(clip->Decoded().get().size() / 2.0 / AudioClip::kSampleRate, 0.7, 0.002);
    }
    // Without the header that tells how much padding the encoder added, the length is good to
    // about two frames; one of 1152 samples lasts 26 ms at 44100 Hz.
    EXPECT_NEAR(Tone("headerless", 0.7f, "-write_xing 0")->Length(), 0.7, 0.06);
}

TEST_F(MediaTest, LettingGoOfAClipStillDecodingTakesNoTime) {
    const AudioClipRef clip = Tone("long", 150);
    const auto started = std::chrono::steady_clock::now();
    (void)clip->Decoded();
    clip->DonePlaying();
    const auto dropped = std::chrono::steady_clock::now();
    clip->Decoded().wait();
    const auto decoded = std::chrono::steady_clock::now();
    EXPECT_LT(dropped - started, std::chrono::milliseconds(20));
    // Measured against the machine's own speed: waiting for the whole decoding has to take over
    // four times as long as the drop.
    EXPECT_GT(decoded - dropped, 4 * (dropped - started));
}

TEST_F(MediaTest, CorruptFilesAreErrorsThatNameTheirKey) {
    for (const std::string& bytes : {std::string(), std::string("ID3 and no more"), std::string(5000, 'x')}) {
        WriteFile(catalogue.Path() / "sounds/bad.mp3", bytes);
        WriteFile(catalogue.Path() / "movies/bad.mp4", bytes);
        EXPECT_THAT([] { Assets::Load<AudioClip>("bad"); }, ThrowsMessage<std::exception>(HasSubstr("\"bad\"")));
        EXPECT_THAT([] { Assets::Load<VideoClip>("bad"); }, ThrowsMessage<std::exception>(HasSubstr("\"bad\"")));
    }
}

TEST_F(MediaTest, ASourcePlaysForItsClipsLengthWhateverTheTimeScale) {
    Time::scale = 0;
    source->mute = true;
    EXPECT_FLOAT_EQ(source->Play(Tone("one", 1)), 1);
    EXPECT_TRUE(Audio::AnyPlaying());
    // One step is 1/60 s, so the clip of 1 s ends with the 60th, although the time scale is 0.
    Step(59);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(Audio::AnyPlaying());

    source->pitch = 2;
    source->loop = true;
    source->Play();
    Pass(0.6);
    // 0.6 s at double pace are 1.2 s of a looped clip of 1 s, which leaves 0.2.
    EXPECT_NEAR(source->Position(), 0.2, 1e-4);
}

// A muted source that only keeps time beside the voice adds nothing to what is heard.
TEST_F(MediaTest, AMutedSourceIsNotHeard) {
    const AudioClipRef clip = Tone("voice", 1);
    source->mute = true;
    source->Play(clip);
    source->PlayOneShot(clip);
    EXPECT_THAT(Audio::TakeHeard(), IsEmpty());
    source->mute = false;
    source->Play(clip);
    EXPECT_THAT(Audio::TakeHeard(), ElementsAre(testing::Field(&HeardClip::key, "sounds/voice")));
}

TEST_F(MediaTest, OneShotsOverlapTheMainClipAndStopWithIt) {
    const AudioClipRef shorter = Tone("short", 0.5f), longer = Tone("long", 2);
    WriteFile(catalogue.Path() / "sounds/long.words", "¡Muy bien!\n");
    source->PlayOneShot(longer);
    source->Play(shorter);
    Pass(1);
    // The main clip ended at 0.5 s; the one-shot of 2 s keeps the source playing.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(Audio::TakeHeard(), ElementsAre(testing::FieldsAre(0, "sounds/long", "¡Muy bien!", 0),
                                                testing::FieldsAre(0, "sounds/short", "", 0)));
    Audio::StopAll();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(longer);
    source->node->SetActive(false);
    source->Play();
    EXPECT_FALSE(Audio::AnyPlaying());
}

TEST_F(MediaTest, TheGlobalPauseHoldsASourceThatStillCountsAsPlaying) {
    const Ref<AudioSource> dialog = Scene::Create("Dialog")->Add<AudioSource>();
    dialog->ignorePause = true;
    dialog->Play(Tone("one", 1));
    source->Play(dialog->clip);
    Pass(0.5);
    Audio::SetPaused(true);
    Pass(2);
    // The dialog ignored the pause and finished its last 0.5 s. The other source stands still at
    // 0.5 s but is still listed.
    EXPECT_THAT(Audio::PlayingSources(), ElementsAre(source));

    Audio::SetPaused(false);
    source->Pause();
    Pass(2);
    // The source's own pause, unlike the global one, does not count as playing, and keeps the
    // place for Play.
    EXPECT_FALSE(Audio::AnyPlaying());
    source->Play();
    EXPECT_NEAR(source->Position(), 0.5, 1e-4);
}

TEST_F(MediaTest, TheSoundCardGetsTheWholeClipAtItsVolume) {
    const auto recording = dataFolder.Path() / "card.raw";
    // The variables choose the driver and its file on opening, so they are set before OpenDevice.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const AudioClipRef tone = Tone("tone", 0.2f);
    Audio::OpenDevice();
    tone->Decoded().wait();
    source->volume = 0.5f;
    source->Play(tone);
    // The engine is done with it long before the card is.
    Pass(1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // One second's worth of single samples is half a second in stereo, more than the clip of 0.2
    // s.
    const auto enough = std::filesystem::file_size(recording) + AudioClip::kSampleRate * sizeof(float);
    while (std::filesystem::file_size(recording) < enough && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Restart();

    const std::string bytes = ReadFile(recording);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // An eighth of full strength, halved by the volume, makes 1/16.
    EXPECT_NEAR(std::ranges::max(samples), 1 / 16.0, 0.01);
    const auto sounding = std::ranges::count_if(samples, [](float sample) { return sample != 0; });
    EXPECT_NEAR(sounding / 2.0 / AudioClip::kSampleRate, 0.2, 0.005);
}

TEST_F(MediaTest, WithNoSoundCardClipsStillTakeTheirTime) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    Audio::OpenDevice();
    source->Play(Tone("one", 1));
    EXPECT_TRUE(PassUntil([] { return !Audio::AnyPlaying(); }));
    // The 60 steps of a clip of 1 s pass without a device. A logged error would fail the fixture,
    // so a missing card is not one.
    EXPECT_EQ(Time::Frame(), 60);
}

TEST_F(MediaTest, AVideoKeepsTimeWithItsSoundAndStaysAtItsEnd) {
    player->clip = Film();
    player->audioSource = source;
    WriteFile(catalogue.Path() / "movies/film.words", "Había una vez");
    player->Play();
    Step();
    EXPECT_NEAR(player->Position(), Time::kStep, 1e-6);

    player->Pause();
    Pass(1);
    player->Play();
    Audio::SetPaused(true);
    Pass(1);
    Audio::SetPaused(false);
    Step(59);
    // One step before the pauses and 59 after them make 60, or 1 s; neither pause adds to it.
    EXPECT_NEAR(player->Position(), 1, 1e-4);
    EXPECT_NEAR(source->Position(), 1, 1e-4);
    EXPECT_THAT(Audio::TakeHeard(), ElementsAre(testing::Field(&HeardClip::words, "Había una vez")));

    Pass(6);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Position(), player->Length());
    EXPECT_NEAR(player->Length(), 5, 0.05);
}

TEST_F(MediaTest, AVideoShowsItsMomentWhetherDrawnEveryStepOrAfterAJump) {
    player->clip = Film();
    EXPECT_EQ(ShownColour(), '-');
    player->Play();
    std::string shown;
    for (int step = 0; step < 120; ++step, Step()) shown += ShownColour();
    EXPECT_NEAR(shown.find('g'), 60, 1);
    // From the first g on everything is g: the picture does not fall back to red.
    EXPECT_EQ(shown.find_last_not_of('g') + 1, shown.find('g'));

    Pass(10);
    EXPECT_EQ(ShownColour(), 'b');
    player->Stop();
    player->Play();
    Step();
    EXPECT_EQ(ShownColour(), 'r');
}

// The decoders bring in a hundred libraries: they are in memory only while a film is open, and come back for the next.
TEST_F(MediaTest, TheDecodersAreInMemoryOnlyWhileAFilmIsOpen) {
    const auto loaded = [] { return ReadFile("/proc/self/maps").find("/libavformat.so") != std::string::npos; };
    const VideoClipRef film = Film();
    player->clip = film;
    player->Play();
    EXPECT_EQ(ShownColour(), 'r');
    EXPECT_TRUE(loaded());
    // The clip is still held by film, so ending the player has to be enough to unload the
    // decoders.
    Destroy(player->node);
    EXPECT_TRUE(PassUntil([&] { return !loaded(); }, 10));

    const Ref<VideoPlayer> next = Scene::Create("Next")->Add<VideoPlayer>();
    next->clip = film;
    next->Play();
    Pass(2);
    EXPECT_EQ(ShownColour(), 'g');
    EXPECT_TRUE(loaded());
}

TEST_F(MediaTest, AVideoThatCannotBeDecodedIsReportedOnceAndStillEnds) {
    player->clip = Film();
    // Spoilt after loading, which has already read the length; so decoding fails, but the player
    // still has an end to reach.
    WriteFile(player->clip->Path(), "gone bad");
    player->Play();
    EXPECT_EQ(ShownColour(), '-');
    Pass(6);
    ShownColour();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("movies/film")));
    EXPECT_EQ(player->Position(), player->Length());
}

}  // namespace
}  // namespace quimbor

/*
 * Makes short films from a shared storyboard and checks them by what can be seen and heard at
 * given moments. JobFor gives the job and its make the files; Watch then decodes the MP4 into
 * small grey frames, which Brightness and BrightestBetween read, so Watch has to come first. One
 * test works on the moves alone, without making a film.
 */
#include "content/video/storyboard.h"
#include "media_fixture.h"

namespace quimbor::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Frames are decoded at a twentieth of their size, which keeps them small and makes one pixel
// stand for 20 x 20 units.
constexpr int kShrink = 20;
constexpr int kColumns = kVideoWidth / kShrink;
constexpr int kRows = kVideoHeight / kShrink;

const std::string kParts = R"(
parts:
  block: {params: {fill: "#000"}, size: [160, 160], svg: '<rect width="160" height="160" fill="${fill}"/>'}
  actor_lamp: {use: block, speaker: girl, talk: {fill: "#fff"}}
  story:
    params: {line: Hola}
    backdrop: {use: block, with: {fill: "#808080"}}
    shots:
      - say: "${line} {as girl} {at 2} Mamá ama."
        min: 4
        figures:
          - {actor: lamp, at: [-400, 200]}
          - {use: block, at: [0, -200], moves: {do: glide, to: [400, -200], start: mamá, length: 0.5}}
      - {min: 1, backdrop: block}
videos:
)";

class Videos : public MediaTest {
protected:
    // Grey raw video is one byte a pixel with nothing between frames, so places can be worked out
    // by plain arithmetic.
    void Watch(const std::string& mp4) {
        _frames = Decode(mp4, {"-s", fmt::format("{}x{}", kColumns, kRows), "-pix_fmt", "gray", "-f", "rawvideo"});
    }
    int FrameCount() const { return _frames.size() / (kColumns * kRows); }
    // From 0 to 255, at a place in design units.
    int Brightness(double time, int x, int y) const {
        const int frame = std::lround(time * kFramesPerSecond);
        // The middle is (0, 0) and y points up, so (-400, 200) is 20 columns left of the middle
        // and 10 rows above it. The cast is needed because a plain char may be signed, and white
        // would then come out as -1.
        return static_cast<unsigned char>(
            _frames.at((frame * kRows + kRows / 2 - y / kShrink) * kColumns + kColumns / 2 + x / kShrink));
    }
    // A low limit on the result holds for every frame in the span, while a high one needs just one
    // bright frame.
    int BrightestBetween(double from, double to, int x, int y) const {
        int brightest = 0;
        for (double time = from; time < to; time += 1.0 / kFramesPerSecond) {
            brightest = std::max(brightest, Brightness(time, x, y));
        }
        return brightest;
    }

private:
    std::string _frames;
};

TEST_F(Videos, FiguresMoveAndTalkInStepWithTheNarration) {
    Load(kParts + "  x: {use: story, with: {line: Mira.}}");
    const std::vector<std::string> files = JobFor("movies/demo/x.mp4").make();
    const Audio sound = DecodeAudio(files.at(0));
    Watch(files.at(0));

    EXPECT_EQ(files.at(1), "Mira. Mamá ama.");
    // The shots last 4 and 1 seconds, their `min` values, as the speech is shorter.
    EXPECT_EQ(FrameCount(), 5 * kFramesPerSecond);
    EXPECT_NEAR(Length(sound), 5, 0.05);
    // The slice begins after "Mira." is over, and its own time starts at 0, so 1.5 is added back.
    // The words marked `{at 2}` are heard at 2.3 in the film.
    EXPECT_NEAR(1.5 + AudibleSpan(Slice(sound, 1.5, 5)).start, 2.3, 0.02);

    EXPECT_LT(BrightestBetween(0, 2.2, -400, 200), 10) << "talks out of turn";
    EXPECT_GT(BrightestBetween(2.3, 2.6, -400, 200), 245) << "does not talk";
    EXPECT_LT(BrightestBetween(3.4, 3.9, -400, 200), 10) << "goes on talking";

    // The block waits for "mamá" at 2.3 and glides for 0.5 s, so it is still in place at 2.25 and
    // has arrived by 2.85. Behind it the backdrop must be grey again, 0x80 or 128.
    EXPECT_LT(Brightness(2.25, 0, -200), 10) << "leaves before its word";
    EXPECT_LT(Brightness(2.85, 400, -200), 10) << "does not arrive";
    for (const int x : {-80, 0, 200}) EXPECT_NEAR(Brightness(2.85, x, -200), 128, 5) << "leaves a trail";
    EXPECT_LT(Brightness(4.5, 600, 300), 10) << "the second shot keeps the first backdrop";
}

// The first and third lines are equal, so their jobs must have equal inputs although the files
// have different names.
TEST_F(Videos, OneStoryboardGivesSeveralVideosAndEqualOnesAreMadeOnce) {
    Load(kParts + R"(  "v${i}": {for: {line: [Sí, No, Sí]}, use: story, with: {line: "${line}"}})");
    EXPECT_NE(JobFor("movies/demo/v0.mp4").inputs, JobFor("movies/demo/v1.mp4").inputs);
    EXPECT_EQ(JobFor("movies/demo/v0.mp4").inputs, JobFor("movies/demo/v2.mp4").inputs);
}

TEST_F(Videos, AFilePlacedByHandReplacesTheStoryboard) {
    // The YAML is written without Load because Update reads the project from its folder. The
    // file's bytes are no real film, so finding them unchanged shows that it was copied as it is.
    _checkout.Write("demo/media.yaml", kParts + "  /Prefabs/Demo/key: {backdrop: block}");
    _checkout.Write("demo/key.mp4", "filmed at school");
    _checkout.Update();
    EXPECT_EQ(ReadFile(_checkout.folders.catalogue / "prefabs/demo/key.mp4"), "filmed at school");
}

// A move without a start follows the one before it. At 1.25 the hop is a quarter through: x is 200
// / 4 = 50, and the first of its two jumps is at its top. The glide's `from` does not show early,
// and the vanish, from 5 to 6, sets the end of the schedule. Afterwards the figure stays at 300,
// unseen.
TEST(Moves, FollowOneAnotherAndLeaveTheFigureWhereTheyEnd) {
    std::vector<Move> moves;
    const Value written = Value::Parse(
        "[{do: walk, from: [-500, 0], length: 1}, {do: hop, times: 2, length: 1, to: [200, 0]},"
        " {do: glide, from: [900, 0], to: [300, 0]}, {do: vanish, start: 5, length: 1}]",
        "moves");
    for (const Value& move : written.Items()) moves.push_back(ReadMove(move));
    EXPECT_EQ(Schedule(moves, {}), 6);
    EXPECT_EQ(PoseAt({}, moves, 0), Pose{.x = -500});
    EXPECT_EQ(PoseAt({}, moves, 1), Pose{});
    EXPECT_EQ(PoseAt({}, moves, 1.25), (Pose{.x = 50, .y = 50}));
    EXPECT_EQ(PoseAt({}, moves, 7), (Pose{.x = 300, .opacity = 0}));
}

TEST_F(Videos, MistakesAreExplained) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{use: tale}", "media.yaml:16: there is no part \"tale\""},
        {"{shots: [{say: Hola}]}", "backdrop"},
        {"{backdrop: block, figures: [{use: block, moves: fly}]}", "media.yaml:16: unknown move \"fly\""},
        {"{backdrop: block, say: Hola, sounds: {silence: 1, at: adiós}}",
         "media.yaml:16: the word \"adiós\" is not said"},
    };
    for (const auto& [video, message] : cases) {
        Load(kParts + "  x: " + video);
        EXPECT_THAT([&] { JobFor("movies/demo/x.mp4").make(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace quimbor::content

/*
 * Tests the content build on small checkouts written to disk: what is remade, which mistakes are
 * reported, how the cache is shared, and the checks on glyphs and asset keys. Most tests write
 * sources, run Update or Build, and look at the count, the error texts or the files in the
 * catalogue. The cache and driver tests work in a temporary folder, with a job or a shell script
 * made on the spot.
 */
#include "content/build/cache.h"
#include "content/check.h"
#include "content/checkout.h"
#include "content/source/parallel.h"

namespace quimbor::content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kDot = R"(<svg viewBox="0 0 10 10"><circle r="5"/></svg>)";

TEST(Build, RemakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Checkout checkout;
    checkout.Write("farm/dot.svg", kDot);
    checkout.Write("farm/a.yaml", "pictures: {Big: {use: dot, size: 20}, word: {text: sol}}\nprefabs: {Card: {}}");
    // Four things are made: the drawing's own picture, Big, word and Card. With nothing changed,
    // the next update makes none.
    EXPECT_EQ(checkout.Update(), 4u);
    EXPECT_EQ(checkout.Update(), 0u);

    checkout.Write("farm/dot.svg", R"(<svg viewBox="0 0 10 10"><circle r="4.5"/></svg>)");
    // The edited drawing remakes its own picture and Big, which uses it; word and Card stay as
    // they are.
    EXPECT_EQ(checkout.Update(), 2u);
    fs::remove(checkout.folders.catalogue / "sprites/farm/big.png");
    EXPECT_EQ(checkout.Update(), 1u);

    checkout.Write("farm/a.yaml", "pictures: [");
    EXPECT_THAT(Build(checkout.folders).errors, ElementsAre(HasSubstr("bad YAML")));
    // The same error must come back though the file has not changed since, so a failed source may
    // not count as up to date. Its earlier prefab stays in place meanwhile.
    EXPECT_THAT(Build(checkout.folders).errors, ElementsAre(HasSubstr("bad YAML"))) << "until it is mended";
    EXPECT_TRUE(checkout.Has("prefabs/farm/card.prefab"));

    checkout.Remove("farm/a.yaml");
    checkout.Update();
    EXPECT_FALSE(checkout.Has("prefabs/farm/card.prefab"));
    // The dot comes from the drawing and not from the removed YAML, so it outlives it.
    EXPECT_TRUE(checkout.Has("sprites/farm/dot.png"));
}

TEST(Build, NamesTheFileAndLineOfAMistakeAndBuildsTheRest) {
    const std::map<std::string, std::string> cases = {
        {"a: {emoji: no-such-thing}", "content/a.yaml:2: there is no emoji"},
        {"a: {use: nothing}", "content/a.yaml:2: there is no picture"},
        {"a: {use: dot, sise: 3}", "content/a.yaml:2: unknown field \"sise\""},
        {"a: {use: b}\n  b: {use: a}", "using itself"},
        {"a: {text: 猫}", "content/a.yaml:2: the font has no \"猫\""},
        {"a: {use: broken}", "content/parts/broken.svg:3: bad SVG"},
        {"Dot: {emoji: cat}", "content/dot.svg:1: sprites/dot.png is already made at content/a.yaml:2"},
        {"/../a: {emoji: cat}", "content/a.yaml:2: the asset key"},
        {"a: {use: dot]", "content/a.yaml:2: bad YAML"},
    };
    for (const auto& [yaml, message] : cases) {
        Checkout checkout;
        checkout.Write("dot.svg", kDot);
        checkout.Write("parts/broken.svg", "<svg viewBox=\"0 0 1 1\">\n<g>\n<rect x=1/>\n</g></svg>");
        checkout.Write("a.yaml", "pictures:\n  " + yaml);
        // The broken drawing lies in every checkout, so the expected message only has to be among
        // the errors.
        EXPECT_THAT(Build(checkout.folders).errors, testing::Contains(HasSubstr(message)));
        EXPECT_TRUE(checkout.Has("sprites/dot.png")) << yaml;
        EXPECT_FALSE(checkout.Has("sprites/a.png")) << yaml;
    }
}

TEST(Cache, ServesCheckoutsAtOtherPaths) {
    Checkout first;
    Checkout second;
    // The two checkouts share a cache but not a path, so a cache entry that depended on the path
    // would not be found by the second.
    second.folders.cache = first.folders.cache;
    for (Checkout* checkout : {&first, &second}) {
        checkout->Write("dot.svg", kDot);
        checkout->Write("a.yaml", "pictures: {a: {layers: [dot, {text: a}]}}");
        checkout->Update();
    }
    // Equivalent means the same file on disk, which is stricter than equal bytes: a separate copy
    // would fail here.
    EXPECT_TRUE(fs::equivalent(first.folders.catalogue / "sprites/a.png", second.folders.catalogue / "sprites/a.png"));
}

TEST(Cache, RunsAJobOnceForBuildsSideBySideAndKeepsNothingOfAFailure) {
    const TemporaryFolder folder;
    const Cache cache(folder.Path() / "cache");
    // The job promises two outputs but makes one, so delivery must throw and leave nothing behind.
    // The inputs stay the same for the second half, where a stored failure would keep the good job
    // from running.
    Job job{.outputs = {"a.mp3", "a.words"}, .inputs = "same", .make = [] { return std::vector<std::string>{"half"}; }};
    EXPECT_ANY_THROW(cache.Deliver(job, folder.Path() / "0"));
    EXPECT_FALSE(fs::exists(folder.Path() / "0/a.mp3"));

    std::atomic<int> runs = 0;
    job.make = [&] {
        ++runs;
        // The pause holds the first run open while the other deliveries arrive; without it they
        // might come one after another and prove little.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return std::vector<std::string>{"sound", "words"};
    };
    EXPECT_THAT(InParallel(8, [&](size_t i) { cache.Deliver(job, folder.Path() / std::to_string(i)); }), IsEmpty());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ReadFile(folder.Path() / "7/a.mp3"), "sound");
}

TEST(Check, FindsAGlyphThatOnlyTheCursiveFontLacks) {
    Checkout checkout;
    // The same letter stands in both prefabs, and only the cursive one, on the third line, may be
    // reported.
    checkout.Write("a.yaml", R"(prefabs:
        Fine: {RichText: {text: "¿Ñandú? ж"}}
        Bad: {children: {Label: {RichText: {text: ж, font: cursive}}}})");
    checkout.Update();
    EXPECT_THAT(CheckGlyphs(checkout.folders), ElementsAre(HasSubstr("content/a.yaml:3: the font has no \"ж\"")));
}

TEST(Check, PassesOnlyWhenTheDriverSaysSo) {
    const TemporaryFolder folder;
    const auto checkWith = [driver = folder.Path() / "driver"](const std::string& reply) {
        WriteFile(driver, "#!/bin/sh\nread command\n[ $command = verify ] && echo '" + reply + "'\n");
        fs::permissions(driver, fs::perms::owner_all);
        return CheckKeys(driver);
    };
    EXPECT_THAT(checkWith(R"({"ok":true,"errors":[]})"), IsEmpty());
    EXPECT_THAT(checkWith(R"({"ok":true,"errors":["no Sprites/cat"]})"), ElementsAre("no Sprites/cat"));
    // A refusal without a listed error must still be reported, or it would pass for success.
    EXPECT_THAT(checkWith(R"({"ok":false,"errors":[]})"), ElementsAre(HasSubstr("failed")));
    EXPECT_THAT(checkWith(""), ElementsAre(HasSubstr("no answer")));
}

}  // namespace
}  // namespace quimbor::content

#include "content/check.h"

#include <gmock/gmock.h>

#include "checkout.h"

namespace quimbor::content {
namespace {

using testing::ElementsAre;

// One voice started twice within a quarter second is reported once per play, with the play's own time; a clip
// marked repeating, a start a quarter second later and another clip are not.
TEST(CheckEchoes, ReportsAClipStartedTwiceWithinAQuarterSecondUnlessItRepeats) {
    Project project;
    project.Add(
        Value::Parse("clips:\n  hola: Hola.\n  tick: {synth: [{hz: 900}], repeating: true}\n", "content/w/script.yaml"),
        "w");
    const auto play = [](std::string slot, std::vector<std::pair<double, std::string>> starts) {
        nlohmann::json clips = nlohmann::json::array();
        for (const auto& [time, key] : starts) clips.push_back({{"time", time}, {"key", key}});
        return nlohmann::json{{"slot", slot}, {"good", false}, {"start", 100.0}, {"clips", clips}};
    };
    const nlohmann::json played = {
        {"plays",
         {play("W01R01A01", {{101, "sounds/w/hola"}, {101.05, "sounds/w/hola"}, {101.1, "sounds/w/hola"}}),
          play("W01R01A02", {{101, "sounds/w/tick"},
                             {101.01, "sounds/w/tick"},
                             {102, "sounds/w/hola"},
                             {102.25, "sounds/w/hola"},
                             {102.3, "sounds/other"}})}},
    };
    EXPECT_THAT(CheckEchoes(project, played),
                ElementsAre("W01R01A01 played badly: sounds/w/hola starts twice within 0.05 s, at 1.05 s"));
}

// Two words drawn as one image are reported, once, where they are written; the same word in two folders (under its
// own key or another), a word that says why it shares its picture, and a picture that stands for no word are not.
TEST(CheckAlikePictures, ReportsTwoWordsWithOnePictureUnlessTheContentSaysWhy) {
    Checkout checkout;
    checkout.Write("words/words.yaml", R"(words:
  libro: {emoji: open-book}
  micro: {emoji: bus}
  bus: {emoji: bus, alike: {micro: "Chile calls a bus a micro."}}
)");
    checkout.Write("w04/pictures.yaml", R"(folder: W04/Words
pictures:
  cuento: {emoji: open-book}
  libro: {word: libro}
  micro: {word: micro}
  libros: {word: libro}
)");
    checkout.Write("w04/cards.yaml", "pictures:\n  book_card: {emoji: open-book}\n");
    checkout.Update();
    Project project(checkout.folders.root);
    EXPECT_THAT(project.Load(), testing::IsEmpty());
    EXPECT_THAT(
        CheckAlikePictures(checkout.folders, project),
        ElementsAre(testing::AllOf(testing::HasSubstr("Sprites/W04/Words/cuento"), testing::HasSubstr("Words/libro"),
                                   testing::HasSubstr("w04/pictures.yaml:3"))));
}

}  // namespace
}  // namespace quimbor::content

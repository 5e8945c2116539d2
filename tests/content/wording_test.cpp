/*
 * Checks the functions that compare written Spanish texts with recorded speech and look for
 * spelling mistakes. Wording reduces a text to what is spoken, CompareSpoken sets such texts
 * against the words of their clips and gives back a message for each mismatch, and Speller lists
 * the mistakes of a single text. OwnWords reads from the project's folder words such as those that
 * a Speller takes beside its dictionary.
 */
#include "content/wording.h"

#include <gmock/gmock.h>

namespace quimbor::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Wording, IgnoresWhatTheChildDoesNotRead) {
    EXPECT_EQ(Wording("¡ Hiii !"), "¡Hiii!");
    EXPECT_EQ(Wording("<#FF0000>_a</color>, _a...\n  mi  abejita"), "a, a... mi abejita");
    // Directions in braces leave nothing, a pair such as {Max|maks} leaves its left side, and
    // double brackets go with all they hold. The spaces around what is dropped shrink to one.
    EXPECT_EQ(Wording("{as girl} ¡Hola, {Max|maks}! {pause 0.4} [[m'a]]¿Jugamos?"), "¡Hola, Max! ¿Jugamos?");
}

TEST(CompareSpoken, ReportsATextThatItsClipSaysOtherwiseWithBothPlaces) {
    Project project;
    project.Add(Value::Parse("clips:\n  ok: Encuentra las parejas.\n  short: Escucha si tiene la vocal.\n",
                             "content/w/script.yaml"),
                "w");
    const nlohmann::json spoken = {
        {{"text", "Encuentra las  parejas."},
         {"clip", "sounds/w/ok"},
         {"words", "Encuentra las parejas."},
         {"where", "src/a.cpp:1"}},
        {{"text", "Escucha la palabra y descubre si tiene la vocal."},
         {"clip", "sounds/w/short"},
         {"words", "Escucha si tiene la vocal."},
         {"where", "src/b.cpp:7"}},
        // A picture stands for what is said for it, or for nothing.
        {{"text", "Mamá lee un <sprite name=cuento>."},
         {"clip", "sounds/w/ok"},
         {"words", "Mamá lee un cuento."},
         {"where", "src/c.cpp:1"}},
        {{"text", "<sprite name=sol> y <sprite name=luna>"},
         {"clip", "sounds/w/ok"},
         {"words", "El sol y"},
         {"where", "src/c.cpp:2"}},
        {{"text", "Mamá lee un <sprite name=cuento>."},
         {"clip", "sounds/w/ok"},
         {"words", "Papá lee un cuento."},
         {"where", "src/c.cpp:3"}},
    };
    const std::vector<std::string> errors = CompareSpoken(spoken, project, QUIMBOR_ROOT);
    // Five entries give two errors. Extra spaces do not count, and a picture may match several
    // words or none: "El sol y" fits a text whose first picture is said as two words and whose
    // last is silent.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::StartsWith("src/b.cpp:7: the text \"Escucha la palabra"));
    EXPECT_THAT(errors[1], testing::StartsWith("src/c.cpp:3: "));
    EXPECT_THAT(errors[0], HasSubstr("sounds/w/short (content/w/script.yaml:3) says \"Escucha si tiene la vocal.\""));
}

TEST(Speller, FindsMisspeltWordsAndUnpairedMarks) {
    const Speller speller("/usr/share/hunspell/es_CL", {"Quimbor", "carita"});
    // The last argument is false for a piece of a text, whose marks may find their partner
    // elsewhere.
    const auto mistakes = [&](std::string text, bool whole = true) {
        return speller.Mistakes({std::move(text), Location::In("x"), whole});
    };
    EXPECT_THAT(mistakes("¿Quién está asustada? ¡Forma una carita, Quimbor!"), IsEmpty());
    EXPECT_THAT(mistakes("Mira el dibujo y toca la palabara."), ElementsAre("\"palabara\" is misspelt"));
    EXPECT_THAT(mistakes("Barra instruccion desabilitada."),
                ElementsAre("\"instruccion\" is misspelt", "\"desabilitada\" is misspelt"));
    EXPECT_THAT(mistakes("Tiene una?"), ElementsAre("¿ and ? do not pair"));
    EXPECT_THAT(mistakes("¡Qué miedo"), ElementsAre("¡ and ! do not pair"));
    // A piece of a text that the code completes, and a letter being taught.
    EXPECT_THAT(mistakes("y ¡adivina lo que ", false), IsEmpty());
    EXPECT_THAT(mistakes("Toca la ñ."), IsEmpty());
}

TEST(OwnWords, AreTakenFromTheContent) {
    const std::vector<std::string> words = OwnWords(QUIMBOR_ROOT);
    EXPECT_THAT(words, testing::Contains("Quimbor"));
    EXPECT_THAT(words, testing::Contains("pudú"));
}

}  // namespace
}  // namespace quimbor::content

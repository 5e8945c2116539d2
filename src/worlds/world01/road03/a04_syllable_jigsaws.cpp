/*
 * Runs a jigsaw game whose words and syllables come from one table, `syllStrings`. The constructor
 * walks the table to sort the words into four-piece and six-piece puzzles and to register a clip
 * for a word and for its syllables. After a puzzle is solved, `ToNextPuzzle` looks up the same
 * table by the current word, shows and says the syllables, and then hands over to the base class.
 */
#include "engine/tween/tween.h"
#include "templates/stories/jigsaw_puzzle.h"

namespace quimbor {
namespace {

std::string SyllableKey(const std::string& puzzle, int index) {
    return fmt::format("{}-part{:02}", puzzle, index);
}

struct RPW01R03A04 : RPJigsawPuzzle {
    RPW01R03A04() {
        SetOpening("ahoratetocaarmar", "arrastralaspiezas", "Arrastra las piezas.");
        backgroundColor = Color::Hex(0xBCDEB6);
        puzzlesToSolve = 8;
        AddClips({{"loLograste", "loLograsteExcelenteTrabajo"}});
        // The member initialiser of `syllStrings` has run before this body starts, so the table
        // can be read here although it is declared further down. Ten words have two syllables and
        // five have three.
        for (const auto& [puzzle, syllables] : syllStrings) {
            (syllables.size() == 2 ? puzzle4Pieces : puzzle6Pieces).push_back(puzzle);
            AddClips({{puzzle, FileName(puzzle)}});
            for (int i = 0; i < std::ssize(syllables); ++i) {
                // The key keeps the spelling of the table while the file name drops the "h": for
                // "unha" and index 1 the key is "unha-part01" and the file is "una_na".
                AddClips({{SyllableKey(puzzle, i), FileName(puzzle + "_" + syllables.at(i))}});
            }
        }
    }

    // Pictures write "ñ" as "nh", and clips as "n".
    static std::string FileName(std::string name) {
        // Erases one "h" per pass and searches again from the start, so "unha_nha" becomes
        // "una_nha" and then "una_na".
        for (size_t at = name.find("nh"); at != std::string::npos; at = name.find("nh")) name.erase(at + 1, 1);
        return name;
    }

    // Each syllable is also the name of its label's picture.
    std::map<std::string, Strings> syllStrings{
        {"boca", {"bo", "ca"}},       {"codo", {"co", "do"}},           {"dedo", {"de", "do"}},
        {"dientes", {"dien", "tes"}}, {"hombro", {"hom", "bro"}},       {"lengua", {"len", "gua"}},
        {"mano", {"ma", "no"}},       {"nariz", {"na", "riz"}},         {"ojo", {"o", "jo"}},
        {"unha", {"u", "nha"}},       {"cabeza", {"ca", "be", "za"}},   {"espalda", {"es", "pal", "da"}},
        {"oreja", {"o", "re", "ja"}}, {"rodilla", {"ro", "di", "lla"}}, {"tobillo", {"to", "bi", "llo"}},
    };
};

// Eight jigsaws of body parts, with a column for each syllable. When one is finished its syllables appear along the
// bottom row as they are said, and then all together with the whole word.
class W01R03A04 : public GameLogic<RPW01R03A04, ActivityJigsawPuzzle> {
    Routine<> StartActivity() override {
        _scoreScreen->perfectScore = Clips({"loLograste", "QuibToNextChallenge", "QuibPressFlashingArrow"});
        _scoreScreen->goodScore = Clips({"loLograste", "QuibToNextGame", "QuibPressFlashingArrow"});
        co_await ActivityJigsawPuzzle::StartActivity();
    }

    Routine<> ToNextPuzzle() override {
        // Holds until no tween is left running, so that the labels do not appear while something
        // still moves.
        co_await While([] { return Tween::Count() > 0; });
        co_await Seconds(1);
        for (int i = 0; i < std::ssize(Syllables()); ++i) {
            Label(i)->SetSprite(Syllables().at(i));
            Label(i)->visible = true;
            co_await Say(SyllableKey(Puzzle(), i), 0.5f);
            Label(i)->visible = false;
        }
        co_await Seconds(0.5f);
        ShowLabels(true);
        co_await Say(Puzzle(), 1);
        ShowLabels(false);
        // Comes last, with the labels already hidden, because `Syllables` and `Label` work on
        // whatever `Puzzle()` returns at the time of the call.
        co_await ActivityJigsawPuzzle::ToNextPuzzle();
    }

    void ShowLabels(bool show) {
        for (int i = 0; i < std::ssize(Syllables()); ++i) Label(i)->visible = show;
    }

    const Strings& Syllables() const { return Table().syllStrings.at(Puzzle()); }
    Ref<Sprite> Label(int syllable) const {
        // Half the piece count is the index of the first piece in the bottom row: 2 for four
        // pieces, 3 for six. With six pieces, syllables 0, 1 and 2 land on children 3, 4 and 5.
        return Board()->Child(PieceCount() / 2 + syllable)->Child("Label")->Get<Sprite>();
    }
};

QUIMBOR_COMPONENT(W01R03A04);
QUIMBOR_SLOT(W01R03A04, RPW01R03A04);

}  // namespace
}  // namespace quimbor

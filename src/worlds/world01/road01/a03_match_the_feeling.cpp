#include "templates/words/synonym_antonym.h"

namespace quimbor {
namespace {

struct RPW01R01A03 : RPSynonymAntonym {
    RPW01R01A03() {
        textQuibGameObjective = "Arrastra y une las palabras que significan lo mismo.";
        prefabHint = "Prefabs/SynonymAntonym/Synonym/Hint";
        comparisonDict = {{"agotado", "cansado"},    {"apenado", "triste"},       {"asustado", "temeroso"},
                          {"aturdido", "mareado"},   {"contento", "feliz"},       {"curioso", "intrigado"},
                          {"gracioso", "divertido"}, {"sorprendido", "asombrado"}};
        for (const auto& [word, match] : comparisonDict) {
            words.push_back(word);
            wordsToCompare.push_back(match);
        }
        wordsToCompare.push_back("aburrido");

        for (const Strings& list : {words, wordsToCompare}) {
            for (const std::string& word : list) AddClipsByName({word + "F", word + "M"});
        }
        Random::Shuffle(suffixArr);
    }

    // Each turn's gender. A word's clip and picture are named by its masculine form and this letter.
    Strings suffixArr = {"F", "M", "F", "M", "F", "M", "F", "M"};
};

// The word machine with words for feelings, said of a girl or of a boy. The hint puts a face over every word and reads
// the drum's three in turn.
class W01R01A03 : public GameLogic<RPW01R01A03, SynonymAntonym> {
    Routine<> LoadGameObjectsScripts() override {
        co_await SynonymAntonym::LoadGameObjectsScripts();
        for (const Place place : kPlaces) Instantiate(Table().prefabHint, Panel(place));
    }

    void SetKaraokesTexts(const Strings& words) override {
        Strings shown = words;
        for (const Place place : kPlaces) {
            std::string& word = shown.at(place);
            HintFace(place)->Get<Sprite>()->SetSprite(word + Suffix());
            if (Suffix() == "F" && word.ends_with('o')) word.back() = 'a';
        }
        SynonymAntonym::SetKaraokesTexts(shown);
    }

    std::string ClipOf(const std::string& word) const override { return word + Suffix(); }

    Routine<> CorrectMiddle() override {
        co_await ReadThePair();
        co_await Seconds(3);
        const bool hinted = TurnMisses() > 0;
        if (!hinted) co_return;
        MoveScaleHintFaces(false);
        co_await Seconds(1.1f);
    }

    Routine<> HintBeginning() override {
        MoveScaleHintFaces(true);
        co_await SynonymAntonym::HintBeginning();
    }

    Routine<> HintMiddle() override { return ReadEachOffer(); }

    Routine<> AutoCompleteEnd() override {
        MoveScaleHintFaces(false);
        co_await ReadThePair();
        co_await SynonymAntonym::AutoCompleteEnd();
    }

    // Each word slides down to make room for its face.
    void MoveScaleHintFaces(bool show) {
        for (const Place place : kPlaces) {
            const Vec2 textPlace = {0, show ? -88 : 0};
            Tween::MoveTo(KaraokeOf(place)->node, textPlace, {.time = 0.5f, .ease = Ease::Linear, .local = true});
            Tween::ScaleTo(HintFace(place), show ? 1.0f : 0.0f, {.ease = Ease::InOutBack});
        }
    }

    Ref<Node> HintFace(Place place) const { return Panel(place)->Child("Face"); }
    const std::string& Suffix() const { return Table().suffixArr.at(_progress); }
};

QUIMBOR_COMPONENT(W01R01A03);
QUIMBOR_SLOT(W01R01A03, RPW01R01A03);

}  // namespace
}  // namespace quimbor

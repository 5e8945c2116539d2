#include <cmath>

#include "core/utils/objects.h"
#include "core/utils/text.h"
#include "engine/audio/audio_source.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "templates/words/synonym_antonym.h"

namespace quimbor {
namespace {

// Seconds into a clip.
struct Section {
    float start, end;
};

struct AntonymRow {
    const char* word;
    const char* antonym;
    const char* decoys[2];
    // Where the answer's clip says the antonym, and then the word.
    Section antonymSection, wordSection;
};

// The words of the poem of the autumn wind, their opposites and two words that are not.
constexpr AntonymRow kRows[] = {
    {"despeinada", "peinada", {"aseada", "sentada"}, {0.12f, 0.80f}, {2.03f, 2.81f}},
    {"desvestir", "vestir", {"disfrazar", "maquillar"}, {0.12f, 0.80f}, {2.13f, 2.92f}},
    {"dormido", "despierto", {"cansado", "asustado"}, {0.12f, 1.00f}, {2.28f, 2.86f}},
    {"esmero", "descuido", {"amable", "atento"}, {0.12f, 0.97f}, {2.30f, 2.80f}},
    {"esparcir", "juntar", {"asistir", "partir"}, {0.12f, 0.66f}, {2.09f, 2.68f}},
    {"niño", "viejo", {"joven", "guagua"}, {0.12f, 0.80f}, {1.95f, 2.41f}},
    {"robar", "devolver", {"quitar", "sacar"}, {0.12f, 0.85f}, {2.10f, 2.53f}},
    {"verano", "invierno", {"playa", "campo"}, {0.12f, 0.86f}, {2.17f, 2.64f}},
};

struct RPW07R01A02 : RPSynonymAntonym {
    RPW07R01A02() {
        textQuibGameObjective = "Arrastra y une las palabras que significan lo contrario.";
        audioQuibIntro = audiosPath + "intro00";
        prefabQuib = prefabPath + "Quib";
        for (const AntonymRow& row : kRows) {
            words.push_back(row.word);
            wordsToCompare.insert(wordsToCompare.end(), {row.antonym, row.decoys[0], row.decoys[1]});
            comparisonDict[row.word] = row.antonym;
        }
        // A clip's file drops the accents and tildes of its word: "niño" is read from "nino".
        for (const Strings& list : {words, wordsToCompare}) {
            for (const std::string& word : list) AddClips({{word, Utils::NormalizeString(word)}});
        }
        for (const AntonymRow& row : kRows) {
            AddClips({{std::string(row.antonym) + "Ans", Utils::NormalizeString(row.antonym) + "Ans"}});
        }
        AddClipsByName({"definition", "intro01", "intro02", "intro03"});
    }

    // For an antonym, where its answer's clip says it and then its word; for any other word, nothing.
    std::vector<Section> TimeSections(const std::string& word) const {
        for (const AntonymRow& row : kRows) {
            if (word == row.antonym) return {row.antonymSection, row.wordSection};
        }
        return {};
    }
};

// The machine of opposites. It shows a word of the poem and rolls a drum of three; the child turns the drum to the
// word that means the opposite and presses the paw. The right answer is read back, the opposite and then the word,
// each lit as it is said. A bulb beside the machine says what opposites are, and glows until it has been noticed.
class W07R01A02 : public GameLogic<RPW07R01A02, SynonymAntonym> {
public:
    void Declare(Schema& schema) override {
        SynonymAntonym::Declare(schema);
        schema.Message("OnBulbClick", &W07R01A02::OnBulbClick);
    }

    // Whether the bulb's glow still pulses, and whether it has been put out for good.
    bool BulbPulsing() const { return _bulbCoRoutine && _bulbOutlineCoRoutine.Running(); }

protected:
    Routine<> LoadGameObjectsScripts() override {
        const Ref<Node> bulb = node->Child("Bulb");
        co_await Until([bulb] { return bulb->TryGet<Button>() != nullptr; });
        _bulbBttn = bulb->Get<Button>();
        _bulbBttn->target = node;
        _bulbBttn->message = "OnBulbClick";
        const Ref<Node> outline = bulb->Child("Outline");
        co_await Until([outline] { return outline->TryGet<Sprite>() != nullptr; });
        _bulbOutline = outline->Get<Sprite>();
        co_await SynonymAntonym::LoadGameObjectsScripts();
    }

    // Until the first word, the machine shows an example: "blanco" is the opposite of "negro".
    Routine<> StartActivity() override {
        SetKaraokesTexts({"blanco", "negro", "", ""});
        co_await SynonymAntonym::StartActivity();
    }

    Routine<> IntroSequence() override {
        const Vec3 quibAt = _quib->Position();
        Tween::MoveTo(_quib, {quibAt.x - 500, quibAt.y, quibAt.z}, {.time = 2.5f, .name = "QuibSide"});
        Tween::MoveTo(_machine, {0, -25, _machine->Position().z}, {.time = 2.5f, .name = "MachineIn"});
        co_await Seconds(3);

        _quibMouth->Play("HappyTalk");
        co_await Seconds(PlayIntroAudio());
        co_await ReadExample(Asked, "intro01", 0.5f);
        _quibMouth->Play("HappyTalk");
        co_await Say("intro02");
        co_await ReadExample(Match, "intro03", 1);

        Tween::MoveTo(_quib, {_quib->Position().x, -1000, quibAt.z}, {.time = 2.5f, .name = "QuibOut"});
        co_await Seconds(2.5f);
        _quib->SetActive(false);
        co_await GiveInstruction();
        co_await Seconds(1.5f);
    }

    // The bulb shows itself with the first word, and glows until it is noticed.
    Routine<> NextWord() override {
        if (_progress == 0 && !_bulbOutlineCoRoutine) {
            Utils::RenderGameObjectAndChilds(_bulbBttn->node, true);
            co_await NextFrame();
            _bulbCoRoutine = true;
            _bulbOutlineCoRoutine = StartRoutine(BulbOutlineFadeInOut());
        }
        co_await SynonymAntonym::NextWord();
    }

    // The antonym follows the first in the table, and its two decoys come next, in either order.
    Strings DrawDecoys(const std::string& correctWord) const override {
        const Strings& all = Table().wordsToCompare;
        const auto i = std::ranges::find(all, correctWord) - all.begin();
        const std::string &first = all.at(i + 1), &second = all.at(i + 2);
        if (Random::Range(0, 2) == 1) return {second, first};
        return {first, second};
    }

    // The answer's clip says the opposite and then the word: each is lit while it is said.
    Routine<> CorrectMiddle() override {
        const std::string answer = _words.at(Selected());
        const std::vector<Section> sections = Table().TimeSections(answer);
        const AudioClipRef clip = Clip(answer + "Ans");
        if (clip && !sections.empty()) {
            _audSour->Play(clip);
            for (const Place place : {Match, Asked}) {
                const Section section = sections.at(place == Match ? 0 : 1);
                const float length = std::abs(section.end - section.start);
                const Ref<ISimpleKaraokeTMP> karaoke = KaraokeOf(place);
                float tick = 0;
                while (_audSour->IsPlaying() && _audSour->Position() < section.end) {
                    if (_audSour->Position() >= section.start) {
                        tick += Time::Delta();
                        karaoke->SetProgress(tick / length);
                    }
                    co_await NextFrame();
                }
                if (!_audSour->IsPlaying()) break;
                karaoke->SetProgress(1);
            }
        }
        co_await While(Utils::LiveAudios);
        co_await Seconds(3);
        CleanAllKaraokes();
    }

    Routine<> HintMiddle() override { return ReadEachOffer(); }

    Routine<> AutoCompleteEnd() override {
        co_await ReadThePair();
        co_await SynonymAntonym::AutoCompleteEnd();
    }

    void OnTapCallback(Place place) override {
        CancelBulbFade();
        SynonymAntonym::OnTapCallback(place);
    }

    void EnableInteractions(bool enable) override {
        const bool playing = _state == GAME && enable;
        if (_bulbBttn) _bulbBttn->SetEnabled(playing);
        if (_bulbOutlineCoRoutine) {
            _bulbCoRoutine = playing;
            _bulbOutline->color = Color{}.WithAlpha(playing ? 1 : 0);
        }
        SynonymAntonym::EnableInteractions(enable);
    }

private:
    Routine<> ReadExample(Place place, std::string clip, float pause) {
        _quibMouth->Play("HappyTalk");
        co_await KaraokeOf(place)->Follow(_audSour, Clip(clip), 0.8f);
        co_await While(Utils::LiveAudios);
        _quibMouth->Play("HappyShut");
        co_await Seconds(pause);
    }

    void OnBulbClick() {
        CancelBulbFade();
        if (Utils::LiveAudios()) Utils::StopLiveAudios();
        Play("definition");
    }

    // Puts the glow out for good: its outline is hidden.
    void CancelBulbFade() {
        if (!_bulbOutlineCoRoutine) return;
        _bulbCoRoutine = false;
        _bulbOutlineCoRoutine.Stop();
        _bulbOutline->color = Color{};
        Utils::RenderGameObjectAndChilds(_bulbBttn->node->Child(0), false);
    }

    // The outline fades in for a second and out for the next, for as long as it is wanted.
    Routine<> BulbOutlineFadeInOut() {
        const Color start = _bulbOutline->color;
        for (float time = 0; _bulbCoRoutine; time += Time::Delta()) {
            const float phase = std::fmod(time, 2.0f);
            _bulbOutline->color = start.WithAlpha(phase <= 1 ? phase : 2 - phase);
            co_await NextFrame();
        }
    }

    bool _bulbCoRoutine = false;
    RoutineHandle _bulbOutlineCoRoutine;
    Ref<Sprite> _bulbOutline;
    Ref<Button> _bulbBttn;
};

QUIMBOR_COMPONENT(W07R01A02);
QUIMBOR_SLOT(W07R01A02, RPW07R01A02);

}  // namespace
}  // namespace quimbor

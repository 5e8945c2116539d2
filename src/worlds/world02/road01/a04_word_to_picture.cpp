/*
 * Matches a spoken word to one of four pictures, with one key serving as sprite name, clip name
 * and index of the written word. The words are shuffled once, and the progress counter picks the
 * current one, which everything else reads through Word(). A turn deals the pictures, sets the
 * karaoke text and starts the reading; Update then turns a press into a collider, whose
 * neighbouring picture is compared with the word. A miss either explains the word and reopens the
 * same turn or shows the answer and moves on.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

// Fewer than the eleven words of the table, so a game uses the first eight of the shuffled list
// and repeats none.
constexpr int kTurns = 8;
// Nodes of the scene, each with a "Graphic" child for the picture and a "Collider" child for the
// press. Their number is also the number of pictures offered.
constexpr const char* kAreas[] = {"TopLeftButton", "TopRightButton", "BottomLeftButton", "BottomRightButton"};
// Pictures a child could take for one another, so that one turn never offers both: the bite
// is a boy biting an apple, and food a plate with an apple.
const std::vector<std::pair<std::string, std::string>> kLookAlikes = {{"bite", "food"}};

struct RPW02R01A04 : ResourcePathsActivity {
    RPW02R01A04() {
        SetOpening("ahora_aprendamos_algunas_palabras", "ins_escucha_la_palabra",
                   "Escucha la palabra y presiona su dibujo.");
        backgroundColor = colors::kWhite;
        Add("bite", "morder", "morder", "morder_significa");
        Add("cabana", "cabaña", "cabana", "cabana_es");
        Add("farm", "granja", "granja", "granja_es");
        Add("food", "comida", "comida", "comida_significa");
        Add("kick", "patear", "patear", "patear_es");
        Add("musicians", "músicos", "musicos", "musicos_son");
        Add("peck", "picotear", "picotear", "picotear_es");
        Add("pot", "olla", "olla", "olla_es");
        Add("scratch", "arañar", "aranar", "aranar_significa");
        Add("thieves", "ladrones", "ladrones", "ladrones_son");
        Add("window", "ventana", "ventana", "ventana_por");
    }

    // The key names the word's picture and its clip.
    void Add(const std::string& key, std::string palabra, std::string wordFile, std::string hintFile) {
        words.push_back(key);
        palabras[key] = std::move(palabra);
        // Two clips for each word: "bite" yields "bite" for the word itself and "hintbite" for the
        // explanation that follows a first miss.
        AddClips({{key, std::move(wordFile)}, {"hint" + key, std::move(hintFile)}});
    }

    Strings words;
    StringMap palabras;
};

// Eight times the child hears a word of the musicians' tale and presses its picture among four. After a miss the word
// is explained; after another, its picture is shown in a circle.
class W02R01A04 : public GameLogic<RPW02R01A04> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("mascot", _mascot);
        schema.Field("karaoke", _karaoke);
        schema.Field("circle", _circle);
        schema.Message("KaraokePressed", &W02R01A04::KaraokePressed);
    }

private:
    Routine<> StartActivity() override {
        _state = INTRO;
        _progressLimit = kTurns;
        Utils::ShuffleArray(Table().words);
        co_await IBaseGameLogic::StartActivity();

        co_await Say(_mascot, "QuibIntro", 0.5f);
        co_await GiveInstruction();
        co_await Seconds(1);
        NextWord();
    }

    void NextTurn() override { NextWord(); }

    void NextWord() {
        const Strings options = DrawOptions();
        // The area is copied into a std::string because kAreas holds plain character pointers,
        // which can't be joined to "/Graphic" with a plus.
        for (int i = 0; const std::string area : kAreas) {
            node->Child(area + "/Graphic")->Get<Sprite>()->SetSprite(options.at(i++));
        }
        _circle->Child("Graphic")->Get<Sprite>()->SetSprite(Word());
        _karaoke->SetText(Table().palabras.at(Word()));
        ShowButtonGraphics(true);
        BeginTurn();
        // The reading is started but not awaited, so the turn opens while the word is still being
        // heard.
        PlayCurrentKaraoke();
        OpenTurn();
    }

    void ShowButtonGraphics(bool show) const {
        for (const std::string area : kAreas) node->Child(area + "/Graphic")->Get<Sprite>()->visible = show;
    }

    // Begins with the right word and draws until there are four, throwing away repeats and
    // look-alikes. Each draw is checked against all those chosen, so two wrong pictures can't be
    // alike either: once "bite" is in, "food" is refused. The loop ends because the table has far
    // more than four words that go together; a much shorter table could keep it running forever.
    Strings DrawOptions() const {
        Strings options = {Word()};
        while (options.size() < std::size(kAreas)) {
            const std::string word = Random::Pick(Table().words);
            const auto alike = [&](const std::string& chosen) { return Utils::ArePaired(kLookAlikes, chosen, word); };
            if (!Utils::ArrayContains(options, word) && std::ranges::none_of(options, alike)) options.push_back(word);
        }
        Utils::ShuffleArray(options);
        return options;
    }

    void Update() override {
        // Presses count only while the state is GAME, so those made during the introduction are
        // dropped.
        if (_state != GAME || !Input::Down()) return;
        if (const Ref<Node> pressed = Physics2D::Pick(Input::Position())) OnColliderClick(pressed);
    }

    void OnColliderClick(Ref<Node> collider) {
        CloseTurn();
        _karaoke->UndoColoring();
        // The place of the right picture is stored nowhere. The sprite's name is the answer, so it
        // has to stay equal to the word's key.
        const bool right = collider->Parent()->Child("Graphic")->Get<Sprite>()->Name() == Word();
        StartRoutine(right ? CorrectSequence() : ErrorSequence());
    }

    void KaraokePressed() {
        // Whatever is being said is stopped and the colouring undone first, so that a second press
        // restarts the reading instead of running over the first.
        StopInstructionCoroutinesKaraokes();
        _karaoke->UndoColoring();
        PlayCurrentKaraoke();
    }

    void PlayCurrentKaraoke() { _cRoutine = StartRoutine(_karaoke->Follow(_audSour, Clip(Word()), 0.5f)); }

    Routine<> CorrectSequence() {
        co_await Right(0.2f);
        co_await Praise(0.5f);
        co_await NextOrFinish();
    }

    Routine<> ErrorSequence() {
        // Progress doesn't move on this branch, so the turn reopens with the same word and the
        // same four pictures.
        if (co_await Miss()) {
            co_await Say(_mascot, "QuibTryAgain", 0.5f);
            co_await Say(_mascot, "hint" + Word());
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    // The word's picture, in the circle.
    Routine<> ShowAnswer() override {
        // Neither scaling is awaited; the pauses cover them. The shrinking takes 0.5 seconds of
        // the last one-second pause, so the circle is gone before the next turn changes its
        // picture.
        Tween::ScaleTo(_circle, 1.0f);
        co_await Seconds(3);
        Tween::ScaleTo(_circle, 0.0f, {.time = 0.5f});
        co_await Seconds(1);
    }

    void EnableInteractions(bool enable) override {
        for (const std::string area : kAreas) node->Child(area + "/Collider")->Get<Collider2D>()->SetEnabled(enable);
        _karaoke->node->Get<Button>()->SetEnabled(enable);
        IBaseGameLogic::EnableInteractions(enable);
    }

    // Refers straight into the table, which is no longer shuffled once the turns have begun.
    const std::string& Word() const { return Table().words.at(_progress); }

    Ref<QuimborHeadFront> _mascot;
    Ref<ISimpleKaraokeTMP> _karaoke;
    Ref<Node> _circle;
};

QUIMBOR_COMPONENT(W02R01A04);
QUIMBOR_SLOT(W02R01A04, RPW02R01A04);

}  // namespace
}  // namespace quimbor

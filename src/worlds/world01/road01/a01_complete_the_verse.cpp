/*
 * Runs a fill-the-gap game over a table of verses, using `_progress` as the index of the current
 * one. Loading fetches the nodes, the start greets and instructs, and then NextVerse lays out the
 * turn and starts the reading without waiting for it. A drop on the gap closes the turn and starts
 * one of two sequences: a right word or a final miss moves on, an earlier miss reopens the same
 * turn. `_cRoutine` holds the current reading, which has to be stopped before another begins.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/render/camera.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

struct RPW01R01A01 : ResourcePathsActivity {
    // `word` must also stand in `options`, spelt the same, or no card could be right. It also ends
    // the keys of the verse's three recordings, such as "verse_patear".
    struct Verse {
        // The text is `before`, `word` and `after`.
        std::string before, word, after;
        // One word for each card, each word doubling as the key of its own clip. NextVerse
        // shuffles this list in place.
        Strings options;
        std::string sprite;
        Vec2 spritePosition;

        std::string Whole() const { return before + word + after; }
        std::string WithGap() const { return before + "<size=230%><sprite name=dropZone></size> " + after; }
    };

    // The table below is already filled when this body runs, because member initialisers come
    // first. Reordering the verses changes the recordings asked for, since each file name starts
    // with the verse's index, from 0.
    RPW01R01A01() {
        SetOpening("instruccion01", "instruccion02", "Arrastra la palabra que falta para completar el verso.");
        backgroundColor = Color::Hex(0xC5E0F0);
        AddClips({{"QuibHint", "quiblistenagainverses"}, {"QuibOutro", "lo_lograste_sabes_lo_que_siento"}});
        int number = 0;
        for (const Verse& verse : verses) {
            const std::string file = Utils::NormalizeString(verse.word);
            AddClips({{"verse_" + verse.word, fmt::format("{}_{}", number++, file)},
                      {"nino_" + verse.word, "nino_" + file},
                      {"quimbor_" + verse.word, "quimbor_" + file}});
            // A word may be offered in several verses, as "jugar" is; it then gives the same key
            // and file again.
            for (const std::string& word : verse.options) AddClips({{word, Utils::NormalizeString(word)}});
        }
    }

    // clang-format off
    std::vector<Verse> verses{
        {"Cuando tengo rabia quiero\ngritar y ", "patear", ".",
         {"cantar", "jugar", "patear"}, "nino_enojado", {321, 38}},
        {"Mi abuelita, muy sabia me dice:\n“¡Es mejor ", "hablar", "!”",
         {"gritar", "hablar", "llorar"}, "abuela", {-340, 32}},
        {"Cuando bailo y me río\npapá es feliz ", "conmigo", ".",
         {"contigo", "conmigo", "con todos"}, "papa_nino_actividad", {321, 38}},
        {"Me mira y me dice:\n“¡Contigo, yo ", "sonrío", "!”",
         {"camino", "olvido", "sonrío"}, "papa", {-289, 32}},
        {"Cuando tengo pena\nme pongo a ", "llorar", ".",
         {"bailar", "jugar", "llorar"}, "papa_nino_triste_actividad", {321, 38}},
        {"Sólo quisiera que\nme vengas a ", "abrazar", ".",
         {"abrazar", "molestar", "pegar"}, "papa_nino_feliz_actividad", {-289, 32}},
        {"A veces enojado,\notras muy ", "contento", ".",
         {"contento", "resfriado", "sentado"}, "cara_enojada", {323, 147}},
        {"Mírame la cara\ny ¡adivina lo que ", "siento", "!",
         {"como", "muerdo", "siento"}, "cara_animada", {-340, 32}},
    };
    // clang-format on
    std::string quibSpriteBody = "Stripes";
};

// The verse stands this far from the middle, on the side that its picture leaves free.
constexpr float kVerseX = 260;
// A card let go this near its home was only tapped.
constexpr float kTapRange = 50;

// A poem about feelings, one verse at a time, each with a word missing. The verse and three cards are read aloud, and
// the child drags the missing word into the gap. After one miss a boy recites the verse; after two Quimbor answers.
class W01R01A01 : public GameLogic<RPW01R01A01> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("PlayTextRectangleKaraoke", &W01R01A01::PlayTextRectangleKaraoke);
    }

private:
    // The cards are hidden before the first wait, as they have no words until NextVerse.
    Routine<> LoadGameObjectsScripts() override {
        _dragDropScript = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDropScript, &W01R01A01::OnDrop, &W01R01A01::OnDragStart);
        _textRectangle = node->Child("TextRectangle");
        _dragHighlight = node->Child("DragHighlight")->Get<Sprite>();
        _drags = node->Child("Drags")->Children();
        ShowCards(false);
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        _scoreScreen->perfectScore = Clips({"QuibOutro", "QuibToNextChallenge", "QuibPressFlashingArrow"});
        // With eight verses the limit is 8, and ShowPicture counts back from it to find the last
        // two.
        _progressLimit = static_cast<int>(Table().verses.size());
        co_await IBaseGameLogic::StartActivity();
        co_await Greet();
        co_await GiveInstruction();
        _textRectangle->SetActive(true);
        NextVerse();
    }

    void EnableInteractions(bool enable) override {
        _dragDropScript->enable = enable;
        _textRectangle->Get<Button>()->SetEnabled(enable);
        IBaseGameLogic::EnableInteractions(enable);
    }

    // The instruction is not spoken over the reading.
    void OnInstructionButton() override { StopReading(); }

    // Quimbor leans in from the bottom left corner.
    Routine<> Greet() {
        const Ref<Node> quib = node->Child("Quimbor");
        const auto mascot = quib->Get<QuimborHeadFront>();
        mascot->LoadBody(Table().quibSpriteBody);
        // Read before the first move, so that the second can bring him back here. A view from
        // (-960, -540), sized 1920 by 1080, would put his stop at (-576, -324).
        const Vec2 hidingPoint = quib->Position();
        const Rect view = Camera::Main()->View();
        co_await Tween::MoveTo(quib, view.min + 0.2f * view.Size());
        co_await Say(mascot, "QuibIntro");
        co_await Tween::MoveTo(quib, hidingPoint, {.ease = Ease::InOutQuad});
        quib->SetActive(false);
    }

    void NextTurn() override { NextVerse(); }

    void NextVerse() {
        BeginTurn();
        _dragHighlight->visible = false;
        // A picture at x 321 sends the verse to -260, and one at -340 sends it to 260.
        Utils::X(_textRectangle, Verse().spritePosition.x > 0 ? -kVerseX : kVerseX);
        KaraokeOf(_textRectangle)->SetText(Verse().WithGap());
        // The shuffle comes before the cards get their texts, because WordOn looks words up by
        // position. The order must then hold until the turn ends.
        Utils::ShuffleArray(Verse().options);
        for (const Ref<Node>& card : _drags) KaraokeOf(card)->SetText(WordOn(card));
        ShowCards(true);
        ShowPicture();
        // Not awaited, so the turn opens while the verse is still being read and a drag can cut
        // the reading short.
        _cRoutine = StartRoutine(PlayKaraokes());
        OpenTurn();
    }

    // The last verse but one shows two faces, and the last a face that keeps changing.
    void ShowPicture() {
        const Ref<Node> picture = node->Child("Characters/Character0");
        picture->Get<Sprite>()->SetSprite(Verse().sprite);
        picture->SetXY(Verse().spritePosition);
        // With a limit of 8, `_progress` 6 leaves 2 and shows the second face; 7 leaves 1, which
        // hides it again and starts the animation.
        const int versesLeft = _progressLimit - _progress;
        node->Child("Characters/Character1")->Get<Sprite>()->visible = versesLeft == 2;
        if (versesLeft == 2) picture->localScale = {0.8f, 0.8f, 1};
        if (versesLeft == 1) picture->Get<SpriteAnimator>()->Play();
    }

    Routine<> PlayKaraokes() {
        co_await ReadAloud(_textRectangle, "verse_" + Verse().word);
        for (const Ref<Node>& card : _drags) co_await ReadAloud(card, WordOn(card));
    }

    // The clip is looked up during the call, so a temporary key will do. ReadAgain is a coroutine
    // that uses its key later, and so takes it by value.
    Routine<> ReadAloud(Ref<Node> holder, const std::string& clipKey) {
        return KaraokeOf(holder)->Follow(_audSour, Clip(clipKey), 0.8f);
    }

    // What the child has tapped is read once more, with the paw off meanwhile.
    Routine<> ReadAgain(Ref<Node> holder, std::string clipKey) {
        _menuBar->EnableQuibButton(false);
        co_await ReadAloud(holder, clipKey);
        _menuBar->EnableQuibButton(true);
    }

    void PlayTextRectangleKaraoke() {
        StopKaraokes();
        _cRoutine = StartRoutine(ReadAgain(_textRectangle, "verse_" + Verse().word));
    }

    // A stopped ReadAgain never reaches its last line, so the paw is given back here, but only
    // during play. Any holder may be half coloured, hence the sweep over all of them.
    void StopReading() {
        _cRoutine.Stop();
        _audSour->Stop();
        KaraokeOf(_textRectangle)->UndoColoring();
        for (const Ref<Node>& card : _drags) KaraokeOf(card)->UndoColoring();
        if (_state == GAME) _menuBar->EnableQuibButton(true);
    }

    void StopKaraokes() {
        CancelInstruction();
        StopReading();
    }

    // The reading stops, and its colours go.
    void OnDragStart(Ref<Node>) { StopReading(); }

    void OnDrop(Ref<Node> card, const DropList& hits) {
        const Ref<DragPiece> piece = DragPiece::Of(card);
        // Measured before the card glides home. A card let go 30 across and 40 down is exactly 50
        // away and counts as tapped, even over the gap. Further off and outside the gap, it just
        // returns, with no miss.
        const bool tapped = glm::distance(Vec2(card->Position()), Vec2(piece->home)) <= kTapRange;
        piece->GlideHome(1);
        if (tapped) {
            _cRoutine = StartRoutine(ReadAgain(card, WordOn(card)));
        } else if (FirstZone(hits)) {
            CloseTurn();
            StartRoutine(WordOn(card) == Verse().word ? CorrectSequence() : IncorrectSequence());
        }
    }

    Routine<> CorrectSequence() {
        KaraokeOf(_textRectangle)->SetText(Verse().Whole());
        ShowCards(false);
        co_await Right(0.5f);
        co_await Praise(0.5f);
        co_await NextOrFinish();
    }

    // The first miss brings the boy reciting the verse.
    Routine<> IncorrectSequence() {
        // True means another try: the turn reopens with the cards in the same order.
        if (co_await Miss(0.5f)) {
            co_await Say("QuibHint", 0.5f);
            co_await Say("nino_" + Verse().word, 0.5f);
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    Routine<> ShowAnswer() override {
        HighlightAnswer();
        co_await Say("quimbor_" + Verse().word, 3);
    }

    void HighlightAnswer() {
        for (const Ref<Node>& card : _drags) {
            // Uses the card's home and not its position, as it may still be gliding back. The
            // highlight stays until NextVerse hides it.
            if (WordOn(card) == Verse().word) _dragHighlight->node->SetXY(DragPiece::Of(card)->home);
        }
        _dragHighlight->visible = true;
    }

    void ShowCards(bool show) {
        for (const Ref<Node>& card : _drags) Utils::RenderGameObjectAndChilds(card, show);
    }

    // A mutable reference, because NextVerse shuffles the options through it. `at` throws once
    // `_progress` passes the last verse.
    RPW01R01A01::Verse& Verse() const { return Table().verses.at(_progress); }
    // The card's place among its siblings picks the word, so children of "Drags" need indices
    // within `options`.
    const std::string& WordOn(Ref<Node> card) const { return Verse().options.at(card->SiblingIndex()); }
    static Ref<ISimpleKaraokeTMP> KaraokeOf(Ref<Node> holder) {
        return holder->Child("Text")->Get<ISimpleKaraokeTMP>();
    }

    Ref<IDragDrop2dTK> _dragDropScript;
    Ref<Node> _textRectangle;
    Ref<Sprite> _dragHighlight;
    std::vector<Ref<Node>> _drags;
};

}  // namespace

QUIMBOR_COMPONENT(W01R01A01);
QUIMBOR_SLOT(W01R01A01, RPW01R01A01);

}  // namespace quimbor

#include "activity_frame/base_game_logic.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "support/unicode.h"
#include "templates/letters/vowels.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

struct RPW02R02A04 : ResourcePathsActivity {
    RPW02R02A04() {
        SetOpening("ahora_estas_listo", "ins_completa_la_palabra",
                   "Completa la palabra arrastrando la o las vocales que faltan.");
        backgroundColor = Color::Hex(0x99C0BD);
        for (const std::string& vowel : Vowels::kAll) clips[vowel] = Vowels::SoundClip(vowel);
        for (const auto& [key, word] : wordsDict) {
            words.push_back(key);
            AddClips({{key, "palabra_" + Utils::NormalizeString(word)}});
        }
    }

    // The word that is shown, by the key of its picture and clip.
    StringMap wordsDict = {{"quimbor", "quimbor"}, {"bread", "pan"}, {"cat", "gato"},  {"chair", "silla"},
                           {"igloo", "iglú"},      {"moon", "luna"}, {"pine", "pino"}, {"sheep", "oveja"},
                           {"spider", "araña"},    {"sun", "sol"}};
    // The keys, in the order of play.
    Strings words;
};

Strings LettersOf(const std::string& word) {
    Strings letters;
    for (const char32_t letter : ToUtf32(word)) letters.push_back(ToUtf8(letter));
    return letters;
}

bool IsVowel(const std::string& letter) {
    return Utils::ArrayContains(Vowels::kAll, Utils::RemoveAccent(letter));
}

// "iglú" gives "iu".
std::string VowelsOf(const std::string& word) {
    std::string vowels;
    for (const std::string& letter : LettersOf(word)) {
        if (IsVowel(letter)) vowels += Utils::RemoveAccent(letter);
    }
    return vowels;
}

// The word as rich text: the vowels among its first `filled` letters are in colour, and the others are gaps.
std::string Written(const std::string& word, size_t filled = std::string::npos) {
    std::string text;
    for (size_t place = 0; const std::string& letter : LettersOf(word)) {
        const bool shown = place++ < filled;
        if (IsVowel(letter)) {
            text += shown ? Vowels::Colored(letter) : "_";
        } else {
            text += letter;
        }
    }
    return text;
}

// The answer and other runs of as many vowels, all different and in any order.
Strings ChoicesFor(const std::string& answer, size_t count) {
    Strings choices = {answer};
    while (choices.size() < count) {
        std::string distractor;
        while (distractor.size() < answer.size()) distractor += Random::Pick(Vowels::kAll);
        if (!Utils::ArrayContains(choices, distractor)) choices.push_back(distractor);
    }
    Random::Shuffle(choices);
    return choices;
}

// A word is on stage with a gap for each vowel, and the child drags to it the one card of three that has them all, in
// order. A tap on a card reads it aloud. After a second miss the gaps fill themselves, one by one.
class W02R02A04 : public GameLogic<RPW02R02A04> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("picture", _objectSprite);
        schema.Field("word", _dropZone);
        schema.Field("circle", _circle);
        schema.Message("ObjectPressed", &W02R02A04::ObjectPressed);
    }

    void StopInstructionCoroutinesKaraokes() override {
        _circle->visible = false;
        IBaseGameLogic::StopInstructionCoroutinesKaraokes();
    }

private:
    Routine<> LoadGameObjectsScripts() override {
        _DDScript = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _DDScript, &W02R02A04::OnDrop);
        const Rect view = Camera::Main()->View();
        Utils::X(node->Child("cortina_Izq"), view.min.x);
        Utils::X(node->Child("cortina_Der"), view.max.x);
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        _progressLimit = 8;
        ShowDraggables(false);
        EnableInteractions(false);
        Table().words = Utils::ShuffleList(Table().words);
        co_await IBaseGameLogic::StartActivity();

        co_await GiveInstruction();
        co_await NextWord();
    }

    void EnableInteractions(bool enable) override {
        _DDScript->enable = enable && _state == GAME;
        _objectSprite->node->Get<Button>()->SetEnabled(_DDScript->enable);
        IBaseGameLogic::EnableInteractions(_DDScript->enable);
    }

    void NextTurn() override { StartRoutine(NextWord()); }

    Routine<> NextWord() {
        BeginTurn();
        _currentWord = Table().words.at(_progress);
        ShowObjectText();
        DealCards();
        co_await Say(_currentWord);
        OpenTurn();
    }

    // The picture, and the word with a gap for each vowel.
    void ShowObjectText() {
        _objectSprite->SetSprite(_currentWord);
        _objectSprite->visible = true;
        _dropZone->text = Written(ShownWord(), 0);
    }

    void DealCards() {
        const auto cards = node->Child("Draggables")->GetInEachChild<RichText>();
        const Strings choices = ChoicesFor(VowelsOf(ShownWord()), cards.size());
        for (size_t i = 0; i < cards.size(); ++i) cards.at(i)->text = Written(choices.at(i));
        ShowDraggables(true);
    }

    void OnDrop(Ref<Node> drop, const DropList& hits) {
        const Ref<DragPiece> piece = DragPiece::Of(drop);
        const Ref<RichText> card = drop->Get<RichText>();
        if (piece->NearHome()) {
            drop->SetPosition(piece->home);
            piece->Lower();
            _cRoutine = StartRoutine(HighlightVowels(card, card->PlainText()));
            return;
        }
        DragsToPosition(drop);
        if (!FirstZone(hits)) return;
        CloseTurn();
        StartRoutine(card->PlainText() == VowelsOf(ShownWord()) ? CorrectSequence() : ErrorSequence());
    }

    // A card let go anywhere goes back to its place.
    static void DragsToPosition(Ref<Node> card) { DragPiece::Of(card)->GlideHome(1); }

    void ObjectPressed() {
        StopInstructionCoroutinesKaraokes();
        Play(_currentWord);
    }

    Routine<> CorrectSequence() {
        _state = CORRECT;
        _dropZone->text = Written(ShownWord());
        ShowDraggables(false);
        co_await Right(0.5f);
        co_await Praise(0.5f);
        co_await ReadWord();
        co_await NextOrFinish();
    }

    Routine<> ErrorSequence() {
        if (co_await Miss()) {
            co_await Say("QuibTryAgain");
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    // The gaps fill themselves as the word is read.
    Routine<> ShowAnswer() override { co_await ReadWord(); }

    Routine<> ReadWord() {
        co_await Say(_currentWord, 0.75f);
        co_await HighlightVowels(_dropZone, ShownWord());
        co_await Say(_currentWord, 0.75f);
    }

    // The ring goes from vowel to vowel as each is sounded, and fills any gap that it comes to.
    Routine<> HighlightVowels(Ref<RichText> label, std::string word) {
        const Strings letters = LettersOf(word);
        for (int i = 0; i < std::ssize(letters); ++i) {
            if (!IsVowel(letters.at(i))) continue;
            if (label->Character(i).character == U'_') label->text = Written(word, i + 1);
            _circle->node->SetPosition(label->node->ToWorld(label->Character(i).Center()) + Vec3(0, 0, 2));
            _circle->visible = true;
            co_await Say(Utils::RemoveAccent(letters.at(i)), 0.5f);
        }
        _circle->visible = false;
    }

    void ShowDraggables(bool show) { Utils::RenderGameObjectAndChilds(node->Child("Draggables"), show); }
    const std::string& ShownWord() const { return Table().wordsDict.at(_currentWord); }

    Ref<IDragDrop2dTK> _DDScript;
    Ref<Sprite> _objectSprite, _circle;
    Ref<RichText> _dropZone;
    std::string _currentWord;
};

QUIMBOR_COMPONENT(W02R02A04);
QUIMBOR_SLOT(W02R02A04, RPW02R02A04);

}  // namespace
}  // namespace quimbor

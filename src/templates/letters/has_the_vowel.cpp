/*
 * Asks in each turn whether a word contains a vowel, and takes a yes or a no. The table's
 * constructor registers the clips under keys that the turns later build from the current word and
 * vowel. A turn shows the picture, says the word and the question, and only then opens for an
 * answer; the answer closes it, plays the feedback and moves on or finishes.
 */
#include "templates/letters/has_the_vowel.h"

#include "engine/render/camera.h"

namespace quimbor {

RPW02R02A02::RPW02R02A02() {
    audiosPath = "Sounds/World02/Road02/Activity02/";
    SetOpening("ins_escucha_la_palabra", "ins_escucha_la_palabra",
               "Escucha la palabra y descubre si tiene la vocal. Presiona sí o no.");
    AddClips({{"has", "Tiene_Una"}, {"wordHas", "palabra_si_tiene"}, {"wordHasnt", "palabra_no_tiene"}});
    // Each of them says its vowel in the same breath.
    for (const std::string& vowel : vowels) {
        // For the vowel "a" this adds "has_a", "wordHas_a" and "wordHasnt_a", the keys that the
        // turns ask for. audiosPath has to be set by now. A derived table's constructor body runs
        // later, so the clips cover the default vowels.
        for (const auto& [key, file] :
             {std::pair{"has", "Tiene_Una_"}, {"wordHas", "palabra_si_tiene_"}, {"wordHasnt", "palabra_no_tiene_"}}) {
            clips[key + ("_" + vowel)] = audiosPath + file + vowel;
        }
    }
    AddClipsByName(objects, kWordClips);
    for (const std::string& vowel : vowels) clips[vowel] = Vowels::NameClip(vowel);
}

namespace {

// When the instruction says "sí" and "no".
constexpr float kYesSecond = 3.5f;
// Both are delays counted from the moment the growth is ordered, right after OpenInstruction
// returns.
constexpr float kNoSecond = 4.2f;

const Color kRightColor = Color::Hex(0x0000FF);
const Color kWrongColor = Color::Hex(0xFF0000);

void GrowIn(Ref<Node> button, float delay) {
    Tween::ScaleTo(button, 1, {.time = 0.5f, .delay = delay, .ease = Ease::OutBack});
}

}  // namespace

QUIMBOR_COMPONENT(W02R02A02);

void W02R02A02::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("picture", _objectSprite);
    schema.Field("vowel", _vowelText);
    schema.Field("word", _wordText);
    schema.Field("highlight", _hintRectangle);
    schema.Message("YesPressed", &W02R02A02::YesPressed);
    schema.Message("NoPressed", &W02R02A02::NoPressed);
    schema.Message("ObjectPressed", &W02R02A02::ObjectPressed);
    schema.Message("VocalPressed", &W02R02A02::VocalPressed);
}

Routine<> W02R02A02::StartActivity() {
    _state = INTRO;
    _progressLimit = 8;
    EnableInteractions(false);
    // Words are taken in this order by _progress, so none comes up twice, and the table needs at
    // least as many as the progress limit.
    Table().objects = Utils::ShuffleList(Table().objects);
    const Ref<Node> board = node->Child("ObjectBoard");
    const Vec3 boardPlace = board->Position();
    // The place is saved above, and the board then waits beyond the left edge of the view until it
    // slides in.
    Utils::X(board, Camera::Main()->View().min.x - board->Get<Sprite>()->Size().x - 100);
    co_await IBaseGameLogic::StartActivity();

    co_await OpenInstruction();
    Tween::MoveTo(board, boardPlace, {.ease = Ease::OutBack});
    GrowIn(node->Child("OptionBoard/ButtonYes"), kYesSecond);
    GrowIn(node->Child("OptionBoard/ButtonNo"), kNoSecond);
    co_await Silence();
    co_await Seconds(0.5f);
    co_await NextWord();
}

void W02R02A02::EnableInteractions(bool enable) {
    // A request to enable is turned into a disable outside the GAME state, so the buttons stay
    // dead during the introduction.
    const bool open = enable && _state == GAME;
    Utils::EnableTk2dButtonGameObjectAndChilds(node, open);
    IBaseGameLogic::EnableInteractions(open);
}

void W02R02A02::NextTurn() {
    StartRoutine(NextWord());
}

// She has one try at each word.
Routine<> W02R02A02::NextWord() {
    BeginTurn(2, 2);
    const auto& table = Table();
    _currentVowel = _progress == 0 ? table.vowels.back() : Random::Pick(table.vowels);
    _currentWord = table.objects.at(_progress);
    // Hidden before the new word is written, so that it does not give the answer away.
    HideHint();
    _vowelText->text = _currentVowel;
    _wordText->text = _currentWord;
    ShowObject();

    co_await Say(_currentWord, 0.2f);
    co_await Say("has_" + _currentVowel, 0.2f);
    OpenTurn();
}

void W02R02A02::Replay(const std::string& key) {
    CancelInstruction();
    Play(key);
}

Routine<> W02R02A02::Answer(bool yes) {
    CloseTurn();
    // For "dado", yes is right with "a" and no is right with "e". The search is exact: "pudú" has
    // "u" through its first syllable, not through the accented letter.
    co_await (yes == WordHasVowel() ? CorrectSequence() : ErrorSequence());
    co_await NextOrFinish();
}

Routine<> W02R02A02::CorrectSequence() {
    co_await Right(0.2f);
    co_await Praise(0.2f);
    // Coloured while still hidden, so the word appears with its vowel already marked.
    _wordText->text = Utils::colorLetters(_currentWord, _currentVowel, kRightColor);
    co_await ShowHint();
    co_await Seconds(3);
}

Routine<> W02R02A02::ErrorSequence() {
    co_await Miss(0.2f);
    co_await ShowHint();
    _wordText->text = Utils::colorLetters(_currentWord, _currentVowel, kWrongColor);
    co_await Say((WordHasVowel() ? "wordHas_" : "wordHasnt_") + _currentVowel, 2);
}

void W02R02A02::ShowObject() {
    _objectSprite->SetSprite(_currentWord);
    _objectSprite->visible = true;
    _objectSprite->node->localScale = {0, 0, 1};
    Tween::ScaleTo(_objectSprite->node, 1, {.ease = Ease::OutBack});
}

// The highlight opens, and then the word is written on it.
Routine<> W02R02A02::ShowHint() {
    ShowHintScale(true);
    co_await Seconds(1.5f);
    ShowHintText(true);
}

void W02R02A02::HideHint() {
    // The text vanishes at once, while the highlight shrinks in a tween.
    ShowHintText(false);
    ShowHintScale(false);
}

void W02R02A02::ShowHintScale(bool show) {
    if (show) {
        Tween::ScaleTo(_hintRectangle, {1.5f, 1}, {.ease = Ease::OutBack});
    } else {
        Tween::ScaleTo(_hintRectangle, 0);
    }
}

void W02R02A02::ShowHintText(bool show) {
    _wordText->visible = show;
}

}  // namespace quimbor

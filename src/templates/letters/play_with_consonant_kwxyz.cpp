/*
 * Adds a picture dictionary to the consonant board. All its pictures and clips are loaded up front
 * by word, and _currentIndex, which the ship also uses, says which page is open. Choosing the mode
 * plays an introduction and lays out page 0, the arrows turn pages through TurnPage, and a tap on
 * a picture or its text reads that word aloud while colouring it. Reaching the last page completes
 * the mode and starts a delayed outro in a routine of its own, which leads to the base's
 * AfterMode. Choosing any mode stops that outro first.
 */
#include "templates/letters/play_with_consonant_kwxyz.h"

#include "core/addressable_extensions.h"
#include "core/utils/objects.h"
#include "engine/input/button.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

constexpr float kBoardHeight = 50;
// The delays here are in seconds. This one is counted by DictionaryOutro, which runs slower in
// silence.
constexpr float kLastPageOutroDelay = 3;
constexpr float kAfterIntroReading = 2;
constexpr float kAfterLastWord = 3;

// Under the activity, at the board's height.
Ref<Node> Place(Ref<Node> object, const std::string& name) {
    object->name = name;
    object->localPosition.y = kBoardHeight;
    return object;
}

}  // namespace

QUIMBOR_COMPONENT(PlayWithCharacterDictionaryBoard);
QUIMBOR_COMPONENT(PlayWithConsonantKWXYZ);

// Finds the arrows, previous first, and the text. The other methods use these references without
// testing them, so this has to run before them.
void PlayWithCharacterDictionaryBoard::SetReady() {
    _buttons = {node->Child("PrevArrow")->Get<Button>(), node->Child("NextArrow")->Get<Button>()};
    _text = node->Child("IntroText")->Get<RichText>();
    _karaoke = _text->node->Get<ISimpleKaraokeTMP>();
    _ready = true;
}

void PlayWithCharacterDictionaryBoard::SetText(std::string text) {
    _karaoke->SetText(std::move(text));
}

// Only the text component is switched, so its node stays active and the karaoke on it can still be
// reached.
void PlayWithCharacterDictionaryBoard::ShowText(bool show) {
    _text->SetEnabled(show);
}

// Both arrows report to the same node, and the message alone tells them apart.
void PlayWithCharacterDictionaryBoard::SetButtonsTargetMessages(Ref<Node> target, std::string previousMessage,
                                                                std::string nextMessage) {
    for (const Ref<Button>& arrow : _buttons) arrow->target = target;
    PreviousArrow()->message = std::move(previousMessage);
    NextArrow()->message = std::move(nextMessage);
}

void PlayWithCharacterDictionaryBoard::EnableButtons(bool enable) {
    // A hidden arrow is never enabled, so a caller can enable the whole board without bringing
    // back the arrow that the first or last page took away.
    for (const Ref<Button>& arrow : _buttons) arrow->SetEnabled(enable && arrow->node->ActiveSelf());
}

void PlayWithCharacterDictionaryBoard::EnableButtons(bool enable, bool render) {
    // The nodes are switched first, because EnableButtons reads their active state.
    for (const Ref<Button>& arrow : _buttons) arrow->node->SetActive(render);
    EnableButtons(enable);
}

void PlayWithCharacterDictionaryBoard::Switch(Ref<Button> arrow, bool enable, bool render) {
    arrow->node->SetActive(render);
    // With render false the arrow is disabled whatever enable says.
    arrow->SetEnabled(enable && render);
}

void PlayWithConsonantKWXYZ::Declare(Schema& schema) {
    // The base's messages are declared first, and the dictionary's arrows and squares are added to
    // them.
    PlayWithConsonant::Declare(schema);
    schema.Message("OnPreviousButton", &PlayWithConsonantKWXYZ::OnPreviousButton);
    schema.Message("OnNextButton", &PlayWithConsonantKWXYZ::OnNextButton);
    schema.Message("OnSpriteButton", &PlayWithConsonantKWXYZ::OnSpriteButton);
    schema.Message("OnTextButton", &PlayWithConsonantKWXYZ::OnTextButton);
}

Routine<> PlayWithConsonantKWXYZ::LoadMedia() {
    const RPPlayWithConsonantsKWXYZ& table = Table();
    const std::string& letter = table.characters.at(0);
    LoadClip("dictInst", table.audiosCharacterPath + "Generals/dictionaryInstruction");
    LoadClip("dictIntro00", table.LetterClip(letter, "dictionaryIntro00"));
    // Only some letters read their introduction along.
    if (Assets::Exists<AudioClip>(table.LetterClip(letter, "dictionaryIntro01"))) {
        LoadClip("dictIntro01", table.LetterClip(letter, "dictionaryIntro01"));
    }
    co_await PlayWithConsonant::LoadMedia();
}

void PlayWithConsonantKWXYZ::LoadCharacterSpritesAudiosPrefabs() {
    const RPPlayWithConsonantsKWXYZ& table = Table();
    _dictionaryBoard = Place(Instantiate(table.dictionaryBoard, node), "PlayWithCharacterDictionaryBoard")
                           ->Get<PlayWithCharacterDictionaryBoard>();
    // The messages are the names bound in Declare, so renaming one means changing both places.
    _dictionaryBoard->SetButtonsTargetMessages(node, "OnPreviousButton", "OnNextButton");
    _spriteText = Place(Instantiate(table.spriteText, node), "SpriteText");
    // Collects the squares before the object is hidden. Board and squares then stay inactive until
    // the dictionary is chosen.
    GetSpriteRenderersAndKaraokes();
    _dictionaryBoard->node->SetActive(false);
    _spriteText->SetActive(false);

    // Loads every page now, so that turning one only looks pictures and clips up by word and never
    // waits for them.
    for (const auto& [page, words] : table.dictionaryWords) {
        for (const std::string& word : words) {
            _dictionarySprites[word] =
                AddressableExtensions::ResourcesLoadAddressable<Picture>(table.DictionaryPicture(word));
            _dictionaryAudios[word] =
                AddressableExtensions::ResourcesLoadAddressable<AudioClip>(table.DictionaryClip(word));
        }
    }
    PlayWithConsonant::LoadCharacterSpritesAudiosPrefabs();
}

// Fills four parallel lists in which one index stands for one square. Everything that goes from a
// pressed button to its word relies on that shared order.
void PlayWithConsonantKWXYZ::GetSpriteRenderersAndKaraokes() {
    _spriteRenderers.clear();
    _karaokes.clear();
    _spriteButtons.clear();
    _textButtons.clear();
    std::vector<Ref<Node>> squares;
    // A prefab with its own Sprite child is a single square. Otherwise each child that has
    // children is a square, and childless ones, being mere decoration or the like, are passed
    // over.
    if (_spriteText->FindChild("Sprite")) {
        squares = {_spriteText};
    } else {
        for (const Ref<Node>& child : _spriteText->Children()) {
            if (child->ChildCount() > 0) squares.push_back(child);
        }
    }
    for (const Ref<Node>& square : squares) {
        const Ref<Node> picture = square->Child("Sprite");
        const Ref<Node> text = square->Child("Text");
        _spriteRenderers.push_back(picture->Get<Sprite>());
        _karaokes.push_back(text->Get<ISimpleKaraokeTMP>());
        _spriteButtons.push_back(picture->GetOrAdd<Button>());
        _textButtons.push_back(text->GetOrAdd<Button>());
    }
    for (const Ref<Button>& button : _spriteButtons) button->message = "OnSpriteButton";
    for (const Ref<Button>& button : _textButtons) button->message = "OnTextButton";
    for (const auto* buttons : {&_spriteButtons, &_textButtons}) {
        for (const Ref<Button>& button : *buttons) {
            button->target = node;
            // All pictures send one message and all texts another, so the origin is what lets the
            // handler find the square that was pressed.
            button->origin = button->node;
        }
    }
}

// Points into the table rather than copying, and is null for a page without words, which callers
// must test.
const Strings* PlayWithConsonantKWXYZ::PageWords() const {
    const auto page = Table().dictionaryWords.find(_currentIndex);
    return page == Table().dictionaryWords.end() ? nullptr : &page->second;
}

void PlayWithConsonantKWXYZ::SetDictionaryTextsAndSprites() {
    const Strings* words = PageWords();
    if (!words || !_spriteText) return;
    // Stops at the shorter of the two lists: with four words and two squares, only the first two
    // words are shown. Colouring is undone before the new text goes in.
    for (size_t square = 0; square < words->size() && square < _karaokes.size(); ++square) {
        const std::string& word = words->at(square);
        _karaokes.at(square)->UndoColoring();
        _karaokes.at(square)->SetText(Table().dictionaryTexts.at(word));
        _spriteRenderers.at(square)->SetPicture(_dictionarySprites.at(word));
    }
}

void PlayWithConsonantKWXYZ::UnsetDictionaryTextsAndSprites() {
    // Does nothing unless the dictionary is showing, so it has to be called before the board is
    // deactivated.
    if (!_dictionaryBoard || !_dictionaryBoard->node->ActiveSelf()) return;
    for (const Ref<ISimpleKaraokeTMP>& text : _karaokes) {
        text->UndoColoring();
        text->SetText("");
    }
    for (const Ref<Sprite>& picture : _spriteRenderers) picture->SetPicture(nullptr);
}

void PlayWithConsonantKWXYZ::StopInstructionCoroutinesKaraokes() {
    // The base stops the reading first. Laying the page out earlier would let the routine colour
    // it again.
    PlayWithConsonant::StopInstructionCoroutinesKaraokes();
    // A reading cut short leaves its page clean.
    if (_currentMode == DICTIONARY) SetDictionaryTextsAndSprites();
}

void PlayWithConsonantKWXYZ::EnableInteractions(bool enable) {
    // In other modes the dictionary's buttons are left alone. The arrows go through the board,
    // which keeps the hidden ones disabled.
    if (_currentMode == DICTIONARY && _dictionaryBoard) {
        _dictionaryBoard->EnableButtons(enable);
        for (const auto* buttons : {&_spriteButtons, &_textButtons}) {
            for (const Ref<Button>& button : *buttons) button->SetEnabled(enable);
        }
    }
    PlayWithConsonant::EnableInteractions(enable);
}

void PlayWithConsonantKWXYZ::OnModeSelected(MODE mode) {
    // Whatever the dictionary was closing with is left behind with it.
    StopDictionaryOutro();
    if (mode != DICTIONARY) {
        // The texts are cleared while the board is still active, since the clearing checks for
        // that. The base then handles the mode as usual.
        UnsetDictionaryTextsAndSprites();
        _dictionaryBoard->node->SetActive(false);
        _spriteText->SetActive(false);
        return PlayWithConsonant::OnModeSelected(mode);
    }
    _characterBoard->SetLeftSquareActive(false);
    _characterBoard->SetRightSquareActive(false);
    _currentIndex = 0;
    _dictionaryBoard->node->SetActive(true);
    _dictionaryBoard->ShowText(true);
    _dictionaryBoard->SetText(Table().dictionaryIntroText);
    _dictionaryBoard->EnableButtons(false, false);
    _spriteText->SetActive(true);
    // The squares are active but not drawn, because the introduction's text is on show in their
    // place. DictionaryIntro draws them later.
    Utils::RenderGameObjectAndChilds(_spriteText, false);
    Perform(DictionaryIntro());
}

Routine<> PlayWithConsonantKWXYZ::DictionaryIntro() {
    co_await BoardAtRest();
    _characterBoard->EnableActionButton(false, false);
    SetDictionaryInstruction();
    const auto reading = _activityAudios.find("dictIntro01");
    // The entry can be absent, or present without a clip, and both mean that the introduction is
    // only spoken and not read along.
    const bool readAlong = reading != _activityAudios.end() && reading->second;
    if (readAlong) {
        _audSour->clip = reading->second;
        _currentKaraoke = _dictionaryBoard->Karaoke();
    }
    co_await Say("dictIntro00");
    // The reading ends by laying out page 0, which is not visible yet because the squares are
    // still undrawn.
    if (readAlong) co_await KaraokeSequence();
    co_await Seconds(kAfterIntroReading);

    _dictionaryBoard->ShowText(false);
    Utils::RenderGameObjectAndChilds(_spriteText, true);
    // The single squares of the third activities stand on the board without a card of their own.
    if (Globals::currentActivity == "03") {
        if (const Ref<Renderer> own = _spriteText->TryGet<Renderer>()) own->SetEnabled(false);
    }
    // The first page goes through the same sequence as the others, and its index 0 brings the
    // spoken instruction.
    co_await DictionaryNextPageSequence();
}

// Set again on the first page, since another mode's prompt may have taken the bubble meanwhile.
void PlayWithConsonantKWXYZ::SetDictionaryInstruction() {
    SetAudioTextInstruction(Table().instructions.at("dictionary"), Clip("dictInst"));
}

Routine<> PlayWithConsonantKWXYZ::DictionaryNextPageSequence() {
    SetDictionaryTextsAndSprites();
    // With three pages, last is 2: page 0 shows only the next arrow, page 1 shows both, and page 2
    // loses the next arrow and completes the mode. With a single page, last is 0, so page 0 gives
    // its instruction and falls through to the completion.
    const int last = PageCount() - 1;
    if (_currentIndex == 0) {
        EnableInteractions(false);
        _dictionaryBoard->EnablePreviousButton(false, false);
        // Without a clip the bubble is heard at once, and the pages open all the same.
        SetDictionaryInstruction();
        co_await GiveInstruction();
        if (last > 0) {
            _dictionaryBoard->EnableNextButton(true, true);
            co_return OpenTurn();
        }
    }
    if (_currentIndex > 0 && _currentIndex < last) {
        // The arrows appear disabled and can be pressed only once the turn opens.
        _dictionaryBoard->EnableButtons(false, true);
        co_return OpenTurn();
    }
    _dictionaryBoard->EnableNextButton(false, false);
    CurrentModeCompleted();
    // She can page back and reach the end again, so the earlier outro is stopped and only one is
    // ever counting.
    StopDictionaryOutro();
    _dictOutroCoRoutine = StartRoutine(DictionaryOutro(kLastPageOutroDelay));
    // The turn opens while the outro counts, so she can still tap words or turn back on the last
    // page.
    OpenTurn();
}

Routine<> PlayWithConsonantKWXYZ::DictionaryOutro(float delay) {
    // Time counts only while something is heard; in silence, every other frame.
    for (float tick = 0; tick < delay;) {
        // At 0.02 seconds a frame, a delay of 3 needs about 150 counted frames. That takes 3
        // seconds while a word is heard and about 6 in silence, where each counted frame is
        // followed by one that isn't. A delay of 0 skips the loop.
        co_await NextFrame();
        tick += Time::Delta();
        if (!Utils::LiveAudios()) co_await NextFrame();
    }
    co_await AfterMode();
}

void PlayWithConsonantKWXYZ::OnPreviousButton() {
    TurnPage(-1);
}

void PlayWithConsonantKWXYZ::OnNextButton() {
    // The ship's Next button arrives under the same message name, so outside the dictionary it
    // goes on to the base.
    if (_currentMode != DICTIONARY) return PlayWithConsonant::OnNextButton();
    TurnPage(+1);
}

void PlayWithConsonantKWXYZ::TurnPage(int step) {
    if (_currentMode != DICTIONARY || _currentIndex + step < 0 || _currentIndex + step > PageCount()) return;
    // Stopping lays the current page out again, so it comes before the index moves. The buttons
    // are then off until the new page opens the turn.
    StopInstructionCoroutinesKaraokes();
    EnableInteractions(false);
    _currentIndex += step;
    ShowDictionaryPage();
}

// Gives the button's position, which is also its square, or -1 when the node is not in the list.
int PlayWithConsonantKWXYZ::SquareOf(const std::vector<Ref<Button>>& buttons, const Ref<Node>& pressed) {
    for (size_t square = 0; square < buttons.size(); ++square) {
        if (buttons.at(square)->node == pressed) return static_cast<int>(square);
    }
    return -1;
}

void PlayWithConsonantKWXYZ::OnSpriteButton(Ref<Node> button) {
    ReadWordOfSquare(SquareOf(_spriteButtons, button));
}

void PlayWithConsonantKWXYZ::OnTextButton(Ref<Node> text) {
    ReadWordOfSquare(SquareOf(_textButtons, text));
}

void PlayWithConsonantKWXYZ::ReadWordOfSquare(int square) {
    const Strings* words = PageWords();
    // Ignores an unknown button, a page without words, and a square that has no word on this page.
    if (square < 0 || !words || square >= std::ssize(*words)) return;
    // The previous reading is stopped first, while _currentKaraoke and the source's clip still
    // belong to it. Only then are they set to the new word.
    StopInstructionCoroutinesKaraokes();
    _audSour->clip = _dictionaryAudios.at(words->at(square));
    _currentKaraoke = _karaokes.at(square);
    DictionaryKaraoke();
}

void PlayWithConsonantKWXYZ::DictionaryKaraoke() {
    if (_currentIndex < PageCount()) {
        // Kept in the same handle as the base's readings, so the next tap or page turn can cut it
        // short.
        _cRoutine = StartRoutine(KaraokeSequence());
        return;
    }
    // Here the reading leads straight into the outro, so the buttons go off and any outro already
    // counting is replaced.
    EnableInteractions(false);
    StopDictionaryOutro();
    _dictOutroCoRoutine = StartRoutine(KaraokeAndOutro());
}

Routine<> PlayWithConsonantKWXYZ::KaraokeSequence() {
    // Held locally because another tap can change _currentKaraoke during the wait, and the
    // colouring must be undone on the text that was read.
    const Ref<ISimpleKaraokeTMP> karaoke = _currentKaraoke;
    co_await karaoke->Follow(_audSour, _audSour->clip, 0.5f);
    karaoke->UndoColoring();
    SetDictionaryTextsAndSprites();
}

Routine<> PlayWithConsonantKWXYZ::KaraokeAndOutro() {
    // Completed before the word is read, so the mode already counts when AfterMode decides what
    // follows.
    CurrentModeCompleted();
    co_await KaraokeSequence();
    co_await Seconds(kAfterLastWord);
    // The pause has already been made above, so the delay is 0 and this goes directly to
    // AfterMode.
    co_await DictionaryOutro(0);
}

void PlayWithConsonantKWXYZ::OnDictionaryIntroInstruction() {
    // A new press replaces the wait of the one before, so the instruction is not spoken twice.
    _cRoutine.Stop();
    _cRoutine = StartRoutine(PressDictionaryInstruction());
}

Routine<> PlayWithConsonantKWXYZ::PressDictionaryInstruction() {
    // Waits for the clip to begin and then for it to end. The second wait alone would be over at
    // once if nothing had started yet.
    co_await Until(Utils::LiveAudios);
    co_await While(Utils::LiveAudios);
    co_await Say("dictInst");
}

}  // namespace quimbor

/*
 * Runs a swiped picture book whose texts carry coloured marks, hiding or showing the marks by
 * rewriting their colour digits inside the text. TaleSwipe drives the pages, and the overrides
 * here add the marks, the words that can be tapped and the ending's picture. Start has to fill
 * markColors before the base starts, since the later steps read both colours from there. A tap
 * goes through PageTapped, which picks a reading of the page or one of the two word routines.
 * EndActivity takes _state from OUTRO to END, and Update answers presses on the ending's picture
 * only in END.
 */
#include "templates/stories/interactive_text_tale.h"

#include "core/globals.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "karaoke/karaoke_station.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

constexpr std::string_view kMark = "mark=";
constexpr std::string_view kMarkEnd = "</mark>";

}  // namespace

void InteractiveTextTaleSwipe::Declare(Schema& schema) {
    TaleSwipe::Declare(schema);
    schema.Field("MarkColor", MarkColor);
    schema.Field("UnmarkColor", UnmarkColor);
}

std::string InteractiveTextTaleSwipe::HexOf(Color color) {
    // Clamping keeps each channel to two digits, so the result always has the eight that
    // SwitchMarkColor counts on. For example, 0.5 gives 127.5, which rounds to 128 and is written
    // 80.
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

// The colour of each mark is replaced wherever its eight digits stand, so all the marks end alike.
void InteractiveTextTaleSwipe::SwitchMarkColor(Ref<RichText> tmp, const std::string& markColor) {
    std::string text = tmp->text;
    if (text.find(kMark) == std::string::npos) return;
    // A backslash followed by the letter n, as typed in the text's data, becomes a real line
    // break. This happens only in texts that have a mark, because the others have already
    // returned.
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    for (size_t cursor = 0;;) {
        const size_t mark = text.find(kMark, cursor);
        if (mark == std::string::npos) break;
        // Past "mark=" and "#".
        const size_t digits = mark + kMark.size() + 1;
        const std::string old = text.substr(digits, 8);
        // A colour cut short by the end of the text is skipped, and so is one that is already
        // right. Old and new colour are both eight characters long, so the replacements shift
        // nothing and digits still points at the same mark afterwards.
        if (old.size() == 8 && old != markColor) {
            for (size_t at = 0; (at = text.find(old, at)) != std::string::npos; at += markColor.size()) {
                text.replace(at, old.size(), markColor);
            }
        }
        const size_t end = text.find(kMarkEnd, digits);
        // A mark that is never closed ends the search; its own colour has been replaced by then.
        if (end == std::string::npos) break;
        cursor = end + kMarkEnd.size();
    }
    tmp->text = std::move(text);
}

void InteractiveTextTaleSwipe::Start() {
    // The order matters: index 0 is the colour that shows the marks, index 1 the one that hides
    // them.
    markColors = {HexOf(MarkColor), HexOf(UnmarkColor)};
    TaleSwipe::Start();
}

void InteractiveTextTaleSwipe::Update() {
    switch (_state) {
        // The Next button pulses by its own tween from the outro on.
        case OUTRO: return;
        case END:
            if (Input::Down()) OutroImageClick();
            return;
        default: TaleSwipe::Update();
    }
}

Routine<> InteractiveTextTaleSwipe::WaitForLoad() {
    co_await TaleSwipe::WaitForLoad();
    for (const Ref<Node>& page : _talePages) {
        // Every page with a text starts with its marks hidden, not just the first; pages without a
        // "Texto" are passed over.
        if (const Ref<Node> text = page->FindChild("Texto")) SwitchMarkColor(text->Get<RichText>(), markColors[1]);
    }
}

Routine<> InteractiveTextTaleSwipe::LoadMedia() {
    const auto& table = Table();
    _activityAudios.clear();
    // Clips are numbered from 00 in table order, and PlayKaraoke builds the same key from the page
    // index, so the table must list them in page order.
    for (int entry = 0; const std::string& path : table.textAudioClips) {
        LoadClip("taleAudioClip" + Utils::AddSerialSuffix(entry++, 2), path);
    }
    for (int entry = 0; const std::string& path : table.audiosIntros) {
        LoadClip("intro" + Utils::AddSerialSuffix(entry++, 2), path);
    }
    for (const std::string& word : table.interactiveWords) {
        // The key is the word as the table spells it, which is what TappedWord returns; only the
        // file name is normalized.
        LoadClip(word, table.audiosPath + Utils::NormalizeString(word));
    }
    LoadClip("QuibExtra", table.audiosPath + "quibExtra");
    LoadClip("outro", table.audiosPath + "outro");
    // The page clips are loaded; only the tale's outro lines and the general clips remain.
    for (const std::string& name : table.audiosOutros) {
        if (!_activityAudios.contains(name)) LoadClip(name, table.audiosPath + name);
    }
    // This call goes past TaleSwipe::LoadMedia, so nothing that method loads is loaded here.
    co_await IBaseGameLogic::LoadMedia();
}

Routine<> InteractiveTextTaleSwipe::LoadGameObjectsScripts() {
    co_await TaleSwipe::LoadGameObjectsScripts();
    _outroSprite = node->Child("OutroImage")->Get<Sprite>();
    _outroSprite->visible = false;
}

Ref<RichText> InteractiveTextTaleSwipe::PageText() const {
    const Ref<Node> text = CurrentPage()->FindChild("Texto");
    return text ? text->Get<RichText>() : nullptr;
}

Routine<> InteractiveTextTaleSwipe::TaleIntro() {
    _state = INTRO;
    co_await Seconds(1);
    co_await Say(_quibScript, "QuibIntro");
    _quibScript->LoadBody(Table().quibSpriteBody);
    co_await Seconds(0.5f);
    co_await Say(_quibScript, "intro00");
    co_await OpenInstruction();
    co_await TalkUntilSilence();
    co_await While(Utils::LiveAudios);
    co_await Seconds(2);

    // Mascot and book each leave by the left edge, as far beyond it as their own clearance. With
    // the edge at -960 and a clearance of 300, the target is -1260.
    const float left = Camera::Main()->View().min.x;
    const std::vector<Slide> exits = {{_quib, left - QuibClearance()}, {_BG, left - BookClearance()}};
    co_await SlideTogether(exits, _maxDistance);
    for (const Slide& exit : exits) exit.node->SetActive(false);
    CancelInstruction();
    OpenFirstPage();
}

Routine<> InteractiveTextTaleSwipe::PlayKaraoke() {
    const std::string number = Utils::AddSerialSuffix(_currentPageIndex, 2);
    if (const Ref<RichText> text = PageText()) {
        _audSour->clip = Clip("taleAudioClip" + number);
        _currentKaraoke = text->node->Get<KaraokeStation>();
        co_await _currentKaraoke->StartSubtitlingPerCharacter(_audSour, 0.5f, 0.8f);
        co_await Seconds(0.8f);
        // The marks appear only once the reading and a short pause are over.
        SwitchMarkColor(text, markColors[0]);
    } else {
        co_await Say("taleAudioClip" + number);
    }
    // The sound effect is optional: a page without a clip under that key goes straight on.
    if (_activityAudios.contains("taleSFX" + number)) co_await Say("taleSFX" + number);
    if (OnLastPage()) co_await Say("QuibExtra");
}

void InteractiveTextTaleSwipe::CaptureInitialPosition() {
    TaleSwipe::CaptureInitialPosition();
    if (const Ref<RichText> text = PageText()) SwitchMarkColor(text, markColors[1]);
}

std::string InteractiveTextTaleSwipe::TappedWord() const {
    const Strings& words = Table().interactiveWords;
    const Ref<RichText> text = PageText();
    if (words.empty() || !text) return {};
    const int index = text->WordNear(Input::WorldPosition());
    // The index is checked at both ends before Word is asked for it, so a tap with no word near it
    // counts as a tap on the page.
    if (index < 0 || index >= text->WordCount()) return {};
    // The comparison is exact after lowering the tapped word, so "Casa" matches an entry "casa",
    // while an entry with a capital would never match.
    std::string word = ToLower(text->Word(index).text);
    return std::ranges::find(words, word) != words.end() ? word : std::string();
}

// Not a coroutine itself: it returns the routine it has chosen, and the number of arguments
// selects the overload.
Routine<> InteractiveTextTaleSwipe::PageTapped() {
    const std::string word = TappedWord();
    if (word.empty()) return PlayKaraoke();
    if (Globals::currentRoad == "01") return InteractionWithWord(word);
    return InteractionWithWord(word, PageText());
}

// The word is taken by value because PageTapped's local string is gone by the time the routine
// resumes after a wait.
Routine<> InteractiveTextTaleSwipe::InteractionWithWord(std::string word) {
    co_await Say(word);
    if (const Ref<RichText> text = PageText()) SwitchMarkColor(text, markColors[0]);
}

Routine<> InteractiveTextTaleSwipe::InteractionWithWord(std::string, Ref<RichText>) {
    // The wait makes this body a coroutine; the marks stay as they were.
    co_await NextFrame();
}

// The book is done: the ending's picture stays, with its own words, and the buttons lead on.
Routine<> InteractiveTextTaleSwipe::EndActivity() {
    _state = OUTRO;
    _menuBar->ShowMenuBar(false);
    endTime = Time::Calendar();
    // The result and the stars are dealt with before the ending is told, so they do not wait for
    // its words.
    HandInResult();
    SaveStars();
    co_await NextFrame();

    _outroSprite->visible = true;
    ShowNavegationButtons(true);
    EnableInteractions(true);
    co_await PlayOutro(1);
    // Presses on the picture count only from here, after the ending has been heard once.
    _state = END;
    Play("QuibPressFlashingArrow");
}

Routine<> InteractiveTextTaleSwipe::PlayOutro(float postPause) {
    co_await Say("outro", postPause);
}

// The picture stands centred on the world's origin.
void InteractiveTextTaleSwipe::OutroImageClick() {
    const Vec2 size = Vec2(_outroSprite->WorldBounds().Size());
    const Vec2 press = Input::WorldPosition();
    // The bounds are half the size on either side of the origin: a picture of 800 by 600 takes x
    // from -400 to 400 and y from -300 to 300.
    if (std::abs(press.x) > size.x / 2 || std::abs(press.y) > size.y / 2) return;
    Utils::StopLiveAudios();
    // The earlier telling is stopped before a new one starts, so repeated presses do not run two
    // at once.
    _cRoutine.Stop();
    _cRoutine = StartRoutine(PlayOutro(0));
}

}  // namespace quimbor

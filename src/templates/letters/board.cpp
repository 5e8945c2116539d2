/*
 * Turns an owner's requests into changes on a tree of named child nodes, and the child's presses
 * into calls of the owner's callbacks. OnCreate looks the children up and records where some of
 * them start, so the other methods rely on it having run. Button rows and the motions of the left
 * square share one deadline, `_busyUntil`: starting a motion sets it, the end of the motion brings
 * it forward, and Tell drops what comes in between. The written forms on the left decide how the
 * words on the right are drawn, so the letters should be set before the words.
 */
#include "templates/letters/board.h"

#include "activity_frame/attention.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

using enum LetterMode;

// The gap between the button to the next activity and the two edges of the view that it sits
// against.
constexpr float kCornerMargin = 10;
constexpr float kFormsInCornerScale = 0.3f;
// How much of the left square a letter may fill.
constexpr float kInkRoom = 0.82f;

// MODE_SELECTION has no entry, because it is the state before a choice and not a button. Looking
// it up with `at` throws, so it must not be among the modes given to SetModeButtons.
const std::map<LetterMode, std::string> kModeSprites = {{SHIP, "btnModeShip"},
                                                        {TRACE, "btnModeTrace"},
                                                        {KARAOKE, "btnModeKaraoke"},
                                                        {COLORING, "btnModeColoring"},
                                                        {DICTIONARY, "btnModeDictionary"}};

// Pressable and visible are separate settings: (false, true) leaves a button in view that takes no
// press, while (false, false) puts it away.
void Switch(Ref<Button> button, bool enable, bool show) {
    button->SetEnabled(enable);
    button->node->SetActive(show);
}

}  // namespace

QUIMBOR_COMPONENT(PlayWithCharacterBoard);

void PlayWithCharacterBoard::Declare(Schema& schema) {
    // The verse's selector reaches the board by these message names, so they must stay the same as
    // the ones it sends.
    schema.Message("OnKaraokeCharClick", &PlayWithCharacterBoard::OnKaraokeCharClick);
    schema.Message("OnKaraokeWrongCharClick", &PlayWithCharacterBoard::OnKaraokeWrongCharClick);
}

void PlayWithCharacterBoard::OnCreate() {
    _topBanner = node->Child("TopRectangle");
    _leftSquare = node->Child("LeftSquare");
    _rightSquare = node->Child("RightSquare");
    _shipAnimation = node->Child("ShipAnimation");
    _karaoke = node->Child("Karaoke");
    _character = _leftSquare->Child("Character")->Get<RichText>();
    // FitLeftSquareCharacter moves the letter up or down and comes back to this height before each
    // new measurement.
    _characterBaseLine = _character->node->localPosition.y;
    _forms = _leftSquare->GetAllInTree<WrittenForms>();
    // Kept in the same order as `_forms`, so one group number serves both. The corners must be
    // read here, before a motion carries the forms away, since SetLeftSquareCharacterVariations
    // puts them back from this list.
    for (const Ref<WrittenForms>& forms : _forms) _formCorners.push_back(forms->node->localPosition);
    _bottomRow = _rightSquare->Child("BottomTexts")->Get<WordRow>();
    _topRow = _rightSquare->Child("TopTexts")->Get<WordRow>();

    _modeButtons = node->Child("ButtonsRectangle/ModeButtons")->Get<ButtonRow>();
    _paintButtons = node->Child("ButtonsRectangle/PaintButtons")->Get<ButtonRow>();
    _karaokeButtons = node->Child("ButtonsRectangle/KaraokeButtons")->Get<ButtonRow>();
    _actionButton = node->Child("ButtonsRectangle/ActionButton")->Get<Button>();
    _nextButton = _rightSquare->Child("NextArrow")->Get<Button>();
    _shipButton = _shipAnimation->Child("Ship")->Get<Button>();
    _toNextActivityButton = node->Child("ToNextActivityButton")->Get<Button>();
    // Makes the board's own node the receiver of the selector's messages, which Declare ties to
    // the two karaoke methods.
    GetKaraokeCharacterSelector()->targetGameObject = node;
    WireButtons();
}

// Needs the children that OnCreate has looked up. The paint row is not wired here; its PaintBox
// sits on the same node. The button to the next activity gets its handler straight from the owner,
// so it does not pass through Tell and is not held back while the board is in motion.
void PlayWithCharacterBoard::WireButtons() {
    _modeButtons->OnClick([this](size_t index) { OnModeButtonClick(index); });
    _karaokeButtons->OnClick([this](size_t index) { OnKaraokeButtonClick(index); });
    _actionButton->onClick = [this] { OnActionButtonClick(); };
    _nextButton->onClick = [this] { OnNextButtonClick(); };
    _shipButton->onClick = [this] { OnShipButton(); };
}

void PlayWithCharacterBoard::OnModeButtonClick(size_t index) {
    // The mode is stored before the owner is called, so Mode() already gives the new one inside
    // the callback. While the board is in motion neither happens, as Tell makes the same test. The
    // index is valid only because SetModeButtons keeps the buttons and `_bModes` in step.
    if (Available()) _mode = _bModes.at(index);
    Tell(modeCallback, _mode);
}

void PlayWithCharacterBoard::OnKaraokeCharClick(std::string character) {
    // The selector has marked the letter already, so it must count even while a row is folding.
    if (karaokeCharClickCallback) karaokeCharClickCallback(character);
}

void PlayWithCharacterBoard::OnKaraokeWrongCharClick(std::string character) {
    // Unlike a right letter, a wrong one passes through Tell and is dropped while the board is in
    // motion.
    Tell(karaokeWrongCharClickCallback, character);
}

void PlayWithCharacterBoard::Update() {
    // Comes before the early return, so the button keeps its place and its pulse in every mode and
    // during motions.
    PulseToNextActivityButton();
    // A written form can be chosen only before a mode is picked or while the ship is the mode; in
    // the other modes a press on the left square changes nothing here.
    if (!Input::Down() || !Available() || (_mode != MODE_SELECTION && _mode != SHIP)) return;
    for (const Ref<WrittenForms>& forms : _forms) forms->ChooseAt(Input::WorldPosition());
    // The words follow the choice at once, since the rows hold no link to the forms and must be
    // written again.
    SetRightSquareSpriteTexts();
}

void PlayWithCharacterBoard::PulseToNextActivityButton() {
    const Ref<Node> button = _toNextActivityButton->node;
    const Rect view = Camera::Main()->View();
    // Half the sprite plus the margin keeps the whole button in view: one of 100 by 80 gets an
    // inset of 60 by 50, so its centre lies 60 left of the right edge and 50 above the bottom. It
    // is worked out on each update, and so follows a change of the view.
    const Vec2 inset = button->Get<Sprite>()->Size() / 2.0f + kCornerMargin;
    button->SetXY({view.max.x - inset.x, view.min.y + inset.y});

    button->localScale = {Vec2(_toNextActivityButton->Enabled() ? Breathing() : 1), 1};
}

void PlayWithCharacterBoard::KeepBusy() {
    // The extra step lets the deadline fall just after the motion, whose completion normally ends
    // the wait through Rest. If no completion comes, the deadline still passes and the board takes
    // presses again. The same period serves the rows and the left square.
    _busyUntil = Time::Now() + ButtonRow::kSeconds + Time::kStep;
}

// Leaves the banner, the row of modes and the button to the next activity as they are. The rows go
// at once, with no motion, so this does not make the board busy. It can be called before there is
// a trace.
void PlayWithCharacterBoard::Clear() {
    SetLeftSquareActive(true);
    SetRightSquareActive(true);
    ShowLeftSquareCharacter(false);
    ShowLeftSquareCharacterVariation(false, false);
    SetRightSquareSprite("");
    SetRightSquareTexts("", "");
    ShowRightSquareShipAnimation(false);
    ShowRightSquareKaraoke(false);
    SetKaraokeActive(false);
    SetTraceGameObjectActive(false);
    Paints()->ShowRightSquareColoring(false);
    _paintButtons->HideAtOnce();
    _karaokeButtons->HideAtOnce();
    EnableActionButton(false, false);
    EnableNextButton(false, false);
}

void PlayWithCharacterBoard::SetModeButtons(std::vector<MODE> modes) {
    _bModes = std::move(modes);
    // The row must have one button for each mode, as the button's place is the only link between
    // the two.
    _modeButtons->Keep(_bModes.size());
    for (size_t index = 0; const MODE mode : _bModes) {
        _modeButtons->Buttons().at(index++)->Get<Sprite>()->SetSprite(kModeSprites.at(mode));
    }
}

// Walks the buttons and the modes side by side, so SetModeButtons has to come first. A mode that
// is not on the board changes nothing.
void PlayWithCharacterBoard::SetModeButtonOpacity(MODE mode, float opacity) {
    for (size_t index = 0; const Ref<Node>& button : _modeButtons->Buttons()) {
        if (_bModes.at(index++) == mode) button->Get<Sprite>()->color.a = opacity;
    }
}

void PlayWithCharacterBoard::SetModeButonsToNormal() {
    for (const MODE mode : _bModes) SetModeButtonOpacity(mode, 1);
}

// Showing and hiding both end in Rest. The owner is not told when the row stops and can only ask
// Available().
void PlayWithCharacterBoard::ShowModeButtons(bool show) {
    ShowRow(_modeButtons, show, [this, show] { show ? OnShowModeCompleted() : OnHideModeCompleted(); });
}

void PlayWithCharacterBoard::ShowPaintButtons(bool show) {
    ShowRow(_paintButtons, show, [this, show] { show ? OnShowPaintsCompleted() : OnHidePaintsCompleted(); });
}

void PlayWithCharacterBoard::ShowKaraokeButtons(bool show) {
    ShowRow(_karaokeButtons, show, [this, show] { show ? OnShowKaraokesCompleted() : OnHideKaraokesCompleted(); });
}

void PlayWithCharacterBoard::ShowRow(Ref<ButtonRow> row, bool show, std::function<void()> onCompleted) {
    // Must come before Show: if the row reported its end at once, marking the board busy
    // afterwards would undo that Rest and block presses until the deadline.
    KeepBusy();
    row->Show(show, std::move(onCompleted));
}

// Changes only whether the buttons can be pressed; hidden ones stay hidden.
void PlayWithCharacterBoard::EnableButtons(bool enable) {
    EnableModeButtons(enable);
    EnablePaintButtons(enable);
    EnableKaraokeButtons(enable);
    EnableShipButton(enable);
    for (const Ref<Button>& button : {_actionButton, _nextButton}) button->SetEnabled(enable);
}

void PlayWithCharacterBoard::EnableActionButton(bool enable, bool show) {
    Switch(_actionButton, enable, show);
}

void PlayWithCharacterBoard::EnableNextButton(bool enable, bool show) {
    Switch(_nextButton, enable, show);
}

void PlayWithCharacterBoard::EnableToNextActivityButton(bool enable, bool show) {
    Switch(_toNextActivityButton, enable, show);
}

void PlayWithCharacterBoard::SetTopBannerText00(std::string text00) {
    _topBanner->Child("Text00")->Get<RichText>()->text = std::move(text00);
}

void PlayWithCharacterBoard::SetTopBannerText01(std::string text01) {
    _topBanner->Child("Text01")->Get<RichText>()->text = std::move(text01);
}

void PlayWithCharacterBoard::SetTopBannerTexts(std::string text00, std::string text01) {
    SetTopBannerText00(std::move(text00));
    SetTopBannerText01(std::move(text01));
}

void PlayWithCharacterBoard::SetTopBannerTextsAutoSize(bool autoSize00, bool autoSize01) {
    _topBanner->Child("Text00")->Get<RichText>()->autoSize = autoSize00;
    _topBanner->Child("Text01")->Get<RichText>()->autoSize = autoSize01;
}

void PlayWithCharacterBoard::SetTopBannerTextsSizes(float size00, float size01) {
    _topBanner->Child("Text00")->Get<RichText>()->size = size00;
    _topBanner->Child("Text01")->Get<RichText>()->size = size01;
}

void PlayWithCharacterBoard::SetTopBannerTextsPositions(float x, float y) {
    for (const char* name : {"Text00", "Text01"}) {
        const Ref<Node> text = _topBanner->Child(name);
        // Each text keeps its own depth, so giving both the same place does not change which one
        // lies in front.
        text->localPosition = {x, y, text->localPosition.z};
    }
}

void PlayWithCharacterBoard::ScaleTopBannerTexts(float scale) {
    // The plate grows with them.
    Tween::ScaleTo(_topBanner, scale);
}

Ref<ITMPCharacterSelector> PlayWithCharacterBoard::CharacterSelector() const {
    return _topBanner->Child("Text01")->Get<ITMPCharacterSelector>();
}

void PlayWithCharacterBoard::SetLeftSquareCharacter(const std::string& character) {
    // The letter is put in small cursive here, whatever form the owner passes in.
    _character->text = WriteInForm(character, WrittenForm::CursiveSmall);
}

void PlayWithCharacterBoard::ShowLeftSquareCharacter(bool show) {
    // A scaling or fading still under way would go on writing over the values set below, so it is
    // stopped first. This happens on hiding too, which leaves nothing running on a hidden letter.
    Tween::Stop(_character->node);
    SetLeftSquareCharacterScale(1);
    SetLeftSquareCharacterOpacity(1);
    _character->node->SetActive(show);
}

void PlayWithCharacterBoard::ScaleLeftSquareCharacterTo(float scale) {
    KeepBusy();
    Tween::ScaleTo(_character->node, scale, {.onComplete = [this] { ScaleLeftSquareCharacterCompleted(); }});
}

// Measures the text that is set now, so call it after SetLeftSquareCharacter. It moves the letter
// itself but only returns the scale; the caller has to apply it, at once or with a motion.
float PlayWithCharacterBoard::FitLeftSquareCharacter(float scale) {
    // Both start at 0, so the measured span always includes the text's own origin, and a text with
    // no visible character has a span of 0.
    float top = 0;
    float bottom = 0;
    for (const TextCharacter& shown : _character->Characters()) {
        if (!shown.visible) continue;
        top = std::max(top, shown.corners[1].y);
        bottom = std::min(bottom, shown.corners[0].y);
    }
    // Half the usable height, measured from the middle of the square: a square 500 high gives 0.82
    // * 500 / 2 = 205 each way.
    const float room = kInkRoom * _leftSquare->Get<Sprite>()->Size().y / 2;
    float& y = _character->node->localPosition.y;
    // Undoes the shift made for an earlier letter, which would otherwise count in the test below.
    y = _characterBaseLine;
    if (y + scale * top <= room && y + scale * bottom >= -room) return scale;
    // With a room of 205, a top of 100 and a bottom of -20, the limit is 410 / 120, about 3.42. A
    // wanted scale of 3 is kept, and one of 4 is cut to 3.42.
    scale = std::min(scale, 2 * room / (top - bottom));
    // Puts the middle of the ink at the middle of the square. In the same example at scale 3, y
    // becomes -120, and the ink runs from 180 down to -180.
    y = -scale * (top + bottom) / 2;
    return scale;
}

void PlayWithCharacterBoard::FadeLeftSquareCharacterFromTo(float from, float to) {
    KeepBusy();
    // The fade is tied to the letter's node, which is what lets ShowLeftSquareCharacter stop it.
    Tween::Value(_character->node, from, to, [this](float value) { FadeLeftSquareCharacterUpdate(value); },
                 {.onComplete = [this] { FadeLeftSquareCharacterCompleted(); }});
}

// Takes one letter or two, and no more than there are groups of forms, as `at` throws beyond that.
// Place and scale are set anew each time, because an earlier motion may have left the forms large
// and elsewhere.
void PlayWithCharacterBoard::SetLeftSquareCharacterVariations(const Strings& characters) {
    for (int group = 0; const std::string& character : characters) {
        _forms.at(group)->SetCharacter(character);
        SetLeftSquareCharacterVariationsPosition(group, _formCorners.at(group));
        SetLeftSquareCharacterVariationScale(group, kFormsInCornerScale);
        ++group;
    }
    ShowLeftSquareCharacterVariation(true, characters.size() > 1);
}

void PlayWithCharacterBoard::ShowLeftSquareCharacterVariation(bool showCharacter00, bool showCharacter01) {
    _forms.at(0)->node->SetActive(showCharacter00);
    _forms.at(1)->node->SetActive(showCharacter01);
}

void PlayWithCharacterBoard::SetLeftSquareCharacterVariationsPosition(int group, Vec2 position) {
    const Ref<Node> forms = _forms.at(group)->node;
    forms->localPosition = {position, forms->localPosition.z};
}

void PlayWithCharacterBoard::SetLeftSquareCharacterVariationScale(int group, float scale) {
    _forms.at(group)->node->localScale = {scale, scale, 1};
}

// The move and the scaling start together, but only the move reports the end, so the board is
// released once.
void PlayWithCharacterBoard::MoveScaleLeftSquareCharacterVariationsTo(int group, Vec2 position, float scale) {
    KeepBusy();
    _forms.at(group)->node->SetActive(true);
    Tween::MoveTo(_forms.at(group)->node, position,
                  {.local = true, .onComplete = [this] { MoveLeftSquareCharacterVariationsCompleted(); }});
    Tween::ScaleTo(_forms.at(group)->node, scale);
}

void PlayWithCharacterBoard::SetLeftSquareCharactersVariationsPositions(std::array<Vec2, 2> positions) {
    for (int group = 0; group < 2; ++group) SetLeftSquareCharacterVariationsPosition(group, positions.at(group));
}

void PlayWithCharacterBoard::SetLeftSquareCharactersVariationsScales(std::array<float, 2> scales) {
    for (int group = 0; group < 2; ++group) SetLeftSquareCharacterVariationScale(group, scales.at(group));
}

void PlayWithCharacterBoard::MoveScaleLeftSquareCharactersVariationsTo(std::array<Vec2, 2> positions,
                                                                       std::array<float, 2> scales) {
    KeepBusy();
    for (int group = 0; group < 2; ++group) {
        const Ref<Node> forms = _forms.at(group)->node;
        forms->SetActive(true);
        // The second group's move ends them both.
        const auto onComplete = [this, group] {
            if (group == 1) MoveLeftSquareCharactersVariationsCompleted();
        };
        Tween::MoveTo(forms, positions.at(group), {.local = true, .onComplete = onComplete});
        Tween::ScaleTo(forms, scales.at(group));
    }
}

void PlayWithCharacterBoard::SetLeftSquareChar00Colors(Color topLeft, Color topRight, Color bottomLeft,
                                                       Color bottomRight) {
    SetLeftSquareCharColors(0, {topLeft, topRight, bottomLeft, bottomRight});
}

void PlayWithCharacterBoard::SetLeftSquareChar01Colors(Color topLeft, Color topRight, Color bottomLeft,
                                                       Color bottomRight) {
    SetLeftSquareCharColors(1, {topLeft, topRight, bottomLeft, bottomRight});
}

void PlayWithCharacterBoard::SetLeftSquareCharColors(int group, std::array<Color, 4> colors) {
    _forms.at(group)->SetColors(colors);
}

void PlayWithCharacterBoard::SetRightSquareSprite(const std::string& key, Vec2 position, float scale) {
    const Ref<Node> picture = _rightSquare->Child("Sprite");
    picture->Get<Sprite>()->SetImage(key);
    // An empty key hides the picture. Position and scale are written all the same, so a call that
    // leaves them out also resets them to the defaults.
    picture->SetActive(!key.empty());
    SetRightSquareSpritePosition(position);
    SetRightSquareSpriteScale(scale);
}

void PlayWithCharacterBoard::SetRightSquareSpritePosition(Vec2 position) {
    const Ref<Node> picture = _rightSquare->Child("Sprite");
    picture->localPosition = {position, picture->localPosition.z};
}

void PlayWithCharacterBoard::SetRightSquareSpriteScale(float scale) {
    _rightSquare->Child("Sprite")->localScale = {scale, scale, 1};
}

void PlayWithCharacterBoard::SetRightSquareTextsActive(bool bottomTexts, bool topTexts) {
    _bottomRow->node->SetActive(bottomTexts);
    _topRow->node->SetActive(topTexts);
}

void PlayWithCharacterBoard::SetRightSquareTextAlignment(Align bottomAlignment, Align topAlignment) {
    _bottomRow->SetAlignment(bottomAlignment);
    _topRow->SetAlignment(topAlignment);
}

// Stops or starts the drawing of the word and its lines, while the row's node stays as active as
// it was; SetRightSquareTextsActive switches the node itself.
void PlayWithCharacterBoard::RenderRightSquareBottomTexts(bool render) {
    _bottomRow->RenderWords(render);
    _bottomRow->RenderRectangle(render);
}

void PlayWithCharacterBoard::RenderRightSquareTopTexts(bool render) {
    _topRow->RenderWords(render);
    _topRow->RenderRectangle(render);
}

void PlayWithCharacterBoard::SetRightSquareTexts(const std::string& bottomText,
                                                 const std::string& charToColorInBottomText, const std::string& topText,
                                                 const std::string& charToColorInTopText) {
    _bottomRow->SetWord(bottomText, charToColorInBottomText);
    _topRow->SetWord(topText, charToColorInTopText);
    // The new words have to be drawn in the forms already chosen on the left. Letters set later
    // reach the rows only at the next call of this kind or the next press.
    SetRightSquareSpriteTexts();
}

void PlayWithCharacterBoard::SetRightSquareSpriteTexts() {
    for (const Ref<WordRow>& row : {_bottomRow, _topRow}) {
        // The second letter's forms are used only on a match; any other row falls back on the
        // first. With "a" and "e" on the left, a row that colours "e" takes the form chosen in
        // group 1, and one that colours "a" takes that of group 0.
        const bool ofSecondLetter = row->Character() == _forms.at(1)->Character();
        row->Write(_forms.at(ofSecondLetter ? 1 : 0)->Chosen());
    }
}

void PlayWithCharacterBoard::ShowRightSquareKaraoke(bool show) {
    KaraokeVowel()->node->SetActive(show);
}

// This station lies under the right square. It is a different node from `_karaoke`, the verse
// directly under the board, though both are named "Karaoke".
Ref<KaraokeStation> PlayWithCharacterBoard::KaraokeVowel() const {
    return _rightSquare->Child("Karaoke")->Get<KaraokeStation>();
}

// Ends only when the subtitle has been loaded, so the owner should await it before starting the
// verse.
Routine<> PlayWithCharacterBoard::SetRightSquareKaraokeText(std::string subtitlePath) {
    co_await KaraokeVowel()->LoadSubtitle(std::move(subtitlePath));
}

Ref<ISimpleKaraokeTMP> PlayWithCharacterBoard::GetKaraoke() const {
    return _karaoke->Child("Text")->Get<ISimpleKaraokeTMP>();
}

Ref<ITMPMarkCharacterSelector> PlayWithCharacterBoard::GetKaraokeCharacterSelector() const {
    return _karaoke->Child("Text")->Get<ITMPMarkCharacterSelector>();
}

void PlayWithCharacterBoard::SetKaraokeText(const std::string& text) {
    GetKaraoke()->SetText(text);
}

void PlayWithCharacterBoard::SetKaraokeProgress(float progress) {
    GetKaraoke()->SetProgress(progress);
}

void PlayWithCharacterBoard::ShowKaraokeText(bool show) {
    // Switches the text alone and not its node, which also carries the selector and the karaoke.
    _karaoke->Child("Text")->Get<RichText>()->SetEnabled(show);
}

void PlayWithCharacterBoard::ShowKaraokeSprite(bool show) {
    KaraokeSprite()->SetEnabled(show);
}

void PlayWithCharacterBoard::SetKaraokeSpriteLocalPosition(Vec2 position) {
    // Sets the depth to 0, unlike the right square's picture, which keeps its own.
    KaraokeSprite()->node->localPosition = {position, 0};
}

void PlayWithCharacterBoard::SetKaraokeSpriteScale(Vec2 scale) {
    KaraokeSprite()->node->localScale = {scale, 1};
}

void PlayWithCharacterBoard::SetkaraokeTextRectangleSize(float width, float height) {
    _karaoke->Child("Text")->Get<RichText>()->box = {width, height};
}

int PlayWithCharacterBoard::SetKaraokeCharacterSelectorCharactersToMark(const Strings& characters) {
    return GetKaraokeCharacterSelector()->SetCharactersToMark(characters);
}

void PlayWithCharacterBoard::SetKaraokeCharacterSelectorColor(Color color) {
    GetKaraokeCharacterSelector()->markColor = color;
}

RoutineHandle PlayWithCharacterBoard::ShowKaraokeUnmarkedCharacters() {
    // The verse's own routine, so that it ends when the verse is put away.
    const Ref<ITMPMarkCharacterSelector> marker = GetKaraokeCharacterSelector();
    return marker->StartRoutine(marker->ShowUnmarkedCharacters());
}

// The earlier trace meets one of three ends: kept, it is only hidden and stays under the board;
// not kept, it is destroyed; and if the same object is given again, it is simply taken in anew.
// The object must carry a LetterTrace.
void PlayWithCharacterBoard::SetTraceGameObject(Ref<Node> trace, bool keepPrevious) {
    if (_trace && keepPrevious) {
        _trace->node->SetActive(false);
    } else if (_trace && _trace->node != trace) {
        // Taken off the board first, so that the old trace is no longer among its children when
        // the new one arrives under the same name.
        _trace->node->SetParent(nullptr);
        Destroy(_trace->node);
    }
    trace->name = "Trace";
    trace->SetParent(node, false);
    trace->SetActive(false);
    _trace = trace->Get<LetterTrace>();
    // The trace gets copies of the callbacks as they are now, so the owner must set them before
    // handing a trace over. It calls them directly and not through Tell, so they also arrive while
    // the board is in motion.
    _trace->onCompleted = traceCompletedCallback;
    _trace->onError = traceErrorCallback;
}

// Showing and hiding both clear the trace and switch its interaction off. After showing it, the
// owner has to turn interaction on through Trace() before the child can draw.
void PlayWithCharacterBoard::SetTraceGameObjectActive(bool active) {
    if (!_trace) return;
    _trace->SetTraceInteractive(false);
    _trace->ResetTrace();
    _trace->node->SetActive(active);
}

void PlayWithCharacterBoard::SetTraceGameObjectLocalPosition(Vec3 localPos) {
    if (_trace) _trace->node->localPosition = localPos;
}

}  // namespace quimbor

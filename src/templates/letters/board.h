#pragma once

#include "engine/render/sprite.h"
#include "templates/letters/button_row.h"
#include "templates/letters/letter_tables.h"
#include "templates/letters/letter_trace.h"
#include "templates/letters/paint_box.h"
#include "templates/letters/written_forms.h"
#include "widgets/character_selectors.h"

namespace quimbor {

class ISimpleKaraokeTMP;
class KaraokeStation;

// The board of every letter activity: a banner, a left square for the letter, a right square for pictures and words,
// three rows of buttons, the ship, a verse and the paper for tracing. It shows what its owner asks for, and tells it
// what the child presses. Hidden parts are inactive, so they take no presses.
class PlayWithCharacterBoard : public Component {
public:
    using MODE = LetterMode;

    std::function<void(MODE)> modeCallback;
    std::function<void()> traceCompletedCallback, traceErrorCallback;
    // Given the end of the button's name: "00" for "Button00".
    std::function<void(const std::string&)> karaokeCallback;
    // Given the letter that was tapped in the verse.
    std::function<void(const std::string&)> karaokeCharClickCallback, karaokeWrongCharClickCallback;
    std::function<void()> actionCallback;
    // The next arrow, and the ship.
    std::function<void()> nextCallback;

    // False while a row or the left square is in motion; presses are then ignored.
    bool Available() const { return Time::HasReached(_busyUntil); }
    MODE Mode() const { return _mode; }
    void SetModeToModeSelection() { _mode = MODE::MODE_SELECTION; }
    void ShowBoard() { node->SetActive(true); }
    void HideBoard() { node->SetActive(false); }
    // Puts away all that any mode shows, and leaves the two squares empty. A mode then brings out what it needs.
    void Clear();
    void SetLeftSquareActive(bool active) { _leftSquare->SetActive(active); }
    void SetRightSquareActive(bool active) { _rightSquare->SetActive(active); }

    // Buttons.
    void SetModeButtons(std::vector<MODE> modes);
    const std::vector<MODE>& Modes() const { return _bModes; }
    void ShowModeButtons(bool show);
    void HideModeButtonsAtOnce() { _modeButtons->HideAtOnce(); }
    void SetModeButtonOpacity(MODE mode, float opacity);
    void SetModeButonsToNormal();
    void ShowPaintButtons(bool show);
    void ShowKaraokeButtons(bool show);
    void EnableModeButtons(bool enable) { _modeButtons->Enable(enable); }
    void EnablePaintButtons(bool enable) { _paintButtons->Enable(enable); }
    void EnableKaraokeButtons(bool enable) { _karaokeButtons->Enable(enable); }
    void EnableShipButton(bool enable) { _shipButton->SetEnabled(enable); }
    // All but the button to the next activity.
    void EnableButtons(bool enable);
    void EnableActionButton(bool enable, bool show);
    void SetActionButtonToPaw() { SetActionButton("btnActionPaw"); }
    void SetActionButtonToPlay() { SetActionButton("btnActionPlay"); }
    void SetActionButtonToReload() { SetActionButton("btnActionReload"); }
    void SetActionButtonToNextArrow() { SetActionButton(""); }
    void EnableNextButton(bool enable, bool show);
    void SetToNextActivityButton(std::function<void()> onPress) { _toNextActivityButton->onClick = std::move(onPress); }
    void EnableToNextActivityButton(bool enable, bool show);

    // The banner. Its second text lies over the first, and has the selector.
    void ShowTopBanner(bool show) { _topBanner->SetActive(show); }
    void EnableTopBanner(bool enable) { _topBanner->SetActive(enable); }
    void RenderTopBannerSprite(bool enable) { _topBanner->Child("Sprite")->SetActive(enable); }
    void SetTopBannerText00(std::string text00);
    void SetTopBannerText01(std::string text01);
    void SetTopBannerTexts(std::string text00, std::string text01);
    void SetTopBannerTextsAutoSize(bool autoSize00, bool autoSize01);
    void SetTopBannerTextsSizes(float size00, float size01);
    void ScaleTopBannerTexts(float scale);
    // Both texts, on the plate.
    void SetTopBannerTextsPositions(float x, float y);
    Ref<ITMPCharacterSelector> CharacterSelector() const;

    // The left square: one large letter, and the written forms of one letter or two. Each motion takes a second.
    void SetLeftSquareCharacter(const std::string& character);
    // It comes up at its full size and opacity.
    void ShowLeftSquareCharacter(bool show);
    void SetLeftSquareCharacterOpacity(float opacity) { _character->alpha = opacity; }
    void SetLeftSquareCharacterScale(float scale) { _character->node->localScale = {scale, scale, 1}; }
    void ScaleLeftSquareCharacterTo(float scale);
    // The largest scale up to `scale` at which the letter's ink stays in the square; a letter that would leave it at
    // that scale, such as "l" or "p", is first moved to the middle.
    float FitLeftSquareCharacter(float scale);
    void FadeLeftSquareCharacterFromTo(float from, float to);
    // Shows them small, in the corners.
    void SetLeftSquareCharacterVariations(const Strings& characters);
    void ShowLeftSquareCharacterVariation(bool showCharacter00, bool showCharacter01 = false);
    void SetLeftSquareCharacterVariationsPosition(int group, Vec2 position);
    void SetLeftSquareCharacterVariationScale(int group, float scale);
    // Shows the forms that it moves.
    void MoveScaleLeftSquareCharacterVariationsTo(int group, Vec2 position, float scale);
    // The first letter's forms, then the second's.
    void SetLeftSquareCharactersVariationsPositions(std::array<Vec2, 2> positions);
    void SetLeftSquareCharactersVariationsScales(std::array<float, 2> scales);
    void MoveScaleLeftSquareCharactersVariationsTo(std::array<Vec2, 2> positions, std::array<float, 2> scales);
    // The text colours of a letter's forms: top left, top right, bottom left, bottom right.
    void SetLeftSquareChar00Colors(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight);
    void SetLeftSquareChar01Colors(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight);

    // The right square. Each word is written in the form chosen for the letter that is coloured in it.
    void SetRightSquareSprite(const std::string& key, Vec2 position = {0, 40}, float scale = 1);
    void SetRightSquareSpritePosition(Vec2 position);
    void SetRightSquareSpriteScale(float scale);
    void ShowRightSquareWhiteBackground(bool visible) { _rightSquare->Get<Sprite>()->SetEnabled(visible); }
    void SetRightSquareTextsActive(bool bottomTexts, bool topTexts);
    void SetRightSquareTextAlignment(Align bottomAlignment, Align topAlignment);
    // A row's word and its lines.
    void RenderRightSquareBottomTexts(bool render);
    void RenderRightSquareTopTexts(bool render);
    // Each row shows its word as a picture, from the collection of an object that the letter activity loads. These
    // take one in, hidden, in place of the row's earlier one; none only takes that away.
    void SetRightSquareBottomSpriteTextGameObject(Ref<Node> words) { _bottomRow->SetWords(words); }
    void SetRightSquareTopSpriteTextGameObject(Ref<Node> words) { _topRow->SetWords(words); }
    void DestroyBottonSpriteText() { _bottomRow->DestroyWords(); }
    void DestroyTopSpriteText() { _topRow->DestroyWords(); }
    void RenderRightSquareBottomSpriteText(bool render) { _bottomRow->RenderWords(render); }
    void RenderRightSquareTopSpriteText(bool render) { _topRow->RenderWords(render); }
    // The picture that a row shows, if it has a collection.
    Ref<Sprite> RightSquareBottomSpriteText() const { return _bottomRow->Words(); }
    Ref<Sprite> RightSquareTopSpriteText() const { return _topRow->Words(); }
    // The copybook lines under a word.
    void RenderRightSquareBottomRectangle(bool render) { _bottomRow->RenderRectangle(render); }
    void RenderRightSquareTopRectangle(bool render) { _topRow->RenderRectangle(render); }
    void SetRightSquareTexts(const std::string& bottomText, const std::string& charToColorInBottomText,
                             const std::string& topText = "", const std::string& charToColorInTopText = "");
    void ShowRightSquareShipAnimation(bool show) { _shipAnimation->SetActive(show); }
    bool ShipWaiting() const { return _shipAnimation->Active(); }
    void ShowRightSquareKaraoke(bool show);
    Ref<KaraokeStation> KaraokeVowel() const;
    // The verse under the picture, coloured in step with its subtitle.
    Routine<> SetRightSquareKaraokeText(std::string subtitlePath);
    Ref<PaintBox> Paints() const { return _paintButtons->node->Get<PaintBox>(); }

    // The verse in which the child finds the letter, with a picture beside it.
    void SetKaraokeActive(bool active) { _karaoke->SetActive(active); }
    Ref<ISimpleKaraokeTMP> GetKaraoke() const;
    Ref<ITMPMarkCharacterSelector> GetKaraokeCharacterSelector() const;
    void SetKaraokeText(const std::string& text);
    void SetKaraokeProgress(float progress);
    void ShowKaraokeText(bool show);
    // The room the verse has; a long verse needs more than the board gives it.
    void SetkaraokeTextRectangleSize(float width, float height);
    // Gives how many there are to find.
    int SetKaraokeCharacterSelectorCharactersToMark(const Strings& characters);
    void SetKaraokeCharacterSelectorColor(Color color);
    void CleanKaroakeMarkedCharacters() { GetKaraokeCharacterSelector()->CleanCharacters(); }
    // Blinks the letters not found yet, for six seconds.
    RoutineHandle ShowKaraokeUnmarkedCharacters();
    Ref<Sprite> KaraokeSprite() const { return _karaoke->Child("Sprite")->Get<Sprite>(); }
    // A picture of the word collection, by name; none hides it.
    void SetKaraokeSprite(const std::string& key) { KaraokeSprite()->SetImage(key); }
    void ShowKaraokeSprite(bool show);
    void SetKaraokeSpriteLocalPosition(Vec2 position);
    void SetKaraokeSpriteScale(Vec2 scale);

    // Takes the letter's trace object in, hidden, in place of the one before, which it destroys unless the owner keeps
    // it to give again.
    void SetTraceGameObject(Ref<Node> trace, bool keepPrevious = false);
    void SetTraceGameObjectActive(bool active);
    void SetTraceGameObjectLocalPosition(Vec3 localPos);
    // How far the finger may fall back on this letter, in place of the usual 2.4 times a target's reach.
    void OverrideTraceDistanceFactor(float factor) { _trace->distanceFactor = factor; }
    Ref<LetterTrace> Trace() const { return _trace; }

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void Update() override;
    void WireButtons();
    void OnModeButtonClick(size_t index);
    void OnKaraokeButtonClick(size_t index) { Tell(karaokeCallback, fmt::format("{:02}", index)); }
    void OnActionButtonClick() { Tell(actionCallback); }
    void OnNextButtonClick() { Tell(nextCallback); }
    // The ship says the same as the next arrow.
    void OnShipButton() { Tell(nextCallback); }
    void OnKaraokeCharClick(std::string character);
    void OnKaraokeWrongCharClick(std::string character);
    // Calls the owner, unless the board is in motion.
    void Tell(const auto& callback, const auto&... arguments) const {
        if (Available() && callback) callback(arguments...);
    }
    void KeepBusy();
    void ShowRow(Ref<ButtonRow> row, bool show, std::function<void()> onCompleted);
    // Each motion ends by making the board available again.
    void OnShowModeCompleted() { Rest(); }
    void OnHideModeCompleted() { Rest(); }
    void OnShowPaintsCompleted() { Rest(); }
    void OnHidePaintsCompleted() { Rest(); }
    void OnShowKaraokesCompleted() { Rest(); }
    void OnHideKaraokesCompleted() { Rest(); }
    void ScaleLeftSquareCharacterCompleted() { Rest(); }
    void FadeLeftSquareCharacterUpdate(float value) { SetLeftSquareCharacterOpacity(value); }
    void FadeLeftSquareCharacterCompleted() { Rest(); }
    void MoveLeftSquareCharacterVariationsCompleted() { Rest(); }
    void MoveLeftSquareCharactersVariationsCompleted() { Rest(); }
    void Rest() { _busyUntil = std::min(_busyUntil, Time::Now()); }
    void SetLeftSquareCharColors(int group, std::array<Color, 4> colors);
    void SetActionButton(std::string_view sprite) { _actionButton->node->Get<Sprite>()->SetSprite(sprite); }
    void PulseToNextActivityButton();
    // Shows each word in the form chosen for its letter.
    void SetRightSquareSpriteTexts();

    MODE _mode = MODE::MODE_SELECTION;
    std::vector<MODE> _bModes;
    double _busyUntil = 0;

    Ref<ButtonRow> _modeButtons, _paintButtons, _karaokeButtons;
    Ref<Button> _actionButton, _nextButton, _shipButton, _toNextActivityButton;
    Ref<Node> _topBanner, _leftSquare, _rightSquare, _shipAnimation, _karaoke;
    Ref<RichText> _character;
    float _characterBaseLine = 0;
    std::vector<Ref<WrittenForms>> _forms;
    std::vector<Vec2> _formCorners;
    Ref<WordRow> _bottomRow, _topRow;
    Ref<LetterTrace> _trace;
};

}  // namespace quimbor

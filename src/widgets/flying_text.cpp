/*
 * Steps a list of letters every tenth of a second until the list is empty. AnimateText fills it
 * with chosen letters that have random speeds and spins, FadeOutText with every character standing
 * still, and both leave the rest to Run, which calls Advance on each entry. Corners and alpha are
 * not kept here: Advance reads them from the text and writes them back, so each step builds on the
 * last.
 */
#include "widgets/flying_text.h"

#include "engine/random.h"
#include "engine/render/camera.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

constexpr float kStepSeconds = 0.1f;
// What a flight loses of its speed at each step, sideways and upward.
constexpr float kSlowing = 0.1f;

}  // namespace

QUIMBOR_COMPONENT(TMPVertexPositionRotationFade);

void TMPVertexPositionRotationFade::Declare(Schema& schema) {
    schema.Field("wordsToAnimate", wordsToAnimate);
    schema.Field("startAnimation", startAnimation);
    schema.Field("animationDelay", animationDelay);
}

void TMPVertexPositionRotationFade::Start() {
    if (startAnimation) StartRoutine(AnimateText(animationDelay));
}

Routine<> TMPVertexPositionRotationFade::AnimateText(float delay) {
    // Set before the wait, so that Animating() is already true during the delay.
    _animate = true;
    co_await Seconds(delay);
    StartRoutine(AnimateText());
}

Routine<> TMPVertexPositionRotationFade::AnimateText() {
    _animate = true;
    co_await Until([this] { return Text()->ActiveAndEnabled() && Text()->CharacterCount() > 0; });
    // ChooseLetters and Advance read characters as laid out, so the layout is brought up to date
    // first.
    Text()->ForceLayout();
    _vertexAnim.clear();
    const auto speed = [] { return Random::Range(0.1f, 100.0f); };
    const auto spin = [] { return Random::Range(-10.0f, 10.0f); };
    for (const int index : ChooseLetters()) {
        _vertexAnim.push_back(
            {index, Random::Range(1, 20) / 255.0f, true, {speed(), speed()}, {spin(), spin(), spin()}});
    }
    co_await Run();
}

Routine<> TMPVertexPositionRotationFade::FadeOutText() {
    _animate = true;
    _vertexAnim.clear();
    // At this rate an opaque letter is gone at the thirteenth step, a little over a second.
    for (int index = 0; index < Text()->CharacterCount(); ++index) _vertexAnim.push_back({index, 20 / 255.0f});
    co_await Run();
}

void TMPVertexPositionRotationFade::StopAnimateText() {
    for (const VertexAnim& letter : _vertexAnim) Text()->SetCharacterAlpha(letter.charIndex, 0);
    _vertexAnim.clear();
    _animate = false;
}

std::vector<int> TMPVertexPositionRotationFade::ChooseLetters() const {
    std::vector<int> chosen;
    std::u32string text;
    for (const TextCharacter& shown : Text()->Characters()) {
        const bool byChance = wordsToAnimate.empty() && Random::Range(0, 2) == 1;
        // The index is the length of the text so far. A sprite adds a space below, which keeps
        // positions in the string equal to character indexes.
        if (byChance && shown.visible && !shown.isSprite) chosen.push_back(static_cast<int>(text.size()));
        text += shown.isSprite ? U' ' : shown.character;
    }
    for (const std::string& word : wordsToAnimate) {
        const std::u32string letters = ToUtf32(word);
        // Only the first occurrence flies, and case must match. In "la casa" the word "casa" gives
        // 3, 4, 5 and 6; a word that is not found gives nothing.
        const size_t first = text.find(letters);
        for (size_t i = 0; first != text.npos && i < letters.size(); ++i) chosen.push_back(static_cast<int>(first + i));
    }
    return chosen;
}

Routine<> TMPVertexPositionRotationFade::Run() {
    while (_animate) {
        std::vector<VertexAnim> remaining;
        // A copy, whose speed Advance lowers; pushing that copy carries the new speed into the
        // next step.
        for (VertexAnim letter : _vertexAnim) {
            if (Advance(letter)) remaining.push_back(letter);
        }
        _vertexAnim = std::move(remaining);
        co_await Seconds(kStepSeconds);
        // Decided after the wait, so a StopAnimateText in between, which empties the list, ends
        // the loop here.
        _animate = !_vertexAnim.empty();
    }
}

bool TMPVertexPositionRotationFade::Advance(VertexAnim& letter) const {
    const TextCharacter shown = Text()->Character(letter.charIndex);
    const Vec3 center(Vec2(shown.Center()), 0);
    if (letter.flies) {
        std::array<Vec3, 4> corners = shown.corners;
        for (Vec3& corner : corners)
            corner = center + Vec3(letter.dir, 0) + FromEuler(letter.angle) * (corner - center);
        Text()->SetCorners(letter.charIndex, corners);
        // Sideways speed shrinks only while it is positive, but upward speed goes on falling below
        // zero: a letter that starts at 2 rises for about 20 steps and then drops.
        letter.dir -= Vec2(letter.dir.x > 0 ? kSlowing : 0, kSlowing);
    }
    const float alpha = shown.colors.front().a - letter.fade;
    // The view test uses the centre from before this step's move. Letters that only fade are not
    // tested against the view.
    const bool remains = alpha >= 0 && (!letter.flies || Camera::Main()->View().Contains(node->ToWorld(center)));
    Text()->SetCharacterAlpha(letter.charIndex, remains ? alpha : 0);
    return remains;
}

}  // namespace quimbor

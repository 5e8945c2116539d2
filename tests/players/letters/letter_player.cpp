#include "players/letters/letter_player.h"

#include "engine/collision/physics.h"
#include "templates/letters/timed_letter_game.h"

namespace quimbor {
namespace {

using enum LetterMode;

// The letters of the verse that are still to be found, or else one that is not to be found at all.
std::vector<int> LettersToTap(Pupil& pupil, bool right) {
    const Ref<ITMPMarkCharacterSelector> marker = BoardOf(pupil)->GetKaraokeCharacterSelector();
    std::vector<int> letters;
    std::set<int> seen;
    for (const auto& [index, found] : marker->ColoredCharacters()) {
        // A doubled letter is one find, and one tap.
        if (!found && !seen.contains(index - 1)) letters.push_back(index);
        seen.insert(index);
    }
    if (right) return letters;
    // A tap on a letter is for that letter, however near one to be found stands.
    const Ref<RichText> verse = marker->node->Get<RichText>();
    for (int index = 0; index < verse->CharacterCount(); ++index) {
        if (verse->Character(index).visible && !seen.contains(index)) return {index};
    }
    return {};
}

// The verse is read aloud at her wish, so she goes straight to the game. A bad pupil taps a wrong letter and lets the
// time run out until she is shown what she missed; then she finds them all.
void FindTheLetters(Pupil& pupil) {
    const Ref<TimedLetterGame> activity = pupil.Activity<TimedLetterGame>();
    if (!activity->KaraokeGameRunning()) return pupil.Tap(pupil.At("ActionButton"));

    const auto shownWhatWasMissed = [](const HeardClip& clip) { return clip.key.ends_with("timeupundiscovered"); };
    const bool learnt = pupil.Good() || std::ranges::any_of(pupil.Heard(), shownWhatWasMissed);
    const Ref<RichText> verse = BoardOf(pupil)->GetKaraokeCharacterSelector()->node->Get<RichText>();
    for (const int index : LettersToTap(pupil, learnt)) {
        pupil.TapAt(verse->CharacterRect(index).Center());
    }
    if (!learnt) pupil.Wait(TimedLetterGame::kTimeLimit + 1);
}

void TraceTheLetter(Pupil& pupil) {
    const std::vector<Curve> strokes = StrokesOf(BoardOf(pupil)->Trace());
    const auto isWrongSound = [](const HeardClip& clip) { return clip.key.ends_with("sfx_bad"); };
    if (!pupil.Good() && std::ranges::none_of(pupil.Heard(), isWrongSound)) {
        const Vec2 start = strokes.front().At(0);
        return pupil.Swipe(start, start + Vec2(300, 0));
    }
    for (const Curve& stroke : strokes) Draw(pupil, stroke);
    pupil.Look();
}

// A point at which the region is not covered by another.
Vec2 OpenSpot(Ref<Node> region) {
    const Ref<Collider2D> shape = region->Get<Collider2D>();
    const Rect area = shape->WorldBounds().Flat();
    for (float y = area.min.y + 10; y < area.max.y; y += 12) {
        for (float x = area.min.x + 10; x < area.max.x; x += 12) {
            if (Physics2D::OverlapPoint({x, y}) == shape) return {x, y};
        }
    }
    throw std::runtime_error(region->Path() + " cannot be painted");
}

void PaintTheAnimal(Pupil& pupil) {
    const Ref<Node> paw = pupil.At("ActionButton");
    if (!pupil.Good()) pupil.Tap(paw);
    const std::vector<Ref<Node>> pots = pupil.Touchable("PaintButtons");
    for (const Ref<Collider2D>& region : pupil.At("Coloring")->GetAllInTree<Collider2D>()) {
        pupil.Tap(pots.at(region->node->SiblingIndex() % pots.size()));
        pupil.TapAt(OpenSpot(region->node));
    }
    pupil.Look();
    pupil.Tap(paw);
}

}  // namespace

std::vector<Curve> StrokesOf(Ref<LetterTrace> trace) {
    std::vector<Curve> strokes;
    bool lifted = true;
    for (const LetterTrace::Section& section : trace->Sections()) {
        for (const Vec2 point : section.curve.Points()) {
            const Vec2 inWorld = trace->node->ToWorld({point, 0});
            if (std::exchange(lifted, false)) strokes.emplace_back(inWorld);
            strokes.back().LineTo(inWorld);
        }
        lifted = section.endsStroke;
    }
    return strokes;
}

void Draw(Pupil& pupil, const Curve& line, Hand hand) {
    constexpr float kSteadyStart = 30;
    std::mt19937 random(hand.seed);
    std::uniform_real_distribution<float> chance(0, 1);
    const float phase = 10 * chance(random);
    // The finger is steady over the first bit of the stroke, where its first target lies, and only then wanders.
    const auto fingerAt = [&](float distance) {
        const float wander = std::clamp((distance - kSteadyStart) / kSteadyStart, 0.0f, 1.0f);
        const Vec2 sway(std::sin(phase + distance / 17), std::sin(2 * phase + distance / 29));
        return line.At(distance / line.Length()) + wander * hand.wobble * sway;
    };

    pupil.Press(fingerAt(0));
    for (float distance = 0; distance < line.Length();) {
        const bool halts = chance(random) < 0.3f;
        if (!halts) distance = std::min(line.Length(), distance + 3 * hand.speed * chance(random));
        pupil.Move(fingerAt(distance));
    }
    pupil.Release();
}

Ref<PlayWithCharacterBoard> BoardOf(Pupil& pupil) {
    return pupil.Activity<PlayWithCharacter>()->Board();
}

void ChooseMode(Pupil& pupil, LetterMode mode) {
    const auto index = std::ranges::find(BoardOf(pupil)->Modes(), mode) - BoardOf(pupil)->Modes().begin();
    pupil.Tap(pupil.At("ModeButtons")->Child(static_cast<int>(index)));
}

void PlayLetterBoard(Pupil& pupil, const std::function<void(Pupil&)>& playOwnMode) {
    const Ref<PlayWithCharacter> activity = pupil.Activity<PlayWithCharacter>();
    const Ref<PlayWithCharacterBoard> board = activity->Board();
    if (activity->AreAllModesComplete()) return pupil.Tap(pupil.At("ToNextActivityButton"));

    const LetterMode mode = board->Mode();
    if (mode == MODE_SELECTION || activity->IsModeComplete(mode)) {
        const auto isComplete = [&](LetterMode other) { return activity->IsModeComplete(other); };
        return ChooseMode(pupil, *std::ranges::find_if_not(board->Modes(), isComplete));
    }
    if (mode == SHIP) return pupil.Tap(pupil.At(board->ShipWaiting() ? "Ship" : "NextArrow"));
    mode == TRACE ? TraceTheLetter(pupil) : playOwnMode(pupil);
}

// The song plays by itself, so only the colouring needs her.
void PlayVowelBoard(Pupil& pupil) {
    PlayLetterBoard(pupil, PaintTheAnimal);
}

void PlayConsonantBoard(Pupil& pupil) {
    PlayLetterBoard(pupil, FindTheLetters);
}

}  // namespace quimbor

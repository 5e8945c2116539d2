/*
 * Plays two activities about feelings. In one the instruction's wording selects an expression, and
 * two rings are swiped until their centre elements bear the wanted names before the paw is tapped;
 * in the other a portrait is picked by its sprite's name.
 */
#include "players/player.h"
#include "widgets/expresions.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

// She nudges the ring with her finger, the shorter way round, until the style is in front.
void TurnRingTo(Pupil& pupil, const std::string& path, const std::string& style) {
    const Ref<IScrollList> ring = pupil.At(path)->Get<IScrollList>();
    const Vec2 front = ring->node->Position();
    // Twelve nudges at most, so a style that never comes to the front cannot hold up the run for
    // ever.
    for (int nudges = 0; nudges < 12 && ring->centerElement()->name != style; ++nudges) {
        // A style to the right needs a swipe to the left: with the front at x 100 and the style at
        // 200, side is -1 and the finger ends at 66.
        const float side = ring->node->Child(style)->Position().x > front.x ? -1 : 1;
        pupil.Swipe(front, front + Vec2(side * 34, 0), 0.2);
        // The centre element is compared again only after the ring has come to rest, or three
        // seconds have passed.
        pupil.WaitUntil([&] { return !ring->motion; }, 3);
    }
}

void BuildAFace(Pupil& pupil) {
    const StringMap expressions{{"enojada", "Angry"},    {"aburrida", "Bored"},       {"llorando", "Crying"},
                                {"asco", "Disgust"},     {"contenta", "Laughing"},    {"asustada", "Scared"},
                                {"dormida", "Sleeping"}, {"sorprendida", "Surprised"}};
    for (const auto& [word, expression] : expressions) {
        if (pupil.Instruction().find(word) == std::string::npos) continue;
        // A bad pupil spoils only the eyes; "Sceptical" is not among the expressions above, so it
        // differs from whichever is asked for.
        TurnRingTo(pupil, "FrameEyes/EyesList", pupil.Good() ? expression : "Sceptical");
        TurnRingTo(pupil, "FrameMouth/MouthList", expression);
    }
    pupil.Look();
    pupil.Tap(pupil.At("PawButton"));
}

void FindThePortrait(Pupil& pupil) {
    const auto hasTheFeeling = [](Ref<Node> portrait) {
        // The portrait sought is the one whose sprite name ends in "0".
        return portrait->Child("Expresions")->Get<Sprite>()->Name().ends_with('0');
    };
    std::vector<Ref<Node>> portraits;
    for (const auto& portrait : pupil.Activity()->node->GetAllInTree<IExpresions>())
        portraits.push_back(portrait->node);
    pupil.Tap(pupil.Choose(portraits, hasTheFeeling));
}

const bool added = AddPlayer({.slot = "W01R01A02", .turn = BuildAFace, .best = 16, .worst = 0}) &&
                   AddPlayer({.slot = "W01R01A06", .turn = FindThePortrait, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor

#include "engine/render/sprite.h"
#include "players/tales.h"

namespace quimbor {
namespace {

// The book about the pottery village opens with a guess that has one right picture, "option00"; each wrong one is
// explained and she may choose again. A bad pupil first tries every wrong picture whose explanation she has not heard.
void GuessThenListen(Pupil& pupil) {
    const std::vector<Ref<Node>> options = pupil.Touchable("Intro");
    // While a wrong picture is being explained, the pictures sleep.
    if (options.empty() && pupil.State() == IBaseGameLogic::WAIT_FOR_USER) return;
    if (options.empty()) return ListenToTheTale(pupil);
    const auto sprite = [](Ref<Node> option) { return option->Get<Sprite>()->Name(); };
    for (const Ref<Node>& option : options) {
        if (pupil.Good() || sprite(option) == "option00") continue;
        const std::string explanation = fmt::format("intro{:02}", std::stoi(sprite(option).substr(6)) + 3);
        const bool heard = std::ranges::any_of(
            pupil.Heard(), [&](const HeardClip& clip) { return clip.key.ends_with("activity00/" + explanation); });
        if (!heard) return pupil.Tap(option);
    }
    pupil.Tap(*std::ranges::find_if(options, [&](Ref<Node> option) { return sprite(option) == "option00"; }));
}

const bool pomaireText = AddPlayer(
    {.slot = "W06R01A00", .turn = GuessThenListen, .best = 16, .worst = 16, .isTurn = TaleAwaitsHer, .patience = 20});

}  // namespace
}  // namespace quimbor

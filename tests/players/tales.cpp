#include "engine/render/sprite.h"
#include "players/player.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

bool TaleAwaitsHer(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::WAIT_FOR_USER) return true;
    return pupil.State() == IBaseGameLogic::GAME && pupil.Activity<TaleSwipe>()->PageAtRest();
}

// What she may choose under "Intro": the options themselves, or the paws with which some tales keep one.
std::vector<Ref<Node>> Options(Pupil& pupil) {
    std::vector<Ref<Node>> options = pupil.Touchable("Intro");
    for (const Ref<Node>& option : pupil.At("Intro")->Children()) {
        for (const Ref<Node>& part : pupil.Touchable("Intro/" + option->name)) {
            if (part->name == "Button") options.push_back(part);
        }
    }
    return options;
}

// A tale has no mistakes: a bad pupil only picks another option.
void ListenToTheTale(Pupil& pupil) {
    const std::vector<Ref<Node>> options = Options(pupil);
    if (!options.empty()) return pupil.Tap(pupil.Good() ? options.front() : options.back());

    const Ref<Node> next = pupil.At("NextButton");
    if (next->Get<Button>()->Enabled()) return pupil.Tap(next);
    pupil.Swipe({200, -50}, {-200, -50});
}

bool AddTale(std::string slot) {
    return AddPlayer(
        {.slot = slot, .turn = ListenToTheTale, .best = 16, .worst = 16, .isTurn = TaleAwaitsHer, .patience = 20});
}

const bool added = AddTale("W01R01A00") && AddTale("W02R01A00") && AddTale("W03R01A00") && AddTale("W04R01A00");

// The bus tale of the city.
const bool busTale = AddTale("W05R01A00");

// The poem of the autumn wind.
const bool windPoem = AddTale("W07R01A00");

// The tale of the two ducks of Rododizor.
const bool ducksTale = AddTale("W08R01A00");

// The narratives of the Aymara, Rapa Nui and Mapuche children.
const bool narratives = AddTale("W09R01A00") && AddTale("W09R02A00") && AddTale("W09R03A00");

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

/*
 * Reads the syllable shown at the centre of a spinner and presses the button that shows the same
 * one. Model and buttons go through the same reading, so differences of case or underscores do not
 * keep equal syllables apart.
 */
#include "players/world03/road03_spinners.h"

#include "engine/text/rich_text.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// The syllable that a place shows, in its one written form.
std::string Shown(Ref<Node> place) {
    for (const Ref<RichText>& form : place->GetAllInTree<RichText>()) {
        const std::string text = form->PlainText();
        // The search covers the whole tree below the place, so the parent test drops deeper texts,
        // and empty forms are passed over.
        if (form->node->Parent() == place && !text.empty()) return ToLower(text);
    }
    return "";
}

const bool added[] = {
    AddPlayer({.slot = "W03R03A01M", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A05", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A09", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A05Early", .turn = PressTheSameSyllable, .best = 16, .worst = 0}),
};

}  // namespace

std::string ShownSyllable(Ref<Node> place) {
    std::string shown = Shown(place);
    // Underscores go before the comparison, so "m_a" and "ma" count as the same syllable.
    std::erase(shown, '_');
    return shown;
}

void PressTheSameSyllable(Pupil& pupil) {
    const std::string model = ShownSyllable(pupil.At("Spinner/Center"));
    const auto isTheSame = [&](Ref<Node> button) { return ShownSyllable(button) == model; };
    pupil.Tap(pupil.Choose(pupil.Touchable("Spinner/Buttons"), isTheSame));
}

}  // namespace quimbor

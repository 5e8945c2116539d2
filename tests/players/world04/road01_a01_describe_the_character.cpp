/*
 * Taps the guest whom the bubble describes, or another guest for a bad pupil, on turns that
 * GuestsAnswer allows.
 */
#include "players/player.h"
#include "players/world04/road01_guests.h"

namespace quimbor {
namespace {

void TapTheDescribedGuest(Pupil& pupil) {
    const std::string guest = DescribedGuest(pupil);
    pupil.Tap(pupil.At(pupil.Good() ? guest : OtherGuest(guest)));
}

const bool added =
    AddPlayer({.slot = "W04R01A01", .turn = TapTheDescribedGuest, .best = 16, .worst = 0, .isTurn = GuestsAnswer});

}  // namespace
}  // namespace quimbor

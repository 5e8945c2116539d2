#pragma once

#include <map>
#include <string>

#include "players/pupil.h"

namespace quimbor {

// The guest of the tie party whom the bubble describes now.
inline std::string DescribedGuest(const Pupil& pupil) {
    static const std::map<std::string, std::string> kDescribed = {
        {"Era el más bailarín de todos.", "fiestero"},
        {"Tenía un moño en la corbata.", "corbata_diferente"},
        {"La corbata le llegaba hasta la rodilla.", "corbata_larga"},
        {"Era muy grandote y siempre estaba colorado.", "colorado"},
        {"Usaba anteojos negros y parecía el malo de una película.", "lentes"},
        {"Era muy ordenadita y tenía un moño en la cabeza.", "ordenadita"},
        {"Los pantalones siempre se le estaban cayendo.", "pantalon"},
        {"Tomaba fotos muy divertidas.", "fotos"},
    };
    return kDescribed.at(pupil.Instruction());
}

// Another guest than that one.
inline std::string OtherGuest(const std::string& guest) {
    return guest == "fotos" ? "fiestero" : "fotos";
}

// The guests answer while the paw is on: from a second after a description has been read until the next tap.
inline bool GuestsAnswer(const Pupil& pupil) {
    return pupil.Activity()->MenuBarGetter()->QuibButtonState();
}

}  // namespace quimbor

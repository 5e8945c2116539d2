/*
 * Plays two activities that follow a tale, both by reading sprite names. One drags a vignette to
 * the frame that its number gives, the other translates a written word into a picture's name and
 * taps the area that shows it.
 */
#include "players/player.h"

namespace quimbor {
namespace {

std::string PictureOf(Ref<Node> node) {
    return node->Get<Sprite>()->Name();
}

void OrderTheVignettes(Pupil& pupil) {
    const Ref<Node> vignette = pupil.Touchable("Vignettes").at(0);
    // The pictures of a story are numbered in its order.
    const int place = (std::stoi(PictureOf(vignette).substr(std::size("vignette") - 1)) - 1) % 3;
    // "vignette5" gives (5 - 1) % 3 = 1, the second frame, and a bad pupil takes the third. The
    // remainder brings her from place 2 round to 0, so the frame always exists among the three.
    pupil.Drag(vignette, pupil.At("Frames")->Child(pupil.Good() ? place : (place + 1) % 3));
}

void PressTheWordsPicture(Pupil& pupil) {
    // The lookup below throws on a word that is not listed, so a new word in the activity needs
    // its entry here.
    static const StringMap pictures = {{"morder", "bite"},    {"cabaña", "cabana"},   {"granja", "farm"},
                                       {"comida", "food"},    {"patear", "kick"},     {"músicos", "musicians"},
                                       {"picotear", "peck"},  {"olla", "pot"},        {"arañar", "scratch"},
                                       {"ventana", "window"}, {"ladrones", "thieves"}};
    const std::string& wanted = pictures.at(pupil.At("KaraokeText")->Get<RichText>()->PlainText());
    const std::vector<Ref<Node>> areas = {pupil.At("TopLeftButton"), pupil.At("TopRightButton"),
                                          pupil.At("BottomLeftButton"), pupil.At("BottomRightButton")};
    const auto showsIt = [&](Ref<Node> area) { return PictureOf(area->Child("Graphic")) == wanted; };
    // The picture and the touch area are separate children: the choice goes by "Graphic", the tap
    // to "Collider".
    pupil.Tap(pupil.Choose(areas, showsIt)->Child("Collider"));
}

const bool added = AddPlayer({.slot = "W02R01A03", .turn = OrderTheVignettes, .best = 16, .worst = 0}) &&
                   AddPlayer({.slot = "W02R01A04", .turn = PressTheWordsPicture, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor

#include "players/player.h"

namespace quimbor {
namespace {

// Where the frame lands for each city, and the weather of its report.
const std::vector<std::pair<Vec2, std::string>> kCities{
    {{262, 215}, "soleado"},     {{256, 135}, "lluvia"},  {{268, -105}, "tormenta"}, {{272, 55}, "nublado"},
    {{262, -25}, "seminublado"}, {{238, -185}, "viento"}, {{331, -262}, "nieve"},    {{170, 165}, "niebla"}};

// The weather of the city under the frame.
std::string WeatherUnder(Ref<Node> frame) {
    const Vec2 at(frame->Position());
    const auto nearest =
        std::ranges::min_element(kCities, {}, [&](const auto& city) { return glm::distance(city.first, at); });
    return nearest->second;
}

// She drags the symbol of the report's weather onto the frame; a bad pupil drags any other.
void DragTheWeather(Pupil& pupil) {
    const Ref<Node> frame = pupil.At("Frame");
    const std::string weather = WeatherUnder(frame);
    pupil.Drag(pupil.Choose(pupil.Touchable("Drags"), [&](Ref<Node> symbol) { return symbol->name == weather; }),
               frame);
}

const bool added = AddPlayer({.slot = "W07R02A02", .turn = DragTheWeather, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor

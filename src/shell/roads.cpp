#include "shell/roads.h"

#include <map>

#include "core/globals.h"

namespace quimbor {

int ActivityCount(const std::string& world, const std::string& road) {
    using Counts = std::array<int, 3>;
    static const std::map<std::string, Counts> kUnusual = {{"01", {7, 5, 6}}, {"02", {5, 5, 4}}, {"09", {7, 7, 5}}};
    if (road == "00") return 1;
    return (kUnusual.contains(world) ? kUnusual.at(world) : Counts{4, 4, 12}).at(std::stoi(road) - 1);
}

bool IsKeyWon(const std::string& road) {
    return Globals::save->GetRoadKeyState(Globals::currentWorld, road) > 0;
}

}  // namespace quimbor

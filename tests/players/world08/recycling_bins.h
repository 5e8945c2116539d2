#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace quimbor {

// The bin that a piece of waste of the recycling sort belongs in, by its picture: the two games share none.
inline std::string RecyclingBinOf(Ref<Node> piece) {
    static const std::map<std::string, std::string> kBins{
        {"drag01_A", "DropZone1"}, {"drag02_A", "DropZone2"}, {"drag03_A", "DropZone2"}, {"drag04_A", "DropZone3"},
        {"drag05_A", "DropZone3"}, {"drag06_A", "DropZone5"}, {"drag07_A", "DropZone5"}, {"drag08_A", "DropZone5"},
        {"drag01_B", "DropZone2"}, {"drag02_B", "DropZone2"}, {"drag03_B", "DropZone3"}, {"drag04_B", "DropZone3"},
        {"drag05_B", "DropZone4"}, {"drag06_B", "DropZone5"}, {"drag07_B", "DropZone6"}, {"drag08_B", "DropZone6"}};
    return kBins.at(piece->Get<Sprite>()->Name());
}

// The first bin that is not its own.
inline std::string WrongRecyclingBinOf(Ref<Node> piece) {
    return RecyclingBinOf(piece) == "DropZone1" ? "DropZone2" : "DropZone1";
}

}  // namespace quimbor

#pragma once

#include "content/picture/drawing.h"

namespace quimbor::content {

struct Jigsaw {
    int columns = 0;
    int rows = 0;
};

// One piece, counted from 0 along the rows, centred on its cell. Its box has room for a knob on every side.
Drawing JigsawPiece(const Drawing& picture, Jigsaw jigsaw, int piece);
// The whole picture with the cuts drawn on it.
Drawing JigsawBoard(const Drawing& picture, Jigsaw jigsaw);

}  // namespace quimbor::content

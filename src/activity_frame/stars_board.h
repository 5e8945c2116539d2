#pragma once

#include <vector>

#include "engine/render/sprite_animator.h"

namespace quimbor {

// Sixteen small marks that show how a series of exercises went, in eight slots of two or four slots of four. The board
// outlives scene changes.
class IStarsBoard : public Component {
public:
    enum class BoardType { TwoStarSlot, FourStarSlot };
    enum class StarType { NoScore, Correct, Incorrect };

    BoardType Type() const { return _boardType; }
    // Regroups the same marks, in the same order.
    void SetType(BoardType type);

    // An index out of range stands for the nearest that there is.
    void SetStarTypeAt(StarType type, int slot, int star);
    // Changes the first mark that has no score yet, if there is one.
    void SetNextStarTypeAs(StarType type);
    void ResetStarsToNoScore();

private:
    void OnCreate() override;
    void CreateStars();
    void ChangeBoard();
    // The same marks, in the same order, in slots of the current grouping.
    void RestructureStarList();
    // The marks' places for the current grouping, made for arranging them and dropped after.
    void CreatePositionsDefinitions();
    void ArrangeStars();
    void DestroyPositionDefinitions();
    int MarksPerSlot() const { return _boardType == BoardType::TwoStarSlot ? 2 : 4; }

    BoardType _boardType = BoardType::TwoStarSlot;
    // By slot.
    std::vector<std::vector<Ref<SpriteAnimator>>> _stars;
    std::vector<Vec3> _twoStarsPos, _fourStarsPos;
};

}  // namespace quimbor

#include "activity_frame/stars_board.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene.h"

namespace quimbor {
namespace {

constexpr int kMarks = 16;
// The marks fill eight columns of two, whichever way the columns are grouped.
constexpr std::array kRows{15, -25};
constexpr std::array kColumnsInTwos{-255, -180, -105, -35, 40, 110, 185, 260};
constexpr std::array kColumnsInFours{-233, -178, -95, -40, 38, 92, 175, 230};

const char* ClipOf(IStarsBoard::StarType type) {
    return std::array{"NoScore", "Correct", "Incorrect"}.at(static_cast<size_t>(type));
}

}  // namespace

QUIMBOR_COMPONENT(IStarsBoard);

void IStarsBoard::OnCreate() {
    node->name = "StarsBoard";
    Scene::KeepAcrossScenes(node);
    CreateStars();
    ChangeBoard();
    ArrangeStars();
    ResetStarsToNoScore();
}

void IStarsBoard::SetType(BoardType type) {
    _boardType = type;
    ChangeBoard();
    ArrangeStars();
}

void IStarsBoard::SetStarTypeAt(StarType type, int slot, int star) {
    const int perSlot = MarksPerSlot();
    const int first = std::clamp(slot, 0, kMarks / perSlot - 1) * perSlot;
    _stars.at(first + std::clamp(star, 0, perSlot - 1))->Play(ClipOf(type));
}

void IStarsBoard::SetNextStarTypeAs(StarType type) {
    const auto unscored = std::ranges::find(_stars, ClipOf(StarType::NoScore), &SpriteAnimator::ClipName);
    if (unscored != _stars.end()) (*unscored)->Play(ClipOf(type));
}

void IStarsBoard::ResetStarsToNoScore() {
    for (const auto& mark : _stars) mark->Play(ClipOf(StarType::NoScore));
}

void IStarsBoard::CreateStars() {
    for (int number = 1; number <= kMarks; ++number) {
        const Ref<Node> mark = Instantiate("Prefabs/UI/InGame/StarScore", node);
        mark->name = fmt::format("Star_{}", number);
        _stars.push_back(mark->Get<SpriteAnimator>());
    }
}

void IStarsBoard::ChangeBoard() {
    node->Get<SpriteAnimator>()->Play(_boardType == BoardType::TwoStarSlot ? "TwoStarsSlots" : "FourStarsSlots");
}

void IStarsBoard::ArrangeStars() {
    const auto& columns = _boardType == BoardType::TwoStarSlot ? kColumnsInTwos : kColumnsInFours;
    for (size_t i = 0; i < _stars.size(); ++i) {
        _stars.at(i)->node->localPosition = {columns.at(i / kRows.size()), kRows.at(i % kRows.size()), -0.5f};
    }
}

}  // namespace quimbor

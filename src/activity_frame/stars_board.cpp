/*
 * Lays sixteen marks on a board and groups them by two or by four. `_stars` holds them by slot,
 * and reading it slot after slot gives the order in which they are placed and scored, so
 * regrouping must keep that order. No score is stored apart from the marks: the clip a mark plays
 * is its score. Creation and a change of type share the steps that set the board's picture, build
 * the places, arrange the marks and drop the places again.
 */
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
    // The enum's value is the index, so the names must stay in the order of StarType.
    return std::array{"NoScore", "Correct", "Incorrect"}.at(static_cast<size_t>(type));
}

}  // namespace

QUIMBOR_COMPONENT(IStarsBoard);

void IStarsBoard::OnCreate() {
    node->name = "StarsBoard";
    Scene::KeepAcrossScenes(node);
    CreateStars();
    ChangeBoard();
    CreatePositionsDefinitions();
    ArrangeStars();
    DestroyPositionDefinitions();
    // SetNextStarTypeAs looks for this clip, so the marks have to be playing it before any scoring
    // starts.
    ResetStarsToNoScore();
}

void IStarsBoard::SetType(BoardType type) {
    // Set first, since every step below reads the type to choose its clip, grouping or places.
    _boardType = type;
    ChangeBoard();
    RestructureStarList();
    CreatePositionsDefinitions();
    ArrangeStars();
    DestroyPositionDefinitions();
}

void IStarsBoard::SetStarTypeAt(StarType type, int slot, int star) {
    // With eight slots of two, slot 9 means slot 7, and star 3 means star 1.
    const auto& marks = _stars.at(std::clamp(slot, 0, static_cast<int>(std::ssize(_stars)) - 1));
    marks.at(std::clamp(star, 0, static_cast<int>(std::ssize(marks)) - 1))->Play(ClipOf(type));
}

void IStarsBoard::SetNextStarTypeAs(StarType type) {
    for (const auto& marks : _stars) {
        const auto unscored = std::ranges::find(marks, ClipOf(StarType::NoScore), &SpriteAnimator::ClipName);
        // Returning here leaves the outer loop too, so one call changes one mark at most.
        if (unscored != marks.end()) return (*unscored)->Play(ClipOf(type));
    }
}

void IStarsBoard::ResetStarsToNoScore() {
    for (const auto& marks : _stars) {
        for (const auto& mark : marks) mark->Play(ClipOf(StarType::NoScore));
    }
}

void IStarsBoard::CreateStars() {
    const int perSlot = MarksPerSlot();
    for (int number = 1; number <= kMarks; ++number) {
        const Ref<Node> mark = Instantiate("Prefabs/UI/InGame/StarScore", node);
        mark->name = fmt::format("Star_{}", number);
        // In twos, marks 1, 3, 5 and so on open a slot; in fours, marks 1, 5, 9 and 13 do.
        if ((number - 1) % perSlot == 0) _stars.emplace_back();
        _stars.back().push_back(mark->Get<SpriteAnimator>());
    }
}

void IStarsBoard::RestructureStarList() {
    // Only from the other grouping.
    const int perSlot = MarksPerSlot();
    const int perSlotBefore = perSlot == 4 ? 2 : 4;
    // Going to fours expects 16 / 2 = 8 slots. If there are already 4, the type has not changed
    // and the list stays as it is.
    if (std::ssize(_stars) != kMarks / perSlotBefore) return;
    std::vector<Ref<SpriteAnimator>> marks;
    // The references are gathered before the slots are cleared. The marks themselves are not made
    // anew, so they keep their clips and with them their scores.
    for (const auto& slot : _stars) marks.insert(marks.end(), slot.begin(), slot.end());
    _stars.clear();
    for (int i = 0; i < std::ssize(marks); ++i) {
        if (i % perSlot == 0) _stars.emplace_back();
        _stars.back().push_back(marks.at(i));
    }
}

void IStarsBoard::ChangeBoard() {
    node->Get<SpriteAnimator>()->Play(_boardType == BoardType::TwoStarSlot ? "TwoStarsSlots" : "FourStarsSlots");
}

void IStarsBoard::CreatePositionsDefinitions() {
    const bool inTwos = _boardType == BoardType::TwoStarSlot;
    std::vector<Vec3>& positions = inTwos ? _twoStarsPos : _fourStarsPos;
    if (!positions.empty()) return;
    const auto& columns = inTwos ? kColumnsInTwos : kColumnsInFours;
    // Each column is filled before the next: in twos, i = 5 gives column 5 / 2 = 2 and row 5 % 2 =
    // 1, so x is -105 and y is -25.
    for (size_t i = 0; i < size_t{kMarks}; ++i)
        positions.push_back({columns.at(i / kRows.size()), kRows.at(i % kRows.size()), -0.5f});
}

void IStarsBoard::ArrangeStars() {
    const auto& positions = _boardType == BoardType::TwoStarSlot ? _twoStarsPos : _fourStarsPos;
    size_t i = 0;
    for (const auto& slot : _stars) {
        for (const auto& mark : slot) {
            if (i < positions.size()) mark->node->localPosition = positions.at(i++);
        }
    }
}

void IStarsBoard::DestroyPositionDefinitions() {
    _twoStarsPos.clear();
    _fourStarsPos.clear();
}

}  // namespace quimbor

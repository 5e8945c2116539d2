#pragma once

#include <set>

#include "templates/stories/culture_drag.h"

namespace quimbor {

// What a culture game of world 9 is made of: fourteen pieces of clothing for two children, six houses and the
// family's activities. Pieces 1 to 6 are the left child's and 7 to 14 the right child's; the pieces of one group
// take each other's place, and of each group one must be worn, as must every piece in no group.
struct RPCultureGame : RPCultureDrag {
    static constexpr int kPieces = 14, kLeftPieces = 6, kHouses = 6;

    // The clip of each house and of each activity, in the order of their drags, and which are right (from 1).
    void SetClothes(std::vector<std::set<int>> groups, const std::set<int>& worn);
    void SetHouses(const Strings& clips, int right);
    void SetActions(const Strings& clips, const std::set<int>& right);
    void SetCostume(const std::string& costume) { quibBody = quibHat = costume; }
    // The first is also the objective, which the bubble holds before the first section: it goes with the clip
    // that reads it.
    void SetTexts(std::string dressing, std::string house, std::string actions) {
        textQuibGameObjective = dressing;
        sectionInstructionTexts = {std::move(dressing), std::move(house), std::move(actions)};
    }

    std::vector<std::set<int>> clothingGroups;
    // The bubble's room for its text, where it needs more than the menu bar gives.
    std::optional<Vec2> bubbleText;

private:
    void SetSection(size_t section, const std::string& kind, int count, const std::set<int>& right);
};

// A culture game: each section's drop rules. A piece goes on its own child only, a house replaces the house, and an
// activity takes the place on which it is dropped.
class CultureGame : public GameLogic<RPCultureGame, ActivityCultureDrag> {
protected:
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void InsertDrag(Ref<Node> drag, Ref<Node> dropZone, const std::string& keyword) override;

private:
    void DressKid(Ref<Node> drag, Ref<Node> drop, int piece, bool ownKid);
    void ChooseHouse(Ref<Node> drag, Ref<Node> drop);
    void PlaceAction(Ref<Node> drag, Ref<Node> drop, Ref<Node> place);
};

}  // namespace quimbor

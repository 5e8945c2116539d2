#include "worlds/world09/culture_game.h"

#include <fmt/format.h>

#include "engine/collision/collider.h"
#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"

namespace quimbor {
namespace {

const Vec3 kParked{1000, 1000, 0};
// An activity's picture stands this far above the place it was dropped on.
constexpr float kAbovePlace = 90;

std::string PieceName(const std::string& kind, const char* role, int n) {
    return fmt::format("{}{}_{}", kind, role, n);
}

void Show(Ref<Node> node, bool show) {
    node->Get<Renderer>()->visible = show;
}

void ShowDrag(Ref<Node> drag, bool show) {
    Show(drag, show);
    drag->Get<Collider>()->SetEnabled(show);
}

// The number of a drag or a picture, from its name.
int NumberOf(const std::string& name) {
    return std::stoi(name.substr(name.rfind('_') + 1));
}

}  // namespace

void RPCultureGame::SetSection(size_t section, const std::string& kind, int count, const std::set<int>& right) {
    for (int n = 1; n <= count; ++n) {
        const std::string drag = PieceName(kind, "Drag", n), drop = PieceName(kind, "Drop", n);
        dropLocations[section][drag] = drop;
        dragLocators[section][drop] = drag;
        correctLocations[section][drop] = right.contains(n);
    }
}

void RPCultureGame::SetClothes(std::vector<std::set<int>> groups, const std::set<int>& worn) {
    clothingGroups = std::move(groups);
    SetSection(0, "Outfit", kPieces, worn);
}

void RPCultureGame::SetHouses(const Strings& clips, int right) {
    SetSection(1, "House", kHouses, {right});
    for (const std::string& clip : clips) dragAudios[1].push_back(audiosPath + clip);
}

void RPCultureGame::SetActions(const Strings& clips, const std::set<int>& right) {
    SetSection(2, "Action", static_cast<int>(clips.size()), right);
    for (const std::string& clip : clips) dragAudios[2].push_back(audiosPath + clip);
    // The highlights mark the right activities in their order.
    int highlight = 0;
    for (const int n : right)
        highlightLocatorsSection3[fmt::format("Highlight_{}", ++highlight)] = PieceName("Action", "Drag", n);
}

Routine<> CultureGame::LoadGameObjectsScripts() {
    co_await ActivityCultureDrag::LoadGameObjectsScripts();
    // Every picture of a section is judged, shown or hidden.
    for (size_t s = 0; s < kSections; ++s)
        _sectionCorrectDrops[s] = static_cast<int>(Table().correctLocations[s].size());
}

Routine<> CultureGame::StartActivity() {
    co_await ActivityCultureDrag::StartActivity();
    if (Table().bubbleText) {
        _quibButtonHook->Child("TextBubbleLeftEdge/TextBubbleBody/Text")->Get<RichText>()->box = *Table().bubbleText;
        // The bubble measures its text again, and with it the area that a tap on it covers.
        _menuBar->SetQuibText(_menuBar->QuibText());
    }
}

void CultureGame::InsertDrag(Ref<Node> drag, Ref<Node> dropZone, const std::string& keyword) {
    ActivityCultureDrag::InsertDrag(drag, dropZone, keyword);
    const Ref<Node> drop = SearchDropObject(drag);
    ShowDrag(drag, false);
    switch (_progress) {
        case 0: {
            const int piece = NumberOf(keyword);
            const bool left = piece <= RPCultureGame::kLeftPieces;
            return DressKid(drag, drop, piece, dropZone->name == (left ? "LeftKid" : "RightKid"));
        }
        case 1: return ChooseHouse(drag, drop);
        default: return PlaceAction(drag, drop, dropZone);
    }
}

// A piece put on its own child takes off the others of its group; on the other child it flies back.
void CultureGame::DressKid(Ref<Node> drag, Ref<Node> drop, int piece, bool ownKid) {
    if (!ownKid) {
        ShowDrag(drag, true);
        StartRoutine(ReturnDragToInitPosition(drag, 1));
        return;
    }
    for (const std::set<int>& group : Table().clothingGroups) {
        if (!group.contains(piece)) continue;
        for (const int other : group) {
            ShowDrag(_drags.at(static_cast<size_t>(other - 1)), true);
            Show(_drops.at(static_cast<size_t>(other - 1)), false);
        }
    }
    ShowDrag(drag, false);
    Show(drop, true);
    StartRoutine(ReturnDragToInitPosition(drag, 0.1f));
}

// Only the last house dropped stands.
void CultureGame::ChooseHouse(Ref<Node> drag, Ref<Node> drop) {
    for (const Ref<Node>& other : _drags) ShowDrag(other, true);
    for (const Ref<Node>& other : _drops) Show(other, false);
    ShowDrag(drag, false);
    Show(drop, true);
    StartRoutine(ReturnDragToInitPosition(drag, 0.1f));
}

// An activity dropped on a place takes it, and the one it displaces goes back to the tray.
void CultureGame::PlaceAction(Ref<Node> drag, Ref<Node> drop, Ref<Node> place) {
    const Vec3 at = place->Position();
    for (const Ref<Node>& other : _drags) ShowDrag(other, true);
    Ref<Node>* slot = place->name == "LeftAction"     ? &_leftActionSelected
                      : place->name == "CenterAction" ? &_centerActionSelected
                      : place->name == "RightAction"  ? &_rightActionSelected
                                                      : nullptr;
    if (!slot) {
        StartRoutine(ReturnDragToInitPosition(drag, 1));
        return;
    }
    if (*slot) {
        (*slot)->SetPosition(kParked);
        Show(*slot, false);
    }
    *slot = drop;
    for (const Ref<Node>& placed : {_leftActionSelected, _centerActionSelected, _rightActionSelected}) {
        if (!placed) continue;
        Show(placed, true);
        ShowDrag(_dragContainer->Child(_dragLocators[2].at(placed->name)), false);
    }
    ShowDrag(drag, false);
    drop->SetPosition(Vec3{at.x, at.y + kAbovePlace, drop->Position().z});
    Show(drop, true);
    StartRoutine(ReturnDragToInitPosition(drag, 0.1f));
}

}  // namespace quimbor

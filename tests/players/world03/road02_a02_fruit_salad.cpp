#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "players/player.h"

namespace quimbor {
namespace {

struct RecipeStep {
    // A word that only this step's instruction holds.
    std::string_view word;
    std::string drag;
    Strings targets;
    // A place that the step does not ask for.
    std::string wrong;
};

const std::vector<RecipeStep> kSteps{
    {"moras", "moras", {"lavaPlatos"}, "Bandeja"},
    {"pelar", "Cuchillo", {"peras", "manzana"}, "Bandeja"},
    {"troza", "Cuchillo", {"pinia", "melon", "platano"}, "Bandeja"},
    {"exprimidora", "naranjas", {"Exprimidor"}, "Bandeja"},
    {"colador", "Exprimidor", {"Jugo"}, "Bandeja"},
    {"azúcar", "Cuchara", {"Azucar"}, "Bandeja"},
    {"jarro", "Jugo", {"Bandeja"}, "lavaPlatos"},
    {"cucharón", "Cucharon", {"Bandeja"}, "lavaPlatos"},
};

// The bowl's piece for each fruit that the knife peels or cuts.
const std::map<std::string, int> kPieces{{"peras", 1}, {"manzana", 2}, {"platano", 3}, {"melon", 4}, {"pinia", 5}};

Ref<Node> Kitchen(Pupil& pupil, const std::string& name) {
    const Ref<Node> fruit = pupil.At("sceneGroupjuego/frutas")->FindChild(name);
    return fruit ? fruit : pupil.At("sceneGroupjuego/" + name);
}

// The stall shows five fruits at a time: she slides it below the fruit until this one is in view.
void BringIntoView(Pupil& pupil, Ref<Node> thing) {
    if (thing->Parent()->name != "frutas") return;
    for (int tries = 0; tries < 4 && std::abs(thing->Position().x) > 420; ++tries) {
        const float way = thing->Position().x > 0 ? -1 : 1;
        pupil.Swipe({way * -300, -160}, {way * 120, -160}, 0.5);
        pupil.Wait(1.5);
    }
}

// A bad pupil drops each thing on a place that the step does not ask for, until the kitchen does the step for her.
void FollowTheRecipe(Pupil& pupil) {
    const auto step = std::ranges::find_if(
        kSteps, [&](const RecipeStep& s) { return pupil.Instruction().find(s.word) != std::string::npos; });
    if (step == kSteps.end()) return;
    std::string target = step->targets.front();
    for (const std::string& fruit : step->targets) {
        const auto piece = kPieces.find(fruit);
        const Ref<Node> bowl = pupil.At("sceneGroupjuego/Bandeja");
        if (piece == kPieces.end() || !bowl->Child(piece->second)->Get<Renderer>()->visible) {
            target = fruit;
            break;
        }
    }
    const Ref<Node> drag = Kitchen(pupil, step->drag);
    const Ref<Node> place = Kitchen(pupil, pupil.Good() ? target : step->wrong);
    BringIntoView(pupil, drag);
    BringIntoView(pupil, place);
    pupil.Drag(drag, place, 0.8);
}

// While a figure peels or cuts a fruit over the bowl, its piece is not in yet.
bool Peeling() {
    for (const char* figure : {"manzana_error", "pera_error", "pinia_error", "platano_error", "melon_error"}) {
        const Ref<Node> node = Scene::Find(figure);
        if (node && node->Get<Renderer>()->visible) return true;
    }
    return false;
}

const bool added =
    AddPlayer({.slot = "W03R02A02", .turn = FollowTheRecipe, .best = 16, .worst = 0, .isTurn = [](Pupil& pupil) {
                   return pupil.State() == IBaseGameLogic::GAME && !Scene::Find("Quimborn") && !Peeling();
               }});

}  // namespace
}  // namespace quimbor

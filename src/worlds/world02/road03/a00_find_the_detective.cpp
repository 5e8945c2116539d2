/*
 * Plays a scene with no answers to give: the magnifying glass follows a fixed path for a time
 * taken from the intro audio, then the mascot replaces its veiled picture, speaks, and the
 * activity ends with full marks. It all runs as one chain of routines from StartActivity.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

struct RPW02R03A00 : ResourcePathsActivity {
    RPW02R03A00() {
        SetOpening("intro", "veamossiadivinas", "Veamos si adivinas qué otros animales hay escondidos.");
        AddClips({{"introPart01", "meDescubriste"}});
        backgroundColor = Color::Hex(0xBADAB5);
    }

    std::string quibSpriteBody = "Detective";
    std::string quibSpriteHat = "Detective";
    // Local positions that swing from side to side while going down, so the glass sweeps the scene
    // from top to bottom.
    std::vector<Vec2> magnifyingGlassPath = {{320, 127}, {-240, 30}, {320, -48}, {-240, -156}, {320, -274}};
};

// The child only watches: a magnifying glass searches the leaves until it finds the mascot, dressed as a detective.
class W02R03A00 : public GameLogic<RPW02R03A00> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("quib", _quib);
        schema.Field("quibMono", _quibMonoRender);
        schema.Field("magGlass", _magGlass);
    }

private:
    Routine<> StartActivity() override {
        const auto& table = Table();
        _menuBar->EnableQuibButton(false, false);
        _quib->LoadBody(table.quibSpriteBody);
        _quib->LoadHat(table.quibSpriteHat);
        // Dressed first and then kept inactive until the glass arrives; the mono picture stands in
        // for it.
        _quib->node->SetActive(false);
        _scoreScreen->perfectScore = Clips({"QuibGameObjective", "QuibToNextChallenge", "QuibPressFlashingArrow"});
        co_await IBaseGameLogic::StartActivity();

        // The search lasts half as long again as the intro: a clip of 10 seconds gives 15.
        const float searchTime = 1.5f * PlayIntroAudio();
        co_await Tween::MoveAlong(_magGlass, Curve::Through(table.magnifyingGlassPath),
                                  {.time = searchTime, .ease = Ease::Linear, .local = true});
        co_await OnMagnifyingGlassPathComplete();
    }

    // The glass has found the mascot.
    Routine<> OnMagnifyingGlassPathComplete() {
        _quib->node->SetActive(true);
        _quibMonoRender->visible = false;
        // Not awaited, so the glass leaves while the mascot speaks. The handle is kept because ten
        // seconds may outlast the speech and the pause, and the flight is then stopped at the end.
        const Tween flight = Tween::MoveTo(_magGlass, {-1000, -1000}, {.time = 10, .local = true});
        co_await Say(_quib, "introPart01");
        co_await Seconds(3);
        ScoreWhole(Globals::maxScore);
        Finish();
        flight.Stop();
    }

    Ref<QuimborHeadFront> _quib;
    Ref<Sprite> _quibMonoRender;
    Ref<Node> _magGlass;
};

QUIMBOR_COMPONENT(W02R03A00);
QUIMBOR_SLOT(W02R03A00, RPW02R03A00);

}  // namespace
}  // namespace quimbor

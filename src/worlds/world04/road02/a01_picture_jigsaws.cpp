#include "core/utils/text.h"
#include "engine/render/camera.h"
#include "templates/stories/jigsaw_puzzle.h"

namespace quimbor {
namespace {

// Where the mascot's tummy stops as he rises from the bottom edge to name a finished picture.
constexpr float kNamingHeight = -390;
// The share of what is left of his way that he covers in a second, and how near is there.
constexpr float kGlideRate = 7.5f;
constexpr float kArrival = 1;

struct RPW04R02A01 : RPJigsawPuzzle {
    RPW04R02A01() {
        SetOpening("intro", "instruction", "Arrastra las piezas.");
        puzzlesToSolve = 4;
        quibSpriteBody = "Stripes";
        puzzle4Pieces = {"alto", "boca", "calvo"};
        puzzle6Pieces = {"alto", "gallina", "vaca", "vecinas", "viejo"};
        backgroundColor = Color{0.7372549f, 0.87058824f, 0.7137255f, 1};
    }
};

// Each frame he covers a part of what is left of his way, until he is within a unit of it.
Routine<> Glide(Ref<Node> mascot, float y) {
    const Vec3 to{mascot->Position().x, y, mascot->Position().z};
    while (glm::distance(mascot->Position(), to) > kArrival) {
        mascot->SetPosition(Lerp(mascot->Position(), to, std::min(1.f, kGlideRate * Time::Delta())));
        co_await NextFrame();
    }
}

// Four pictures of the road's movie to put together. Each time one is whole, the mascot comes up, names it and laughs.
class W04R02A01 : public GameLogic<RPW04R02A01, ActivityJigsawPuzzle> {
    Routine<> LoadMedia() override {
        const auto& table = Table();
        for (const auto& [names, pieces] : {std::pair{&table.puzzle4Pieces, "4"}, {&table.puzzle6Pieces, "6"}}) {
            for (const std::string& name : *names) {
                const std::string key = NameKey(name, pieces);
                LoadClip(key, table.audiosPath + key);
            }
        }
        LoadClip("risas", table.audiosPath + "SFX_risas");
        LoadClip("outro00", table.audiosPath + "excelenteTrabajo");
        LoadClip("outro01", table.audiosPath + "sigamosJugando");
        co_await ActivityJigsawPuzzle::LoadMedia();
    }

    Routine<> WaitForLoad() override {
        co_await ActivityJigsawPuzzle::WaitForLoad();
        _scoreScreen->perfectScore = _scoreScreen->goodScore = Clips({"outro00", "outro01", "QuibPressFlashingArrow"});
    }

    Routine<> DropMoveComplete() override {
        if (!BoardComplete()) co_return co_await ActivityJigsawPuzzle::DropMoveComplete();
        const Ref<QuimborHeadFront> mascot = _quib->Get<QuimborHeadFront>();
        _quib->SetActive(true);
        co_await Glide(_quib, kNamingHeight);
        co_await Say(mascot, NameKey(Puzzle(), IsPuzzle4Pieces(Puzzle()) ? "4" : "6"));
        co_await Say("risas", 1);
        co_await Glide(_quib, Camera::Main()->View().min.y - 500);
        _quib->SetActive(false);
        co_await ActivityJigsawPuzzle::DropMoveComplete();
    }

    static std::string NameKey(const std::string& name, std::string_view pieces) {
        return fmt::format("{}_{}", Utils::NormalizeString(name), pieces);
    }
};

QUIMBOR_COMPONENT(W04R02A01);
QUIMBOR_SLOT(W04R02A01, RPW04R02A01);

}  // namespace
}  // namespace quimbor

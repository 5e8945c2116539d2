/*
 * Tells which picture belongs in which frame by sprite name alone. Each turn gives the hidden
 * frame pictures a story in its right order and the draggable vignettes the same pictures
 * shuffled, so a drop is right when the zone under it is the frame of the same name. A placed
 * vignette is switched off and its frame's picture made visible, which makes the nodes' active
 * flags the only record of what is still to be placed. Drops by the child and flights after a miss
 * both end in PutInFrame, and a story is over once no vignette is active.
 */
#include "activity_frame/base_game_logic.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// A vignette let go this near its place was only tapped.
constexpr float kTapRange = 30;

struct RPW02R01A03 : ResourcePathsActivity {
    RPW02R01A03() {
        SetOpening("ordena_la_historia", "ins_arrastra_cada_cuadro", "Arrastra cada cuadro al lugar que corresponde.");
        backgroundColor = Color::Hex(0xBCDEB6);
        // A vignette's clip has the name of its picture.
        clips = {{"vignette01", audiosRoadPath + "en_el_camino_encontraron"},
                 {"vignette02", audiosPath + "los_cuatro_amigos_cantan"},
                 {"vignette03", audiosRoadPath + "en_la_cabana_habia"},
                 {"vignette04", audiosRoadPath + "en_el_camino_encontro"},
                 {"vignette05", audiosRoadPath + "de_pronto_se_encontraron"},
                 {"vignette06", audiosRoadPath + "a_poco_andar"},
                 {"vignette07", audiosPath + "los_amigos_con_el_hambre"},
                 {"vignette08", audiosPath + "en_la_noche_muy_tarde"},
                 {"vignette09", audiosPath + "el_burro_los_pateo_el_gato"},
                 {"vignette10", audiosRoadPath + "habia_una_vez"},
                 {"vignette11", audiosRoadPath + "en_el_camino_encontro"},
                 {"vignette12", audiosRoadPath + "de_pronto_se_encontraron"},
                 {"autoCompleteFeedBack", audiosPath + "fijate_este_es_el_orden"}};
    }

    // Each row is one story in its right order. An entry is joined to "vignette" to make both the
    // sprite name and the clip key, so "04" stands for "vignette04".
    std::vector<Strings> sequencesDir = {
        {"01", "02", "03"}, {"04", "05", "06"}, {"07", "08", "09"}, {"10", "11", "12"}};
    // Rows of sequencesDir in the order of play, shuffled at the start. With {2, 0, 3, 1} the
    // first story is 07, 08, 09.
    std::vector<int> sequenceOrder = {0, 1, 2, 3};
};

// Four times the child drags three pictures of the musicians' tale into the order in which they happened; a tap on one
// tells it. After a miss one picture goes to its frame by itself, and after another they all do.
class W02R01A03 : public GameLogic<RPW02R01A03> {
    Routine<> LoadGameObjectsScripts() override {
        _dragDropScript = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDropScript, &W02R01A03::OnDrop);
        _vignettes = node->Child("Vignettes")->GetInEachChild<Sprite>();
        for (const Ref<Node>& frame : node->Child("Frames")->Children()) {
            // Frames are kept in child order, and the i-th one takes the i-th picture of the
            // story, so the order of the nodes in the scene is the order of the tale.
            _frameVignette.push_back(frame->Child("Vignette")->Get<Sprite>());
        }
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        _progressLimit = std::ssize(Table().sequenceOrder);
        Utils::ShuffleArray(Table().sequenceOrder);
        co_await IBaseGameLogic::StartActivity();

        co_await Seconds(PlayIntroAudio() + 0.5f);
        co_await GiveInstruction();
        NextSequence();
    }

    void NextTurn() override { NextSequence(); }

    // A story is worth four points; a wrong drop costs two.
    void NextSequence() {
        const auto& table = Table();
        BeginTurn(4, 2);
        const Strings& story = table.sequencesDir.at(table.sequenceOrder.at(_progress));
        // The frames are dressed while hidden. FrameOf needs their names from the first drop on,
        // but seeing them would give the order away.
        ShowFrameVignettes(false);
        for (size_t i = 0; i < story.size(); ++i) _frameVignette.at(i)->SetSprite("vignette" + story.at(i));
        // Has to come before ShowVignettes, which passes over inactive nodes: the vignettes placed
        // in the last story are still switched off here.
        ActivateVignettes();
        Strings shuffled = story;
        Utils::ShuffleArray(shuffled);
        for (size_t i = 0; i < story.size(); ++i) _vignettes.at(i)->SetSprite("vignette" + shuffled.at(i));
        ShowVignettes(true);
        OpenTurn();
    }

    void ShowVignettes(bool show) {
        for (const Ref<Sprite>& vignette : _vignettes) {
            if (!vignette->node->Active()) continue;
            vignette->visible = show;
            vignette->node->Child("Tag")->Get<Sprite>()->visible = show;
        }
    }

    void ShowFrameVignettes(bool show) {
        for (const Ref<Sprite>& frame : _frameVignette) frame->visible = show;
    }

    void ActivateVignettes() {
        for (const Ref<Sprite>& vignette : _vignettes) vignette->node->SetActive(true);
    }

    void OnDrop(Ref<Node> drop, const DropList& hits) {
        const Ref<Sprite> vignette = drop->Get<Sprite>();
        const Ref<DragPiece> piece = DragPiece::Of(drop);
        const Ref<Node> zone = FirstZone(hits);
        // With no zone under the drop this comparison fails as well, and the code goes on to the
        // tap test below.
        if (zone == FrameOf(vignette)->node) {
            // Placing comes before the count, because it is what takes this vignette out of
            // Unplaced. For the third picture the list is then empty and the story ends.
            PutInFrame(vignette);
            // The last frame's good sound is the story's reward.
            if (Unplaced().empty()) {
                StartRoutine(CorrectSequence());
            } else {
                PlaySFXGood();
            }
            return;
        }
        // Only a drop on another picture's frame is a miss. One that hits no zone costs nothing,
        // and tells the picture if it ended within kTapRange of home; in both cases the piece
        // glides back.
        if (zone) {
            StartRoutine(ErrorSequence());
        } else if (Utils::InRange(piece->home, drop->Position(), kTapRange)) {
            Play(vignette->Name());
        }
        piece->GlideHome();
    }

    Routine<> CorrectSequence() {
        EnableInteractions(false);
        co_await Right();
        co_await Silence();
        co_await Praise(1.5f);
        co_await NextOrFinish();
    }

    // After a first miss, while at most one picture is in its frame, one more goes there by itself; else all do.
    Routine<> ErrorSequence() {
        EnableInteractions(false);
        const bool again = co_await Miss(0.2f);
        _state = AUTO_COMPLETE;
        // With two or three pictures left, one flies and the child still has something to drag.
        // With a single one left, flying it would leave no drop to end the story, so the turn is
        // completed here instead.
        if (again && Unplaced().size() > 1) co_return co_await AutoCompleteOne();
        co_await AutoCompleteAll();
        co_await NextOrFinish();
    }

    Routine<> AutoCompleteOne() {
        co_await Say("QuibHint", 0.2f);
        co_await FlyToFrame(Random::Pick(Unplaced()));
        co_await Seconds(0.9);
        OpenTurn();
    }

    Routine<> AutoCompleteAll() {
        co_await Say("autoCompleteFeedBack", 0.2f);
        // Unplaced returns a list of its own, so switching vignettes off during the loop doesn't
        // disturb it.
        for (const Ref<Sprite>& vignette : Unplaced()) {
            co_await FlyToFrame(vignette);
            co_await Seconds(0.55);
        }
        co_await Seconds(3);
    }

    Routine<> FlyToFrame(Ref<Sprite> vignette) {
        DragPiece::Of(vignette->node)->Lift();
        const Vec2 place = FrameOf(vignette)->node->Position();
        co_await Tween::MoveTo(vignette->node, place, {.time = 0.5f, .ease = Ease::Linear});
        PutInFrame(vignette);
    }

    // The frame shows its own copy of the picture, and the vignette waits unseen for the next story.
    void PutInFrame(Ref<Sprite> vignette) {
        FrameOf(vignette)->visible = true;
        const Ref<DragPiece> piece = DragPiece::Of(vignette->node);
        piece->Lower();
        // Sent home before it is switched off, so that the next story finds it at its starting
        // place and not over a frame.
        vignette->node->SetPosition(piece->home);
        vignette->node->SetActive(false);
    }

    void EnableInteractions(bool enable) override {
        _dragDropScript->enable = enable;
        IBaseGameLogic::EnableInteractions(enable);
    }

    // Expects a vignette of the current story: the result of the search is used without a test for
    // "not found". NextSequence keeps this true by dressing frames and vignettes from the same
    // row.
    Ref<Sprite> FrameOf(Ref<Sprite> vignette) const {
        return *std::ranges::find(_frameVignette, vignette->Name(), [](Ref<Sprite> frame) { return frame->Name(); });
    }

    // Active means not yet placed. Anything else that switched a vignette off would make it count
    // as placed.
    std::vector<Ref<Sprite>> Unplaced() const {
        std::vector<Ref<Sprite>> unplaced = _vignettes;
        std::erase_if(unplaced, [](Ref<Sprite> vignette) { return !vignette->node->Active(); });
        return unplaced;
    }

    Ref<IDragDrop2dTK> _dragDropScript;
    std::vector<Ref<Sprite>> _frameVignette, _vignettes;
};

QUIMBOR_COMPONENT(W02R01A03);
QUIMBOR_SLOT(W02R01A03, RPW02R01A03);

}  // namespace
}  // namespace quimbor

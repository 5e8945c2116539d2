/*
 * Runs a sorting game in which eight things are dragged onto two worlds and a button checks the
 * result. The table pairs each thing with the two pictures that can show it, one per world, and
 * says which is right; the game looks them up by scene node name. Loading gathers and hides the
 * nodes, the introduction plays, and then dragging and the button are switched on. A drop shows a
 * picture, and the check compares the pictures' visibility with the table. That visibility is the
 * only record of what was placed, so showing or hiding a drop picture during play changes the
 * result.
 */
#include <fmt/format.h>
#include <numeric>

#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Counts the things, the places dealt out and the shortIntro clips. The introduction speaks eight
// of those clips, so this number cannot be changed for the tray alone.
constexpr int kThings = 8;
// The introduction reaches the steps by index, up to 4; with fewer than five the lookup by at()
// would throw.
constexpr int kSteps = 5;

struct RPW08R01A01 : ResourcePathsActivity {
    RPW08R01A01() {
        SetOpening("instruccion", "instruccion",
                   "Arrastra y completa el entorno de Rododizor, y presiona la huella de Quimbor.");
        AddClips({{"errorWarning", "_errorwarning"},
                  {"solution", "_solution"},
                  {"intro1", "_intro1"},
                  {"intro2", "_intro2"},
                  {"introEntorno", "_introentorno"},
                  {"outro1", "_outro1"},
                  {"outro2", "_outro2"},
                  {"outro3", "_outro3"},
                  {"outro4", "_outro4"}});
        for (int n = 1; n <= kThings; ++n) clips[ShortIntro(n - 1)] = fmt::format("{}_shortintro_{}", audiosPath, n);
        // Drags 1 to 4 are Vovaroza's things and 5 to 8 Vaduvoze's. A drop picture is named for whose thing it
        // shows; its number from 5 up puts it in Vaduvoze's world.
        for (int k = 1; k <= 4; ++k) {
            // For k = 1, Drag_1 shows as VovarozaDrop_1 in her world and VovarozaDrop_5 in his,
            // while Drag_5 shows as VaduvozeDrop_1 in hers and VaduvozeDrop_5 in his.
            const std::string own = fmt::format("Drag_{}", k), other = fmt::format("Drag_{}", k + 4);
            vovarozaLocations[own] = fmt::format("VovarozaDrop_{}", k);
            vaduvozeLocations[own] = fmt::format("VovarozaDrop_{}", k + 4);
            vovarozaLocations[other] = fmt::format("VaduvozeDrop_{}", k);
            vaduvozeLocations[other] = fmt::format("VaduvozeDrop_{}", k + 4);
        }
        // Turns both maps round, so that VovarozaDrop_5 leads back to Drag_1. The sixteen picture
        // names all differ, so no entry overwrites another.
        for (const auto* locations : {&vovarozaLocations, &vaduvozeLocations}) {
            for (const auto& [drag, drop] : *locations) dragLocators[drop] = drag;
        }
        // Her things are right under numbers 1 to 4 and his under 5 to 8, which leaves eight
        // pictures to be shown and eight to stay hidden.
        for (int k = 1; k <= 4; ++k) {
            correctLocations[fmt::format("VovarozaDrop_{}", k)] = true;
            correctLocations[fmt::format("VovarozaDrop_{}", k + 4)] = false;
            correctLocations[fmt::format("VaduvozeDrop_{}", k)] = false;
            correctLocations[fmt::format("VaduvozeDrop_{}", k + 4)] = true;
        }
    }

    // Takes an index from 0, while the clip keys count from 1: index 0 gives "shortIntro1".
    static std::string ShortIntro(int index) { return fmt::format("shortIntro{}", index + 1); }

    // The picture that shows a drag dropped on each duck's world.
    StringMap vovarozaLocations, vaduvozeLocations;
    // Whose drag a drop picture shows.
    StringMap dragLocators;
    // Whether a drop picture is shown once every thing is in its own world.
    std::map<std::string, bool> correctLocations;
};

// The child fills the two ducks' worlds of Rododizor: Vovaroza's four things go in her world and Vaduvoze's four in
// his. A thing dropped on a world shows there and leaves the tray; the paw judges all sixteen pictures of the two
// worlds, shown or not, and each that agrees is a point. A first wrong check takes the misplaced things back out;
// a second shows where everything goes and ends the game.
class W08R01A01 : public GameLogic<RPW08R01A01> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        // Nothing in this class calls the check directly; it is reached through this registered
        // name.
        schema.Message("OnButtonCheck", &W08R01A01::OnButtonCheck);
    }

private:
    Routine<> LoadGameObjectsScripts() override {
        // A shuffled row of 0 to 7 holds each number once, so no two things are dealt the same
        // place.
        std::iota(_randomAccess.begin(), _randomAccess.end(), 0);
        Utils::ShuffleArray(_randomAccess);

        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W08R01A01::OnDropDraggable);
        // Dragging stays off until the introduction has ended.
        _dragDrop->enable = false;

        _activityObject = node->Child("ActivityObject");
        _animObject = node->Child("AnimObject");
        _ducksContainer = _activityObject->Child("Ducks");
        _pawButton = _activityObject->Child("PawButton");
        _dragContainer = _activityObject->Child("DragContainer");
        _dropSpriteContainer = _activityObject->Child("DropContainer");
        _backgroundSprite = _activityObject->Child("ActivityBackground");
        _dragFrame = _activityObject->Child("DragFrame");
        // This hides the drop pictures too, and they must start hidden: a visible one counts as a
        // thing already placed.
        Utils::RenderGameObjectAndChilds(_activityObject, false);
        _pawButton->Get<Button>()->SetEnabled(false);

        _thinkBubbleBack = _animObject->Child("ThinkBubbleBack");
        _thinkBubbleFront = _animObject->Child("ThinkBubbleFront");
        _entornoLabel = _animObject->Child("EntornoLabel");
        for (const Ref<Node>& tree : {_thinkBubbleBack, _thinkBubbleFront, _entornoLabel}) {
            Utils::RenderGameObjectAndChilds(tree, false);
        }
        for (int n = 1; n <= kSteps; ++n) {
            _animElements.push_back(_animObject->Child(fmt::format("AnimStep{}", n)));
            Utils::RenderGameObjectAndChilds(_animElements.back(), false);
        }

        // All the places are noted before the next loop moves anything, because a thing may be
        // dealt the place of one further down the list.
        for (const Ref<Node>& drag : _dragContainer->Children()) {
            _drags.push_back(drag);
            _dragInitPositions.push_back(drag->Position());
            Utils::RenderGameObjectAndChilds(drag, false);
        }
        // The tray's eight places are dealt out anew on every run.
        for (const Ref<Node>& drag : _drags) {
            drag->SetPosition(DealtPlace(drag));
            // Taken after the move, so that home is the dealt place and not the one laid out in
            // the scene.
            DragPiece::Of(drag)->home = drag->Position();
        }
        for (const Ref<Node>& drop : _dropSpriteContainer->Children()) {
            _dropSprites.push_back(drop);
            Utils::RenderGameObjectAndChilds(drop, false);
        }

        _quibHead = co_await BringMascot("QuibPato", Vec3{0, -280, -3}, "Stripes");
        _quib = _quibHead->node;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    // The mascot thinks of the ducks, then shows in five pictures how the game is played.
    Routine<> StartActivity() override {
        _state = INTRO;
        // Two checks: the second is the last.
        BeginTurn(2, 1);
        _menuBar->EnableQuibButton(false);
        co_await GameLogic::StartActivity();

        co_await Say(_quibHead, "intro1", 0.15f);
        // Started without waiting for it, so the bubble appears while he speaks. The other picture
        // changes below run beside the speech in the same way.
        StartRoutine(ShowThinkBubble());
        co_await Say(_quibHead, ShortIntro(0), 0.45f);
        StartRoutine(ChangeThinkBubble("thinkBubble3"));
        co_await Say(_quibHead, ShortIntro(1), 0.45f);
        StartRoutine(ChangeThinkBubble("thinkBubble4"));
        co_await Say(_quibHead, ShortIntro(2), 0.45f);
        _quibHead->StopEyeTracking();
        Utils::RenderGameObjectAndChilds(_thinkBubbleBack, false);
        Utils::RenderGameObjectAndChilds(_thinkBubbleFront, false);
        co_await Say(_quibHead, ShortIntro(3), 0.15f);
        co_await Say(_quibHead, ShortIntro(4), 0.35f);
        // Steps 0, 2 and 4 are shown in place and steps 1 and 3 are arrows. Each arrow brings on
        // the step after it, so only 0, 1 and 3 are started from here.
        StartRoutine(ShowAnimElementBubble(0, 0.85f));
        co_await Say(_quibHead, ShortIntro(5), 0.35f);
        StartRoutine(TriggerArrowAnimElement(1, 0.45f, 0.4f));
        co_await Say(_quibHead, ShortIntro(6), 0.35f);
        StartRoutine(TriggerArrowAnimElement(3, 0.45f, 0.4f));
        co_await Say(_quibHead, ShortIntro(7), 2);

        _quibHead->StopEyeTracking();
        for (const Ref<Node>& element : _animElements) Utils::RenderGameObjectAndChilds(element, false);
        Utils::RenderGameObjectAndChilds(_entornoLabel, true);
        Tween::MoveTo(_entornoLabel, Vec3{0, -335, 0}, {.time = 1, .ease = Ease::InOutQuad});
        co_await Say(_quibHead, "introEntorno", 0.25f);
        co_await Say(_quibHead, "intro2", 2);
        Utils::RenderGameObjectAndChilds(_entornoLabel, false);
        _entornoLabel->SetPosition(Vec3{0, -1000, 0});
        co_await InstructAndLeave(_quibHead, 2);
        co_await Seconds(1);

        // The ducks and the drop pictures are left out: the ducks wait for the closing scene, and
        // the pictures are shown one by one as things are dropped.
        for (const Ref<Node>& tree : {_backgroundSprite, _dragContainer, _pawButton, _dragFrame}) {
            Utils::RenderGameObjectAndChilds(tree, true);
        }
        _pawButton->Get<Button>()->SetEnabled(true);
        // The check and the end of a glide act only in this state, so it is set before dragging is
        // switched on.
        _state = GAME;
        _dragDrop->enable = true;
        _menuBar->EnableQuibButton(true);
    }

    Routine<> ShowThinkBubble() {
        Utils::RenderGameObjectAndChilds(_thinkBubbleBack, true);
        const Ref<Sprite> front = _thinkBubbleFront->Get<Sprite>();
        front->color = Color{1, 1, 1, 0};
        Utils::RenderGameObjectAndChilds(_thinkBubbleFront, true);
        co_await Seconds(0.75f);
        _quibHead->StartEyeTracking(_thinkBubbleBack);
        co_await FadeToward(front, 1, 1.5f);
    }

    // The name is taken by value because the routine outlives the call that starts it; a reference
    // to the caller's temporary string would dangle by the time the first fade ends.
    Routine<> ChangeThinkBubble(std::string spriteName) {
        const Ref<Sprite> front = _thinkBubbleFront->Get<Sprite>();
        co_await FadeToward(front, 0, 0.9f);
        front->SetSprite(spriteName);
        co_await FadeToward(front, 1, 0.9f);
    }

    Routine<> ShowAnimElementBubble(int elementIndex, float customTime) {
        co_await Seconds(customTime);
        const Ref<Node> element = _animElements.at(static_cast<size_t>(elementIndex));
        _quibHead->StartEyeTracking(element);
        Utils::RenderGameObjectAndChilds(element, true);
    }

    // An arrow slides out of the step before it to its own place, and the step after it shows.
    Routine<> TriggerArrowAnimElement(int elementIndex, float customTime, float moveTime) {
        // The index must have a step on both sides, since the one before gives the starting place
        // and the one after is shown at the end.
        const Ref<Node> arrow = _animElements.at(static_cast<size_t>(elementIndex));
        // Read before the arrow is moved onto its neighbour, or its own place would be lost.
        const Vec3 target = arrow->Position();
        co_await Seconds(customTime);
        arrow->SetPosition(_animElements.at(static_cast<size_t>(elementIndex - 1))->Position());
        Utils::RenderGameObjectAndChilds(arrow, true);
        _quibHead->StartEyeTracking(arrow);
        Tween::MoveTo(arrow, target, {.time = moveTime, .ease = Ease::InOutQuad});
        co_await Seconds(moveTime);
        // With the delays used above, the next step shows about 0.91 seconds after the call: 0.45
        // of waiting, 0.4 of sliding and 0.06 more.
        StartRoutine(ShowAnimElementBubble(elementIndex + 1, 0.06f));
    }

    // Each frame until `seconds` have passed, the alpha moves from where it is toward `alpha`, by the part of the
    // time gone.
    static Routine<> FadeToward(Ref<Sprite> sprite, float alpha, float seconds) {
        const double start = Time::Now();
        while (!Time::HasReached(start + seconds)) {
            // The steps compound, because each starts from the current alpha and not from the
            // first one. At half the time a single frame crosses half of what is left, so most of
            // the change comes early.
            const auto part = static_cast<float>((Time::Now() - start) / seconds);
            sprite->color = Color{1, 1, 1, Lerp(sprite->color.a, alpha, part)};
            co_await NextFrame();
        }
    }

    void OnDropDraggable(Ref<Node> drag, const DropList& hits) {
        // Off first, so that nothing else can be picked up while the drop is being settled. After
        // a miss it stays off until the glide home ends.
        _dragDrop->enable = false;
        StartRoutine(ReturnToInitPosition(drag));
        // Only the first hit counts. A drop on nothing gives an empty name, which matches neither
        // world and is treated as a miss.
        const std::string zone = hits && !hits->empty() ? hits->front()->name : "";
        if (zone != "VovarozaDrop" && zone != "VaduvozeDrop") return;
        InsertDragIntoWorld(drag, zone == "VovarozaDrop" ? "vovaroza" : "vaduvoze");
        // The thing is hidden and can no longer be grabbed, but its glide goes on unseen, so it is
        // back in its tray place if a check returns it.
        drag->Get<Renderer>()->visible = false;
        drag->Get<BoxCollider>()->SetEnabled(false);
        _dragDrop->enable = true;
    }

    void InsertDragIntoWorld(Ref<Node> drag, const std::string& keyword) {
        SearchDropOpbject(drag->name, keyword)->Get<Renderer>()->visible = true;
    }

    // The drag's node name must be a key of the table, or at() throws. The null return is for a
    // keyword other than the two that the drop handler passes.
    Ref<Node> SearchDropOpbject(const std::string& dragKeyword, const std::string& keyword) const {
        if (keyword == "vovaroza") return _dropSpriteContainer->Child(Table().vovarozaLocations.at(dragKeyword));
        if (keyword == "vaduvoze") return _dropSpriteContainer->Child(Table().vaduvozeLocations.at(dragKeyword));
        return nullptr;
    }

    // Dragging comes back when the glide ends, but not into the middle of a check.
    Routine<> ReturnToInitPosition(Ref<Node> drag) {
        co_await DragPiece::Of(drag)->GlideHome(1, Ease::InOutQuad);
        // If the paw is pressed while a thing still glides, the state is no longer GAME, and the
        // glide's end must not switch dragging on under the check.
        if (_state == GAME) _dragDrop->enable = true;
    }

    void OnButtonCheck() {
        // A second press during a check does nothing, because the first has already changed the
        // state.
        if (_state != GAME) return;
        _state = ERROR;
        _dragDrop->enable = false;
        // An empty board already counts 8, as the eight wrong pictures are rightly hidden. A thing
        // left in the tray costs one and a thing in the wrong world two, its wrong picture shown
        // and its right one hidden: seven right and one misplaced make 14.
        int count = 0;
        for (const Ref<Node>& drop : _dropSprites) {
            const Ref<Renderer> renderer = drop->Get<Renderer>();
            if (renderer->visible == Table().correctLocations.at(drop->name)) {
                ++count;
            } else {
                renderer->visible = false;
                // For a misplaced thing this runs twice, once for each of its pictures, and for
                // one still in the tray it changes nothing that matters. Things placed rightly are
                // not touched and stay in their world.
                RestoreDrag(Table().dragLocators.at(drop->name));
            }
        }
        // The score is how many places hold what they should.
        ScoreWhole(count);
        // Only a full count wins, so checking before the tray is empty also uses up a try.
        StartRoutine(count == _correctCheck ? Correct() : Wrong());
    }

    void RestoreDrag(const std::string& keyword) {
        const Ref<Node> drag = _dragContainer->Child(keyword);
        DragPiece::Of(drag)->SnapHome();
        // Undoes both things that a successful drop did; with the collider left off, the thing
        // would be seen but could not be dragged.
        drag->Get<Renderer>()->visible = true;
        drag->Get<BoxCollider>()->SetEnabled(true);
    }

    Routine<> Wrong() {
        // True while another check is left. It picks the clip, and whether play goes on or the
        // solution is shown.
        const bool again = CountMiss();
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        _pawButton->Get<Button>()->SetEnabled(false);
        co_await Seconds(PlaySFXBad());
        co_await Say(again ? "errorWarning" : "solution", 0.25f);
        if (again) {
            // Set back only here. After the last miss the state stays ERROR, so neither the paw
            // nor a late glide can reopen the game.
            _state = GAME;
            _dragDrop->enable = true;
            _pawButton->Get<Button>()->SetEnabled(true);
            _menuBar->EnableQuibButton(true);
            co_return;
        }
        // Overwrites whatever the child placed with the table's answer, so the eight right
        // pictures show and the other eight are hidden.
        for (const Ref<Node>& drop : _dropSprites) {
            drop->Get<Renderer>()->visible = Table().correctLocations.at(drop->name);
        }
        Utils::RenderGameObjectAndChilds(_dragContainer, false);
        _pawButton->Get<Renderer>()->visible = false;
        co_await Seconds(2.5f);
        Finish();
    }

    Routine<> Correct() {
        // Leaves the state outside GAME, so a glide that is still running cannot switch dragging
        // back on.
        _state = OUTRO;
        _particles->Play();
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        _pawButton->Get<Renderer>()->visible = false;
        _pawButton->Get<Button>()->SetEnabled(false);
        co_await Seconds(PlaySFXGood() + 1);
        co_await QuibOutro();
    }

    // The two ducks fade in over their finished worlds, and the mascot comes back to close.
    Routine<> QuibOutro() {
        for (const Ref<Node>& drag : _drags) {
            drag->Get<BoxCollider>()->SetEnabled(false);
            drag->Get<Renderer>()->visible = false;
        }
        std::vector<Ref<Sprite>> ducks;
        for (int i = 0; i < 2; ++i) {
            ducks.push_back(_ducksContainer->Child(i)->Get<Sprite>());
            ducks.back()->visible = true;
            // Made visible but fully transparent, so that the fade below starts from nothing.
            ducks.back()->color = Color{1, 1, 1, 0};
        }
        // Must come before the fade, since it swaps the pictures and sets them transparent.
        SetupOutroDropSprites();
        std::vector<Ref<Sprite>> fading;
        for (const size_t position : kOutroFades) fading.push_back(_dropSprites.at(position)->Get<Sprite>());
        const double start = Time::Now();
        for (size_t frame = 0; !Time::HasReached(start + 1); ++frame) {
            // Not divided by a length, because this fade lasts exactly one second and the time
            // gone is already the part.
            const auto part = static_cast<float>(Time::Now() - start);
            // One duck a frame, in turn.
            const Ref<Sprite>& duck = ducks[frame % ducks.size()];
            // Each duck moves on every second frame only, while the pictures below move on every
            // frame.
            duck->color = Color{1, 1, 1, Lerp(duck->color.a, 1.0f, part)};
            for (const Ref<Sprite>& sprite : fading) sprite->color = Color{1, 1, 1, Lerp(sprite->color.a, 1.0f, part)};
            co_await NextFrame();
        }
        co_await Say(_quibHead, "outro1", 1.25f);

        for (const Ref<Node>& tree : {_backgroundSprite, _ducksContainer, _dragFrame}) {
            Utils::RenderGameObjectAndChilds(tree, false);
        }
        for (const Ref<Node>& drop : _dropSprites) drop->Get<Renderer>()->visible = false;
        // The same position that was given when the mascot was brought in at loading.
        Tween::MoveTo(_quib, Vec3{0, -280, -3}, {.time = 1, .ease = Ease::InOutQuad});
        co_await Seconds(1.1f);
        co_await Say(_quibHead, "outro2", 0.25f);
        co_await Say(_quibHead, "outro3", 0.25f);
        co_await Say(_quibHead, "outro4", 1);
        Finish();
    }

    // More of the ducks' own things fill their worlds at the end: by position in the drop pictures' order.
    void SetupOutroDropSprites() {
        struct Change {
            size_t position;
            // Empty means leave as it is: the entry for position 9 changes the picture and keeps
            // its visibility, while those for 8 and 10 only hide.
            std::optional<bool> shown;
            std::optional<std::string> picture;
        };
        static const std::array<Change, 8> kChanges{{{4, true, "vaduvozeDrop2"},
                                                     {5, true, "vaduvozeDrop3"},
                                                     {6, true, "vaduvozeDrop3"},
                                                     {7, true, "vaduvozeDrop2"},
                                                     {8, false, {}},
                                                     {9, {}, "vovarozaDrop4"},
                                                     {10, false, {}},
                                                     {11, true, "vovarozaDrop4"}}};
        for (const Change& change : kChanges) {
            // Positions follow the order of DropContainer's children, so reordering them in the
            // scene changes which pictures are altered here.
            const Ref<Sprite> sprite = _dropSprites.at(change.position)->Get<Sprite>();
            if (change.shown) sprite->visible = *change.shown;
            if (change.picture) {
                // A changed picture starts transparent and appears only if the closing fade
                // includes it.
                sprite->color = Color{1, 1, 1, 0};
                sprite->SetSprite(*change.picture);
            }
        }
    }

    Vec3 DealtPlace(Ref<Node> drag) const {
        // The thing's index picks a number, and that number picks a place: if the first number is
        // 5, the first thing goes where the sixth one lay.
        const auto i = static_cast<size_t>(std::distance(_drags.begin(), std::ranges::find(_drags, drag)));
        return _dragInitPositions.at(static_cast<size_t>(_randomAccess.at(i)));
    }

    static std::string ShortIntro(int index) { return RPW08R01A01::ShortIntro(index); }

    // These are the positions that are given a new picture above. The two lists must agree,
    // because a changed picture missing from this one would stay transparent.
    static constexpr std::array<size_t, 6> kOutroFades{4, 5, 6, 7, 9, 11};

    Ref<IDragDrop2dTK> _dragDrop;
    Ref<QuimborHeadFront> _quibHead;
    std::vector<Ref<Node>> _drags, _dropSprites, _animElements;
    Ref<Node> _quib, _activityObject, _animObject, _ducksContainer, _dragContainer, _dropSpriteContainer, _pawButton,
        _backgroundSprite, _dragFrame;
    Ref<Node> _thinkBubbleBack, _thinkBubbleFront, _entornoLabel;
    // The places as laid out in the scene, in the same order as the drags and before the deal.
    std::vector<Vec3> _dragInitPositions;
    std::array<int, kThings> _randomAccess{};
    // Eight things with one picture in each of two worlds.
    int _correctCheck = 16;
};

QUIMBOR_COMPONENT(W08R01A01);
QUIMBOR_SLOT(W08R01A01, RPW08R01A01);

}  // namespace
}  // namespace quimbor

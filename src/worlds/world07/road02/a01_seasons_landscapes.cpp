/*
 * Runs a loop of menu, film and landscape puzzle, once for each season, until four seasons have
 * been won or lost. SelectSeason starts PlaySeason, which plays the film and then lays out the
 * puzzle; from there OnDropDraggable sends each drop to ReturnToInitPosition, Correct or Wrong.
 * Correct and LoseSeason lead back to BackToMenu, which either opens the menu again or finishes.
 * The season's index ties everything together: options, backgrounds, films, frames and position
 * tables must share the order of kSeasons. The drop handlers run as overlapping routines and take
 * turns through _wrongLock, _seasonOver, _state and the enable flag of _dragDrop.
 */
#include "activity_frame/base_game_logic.h"
#include "core/utils/objects.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "engine/video/video_player.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// The seasons in menu order, which is also the order of every list below.
constexpr std::array<std::string_view, 4> kSeasons{"summer", "autumn", "winter", "spring"};
// The tables are read with at(), which throws when an index is too large, so the row in the scene
// may hold no more elements than this and the landscape no more places than kPlaces.
constexpr int kElements = 7;
constexpr int kPlaces = 4;

// The data of the activity. Position, size and scale lists are indexed by season first, then by
// place or element counted from 0, while the pictures are numbered from 1.
struct RPW07R02A01 : ResourcePathsActivity {
    // How a landscape place is drawn in one season, where the template's own value does not do.
    struct PlaceLook {
        std::optional<int> order;
        std::optional<float> scale;
    };

    // The members below have their values before this body runs, though they are declared after
    // it, so the paths can be copied into clips here.
    RPW07R02A01() {
        SetOpening("preinstruccion", "preinstruccion", "Toca una de las estaciones y completa su paisaje.");
        clips["quibIntro"] = quibIntro;
        clips["preInstruccion"] = preInstruction;
        clips["postInstruccion"] = postInstruccion;
        clips["errorNextSeason"] = errorNextSeason;
        // The season's name is the first part of the clip key: i = 2 gives winterFull,
        // winterHintStart and winterHintSound. Wrong builds the same keys from _currentSeason, so
        // a renamed season or ending must change in both places.
        for (size_t i = 0; i < kSeasons.size(); ++i) {
            const std::string season(kSeasons[i]);
            clips[season + "Full"] = seasonFullAudios[i];
            clips[season + "HintStart"] = seasonHintStartAudios[i];
            clips[season + "HintSound"] = seasonHintSoundAudios[i];
        }
    }

    // Element n (from 1) belongs to the season's landscape when entry n - 1 is 1.
    std::map<std::string, std::array<int, kElements>> seasonGames{{"summer", {1, 0, 1, 1, 0, 0, 1}},
                                                                  {"autumn", {0, 1, 0, 1, 0, 1, 1}},
                                                                  {"winter", {0, 1, 0, 0, 1, 1, 1}},
                                                                  {"spring", {0, 1, 1, 1, 0, 1, 0}}};
    // The names shown to the child on the hint sign. The English keys must match kSeasons, because
    // they are also used to build picture and clip names.
    StringMap seasonTranslator{
        {"summer", "Verano"}, {"autumn", "Otoño"}, {"winter", "Invierno"}, {"spring", "Primavera"}};
    // The landscape place of each right element, by the element's picture.
    std::map<std::string, int> dragDropLocator{
        {"summerDrag_1", 0}, {"summerDrag_3", 3}, {"summerDrag_4", 2}, {"summerDrag_7", 1},
        {"autumnDrag_2", 1}, {"autumnDrag_4", 2}, {"autumnDrag_6", 3}, {"autumnDrag_7", 0},
        {"winterDrag_2", 1}, {"winterDrag_5", 0}, {"winterDrag_6", 2}, {"winterDrag_7", 3},
        {"springDrag_2", 0}, {"springDrag_3", 1}, {"springDrag_4", 2}, {"springDrag_6", 3}};

    // Where the landscape places are, in the world.
    std::vector<Vec2> summerDropPositions{{0, 42}, {-418, 0}, {-153, -15}, {-361, 293}};
    std::vector<Vec2> autumnDropPositions{{-337, 20}, {-236, 252}, {4, 67}, {399, 15}};
    std::vector<Vec2> winterDropPositions{{0, 49}, {-213, 9}, {16, -9}, {404, -14}};
    std::vector<Vec2> springDropPositions{{0, -44}, {-305, 95}, {191, -21}, {166, 121}};
    // Where the elements stand in their row.
    std::vector<Vec2> summerDragPositions{{-541, 20}, {-386, 20}, {-206, 20}, {-10, 20},
                                          {176, 20},  {367, 20},  {553, 20}};
    std::vector<Vec2> autumnDragPositions{{-552, 20}, {-373, 20}, {-162, 20}, {-1, 20},
                                          {176, 20},  {367, 20},  {542, 20}};
    std::vector<Vec2> winterDragPositions{{-544, 8}, {-358, 14}, {-179, 13}, {5, 11}, {172, 26}, {293, 20}, {496, 20}};
    std::vector<Vec2> springDragPositions{{-556, 23}, {-390, 2}, {-211, 22}, {9, 1}, {200, 20}, {349, 20}, {524, 17}};
    std::vector<Vec2> summerDragColliderSizes{{92, 142},  {92, 145},  {116, 108}, {112, 108},
                                              {106, 123}, {154, 104}, {86, 140}};
    std::vector<Vec2> autumnDragColliderSizes{{92, 142},  {204, 97},  {110, 105}, {90, 140},
                                              {133, 133}, {126, 130}, {71, 140}};
    std::vector<Vec2> winterDragColliderSizes{{171, 101}, {149, 99}, {116, 95}, {169, 75},
                                              {80, 140},  {82, 129}, {221, 129}};
    std::vector<Vec2> springDragColliderSizes{{86, 146}, {139, 100}, {146, 140}, {102, 86},
                                              {80, 131}, {102, 129}, {132, 121}};
    std::vector<Vec2> summerDragSpriteSizes{{0.775f, 0.775f}, {0.775f, 0.775f}, {0.775f, 0.775f}, {0.775f, 0.775f},
                                            {0.775f, 0.775f}, {0.775f, 0.775f}, {0.775f, 0.775f}};
    std::vector<Vec2> autumnDragSpriteSizes{{0.775f, 0.775f}, {0.775f, 0.775f}, {0.9f, 0.9f},    {0.775f, 0.755f},
                                            {0.775f, 0.775f}, {0.775f, 0.775f}, {0.775f, 0.775f}};
    std::vector<Vec2> winterDragSpriteSizes{{0.85f, 0.85f},   {0.85f, 0.85f},   {1, 1},          {0.85f, 0.85f},
                                            {0.775f, 0.775f}, {0.775f, 0.775f}, {0.775f, 0.775f}};
    std::vector<Vec2> springDragSpriteSizes{{0.85f, 0.85f},   {0.85f, 0.85f},   {0.8f, 0.8f},  {0.775f, 0.775f},
                                            {0.775f, 0.775f}, {0.775f, 0.775f}, {0.85f, 0.85f}};
    // These four lists copy the ones above. Members are initialised in the order they are
    // declared, so the single season lists must stay above them, or empty, unbuilt vectors would
    // be copied.
    std::vector<std::vector<Vec2>> seasonDropPositions{summerDropPositions, autumnDropPositions, winterDropPositions,
                                                       springDropPositions};
    std::vector<std::vector<Vec2>> seasonDragPositions{summerDragPositions, autumnDragPositions, winterDragPositions,
                                                       springDragPositions};
    std::vector<std::vector<Vec2>> seasonDragColliderSizes{summerDragColliderSizes, autumnDragColliderSizes,
                                                           winterDragColliderSizes, springDragColliderSizes};
    std::vector<std::vector<Vec2>> seasonDragSpriteSizes{summerDragSpriteSizes, autumnDragSpriteSizes,
                                                         winterDragSpriteSizes, springDragSpriteSizes};
    // By season, then by place.
    std::array<std::array<PlaceLook, kPlaces>, kSeasons.size()> placeLooks{{
        {{{{}, 1.2f}, {0, 1}, {0, {}}, {0, 1}}},
        {{{{}, 1}, {0, 1}, {0, {}}, {0, 1}}},
        {{{{}, 1.2f}, {0, 1}, {0, {}}, {1, 0.9f}}},
        {{{{}, 1.17f}, {0, 1}, {1, {}}, {0, 1}}},
    }};

    // Indexed by the number of the tapped option, so the order here decides which film belongs to
    // which option.
    Strings seasonVideoPrefabs{prefabPath + "W07R02A01Summer", prefabPath + "W07R02A01Autumn",
                               prefabPath + "W07R02A01Winter", prefabPath + "W07R02A01Spring"};
    Strings seasonHintStartAudios{audiosPath + "summerhintstart", audiosPath + "autumnhintstart",
                                  audiosPath + "winterhintstart", audiosPath + "springhintstart"};
    Strings seasonHintSoundAudios{audiosPath + "summerhintsound", audiosPath + "autumnhintsound",
                                  audiosPath + "winterhintsound", audiosPath + "springhintsound"};
    Strings seasonFullAudios{audiosPath + "summerfull", audiosPath + "autumnfull", audiosPath + "winterfull",
                             audiosPath + "springfull"};
    std::string quibIntro = audiosPath + "quibintro";
    std::string preInstruction = audiosPath + "preinstruction";
    std::string postInstruccion = audiosPath + "postinstruccion";
    std::string postGameObjective = "Arrastra los elementos que forman parte del entorno.";
    std::string errorNextSeason = audiosPath + "errornextseason";
};

// A menu of the four seasons. The child taps one, watches its short film, and then completes its landscape: of the
// seven pictures in the row, four belong there and show at their own place when dropped on it; the other three fly
// back and cost a point, each miss with a stronger hint. Four right ones, or a fourth miss, close the season. Each
// season is worth 4, so the four make 16.
class W07R02A01 : public GameLogic<RPW07R02A01> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("activityFrames", _activityFrames);
        // Nothing in the class calls SelectSeason directly. It is reached by this message name, so
        // a new name here must also be given to whatever sends it.
        schema.Message("SelectSeason", &W07R02A01::SelectSeason);
    }

private:
    // An element smaller than this is hard to take with a finger; its box grows to it, about its centre.
    static constexpr float kFingertip = 80;

    // Collects the nodes by name and by child order. The order matters: the position of an option
    // is its season, that of a place is the value in dragDropLocator, and that of a drag is its
    // entry in seasonGames.
    Routine<> LoadGameObjectsScripts() override {
        _menu = node->Child("MenuObject");
        _activityObject = node->Child("ActivityObject");
        _moviePlane = node->Child("MoviePlane");
        _dropZone = _activityObject->Child("DropZone");
        _background = _activityObject->Child("ActivityBackground");
        _overlay = _activityObject->Child("Overlay");
        _hint = _activityObject->Child("HintObject");

        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W07R02A01::OnDropDraggable);
        // A pick-up only closes the bubble: the clues of a hint go on while the child drags.
        _dragDrop->OnDragStartCallback = [this](Ref<Node> drag) {
            _menuBar->ShowInstructions(false);
            DragPiece::Of(drag)->Lift();
        };
        // Dragging stays off until LoadSeasonActivity has finished, so no drop can arrive while
        // there is no season to judge it by.
        _dragDrop->enable = false;
        _moviePlane->Get<Renderer>()->visible = false;
        _overlay->Get<Renderer>()->visible = false;

        _options = _menu->Children();
        // The last child of the menu is not a season. With it in the list, an index of 4 could
        // reach kSeasons.at and throw. A new child of MenuObject must not come after it or between
        // the options.
        _options.pop_back();
        _menuBackgrounds = _menu->Child("MenuBackground")->Children();
        _places = _dropZone->Children();
        _drags = _activityObject->Child("DragContainer")->Children();

        const Ref<QuimborHeadFront> mascot = co_await BringMascot("Quimbor", Vec2{0, -240}, "Stripes");
        _quib = mascot->node;
        _quibHead = mascot;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    // Puts everything out of sight and out of reach before the first wait, so the child can't tap
    // a season during the welcome. BackToMenu opens the menu once the instruction has been given.
    Routine<> StartActivity() override {
        _state = INTRO;
        _progress = 0;
        _progressLimit = static_cast<int>(kSeasons.size());
        _subProgress = 0;
        BeginTurn(kPointsPerSeason, 1);
        _menuBar->EnableQuibButton(false);
        for (size_t i = 0; i < _menuBackgrounds.size(); ++i) {
            // Each background starts as picture 1 of its season, such as summerBG_1. Correct
            // changes it to picture 2; a lost season keeps picture 1.
            _menuBackgrounds[i]->Get<Sprite>()->SetSprite(std::string(kSeasons.at(i)) + "BG_1");
        }
        ShowSeasonMenu(false);
        ShowSeasonActivity(false);
        EnableSeasonMenuButtons(false);
        co_await GameLogic::StartActivity();

        co_await Seconds(0.25f);
        co_await Say(_quibHead, "quibIntro");
        co_await InstructAndLeave(_quibHead);
        co_await Seconds(0.1f);
        BackToMenu();
    }

    // The menu, with the seasons still to play open.
    void BackToMenu() {
        ShowSeasonActivity(false);
        _overlay->Get<Renderer>()->visible = false;
        // _progress counts closed seasons, won or lost. At 4 the activity ends here, before the
        // menu is shown or any button is enabled.
        if (_progress >= _progressLimit) return Finish();
        _state = WAIT_FOR_USER;
        ShowSeasonMenu(true);
        EnableSeasonMenuButtons(true);
        _menuBar->EnableQuibButton(true);
    }

    void SelectSeason(Ref<Node> origin) {
        const auto option = std::ranges::find(_options, origin);
        // Ignores a node that is not an option, and an option whose season is already closed.
        if (option == _options.end() || !Open(origin)) return;
        // The buttons are shut before the routine starts, so a second tap during its first pause
        // can't start another season beside it.
        EnableSeasonMenuButtons(false);
        StartRoutine(PlaySeason(static_cast<int>(std::distance(_options.begin(), option))));
    }

    // Sets the season for everything that follows: the index picks from the lists, the name builds
    // picture and clip names, and _selectedOption is the node that Correct or LoseSeason will mark
    // as closed.
    Routine<> PlaySeason(int season) {
        _menuBar->ShowInstructions(false);
        _state = INTRO;
        _currentGameIndex = season;
        _currentSeason = kSeasons.at(static_cast<size_t>(season));
        _selectedOption = _options.at(static_cast<size_t>(season));
        co_await Seconds(0.25f);
        _currentSeasonPrefab = Instantiate(Table().seasonVideoPrefabs.at(static_cast<size_t>(season)), node);
        _currentPlayer = _currentSeasonPrefab->Get<VideoPlayer>();
        _currentPlayer->Prepare();
        co_await Seconds(0.25f);
        ShowSeasonMenu(false);
        _menuBar->EnableQuibButton(false, false);
        co_await VideoPlayBack();
        co_await LoadSeasonActivity();
    }

    // Plays the prepared film to its end, puts the puzzle's background in place and then removes
    // the film. The places and the row stay hidden until LoadSeasonActivity shows them.
    Routine<> VideoPlayBack() {
        _currentPlayer->Play();
        co_await Seconds(0.1f);
        _moviePlane->Get<Renderer>()->visible = true;
        _menuBar->EnableHomeButton(true);
        // The film's position stays at its length once it is over.
        const Ref<VideoPlayer> player = _currentPlayer;
        // The wait watches the position and not whether the film is playing, so a pause from the
        // exit dialog only makes it longer. A film of 20 seconds passes at 19.8.
        co_await Until([player] { return player->Position() >= kWatched * player->Length(); });

        _moviePlane->Get<Renderer>()->visible = false;
        const Ref<Sprite> background = _background->Get<Sprite>();
        // The frames come from the scene and are read by season index, so there must be four, in
        // the order of kSeasons.
        background->SetSprite(_activityFrames.at(_currentGameIndex));
        background->visible = true;
        _overlay->Get<Renderer>()->visible = Winter();
        co_await Seconds(0.25f);
        _currentPlayer->Stop();
        // Cleared before the film's node is destroyed, because the home and cancel handlers use
        // this reference and take null to mean that no film is on.
        _currentPlayer = nullptr;
        Destroy(_currentSeasonPrefab);
        _currentSeasonPrefab = nullptr;
        _menuBar->EnableQuibButton(false, true);
    }

    // Dresses the same places and drags for the new season, gives the instruction while they are
    // hidden, and only then shows them and turns dragging on. Whatever the last season changed on
    // these nodes must be set again here.
    Routine<> LoadSeasonActivity() {
        const std::string& season = _currentSeason;
        const int game = _currentGameIndex;
        SetAudioTextInstruction(Table().postGameObjective, Clip("postInstruccion"));
        _gameIndexes = Table().seasonGames.at(season);
        Utils::RenderGameObjectAndChilds(_hint, false);

        for (int k = 0; k < std::ssize(_places); ++k) {
            const Ref<Node> place = _places[k];
            const Ref<Sprite> sprite = place->Get<Sprite>();
            sprite->SetSprite(fmt::format("{}Drop_{}", season, k + 1));
            place->SetXY(Table().seasonDropPositions.at(game).at(k));
            const RPW07R02A01::PlaceLook& look = Table().placeLooks.at(game).at(k);
            // An empty value leaves the node as it is, and the nodes are used again from season to
            // season. This leaves no trace of the season before because the gaps match: the first
            // place has no order in any season, and the third has no scale.
            if (look.order) sprite->order = *look.order;
            if (look.scale) place->localScale = Vec3(*look.scale, *look.scale, 0);
        }
        for (int j = 0; j < std::ssize(_drags); ++j) {
            const Ref<Node> drag = _drags[j];
            const Vec2 position = Table().seasonDragPositions.at(game).at(j);
            drag->localPosition = Vec3(position, drag->localPosition.z);
            const Vec2 scale = Table().seasonDragSpriteSizes.at(game).at(j);
            drag->localScale = Vec3(scale, 0);
            const Vec2 box = Table().seasonDragColliderSizes.at(game).at(j);
            // The box is scaled along with the node, so the fingertip is divided by the scale. The
            // first summer element is 92 by 142 at 0.775: 80 / 0.775 is about 103, so the width
            // grows to 103 and the height stays 142.
            drag->Get<BoxCollider>()->size =
                Vec3(std::max(box.x, kFingertip / scale.x), std::max(box.y, kFingertip / scale.y), 0);
            drag->Get<Sprite>()->SetSprite(fmt::format("{}Drag_{}", season, j + 1));
            // Taken after the move above, so that home is this season's spot in the row and not
            // the last one's.
            DragPiece::Of(drag)->home = drag->Position();
        }
        _hint->Get<Sprite>()->SetSprite(season + "Hint");
        _hint->Child(0)->Get<RichText>()->text = Table().seasonTranslator.at(season);
        // A full turn of 4 points for this season. Misses in an earlier season don't carry over.
        BeginTurn(kPointsPerSeason, 1);
        _subProgress = 0;
        _seasonOver = false;

        co_await Seconds(0.25f);
        co_await GiveInstruction();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        co_await Seconds(1);

        for (const Ref<Node>& drag : _drags) {
            DragPiece::Of(drag)->SnapHome();
            // Correct takes this tag off each element that is placed, so it has to be given back
            // before the next season.
            drag->tag = kDraggableTag;
        }
        ShowSeasonActivity(true);
        // Must follow ShowSeasonActivity, which shows the whole activity, overlay included. Only
        // winter keeps it.
        _overlay->Get<Renderer>()->visible = Winter();
        _menuBar->EnableQuibButton(true);
        _wrongLock = false;
        _state = GAME;
        // Comes last, when the lock is open and the state is GAME, so the first drop finds
        // everything ready.
        _dragDrop->enable = true;
    }

    // Judges a drop. One outside the zone, or still close to its home, costs nothing and just
    // glides back. For any other, the sound is cut and dragging is off until the drop has been
    // handled.
    void OnDropDraggable(Ref<Node> drag, const DropList& hits) {
        if (!HitsZone(hits, _dropZone) || DragPiece::Of(drag)->NearHome()) {
            StartRoutine(ReturnToInitPosition(drag));
            return;
        }
        Utils::StopLiveAudios();
        _dragDrop->enable = false;
        const auto index = static_cast<size_t>(std::distance(_drags.begin(), std::ranges::find(_drags, drag)));
        // In summer the third picture has index 2 and entry 1, so it is right; the second has
        // index 1 and entry 0, so it is wrong. A node not found in _drags gets the index
        // _drags.size(), which the bound check keeps from being read when there are seven.
        if (index < _gameIndexes.size() && _gameIndexes.at(index) == 1) {
            StartRoutine(Correct(drag));
        } else {
            // One hint at a time: a later miss takes over from the one still being told.
            _hintSequence.Stop();
            _hintSequence = StartRoutine(Wrong(drag));
        }
    }

    // Glides the element back and then, if nothing else holds the turn, lets the child drag again.
    // The flags are read after the glide, because another drop may have been taken in the
    // meantime.
    Routine<> ReturnToInitPosition(Ref<Node> drag) {
        co_await DragPiece::Of(drag)->GlideHome(1, Ease::InOutQuad);
        co_await Seconds(0.1f);
        // While a drop is being handled, only its own handling gives the child her turn back.
        if (_wrongLock || _seasonOver || _state != GAME) co_return;
        _menuBar->EnableQuibButton(true);
        _dragDrop->enable = true;
    }

    Routine<> Correct(Ref<Node> drag) {
        // Whether this closes the season is settled now, before anything else can be dropped.
        const bool last = ++_subProgress >= _subProgressLimit;
        // Stays set until the next season is laid out, so a glide still under way can't turn
        // dragging on during the praise.
        if (last) _seasonOver = true;
        _menuBar->EnableQuibButton(false);
        _wrongLock = true;
        // A clue from an earlier miss may still be going on, since the child can drag while it is
        // told. Without this its next clip would be heard over the reward.
        _hintSequence.Stop();
        ShowCorrectDrop(drag);
        DragPiece::Of(drag)->Lower();
        drag->Get<Renderer>()->visible = false;
        // The piece is hidden but still exists, so it also loses the draggable tag until
        // LoadSeasonActivity restores it.
        drag->tag = "Untagged";
        if (last) {
            co_await Reward(0.25f);
        } else {
            co_await Seconds(PlaySFXGood() + 0.25f);
            _menuBar->EnableQuibButton(true);
            // After the last element this branch is not taken: the lock stays closed through the
            // praise and the menu, until LoadSeasonActivity opens it.
            _wrongLock = false;
            _dragDrop->enable = true;
            co_return;
        }

        ++_progress;
        // Scores what the misses have left of the turn: with two misses before the fourth right
        // element, 2 of the 4 points.
        ScoreTurn();
        co_await Praise();
        _selectedOption->Get<Sprite>()->SetSprite(_currentSeason + "Option_2");
        // The new name has no "Option" in it, which is how Open knows that the season is closed.
        // The name is the only record of this, so an option still in play must keep that word.
        _selectedOption->name = "COMPLETED";
        _menuBackgrounds.at(_currentGameIndex)->Get<Sprite>()->SetSprite(_currentSeason + "BG_2");
        co_await Seconds(1);
        BackToMenu();
    }

    // Counts a miss and gives the hint for the points that are left. It runs as _hintSequence, so
    // a later drop can stop it during a clue, after the turn has been given back.
    Routine<> Wrong(Ref<Node> drag) {
        if (_wrongLock || _seasonOver) {
            StartRoutine(ReturnToInitPosition(drag));
            co_return;
        }
        _wrongLock = true;
        _menuBar->EnableQuibButton(false);
        _state = ERROR;
        // Runs as a routine of its own, so the element still gets home if this sequence is
        // stopped.
        StartRoutine(ReturnToInitPosition(drag));
        CountMiss();
        co_await Seconds(PlaySFXBad() + 0.5f);

        // Read after the miss has been counted: the first miss leaves 3, the second 2, the third
        // 1, and the fourth goes to default.
        switch (TurnPoints()) {
            case 3:
                co_await Say("QuibHint", 0.25f);
                Utils::RenderGameObjectAndChilds(_hint, true);
                co_await Seconds(1.75f);
                Utils::RenderGameObjectAndChilds(_hint, false);
                // The turn comes back only after the sign is hidden. A drop that stopped this
                // routine any earlier would leave the sign on the screen.
                GiveTurnBack();
                break;
            case 2:
                // She may drag while the hint is heard.
                GiveTurnBack();
                co_await Say(_currentSeason + "HintStart", 0.5f);
                co_await Say(_currentSeason + "HintSound");
                break;
            case 1:
                // Lets the sounds still playing end before the child can drag again; the full
                // description is then told while she does.
                co_await While(Utils::LiveAudios);
                GiveTurnBack();
                co_await Say(_currentSeason + "Full");
                break;
            default: co_await LoseSeason(); break;
        }
    }

    // Undoes what Wrong has closed. The state and the lock are set before dragging is enabled, so
    // the next drop is not turned away by Wrong.
    void GiveTurnBack() {
        _state = GAME;
        _wrongLock = false;
        _menuBar->EnableQuibButton(true);
        _dragDrop->enable = true;
    }

    // The fourth miss: the season is over for nothing, and its option fades away.
    Routine<> LoseSeason() {
        _seasonOver = true;
        co_await While(Utils::LiveAudios);
        ++_progress;
        // _progress already counts this season, so the clip that leads to another one is left out
        // when the fourth is lost.
        if (_progress < _progressLimit) co_await Say("errorNextSeason");
        co_await Seconds(1);
        // Made transparent and not just hidden, because BackToMenu turns on the rendering of the
        // whole menu again.
        _selectedOption->Get<Sprite>()->color = Color{1, 1, 1, 0};
        _selectedOption->Child(0)->Get<RichText>()->color = Color{0, 0, 0, 0};
        _selectedOption->Child(1)->Get<Sprite>()->color = Color{1, 1, 1, 0};
        _selectedOption->Get<Sprite>()->SetSprite(_currentSeason + "Option_2");
        _selectedOption->name = "F_COMPLETED";
        co_await Seconds(1);
        BackToMenu();
    }

    void ShowCorrectDrop(Ref<Node> drag) {
        // The picture's name is the key: summerDrag_3 gives 3, the fourth place. The map holds
        // only right elements and at() throws for others, so this may be called only for a drop
        // already judged right.
        const int place = Table().dragDropLocator.at(drag->Get<Sprite>()->Name());
        _places.at(place)->Get<Renderer>()->visible = true;
    }

    void ShowSeasonMenu(bool show) { Utils::RenderGameObjectAndChilds(_menu, show); }

    // Shows or hides the puzzle as a whole, then hides the hint and the places again, since they
    // must appear one at a time. The drop zone's collider goes on and off with it.
    void ShowSeasonActivity(bool show) {
        Utils::RenderGameObjectAndChilds(_activityObject, show);
        _dropZone->Get<BoxCollider>()->SetEnabled(show);
        Utils::RenderGameObjectAndChilds(_hint, false);
        for (const Ref<Node>& place : _places) place->Get<Renderer>()->visible = false;
    }

    // A season done, or lost, keeps its option shut.
    static bool Open(Ref<Node> option) { return option->name.find("Option") != std::string::npos; }

    void EnableSeasonMenuButtons(bool enable) {
        for (const Ref<Node>& option : _options) {
            // A closed option is skipped when enabling and when disabling. Its button was already
            // shut when it was tapped, and so it stays shut.
            if (Open(option)) option->Get<Button>()->SetEnabled(enable);
        }
    }

    bool Winter() const { return _currentSeason == "winter"; }

    // The film is held still behind the exit dialog, and goes on when the child stays.
    void OnHomeButton() override {
        // _currentPlayer is null outside the film, so the dialog pauses nothing during the menu or
        // the puzzle.
        if (_currentPlayer && _currentPlayer->IsPlaying()) _currentPlayer->Pause();
        GameLogic::OnHomeButton();
    }

    void OnCancelExitButton() override {
        GameLogic::OnCancelExitButton();
        if (_currentPlayer && !_currentPlayer->IsPlaying()) _currentPlayer->Play();
    }

    static constexpr int kPointsPerSeason = 4;
    // A film counts as watched at this share of its length.
    static constexpr double kWatched = 0.99;

    Strings _activityFrames;
    std::vector<Ref<Node>> _options, _menuBackgrounds, _places, _drags;
    Ref<Node> _menu, _activityObject, _moviePlane, _dropZone, _background, _overlay, _hint, _quib;
    // Both belong to the season in play. The film's node lives from PlaySeason to the end of
    // VideoPlayBack; the option is kept until the season closes.
    Ref<Node> _currentSeasonPrefab, _selectedOption;
    Ref<VideoPlayer> _currentPlayer;
    Ref<QuimborHeadFront> _quibHead;
    Ref<IDragDrop2dTK> _dragDrop;
    std::string _currentSeason;
    std::array<int, kElements> _gameIndexes{};
    int _currentGameIndex = 0;
    int _subProgress = 0;
    // Must equal the number of ones in each row of seasonGames. With fewer ones than this, right
    // drops could not close the season.
    int _subProgressLimit = 4;
    // While a right or a wrong drop is being handled.
    bool _wrongLock = false;
    // Once the season has been counted, done or lost.
    bool _seasonOver = false;
    // The hint being told, kept so that the next judged drop can stop it.
    RoutineHandle _hintSequence;
};

QUIMBOR_COMPONENT(W07R02A01);
QUIMBOR_SLOT(W07R02A01, RPW07R02A01);

}  // namespace
}  // namespace quimbor

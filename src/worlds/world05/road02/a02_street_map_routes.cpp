/*
 * Runs a street map game with four routes, where the child picks an option in the menu, hears its
 * directions and taps the streets of the route in order. Update turns taps into calls: an option
 * starts SelectGame, which reads the directions and opens the map, and a street goes through
 * CheckStreet to Correct or Wrong. Those two move currentStep along the route, and every way of
 * finishing one adds one to _progress and starts CompleteGame, which returns to the menu or, after
 * the fourth route, plays the outro. Two flags gate the input, canSelectGame for the options and
 * canPlay for the streets, and the routines close and reopen them around sounds and waits.
 */
#include "worlds/world05/road02/a02_street_map_routes.h"

#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

// Node names carry meaning in this activity: "Option", "Row" and "Column" decide what a tap does.
// The match is case-sensitive and finds the part anywhere in the name.
bool Has(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

RPW05R02A02::RPW05R02A02() {
    SetOpening("instruction", "instruction",
               "Para hacer el recorrido, toca todas las calles. ¡Debes pasar por todas las entradas de los lugares "
               "que te indican!");
    backgroundColor = Color{0.7372549f, 0.8745098f, 0.7137255f, 1};
    // SelectGame builds these keys from the route's index, so the third route, index 2, reads
    // "game3Text". The number of blocks named in each text equals the number of streets in that
    // route: 5, 6, 5 and 6.
    gameTexts = {
        {"game1Text",
         "Partes en el cerro, pasas por la entrada del colegio y llegas a la cancha de patinaje. ¡Haz el recorrido "
         "en 5 cuadras!"},
        {"game2Text",
         "Partes desde el colegio, pasas por la entrada del cine, luego por la piscina y llegas finalmente a la "
         "plaza. ¡Haz el recorrido en 6 cuadras!"},
        {"game3Text",
         "Estás en la bomba de bencina, pasas por el kiosco, vas al cine y llegas al cerro. ¡Haz el recorrido en 5 "
         "cuadras!"},
        {"game4Text",
         "Estás en la cancha de patinaje, vas al supermercado y llegas a la piscina. ¡Haz el recorrido en 6 "
         "cuadras!"},
    };
    const auto file = [this](const std::string& name) { return audiosPath + name; };
    option1 = file("option1");
    option2 = file("option2");
    option3 = file("option3");
    option4 = file("option4");
    game1 = file("game1");
    game2 = file("game2");
    game3 = file("game3");
    game4 = file("game4");
    firstError = file("firstError");
    quibFullInst = file("instructionFull");
    quibPostInst = file("instructionPost");
    quibPayAttention = file("quibPayAttention");
    quibOutro = file("quibOutro");
    // The routines ask for clips by these keys, which are not always the file names:
    // "quibFullInst" stands for the file "instructionFull" and "quibPostInst" for
    // "instructionPost".
    clips.insert({{"option1", option1},
                  {"option2", option2},
                  {"option3", option3},
                  {"option4", option4},
                  {"game1", game1},
                  {"game2", game2},
                  {"game3", game3},
                  {"game4", game4},
                  {"firstError", firstError},
                  {"quibFullInst", quibFullInst},
                  {"quibPostInst", quibPostInst},
                  {"quibPayAttention", quibPayAttention},
                  {"quibOutro", quibOutro}});
}

// The candidates at an index are the streets that can be tapped at the step with the same index,
// so each list must hold the right street of its step or the route could not be tapped through. In
// the first route the second step wants Column1, and Column4 and Row2 are the wrong choices. The
// fifth step of the last route offers Row4 alone, so no mistake can be made there.
const std::array<W05R02A02::Route, 4>& W05R02A02::Routes() {
    static const std::array<Route, 4> routes{{
        {"Option1",
         "game1Text",
         "game1",
         {-102, -114},
         {"Row1", "Column1", "Column2", "Row8", "Row9"},
         {{"Row1", "Column1", "Column4", "Row5"},
          {"Column1", "Column4", "Row2"},
          {"Column2", "Row5"},
          {"Row8", "Column3"},
          {"Row9", "Column5"}}},
        {"Option2",
         "game2Text",
         "game2",
         {320, 36},
         {"Row8", "Column5", "Row6", "Column6", "Row3", "Column9"},
         {{"Row8", "Row5", "Column5", "Column2"},
          {"Column5", "Column2", "Column3", "Row9"},
          {"Row6", "Row5", "Column4"},
          {"Column6", "Row7", "Column7"},
          {"Row3", "Row2"},
          {"Column9", "Row4"}}},
        {"Option3",
         "game3Text",
         "game3",
         {-245, 240},
         {"Row10", "Column7", "Row6", "Column4", "Row1"},
         {{"Row10", "Row13", "Column11", "Column8"},
          {"Column7", "Row9", "Row11", "Column8", "Column10", "Column11"},
          {"Row6", "Row7", "Column6"},
          {"Column4", "Row5", "Column5"},
          {"Row1", "Row2"}}},
        {"Option4",
         "game4Text",
         "game4",
         {132, 215},
         {"Row9", "Row10", "Row11", "Column12", "Row4", "Row3"},
         {{"Row9", "Row8", "Row12", "Column8", "Column3"},
          {"Row10", "Column5", "Column7", "Row8", "Column8"},
          {"Row11", "Column11", "Column10"},
          {"Column12", "Column13"},
          {"Row4"},
          {"Row3", "Column9"}}},
    }};
    return routes;
}

// Gives an empty name once the route is complete, so callers that need a street must ask while
// steps remain.
std::string W05R02A02::NextStreet() const {
    return currentStep < std::ssize(_correctObjects) ? _correctObjects.at(currentStep) : "";
}

void W05R02A02::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("gameSubtitles", gameSubtitles);
    schema.Message("OnTextPressPlayKaraoke", &W05R02A02::OnTextPressPlayKaraoke);
}

void W05R02A02::OnCreate() {
    IBaseGameLogic::OnCreate();
    canPlay = canSelectGame = isKaraokeRunning = false;
    _progress = 0;
    _progressLimit = 4;
}

// The tap step. Only candidate streets have their colliders on, so only they can be hit. Behind the exit dialog the
// activity is held and sees no press, not even the one that closes the dialog; it also ignores one while paused.
void W05R02A02::Update() {
    if (!_mapReference || _state == PAUSE || !Input::Down()) return;
    const Vec2 point = Input::WorldPosition();
    // Taps at the height of the menu bar are left to the bar.
    if (point.y >= _menuBar->MenuSpace()) return;
    const Ref<Collider2D> hit = Physics2D::OverlapPoint(point);
    if (!hit) return;
    const Ref<Node> target = hit->node;
    const std::string name = target->name;

    // Closing canSelectGame keeps a second option from being chosen while the first is being read;
    // CompleteGame opens it again. A finished option no longer has "Option" in its name and so
    // never gets here.
    if (Has(name, "Option") && canSelectGame) {
        _menuBar->EnableQuibButton(false);
        Utils::StopLiveAudios();
        _menuBar->ShowInstructions(false);
        StartRoutine(SelectGame(name));
        _storedOptionObject = target;
        canSelectGame = false;
    }
    if ((Has(name, "Row") || Has(name, "Column")) && canPlay) {
        Utils::StopLiveAudios();
        // The masked colour stays until DirectionKaraoke next sets the normal one. It matters for
        // a replay, whose routine handle is not kept and which StopReading therefore cannot stop
        // directly.
        _karaokeReference->karaokeColor = _maskedKaraokeSubtitleColor;
        _karaokeReference->UndoColoring();
        _menuBar->EnableQuibButton(false);
        _menuBar->ShowInstructions(false);
        CheckStreet(target);
    }
    // While the shared audio source is sounding, a tap on the text does nothing, so two readings
    // never compete for it.
    if (name == "DirectionText" && !_audSour->IsPlaying()) {
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        EnableDirectionText(false);
        // A replay, which a street tap ends by silencing it.
        StartRoutine(DirectionKaraoke(gameID, DescriptionClip()));
    }
}

Routine<> W05R02A02::LoadMedia() {
    _storedGameTexts = Table().gameTexts;
    co_await IBaseGameLogic::LoadMedia();
}

// Sorts the map's children into columns and rows by name, so a street added to the scene needs one
// of those words in its name to be switched on, off and reset with the others. The number labels
// are found by their tag instead.
Routine<> W05R02A02::LoadGameObjectsScripts() {
    _mapReference = node->Child("Map");
    _menuReference = node->Child("MenuObject");
    _background = node->Child("Background");
    _directionTextObject = _mapReference->Child("DirectionText");
    _miniQuib = _mapReference->Child("MiniQuib");
    _karaokeReference = _directionTextObject->Get<KaraokeStation>();
    EnableDirectionText(false);

    for (const Ref<Node>& child : _mapReference->Children()) {
        if (Has(child->name, "Column")) _columns.push_back(child);
        if (Has(child->name, "Row")) _rows.push_back(child);
    }
    for (const Ref<Node>& child : _menuReference->Children()) {
        if (Has(child->name, "Option")) _optionObjects.push_back(child);
    }
    _textNumbers = Scene::FindAllWithTag("correcto");

    _mascot = co_await BringMascot("Quibindicador", {0, -240, -3}, "Uniformado2");
    _quib = _mascot->node;
    _quibAnimator = _quib->Child("Head/Snout/Mouth")->Get<SpriteAnimator>();
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> W05R02A02::StartActivity() {
    co_await IBaseGameLogic::StartActivity();
    co_await While([] { return static_cast<bool>(Scene::Find("LoadingScreen")); });
    _mapReference->Get<Renderer>()->visible = false;
    // Closing the menu also shows the direction text, which has nothing to say before a route is
    // chosen. It is therefore hidden after this call and not before it.
    EnableMenu(false);
    _directionTextObject->Get<Renderer>()->visible = false;
    StartRoutine(QuibIntro());
    // QuibIntro raises this flag as its first act and drops it as its last, so the options open
    // only once the mascot has left.
    co_await While([this] { return isIntroPlaying; });
    canSelectGame = true;
    EnableMenu(true);
    EnableBackground(false);
}

Routine<> W05R02A02::QuibIntro() {
    isIntroPlaying = true;
    _menuBar->ShowInstructions(true);
    co_await Until([this] { return _menuBar->Open(); });
    _menuBar->EnableQuibButton(false);
    _quibAnimator->Play("HappyTalk");
    // This talking time is fixed and not taken from the clip. The wait for live audio further down
    // covers whatever is still sounding, so a longer recording would play on with the mouth shut.
    co_await Seconds(2.92);
    _quibAnimator->Play("HappyShut");
    co_await While(Utils::LiveAudios);
    co_await Seconds(0.15);

    _quibAnimator->Play("HappyTalk");
    co_await Seconds(PlayAudioClip(Clip("quibPostInst"), false, 1));
    _quibAnimator->Play("HappyShut");
    co_await Seconds(2);

    _menuBar->ShowInstructions(false);
    Tween::MoveTo(_quib, Vec3(0, -1000, -3), {.time = 1, .ease = Ease::InOutQuad, .name = "position"});
    co_await Seconds(1);
    _menuBar->EnableQuibButton(true);
    // From here on the instruction button gives the full instruction instead of the opening one.
    SetAudioTextInstruction(Table().textQuibGameObjective, Clip("quibFullInst"));
    isIntroPlaying = false;
}

Routine<> W05R02A02::QuibOutro() {
    EnableBackground(true);
    _menuBar->EnableQuibButton(false);
    _directionTextObject->Get<Renderer>()->visible = false;
    Tween::MoveTo(_quib, Vec3(0, -248, -3), {.time = 1, .ease = Ease::InOutQuad, .name = "position"});
    co_await Seconds(1);
    _quibAnimator->Play("HappyTalk");
    co_await Seconds(Play("quibOutro"));
    _quibAnimator->Play("HappyShut");
    co_await Seconds(1);
    co_await EndActivity();
}

// Takes the name of the tapped option and finds its route by exact match, so the names of the
// option nodes must equal those in Routes. "Option3" gives index 2, "game3" as introGame and the
// end point of the third route for the small mascot.
Routine<> W05R02A02::SelectGame(std::string inputSelection) {
    _miniQuib->Get<Renderer>()->visible = false;
    _miniQuib->localPosition = {1000, 1000, 0};
    _miniQuibDestination = {1000, 1000};
    for (int route = 0; route < std::ssize(Routes()); ++route) {
        if (inputSelection != Routes().at(route).option) continue;
        const Ref<Node> label = _menuReference->Child(inputSelection + "/Text");
        _optionKaraoke = label->Get<ISimpleKaraokeTMP>();
        _optionKaraoke->SetText(label->Get<RichText>()->text);
        currentGame = gameID = route;
        _miniQuibDestination = Routes().at(route).end;
        introGame = "game" + std::to_string(route + 1);
    }

    _audSour->clip = Clip(Utils::NormalizeString(inputSelection));
    _directionTextObject->Get<RichText>()->text = _storedGameTexts.at(introGame + "Text");
    StartRoutine(PlayOptionKaraoke(false));
    // Waits for the option's reading plus one second; without a clip the wait is just that second.
    co_await Seconds((_audSour->clip ? _audSour->clip->Length() : 0) + 1);

    // The menu goes before the map is set up, and the directions start half a second after the map
    // appears. The handle is kept so that StopReading can cut this reading short.
    EnableMenu(false);
    SetupGame();
    co_await Seconds(0.5);
    _storedKaraokeRoutine = StartRoutine(DirectionKaraoke(gameID, DescriptionClip()));
    co_await While([this] { return isKaraokeRunning; });
    _karaokeReference->UndoColoring();
}

void W05R02A02::SetupGame() {
    // A route is worth four points, less one for each wrong street.
    BeginTurn(4, 1);
    currentStep = 0;
    _correctObjects.clear();
    if (currentGame >= 0 && currentGame < std::ssize(Routes())) _correctObjects = Routes().at(currentGame).streets;
    _mapReference->Get<Renderer>()->visible = true;
    SetupInteractableStreets();
    EnableInteractables();
}

// Leaves the list empty when the route or the step is out of range. Wrong relies on this after
// showing the last street: with no candidates, EnableInteractables leaves every street switched
// off.
void W05R02A02::SetupInteractableStreets() {
    _interactables.clear();
    if (currentGame < 0 || currentGame >= std::ssize(Routes())) return;
    const std::vector<Strings>& steps = Routes().at(currentGame).candidates;
    if (currentStep >= 0 && currentStep < std::ssize(steps)) _interactables = steps.at(currentStep);
}

// Switches all streets off before switching the candidates on, so none from the step before stays
// open. It also reopens a street that was tapped wrongly earlier if it is a candidate again.
void W05R02A02::EnableInteractables() {
    for (const auto* streets : {&_columns, &_rows}) {
        for (const Ref<Node>& street : *streets) street->Get<Collider>()->SetEnabled(false);
    }
    for (const std::string& name : _interactables) Street(name)->Get<Collider>()->SetEnabled(true);
}

// Brings the map back to its blank state for the next route. The red pictures must be undone here
// too, because Correct only hides the wrong streets and leaves them red.
void W05R02A02::ResetInteractables() {
    for (const Ref<Node>& label : _textNumbers) {
        for (const Ref<Renderer>& renderer : label->GetAllInTree<Renderer>()) renderer->visible = false;
    }
    for (const auto* streets : {&_columns, &_rows}) {
        for (const Ref<Node>& street : *streets) {
            street->Get<Collider>()->SetEnabled(false);
            street->Get<Renderer>()->visible = false;
            SetRed(street, false);
        }
    }
}

Routine<> W05R02A02::DirectionKaraoke(int route, AudioClipRef inputClip) {
    isKaraokeRunning = true;
    _karaokeReference->normalColor = colors::kBlack;
    _karaokeReference->karaokeColor = _normalKaraokeSubtitleColor;
    // Subtitles are picked by route index, so gameSubtitles must have an entry for each route, in
    // the order of Routes.
    _karaokeReference->archivoSubtitulo = gameSubtitles.at(route);
    co_await _karaokeReference->LoadSubtitle();

    _audSour->clip = std::move(inputClip);
    // Streets open before the reading starts, so the child may tap one without hearing the
    // directions to the end.
    canPlay = true;
    co_await _karaokeReference->StartSubtitlingPerCharacter(_audSour);
    co_await NextFrame();
    isKaraokeRunning = false;
    _menuBar->EnableQuibButton(true);
    EnableDirectionText(true);
}

void W05R02A02::CheckStreet(Ref<Node> street) {
    StartRoutine(street->name == NextStreet() ? Correct(street) : Wrong(street));
}

// Called first by both Correct and Wrong. Closing canPlay shuts out further street taps until the
// answer to this one has been played, and emptying the handle keeps a later call from stopping the
// same routine again.
void W05R02A02::StopReading() {
    Utils::StopLiveAudios();
    std::exchange(_storedKaraokeRoutine, {}).Stop();
    _karaokeReference->UndoColoring();
    _menuBar->ShowInstructions(false);
    canPlay = false;
}

Routine<> W05R02A02::Correct(Ref<Node> street) {
    StopReading();
    street->Get<Renderer>()->visible = true;
    // The label is numbered before the step advances, so the first street shows 1.
    ShowLabel(street, currentStep + 1);
    ++currentStep;
    // The street may still wear red from an earlier step. In the first route, Column1 tapped at
    // step one is wrong and turns red; Row1 then hides it without changing its picture, and at
    // step two Column1 is the right street.
    SetRed(street, false);
    for (const Ref<Node>& wrong : _selectedIncorrects) wrong->Get<Renderer>()->visible = false;
    _selectedIncorrects.clear();

    if (currentStep < std::ssize(_correctObjects)) {
        co_await Seconds(PlaySFXGood());
        SetupInteractableStreets();
        EnableInteractables();
        canPlay = true;
        _menuBar->EnableQuibButton(true);
        EnableDirectionText(true);
        co_return;
    }
    ScoreTurn();
    ++_progress;
    _particles->Play();
    co_await Seconds(PlaySFXGood());
    co_await Seconds(PlayQuibCongrats());
    StartRoutine(CompleteGame());
}

// Misses are counted over the whole route and not per step. The first leaves the child to try
// again, the second and third each show the right street and move on one step, and the fourth
// gives the whole solution. With four points less one per miss, a route finished after two misses
// is worth 2.
Routine<> W05R02A02::Wrong(Ref<Node> street) {
    StopReading();
    _selectedIncorrects.push_back(street);
    SetRed(street, true);
    street->Get<Renderer>()->visible = true;
    // A wrong street stays red and visible but cannot be hit again in this step, so it costs only
    // one miss.
    street->Get<Collider>()->SetEnabled(false);
    co_await Seconds(PlaySFXBad());
    CountMiss();

    switch (TurnMisses()) {
        case 1:
            co_await Seconds(Play("firstError"));
            EnableDirectionText(true);
            _menuBar->EnableQuibButton(true);
            canPlay = true;
            co_return;
        case 2:
            co_await Seconds(Play("quibPayAttention"));
            co_await Seconds(0.3);
            break;
        case 3: co_await Seconds(0.3); break;
        default:
            // The map is cleared before the solution is drawn, so only the route's own streets
            // remain visible. With all colliders off, no street can be hit while the solution is
            // shown, even once canPlay is open again.
            ResetInteractables();
            _selectedIncorrects.clear();
            StartRoutine(GiveSolution());
            co_await Seconds(1);
            canPlay = true;
            co_return;
    }

    // The right street of the step is shown for her, and the route goes on from it.
    for (const Ref<Node>& wrong : _selectedIncorrects) {
        SetRed(wrong, false);
        wrong->Get<Renderer>()->visible = false;
    }
    _selectedIncorrects.clear();
    // The right street is looked up before currentStep advances; afterwards NextStreet would name
    // the following one.
    const Ref<Node> right = Street(NextStreet());
    SetRed(right, false);
    right->Get<Renderer>()->visible = true;
    right->Get<Collider>()->SetEnabled(false);
    ShowLabel(right, currentStep + 1);
    co_await Seconds(1);

    ++currentStep;
    SetupInteractableStreets();
    EnableInteractables();
    EnableDirectionText(true);
    // The shown street may have been the last of the route. The route then still counts as done
    // and is scored with its misses.
    if (currentStep >= std::ssize(_correctObjects)) {
        ++_progress;
        ScoreTurn();
        StartRoutine(CompleteGame());
    }
    _menuBar->EnableQuibButton(true);
    canPlay = true;
}

// Draws the whole route with its numbers and puts the small mascot at its end. The route counts
// towards _progress, but ScoreTurn is not called, so it brings no points.
Routine<> W05R02A02::GiveSolution() {
    for (int i = 0; i < std::ssize(_correctObjects); ++i) {
        const Ref<Node> street = Street(_correctObjects.at(i));
        SetRed(street, false);
        street->Get<Renderer>()->visible = true;
        street->Get<Collider>()->SetEnabled(false);
        ShowLabel(street, i + 1);
    }
    _miniQuib->localPosition = {_miniQuibDestination, 0};
    _miniQuib->Get<Renderer>()->visible = true;
    // Started without waiting for it: 30 pulses of 5/6 of a second take 25 seconds, while the
    // route closes after 2.5. CompleteGame moves the mascot out of view while it is still pulsing.
    StartRoutine(LoopMiniQuib(30, 1));
    co_await Seconds(2.5);
    ++_progress;
    StartRoutine(CompleteGame());
}

// Each scaling lasts longer than the pause after it, so with a time of 1 the next one begins
// before the last has run out.
Routine<> W05R02A02::LoopMiniQuib(int loops, float time) {
    for (int loop = 0; loop < loops; ++loop) {
        Tween::ScaleTo(_miniQuib, Vec3(1.2f, 1.2f, 1), {.time = time});
        co_await Seconds(1.0 / 3);
        Tween::ScaleTo(_miniQuib, Vec3(1, 1, 1), {.time = time});
        co_await Seconds(0.5);
    }
    _miniQuib->localScale = Vec3(1);
}

Routine<> W05R02A02::CompleteGame() {
    EnableDirectionText(false);
    // The new name keeps Update from taking this node for an option again, and the faded picture
    // shows the child that it is done.
    _storedOptionObject->name = "COMPLETED";
    _storedOptionObject->Get<Sprite>()->color = Color{1, 1, 1, 0.5f};
    co_await Seconds(1);

    ResetInteractables();
    _miniQuib->SetPosition({1000, 1000, 0});
    _mapReference->Get<Renderer>()->visible = false;
    // Each route adds exactly one to _progress, so the limit is met when the fourth one closes, in
    // whatever order they were played.
    if (_progress == _progressLimit) {
        StartRoutine(QuibOutro());
        co_return;
    }
    canSelectGame = true;
    EnableMenu(true);
}

// Shows the menu or the directions, never both. The menu is moved out of view rather than hidden,
// which also takes its options away from the taps.
void W05R02A02::EnableMenu(bool input) {
    if (input) {
        _menuReference->SetPosition({0, 0, 0});
        _directionTextObject->Get<Renderer>()->visible = false;
        _menuBar->EnableQuibButton(true);
    } else {
        _menuReference->SetPosition({1000, 1000, 1000});
        _directionTextObject->Get<Renderer>()->visible = true;
    }
}

void W05R02A02::EnableBackground(bool input) {
    _background->SetPosition(input ? Vec3(0) : Vec3(1000, 1000, 1000));
    _background->Get<Renderer>()->visible = input;
}

// A tap on an option's text reads it without choosing it. The clip is named after the parent,
// since the text is a child of the option node. Choosing is closed during the reading, and
// PlayOptionKaraoke opens it again.
void W05R02A02::OnTextPressPlayKaraoke(Ref<Node> textObject) {
    canSelectGame = false;
    _optionKaraoke = textObject->Get<ISimpleKaraokeTMP>();
    _optionKaraoke->SetText(textObject->Get<RichText>()->text);
    _audSour->clip = Clip(Utils::NormalizeString(textObject->Parent()->name));
    StartRoutine(PlayOptionKaraoke(true));
}

// Lights the text in step with the sound: 1.5 seconds into a clip of 3 gives a progress of 0.5.
// The length check avoids dividing by zero, and the last frame read may fall short of the end, so
// progress is set to 1 afterwards. When called from SelectGame it leaves canSelectGame closed,
// because the map comes next.
Routine<> W05R02A02::PlayOptionKaraoke(bool isButtonInvoked) {
    const float length = _audSour->Play();
    while (length > 0 && _audSour->IsPlaying()) {
        _optionKaraoke->SetProgress(_audSour->Position() / length);
        co_await NextFrame();
    }
    _optionKaraoke->SetProgress(1);
    if (isButtonInvoked) canSelectGame = true;
}

// The state is read from the picture's name alone, so no plain street picture may have a name
// ending in a capital R.
bool W05R02A02::IsRed(Ref<Node> street) {
    return street->Get<Sprite>()->Name().ends_with('R');
}

// The red form is the plain picture's name with an "R" after it.
void W05R02A02::SetRed(Ref<Node> street, bool red) {
    const Ref<Sprite> sprite = street->Get<Sprite>();
    // Makes repeated calls harmless: without it a red street would gain a second "R", and a plain
    // one would lose the last letter of its name.
    if (red == IsRed(street)) return;
    const std::string& name = sprite->Name();
    sprite->SetSprite(red ? name + "R" : name.substr(0, name.size() - 1));
}

// Relies on the number label being the street's first child and on a text somewhere within it.
void W05R02A02::ShowLabel(Ref<Node> street, int number) {
    const Ref<Node> label = street->Child(0);
    for (const Ref<Renderer>& renderer : label->GetAllInTree<Renderer>()) renderer->visible = true;
    label->GetAllInTree<RichText>().front()->text = std::to_string(number);
}

QUIMBOR_COMPONENT(W05R02A02);
QUIMBOR_SLOT(W05R02A02, RPW05R02A02);

}  // namespace quimbor

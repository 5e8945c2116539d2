#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"
#include "support/unicode.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

struct RPW07R02A02 : ResourcePathsActivity {
    RPW07R02A02() {
        SetOpening("instruccion", "instruccion", "Arrastra a cada ciudad el símbolo que corresponde al tiempo.");
        backgroundColor = Color::Hex(0xC6E9FA);
        solution = audiosPath + "solution";
        for (size_t i = 0; i < weathers.size(); ++i) {
            answerIndexes[weathers[i]] = locations[i];
            audioWeathers.push_back(audiosPath + ToLower(weathers[i]));
            audioLocations.push_back(audiosPath + ToLower(locations[i]));
            clips[weathers[i]] = audioWeathers.back();
            clips[locations[i]] = audioLocations.back();
        }
        clips["solution"] = solution;
    }

    // City i's weather is weather i: the activity judges by the shared index, not by this map.
    StringMap answerIndexes;
    Strings weathers{"soleado", "lluvia", "tormenta", "nublado", "semiNublado", "viento", "nieve", "niebla"};
    Strings locations{"antofagasta", "valparaiso", "osorno", "santiago", "temuco", "chiloe", "puntaArenas", "rapaNui"};
    // What each report says; the child sees the words of its subtitle.
    Strings locationTexts{
        "En Antofagasta el día estuvo soleado y caluroso.",
        "Para hoy en Valparaíso se espera lluvia intensa.",
        "En Osorno se presentó una fuerte tormenta con abundantes rayos y truenos.",
        "Para mañana, esperamos en Santiago un día nublado y frío.",
        "En Temuco la mañana estuvo soleada y con nubes hasta el mediodía.",
        "En la tarde de hoy, en Chiloé se levantaron fuertes vientos.",
        "Para esta noche en Punta Arenas se espera que caiga mucha nieve.",
        "En Isla de Pascua amanecerá con mucha niebla. Los conductores deben conducir con mucha precaución.",
    };
    // Where the frame goes for each city, on the map: on its dot, and far enough from the next that the frame holds
    // one city only (Valparaíso and Santiago, Osorno and Chiloé stood inside each other's frames).
    std::vector<Vec2> locationPositions{{262, 215}, {256, 135},  {268, -105}, {272, 55},
                                        {262, -25}, {238, -185}, {331, -262}, {170, 165}};
    // The clips of the weathers' names and of the reports, each file named by its key.
    Strings audioWeathers, audioLocations;
    std::string solution;
};

// A weather report on a map of Chile. A frame lands on one city after another; its report is read while its words
// light up, and the child drags the matching weather symbol from the row onto the frame. Each city is worth 2 at the
// first drop and 1 at the second; after a second wrong drop the right symbol blinks and the next city comes.
class W07R02A02 : public GameLogic<RPW07R02A02> {
public:
    // By city, in the table's order.
    std::vector<std::shared_ptr<const TextAsset>> _weatheerSubtitles;

    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("_weatheerSubtitles", _weatheerSubtitles);
        schema.Message("OnWeatherTextPressed", &W07R02A02::OnWeatherTextPressed);
    }

private:
    static constexpr float kFlightHome = 1;

    // The city asked now, and the index of its symbol.
    int City() const { return _gameIndexes.at(_progress); }

    Routine<> LoadGameObjectsScripts() override {
        _gameIndexes = {0, 1, 2, 3, 4, 5, 6, 7};
        Utils::ShuffleArray(_gameIndexes);
        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W07R02A02::OnDropDraggable);
        _dragDrop->enable = false;

        _dragContainer = node->Child("Drags");
        _dropZoneFrame = node->Child("Frame");
        _highlight = node->Child("Highlight");
        _karaokeTextContainer = node->FindChild("DragFrame/TextFrame");
        _weatherKaraoke = _karaokeTextContainer->Get<KaraokeStation>();
        Utils::RenderGameObjectAndChilds(_dropZoneFrame, false);
        _highlight->Get<Renderer>()->visible = false;
        _drags = _dragContainer->Children();
        for (const Ref<Node>& drag : _drags) Utils::RenderGameObjectAndChilds(drag, false);

        _mascot = co_await BringMascot("Quib", Vec2{0, -248}, "Stripes");
        _quib = _mascot->node;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _progress = 0;
        _progressLimit = std::ssize(_gameIndexes);
        EnableInteractions(false);
        ShowReport(false);
        co_await GameLogic::StartActivity();

        co_await InstructAndLeave(_mascot, 2);
        co_await Seconds(0.1f);

        for (const Ref<Node>& drag : _drags) Utils::RenderGameObjectAndChilds(drag, true);
        Utils::RenderGameObjectAndChilds(_dropZoneFrame, true);
        ShowReport(true);
        NextTurn();
    }

    void ShowReport(bool show) {
        _karaokeTextContainer->Get<Renderer>()->visible = show;
        _karaokeTextContainer->Parent()->Get<Renderer>()->visible = show;
    }

    // The symbols and the report, with the paw.
    void EnableInteractions(bool enable) override {
        _dragDrop->enable = enable;
        _karaokeTextContainer->Get<Collider>()->SetEnabled(enable);
        GameLogic::EnableInteractions(enable);
    }

    void NextTurn() override { StartRoutine(NextLocation()); }

    Routine<> NextLocation() {
        BeginTurn();
        const int city = City();
        _storedWeatherAudio = Clip(Table().locations.at(city));
        EnableInteractions(false);
        Placed()->Get<Renderer>()->visible = false;
        const Vec2 place = Table().locationPositions.at(city);
        _dropZoneFrame->SetPosition({place.x, place.y, _dropZoneFrame->Position().z});
        _weatherKaraoke->archivoSubtitulo = _weatheerSubtitles.at(city);
        // The whole row is back, also a symbol placed or taken away before.
        for (const Ref<Node>& drag : _drags) {
            DragPiece::Of(drag)->SnapHome();
            Utils::RenderGameObjectAndChilds(drag, true);
            drag->Get<Collider>()->SetEnabled(true);
        }
        co_await PlayWeatherKaraoke();
    }

    // Reads the report with its words lighting up; then she may drag.
    Routine<> PlayWeatherKaraoke() {
        _state = AUDIO_VO;
        co_await _weatherKaraoke->LoadSubtitle();
        _audSour->clip = _storedWeatherAudio;
        co_await _weatherKaraoke->StartSubtitlingPerCharacter(_audSour);
        co_await While([this] { return _audSour->IsPlaying(); });
        co_await Seconds(0.5f);
        _weatherKaraoke->UndoColoring();
        OpenTurn();
    }

    // A press on the report's first letter, or beside its letters, reads nothing.
    void OnWeatherTextPressed(Ref<Node> origin) {
        if (_state != GAME) return;
        if (origin->Get<RichText>()->CharacterAt(Input::WorldPosition(), false) <= 0) return;
        CloseTurn();
        StartRoutine(PlayWeatherKaraoke());
    }

    // Judges one drop at a time: while a drop, a reading or its answer is under way, a symbol only goes home.
    void OnDropDraggable(Ref<Node> drag, const DropList& hits) {
        if (_state != GAME) {
            StartRoutine(ReturnToInitPosition(drag));
            return;
        }
        EnableInteractions(false);
        const int symbol = static_cast<int>(std::ranges::find(_drags, drag) - _drags.begin());
        if (DragPiece::Of(drag)->NearHome()) {
            Play(Table().weathers.at(symbol));
            StartRoutine(ReturnToInitPosition(drag));
        } else if (HitsZone(hits, _dropZoneFrame)) {
            StartRoutine(symbol == City() ? Correct(drag) : Wrong(drag));
        } else {
            StartRoutine(ReturnToInitPosition(drag));
        }
    }

    // Dragging comes back on at home only if nothing else has begun meanwhile.
    Routine<> ReturnToInitPosition(Ref<Node> drag) {
        drag->Get<Collider>()->SetEnabled(false);
        DragPiece::Of(drag)->GlideHome(kFlightHome, Ease::InOutQuad);
        co_await Seconds(kFlightHome + 0.1f);
        drag->Get<Collider>()->SetEnabled(true);
        if (_state == GAME) EnableInteractions(true);
    }

    // The symbol stays in the frame.
    Routine<> Correct(Ref<Node> drag) {
        CancelInstruction();
        Placed()->Get<Sprite>()->SetPicture(drag->Get<Sprite>()->GetPicture());
        Placed()->Get<Renderer>()->visible = true;
        drag->Get<Renderer>()->visible = false;
        co_await Right(0.25f);
        co_await Praise(1);
        co_await NextOrFinish();
    }

    Routine<> Wrong(Ref<Node> drag) {
        _state = ERROR;
        CancelInstruction();
        if (TurnPoints() > 1) {
            StartRoutine(ReturnToInitPosition(drag));
        } else {
            Utils::RenderGameObjectAndChilds(drag, false);
            drag->Get<Collider>()->SetEnabled(false);
        }
        if (co_await Miss()) {
            co_await Say("QuibTryAgain");
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    // The right symbol blinks while the answer is told.
    Routine<> ShowAnswer() override {
        const int right = City();
        const Vec3 at = _drags.at(right)->Position();
        _highlight->SetPosition({at.x, at.y, _highlight->Position().z});
        _highlight->Get<Sprite>()->SetSprite("highlight" + std::to_string(right + 1));
        StartRoutine(Blink(_highlight->Get<Renderer>(), 10, 0.2f));
        co_await Say("solution", 2);
    }

    Ref<Node> Placed() const { return _dropZoneFrame->Child(0); }

    AudioClipRef _storedWeatherAudio;
    std::vector<int> _gameIndexes;
    std::vector<Ref<Node>> _drags;
    Ref<IDragDrop2dTK> _dragDrop;
    Ref<KaraokeStation> _weatherKaraoke;
    Ref<Node> _dragContainer, _dropZoneFrame, _highlight, _quib, _karaokeTextContainer;
    Ref<QuimborHeadFront> _mascot;
};

QUIMBOR_COMPONENT(W07R02A02);
QUIMBOR_SLOT(W07R02A02, RPW07R02A02);

}  // namespace
}  // namespace quimbor

/*
 * Puts a word on a draggable label and checks whether it is dropped on the right one of three
 * pictures. Start numbers the words and fills the lookup maps; each turn then takes the number at
 * _progress, draws two others and records the right picture's node in DropZoneValido. A drop that
 * hits something closes the turn and runs Correcto, which pins a second label and moves on, or
 * Error, which ends in another try or in the answer. _state ties the input to this cycle, since
 * the label and the picture buttons work only while it is GAME.
 */
#include "templates/words/pin_the_label.h"

#include "core/components/game_object_table.h"
#include "engine/input/button.h"
#include "karaoke/karaoke_station.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

constexpr Vec3 kLabelHome{0, -190, 0};
// Where the pinned label lies on the first, second and third picture.
constexpr std::array kPinnedX = {-219.0f, 101.0f, 417.0f};

}  // namespace

void PinTheLabel::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("tiempoAudioKaraoke", tiempoAudioKaraoke);
    schema.Message("SonidoCuadro", &PinTheLabel::SonidoCuadro);
}

// The words are numbered from 1 in the table's order, and asked in an order of their own at every play.
void PinTheLabel::Start() {
    IBaseGameLogic::Start();
    int number = 0;
    for (const RPPinTheLabel::Palabra& palabra : Table().palabras) {
        // Counting starts at 1: words a, b and c become 1, 2 and 3, and _seleccionar holds the
        // same numbers, later shuffled to, say, 3, 1, 2.
        _palabras[++number] = palabra.key;
        _textos[palabra.key] = palabra.text.empty() ? palabra.key : palabra.text;
        // This normalized name both selects the sprite and is compared with the sprite's name to
        // find the drop zone, so both uses must read it from here.
        _dibujos[palabra.key] = Utils::NormalizeString(palabra.file);
        _seleccionar.push_back(number);
    }
    _seleccionar = Utils::ShuffleList(_seleccionar);
}

Routine<> PinTheLabel::LoadGameObjectsScripts() {
    _DragDrop = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _DragDrop, &PinTheLabel::OnDropDraggables);
    _quimbor = node->Child("Quimbor")->Get<QuimborHeadFront>();
    const Ref<Node> board = node->Child("ArrastraPalabra");
    for (int i = 1; i <= 3; ++i) {
        const Ref<Node> frame = board->Child(fmt::format("Cuadro{}", i));
        _frames.push_back(frame);
        _sprites.push_back(frame->Child(fmt::format("Objeto_{}", i))->Get<Sprite>());
        // The pictures stay hidden until PrepararCuadrosEtiqueta gives them their first sprites.
        _sprites.back()->visible = false;
    }
    _dragText = board->Child("Pieza_drag/nombre")->Get<RichText>();
    _finalText = board->Child("Pieza_dragFinal/nombre")->Get<RichText>();
    karaokeNombre = _dragText->node->Get<KaraokeStationMini>();
    co_await IBaseGameLogic::LoadGameObjectsScripts();
    _quimbor->LoadBody("casual");
}

Routine<> PinTheLabel::StartActivity() {
    // While the state is INTRO, even a call to EnableInteractions(true) leaves the label and the
    // pictures shut.
    _state = INTRO;
    _progressLimit = Table().progressLimit;
    EnableInteractions(false);
    co_await IBaseGameLogic::StartActivity();
    co_await Inicio();
    NextTurn();
}

// Quimbor greets, gives the instruction and steps out of the way.
Routine<> PinTheLabel::Inicio() {
    co_await Say(_quimbor, "QuibIntro", 0.25f);
    co_await GiveInstruction();
    co_await Seconds(1);
    _quimbor->node->SetPosition({0, -1000, 0});
    _menuBar->ShowInstructions(false);
}

// The label and the pictures answer only while an exercise waits for a drop: not before the first is laid out, nor
// behind the exit dialog, nor during the feedback.
void PinTheLabel::EnableInteractions(bool enable) {
    const bool open = enable && _state == GAME;
    _DragDrop->enable = open;
    BotonesAudios(open);
    // The base gets the caller's value unchanged, so what it controls can open while the label and
    // the pictures stay shut.
    IBaseGameLogic::EnableInteractions(enable);
}

void PinTheLabel::BotonesAudios(bool habilitado) {
    for (const Ref<Node>& frame : _frames) frame->Get<Button>()->SetEnabled(habilitado);
}

void PinTheLabel::NextTurn() {
    SiguienteJuego();
}

void PinTheLabel::SiguienteJuego() {
    BeginTurn(Table().posiblePoints, Table().errorPenalty);
    // The lookup throws once _progress reaches the number of words, so the table's progressLimit
    // must not exceed that number.
    juegoActual = _seleccionar.at(_progress);
    _almacenandoJuego = {juegoActual};
    // Draws until there is a different number for each picture: with 4 asked, the draws 4, 2, 2, 5
    // give 4, 2, 5. The table must hold at least three words, or the loop never ends.
    while (_almacenandoJuego.size() < _sprites.size()) {
        const int drawn = _seleccionar.at(Random::Range(0, static_cast<int>(_seleccionar.size())));
        if (std::ranges::find(_almacenandoJuego, drawn) == _almacenandoJuego.end()) _almacenandoJuego.push_back(drawn);
    }
    // The asked number went in first, so without this shuffle the answer would always be on the
    // first picture.
    _almacenandoJuego = Utils::ShuffleList(_almacenandoJuego);
    PrepararCuadrosEtiqueta();
    // This has to follow PrepararCuadrosEtiqueta, because it compares the names of the sprites
    // that were just set.
    for (const Ref<Sprite>& sprite : _sprites) {
        if (sprite->Name() == _dibujos.at(Palabra())) DropZoneValido = sprite->node;
    }
    OpenTurn();
}

void PinTheLabel::PrepararCuadrosEtiqueta() {
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        const std::string& key = _palabras.at(_almacenandoJuego.at(i));
        _sprites[i]->SetSprite(_dibujos.at(key));
        _sprites[i]->visible = true;
        // SonidoCuadro plays this key when the picture is tapped, so it must change together with
        // the sprite.
        _frames[i]->Get<GameObjectTable>()->audioPieza = key;
    }
    const Ref<Node> label = _dragText->node->Parent();
    // The label goes back to its start before its home is read, or a later miss would send it
    // gliding to wherever it lay.
    label->localPosition = kLabelHome;
    DragPiece::Of(label)->home = label->Position();
    Utils::RenderGameObjectAndChilds(label, true);
    Utils::RenderGameObjectAndChilds(_finalText->node->Parent(), false);
    _dragText->text = _finalText->text = _textos.at(Palabra());
}

void PinTheLabel::OnDropDraggables(Ref<Node> drag, const DropList& hits) {
    // A drop on nothing returns before CloseTurn: the label glides back, the exercise stays open
    // and no miss is counted.
    if (!hits || hits->empty()) return VolverPosicionOriginal();
    CloseTurn();
    _state = HitsZone(hits, DropZoneValido) ? CORRECT : ERROR;
    StartRoutine(_state == CORRECT ? Correcto(drag) : Error(drag));
}

void PinTheLabel::VolverPosicionOriginal() {
    DragPiece::Of(_dragText->node->Parent())->GlideHome(0.5f, Ease::InOutQuad);
}

// The label is pinned on the picture that shows its word.
void PinTheLabel::PosicionOk() {
    const Ref<Node> label = _dragText->node->Parent();
    Utils::RenderGameObjectAndChilds(label, false);
    DragPiece::Of(label)->Lower();
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        if (_sprites[i]->node != DropZoneValido) continue;
        const Ref<Node> pinned = _finalText->node->Parent();
        // Only x depends on the picture: the second one, index 1, puts the pinned label at 101.
        // Its depth is kept.
        pinned->SetPosition({kPinnedX.at(i), 0, pinned->Position().z});
    }
    Utils::RenderGameObjectAndChilds(_finalText->node->Parent(), true);
    _finalText->text = _textos.at(Palabra());
}

Routine<> PinTheLabel::Correcto(Ref<Node>) {
    PosicionOk();
    co_await Right();
    co_await Praise(1.7f);
    co_await NextOrFinish();
}

Routine<> PinTheLabel::Error(Ref<Node>) {
    VolverPosicionOriginal();
    // The glide home runs alongside the miss feedback. Miss tells whether a try is left: if so,
    // the same exercise is reopened by PlayKaraokePalabra; if not, the answer is shown and the
    // game moves on.
    const bool again = co_await Miss(0.5f);
    if (!again) {
        co_await ShowAnswer();
        co_return co_await NextOrFinish();
    }
    co_await Seconds(1);
    co_await PlayKaraokePalabra(tiempoAudioKaraoke);
}

Routine<> PinTheLabel::ShowAnswer() {
    PosicionOk();
    co_await Say(Palabra(), 1.5f);
}

// The label's letters light up as its word is read, and Quimbor asks her to try again.
Routine<> PinTheLabel::PlayKaraokePalabra(float time) {
    karaokeNombre->karaokeColor = colors::kRed;
    co_await Seconds(time);
    // The karaoke is handed the audio source, not a clip, so the source must hold this word's clip
    // beforehand.
    _audSour->clip = Clip(Palabra());
    co_await karaokeNombre->StartSubtitlingPerCharacter(_audSour);
    co_await Seconds(1);
    karaokeNombre->UndoColoring();
    co_await Say("error");
    // Reopening waits until the reading and the spoken line are over. No new turn is begun, so the
    // word and the pictures stay as they were.
    OpenTurn();
}

void PinTheLabel::SonidoCuadro(Ref<Node> frame) {
    StopInstructionCoroutinesKaraokes();
    Play(frame->Get<GameObjectTable>()->audioPieza);
}

}  // namespace quimbor

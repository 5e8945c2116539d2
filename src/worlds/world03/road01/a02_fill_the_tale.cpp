/*
 * Runs one play of the activity, from the drawing of a telling in StartActivity to the reading of
 * the whole tale. NextTurn prepares a line and has it read aloud; a drop then goes through
 * OnDropDraggables to Correcto or, after a wrong card, to Error, and a finished sentence ends in
 * Siguiente. _progress picks the sentence, its line on the page and the moment the page turns.
 * What can be touched depends on tags, colliders and buttons together, so a change to one has to
 * be weighed against the other two. PrepareSentence must come before PlayKaraokeOracion, which
 * reads through the karaokeOracion it sets.
 */
#include "worlds/world03/road01/a02_fill_the_tale.h"

#include "core/components/game_object_table.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "templates/stories/tale_gaps.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Indexed by card number minus one, for cards 1 to 4; card 5 holds no answer and has no slot here.
constexpr std::array kSlotsX = {W03R01A02::posx1, W03R01A02::posx2, W03R01A02::posx3, W03R01A02::posx4};
// A line is touched anywhere across its width, and higher than its letters.
constexpr float kLineTouchHeight = 86;
// Before the first telling's last sentence, the fourth line steps down.
constexpr float kLastLineY = -145;
// The size of a word put in its gap.
constexpr float kPlacedSize = 35;

// Reaches the whole subtree, so colliders on a card's or line's children are switched along with
// its own.
void SetColliders(Ref<Node> node, bool enabled) {
    for (const Ref<Collider>& collider : node->GetAllInTree<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

ResourcePathsW03R01A02::ResourcePathsW03R01A02() {
    SetOpening("instruccion", "instruccion", "Arrastra las palabras que faltan al espacio que corresponde.");
    // The keys must match the words on the cards, accents included, because AsignandoAudios uses a
    // card's text as its clip name. Hence "amasó" is the key though the member is amaso.
    clips.insert({{"cuento1", cuento1},
                  {"cuento2", cuento2},
                  {"establo", establo},
                  {"amasó", amaso},
                  {"caballos", caballos},
                  {"cosechó", cosecho},
                  {"estanque", estanque},
                  {"familia", familia},
                  {"gallinita", gallinita},
                  {"granja", granja},
                  {"grano", grano},
                  {"harina", harina},
                  {"molino", molino},
                  {"pan", pan},
                  {"patos", patos},
                  {"tierra", tierra},
                  {"trigo", trigo},
                  {"que_pasa", que_pasa},
                  {"lee_conmigo", lee_conmigo},
                  {"gran_lector", granLector}});
    // Both tellings are registered, since the draw comes later, in StartActivity. Their first
    // sentences share oracion_1 and correcta_1, so those names pass through here twice.
    for (const auto* sentences : {&oraciones_a, &oraciones_b}) {
        for (const Sentence& sentence : *sentences) AddClipsByName({sentence.clip, sentence.answer});
    }
}

void W03R01A02::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("OnSentencePressed", &W03R01A02::OnSentencePressed);
    // Nothing of the activity starts these; a scene may.
    schema.Message("Destacado", &W03R01A02::Destacado);
    schema.Message("AnimarCuento", &W03R01A02::AnimarCuento);
    // FadeCuento has two overloads; the cast picks the coroutine without arguments.
    schema.Message("FadeCuento", static_cast<Routine<> (W03R01A02::*)()>(&W03R01A02::FadeCuento));
}

// Tags are read afresh at each call, and they change during a play, so the same call can reach
// different nodes at different times.
void W03R01A02::EnabledDragSyllable(bool enabled) {
    for (const Ref<Node>& placed : _cuento->Tree()) {
        if (placed->tag == kNotDraggableTag) SetColliders(placed, enabled);
    }
}

Routine<> W03R01A02::LoadGameObjectsScripts() {
    _dragDrop = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDrop, &W03R01A02::OnDropDraggables, &W03R01A02::OnStartDrag);
    _destacado = node->Child("Destacado");
    _cuento = node->Child("Cuento");
    _cuentoCompleto = node->Child("CuentoCompleto");
    // The farm shows while the instruction is given; the page comes with the cards.
    _page = node->Child("Pagina")->Get<Renderer>();
    _page->visible = false;
    karaokeActual = _cuentoCompleto->Get<KaraokeStation>();
    // The order of the children in the scene sets the numbering: the first "Palabra" is card 1 and
    // the first "Oracion" is the top index of the line lists. Reordering them would break the card
    // numbers in the sentence tables.
    for (const Ref<Node>& child : _cuento->Children()) {
        if (child->name.find("Palabra") != std::string::npos) {
            // The size before the push is the new card's index, so this line must precede
            // push_back. The array has five places, and at() throws on a sixth card.
            _dragInitPositions.at(_drags.size()) = child->Position();
            _drags.push_back(child);
            child->tag = kDraggableTag;
            Utils::RenderGameObjectAndChilds(child, false);
        } else if (child->name.find("Oracion") != std::string::npos) {
            _sentences.push_back(child);
            _sentenceTexts.push_back(child->Child(0));
            _drops.push_back(child->Child(1));
            child->Child(1)->tag = kDropZoneTag;
        }
    }
    // Taken from the first card before PutWordInGap changes any word, so that PuntoCero can
    // restore the look for page 2. This needs at least one card in the scene.
    _cardTextSize = WordOf(_drags.front())->size;
    _cardTextColor = WordOf(_drags.front())->color;
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> W03R01A02::StartActivity() {
    _state = INTRO;
    EnableInteractions(false);
    _progressLimit = 8;
    co_await IBaseGameLogic::StartActivity();
    // Only 1 and 2 are valid here: Cards indexes its array with this number minus one.
    tipo_juego = Random::Range(1, 3);
    // The node was looked up as "Cuento" during loading, so the renaming must come after that;
    // later code uses the stored reference.
    _cuento->name = "Cuento_" + std::to_string(tipo_juego);
    co_await SeleccionarCuento();
}

void W03R01A02::EnableInteractions(bool enable) {
    _dragDrop->enable = enable;
    IBaseGameLogic::EnableInteractions(enable);
}

// Quimbor says what to do, and the cards come.
Routine<> W03R01A02::SeleccionarCuento() {
    for (const Ref<Node>& card : _drags) card->Get<GameObjectTable>()->posiciones = card->Position();
    _menuBar->EnableQuibButton(false);
    co_await GiveInstruction();
    co_await Seconds(1);
    _menuBar->ShowInstructions(false);
    Inicio();
}

void W03R01A02::Inicio() {
    _page->visible = true;
    HabilitandoObjetos(true);
    NextTurn();
}

void W03R01A02::HabilitandoObjetos(bool habilitado) {
    BotonesAudios(habilitado);
    for (const Ref<Node>& card : _drags) {
        card->Get<Sprite>()->visible = habilitado;
        SetColliders(card, habilitado);
        WordOf(card)->visible = habilitado;
    }
}

// The line is prepared first because the reading needs karaokeOracion, the visible text and the
// drop zone in place. The reading is started without being awaited, so this returns while it still
// runs.
void W03R01A02::NextTurn() {
    BeginTurn();
    PrepareSentence(ObjectOf(_progress));
    StartRoutine(PlayKaraokeOracion());
}

// The sentence's line appears with its drop zone on the blank. Page 2 begins with the fifth.
void W03R01A02::PrepareSentence(int object) {
    const int sentence = _progress + 1;
    if (sentence == 1) LabelCards(Table().Cards(tipo_juego, 1));
    if (sentence == 5) {
        for (const Ref<Node>& text : _sentenceTexts) Utils::RenderGameObjectAndChilds(text, false);
        for (const Ref<Node>& zone : _drops) SetColliders(zone, false);
        PuntoCero();
    } else if (sentence > 1) {
        _sentenceTexts.at(object - 1)->Get<Button>()->SetEnabled(false);
        SetColliders(_sentenceTexts.at(object - 1), false);
    }
    if (tipo_juego == 1 && sentence == 8) Utils::Y(_sentences.at(3), kLastLineY);
    const Ref<Node> text = _sentenceTexts.at(object);
    Utils::RenderGameObjectAndChilds(text, true);
    SetColliders(text, true);
    const Ref<Node> zone = _drops.at(object);
    // The zone usually lies on the gap, but a sentence may shift it: sentence 2 of the second
    // telling has its gap at (366, 121) and its zone at (315, 155).
    zone->SetXY(Current().Zone());
    SetColliders(zone, true);
    karaokeOracion = text->Get<KaraokeStation>();
}

// The sentence is read with its blank while its letters light up; then she may answer.
Routine<> W03R01A02::PlayKaraokeOracion() {
    _state = AUDIO_VO;
    EnableInteractions(false);
    // A new reading gives the sentence its points again; only the next sentence clears its misses.
    RenewTurn();
    co_await karaokeOracion->LoadSubtitle(_progress == 0 ? "" : Table().SubtitleOf(Current()));
    // The blank can be placed and the letters measured only after the subtitle is loaded, since
    // both depend on the text. The touch box then takes the width and centre of those letters.
    PutBlankOn(karaokeOracion->node, Current().gap);
    const Rect letters = karaokeOracion->Text()->LocalRect();
    const Ref<BoxCollider> touch = karaokeOracion->node->Get<BoxCollider>();
    touch->size = Vec3(letters.Size().x, kLineTouchHeight, 10);
    touch->center = Vec3(letters.Center(), 0);
    oracion_actual = Clip(Current().clip);
    karaokeOracion->UndoColoring();
    AsignandoAudios();
    karaokeOracion->karaokeColor = colors::kRed;
    _audSour->clip = oracion_actual;
    co_await karaokeOracion->StartSubtitlingPerCharacter(_audSour, 0.5f, 0.8f);
    co_await Seconds(0.5);
    karaokeOracion->UndoColoring();
    OpenTurn();
    EnableButtons(true);
    EnabledDragSyllable(true);
}

void W03R01A02::AsignandoAudios() {
    for (int card = 1; card <= 4; ++card) {
        const std::string& word = CardOf(card)->Child(0)->Get<ISimpleKaraokeTMP>()->Text();
        // The words serve as clip keys as they stand, except "gallinita roja", whose clip is
        // registered as "gallinita". Cards 1 to 4 are covered here; card 5 gets its page 2 clip in
        // PuntoCero.
        CardOf(card)->Get<GameObjectTable>()->audioPieza = word == "gallinita roja" ? "gallinita" : word;
    }
    BotonesAudios(true);
}

void W03R01A02::BotonesAudios(bool habilitado) {
    for (const Ref<Node>& text : _sentenceTexts) {
        // Lines not yet shown are skipped. An earlier line of the page is still visible, so its
        // button comes back on here, while its colliders stay off as PrepareSentence left them.
        if (text->Get<RichText>()->visible) text->Get<Button>()->SetEnabled(habilitado);
    }
}

// The word is written to both the text and the karaoke component, as answers are compared with the
// latter. The list needs a word for each card, or at() throws.
void W03R01A02::LabelCards(const Strings& words) {
    for (size_t card = 0; card < _drags.size(); ++card) {
        WordOf(_drags.at(card))->text = words.at(card);
        _drags.at(card)->Child(0)->Get<ISimpleKaraokeTMP>()->SetText(words.at(card));
    }
}

// Page 2: every card comes home as it began, with a new word, and each line may be heard.
void W03R01A02::PuntoCero() {
    // A right answer on page 1 left its zone "Untagged"; without the tag back, drops on page 2
    // could miss it.
    for (const Ref<Node>& zone : _drops) zone->tag = kDropZoneTag;
    for (size_t index = 0; index < _drags.size(); ++index) {
        const Ref<Node> card = _drags.at(index);
        // A glide still under way would go on moving the card after its position is reset.
        Tween::Stop(card);
        card->SetPosition(_dragInitPositions.at(index));
        DragPiece::Of(card)->home = _dragInitPositions.at(index);
        card->tag = kDraggableTag;
        const Ref<RichText> word = WordOf(card);
        word->visible = true;
        word->size = _cardTextSize;
        word->color = _cardTextColor;
        // PutWordInGap moved the word away from its card, so it returns to the card's centre,
        // keeping its depth.
        card->Child(0)->localPosition = {0, 0, card->Child(0)->localPosition.z};
        card->Get<Sprite>()->visible = true;
        SetColliders(card, true);
    }
    LabelCards(Table().Cards(tipo_juego, 2));
    // Card 5 reads "establo" on page 2 of both tellings, so one fixed clip name serves.
    _drags.back()->Get<GameObjectTable>()->audioPieza = "establo";
    for (const Ref<Node>& text : _sentenceTexts) text->Get<Button>()->SetEnabled(true);
}

void W03R01A02::OnStartDrag(Ref<Node> card) {
    Utils::StopLiveAudios();
    // Forgetting the last word played keeps the next PlayCurrentKaraoke from uncolouring it again.
    _previousKaraoke = nullptr;
    card->Child(0)->Get<ISimpleKaraokeTMP>()->UndoColoring();
}

void W03R01A02::OnDropDraggables(Ref<Node> card, const DropList& hits) {
    StartRoutine(OrdenInicial(card));
    // Nearness to home is tested first, so a card barely moved counts as a tap even if it also
    // touches a zone.
    if (DragPiece::Of(card)->NearHome()) {
        VolverPosicionOriginal(card);
        StartRoutine(SonidoPalabra(card));
    } else if (DropZoneHit(hits)) {
        CloseTurn();
        // The card's full text is compared, so sentence 2 of the first telling takes "familia" and
        // refuses "establo". The zone loses its tag only on a right answer, which leaves it open
        // for a second try after a wrong one.
        const bool right = card->Child(0)->Get<ISimpleKaraokeTMP>()->Text() == Current().word;
        if (right) _objDropzone->tag = "Untagged";
        StartRoutine(right ? Correcto(card) : Error(card));
    } else {
        VolverPosicionOriginal(card);
    }
}

// Which zone was hit does not matter: the word alone decides.
bool W03R01A02::DropZoneHit(const DropList& hits) {
    _objDropzone = FirstZone(hits);
    return _objDropzone != nullptr;
}

// The drop's OrdenInicial lowers it.
void W03R01A02::VolverPosicionOriginal(Ref<Node> card) {
    DragPiece::Of(card)->GlideHome(0.5f, Ease::InOutQuad, [] {});
}

Routine<> W03R01A02::OrdenInicial(Ref<Node> drag) {
    co_await Seconds(0.5f);
    // If the same card was picked up again within the half second, it is still the drag target and
    // must stay raised.
    if (_dragDrop->target() != drag) DragPiece::Of(drag)->Lower();
}

void W03R01A02::OnSentencePressed(Ref<Node> text) {
    if (_state != GAME) return;
    StartRoutine(SonidoPalabra(text));
}

// A tap on a card says its word, and one on the sentence reads it again.
Routine<> W03R01A02::SonidoPalabra(Ref<Node> obj) {
    // Leaves before the state or the interactions change; a later return would leave the turn
    // closed with nothing to reopen it.
    if (_audSour->IsPlaying()) co_return;
    CancelInstruction();
    _state = AUDIO_VO;
    EnableInteractions(false);
    // PlayKaraokeOracion opens the turn itself when the reading ends, so this path skips the
    // OpenTurn below.
    if (obj->name.find("txtActividad") != std::string::npos) co_return co_await PlayKaraokeOracion();
    _currentKaraoke = obj->Child(0)->Get<ISimpleKaraokeTMP>();
    co_await PlayCurrentKaraoke(Clip(obj->Get<GameObjectTable>()->audioPieza));
    OpenTurn();
}

Routine<> W03R01A02::PlayCurrentKaraoke(AudioClipRef clip) {
    if (_previousKaraoke) _previousKaraoke->UndoColoring();
    _previousKaraoke = _currentKaraoke;
    co_await _currentKaraoke->Follow(_audSour, clip);
    // Runs on its own so that the caller need not wait out the 0.8 seconds. The karaoke is passed
    // along because _currentKaraoke may have changed by then.
    StartRoutine(UndoCardColoring(_currentKaraoke));
}

Routine<> W03R01A02::UndoCardColoring(Ref<ISimpleKaraokeTMP> karaoke) {
    co_await Seconds(0.8);
    karaoke->UndoColoring();
}

// The card's word goes into the blank, in red, and the card itself is gone.
void W03R01A02::PutWordInGap(Ref<Node> card) {
    card->tag = "correcto";
    SetColliders(card, false);
    card->Get<Sprite>()->visible = false;
    // The word is a child of the card and moves with it, so the card goes to the origin before the
    // word takes the gap's coordinates.
    card->SetXY({0, 0});
    const Ref<RichText> word = WordOf(card);
    word->size = kPlacedSize;
    word->node->SetXY(Current().gap);
    word->color = colors::kRed;
    _sentenceTexts.at(ObjectOf(_progress))->Get<Button>()->SetEnabled(false);
}

Routine<> W03R01A02::Correcto(Ref<Node> card) {
    EnabledDragSyllable(false);
    BotonesAudios(false);
    EnableButtons(false);
    PutWordInGap(card);
    co_await Right(1.2f);
    co_await Siguiente();
}

Routine<> W03R01A02::Error(Ref<Node> card) {
    BotonesAudios(false);
    EnabledDragSyllable(false);
    VolverPosicionOriginal(card);
    // A true result means another try is left, so the turn reopens; otherwise the answer is shown
    // and the play moves on.
    if (co_await Miss(0.5f)) {
        co_await Say("QuibTryAgain");
        // The sentence can be heard again only once the next is read.
        OpenTurn();
        EnabledDragSyllable(true);
        co_return;
    }
    co_await ShowAnswer();
    co_await Siguiente();
}

// The card of the right word lights up while the whole sentence is read, and its word goes in.
Routine<> W03R01A02::ShowAnswer() {
    const Ref<Node> card = CardOf(Current().card);
    // For "familia", card 3 of the first telling, index 2 gives 17, so the highlight stands at
    // (17, -267).
    _destacado->SetXY({kSlotsX.at(Current().card - 1), posY});
    co_await Seconds(1.5);
    // The clip plays while the steps below run: the highlight comes on 0.1 seconds in, goes off at
    // about 0.9, and the word lands at about 1.7. The last line waits for the clip to end.
    const Sound answer = StartClip(Clip(Current().answer));
    co_await Seconds(0.1);
    _destacado->Get<Sprite>()->visible = true;
    Tween::Value(_destacado, 0, 1, [this](float alpha) { Fade(alpha); },
                 {.time = 0.1f, .ease = Ease::Linear, .loop = Loop::PingPong, .name = "destacando"});
    co_await Seconds(0.8);
    _destacado->Get<Sprite>()->visible = false;
    // The fade loops back and forth, so it has to be stopped by its name.
    Tween::Stop(_destacado, "destacando");
    co_await Seconds(0.8);
    PutWordInGap(card);
    // On this path the zone keeps its drop tag, so its collider is turned off to keep it from
    // catching a card meant for the next line.
    SetColliders(_drops.at(ObjectOf(_progress)), false);
    co_await answer.Ended(1.5f);
}

Routine<> W03R01A02::Siguiente() {
    // The tale is read before NextOrFinish, while this activity's nodes are still in use.
    if (LastTurn()) co_await ReadTheWholeTale();
    co_await NextOrFinish();
}

// The page is cleared, and the whole tale is read with its words lighting up.
Routine<> W03R01A02::ReadTheWholeTale() {
    OcultarTodo();
    co_await Seconds(1);
    // The tale stands on the page while Quimbor asks her to read it with him.
    _cuentoCompleto->SetActive(true);
    co_await karaokeActual->LoadSubtitle(Table().WholeTaleSubtitle(tipo_juego));
    co_await Say("lee_conmigo");
    karaokeActual->karaokeColor = colors::kRed;
    _audSour->clip = Clip(tipo_juego == 1 ? "cuento1" : "cuento2");
    co_await karaokeActual->StartSubtitlingPerCharacter(_audSour, 0.5f, 0.8f);
    co_await Seconds(1);
    co_await Say("gran_lector");
}

void W03R01A02::OcultarTodo() {
    for (const Ref<Node>& card : _drags) WordOf(card)->visible = false;
    // Only card 5 still shows its picture: the four sentences of page 2 use cards 1 to 4 once each
    // in both tellings, and PutWordInGap hid those.
    _drags.back()->Get<Sprite>()->visible = false;
    for (const Ref<Node>& text : _sentenceTexts) Utils::RenderGameObjectAndChilds(text, false);
}

void W03R01A02::Fade(float aparecer) {
    _destacado->Get<Sprite>()->color.a = aparecer;
}

// Leaves the highlight where ShowAnswer last put it, and shares its tween name, so stopping either
// flash stops both.
Routine<> W03R01A02::Destacado() {
    _destacado->Get<Sprite>()->visible = true;
    Tween::Value(_destacado, 0, 1, [this](float alpha) { Fade(alpha); },
                 {.time = 0.5f, .ease = Ease::Linear, .loop = Loop::PingPong, .name = "destacando"});
    co_await Seconds(1);
    _destacado->Get<Sprite>()->visible = false;
    Tween::Stop(_destacado, "destacando");
}

void W03R01A02::FadeCuento(float desaparecer) {
    _cuentoCompleto->Get<RichText>()->alpha = desaparecer;
}

Routine<> W03R01A02::AnimarCuento() {
    co_await NextFrame();
    tMPVertexPositionRotationFade = _cuentoCompleto->Get<TMPVertexPositionRotationFade>();
    co_await tMPVertexPositionRotationFade->AnimateText();
}

Routine<> W03R01A02::FadeCuento() {
    tMPVertexPositionRotationFade = _cuentoCompleto->Get<TMPVertexPositionRotationFade>();
    co_await tMPVertexPositionRotationFade->FadeOutText();
}

QUIMBOR_COMPONENT(W03R01A02);
QUIMBOR_SLOT(W03R01A02, ResourcePathsW03R01A02);

}  // namespace quimbor

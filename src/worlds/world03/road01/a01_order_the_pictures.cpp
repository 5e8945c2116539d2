#include "activity_frame/base_game_logic.h"
#include "core/components/game_object_table.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// A card's picture is named for what it shows and its place in the sequence: "pollo_1" comes second. The same name
// keys its caption.
using CardSet = Strings;

struct ResourcePathsW03R01A01 : ResourcePathsActivity {
    ResourcePathsW03R01A01() {
        SetOpening("introduccion_quimbor_orden", "instruccion_arrastra_dibujo",
                   "Arrastra los dibujos al casillero que corresponda.");
        for (const CardSet& set : {huevoGallina, partesDias, procesoHarina, procesoPan, formaComer, tipoMesa,
                                   gallinaTrigo, tiposFrasco, formaMasa, manos}) {
            AddClipsByName(set);
        }
        AddClips({{"QuibTeDoyUnaPista", "quibtedoyunapista"},
                  {"LoLograste", "lo_lograste"},
                  {"ordenCorrecto", "ese_es_el_orden"}});
    }

    CardSet huevoGallina{"huevo_0", "gallina_2", "pollo_1"};
    CardSet partesDias{"manana_0", "tarde_1", "noche_2"};
    CardSet procesoHarina{"sacoHarina_2", "espiga_0", "grano_1"};
    CardSet procesoPan{"pan_2", "sacoHarina_1", "molerGranoMolino_0"};
    CardSet formaComer{"polloComiendo_1", "mesaSucia_2", "mesaMantelPlatos_0"};
    CardSet tipoMesa{"mesaMantel_1", "mesaSola_0", "mesaComida_2"};
    CardSet gallinaTrigo{"gallinaSembrando_0", "gallinaTrigo_1", "gallinaSego_2"};
    CardSet tiposFrasco{"frasco_0", "frascoBrote_2", "frascoSemilla_1", "frascoPlantita_3"};
    CardSet formaMasa{"masarMolde_1", "pan_3", "moldeHorno_2", "gallinaAmasando_0"};
    // Only their captions are loaded.
    CardSet manos{"manosSucias_0", "manosAgua_2", "manosJabon_1", "manosEnjuagadas_3"};

    // The eight rounds: every set of three, and the bread in four. The jars are never dealt.
    std::vector<CardSet> Rounds() const {
        return {huevoGallina, partesDias, procesoHarina, procesoPan, formaComer, tipoMesa, gallinaTrigo, formaMasa};
    }
};

int PlaceOf(std::string_view picture) {
    return std::stoi(std::string(picture.substr(picture.find('_') + 1)));
}

// The little red hen's tale in short sequences. Each round deals three or four pictures along the bottom, and the
// child drags each into the box of the top row where it belongs; a card let go where it was picked up says what it
// shows. A first wrong drop earns a hint, which puts one card in its box; a second puts the whole round in order.
class W03R01A01 : public GameLogic<ResourcePathsW03R01A01> {
    static constexpr int kRounds = 8;

    Routine<> LoadGameObjectsScripts() override {
        _DragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _DragDrop, &W03R01A01::OnDropDraggables);
        _quimbor = Instantiate("Prefabs/Quimbor/General/QuimborFront", node)->Get<QuimborHeadFront>();
        _quimbor->node->name = "Quimborn";
        _quimbor->node->SetPosition({0, -89, 0});
        _quimbor->LoadBody("granjero");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        EnableInteractions(false);
        EnableButtons(false);
        _progressLimit = kRounds;
        _juego = Utils::ShuffleList(Table().Rounds());
        co_await IBaseGameLogic::StartActivity();
        _state = INTRO;
        co_await Seconds(0.5f);
        co_await Say(_quimbor, "QuibIntro");
        co_await GiveInstruction();
        _menuBar->ShowInstructions(false);
        co_await Seconds(0.3f);
        Destroy(_quimbor->node);
        EnableButtons(true);
        NextTurn();
    }

    void EnableInteractions(bool enable) override {
        _DragDrop->enable = enable && _state == GAME;
        IBaseGameLogic::EnableInteractions(enable);
    }

    void NextTurn() override {
        BeginTurn();
        Inicio();
        OpenTurn();
    }

    // Deals the round's cards in a shuffled row.
    void Inicio() {
        Destroy(objInstancia);
        CardSet cards = _juego.at(_progress);
        Utils::ShuffleArray(cards);
        tipo_juego = std::ssize(cards);
        objInstancia = Instantiate(fmt::format("{}Cartas{}Piezas", Table().prefabPath, tipo_juego), node);
        objInstancia->name = fmt::format("JuegoCartas{}", tipo_juego);
        for (int k = 1; k <= tipo_juego; ++k) {
            const Ref<Node> card = Card(k);
            card->Get<Sprite>()->SetImage(Table().spritesPath + cards.at(k - 1));
            card->Get<GameObjectTable>()->audioPieza = cards.at(k - 1);
            card->Get<GameObjectTable>()->posiciones = card->Position();
        }
    }

    void OnDropDraggables(Ref<Node> drag, const DropList& hits) {
        if (DragPiece::Of(drag)->NearHome()) {
            DragPiece::Of(drag)->GlideHome(0.2f);
            StartRoutine(SonidoCarta(drag));
            return;
        }
        const Ref<Node> box = FirstZone(hits);
        if (!box) {
            DragPiece::Of(drag)->GlideHome(0.5f, Ease::InOutQuad);
            return;
        }
        CloseTurn();
        if (PlaceOf(drag) == box->Get<GameObjectTable>()->puesto)
            StartRoutine(Correcto(drag));
        else
            StartRoutine(Error(drag));
    }

    Routine<> SonidoCarta(Ref<Node> card) {
        Utils::StopLiveAudios();
        co_await Say(card->Get<GameObjectTable>()->audioPieza);
    }

    Routine<> Correcto(Ref<Node> card) {
        PutInItsBox(card);
        co_await Seconds(0.2f);
        co_await Say("sfxGood");
        co_await siguiente();
    }

    Routine<> Error(Ref<Node> card) {
        DragPiece::Of(card)->GlideHome(0.5f, Ease::InOutQuad);
        if (co_await Miss(0.8f)) {
            co_await Say("QuibTeDoyUnaPista", 0.2f);
            PutInItsBox(CardFor(FirstFreeBox()));
            co_await Seconds(1);
        } else {
            co_await Seconds(0.7f);
            for (int k = 1; k <= tipo_juego; ++k) {
                if (const Ref<Node> box = Box(k); !box->Get<GameObjectTable>()->ocupado) PutInItsBox(CardFor(box));
            }
            co_await Say("ordenCorrecto", 1);
        }
        co_await siguiente();
    }

    // After a card went into its box: the round goes on, or it is over.
    Routine<> siguiente() {
        if (FirstFreeBox()) {
            co_await Seconds(0.5f);
            co_return OpenTurn();
        }
        // A round put in order by itself earns no star, but the last one always ends with praise.
        if (TurnPoints() == 0) {
            ScoreTurn();
            if (LastTurn()) co_await Reward();
        } else {
            co_await Right();
        }
        if (TurnPoints() > 0 || LastTurn()) co_await Praise(0.5f);
        co_await NextOrFinish();
    }

    // The card goes into the box of its place, which takes no other.
    void PutInItsBox(Ref<Node> card) {
        const Ref<Node> box = Box(PlaceOf(card) + 1);
        DragPiece::Of(card)->Place(box->Position());
        card->Get<BoxCollider>()->SetEnabled(false);
        box->Get<BoxCollider>()->SetEnabled(false);
        box->tag = "Untagged";
        box->Get<GameObjectTable>()->ocupado = true;
    }

    Ref<Node> FirstFreeBox() const {
        for (int k = 1; k <= tipo_juego; ++k) {
            if (!Box(k)->Get<GameObjectTable>()->ocupado) return Box(k);
        }
        return nullptr;
    }

    Ref<Node> CardFor(Ref<Node> box) const {
        for (int k = 1; k <= tipo_juego; ++k) {
            if (PlaceOf(Card(k)) == box->Get<GameObjectTable>()->puesto) return Card(k);
        }
        throw std::logic_error("no card of the round belongs in " + box->name);
    }

    static int PlaceOf(Ref<Node> card) { return quimbor::PlaceOf(card->Get<GameObjectTable>()->audioPieza); }
    Ref<Node> Card(int k) const { return objInstancia->Child(fmt::format("Pieza_{}", k)); }
    Ref<Node> Box(int k) const { return objInstancia->Child(fmt::format("Cuadro{}", k)); }

    Ref<IDragDrop2dTK> _DragDrop;
    Ref<QuimborHeadFront> _quimbor;
    // The rounds in the order they are dealt.
    std::vector<CardSet> _juego;
    // The cards and boxes of the round in play, and how many cards it has.
    Ref<Node> objInstancia;
    int tipo_juego = 0;
};

QUIMBOR_COMPONENT(W03R01A01);
QUIMBOR_SLOT(W03R01A01, ResourcePathsW03R01A01);

}  // namespace
}  // namespace quimbor

#pragma once

#include <array>

#include "activity_frame/base_game_logic.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_drop_2dtk.h"
#include "widgets/flying_text.h"

namespace quimbor {

// The hen's tale in eight sentences, each with a word missing. There are two tellings, and each play draws one.
struct ResourcePathsW03R01A02 : ResourcePathsActivity {
    struct Sentence {
        std::string word;
        // Of cards 1 to 4, the one that holds the word on its page.
        int card = 0;
        // The clip that reads it with its gap, and the one that reads it whole; the first names its subtitle too.
        std::string clip, answer;
        // Where the word goes; the text is moved so that its blank lies there.
        Vec2 gap;
        // Where the drop zone goes, if not on the gap.
        std::optional<Vec2> zone;

        Vec2 Zone() const { return zone.value_or(gap); }
    };

    ResourcePathsW03R01A02();

    // Of telling 1 or 2.
    const std::vector<Sentence>& Sentences(int variant) const { return variant == 1 ? oraciones_a : oraciones_b; }
    // The five cards' words on page 1 or 2.
    const Strings& Cards(int variant, int page) const { return cards.at(variant - 1).at(page - 1); }
    std::string WholeTaleSubtitle(int variant) const {
        return subtitlesPath + "cuentoCompleto_" + std::to_string(variant);
    }
    std::string SubtitleOf(const Sentence& sentence) const { return subtitlesPath + sentence.clip; }

    std::string subtitlesPath = "Subtitulos/World03/Road01/Activity02/";

    std::string granLector = audiosPath + "gran_lector";
    std::string estanque = audiosPath + "estanque";
    std::string gallinita = audiosPath + "gallinita";
    std::string familia = audiosPath + "familia";
    std::string establo = audiosPath + "establo";
    std::string amaso = audiosPath + "amaso";
    std::string molino = audiosPath + "molino";
    std::string tierra = audiosPath + "tierra";
    std::string trigo = audiosPath + "trigo";
    std::string granja = audiosPath + "granja";
    std::string patos = audiosPath + "patos";
    std::string caballos = audiosPath + "caballos";
    std::string harina = audiosPath + "harina";
    std::string pan = audiosPath + "pan";
    std::string grano = audiosPath + "grano";
    std::string cosecho = audiosPath + "cosecho";
    std::string cuento1 = audiosPath + "cuentoCompleto_1";
    std::string cuento2 = audiosPath + "cuentoCompleto_2";
    std::string que_pasa = audiosPath + "que-le-pasa-texto";
    std::string lee_conmigo = audiosPath + "introduccion";

    // Both tellings begin alike, but for the card. The gaps of sentences 1, 4, 5 and 8 of the first and 2 of the second
    // are fixed by the scene; the others are where our font puts the blank of a line centred on the page.
    std::vector<Sentence> oraciones_a{
        {"gallinita roja", 2, "oracion_1", "correcta_1", {-3, 225}},
        {"familia", 3, "oracion_2a", "correcta_2a", {36, 121}},
        {"establo", 4, "oracion_3a", "correcta_3a", {-122, 20}},
        {"estanque", 1, "oracion_4a", "correcta_4a", {-201.45f, -80}},
        {"trigo", 4, "oracion_5a", "correcta_5a", {247, 223}},
        {"tierra", 3, "oracion_6a", "correcta_6a", {205, 121}},
        {"molino", 1, "oracion_7a", "correcta_7a", {232, 20}},
        {"amasó", 2, "oracion_8a", "correcta_8a", {-125, -154.48f}},
    };
    std::vector<Sentence> oraciones_b{
        {"gallinita roja", 4, "oracion_1", "correcta_1", {-3, 225}},
        {"granja", 1, "oracion_2b", "correcta_2b", {366, 121}, Vec2{315, 155}},
        {"caballos", 3, "oracion_3b", "correcta_3b", {198, 20}},
        {"patos", 2, "oracion_4b", "correcta_4b", {237, -80}},
        {"grano", 1, "oracion_5b", "correcta_5b", {196, 223}},
        {"cosechó", 2, "oracion_6b", "correcta_6b", {108, 121}},
        {"harina", 3, "oracion_7b", "correcta_7b", {253, 20}},
        {"pan", 4, "oracion_8b", "correcta_8b", {257, -80}},
    };

    // Cards 1 to 4 hold the page's four words, and card 5 one that is none of them.
    std::array<std::array<Strings, 2>, 2> cards{{
        {{{"estanque", "gallinita roja", "familia", "establo", "trigo"},
          {"molino", "amasó", "tierra", "trigo", "establo"}}},
        {{{"granja", "patos", "caballos", "gallinita roja", "trigo"},
          {"grano", "cosechó", "harina", "pan", "establo"}}},
    }};
};

// The child reads the hen's tale a sentence at a time, four to a page. Each sentence is read aloud with a blank, and
// she drags the card of the missing word into it; a card that she only taps says its word, and so does a sentence.
// After one wrong card Quimbor asks her to try again; after two the right card lights up and its word goes in by
// itself. At the end she hears the whole tale, its words lighting up as they are read.
class W03R01A02 : public GameLogic<ResourcePathsW03R01A02> {
public:
    using Sentence = ResourcePathsW03R01A02::Sentence;

    // Where the highlight stands over cards 1 to 4.
    static constexpr int posY = -267;
    static constexpr int posx1 = -497, posx2 = -238, posx3 = 17, posx4 = 259;
    // A card let go this near where it was picked up was only tapped.
    static constexpr float kTapRange = 30;

    void Declare(Schema& schema) override;

    int Variant() const { return tipo_juego; }
    const Sentence& Current() const { return Table().Sentences(tipo_juego).at(_progress); }

    virtual void EnabledDragSyllable(bool enabled);

private:
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void NextTurn() override;
    Routine<> ShowAnswer() override;

    Routine<> SeleccionarCuento();
    void Inicio();
    Routine<> PlayKaraokeOracion();
    void PrepareSentence(int object);
    Routine<> Correcto(Ref<Node> card);
    Routine<> Error(Ref<Node> card);
    Routine<> Siguiente();
    Routine<> ReadTheWholeTale();

    void HabilitandoObjetos(bool habilitado);
    void AsignandoAudios();
    void BotonesAudios(bool habilitado);
    void PuntoCero();
    void OcultarTodo();
    void LabelCards(const Strings& words);
    void PutWordInGap(Ref<Node> card);
    void VolverPosicionOriginal(Ref<Node> card);
    bool DropZoneHit(const DropList& hits);

    void OnStartDrag(Ref<Node> card);
    // Half a second after a drop, the card lies down among the others again, wherever it went.
    Routine<> OrdenInicial(Ref<Node> drag);
    void OnDropDraggables(Ref<Node> card, const DropList& hits);
    void OnSentencePressed(Ref<Node> text);
    Routine<> SonidoPalabra(Ref<Node> obj);
    Routine<> PlayCurrentKaraoke(AudioClipRef clip);
    Routine<> UndoCardColoring(Ref<ISimpleKaraokeTMP> karaoke);

    void Fade(float aparecer);
    Routine<> Destacado();
    void FadeCuento(float desaparecer);
    Routine<> AnimarCuento();
    Routine<> FadeCuento();

    Ref<Node> CardOf(int card) const { return _drags.at(card - 1); }
    Ref<RichText> WordOf(Ref<Node> card) const { return card->Child(0)->Get<RichText>(); }
    int ObjectOf(int sentence) const { return sentence % 4; }

    int tipo_juego = 0;
    std::vector<Ref<Node>> _drags, _drops, _sentences, _sentenceTexts;
    std::array<Vec3, 5> _dragInitPositions{};
    AudioClipRef oracion_actual;
    Ref<Node> _objDropzone, _destacado, _cuento, _cuentoCompleto;
    Ref<IDragDrop2dTK> _dragDrop;
    Ref<Renderer> _page;
    Ref<KaraokeStation> karaokeOracion, karaokeActual;
    Ref<ISimpleKaraokeTMP> _currentKaraoke, _previousKaraoke;
    Ref<TMPVertexPositionRotationFade> tMPVertexPositionRotationFade;
    // The size of the cards' words, before one is put in a gap.
    float _cardTextSize = 0;
    Color _cardTextColor;
};

}  // namespace quimbor

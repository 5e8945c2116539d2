#pragma once

#include <array>

#include "activity_frame/base_game_logic.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// Eleven sentences about the bus tale, each with a phrase missing, and three phrases to choose from for each.
struct RPW05R01A03 : ResourcePathsActivity {
    struct GapType {
        std::string name;
        // The card's text box and the card's collider.
        float textWidth, colliderWidth;
    };

    RPW05R01A03();

    // By the first of the gap pictures that the text holds.
    static const GapType& GapTypeOf(const std::string& gapText);
    int Sentences() const { return static_cast<int>(correctIndexes.size()); }
    std::string SentenceClip(int sentence) const { return "sentence" + std::to_string(sentence + 1); }
    std::string AnswerClip(int sentence) const { return "answer" + std::to_string(sentence + 1); }
    std::string HintClip(int sentence) const { return "hint" + std::to_string(hintProxies.at(sentence) + 1); }

    // Of each sentence, the hint that it shares with others.
    std::map<int, int> hintProxies{{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 2}, {5, 3},
                                   {6, 2}, {7, 4}, {8, 1}, {9, 1}, {10, 5}};
    // Each option's text, and the clip that says it.
    Strings options{"alumnos del colegio",
                    "Amanda",
                    "Andrea",
                    "cajas de sorpresas",
                    "era un caluroso día",
                    "Camilo",
                    "el chofer",
                    "un colectivo",
                    "colegio",
                    "cuando se atrasa",
                    "cuncunas con acordeón",
                    "las dos alternativas están bien",
                    "los feriantes",
                    "se enredó en un gran globo",
                    "se cayó a un gran hoyo",
                    "hospital",
                    "igual que Camilo",
                    "se la llevó la grúa",
                    "los pasajeros de la micro",
                    "todas las mañanas",
                    "mayor que Camilo",
                    "menor que Camilo",
                    "el metro",
                    "la micro",
                    "les pusieron mucho aire",
                    "los niños en la plaza",
                    "pasajeros de la micro",
                    "se le hincharon las patas ruedas",
                    "plaza",
                    "en primavera",
                    "lentas tortugas",
                    "un pasajero"};
    Strings optionKeywords{"alumnos",      "amanda",    "andrea",      "cajas",       "caluroso", "camilo",
                           "chofer",       "colectivo", "colegio",     "cuando",      "cuncunas", "dosAlternativas",
                           "feriantes",    "granGlobo", "granHoyo",    "hospital",    "igual",    "laGrua",
                           "losPasajeros", "mananas",   "mayorCamilo", "menorCamilo", "metro",    "micro",
                           "muchoAire",    "ninos",     "pasajeros",   "patasRuedas", "plaza",    "primavera",
                           "tortugas",     "unPasajero"};
    // By sentence: the right option, and the three that are offered.
    std::vector<int> correctIndexes{8, 20, 3, 29, 23, 27, 14, 18, 11, 23, 2};
    std::vector<std::array<int, 3>> optionIndexes{{8, 28, 15}, {20, 21, 16}, {3, 30, 10}, {29, 19, 9},
                                                  {31, 23, 6}, {13, 27, 17}, {24, 4, 14}, {12, 25, 18},
                                                  {26, 0, 11}, {22, 23, 7},  {5, 1, 2}};
    Strings sentenceTexts{
        "Andrea vive cerca del colegio.",
        "Amanda, la hermana de Camilo, es\nmayor que Camilo.",
        "Camilo dice que los buses son como\ncajas de sorpresas.",
        "Andrea se va en bici al colegio\nen primavera.",
        "Camilo escuchaba cómo se quejaba\nla micro.",
        "La micro se elevó porque\nse le hincharon las patas ruedas.",
        "A la micro se le hincharon las patas ruedas\nporque se cayó a un gran hoyo.",
        "La tía Teresa escuchó los gritos de\nlos pasajeros de la micro.",
        "Camilo y Amanda son\nalumnos del colegio y pasajeros de la micro.",
        "A Amanda y Camilo les sucedió esta\ndivertida aventura en la micro.",
        "La tía Teresa es tía de Andrea.",
    };
    Strings sentenceTextsDropZone{
        "Andrea vive cerca del <size=230%><sprite name=zone1></size> .",
        "Amanda, la hermana de Camilo, es\n<size=230%><sprite name=zone2></size> .",
        "Camilo dice que los buses son como <size=230%><sprite name=zone2></size> .",
        "Andrea se va en bici al colegio\n<size=230%><sprite name=zone2></size> .",
        "Camilo escuchaba cómo se quejaba\n<size=230%><sprite name=zone1></size> .",
        "La micro se elevó porque\n<size=230%><sprite name=zone3></size> .",
        "A la micro se le hincharon las patas ruedas\nporque <size=230%><sprite name=zone2></size> .",
        "La tía Teresa escuchó los gritos de\n<size=230%><sprite name=zone2></size> .",
        "Camilo y Amanda son\n<size=230%><sprite name=zone3></size> .",
        "A Amanda y Camilo les sucedió esta divertida aventura en <size=230%><sprite name=zone1></size> .",
        "La tía Teresa es tía de <size=230%><sprite name=zone1></size> .",
    };
    // Where each sentence's picture stands, and the x of its column of cards.
    std::vector<Vec2> spritePositions{{-400, 120}, {-420, 120}, {-420, 120}, {-420, 120}, {-420, 120}, {-420, 120},
                                      {-420, 120}, {-420, 120}, {-420, 120}, {-420, 120}, {-350, 120}};
    std::vector<float> dragOffsetX{240, 0, 0, 0, -80, 75, 130, 8, 80, 240, 241};
    Strings frameSprites;
    std::string mascotPrefab = "Prefabs/Quimbor/General/QuimborFront";
};

// A sentence about the bus tale stands beside its picture with a phrase missing, and three phrase cards stand in a
// column. The sentence and the cards are read aloud, each lighting up as it is read; the child drags the phrase that
// completes the sentence into its gap. A tap on a card or on the sentence reads it again. Eight of the eleven
// sentences are asked, in any order, each worth 2 at the first try and 1 at the second, after a hint; after a second
// wrong card the right one blinks and the next sentence comes.
class W05R01A03 : public GameLogic<RPW05R01A03> {
public:
    // The sentence asked now.
    int CurrentSentence() const { return _sentenceIndexes.at(_progress); }
    // The option that each card holds, in card order.
    const std::array<int, 3>& CurrentOptions() const { return _optionIndexes.at(CurrentSentence()); }
    const std::vector<int>& SentenceOrder() const { return _sentenceIndexes; }

    void Declare(Schema& schema) override;

private:
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void NextTurn() override;
    Routine<> ShowAnswer() override;

    void NextSentence();
    Routine<> PlayKaraoke();
    Routine<> PlayTextRectangleKaraoke();
    void OnSentencePressed();
    void StopKaraoke();
    void OnDragStart(Ref<Node> card);
    void OnDropDraggable(Ref<Node> card, const DropList& dropZones);
    Routine<> TimedIdleSort(float seconds);
    Routine<> ReadCard(Ref<Node> card);
    Routine<> Correct();
    Routine<> Wrong();
    void StopSentenceReplay();
    int OptionOf(Ref<Node> card) const;

    Ref<ISimpleKaraokeTMPSpriteDropZone> SentenceKaraoke() const;
    static Ref<ISimpleKaraokeTMP> CardKaraoke(Ref<Node> card);

    std::vector<int> _sentenceIndexes;
    // The offered options of each sentence, shuffled anew each time it is shown.
    std::vector<std::array<int, 3>> _optionIndexes;
    Ref<IDragDrop2dTK> _dragDrop;
    Ref<QuimborHeadFront> _quib;
    std::vector<Ref<Node>> _drags;
    std::vector<Vec3> _dragsInitPosition;
    Ref<Node> _textRectangle, _spriteObject, _dragHighlight;
    RoutineHandle _currentKaraokeSequence, _cachedTextKaraokeSequence;
    // A reading is under way, and a tap on the sentence does nothing.
    bool _karaokeLock = false;
};

}  // namespace quimbor

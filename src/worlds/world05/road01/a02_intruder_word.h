#pragma once

#include <array>

#include "activity_frame/base_game_logic.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// Nine groups of four words, in each of which one does not belong, and the example that Quimbor solves himself.
struct RPW05R01A02 : ResourcePathsActivity {
    static constexpr int kGames = 9;
    using Group = std::array<std::string, 4>;

    RPW05R01A02();

    // A word's clip and picture: without accents, and in a turn without the end of a long name.
    static std::string KeyOf(const std::string& word, bool shortened);
    // The odd one out of game g.
    const std::string& IntruderOf(int game) const { return intruderWords.at(game + 1); }

    std::array<Group, kGames> wordMatrix{{
        {"zapato", "algodón", "termómetro", "jeringa"},
        {"pizarra", "balancín", "resbalín", "columpio"},
        {"gallina", "perro", "gato", "flor"},
        {"macetero", "palmera", "araucaria", "pino"},
        {"furgón de carabineros", "moto", "carro bomba", "ambulancia"},
        {"celular", "estufa", "teléfono", "walkie talkie"},
        {"micro", "taxi", "títeres", "metro"},
        {"bicicleta", "zapatillas", "monopatín", "triciclo"},
        {"mochila", "teléfono", "maletín", "maleta"},
    }};
    Group exampleWords{"hombre", "tren", "barco", "avión"};
    // The example's, then each game's.
    Strings intruderWords{"hombre",         wordMatrix[0][0], wordMatrix[1][0], wordMatrix[2][3], wordMatrix[3][0],
                          wordMatrix[4][1], wordMatrix[5][1], wordMatrix[6][2], wordMatrix[7][1], wordMatrix[8][1]};
    std::string mascotPrefab = "Prefabs/Quimbor/General/QuimborFront";
    std::string wordsPrefab = prefabPath + "IntruderWordObject";
};

// Four pictures with their names stand in a row, and the child drags the one that does not belong with the others
// into the lost-objects box. Quimbor first solves an example. Eight groups follow, each worth 2 at the first drop
// and 1 at the second; after two wrong drops a cross marks the odd one out, it vanishes, and Quimbor says why.
class W05R01A02 : public GameLogic<RPW05R01A02> {
public:
    // The words shown now, by place.
    const std::array<std::string, 4>& CurrentWords() const { return _currentWords; }
    // The games still to be drawn from, in their order.
    const std::vector<int>& AvailableGames() const { return _availableGames; }

    void Declare(Schema& schema) override;

private:
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void NextTurn() override;
    Routine<> ShowAnswer() override;

    Routine<> IntroQuib();
    Routine<> OutroQuib();
    void LoadIntroWords();
    void LoadWordsSection();
    void ShowWords(const std::array<std::string, 4>& words, bool shortened);
    Routine<> ReadLoadedWords();
    Routine<> OnObjectPlaySound(Ref<Node> label);
    void OnDragStartCallBack(Ref<Node> word);
    void SetDraggableLayer(Ref<Node> word, bool isDragging);
    void OnDropDraggables(Ref<Node> word, const DropList& hits);
    Routine<> Correct(Ref<Node> word);
    Routine<> Wrong();
    void ReturnDragToInitPos(Ref<Node> word);
    void EndGame();
    void EnableTextLabelButtons(bool enable);
    void SetupAudioButtons(bool enabled);

    static std::string KeyOf(Ref<Node> object);
    static Ref<ISimpleKaraokeTMP> KaraokeOf(Ref<Node> word);
    Routine<> PlayWordKaraoke(Ref<Node> word);

    Ref<Node> _dropZone, _activityObject, _cross;
    Ref<QuimborHeadFront> _quib;
    std::vector<Ref<Node>> _wordObjects, _labelObjects;
    Ref<IDragDrop2dTK> _dragDrop;
    std::array<std::string, 4> _currentWords;
    // Turn n plays the game at place n. Each finished turn takes game 0 off the list, wherever it stands, so that game
    // is played only when it is drawn first, and then the game drawn second is not played.
    std::vector<int> _availableGames;
};

}  // namespace quimbor

#pragma once

#include "karaoke/simple_karaoke.h"
#include "templates/words/memorise.h"

namespace quimbor {

// Memory pairs of workers: one card shows the worker, the other the job's written name. Beside the grid stands one
// shadow per pair of the stage; a found pair turns its shadow into the worker, who reads the name out, and a tap on
// the worker reads it again. Its scene extends Prefabs/Memorise/Professions.
class MemoriseProfessions : public GameLogic<RPMemoriseProfessions, Memorise> {
public:
    void Declare(Schema& schema) override;

protected:
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    void EnableInteractions(bool enable) override;
    void Progress() override;
    void SetCards() override;
    // The first front shows the worker, the other the name.
    void SetPair(const std::string& word, Ref<Node> front, Ref<Node> otherFront) override;

    // Under which a word's pictures and clip are kept: "Gásfiter" gives "gasfiter".
    static std::string KeyOf(std::string_view word) { return Utils::NormalizeString(word); }

private:
    Routine<> CorrectAnimation(std::string word) override;
    // The message of a found worker's button.
    void PlayProfession(Ref<Node> figure);
    Routine<> ReadName(Ref<Node> figure);

    Ref<Node> _professions;
    // The workers found in this stage, who answer taps while the child plays.
    std::vector<Ref<Button>> _activeProfessionButtons;
    Ref<ISimpleKaraokeTMP> _currentKaraoke;
};

}  // namespace quimbor

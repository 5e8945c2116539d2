/*
 * Plays the memory game of workers, with one figure beside the grid for each word of the stage.
 * SetCards lays the figures out as shadows, CorrectAnimation turns the shadow of a found pair into
 * the worker and adds its button to _activeProfessionButtons, and PlayProfession lets a tap repeat
 * the name. The figure's sprite name carries the state: with "_sombra" it is still a shadow,
 * without it the worker has been found.
 */
#include "templates/words/memorise_professions.h"

namespace quimbor {
namespace {

// Where the workers stand in the stages of four and six pairs, two columns beside the grid; the stage of three keeps
// the places of the scene.
const std::vector<Vec2> kFourWorkers = {{-550, 0}, {-550, -270}, {550, 0}, {550, -270}};
const std::vector<Vec2> kSixWorkers = {{-500, 100}, {-500, -100}, {-500, -310}, {500, 100}, {500, -100}, {500, -310}};
constexpr float kSixWorkersScale = 0.8f;
constexpr Vec2 kClockPlace{-60, 280};
constexpr float kClockScale = 0.6f;

}  // namespace

void MemoriseProfessions::Declare(Schema& schema) {
    Memorise::Declare(schema);
    schema.Message("PlayProfession", &MemoriseProfessions::PlayProfession);
}

Routine<> MemoriseProfessions::LoadMedia() {
    const auto& table = Table();
    // Clips are stored under the normalised word, the same key that ReadName rebuilds from a
    // sprite's name.
    for (const std::string& word : table.words) LoadClip(KeyOf(word), table.audioProfessionsPath + KeyOf(word));
    co_await Memorise::LoadMedia();
}

Routine<> MemoriseProfessions::LoadGameObjectsScripts() {
    // Set before the base call, so the overrides that use _professions find it filled.
    _professions = node->Child("Professions");
    for (const Ref<Node>& figure : _professions->Children()) {
        figure->Get<Button>()->SetEnabled(false);
        figure->SetActive(false);
    }
    co_await Memorise::LoadGameObjectsScripts();
    // The workers stand where the clock would, so it waits above the cards, with its seconds beside it.
    const Ref<Node> clock = node->Child("Timer");
    clock->localPosition = {kClockPlace, clock->localPosition.z};
    clock->localScale = {kClockScale, kClockScale, 1};
    clock->Child("Time")->localPosition = {125, -6, 0};
}

void MemoriseProfessions::Progress() {
    Memorise::Progress();
    const std::vector<Vec2>* places = _progressLimit == 6   ? &kSixWorkers
                                      : _progressLimit == 4 ? &kFourWorkers
                                                            : nullptr;
    // Any other stage size leaves the figures where the scene put them.
    if (!places) return;
    const float scale = _progressLimit == 6 ? kSixWorkersScale : 1;
    for (int k = 0; const Vec2 place : *places) {
        const Ref<Node> figure = _professions->Child(k++);
        figure->localPosition = {place, figure->localPosition.z};
        figure->localScale = {scale, scale, 1};
        // The name keeps the size that a child can read.
        figure->Child("Text")->localScale = {1 / scale, 1 / scale, 1};
    }
}

void MemoriseProfessions::SetCards() {
    // Workers found in the last stage must stop answering before their figures become shadows of
    // new words.
    for (const Ref<Button>& button : _activeProfessionButtons) button->SetEnabled(false);
    _activeProfessionButtons.clear();
    Memorise::SetCards();
    // Figure k stands for stage word k, so the scene needs at least as many figures as the stage
    // has words.
    for (int k = 0; const std::string& word : _stageWords) {
        const Ref<Node> figure = _professions->Child(k++);
        figure->Get<Sprite>()->SetSprite(KeyOf(word) + "_sombra");
        figure->Child("Text")->Get<ISimpleKaraokeTMP>()->SetText(word);
        figure->Child("Text")->SetActive(false);
        figure->SetActive(true);
    }
}

void MemoriseProfessions::SetPair(const std::string& word, Ref<Node> front, Ref<Node> otherFront) {
    for (const Ref<Node>& side : {front, otherFront}) {
        side->Child("Sprite")->Get<Sprite>()->SetSprite(KeyOf(word) + "_mini");
        side->Child("Text")->Get<RichText>()->text = word;
    }
    // Both cards hold picture and text, and all four parts are switched here, so what a card
    // showed before does not matter.
    front->Child("Text")->SetActive(false);
    front->Child("Sprite")->SetActive(true);
    otherFront->Child("Sprite")->SetActive(false);
    otherFront->Child("Text")->SetActive(true);
}

void MemoriseProfessions::EnableInteractions(bool enable) {
    for (const Ref<Button>& button : _activeProfessionButtons) {
        // In states other than these three the buttons keep the setting they had.
        if (_state == GAME) {
            button->SetEnabled(enable);
        } else if (_state == INTRO || _state == WAIT_FOR_USER) {
            button->SetEnabled(false);
        }
    }
    Memorise::EnableInteractions(enable);
}

Routine<> MemoriseProfessions::CorrectAnimation(std::string word) {
    const std::string key = KeyOf(word);
    Ref<Node> found;
    // Only the first _progressLimit figures are in use, and a worker already found has lost the
    // suffix and no longer matches.
    for (int k = 0; k < _progressLimit && !found; ++k) {
        const Ref<Node> figure = _professions->Child(k);
        if (figure->Get<Sprite>()->Name() == key + "_sombra") found = figure;
    }
    if (!found) co_return;

    found->Get<Sprite>()->SetSprite(key);
    found->Child("Text")->SetActive(true);
    co_await Seconds(1);
    co_await ReadName(found);
    // Added only after the name has been read, so EnableInteractions cannot open this button
    // during the first reading.
    _activeProfessionButtons.push_back(found->Get<Button>());
}

void MemoriseProfessions::PlayProfession(Ref<Node> figure) {
    // A reading under way is stopped and its colouring undone first, or two names would be
    // followed at once.
    if (_cRoutine) {
        StopInstructionCoroutinesKaraokes();
        if (_currentKaraoke) _currentKaraoke->UndoColoring();
    }
    _cRoutine = StartRoutine(ReadName(figure));
}

Routine<> MemoriseProfessions::ReadName(Ref<Node> figure) {
    std::string key = figure->Get<Sprite>()->Name();
    // Accepts both forms: "gasfiter_sombra" and "gasfiter" lead to the clip "gasfiter".
    if (const auto shadow = key.find("_sombra"); shadow != std::string::npos) key.erase(shadow);
    _currentKaraoke = figure->Child("Text")->Get<ISimpleKaraokeTMP>();
    co_await _currentKaraoke->Follow(_audSour, Clip(key));
}

}  // namespace quimbor

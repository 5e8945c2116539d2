/*
 * Drives a quiz about body parts, from the shuffled word list to the reaction to an answer.
 * `Introduce` fixes the order of the words and starts the first turn; a turn draws the choices,
 * lets the subclass show them and opens for input. The subclass passes the chosen word to
 * `Answer`, which closes the turn and starts the right or the miss routine. `_progress` picks the
 * current word throughout.
 */
#include "worlds/world01/road03/body_quiz.h"

#include "engine/collision/collider.h"

namespace quimbor {
namespace {

// Parts whose pictures show the same limb or face, so that a child could not tell them apart in one question.
const std::vector<std::pair<std::string, std::string>> kLookAlikes = {
    {"Pie", "Tobillo"},  {"Codo", "Rodilla"},   {"Dedo", "Uña"},       {"Dedo", "Mano"},    {"Boca", "Lengua"},
    {"Boca", "Dientes"}, {"Pierna", "Rodilla"}, {"Pierna", "Tobillo"}, {"Cabeza", "Cuello"}};

}  // namespace

bool LookAlike(const std::string& one, const std::string& other) {
    return Utils::ArePaired(kLookAlikes, one, other);
}

RPBodyQuiz::RPBodyQuiz() {
    for (const std::string& word : bodyParts) clips[word] = BodyPartClip(word);
}

std::string BodyPartClip(const std::string& word) {
    // "Dientes" is the exception, with a singular file name; the other words are normalised to get
    // theirs.
    return "Sounds/World01/Road03/Activity01/" + (word == "Dientes" ? "diente" : Utils::NormalizeString(word));
}

Routine<> BodyQuiz::LoadGameObjectsScripts() {
    for (const auto* name : {"BtnBlue", "BtnGreen", "BtnOrange", "BtnYellow"}) {
        const Ref<Node> button = _buttons.emplace_back(node->Child(name));
        // The handler holds its own copy of the reference, so it stays valid after the loop and
        // when `_buttons` grows.
        button->Get<Collider>()->onPress = [this, button] { OnButtonPressed(button); };
    }
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

void BodyQuiz::EnableInteractions(bool enable) {
    // Asking for interactions outside the GAME state leaves the colliders off.
    for (const Ref<Collider>& collider : node->GetAllInTree<Collider>()) collider->SetEnabled(enable && _state == GAME);
    IBaseGameLogic::EnableInteractions(enable);
}

Routine<> BodyQuiz::Introduce() {
    _progressLimit = 8;
    // `Word()` reads this list at `_progress`, so the shuffle sets the order of the questions, and
    // no word comes up twice.
    Utils::ShuffleArray(Table().bodyParts);
    co_await Say(node->Child("Quimbor")->Get<QuimborHeadFront>(), "QuibIntro", 0.5f);
    co_await GiveInstruction();
    co_await Seconds(1);
    EnableButtons(true);
    for (const Ref<Node>& button : _buttons) button->SetActive(true);
    NextTurn();
}

void BodyQuiz::NextBodyPart() {
    BeginTurn();
    _choices = DrawChoices();
    ShowQuestion(_choices);
    OpenTurn();
}

Strings BodyQuiz::DrawChoices() const {
    Strings decoys = Table().bodyParts;
    std::erase(decoys, Word());
    // `_choices` still holds the previous question here, since `NextBodyPart` assigns the new one
    // after this returns. In the first question it is empty and removes nothing.
    if (!_repeatsDecoys) std::erase_if(decoys, [&](const auto& word) { return Utils::ArrayContains(_choices, word); });
    Random::Shuffle(decoys);
    Strings choices{Word()};
    for (const std::string& decoy : decoys) {
        if (choices.size() == _buttons.size()) break;
        // Compares the decoy with the choices taken so far, not just with the answer: once "Codo"
        // is in, "Rodilla" is passed over even if the answer is "Nariz".
        if (std::ranges::none_of(choices, [&](const std::string& chosen) { return LookAlike(chosen, decoy); })) {
            choices.push_back(decoy);
        }
    }
    Random::Shuffle(choices);
    return choices;
}

void BodyQuiz::Answer(const std::string& word) {
    CloseTurn();
    StartRoutine(word == Word() ? OnRight() : OnMiss());
}

Routine<> BodyQuiz::OnRight() {
    co_await Right(0.5f);
    co_await Praise(_pauseBeforeNext);
    co_await NextOrFinish();
}

Routine<> BodyQuiz::OnMiss() {
    // A true result means that she may try again, with the same choices still in place.
    if (co_await Miss(0.5f)) {
        co_await Say("QuibTryAgain");
        co_return OpenTurn();
    }
    co_await ShowAnswer();
    co_await NextOrFinish();
}

Routine<> BodyQuiz::ShowAnswer() {
    RevealAnswer();
    co_await Say(Word(), 3);
}

}  // namespace quimbor

/*
 * Runs a recap in which one index ties together an item's text, clip, picture, button and bubble.
 * Loading fills the button and bubble lists in item order, before the base does its own wiring.
 * After the introduction, a routine held in _cRoutine reads the items in turn; a tap replaces it
 * with one that reads a single item.
 */
#include "activity_frame/base_outro_logic.h"

#include "activity_frame/labelled_button.h"
#include "activity_frame/loading_screen.h"

namespace quimbor {
namespace {

constexpr int kItemsPerColumn = 7;

std::string ItemKey(int item) {
    return fmt::format("outro{}", item);
}

// From its button. Every bubble unrolls to the right, in the space between the two columns.
Vec3 ExpandPos(int item) {
    // Items 0 to 6 open at x = 25, and from item 7 on at x = -644.
    return item < kItemsPerColumn ? Vec3(25, 0, 5) : Vec3(-644, 0, 5);
}

}  // namespace

ResourcePathsOutro::ResourcePathsOutro() {
    audiosPath += "Outro/";
    spritesPath += "Outro/";
    audioQuibIntro = "Sounds/Generals/QuibOutro";
}

void ResourcePathsOutro::SetItems(Strings texts) {
    outroTexts = std::move(texts);
    for (int item = 0; item < std::ssize(outroTexts); ++item) AddClipsByName({ItemKey(item)});
}

void IBaseOutroLogic::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("mascot", _mascot);
}

Routine<> IBaseOutroLogic::LoadGameObjectsScripts() {
    const std::vector<Ref<Node>> buttons = Instantiate("Prefabs/UI/Outro/ExpandableButtons", node)->Children();
    for (int item = 0; item < std::ssize(Table().outroTexts); ++item) {
        // The prefab needs at least as many buttons as there are texts, because at() throws past
        // the last one.
        SetUpItem(item, buttons.at(item));
    }
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

void IBaseOutroLogic::SetUpItem(int item, Ref<Node> button) {
    const auto& table = Table();
    button->SetActive(true);
    button->Get<Sprite>()->SetImage(table.spritesPath + ItemKey(item));
    button->Get<IButton>()->OnClickCallback = [this, item](Ref<Node>) { OnButtonClicked(item); };
    _buttons.push_back(button->Get<Button>());
    _expTextBoxes.push_back(button->Child("ExpandableTextBox")->Get<IExpandableTextBox>());
    _expTextBoxes.back()->SetText(table.outroTexts.at(item));
}

// Unlike an activity, it opens no record in the usage log.
Routine<> IBaseOutroLogic::StartActivity() {
    _menuBar->EnableInstruction(false);
    co_await Seconds(2);
    _loadingScreen->node->SetActive(false);

    _state = INTRO;
    co_await Seconds(3);
    co_await Say(_mascot, "QuibIntro");
    // Taps are accepted before the reading starts, so she can cut it short at the first item.
    OpenTurn();
    _cRoutine = StartRoutine(PlayOutros());
}

Routine<> IBaseOutroLogic::PlayOutros() {
    for (int item = 0; item < std::ssize(_buttons); ++item) co_await PlayOutroAudio(item);
}

Routine<> IBaseOutroLogic::PlayOutroAudio(int item) {
    // Its own bubble is rolled up too, so a repeated item unrolls again before it is read.
    for (const Ref<IExpandableTextBox>& other : _expTextBoxes) other->CollapseTextBubble();
    for (const Ref<Button>& button : _buttons) button->node->Child("Ring")->SetActive(button == _buttons.at(item));
    const Ref<IExpandableTextBox> bubble = _expTextBoxes.at(item);
    bubble->ExpandTextBubble(ExpandPos(item), true);
    co_await Until([bubble] { return bubble->Open(); });
    co_await Say(_mascot, ItemKey(item));
}

void IBaseOutroLogic::OnButtonClicked(int item) {
    // This must come before _cRoutine is replaced, or the old routine would go on opening bubbles
    // alongside the new one.
    StopInstructionCoroutinesKaraokes();
    _mascot->PlayHappyShut();
    _cRoutine = StartRoutine(PlayOutroAudio(item));
}

void IBaseOutroLogic::EnableOutroButtons(bool enable) {
    for (const Ref<Button>& button : _buttons) button->SetEnabled(enable);
}

void IBaseOutroLogic::ToWorldMap() {
    Slot{Table().nextWorld, "01", "00"}.MakeCurrent();
    Globals::LoadMenu(Globals::Menus::WorldSelection);
}

}  // namespace quimbor

/*
 * Finds and fills the parts of a spinner: a centre and a set of buttons, each with several forms
 * of which one is drawn by chance. Bind has to come first, as the other members work on the lists
 * it fills; Redraw then empties the drawn forms and draws again. Syllables go in through Write and
 * come back through Written, so that comparisons don't see the lowercase tag. The flash functions
 * at the end share the button's "destello" child, and a tween known by its owner and name.
 */
#include "templates/letters/spinner_board.h"

#include "engine/assets/prefab_load.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

// Write puts this in front and Written cuts it off, so both must use the same tag.
constexpr std::string_view kSmallTag = "<lowercase>";

}  // namespace

// In a form tagged "Lower", "Ma" becomes "<lowercase>Ma". An empty syllable gets no tag, so that
// MoveMatch can still tell an empty form by its text.
void SpinnerBoard::Write(Ref<RichText> form, const std::string& syllable) {
    form->text = form->node->tag == "Lower" && !syllable.empty() ? std::string(kSmallTag) + syllable : syllable;
}

std::string SpinnerBoard::Written(Ref<RichText> form) {
    const std::string& text = form->text;
    return text.starts_with(kSmallTag) ? text.substr(kSmallTag.size()) : text;
}

Routine<Ref<Node>> SpawnSpinner(Ref<Node> owner, std::function<void(Ref<Node>)> placed) {
    const PrefabRef loaded = co_await PrefabLoad(SpinnerBoard::kPrefab);
    const Ref<Node> spinner = loaded->Instantiate(owner);
    spinner->name = "Spinner";
    // First place, because the last line gives back child 0.
    spinner->SetSiblingIndex(0);
    // Runs before the wait, so the caller can bind the parts while the loading screen still
    // stands.
    placed(spinner);
    co_await While([] { return static_cast<bool>(Scene::Find("LoadingScreen")); });
    co_return owner->Child(0);
}

void SpinnerBoard::Bind() {
    spinner = go->Get<ILetterSpinner>();
    buttonObjects = go->Child("Buttons")->Children();
    // Emptied first, so that binding a second time doesn't add to the old entries: the three
    // button lists must agree index by index.
    buttons.clear();
    buttonTexts.clear();
    for (size_t i = 0; i < buttonObjects.size(); ++i) {
        buttons.push_back(buttonObjects.at(i)->Get<Button>());
        buttonTexts.push_back(DrawForm(buttonObjects.at(i), optionRange));
        Write(buttonTexts.back(), "");
        Aim(i);
    }
    centerText = DrawForm(go->Child("Center"), centerRange);
    Write(centerText, "");
    hintCircle = go->Child("Center/HintText");
    hintTexts = hintCircle->GetInEachChild<RichText>();
}

void SpinnerBoard::Redraw() {
    // The old form is emptied before the draw, since another form may be drawn and the old
    // syllable would stay beside it.
    Write(centerText, "");
    centerText = DrawForm(go->Child("Center"), centerRange);
    for (size_t i = 0; i < buttonObjects.size(); ++i) {
        Write(buttonTexts.at(i), "");
        buttonTexts.at(i) = DrawForm(buttonObjects.at(i), optionRange);
        // The press names the drawn form as its origin, so a new draw needs a new aim.
        Aim(i);
    }
}

// One of a holder's four forms, chosen by chance.
Ref<RichText> SpinnerBoard::DrawForm(Ref<Node> holder, int& range) const {
    // The upper end is left out: the draw gives 1 to 4, for "Text_1" to "Text_4".
    range = Random::Range(1, 5);
    return holder->Child(fmt::format("Text_{}", range))->Get<RichText>();
}

// A press on the button sends its shown form.
void SpinnerBoard::Aim(size_t button) {
    buttons.at(button)->target = target;
    buttons.at(button)->message = std::string(message);
    buttons.at(button)->origin = buttonTexts.at(button)->node;
}

void SpinnerBoard::ShowButtons(bool show, const std::string& exception) const {
    for (const Ref<Node>& button : buttonObjects) {
        // Looks through the button's forms, not just the drawn one.
        const auto forms = button->GetAllInTree<RichText>();
        const bool holds = std::ranges::any_of(forms, [&](Ref<RichText> form) { return Written(form) == exception; });
        button->SetActive(holds ? !show : show);
    }
}

Ref<Node> SpinnerBoard::FindCorrect(const std::function<std::string(const std::string&)>& key,
                                    const std::string& wanted) const {
    const std::string wantedKey = key(wanted);
    Ref<Node> found;
    for (const Ref<Node>& button : buttonObjects) {
        for (const Ref<RichText>& form : button->GetAllInTree<RichText>()) {
            if (form->node->Active() && key(Written(form)) == wantedKey) {
                // Leaves the inner loop only, so if several buttons match, the last one is given.
                found = button;
                break;
            }
        }
    }
    return found;
}

void SpinnerBoard::MoveMatch(const Moves& moves, const std::string& model, Ref<RichText>& previousButton) {
    const auto match =
        std::ranges::find_if(buttonTexts, [&](Ref<RichText> form) { return Written(form) == Written(centerText); });
    if (previousButton) {
        const auto forms = previousButton->node->Parent()->GetAllInTree<RichText>();
        const auto shown = std::ranges::count_if(
            forms, [](Ref<RichText> form) { return form->node->Active() && !form->text.empty(); });
        // Emptied only while another filled form shows on that button, which would otherwise go
        // blank. The exchange forgets the form, so it isn't emptied twice.
        if (shown > 1) Write(std::exchange(previousButton, nullptr), "");
    }
    if (match == buttonTexts.end()) return;
    const std::string button = (*match)->node->Parent()->name;
    const auto move = moves.find(button);
    if (move == moves.end()) return;
    // "Text_3" gives 2, the third place in the button's row of moves.
    const int center = centerText->node->name.back() - '1';
    if (center < 0 || center > 3) return;
    const Ref<RichText> moved = (*match)->node->Parent()->Child(move->second.at(center))->Get<RichText>();
    Write(*match, "");
    Write(moved, model);
    previousButton = moved;
    // The number after the name's first three characters is the button's index. The press must now
    // come from the form that holds the model.
    buttons.at(std::stoi(button.substr(3)))->origin = moved->node;
}

Ref<Sprite> StartFlash(Ref<Node> owner, Ref<Node> button, std::string_view tween, std::function<void(float)> fade) {
    const Ref<Sprite> flash = button->Child("destello")->Get<Sprite>();
    // The tween only calls fade, from 0 to 1 in 0.1 seconds and back, until StopFlash is given the
    // same owner and name.
    Tween::Value(owner, 0, 1, std::move(fade),
                 {.time = 0.1f, .ease = Ease::Linear, .loop = Loop::PingPong, .name = std::string(tween)});
    flash->visible = true;
    return flash;
}

void StopFlash(Ref<Node> owner, Ref<Sprite> flash, std::string_view tween) {
    flash->visible = false;
    Tween::Stop(owner, tween);
}

void FadeFlash(Ref<Node> button, float show) {
    // A tick that comes while there is no button does nothing.
    if (!button) return;
    const Ref<Sprite> flash = button->Child("destello")->Get<Sprite>();
    flash->color = flash->color.WithAlpha(show);
}

}  // namespace quimbor

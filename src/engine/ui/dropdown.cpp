/*
 * Fills the list with one button for each option and keeps the choice only as the label's text.
 */
#include "engine/ui/dropdown.h"

#include "engine/input/button.h"

namespace quimbor {

QUIMBOR_COMPONENT(Dropdown);

void Dropdown::Declare(Schema& schema) {
    schema.Field("label", _label);
    schema.Field("list", _list);
    schema.Field("item", _item);
    schema.Message("Toggle", &Dropdown::Toggle);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // The first option is selected without calling onValueChanged.
    _label->text = _options.empty() ? "" : _options.front();
    const Ref<ScrollGrid> grid = _list->GetAllInTree<ScrollGrid>().at(0);
    grid->Clear();
    for (const std::string& option : _options) {
        const Ref<Node> entry = _item->Instantiate(grid->content);
        entry->GetAllInTree<RichText>().at(0)->text = option;
        // `option` is captured as a copy, so the button keeps its text when `_options` is
        // replaced.
        entry->Get<Button>()->onClick = [this, option] { Choose(option); };
    }
}

void Dropdown::Toggle() {
    _list->SetActive(!_list->ActiveSelf());
}

void Dropdown::Choose(const std::string& option) {
    _list->SetActive(false);
    // Choosing the present entry again closes the list but calls nothing.
    if (std::exchange(_label->text, option) != option && onValueChanged) onValueChanged();
}

}  // namespace quimbor

#pragma once

#include "engine/scene/prefab.h"
#include "engine/text/rich_text.h"
#include "engine/ui/scroll_grid.h"

namespace quimbor {

// A choice among texts. The Button on its node sends it "Toggle", and is its switch; so may one behind the open list.
class Dropdown : public Component {
public:
    // Called when a person chooses another entry.
    std::function<void()> onValueChanged;

    void Declare(Schema& schema) override;

    // Selects the first.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    // Empty when there are no options.
    const std::string& Selected() const { return _label->text; }

private:
    void Toggle();
    void Choose(const std::string& option);

    Ref<RichText> _label;
    // Active while open, with a ScrollGrid in it.
    Ref<Node> _list;
    // One entry: a Button with a RichText below it.
    PrefabRef _item;
    std::vector<std::string> _options;
};

}  // namespace quimbor

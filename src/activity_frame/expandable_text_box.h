#pragma once

#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"

namespace quimbor {

// A speech bubble that unrolls to the right, as far as its text needs, and rolls up by itself after ten seconds.
// Its node is the left edge, with the children TextBubbleBody (which holds Text, and masks it) and TextBubbleRightEdge.
// Its words show while it opens and closes, as far as it has unrolled.
class IExpandableTextBox : public Component {
public:
    // At the end of each opening, and at each tap on the open text.
    std::function<void()> OnExpansionCompletedCallback;
    // After that callback, at the end of an opening only.
    std::function<void()> onOpened;
    // As it starts to close, whatever the cause.
    std::function<void()> onClosing;

    void ExpandTextBubble();
    // Also moves while it opens. From then on it moves to (0, 0) whenever it closes.
    void ExpandTextBubble(Vec3 moveTo, bool isLocal);
    void CollapseTextBubble();
    // Looks closed at once.
    void Close();

    const std::string& Text() const { return _text->text; }
    void SetText(std::string text);

    // Neither opening nor closing.
    bool Can() const { return _can; }
    // From the start of an opening, and from its end, until the closing starts.
    bool Visible() const { return _textVisible; }
    bool Open() const { return _textBoxOpen; }

private:
    void OnCreate() override;
    void Update() override;
    void Opened();
    void ScaleBody(float width, std::string name, std::function<void()> then);
    void FollowBody();
    void ShowOutline();

    Ref<Sprite> _body;
    Ref<Node> _rightEdge;
    Ref<RichText> _text;
    bool _can = true;
    bool _textVisible = false;
    bool _textBoxOpen = false;
    float _expandedTime = 0;
    // Where it was before it last moved, if it ever did.
    std::optional<Vec3> _initialPos;
    bool _localMove = false;
    // Where the text begins, from the body's left end.
    float _textInset = 0;
};

}  // namespace quimbor

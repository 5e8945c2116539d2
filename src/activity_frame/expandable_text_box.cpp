#include "activity_frame/expandable_text_box.h"

#include "core/globals.h"
#include "engine/input/input.h"

namespace quimbor {
namespace {

constexpr float kExpandedTimeLimit = 10;
// Below this the body is too narrow to show a letter, and the text is not stretched to fit it.
constexpr float kLeastUnrolled = 0.01f;

}  // namespace

QUIMBOR_COMPONENT(IExpandableTextBox);

void IExpandableTextBox::OnCreate() {
    _body = node->Child("TextBubbleBody")->Get<Sprite>();
    _rightEdge = node->Child("TextBubbleRightEdge");
    _text = _body->node->Child("Text")->Get<RichText>();
    _textInset = _text->node->localPosition.x;
    _text->visible = false;
    ShowOutline();
    Close();
}

void IExpandableTextBox::Update() {
    if (_textVisible && (_expandedTime += Time::Delta()) >= kExpandedTimeLimit) CollapseTextBubble();
    if (_textBoxOpen && Input::Down() && _body->WorldBounds().Flat().Contains(Input::WorldPosition())) {
        _expandedTime = 0;
        if (OnExpansionCompletedCallback) OnExpansionCompletedCallback();
    }
}

void IExpandableTextBox::SetText(std::string text) {
    _text->size = Globals::FontSize();
    _text->text = std::move(text);
    _body->size = Vec2(_textInset + _text->PreferredSize().x, _body->Size().y);
    ShowOutline();
    FollowBody();
}

// A bubble with no words is not drawn at all, though it opens, calls back and closes as any other.
void IExpandableTextBox::ShowOutline() {
    const bool words = !_text->text.empty();
    node->Get<Sprite>()->visible = _body->visible = _rightEdge->Get<Sprite>()->visible = words;
}

void IExpandableTextBox::ExpandTextBubble(Vec3 moveTo, bool isLocal) {
    _localMove = isLocal;
    _initialPos = isLocal ? node->localPosition : node->Position();
    Tween::MoveTo(node, moveTo, {.local = isLocal, .name = "ExpandMove"});
    ExpandTextBubble();
}

void IExpandableTextBox::ExpandTextBubble() {
    _expandedTime = 0;
    _textVisible = true;
    _textBoxOpen = false;
    // The words unroll with the body, so that it never stands empty.
    _text->visible = true;
    ScaleBody(1, "ExpandScale", [this] { Opened(); });
}

void IExpandableTextBox::Opened() {
    _text->visible = true;
    if (OnExpansionCompletedCallback) OnExpansionCompletedCallback();
    // The listener may have closed it again.
    _textBoxOpen = _textVisible;
    if (_textBoxOpen && onOpened) onOpened();
}

void IExpandableTextBox::CollapseTextBubble() {
    _textBoxOpen = _textVisible = false;
    if (_initialPos) Tween::MoveTo(node, {0, 0}, {.local = _localMove, .name = "CollapseMove"});
    // The words roll up with the body and go with it.
    ScaleBody(0, "CollapseScale", [this] { _text->visible = false; });
    if (onClosing) onClosing();
}

void IExpandableTextBox::Close() {
    if (_initialPos && _localMove) node->localPosition = *_initialPos;
    if (_initialPos && !_localMove) node->SetPosition(*_initialPos);
    _body->node->localScale.x = 0;
    _text->visible = false;
    FollowBody();
}

void IExpandableTextBox::ScaleBody(float width, std::string name, std::function<void()> then) {
    _can = false;
    const auto complete = [this, then] {
        _can = true;
        then();
    };
    Tween::ScaleTo(_body->node, {width, 1},
                   {.name = std::move(name), .onStep = [this] { FollowBody(); }, .onComplete = complete});
}

// The right edge rides on the body's end. The text keeps its own size and place, and the body's mask shows only as
// much of it as the body covers.
void IExpandableTextBox::FollowBody() {
    const float unrolled = _body->node->localScale.x;
    _rightEdge->localPosition.x = _body->Size().x * unrolled;
    const bool squashed = unrolled < kLeastUnrolled;
    _text->node->localScale.x = squashed ? 1 : 1 / unrolled;
    _text->node->localPosition.x = squashed ? _textInset : _textInset / unrolled;
}

}  // namespace quimbor

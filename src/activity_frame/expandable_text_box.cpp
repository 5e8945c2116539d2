#include "activity_frame/expandable_text_box.h"

#include "core/globals.h"
#include "engine/input/input.h"

namespace quimbor {
namespace {

constexpr float kExpandedTimeLimit = 10;

}  // namespace

QUIMBOR_COMPONENT(IExpandableTextBox);

void IExpandableTextBox::OnCreate() {
    _body = node->Child("TextBubbleBody")->Get<Sprite>();
    _rightEdge = node->Child("TextBubbleRightEdge");
    _text = _body->node->Child("Text")->Get<RichText>();
    _text->visible = false;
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
    _body->size = Vec2(_text->node->localPosition.x + _text->PreferredSize().x, _body->Size().y);
    PlaceRightEdge();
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
    _textBoxOpen = _textVisible = _text->visible = false;
    if (_initialPos) Tween::MoveTo(node, {0, 0}, {.local = _localMove, .name = "CollapseMove"});
    ScaleBody(0, "CollapseScale", [] {});
    if (onClosing) onClosing();
}

void IExpandableTextBox::Close() {
    if (_initialPos && _localMove) node->localPosition = *_initialPos;
    if (_initialPos && !_localMove) node->SetPosition(*_initialPos);
    _body->node->localScale.x = 0;
    PlaceRightEdge();
}

void IExpandableTextBox::ScaleBody(float width, std::string name, std::function<void()> then) {
    _can = false;
    const auto complete = [this, then] {
        _can = true;
        then();
    };
    Tween::ScaleTo(_body->node, {width, 1},
                   {.name = std::move(name), .onStep = [this] { PlaceRightEdge(); }, .onComplete = complete});
}

void IExpandableTextBox::PlaceRightEdge() {
    _rightEdge->localPosition.x = _body->Size().x * _body->node->localScale.x;
}

}  // namespace quimbor

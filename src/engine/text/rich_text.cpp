#include "engine/text/rich_text.h"

namespace quimbor {

struct RichText::State {
    std::vector<TextCharacter> characters;
    std::vector<TextWord> words;
};

RichText::RichText() : _state(std::make_unique<State>()) {}
RichText::~RichText() = default;

void RichText::Declare(Schema& schema) {
    Renderer::Declare(schema);
    schema.Field("text", text);
    schema.Field("font", font);
    schema.Field("size", size);
    schema.Field("sizeScale", sizeScale);
    schema.Field("color", color);
    schema.Field("box", box);
    schema.Field("pivot", pivot);
    schema.Field("align", align);
    schema.Field("verticalAlign", verticalAlign);
    schema.Field("wrap", wrap);
    schema.Field("autoSize", autoSize);
    schema.Field("minSize", minSize);
    schema.Field("lineSpacing", lineSpacing);
    schema.Field("letterSpacing", letterSpacing);
    schema.Field("wordSpacing", wordSpacing);
    schema.Field("sprites", sprites);
    schema.Field("spriteScale", spriteScale);
    schema.Field("plain", plain);
    schema.Field("maxVisibleCharacters", maxVisibleCharacters);
    schema.Field("alpha", alpha);
}

std::span<const TextCharacter> RichText::Characters() {
    return _state->characters;
}
std::span<const TextWord> RichText::Words() {
    return _state->words;
}
const TextCharacter& RichText::Character(int index) {
    return _state->characters.at(index);
}
const TextWord& RichText::Word(int index) {
    return _state->words.at(index);
}
int RichText::LineCount() {
    return 0;
}
std::string RichText::PlainText() {
    return text;
}
void RichText::Paint(int, Color) {}
void RichText::PaintWord(int, Color) {}
void RichText::PaintAll(Color) {}
void RichText::SetCharacterAlpha(int, float) {}
void RichText::SetCorners(int, const std::array<Vec3, 4>&) {}
void RichText::ForceLayout() {}
int RichText::CharacterAt(Vec2, bool) {
    return -1;
}
int RichText::WordAt(Vec2) {
    return -1;
}
Rect RichText::CharacterRect(int) {
    return {};
}
Rect RichText::WordRect(int) {
    return {};
}
std::vector<Ref<Node>> RichText::InlineSprites() {
    return {};
}
Vec2 RichText::PreferredSize() {
    return {};
}
float RichText::DrawnSize() {
    return size;
}
bool RichText::Overflows() {
    return false;
}
Rect RichText::BoxRect() {
    return {};
}
Rect RichText::LocalRect() {
    return {};
}
void RichText::Draw(Painter&) {}
void RichText::LateUpdate() {}

void Read(const Data& data, Font& font) {
    font = data.Choose<Font>({{"print", Font::Print}, {"cursive", Font::Cursive}});
}

void Read(const Data& data, Align& align) {
    align = data.Choose<Align>(
        {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}, {"justified", Align::Justified}});
}

void Read(const Data& data, VerticalAlign& align) {
    using enum VerticalAlign;
    align = data.Choose<VerticalAlign>({{"top", Top}, {"middle", Middle}, {"bottom", Bottom}, {"baseline", Baseline}});
}

QUIMBOR_COMPONENT(RichText);

}  // namespace quimbor

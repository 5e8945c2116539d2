/*
 * Paints a text, or a row of sprites, up to a fraction of its length, and takes the paint off
 * again. SetProgress is the way in: it hands the fraction to the subclass's PaintUpTo and restarts
 * a clock, which Update runs down to clear the paint where there is a limit. Follow calls it once
 * a frame with the share of the clip that has been played. The text classes turn the fraction into
 * a count of characters, using a total that UpdateTotalLength takes whenever texts are set, and
 * then either rewrite the text with a colour tag or colour its characters.
 */
#include "karaoke/simple_karaoke.h"

#include "engine/collision/collider.h"
#include "engine/text/markup.h"
#include "karaoke/subtitle_reader.h"
#include "support/unicode.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

// Counts characters rather than bytes: "niño" is 4 long, though it takes 5 bytes in UTF-8.
int Length(const std::string& text) {
    return static_cast<int>(ToUtf32(text).size());
}

}  // namespace

QUIMBOR_COMPONENT(ISimpleKaraokeTMP);
QUIMBOR_COMPONENT(ISimpleKaraokeTMPSprite);
QUIMBOR_COMPONENT(ISimpleKaraokeTMPSpriteDropZone);
QUIMBOR_COMPONENT(ISimpleKaraokeTMPSpecialCursive);
QUIMBOR_COMPONENT(ISimpleKaraokeTMPUGUI);
QUIMBOR_COMPONENT(ISimpleKaraokeSprite);

void ProgressKaraoke::SetProgress(float progress) {
    PaintUpTo(Clamp01(progress));
    // Each new progress restarts the clock, so nothing is cleared while calls keep coming within
    // the limit.
    _tintTime = 0;
    reset = true;
}

void ProgressKaraoke::UndoColoring() {
    reset = false;
    Clear();
}

Routine<> ProgressKaraoke::Follow(Ref<AudioSource> source, AudioClipRef clip, std::optional<float> undoAfter) {
    const float length = source->Play(clip);
    // The position goes back to 0 when the clip ends, while a sound laid over it may still be playing.
    for (float reached = 0; length > 0 && source->IsPlaying() && source->Position() >= reached;) {
        reached = source->Position();
        SetProgress(reached / length);
        co_await NextFrame();
    }
    // The last frame of the loop mostly falls short of the end, so the rest is painted here. A
    // clip of length 0 skips the loop and is painted whole at once.
    SetProgress(1);
    if (!undoAfter) co_return;
    co_await Seconds(*undoAfter);
    UndoColoring();
}

void ProgressKaraoke::Update() {
    // The order of the tests matters: the clock advances only while something is painted and there
    // is a limit.
    if (reset && _tintTimeLimit && (_tintTime += Time::Delta()) >= *_tintTimeLimit) UndoColoring();
}

void Read(const Data& data, ColoringType& type) {
    type = data.Choose<ColoringType>({{"Tag", ColoringType::Tag}, {"Vertex", ColoringType::Vertex}});
}

void ISimpleKaraokeTMP::Declare(Schema& schema) {
    ProgressKaraoke::Declare(schema);
    schema.Field("coloringType", coloringType);
}

void ISimpleKaraokeTMP::OnCreate() {
    // A text may have been set before the node was ever active.
    if (!_myTexts.empty()) return;
    std::vector<std::string> shown;
    for (const Ref<RichText>& text : TextObjects()) shown.push_back(text->text);
    SetTexts(std::move(shown));
}

std::vector<Ref<RichText>> ISimpleKaraokeTMP::TextObjects() const {
    // The node's own text has to come first, as index 0 is the one that the single-text painting
    // uses.
    std::vector<Ref<RichText>> texts = {node->Get<RichText>()};
    for (const Ref<Node>& child : node->Children()) {
        if (const Ref<RichText> text = child->TryGet<RichText>()) texts.push_back(text);
    }
    return texts;
}

void ISimpleKaraokeTMP::SetText(std::string text) {
    _myText = text;
    SetTexts({std::move(text)});
}

void ISimpleKaraokeTMP::SetTexts(std::vector<std::string> texts) {
    _myTexts = std::move(texts);
    UpdateTotalLength();
}

void ISimpleKaraokeTMP::UpdateTotalLength() {
    const std::vector<Ref<RichText>> texts = TextObjects();
    _totalLength = 0;
    for (size_t i = 0; i < _myTexts.size(); ++i) {
        // There may be fewer strings than text objects, but not more: at() then throws.
        const Ref<RichText> shown = texts.at(i);
        shown->text = _myTexts.at(i) = Unescaped(_myTexts.at(i));
        shown->ForceLayout();
        // Measured in the unit the painting uses: characters of the stored string for Tag,
        // laid-out characters for Vertex. The layout is forced first so that the count belongs to
        // the new text, and coloringType has to be settled before this runs.
        _totalLength += coloringType == ColoringType::Tag ? Length(_myTexts.at(i)) : shown->CharacterCount();
    }
}

void ISimpleKaraokeTMP::SetNormalTextColor(Color color) {
    for (const Ref<RichText>& text : TextObjects()) text->color = color;
}

void ISimpleKaraokeTMP::PaintUpTo(float progress) {
    if (_totalLength == 0) return;
    // Rounded down: half of 9 characters paints 4. With no characters the return above also spares
    // ColorTagString from asking for a first text that may not exist.
    const int count = static_cast<int>(progress * static_cast<float>(_totalLength));
    if (coloringType == ColoringType::Tag) return ColorTagString(count);
    ColorCharacterVertex(count);
}

void ISimpleKaraokeTMP::ColorCharacterVertex(int count) {
    const Ref<RichText> text = node->Get<RichText>();
    // The count is a share of all the texts together, so it can exceed what the node's own text
    // has.
    for (int i = 0; i < std::min(count, text->CharacterCount()); ++i) ColorAt(i, karaokeTextColor);
}

void ISimpleKaraokeTMP::ColorTagString(int count) {
    // Begins from the stored string each time, so colour tags do not pile up in the text.
    node->Get<RichText>()->text = ColorBeginning(_myTexts.at(0), count, karaokeTextColor);
}

void ISimpleKaraokeTMP::ColorAll(Color color) {
    for (size_t i = 0; const Ref<RichText>& text : TextObjects()) {
        if (coloringType == ColoringType::Vertex) {
            for (int index = 0; index < text->CharacterCount(); ++index) ColorCharacterVertexAt(*text, index, color);
        } else if (i < _myTexts.size()) {
            text->text = ColorBeginning(_myTexts.at(i), Length(_myTexts.at(i)), color);
        }
        ++i;
    }
}

void ISimpleKaraokeTMP::Clear() {
    // Goes through ColorCharacterVertexAt like the painting, so a subclass that leaves pictures
    // alone does so here too. The children's texts also take the colour of the node's own.
    if (coloringType == ColoringType::Vertex) return ColorAll(NormalTextColor());
    for (size_t i = 0; i < _myTexts.size(); ++i) TextObjects().at(i)->text = _myTexts.at(i);
}

void ISimpleKaraokeTMPSprite::OnCreate() {
    // Set again because the declared field can replace the constructor's choice, and before the
    // base's OnCreate, which counts the texts by it.
    coloringType = ColoringType::Vertex;
    ISimpleKaraokeTMP::OnCreate();
}

void ISimpleKaraokeTMPSprite::ColorCharacterVertexAt(RichText& text, int charIndex, Color color) {
    if (!text.Character(charIndex).isSprite) text.Paint(charIndex, color);
}

void ISimpleKaraokeTMPSpriteDropZone::UpdateTotalLength() {
    ISimpleKaraokeTMPSprite::UpdateTotalLength();
    // Gathered anew at each change of text, after the base has laid the texts out. GetOrAdd below
    // keeps a picture seen before from getting a second collider.
    _dropZones.clear();
    for (const Ref<RichText>& text : TextObjects())
        std::ranges::copy(text->InlineSprites(), std::back_inserter(_dropZones));
    for (const Ref<Node>& zone : _dropZones) {
        zone->tag = kDropZoneTag;
        zone->GetOrAdd<BoxCollider>();
    }
}

void ISimpleKaraokeTMPSpecialCursive::ColorTagString(int count) {
    const std::u32string text = ToUtf32(Text());
    // In "_a_b" a count of 3 would end on the second stroke, so it becomes 4 and takes in the b.
    const bool endsInStroke = count > 0 && count <= std::ssize(text) && text.at(count - 1) == U'_';
    ISimpleKaraokeTMP::ColorTagString(count + endsInStroke);
}

void ISimpleKaraokeTMPUGUI::ColorTagString(int count) {
    // With texts of 10 and 5 characters, a count of 12 paints the first whole and leaves 2 for the
    // second. A count of 4 falls to -6 after the first text, and the loop ends without touching
    // the second.
    for (size_t i = 0; i < Texts().size() && count >= 0; count -= Length(Texts().at(i++))) {
        TextObjects().at(i)->text = ColorBeginning(Texts().at(i), count, karaokeTextColor);
    }
}

std::vector<Ref<Sprite>> ISimpleKaraokeSprite::Sprites() const {
    std::vector<Ref<Sprite>> sprites;
    for (const Ref<Node>& child : node->Children()) {
        if (const Ref<Sprite> sprite = child->TryGet<Sprite>()) sprites.push_back(sprite);
    }
    return sprites;
}

std::string ISimpleKaraokeSprite::Text() const {
    std::string text;
    for (const Ref<Sprite>& sprite : Sprites()) text += sprite->Name();
    return text;
}

void ISimpleKaraokeSprite::ColorAll(Color color) {
    for (const Ref<Sprite>& sprite : Sprites()) sprite->color = color;
}

void ISimpleKaraokeSprite::ColorCharacterSprite(float progress) {
    const int count = static_cast<int>(Sprites().size());
    // The sprite being reached is painted too: of 4 sprites, progress 0 paints one and 0.5 paints
    // three. The cap keeps progress 1 within the row, and with no sprites last is -1 and nothing
    // is painted.
    const int last = std::min(static_cast<int>(progress * static_cast<float>(count)), count - 1);
    for (int i = 0; i <= last; ++i) ColorCharacterSpriteAt(i, karaokeTextColor);
}

}  // namespace quimbor

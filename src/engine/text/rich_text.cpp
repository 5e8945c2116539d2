/*
 * Lays out a marked-up text, draws it from the pages of the glyph atlas and answers questions
 * about its characters and words. Layout() is the centre: it rebuilds the cached layout only when
 * the format differs from the one last laid out, and painting, hit tests and drawing go through
 * it. Painting writes into that cache, so a rebuild discards it. Pictures are child nodes with an
 * InlineSprite, which PlaceSprites creates, reuses and hides to match the layout.
 */
#include "engine/text/rich_text.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// Marks a child that shows one of its parent text's pictures. It remembers what the text last asked of the sprite, so
// that game code may hide or tint the sprite itself.
class InlineSprite : public Component {
public:
    // Declared so that a clone keeps them with its sprite. If a hidden sprite's copy began with
    // _shown true, a later request to show it would look like no change and leave it hidden.
    void Declare(Schema& schema) override {
        schema.Field("shown", _shown);
        schema.Field("alpha", _alpha);
    }

    void Show(const PictureRef& picture, const TextCharacter& character) {
        const Ref<Sprite> sprite = node->Get<Sprite>();
        if (sprite->GetPicture() != picture) sprite->SetPicture(picture);
        const auto& corners = character.corners;
        // Corners run from the bottom left through the top left and top right to the bottom right,
        // so 0 to 3 is the width and 0 to 1 the height.
        sprite->size = Vec2(glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1]));
        node->localPosition = character.Center();
        node->SetActive(true);
    }

    void Follow(const RichText& text, bool shown, float alpha) {
        const Ref<Sprite> sprite = node->Get<Sprite>();
        sprite->layer = text.layer;
        sprite->order = text.order;
        if (std::exchange(_shown, shown) != shown) sprite->visible = shown;
        if (std::exchange(_alpha, alpha) != alpha) sprite->color.a = alpha;
    }

private:
    bool _shown = true;
    float _alpha = 1;
};

QUIMBOR_COMPONENT(InlineSprite);

// The value at a place between four corners, from (0, 0) at the bottom left to (1, 1).
Vec3 Between(const std::array<Vec3, 4>& corners, Vec2 place) {
    return glm::mix(glm::mix(corners[0], corners[3], place.x), glm::mix(corners[1], corners[2], place.x), place.y);
}

void AddGlyph(Mesh& mesh, const PlacedGlyph& glyph, const GlyphAtlas::Glyph& raster, const TextCharacter& character,
              float alpha) {
    // The raster's place is in ems, and the glyph's size turns it into the text's units.
    const Rect place{glyph.origin + raster.place.min * glyph.size, glyph.origin + raster.place.max * glyph.size};
    mesh.AddQuad(place, {}, raster.uv);
    const auto quad = std::span(mesh.vertices).last<4>();
    for (size_t i = 0; i < quad.size(); ++i) {
        // Each vertex is expressed as a fraction of the glyph's frame and then placed between the
        // character's corners, so moved corners bend the glyph with them. The middle of the frame,
        // (0.5, 0.5), lands in the middle of the corners. A vertex outside the frame lands outside
        // them in proportion, as mix does not clamp.
        quad[i].position = Between(character.corners, (Vec2(quad[i].position) - glyph.frame.min) / glyph.frame.Size());
        quad[i].color = character.colors[i].WithAlpha(character.colors[i].a * alpha);
    }
}

// Leaves the mesh empty for the next batch, and draws nothing if it was empty already.
void Flush(Painter& painter, Mesh& mesh, const Texture* texture) {
    if (!mesh.indices.empty()) painter.Draw(mesh, texture);
    mesh.vertices.clear();
    mesh.indices.clear();
}

}  // namespace

struct RichText::State {
    // The format that `layout` was made from. Empty forces a new layout.
    std::optional<TextFormat> laidOut;
    TextLayout layout;
    bool spritesStale = true;
    std::vector<Ref<InlineSprite>> sprites;
    Mesh mesh;
};

RichText::RichText() : _state(std::make_unique<State>()) {}
// Defined here because the unique_ptr can delete State only where the type is complete.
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

TextLayout& RichText::Layout() {
    const TextFormat& format = *this;
    // The whole format is compared, so its fields can be set directly without telling the text.
    // After a rebuild, earlier paint and corners are gone, and spans or references from
    // Characters, Words, Character and Word no longer hold.
    if (_state->laidOut != format) {
        _state->layout = LayOutText(format);
        _state->laidOut = format;
        _state->spritesStale = true;
    }
    return _state->layout;
}

void RichText::ForceLayout() {
    _state->laidOut.reset();
    PlaceSprites();
}

std::span<const TextCharacter> RichText::Characters() {
    return Layout().characters;
}

std::span<const TextWord> RichText::Words() {
    return Layout().words;
}

const TextCharacter& RichText::Character(int index) {
    return Layout().characters.at(index);
}

const TextWord& RichText::Word(int index) {
    return Layout().words.at(index);
}

int RichText::LineCount() {
    return Layout().lineCount;
}

std::string RichText::PlainText() {
    std::string shown;
    for (const TextCharacter& character : Characters()) shown += ToUtf8(character.character);
    return shown;
}

void RichText::Paint(int index, Color paint) {
    Layout().characters.at(index).colors.fill(paint);
}

void RichText::PaintWord(int wordIndex, Color paint) {
    const TextWord& word = Word(wordIndex);
    // `last` is part of the word.
    for (int i = word.first; i <= word.last; ++i) Paint(i, paint);
}

void RichText::PaintAll(Color paint) {
    for (TextCharacter& character : Layout().characters) character.colors.fill(paint);
}

void RichText::SetCharacterAlpha(int index, float characterAlpha) {
    // For a picture the alpha of the first corner counts, which PlaceSprites hands on to its
    // sprite.
    for (Color& corner : Layout().characters.at(index).colors) corner.a = characterAlpha;
}

void RichText::SetCorners(int index, const std::array<Vec3, 4>& corners) {
    TextCharacter& character = Layout().characters.at(index);
    character.corners = corners;
    // Glyphs read their corners at each Draw, but a picture's child node has to be placed again.
    // The |= keeps a flag that is already set.
    _state->spritesStale |= character.isSprite;
}

int RichText::CharacterAt(Vec2 worldPoint, bool visibleOnly) {
    const Vec2 point = node->ToLocal({worldPoint, node->Position().z});
    const auto characters = Characters();
    if (!WorldBounds().Flat().Contains(worldPoint)) return -1;
    const auto hit = std::ranges::find_if(characters, [&](const TextCharacter& character) {
        // The test uses the cell from the layout, so a character moved with SetCorners is still
        // hit at its original place.
        return (character.visible || !visibleOnly) && character.cell.Contains(point);
    });
    return hit == characters.end() ? -1 : static_cast<int>(hit - characters.begin());
}

int RichText::WordAt(Vec2 worldPoint) {
    const int index = CharacterAt(worldPoint);
    const auto words = Words();
    // A hit between words gives -1: with words at 0 to 4 and 6 to 9, character 5 belongs to
    // neither. A miss, where the index is -1, matches no word.
    const auto hit =
        std::ranges::find_if(words, [&](const TextWord& word) { return word.first <= index && index <= word.last; });
    return hit == words.end() ? -1 : static_cast<int>(hit - words.begin());
}

int RichText::CharacterNear(Vec2 worldPoint, float least) {
    std::vector<int> indices;
    std::vector<Rect> cells;
    for (int index = 0; index < CharacterCount(); ++index) {
        if (!Character(index).visible) continue;
        indices.push_back(index);
        cells.push_back(CharacterRect(index));
    }
    const std::optional<std::size_t> near = TargetWithinReach(worldPoint, cells, least);
    // `near` counts visible characters only, and `indices` leads back to the text. If just
    // characters 0 and 2 are visible, a near of 1 means character 2.
    return near ? indices[*near] : -1;
}

int RichText::WordNear(Vec2 worldPoint, float least) {
    std::vector<Rect> rects;
    for (int index = 0; index < WordCount(); ++index) rects.push_back(WordRect(index));
    const std::optional<std::size_t> near = TargetWithinReach(worldPoint, rects, least);
    return near ? static_cast<int>(*near) : -1;
}

Rect RichText::CharacterRect(int index) {
    return Bounds::Of(Character(index).cell).Transformed(node->WorldMatrix()).Flat();
}

Rect RichText::WordRect(int wordIndex) {
    const Rect first = CharacterRect(Word(wordIndex).first);
    const Rect last = CharacterRect(Word(wordIndex).last);
    // Both corners are compared because a turned or mirrored node can put the last character to
    // the left of the first.
    return {glm::min(first.min, last.min), glm::max(first.max, last.max)};
}

Vec2 RichText::PreferredSize() {
    return Layout().extent.Size();
}

float RichText::DrawnSize() {
    return Layout().drawnSize;
}

bool RichText::Overflows() {
    return Layout().overflows;
}

Rect RichText::BoxRect() {
    return Layout().box;
}

Rect RichText::LocalRect() {
    return Layout().extent;
}

std::vector<Ref<Node>> RichText::InlineSprites() {
    PlaceSprites();
    std::vector<Ref<Node>> nodes;
    for (const Ref<InlineSprite>& sprite : _state->sprites) {
        if (sprite) nodes.push_back(sprite->node);
    }
    return nodes;
}

// A text without pictures is left alone until it is drawn or asked about.
void RichText::LateUpdate() {
    // The first test matters once the pictures have been taken out of the text: their child nodes
    // still have to be hidden.
    if (!_state->sprites.empty() || text.find("<sprite") != text.npos) PlaceSprites();
}

void RichText::PlaceSprites() {
    const TextLayout& layout = Layout();
    auto& shown = _state->sprites;
    if (std::exchange(_state->spritesStale, false)) {
        shown.clear();
        // The list is gathered afresh from the children, which picks up those that came with a
        // clone and forgets those that were destroyed.
        for (const Ref<Node>& child : node->Children()) {
            if (const auto sprite = child->TryGet<InlineSprite>()) shown.push_back(sprite);
        }
        while (shown.size() < layout.pictures.size()) {
            const Ref<Node> child = Scene::Create(fmt::format("InlineSprite{}", shown.size()), node);
            child->Add<Sprite>();
            shown.push_back(child->Add<InlineSprite>());
        }
        // Spare children are switched off rather than destroyed. Going from three pictures to one
        // leaves two of them asleep, and Show wakes a child that is used again.
        for (; shown.size() > layout.pictures.size(); shown.pop_back()) shown.back()->node->SetActive(false);
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i]->Show(layout.pictures[i].picture, layout.characters[layout.pictures[i].character]);
        }
    }
    // Runs on each call, since visibility, alpha and layer can change without a new layout. By now
    // there is one entry for each picture, though game code may have destroyed the sprite behind
    // it.
    for (size_t i = 0; i < shown.size(); ++i) {
        const int index = layout.pictures[i].character;
        const float opacity = alpha * layout.characters[index].colors[0].a;
        if (shown[i]) shown[i]->Follow(*this, visible && index < maxVisibleCharacters, opacity);
    }
}

void RichText::Draw(Painter& painter) {
    const TextLayout& layout = Layout();
    Mesh& mesh = _state->mesh;
    for (const TextMark& mark : layout.marks) {
        // Marks are skipped one at a time, so their order does not matter here.
        if (mark.character >= maxVisibleCharacters || mark.color.a == 0) continue;
        mesh.AddQuad(layout.characters[mark.character].cell, mark.color.WithAlpha(mark.color.a * alpha));
    }
    // Marks have no texture and go out before the glyphs, so they lie behind them.
    Flush(painter, mesh, nullptr);

    const Vec3 scale = glm::abs(node->WorldScale());
    // The larger axis decides, so that a glyph under uneven scale is not rasterised too small. At
    // 50 pixels per unit a scale of (1, -2) gives 100.
    const float pixelsPerUnit = painter.PixelsPerUnit() * std::max(scale.x, scale.y);
    const Texture* page = nullptr;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Stopping here relies on the glyphs being in the order of their characters.
        if (glyph.character >= maxVisibleCharacters) break;
        const auto raster = TheService<GlyphAtlas>().Get(font, glyph.id, glyph.size * pixelsPerUnit);
        if (!raster.texture) continue;
        // The quads gathered so far belong to the old page, which exchange hands to Flush while
        // `page` moves on to the new one. At the first glyph the mesh is empty and nothing is
        // drawn.
        if (raster.texture != page) Flush(painter, mesh, std::exchange(page, raster.texture));
        AddGlyph(mesh, glyph, raster, layout.characters[glyph.character], alpha);
    }
    // The last page's quads are still waiting, as the loop flushes only on a change of page.
    Flush(painter, mesh, page);
}

// Schema::Field picks this overload, like the two below, by the type of the field. The strings are
// the spellings used in data, so renaming one breaks the data that uses it.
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

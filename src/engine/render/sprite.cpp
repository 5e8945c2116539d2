/*
 * Turns a picture or texture into a mesh of quads around the node. The setters resolve a name or
 * key to a loaded picture; when a scene is read, the fields come first and the picture is loaded
 * after them. Draw cuts each axis on its own into spans, stretched, nine-sliced or repeated, and
 * makes a quad for each pair of row and column. LocalRect and Draw both start from Size, so that
 * the bounds enclose what is drawn.
 */
#include "engine/render/sprite.h"

namespace quimbor {
namespace {

// A stretch of one axis of the sprite, from its left or bottom edge, and the part of the picture (0 to 1) shown there.
struct Span {
    float from, to;
    float pictureFrom, pictureTo;
};
using Spans = std::vector<Span>;

// Edges keep their length until together they exceed the sprite, and then shrink alike. With a
// natural length of 30, edges of 10 and a length of 10, squeeze is 0.5: the edges take 5 each and
// the middle is empty.
Spans Sliced(float length, float natural, float lead, float trail) {
    if (lead + trail <= 0) return {{0, length, 0, 1}};
    const float squeeze = std::min(1.0f, length / (lead + trail));
    const float middleFrom = lead * squeeze;
    const float middleTo = length - trail * squeeze;
    return {{0, middleFrom, 0, lead / natural},
            {middleFrom, middleTo, lead / natural, 1 - trail / natural},
            {middleTo, length, 1 - trail / natural, 1}};
}

// The picture, `shown` long, every `period` from the start.
Spans Repeated(float length, float period, float shown, float offset) {
    Spans spans;
    // Starts up to one period before 0, so that a scrolled copy enters cut off. With length 100,
    // period and shown 40 and offset 0.25, copies start at -10, 30 and 70, and the first shows
    // 0.25 to 1 of the picture.
    for (float start = -glm::fract(offset) * period; start < length; start += period) {
        const float from = std::max(start, 0.0f);
        const float to = std::min(start + shown, length);
        if (from < to) spans.push_back({from, to, (from - start) / shown, (to - start) / shown});
    }
    return spans;
}

std::string_view LastName(std::string_view key) {
    if (key.ends_with(Picture::kKind.extension)) key.remove_suffix(Picture::kKind.extension.size());
    return key.substr(key.rfind('/') + 1);
}

}  // namespace

QUIMBOR_COMPONENT(Sprite);

void Sprite::SetSprite(std::string_view name) {
    // Both are copied before SetImage changes the key, from which the folder may come, and _name,
    // which `name` may be a view of.
    std::string collection = Collection();
    std::string spelling(name);
    SetImage(name.empty() ? "" : KeyOf(name));
    _name = std::move(spelling);
    // An emptied key no longer tells the folder, so it is kept for later names.
    if (!_picture) _collection = std::move(collection);
}

void Sprite::SetImage(std::string_view key) {
    // A key read from a scene is already in _key, so a missing picture must also cause loading.
    // When loading throws, key and name stay as they were.
    if (key != _key || !_picture) _picture = key.empty() ? nullptr : Assets::Load<Picture>(key);
    _key = key;
    _name = LastName(_key);
}

void Sprite::SetPicture(PictureRef picture) {
    _key = picture ? picture->key : "";
    _name = LastName(_key);
    _picture = std::move(picture);
}

bool Sprite::HasSprite(std::string_view name) const {
    return Assets::Exists<Picture>(KeyOf(name));
}

std::string Sprite::Collection() const {
    const size_t slash = _key.rfind('/');
    return !_collection.empty() || slash == _key.npos ? _collection : _key.substr(0, slash);
}

std::string Sprite::KeyOf(std::string_view name) const {
    const std::string folder = Collection();
    return folder + (folder.empty() || folder.ends_with('/') ? "" : "/") + std::string(name);
}

Vec2 Sprite::NaturalSize() const {
    if (texture) return {texture->Width(), texture->Height()};
    return _picture ? _picture->Size() : Vec2(0);
}

Vec2 Sprite::Size() const {
    const Vec2 natural = NaturalSize();
    if (!size) return natural;
    if (natural.x == 0 || natural.y == 0) return *size;
    // A natural 200 by 100 with size (0, 50) becomes 100 by 50.
    if (size->x == 0) return natural * (size->y / natural.y);
    if (size->y == 0) return natural * (size->x / natural.x);
    return *size;
}

void Sprite::Declare(Schema& schema) {
    Renderer::Declare(schema);
    schema.Field("image", _key);
    schema.Field("collection", _collection);
    schema.Field("sprite", _name);
    schema.Field("color", color);
    schema.Field("size", size);
    schema.Field("pivot", pivot);
    schema.Field("flipX", flipX);
    schema.Field("flipY", flipY);
    schema.Field("border", border);
    schema.Field("tiled", tiled);
    schema.Field("period", period);
    schema.Field("offset", offset);
    schema.AfterFields([this] { LoadDeclaredPicture(); });
}

void Sprite::LoadDeclaredPicture() {
    if (!_key.empty()) {
        SetImage(_key);
    } else if (!_name.empty()) {
        SetSprite(_name);
    }
}

Rect Sprite::LocalRect() {
    // Must agree with `place` in Draw: pivot 0.2 on a width of 100 spans -20 to 80, and flipped
    // -80 to 20.
    const Vec2 anchor(flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y);
    return {-anchor * Size(), (1.0f - anchor) * Size()};
}

void Sprite::Draw(Painter& painter) {
    const Texture* source = texture ? texture.get() : _picture ? &_picture->texture : nullptr;
    const Vec2 length = Size();
    if (color.a <= 0 || length.x <= 0 || length.y <= 0 || (!source && !_collection.empty())) return;

    const Vec2 natural = source ? NaturalSize() : length;
    const auto spans = [&](int axis) {
        if (tiled) return Repeated(length[axis], period.value_or(natural)[axis], natural[axis], offset[axis]);
        // The whole stretched length is one period here, so a scrolled sprite ignores its border.
        if (offset[axis] != 0) return Repeated(length[axis], length[axis], length[axis], offset[axis]);
        return Sliced(length[axis], natural[axis], border.min[axis], border.max[axis]);
    };
    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    const auto place = [&](float x, float y) { return (Vec2(x, y) - pivot * length) * mirror; };

    const Spans columns = spans(0), rows = spans(1);
    Mesh mesh;
    mesh.vertices.reserve(4 * rows.size() * columns.size());
    mesh.indices.reserve(6 * rows.size() * columns.size());
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // Rows count up from the bottom, texture coordinates down from the top.
            mesh.AddQuad({place(column.from, row.from), place(column.to, row.to)}, color,
                         {{column.pictureFrom, 1 - row.pictureTo}, {column.pictureTo, 1 - row.pictureFrom}});
        }
    }
    painter.Draw(mesh, source);
}

}  // namespace quimbor

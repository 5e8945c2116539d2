#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace quimbor {

// Shows a picture, on both of its sides. A collection is a folder of pictures, and a sprite's name is that of its
// picture in the folder.
class Sprite : public Renderer {
public:
    Color color;
    // In world units. With none it is the picture's own; an axis given as 0 keeps the picture's proportions.
    std::optional<Vec2> size;
    // The point of the picture that lies on the node, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    bool flipX = false;
    bool flipY = false;
    // Nine-slice: these widths of the picture's left and bottom (min) and right and top (max) edges are not stretched.
    Rect border;
    // Repeats the picture to fill the size.
    bool tiled = false;
    // How far apart the tiled picture repeats, in world units, with nothing drawn between: a few marks on a plain
    // ground then change only where they are. With none it repeats at its own size.
    std::optional<Vec2> period;
    // Scrolls the picture, which wraps round. 1 is its whole width or height, or the period.
    Vec2 offset{0};
    // Shown in place of the picture, one pixel to a unit: a painting, a camera's target.
    std::shared_ptr<const Texture> texture;

    // Both throw when there is no such picture, and show nothing for an empty text.
    void SetSprite(std::string_view name);
    void SetImage(std::string_view key);
    void SetPicture(PictureRef picture);
    bool HasSprite(std::string_view name) const;

    // As it was spelled when it was set.
    const std::string& Name() const { return _name; }
    const std::string& Key() const { return _key; }
    const PictureRef& GetPicture() const { return _picture; }
    // The folder that was given, or else that of the picture shown.
    std::string Collection() const;
    void SetCollection(std::string folder) { _collection = std::move(folder); }

    // As drawn, before the node's scale.
    Vec2 Size() const;

    void Declare(Schema& schema) override;
    Rect LocalRect() override;
    // With neither picture nor texture nor collection, a sprite that has a size is a plain rectangle of its colour.
    void Draw(Painter& painter) override;

private:
    void LoadDeclaredPicture();
    std::string KeyOf(std::string_view name) const;
    Vec2 NaturalSize() const;

    std::string _key;
    std::string _collection;
    std::string _name;
    PictureRef _picture;
};

}  // namespace quimbor

#pragma once

#include "engine/render/sprite.h"
#include "templates/letters/button_row.h"

namespace quimbor {

// The paint pots, on the node of their ButtonRow, and the picture that the child colours with them. She taps a pot and
// then the picture's regions. A second tap on the chosen pot gives white, which rubs out.
class PaintBox : public Component {
public:
    // Takes the picture in, hidden, in place of the one before. Its regions are sprites with 2D colliders.
    void SetRightSquareColoringGameObject(Ref<Node> picture);
    // The picture and the colour sample, which come up white.
    void ShowRightSquareColoring(bool show);
    // One for each pot.
    void SetPaintBucketsColors(std::vector<Color> colors);
    // Whether she has painted any of it.
    bool IsRightSquareColoringGameObjectWithColor() const;

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void Update() override;
    // A second tap on the chosen pot puts it down.
    void OnPaintButtonClick(size_t pot) { Choose(_chosen == pot ? std::nullopt : std::optional(pot)); }
    void Choose(std::optional<size_t> pot);
    void ShowRightSquareColorSample(bool show) { _colorSample->node->SetActive(show); }
    void SetRightSquareColorSample(Color color) { _colorSample->color = color; }

    Ref<Node> _easel, _picture;
    Ref<Sprite> _colorSample;
    std::vector<Color> _colors;
    std::optional<size_t> _chosen;
};

}  // namespace quimbor

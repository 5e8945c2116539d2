/*
 * Paints a picture region by region with the colour of the chosen pot. Choose puts that colour in
 * the sample sprite, and Update copies the sample's colour to the tapped region, so the sample
 * itself is the brush. With no pot chosen the sample is white, and white also counts as unpainted.
 */
#include "templates/letters/paint_box.h"

#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

// A tap this near the animal still paints, so that a beak or a sting is as easy to hit as a button.
constexpr float kNearMiss = 30;
constexpr float kSearchStep = 10;
constexpr int kSearchDirections = 12;

// Probes rings of radius 10, 20 and 30 around the point, twelve directions 30 degrees apart on
// each, so the innermost ring with a hit wins. Returns null when all 36 probes miss.
Ref<Node> PickNear(Vec2 point) {
    for (float radius = kSearchStep; radius <= kNearMiss; radius += kSearchStep) {
        for (int direction = 0; direction < kSearchDirections; ++direction) {
            const float angle = glm::radians(360.0f * direction / kSearchDirections);
            const Vec2 beside = point + radius * Vec2(std::cos(angle), std::sin(angle));
            if (const Ref<Collider2D> hit = Physics2D::OverlapPoint(beside)) return hit->node;
        }
    }
    return nullptr;
}

}  // namespace

QUIMBOR_COMPONENT(PaintBox);

void PaintBox::Declare(Schema& schema) {
    schema.Field("easel", _easel);
    schema.Field("colorSample", _colorSample);
}

void PaintBox::OnCreate() {
    node->Get<ButtonRow>()->OnClick([this](size_t pot) { OnPaintButtonClick(pot); });
}

void PaintBox::SetRightSquareColoringGameObject(Ref<Node> picture) {
    // The old picture leaves the easel before it is destroyed, and the exchange stores the new one
    // in the same step.
    if (_picture) _picture->SetParent(nullptr);
    Destroy(std::exchange(_picture, picture));
    picture->name = "Coloring";
    picture->SetParent(_easel, false);
    picture->SetActive(false);
}

// Hiding whitens the regions too, so her painting does not outlast the picture's time on show.
void PaintBox::ShowRightSquareColoring(bool show) {
    ShowRightSquareColorSample(show);
    Choose(std::nullopt);
    if (!_picture) return;
    _picture->SetActive(show);
    for (const Ref<Sprite>& region : _picture->GetAllInTree<Sprite>()) region->color = colors::kWhite;
}

void PaintBox::SetPaintBucketsColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Choose(std::nullopt);
}

// Needs a picture. A region painted and then rubbed out is white again and does not count.
bool PaintBox::IsRightSquareColoringGameObjectWithColor() const {
    const auto isPainted = [](Ref<Sprite> region) { return region->color != colors::kWhite; };
    return std::ranges::any_of(_picture->GetAllInTree<Sprite>(), isPainted);
}

// The chosen pot and its paint swap colours.
void PaintBox::Choose(std::optional<size_t> pot) {
    // An empty choice equals no index, so every pot then shows its resting look. With pot 1 of
    // three chosen, button 1 takes its colour and its paint turns white, while 0 and 2 stay white
    // with coloured paint.
    _chosen = pot;
    SetRightSquareColorSample(pot ? _colors.at(*pot) : colors::kWhite);
    for (size_t index = 0; index < _colors.size(); ++index) {
        const Ref<Node> button = node->Child(static_cast<int>(index));
        button->Get<Sprite>()->color = index == pot ? _colors.at(index) : colors::kWhite;
        button->Child("ColorSprite")->Get<Sprite>()->color = index == pot ? colors::kWhite : _colors.at(index);
    }
}

void PaintBox::Update() {
    if (!Input::Down()) return;
    Ref<Node> region = Physics2D::Pick(Input::Position());
    // The search runs only when the tap hit nothing, so a tap on a button never paints a region
    // beside it. Only direct children of the picture take colour.
    if (!region) region = PickNear(Input::WorldPosition());
    if (region && _picture && region->Parent() == _picture) region->Get<Sprite>()->color = _colorSample->color;
}

}  // namespace quimbor

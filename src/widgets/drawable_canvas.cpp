/*
 * Turns screen points into stamps taken from a fixed pool, and flattens the stamps into a texture
 * each time the pool is used up. Start builds two quads: the hidden one shows _picture beneath the
 * stamps, the visible one shows what the render camera films. A point passes from PaintAt to
 * BrushAt, and the last stamp starts MergeTextures and then MergeComplete, with _saving refusing
 * new stamps meanwhile. Clear and the random fill write into _picture directly. The static pixel
 * functions use none of this state and also serve the test component.
 */
#include "widgets/drawable_canvas.h"

#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/scene/scene.h"

namespace quimbor {

QUIMBOR_COMPONENT(DrawableCanvas);
QUIMBOR_COMPONENT(DrawableCanvasTest);

namespace {

constexpr float kSheetDepth = 110, kPictureDepth = 100, kBrushZ = 20;
constexpr float kBakeDelay = 0.01f;

Color RandomColor() {
    return {Random::Value(), Random::Value(), Random::Value()};
}

void FillTexture(Texture& texture, Color fill) {
    std::ranges::fill(texture.Edit().Pixels(), Pixel::From(fill));
}

std::shared_ptr<Texture> WhiteTexture(int width, int height) {
    return std::make_shared<Texture>(width, height, Pixel::From(colors::kWhite));
}

}  // namespace

void DrawableCanvas::Start() {
    _picture = WhiteTexture(width(), height());
    _renderCamera = node->Child("Render/RenderCamera")->Get<Camera>();
    _renderCamera->size = _size.y / 2;
    _renderCamera->only = node->Child("Render");
    _renderCamera->target = WhiteTexture(width(), height());

    // The sheet shows the camera's target, not _picture, so that stamps are seen before they are
    // baked.
    CreateMesh(sceneCanvas(), _renderCamera->target, Camera::Main()->ViewportToWorld(Vec2(0.5f), kSheetDepth));
    CreateMesh(renderCanvas(), _picture, _renderCamera->ViewportToWorld(Vec2(0.5f), kPictureDepth));
    // PaintAt casts a ray and accepts only a hit on this node, so the sheet needs a collider.
    sceneCanvas()->GetOrAdd<BoxCollider>();
    CreateBrushPool();
}

void DrawableCanvas::CreateMesh(Ref<Node> canvas, std::shared_ptr<const Texture> texture, Vec3 center) {
    const Ref<Sprite> quad = canvas->GetOrAdd<Sprite>();
    quad->texture = std::move(texture);
    quad->pivot = {};
    // Steps back from the centre to the bottom left corner: a sheet of 800 by 600 starts 400 to
    // the left and 300 below.
    canvas->SetPosition(center - Vec3(_size / 2.0f, 0));
}

void DrawableCanvas::CreateBrushPool() {
    const Ref<Node> pool = node->Child("Render/Brushes");
    for (int i = 0; i < kBrushLimit; ++i) {
        _brushes.push_back(Instantiate("Prefabs/UI/Painting/BrushSprite", pool)->Get<Sprite>());
    }
    HideBrushes();
}

void DrawableCanvas::PaintAt(Vec2 mousePosition) {
    if (tool != Tool::Brush) return;
    const std::optional<RayHit> hit = Physics::Raycast(Ray::ThroughScreen(mousePosition));
    if (!hit || hit->node != sceneCanvas()) return;
    // Both canvases have the same size and the same corner as origin, so an offset on one is valid
    // on the other.
    BrushAt(renderCanvas()->Position() + sceneCanvas()->ToLocal(hit->point));
}

void DrawableCanvas::BrushAt(Vec2 pos) {
    if (_saving) return;
    const Ref<Sprite> stamp = _brushes.at(_brushCount);
    stamp->visible = true;
    stamp->color = color;
    stamp->node->SetPosition({pos, kBrushZ});

    // The 500th stamp brings the count to 500. It goes back to 0 at once, which keeps the index
    // into _brushes in range, and _saving keeps the stamps from being moved before they are
    // captured.
    if (++_brushCount < kBrushLimit) return;
    _brushCount = 0;
    _saving = true;
    StartRoutine(MergeTextures(kBakeDelay));
}

Routine<> DrawableCanvas::MergeTextures(float delay) {
    co_await Seconds(delay);
    // Capture comes before HideBrushes, or the stamps would be missing from the picture.
    _picture->Replace(_renderCamera->Capture());
    HideBrushes();
    co_await MergeComplete(kBakeDelay);
}

Routine<> DrawableCanvas::MergeComplete(float delay) {
    co_await Seconds(delay);
    _saving = false;
}

void DrawableCanvas::HideBrushes() {
    for (const Ref<Sprite>& stamp : _brushes) stamp->visible = false;
}

void DrawableCanvas::Clear() {
    HideBrushes();
    _brushCount = 0;
    FillTexture(*_picture, colors::kWhite);
}

// Stamps not yet baked stay visible over the new colour, and the count goes on from where it was.
void DrawableCanvas::FillRandomColor() {
    FillTexture(*_picture, RandomColor());
}

void DrawableCanvas::PaintCircle(Texture& tex, int cx, int cy, int r, Color col) {
    Bitmap& pixels = tex.Edit();
    for (int x = std::max(cx - r, 0); x <= std::min(cx + r, tex.Width() - 1); ++x) {
        // Half the height of this column, by Pythagoras and rounded up: with r = 5, a column 3
        // from the centre reaches 4 up and down. A radius of 0 gives one pixel.
        const int reach = static_cast<int>(std::ceil(std::sqrt(r * r - (x - cx) * (x - cx))));
        for (int y = std::max(cy - reach, 0); y <= std::min(cy + reach, tex.Height() - 1); ++y) {
            pixels.At(x, y) = Pixel::From(col);
        }
    }
}

// Bresenham's walk, along whichever axis the line is longer on.
void DrawableCanvas::PaintLine(Texture& tex, int x1, int y1, int x2, int y2, Color col) {
    glm::ivec2 at(x2, y2);
    const glm::ivec2 way = glm::ivec2(x1, y1) - at;
    const glm::ivec2 span = glm::abs(way), step = glm::sign(way);
    const int major = span.x > span.y ? 0 : 1, minor = 1 - major;

    PaintCircle(tex, at.x, at.y, kLine.width, col);
    // Doubled, so that the halves in the comparison stay whole numbers. From (0, 0) towards (5, 2)
    // the error starts at 2 * 2 - 5 = -1, and the discs land on (0, 0), (1, 0), (2, 1), (3, 1) and
    // (4, 2).
    int error = 2 * span[minor] - span[major];
    for (int walked = 1; walked < span[major]; ++walked) {
        at[major] += step[major];
        if (error >= 0) {
            at[minor] += step[minor];
            error -= 2 * span[major];
        }
        error += 2 * span[minor];
        PaintCircle(tex, at.x, at.y, kLine.width, col);
    }
}

void DrawableCanvasTest::OnCreate() {
    _canvasTex = WhiteTexture(width, height);
    node->GetOrAdd<Sprite>()->texture = _canvasTex;
    node->SetPosition({0, 0, 10});
}

void DrawableCanvasTest::Update() {
    if (!Input::Held() || !Physics2D::Pick(Input::Position())) return;
    const Vec3 place = node->ToLocal({Input::WorldPosition(), 0});
    // Local y grows upward but pixel rows count downward, hence the minus: a touch at (100, 50)
    // lands on pixel (612, 334).
    DrawableCanvas::PaintCircle(*_canvasTex, width / 2 + place.x, height / 2 - place.y, 0, colors::kBlack);
}

void DrawableCanvasTest::fillRandomColor() {
    FillTexture(*_canvasTex, RandomColor());
    After(3, [this] { fillRandomColor(); });
}

}  // namespace quimbor

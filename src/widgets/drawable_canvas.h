#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace quimbor {

// A sheet for finger painting, in the middle of the screen. Painting puts ready-made brush stamps over the picture, far
// off screen under "Render", where a camera of its own films them for the sheet under "Scene". When the stamps run out
// they are baked into the picture and used again. Its template is Prefabs/UI/Painting/DrawableCanvas.
class DrawableCanvas : public Component {
public:
    enum class Tool { Brush, Line };
    // Nothing reads the brush's width: a stamp is as big as its sprite. The line's is the radius of its discs.
    struct BrushTool {
        int width = 1;
    };
    struct LineTool {
        int width = 1;
    };
    static constexpr int kBrushLimit = 500;
    static constexpr BrushTool kBrush{5};
    static constexpr LineTool kLine{1};

    Color color = colors::kBlack;
    // PaintAt paints only with the brush.
    Tool tool = Tool::Brush;

    // One stamp at that screen point, if the sheet is what lies there.
    void PaintAt(Vec2 mousePosition);
    // One stamp at that place over the render canvas. During a bake it is dropped.
    void BrushAt(Vec2 pos);
    void Clear();
    void FillRandomColor();

    // These draw pixels, counted from the top left, and leave out those beyond the edge. The line runs from its second
    // point to the pixel before its first.
    static void PaintCircle(Texture& tex, int cx, int cy, int r, Color col);
    static void PaintLine(Texture& tex, int x1, int y1, int x2, int y2, Color col);

    int width() const { return static_cast<int>(_size.x); }
    int height() const { return static_cast<int>(_size.y); }
    // Each canvas has its bottom left corner at its position.
    Ref<Node> sceneCanvas() const { return node->Child("Scene/SceneCanvas"); }
    Ref<Node> renderCanvas() const { return node->Child("Render/RenderCanvas"); }
    // Where a stroke may start.
    Ref<Node> drawArea() const { return node->Child("Scene/CanvasRect"); }

    void Declare(Schema& schema) override { schema.Field("size", _size); }

protected:
    void Start() override;

private:
    void CreateMesh(Ref<Node> canvas, std::shared_ptr<const Texture> texture, Vec3 center);
    void CreateBrushPool();
    Routine<> MergeTextures(float delay);
    Routine<> MergeComplete(float delay);
    void HideBrushes();

    Vec2 _size{800, 600};
    Ref<Camera> _renderCamera;
    std::shared_ptr<Texture> _picture;
    std::vector<Ref<Sprite>> _brushes;
    int _brushCount = 0;
    bool _saving = false;
};

// A bench for pixel drawing: a white sheet, its own sprite, on which the finger leaves single black pixels.
class DrawableCanvasTest : public Component {
public:
    static constexpr int width = 1024, height = 768;

    // And again every three seconds.
    void fillRandomColor();

protected:
    void OnCreate() override;

private:
    void Update() override;

    std::shared_ptr<Texture> _canvasTex;
};

}  // namespace quimbor

#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace quimbor {

// A band along the BezierSpline of its node, such as a road. Its picture is as high as the band is wide, and repeats
// along it. For a plain band with round ends, use a LineRenderer.
class PathMesh : public Renderer {
public:
    PictureRef image;
    float width = 80;
    Color color;

    // Follows the spline as it is now. The first use does so by itself.
    void Rebuild();

    void Declare(Schema& schema) override;
    Rect LocalRect() override;
    void Draw(Painter& painter) override;

private:
    Mesh _mesh;
    Rect _rect;
};

}  // namespace quimbor

#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace quimbor {

class RichText;

// Covers the screen while an activity loads. A bar grows with the progress, and so does the part of a word whose
// letters tremble and change colour. Its users set the progress, and switch its node off when they are done.
class ILoadingScreen : public Component {
public:
    // How much the letters tilt and shift.
    float AngleMultiplier = 1;
    float CurveScale = 1;
    std::vector<Color> colors;

    // From 0 to 1.
    float Progress() const;
    void SetProgress(float progress);
    Routine<> LoadNextScene();

    void Declare(Schema& schema) override;

private:
    using Corners = std::array<Vec3, 4>;

    void OnCreate() override;
    void Start() override;
    Routine<> AnimateText(Ref<RichText> text);
    Corners Trembled(Corners corners) const;

    Ref<Node> _progressBarGraphic;
};

}  // namespace quimbor

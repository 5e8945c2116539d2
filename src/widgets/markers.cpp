#include "engine/scene/component.h"

namespace quimbor {
namespace {

// Components that do nothing: a scene may carry them to say what an object is.
class AlignmentLink : public Component {
public:
    // How the linked objects line up; kept with the scene, and read by nothing.
    std::vector<Ref<AlignmentLink>> Children;
    int Rule = 0, Just = 0;
    float Separation = 0;

    void Declare(Schema& schema) override {
        schema.Field("Children", Children);
        schema.Field("Rule", Rule);
        schema.Field("Just", Just);
        schema.Field("Separation", Separation);
    }
};
class DrawingPixels : public Component {};
class IDropZoneText : public Component {};
class TestSwipe : public Component {};
class TiledLine : public Component {};
class Trace : public Component {};

}  // namespace

QUIMBOR_COMPONENT(AlignmentLink);
QUIMBOR_COMPONENT(DrawingPixels);
QUIMBOR_COMPONENT(IDropZoneText);
QUIMBOR_COMPONENT(TestSwipe);
QUIMBOR_COMPONENT(TiledLine);
QUIMBOR_COMPONENT(Trace);

}  // namespace quimbor

#include "engine/render/mask.h"

namespace quimbor {
namespace {

// Keeps the mask of its node under a magnifying glass, so that what lies below the node shows only through the lens.
class Peephole : public Component {
public:
    void Declare(Schema& schema) override { schema.Field("lens", _lens); }

private:
    void LateUpdate() override { node->Get<Mask>()->center = node->ToLocal(_lens->Position()); }

    Ref<Node> _lens;
};

QUIMBOR_COMPONENT(Peephole);

}  // namespace
}  // namespace quimbor

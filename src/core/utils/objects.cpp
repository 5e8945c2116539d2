/*
 * Applies one setting to a whole node tree, and asks about or stops the engine's audio as a whole,
 * not by node.
 */
#include "core/utils/objects.h"

#include "engine/audio/audio.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor::Utils {

void RenderGameObjectAndChilds(Ref<Node> node, bool render) {
    for (const auto& renderer : node->GetAllInTree<Renderer>()) renderer->visible = render;
}

void AlphaGameObjectAndChildsTo(Ref<Node> node, float alpha) {
    for (const Ref<Node>& part : node->Tree()) {
        // A node with both a sprite and a text has only its sprite changed.
        if (const auto sprite = part->TryGet<Sprite>()) {
            sprite->color.a = alpha;
        } else if (const auto text = part->TryGet<RichText>()) {
            text->color.a = alpha;
        }
    }
}

void SortGameObjectAndChilds(Ref<Node> node, int baseSort, int increase) {
    // A node without a renderer still uses up a level. With a base of 10 and a step of 2 the root
    // gets 10, its children 12 and their children 14; siblings share a number.
    if (const auto renderer = node->TryGet<Renderer>()) renderer->order = baseSort;
    for (const Ref<Node>& child : node->Children()) SortGameObjectAndChilds(child, baseSort + increase, increase);
}

void EnableTk2dButtonGameObjectAndChilds(Ref<Node> node, bool enable) {
    for (const auto& button : node->GetAllInTree<Button>()) button->SetEnabled(enable);
}

bool LiveAudios() {
    return Audio::AnyPlaying();
}

int LiveAudiosCount() {
    return static_cast<int>(Audio::PlayingSources().size());
}

void StopLiveAudios() {
    Audio::StopAll();
}

}  // namespace quimbor::Utils

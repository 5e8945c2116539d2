// A scene for trying the drag widgets and a bar that fills as a clip plays. No screen leads to it: the driver opens it
// with `scene _Scenes/DragDemo`, and its back button returns to the map.

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "widgets/clipping_text.h"
#include "widgets/drag_helpers.h"

namespace quimbor {
namespace {

constexpr auto kClip = "Sounds/InGame";

class GameScript : public Component {
    void Declare(Schema& schema) override {
        // OnEnable passes these strings to Invoke, so a method renamed here has to be renamed
        // there too.
        schema.Message("playBGM", &GameScript::playBGM);
        schema.Message("turnPage", &GameScript::turnPage);
    }

    void OnCreate() override {
        _iDD = node->Get<IDragDropGO>();
        const Ref<GameScript> self = this;
        _iDD->OnDropCallback = [self](Ref<Node> dropped, const DropList& hits) {
            self->OnDropDraggrable(dropped, hits);
        };
        // The draggable is optional: without that node no DragDrop is added, and the sound and the
        // bar are still set up.
        _draggable = Scene::Find("Draggable");
        if (_draggable) {
            dd = _draggable->Add<DragDrop>();
            dd->callback = [self](Ref<Collider> collider) { self->DraggableCollision(collider); };
        }
        sound = Scene::Get("AudioGO")->Get<AudioSource>();
        _karaoke = Scene::Get("ClippingText");
    }

    void OnEnable() override {
        // Both messages are due after the same delay. Until playBGM has run, ac is empty and
        // Update does nothing.
        Invoke("playBGM", 5);
        Invoke("turnPage", 5);
    }

    void Update() override {
        // The clip is tested as well as the source, because its length is the divisor below.
        if (!sound->IsPlaying() || !ac) return;
        const float length = ac->Length();
        const float position = sound->Position();
        Log::Info("is Playing {} {} {}", length, position, position / length);
        // Progress is the share of the clip already heard: 10 seconds into a clip of 40 gives
        // 0.25.
        _karaoke->Get<ClippingText>()->SetProgress(position / length);
    }

    void playBGM() {
        const Ref<ClippingText> bar = _karaoke->Get<ClippingText>();
        // The bar is made of text, twenty letters M in opaque green, over which Update moves the
        // progress.
        bar->text() = std::string(20, 'M');
        bar->color() = {0, 1, 0, 1};
        ac = Assets::Load<AudioClip>(kClip);
        sound->clip = ac;
        // With looping on, the position starts over with each pass, and the bar with it.
        sound->loop = true;
        sound->Play();
    }

    void OnDropDraggrable(Ref<Node> dropped, const DropList& hits) {
        // The list is tested before its size is read through it; an absent one is logged as 0.
        if (!hits) return Log::Info("Drop Collision: {}, with 0", dropped->name);
        Log::Info("Drop Collision: {}, with: {}", dropped->name, hits->size());
    }

    void DraggableCollision(Ref<Collider>) {}
    void turnPage() {}

    Ref<Node> _draggable;
    Ref<DragDrop> dd;
    Ref<AudioSource> sound;
    AudioClipRef ac;
    Ref<Node> _karaoke;
    Ref<IDragDropGO> _iDD;
};
QUIMBOR_COMPONENT(GameScript);

}  // namespace
}  // namespace quimbor

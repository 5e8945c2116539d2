#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/input/button.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "templates/words/word_tables.h"

namespace quimbor {

class BoxCollider;
class Collider2D;

// The child hears a short melody and taps, among the option pictures, the instrument that played it. Dancers and the
// road's instruments come first, each with its sound; then four turns of 4 points. A first miss costs 2 and names
// the instrument's family; a second earns nothing, and the answer grows in the centre and is named.
class IdentifyInstrument : public GameLogic<RPIdentifyInstrument> {
public:
    void Declare(Schema& schema) override;

    // The instrument of the running turn, and the options in button order.
    const std::string& CurrentInstrument() const;
    const Strings& Options() const { return _instruments; }
    const std::string& InstrumentType(const std::string& instrument) const;

protected:
    void Start() override;
    void Update() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;

    // Shows the introduction's instruments one by one, each with its melody.
    virtual Routine<> FadeInInstrument(Ref<Node> instrumentsParent);
    // What every opening does before the instruments are drawn: the mascot's paw off, the praise, the frame's start.
    Routine<> OpenActivity();
    Routine<> IntroSequence();
    // Shows one introduction instrument, lifts its white cover and plays it.
    Routine<> PresentInstrument(Ref<Node> instrumentsParent, std::string key);

private:
    Routine<> NextInstrument();
    void OnOptionClick(int option);
    void OnNextButton();
    void OnInstrumentButton(Ref<Node> instrument);
    Routine<> CorrectSequence();
    Routine<> IncorrectSequence();
    Routine<> PlayMusic();
    void PlayMusicParticles(bool play);
    Routine<> QuibTalkSequence(std::string clip);
    Routine<> MoveQuib(Vec3 target, float seconds);
    Routine<> AlphaSprite(Ref<Sprite> sprite, float targetAlpha, float speed);
    void ShowNextButton(bool show);
    Routine<> NextButtonScale(Ref<Node> arrow);
    Routine<> IntroNextButtonScale();
    Routine<> ScaleGameObject(Ref<Node> go, Vec3 targetScale, float speed);
    Vec3 QuibPosition() const;

    Strings _instruments;
    Ref<Node> _quib, _background, _cornerColorButtons, _spriteAnswerGO, _dancers, _introInstruments;
    Ref<QuimborHeadFront> _quibScript;
    Ref<Sprite> _spriteRendererCenter, _spriteRendererAnswer;
    Ref<Button> _nextButton, _introNextButton;
    Ref<BoxCollider> _centerCollider;
    std::vector<Ref<Collider2D>> _colorButtons;
    std::vector<Ref<Sprite>> _spritesRenderers;
    std::array<Ref<Particles>, 2> _musicNotesParticles;
    RoutineHandle _cRoutineNextButton, _cRoutineIntroNextButton;
    bool _cRoutinePlaying = false;
};

}  // namespace quimbor

#pragma once

#include "templates/typed/typed_answer_kit.h"

namespace quimbor {

// A poem that the child hears read aloud and then completes, typing its four missing words one after the other.
class TypedPoem : public W07Aids::TypedAnswerActivity {
public:
    void Declare(Schema& schema) override;

protected:
    static constexpr auto kListen = "Escucha el poema.";
    static constexpr auto kTypeTheWords =
        "Escribe con el teclado las palabras que faltan, y presiona la huella de Quimbor.";

    // The listening instruction, then the reading, which ends on the next button.
    Routine<> ListenToThePoem(std::string listen = kListen);
    // The poem with its gaps takes the place of the whole poem.
    void ShowTheGaps();
    // The typing instruction.
    Routine<> InstructToType();
    // Box by box, each gap filled once its box has closed; `specialCases` holds one for each box, or none.
    Routine<> TypeTheGaps(std::vector<W07Aids::SpecialCase> specialCases = {});

    // The poem's five forms: every gap open, then the first one to four written in.
    std::string ToFillStep1() const { return ToFillStep(0); }
    std::string ToFillStep2() const { return ToFillStep(1); }
    std::string ToFillStep3() const { return ToFillStep(2); }
    std::string ToFillStep4() const { return ToFillStep(3); }
    std::string ToFillStep5() const { return ToFillStep(4); }
    std::string ToFillStep(int filled) const { return W07Aids::WCH::Gapped(_PoemWithGaps, filled); }
    std::vector<Ref<W07Aids::InputTypingBoxWithSound>> Boxes() const { return {_Box1, _Box2, _Box3, _Box4}; }

    // The poem, each gap written as "[word]".
    std::string _PoemWithGaps;
    AudioClipRef _Intro, _Instructions, _Poem, _Outro;
    AudioClipRef _EsasNoSonLasLetrasPista, _TeDoyOtraPista, _EstasSonLasLetras;
    Ref<KaraokeStation> _Karaoke;
    Ref<Collider> _NextButton, _ReplayOrPausePoemButton, _QuimborsButton;
    Ref<W07Aids::InputTypingBoxWithSound> _Box1, _Box2, _Box3, _Box4;
    Ref<OnScreenKeyboard> _SoleInput;
    Ref<W07Aids::TypeYourAnswerCircleAid> _AidCircleDisplay;
    Ref<Node> _PoemToFill, _PoemComplete;
    Ref<RichText> _ToFillText;
};

}  // namespace quimbor

/*
 * Takes the child through the poem in stages: the reading, the text with its gaps, the typing
 * instruction, then the answer boxes one after another. Each routine waits for the kit's routine
 * inside it, so a stage begins only when the one before has closed. ShowTheGaps has to run before
 * TypeTheGaps, which rewrites the text but does not bring its panel into view.
 */
#include "templates/typed/typed_poem.h"

namespace quimbor {

using W07Aids::WCH;

void TypedPoem::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("_PoemWithGaps", _PoemWithGaps);
    schema.Field("_Intro", _Intro);
    schema.Field("_Instructions", _Instructions);
    schema.Field("_Poem", _Poem);
    schema.Field("_Outro", _Outro);
    schema.Field("_EsasNoSonLasLetrasPista", _EsasNoSonLasLetrasPista);
    schema.Field("_TeDoyOtraPista", _TeDoyOtraPista);
    schema.Field("_EstasSonLasLetras", _EstasSonLasLetras);
    schema.Field("_Karaoke", _Karaoke);
    schema.Field("_NextButton", _NextButton);
    schema.Field("_ReplayOrPausePoemButton", _ReplayOrPausePoemButton);
    schema.Field("_QuimborsButton", _QuimborsButton);
    schema.Field("_Box1", _Box1);
    schema.Field("_Box2", _Box2);
    schema.Field("_Box3", _Box3);
    schema.Field("_Box4", _Box4);
    schema.Field("_SoleInput", _SoleInput);
    schema.Field("_AidCircleDisplay", _AidCircleDisplay);
    schema.Field("_PoemToFill", _PoemToFill);
    schema.Field("_ToFillText", _ToFillText);
    schema.Field("_PoemComplete", _PoemComplete);
}

Routine<> TypedPoem::ListenToThePoem(std::string listen) {
    _state = INSTRUCTION;
    // The text is on its page while she is asked to listen, not an empty panel.
    co_await _Karaoke->LoadSubtitle();
    co_await WCH::ShowSkippableInstructions(_menuBar, _Intro, std::move(listen));
    _state = AUDIO_VO;
    co_await WCH::HandlePoemSingle(*this, _Karaoke, _NextButton, _audSour, _Poem, _ReplayOrPausePoemButton, _menuBar);
}

void TypedPoem::ShowTheGaps() {
    _PoemComplete->SetActive(false);
    _PoemToFill->SetActive(true);
    _ToFillText->text = ToFillStep1();
}

Routine<> TypedPoem::InstructToType() {
    _state = INSTRUCTION;
    co_await WCH::ShowSkippableInstructions(_menuBar, _Instructions, kTypeTheWords);
}

Routine<> TypedPoem::TypeTheGaps(std::vector<W07Aids::SpecialCase> specialCases) {
    // Pads a short or missing list with empty cases, so that `at(filled)` finds an entry for each
    // box.
    specialCases.resize(Boxes().size());
    // Indexed by the boxes closed before this one: after the first box `filled` is 0, and
    // ToFillStep2 writes in one word.
    const std::array<std::string (TypedPoem::*)() const, 4> nextForms{&TypedPoem::ToFillStep2, &TypedPoem::ToFillStep3,
                                                                      &TypedPoem::ToFillStep4, &TypedPoem::ToFillStep5};
    int filled = 0;
    for (const Ref<W07Aids::InputTypingBoxWithSound>& box : Boxes()) {
        co_await WCH::CheckBox(*this, box, _QuimborsButton, _AidCircleDisplay, _SoleInput, _EsasNoSonLasLetrasPista,
                               _TeDoyOtraPista, _EstasSonLasLetras, _Poem, _ReplayOrPausePoemButton, _menuBar,
                               specialCases.at(filled));
        // CheckBox also returns after the third miss, so the word is written in whether or not she
        // typed it.
        _state = AUTO_COMPLETE;
        _ToFillText->text = (this->*nextForms.at(filled++))();
        // `filled` already counts this box, so 4 equals 4 only after the last one.
        if (filled == std::ssize(Boxes())) _AidCircleDisplay->ClearAll();
        co_await Seconds(1.2f);
    }
}

}  // namespace quimbor

// quimbor-voice VOICE SPEED PITCH RANGE TEXT: says one phrase for the content build.
//
// The synthesiser is not thread-safe and carries state from one phrase to the next, so each phrase gets a process of
// its own: phrases are made side by side, and the same text always gives the same samples.
//
// Output: a line with "character millisecond" for the start of each word, then 16-bit samples at 22050 Hz.

#include <cstdlib>
#include <espeak-ng/speak_lib.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<short> samples;

int Collect(short* made, int count, espeak_EVENT* event) {
    if (made) samples.insert(samples.end(), made, made + count);
    for (; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_WORD)
            std::cout << event->text_position - 1 << ' ' << event->audio_position << ' ';
    }
    return 0;
}

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return Fail("usage: quimbor-voice VOICE SPEED PITCH RANGE TEXT");
    const std::string voice = argv[1];
    const std::string text = argv[5];

    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) != 22050) {
        return Fail("eSpeak NG does not start: install espeak-ng");
    }
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return Fail("eSpeak NG lacks the voice " + voice);
    espeak_SetParameter(espeakRATE, std::atoi(argv[2]), 0);
    espeak_SetParameter(espeakPITCH, std::atoi(argv[3]), 0);
    espeak_SetParameter(espeakRANGE, std::atoi(argv[4]), 0);
    espeak_SetParameter(espeakVOLUME, 60, 0);
    espeak_SetSynthCallback(Collect);
    std::srand(1);  // Breath noise is random, and the library seeds it from the clock.

    constexpr unsigned kFlags = espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE;
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, kFlags, nullptr, nullptr) != EE_OK) {
        return Fail("eSpeak NG cannot say: " + text);
    }
    std::cout << '\n';
    std::cout.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(short));
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

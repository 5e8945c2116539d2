/*
 * Compares the latest letters with the secret word and, on a match, moves the buttons aside and
 * reveals the menu, once.
 */
#include "shell/hidden_menu.h"

#include "engine/platform/preferences.h"
#include "support/unicode.h"

namespace quimbor {

QUIMBOR_COMPONENT(MenuOculto);

void MenuOculto::Declare(Schema& schema) {
    schema.Field("palabraAEncontrar", palabraAEncontrar);
    schema.Field("botonesPosOriginal", botonesPosOriginal);
    schema.Field("botonesPosAlternativa", botonesPosAlternativa);
    schema.Field("tituloConBoton", tituloConBoton);
    schema.Message("AgregarLetra", &MenuOculto::AgregarLetra);
}

void MenuOculto::AgregarLetra(const std::string& letra) {
    if (menuDescubierto) return;
    const std::u32string word = ToUtf32(ToLower(Preferences::GetString(kWordSetting, palabraAEncontrar)));
    texto += ToUtf32(ToLower(letra));
    // Only as many letters as the word has are kept: with a word of four, the fifth letter pushes
    // out the first, so wrong letters beforehand do no harm.
    if (texto.size() > word.size()) texto.erase(0, texto.size() - word.size());
    // Without the test for an empty word, the emptied text would equal it and the first letter
    // would reveal the menu.
    if (word.empty() || texto != word) return;

    botonesPosOriginal->SetPosition(botonesPosAlternativa->Position());
    tituloConBoton->SetActive(true);
    menuDescubierto = true;
}

}  // namespace quimbor

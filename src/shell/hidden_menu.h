#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// Keeps a menu out of sight until the letters given to it end with the device's secret word, in either case.
class MenuOculto : public Component {
public:
    // The preference that holds the word.
    static constexpr const char* kWordSetting = "hiddenMenuWord";

    // The buttons that make room, where they go, and what is revealed.
    Ref<Node> botonesPosOriginal, botonesPosAlternativa, tituloConBoton;

    void Declare(Schema& schema) override;
    void AgregarLetra(const std::string& letra);

private:
    // For a device without the setting.
    std::string palabraAEncontrar = "KWPX";
    std::u32string texto;
    bool menuDescubierto = false;
};

}  // namespace quimbor

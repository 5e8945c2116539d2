#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// What an activity notes on a draggable piece, or on the slot that takes it.
class GameObjectTable : public Component {
public:
    // The slot is taken.
    bool ocupado = false;
    // The number that a piece and its slot share.
    int puesto = 0;
    // Places to remember, such as the piece's home.
    Vec3 posiciones{0}, newposiciones{0};
    // The piece's picture or clip name, its clip's key, the slot's label and the right answer.
    std::string tipoFruta, audioPieza, nombrePuesto, correcto;

    void Declare(Schema& schema) override;
};

}  // namespace quimbor

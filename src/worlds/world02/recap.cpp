/*
 * Supplies the closing recap of world 2: twelve sentences about what the child did, and "03" as
 * the world that follows. The behaviour comes from `IBaseOutroLogic`, which the component inherits
 * unchanged.
 */
#include "activity_frame/base_outro_logic.h"

namespace quimbor {
namespace {

struct RPW02AOutro : ResourcePathsOutro {
    RPW02AOutro() {
        nextWorld = "03";
        SetItems({
            "Disfrutaste del cuento “Los músicos de Bremen”.",
            "Reconociste los personajes principales del cuento.",
            "Ordenaste secuencias de la historia.",
            "Jugaste con los sonidos de los animales.",
            "Escuchar palabras y reconocer las vocales que tienen.",
            "Completar palabras con la vocal que falta.",
            "Reconocer las vocales en la ruleta.",
            "Escribir las vocales.",
            "Descubriste animales escondidos.",
            "Reconociste sus distintas cubiertas: piel, pelo, plumas o escamas.",
            "Identificaste los nombres que rimaban con cada animal.",
            "Jugaste a leer los nombres de extrañas mascotas.",
        });
    }
};

// Adds nothing to its base, but gives this recap a component name of its own to register.
class W02AOutroGameLogic : public IBaseOutroLogic {};

QUIMBOR_COMPONENT(W02AOutroGameLogic);
QUIMBOR_SLOT(W02AOutro, RPW02AOutro);

}  // namespace
}  // namespace quimbor

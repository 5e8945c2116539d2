/*
 * Supplies the closing activity of the first world with its data: the world that comes next and
 * the thirteen sentences that tell the child what she has done.
 */
#include "activity_frame/base_outro_logic.h"

namespace quimbor {
namespace {

struct RPW01AOutro : ResourcePathsOutro {
    RPW01AOutro() {
        // Two digits as text, the form in which the road tables also give a world.
        nextWorld = "02";
        SetItems({
            "Seguiste la lectura de un poema y jugaste a recordarlo.",
            "Reconociste distintas emociones.",
            "Formaste caras con varias expresiones.",
            "Aprendiste muchas palabras.",
            "Aprendiste a seguir trazos acompañados de lindas canciones.",
            "Ubicaste objetos siguiendo instrucciones.",
            "Jugaste a leer series de izquierda a derecha.",
            "Te entrenaste para comenzar a escribir.",
            "Escuchaste una linda canción sobre las partes del cuerpo.",
            "Pareaste imágenes con palabras.",
            "Jugaste a resolver adivinanzas.",
            "Aprendiste a formar palabras con sílabas.",
            "Nombraste las distintas partes del cuerpo.",
        });
    }
};

// Adds nothing to its base; it exists to be registered under this world's own name.
class W01AOutroGameLogic : public IBaseOutroLogic {};

QUIMBOR_COMPONENT(W01AOutroGameLogic);
QUIMBOR_SLOT(W01AOutro, RPW01AOutro);

}  // namespace
}  // namespace quimbor

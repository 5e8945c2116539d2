/*
 * Supplies the closing recap of world 3: a table gives the world that follows and the lines to
 * list, and an otherwise empty logic class is registered and paired with it.
 */
#include "activity_frame/base_outro_logic.h"

namespace quimbor {
namespace {

struct RPW03AOutro : ResourcePathsOutro {
    RPW03AOutro() {
        nextWorld = "04";
        SetItems({
            "Anticipar el contenido del cuento a partir del título.",
            "Descubrir el significado de palabras desconocidas.",
            "Completar oraciones del cuento.",
            "Responder preguntas de verdadero y falso.",
            "Ordenar secuencias del relato.",
            "Aprendiste que la receta es un texto instructivo que tiene un formato especial.",
            "Completaste analogías.",
            "Jugaste relacionando imágenes de frutas y sus nombres.",
            "Seguiste instrucciones y preparaste un delicioso Tutti-frutti.",
            "A escribir las nuevas consonantes.",
            "A repetir trabalenguas con letras M, P y L.",
            "Identificar las nuevas sílabas.",
            "Leer palabras y unirlas con sus dibujos.",
        });
    }
};

// All behaviour comes from IBaseOutroLogic.
class W03AOutroGameLogic : public IBaseOutroLogic {};

QUIMBOR_COMPONENT(W03AOutroGameLogic);
// The slot's name lacks the GameLogic ending of the class, so the two are not interchangeable.
QUIMBOR_SLOT(W03AOutro, RPW03AOutro);

}  // namespace
}  // namespace quimbor

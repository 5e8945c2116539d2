/*
 * Gives the component's notes to the schema under the same names as the members; it has no
 * behaviour of its own and only holds values.
 */
#include "core/components/game_object_table.h"

namespace quimbor {

QUIMBOR_COMPONENT(GameObjectTable);

void GameObjectTable::Declare(Schema& schema) {
    schema.Field("ocupado", ocupado);
    schema.Field("puesto", puesto);
    schema.Field("posiciones", posiciones);
    schema.Field("newposiciones", newposiciones);
    schema.Field("tipoFruta", tipoFruta);
    schema.Field("audioPieza", audioPieza);
    schema.Field("nombrePuesto", nombrePuesto);
    schema.Field("correcto", correcto);
}

}  // namespace quimbor

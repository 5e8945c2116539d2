#include "templates/words/memorise_professions.h"

namespace quimbor {
namespace {

struct RPW06R02A01 : RPMemoriseProfessions {};

// Memory pairs of the twelve workers: a card with the worker, a card with the job's name.
class W06R02A01 : public MemoriseProfessions {};

QUIMBOR_COMPONENT(W06R02A01);
QUIMBOR_SLOT(W06R02A01, RPW06R02A01);

}  // namespace
}  // namespace quimbor

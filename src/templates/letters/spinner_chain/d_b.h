#pragma once

#include "templates/letters/spinner_chain/s_n_t.h"

namespace quimbor {

// The spinner chain goes on with d and b, the city's letters; the next world's first spinner goes on from b.
struct RPW05R03A01 : RPW04R03A09 {
    RPW05R03A01();
};

struct RPW05R03A05 : RPW05R03A01 {
    RPW05R03A05();
};

}  // namespace quimbor

#pragma once

#include "templates/letters/spinner_chain/r_c_f_j.h"

namespace quimbor {

// The spinner chain goes on with g, ñ and h; the next world's first spinner goes on from h.
struct RPW07R03A01 : RPW06R03A09 {
    RPW07R03A01();
};

struct RPW07R03A05 : RPW07R03A01 {
    RPW07R03A05();
};

struct RPW07R03A09 : RPW07R03A05 {
    RPW07R03A09();
};

}  // namespace quimbor

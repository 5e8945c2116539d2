#pragma once

#include "templates/letters/spinner_chain/d_b.h"

namespace quimbor {

// The spinner chain goes on with r and rr, c and q, then f and j; the next world's first spinner goes on from j.
struct RPW06R03A01 : RPW05R03A05 {
    RPW06R03A01();
};

struct RPW06R03A05 : RPW06R03A01 {
    RPW06R03A05();
};

struct RPW06R03A09 : RPW06R03A05 {
    RPW06R03A09();
};

}  // namespace quimbor

#pragma once

#include "templates/letters/spinner_chain/g_n_h.h"

namespace quimbor {

// The spinner chain goes on from h with ch, v and ll, its last links.
struct RPW08R03A01 : RPW07R03A09 {
    RPW08R03A01();
};

struct RPW08R03A05 : RPW08R03A01 {
    RPW08R03A05();
};

struct RPW08R03A09 : RPW08R03A05 {
    RPW08R03A09();
};

}  // namespace quimbor

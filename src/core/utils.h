#pragma once

// The helpers that activities use all the time. Rarer ones are in utils/: curves.h, storage.h, text_effects.h.

#include "core/utils/collections.h"
#include "core/utils/numbers.h"
#include "core/utils/objects.h"
#include "core/utils/placement.h"
#include "core/utils/pointer.h"
#include "core/utils/text.h"

#include "support/json_depth.h"

#include <algorithm>

namespace quimbor {

// Brackets and commas inside strings do not count. A text that is not JSON may be counted wrongly past its first fault,
// where the parser stops anyway.
JsonShape JsonShapeOf(std::string_view json) {
    JsonShape shape{.deepest = 0, .values = 1};
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            shape.deepest = std::max(shape.deepest, ++depth);
            ++shape.values;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',') {
            ++shape.values;
        }
    }
    return shape;
}

}  // namespace quimbor

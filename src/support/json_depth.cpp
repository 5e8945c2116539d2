#include "support/json_depth.h"

namespace quimbor {

// Brackets inside strings do not count. A text that is not JSON may be counted wrongly past its first fault, where the
// parser stops anyway.
bool NestsDeeperThan(std::string_view json, int deepest) {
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
            if (++depth > deepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace quimbor

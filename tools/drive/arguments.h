#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace quimbor {

// What is left of a command's line. Each call takes from its front, and throws when what it needs is not there.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool Empty() const { return _rest.empty(); }
    std::string Word();
    // Up to the end of the line, with its blanks.
    std::string Rest();
    float Number();
    float Duration();
    // Two numbers, counted from the top left as in a screenshot. The result is a screen point.
    Vec2 Point();
    // Throws when something is left.
    void End() const;

private:
    void SkipBlanks();

    std::string_view _rest;
};

}  // namespace quimbor

#pragma once

#include "content/picture/effects.h"
#include "content/source/value.h"

namespace quimbor::content {

// SVG elements drawn in a box whose origin is its top left corner. `where` is the markup's first line.
Drawing SvgElements(std::string markup, Size size, const Location& where);
// A whole <svg> document, at the size it states.
Drawing SvgDocument(std::string markup, const Location& where);

// Puts the palette's colours in the place of their names, as in fill="paper".
std::string WithPalette(std::string markup);
// Changes colours by a map from old to new.
std::string Recoloured(std::string_view markup, const Value& changes);

Colour ColourOf(const Value& value);

}  // namespace quimbor::content

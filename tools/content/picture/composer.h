#pragma once

#include <filesystem>

#include "content/picture/drawing.h"
#include "content/source/project.h"

namespace quimbor::content {

// Turns the YAML of pictures and layers into drawings. Safe to use from many threads.
class Composer {
public:
    // `fonts` is the folder that holds print.ttf and cursive.woff.
    Composer(const Project& project, const std::filesystem::path& fonts);
    ~Composer();

    // One layer ({use: farm}, {emoji: cat, size: 130}, or just a name to use) as written in `folder`, with its size,
    // scale, rotation and filter applied, around the origin. Its `at` is left to the caller, and so is any field
    // that a layer does not know.
    Drawing Compose(const Value& layer, std::string_view folder, const Scope& scope = {}) const;
    // An entry of `pictures` or `words`, or an SVG or PNG file.
    Drawing Compose(const Entry& entry) const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace quimbor::content

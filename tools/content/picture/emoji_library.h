#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "content/source/value.h"

namespace quimbor::content {

// The library of things and animals, read from its package when first asked.
class EmojiLibrary {
public:
    explicit EmojiLibrary(std::filesystem::path root) : _root(std::move(root)) {}

    // The picture as an SVG document.
    std::string Svg(const Value& name) const;

private:
    std::filesystem::path _root;
    mutable std::once_flag _read;
    mutable nlohmann::json _library;
};

}  // namespace quimbor::content

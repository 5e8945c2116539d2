/*
 * Finds an emoji by its name, or through an alias that may name a parent and mirror it, and wraps
 * the icon's body in an SVG document.
 */
#include "content/picture/emoji_library.h"

#include "support/files.h"

namespace quimbor::content {

std::string EmojiLibrary::Svg(const Value& name) const {
    constexpr const char* kPackage = "node_modules/@iconify-json/fluent-emoji-flat/icons.json";
    // If parsing throws, the next call tries again. A missing file leaves the library null, and
    // later calls on this object fail too.
    std::call_once(_read, [&] {
        if (std::filesystem::exists(_root / kPackage)) _library = nlohmann::json::parse(ReadFile(_root / kPackage));
    });
    if (_library.is_null()) name.Fail(fmt::format("{} is missing; run scripts/setup", kPackage));

    const nlohmann::json alias = _library.at("aliases").contains(name.Text()) ? _library.at("aliases").at(name.Text())
                                                                              : nlohmann::json::object();
    const auto icon = _library.at("icons").find(alias.value("parent", name.Text()));
    if (icon == _library.at("icons").end()) name.Fail("there is no emoji " + name.Dump());
    // The matrix maps x to 32 - x, which mirrors within the view box: 2 goes to 30.
    return fmt::format(R"(<svg width="200" height="200" viewBox="0 0 32 32"><g transform="{}">{}</g></svg>)",
                       alias.value("hFlip", false) ? "matrix(-1 0 0 1 32 0)" : "scale(1)",
                       icon->at("body").get<std::string>());
}

}  // namespace quimbor::content

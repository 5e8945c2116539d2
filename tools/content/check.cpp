#include "content/check.h"

#include <nlohmann/json.hpp>

#include "content/picture/typeface.h"
#include "content/sound/process.h"
#include "content/source/parallel.h"
#include "support/files.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::json;

struct Fonts {
    Typeface print;
    Typeface cursive;
};

Location ParseLocation(const std::string& source) {
    const size_t colon = source.rfind(':');
    return Location::In(source.substr(0, colon), std::stoi(source.substr(colon + 1)));
}

void CheckNode(const Json& node, const Fonts& fonts) {
    for (const Json& component : node.value("components", Json::array())) {
        const Json& fields = component.at("fields");
        const Json text = fields.value("text", Json());
        if (!text.is_string()) continue;
        const Typeface& typeface = fields.value("font", Json()) == "cursive" ? fonts.cursive : fonts.print;
        typeface.CheckGlyphs({text.get<std::string>(), ParseLocation(component.at("sources").at("text"))});
    }
    for (const Json& child : node.value("children", Json::array())) CheckNode(child, fonts);
}

}  // namespace

std::vector<std::string> CheckGlyphs(const Folders& folders) {
    const Fonts fonts{Typeface(folders.Fonts() / "print.ttf"), Typeface(folders.Fonts() / "cursive.woff")};
    const std::vector<fs::path> files(fs::recursive_directory_iterator(folders.catalogue), {});
    return InParallel(files.size(), [&](size_t index) {
        const fs::path& file = files[index];
        if (file.extension() == ".prefab") CheckNode(Json::parse(ReadFile(file)), fonts);
        if (file.extension() == ".txt") fonts.print.CheckGlyphs({ReadFile(file), Location::In(file.string())});
    });
}

std::vector<std::string> CheckKeys(const fs::path& driver) {
    Process process({driver.string()});
    process.Feed("verify\n");
    const std::string output = process.Finish();
    const Json reply = Json::parse(output.substr(0, output.find('\n')), nullptr, false);
    if (!reply.is_object()) return {fmt::format("{} gave no answer to \"verify\"", driver.string())};

    std::vector<std::string> errors;
    for (const Json& error : reply.value("errors", Json::array())) {
        errors.push_back(error.is_string() ? error.get<std::string>() : error.dump());
    }
    if (errors.empty() && !reply.value("ok", false)) errors.push_back("\"verify\" failed: " + reply.dump());
    return errors;
}

}  // namespace quimbor::content

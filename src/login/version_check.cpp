/*
 * Decides whether the server offers a newer version of the running product and which link this
 * platform may open. The reply is flattened into a map of texts; the constructor judges that map
 * once and keeps the verdict, and the link is worked out from it on request. Keys are built from a
 * prefix and a channel name, so the channel names here must match those in the server's record.
 */
#include "login/version_check.h"

#include <fmt/format.h>

#include "core/alphanumeric_comparer.h"
#include "engine/platform/device.h"
#include "login/json_text.h"
#include "login/pupil_list.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// Indexed by the value of PlataformasSoportadas, so the order must follow the enum. The
// constructor's range check relies on the length too.
constexpr std::array kPlatformNames{"Windows", "Android", "Linux", "OSX", "iOS", "WEBGL", "NONE"};

constexpr std::array kDescriptionKeys{
    "id_version",      "id_producto", "nombre_version", "fecha_version", "cambios_multiplataforma",
    "cambios_android", "cambios_ios", "cambios_linux",  "cambios_osx",   "cambios_windows"};
const std::vector<std::string> kChannels{"android_apk", "android_playstore", "ios", "linux", "osx", "windows"};
constexpr size_t kShortestLink = 11;

std::string ChannelOf(PlataformasSoportadas platform) {
    switch (platform) {
        case PlataformasSoportadas::Android:
            return DefinePlaystoreOrAPK::TrueIsPlaystoreFalseIsAPK() ? "android_playstore" : "android_apk";
        case PlataformasSoportadas::Windows: return "windows";
        case PlataformasSoportadas::Linux: return "linux";
        case PlataformasSoportadas::OSX: return "osx";
        case PlataformasSoportadas::iOS: return "ios";
        default: return "";
    }
}

}  // namespace

InfoProducto::InfoProducto(std::string codigo, PlataformasSoportadas plataforma, std::string version)
    : codigoProducto(std::move(codigo)), plataformaProducto(plataforma), versionProducto(std::move(version)) {
    // The members are checked because the text parameters have been moved from by now. NONE passes
    // the platform check, being the last of the seven names.
    if (IsBlank(codigoProducto)) throw std::invalid_argument("codigo");
    if (static_cast<size_t>(plataforma) >= kPlatformNames.size()) throw std::invalid_argument("plataforma");
    if (IsBlank(versionProducto)) throw std::invalid_argument("version");
}

std::string InfoProducto::ToString() const {
    return fmt::format("Codigo Producto: {}, Plataforma: {}, Version actual: {}", codigoProducto,
                       kPlatformNames.at(static_cast<size_t>(plataformaProducto)), versionProducto);
}

VersionProperties ParseVersionReply(const std::string& body) {
    const Json record = ParseJson(body);
    if (!record.is_object()) return {};
    VersionProperties properties;
    for (const auto& [key, value] : record.items()) {
        // One nested value discards the whole record, whereas a value without text keeps its key
        // with an empty text and so still counts as present in IsComplete.
        if (value.is_structured()) return {};
        properties[key] = TextOf(value).value_or("");
    }
    return properties;
}

VersionDownloadManagement::VersionDownloadManagement(VersionProperties propiedades, const std::string& productoActual,
                                                     PlataformasSoportadas plataformaActual,
                                                     const std::string& versionActual)
    : _properties(std::move(propiedades)), _platform(plataformaActual) {
    // The version must be strictly newer: an equal one compares as 0 and is not valid.
    isThisValid = IsComplete() && SameIgnoringCase(Producto(), productoActual) &&
                  AlphanumericComparer::Compare(Version(), versionActual) > 0;
}

std::string VersionDownloadManagement::Property(const std::string& key) const {
    return _properties.contains(key) ? _properties.at(key) : "";
}

bool VersionDownloadManagement::IsComplete() const {
    const auto has = [this](const std::string& key) { return _properties.contains(key); };
    const auto hasChannel = [&](const std::string& name) {
        return has("descarga_" + name) && has("compatible_" + name);
    };
    // Ten description keys and two for each of the six channels make 22, all required whatever the
    // platform: a record without descarga_ios is incomplete on Windows too.
    return std::ranges::all_of(kDescriptionKeys, has) && std::ranges::all_of(kChannels, hasChannel);
}

std::optional<std::string> VersionDownloadManagement::DownloadLinkUltimaVersion() const {
    const std::string channel = ChannelOf(_platform);
    const std::string link = Property("descarga_" + channel);
    // A 1 anywhere in the text counts as compatible, so "1" and "10" pass and "0" does not. WEBGL
    // and NONE have no channel and so get no link.
    const bool compatible = !channel.empty() && Property("compatible_" + channel).find('1') != std::string::npos;
    if (!isThisValid || !compatible || link.size() < kShortestLink || !Device::IsWebLink(link)) return std::nullopt;
    return link;
}

}  // namespace quimbor

#pragma once

#include <map>
#include <optional>
#include <string>

namespace quimbor {

enum class PlataformasSoportadas { Windows, Android, Linux, OSX, iOS, WEBGL, NONE };

// Names the running program. Throws std::invalid_argument for a blank code or version or an unknown platform.
class InfoProducto {
public:
    InfoProducto(std::string codigo, PlataformasSoportadas plataforma, std::string version);

    const std::string& CodigoProducto() const { return codigoProducto; }
    PlataformasSoportadas PlataformaProducto() const { return plataformaProducto; }
    const std::string& VersionProducto() const { return versionProducto; }
    std::string ToString() const;

private:
    std::string codigoProducto;
    PlataformasSoportadas plataformaProducto;
    std::string versionProducto;
};

namespace DefinePlaystoreOrAPK {
// An Android installation always counts as the store's.
constexpr bool TrueIsPlaystoreFalseIsAPK() {
    return true;
}
}  // namespace DefinePlaystoreOrAPK

using VersionProperties = std::map<std::string, std::string>;

// Empty for anything but a JSON object of texts.
VersionProperties ParseVersionReply(const std::string& body);

// The server's record of the latest version, judged against the running one.
class VersionDownloadManagement {
public:
    VersionDownloadManagement(VersionProperties propiedades, const std::string& productoActual,
                              PlataformasSoportadas plataformaActual, const std::string& versionActual);

    // The record is complete, for this product, and newer than what is running.
    bool IsThisValid() const { return isThisValid; }
    std::string Version() const { return Property("nombre_version"); }
    std::string Producto() const { return Property("id_producto"); }
    // None unless the record is valid and offers this platform an http or https link.
    std::optional<std::string> DownloadLinkUltimaVersion() const;

private:
    std::string Property(const std::string& key) const;
    bool IsComplete() const;

    VersionProperties _properties;
    PlataformasSoportadas _platform;
    bool isThisValid = false;
};

}  // namespace quimbor

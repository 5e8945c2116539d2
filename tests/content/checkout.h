#pragma once

#include <gmock/gmock.h>

#include "content/build/builder.h"
#include "content/picture/drawing.h"
#include "support/files.h"

namespace quimbor::content {

// A project of its own in a temporary folder, with the real fonts and packages.
class Checkout {
public:
    Checkout() {
        std::filesystem::create_directory(folders.root / "content");
        std::filesystem::create_directory(folders.catalogue);
        std::filesystem::create_directory_symlink(QUIMBOR_ROOT "/node_modules", folders.root / "node_modules");
        std::filesystem::create_directory_symlink(QUIMBOR_CATALOGUE "/fonts", folders.Fonts());
    }

    void Write(const std::string& file, std::string_view bytes) { WriteFile(folders.root / "content" / file, bytes); }
    void Remove(const std::string& file) { std::filesystem::remove(folders.root / "content" / file); }
    bool Has(const std::string& asset) const { return std::filesystem::exists(folders.catalogue / asset); }
    Surface Picture(const std::string& key) const {
        return DecodePng(ReadFile(folders.catalogue / "sprites" / (key + ".png")));
    }

    // Builds, expecting no mistakes, and tells how many assets changed.
    size_t Update() const {
        const BuildReport report = Build(folders);
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.updated;
    }

private:
    TemporaryFolder _folder;

public:
    Folders folders{_folder.Path(), _folder.Path() / "catalogue", _folder.Path() / "cache"};
};

inline std::pair<int, int> PixelSize(const Surface& image) {
    return {cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get())};
}

// The premultiplied ARGB at a place given as in a layer's `at`.
inline uint32_t PixelAt(const Surface& image, double x, double y) {
    const auto [width, height] = PixelSize(image);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.get()));
    return pixels[static_cast<int>(height / 2.0 - y * 1.5) * width + static_cast<int>(width / 2.0 + x * 1.5)];
}

}  // namespace quimbor::content

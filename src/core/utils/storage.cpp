/*
 * Wraps the device's pictures folder in a list, empty when there is none; at(0) then throws
 * std::out_of_range.
 */
#include "core/utils/storage.h"

#include "engine/platform/device.h"

namespace quimbor::Utils {

std::vector<std::filesystem::path> GetPlatformFilesDirs() {
    std::filesystem::path pictures = Device::PicturesFolder();
    if (pictures.empty()) return {};
    return {std::move(pictures)};
}

std::filesystem::path GetPlatformFilesDir() {
    return GetPlatformFilesDirs().at(0);
}

}  // namespace quimbor::Utils

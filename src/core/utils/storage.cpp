#include "core/utils/storage.h"

#include "engine/platform/device.h"

namespace quimbor::Utils {

std::vector<std::filesystem::path> GetPlatformFilesDirs() {
    return {Device::DataFolder()};
}

std::filesystem::path GetPlatformFilesDir() {
    return GetPlatformFilesDirs().at(0);
}

}  // namespace quimbor::Utils

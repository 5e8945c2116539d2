#pragma once

#include <memory>

namespace quimbor {

// The decoders of MP4 files stay loaded while one of these is held. They bring in a hundred shared libraries, some
// 20 MB, so the last holder to go unloads them, and the next film loads them again (about 30 ms).
std::shared_ptr<void> HoldMediaLibraries();

}  // namespace quimbor

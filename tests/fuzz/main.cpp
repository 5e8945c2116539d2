/*
 * Hands every libFuzzer input to the one target named by QUIMBOR_FUZZ_TARGET, which is made at the
 * first input and kept; without a known name the process exits with 2.
 */
#include <fmt/format.h>

#include "fuzz/fuzz_target.h"

using quimbor::FuzzTarget;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    static const std::unique_ptr<FuzzTarget> target = [] {
        const char* name = std::getenv("QUIMBOR_FUZZ_TARGET");
        if (name && FuzzTarget::All().contains(name)) return FuzzTarget::All().at(name)();
        fmt::print(stderr, "Set QUIMBOR_FUZZ_TARGET to the name of a folder in tests/fuzz/seeds.\n");
        std::_Exit(2);
    }();
    target->Run({bytes, size});
    return 0;
}

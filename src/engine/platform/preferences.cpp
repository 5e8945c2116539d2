/*
 * Forwards the calls to one PreferencesFile, which a service of the running engine owns. Reads and
 * changes work on its values in memory; the disk is written by Flush, by CanStore and when the
 * file object is destroyed.
 */
#include "engine/platform/preferences.h"

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences_file.h"

namespace quimbor::Preferences {
namespace {

struct Store : Service {
    PreferencesFile file{Device::DataFolder()};
};

PreferencesFile& File() {
    return TheService<Store>().file;
}

}  // namespace

bool HasKey(const std::string& key) {
    return File().Find(key).has_value();
}

std::string GetString(const std::string& key, const std::string& whenMissing) {
    return File().Find(key).value_or(whenMissing);
}

void SetString(const std::string& key, std::string value) {
    File().Set(key, std::move(value));
}

void DeleteKey(const std::string& key) {
    File().Delete(key);
}

void SetAside(const std::string& key) {
    // Without this check a missing key would leave an empty text set aside.
    if (!HasKey(key)) return;
    std::string aside = key + ".damaged";
    // An earlier copy is not overwritten: with "save.damaged" taken, the next is "save.damaged2",
    // then "save.damaged3".
    for (int copy = 2; HasKey(aside); ++copy) aside = key + ".damaged" + std::to_string(copy);
    SetString(aside, GetString(key));
    DeleteKey(key);
}

bool Flush() {
    return File().Flush();
}

bool CanStore() {
    return File().CanStore();
}

bool WasDamaged() {
    return File().WasDamaged();
}

bool FoundDamaged() {
    return File().FoundDamaged();
}

bool IsInUseByAnother() {
    return File().IsInUseByAnother();
}

}  // namespace quimbor::Preferences

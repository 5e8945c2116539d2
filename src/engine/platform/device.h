#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What the game asks of the machine that it runs on.
namespace quimbor::Device {

// $XDG_DATA_HOME/quimbor, or ~/.local/share/quimbor.
std::filesystem::path DefaultDataFolder();
// The running engine's data folder. An engine that was given none gets a temporary one.
std::filesystem::path DataFolder();

// The user's pictures folder: XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config), or else ~/Pictures.
std::filesystem::path DefaultPicturesFolder();
// The running engine's pictures folder. An engine that was given none gets a temporary one, so that a test or the
// driver never writes among the user's own pictures.
std::filesystem::path PicturesFolder();

// Stable for this machine, and of no use to other programs. Empty when the system has none.
std::string Identifier();

std::string AppVersion();

// Hands back to the system the memory that the allocator holds but nothing uses, which it otherwise keeps.
void ReturnFreeMemory();

bool IsWebLink(std::string_view link);
// Hands an http or https link to the user's browser. Anything else is refused, with a warning.
bool OpenLink(const std::string& link);

}  // namespace quimbor::Device

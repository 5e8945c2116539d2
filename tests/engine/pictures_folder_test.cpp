/*
 * Checks that WriteNewFile puts a file in place whole or not at all, without replacing one that is
 * there, and that the default pictures folder follows the user's settings. Files are written in a
 * temporary folder, and the folder's listing is compared as well as the contents, so that
 * leftovers show. The environment is changed for the settings test and put back when it ends.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "support/files.h"

namespace quimbor {
namespace {

namespace fs = std::filesystem;

// The files of a folder, by name.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(WriteNewFile, AWriteThatFailsPartwayLeavesNothingBehind) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "Poster1.png";
    const auto halfThenFail = [](const fs::path& unfinished) {
        WriteFile(unfinished, "half a pic");
        throw std::runtime_error("the disk is full");
    };
    EXPECT_THROW(WriteNewFile(file, halfThenFail), std::runtime_error);
    EXPECT_THAT(Names(folder.Path()), testing::IsEmpty());

    // So the next try writes the whole file, and does not find a cut one to report as saved.
    EXPECT_TRUE(WriteNewFile(file, [](const fs::path& unfinished) { WriteFile(unfinished, "a whole picture"); }));
    EXPECT_EQ(ReadFile(file), "a whole picture");
    EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("Poster1.png"));
}

TEST(WriteNewFile, NeverReplacesAFile) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "Poster1.png";
    WriteFile(file, "the first");
    bool wrote = false;
    EXPECT_FALSE(WriteNewFile(file, [&](const fs::path&) { wrote = true; }));
    EXPECT_FALSE(wrote);
    // Nor one that appears while it writes.
    EXPECT_FALSE(WriteNewFile(folder.Path() / "Poster2.png", [&](const fs::path& unfinished) {
        // The name is free when the writing starts and is taken from inside the callback, so a
        // check made beforehand would not notice it.
        WriteFile(folder.Path() / "Poster2.png", "another's");
        WriteFile(unfinished, "mine");
    }));
    EXPECT_EQ(ReadFile(file), "the first");
    EXPECT_EQ(ReadFile(folder.Path() / "Poster2.png"), "another's");
    EXPECT_THAT(Names(folder.Path()), testing::UnorderedElementsAre("Poster1.png", "Poster2.png"));
}

// Sets variables of the environment for one test, and puts them back.
class Environment {
public:
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        // Copied before setenv, which may overwrite what getenv returned. The name is kept as a
        // bare pointer, so it must outlive this object, as a literal does.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        // Undone newest first, so that a variable set twice ends with the value it had before the
        // first Set.
        for (auto saved = _saved.rbegin(); saved != _saved.rend(); ++saved) {
            if (saved->second)
                setenv(saved->first, saved->second->c_str(), 1);
            else
                unsetenv(saved->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST(DefaultPicturesFolder, IsTheUsersOwnOrElsePicturesAtHome) {
    TemporaryFolder home;
    Environment environment;
    environment.Set("HOME", home.Path().string());
    environment.Set("XDG_CONFIG_HOME", (home.Path() / "config").string());
    // No settings file has been written yet, so this is the fallback.
    EXPECT_EQ(Device::DefaultPicturesFolder(), home.Path() / "Pictures");

    // An unquoted relative path, as in the last case, counts as no setting, and other lines before
    // the wanted one are passed over.
    const std::vector<std::pair<std::string, fs::path>> cases{
        {"XDG_PICTURES_DIR=\"$HOME/Imágenes\"", home.Path() / "Imágenes"},
        {"# mine\nXDG_MUSIC_DIR=\"$HOME/Música\"\nXDG_PICTURES_DIR=\"/srv/fotos\"", "/srv/fotos"},
        // Set to the home itself, the folder is turned off.
        {"XDG_PICTURES_DIR=\"$HOME/\"", home.Path() / "Pictures"},
        {"XDG_PICTURES_DIR=fotos", home.Path() / "Pictures"},
    };
    for (const auto& [dirs, folder] : cases) {
        WriteFile(home.Path() / "config/user-dirs.dirs", dirs + "\n");
        EXPECT_EQ(Device::DefaultPicturesFolder(), folder) << dirs;
    }
}

}  // namespace
}  // namespace quimbor

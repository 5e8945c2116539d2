/*
 * Checks that text encrypted under a pass phrase comes back whole, and that a wrong phrase or
 * damaged text throws instead of giving rubbish. EncryptLocal and DecryptLocal use the phrase of
 * the installation, made of the device's identifier and FixedPassPhrase(), and the file
 * pass-phrase in the data folder belongs to it. The tests on them need a running engine.
 */
#include "core/string_cipher.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "support/files.h"

namespace quimbor {
namespace {

using namespace StringCipher;

const std::string kSaltAndVector =
    "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQECAgICAgICAgICAgICAgICAgICAgICAgICAgICAgIC";
const std::string kEmptyText = kSaltAndVector + "AtlB4X4NYSI03mACtTaWJYZo9nke7jc1ZlSFeBrqVEHK";

TEST(StringCipher, ReadsValuesStoredByOthers) {
    EXPECT_EQ(Decrypt(kEmptyText, "frase"), "");
    EXPECT_EQ(Decrypt(kSaltAndVector +
                          "AqwaJ8od8te+XZfqOF3aQH3e6+7jCYr8oIX4FQm3mYE+LfFQB3XAZvG8J61JUoCRBzDmH/15uVmheZhMnee3jAQ=",
                      "dispositivo-1frase"),
              "Ñandú pequeño, 32 bytes justos");
}

TEST(StringCipher, PadsToWholeBlocksAndNeverRepeatsItself) {
    // Padding is added even to whole blocks of 32 bytes. With 64 bytes in front, an empty text
    // makes 64 + 32 = 96 bytes, or 128 characters of base 64; 32 bytes of text make 64 + 64 = 128,
    // or 172 characters.
    for (const auto& [length, storedLength] : {std::pair{0u, 128u}, {31u, 128u}, {32u, 172u}, {64u, 216u}}) {
        const std::string text(length, 'a');
        const std::string stored = Encrypt(text, "frase");
        EXPECT_EQ(stored.size(), storedLength);
        EXPECT_EQ(Decrypt(stored, "frase"), text);
        EXPECT_NE(Encrypt(text, "frase"), stored);
    }
}

TEST(StringCipher, RefusesDamagedTextAndWrongPassPhrases) {
    for (const std::string& damaged : {std::string(), std::string("¿?"), kSaltAndVector, kEmptyText + "AAAA"}) {
        EXPECT_ANY_THROW(Decrypt(damaged, "frase"));
    }
    // By chance the bytes that a wrong phrase yields can look properly padded, so one try would
    // prove little.
    for (int wrong = 0; wrong < 600; ++wrong) EXPECT_ANY_THROW(Decrypt(kEmptyText, std::to_string(wrong)));
}

TEST(StringCipher, EachInstallationHasItsOwnPrivatePassPhrase) {
    namespace fs = std::filesystem;
    std::string stored;
    {
        const Engine engine({});
        stored = EncryptLocal("colegio");
        EXPECT_EQ(Decrypt(stored, Device::Identifier() + FixedPassPhrase()), "colegio");
        EXPECT_EQ(fs::status(Device::DataFolder() / "pass-phrase").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    const Engine another({});
    EXPECT_ANY_THROW(DecryptLocal(stored));
}

TEST(StringCipher, ADamagedPassPhraseIsSetAsideForANewOne) {
    namespace fs = std::filesystem;
    const Engine engine({});
    const fs::path file = Device::DataFolder() / "pass-phrase";
    for (const std::string damaged : {"¿qué?\n", "AAAA\n", ""}) {
        WriteFile(file, damaged);
        const std::string stored = EncryptLocal("colegio");
        EXPECT_EQ(DecryptLocal(stored), "colegio");
        EXPECT_NE(ReadFile(file), damaged);
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    const auto kept = std::ranges::count_if(fs::directory_iterator(Device::DataFolder()), [](const auto& entry) {
        return entry.path().filename().string().starts_with("pass-phrase.damaged-");
    });
    // Each of the three damaged files is kept under a name of its own, so a later one does not
    // overwrite an earlier one.
    EXPECT_EQ(kept, 3);
    EXPECT_THAT(Log::TakeErrors(), testing::Contains(testing::HasSubstr("pass-phrase is damaged")));
}

}  // namespace
}  // namespace quimbor

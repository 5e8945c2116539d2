#pragma once

#include <gtest/gtest.h>

#include "support/database.h"
#include "support/files.h"

namespace quimbor {

// Overwrites a page of a file of preferences, as a failing card leaves it: the root of its index, which is found only
// on writing, or the page of values that holds `text`, found on opening.
inline void DamagePreferencesPage(const std::filesystem::path& file, bool inTheIndex, const std::string& text) {
    constexpr size_t kPage = 4096;
    std::string bytes = ReadFile(file);
    size_t page = bytes.find(text) / kPage;
    if (inTheIndex) {
        Statement root =
            Database(file).Query("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_preferences_1'");
        page = root.Next() ? static_cast<size_t>(root.Integer(0)) - 1 : 0;
    }
    ASSERT_GT(page, 0u) << "the first page holds the schema";
    bytes.replace(page * kPage, kPage, std::string(kPage, '\xff'));
    WriteFile(file, bytes);
}

}  // namespace quimbor

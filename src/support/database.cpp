/*
 * Wraps an SQLite connection, its statements and its transactions in objects that release them on
 * destruction. A Statement is prepared, bound, stepped with Next and then read by column. Check
 * turns a failed result into a DatabaseError, and a Transaction that was not committed rolls back.
 */
#include "support/database.h"

#include <fstream>
#include <sqlite3.h>

namespace quimbor {
namespace fs = std::filesystem;
namespace {

constexpr int kBusyTimeoutMs = 10'000;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The flag tells a damaged file, or one that is no database, from other errors.
    throw DatabaseError(sqlite3_errmsg(connection), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

// SQLite gives its journals the permissions of the main file.
void CreatePrivately(const fs::path& file) {
    std::error_code reportedByOpening;
    if (fs::exists(file, reportedByOpening)) return;
    // The open below does not create files, so this must. Append mode leaves the content alone if
    // the file has appeared meanwhile.
    std::ofstream(file, std::ios::app).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, reportedByOpening);
}

}  // namespace

Statement::Statement(sqlite3* connection, std::string_view sql) : _handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr));
    _handle.reset(handle);
}

void Statement::Bind(int index, std::string_view text) {
    // A null pointer would bind NULL instead of an empty text. SQLITE_TRANSIENT makes SQLite copy
    // the bytes, so the caller's text may go afterwards.
    const char* bytes = text.empty() ? "" : text.data();
    Check(sqlite3_db_handle(_handle.get()),
          sqlite3_bind_text64(_handle.get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(int index, int64_t number) {
    Check(sqlite3_db_handle(_handle.get()), sqlite3_bind_int64(_handle.get(), index, number));
}

bool Statement::Next() {
    const int result = sqlite3_step(_handle.get());
    Check(sqlite3_db_handle(_handle.get()), result);
    return result == SQLITE_ROW;
}

std::string Statement::Text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_handle.get(), column));
    // NULL reads as an empty string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(_handle.get(), column)) : std::string();
}

int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(_handle.get(), column);
}

Database::Database(const fs::path& file) : _handle(nullptr, sqlite3_close_v2) {
    CreatePrivately(file);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand out a connection even when opening fails. Owning it before the check gets it
    // closed if Check throws.
    _handle.reset(handle);
    Check(handle, result);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

void Database::RunScript(const char* sql) {
    Check(_handle.get(), sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Changes() const {
    return sqlite3_changes(_handle.get());
}

Transaction::Transaction(Database& database) : _database(database) {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through the work.
    _database.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // The result goes unchecked because a destructor must not throw.
    if (!_committed) sqlite3_exec(_database._handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _database.RunScript("COMMIT");
    // Reached only if COMMIT succeeded; otherwise the destructor still rolls back.
    _committed = true;
}

}  // namespace quimbor

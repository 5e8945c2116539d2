#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quimbor {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), fileIsDamaged(damaged) {}
    bool fileIsDamaged;
};

// One prepared statement with its values bound, made by Database::Query.
class Statement {
public:
    // Moves to the next row; false when there is none.
    bool Next();
    std::string Text(int column) const;
    int64_t Integer(int column) const;

private:
    friend class Database;
    Statement(sqlite3* connection, std::string_view sql);
    void Bind(int index, std::string_view text);
    void Bind(int index, int64_t number);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _handle;
};

// A connection to an SQLite file, for one thread at a time. Values reach a statement only through its "?" marks.
// Every failure throws DatabaseError.
class Database {
public:
    // A file that is missing is made, readable by its owner only.
    explicit Database(const std::filesystem::path& file);

    // Runs fixed statements, such as a schema.
    void RunScript(const char* sql);

    template <class... Values>
    Statement Query(std::string_view sql, const Values&... values) {
        Statement statement(_handle.get(), sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, values), ...);
        return statement;
    }

    // Runs a statement to its end and gives the number of rows that it changed.
    template <class... Values>
    int Run(std::string_view sql, const Values&... values) {
        Statement statement = Query(sql, values...);
        while (statement.Next()) continue;
        return Changes();
    }

private:
    friend class Transaction;
    int Changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

// Undoes all that was written in its lifetime unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    bool _committed = false;
};

}  // namespace quimbor

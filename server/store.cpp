/*
 * Keeps schools, pupils, tokens, results, usage and releases in one SQLite database. Readers hold
 * _databaseMutex while they run a query; changes go through Write, which gathers those of several
 * threads into one transaction under the same mutex. Customer ids, usage keys and tokens are
 * stored as hashes and found by hashing the value asked for. Pupils are matched by NameKey,
 * whatever the spelling of the caller.
 */
#include "server/store.h"

#include <utility>

#include "support/activity_codes.h"
#include "support/secrets.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// docs/server.md explains the tables. Results name their pupil rather than point to one: they outlive the pupil's row.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS schools (
        id             INTEGER PRIMARY KEY AUTOINCREMENT,
        name           TEXT NOT NULL UNIQUE,
        customer_hash  TEXT NOT NULL UNIQUE,
        usage_key_hash TEXT NOT NULL UNIQUE);

    CREATE TABLE IF NOT EXISTS pupils (
        id            INTEGER PRIMARY KEY AUTOINCREMENT,
        school_id     INTEGER NOT NULL REFERENCES schools,
        name          TEXT NOT NULL,
        name_key      TEXT NOT NULL,
        course        TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        UNIQUE (school_id, name_key));

    CREATE TABLE IF NOT EXISTS former_pupils (
        school_id INTEGER NOT NULL,
        name_key  TEXT NOT NULL,
        PRIMARY KEY (school_id, name_key)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS pupil_leaves AFTER DELETE ON pupils BEGIN
        INSERT OR IGNORE INTO former_pupils VALUES (old.school_id, old.name_key);
    END;

    CREATE TABLE IF NOT EXISTS tokens (
        hash      TEXT PRIMARY KEY,
        school_id INTEGER NOT NULL REFERENCES schools,
        pupil_id  INTEGER REFERENCES pupils ON DELETE CASCADE,
        expires   INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires);

    CREATE TABLE IF NOT EXISTS results (
        school_id INTEGER NOT NULL REFERENCES schools,
        pupil_key TEXT NOT NULL,
        activity  TEXT NOT NULL,
        started   TEXT NOT NULL,
        ended     TEXT NOT NULL,
        score     INTEGER NOT NULL,
        device    TEXT NOT NULL,
        PRIMARY KEY (school_id, pupil_key, activity, started, ended, score, device)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS usage (
        school_id   INTEGER NOT NULL REFERENCES schools,
        pupil_key   TEXT NOT NULL,
        activity    TEXT NOT NULL,
        start_ticks INTEGER NOT NULL,
        end_ticks   INTEGER NOT NULL,
        score       INTEGER NOT NULL,
        seconds     REAL NOT NULL);

    CREATE TABLE IF NOT EXISTS activities (
        code  TEXT PRIMARY KEY,
        world INTEGER NOT NULL,
        road  INTEGER NOT NULL,
        slot  TEXT NOT NULL,
        name  TEXT NOT NULL) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS releases (
        id      INTEGER PRIMARY KEY,
        version TEXT NOT NULL,
        link    TEXT NOT NULL,
        notes   TEXT NOT NULL,
        date    TEXT NOT NULL DEFAULT CURRENT_DATE);
)";

// Expects the columns name, course, password_hash and id, in that order, from each query that uses
// it.
PupilRecord ReadPupil(const Statement& row) {
    return {.name = row.Text(0), .course = row.Text(1), .passwordHash = row.Text(2), .id = row.Integer(3)};
}

}  // namespace

// Makes names that differ only in case or in how accents are encoded equal: a capital É and an e
// followed by a combining accent give the same key. The keys are stored in four tables, so a
// change here would stop existing rows from being found.
std::string NameKey(std::string_view name) {
    return Normalize(ToLower(name), NormalForm::Composed);
}

Store::Store(const std::filesystem::path& file) : _database(file) {
    _database.RunScript(kSchema);
    WriteActivities();
}

// Written afresh each time, so that the table names what this version of the game sends.
void Store::WriteActivities() {
    // The deletion and the inserts share one transaction, so a failure leaves the former table in
    // place.
    Write([&] {
        _database.Run("DELETE FROM activities");
        for (const ActivityCode& code : ActivityCodes()) {
            _database.Run("INSERT INTO activities VALUES (?, ?, ?, ?, ?)", code.name, int64_t{code.World()},
                          int64_t{code.Road()}, code.slot, code.title);
        }
    });
}

// Waiting for the disk is what a write costs, so the writes that queue up behind one commit share the next.
void Store::Write(std::function<void()> write) {
    // Lives on this thread's stack while other threads may hold a pointer to it. That works
    // because the function does not return before `done` is set.
    PendingWrite mine{std::move(write)};
    std::unique_lock queue(_waitingMutex);
    _waiting.push_back(&mine);
    // Released before waiting for the database. The thread that holds the database takes the
    // queue's mutex below, so holding both in the other order could deadlock.
    queue.unlock();

    const std::scoped_lock database(_databaseMutex);
    // If B, C and D queue up while A commits, the first of them to get the database commits all
    // three, and the other two find `done` set. A write that is not done must still be in the
    // queue, since whoever takes it out finishes it before releasing the database.
    if (!mine.done) {
        queue.lock();
        const auto batch = std::exchange(_waiting, {});
        queue.unlock();
        CommitTogether(batch);
    }
    if (mine.failure) std::rethrow_exception(mine.failure);
}

// Call it with _databaseMutex held. When a batch of three fails, each write is tried again in a
// transaction of its own, so that one bad write does not fail the others. A write can therefore
// run twice, and must bear it.
void Store::CommitTogether(const std::vector<PendingWrite*>& batch) {
    try {
        Transaction transaction(_database);
        for (const PendingWrite* pending : batch) pending->write();
        transaction.Commit();
    } catch (...) {
        if (batch.size() == 1) {
            // Kept for the thread that asked for this write, which rethrows it from Write.
            batch.front()->failure = std::current_exception();
        } else {
            for (PendingWrite* pending : batch) CommitTogether({pending});
        }
    }
    // Set after a failure too, so that the owner does not run its write again.
    for (PendingWrite* pending : batch) pending->done = true;
}

SchoolId Store::AddSchool(const std::string& name, const std::string& customerId, const std::string& usageKey,
                          const std::function<void()>& beforeCommit) {
    Write([&] {
        _database.Run("INSERT INTO schools (name, customer_hash, usage_key_hash) VALUES (?, ?, ?)", name,
                      Sha256(customerId), Sha256(usageKey));
        // Runs once the insert has passed the UNIQUE constraints; if it throws, the row is not
        // committed.
        beforeCommit();
    });
    // SchoolNamed locks the database itself, so it is called after Write has let go.
    return SchoolNamed(name).value();
}

// The query must take one parameter and select the id first. Here, as in the other readers, the
// Statement is declared after the lock and so is destroyed before the lock is released.
std::optional<SchoolId> Store::FindSchool(std::string_view query, const std::string& value) {
    const std::scoped_lock lock(_databaseMutex);
    Statement row = _database.Query(query, value);
    return row.Next() ? std::optional(row.Integer(0)) : std::nullopt;
}

std::optional<SchoolId> Store::SchoolNamed(const std::string& name) {
    return FindSchool("SELECT id FROM schools WHERE name = ?", name);
}

std::optional<SchoolId> Store::SchoolOfCustomer(const std::string& customerId) {
    return FindSchool("SELECT id FROM schools WHERE customer_hash = ?", Sha256(customerId));
}

std::optional<SchoolId> Store::SchoolOfUsageKey(const std::string& usageKey) {
    return FindSchool("SELECT id FROM schools WHERE usage_key_hash = ?", Sha256(usageKey));
}

void Store::ImportPupils(SchoolId school, std::span<const PupilRecord> pupils) {
    Write([&] {
        for (const PupilRecord& pupil : pupils) {
            // A conflict means that the school has this name key already. The row is updated in
            // place and keeps its id, which tokens point to. Pupils missing from the list are left
            // as they are.
            _database.Run(
                "INSERT INTO pupils (school_id, name, name_key, course, password_hash) VALUES (?, ?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET name = excluded.name, course = excluded.course, "
                "password_hash = excluded.password_hash",
                school, pupil.name, NameKey(pupil.name), pupil.course, pupil.passwordHash);
        }
    });
}

std::vector<PupilRecord> Store::Pupils(SchoolId school) {
    const std::scoped_lock lock(_databaseMutex);
    // No order is asked for, so callers cannot rely on one.
    Statement rows = _database.Query("SELECT name, course, password_hash, id FROM pupils WHERE school_id = ?", school);
    std::vector<PupilRecord> pupils;
    while (rows.Next()) pupils.push_back(ReadPupil(rows));
    return pupils;
}

std::optional<PupilRecord> Store::FindPupil(SchoolId school, const std::string& name) {
    const std::scoped_lock lock(_databaseMutex);
    Statement row =
        _database.Query("SELECT name, course, password_hash, id FROM pupils WHERE school_id = ? AND name_key = ?",
                        school, NameKey(name));
    return row.Next() ? std::optional(ReadPupil(row)) : std::nullopt;
}

bool Store::IsPupilName(SchoolId school, const std::string& name) {
    const std::scoped_lock lock(_databaseMutex);
    const std::string key = NameKey(name);
    // Also true for a pupil whose row is gone: the pupil_leaves trigger notes each deleted name,
    // and results keep their pupil's key. The numbered parameters let two values serve all three
    // lookups.
    Statement row = _database.Query(
        "SELECT EXISTS (SELECT 1 FROM pupils WHERE school_id = ?1 AND name_key = ?2) "
        "OR EXISTS (SELECT 1 FROM former_pupils WHERE school_id = ?1 AND name_key = ?2) "
        "OR EXISTS (SELECT 1 FROM results WHERE school_id = ?1 AND pupil_key = ?2)",
        school, key);
    return row.Next() && row.Integer(0) != 0;
}

std::string Store::IssueToken(const Access& access, std::chrono::seconds lifetime) {
    // Made outside the write, so that a second run would store the same token that is returned.
    std::string token = RandomToken();
    Write([&] {
        // Expired tokens are cleared whenever a new one is issued.
        _database.Run("DELETE FROM tokens WHERE expires <= unixepoch()");
        // Without a pupil, 0 is passed and becomes NULL; stored as 0 it would break the foreign
        // key. A token issued at second 1000 for 60 seconds has expires 1060: AccessOf accepts it
        // through 1059, and from 1060 the deletion above removes it.
        _database.Run("INSERT INTO tokens VALUES (?, ?, nullif(?, 0), unixepoch() + ?)", Sha256(token), access.school,
                      access.pupil.value_or(0), lifetime.count());
    });
    return token;
}

std::optional<Access> Store::AccessOf(const std::string& token) {
    const std::scoped_lock lock(_databaseMutex);
    // A pupil deleted from the sqlite3 shell, which ignores foreign keys, leaves tokens behind.
    Statement row = _database.Query(
        "SELECT school_id, pupil_id FROM tokens WHERE hash = ? AND expires > unixepoch() "
        "AND (pupil_id IS NULL OR pupil_id IN (SELECT id FROM pupils))",
        Sha256(token));
    if (!row.Next()) return std::nullopt;
    Access access{.school = row.Integer(0)};
    // Pupil ids start at 1, so 0 can stand for a token that has no pupil.
    if (row.Integer(1) != 0) access.pupil = row.Integer(1);
    return access;
}

void Store::AddResults(SchoolId school, std::span<const Result> results) {
    Write([&] {
        for (const Result& result : results) {
            // The primary key spans every column, so sending the same result again adds nothing,
            // while another score or device makes a new row.
            _database.Run("INSERT INTO results VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING", school,
                          NameKey(result.pupil), result.activity, result.started, result.ended, result.score,
                          result.device);
        }
    });
}

std::vector<BestScore> Store::BestScores(SchoolId school, const std::string& pupil) {
    const std::scoped_lock lock(_databaseMutex);
    // Scores of 40, 70 and 55 in one activity give a single entry of 70. A pupil without results
    // gets an empty list.
    Statement rows = _database.Query(
        "SELECT activity, max(score) FROM results WHERE school_id = ? AND pupil_key = ? GROUP BY activity", school,
        NameKey(pupil));
    std::vector<BestScore> scores;
    while (rows.Next()) scores.push_back({rows.Text(0), rows.Integer(1)});
    return scores;
}

void Store::AddUsage(SchoolId school, const UsageRecord& record) {
    Write([&] {
        // Unlike results, usage has no key, so a record sent twice is stored twice. `seconds`
        // arrives as text, and the REAL column turns "2.5" into a number.
        _database.Run("INSERT INTO usage VALUES (?, ?, ?, ?, ?, ?, ?)", school, NameKey(record.pupil), record.activity,
                      record.startTicks, record.endTicks, record.score, record.seconds);
    });
}

void Store::SetLatestRelease(const Release& release) {
    Write([&] {
        // The id and the date are left to the database, whatever `release` holds in them. Earlier
        // releases stay in the table.
        _database.Run("INSERT INTO releases (version, link, notes) VALUES (?, ?, ?)", release.version, release.link,
                      release.notes);
    });
}

std::optional<Release> Store::LatestRelease() {
    const std::scoped_lock lock(_databaseMutex);
    // The latest is the one added last, not the highest number: setting 1.0.9 after 1.1.0 makes
    // 1.0.9 the latest.
    Statement row = _database.Query("SELECT version, link, notes, date, id FROM releases ORDER BY id DESC LIMIT 1");
    if (!row.Next()) return std::nullopt;
    return Release{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Integer(4)};
}

}  // namespace quimbor

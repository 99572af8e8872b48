/*
 * Keeps preferences as rows of keys and values in an SQLite database. load() opens it for writing
 * and reads the rows; a damaged file is moved aside and a new one begun, while any other failure
 * leads to a read-only attempt whose connection is closed again. save() writes the changed keys in
 * one transaction on the connection load() left, and returns false if there is none.
 */
#include "engine/storage/preference_file.h"

#include <utility>

#include <sqlite3.h>

#include "engine/log/log.h"
#include "engine/storage/files.h"

namespace umber {
namespace {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}
    /// SQLITE_ERROR is a file that lacks our table's columns.
    bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    int code;
};

void check(int code) {
    // Stepping a statement reports success as SQLITE_ROW or SQLITE_DONE, not SQLITE_OK.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
}

void execute(sqlite3* database, const char* sql) {
    check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Owns one prepared statement. It must be gone before the connection closes, as sqlite3_close
// refuses while statements remain.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) { check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)); }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;

    template <class... Args>
    void run(const Args&... args) {
        // SQLite counts parameters from 1 but result columns from 0. The comma fold binds the
        // arguments from left to right.
        int index = 0;
        (bind(++index, args), ...);
        nextRow();
        // Makes the statement ready for the next key; the old bindings stay until the next run()
        // replaces them.
        sqlite3_reset(handle_);
    }

    bool nextRow() {
        const int code = sqlite3_step(handle_);
        check(code);
        return code == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
        // The length is passed along so that text with zero bytes inside is kept whole.
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : "";
    }

    std::optional<prefs::Value> value(int column) const {
        // Nulls and blobs give nothing, and openAndRead() then leaves the row out.
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle_, column);
            case SQLITE_FLOAT: return float(sqlite3_column_double(handle_, column));
            case SQLITE_TEXT: return text(column);
            default: return std::nullopt;
        }
    }

private:
    void bind(int index, int value) { check(sqlite3_bind_int(handle_, index, value)); }
    void bind(int index, float value) { check(sqlite3_bind_double(handle_, index, value)); }
    // SQLITE_STATIC makes no copy, so the string must live until the statement has been stepped.
    // run() does both within one call.
    void bind(int index, const std::string& value) {
        check(sqlite3_bind_text(handle_, index, value.data(), int(value.size()), SQLITE_STATIC));
    }

    sqlite3_stmt* handle_ = nullptr;
};

std::string immutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    // Each byte is escaped, so "a?b" becomes "%61%3F%62" and no character of the path can be read
    // as URI syntax. The unsigned type keeps bytes above 127 from turning negative.
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

}  // namespace

prefs::Values PreferenceFile::load() {
    try {
        return openAndRead(true);
    } catch (const DatabaseError& error) {
        if (error.isDamage()) return startAfresh();
        warnOnce(error.what());
        return readWithoutSaving();
    }
}

void PreferenceFile::open(bool writable) {
    sqlite3* handle = nullptr;
    // A log left by a crash holds the newest frames. Without one, "immutable" reads where no file can be created.
    std::error_code ignored;
    const bool immutable = !writable && !std::filesystem::exists(path_.string() + "-wal", ignored);
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const int code =
        sqlite3_open_v2((immutable ? immutableUri(path_) : path_.string()).c_str(), &handle, flags, nullptr);
    // Stored before the check because SQLite usually gives a handle even when opening fails, and
    // that handle must be closed too.
    database_ = {handle, sqlite3_close};
    check(code);
    // Until the file is known to be sound, closing it must not write to it.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A sound file gives the single row "ok". Anything else is thrown as damage, which sends
    // load() to startAfresh().
    if (Statement integrity(handle, "PRAGMA quick_check"); !integrity.nextRow() || integrity.text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT);
    if (!writable) return;
    execute(handle,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // The file has passed its check and has its table, so closing may again copy the log into it.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

prefs::Values PreferenceFile::openAndRead(bool writable) {
    open(writable);
    prefs::Values values;
    // An existing table with other columns passes open() unchanged and fails here with
    // SQLITE_ERROR, which counts as damage.
    for (Statement rows(database_.get(), "SELECT key, value FROM preferences"); rows.nextRow();)
        if (auto value = rows.value(1)) values.emplace(rows.text(0), std::move(*value));
    return values;
}

prefs::Values PreferenceFile::startAfresh() {
    database_.reset();
    const auto aside = files::moveAside(path_);
    // If the damaged file cannot be moved, no new one is opened over it, and save() finds no
    // connection.
    if (!aside) return {};
    std::error_code missing;
    // SQLite finds these companions by name, so an old log left here would be taken for the new
    // database's. Either may be absent, and that error is ignored.
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::rename(path_.string() + suffix, aside->string() + suffix, missing);
    try {
        open(true);
    } catch (const DatabaseError& error) {
        database_.reset();
        warnOnce(error.what());
    }
    return {};
}

prefs::Values PreferenceFile::readWithoutSaving() {
    prefs::Values values;
    try {
        values = openAndRead(false);
    } catch (const DatabaseError& error) {
        log::debug("{} cannot be read either: {}", path_.string(), error.what());
    }
    // Closes the read-only connection, so that save() returns false at once instead of attempting
    // a write.
    database_.reset();
    return values;
}

bool PreferenceFile::save(const prefs::Values& values, const Keys& changed) {
    sqlite3* database = database_.get();
    if (!database) return false;
    try {
        // Takes the write lock at the start, so a database locked by another writer fails before
        // any row has changed.
        execute(database, "BEGIN IMMEDIATE");
        Statement store(database, "REPLACE INTO preferences VALUES (?, ?)");
        Statement erase(database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            // A changed key that is missing from the values was removed: with a and b changed and
            // only a present, a is stored and b is deleted.
            if (const auto found = values.find(key); found != values.end())
                std::visit([&](const auto& value) { store.run(key, value); }, found->second);
            else
                erase.run(key);
        }
        execute(database, "COMMIT");
    } catch (const DatabaseError& error) {
        // Both statements were finalized when the try block was left. The result is ignored, since
        // BEGIN itself may have failed and left nothing to roll back.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        warnOnce(error.what());
        return false;
    }
    // A success arms the warning again, so each run of failures logs one line rather than one per
    // save.
    warned_ = false;
    return true;
}

void PreferenceFile::warnOnce(std::string_view reason) {
    if (std::exchange(warned_, true)) return;
    log::warning("Progress cannot be saved to {}: {}. The last good save stays.", path_.string(), reason);
}

}  // namespace umber

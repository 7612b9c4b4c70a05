#include "platform/storage/prefs_file.h"

#include <sqlite3.h>
#include <unistd.h>

namespace crumb {
namespace {

[[noreturn]] void fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // SQLITE_ERROR from our fixed statements means that the table is not ours.
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR) {
        throw PrefsFile::Damaged(sqlite3_errmsg(database));
    }
    throw std::runtime_error(sqlite3_errmsg(database));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(database);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, int number) { sqlite3_bind_int(statement_, index, number); }
    /// The text must outlive the next step.
    void bind(int index, const std::string& text) {
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    bool nextRow() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail(database_);
        return result == SQLITE_ROW;
    }

    void run() {
        while (nextRow()) {
        }
        sqlite3_reset(statement_);
    }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        if (bytes == nullptr) return {};
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
    }

    Prefs::Value value(int column) const {
        if (sqlite3_column_type(statement_, column) == SQLITE_INTEGER) return sqlite3_column_int(statement_, column);
        return text(column);
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void run(sqlite3* database, const char* sql) {
    Statement{database, sql}.run();
}

void checkIntegrity(sqlite3* database) {
    Statement check{database, "PRAGMA integrity_check(1)"};
    if (check.nextRow() && check.text(0) != "ok") throw PrefsFile::Damaged(check.text(0));
}

void storeKeys(sqlite3* database, const PrefsFile::Keys& changed, const Prefs::Values& values) {
    Statement store{database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"};
    Statement erase{database, "DELETE FROM prefs WHERE key = ?"};
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        Statement& statement = found == values.end() ? erase : store;
        statement.bind(1, key);
        if (found != values.end()) std::visit([&](const auto& value) { store.bind(2, value); }, found->second);
        statement.run();
    }
}

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    if (result != SQLITE_OK) fail(database);

    // A damaged file must be kept as it is, but closing would fold the journal into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkIntegrity(database);
    // One wrong byte in the header passes that check, and would let nothing be saved ever again.
    if (sqlite3_db_readonly(database, "main") == 1 && access(file.c_str(), W_OK) == 0) {
        throw Damaged("its header forbids writing");
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    run(database, "PRAGMA journal_mode = WAL");
    run(database, "PRAGMA synchronous = FULL");
    run(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

Prefs::Values PrefsFile::read() const {
    Prefs::Values values;
    Statement rows{database_.get(), "SELECT key, value FROM prefs"};
    while (rows.nextRow()) values.emplace(rows.text(0), rows.value(1));
    return values;
}

void PrefsFile::write(const Keys& changed, const Prefs::Values& values) {
    run(database_.get(), "BEGIN IMMEDIATE");
    try {
        storeKeys(database_.get(), changed, values);
        run(database_.get(), "COMMIT");
    } catch (const std::runtime_error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace crumb

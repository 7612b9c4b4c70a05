#include "platform/storage/prefs_file.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace crumb {
namespace {
namespace fs = std::filesystem;

/// What SQLite keeps as the text of the table that the game makes.
constexpr std::string_view kOurTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
constexpr std::string_view kOurKey = "sqlite_autoindex_prefs_1";

/// SQLite tells a full disk from other failures of a write only some of the time, so the disk is asked too. A limit on
/// the size of the process's files is as good as a full disk.
bool isOutOfRoom(sqlite3* database) {
    constexpr std::uint64_t kTooFewBytes = 1 << 20;
    const char* file = sqlite3_db_filename(database, "main");
    struct statvfs disk {};
    const bool diskFull = file != nullptr && *file != '\0' &&
                          statvfs(std::filesystem::path{file}.parent_path().c_str(), &disk) == 0 &&
                          std::uint64_t{disk.f_bavail} * disk.f_frsize < kTooFewBytes;
    rlimit sizes{};
    const bool sizeLimited = getrlimit(RLIMIT_FSIZE, &sizes) == 0 && sizes.rlim_cur != RLIM_INFINITY;
    return diskFull || sizeLimited;
}

std::string describe(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && isOutOfRoom(database))) return "the disk is full";
    return sqlite3_errmsg(database);
}

[[noreturn]] void fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // SQLITE_ERROR from our fixed statements means that the table is not ours.
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR) {
        throw PrefsFile::Damaged(sqlite3_errmsg(database));
    }
    throw std::runtime_error(describe(database));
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

    int type(int column) const { return sqlite3_column_type(statement_, column); }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        if (bytes == nullptr) return {};
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
    }

    Prefs::Value value(int column) const {
        if (type(column) == SQLITE_INTEGER) return sqlite3_column_int(statement_, column);
        return text(column);
    }

    /// Only a text key with a whole number that fits, or a text, is a value that the game could have written.
    std::optional<Prefs::Value> ourValue() const {
        if (type(0) != SQLITE_TEXT) return std::nullopt;
        if (type(1) == SQLITE_TEXT) return text(1);
        const sqlite3_int64 number = sqlite3_column_int64(statement_, 1);
        if (type(1) == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
        return std::nullopt;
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

enum class Table { Absent, Ours, Foreign };

/// Ours is the table as we make it, with the index of its key and nothing else: no trigger, no other index, no view.
Table prefsTable(sqlite3* database) {
    Statement schema{database,
                     "SELECT type, name, sql FROM sqlite_master "
                     "WHERE name = 'prefs' COLLATE NOCASE OR tbl_name = 'prefs' COLLATE NOCASE"};
    Table found = Table::Absent;
    while (schema.nextRow()) {
        const bool isTable = schema.text(0) == "table" && schema.text(2) == kOurTable;
        const bool isKey = schema.text(0) == "index" && schema.text(1) == kOurKey;
        if (!isTable && !isKey) return Table::Foreign;
        if (isTable) found = Table::Ours;
    }
    return found;
}

/// In the order of writing where the table keeps one, so that the last value of a key wins.
Prefs::Values readableRows(sqlite3* database) {
    for (const char* sql : {"SELECT key, value FROM prefs ORDER BY rowid", "SELECT key, value FROM prefs"}) {
        try {
            Prefs::Values values;
            Statement rows{database, sql};
            while (rows.nextRow()) {
                if (auto value = rows.ourValue()) values.insert_or_assign(rows.text(0), std::move(*value));
            }
            return values;
        } catch (const std::runtime_error&) {
            // No rowid, no such columns, or rows that cannot be read: the next way, or nothing.
        }
    }
    return {};
}

void refuseLinks(const fs::path& file) {
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        std::error_code error;
        const fs::path path = file.string() + part;
        if (!fs::is_symlink(path, error)) continue;
        const std::string which = *part == '\0' ? "it" : "its journal " + path.filename().string();
        throw std::runtime_error(which +
                                 " is a symbolic link, which the game does not follow; put the file itself in "
                                 "its place");
    }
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

bool isReadOnly(sqlite3* database) {
    return sqlite3_db_readonly(database, "main") == 1;
}

}  // namespace

PrefsFile::PrefsFile(const fs::path& file) : file_(file), database_(nullptr, sqlite3_close) {
    refuseLinks(file);
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const int result = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) fail(database);

    // A damaged file must be kept as it is, but closing would fold the journal into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkIntegrity(database);
    // One wrong byte in the header passes that check, and would let nothing be saved ever again.
    if (isReadOnly(database) && access(file.c_str(), W_OK) == 0) throw Damaged("its header forbids writing");
    if (prefsTable(database) == Table::Foreign) {
        throw Foreign("its table \"prefs\" is not the game's", readableRows(database));
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A file that the player may not write is read all the same; Prefs says that nothing can be saved.
    if (!isReadOnly(database)) prepareForWrites();
}

void PrefsFile::prepareForWrites() {
    run(database_.get(), "PRAGMA journal_mode = WAL");
    run(database_.get(), "PRAGMA synchronous = FULL");
    run(database_.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

bool PrefsFile::canWrite() const {
    return !isReadOnly(database_.get());
}

Prefs::Values PrefsFile::read() const {
    Prefs::Values values;
    if (prefsTable(database_.get()) == Table::Absent) return values;
    Statement rows{database_.get(), "SELECT key, value FROM prefs"};
    while (rows.nextRow()) values.emplace(rows.text(0), rows.value(1));
    return values;
}

void PrefsFile::reopenIfReadOnly() {
    if (!isReadOnly(database_.get())) return;
    refuseLinks(file_);
    sqlite3* database = nullptr;
    sqlite3_open_v2(file_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> reopened{database, sqlite3_close};
    if (database == nullptr || isReadOnly(database)) throw std::runtime_error("the save file cannot be written");
    database_ = std::move(reopened);
    prepareForWrites();
}

void PrefsFile::write(const Keys& changed, const Prefs::Values& values) {
    reopenIfReadOnly();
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

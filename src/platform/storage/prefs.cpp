/*
 * Keeps all values in memory and saves the differences through PrefsFile. A setter or a delete
 * alters the map and notes the key; commit passes both on, and a noted key that the map no longer
 * holds is deleted from the file. open fills the store from disk and, when the file is damaged or
 * foreign, moves it aside and starts a new one.
 */
#include "platform/storage/prefs.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/storage/prefs_file.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;

struct Store {
    Prefs::Values values;
    PrefsFile::Keys changed;
    // Empty until open succeeds; until then commit forgets the noted keys without writing.
    std::optional<PrefsFile> file;
    std::string writeError;
};

Store& store() {
    return processWide<Store>();
}

template <class T>
const T* findAs(std::string_view key) {
    // get_if gives null for a null pointer as well as for the other type, so an absent key needs
    // no check.
    return std::get_if<T>(Prefs::find(key));
}

template <class T, class Given>
void set(std::string_view key, Given value) {
    // An equal value costs no write. A text "5" set over the number 5 is no match, so the type
    // changes and the key is noted.
    if (const T* held = findAs<T>(key); held != nullptr && *held == value) return;
    store().values.insert_or_assign(std::string{key}, T{value});
    store().changed.emplace(key);
}

void load(const fs::path& file) {
    PrefsFile opened{file};
    Prefs::Values values = opened.read();
    std::string writeError = opened.canWrite() ? "" : "the save file cannot be written";
    if (!writeError.empty()) logError("{} cannot be written; nothing will be saved until it can", file.string());
    // Replaced as a whole and only after the read, so an exception above leaves the old store
    // untouched; changes not yet committed are dropped.
    store() = {std::move(values), {}, std::move(opened), std::move(writeError)};
}

void carry(Prefs::Values values) {
    for (auto& [key, value] : values) {
        store().changed.insert(key);
        store().values.insert_or_assign(key, std::move(value));
    }
    Prefs::commit();
}

fs::path moveAside(const fs::path& file) {
    std::string aside;
    // Takes the first free number: with .damaged-1 already on disk, the second round gives
    // .damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
    }
    // The journals keep the suffixes that SQLite looks for beside the moved save. The save itself
    // goes last: were it first, an interruption could leave old journals beside the next save.
    for (const char* part : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + part)) fs::rename(file.string() + part, aside + part);
    }
    return aside;
}

void removeWithJournals(const std::string& file) {
    std::error_code ignored;
    for (const char* part : {"", "-wal", "-shm"}) fs::remove(file + part, ignored);
}

/// Makes the new save whole beside the old one before either is moved, so that at no moment do the carried values
/// live in memory alone. Null, with nothing moved, when the new one cannot be written.
std::optional<fs::path> replaceCarrying(const fs::path& file, const Prefs::Values& values) {
    const std::string draft = file.string() + ".carried";
    // A draft left by an interrupted run would mix its rows into this one.
    removeWithJournals(draft);
    try {
        PrefsFile fresh{draft};
        PrefsFile::Keys keys;
        for (const auto& [key, value] : values) keys.insert(key);
        fresh.write(keys, values);
    } catch (const std::runtime_error&) {
        removeWithJournals(draft);
        return std::nullopt;
    }
    // Closed by now, which folded its journal into it.
    const fs::path aside = moveAside(file);
    fs::rename(draft, file);
    return aside;
}

}  // namespace

int Prefs::getInt(std::string_view key, int fallback) {
    const int* value = findAs<int>(key);
    return value != nullptr ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    const auto* value = findAs<std::string>(key);
    return value != nullptr ? *value : std::string{fallback};
}

const Prefs::Value* Prefs::find(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? nullptr : &found->second;
}

bool Prefs::hasKey(std::string_view key) {
    return store().values.contains(key);
}

const Prefs::Values& Prefs::all() {
    return store().values;
}

void Prefs::setInt(std::string_view key, int value) {
    set<int>(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    set<std::string>(key, value);
}

void Prefs::deleteKey(std::string_view key) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return;
    // Noted before the erase, because `key` may be a view of the very string that is erased.
    store().changed.emplace(key);
    store().values.erase(found);
}

void Prefs::deleteAll() {
    for (const auto& [key, value] : store().values) store().changed.insert(key);
    store().values.clear();
}

std::optional<Prefs::SetAside> Prefs::open(const fs::path& file) {
    try {
        load(file);
        return std::nullopt;
    } catch (const PrefsFile::Foreign& foreign) {
        std::optional<fs::path> aside = replaceCarrying(file, foreign.values);
        const bool carried = aside.has_value();
        if (!carried) aside = moveAside(file);
        logWarning("{}: {}, so it was moved to {}; {} values were kept from it", file.string(), foreign.what(),
                   aside->string(), foreign.values.size());
        // Opens the renamed draft, or makes an empty save; it must precede carry, since load
        // replaces the whole store.
        load(file);
        // Then they wait in memory, and the player is told that nothing is being saved.
        if (!carried) carry(foreign.values);
        return SetAside{*aside, !foreign.values.empty()};
    } catch (const PrefsFile::Damaged& damage) {
        const fs::path aside = moveAside(file);
        logWarning("{} is damaged ({}) and was moved to {}", file.string(), damage.what(), aside.string());
        load(file);
        return SetAside{aside};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

bool Prefs::commit() {
    Store& prefs = store();
    // True even when the file is read-only and writeError() is set, as long as no change waits.
    if (prefs.changed.empty()) return true;
    try {
        if (prefs.file) prefs.file->write(prefs.changed, prefs.values);
        prefs.changed.clear();
        if (!prefs.writeError.empty()) logInfo("The game can save again, and has saved what waited");
        prefs.writeError.clear();
    } catch (const std::runtime_error& error) {
        // Logged once per run of failures, as the retry may come each frame; load has already
        // logged a file that cannot be written.
        if (prefs.writeError.empty()) logError("The game could not be saved and will keep trying: {}", error.what());
        prefs.writeError = error.what();
    }
    return prefs.writeError.empty();
}

const std::string& Prefs::writeError() {
    return store().writeError;
}

}  // namespace crumb

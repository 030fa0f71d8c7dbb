#include "engine/PreferenceFile.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace plombix {

namespace fs = std::filesystem;

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The folder lock keeps a second copy of the game out, so only another program, such as a backup that copies the file,
// can hold it for a moment while the game opens it.
constexpr int OpenPatienceMs = 2000;
constexpr int SavePatienceMs = 10;
constexpr int OpenAttempts = 3;
constexpr int PauseBeforeRetryMs = 50;

// The file and its companions, the main file last.
constexpr std::array Endings{"-journal", "-shm", "-wal", ""};
constexpr auto Companions = std::span(Endings).first<3>();

// A repair builds the new file beside the damaged one under the first name, and gives it the second once it is whole.
constexpr std::string_view Building = ".repairing";
constexpr std::string_view Built = ".repaired";

constexpr std::string_view Table = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

int check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw PreferenceFile::Failure(code);
    return code;
}

void run(sqlite3* database, const char* sql) {
    check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

std::string textIn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// Keys are text, and a removed key has no row.
bool isOurs(sqlite3_stmt* row) {
    const int value = sqlite3_column_type(row, 1);
    return sqlite3_column_type(row, 0) == SQLITE_TEXT && value != SQLITE_NULL && value != SQLITE_BLOB;
}

Preferences::Value valueIn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT: return textIn(row, column);
    default: return {};
    }
}

void store(sqlite3* database, const std::string& key, const Preferences::Value& value) {
    const Statement statement = prepare(database, value.index() == 0 ? "DELETE FROM preferences WHERE key = ?1"
                                                                     : "REPLACE INTO preferences VALUES (?1, ?2)");
    sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* whole = std::get_if<int>(&value))
        sqlite3_bind_int(statement.get(), 2, *whole);
    else if (const auto* real = std::get_if<float>(&value))
        sqlite3_bind_double(statement.get(), 2, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    check(sqlite3_step(statement.get()));
}

// Anything in the file but our table could change what a write does: a view, a trigger, another column or key.
void checkShape(sqlite3* database) {
    const Statement shape = prepare(database, "SELECT count(*), count(*) FILTER (WHERE type = 'table' AND name = "
                                              "'preferences' AND sql = ?1) FROM sqlite_schema");
    const std::string ours = toText("CREATE TABLE ", Table);
    sqlite3_bind_text64(shape.get(), 1, ours.data(), ours.size(), SQLITE_STATIC, SQLITE_UTF8);
    check(sqlite3_step(shape.get()));
    const int objects = sqlite3_column_int(shape.get(), 0);
    if (objects > 1 || objects != sqlite3_column_int(shape.get(), 1))
        throw PreferenceFile::Failure(SQLITE_CORRUPT);
}

// Makes the renames in the folder last through a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

std::string uriOf(const fs::path& path) {
    std::string uri = "file:";
    for (const char letter : path.string())
        uri += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    return uri;
}

} // namespace

// A plain SQL error can only mean that the file holds some other table than ours.
PreferenceFile::Failure::Failure(int code)
    : runtime_error(sqlite3_errstr(code)),
      isDamage(code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR), isFull(code == SQLITE_FULL) {}

void PreferenceFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// What looks like damage may be a read that failed once, so it is read again before it is set aside.
Preferences::Values PreferenceFile::load() {
    std::error_code ignored; // a repair cut off: a whole new file is put in place, a partial one made again
    if (fs::exists(besides(Built), ignored))
        finishRepair("carrying over what still read in it");
    dropPartialRepair();
    if (!setAsideUnlessPlain())
        return {};
    for (int attempt = 1;; ++attempt) {
        try {
            openForWriting(OpenPatienceMs);
            return readAll();
        } catch (const Failure& failure) {
            closeLeavingTheFile();
            if (!failure.isDamage)
                return readWithoutWriting();
            if (attempt == OpenAttempts)
                break;
            sqlite3_sleep(PauseBeforeRetryMs);
        }
    }
    Preferences::Values sound = readWhatIsSound();
    repair(sound);
    return sound;
}

// A full disk may be full of the log itself.
void PreferenceFile::save(const Preferences::Values& changes) {
    if (unread_)
        throw Failure(SQLITE_CANTOPEN);
    for (bool compacted = false;; compacted = true) {
        try {
            write(changes);
            return;
        } catch (const Failure& failure) {
            if (!failure.isFull || compacted) {
                closeLeavingTheFile(); // the next try starts afresh, and finds a damaged file as it was
                throw;
            }
            compact();
        }
    }
}

void PreferenceFile::compact() {
    if (database_)
        sqlite3_exec(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

void PreferenceFile::write(const Preferences::Values& changes) {
    if (!database_)
        openForWriting(SavePatienceMs);
    sqlite3_busy_timeout(database_.get(), SavePatienceMs);
    try {
        run(database_.get(), "BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes)
            store(database_.get(), key, value);
        run(database_.get(), "COMMIT");
    } catch (const Failure&) {
        if (!sqlite3_get_autocommit(database_.get()))
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &database, flags | SQLITE_OPEN_URI, nullptr);
    database_.reset(database);
    check(code);
    sqlite3_busy_timeout(database, OpenPatienceMs);
}

// Nothing is written before the file is known to be sound, and the log is kept short, for small disks.
void PreferenceFile::openForWriting(int patienceMs) {
    std::error_code ignored; // opening reports it
    fs::create_directories(path_.parent_path(), ignored);
    open(uriOf(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(database_.get(), patienceMs);
    // Two games that create the file together can block each other here, and SQLite then does not wait by itself.
    const auto useLog = [&] {
        return sqlite3_exec(database_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    };
    for (int tries = 1; tries < 5 && useLog() == SQLITE_BUSY; ++tries)
        sqlite3_sleep(patienceMs / 100);
    check(useLog());
    const Statement verdict = prepare(database_.get(), "PRAGMA integrity_check(1)");
    if (check(sqlite3_step(verdict.get())) != SQLITE_ROW || textIn(verdict.get(), 0) != "ok")
        throw Failure(SQLITE_CORRUPT);
    checkShape(database_.get());
    run(database_.get(),
        toText("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 8; CREATE TABLE IF NOT EXISTS ", Table).c_str());
}

void PreferenceFile::closeLeavingTheFile() {
    // Closing would otherwise fold the log into the file and delete it.
    if (database_)
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
}

// Throws on a row that the game cannot have written.
Preferences::Values PreferenceFile::readAll() {
    Preferences::Values values;
    const Statement rows = prepare(database_.get(), "SELECT key, value FROM preferences");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (!isOurs(rows.get()))
            throw Failure(SQLITE_CORRUPT);
        values[textIn(rows.get(), 0)] = valueIn(rows.get(), 1);
    }
    return values;
}

// The rows of a damaged file that read as the game wrote them, up to the first that does not read at all.
Preferences::Values PreferenceFile::readWhatIsSound() {
    Preferences::Values values;
    try {
        open(uriOf(path_) + "?mode=ro", SQLITE_OPEN_READONLY);
        const Statement rows = prepare(database_.get(), "SELECT key, value FROM preferences");
        while (check(sqlite3_step(rows.get())) == SQLITE_ROW)
            if (isOurs(rows.get()))
                values[textIn(rows.get(), 0)] = valueIn(rows.get(), 1);
    } catch (const Failure&) {
    }
    closeLeavingTheFile();
    return values;
}

// An exclusive reader needs no shared-memory file, and so still sees the log on a full disk. An immutable one needs
// no file at all, but sees only what has left the log.
Preferences::Values PreferenceFile::readWithoutWriting() {
    std::error_code ignored;
    for (const char* options : {"?mode=rw", "?mode=ro", "?immutable=1"}) {
        try {
            open(uriOf(path_) + options, SQLITE_OPEN_READWRITE);
            if (options == std::string_view("?mode=rw"))
                run(database_.get(), "PRAGMA locking_mode = EXCLUSIVE");
            Preferences::Values values = readAll();
            database_.reset();
            return values;
        } catch (const Failure&) {
            database_.reset();
        }
    }
    unread_ = fs::is_regular_file(path_, ignored) && fs::file_size(path_, ignored) > 0;
    return {};
}

// Reading a pipe or a device could wait for ever, so such a thing is moved out of the way: with the companions when it
// stands in place of the file, alone when it stands in place of a companion. False when it cannot be moved.
bool PreferenceFile::setAsideUnlessPlain() {
    const auto plain = [&](std::string_view ending) {
        std::error_code ignored;
        const fs::file_status status = fs::status(besides(ending), ignored);
        return !fs::exists(status) || fs::is_regular_file(status);
    };
    if (!plain(""))
        report("is no plain file", moveAside(Endings), "starting afresh");
    else
        for (const char* ending : Companions)
            if (!plain(ending))
                report(toText("is beside a ", ending, " that is no plain file"), moveAside(std::array{ending}),
                       "and the progress stays");
    return !unread_;
}

// The new file is whole on disk before the damaged one is moved, and a start that finds the repair cut off finishes it
// or, when the new file is not whole yet, makes it again from the damaged one, which is still in place.
void PreferenceFile::repair(const Preferences::Values& sound) {
    const std::string outcome = toText("carrying over the ", sound.size(), " values that still read");
    try {
        build(sound);
    } catch (const Failure&) {
        database_.reset();
        dropPartialRepair();
        unread_ = true;
        report("is damaged", "", outcome);
        return;
    }
    finishRepair(outcome);
}

// Beside the damaged file, where the start has left no partial repair.
void PreferenceFile::build(const Preferences::Values& values) {
    open(uriOf(besides(Building)), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    run(database_.get(), toText("PRAGMA synchronous = FULL; CREATE TABLE ", Table).c_str());
    write(values);
    database_.reset();
    std::error_code error;
    fs::rename(besides(Building), besides(Built), error);
    if (error)
        throw Failure(SQLITE_IOERR);
    syncFolder(path_.parent_path());
}

// The damaged file goes aside with its companions, so that none of them is left beside the new one.
void PreferenceFile::finishRepair(std::string_view outcome) {
    const std::string aside = moveAside(Endings);
    std::error_code error;
    if (!aside.empty())
        fs::rename(besides(Built), path_, error);
    syncFolder(path_.parent_path());
    unread_ |= static_cast<bool>(error);
    report("is damaged", error ? "" : aside, outcome);
}

void PreferenceFile::dropPartialRepair() {
    std::error_code ignored;
    for (const char* ending : Endings)
        fs::remove(besides(Building) + ending, ignored);
}

// To the first number that is free for the file and all its companions. Gives the new name of the last thing moved,
// or "" when something could not be moved.
std::string PreferenceFile::moveAside(std::span<const char* const> endings) {
    const auto stands = [](const std::string& name) {
        std::error_code absent;
        return fs::exists(fs::symlink_status(name, absent));
    };
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(Endings, [&](const char* ending) { return stands(name + ending); });
    };
    std::string aside;
    for (int number = 1; aside.empty() || taken(aside); ++number)
        aside = toText(path_.string(), ".damaged-", number);
    bool moved = true;
    for (const char* ending : endings) {
        std::error_code error;
        if (stands(besides(ending)))
            fs::rename(besides(ending), aside + ending, error);
        moved &= !error;
    }
    unread_ |= !moved;
    return moved ? aside + endings.back() : "";
}

void PreferenceFile::report(std::string_view trouble, const std::string& aside, std::string_view outcome) {
    logWarning("the saved progress ", trouble, "; ",
               aside.empty() ? "it cannot be moved" : toText("it is kept as ", aside, ", ", outcome));
}

} // namespace plombix

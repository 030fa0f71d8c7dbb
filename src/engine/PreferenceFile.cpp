#include "engine/PreferenceFile.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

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

// A repair builds the new file beside the damaged one under the first name, and gives it the second once it is whole.
constexpr const char* Building = ".repairing";
constexpr const char* Built = ".repaired";

// The file and its companions, the main file last.
constexpr std::array Endings{"-journal", "-shm", "-wal", ""};
constexpr auto Companions = std::span(Endings).first<3>();
// What may stand beside the file, and all that is kept under one number when something is set aside.
constexpr std::array Neighbours{"-journal", "-shm", "-wal", Built};
constexpr std::array Kept{"-journal", "-shm", "-wal", Built, ""};

// A link counts, even one that leads nowhere.
bool stands(const std::string& name) {
    std::error_code absent;
    return fs::exists(fs::symlink_status(name, absent));
}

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
    case SQLITE_INTEGER:
        return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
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

void checkSound(sqlite3* database) {
    const Statement verdict = prepare(database, "PRAGMA integrity_check(1)");
    if (check(sqlite3_step(verdict.get())) != SQLITE_ROW || textIn(verdict.get(), 0) != "ok")
        throw PreferenceFile::Failure(SQLITE_CORRUPT);
    checkShape(database);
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
PreferenceFile::Failure::Failure(int code) : Failure(code, sqlite3_errstr(code)) {}

PreferenceFile::Failure::Failure(int code, const std::string& reason)
    : runtime_error(reason), isDamage(code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR),
      isFull(code == SQLITE_FULL) {}

// The longest name is that of the journal of a repair, and SQLite names each file by its full path, links followed.
void PreferenceFile::checkPath(const fs::path& path) {
    std::error_code ignored;
    const std::string longest =
        fs::weakly_canonical(fs::absolute(path, ignored), ignored).string() + Building + Endings[0];
    if (std::cmp_greater_equal(longest.size(), sqlite3_vfs_find(nullptr)->mxPathname))
        throw EngineError("the data folder ", path.parent_path().string(), " has too long a path to keep progress in");
}

void PreferenceFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// A repair that was cut off is finished only where the file it was to replace is missing, damaged or not to be
// written; anything else of its name is set aside.
Preferences::Values PreferenceFile::load() {
    dropPartialRepair();
    if (!setAsideUnlessPlain())
        return {};
    const std::optional<int> repaired = leftoverRepair();
    const bool unwritable = stands(path_) && isWritableOnlyAfresh();
    std::optional<Preferences::Values> values;
    if (!unwritable && !(repaired && isBeingSetAside(*repaired)))
        values = readUnlessDamaged();
    const std::string_view trouble = unwritable ? "cannot be written" : "is damaged";
    if (values && repaired)
        report(toText("is beside a leftover ", Built), moveAside(std::array{Built}), "and the progress stays");
    if (values)
        return *std::move(values);
    if (!repaired) {
        Preferences::Values sound = readWhatIsSound();
        repair(sound, trouble);
        return sound;
    }
    finishRepair(*repaired, trouble, "carrying over what still read in it");
    return load();
}

// A start that was cut off while it set the damaged file aside left it missing, or some of its companions moved; the
// file is then not opened, which would make new companions where the moved ones stood.
bool PreferenceFile::isBeingSetAside(int number) const {
    return !stands(path_) || (!stands(aside(number)) && !fits(number, Companions));
}

// What looks like damage may be a read that failed once, so it is read again before it counts. Nothing when it is
// damaged.
std::optional<Preferences::Values> PreferenceFile::readUnlessDamaged() {
    for (int attempt = 1;; ++attempt) {
        try {
            openForWriting(OpenPatienceMs);
            return readAll();
        } catch (const Failure& failure) {
            closeLeavingTheFile();
            if (!failure.isDamage)
                return readWithoutWriting();
            if (attempt == OpenAttempts)
                return std::nullopt;
            sqlite3_sleep(PauseBeforeRetryMs);
        }
    }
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
    std::error_code error;
    fs::create_directories(folder(), error);
    if (error)
        throw Failure(SQLITE_CANTOPEN, error.message());
    open(uriOf(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(database_.get(), patienceMs);
    // Two games that create the file together can block each other here, and SQLite then does not wait by itself.
    const auto useLog = [&] {
        return sqlite3_exec(database_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    };
    for (int tries = 1; tries < 5 && useLog() == SQLITE_BUSY; ++tries)
        sqlite3_sleep(patienceMs / 100);
    check(useLog());
    checkSound(database_.get());
    run(database_.get(),
        toText("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 8; CREATE TABLE IF NOT EXISTS ", Table)
            .c_str());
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

// The rows of a damaged file that read as the game wrote them, up to the first that does not read at all. A reader
// that cannot make the shared-memory file, in a folder that is only read, sees at least what has left the log.
Preferences::Values PreferenceFile::readWhatIsSound() {
    Preferences::Values values;
    for (const char* options : {"?mode=ro", "?immutable=1"}) {
        try {
            open(uriOf(path_) + options, SQLITE_OPEN_READONLY);
            const Statement rows = prepare(database_.get(), "SELECT key, value FROM preferences");
            while (check(sqlite3_step(rows.get())) == SQLITE_ROW)
                if (isOurs(rows.get()))
                    values[textIn(rows.get(), 0)] = valueIn(rows.get(), 1);
            break;
        } catch (const Failure& failure) {
            if (failure.isDamage)
                break;
        }
    }
    closeLeavingTheFile();
    return values;
}

// An exclusive reader needs no shared-memory file, and so still sees the log on a full disk. An immutable one needs
// no file at all, but sees only what has left the log. A damaged file that cannot be repaired here, in a folder that is
// only read, is played from what still reads in it.
Preferences::Values PreferenceFile::readWithoutWriting() {
    std::error_code ignored;
    bool damaged = false;
    for (const char* options : {"?mode=rw", "?mode=ro", "?immutable=1"}) {
        try {
            open(uriOf(path_) + options, SQLITE_OPEN_READWRITE);
            if (options == std::string_view("?mode=rw"))
                run(database_.get(), "PRAGMA locking_mode = EXCLUSIVE");
            Preferences::Values values = readAll();
            database_.reset();
            return values;
        } catch (const Failure& failure) {
            database_.reset();
            damaged |= failure.isDamage;
        }
    }
    unread_ = fs::is_regular_file(path_, ignored) && fs::file_size(path_, ignored) > 0;
    if (!damaged)
        return {};
    report("is damaged", "", "");
    return readWhatIsSound();
}

// Where the player may write the folder but not the file or a companion, every save would fail.
bool PreferenceFile::isWritableOnlyAfresh() const {
    return access(folder().c_str(), W_OK) == 0 && std::ranges::any_of(Endings, [&](const char* ending) {
               return stands(besides(ending)) && access(besides(ending).c_str(), W_OK) != 0;
           });
}

// Reading a pipe or a device could wait for ever, and no file can be made through a link that leads nowhere, so such a
// thing is moved out of the way: with the companions when it stands in place of the file, alone when it stands beside
// it. False when it cannot be moved.
bool PreferenceFile::setAsideUnlessPlain() {
    const auto plain = [&](std::string_view ending) {
        std::error_code ignored;
        return !stands(besides(ending)) || fs::is_regular_file(fs::status(besides(ending), ignored));
    };
    if (!plain(""))
        report("is no plain file", moveAside(Endings), "starting afresh");
    else
        for (const char* ending : Neighbours)
            if (!plain(ending))
                report(toText("is beside a ", ending, " that is no plain file"), moveAside(std::array{ending}),
                       "and the progress stays");
    return !unread_;
}

// The number under which a whole repair, left by a start that was cut off, means to keep the damaged file. Anything
// else of its name is set aside.
std::optional<int> PreferenceFile::leftoverRepair() {
    if (!stands(besides(Built)))
        return std::nullopt;
    try {
        open(uriOf(besides(Built)) + "?immutable=1", SQLITE_OPEN_READONLY); // it makes no companions
        checkSound(database_.get());
        readAll();
        const int kept = [&] {
            const Statement number = prepare(database_.get(), "PRAGMA user_version");
            check(sqlite3_step(number.get()));
            return sqlite3_column_int(number.get(), 0);
        }();
        closeLeavingTheFile();
        return kept;
    } catch (const Failure&) {
        closeLeavingTheFile();
        report(toText("is beside a ", Built, " that is no store"), moveAside(std::array{Built}),
               "and the progress stays");
        return std::nullopt;
    }
}

// The new file is whole on disk before the damaged one is moved, and a start that finds the repair cut off finishes it
// or, when the new file is not whole yet, makes it again from the damaged one, which is still in place.
void PreferenceFile::repair(const Preferences::Values& sound, std::string_view trouble) {
    const std::string outcome = toText("carrying over the ", sound.size(), " values that still read");
    const int number = freeNumber();
    try {
        build(sound, number);
    } catch (const Failure&) {
        database_.reset();
        dropPartialRepair();
        unread_ = true;
        report(trouble, "", outcome);
        return;
    }
    finishRepair(number, trouble, outcome);
}

// Beside the damaged file, where the start has left no partial repair. The new file's header holds the number that the
// damaged one is to be kept under, so that a start that finishes the repair keeps them all under that one number.
void PreferenceFile::build(const Preferences::Values& values, int number) {
    open(uriOf(besides(Building)), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    run(database_.get(),
        toText("PRAGMA synchronous = FULL; PRAGMA user_version = ", number, "; CREATE TABLE ", Table).c_str());
    write(values);
    database_.reset();
    std::error_code error;
    fs::rename(besides(Building), besides(Built), error);
    if (error)
        throw Failure(SQLITE_IOERR);
    syncFolder(folder());
}

// The damaged file goes aside with its companions, so that none of them is left beside the new one. A start that was
// cut off may already have moved some or all of them.
void PreferenceFile::finishRepair(int number, std::string_view trouble, std::string_view outcome) {
    const std::string kept = moveAside(Endings, number);
    std::error_code error;
    if (!kept.empty())
        fs::rename(besides(Built), path_, error);
    syncFolder(folder());
    unread_ |= static_cast<bool>(error);
    if (!kept.empty() && !error && !stands(kept)) // the file had gone, and no start of ours moved it
        logWarning("the saved progress is missing; a repair of it left as ", besides(Built), " takes its place");
    else
        report(trouble, error ? "" : kept, outcome);
}

void PreferenceFile::dropPartialRepair() {
    std::error_code ignored;
    for (const char* ending : Endings)
        fs::remove(besides(Building) + ending, ignored);
}

std::string PreferenceFile::aside(int number) const {
    return toText(path_.string(), ".damaged-", number);
}

bool PreferenceFile::fits(int number, std::span<const char* const> endings) const {
    return std::ranges::none_of(endings, [&](const char* ending) { return stands(aside(number) + ending); });
}

int PreferenceFile::freeNumber() const {
    int number = 1;
    while (!fits(number, Kept))
        ++number;
    return number;
}

// Under the number given where what is moved fits, and otherwise the first at which nothing is kept yet. Gives the new
// name of the last of the endings, or "" when something could not be moved.
std::string PreferenceFile::moveAside(std::span<const char* const> endings, int number) {
    std::vector<const char*> moving;
    std::ranges::copy_if(endings, std::back_inserter(moving),
                         [&](const char* ending) { return stands(besides(ending)); });
    if (number < 1 || !fits(number, moving))
        number = freeNumber();
    bool moved = true;
    for (const char* ending : moving) {
        std::error_code error;
        fs::rename(besides(ending), aside(number) + ending, error);
        moved &= !error;
    }
    unread_ |= !moved;
    return moved ? aside(number) + endings.back() : "";
}

void PreferenceFile::report(std::string_view trouble, const std::string& aside, std::string_view outcome) {
    logWarning("the saved progress ", trouble, "; ",
               aside.empty() ? "it cannot be moved" : toText("it is kept as ", aside, ", ", outcome));
}

} // namespace plombix

/*
 * Checks that saved progress survives damage, failing reads and strange files, by playing the game
 * on a real SQLite store in a temporary folder. A test usually plays once to save some coins,
 * harms the store from outside, starts the game again and looks at three things: what it wrote to
 * stderr, how many coins it then held, and which files lie in the folder. Tests that need the
 * store's own contents read or change them through separate SQLite connections, while no game has
 * it open or to act as a rival program.
 */
#include "support/Player.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace plombix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Gives an empty string for a file that cannot be opened, so a copy that was never made differs
// from any store with content.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts the places where the words begin, so a message printed twice gives 2, even on one line.
int linesSaying(const std::string& log, const std::string& words) {
    int lines = 0;
    for (size_t at = log.find(words); at != std::string::npos; at = log.find(words, at + 1))
        ++lines;
    return lines;
}

// Runs SQL on a store as another program would, and gives the first column of the first row.
std::string query(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* row = nullptr;
    // Stays the answer if preparing fails, if there is no row or if the column is NULL, so a
    // failed query shows up in a comparison as plainly as a wrong value.
    std::string first = "(failed)";
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &row, nullptr) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW &&
        sqlite3_column_text(row, 0))
        first = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // The statement has to go before the connection, as sqlite3_close refuses to close one that
    // still has statements.
    sqlite3_finalize(row);
    sqlite3_close(database);
    return first;
}

// Runs statements on an open store, as another program would.
void run(sqlite3* database, const char* sql) {
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
}

void reshape(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    run(database, sql);
    sqlite3_close(database);
}

// A household's data folder, played in by the whole game.
struct SavedProgress : testing::Test {
    // Must stay the first member: the paths below are built from it in order of declaration.
    TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "data";
    const fs::path file = folder / "preferences.db";
    const std::string aside = file.string() + ".damaged-1";
    // Neither 0 nor a sum that a test saves, so a start that never got as far as reading the coins
    // cannot pass for one that did.
    int coins = -1;

    // A first visit, which leaves a store of two pages.
    void playOnce(int earned = 77) {
        Player player({.dataFolder = folder});
        player.load("MainMenu");
        preferences().setInt("coins", earned);
        // Gives the game time to write the change before it is closed.
        player.wait(1);
    }

    // What the game says while it starts and plays a little; `coins` is then what it holds.
    std::string startAndPlay() {
        // Capturing begins before the player exists and ends after it is gone, so messages from
        // opening and closing the store are both included.
        testing::internal::CaptureStderr();
        {
            Player player({.dataFolder = folder});
            player.load("MainMenu");
            player.wait(1);
            coins = preferences().getInt("coins");
        }
        return testing::internal::GetCapturedStderr();
    }

    // Without this the alarm would run on into whichever test comes next.
    void TearDown() override { alarm(0); }
    void SetUp() override { alarm(120); } // a start that hangs fails, rather than waiting for ever
};

TEST_F(SavedProgress, TheLogIsFoldedIntoTheStoreAtEachChangeOfSceneAndWhenTheGameIsPutAway) {
    Player player({.dataFolder = folder});
    player.load("MainMenu");
    const fs::path log = file.string() + "-wal";
    const std::pair<const char*, Action> events[]{{"a change of scene", [&] { player.load("ModeSelection"); }},
                                                  {"a pause", [&] { player.focus(false); }}};
    for (const auto& [event, happens] : events) {
        SCOPED_TRACE(event);
        // The value has to differ from the stored one in each round, so that there is something
        // new to write to the log.
        preferences().setInt("coins", preferences().getInt("coins") + 1);
        player.frame();
        EXPECT_GT(fs::file_size(log), 0);
        happens();
        // An ordinary SQLite checkpoint copies the log but leaves its file as long as it was, so a
        // size of 0 shows that the log was also truncated.
        EXPECT_EQ(fs::file_size(log), 0);
    }
}

// One way to spoil a sound store, and whether the coins saved before can still be read out of it.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> done;
    bool coinsStillRead;
};

void cut(const fs::path& file, uintmax_t size) {
    fs::resize_file(file, size);
}

void plant(const fs::path& file, const char* row) {
    // RETURNING 1 turns success into a row that can be checked; a refused insert would give
    // (failed) instead.
    EXPECT_EQ(query(file, toText("INSERT INTO preferences VALUES ", row, " RETURNING 1")), "1");
}

struct DamagedStore : SavedProgress, testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsSetAsideOnceAndWhatStillReadsIsCarriedOver) {
    playOnce();
    // The sizes to which the file is cut below rest on two pages of 4096 bytes each.
    ASSERT_EQ(fs::file_size(file), 8192);
    GetParam().done(file);
    const std::string damaged = bytesOf(file);

    const std::string said = startAndPlay();
    EXPECT_EQ(linesSaying(said, "saved progress is damaged"), 1) << said;
    EXPECT_THAT(said, HasSubstr(aside));
    // The copy set aside must be the damaged file byte for byte, not what SQLite makes of it after
    // opening it.
    EXPECT_TRUE(bytesOf(aside) == damaged);
    EXPECT_EQ(coins, GetParam().coinsStillRead ? 77 : 0);
    EXPECT_EQ(query(file, "PRAGMA integrity_check"), "ok");
    // Rows that the game could not have written itself must not be carried over along with the
    // sound ones.
    EXPECT_EQ(query(file, "SELECT count(*) FROM preferences WHERE typeof(key) != 'text' OR value IS NULL"), "0");

    // The second start has to be silent: the new store is sound, and setting the old one aside is
    // not repeated or mentioned again.
    EXPECT_EQ(startAndPlay(), "");
    EXPECT_EQ(coins, GetParam().coinsStillRead ? 77 : 0);
    playOnce(78);
    EXPECT_EQ(startAndPlay(), "");
    EXPECT_EQ(coins, 78);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    testing::Values(Damage{"CutJustIntoTheSecondPage", [](auto& file) { cut(file, 4097); }, false},
                    Damage{"CutHalfway", [](auto& file) { cut(file, 6000); }, false},
                    Damage{"CutNearTheEnd", [](auto& file) { cut(file, 8100); }, true},
                    Damage{"Junk", [](auto& file) { std::ofstream(file) << std::string(8192, 'x'); }, false},
                    Damage{"KeyThatIsNoText", [](auto& file) { plant(file, "(x'00ff', 1)"); }, true},
                    Damage{"ValueOfNull", [](auto& file) { plant(file, "('coins2', NULL)"); }, true},
                    Damage{"ExtraColumn", [](auto& file) { reshape(file, "ALTER TABLE preferences ADD note"); }, true},
                    Damage{"IntegerKey",
                           [](auto& file) {
                               // Dropping the table takes the coins with it, so here there is
                               // nothing left to carry over.
                               reshape(file, "DROP TABLE preferences; CREATE TABLE preferences (key INTEGER PRIMARY "
                                             "KEY, value)");
                           },
                           false},
                    Damage{"ViewInItsPlace",
                           [](auto& file) {
                               // Rows can still be read through a view, but SQLite does not insert
                               // into one without a trigger. Thus the coins read while saving
                               // would fail.
                               reshape(file, "ALTER TABLE preferences RENAME TO kept;"
                                             "CREATE VIEW preferences AS SELECT * FROM kept");
                           },
                           true},
                    Damage{"TriggerOnInsert",
                           [](auto& file) {
                               // Reading works as before and each insert is aborted, so the
                               // trouble would not show until the game tries to save.
                               reshape(file, "CREATE TRIGGER refuse BEFORE INSERT ON preferences "
                                             "BEGIN SELECT RAISE(ABORT, 'no'); END");
                           },
                           true}),
    [](const auto& damage) { return damage.param.name; });

// The store's reads fail through SQLite's own calls to the system, as those of a worn disk do now and then.
class FlakyReads {
public:
    // Remembers the three system calls SQLite now uses before replacing them, and starts the count
    // again, since it is static and would otherwise go on from the last object.
    explicit FlakyReads(int failing) {
        failing_ = failing;
        reads_ = 0;
        for (const char* call : Calls)
            originals_.push_back(system()->xGetSystemCall(system(), call));
        // SQLite reads through one or another of these depending on how it was built, so all three
        // are replaced.
        system()->xSetSystemCall(system(), "pread", reinterpret_cast<sqlite3_syscall_ptr>(&pread));
        system()->xSetSystemCall(system(), "pread64", reinterpret_cast<sqlite3_syscall_ptr>(&pread64));
        system()->xSetSystemCall(system(), "read", reinterpret_cast<sqlite3_syscall_ptr>(&read));
    }
    FlakyReads(const FlakyReads&) = delete;
    ~FlakyReads() {
        for (size_t call = 0; call < Calls.size(); ++call)
            system()->xSetSystemCall(system(), Calls[call], originals_[call]);
    }

    // The count is raised before it is compared and so starts at 1. Zero can never match a single
    // read and is free to mean all of them.
    static constexpr int Every = 0;

private:
    static constexpr std::array Calls{"pread", "pread64", "read"};

    // Passing null asks SQLite for its default file system layer, which is the one whose calls are
    // swapped.
    static sqlite3_vfs* system() { return sqlite3_vfs_find(nullptr); }

    // Whether this read of the store is the one to fail.
    static bool fails(int descriptor) {
        std::array<char, 4096> name{};
        // A descriptor does not tell its file's name, but its link under /proc does. readlink adds
        // no terminating zero, so the name is taken by its length.
        const ssize_t length = readlink(toText("/proc/self/fd/", descriptor).c_str(), name.data(), name.size() - 1);
        // The name must end there: reads of preferences.db-wal and other files go through and are
        // not counted.
        if (length <= 0 || !std::string_view(name.data(), length).ends_with("preferences.db"))
            return false;
        if (++reads_ != failing_ && failing_ != Every)
            return false;
        // SQLite looks at errno to learn why a call returned -1, so it is set as a failing disk
        // would set it.
        errno = EIO;
        return true;
    }

    static ssize_t pread(int descriptor, void* into, size_t size, off_t at) {
        // The leading :: reaches the system's function; without it this would call itself.
        return fails(descriptor) ? -1 : ::pread(descriptor, into, size, at);
    }
    static ssize_t pread64(int descriptor, void* into, size_t size, off64_t at) {
        return fails(descriptor) ? -1 : ::pread64(descriptor, into, size, at);
    }
    static ssize_t read(int descriptor, void* into, size_t size) {
        return fails(descriptor) ? -1 : ::read(descriptor, into, size);
    }

    // Static, as SQLite takes plain function pointers that carry no object with them. Two of these
    // objects must therefore not be alive at the same time.
    static inline int failing_ = 0;
    static inline int reads_ = 0;
    std::vector<sqlite3_syscall_ptr> originals_;
};

TEST_F(SavedProgress, AReadThatFailsOnceIsReadAgainAndNothingIsSetAside) {
    playOnce();
    // Fails a different read in each round, so the opening, the checks and the loading of values
    // each have a chance to meet the error.
    for (int failing = 1; failing <= 8; ++failing) {
        SCOPED_TRACE(toText("read ", failing, " fails"));
        const FlakyReads disk(failing);
        EXPECT_THAT(startAndPlay(), testing::Not(HasSubstr("saved progress")));
        EXPECT_EQ(coins, 77);
        EXPECT_FALSE(fs::exists(aside));
    }
}

TEST_F(SavedProgress, AStoreThatCannotBeReadAtAllIsLeftInPlaceAndTheGamePlaysOn) {
    playOnce();
    const std::string before = bytesOf(file);
    std::string said;
    {
        // The braces end the failures before the last start below, which must find the 77 coins
        // still in the untouched store.
        const FlakyReads disk(FlakyReads::Every);
        said = startAndPlay();
    }
    EXPECT_EQ(linesSaying(said, "warning"), 1) << said;
    EXPECT_THAT(said, HasSubstr("progress cannot be saved"));
    EXPECT_EQ(coins, 0);
    EXPECT_TRUE(bytesOf(file) == before);
    EXPECT_FALSE(fs::exists(aside));
    startAndPlay();
    EXPECT_EQ(coins, 77);
}

// A store whose log cannot be written is opened again at the next save, and that save must not fold the log into a
// store that has since been damaged: the next start is to find it as it was.
TEST_F(SavedProgress, ASaveThatFindsTheStoreDamagedLeavesItAsItWas) {
    Player player({.dataFolder = folder});
    player.load("MainMenu");
    // Enough values to make the store longer than two pages, so that cutting it to 8192 bytes
    // later takes real content away.
    for (int number = 0; number < 300; ++number)
        preferences().setInt(toText("saved.value.number.", number), number);
    // The change of scene folds the log into the store; until then the file itself need not have
    // grown.
    player.load("ModeSelection");
    ASSERT_GT(fs::file_size(file), 8192);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // Takes the write lock, so the game's save in the next frame cannot reach the log.
    run(other, "BEGIN IMMEDIATE");
    testing::internal::CaptureStderr();
    preferences().setInt("coins", 1);
    player.frame();
    // Leaves a committed change in the log. This is what a careless reopening would fold into the
    // shortened store.
    run(other, "REPLACE INTO preferences VALUES ('other', 1); COMMIT");
    // Has to come before the close, because SQLite may fold the log in itself when a connection
    // closes.
    sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(other);
    cut(file, 8192);
    // Long enough for the game to try the save again, now on a store that has been cut.
    player.wait(2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("progress cannot be saved"));
    // Folding in the log would write pages back and could lengthen the file, while an untouched
    // one keeps the size it was cut to.
    EXPECT_EQ(fs::file_size(file), 8192);
    const fs::path log = file.string() + "-wal";
    EXPECT_TRUE(fs::exists(log) && fs::file_size(log) > 0);
}

// Another program may keep wider integers than the game's.
TEST_F(SavedProgress, AStoredIntegerBeyondTheGamesRangeReadsClamped) {
    playOnce();
    const std::pair<const char*, int> stored[]{
        {"9223372036854775807", INT_MAX}, {"-9223372036854775808", INT_MIN}, {"2147483648", INT_MAX}};
    for (const auto& [written, read] : stored) {
        SCOPED_TRACE(written);
        // RETURNING gives a row just for a row that was changed, so the 1 also shows that the
        // coins were there to update.
        EXPECT_EQ(query(file, toText("UPDATE preferences SET value = ", written, " WHERE key = 'coins' RETURNING 1")),
                  "1");
        // Too wide a number is no damage, so the start must not say anything.
        EXPECT_EQ(startAndPlay(), "");
        EXPECT_EQ(coins, read);
    }
}

enum class Thing { Pipe, Folder, Socket, Device, LinkToNowhere, LinkToItself };

struct Obstacle {
    const char* name;
    const char* ending; // of the path at which it stands
    Thing thing;
};

// The obstacle stands either at the store's own path, with an empty ending, or at that of a
// companion file that SQLite keeps beside it.
struct NoPlainFile : SavedProgress, testing::WithParamInterface<Obstacle> {
    fs::path obstacle() const { return file.string() + GetParam().ending; }
    bool besideTheStore() const { return *GetParam().ending != 0; }

    void putInPlace() {
        // Needed where the obstacle takes the store's place, as no game has run yet to make the
        // folder.
        fs::create_directories(folder);
        const std::string path = obstacle();
        switch (GetParam().thing) {
        // Opening a pipe for reading waits until someone writes to it, so a start that simply
        // opened it would hang until the alarm.
        case Thing::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
        case Thing::Folder: fs::create_directory(path); break;
        case Thing::Device: fs::create_symlink("/dev/null", path); break;
        case Thing::LinkToNowhere: fs::create_symlink("nowhere/at/all", path); break;
        // The target is the link's own name, relative to its folder, so following it goes round in
        // a circle and fails.
        case Thing::LinkToItself: fs::create_symlink(fs::path(path).filename(), path); break;
        case Thing::Socket: {
            const int end = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            // A socket address has room for a short path only, and the comparison leaves a place
            // for the closing zero.
            ASSERT_LT(path.size(), sizeof address.sun_path);
            std::memcpy(address.sun_path, path.c_str(), path.size());
            ASSERT_EQ(bind(end, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            // The socket's file stays in the folder after its descriptor is closed.
            close(end);
        }
        }
    }
};

// In place of the store it takes the store's companions with it; beside a sound store it goes alone.
TEST_P(NoPlainFile, IsMovedOutOfTheWayWithoutWaitingOnItAndTheGameSaves) {
    if (besideTheStore())
        playOnce();
    putInPlace();
    // symlink_status looks at a link itself; plain status would follow it and report the device,
    // or nothing at all.
    const fs::file_type type = fs::symlink_status(obstacle()).type();
    const std::string said = startAndPlay();
    // The bool counts as 1 or 0, so exactly one of the two messages is expected, once, and the
    // other not at all.
    EXPECT_EQ(linesSaying(said, "that is no plain file"), besideTheStore()) << said;
    EXPECT_EQ(linesSaying(said, "saved progress is no plain file"), !besideTheStore()) << said;
    // The ending is kept behind the new name, as in preferences.db.damaged-1-wal, and the thing
    // there must still be of the same kind, so it was moved and not copied.
    EXPECT_EQ(fs::symlink_status(aside + GetParam().ending).type(), type);
    EXPECT_EQ(coins, besideTheStore() ? 77 : 0);
    EXPECT_EQ(fs::exists(fs::symlink_status(aside)), !besideTheStore());
    playOnce(78);
    startAndPlay();
    EXPECT_EQ(coins, 78);
}

// The game cannot move it from a folder that it may only read, and so plays from memory.
TEST_P(NoPlainFile, InAFolderThatIsOnlyReadLeavesTheGameInMemory) {
    constexpr uid_t Nobody = 65534; // root may write anywhere
    // Has to be done before the folders lose their write permission.
    putInPlace();
    using enum fs::perms;
    for (const fs::path& path : {folder, temporary.path()})
        fs::permissions(path, all & ~(owner_write | group_write | others_write));
    // The game runs in a child process because giving up root cannot be undone. A failed
    // expectation there would not reach this process, so the child reports by its exit status: 0
    // for right, 1 for wrong, 2 if it stayed root.
    const pid_t game = fork();
    if (game == 0) {
        if (geteuid() == 0 && setuid(Nobody) != 0)
            _exit(2);
        const std::string said = startAndPlay();
        const bool right = linesSaying(said, "cannot be moved") == 1 && linesSaying(said, "cannot be saved") == 1 &&
                           fs::exists(fs::symlink_status(obstacle()));
        // _exit leaves at once without running destructors, so the child does not remove the
        // temporary folder that the parent still uses.
        _exit(right ? 0 : 1);
    }
    int status = -1;
    // A child does not inherit the alarm, but the parent's still runs and ends this wait if the
    // child hangs.
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0);
    // Files can be removed only from a folder that may be written to, so the permissions come back
    // before the temporary folder is cleared away.
    for (const fs::path& path : {temporary.path(), folder})
        fs::permissions(path, owner_all);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoPlainFile,
                         testing::Values(Obstacle{"PipeAsTheStore", "", Thing::Pipe},
                                         Obstacle{"FolderAsTheStore", "", Thing::Folder},
                                         Obstacle{"PipeAsTheLog", "-wal", Thing::Pipe},
                                         Obstacle{"DeviceAsTheLog", "-wal", Thing::Device},
                                         Obstacle{"FolderAsTheSharedMemory", "-shm", Thing::Folder},
                                         Obstacle{"SocketAsTheJournal", "-journal", Thing::Socket},
                                         Obstacle{"LinkToNowhereAsTheStore", "", Thing::LinkToNowhere},
                                         Obstacle{"LinkToItselfAsTheStore", "", Thing::LinkToItself},
                                         Obstacle{"LinkToNowhereAsTheLog", "-wal", Thing::LinkToNowhere},
                                         Obstacle{"LinkToItselfAsTheSharedMemory", "-shm", Thing::LinkToItself}),
                         [](const auto& obstacle) { return obstacle.param.name; });

} // namespace
} // namespace plombix

/*
 * Exercises the preference store on real files: it saves values, then cuts the file, kills the
 * process or withholds rights, and opens the store again. Work that must be killed, limited or run
 * as another user goes into a forked child, which reports by exit code, by pipe or by what it
 * leaves on disk. Opening a store is itself the step that repairs it, so many tests simply
 * construct a Preferences and then look at values, neighbouring files and standard error.
 */
#include "engine/Preferences.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/host/Desktop.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace plombix {
namespace {

namespace fs = std::filesystem;

struct Store : testing::Test {
    TemporaryFolder temporary;
    // The name holds a space, ?, # and %20, which have a meaning in a URI; a store that put the
    // path into one unescaped would open another file.
    const fs::path folder = temporary.path() / "odd? #name%20";
    const fs::path file = folder / "preferences.db";

    // The Preferences is a temporary that dies at the end of the statement, and no commit is
    // called, so the value reaches the disk through the destructor.
    void saveCoins(int coins) { Preferences(folder).setInt("coins", coins); }

    static std::string numbered(int number) { return toText("saved.value.number.", number); }

    // A store of many values, cut inside its last page.
    void saveManyThenCut(const fs::path& where) {
        {
            Preferences store(where);
            for (int number = 0; number < 300; ++number)
                store.setInt(numbered(number), number);
        }
        fs::resize_file(where / "preferences.db", fs::file_size(where / "preferences.db") - 200);
    }
    int savedCoins() { return Preferences(folder).getInt("coins"); }

    // The child ends without running any destructor, as a killed game does.
    static pid_t inAnotherProcess(const std::function<bool()>& work) {
        // The child gets a copy of the whole fixture, whose destructors belong to the parent.
        // Objects local to work are still destroyed when it returns. Failed expectations in the
        // child do not fail the parent's test, so work sums up its checks in the bool.
        const pid_t child = fork();
        if (child == 0)
            _exit(work() ? 0 : 1);
        return child;
    }

    static bool succeeds(pid_t child) {
        int status = -1;
        // The status is 0 just for a normal exit with code 0; death by a signal gives another
        // value. Tests that kill the child call this to reap it and drop the result.
        waitpid(child, &status, 0);
        return status == 0;
    }
};

TEST_F(Store, KeepsEachTypeAcrossRuns) {
    {
        Preferences first(folder);
        first.setInt("whole", -3);
        first.setFloat("real", 2);
        // The quote in the key would end a string literal early if the key were pasted into an SQL
        // statement instead of bound to it.
        first.setString("'; DROP TABLE preferences", "7");
        first.setInt("gone", 1);
        first.commit();
        first.remove("gone");
    }
    const Preferences second(folder);
    EXPECT_EQ(second.getInt("whole"), -3);
    EXPECT_EQ(second.getFloat("real"), 2);
    EXPECT_EQ(second.getString("'; DROP TABLE preferences"), "7");
    // The stored 2 is a whole number but was saved as a float, so asking for an int yields the
    // given default 9.
    EXPECT_EQ(second.getInt("real", 9), 9);
    EXPECT_FALSE(second.has("gone"));
}

TEST_F(Store, AValueThatIsNoNumberLeavesTheKeyAsItWas) {
    constexpr float Far = std::numeric_limits<float>::infinity();
    {
        Preferences first(folder);
        first.setFloat("real", 2);
        first.setFloat("far", Far);
        first.setFloat("near", -Far);
        first.commit();
        // NaN is refused both for a key that has a value, which stays 2, and for a new key, which
        // is not created. Infinities are kept with their sign.
        first.setFloat("real", NAN);
        first.setFloat("fresh", -NAN);
        EXPECT_EQ(first.getFloat("real"), 2);
    }
    const Preferences second(folder);
    EXPECT_EQ(second.getFloat("real"), 2);
    EXPECT_FALSE(second.has("fresh"));
    EXPECT_EQ(std::pair(second.getFloat("far"), second.getFloat("near")), std::pair(Far, -Far));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(Store, AKillAtAnyMomentLeavesEveryCommitWhole) {
    Random random(1);
    for (int kills = 0; kills < 200; ++kills) {
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t game = inAnotherProcess([&] {
            Preferences store(folder);
            // Each game goes on from the last count saved, so the numbers grow across kills. Every
            // commit holds coins equal to minus items; a commit saved by half, say coins -8 beside
            // items 7, would break that.
            for (int bought = store.getInt("items") + 1;; ++bought) {
                store.setInt("coins", -bought);
                store.setInt("items", bought);
                store.commit();
                if (write(pipeEnds[1], &bought, sizeof bought) < 0)
                    return false;
            }
        });
        // With its own write end open the parent would never see the end of the pipe, and the read
        // loop below would hang.
        close(pipeEnds[1]);
        usleep(random.range(0, 12000));
        kill(game, SIGKILL);
        succeeds(game);
        int committed = 0;
        while (read(pipeEnds[0], &committed, sizeof committed) > 0) {
        }
        close(pipeEnds[0]);
        const Preferences after(folder);
        // The child reports a number only after its commit, so a kill between the two leaves, for
        // instance, 7 in the store and 6 in the pipe. Less in the store would be a lost commit.
        ASSERT_GE(after.getInt("items"), committed);
        ASSERT_EQ(after.getInt("coins"), -after.getInt("items"));
    }
    // Zero coins and zero items would pass every round as well, so this makes sure that some
    // commit was made at all.
    EXPECT_LT(savedCoins(), 0);
}

TEST_F(Store, ADamagedFileIsSetAsideAndPlayStartsAfresh) {
    const std::array<std::function<void()>, 2> damages{[&] { std::ofstream(file) << std::string(5000, 'x'); },
                                                       [&] { fs::resize_file(file, 3000); }};
    int number = 0;
    for (const auto& damage : damages) {
        saveCoins(5);
        damage();
        const auto damagedSize = fs::file_size(file);
        EXPECT_EQ(savedCoins(), 0);
        saveCoins(6);
        EXPECT_EQ(savedCoins(), 6);
        // The first damaged file goes to .damaged-1; the second finds that name taken and goes to
        // .damaged-2. Equal sizes show that the file was not cut or rewritten on the way.
        EXPECT_EQ(fs::file_size(file.string() + ".damaged-" + std::to_string(++number)), damagedSize);
    }
}

// A store cut inside its last page, repaired again and again by a game that is killed at random moments of the repair,
// always holds what an uninterrupted repair carries over.
TEST_F(Store, AKillAtAnyMomentOfARepairLosesNothing) {
    constexpr int Keys = 300;
    const auto key = [](int number) { return toText("saved.value.number.", number); };
    {
        Preferences store(folder);
        for (int number = 0; number < Keys; ++number)
            store.setInt(key(number), number);
    }
    fs::resize_file(file, fs::file_size(file) - 200);
    const fs::path damaged = temporary.path() / "damaged";
    fs::copy_file(file, damaged);
    const auto damage = [&] {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(damaged, file);
    };
    // Opening the store here finishes whatever repair is pending. Saved values run from 0 to 299,
    // so -1 can only stand for a lost key.
    const auto held = [&] {
        const Preferences store(folder);
        std::vector<int> values;
        for (int number = 0; number < Keys; ++number)
            values.push_back(store.getInt(key(number), -1));
        return values;
    };

    damage();
    const auto started = std::chrono::steady_clock::now();
    const std::vector<int> carried = held();
    const auto repairUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_GT(std::ranges::count(carried, -1), 0); // the cut lost some values
    ASSERT_GT(std::ranges::count_if(carried, [](int value) { return value >= 0; }), Keys / 2);
    Random random(2);
    for (int kills = 0; kills < 40; ++kills) {
        damage();
        const pid_t game = inAnotherProcess([&] {
            const Preferences store(folder);
            return true;
        });
        const float early = random.range(0.0f, 1.0f); // most kills near the end, where the files are moved
        // With early at 0.5 the delay is 1 - 0.25 = 0.75 of the measured time, so every smaller
        // early puts the kill into the last quarter.
        usleep(static_cast<useconds_t>(static_cast<float>(repairUs.count()) * (1 - early * early)));
        kill(game, SIGKILL);
        succeeds(game);
        ASSERT_EQ(held(), carried) << "killed at kill " << kills;
    }
}

TEST_F(Store, OnAFullDiskProgressIsReadTheGameSaysSoOnceAndSavesWhenThereIsRoom) {
    saveCoins(5);
    EXPECT_TRUE(succeeds(inAnotherProcess([&] {
        std::array<int, 2> log{};
        if (pipe(log.data()) != 0 || dup2(log[1], STDERR_FILENO) < 0)
            return false;
        // By default a write beyond the size limit ends the process with SIGXFSZ; with the signal
        // ignored the write fails with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is 0; the hard one stays unlimited, so the child may raise the soft
        // one again without privileges.
        rlimit room{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        Preferences store(folder);
        for (int frame = 0; frame < 300; ++frame) {
            // Frames 0 to 199 add a coin each, 5 + 200 = 205, while nothing can be saved. Later
            // frames set the same value again, and their commits must still write what failed
            // before.
            store.setInt("coins", store.getInt("coins") + (frame < 200));
            store.commit();
            room.rlim_cur = frame < 200 ? 0 : RLIM_INFINITY;
            setrlimit(RLIMIT_FSIZE, &room);
        }
        // Filled with spaces, so the part that read leaves untouched adds no line to the count.
        std::string said(4096, ' ');
        return read(log[0], said.data(), said.size()) > 0 && std::ranges::count(said, '\n') == 1;
    })));
    EXPECT_EQ(savedCoins(), 205);
}

TEST_F(Store, AReadOnlyFolderIsStillRead) {
    constexpr uid_t Nobody = 65534; // root may write anywhere
    saveCoins(5);
    using enum fs::perms;
    for (const fs::path& path : {file, folder, temporary.path()})
        fs::permissions(path, all & ~(owner_write | group_write | others_write));
    EXPECT_TRUE(succeeds(inAnotherProcess([&] {
        if (geteuid() == 0 && setuid(Nobody) != 0)
            return false;
        Preferences store(folder);
        store.setInt("coins", store.getInt("coins") + 1);
        store.commit();
        return store.getInt("coins") == 6;
    })));
    for (const fs::path& path : {temporary.path(), folder, file})
        fs::permissions(path, owner_all);
    EXPECT_EQ(savedCoins(), 5);
}

TEST_F(Store, TwoGamesAtOnceBothKeepTheirWrites) {
    const auto game = [&](const char* key) {
        return inAnotherProcess([&] {
            Preferences store(folder);
            for (int frame = 1; frame <= 1000; ++frame) {
                // The value stops at 300 while the commits go on for 700 more frames; neither game
                // may write back an old view of the other's key meanwhile.
                store.setInt(key, std::min(frame, 300));
                store.commit();
                usleep(200);
            }
            return true;
        });
    };
    const pid_t first = game("first"), second = game("second");
    // A single & waits for both children even when the first has failed; && would then skip the
    // second.
    EXPECT_TRUE(succeeds(first) & succeeds(second));
    const Preferences after(folder);
    EXPECT_EQ(std::pair(after.getInt("first"), after.getInt("second")), std::pair(300, 300));
}

// What a start says while it opens the store; `held` is then what it holds.
std::string startSaying(const fs::path& folder, Preferences::Values& held) {
    testing::internal::CaptureStderr();
    {
        Preferences store(folder);
        for (int number = 0; number < 300; ++number)
            if (const std::string key = Store::numbered(number); store.has(key))
                held[key] = store.value(key);
        // The entry for coins is made whether or not the key was saved, so held has one more
        // element than the numbered keys found.
        held["coins"] = store.value("coins");
    }
    return testing::internal::GetCapturedStderr();
}

int linesIn(const std::string& said) {
    return static_cast<int>(std::ranges::count(said, '\n'));
}

// Each state in which a kill can leave a repair, built by undoing the moves of one that was not cut off.
TEST_F(Store, ARepairCutOffAtEachStepIsFinishedUnderOneNumber) {
    saveManyThenCut(folder);
    const fs::path damaged = temporary.path() / "damaged";
    fs::copy_file(file, damaged);
    Preferences::Values carried;
    EXPECT_THAT(startSaying(folder, carried), testing::HasSubstr("is damaged"));
    ASSERT_GT(carried.size(), 150u);
    const std::string aside = file.string() + ".damaged-1";
    ASSERT_TRUE(fs::exists(aside + "-wal") && fs::exists(aside + "-shm"));
    const fs::path whole = temporary.path() / "whole";
    fs::rename(folder, whole);

    const auto back = [&](const char* ending) { fs::rename(aside + ending, file.string() + ending); };
    // The states go back from the last move to the first, each undoing one more: the store's own
    // file returns first, then -wal, then -shm.
    const std::pair<const char*, std::function<void()>> states[]{
        {"the damaged file set aside, the new one not yet in place", [] {}},
        {"the companions moved, the damaged file not", [&] { back(""); }},
        {"one companion moved", [&] { back(""), back("-wal"); }},
        {"nothing moved yet", [&] { back(""), back("-wal"), back("-shm"); }},
    };
    for (const auto& [state, undo] : states) {
        SCOPED_TRACE(state);
        fs::remove_all(folder);
        fs::copy(whole, folder);
        fs::rename(file, file.string() + ".repaired");
        undo();
        Preferences::Values held;
        const std::string said = startSaying(folder, held);
        EXPECT_EQ(held, carried);
        EXPECT_EQ(linesIn(said), 1) << said;
        EXPECT_THAT(said, testing::HasSubstr("kept as " + aside + ","));
        for (const char* ending : {"", "-wal", "-shm"})
            EXPECT_TRUE(fs::exists(aside + ending)) << ending;
        // The four are preferences.db, the set-aside file and its two companions; a leftover
        // .repaired, a second number or a companion of the new store would make it more.
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 4) << "the store and its damaged set, no more";
        EXPECT_TRUE(std::ifstream(aside).good() && fs::file_size(aside) == fs::file_size(damaged));
        saveCoins(9);
        EXPECT_EQ(savedCoins(), 9);
    }
}

// A backup that brings an older store back under the repair's name, an earlier game's folder or junk: the sound store
// plays and the stranger is set aside as it is.
TEST_F(Store, ALeftoverRepairBesideASoundStoreIsSetAsideAndTheStorePlays) {
    const fs::path older = temporary.path() / "older";
    const fs::path leftover = file.string() + ".repaired";
    const std::pair<const char*, std::function<void()>> leftovers[]{
        {"an older store", [&] { fs::copy_file(older, leftover); }},
        {"a folder", [&] { fs::create_directory(leftover); }},
        {"junk", [&] { std::ofstream(leftover) << std::string(5000, 'x'); }},
    };
    saveCoins(77);
    fs::copy_file(file, older);
    for (const auto& [name, leave] : leftovers) {
        SCOPED_TRACE(name);
        saveCoins(78);
        leave();
        const fs::file_type type = fs::status(leftover).type();
        Preferences::Values held;
        const std::string said = startSaying(folder, held);
        EXPECT_EQ(held["coins"], Preferences::Value(78));
        EXPECT_EQ(linesIn(said), 1) << said;
        EXPECT_FALSE(fs::exists(leftover));
        EXPECT_EQ(fs::status(file.string() + ".damaged-1.repaired").type(), type);
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
        saveCoins(79);
        EXPECT_EQ(savedCoins(), 79);
        fs::remove_all(file.string() + ".damaged-1.repaired");
    }
}

// As when a backup brings back the repair alone.
TEST_F(Store, AWholeRepairWhereTheStoreIsGoneTakesItsPlace) {
    saveCoins(78);
    fs::rename(file, file.string() + ".repaired");
    Preferences::Values held;
    const std::string said = startSaying(folder, held);
    EXPECT_EQ(held["coins"], Preferences::Value(78));
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("is missing"));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 1);
}

TEST_F(Store, EveryWayOfWritingThePathReachesTheSameStore) {
    const fs::path plain = temporary.path() / "a" / "b";
    Preferences(plain).setInt("coins", 78);
    for (const std::string& written :
         {"/" + plain.string(), (temporary.path() / "a").string() + "//b", plain.string() + "/"}) {
        SCOPED_TRACE(written);
        Preferences::Values held;
        EXPECT_EQ(startSaying(written, held), "");
        EXPECT_EQ(held["coins"], Preferences::Value(78));
    }
}

// Up to the longest path that is taken, the store saves and repairs itself; one letter more and the folder is refused.
TEST_F(Store, ADataFolderWithTooLongAPathIsRefusedAndAnyOtherSaves) {
    fs::path longest = temporary.path();
    while (longest.string().size() < 400)
        longest /= std::string(50, 'a');
    const auto taken = [](const fs::path& folder) {
        try {
            Preferences::checkFolder(folder);
            return true;
        } catch (const EngineError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(folder.string()));
            return false;
        }
    };
    longest /= "b";
    // The last name grows letter by letter until checkFolder throws, which leaves longest one
    // letter short of refusal. A repair adds endings to the file name, so the limit must leave
    // room for them.
    while (taken(longest.string() + "b"))
        longest += "b";
    EXPECT_LT(longest.string().size(), 4096u);
    ASSERT_TRUE(taken(longest));
    saveManyThenCut(longest);
    Preferences::Values held;
    EXPECT_THAT(startSaying(longest, held),
                testing::HasSubstr("kept as " + (longest / "preferences.db.damaged-1").string()));
    EXPECT_GT(held.size(), 150u);
    held.clear();
    EXPECT_EQ(startSaying(longest, held), "");
    EXPECT_GT(held.size(), 150u);
}

// What the child says on standard error while it works; "" when it fails.
std::string saidBy(const std::function<bool()>& work) {
    std::array<int, 2> log{};
    if (pipe(log.data()) != 0)
        return "";
    const pid_t child = fork();
    if (child == 0) {
        dup2(log[1], STDERR_FILENO);
        _exit(work() ? 0 : 1);
    }
    // The parent's copy of the write end has to go, or read would never report the end. Reading
    // comes before waiting, because a child with more to say than the pipe holds would block and
    // never exit.
    close(log[1]);
    std::string said;
    std::array<char, 4096> piece{};
    for (ssize_t got; (got = read(log[0], piece.data(), piece.size())) > 0;)
        said.append(piece.data(), got);
    close(log[0]);
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0 ? said : "";
}

// Root may write anywhere, so as root the game is played by nobody, in a folder that nobody owns.
constexpr uid_t Nobody = 65534;

bool asAPlayer() {
    // Giving up root cannot be undone, so this is to be called only in a child. Without root it
    // changes nothing and answers true.
    return geteuid() != 0 || setuid(Nobody) == 0;
}

void letAPlayerIn(const fs::path& outer, const fs::path& folder) {
    using enum fs::perms;
    fs::permissions(outer, owner_all | group_read | group_exec | others_read | others_exec);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
    }
}

// As after a run as another user, or a copy from a medium that is only read.
TEST_F(Store, AStoreThePlayerMayNotWriteIsCarriedIntoANewOneThatSaves) {
    saveCoins(5);
    const std::string aside = file.string() + ".damaged-1";
    using enum fs::perms;
    // Just the file is read-only; its folder can be written, so the old file can be renamed and a
    // new one made beside it.
    fs::permissions(file, owner_read | group_read | others_read);
    letAPlayerIn(temporary.path(), folder);
    const std::string said = saidBy([&] {
        if (!asAPlayer())
            return false;
        Preferences store(folder);
        const int found = store.getInt("coins");
        store.setInt("coins", 6);
        store.commit();
        return found == 5 && Preferences(folder).getInt("coins") == 6;
    });
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("cannot be written; it is kept as " + aside));
    EXPECT_EQ(fs::status(aside).permissions(), owner_read | group_read | others_read);
    EXPECT_EQ(savedCoins(), 6);
}

TEST_F(Store, ADamagedStoreInAFolderThatIsOnlyReadPlaysOnWithWhatReads) {
    saveManyThenCut(folder);
    const fs::path copy = temporary.path() / "copy";
    fs::create_directory(copy);
    // An identical copy in a writable folder is repaired first, to learn which values can be read
    // at all; the read-only run must then offer exactly these.
    fs::copy_file(file, copy / "preferences.db");
    Preferences::Values carried;
    startSaying(copy, carried);
    ASSERT_GT(carried.size(), 150u);
    using enum fs::perms;
    letAPlayerIn(temporary.path(), folder);
    fs::permissions(folder, owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
    EXPECT_TRUE(succeeds(inAnotherProcess([&] {
        Preferences::Values held;
        const bool player = asAPlayer();
        const std::string said = startSaying(folder, held);
        return player && held == carried && said.find("is damaged; it cannot be moved") != std::string::npos;
    })));
    fs::permissions(folder, owner_all);
}

// Where the desktop names no folder that can be made, the one warning names the folder tried and why.
TEST_F(Store, TheDataFolderIsTheDesktopsAndOneThatCannotBeMadeIsNamedWithItsReason) {
    const std::string said = saidBy([&] {
        // Environment changes stay in the child and cannot leak into later tests. The lookup goes
        // from XDG_DATA_HOME, unless it is relative, to HOME and then to the user's entry in the
        // password database.
        setenv("XDG_DATA_HOME", "/somewhere/data", 1);
        const bool named = Desktop::userDataFolder("plombix") == "/somewhere/data/plombix";
        setenv("XDG_DATA_HOME", "relative", 1);
        setenv("HOME", "/home/someone", 1);
        const bool relativeIgnored = Desktop::userDataFolder("plombix") == "/home/someone/.local/share/plombix";
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        const passwd* user = getpwuid(getuid());
        const bool homeFound =
            !user || Desktop::userDataFolder("plombix") == fs::path(user->pw_dir) / ".local/share/plombix";
        // A plain file where a parent folder is needed makes creation fail, for root as well. Two
        // changes with two commits must still give one line.
        std::ofstream(file.parent_path().parent_path() / "file");
        Preferences store(temporary.path() / "file" / "plombix");
        store.setInt("coins", 1);
        store.commit();
        store.setInt("coins", 2);
        store.commit();
        return named && relativeIgnored && homeFound;
    });
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr((temporary.path() / "file" / "plombix").string() + " (Not a directory)"));
}

} // namespace
} // namespace plombix

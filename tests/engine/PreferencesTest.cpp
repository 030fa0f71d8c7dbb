#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>

namespace plombix {
namespace {

namespace fs = std::filesystem;

struct Store : testing::Test {
    TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "odd? #name%20";
    const fs::path file = folder / "preferences.db";

    void saveCoins(int coins) { Preferences(folder).setInt("coins", coins); }
    int savedCoins() { return Preferences(folder).getInt("coins"); }

    // The child ends without running any destructor, as a killed game does.
    static pid_t inAnotherProcess(const std::function<bool()>& work) {
        const pid_t child = fork();
        if (child == 0)
            _exit(work() ? 0 : 1);
        return child;
    }

    static bool succeeds(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }
};

TEST_F(Store, KeepsEachTypeAcrossRuns) {
    {
        Preferences first(folder);
        first.setInt("whole", -3);
        first.setFloat("real", 2);
        first.setString("'; DROP TABLE preferences", "7");
        first.setInt("gone", 1);
        first.commit();
        first.remove("gone");
    }
    const Preferences second(folder);
    EXPECT_EQ(second.getInt("whole"), -3);
    EXPECT_EQ(second.getFloat("real"), 2);
    EXPECT_EQ(second.getString("'; DROP TABLE preferences"), "7");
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
            for (int bought = store.getInt("items") + 1;; ++bought) {
                store.setInt("coins", -bought);
                store.setInt("items", bought);
                store.commit();
                if (write(pipeEnds[1], &bought, sizeof bought) < 0)
                    return false;
            }
        });
        close(pipeEnds[1]);
        usleep(random.range(0, 12000));
        kill(game, SIGKILL);
        succeeds(game);
        int committed = 0;
        while (read(pipeEnds[0], &committed, sizeof committed) > 0) {
        }
        close(pipeEnds[0]);
        const Preferences after(folder);
        ASSERT_GE(after.getInt("items"), committed);
        ASSERT_EQ(after.getInt("coins"), -after.getInt("items"));
    }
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
    const auto repairUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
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
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        Preferences store(folder);
        for (int frame = 0; frame < 300; ++frame) {
            store.setInt("coins", store.getInt("coins") + (frame < 200));
            store.commit();
            room.rlim_cur = frame < 200 ? 0 : RLIM_INFINITY;
            setrlimit(RLIMIT_FSIZE, &room);
        }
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
                store.setInt(key, std::min(frame, 300));
                store.commit();
                usleep(200);
            }
            return true;
        });
    };
    const pid_t first = game("first"), second = game("second");
    EXPECT_TRUE(succeeds(first) & succeeds(second));
    const Preferences after(folder);
    EXPECT_EQ(std::pair(after.getInt("first"), after.getInt("second")), std::pair(300, 300));
}

} // namespace
} // namespace plombix

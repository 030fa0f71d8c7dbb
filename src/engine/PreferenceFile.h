#pragma once

#include "engine/Preferences.h"

#include <optional>
#include <span>
#include <stdexcept>

struct sqlite3;

namespace plombix {

// The preferences on disk: one SQLite table with a write-ahead log.
class PreferenceFile {
public:
    struct Failure : std::runtime_error {
        explicit Failure(int code);
        Failure(int code, const std::string& reason);
        bool isDamage;
        bool isFull;
    };

    // A doubled slash in front of the path would make a host of its first part, in the name that SQLite is given.
    explicit PreferenceFile(const std::filesystem::path& path) : path_(path.lexically_normal()) {}

    // Throws an EngineError when SQLite could not open all the files that the store makes at that path.
    static void checkPath(const std::filesystem::path& path);

    // Never fails: a damaged file, or one that the player may not write, is set aside once what still reads in it is
    // in a new one; where no new one can be made, what reads is played from memory.
    Preferences::Values load();

    // All or nothing; throws a Failure.
    void save(const Preferences::Values& changes);

    // Folds the log back into the file and gives its room back to the disk; never fails.
    void compact();

    std::filesystem::path folder() const { return path_.parent_path(); }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void open(const std::string& name, int flags);
    void openForWriting(int patienceMs);
    void write(const Preferences::Values& changes);
    void closeLeavingTheFile();
    std::optional<Preferences::Values> readUnlessDamaged();
    Preferences::Values readAll();
    Preferences::Values readWhatIsSound();
    Preferences::Values readWithoutWriting();
    bool isWritableOnlyAfresh() const;
    bool isBeingSetAside(int number) const;
    bool setAsideUnlessPlain();
    std::optional<int> leftoverRepair();
    void repair(const Preferences::Values& sound, std::string_view trouble);
    void build(const Preferences::Values& values, int number);
    void finishRepair(int number, std::string_view trouble, std::string_view outcome);
    void dropPartialRepair();
    std::string moveAside(std::span<const char* const> endings, int number = 0);
    bool fits(int number, std::span<const char* const> endings) const;
    int freeNumber() const;
    void report(std::string_view trouble, const std::string& aside, std::string_view outcome);
    std::string besides(std::string_view ending) const { return path_.string() + std::string(ending); }
    std::string aside(int number) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Close> database_;
    bool unread_ = false; // it exists but could not be read or moved: a fresh start must not be saved over it
};

} // namespace plombix

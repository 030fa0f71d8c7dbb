#pragma once

#include "engine/Preferences.h"

#include <span>
#include <stdexcept>

struct sqlite3;

namespace plombix {

// The preferences on disk: one SQLite table with a write-ahead log.
class PreferenceFile {
public:
    struct Failure : std::runtime_error {
        explicit Failure(int code);
        bool isDamage;
        bool isFull;
    };

    explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Never fails: a damaged file is set aside once what still reads in it is in a new one, and one that cannot be
    // written is still read.
    Preferences::Values load();

    // All or nothing; throws a Failure.
    void save(const Preferences::Values& changes);

    // Folds the log back into the file and gives its room back to the disk; never fails.
    void compact();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void open(const std::string& name, int flags);
    void openForWriting(int patienceMs);
    void write(const Preferences::Values& changes);
    void closeLeavingTheFile();
    Preferences::Values readAll();
    Preferences::Values readWhatIsSound();
    Preferences::Values readWithoutWriting();
    bool setAsideUnlessPlain();
    void repair(const Preferences::Values& sound);
    void build(const Preferences::Values& values);
    void finishRepair(std::string_view outcome);
    void dropPartialRepair();
    std::string moveAside(std::span<const char* const> endings);
    void report(std::string_view trouble, const std::string& aside, std::string_view outcome);
    std::string besides(std::string_view ending) const { return path_.string() + std::string(ending); }

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Close> database_;
    bool unread_ = false; // it exists but could not be read or moved: a fresh start must not be saved over it
};

} // namespace plombix

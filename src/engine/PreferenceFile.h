#pragma once

#include "engine/Preferences.h"

#include <stdexcept>

struct sqlite3;

namespace plombix {

// The preferences on disk: one SQLite table with a write-ahead log.
class PreferenceFile {
public:
    struct Failure : std::runtime_error {
        explicit Failure(int code);
        bool isDamage;
    };

    explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Never fails: a damaged file is set aside, and one that cannot be written is still read.
    Preferences::Values load();

    // All or nothing; throws a Failure.
    void save(const Preferences::Values& changes);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void open(const std::string& name, int flags);
    void openForWriting(int patienceMs);
    Preferences::Values readAll();
    Preferences::Values readWithoutWriting();
    void setAside();

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Close> database_;
    bool unread_ = false; // it exists but could not be read: a fresh start must not be saved over it
};

} // namespace plombix

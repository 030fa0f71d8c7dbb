#pragma once

#include <filesystem>

namespace plombix {

// Keeps a second copy of the game off a data folder while this one runs. The lock is the system's, on a file in the
// folder, so it goes with the process however that ends. Where the folder cannot be made, nothing is locked: nothing
// can be saved there either.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder); // throws when another copy holds it
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

} // namespace plombix

#include "engine/FolderLock.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace plombix {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string file = folder / "lock";
    constexpr int Flags = O_CLOEXEC | O_NONBLOCK; // what the game starts, such as a browser, must not keep it
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | Flags, 0644);
    if (descriptor_ < 0)
        descriptor_ = open(file.c_str(), O_RDONLY | Flags); // a folder that is only read
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw EngineError("the game is already running on the data folder ", folder.string());
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace plombix

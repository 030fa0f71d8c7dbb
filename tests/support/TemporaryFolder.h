/*
 * Makes a uniquely named folder that lives as long as the object and is deleted with all its
 * contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace plombix {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the final name over the X's, so it needs a string of its own.
        std::string name = std::filesystem::temp_directory_path() / "plombix-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    // A copy would delete the folder while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace plombix

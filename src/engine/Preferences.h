#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace plombix {

// All that the game remembers. Reads come from memory; the writes of a frame reach the disk together or not at all.
// A value of another type than the one asked for counts as absent.
class Preferences {
public:
    using Value = std::variant<std::monostate, int, float, std::string>; // the first stands for a removed key
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    static void checkFolder(const std::filesystem::path& folder); // throws an EngineError where it cannot be used

    int getInt(std::string_view key, int fallback = 0) const { return read(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return read(key, fallback); }
    std::string getString(std::string_view key, std::string fallback = {}) const { return read(key, fallback); }
    bool has(std::string_view key) const { return value(key).index() != 0; }
    const Value& value(std::string_view key) const;

    void setInt(std::string_view key, int value) { write(key, value); }
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value) { write(key, std::move(value)); }
    void remove(std::string_view key) { write(key, {}); }

    void commit();
    void compact(); // gives the disk back the room that the last commits took

private:
    template <class T> T read(std::string_view key, const T& fallback) const {
        const T* stored = std::get_if<T>(&value(key));
        return stored ? *stored : fallback;
    }

    void write(std::string_view key, Value newValue);

    std::unique_ptr<class PreferenceFile> file_;
    Values values_;
    Values unsaved_;
    int commitsUntilRetry_ = 0;
    bool warned_ = false;
};

} // namespace plombix

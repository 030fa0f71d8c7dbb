#include "engine/Preferences.h"

#include "engine/Log.h"
#include "engine/PreferenceFile.h"

#include <cmath>
#include <utility>

namespace plombix {

namespace {

constexpr std::string_view FileName = "preferences.db";

} // namespace

Preferences::Preferences(const std::filesystem::path& folder)
    : file_(std::make_unique<PreferenceFile>(folder / FileName)), values_(file_->load()) {}

void Preferences::checkFolder(const std::filesystem::path& folder) {
    PreferenceFile::checkPath(folder / FileName);
}

Preferences::~Preferences() {
    commitsUntilRetry_ = 0;
    commit();
}

const Preferences::Value& Preferences::value(std::string_view key) const {
    static const Value absent;
    const auto found = values_.find(key);
    return found == values_.end() ? absent : found->second;
}

// SQLite keeps a NaN as no value at all, which would then read as damage: the key keeps what it held.
void Preferences::setFloat(std::string_view key, float value) {
    if (std::isnan(value))
        logDebug("a value that is no number is not kept under ", key);
    else
        write(key, value);
}

void Preferences::write(std::string_view key, Value newValue) {
    if (value(key) == newValue)
        return;
    values_[std::string(key)] = newValue;
    unsaved_[std::string(key)] = std::move(newValue);
}

// What could not be saved stays in the batch, so the file never holds a later frame without the earlier ones.
void Preferences::commit() {
    constexpr int FramesBetweenRetries = 60;
    if (unsaved_.empty() || commitsUntilRetry_-- > 0)
        return;
    commitsUntilRetry_ = 0;
    try {
        file_->save(unsaved_);
        unsaved_.clear();
    } catch (const PreferenceFile::Failure& failure) {
        commitsUntilRetry_ = FramesBetweenRetries;
        if (!std::exchange(warned_, true))
            logWarning("progress cannot be saved in ", file_->folder().string(), " (", failure.what(), "); playing on");
    }
}

void Preferences::compact() {
    file_->compact();
}

} // namespace plombix

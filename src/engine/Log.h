#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace plombix {

template <class... Pieces> std::string toText(const Pieces&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return text.str();
}

enum class LogLevel { Debug, Info, Warning, Error };

void setLogLevel(LogLevel lowest);
bool isLogged(LogLevel level);
void writeLog(LogLevel level, const std::string& line);

template <class... Pieces> void logDebug(const Pieces&... pieces) {
    if (isLogged(LogLevel::Debug))
        writeLog(LogLevel::Debug, toText(pieces...));
}

template <class... Pieces> void logInfo(const Pieces&... pieces) {
    writeLog(LogLevel::Info, toText(pieces...));
}

// For trouble outside the game that it lives with: a full disk, a service that is down.
template <class... Pieces> void logWarning(const Pieces&... pieces) {
    writeLog(LogLevel::Warning, toText(pieces...));
}

// For a defect in the game itself. Any test that meets one fails.
template <class... Pieces> void logError(const Pieces&... pieces) {
    writeLog(LogLevel::Error, toText(pieces...));
}

// The errors logged since the last call.
std::vector<std::string> takeErrors();

// The class's own name, without its namespace.
std::string className(const std::type_info& type);

// Abandons the running callback or routine; the engine logs it and the game goes on.
struct EngineError : std::runtime_error {
    template <class... Pieces> explicit EngineError(const Pieces&... pieces) : runtime_error(toText(pieces...)) {}
};

} // namespace plombix

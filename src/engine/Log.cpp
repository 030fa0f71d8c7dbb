/*
 * Prints lines of sufficient level to stderr through one spdlog logger, and turns type information
 * into readable class names. Error lines are also collected until takeErrors hands them over and
 * leaves the list empty.
 */
#include "engine/Log.h"

#include <cxxabi.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <utility>

namespace plombix {

namespace {

constexpr size_t MostErrorsKept = 100;

LogLevel lowestLogged = LogLevel::Info;
std::vector<std::string> errors;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("plombix", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%n: %^%l%$: %v");
        // The logger's default level would drop debug lines that isLogged has already let through.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return instance;
}

} // namespace

void setLogLevel(LogLevel lowest) {
    lowestLogged = lowest;
}

bool isLogged(LogLevel level) {
    return level >= lowestLogged;
}

void writeLog(LogLevel level, const std::string& line) {
    // Indexed by LogLevel, so both must keep the same order.
    static constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                       spdlog::level::err};
    // Past the limit an error is still printed but no longer kept.
    if (level == LogLevel::Error && errors.size() < MostErrorsKept)
        errors.push_back(line);
    if (isLogged(level))
        logger().log(Levels[static_cast<size_t>(level)], spdlog::string_view_t(line));
}

std::vector<std::string> takeErrors() {
    return std::exchange(errors, {});
}

std::string className(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    std::erase(name, '*');
    // Looking back from the first '<' spares the scopes inside template arguments:
    // "a::Box<b::Item>" becomes "Box<b::Item>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace plombix

/*
 * Reads commands from standard input and prints one line of JSON for each. A failed command does
 * not stop the loop, but it does make the exit status a failure.
 */
#include "Console.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

using namespace plombix;

int main(int argc, char** argv) try {
    PlayerOptions options;
    std::pair size{800, 1280};
    bool verbose = false;
    CLI::App line("Plays Plombix without a window, by commands from standard input.", "playtest");
    line.add_option("--data-dir", options.dataFolder, "Keep progress in this folder instead of a temporary one");
    line.add_option("--seed", options.seed, "Seed of the game's and the monkey's draws");
    line.add_option("--size", size, "The screen in pixels, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
    line.add_flag("--verbose", verbose, "Log all that goes on");
    CLI11_PARSE(line, argc, argv);

    setLogLevel(verbose ? LogLevel::Debug : LogLevel::Info);
    options.pixels = Vec2(size.first, size.second);
    Console console(std::move(options));
    bool allOk = true;
    // Skipping white space first passes over blank lines, which therefore get no reply.
    for (std::string command; std::getline(std::cin >> std::ws, command);) {
        const Console::Json answer = console.answer(command);
        allOk &= answer["ok"].get<bool>();
        // Flushed at once, so a program driving this one can wait for the reply before it sends
        // more. Invalid UTF-8 is replaced, where dump() would otherwise throw.
        std::cout << answer.dump(-1, ' ', false, Console::Json::error_handler_t::replace) << std::endl;
    }
    return allOk ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    logError(error.what());
    return EXIT_FAILURE;
}

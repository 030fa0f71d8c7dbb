/*
 * Turns the command line into Options, then builds the game and runs it to its end. play() does
 * the work and main() turns the outcome into an exit code: an exception from parsing or from
 * play() is logged and counts as failure, while help and version requests end normally.
 */
#include "engine/host/Desktop.h"
#include "scenes/Game.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <random>

using namespace plombix;

namespace {

struct Options {
    bool fullscreen = false;
    bool verbose = false;
    bool developmentKeys = false;
    std::string dataFolder;
    std::string scene;
};

// Makes the folder if need be.
std::string refusedFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    // With an error_code the filesystem calls report failure by value instead of throwing, so the
    // reason can go into the message.
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        return folder + " is not a folder";
    // The return value is also false when the folder already exists, so only the error code tells
    // failure. An empty string means to CLI11 that the option is valid.
    fs::create_directories(folder, error);
    return error ? toText("cannot make the folder ", folder, ": ", error.message()) : "";
}

// The app is declared after the desktop, and so is destroyed before it.
int play(const Options& options) {
    setLogLevel(options.verbose ? LogLevel::Debug : LogLevel::Info);
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN); // a file size limit is one more kind of full disk
    if (!options.scene.empty())
        checkSceneName(options.scene);
    checkInstall();
    const std::filesystem::path folder =
        options.dataFolder.empty() ? Desktop::userDataFolder("plombix") : std::filesystem::path(options.dataFolder);
    Preferences::checkFolder(folder);
    FolderLock folderLock(folder); // before the window, so that a second copy shows none
    Desktop desktop("Plombix", options.fullscreen);
    const auto app = launchGame(desktop.equip({
        .dataFolder = folder,
        .folderLock = std::move(folderLock),
        .seed = std::random_device()(),
        .developmentKeys = options.developmentKeys,
    }));
    desktop.open(*app, sprite("ui/app_icon"));
    if (!options.scene.empty())
        headFor(*app, options.scene);
    desktop.run(*app);
    return app->failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App line("Plombix, a dentist game for children.", "plombix");
    line.set_version_flag("--version", "Plombix " PLOMBIX_VERSION);
    // Without disable_flag_override, CLI11 would also take a value here, as in --fullscreen=false.
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen")->disable_flag_override();
    line.add_option("--data-dir", options.dataFolder, "Keep progress in this folder")
        ->check(CLI::Validator(refusedFolder, "FOLDER"));
    line.add_option("--scene", options.scene, "Go straight to the scene of this name");
    line.add_flag("--verbose", options.verbose, "Log all that goes on")->disable_flag_override();
    line.add_flag("--dev-keys", options.developmentKeys, "Let the development keys work")->disable_flag_override();
    try {
        line.parse(argc, argv);
        return play(options);
    } catch (const CLI::Success& helpOrVersion) {
        // Must be caught before std::exception, which is its base. exit() prints the text and
        // returns 0.
        return line.exit(helpOrVersion);
    } catch (const std::exception& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}

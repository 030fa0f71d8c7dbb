/*
 * Renders the running app offscreen, either into a bitmap or against the clock. The timings end
 * with glFinish, so they include the GPU's work and not just the queuing of commands.
 */
#include "support/Eye.h"

#include "engine/App.h"

#include <dlfcn.h>
#include <link.h>

#include <chrono>

namespace plombix {

namespace {

// The GL driver would be unloaded with the window, and the leak checker would take what its globals held for lost.
void keepLibrariesLoaded() {
    std::vector<std::string> files;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<decltype(files)*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    // The names are gathered first and opened afterwards, because the loader holds a lock during
    // this walk.
    dl_iterate_phdr(note, &files);
    for (const std::string& file : files)
        dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

} // namespace

Eye::Eye() : window_(Window::offscreen(screen().pixels)) {
    keepLibrariesLoaded();
}

Bitmap Eye::look() {
    return renderer_.capture(app());
}

void Eye::save(const std::filesystem::path& png) {
    look().save(png);
}

double Eye::timeDrawing() {
    return millisecondsFor([this] {
        renderer_.draw(app());
        glFinish();
    });
}

double Eye::timePlainLayer() {
    // Averaging over several layers spreads the fixed cost of a frame.
    constexpr int Layers = 4;
    return millisecondsFor([this] {
               renderer_.drawPlainLayers(app(), sprite("ui/app_icon"), Layers);
               glFinish();
           }) /
           Layers;
}

double millisecondsFor(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

} // namespace plombix

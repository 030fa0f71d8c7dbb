/*
 * Gives the advert managers one way to load, drop and log adverts without letting a network's
 * exception through. A direct load reports the exception to the caller's own callback, while a
 * mediated load or a failed destroy is only logged.
 */
#include "monetisation/zarvento/AdvertManager.h"

#include "monetisation/zarvento/ComponentLog.h"

namespace plombix {

void AdvertManager::log(const std::string& text) {
    componentLog(text);
}

void AdvertManager::loadDirect(AdvertKind kind, const std::string& unit, const DirectNetwork::Loaded& loaded) {
    try {
        directNetwork().load(kind, unit, loaded);
    } catch (const std::exception& failure) {
        loaded(nullptr, failure.what());
    }
}

void AdvertManager::loadMediated(AdvertKind kind, const std::string& unit) {
    attempt("Exception While Loading an Advert ", [&] { mediatingNetwork().load(kind, unit); });
}

template <class Advert> void AdvertManager::discard(std::shared_ptr<Advert>& advert) {
    // The caller's pointer is emptied before destroy() runs, so it no longer holds the old advert
    // even if that throws. An empty pointer is left alone.
    if (const std::shared_ptr<Advert> old = std::exchange(advert, nullptr))
        attempt("Exception While Destroying an Advert ", [&] { old->destroy(); });
}

// The template's body is in this source file, so an advert type used elsewhere needs its
// instantiation here or the program does not link.
template void AdvertManager::discard(std::shared_ptr<DirectAdvert>&);
template void AdvertManager::discard(std::shared_ptr<DirectBanner>&);

Callback AdvertManager::logging(std::string text) {
    return [text = std::move(text)] { log(text); };
}

} // namespace plombix

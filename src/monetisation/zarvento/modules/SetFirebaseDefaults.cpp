/*
 * Gives the component the game's remote-configuration hooks at start: a function that appends four
 * integer defaults, one that only logs, and an empty byte function.
 */
#include "monetisation/zarvento/modules/SetFirebaseDefaults.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

namespace {

void addDefaults(NamedValues& defaults) {
    componentLog("customRemote");
    defaults.emplace_back("Var`", std::int64_t{1});
    defaults.emplace_back("Var1", std::int64_t{2});
    defaults.emplace_back("Var2", std::int64_t{3});
    defaults.emplace_back("Var3", std::int64_t{4});
    componentLog("customRemote End");
}

} // namespace

void SetFirebaseDefaults::onStart() {
    // Both functions are handed over, not called, so the list stays unfilled until addDefaults is
    // run.
    zarvento().setFirebaseRemoteFuntionsForGameLogic(addDefaults, [] { componentLog("fetchRemoteValues"); });
    zarvento().setByteFuntionsForGameLogic([] {});
}

} // namespace plombix

/*
 * Hands a message to the Zarvento instance and drops it while there is none.
 */
#include "monetisation/zarvento/ComponentLog.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

void componentLog(const std::string& message) {
    if (const Ref<Zarvento> instance = Zarvento::Instance())
        instance->log(message);
}

} // namespace plombix

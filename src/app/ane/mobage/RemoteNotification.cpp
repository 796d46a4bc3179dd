/*
 * Makes one call without arguments or callbacks, so no answer is handled here.
 */
#include "app/ane/mobage/RemoteNotification.h"

#include "app/ane/mobage/Mobage.h"

namespace app::ane::mobage {

void RemoteNotification::setListener() { Mobage::getInstance()->sdk(u"RemoteNotification.setListener"); }

}  // namespace app::ane::mobage

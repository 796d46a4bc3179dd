#include "game/app/AppSelectSevicePanel.h"

#include "rt/DynObject.h"
#include "rt/SharedObject.h"

namespace game::app {

void AppSelectSevicePanel::sharedObjectWhrite(const rt::String& UID, const rt::Value& obj) {
    rt::Ref<rt::SharedObject> so = rt::SharedObject::getLocal(UID, u"/");
    so->data()->set(u"data", obj);
    so->flush();
}

}  // namespace game::app

/*
 * Ties a wrapper to one native extension context: the constructor subscribes to its status events,
 * handler_status() passes them on to the wrapper's own listeners, and dispose() ends both.
 */
#include "com/zanver/ane/ToolBase.h"

#include "rt/Error.h"
#include "rt/ExtensionContext.h"
#include "rt/StatusEvent.h"

namespace com::zanver::ane {

RT_DEFINE_CLASS(ToolBase, "com.zanver.ane.ToolBase") {}

ToolBase::ToolBase(const rt::Ref<rt::ExtensionContext>& context) {
    if (!context) throw rt::TypeError(u"必须提供ExtensionContext实例！");
    _extension = context;
    _listeners.on(*_extension, rt::StatusEvent::STATUS, this, &ToolBase::handler_status);
}

const rt::Ref<rt::ExtensionContext>& ToolBase::extension() const {
    if (!_extension) throw rt::TypeError(u"ExtensionContext为空！");
    return _extension;
}

void ToolBase::handler_status(rt::StatusEvent& evt) { dispatchEvent(evt); }

// The member is emptied first, so a repeated or nested call returns at once. Listeners go before
// the context is disposed of, so events raised meanwhile do not reach the wrapper; the local
// reference keeps the context alive until then.
void ToolBase::dispose() {
    if (!_extension) return;
    rt::Ref<rt::ExtensionContext> context = std::move(_extension);
    _listeners.clear();
    context->dispose();
}

}  // namespace com::zanver::ane

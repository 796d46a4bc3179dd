#pragma once
// The base of the native extension wrappers: it holds one extension context, re-dispatches the
// context's status events from the wrapper itself (users listen on the wrapper) and disposes of
// the context.
//
// A wrapper made without a context fails with the TypeError "必须提供ExtensionContext实例！";
// extension() after dispose() (or without a context) fails with "ExtensionContext为空！".
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace com::zanver::ane {

class ToolBase : public rt::EventDispatcher {
    RT_CLASS(ToolBase, rt::EventDispatcher)
public:
    explicit ToolBase(const rt::Ref<rt::ExtensionContext>& context);
    ToolBase(const ToolBase&) = delete;
    ToolBase& operator=(const ToolBase&) = delete;

    // The context held.
    const rt::Ref<rt::ExtensionContext>& extension() const;
    // Stops listening to the context, disposes of it and forgets it; nothing without one.
    void dispose();

protected:
    // Dispatches the context's status event again from the wrapper.
    void handler_status(rt::StatusEvent& evt);

    rt::Ref<rt::ExtensionContext> _extension;

private:
    rt::Connections _listeners;  // on _extension
};

}  // namespace com::zanver::ane

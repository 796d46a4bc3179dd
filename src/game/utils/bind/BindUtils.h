#pragma once
// One binding of a bindable object's property to a view: a function that receives each new
// value (bindSetter) or a property of another object kept equal to it (bindProperty).
//
// Bindings are made bound by the two factories and held by a registry until clear() or
// allUnbind(); a view keeps its bindings, unbinds them while hidden and binds them when shown.
// Only real changes reach a binding (the new value not loosely equal to the old one). A view
// holds its bindings in a Bindings (game/utils/bind/Bindings.h), which clears them when it goes.
//
// A binding names what the host announces (a property of its class, any name on a dynamic host,
// a bindable object's signals: Data::announces): the factories fail with a ReferenceError for
// any other name, so a mistyped or stale name is found by the first test that builds the view.
#include <functional>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::utils::bind {

class BindUtils : public rt::Object {
    RT_CLASS(BindUtils, rt::Object)
    struct BindUtilsEnforcer;  // made only by the factories

public:
    using Setter = std::function<void(const rt::Value&)>;

    // The watched host, the binding's number in the registry, the watched property's public
    // name, the object whose property is kept equal (null for a setter binding), the function
    // given each new value (null for a property binding) and the target property ("" then).
    rt::Ref<rt::EventDispatcher> _sHost;
    int _index = 0;
    rt::String _sProp;
    rt::Ref<rt::Object> _tHost;
    Setter _setter;
    rt::String _tProp;

    // Fails with "该类不允许直接实例化" without the factories' token; binds at once.
    BindUtils(const BindUtilsEnforcer* enforcer, int index, const rt::Ref<rt::EventDispatcher>& sHost,
              const rt::String& sProp, const Setter& setter, const rt::Ref<rt::Object>& tHost,
              const rt::String& tProp);
    ~BindUtils() override;

    // Listens for "change" on the host (again: no effect). A cleared binding fails with the
    // null-reference error.
    virtual void bind();
    // Passes a change of the watched property on to the setter, then to the target property.
    virtual void dataChangeHander(rt::Event& event);
    // Unbinds, drops the host, target and setter and leaves the registry for good.
    virtual void clear();
    // Stops listening. A cleared binding fails with the null-reference error.
    virtual void unbind();
    // Cleared (by clear() or allUnbind()): bind and unbind fail from now on.
    bool cleared() const { return !_sHost; }

    // A binding that writes each new value of host.hostProp into target.targetProp; with
    // applyNow the current value is copied at once.
    static rt::Ref<BindUtils> bindProperty(const rt::Ref<rt::Object>& target, const rt::String& targetProp,
                                           const rt::Ref<rt::EventDispatcher>& host,
                                           const rt::String& hostProp, bool applyNow = false);
    // Clears every binding; numbers start at 1 again.
    static void allUnbind();
    // A binding that calls fun with each new value of dispatcher.key; with isDoFun, fun is
    // also called once now with the current value.
    static rt::Ref<BindUtils> bindSetter(const Setter& fun, const rt::Ref<rt::EventDispatcher>& dispatcher,
                                         const rt::String& key, bool isDoFun = false);

private:
    rt::Connections _hostListeners;  // on _sHost
};

}  // namespace game::utils::bind

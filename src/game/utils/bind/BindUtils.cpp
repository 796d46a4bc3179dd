/*
 * Carries a host's announced changes to a function or to another object's property. Both factories
 * check the name, deliver the current value if asked, then take a number, construct the binding
 * (which starts listening at once) and file it in the shared registry. From then on each change
 * event of the host reaches dataChangeHander, which filters by name and value before delivering.
 * The registry's reference keeps a binding alive when its maker drops the handle, so it listens
 * until clear() or allUnbind().
 */
#include "game/utils/bind/BindUtils.h"

#include <map>

#include "game/utils/bind/Data.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "rt/Error.h"
#include "rt/EventDispatcher.h"
#include "rt/Singletons.h"

namespace game::utils::bind {

RT_DEFINE_CLASS(BindUtils, "game.utils.bind.BindUtils") {}

struct BindUtils::BindUtilsEnforcer {};

namespace {

// Every live binding by number, held strongly until it is cleared, and the last number handed
// out (0 at start: the first binding is number 1).
struct Registry {
    std::map<int, rt::Ref<BindUtils>> hosts;
    int index = 0;
};

Registry& registry() {
    return *rt::Singletons::instance<Registry>([] { return rt::make<Registry>(); });
}

// A sealed host without that property can never announce it.
void requireProperty(const rt::Ref<rt::EventDispatcher>& host, const rt::String& name) {
    // Tested here also for the constructor, whose bind() dereferences the host.
    if (!host) rt::throwNullReference();
    const rt::ClassInfo& info = host->classInfo();
    // A Data host answers through its virtual announces(), so a class can add signals that are not
    // members; other hosts are judged by their class description.
    const auto* data = dynamic_cast<const Data*>(host.get());
    if (data ? data->announces(name) : (info.isDynamic() || info.findMember(name))) return;
    throw rt::ReferenceError(u"no property " + name + u" to bind on " + info.name());
}

}  // namespace

BindUtils::BindUtils(const BindUtilsEnforcer* enforcer, int index, const rt::Ref<rt::EventDispatcher>& sHost,
                     const rt::String& sProp, const Setter& setter, const rt::Ref<rt::Object>& tHost,
                     const rt::String& tProp)
    : _sHost(sHost), _index(index), _sProp(sProp), _tHost(tHost), _setter(setter), _tProp(tProp) {
    if (!enforcer) throw rt::Error(u"该类不允许直接实例化");
    bind();
}

BindUtils::~BindUtils() = default;  // _hostListeners leaves nothing on the host

void BindUtils::bind() { _hostListeners.on(*_sHost, DataChangeEvent::CHANGE, this, &BindUtils::dataChangeHander); }

void BindUtils::unbind() { _hostListeners.off(*_sHost, DataChangeEvent::CHANGE, this, &BindUtils::dataChangeHander); }

void BindUtils::dataChangeHander(rt::Event& event) {
    auto* change = dynamic_cast<DataChangeEvent*>(&event);
    // The host sends one event type for all its properties: a binding on "ships" hears a change of
    // "state" too and drops it here.
    if (!change || change->valueName != _sProp) return;
    if (rt::looseEquals(change->newValue, change->oldValue)) return;
    // The setter may clear this binding (or all of them) while it runs.
    rt::Ref<BindUtils> keepAlive = self<BindUtils>();
    rt::Value value = change->newValue;
    if (_setter) {
        // Called through a copy: a clear() inside the setter empties _setter, which would
        // otherwise destroy the function while it runs.
        Setter fn = _setter;
        fn(value);
    }
    if (_tHost) rt::setProperty(*_tHost, _tProp, value);
}

void BindUtils::clear() {
    // Must come before the resets, as it needs _sHost. On a binding already cleared it fails, so
    // nothing below runs twice.
    unbind();
    rt::Ref<BindUtils> keepAlive = self<BindUtils>();
    _sHost.reset();
    _tHost.reset();
    _setter = nullptr;
    // May drop the last outside reference; keepAlive holds the object until this returns.
    registry().hosts.erase(_index);
}

rt::Ref<BindUtils> BindUtils::bindProperty(const rt::Ref<rt::Object>& target, const rt::String& targetProp,
                                           const rt::Ref<rt::EventDispatcher>& host,
                                           const rt::String& hostProp, bool applyNow) {
    requireProperty(host, hostProp);
    // Runs before the binding exists, so a failing read or write leaves nothing in the registry.
    if (applyNow) {
        rt::Value current = rt::getProperty(*host, hostProp);
        rt::setProperty(*target, targetProp, current);
    }
    Registry& r = registry();
    int index = ++r.index;
    BindUtilsEnforcer token;
    auto binding = rt::make<BindUtils>(&token, index, host, hostProp, Setter(), target, targetProp);
    r.hosts[index] = binding;
    return binding;
}

void BindUtils::allUnbind() {
    Registry& r = registry();
    // Each clear() erases its own entry from r.hosts, which would invalidate an iterator over it.
    std::map<int, rt::Ref<BindUtils>> all = r.hosts;
    for (auto& [index, binding] : all) binding->clear();
    r.index = 0;
    r.hosts.clear();
}

rt::Ref<BindUtils> BindUtils::bindSetter(const Setter& fun, const rt::Ref<rt::EventDispatcher>& dispatcher,
                                         const rt::String& key, bool isDoFun) {
    requireProperty(dispatcher, key);
    if (isDoFun) {
        rt::Value current = rt::getProperty(*dispatcher, key);
        // An empty function is refused only for the immediate call; otherwise the binding is made
        // and dataChangeHander skips it.
        if (!fun) rt::throwNullReference();
        fun(current);
    }
    Registry& r = registry();
    int index = ++r.index;
    BindUtilsEnforcer token;
    auto binding = rt::make<BindUtils>(&token, index, dispatcher, key, fun, rt::Ref<rt::Object>(), rt::String::empty());
    r.hosts[index] = binding;
    return binding;
}

}  // namespace game::utils::bind

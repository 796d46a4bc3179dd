#include "game/utils/ToolTipUtil.h"

#include <vector>

#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/ToolTip.h"
#include "rt/Singletons.h"

namespace game::utils {

namespace {

// The target holds its binding through a listener of this type (never dispatched), so the
// binding goes with the target; the table only finds it.
const rt::String kHolder = u"toolTipBinding";
const char kHolderKey = 0;

struct Binding {
    std::weak_ptr<const rt::Object> target;
    std::weak_ptr<ToolTipUtil> binding;
};

struct ToolTipUtilState : rt::Object {
    double showEffDuration = 0.3;
    double hideEffDuration = 0.2;
    std::vector<Binding> bindings;
};

ToolTipUtilState& state() {
    return *rt::Singletons::instance<ToolTipUtilState>([] { return rt::make<ToolTipUtilState>(); });
}

// The entry of a live target (entries of targets or bindings that are gone are dropped).
Binding* find(const rt::Object* target) {
    auto& list = state().bindings;
    std::erase_if(list, [](const Binding& e) { return e.target.expired() || e.binding.expired(); });
    for (Binding& e : list)
        if (e.target.lock().get() == target) return &e;
    return nullptr;
}

}  // namespace

RT_DEFINE_CLASS(ToolTipUtil, "game.utils.ToolTipUtil") {
    c.implements<components::IToolTip>()
        .setter(u"toolTipID", &ToolTipUtil::setToolTipID)
        .accessor(u"toolTip", &ToolTipUtil::toolTip, &ToolTipUtil::setToolTip)
        .accessor(u"toolTipStyle", &ToolTipUtil::toolTipStyle, &ToolTipUtil::setToolTipStyle);
}

double& ToolTipUtil::showEffDuration() { return state().showEffDuration; }
double& ToolTipUtil::hideEffDuration() { return state().hideEffDuration; }

ToolTipUtil::ToolTipUtil(const rt::Ref<rt::DisplayObject>& target) : _traget(target.shared()) {
    common::AppManager::getInstance()->initToolTipEffectTimeHandler();
}

rt::Ref<ToolTipUtil> ToolTipUtil::getInstance(const rt::Ref<rt::DisplayObject>& target) {
    if (Binding* e = find(target.get())) return rt::Ref<ToolTipUtil>(e->binding.lock());
    auto binding = rt::make<ToolTipUtil>(target);
    target->rt::EventDispatcher::addEventListener(kHolder, &kHolderKey, u"binding",
                                                  [binding](rt::Event&) {});
    state().bindings.push_back(Binding{target.shared(), binding.shared()});
    return binding;
}

rt::Ref<ToolTipUtil> ToolTipUtil::bind(const rt::Ref<rt::DisplayObject>& target, const rt::String& tip,
                                       TipFunction functionTip) {
    auto binding = getInstance(target);
    binding->setToolTip(tip);
    binding->setFunctionTip(std::move(functionTip));
    return binding;
}

void ToolTipUtil::clear(const rt::Ref<rt::DisplayObject>& target) {
    if (!target) return;
    auto& list = state().bindings;
    const rt::Object* key = target.get();
    std::erase_if(list, [key](const Binding& e) { return e.target.expired() || e.target.lock().get() == key; });
    // The binding goes; the panel's listeners stay on the target.
    target->rt::EventDispatcher::removeEventListener(kHolder, &kHolderKey, u"binding");
}

rt::ListenerId ToolTipUtil::addEventListener(const rt::String& type, const rt::ListenerId& id, Handler fn,
                                             bool useCapture, int priority, bool) {
    auto t = target();
    if (!t) return id;
    return forwardListener(*t, type, id, std::move(fn), useCapture, priority);
}

void ToolTipUtil::removeEventListener(const rt::String& type, const rt::ListenerId& id, bool useCapture) {
    if (auto t = target()) t->removeEventListener(type, id, useCapture);
}

void ToolTipUtil::setToolTipID(const rt::String& id) {
    setToolTip(common::lang(id));
}

void ToolTipUtil::setToolTip(const rt::String& value) {
    _toolTip = value;
    components::ToolTip::addTarget(*this);
}

void ToolTipUtil::setFunctionTip(TipFunction value) {
    _functionTip = std::move(value);
    components::ToolTip::addTarget(*this);
}

}  // namespace game::utils

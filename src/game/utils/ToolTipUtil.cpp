/*
 * Gives a display object a tip by pairing it with a binding that the tip panel treats as the tip
 * client. getInstance looks the binding up in a shared weak table or makes one, and each change of
 * the text or the function registers the binding with the panel again. Listeners added to the
 * binding are passed on to the target, to which it keeps only a weak reference.
 */
#include "game/utils/ToolTipUtil.h"

#include <memory>

#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/ToolTip.h"
#include "rt/Singletons.h"
#include "rt/WeakKeyMap.h"

namespace game::utils {

namespace {

// The target holds its binding through a listener of this type (never dispatched), so the
// binding goes with the target; the table only finds it.
const rt::String kHolder = u"toolTipBinding";
// Only the address matters: it identifies the holder listener, so adding and removing must both
// use this same object.
const char kHolderKey = 0;

struct ToolTipUtilState : rt::Object {
    double showEffDuration = 0.3;
    double hideEffDuration = 0.2;
    // The binding of each live target (held weakly: the target holds it).
    rt::WeakKeyMap<std::weak_ptr<ToolTipUtil>> bindings;
};

ToolTipUtilState& state() {
    return *rt::Singletons::instance<ToolTipUtilState>([] { return rt::make<ToolTipUtilState>(); });
}

// The binding of a live target; null when it has none (or it is gone).
rt::Ref<ToolTipUtil> find(const rt::DisplayObject* target) {
    auto* entry = state().bindings.find(target);
    return entry ? rt::Ref<ToolTipUtil>(entry->lock()) : rt::Ref<ToolTipUtil>();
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
    if (auto known = find(target.get())) return known;
    auto binding = rt::make<ToolTipUtil>(target);
    // The lambda's captured reference is what keeps the binding alive. As the binding refers to
    // its target weakly, this makes no ownership cycle. The qualified call bypasses an override of
    // addEventListener in the target's class; clear does the same and must name the same type, key
    // and "binding" to find this listener.
    target->rt::EventDispatcher::addEventListener(kHolder, &kHolderKey, u"binding",
                                                  [binding](rt::Event&) {});
    state().bindings.set(target.shared(), std::weak_ptr<ToolTipUtil>(binding.shared()));
    return binding;
}

rt::Ref<ToolTipUtil> ToolTipUtil::bind(const rt::Ref<rt::DisplayObject>& target, const rt::String& tip,
                                       TipFunction functionTip) {
    auto binding = getInstance(target);
    // Both setters run even for empty arguments, so a tip function left from an earlier use of the
    // target cannot outlive a new bind.
    binding->setToolTip(tip);
    binding->setFunctionTip(std::move(functionTip));
    return binding;
}

void ToolTipUtil::clear(const rt::Ref<rt::DisplayObject>& target) {
    if (!target) return;
    state().bindings.remove(target.get());
    // The binding goes; the panel's listeners stay on the target.
    target->rt::EventDispatcher::removeEventListener(kHolder, &kHolderKey, u"binding");
}

rt::ListenerId ToolTipUtil::addEventListener(const rt::String& type, const rt::ListenerId& id, Handler fn,
                                             bool useCapture, int priority, bool) {
    auto t = target();
    // With the target gone there is nothing to listen on, and the caller gets its own id back
    // unchanged.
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
    // Stored before the registration, so that the panel finds the new text if it reads the tip
    // while adding the target.
    _toolTip = value;
    components::ToolTip::addTarget(*this);
}

void ToolTipUtil::setFunctionTip(TipFunction value) {
    _functionTip = std::move(value);
    components::ToolTip::addTarget(*this);
}

}  // namespace game::utils

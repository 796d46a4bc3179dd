/*
 * Keeps one owner's bindings as a group. setter() and property() make each binding through
 * BindUtils and pass it to hold(); bind(), unbind() and clear() then walk that list. The registry
 * may have cleared a binding in the meantime, so each walk skips those, whose calls would fail.
 */
#include "game/utils/bind/Bindings.h"

#include <utility>

namespace game::utils::bind {

Bindings::~Bindings() { clear(); }

rt::Ref<BindUtils> Bindings::setter(const rt::Ref<rt::EventDispatcher>& host, const rt::String& key, Setter fn,
                                    bool isDoFun) {
    // Captured weakly: a strong copy inside the closure would keep life_ from ever expiring.
    std::weak_ptr<int> life = life_;
    Setter guarded = [life, fn = std::move(fn)](const rt::Value& value) {
        if (!life.expired()) fn(value);
    };
    return hold(BindUtils::bindSetter(guarded, host, key, isDoFun));
}

rt::Ref<BindUtils> Bindings::property(const rt::Ref<rt::Object>& target, const rt::String& targetProp,
                                      const rt::Ref<rt::EventDispatcher>& host, const rt::String& hostProp,
                                      bool applyNow) {
    return hold(BindUtils::bindProperty(target, targetProp, host, hostProp, applyNow));
}

rt::Ref<BindUtils> Bindings::hold(rt::Ref<BindUtils> binding) {
    held_.push_back(binding);
    return binding;
}

void Bindings::bind() {
    for (const auto& binding : held_)
        if (!binding->cleared()) binding->bind();
}

void Bindings::unbind() {
    for (const auto& binding : held_)
        if (!binding->cleared()) binding->unbind();
}

void Bindings::clear() {
    // A clear may run a dispatch's last listener; work on a copy.
    std::vector<rt::Ref<BindUtils>> held = std::move(held_);
    // A moved-from vector is valid but not guaranteed empty.
    held_.clear();
    for (const auto& binding : held)
        if (!binding->cleared()) binding->clear();
}

}  // namespace game::utils::bind

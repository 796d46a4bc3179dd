#pragma once
// The bindings a view holds on models, cleared when it goes away.
//
//   class ArenaTab : public GameSprite {
//   public:
//       ArenaTab() {
//           _bindings.setter(coolDown, u"arena", [this](const rt::Value& v) { update(v); });
//           _bindArena = _bindings.setter(arenaVO, u"arenaUpdate", this, &ArenaTab::onDataChange);
//       }
//       void startup() { _bindArena->bind(); }     // one binding, or _bindings.bind() for all
//       void reset() { _bindArena->unbind(); }
//   private:
//       rt::Ref<BindUtils> _bindArena;              // a handle: the owner below holds it
//       game::utils::bind::Bindings _bindings;      // after what the setters use
//   };
//
// Each binding is made by the registry's factories (BindUtils::bindSetter, bindProperty), so
// numbering, clear() and allUnbind() keep their behaviour. A setter made here runs only while
// this owner lives: destroying it (or clear()) clears every binding it still holds, and a
// setter reached by a change under way afterwards does nothing. bind() and unbind() act on every
// held binding the registry has not cleared (a view binding when shown and unbinding while
// hidden). A copy holds nothing (its owner is another object); assigning leaves both as they are.
#include <cstddef>
#include <memory>
#include <vector>

#include "game/utils/bind/BindUtils.h"

namespace game::utils::bind {

class Bindings {
public:
    using Setter = BindUtils::Setter;

    Bindings() = default;
    Bindings(const Bindings&) {}
    Bindings& operator=(const Bindings&) { return *this; }
    ~Bindings();

    // BindUtils::bindSetter(fn, host, key, isDoFun), held here.
    rt::Ref<BindUtils> setter(const rt::Ref<rt::EventDispatcher>& host, const rt::String& key, Setter fn,
                              bool isDoFun = false);
    // The same with a member function of owner taking the new value (or nothing).
    template <class O, class C>
    rt::Ref<BindUtils> setter(const rt::Ref<rt::EventDispatcher>& host, const rt::String& key, O* owner,
                              void (C::*fn)(const rt::Value&), bool isDoFun = false) {
        C* object = static_cast<C*>(owner);
        return setter(host, key, [object, fn](const rt::Value& v) { (object->*fn)(v); }, isDoFun);
    }
    template <class O, class C>
    rt::Ref<BindUtils> setter(const rt::Ref<rt::EventDispatcher>& host, const rt::String& key, O* owner,
                              void (C::*fn)(), bool isDoFun = false) {
        C* object = static_cast<C*>(owner);
        return setter(host, key, [object, fn](const rt::Value&) { (object->*fn)(); }, isDoFun);
    }
    // BindUtils::bindProperty(target, targetProp, host, hostProp, applyNow), held here.
    rt::Ref<BindUtils> property(const rt::Ref<rt::Object>& target, const rt::String& targetProp,
                                const rt::Ref<rt::EventDispatcher>& host, const rt::String& hostProp,
                                bool applyNow = false);

    void bind();
    void unbind();
    // Clears every held binding and lets it go.
    void clear();
    // How many bindings are held (cleared by the registry or not).
    std::size_t size() const { return held_.size(); }

private:
    rt::Ref<BindUtils> hold(rt::Ref<BindUtils> binding);

    std::vector<rt::Ref<BindUtils>> held_;
    // Expires with this owner: a setter checks it before each call.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace game::utils::bind

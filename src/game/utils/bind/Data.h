#pragma once
// A bindable object: property setters report each real change as a DataChangeEvent.
//
// A bindable property takes one line in the class body and one in the class description:
//
//   // FleetVO.h
//   class FleetVO : public game::utils::bind::Data {
//       RT_CLASS(FleetVO, game::utils::bind::Data)
//   public:
//       GAME_BINDABLE(rt::Ref<game::utils::HashMap>, ships);  // ships(), ships(value), _ships
//       GAME_BINDABLE(std::int32_t, state, 1);                // _state starts at 1
//   };
//   // FleetVO.cpp: each registration is a link of the description chain (dot included)
//   RT_DEFINE_CLASS(FleetVO, "game.vo.fleet.FleetVO") {
//       c GAME_REGISTER_BINDABLE(ships) GAME_REGISTER_BINDABLE(state).constructible();
//   }
//
// GAME_BINDABLE(T, name[, initialiser]) declares, in the current access section:
//   T name() const              the backing field's value
//   void name(Param<T> value)   stores value, then announces a real change (as valueChanged)
//   T _name{initialiser}        the backing field (value-initialised without an initialiser)
// Neither needs T's class complete: a forward declaration serves in the header. A setter that
// does more (a side effect first, another event name) is declared with
// GAME_BINDABLE_CUSTOM(T, name[, initialiser]) and defined by the class, calling valueChanged.
//
// GAME_REGISTER_BINDABLE(name) registers the hidden variable `_name` and the accessor `name`
// (the getter and the setter, whichever form declared them), its declared type taken from the
// getter. A list of properties registers with `c LIST(GAME_REGISTER_BINDABLE)`.
//
// The base getProperty/setProperty reach every member of the table by name, private fields
// included. Inside a derived class they hide the runtime's free functions: write
// rt::getProperty / rt::setProperty for by-name access to other objects.
#include <type_traits>

#include "rt/EventDispatcher.h"

namespace game::utils::bind {

// The parameter of a bindable setter: numbers and flags by value, everything else by reference.
template <class T>
using Param = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

class Data : public rt::EventDispatcher {
    RT_CLASS(Data, rt::EventDispatcher)
public:
    Data();

    // Whether this object announces changes under that name: a member of its class (a dynamic
    // class: any name), or a signal a class announces beyond its members (it says so by
    // overriding this). Bindings may name only what is announced.
    virtual bool announces(const rt::String& name) const;

protected:
    // Stores newValue under privateAttributeName (always) and, when it is not loosely equal
    // to the value held before (undefined counting as null), dispatches a DataChangeEvent
    // named publicAttributeName; every listener has run when this returns.
    void valueChanged(const rt::String& publicAttributeName, const rt::String& privateAttributeName,
                      const rt::Value& newValue);
    // The same for a backing field stored directly (the setter of GAME_BINDABLE): the values
    // compared and announced are read by privateAttributeName before and after the store, so
    // no conversion to a value (and no complete class) is needed where the setter is written.
    template <class T>
    void valueChanged(const rt::String& publicAttributeName, const rt::String& privateAttributeName, T& field,
                      const std::type_identity_t<T>& newValue) {
        rt::Value oldValue = heldValue(privateAttributeName);
        field = newValue;
        announceChange(publicAttributeName, oldValue, getProperty(privateAttributeName));
    }
    // Read and write a member by name (the class's reflected members; dynamic members of a
    // dynamic class). A name the class cannot reach fails with the runtime's property error.
    virtual rt::Value getProperty(const rt::String& attributeName);
    virtual void setProperty(const rt::String& attributeName, const rt::Value& value);

private:
    // The value under privateAttributeName, undefined read as null.
    rt::Value heldValue(const rt::String& privateAttributeName);
    void announceChange(const rt::String& publicAttributeName, const rt::Value& oldValue, const rt::Value& newValue);
};

}  // namespace game::utils::bind

#define GAME_BINDABLE(T, name, ...) GAME_BINDABLE_AS(, T, name, __VA_ARGS__)
#define GAME_BINDABLE_CUSTOM(T, name, ...) GAME_BINDABLE_CUSTOM_AS(, T, name, __VA_ARGS__)
// The same with a specifier (override) after both accessors, for a property that implements an
// interface's.

#define GAME_BINDABLE_AS(specifier, T, name, ...)                                                                     \
    T name() const specifier { return _##name; }                                                                      \
    void name(::game::utils::bind::Param<T> value) specifier { valueChanged(u"" #name, u"_" #name, _##name, value); } \
    T _##name { __VA_ARGS__ }

#define GAME_BINDABLE_CUSTOM_AS(specifier, T, name, ...)     \
    T name() const specifier { return _##name; }             \
    void name(::game::utils::bind::Param<T> value)specifier; \
    T _##name { __VA_ARGS__ }

#define GAME_REGISTER_BINDABLE(name) \
    .hiddenVar(u"_" #name, &Self::_##name).accessor(u"" #name, &Self::name, &Self::name)

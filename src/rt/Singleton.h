#pragma once
// The one shape of a singleton (managers, model locators, the stage):
//
//   class Config : public interfaces::IConfig, public rt::Singleton<Config> {
//       RT_CLASS(Config, interfaces::IConfig)   // the first Object base, as always
//   public:
//       explicit Config(Token);                 // only Singleton<Config> makes a Token
//   };
//   Config::getInstance()->getLanguage(id);     // made on first use after each reset
//
// The instance lives in rt::Singletons, so the registry reset between tests drops it. A class
// that must do work once it is made (beyond its constructor) declares the optional public hook
//
//   void onCreated(Token);
//
// which runs right after the constructor, before getInstance() hands the instance out; taking
// a Token keeps it as closed as the constructor. The instance is already held by its Ref there,
// so self<T>() answers it: a view builds itself in onCreated (listeners it owns, parts that keep
// their parent). existing() answers the instance without making one:
//
//   if (auto panel = VipPanel::existing()) panel->closePanel();   // nothing to close otherwise
//
// Singleton<T> is no Object: RT_CLASS names the class's Object base as it would without it. A
// class that comes from another singleton class names its own accessors (using
// rt::Singleton<T>::getInstance; and so on) since it inherits two of each.
#include <memory>

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace rt {

template <class T>
class Singleton {
public:
    // The construction token: T's constructor takes one, and only Singleton<T> makes one, so
    // T is made nowhere but here (getInstance, makeInstance).
    class Token {
        friend class Singleton;
        Token() = default;
    };

    // The one instance, made on first use after each reset; never null once made. A call made
    // while T is being made (from its constructor or onCreated) sees the empty slot: null,
    // whose -> throws a TypeError, rather than a second instance.
    static const Ref<T>& getInstance() {
        return Singletons::instance<T>([] { return makeInstance(); });
    }
    // Is there a live instance (made since the last reset)?
    static bool exists() { return Singletons::exists<T>(); }
    // The live instance, or null when none has been made since the last reset (also while it
    // is being made); makes none.
    static Ref<T> existing() { return Singletons::existing<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

    // A further instance outside the registry, made as getInstance() makes its own, for the
    // rare class that keeps a second one of its own (Resource's second queue).
    static Ref<T> makeInstance() {
        Ref<T> instance(std::make_shared<T>(Token{}));
        if constexpr (requires(T& t) { t.onCreated(Token{}); })
            instance->onCreated(Token{});
        else
            static_assert(!requires { &T::onCreated; }, "the creation hook is void onCreated(Token)");
        return instance;
    }
};

}  // namespace rt

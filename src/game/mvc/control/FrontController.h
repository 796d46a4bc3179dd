#pragma once
// The base of every front controller: it listens on one named channel (eventDispatcher, set by
// the subclass's constructor before its first addCommand) and maps each event type to one
// command class; every event it hears makes a new command object whose execute runs at once.
//
//   class GuildController : public FrontController {
//   public:
//       GuildController() {
//           eventDispatcher = MvcEventDispatcher::getInstance(Constants::MN_GUILD);
//           addCommand<CancelJoinGuildCommand>(CancelJoinGuildEvent::EVENT_ID);
//       }
//   };
//   FrontController::install<GuildController>();   // lives for the rest of the run
//
// installed() and commandTypes() list what the run has registered: the reply fuzz target answers
// each registered command with the bytes it is given.
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"

namespace game::mvc::control {

class FrontController : public rt::Object {
    RT_CLASS(FrontController, rt::Object)
public:
    // A command class: makes a new command object with no arguments.
    using CommandClass = std::function<rt::Ref<commands::ICommand>()>;
    template <class C>
    static CommandClass commandClass() {
        return [] { return rt::Ref<commands::ICommand>(rt::make<C>()); };
    }

    // Makes a controller and keeps it for the rest of the run (its channel's listeners point
    // at it); a registry reset drops it.
    template <class T, class... A>
    static rt::Ref<T> install(A&&... args) {
        rt::Ref<T> c = rt::make<T>(std::forward<A>(args)...);
        keep(c);
        return c;
    }

    // The channel this controller listens on.
    rt::Ref<rt::EventDispatcher> eventDispatcher;

    FrontController();
    ~FrontController() override;
    FrontController(const FrontController&) = delete;
    FrontController& operator=(const FrontController&) = delete;

    // Registers commandClass for type (replacing an earlier class of that type) and listens
    // for type. Fails with rt::Error "请指定一个eventDispatcher" (id 0) while no channel is set.
    // useWeakReference is accepted for the callers' sake; listeners never own the controller.
    void addCommand(const rt::String& type, CommandClass commandClass, bool useWeakReference = false);
    template <class C>
    void addCommand(const rt::String& type, bool useWeakReference = false) {
        addCommand(type, commandClass<C>(), useWeakReference);
    }
    // Drops the registration of type and stops listening for it.
    void removeCommand(const rt::String& type);
    // The event types with a command class, in name order.
    std::vector<rt::String> commandTypes() const;
    // The class registered for type; empty when there is none.
    CommandClass getCommand(const rt::String& type) const;

    // Every controller installed in this run (until a registry reset), in installation order.
    static std::vector<rt::Ref<FrontController>> installed();

protected:
    // The listener: one new command for the event (an event that is not an MvcEvent, or a
    // class that makes no command, fails with a type error and nothing runs).
    void executeCommand(rt::Event& e);

    std::unordered_map<rt::String, CommandClass> commands;

private:
    static void keep(const rt::Ref<FrontController>& controller);
    // The channel each type's listener was added to (removed from it again).
    std::unordered_map<rt::String, rt::Ref<rt::EventDispatcher>> listening_;
    rt::Connections _listeners;  // the listeners on listening_'s channels
};

}  // namespace game::mvc::control

#pragma once
// The template of a request command: its event class, its server action, and its result.
//
//   class CancelJoinGuildCommand
//       : public RequestCommand<CancelJoinGuildEvent, ServiceList::CANCEL_JOIN_GUILD> {
//       void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
//   };
//
// event() gives the event with its own type. The confirm-and-send-again of
// "ERROR_ACQUIRE_EXCEED" (ConfirmResend.h) applies to every event class with a Boolean
// `ignore_acquire_warn`: its repeat is a copy of the event with the flag set.
#include <cstddef>
#include <type_traits>

#include "game/mvc/commands/CommandBase.h"
#include "rt/Event.h"
#include "rt/Reflection.h"

namespace game::mvc::commands {

namespace blank {

// Becomes the empty value of any parameter type but an event's own (so a copy constructor is
// never what it calls).
struct Arg {
    template <class T>
        requires(!std::is_base_of_v<rt::Event, std::remove_cvref_t<T>>)
    operator T() const {
        return T();
    }
};

// An E made of empty arguments: the fewest that one constructor takes unambiguously (up to
// eight); null when there is none.
template <class E, class... A>
rt::Ref<E> of(A... args) {
    if constexpr (std::is_constructible_v<E, A...>)
        return rt::make<E>(args...);
    else if constexpr (sizeof...(A) < 8)
        return of<E>(args..., Arg{});
    else
        return nullptr;
}

}  // namespace blank

template <class E, const common::ServiceList::Record& R>
class RequestCommand : public CommandBase {
    // The event is read by name (its fields become the request), so it must describe itself.
    static_assert(rt::Registered<E>, "a request event class needs its own RT_CLASS(E, Base) and RT_DEFINE_CLASS");

public:
    using Event = E;
    static constexpr const common::ServiceList::Record& RECORD = R;

protected:
    const Record& record() const override { return R; }
    E& event() const { return static_cast<E&>(*event_); }
    rt::Ref<control::MvcEvent> blankEvent() const override { return blank::of<E>(); }

    rt::Ref<control::MvcEvent> acquireExceedCopy() const override {
        if constexpr (requires(E& e) { e.ignore_acquire_warn = true; }) {
            if (!event_) return nullptr;
            rt::Ref<E> copy = rt::make<E>(static_cast<const E&>(*event_));
            copy->ignore_acquire_warn = true;
            return copy;
        } else {
            return nullptr;
        }
    }
};

}  // namespace game::mvc::commands

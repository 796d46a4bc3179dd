#pragma once
// The shape of every partners request command: apply(ok, data) runs the reply's steps in
// order; a step whose builder refuses the reply (a null part, a list that is not one) ends the
// remaining steps with one log line naming the action and the cause, and the model keeps what
// the earlier steps wrote. The common reply handling runs on as for any reply.
#include <functional>

#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::partners {

namespace detail {
// Runs fun; a refusal is logged once with the action's text.
void guarded(const game::common::ServiceList::Record& record, const std::function<void()>& fun);
}  // namespace detail

template <class E, const game::common::ServiceList::Record& R>
class PartnersCommand : public mvc::commands::RequestCommand<E, R> {
protected:
    virtual void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) = 0;

private:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) final {
        detail::guarded(R, [&] { apply(isSuccessful, data); });
    }
};

}  // namespace game::commands::partners

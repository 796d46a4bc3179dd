/*
 * Carries one request from its event to its reply. execute stores the event and its channel, send
 * hands the record and the parameters to the Service with callbacks, and onReply later runs the
 * result and, on failure, the question about sending again. The event must be stored before send,
 * because the default params reads it.
 */
#include "game/mvc/commands/CommandBase.h"

#include <unordered_set>

#include "game/mvc/commands/ConfirmResend.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/net/Service.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"

namespace game::mvc::commands {

void CommandBase::execute(control::MvcEvent& event) {
    event_ = event.self<control::MvcEvent>();
    if (rt::Object* target = event.currentTarget()) channel_ = target->self<rt::EventDispatcher>();
    send();
}

rt::Ref<rt::DynObject> CommandBase::params() {
    auto p = rt::make<rt::DynObject>();
    if (!event_) return p;
    std::unordered_set<rt::String> inherited;
    for (const rt::MemberInfo* m : control::MvcEvent::staticClassInfo().members()) inherited.insert(m->name);
    for (const rt::MemberInfo* m : event_->classInfo().members()) {
        // Compared by name, so a member that shares its name with one of MvcEvent's is left out
        // too.
        if (!m->readable || inherited.count(m->name)) continue;
        p->set(m->name, m->get(*event_));
    }
    return p;
}

void CommandBase::send() {
    const Record& r = record();
    rt::Ref<CommandBase> self = this->self<CommandBase>();
    if (!self) throw rt::IllegalOperationError(u"A command must be held by a reference to send its request.");
    net::Service::request(
        r, rt::Value(params()),
        [self](bool ok, const rt::Ref<rt::DynObject>& data, const rt::String& text) { self->onReply(ok, data, text); },
        {.isAlertError = isAlertError(),
         .moduleID = sendsModuleID() ? r.moduleID() : 0u,
         .onUnanswered = [self] { self->unanswered(); }});
}

// onReply calls this form, so a command that overrides just the shorter one is still reached
// through here.
void CommandBase::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String&) {
    result(isSuccessful, data);
}

bool CommandBase::answer(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String& text) {
    // A result may read event_, so a blank one stands in; an event kept by execute is used as it
    // is.
    if (!event_) event_ = blankEvent();
    if (!event_) return false;
    onReply(isSuccessful, data, text);
    return true;
}

void CommandBase::onReply(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String& text) {
    result(isSuccessful, data, text);
    if (!isSuccessful) confirmAcquireExceed(data);
}

void CommandBase::confirmAcquireExceed(const rt::Ref<rt::DynObject>& data) {
    ConfirmResend::ask(data, acquireExceedCopy(), channel_, record().actionText());
}

}  // namespace game::mvc::commands

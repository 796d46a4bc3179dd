#pragma once
// What every request command shares: execute takes the requester of the command's record
// (Service of the record's channel), binds the command's reply handling to this one request
// (which keeps the command alive until its reply has been handled, or the request is
// cancelled), and sends the record's action with the event's parameters.
//
// The parameters are the event's own reflected members (those its class registers beyond
// MvcEvent's), named with the server's keys; members a class keeps out of the request are
// registered hidden or not at all. A command may override params() for hand-built ones.
//
// "ERROR_ACQUIRE_EXCEED": for an event that carries `ignore_acquire_warn`, a failed reply of
// that type asks the player through ConfirmResend after the command's result has run; OK
// dispatches a copy of the event with the flag set on the channel the event came from.
#include <cstdint>

#include "game/common/ServiceList.h"
#include "game/mvc/commands/ICommand.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace game::mvc::commands {

class CommandBase : public rt::Object, public ICommand {
public:
    void execute(control::MvcEvent& event) override;

    // The command's server action.
    const common::ServiceList::Record& action() const { return record(); }
    // Handles a reply as if this command had sent its request: the reply handling the network
    // would run (the result, then the acquire-exceed question). A command never executed answers
    // for a blank event of its class; without one (an event class the blank cannot be made of)
    // nothing runs and false comes back. For the reply fuzz target, which hands the commands its
    // bytes with the client wired as it runs.
    bool answer(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String& text = u"");

protected:
    using Record = common::ServiceList::Record;

    // The command's server action.
    virtual const Record& record() const = 0;
    // The request parameters (default: the event's own reflected members).
    virtual rt::Ref<rt::DynObject> params();
    // Whether a network failure shows the failure tip (false for the login requests and the
    // heartbeat).
    virtual bool isAlertError() const { return true; }
    // Whether the record's module id goes with the request (the exchange and shop commands).
    virtual bool sendsModuleID() const { return false; }
    // Sends the record's request (what execute does after keeping the event).
    void send();

    // The command's own reply handling: the success flag and the reply (its keys already
    // applied to the models by the common update).
    virtual void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) = 0;
    // The form that also receives the reply text (the fight report); forwards by default.
    virtual void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String& text);
    // The request ended without a reply to read (a network failure, an HTTP error, a reply that
    // is not JSON): no result runs, this does (default: nothing).
    virtual void unanswered() {}

    // A copy of the event with ignore_acquire_warn set; null when the event has no such flag.
    virtual rt::Ref<control::MvcEvent> acquireExceedCopy() const { return nullptr; }
    // An event of the command's class with every constructor argument its type's empty value
    // (0, false, an empty text, null); null when none can be made.
    virtual rt::Ref<control::MvcEvent> blankEvent() const { return nullptr; }

    // The event being served and the channel it was dispatched on (null when executed directly).
    rt::Ref<control::MvcEvent> event_;
    rt::Ref<rt::EventDispatcher> channel_;

private:
    void onReply(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const rt::String& text);
    void confirmAcquireExceed(const rt::Ref<rt::DynObject>& data);
};

}  // namespace game::mvc::commands

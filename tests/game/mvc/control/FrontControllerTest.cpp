// Channels, controllers and the request command template.
#include <gtest/gtest.h>

#include "game/common/ServiceList.h"
#include "game/mvc/commands/ICommand.h"
#include "game/mvc/commands/RequestCommand.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"

using game::common::ServiceList;
using game::mvc::commands::ICommand;
using game::mvc::commands::RequestCommand;
using game::mvc::control::FrontController;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;

namespace fctest {

// The commands are built by the controller, so a test cannot hand them its log; they write through
// this pointer instead. It is set only between SetUp and TearDown.
std::vector<std::string>* journal = nullptr;

// Counts its own constructions in a static, which outlives a test and is therefore zeroed in
// SetUp. The "A:" tag tells its log entries apart from the "B:" ones of OtherCommand.
struct CountingCommand : rt::Object, ICommand {
    static inline int made = 0;
    CountingCommand() { ++made; }
    void execute(MvcEvent& e) override {
        if (journal) journal->push_back("A:" + e.type().toUtf8());
    }
};
struct OtherCommand : rt::Object, ICommand {
    void execute(MvcEvent& e) override {
        if (journal) journal->push_back("B:" + e.type().toUtf8());
    }
};

// The dispatcher has to be set before addCommand, which throws without one. Controllers built with
// the same channel name share one dispatcher.
struct Controller : FrontController {
    explicit Controller(const char16_t* channel) { eventDispatcher = MvcEventDispatcher::getInstance(channel); }
};

// A request event: its registered fields are the request's parameters.
class TakeRewardEvent : public MvcEvent {
    RT_CLASS(TakeRewardEvent, MvcEvent)
public:
    // Serves both as the registration key and as the type given to the base constructor, so a
    // dispatched event finds its command.
    static constexpr const char16_t* EVENT_ID = u"takeRewardEvent";
    rt::String reward_id;
    bool ignore_acquire_warn = false;
    // Not registered below, so it must stay out of the request body; the nonzero default changes
    // nothing about that.
    int clientOnly = 7;
    explicit TakeRewardEvent(const rt::String& id = u"") : MvcEvent(EVENT_ID), reward_id(id) {}
};
RT_DEFINE_CLASS(TakeRewardEvent, "fctest.TakeRewardEvent") {
    c.var(u"reward_id", &TakeRewardEvent::reward_id)
        .var(u"ignore_acquire_warn", &TakeRewardEvent::ignore_acquire_warn);
}

// Ties the event type to the service it is sent to. result() runs once the reply is in and reads
// reward_id from event(), so an entry such as "result:ok:r7" also shows that the command still
// holds its event by then.
class TakeRewardCommand : public RequestCommand<TakeRewardEvent, ServiceList::ASSISTENT_TAKE_ONLINE_REWARDS> {
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>&) override {
        journal->push_back(std::string("result:") + (isSuccessful ? "ok" : "failed") + ":" + event().reward_id.toUtf8());
    }
};

}  // namespace fctest

namespace {

using namespace fctest;

class FrontControllerTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        journal = &log;
        CountingCommand::made = 0;
    }
    // With the pointer cleared first, a CountingCommand or OtherCommand run during the base
    // teardown logs nothing.
    void TearDown() override {
        journal = nullptr;
        GameServerFixture::TearDown();
    }
    std::vector<std::string> log;
};

// Events are matched by channel and type together. Two controllers share "main", while the task
// channel reuses an event type of "main" with another command.
TEST_F(FrontControllerTest, ChannelsAndRegistrations) {
    EXPECT_EQ(MvcEventDispatcher::getInstance(u"x"), MvcEventDispatcher::getInstance(u"x"));
    EXPECT_FALSE(MvcEventDispatcher::getInstance(u"x") == MvcEventDispatcher::getInstance(u"y"));

    auto main = FrontController::install<Controller>(u"main");
    auto dock = FrontController::install<Controller>(u"main");
    auto task = FrontController::install<Controller>(u"game.module.task.Task");
    main->template addCommand<CountingCommand>(u"submitTaskEvnet");
    main->template addCommand<CountingCommand>(u"submitTaskEvnet");  // replaces, does not double
    dock->addCommand<OtherCommand>(u"dockEvent");
    task->addCommand<OtherCommand>(u"submitTaskEvnet");

    MvcEventDispatcher::dispatchEvent(u"main", rt::make<MvcEvent>(u"submitTaskEvnet"));
    MvcEventDispatcher::dispatchEvent(u"main", rt::make<MvcEvent>(u"submitTaskEvnet"));
    MvcEventDispatcher::dispatchEvent(u"main", rt::make<MvcEvent>(u"dockEvent"));
    MvcEventDispatcher::dispatchEvent(u"game.module.task.Task", rt::make<MvcEvent>(u"submitTaskEvnet"));
    MvcEventDispatcher::dispatchEvent(u"main", rt::make<MvcEvent>(u"nobody"));
    // Five dispatches leave four entries, because "nobody" has no command and passes silently. Had
    // the second registration doubled the first, there would be four "A:" entries instead of two.
    EXPECT_EQ(log, (std::vector<std::string>{"A:submitTaskEvnet", "A:submitTaskEvnet", "B:dockEvent",
                                             "B:submitTaskEvnet"}));
    EXPECT_EQ(CountingCommand::made, 2);

    main->removeCommand(u"submitTaskEvnet");
    MvcEventDispatcher::dispatchEvent(u"main", rt::make<MvcEvent>(u"submitTaskEvnet"));
    // The count staying at 2 shows that the dispatch after removal built no command.
    EXPECT_EQ(CountingCommand::made, 2);
}

// A plain FrontController has no dispatcher, so the error comes at registration, before any event
// is sent. FAIL() returns from the test rather than throwing, so the catch block cannot swallow
// it.
TEST_F(FrontControllerTest, AddCommandWithoutAChannelFails) {
    FrontController c;
    try {
        c.addCommand<CountingCommand>(u"t");
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), u"请指定一个eventDispatcher");
    }
}

TEST_F(FrontControllerTest, ACommandSendsTheEventFieldsAndLivesUntilItsReply) {
    auto c = FrontController::install<Controller>(u"game.module.assistent.Assistent");
    c->addCommand<TakeRewardCommand>(TakeRewardEvent::EVENT_ID);
    // Queued before the dispatch so that the answer is ready when the request arrives.
    replyTo("assistant/take_online_rewards", GameReply().result());
    // The test keeps no reference to the event or the command, so both must be kept alive
    // elsewhere until the reply comes.
    MvcEventDispatcher::dispatchEvent(u"game.module.assistent.Assistent", rt::make<TakeRewardEvent>(u"r7"));
    ASSERT_TRUE(runUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{"result:ok:r7"});
    auto body = server.requests().at(0).json().as<rt::DynObject>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getString(u"reward_id"), u"r7");
    EXPECT_FALSE(body->getBoolean(u"ignore_acquire_warn"));
    EXPECT_FALSE(body->hasOwn(u"clientOnly"));
    EXPECT_FALSE(body->hasOwn(u"data"));
    EXPECT_EQ(server.requests().at(0).path, "/assistant/take_online_rewards");
}

// Each refusal first reports a failed result and then shows the alert. Cancel ends the matter
// there, while OK sends the same event again with ignore_acquire_warn set. That makes three
// requests for two dispatches, answered by the three replies in order.
TEST_F(FrontControllerTest, AcquireExceedAsksAndSendsAgainWithTheFlag) {
    auto c = FrontController::install<Controller>(u"game.module.assistent.Assistent");
    c->addCommand<TakeRewardCommand>(TakeRewardEvent::EVENT_ID);
    // Asked twice: Cancel the first time, OK the second.
    replyTo("assistant/take_online_rewards", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Too much."));
    replyTo("assistant/take_online_rewards", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Too much."));
    replyTo("assistant/take_online_rewards", GameReply().result());
    MvcEventDispatcher::dispatchEvent(u"game.module.assistent.Assistent", rt::make<TakeRewardEvent>(u"r7"));
    ASSERT_TRUE(waitForCalls("alert.show"));
    EXPECT_EQ(log, std::vector<std::string>{"result:failed:r7"});
    EXPECT_EQ(callsNamed("alert.show"), std::vector<std::string>{"alert.show:Too much. take anyway?|OK,Cancel|true|alert3"});
    EXPECT_TRUE(callsNamed("feedback").empty());  // the common handling adds nothing

    pressAlertButton("Cancel");
    // Gives a wrongly repeated request time to reach the server before the count is checked.
    settle();
    advance(300);  // its hide effect
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(ui->topLayer->numChildren(), 0) << "the alert closed";

    MvcEventDispatcher::dispatchEvent(u"game.module.assistent.Assistent", rt::make<TakeRewardEvent>(u"r7"));
    // Waits for a second call, since the alert from the first dispatch is still in the record and
    // would satisfy a wait for one.
    ASSERT_TRUE(waitForCalls("alert.show", 2));
    pressAlertButton("OK");
    // The three entries are the two refusals and then the success.
    ASSERT_TRUE(runUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log.back(), "result:ok:r7");
    // Index 2 is the resend: 0 was the cancelled request and 1 the second refusal.
    auto again = server.requests().at(2).json().as<rt::DynObject>();
    EXPECT_TRUE(again->getBoolean(u"ignore_acquire_warn"));
    EXPECT_EQ(again->getString(u"reward_id"), u"r7");
}

}  // namespace

// Reply handling through the request layer, in-process: the input is the body of a game
// server reply to an action the first two bytes choose (little-endian, modulo the number of
// actions, so every action is reachable); it is decoded as the requester decodes it and handed
// to the reply handling with the whole client wired (common update, errors, rewards) and, as the
// result function, the reply handling of a command registered for that action. The client is
// fuzz/ReplyClient.h's: wired as the game's start wires it, with the bundled layouts and static
// tables loaded (so the discovery scene draws its markers and the records that read a table find
// it), the controllers the windows install and the discovery scene built. The rest of the two
// bytes' value (divided by the number of actions) chooses among the commands of the action, in
// event type order. An action no command sends gets a result function that does nothing.
//
// A command's result that throws leaves its reply half-applied (what it had assigned stays, the
// rest is never read); the response layer only logs it, so the target treats any exception out
// of a command's result, an rt::Error included, as a fault and aborts, naming the action and the
// error. A reply step (game/commands/common/ReplyStep.h) contains its throw and logs it; the
// target hears it through the steps' failure hook and aborts on it too, naming the step. No
// action is let off. A reply that is no JSON object is the decoder's refusal, as before.
#include <cstdio>
#include <exception>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/ReplyClient.h"
#include "game/commands/common/ReplyStep.h"
#include "game/common/ServiceList.h"
#include "game/mvc/commands/CommandBase.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::EventLoop& loop = fuzzsupport::freshClient();
    fuzzsupport::wireReplyClient(loop, NAVAL_FUZZ_CONTENT_DIR);
    std::string failedStep;
    game::commands::common::onReplyStepFailure([&](const char16_t* owner, const char16_t* name, const std::exception& e) {
        if (failedStep.empty())
            failedStep = rt::String(owner).toUtf8() + " step " + rt::String(name).toUtf8() + ": " + e.what();
    });
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    const auto& records = game::common::ServiceList::all();
    const std::uint16_t choice = r.word();
    const auto& record = *records[choice % records.size()];
    const auto answering = fuzzsupport::commandsOf(record);
    const rt::Ref<game::mvc::commands::CommandBase> command =
        answering.empty() ? nullptr : answering[(choice / records.size()) % answering.size()];
    std::string escaped;
    fuzzsupport::refusalsAllowed([&] {
        rt::Ref<rt::DynObject> reply = rt::JSON::parse(r.rest).as<rt::DynObject>();
        if (reply) escaped = fuzzsupport::answerReply(loop, record, reply, command);
    });
    const std::string action = record.actionText().toUtf8();
    if (!escaped.empty()) {
        std::fprintf(stderr, "the result of a command for \"%s\" threw: %s\n", action.c_str(), escaped.c_str());
        std::abort();
    }
    if (!failedStep.empty()) {
        std::fprintf(stderr, "a reply step for \"%s\" threw: %s\n", action.c_str(), failedStep.c_str());
        std::abort();
    }
    rt::Singletons::reset();
    return 0;
}

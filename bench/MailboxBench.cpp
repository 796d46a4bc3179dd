// A mail page reply of 1,000, 10,000 and 100,000 mails on the shown mail tab, and a report page
// reply of as many reports on the shown report tab (nine in ten with the battle's sides in
// "others", which each report keeps a copy of; one in ten with a reward), both in the bundled
// mailbox layout: the text decoded, the page applied to the model as the reply's command applies
// it, which redraws the tab, and one frame. Printed per size: the time and the peak resident size
// above the size before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "HudClient.h"
#include "PeakMemory.h"
#include "game/commands/information/MailboxReplySteps.h"
#include "game/common/Constants.h"
#include "game/model/InformationModelLocator.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/information/mail/MailTab.h"
#include "game/module/information/report/ReportTab.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "BenchMain.h"

namespace {

std::string mailPage(int n) {
    std::string text = R"({"total":)" + std::to_string(n) + R"(,"current_page":1,"max_archives":30,"mails":[)";
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"mail_id":)") + std::to_string(i) +
                R"(,"summary":"Cargo at Lisbon\rThe spice is ready.","category":"USER","from_id":"r)" + std::to_string(i) +
                R"(","from_nickname":"Sender )" + std::to_string(i) +
                R"(","from_header":"ch_majorfemale1","create_time":"2026-12-11 09:00","archived":false,"is_read":)" +
                (i % 2 ? "false" : "true") + R"(,"subject":"","is_friend":false})";
    return text + "]}";
}

std::string reportPage(int n) {
    std::string text = R"({"total":)" + std::to_string(n) + R"(,"current_page":1,"max_archives":30,"reports":[)";
    for (int i = 1; i <= n; ++i) {
        text += (i > 1 ? "," : "") + std::string(R"({"mail_id":)") + std::to_string(i) +
                R"(,"category":"BATTLE","summary":"Battle against Kraken\rYou won the fight.","create_time":"2026-12-20 06:00","is_read":)" +
                (i % 2 ? "false" : "true") + R"(,"archived":false,"is_taken":false,"battle_id":"b)" + std::to_string(i) + '"';
        if (i % 10)
            text += R"(,"is_rewards":false,"others":{"battle":{"left":"Captain )" + std::to_string(i) + R"(","right":"Kraken"}}})";
        else
            text += R"(,"is_rewards":true,"rewards":{"changes":[{"type":"GOLD","amount":500}]}})";
    }
    return text + "]}";
}

// The page reply on the shown tab, its reply step and one frame, per iteration.
template <class Tab, class Page>
void PageReply(benchmark::State& state, const std::string& text, const Page& page,
               game::commands::information::steps::PageFix fix) {
    rt::Singletons::reset();
    benchsupport::HudClient client;
    client.withContentStyles();  // the pager
    game::common::Constants::UIC_INFORMATION() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Information.xml"));
    auto tab = rt::make<Tab>();
    client.showView(tab);
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               const rt::Value reply = rt::JSON::parse(std::string_view(text));
                               game::commands::information::steps::reload(reply.as<rt::DynObject>(), page(), fix);
                               client.frame();
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["rows_drawn"] = tab->list()->numChildren();
    client.hideView(tab);
}

void MailPage(benchmark::State& state) {
    auto mails = []() -> auto& { return *game::model::InformationModelLocator::getInstance()->mailsVO; };
    PageReply<game::module::information::mail::MailTab>(state, mailPage(static_cast<int>(state.range(0))), mails,
                                                        game::commands::information::steps::PageFix::Raise);
}
BENCHMARK(MailPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void ReportPage(benchmark::State& state) {
    auto reports = []() -> auto& { return *game::model::InformationModelLocator::getInstance()->reportsVO; };
    PageReply<game::module::information::report::ReportTab>(state, reportPage(static_cast<int>(state.range(0))),
                                                            reports, game::commands::information::steps::PageFix::Keep);
}
BENCHMARK(ReportPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

NAVAL_BENCHMARK_MAIN()

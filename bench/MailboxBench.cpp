// A mail page reply of 1,000, 10,000 and 100,000 mails on the shown mail tab (the bundled
// mailbox layout): the text decoded, the page applied to the model as the reply's command applies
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
#include "game/vo/information/mail/MailsVO.h"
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

void MailPage(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    benchsupport::HudClient client;
    client.withContentStyles();  // the pager
    game::common::Constants::UIC_INFORMATION() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Information.xml"));
    auto tab = rt::make<game::module::information::mail::MailTab>();
    client.showView(tab);
    const std::string text = mailPage(n);
    auto& mails = *game::model::InformationModelLocator::getInstance()->mailsVO;
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               const rt::Value reply = rt::JSON::parse(std::string_view(text));
                               game::commands::information::steps::reload(reply.as<rt::DynObject>(), mails,
                                                                          game::commands::information::steps::PageFix::Raise);
                               client.frame();
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["rows_drawn"] = tab->list()->numChildren();
    client.hideView(tab);
}
BENCHMARK(MailPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

NAVAL_BENCHMARK_MAIN()

// 1,000 lines added to a full chat container (99 lines) with the layout pass after each, beside
// building the same 1,000 lines alone; both figures and their ratio are printed (budget 2x).
//
// A chat flood in the app build (the bundled HUD layout, the chat window shown with its full
// view's list and its bar's preview): the chat connection's received bytes are cut into messages
// as the socket cuts them, and each goes through its decoding to the window. One write of 1,000 messages is handled in one
// tick: the worst such tick is printed (budget 100 ms). A flood of 10,000 messages a second for
// 10 s arrives frame by frame; each frame's messages are handled in that frame's tick, a tick
// that overruns delays the next, and the time until the last message is handled is printed
// (budget 15 s; 10 s when every tick keeps up). The same write and flood again with the chat
// server's notices (broadcasts for the chat and the HUD's marquee, the whole HUD shown): all
// notices, and one message in ten a notice; each prints its worst tick, its drain time, the
// growth of the process's peak memory and the marquee's queue at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/common/Constants.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"
#include "FigureReporter.h"
#include "HudClient.h"
#include "PeakMemory.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "game/net/GameSocket.h"
#include "game/net/HandlerRegister.h"
#include "game/net/JsonMessageSplitter.h"
#include "game/net/OpCode.h"
#include "rt/EventLoop.h"
#include "BenchMain.h"

namespace {

using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatNew;

constexpr int kLines = 1000;

void setUp() {
    rt::Singletons::reset();
    assets::SymbolRegistry::install();
    testsupport::defineSymbols(R"([{"name": "eip{1..25,98,99}", "kind": "MovieClip", "bounds": [0, 0, 24, 24]}])");
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
        uR"(<GameUI><chatNew><chatItem nameDistance="2" inity="0" initHeight="4"><body siz="12" height="18" width="300"/>)"
        uR"(<config channelColor1="0xffffff" bodyDistance="3"/></chatItem></chatNew></GameUI>)");
}

const std::vector<rt::Value>& records() {
    static const std::vector<rt::Value> r = [] {
        std::vector<rt::Value> out;
        for (int i = 0; i < kLines; ++i) {
            auto m = rt::make<rt::DynObject>();
            m->set(u"channel", 1 + i % 3);
            m->set(u"body", rt::String::fromUtf8("0|line " + std::to_string(i) + " with a few words /:0" + std::to_string(1 + i % 9)));
            m->set(u"name", rt::String::fromUtf8("sailor" + std::to_string(i % 17)));
            m->set(u"sid", rt::String::fromUtf8(std::to_string(i % 17)));
            m->set(u"timeString", u" [12:00:00]");
            out.emplace_back(m);
        }
        return out;
    }();
    return r;
}

void BuildLinesAlone(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        for (const auto& r : records()) {
            auto line = rt::make<ChatItem>(r);
            benchmark::DoNotOptimize(line);
        }
    }
}
BENCHMARK(BuildLinesAlone)->Unit(benchmark::kMillisecond);

void AddLinesToAFullContainer(benchmark::State& state) {
    setUp();
    auto chat = ChatNew::getInstance();
    for (int i = 0; i < 99; ++i) chat->ShowMsg(records()[static_cast<std::size_t>(i)]);
    for (auto _ : state) {
        for (const auto& r : records()) chat->ShowMsg(r);
    }
    if (chat->msgContainer()->numChildren() != 99) state.SkipWithError("the container does not hold 99 lines");
}
BENCHMARK(AddLinesToAFullContainer)->Unit(benchmark::kMillisecond);

// The text of count chat messages as the server writes them, numbered from first; with
// noticeEvery n, every n-th of them is a notice of the chat server (a broadcast) instead.
std::string chatText(int first, int count, int noticeEvery = 0) {
    std::string text;
    for (int i = first; i < first + count; ++i) {
        if (noticeEvery > 0 && i % noticeEvery == 0) {
            text += R"({"type":0,"sid":"0","body":"SYSTEM03<font color='#ffcc00'>Notice )" + std::to_string(i) +
                    R"(: a storm gathers near the southern harbours</font>"})";
            continue;
        }
        text += R"({"type":)" + std::to_string(1 + i % 2) + R"(,"sender":"sailor)" + std::to_string(i % 17) +
                R"(","sid":")" + std::to_string(i % 17) + R"(","body":"0|line )" + std::to_string(i) +
                R"( with a few words /:0)" + std::to_string(1 + i % 9) + R"("})";
    }
    return text;
}

// The app chat on the HUD fixture (with the whole HUD and its marquee when hud), fed through a
// chat socket's received text.
struct FloodClient {
    explicit FloodClient(bool hud = false) {
        rt::Singletons::reset();
        client = std::make_unique<benchsupport::HudClient>();
        if (hud) client->showHud();
        chat = ChatNew::getInstance();
        chat->show();
        game::net::HandlerRegister::Init();
        socket = rt::make<game::net::GameSocket>(u"127.0.0.1", 1, u"", game::net::HandlerRegister::GetHandler(game::net::OpCode::Chat_Message));
        receive(chatText(0, 99));  // a full container
    }
    ~FloodClient() {
        socket->dispose();
        chat->hide();
        chat.reset();
        client.reset();
    }
    // The time to handle one received text and the frame after it, in ms.
    double receive(const std::string& text) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const std::string& message : splitter.push(text)) socket->pushReceive(rt::String::fromUtf8(message));
        rt::EventLoop::current().advance(1000.0 / rt::EventLoop::current().frameRate());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // The texts the HUD's marquee holds (0 without the HUD).
    std::size_t marqueeQueue() const {
        const auto& ui = game::common::Common::ui();
        const auto hud = ui ? ui->iGameUI() : nullptr;
        const auto marquee = hud ? rt::as<game::module::gameUI::chatnew::textGo::TextGo>(hud->textGo()) : nullptr;
        return marquee ? marquee->queue().size() : 0;
    }
    std::unique_ptr<benchsupport::HudClient> client;
    rt::Ref<ChatNew> chat;
    rt::Ref<game::net::GameSocket> socket;
    game::net::JsonMessageSplitter splitter;  // the socket's own cutting of the received bytes
};

// The figures of one kind of traffic: noticeEvery as chatText takes it.
struct Flow {
    const char* name;
    int noticeEvery;
    double worstWriteMs = 0, drainS = 0, worstTickMs = 0, peakMiB = 0;
    std::size_t marquee = 0;
};
Flow flows[] = {{"chat lines", 0}, {"notices", 1}, {"one notice in ten", 10}};

void OneWriteOfAThousand(benchmark::State& state) {
    Flow& flow = flows[state.range(0)];
    FloodClient flood(flow.noticeEvery > 0);
    const std::string text = chatText(100, kLines, flow.noticeEvery);
    for (auto _ : state) flow.worstWriteMs = std::max(flow.worstWriteMs, flood.receive(text));
    if (flood.chat->appChatInfoLayer()->numChildren() > 99) state.SkipWithError("the app list keeps more than 99 lines");
    state.counters["worst_tick_ms"] = flow.worstWriteMs;
}
BENCHMARK(OneWriteOfAThousand)->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(5))->DenseRange(0, 2);

void TenSecondFlood(benchmark::State& state) {
    constexpr int kPerSecond = 10000, kSeconds = 10;
    Flow& flow = flows[state.range(0)];
    for (auto _ : state) {
        FloodClient flood(flow.noticeEvery > 0);
        const double frameMs = 1000.0 / rt::EventLoop::current().frameRate();
        const int frames = static_cast<int>(kSeconds * 1000 / frameMs);
        double finishMs = 0;
        int sent = 0;
        flow.peakMiB = benchsupport::peakOf([&] {
            for (int f = 1; f <= frames; ++f) {
                const int due = static_cast<int>(static_cast<long long>(kPerSecond) * kSeconds * f / frames);
                const double tick = flood.receive(chatText(1000 + sent, due - sent, flow.noticeEvery));
                sent = due;
                flow.worstTickMs = std::max(flow.worstTickMs, tick);
                finishMs = std::max(finishMs, f * frameMs) + tick;
            }
        });
        flow.drainS = finishMs / 1000;
        flow.marquee = flood.marqueeQueue();
    }
    state.counters["drain_s"] = flow.drainS;
    state.counters["worst_tick_ms"] = flow.worstTickMs;
    state.counters["peak_mib"] = flow.peakMiB;
}
BENCHMARK(TenSecondFlood)->Unit(benchmark::kMillisecond)->Iterations(1)->DenseRange(0, 2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    const auto figures = reporter.both("AddLinesToAFullContainer", "BuildLinesAlone");
    if (figures)
        std::printf("%d lines: into a full container with the layout %.2f ms, built alone %.2f ms: %.2fx (budget 2x)\n",
                    kLines, figures->first, figures->second, figures->first / figures->second);
    for (std::size_t i = 0; i < std::size(flows); ++i) {
        const Flow& flow = flows[i];
        const std::string arg = "/" + std::to_string(i);
        if (reporter.perRunUs.count("OneWriteOfAThousand" + arg + "/iterations:5"))
            std::printf("app chat, one write of %d messages (%s): worst tick %.1f ms (budget 100 ms)\n", kLines,
                        flow.name, flow.worstWriteMs);
        if (reporter.perRunUs.count("TenSecondFlood" + arg + "/iterations:1"))
            std::printf("app chat, 10 s of 10,000 messages a second (%s): drained after %.2f s (budget 15 s), worst tick "
                        "%.1f ms (budget 100 ms), peak +%.0f MiB, marquee queue %zu\n",
                        flow.name, flow.drainS, flow.worstTickMs, flow.peakMiB, flow.marquee);
    }
    benchmark::Shutdown();
    benchsupport::endRun();
    return 0;
}

// The chat end to end in the app build: the bundled client reaches the main city and connects to
// the bundled chat server; the bar's button opens the full chat view, a typed line goes out and
// comes back relayed under the account's nickname, a private line to oneself comes back once as
// one's own private line, and the back button shows the bar's preview of the last two lines.
// In both builds: the bulletin strip above the chat, messages of several text lines read whole
// where a player reads them, and each channel's tag and name in the chat's format.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/common/Config.h"
#include "game/common/Lang.h"
#include "game/net/ChatControl.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "game/vo/main/BulletinVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/Shape.h"
#include "rt/InputDriver.h"
#include "rt/Navigate.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/TextLineMetrics.h"
#include "rt/TextMetrics.h"
#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatNew;
using testsupport::LocalServer;
using testsupport::namePath;

class ChatTest : public BundledClientFixture {
protected:
    // The newest line of the live container.
    static rt::Ref<ChatItem> newest() {
        const auto& c = ChatNew::getInstance()->msgContainer();
        return c->numChildren() ? rt::as<ChatItem>(c->getChildAt(c->numChildren() - 1)) : nullptr;
    }
    // Until the chat's newest line is the message the chat server wrote, its body starting with
    // text.
    bool heard(LocalServer& server, const std::string& message, const std::string& text) {
        server.sendChatRaw(message);
        return settle([&] {
            const auto line = newest();
            return line && line->mBody->text().toUtf8().starts_with(text);
        });
    }
    // Until the chat server has read the account's key: from then on it writes what the test
    // sends (LocalServer::sendChatRaw) to the client's connection.
    bool chatKeyed(const LocalServer& server) {
        const std::string key = game::common::Config::getInstance()->chatServerKey.toUtf8();
        return settle([&] {
            const auto got = server.chatReceived();
            return std::ranges::any_of(got, [&](const std::string& bytes) { return bytes.starts_with(key); });
        });
    }
    // Opens the app build's full chat from the HUD's chat bar and sends text from its input, as
    // a player types it; the full view's name path.
    rt::String sendFromFullView(const game::module::gameUI::GameUI& hud, const rt::String& text) {
        const auto chat = ChatNew::getInstance();
        auto& input = player();
        input.clickOn(namePath(hud) + u"._chatNew.appChatBar.appChatShowBtn");
        const rt::String view = namePath(*chat->appChatBody());
        input.clickOn(view + u".appChatInputText.textfield");
        input.type(text);
        input.clickOn(view + u".appChatSendBtn");
        return view;
    }
};

TEST_F(ChatTest, ALineGoesOutAndComesBackRelayedAndAPrivateLineToOneselfOnce) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-device"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    const std::string nickname = game::model::MainModelLocator::getInstance()->main->role()->nickname.toUtf8();
    auto& input = player();
    // The web panel is the skin's clip, with the lines in its container; the app build hides it.
    const auto panel = rt::as<rt::Sprite>(chat->getChildByName(u"_chat"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(chat->msgContainer()->parent(), panel);
    EXPECT_EQ(chat->scrollBar()->parent(), panel);
    EXPECT_TRUE(panel->getChildByName(u"SendBtn"));

    input.clickOn(namePath(*hud) + u"._chatNew.appChatBar.appChatShowBtn");
    ASSERT_TRUE(chat->appChatLayer()->visible());
    ASSERT_TRUE(chat->appChatLayer()->stage());
    const rt::String view = namePath(*chat->appChatBody());
    input.clickOn(view + u".appChatInputText.textfield");
    input.type(u"hello");
    EXPECT_EQ(chat->appInput()->text(), u"hello");
    input.clickOn(view + u".appChatSendBtn");
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->mBody->text().toUtf8().starts_with("hello");
    }));
    EXPECT_EQ(newest()->channel, 1u);
    EXPECT_EQ(newest()->mName->text().toUtf8(), nickname + ":");
    ASSERT_GT(chat->appChatInfoLayer()->numChildren(), 0);
    auto listed = rt::as<ChatItem>(chat->appChatInfoLayer()->getChildAt(chat->appChatInfoLayer()->numChildren() - 1));
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->mBody->text().toUtf8().starts_with("hello"));

    input.clickOn(view + u".appChannelBtn");
    const auto chooser = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->sendChannelOption();
    ASSERT_TRUE(chooser && chooser->stage());
    input.clickOn(namePath(*chooser) + u".C4");
    EXPECT_EQ(chat->sendChannelId, 4u);
    input.clickOn(view + u".appChatInputText.textfield");
    input.type(rt::String::fromUtf8("[" + nickname + "] psst"));
    input.clickOn(view + u".appChatSendBtn");
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->channel == 4u;
    }));
    EXPECT_EQ(newest()->mName->text().toUtf8(), "To " + nickname + ":");
    EXPECT_TRUE(newest()->mBody->text().toUtf8().starts_with("psst"));
    const auto lines = chat->msgContainer()->numChildren();
    for (int i = 0; i < 10; ++i) {
        advance(100);
        runUntil([&] { return chat->msgContainer()->numChildren() > lines; }, 50);
    }
    EXPECT_EQ(chat->msgContainer()->numChildren(), lines) << "the line to oneself came back once";
    EXPECT_EQ(chat->appInput()->text().toUtf8(), "[" + nickname + "] ");

    input.clickOn(view + u".appChatBack");
    EXPECT_FALSE(chat->appChatLayer()->visible());
    ASSERT_EQ(chat->appChatCentent()->numChildren(), 2);
    EXPECT_TRUE(rt::as<ChatItem>(chat->appChatCentent()->getChildAt(1))->mBody->text().toUtf8().starts_with("psst"));
}

// The full view's send-channel button names the channel a typed line goes to, drawn on the
// stage: "World" as the view opens, then the channel the button's chooser picks, and the channel
// of each tab tapped (the tips tab's too: a tab chooses the send channel in this view).
TEST_F(ChatTest, TheChannelButtonNamesTheSendChannelAtOpenAndAfterEachChange) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-channel"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    auto& input = player();
    input.clickOn(namePath(*hud) + u"._chatNew.appChatBar.appChatShowBtn");
    ASSERT_TRUE(chat->appChatLayer()->visible());
    const rt::String view = namePath(*chat->appChatBody());
    const auto button = rt::as<rt::DisplayObjectContainer>(chat->appChatBody()->getChildByName(u"appChannelBtn"));
    ASSERT_TRUE(button);
    const auto name = rt::as<rt::TextField>(button->getChildByName(u"channelName"));
    ASSERT_TRUE(name);
    const auto reads = [&](const char16_t* channel) {
        EXPECT_EQ(name->text().toUtf8(), game::common::lang(channel).toUtf8());
        EXPECT_EQ(look::notDrawn(*name), "");
    };
    {
        SCOPED_TRACE("at open");
        reads(u"200803");
    }
    input.clickOn(view + u".appChannelBtn");
    const auto chooser = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->sendChannelOption();
    ASSERT_TRUE(chooser && chooser->stage());
    input.clickOn(namePath(*chooser) + u".C2");
    {
        SCOPED_TRACE("the chooser's guild channel");
        EXPECT_EQ(chat->sendChannelId, 2u);
        reads(u"200804");
    }
    const std::pair<const char16_t*, const char16_t*> tabs[] = {
        {u"personalchatBtn", u"200806"}, {u"gmchatBtn", u"200807"}, {u"worldchatBtn", u"200803"}};
    for (const auto& [tab, channel] : tabs) {
        SCOPED_TRACE(rt::String(tab).toUtf8());
        input.clickOn(view + u"." + tab);
        reads(channel);
    }
}

// The chat's buttons the app build keeps beside its bar, tapped where a player's finger lands:
// the clear button empties the lines and the problem-report button opens its page.
TEST_F(ChatTest, TheClearAndProblemReportButtonsAnswerThePlayersTap) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-buttons"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    auto& input = player();
    const rt::String view = sendFromFullView(*hud, u"hello");
    ASSERT_TRUE(settle([&] { return newest() != nullptr; }));
    input.clickOn(view + u".appChatBack");

    input.clickOn(namePath(*chat) + u".chatSetBtn");
    EXPECT_EQ(chat->msgContainer()->numChildren(), 0) << "the lines cleared";
    rt::Navigation::clearRecords();
    input.clickOn(namePath(*chat) + u".gmBtn");
    ASSERT_EQ(rt::Navigation::records().size(), 1u);
    EXPECT_TRUE(rt::Navigation::records()[0].url.toUtf8().ends_with("bug_report"));
}

// The connection itself: the chat logs in with the account's own key, a line sent from the full
// view comes back relayed, and when the chat server drops the connection the app build shows
// its status line in the chat view and does not reconnect.
TEST_F(ChatTest, TheAccountsKeyFirstAndADroppedConnectionIsOnlyReported) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-drop-device"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    const std::string key = game::common::Config::getInstance()->chatServerKey.toUtf8();
    ASSERT_NE(key, server.chatKey()) << "the account's own key, not the run's";
    ASSERT_TRUE(settle([&] {
        const auto got = server.chatReceived();
        return got.size() == 1 && got[0].size() >= key.size();
    }));
    EXPECT_EQ(server.chatReceived()[0].substr(0, key.size()), key);

    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    sendFromFullView(*hud, u"hello");
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->mBody->text().toUtf8().starts_with("hello");
    }));
    ASSERT_GT(chat->appChatInfoLayer()->numChildren(), 0);
    auto listed = rt::as<ChatItem>(chat->appChatInfoLayer()->getChildAt(chat->appChatInfoLayer()->numChildren() - 1));
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->mBody->text().toUtf8().starts_with("hello"));

    server.dropChatConnections();
    const std::string status = game::common::lang(u"200894").toUtf8();
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->mBody->text().toUtf8().find(status) != std::string::npos;
    }));
    for (int i = 0; i < 50; ++i) {  // 50 s of the manual clock: no reconnection, no retry
        advance(1000);
        runUntil([&] { return server.chatConnections() > 1; }, 10);
    }
    EXPECT_EQ(server.chatConnections(), 1u);
    EXPECT_FALSE(game::net::ChatControl::getInstance()->connected());
}

// The app build's chat bar previews the last two messages, each in its own row: a message of
// several lines by line breaks from the chat server (1, 2 and 5 lines), followed by a one-line
// message, shows there in one line as a long message does, its text ending where a one-line
// message's ends on the stage, none of its lines over the newer one; the full chat view shows each
// of its lines.
TEST_F(ChatTest, TheBarsPreviewKeepsAMessageOfSeveralLinesInItsRow) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(chatKeyed(server));
    const auto chat = ChatNew::getInstance();
    const auto stage = rt::Stage::getInstance();
    // The message's lines as the chat server writes them (JSON line breaks), and its text as the
    // preview shows it.
    const auto written = [](int lines) {
        std::string json = "tides";
        for (int i = 1; i < lines; ++i) json += "\\nswell " + std::to_string(i);
        return json;
    };
    // The body's lines drawn on the stage, inside the bar's clip.
    const auto drawnLines = [&](const ChatItem& line) {
        return look::drawnLines(*line.mBody->textfield(), look::shownArea(*line.mBody->textfield(), *stage));
    };
    double oneLineEnd = 0;
    for (const int lines : {1, 2, 5}) {
        SCOPED_TRACE(std::to_string(lines) + " lines");
        ASSERT_TRUE(heard(server, R"({"type":1,"body":"0|)" + written(lines) + R"(","sid":"77","sender":"Ann"})", "tides"));
        ASSERT_TRUE(heard(server, R"({"type":1,"body":"0|fair winds","sid":"77","sender":"Ann"})", "fair winds"));
        const auto& bar = chat->appChatCentent();
        ASSERT_TRUE(bar->visible());
        ASSERT_EQ(bar->numChildren(), 2);
        const auto older = rt::as<ChatItem>(bar->getChildAt(0)), newer = rt::as<ChatItem>(bar->getChildAt(1));
        ASSERT_TRUE(older && newer);
        const auto olderLines = drawnLines(*older);
        ASSERT_EQ(olderLines.size(), 1u) << "the message shows in one line";
        EXPECT_EQ(olderLines.front().first, u't') << "from its first word";
        EXPECT_FALSE(drawnLines(*newer).empty()) << "the newer message shows";
        const double end = olderLines.back().box.y1;
        if (lines == 1) oneLineEnd = end;
        EXPECT_EQ(end, oneLineEnd) << "where a one-line message's text ends, no line of it over the newer one";
    }
    player().clickOn(namePath(*hudView()) + u"._chatNew.appChatBar.appChatShowBtn");
    ASSERT_TRUE(chat->appChatLayer()->visible());
    std::vector<int> shown;
    const auto& list = chat->appChatInfoLayer();
    for (std::int32_t i = 0; i < list->numChildren(); ++i)
        if (const auto line = rt::as<ChatItem>(list->getChildAt(i)); line && line->mBody->text().toUtf8().starts_with("tides"))
            shown.push_back(line->mBody->textfield()->numLines());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 5})) << "the full view's lines of each message";
}

// The bulletin strip above the chat, in both builds: each bulletin of the login's block, once it
// has slid down into view and stands, rests inside the strip's mask, a player reading it whole;
// so through the cycles after the HUD has placed the strip, and again after the strip is placed
// anew (the app build's stage resized, the web chat's size button tapped). A reply carrying the
// block again starts its cycle again; every bulletin still comes to rest.
class BulletinStripTest : public ChatTest, public ::testing::WithParamInterface<testsupport::Build> {};

TEST_P(BulletinStripTest, EachBulletinOfACycleRestsInsideTheMaskAfterEachPlacing) {
    using game::module::gameUI::chatnew::announcement::Announcement;
    const bool app = GetParam() == testsupport::Build::App;
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto chat = ChatNew::getInstance();
    const auto strip = rt::as<Announcement>(chat->announcement());
    ASSERT_TRUE(strip && strip->stage());
    ASSERT_TRUE(settle([&] { return strip->bulletin() && strip->bulletin()->bulletins; }));
    const auto& block = strip->bulletin();
    const std::int32_t n = block->bulletins->length();
    ASSERT_EQ(n, 3) << "the login's block";
    const auto indexOf = [&](const rt::String& shown) {
        for (std::int32_t i = 0; i < n; ++i)
            if (const auto b = block->bulletins->getValueByIndex(i).as<game::vo::main::BulletinVO>(); b && b->text == shown)
                return i;
        return -1;
    };
    const auto& field = strip->announcementText;
    // Three cycles' time in steps of 0.1 s; a text stands once it has not moved for a step within
    // its rest. Each is checked the first time it stands (in the strip's own units): a bulletin,
    // or in the app build the bottom tools bar's maintenance notice (-1), which a step of the
    // cycle replaces.
    const auto cycles = [&](const std::string& after) {
        SCOPED_TRACE(after);
        const double cycle = n * (block->remain_seconds + 2 * Announcement::SLIDE_SECONDS) * 1000;
        std::set<std::int32_t> rested;
        double lastY = field->y();
        rt::String lastText = field->htmlText();
        const auto allRested = [&] { return std::ranges::count_if(rested, [](std::int32_t i) { return i >= 0; }) == n; };
        for (double ms = 0; ms < 3 * cycle && !allRested(); ms += 100) {
            advance(100);
            const bool stands = strip->resting() && field->y() == lastY && field->htmlText() == lastText;
            lastY = field->y();
            lastText = field->htmlText();
            const std::int32_t shown = indexOf(lastText);
            if (!stands || !rested.insert(shown).second) continue;
            SCOPED_TRACE(shown >= 0 ? "bulletin " + std::to_string(shown) : "the maintenance notice");
            const rt::Rectangle mask = strip->announceShape()->getBounds(strip.get());
            EXPECT_GE(field->y(), mask.y) << "the text rests at " << field->y() << ", the mask from " << mask.y;
            EXPECT_LE(field->y() + field->height(), mask.y + mask.height)
                << "the text rests at " << field->y() << ", the mask to " << mask.y + mask.height;
        }
        rested.erase(-1);
        EXPECT_EQ(rested, (std::set<std::int32_t>{0, 1, 2})) << "every bulletin of the block came to rest";
    };
    cycles("the HUD's placing");
    if (app) {
        rt::Stage::getInstance()->setStageSize(1334, 750);
    } else {
        const double placed = strip->y();
        const auto size = testsupport::findIn<rt::Sprite>(chat, u"expandBtn");
        ASSERT_TRUE(size);
        player().clickOn(namePath(*size));
        ASSERT_NE(strip->y(), placed) << "the double height's strip stands higher";
    }
    cycles("a later placing");
}

INSTANTIATE_TEST_SUITE_P(Builds, BulletinStripTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace

namespace {

// The chat's lines in both builds, as a player reads them.
class ChatBuildsTest : public ChatTest, public ::testing::WithParamInterface<testsupport::Build> {
protected:
    bool app() const { return GetParam() == testsupport::Build::App; }
    // Where a player reads the lines: the app build's full chat view, opened from the chat bar;
    // the web build's chat panel.
    rt::Ref<rt::Sprite> readLines() {
        const auto chat = ChatNew::getInstance();
        if (!app()) return chat->msgContainer();
        player().clickOn(namePath(*hudView()) + u"._chatNew.appChatBar.appChatShowBtn");
        return chat->appChatLayer()->visible() ? chat->appChatInfoLayer() : nullptr;
    }
    // The line of the list whose body starts with text.
    static rt::Ref<ChatItem> lineOf(const rt::Sprite& list, const std::string& text) {
        for (std::int32_t i = 0; i < list.numChildren(); ++i)
            if (const auto line = rt::as<ChatItem>(list.getChildAt(i)); line && line->mBody->text().toUtf8().starts_with(text))
                return line;
        return nullptr;
    }
};

// A message of many text lines read where a player reads it, in both builds: the application
// build's full chat view, opened from the chat bar, and the web build's chat panel. Messages of
// another captain from the chat server, of 1, 2, 3 and 7 text lines in the build's chat, and a
// last one-line one, each show their last line (the body's box holds its text with its gutters),
// no line reaches into the line below it, and the next line stands right under the message's
// last text line, no blank line between: in the application build as many 30-px rows below the
// message as its text lines.
class ChatLinesTest : public ChatBuildsTest {};

TEST_P(ChatLinesTest, EveryTextLineOfAMessageShowsAndNoLineStandsOverTheNext) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(chatKeyed(server));
    // The words that make a message of that many text lines in each build's chat (its text size
    // and width).
    struct Case {
        int lines;
        const char* word;
        int appWords, webWords;
    };
    const Case cases[] = {{1, "tides", 5, 2}, {2, "gales", 22, 8}, {3, "swell", 37, 16}, {7, "reefs", 97, 49}};
    const auto textOf = [&](const Case& c) {
        std::string text = c.word;
        for (int i = 1; i < (app() ? c.appWords : c.webWords); ++i) text += std::string(" ") + c.word;
        return text;
    };
    const auto say = [&](const std::string& text) {
        return heard(server, R"({"type":1,"body":"0|)" + text + R"(","sid":"77","sender":"Ann"})", text);
    };
    for (const Case& c : cases) ASSERT_TRUE(say(textOf(c)));
    // The line after the last message.
    ASSERT_TRUE(say("fair winds"));
    const rt::Ref<rt::Sprite> list = readLines();
    ASSERT_TRUE(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " text lines");
        const auto line = lineOf(*list, textOf(c));
        ASSERT_TRUE(line && line->visible());
        const auto body = line->mBody->textfield();
        ASSERT_EQ(body->numLines(), c.lines) << "the message's text lines in this build's chat";
        EXPECT_EQ(body->bottomScrollV(), body->numLines()) << "the last line shown is the message's last";
        EXPECT_GE(body->height(), body->textHeight() + 2 * rt::textmetrics::kGutter) << "the body's box holds its text";
        const auto index = list->getChildIndex(line.get());
        ASSERT_LT(index + 1, list->numChildren()) << "a line follows the message";
        const auto next = list->getChildAt(index + 1);
        const double lastLineEnd = line->y() + line->mBody->y() + rt::textmetrics::kGutter + body->textHeight();
        const double lineHeight = body->getLineMetrics(0)->height;
        EXPECT_LT(next->y() - lastLineEnd, lineHeight)
            << "a blank line between the message's last text line (to y " << lastLineEnd << ") and the next line (at y "
            << next->y() << ")";
        if (app()) {
            EXPECT_EQ(next->y(), line->y() + 30.0 * c.lines) << "the message takes a 30-px row for each text line";
        }
    }
    std::vector<rt::Ref<ChatItem>> shown;
    for (std::int32_t i = 0; i < list->numChildren(); ++i)
        if (const auto line = rt::as<ChatItem>(list->getChildAt(i)); line && line->visible()) shown.push_back(line);
    ASSERT_GE(shown.size(), std::size(cases));
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]->mBody->text().toUtf8());
        EXPECT_LE(shown[i]->getBounds(list.get()).bottom(), shown[i + 1]->y()) << "the line reaches into the next";
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, ChatLinesTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

// A line's channel tag and sender's name as a player reads them, in both builds (the app build's
// full chat view, opened from the chat bar, and the web build's chat panel), for lines of each
// channel from the chat server: the tag in the chat's font at the build's text size and in its
// channel's colour, the name at the same size in the name colour, underlined as a link, or in
// the own name's colour without a link on one's own line; both drawn with the black outline, and
// the lines read clear (tests/e2e/Look.h).
class ChatLineTagTest : public ChatBuildsTest {
protected:
    // The format the field's shown characters share (a property they differ in is unset).
    static rt::Ref<rt::TextFormat> shownFormat(const game::module::gameUI::chatnew::rtf::RichTextField& field) {
        const auto text = field.textfield()->text();
        std::int32_t end = static_cast<std::int32_t>(text.length());
        while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r')) --end;
        return field.textfield()->getTextFormat(0, end);
    }
    static bool outlined(const game::module::gameUI::chatnew::rtf::RichTextField& field) {
        const auto filters = field.textfield()->filters();
        if (!filters || filters->length() != 1) return false;
        const auto glow = filters->get(0).as<rt::GlowFilter>();
        return glow && glow->color == 0x000000;
    }
};

TEST_P(ChatLineTagTest, TheTagAndTheNameTakeTheChatsFontSizeAndTheirColours) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(chatKeyed(server));
    const std::string own = game::model::MainModelLocator::getInstance()->main->role()->nickname.toUtf8();
    // The chat's colours (the chat line's layout): world, guild, map, private and system tags; the
    // name and one's own name.
    struct Case {
        const char* what;
        std::string message;  // as the chat server writes it; its body's text starts with `body`
        std::string body;
        const char* tag;
        std::uint32_t tagColor;
        std::string name;  // empty: the line shows no name
        std::uint32_t nameColor;
        bool underlined;
    };
    const std::vector<Case> cases = {
        {"world", R"({"type":1,"body":"0|calm seas","sid":"77","sender":"Ann"})", "calm seas", "[World]", 0xFFFFFF,
         "Ann:", 0xFFFFFF, true},
        {"guild", R"({"type":2,"body":"0|raise the flag","sid":"77","sender":"Ann"})", "raise the flag", "[Company]",
         0x00FFCC, "Ann:", 0xFFFFFF, true},
        {"map", R"({"type":3,"body":"land ho","sid":"77","sender":"Ann"})", "land ho", "[Other]", 0x66FF66, "", 0, false},
        {"private", R"({"type":4,"body":"a word","sid":"77","sender":"Ann","to":")" + own + R"("})", "a word",
         "[Private]", 0xFF66FF, "Ann says:", 0xFFFFFF, true},
        {"system", R"({"type":0,"body":"the harbour opens"})", "the harbour opens", "[System]", 0xFFFF00, "", 0, false},
        {"one's own world line", R"({"type":1,"body":"0|my own words","sid":"78","sender":")" + own + R"("})",
         "my own words", "[World]", 0xFFFFFF, own + ":", 0x66FFFF, false},
    };
    for (const Case& c : cases) ASSERT_TRUE(heard(server, c.message, c.body)) << c.what;
    const rt::Ref<rt::Sprite> list = readLines();
    ASSERT_TRUE(list);
    const double size = app() ? 20 : 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto line = lineOf(*list, c.body);
        ASSERT_TRUE(line && line->visible());
        ASSERT_EQ(line->mChannel->text().toUtf8(), c.tag);
        const auto tag = shownFormat(*line->mChannel);
        EXPECT_EQ(tag->size, size) << "the tag's text size";
        EXPECT_EQ(tag->color, c.tagColor) << "the tag's colour";
        EXPECT_EQ(tag->font, u"Arial") << "the tag's font";
        EXPECT_TRUE(outlined(*line->mChannel)) << "the tag's outline";
        ASSERT_EQ(line->mName->text().toUtf8(), c.name);
        if (c.name.empty()) continue;
        const auto name = shownFormat(*line->mName);
        EXPECT_EQ(name->size, size) << "the name's text size";
        EXPECT_EQ(line->mName->textfield()->getTextFormat(0, 1)->color, c.nameColor) << "the name's colour";
        EXPECT_EQ(name->underline, c.underlined) << "the name's underline";
        EXPECT_TRUE(outlined(*line->mName)) << "the name's outline";
    }
    // Each tag, name and body whole in its box, none over or run into another.
    const auto chat = ChatNew::getInstance();
    look::check(app() ? static_cast<const rt::DisplayObject&>(*chat->appChatLayer()) : *chat, "chat",
                "a line of each channel", look::stageFrame());
}

INSTANTIATE_TEST_SUITE_P(Builds, ChatLineTagTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace

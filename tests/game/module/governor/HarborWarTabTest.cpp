// The harbour war tab on the manual clock: the fetch on each showing, the log rows with their
// alternating backgrounds and the finished lines' watch requests, the drop-down's labels and the
// scale it shows, the declaration of the chosen harbour (and none while the box holds no
// harbour), the notice shown as text, and cancel closing every window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/war/WarDeclareWarEvent.h"
#include "game/events/war/WarGetDataEvent.h"
#include "game/events/war/WarWatchEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/governor/HarborWarEventItem.h"
#include "game/module/governor/HarborWarTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::governor::HarborWarEventItem;
using game::module::governor::HarborWarTab;
using game::mvc::control::MvcEventDispatcher;
using testsupport::json;

const char* kLogs = R"([{"message":"<b>won</b>","time":"10:00","war_id":7,"complete":true},{"message":"b","time":"11:00"},
    {"message":"c","time":"12:00","war_id":8,"complete":true},{"message":"d"},{"message":"e"}])";

// Each test starts with the tab on the stage and its first fetch already in sent. No reply arrives
// by itself: a test fills the shared model with model() and then calls initPageDataHandler, which
// redraws the tab from it.
class HarborWarTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The line is 1 high and the band 10, so a band as high as its row's text must have been
        // stretched, while the line is only moved below the text.
        defineSymbols(R"([{"name": "gov.Line", "kind": "Sprite", "bounds": [0, 0, 380, 1]},
                          {"name": "gov.Band", "kind": "Sprite", "bounds": [0, 0, 380, 10]}])");
        Constants::UIC_GOVERNOR() = rt::XML::parse(uR"(<Governor><harborWarTab>
            <text name="searchText"/><text name="harborLevelText"/><text name="warTimeText"/><text name="timeText"/>
            <button style="button1" name="declareBtn"/><button style="button1" name="cancelBtn"/>
            <harborBox property='{"x": 80, "y": 18}'/><list property='{"x": 330, "y": 44}'>
              <displayObject view="gov.Line" name="itemBg"/><displayObject view="gov.Band" name="itemBg1"/>
              <text name="titleText" property='{"width": 380, "height": 20}'/><text name="timeText"/></list>
            </harborWarTab></Governor>)");
        setText("3300003", "Rules");
        setText("3300004", "Scale {0}");
        // All three events are heard on both channels, and the channel leads each entry, so a
        // request sent on the wrong channel fails the comparison instead of going unnoticed.
        for (const char16_t* channel : {Constants::MN_GOVERNOR, Constants::MAIN})
            for (const char16_t* id : {game::events::war::WarGetDataEvent::EVENT_ID,
                                       game::events::war::WarDeclareWarEvent::EVENT_ID,
                                       game::events::war::WarWatchEvent::EVENT_ID})
                MvcEventDispatcher::getInstance(channel)->addEventListener(id, this, u"sent", [this, channel](rt::Event& e) {
                    std::string line = rt::String(channel).toUtf8() + " " + e.type().toUtf8();
                    // One listener serves three event types, so the casts pick out the id. A
                    // declaration ends with its harbour, a watch request with its war, and the
                    // fetch with its type alone.
                    if (auto* d = dynamic_cast<game::events::war::WarDeclareWarEvent*>(&e))
                        line += " " + std::to_string(d->harbor_id);
                    if (auto* w = dynamic_cast<game::events::war::WarWatchEvent*>(&e)) line += " " + std::to_string(w->war_id);
                    sent.push_back(line);
                });
        harbour(1, "3");
        tab = rt::make<HarborWarTab>();
        stage()->addChild(tab);
        // The fetch goes out in this call, so the listeners above must already be registered for
        // it to be recorded.
        tab->startup();
    }
    void TearDown() override {
        // The channels, ids and "sent" key must match those in SetUp. The listeners capture this
        // fixture, and one left on a shared dispatcher would write into an object that is gone.
        for (const char16_t* channel : {Constants::MN_GOVERNOR, Constants::MAIN})
            for (const char16_t* id : {game::events::war::WarGetDataEvent::EVENT_ID,
                                       game::events::war::WarDeclareWarEvent::EVENT_ID,
                                       game::events::war::WarWatchEvent::EVENT_ID})
                MvcEventDispatcher::getInstance(channel)->removeEventListener(id, this, u"sent");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    static void harbour(std::uint32_t id, const char* scale) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->scale = rt::String::fromUtf8(scale);
        game::model::MainModelLocator::getInstance()->main->harbor(h);
    }
    // Only the model changes here. The notice is overwritten on each call, so leaving the message
    // out clears it, while an empty harbour or log list leaves the entries the model already held.
    static void model(const char* harbors, const char* logs, const char* message = "") {
        const auto locator = game::model::WarModelLocator::getInstance();
        locator->initHarborDataHandler(json(harbors));
        locator->initGameLogListHashMap(json(logs));
        locator->warVO->warDeclareInfoSimpleVO->declare_message = rt::String::fromUtf8(message);
    }
    rt::Ref<HarborWarEventItem> row(int i) const { return rt::as<HarborWarEventItem>(tab->_list->getChildAt(i)); }
    // The event goes straight to the target without a pointer position, so a test can click a
    // button whatever its state and see what the handler does.
    void click(const rt::Ref<rt::DisplayObject>& target) {
        target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (int i = 0; i < tab->comBoBox->length(); ++i) out.push_back(tab->comBoBox->getItemLabelAt(i).toUtf8());
        return out;
    }
    rt::Ref<HarborWarTab> tab;
    std::vector<std::string> sent;
};

TEST_F(HarborWarTabTest, TheLogRowsAlternateAndAFinishedLineAsksForItsReport) {
    // The entry comes from startup in SetUp. Comparing the whole vector also shows that the fetch
    // went out once, and on the governor channel only.
    EXPECT_EQ(sent, (std::vector<std::string>{"game.module.governor.Governor warGetDataEvent"})) << "shown: the fetch";
    model("[]", kLogs, "Declare <b>now</b>");
    tab->initPageDataHandler();
    EXPECT_EQ(tab->timeText->text(), u"Declare <b>now</b>") << "the notice as text";
    ASSERT_EQ(tab->_list->numChildren(), 5);
    std::vector<std::string> backgrounds;
    for (int i = 0; i < 5; ++i) {
        const auto r = row(i);
        // Unequal visibility means exactly one of the two backgrounds shows, so checking itemBg
        // alone is enough to name it below.
        EXPECT_NE(r->itemBg->visible(), r->itemBg1->visible()) << i;
        backgrounds.push_back(r->itemBg->visible() ? "itemBg" : "itemBg1");
    }
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"itemBg", "itemBg1", "itemBg", "itemBg1", "itemBg"}));
    // The expected height is measured from the row's own text plus a margin of 7, so the check
    // does not depend on font metrics.
    const double height = row(0)->titleText->textHeight() + 7;
    EXPECT_EQ(row(0)->itemBg->y(), height);
    EXPECT_DOUBLE_EQ(row(1)->itemBg1->height(), row(1)->titleText->textHeight() + 7) << "the band fits the text";

    const auto finished = row(0);
    EXPECT_TRUE(finished->titleText->underline());
    EXPECT_EQ(finished->titleText->htmlText(), u"<a href='event:#'>&lt;b&gt;won&lt;/b&gt;</a>   10:00")
        << "the server's text escaped inside the link";
    EXPECT_FALSE(row(1)->titleText->underline());
    EXPECT_EQ(row(1)->titleText->text(), u"b   11:00");
    sent.clear();
    click(row(1));
    EXPECT_TRUE(sent.empty()) << "an unfinished line asks for nothing";
    // The rows are clicked in reverse order, so 8 before 7 shows that each row sends its own
    // war_id.
    click(row(2));
    click(finished);
    EXPECT_EQ(sent, (std::vector<std::string>{"main warWatchEvent 8", "main warWatchEvent 7"}));

    // Five rows after a second redraw, not ten, also show that the old rows are replaced rather
    // than added to.
    model("[]", "[]");
    tab->initPageDataHandler();
    EXPECT_EQ(tab->_list->numChildren(), 5) << "an empty log list keeps the model's log";
}

TEST_F(HarborWarTabTest, TheDropDownListsTheHarboursAndDeclaresOnTheChosenOne) {
    EXPECT_FALSE(tab->declareBtn->enabled()) << "no harbour listed: nothing to declare on";
    click(tab->declareBtn);
    EXPECT_EQ(sent.size(), 1u) << "only the fetch: no declaration on a non-harbour";
    // The scales 2, 5 and 1 all differ from the current harbour's 3, so the level text reveals
    // which harbour it was taken from. Tortuga has no guild, so its label has no brackets.
    model(R"([{"harbor_id":41,"title":"Havana","scale":"2","guild":{"guild_id":1,"title":"G"}},
              {"harbor_id":42,"title":"Nassau","scale":"5","guild":{"guild_id":2,"title":"<i>X</i>"}},
              {"harbor_id":43,"title":"Tortuga","scale":"1"}])",
          "[]");
    tab->initPageDataHandler();
    EXPECT_EQ(labels(), (std::vector<std::string>{"Havana(G)", "Nassau(<i>X</i>)", "Tortuga"}))
        << "the box shows plain text: a guild title cannot add markup";
    EXPECT_TRUE(tab->declareBtn->enabled());
    // The box stands on Havana with scale 2, yet the text gives the current harbour's 3: a redraw
    // does not count as a choice.
    EXPECT_EQ(tab->harborLevelText->text(), u"Scale 3") << "the current harbour's scale after a redraw";
    tab->comBoBox->setSelectedIndex(1);
    // The test sends CHANGE itself after setting the index, since that event makes the tab show
    // the chosen harbour's scale.
    tab->comBoBox->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_EQ(tab->harborLevelText->text(), u"Scale 5") << "the chosen harbour's scale";
    sent.clear();
    click(tab->declareBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"game.module.governor.Governor warDeclareWarEvent 42"}));

    model("[]", "[]");
    tab->initPageDataHandler();
    EXPECT_EQ(labels().size(), 3u) << "a reply without harbours leaves the model's, refilled";
    // The refill drops the earlier choice of index 1, and the level text returns to the current
    // harbour with it.
    EXPECT_EQ(tab->comBoBox->selectedIndex(), 0);
    EXPECT_EQ(tab->harborLevelText->text(), u"Scale 3");
}

TEST_F(HarborWarTabTest, CancelClosesEveryWindowAndHidingDropsTheListeners) {
    auto window = rt::make<rt::Sprite>();
    ui->openWindow(window);
    ASSERT_TRUE(window->parent());
    click(tab->cancelBtn);
    // A second on the manual clock lets the closing finish before the window's parent is checked.
    advance(1000);
    EXPECT_FALSE(window->parent()) << "all windows closed";
    // The notice is given a text by hand, since an empty one would look the same before and after
    // reset.
    tab->timeText->setText(u"x");
    tab->reset();
    EXPECT_EQ(tab->timeText->text(), u"");
    sent.clear();
    // A harbour is listed first. With an empty box the button would send nothing anyway, and the
    // check would not show that reset dropped the listener.
    model(R"([{"harbor_id":41,"title":"Havana"}])", "[]");
    tab->initPageDataHandler();
    click(tab->declareBtn);
    EXPECT_TRUE(sent.empty()) << "hidden, the button sends nothing";
}

}  // namespace

// The result views: the strip's tip and resource layouts and its colours, the floating panel's
// links, colours and close, the fragment and miracle notices, and the titled frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/bg/TitleBg.h"
#include "game/module/gameUI/result/FlyResultItemPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/net/ResultManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "rt/kit/ObjectPool.h"
#include "game/net/ResultFixture.h"
#include "support/SingletonChecks.h"

using namespace game::module::gameUI::result;
using Lines = std::vector<std::string>;

static_assert(ClosedSingleton<ResultItemNotifyTipPanel>);
static_assert(ClosedSingleton<ResultItemMiracleNotifyTipPanel>);

namespace {

class ResultViewsTest : public testsupport::ResultFixture {
protected:
    // Builds the dotted name path that the input driver clicks on, going from the object up
    // through its parents and putting each name in front. The topmost object, which has no parent,
    // is left out, so a button in a panel on a layer reads "layer.panel.button"; an object without
    // a parent gives an empty path.
    static rt::String path(const rt::DisplayObject& d) {
        std::string out;
        for (const rt::DisplayObject* o = &d; o && o->parent(); o = o->parent().get())
            out = o->name().toUtf8() + (out.empty() ? "" : "." + out);
        return rt::String::fromUtf8(out);
    }
    // On the screen: on a layer, visible and not transparent.
    static bool onScreen(const rt::DisplayObject& d) { return d.parent() && d.visible() && d.alpha() > 0; }
    // Read again at each call, so a position checked after a resize is compared with the size of
    // that moment.
    static double W() { return game::common::CommonNew::gameStageWidth(); }
    static double H() { return game::common::CommonNew::gameStageHeight(); }
};

TEST_F(ResultViewsTest, ATipStripShowsItsStatusIconAndMessage) {
    struct Case {
        rt::Value value;
        const char* message;
        const char16_t* icon;  // null: none
    };
    // A tip is a kind number, "@@" and the message. Kinds 3, 1 and 4 have an icon here; 7 has
    // none, yet its prefix is still cut off, while a text without "@@" is shown whole. A
    // ResultString carrying such a line gives the same layout.
    const Case cases[] = {
        {rt::Value(u"3@@Not enough coins"), "Not enough coins", u"WarningIcon"},
        {rt::Value(u"1@@Done"), "Done", u"RightIcon"},
        {rt::Value(u"No kind at all"), "No kind at all", nullptr},
        {rt::Value(u"7@@Unknown kind"), "Unknown kind", nullptr},
        {rt::Value(rt::make<game::vo::net::ResultString>(u"4@@From a line", u"a/b")), "From a line", u"HelpIcon"},
    };
    // One strip serves the cases in turn, as a pooled one would, so the third case, which has no
    // icon, also shows that clear() took away the icon of the second.
    auto item = rt::make<ResultItem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        item->clear();
        item->setData(c.value);
        EXPECT_EQ(item->leftGameTextField()->text().toUtf8(), c.message);
        EXPECT_EQ(item->_type, u"");
        if (c.icon) {
            ASSERT_TRUE(item->statusIcon());
            EXPECT_EQ(rt::getQualifiedClassName(rt::Value(item->statusIcon())), rt::String(c.icon));
            EXPECT_EQ(item->statusIcon()->x(), 9) << "padding 5 + gap 4";
            EXPECT_EQ(item->leftGameTextField()->x(), 29) << "after the 16-wide icon and a gap";
        } else {
            EXPECT_FALSE(item->statusIcon());
            EXPECT_EQ(item->leftGameTextField()->x(), 9);
        }
        EXPECT_EQ(item->leftGameTextField()->parent(), item->_textLayer);
    }
    // A tip after a resource strip keeps nothing of it.
    item->clear();
    // The resource layout brings a loader and a title, which a plain tip does not use; if clear()
    // missed them, they would stay next to the new message.
    item->setData(rt::Value(change(u"GOLD", true)));
    item->clear();
    item->setData(rt::Value(u"plain"));
    EXPECT_FALSE(item->_gameLoader);
    EXPECT_EQ(item->_nameGameTextField->parent(), nullptr);
}

TEST_F(ResultViewsTest, AResourceStripLaysOutItsIconAndTitle) {
    struct Case {
        const char16_t* type;
        double id;
        int loaderSize;  // 0: no loader
        double height;
    };
    // The id can decide the size: SPIRIT with id 0 has the 16-wide icon and a height of 26, with
    // id 5 the 40-wide one and 46. SHIP and PARTNER are 2 higher than the other 40-wide rows, and
    // the unknown type NOPE gets neither icon nor background.
    const Case cases[] = {
        {u"GOLD", 0, 16, 26},      {u"COINS", 0, 16, 26},    {u"SCORE", 0, 16, 26}, {u"SPIRIT", 0, 16, 26},
        {u"SPIRIT", 5, 40, 46},    {u"CHEST", 1001, 40, 46}, {u"EXP", 2, 40, 46},   {u"FRAGMENT", 3, 40, 46},
        {u"SHIP", 4, 40, 48},      {u"PARTNER", 6, 40, 48},  {u"NOPE", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.type).toUtf8() + " " + std::to_string(c.id));
        auto item = rt::make<ResultItem>();
        item->setData(rt::Value(change(c.type, true, c.id, u"Fifty wide title")));
        EXPECT_EQ(item->_type, rt::String(c.type));
        EXPECT_TRUE(item->_isAdd);
        EXPECT_EQ(item->item_id(), static_cast<std::uint32_t>(c.id));
        if (!c.loaderSize) {
            EXPECT_FALSE(item->_gameLoader) << "no icon";
            EXPECT_EQ(item->_bgLayer->width(), 0) << "no background";
            // The checks after this read the loader, which is null for this row.
            continue;
        }
        ASSERT_TRUE(item->_gameLoader);
        EXPECT_EQ(item->_gameLoader->initWidth(), c.loaderSize);
        EXPECT_EQ(item->_gameLoader->parent(), item) << "the loader leaves its holder for the strip";
        EXPECT_EQ(item->_gameLoader->isFragment, rt::String(c.type) == u"FRAGMENT");
        EXPECT_EQ(item->_gameLoader->x(), 9);
        // The icon is centred in the height: (26 - 16) / 2 = 5, (46 - 40) / 2 = 3 and (48 - 40) /
        // 2 = 4.
        EXPECT_EQ(item->_gameLoader->y(), (c.height - c.loaderSize) / 2);
        const auto& title = item->_nameGameTextField;
        EXPECT_EQ(title->x(), 9 + c.loaderSize + 4);
        // The background follows the measured title, whose right edge is cut to a whole pixel
        // before two paddings of 5 are added. A title starting at 29 and 50.6 wide ends at 79, for
        // a background of 89.
        const double end = std::trunc(title->x() + title->textWidth());
        EXPECT_NEAR(item->_bgLayer->width(), end + 10, 0.01) << "two paddings past the title";
        EXPECT_NEAR(item->_bgLayer->height(), c.height, 0.01);
    }
}

TEST_F(ResultViewsTest, TheTitleTakesTheLossColourAndBackTheLayoutsOnAGain) {
    auto item = rt::make<ResultItem>();
    // The loss comes first, so the strip's text is already red when the gain arrives; a layout
    // that set a colour for losses alone would leave it red.
    item->setData(rt::Value(change(u"GOLD", false)));
    EXPECT_EQ(item->_nameGameTextField->textColor(), 0xFF0000u);
    item->clear();
    item->setData(rt::Value(change(u"GOLD", true)));
    EXPECT_EQ(item->_nameGameTextField->textColor(), 65280u) << "a pooled strip shows a gain in the layout's colour";

    auto panel = rt::make<FlyResultItemPanel>();
    panel->setData(rt::Value(change(u"CHEST", false, 1001)));
    EXPECT_EQ(panel->_nameGameTextField->textColor(), 0xFF0000u);
    // Unlike the strip, the panel gets its second change without a clear() in between, so setData
    // has to put the colour back by itself.
    panel->setData(rt::Value(change(u"CHEST", true, 1001)));
    EXPECT_EQ(panel->_nameGameTextField->textColor(), 65280u);
}

TEST_F(ResultViewsTest, ThePanelsLinkOpensItsWindowAndItsCloseButtonPoolsIt) {
    struct Case {
        const char16_t* type;
        const char* link;
        const char* opened;
    };
    const Case cases[] = {
        {u"CHEST", "[Open]", "showItem:itemsTab||false"},
        {u"EQUIPMENT", "[Equip]", "showFleet:equipmentTab|false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The check below compares the whole list of opened windows, so the list must start empty
        // for each link, and a link that opened its window twice would fail too.
        ui->opened.clear();
        auto panel = rt::make<FlyResultItemPanel>();
        ui->manager->addToTopLayer(panel);
        panel->setData(rt::Value(change(c.type, true, 1)));
        EXPECT_EQ(panel->toUseTxt()->text().toUtf8(), c.link);
        EXPECT_EQ(panel->_nameGameTextField->text().toUtf8(), "New: ") << "no static item here: no title, no failure";
        EXPECT_EQ(panel->_bgLayer->width(), 205) << "195 + two paddings";
        input().clickOn(path(*panel->toUseTxt()));
        EXPECT_EQ(ui->opened, Lines{c.opened});
        EXPECT_FALSE(panel->parent()) << "the link takes the panel away";
    }
    // Pointing at the picture fills the item tip (here with no static chest: nothing to show),
    // leaving closes it; the shown tip of a known chest is the end-to-end run's.
    auto panel = rt::make<FlyResultItemPanel>();
    ui->manager->addToTopLayer(panel);
    panel->setData(rt::Value(change(u"CHEST", true, 1)));
    const auto& tip = game::module::gameUI::ItemTipPanel::getInstance();
    panel->_gameLoader->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_MOVE));
    // The wait gives a delayed tip time to appear, so the check does not pass just because it came
    // too early.
    advance(700);
    EXPECT_FALSE(tip->isShow());
    panel->_gameLoader->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_FALSE(tip->isShow());
    // The close button: off the screen and back into the pool, handed out again.
    ASSERT_TRUE(panel->closeBtn());
    input().clickOn(path(*panel->closeBtn()));
    EXPECT_FALSE(panel->parent());
    // The test still holds the panel, so a newly made one could not have the same address: equal
    // pointers mean that the pool handed back this very object.
    EXPECT_EQ(FlyResultItemPanel::fromPool().get(), panel.get());
}

TEST_F(ResultViewsTest, TheFragmentNotice) {
    showFeatures({55});
    const auto& notice = ResultItemNotifyTipPanel::getInstance();
    EXPECT_EQ(notice->parent(), ui->view3Layer);
    // By now the notice is on its layer but hidden; having a parent does not yet mean that it is
    // shown.
    EXPECT_FALSE(onScreen(*notice));
    auto fragment = rt::make<game::vo::item::ItemFragmentVO>();
    fragment->item_id = 77;
    fragment->name = u"frag_77";
    // The target is a string equal to the fragment's item_id, and it has to be set before setData,
    // which uses it up and leaves it empty.
    game::utils::SystemManager::getInstance()->integrate_id = u"77";
    notice->setData(rt::Value(fragment));
    advance(300);
    EXPECT_TRUE(onScreen(*notice));
    // The notice is fixed to the lower right corner, 330 from the right edge and 150 from the
    // bottom one: a stage of 1000 by 640 puts it at 670, 490.
    EXPECT_EQ(notice->x(), W() - 330);
    EXPECT_EQ(notice->y(), H() - 150);
    EXPECT_EQ(game::utils::SystemManager::getInstance()->integrate_id, u"") << "the target is taken";
    auto picture = rt::as<game::components::GameLoader>(notice->_iconBg->getChildAt(0));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isFragment) << "the fragment look";
    EXPECT_EQ(notice->nameTxt->text(), u"Fragment ready");
    // A second item replaces the picture; a resize moves the shown notice.
    notice->setData(rt::Value(fragment));
    EXPECT_EQ(notice->_iconBg->numChildren(), 1);
    setStageSize(1100, 700);
    EXPECT_EQ(notice->x(), W() - 330);
    // The link opens the synthesis tab on the item and closes the notice.
    ui->opened.clear();
    input().clickOn(path(*notice->toUseTxt));
    EXPECT_EQ(ui->opened, Lines{"showItem:syntheticTab|77|false"});
    advance(300);
    EXPECT_FALSE(notice->isShow());
    EXPECT_TRUE(notice->held().isNull());
    // A resize moves the notice while it is shown, so it has to tell a closed notice from a shown
    // one, or this one would come back.
    setStageSize(1000, 640);
    advance(300);
    EXPECT_FALSE(onScreen(*notice)) << "after a close a resize shows nothing";
}

TEST_F(ResultViewsTest, TheMiracleNotice) {
    showFeatures({31});
    const auto& notice = ResultItemMiracleNotifyTipPanel::getInstance();
    auto first = change(u"MIRACLE", true, 3), second = change(u"MIRACLE", true, 4);
    // setValue holds a miracle without showing it, and the second call replaces the first, so the
    // link later opens 4 and not 3.
    notice->setValue(rt::Value(first));
    notice->setValue(rt::Value(second));
    game::common::Common::isExitUnchartedShowMiracle() = true;
    // A resize before the switch reveals nothing.
    setStageSize(1000, 640);
    advance(300);
    EXPECT_FALSE(onScreen(*notice));
    // Showing uses up the held value and lowers the flag raised above, so the same miracle is not
    // waiting to be shown again.
    notice->setData(notice->getValue());
    advance(300);
    EXPECT_TRUE(onScreen(*notice));
    EXPECT_TRUE(notice->getValue().isNull()) << "shown: nothing held";
    EXPECT_FALSE(game::common::Common::isExitUnchartedShowMiracle());
    EXPECT_EQ(second->title, u"") << "no miracle table here: the entry's title is the empty name";
    EXPECT_EQ(notice->x(), W() - 330);
    setStageSize(1100, 700);
    EXPECT_EQ(notice->x(), W() - 330) << "a resize keeps a shown notice at the corner";
    ui->opened.clear();
    input().clickOn(path(*notice->toUseTxt));
    EXPECT_EQ(ui->opened, Lines{"showAchievement:findingTab|4"}) << "the later miracle";
    advance(600);  // the close's delay and fade
    EXPECT_FALSE(onScreen(*notice));
    setStageSize(1000, 640);
    advance(300);
    EXPECT_FALSE(onScreen(*notice)) << "a resize never reveals a closed notice";
    // Null forgets; the catalogue hidden keeps the value and the flag.
    showFeatures({});
    // The flag went down when the notice was shown, so it is raised again to see that a hidden
    // catalogue leaves it alone.
    game::common::Common::isExitUnchartedShowMiracle() = true;
    notice->setData(rt::Value(first));
    EXPECT_EQ(notice->getValue().as<rt::Object>().get(), first.get());
    EXPECT_TRUE(game::common::Common::isExitUnchartedShowMiracle());
}

TEST_F(ResultViewsTest, TheTitledFrameSizesItsBarToTheTitle) {
    defineSymbols(R"([{"name": "FrameBg", "kind": "MovieClip", "bounds": [0, 0, 100, 100]},
                      {"name": "FrameBar", "kind": "MovieClip", "bounds": [0, 0, 50, 24]}])");
    // Set before a frame is built, since the frame takes its parts and their places from this
    // layout. The bar's x of 10 plus a margin of 15 gives the title's 25 checked below.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><titleBg>
        <displayObject view="FrameBg" name="bg" property='{"x": 0, "y": 10}'/>
        <displayObject view="FrameBar" name="titleBg" property='{"x": 10, "y": 0}'/>
        <text name="titleText" property='{"y": 3}'/>
      </titleBg></GameUI>)");
    game::module::gameUI::bg::TitleBg empty;
    ASSERT_TRUE(empty.bg && empty.titleBg && empty.titleText);
    // The 30 is a margin of 15 on either side of the title, and the fraction is dropped: a title
    // 70.4 wide gives a bar of 100.
    EXPECT_EQ(empty.titleBg->width(), std::trunc(empty.titleText->width() + 30));
    EXPECT_EQ(empty.titleText->x(), 25) << "15 right of the bar";
    auto frame = rt::make<game::module::gameUI::bg::TitleBg>(u"A much longer title");
    EXPECT_EQ(frame->titleBg->width(), std::trunc(frame->titleText->width() + 30));
    EXPECT_GT(frame->titleBg->width(), empty.titleBg->width());
    EXPECT_EQ(frame->titleBg->height(), 24) << "the bar's height stays";
    // Zero leaves that side as it is: the width stays at the symbol's 100. The later call with
    // height 0 keeps the 200 set here and does not go back to the symbol's height.
    frame->setBgSize(0, 200);
    EXPECT_EQ(frame->bg->width(), 100);
    EXPECT_EQ(frame->bg->height(), 200);
    frame->setBgSize(300, 0);
    EXPECT_EQ(frame->bg->width(), 300);
    EXPECT_EQ(frame->bg->height(), 200);
}

// The notices and the manager listen to the stage resize for the run; gone, they leave nothing
// behind that a resize could reach.
TEST_F(ResultViewsTest, ANoticeOrTheManagerGoneLeavesNoListener) {
    showFeatures({31, 55});
    // The manager and both notices are put to use before they are dropped, so that a listener or
    // timer they left behind would be reached by the resize or the long wait at the end.
    game::net::ResultManager::getInstance()->addSingleData(rt::Value(change(u"CHEST", true, 1)));
    ResultItemMiracleNotifyTipPanel::getInstance()->setData(rt::Value(change(u"MIRACLE", true, 3)));
    ResultItemNotifyTipPanel::getInstance()->setData(rt::Value(rt::make<game::vo::item::ItemFragmentVO>()));
    rt::Singletons::drop<ResultItemMiracleNotifyTipPanel>();
    rt::Singletons::drop<ResultItemNotifyTipPanel>();
    rt::Singletons::drop<game::net::ResultManager>();
    EXPECT_NO_THROW(setStageSize(1100, 700));
    EXPECT_NO_THROW(advance(10000));
}

}  // namespace

// The tips on the tip base: the styled text tip, the pointer, one-line, online-gift and reward
// tips, the ship, skill, harbour and ship magic tips. Each is built from a layout of its own
// here; their sizes follow their fields, their texts the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/HarborInforToolTip.h"
#include "game/module/gameUI/InfoOneLineTipPanel.h"
#include "game/module/gameUI/MagicTipPanel.h"
#include "game/module/gameUI/MouseTipPanel.h"
#include "game/module/gameUI/OnLineGiftToolTip.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/gameUI/ShipTipPanel.h"
#include "game/module/gameUI/SkillToolTip.h"
#include "game/module/gameUI/ToolTipPanel.h"
#include "game/module/inn/RewardSprite.h"
#include "game/utils/HashMap.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/skills/SkillCondition.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

using namespace game::module::gameUI;

// Drives each tip by its setter and compares the texts, positions and background sizes that
// follow. One fixture registers the symbols, texts and layouts, so many expected numbers are sums
// of layout positions plus a margin. The tips asserted closed here are reached through
// getInstance, so what one call leaves in a tip is still there for the next call, and several
// tests rely on that. The magic tip is made directly instead. Time has to be advanced after a
// setter before a fading tip is expected at full opacity.
static_assert(ClosedSingleton<ToolTipPanel>);
static_assert(ClosedSingleton<MouseTipPanel>);
static_assert(ClosedSingleton<InfoOneLineTipPanel>);
static_assert(ClosedSingleton<OnLineGiftToolTip>);
static_assert(ClosedSingleton<ShipTipPanel>);
static_assert(ClosedSingleton<SkillToolTip>);
static_assert(ClosedSingleton<HarborInforToolTip>);

namespace {

class ToolTipsTest : public UiFixture {
protected:
    // Symbols, style, texts and layout are all in place before a test first calls getInstance,
    // since a tip takes its parts from them.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        setStageSize(1000, 600);
        // Bar has 100 frames, so a frame number can be read as a percentage in the harbour test.
        // Line is 100 wide by itself, so any other width in a test was set by the tip.
        defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]},
                          {"name": "Line", "kind": "MovieClip", "bounds": [0, 0, 100, 2]},
                          {"name": "Coin", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "Military", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "Bar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 180, 12]},
                          {"name": "Frame50", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])");
        // The inner square starts at 8 and is 8 wide in a skin of 24, which leaves a border of 8
        // on every side.
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        // A {0} is filled with the value, so "Needs level {0}" with 21 reads "Needs level 21".
        // "Scale " has no placeholder and keeps its trailing space, because the scale is put
        // behind it: "Scale 3".
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"040103", "No ability"}, {"040161", "Counting"}, {"040162", "Ready"}, {"2700418", "Day {0}"},
                 {"9100001", "Scale "}, {"520002", "Needs level {0}"}, {"520004", "{0} coins"},
                 {"520005", "{0} military"}, {"520006", "Takes {0}"}, {"520007", "Lv {0}"}})
            setText(id, text);
        // Changing a position or height here changes the expected sizes below. The ship
        // introduction, for example, ends at 70 + 40 = 110 and the tip is 125 high; the skill
        // introduction ends at 130 + 60 = 190 and the tip is 195 high. "autoSize": "none" keeps
        // those heights fixed whatever the text, so these sums do not depend on font metrics.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI>
            <mouseTipPanel><text name="titleText" property='{"x": 10, "y": 10}'/></mouseTipPanel>
            <infoOneLineTipPanel>
              <text name="titleText" property='{"x": 10, "y": 8}'/>
              <text name="introductionText" property='{"x": 10, "y": 30}'/>
              <displayObject view="Line" name="tipLine" property='{"x": 5}'/>
            </infoOneLineTipPanel>
            <onLineGiftToolTip>
              <displayObject view="Line" name="tipLine"/>
              <text name="flagText"/><text name="titleText" property='{"y": 20}'/>
              <text name="introductionText" property='{"y": 40}'/>
            </onLineGiftToolTip>
            <pic50><displayObject view="Frame50" name="bg"/><loader width="50" height="50"/></pic50>
            <shipTipPanel>
              <text name="titleText"/><text name="loadText"/><text name="speedText"/>
              <text name="introductionText" property='{"y": 70, "width": 236, "autoSize": "none", "height": 40}'/>
              <shipIcon property='{"x": 10, "y": 10}'/>
            </shipTipPanel>
            <skillToolTip>
              <displayObject view="Line" name="tipLine"/>
              <displayObject view="Coin" name="coinsIcon"/><displayObject view="Military" name="militaryIcon"/>
              <text name="titleText"/><text name="levelText"/><text name="requireLevelText"/>
              <text name="requireCostText"/><text name="studyTimeText"/>
              <text name="introductionText" property='{"y": 130, "autoSize": "none", "height": 60}'/>
              <iconImg property='{"x": 10, "y": 10}'/>
            </skillToolTip>
            <magicTipPanel>
              <text name="magicText"/>
              <text name="magicIntroText" property='{"y": 30, "autoSize": "none", "height": 64}'/>
            </magicTipPanel>
            <noticeBoard><down>
              <progressbar view="Bar" property='{"x": 10, "y": 56}'/>
              <text name="harborNameText"/><text name="lvText"/><text name="nowNumText"/>
              <text name="harborInfoText" property='{"y": 76}'/>
            </down></noticeBoard></GameUI>)");
    }
    // The tip's background as drawn (w x h).
    static std::string size(const rt::Ref<game::module::TipBg>& bg) {
        // to_string writes six decimals, so 256 comes as "256.000000"; cutting the zeros leaves
        // "256." and then the dot goes. The dot also stops the cut, so the zeros of a whole number
        // such as 100 survive. A fraction stays visible: 12.5 gives "12.5".
        auto n = [](double v) {
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        return n(bg->width()) + " x " + n(bg->height());
    }
    // Long enough for a tip to be fully opaque, so it is called before shown() is expected to
    // hold.
    void shows() { advance(700); }
    template <class Tip>
    bool shown(const rt::Ref<Tip>& tip) const {
        // All three must hold: a tip may count as shown while still fading in, and showing moves
        // it from the layer it was created on to the top layer.
        return tip->isShow() && tip->alpha() == 1 && tip->parent().get() == ui->topLayer.get();
    }
    static rt::Ref<game::vo::common::ResultVO> rewards(int n) {
        std::string changes;
        // The comma goes before every entry but the first, so n = 0 gives an empty list and n = 2
        // gives two objects with one comma between them.
        for (int i = 0; i < n; ++i) changes += std::string(i ? "," : "") + R"({"type": "COINS", "amount": 10})";
        return game::vo::common::ResultVO::getInstanceByObject(testsupport::json(R"({"changes": [)" + changes + "]}"));
    }
};

TEST_F(ToolTipsTest, TheStyledTextTipWrapsAtItsWidestAndKeepsItsTextWithoutTheStyle) {
    // The label may be 120 wide at most; with 6 of padding left and right the background can reach
    // 6 + 120 + 6 = 132.
    setStyle("toolTip1", R"({"paddingLeft": 6, "paddingTop": 4, "paddingRight": 6, "paddingBottom": 4,
        "labelMaxWidth": 120, "background": "TipSkin", "x": 6, "y": 6, "right": 6, "bottom": 6,
        "bgWidth": 24, "bgHeight": 24})");
    const auto& tip = ToolTipPanel::getInstance();
    EXPECT_EQ(tip->parent().get(), ui->view3Layer.get());
    // A text below the limit keeps its natural width on one line, and the background shrinks to it
    // plus the padding.
    tip->setText(u"Short");
    const auto& label = tip->label();
    EXPECT_FALSE(label->multiline());
    EXPECT_LT(label->width(), 120);
    EXPECT_EQ(label->x(), 6);
    EXPECT_EQ(label->y(), 4);
    EXPECT_EQ(tip->bg()->width(), 6 + label->width() + 6);
    // Kept as the measure for the wrapped text further down, which must be higher than one line.
    const double oneLine = label->height();
    EXPECT_EQ(tip->bg()->height(), 4 + oneLine + 4);
    advance(400);
    EXPECT_EQ(tip->alpha(), 1) << "shown where it stands";

    // Past the limit the label is held at exactly 120 and wraps, so from here on only the height
    // grows with the text.
    tip->setText(u"A much longer text that cannot stay on one line of the tip at all");
    EXPECT_EQ(label->width(), 120);
    EXPECT_TRUE(label->multiline());
    EXPECT_GT(label->height(), oneLine);
    EXPECT_EQ(tip->bg()->width(), 132);
    EXPECT_EQ(tip->bg()->height(), 4 + label->height() + 4);

    const rt::String kept = label->htmlText();
    // The style is looked up again at each setText, so removing it after the tip was made still
    // takes effect. The call then logs once and leaves both text and background as they were.
    config->styles.erase(u"toolTip1");
    tip->setText(u"Other");
    EXPECT_EQ(logsContaining("Tooltip __style is null"), 1u);
    EXPECT_EQ(label->htmlText(), kept);
    EXPECT_EQ(tip->bg()->width(), 132);
}

TEST_F(ToolTipsTest, ThePointerOneLineAndOnlineGiftTips) {
    // Before its first text the tip sits on view3Layer; shown() below then finds it on the top
    // layer.
    const auto& mouse = MouseTipPanel::getInstance();
    EXPECT_EQ(mouse->parent().get(), ui->view3Layer.get());
    mouse->setString(u"<b>Board here</b>");
    shows();
    EXPECT_TRUE(shown(mouse));
    const auto& title = mouse->titleText;
    // The title stands at 10, 10 and gets the same margin on the far sides, hence 20 more each
    // way. The cast drops fractions: a title 83.6 wide expects a background of 103.
    EXPECT_EQ(size(mouse->bg()), std::to_string(int(title->width() + 20)) + " x " + std::to_string(int(title->height() + 20)));
    const std::string before = size(mouse->bg());
    // Clearing the text neither hides the tip nor measures the background again.
    mouse->setString(u"");
    EXPECT_EQ(title->text(), u"");
    EXPECT_TRUE(shown(mouse)) << "an empty string leaves the tip shown";
    EXPECT_EQ(size(mouse->bg()), before);

    const auto& line = InfoOneLineTipPanel::getInstance();
    // The title alone decides whether this tip appears; an introduction without one is not enough.
    line->setString(u"", u"nothing");
    advance(700);
    EXPECT_FALSE(line->isShow()) << "no title, no tip";
    line->setString(u"Guild", u"A notice much longer than its title");
    shows();
    EXPECT_TRUE(shown(line));
    // The notice is longer than the title, so it sets the width: its own width plus 10 on each
    // side, rounded down.
    EXPECT_EQ(line->bg()->width(), std::floor(line->introductionText->width() + 20));
    // The line starts at x 5 and ends 5 before the right edge, so it is 10 narrower than the
    // background.
    EXPECT_DOUBLE_EQ(line->tipLine->width(), line->bg()->width() - 10);
    EXPECT_EQ(line->introductionText->y(), line->tipLine->y() + 5);
    EXPECT_FALSE(line->getChildByName(u"closeBtn")) << "no close button in the web build";

    const auto& gift = OnLineGiftToolTip::getInstance();
    // A reference to the locator's own field, so the list made on the next line is the one the tip
    // reads. A list already there is kept.
    auto& model = game::model::ItemModelLocator::getInstance()->giftListVO;
    if (!model) model = rt::make<game::vo::item::GiftListVO>();
    // A default gift is enough: the introduction is taken over only while some gift is selected,
    // as the call after the selection is cleared shows.
    model->selestGiftSimpleVO(rt::make<game::vo::item::GiftSimpleVO>());
    gift->setData(u"Gift A", u"Intro A");
    EXPECT_EQ(gift->flagText->text(), u"Ready") << "before the HUD exists";
    EXPECT_EQ(gift->introductionText->text(), u"Intro A");
    EXPECT_EQ(gift->bg()->width(), 200);
    // With the selection gone, the next setData still changes the title but not the introduction.
    model->selestGiftSimpleVO(nullptr);
    auto hud = rt::make<testsupport::FakeGameUI>();
    hud->giftSeconds = 60;
    ui->gameUI = hud;
    // Sixty seconds are left on the HUD now, but the flag reads "Counting" only if the HUD also
    // has its role info, so the expectation below asks for that first.
    gift->setData(u"Gift B", u"Intro B");
    EXPECT_EQ(gift->titleText->text(), u"Gift B");
    EXPECT_EQ(gift->introductionText->text(), u"Intro A") << "no selected gift: the previous introduction";
    EXPECT_EQ(gift->flagText->text(), hud->roleInfo ? u"Counting" : u"Ready");
    // A default rt::String is null. The call changes nothing, so the title of the call before
    // remains.
    gift->setData(rt::String(), u"x");
    EXPECT_EQ(gift->titleText->text(), u"Gift B") << "a null title shows nothing";
}

// The application build: the one-line tip centred over the modal layer with its close button,
// which takes it away at once while it stays on its layer.
TEST_F(ToolTipsTest, TheOneLineTipCentredWithItsCloseButtonInTheApplication) {
    // Has to come before getInstance, because the close button belongs to the application build
    // and is already there, hidden, on the new tip.
    app();
    defineSymbols(R"([{"name": "CloseSkin", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]}])");
    setStyle("appSingleWindow", R"({"closeBtn": {"view": "CloseSkin"}})");
    const auto& tip = InfoOneLineTipPanel::getInstance();
    ASSERT_TRUE(tip->closeBtn());
    EXPECT_FALSE(tip->closeBtn()->visible());
    tip->initAppString(u"Guild", u"The guild's notice");
    // Ten milliseconds are enough here: this way of showing ends at full opacity far sooner than
    // the 700 the other tips are given.
    advance(10);
    EXPECT_TRUE(tip->closeBtn()->visible());
    // The button's left edge lies on the background's right edge, with any fraction of the width
    // dropped.
    EXPECT_EQ(tip->closeBtn()->x(), std::trunc(tip->bg()->width()));
    EXPECT_EQ(tip->parent().get(), ui->topLayer.get());
    EXPECT_EQ(tip->alpha(), 1);
    EXPECT_TRUE(tip->isShow());
    // No time is advanced after the click, so the tip must be transparent and back at scale 1
    // within the click itself.
    input().clickOn(*tip->closeBtn());
    EXPECT_FALSE(tip->closeBtn()->visible());
    EXPECT_EQ(tip->alpha(), 0);
    EXPECT_EQ(tip->scaleX(), 1);
    EXPECT_EQ(tip->parent().get(), ui->topLayer.get()) << "it stays on its layer";
    // The click left the tip transparent with its button hidden, so a second text has to restore
    // both.
    tip->initAppString(u"Guild", u"Again");
    advance(10);
    EXPECT_TRUE(tip->closeBtn()->visible()) << "the next text shows the button again";
    EXPECT_EQ(tip->alpha(), 1);
}

TEST_F(ToolTipsTest, TheRewardTipFramesItsIconsAndNamesTheDay) {
    const auto& tip = RewardTipPanel::getInstance();
    EXPECT_EQ(tip->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(RewardTipPanel::existing().get(), tip.get());
    // Zero is the edge case where there is no icon to give a width, so the title alone sets it.
    // The same tip is refilled each time, so children left from the round before would spoil the
    // count.
    for (int n : {0, 1, 3}) {
        SCOPED_TRACE(n);
        tip->setData2(rewards(n), 7);
        EXPECT_EQ(tip->rewardIcon->rewardIcon()->numChildren(), 2 * n);  // a background and an amount each
        // As wide as the icons or the title, whichever is wider, and 22 more: the title lies on it.
        EXPECT_EQ(tip->bg()->width(), std::max(tip->rewardIcon->width(), tip->titleTxt->width()) + 22);
        EXPECT_LE(tip->titleTxt->x() + tip->titleTxt->width(), tip->bg()->width());
        // The height follows the icons alone, with 43 added for the title and the margins.
        EXPECT_EQ(tip->bg()->height(), tip->rewardIcon->height() + 43);
    }
    // Relies on the loop ending with three rewards. Each adds its background and then its amount,
    // so index 4 is the third background; at 60 a step it stands at 2 * 60 = 120.
    EXPECT_EQ(tip->rewardIcon->rewardIcon()->getChildAt(4)->x(), 120);  // the third background
    // The day is put into the text with its colour markup, so the HTML text is searched rather
    // than the plain one.
    EXPECT_NE(tip->titleTxt->htmlText().indexOf(u"Day <font color='#00fe00'>7</font>"), -1)
        << tip->titleTxt->htmlText().toUtf8();
    shows();
    EXPECT_TRUE(shown(tip));
    // The tip was on show just now. It is sent away and given time to go, or the last check could
    // not tell that the two calls below show nothing.
    tip->removeEvent();
    advance(700);
    // A chest the static table does not know shows nothing.
    auto chest = rt::make<game::vo::story::ChestSimpleVO>();
    chest->chest_id = 99;
    tip->setData(chest);
    tip->setData(nullptr);
    advance(700);
    EXPECT_FALSE(tip->isShow());
}

TEST_F(ToolTipsTest, TheShipTipReadsTheShipsPictureLoadAndSpeed) {
    using game::vo::shipyard::ShipSpaceVO;
    const auto& tip = ShipTipPanel::getInstance();
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->name = u"Brig";
    // The picture's file name is the name in lower case with "_50" behind it: "Brig" gives
    // brig_50.png.
    ship->title = u"Brig";
    // The rarity picks the title's colour, 0x00A2FF for 3.
    ship->rare = 3;
    ship->introduction = u"A fast trader.";
    ship->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
    ship->shipBase->speed = 12;
    ship->spaces = rt::make<game::utils::HashMap>();
    // Three cargo spaces and one for sailors, deliberately mixed: the load counts only the cargo,
    // so 3 and not 4 is expected.
    for (const char16_t* c : {ShipSpaceVO::CARGO, ShipSpaceVO::SAILOR, ShipSpaceVO::CARGO, ShipSpaceVO::CARGO}) {
        auto space = rt::make<ShipSpaceVO>();
        space->category = c;
        ship->spaces->add(rt::Value(space));
    }
    tip->setData(ship);
    tip->setData(ship);
    ASSERT_EQ(tip->shipIcon->numChildren(), 1) << "two calls leave one picture";
    EXPECT_EQ(rt::as<game::components::GameLoader>(tip->shipIcon->getChildAt(0))->url(), u"assets/img/ships/brig_50.png");
    EXPECT_EQ(tip->loadText->text(), u"3");
    EXPECT_EQ(tip->speedText->text(), u"12");
    EXPECT_EQ(tip->titleText->textColor(), 0x00A2FFu);
    EXPECT_EQ(tip->introductionText->height(), 40);
    // Width is the introduction's 236 plus 20. Height is its position 70, its fixed height 40 and
    // 15 below it.
    EXPECT_EQ(size(tip->bg()), "256 x 125");
    shows();
    EXPECT_TRUE(shown(tip));

    // The two missing parts are treated differently: no spaces means a load of 0, while no base
    // leaves the speed empty.
    ship->spaces = nullptr;
    ship->shipBase = nullptr;
    tip->setData(ship);
    EXPECT_EQ(tip->loadText->text(), u"0");
    EXPECT_EQ(tip->speedText->text(), u"") << "no base, no speed";
    // A null ship empties the picture and the title, unlike the harbour tip, which keeps what it
    // had.
    tip->setData(nullptr);
    EXPECT_EQ(tip->shipIcon->numChildren(), 0);
    EXPECT_EQ(tip->titleText->text(), u"");
}

TEST_F(ToolTipsTest, TheSkillTipsWidthRequiredLevelAndCostIcons) {
    using game::vo::skills::SkillVO;
    auto role = rt::make<game::vo::main::RoleVO>();
    // The rows below turn on this level: 20 meets a requirement of 20, while 21 is the first that
    // is not met and gets a line of text.
    role->level = 20;
    game::model::MainModelLocator::getInstance()->main->role(role);
    const auto& tip = SkillToolTip::getInstance();
    auto skill = [](const std::string& condition, const std::string& title = "Gunnery") {
        return SkillVO::getInstanceByObject(testsupport::json(R"({"skill_id": 1, "name": "Gun_1", "title": ")" + title +
                                                              R"(", "introduction": "Fires faster.", "level": 3, "condition": )" +
                                                              condition + "}"));
    };
    struct Row {
        const char* condition;
        const char16_t* requireLevel;
        const char16_t* cost;
        bool coins, military;
    };
    // The order matters. When a skill asks for both coins and military the military cost wins, and
    // the last row, which has no cost, expects the icons exactly as that row left them.
    const Row rows[] = {
        {R"({"require_role_level": 20, "require_coins": 500, "cooldown": "2h"})", u"", u"500 coins", true, false},
        {R"({"require_role_level": 21, "require_military": 30, "cooldown": "2h"})", u"Needs level 21", u"30 military", false, true},
        {R"({"require_role_level": 1, "require_coins": 5, "require_military": 6})", u"", u"6 military", false, true},
        // No cost: the icons as the skill before left them.
        {R"({"require_role_level": 1})", u"", u"", false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.condition);
        tip->setData(skill(r.condition));
        EXPECT_EQ(tip->requireLevelText->text(), r.requireLevel);
        EXPECT_EQ(tip->requireCostText->text(), r.cost);
        EXPECT_EQ(tip->coinsIcon->visible(), r.coins);
        EXPECT_EQ(tip->militaryIcon->visible(), r.military);
        EXPECT_EQ(tip->levelText->text(), u"Lv 3");
        // The tip is filled again for each row, so a single child means the former icon was taken
        // out.
        EXPECT_EQ(tip->iconImg->numChildren(), 1);
    }
    EXPECT_EQ(rt::as<game::components::GameLoader>(tip->iconImg->getChildAt(0))->url(), u"assets/img/skills/gun_1.png");
    // The narrow width of 210 holds up to this title width, as 135 + 75 = 210; a wider title
    // widens the tip.
    ASSERT_LE(tip->titleText->textWidth(), 135);
    EXPECT_EQ(size(tip->bg()), "210 x 195") << "an introduction 60 high";
    EXPECT_EQ(tip->tipLine->width(), 200);
    tip->setData(skill("{}", "A title of a skill much wider than the narrow tip allows"));
    // The width for a long title is its text width plus 75, fraction dropped. The assertion after
    // it makes sure this title really passes 210, or the checks below would prove nothing about
    // widening.
    const double w = std::trunc(tip->titleText->textWidth() + 75);
    ASSERT_GT(w, 210);
    EXPECT_EQ(tip->bg()->width(), w);
    // The line and the introduction are resized along with the background, 10 and 15 narrower than
    // it.
    EXPECT_EQ(tip->tipLine->width(), w - 10);
    EXPECT_EQ(tip->introductionText->width(), w - 15);
    shows();
    EXPECT_TRUE(shown(tip));
    tip->setData(nullptr);
    EXPECT_EQ(tip->titleText->text(), u"");
    EXPECT_EQ(tip->iconImg->numChildren(), 0);
}

TEST_F(ToolTipsTest, TheHarbourTipsPairAndBar) {
    const auto& tip = HarborInforToolTip::getInstance();
    ASSERT_TRUE(tip->progressbar);
    struct Row {
        std::uint32_t prosperity, next;
        const char16_t* pair;
        int frame;
    };
    // The frame is the percentage with its fraction dropped: 999 of 1000 is 99.9 and gives 99. It
    // is kept between 1 and 100, so 1500 of 1000 stops at 100 and 0 stands on frame 1, the first
    // there is. A next value of 0 gives the full bar instead of a division.
    const Row rows[] = {
        {350, 1000, u"350 / 1000", 35}, {999, 1000, u"999 / 1000", 99}, {5, 0, u"5 / 0", 100},
        {1500, 1000, u"1500 / 1000", 100}, {0, 1000, u"0 / 1000", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pair ? rt::String(r.pair).toUtf8() : "");
        auto h = game::vo::harbor::HarborSimpleVO::getInstanceByObject(testsupport::json(
            R"({"harbor_id": 1, "title": "Lisbon", "scale": "3", "introduction": "Home port.", "prosperity": )" +
            std::to_string(r.prosperity) + R"(, "next_scale_prosperity": )" + std::to_string(r.next) + "}"));
        tip->setData(h);
        EXPECT_EQ(tip->nowNumText->text(), r.pair);
        EXPECT_EQ(tip->progressbar->currentFrame(), r.frame);
    }
    EXPECT_EQ(tip->harborNameText->text(), u"Lisbon");
    EXPECT_EQ(tip->lvText->text(), u"Scale 3");
    EXPECT_EQ(tip->harborInfoText->text(), u"Home port.");
    EXPECT_EQ(tip->bg()->width(), tip->harborInfoText->width() + 20);
    // The information text starts at 76, and 20 is left below it. The height uses textHeight, the
    // height of the text itself.
    EXPECT_EQ(tip->bg()->height(), 76 + tip->harborInfoText->textHeight() + 20);
    shows();
    EXPECT_TRUE(shown(tip));
    // The call returns with the last harbour still displayed; it does not hide the tip either.
    tip->setData(nullptr);
    EXPECT_EQ(tip->harborNameText->text(), u"Lisbon") << "a null harbour changes nothing";
    EXPECT_TRUE(shown(tip));
}

TEST_F(ToolTipsTest, TheShipMagicTipIsOwnedByItsScreen) {
    auto screen = rt::make<rt::Sprite>();
    stage()->addChild(screen);
    // Made directly and added to the screen by the test, where the other tips here come from
    // getInstance.
    auto tip = rt::make<MagicTipPanel>();
    screen->addChild(tip);
    // The tip must not take the pointer from what lies under it.
    EXPECT_FALSE(tip->mouseEnabled());
    tip->setData(nullptr);
    EXPECT_FALSE(tip->isShow()) << "no ship, nothing";
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    // Only the name is set. The missing introduction is replaced by the text with id 040103, "No
    // ability".
    ship->magic = u"Broadside";
    tip->setData(ship);
    EXPECT_EQ(tip->magicText->text(), u"Broadside");
    EXPECT_EQ(tip->magicIntroText->text(), u"No ability");
    // The height is the introduction's position 30, its fixed height 64 and 20 more.
    EXPECT_EQ(size(tip->bg()), "170 x 114");
    shows();
    // Only the opacity is asked, since shown() would also demand the top layer and this tip
    // belongs to its screen.
    EXPECT_EQ(tip->alpha(), 1);
    ship->magic_intro = u"Fires both sides.";
    tip->setData(ship);
    EXPECT_EQ(tip->magicIntroText->text(), u"Fires both sides.");
    // A second screen has a tip of its own.
    EXPECT_NE(rt::make<MagicTipPanel>().get(), tip.get());
}

}  // namespace

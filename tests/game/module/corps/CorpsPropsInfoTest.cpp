// The battle props panel: which icons sparkle (none for the same props, the new one alone, all
// before any props map was replaced), the count and the level frames, the choice of a prop used
// at once (confirmed or cancelled) or on a target (the cancel link), the refusal in a camp, and
// the purchase with its refusal once the battle is over.
#include "game/module/corps/CorpsPropsInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/corps/CorpsPurchasePropsEvent.h"
#include "game/events/corps/CorpsUsePropsEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/CorpsPropItem.h"
#include "game/module/corps/CorpsProps.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::module::corps::CorpsPropItem;
using game::module::corps::CorpsPropsInfo;
using game::module::gameUI::worldActivity::guildBattle::GuildBattle;
using namespace game::vo::corps;

// Puts a real props panel on the stage, gives it props through the model and works it with mouse
// events as a player would. Icons are found again in the panel's list for each check, and the use
// and purchase events on the main channel are written to sent as short strings. The layout, the
// player's id, the fort and the battle time have to be in place before the panel is made and
// clicked. The model locators and GuildBattle::TIME_LEFT are shared by all tests, so SetUp resets
// them and TearDown puts the time back.
class CorpsPropsInfoTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSwf("CorpsView.swf");
        // The two frame symbols are defined under the names by which the level test looks them up.
        defineSymbols(R"([{"name": "ui.partner.white", "kind": "MovieClip"}, {"name": "ui.partner.green", "kind": "MovieClip"}])");
        loadContentStyles();
        // Each text contains its own id, so a test can tell from the words which message was
        // shown.
        for (const char* id : {"3000113", "3000061", "3000116"}) setText(id, std::string("tip ") + id);
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        game::common::Common::uid() = u"me";
        // Well above 0, so that a choice or a purchase is not turned down for lack of battle time
        // unless a test asks for it.
        GuildBattle::TIME_LEFT = 600000;
        // Without a remembered map the next props count as the first ones. Props left by an
        // earlier test would keep icons from sparkling.
        locator()->tempProps = nullptr;
        vo()->propsHashMap(nullptr);
        vo()->selectCorpsPropVO(nullptr);
        vo()->corpsInfoVO(rt::make<CorpsInfoVO>());
        // An outer defence fort is no camp, so props can be chosen by default. This needs the
        // corpsInfoVO set just before, because fortOf writes the fort id into it.
        fortOf(CorpsFortVO::FORT_OUTER_DEFENCE);
        panel = rt::make<CorpsPropsInfo>();
        stage()->addChild(panel);
        panel->show();
        advance(500);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        listeners.add(*channel, game::events::corps::CorpsUsePropsEvent::EVENT_ID, [this](rt::Event& e) {
            auto& use = static_cast<game::events::corps::CorpsUsePropsEvent&>(e);
            // Records the prop's id and then its target, for example use:a:me when the player is
            // the target.
            sent.push_back("use:" + use.role_item_id.toUtf8() + ":" + use.role_id.toUtf8());
        });
        listeners.add(*channel, game::events::corps::CorpsPurchasePropsEvent::EVENT_ID,
                      [this](rt::Event&) { sent.push_back("purchase"); });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are dropped before anything else is taken
        // down.
        listeners.clear();
        panel = nullptr;
        // The static value outlives the test. NaN marks it as not set, whereas 0 is the value the
        // buying test uses for a battle that is over.
        GuildBattle::TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
        UiFixture::TearDown();
    }
    static rt::Ref<game::model::CorpsModelLocator> locator() { return game::model::CorpsModelLocator::getInstance(); }
    static rt::Ref<CorpsVO> vo() { return locator()->corpsVO; }
    // Replaces the fort table with a single fort and makes it the current one, so a test can move
    // the player to another kind of fort while the panel is open.
    static void fortOf(const char16_t* category) {
        auto f = rt::make<CorpsFortVO>();
        f->fort_id = 3;
        f->category = category;
        auto forts = rt::make<game::utils::HashMap>();
        forts->add(rt::Value(f));
        vo()->fortsHashMap(forts);
        vo()->corpsInfoVO()->fort_id = 3;
    }
    // The defaults describe one owned prop of level 1 that needs a target; direct makes it one
    // that is used at once.
    static rt::Ref<ItemCorpsVO> prop(const std::string& id, std::int32_t level = 1, std::uint32_t amount = 1, bool direct = false) {
        auto p = rt::make<ItemCorpsVO>();
        p->role_item_id = rt::String::fromUtf8(id);
        p->name = u"P_0001";
        p->title = u"Powder";
        p->level = level;
        p->amount = amount;
        p->direct_use = direct;
        return p;
    }
    // The props the server sent, through the model's reuse rule.
    static void props(std::initializer_list<rt::Ref<ItemCorpsVO>> list) {
        auto fresh = rt::make<game::utils::HashMap>();
        for (const auto& p : list) fresh->add(rt::Value(p));
        // The fresh map goes through takeProps, which may hand back the map already held. That
        // choice decides which icons sparkle, so setting the fresh map directly would bypass what
        // is tested.
        vo()->propsHashMap(locator()->takeProps(fresh));
    }
    // Takes only the children that are prop icons, in list order. The result is a snapshot and
    // must be fetched again after the props change.
    std::vector<rt::Ref<CorpsPropItem>> icons() const {
        std::vector<rt::Ref<CorpsPropItem>> out;
        const auto& list = panel->corpsProps()->list();
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto item = rt::as<CorpsPropItem>(list->getChildAt(i))) out.push_back(item);
        return out;
    }
    // One flag for each icon; an icon without a spark box counts as not sparkling.
    std::vector<bool> sparkling() const {
        std::vector<bool> out;
        for (const auto& i : icons()) out.push_back(i->sparkBox && i->sparkBox->visible());
        return out;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void choose(std::size_t i) {
        const auto list = icons();
        ASSERT_LT(i, list.size());
        list[i]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }

    rt::Ref<CorpsPropsInfo> panel;
    rt::Connections listeners;
    std::vector<std::string> sent;
};

TEST_F(CorpsPropsInfoTest, OnlyPropsNotOwnedBeforeSparkle) {
    props({prop("a"), prop("b")});
    EXPECT_EQ(sparkling(), (std::vector<bool>{true, true})) << "before any map was replaced, all sparkle";
    advance(3000);
    EXPECT_EQ(sparkling(), (std::vector<bool>{false, false})) << "the sparkle lasts the layout's delay";

    // These are new objects with the ids of the old ones, so the comparison has to go by id and
    // not by object.
    props({prop("a"), prop("b")});
    EXPECT_EQ(sparkling(), (std::vector<bool>{false, false})) << "the same props keep the same map";

    // Now the map really is replaced, and only c was missing from the one before.
    props({prop("a"), prop("b"), prop("c")});
    EXPECT_EQ(sparkling(), (std::vector<bool>{false, false, true}));
}

TEST_F(CorpsPropsInfoTest, TheCountAndTheLevelFrame) {
    props({prop("a", 7, 1), prop("b", 2, 3)});
    const auto list = icons();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->numText->text(), u"") << "one owned: no count";
    EXPECT_EQ(list[1]->numText->text(), u"3");
    // Stops the test here if a frame holder is missing, as the next lines reach into both.
    ASSERT_TRUE(list[0]->lvBg() && list[1]->lvBg());
    EXPECT_TRUE(list[0]->lvBg()->getChildByName(u"ui.partner.white"));
    EXPECT_TRUE(list[1]->lvBg()->getChildByName(u"ui.partner.green"));
    EXPECT_EQ(list[0]->levelText->text(), u"lv7");
}

TEST_F(CorpsPropsInfoTest, APropUsedAtOnceIsSentOnlyWhenConfirmed) {
    props({prop("a", 1, 1, true)});
    // Cancel comes first, so the list must still be empty after it; the single entry at the end
    // can then only come from the ok.
    for (const char* answer : {"cancel", "ok"}) {
        SCOPED_TRACE(answer);
        choose(0);
        // The question has just been opened, so it is the last child of the top layer.
        auto alert = rt::as<game::components::Alert>(ui->topLayer->getChildAt(ui->topLayer->numChildren() - 1));
        ASSERT_TRUE(alert);
        EXPECT_NE(alert->message().toUtf8().find("tip 3000116"), std::string::npos);
        const rt::String detail = std::string(answer) == "ok" ? game::components::Alert::OK() : game::components::Alert::CANCEL();
        auto close = rt::make<game::events::core::CloseEvent>(u"close", rt::Value(detail));
        // The answer goes straight to the handler as the detail of a close event, with no button
        // to find and click.
        alert->closeHandler(*close);
        alert->clear();
        if (std::string(answer) == "cancel") { EXPECT_TRUE(sent.empty()); }
    }
    // A prop used at once is aimed at the player, so the target is the uid set in SetUp.
    EXPECT_EQ(sent, std::vector<std::string>{"use:a:me"});
    EXPECT_FALSE(vo()->selectCorpsPropVO());
}

TEST_F(CorpsPropsInfoTest, APropForATargetWaitsUntilTheLinkCancelsIt) {
    props({prop("a")});
    choose(0);
    // The model holds the icon's own object, not merely an equal one.
    EXPECT_EQ(vo()->selectCorpsPropVO(), icons()[0]->vo());
    EXPECT_FALSE(panel->corpsProps()->visible());
    EXPECT_TRUE(panel->cancelText->visible());
    // The link undoes all three effects of the choice: the selection, the hidden list and the
    // visible link.
    panel->cancelText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(vo()->selectCorpsPropVO());
    EXPECT_TRUE(panel->corpsProps()->visible());
    EXPECT_FALSE(panel->cancelText->visible());

    // The panel is already open when the fort changes, so the refusal has to follow the fort the
    // player is in now.
    fortOf(CorpsFortVO::FORT_ATTACK_BORN);
    choose(0);
    EXPECT_EQ(tips(), std::vector<std::string>{"tip 3000113"});
    EXPECT_FALSE(vo()->selectCorpsPropVO()) << "nothing chosen in a camp";
}

TEST_F(CorpsPropsInfoTest, BuyingNeedsTheBattleTime) {
    const auto& buy = panel->corpsProps()->buyBtn;
    ASSERT_TRUE(buy);
    // No time left: the click must end in the message alone, with no event sent.
    GuildBattle::TIME_LEFT = 0;
    buy->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(tips(), std::vector<std::string>{"tip 3000061"});
    EXPECT_TRUE(sent.empty());
    GuildBattle::TIME_LEFT = 5000;
    // Clears the props cooldown, so that only the battle time can decide about the second click.
    game::model::MainModelLocator::getInstance()->coolDown->corpsProps(nullptr);
    buy->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // Exactly one entry, so the refused click was not kept and sent later.
    EXPECT_EQ(sent, std::vector<std::string>{"purchase"});
}

}  // namespace

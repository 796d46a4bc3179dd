// The guild battle's rankings panel: the first ten rows in the order received with their
// positions, backgrounds, side colours and short scores, the member tab's headings and title
// colours, the expand button, a missing ranking emptying its list, and the member rows read
// from the reply.
#include "game/module/corps/CorpsRankInfo.h"
#include "rt/Array.h"
#include "rt/Sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/CorpsModelLocator.h"
#include "game/module/corps/CorpsMemberItem.h"
#include "game/module/corps/CorpsRank.h"
#include "game/module/corps/CorpsRankItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsMemberRankVO.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::module::corps::CorpsMemberItem;
using game::module::corps::CorpsRankInfo;
using game::module::corps::CorpsRankItem;
using namespace game::vo::corps;

// Shows the rankings panel on a stage, feeds it guild and member rankings through CorpsVO, and
// reads the rows back from its two lists. Setting a ranking on the model is enough to refresh the
// open panel, so tests write to the model and look at the rows straight away. Colours and links
// are checked as fragments of the HTML text, and tabs and buttons are worked with click events.
// SetUp makes the panel last, after the skins, texts and layout it is built from. Two tests build
// a panel of their own, because they need another parent or another build.
class CorpsRankInfoTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSwf("CorpsView.swf");
        // The HUD's boss panel skins the panel shares.
        defineSymbols(R"([{"name": "gameUI.boss.expandBtn", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
                          {"name": "gameUI.boss.NumberBg1", "kind": "MovieClip", "bounds": [0, 0, 230, 22]},
                          {"name": "gameUI.boss.NumbeBg2", "kind": "MovieClip", "bounds": [0, 0, 230, 22]}])");
        loadContentStyles();
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"3000152", "Guilds"}, {"3000158", "Members"}, {"3000047", "Guild"}, {"3000053", "Score"},
                 {"30001589", "Member"}, {"30001590", "Merit"}})
            setText(id, text);
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        // Both rankings are emptied before the panel is made, so that rows from an earlier test
        // cannot appear in it.
        vo()->ranksHashMap(nullptr);
        vo()->members(nullptr);
        panel = rt::make<CorpsRankInfo>();
        stage()->addChild(panel);
        panel->show();
        advance(500);
    }
    void TearDown() override {
        panel = nullptr;
        UiFixture::TearDown();
    }
    static rt::Ref<CorpsVO> vo() { return game::model::CorpsModelLocator::getInstance()->corpsVO; }
    // Makes n guilds named G0, G1 and so on, alternating between defence and attack. The order of
    // adding is the order the panel has to keep.
    static rt::Ref<game::utils::HashMap> guilds(int n) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 0; i < n; ++i) {
            auto r = rt::make<CorpsRankVO>();
            r->rank = 100 - i;  // the ranks the server sends are not what is shown
            r->guild_id = 50 + i;
            r->title = rt::String::fromUtf8("G" + std::to_string(i));
            r->corps_type = i % 2 ? CorpsRankVO::ATTACK : CorpsRankVO::DEFENCE;
            // Only G0 gets a score long enough to be shortened; the others score their own index.
            r->bloods = i == 0 ? 123456 : i;
            map->add(rt::Value(r));
        }
        return map;
    }
    // Collects the children of the wanted row type in display order and passes over anything else
    // in the list.
    template <class Row>
    std::vector<rt::Ref<Row>> rows(const rt::Ref<game::components::velmarComponents::List>& list) const {
        std::vector<rt::Ref<Row>> out;
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto r = rt::as<Row>(list->getChildAt(i))) out.push_back(r);
        return out;
    }
    // A missing field reads as the word none, so a check for a name or colour fails with a message
    // instead of reaching through a null.
    static std::string html(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "none"; }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // The ASSERT ends only this helper when the target is null; the calling test goes on.
    void click(const rt::Ref<rt::DisplayObject>& d) {
        ASSERT_TRUE(d);
        d->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }

    rt::Ref<CorpsRankInfo> panel;
};

// The scene adds the panel and shows it as it starts up: the panel stays where the scene put it
// and is drawn, after the scene's reset hid it too.
TEST_F(CorpsRankInfoTest, TheSceneHoldsThePanelAndShowsIt) {
    auto scene = rt::make<rt::Sprite>();
    stage()->addChild(scene);
    auto held = rt::make<CorpsRankInfo>();
    scene->addChild(held);
    for (const char* step : {"shown", "shown again after a reset"}) {
        SCOPED_TRACE(step);
        held->show();
        advance(500);
        // show() must leave the panel with the parent it was given.
        EXPECT_EQ(held->parent(), scene);
        EXPECT_TRUE(held->visible());
        // Full opacity is checked after the wait, so a panel left half faded in would fail here.
        EXPECT_EQ(held->alpha(), 1);
        // Plays the part of the scene's reset: the second round starts with a hidden panel that
        // show() has to bring back.
        held->setVisible(false);
    }
}

TEST_F(CorpsRankInfoTest, TheFirstTenGuildsInTheOrderReceived) {
    // More guilds than rows, so G10 to G13 must be left out.
    vo()->ranksHashMap(guilds(14));
    const auto list = rows<CorpsRankItem>(panel->corpsArena()->list());
    ASSERT_EQ(list.size(), 10u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        // Positions are counted from the row: G0 arrives with rank 100 and is shown as 1, G9
        // arrives with 91 and is shown as 10.
        EXPECT_EQ(list[i]->numberText->text().toUtf8(), std::to_string(i + 1));
        EXPECT_TRUE(has(html(list[i]->nameText), "G" + std::to_string(i)));
        // Even rows are defenders and odd rows attackers, as guilds() made them, and each side has
        // its own colour.
        EXPECT_TRUE(has(html(list[i]->nameText), i % 2 ? "e96c70" : "00a2ff")) << "by side";
        EXPECT_TRUE(has(html(list[i]->nameText), "event:#")) << "a link";
        EXPECT_EQ(list[i]->bg1->visible(), i == 0);
        EXPECT_EQ(list[i]->bg2->visible(), i != 0);
    }
    // The tooltip keeps the full number that the row itself shortens.
    EXPECT_EQ(list[0]->militaryText->toolTip(), u"123456");
    EXPECT_NE(list[0]->militaryText->text(), u"123456") << "the short form";

    // An empty map, not a null one: the ten rows shown before must go.
    vo()->ranksHashMap(rt::make<game::utils::HashMap>());
    EXPECT_TRUE(rows<CorpsRankItem>(panel->corpsArena()->list()).empty()) << "an empty ranking empties its list";
}

TEST_F(CorpsRankInfoTest, TheTabsSwitchTheListsTheHeadingsAndTheTitleColours) {
    const auto& rank = panel->corpsArena();
    // Both tabs share these two heading fields, so a switch has to rewrite them as well as swap
    // the lists.
    EXPECT_EQ(rank->labelText1->text(), u"Guild");
    EXPECT_EQ(rank->labelText2->text(), u"Score");
    // The chosen tab's title has the bright colour and the other the grey one; each click must
    // swap the two.
    EXPECT_TRUE(has(html(panel->titleText), "ffca00"));
    EXPECT_TRUE(has(html(panel->titleText2), "383838"));

    click(panel->titleText2);
    EXPECT_EQ(rank->labelText1->text(), u"Member");
    EXPECT_EQ(rank->labelText2->text(), u"Merit");
    EXPECT_TRUE(rank->memberList()->visible());
    EXPECT_FALSE(rank->list()->visible());
    EXPECT_TRUE(has(html(panel->titleText), "383838"));
    EXPECT_TRUE(has(html(panel->titleText2), "ffca00"));

    click(panel->titleText);
    EXPECT_EQ(rank->labelText1->text(), u"Guild");
    EXPECT_EQ(rank->labelText2->text(), u"Score");
    EXPECT_TRUE(rank->list()->visible());
}

TEST_F(CorpsRankInfoTest, TheExpandButtonTwiceLeavesTheViewAsItWas) {
    // The starting state is read and not assumed, so the test holds whether the panel opens
    // expanded or folded.
    const bool before = panel->corpsArena()->visible();
    click(panel->expandBtn);
    EXPECT_NE(panel->corpsArena()->visible(), before);
    click(panel->expandBtn);
    EXPECT_EQ(panel->corpsArena()->visible(), before);
}

TEST_F(CorpsRankInfoTest, MembersAreReadFromTheReplyAndNamedInOneColour) {
    // The second row has no role, as a reply may leave it out; it must still become a row.
    const auto rows_ = testsupport::json(R"([{"rank": 1, "quantity": 250000, "role": {"uid": "u1", "nickname": "Ann"}},
                                            {"rank": 2, "quantity": 5}])");
    auto map = rt::make<game::utils::HashMap>();
    // Each JSON row goes through the same reader as a reply, so the field names quantity, role and
    // nickname are tested along with the display.
    for (const auto& row : rows_.as<rt::Array>()->items()) map->add(rt::Value(CorpsMemberRankVO::getInstanceByObject(row)));
    vo()->members(map);
    const auto list = rows<CorpsMemberItem>(panel->corpsArena()->memberList());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(has(html(list[0]->nameText), "Ann"));
    // Members are not split by side; a named one gets the colour used for attacking guilds.
    EXPECT_TRUE(has(html(list[0]->nameText), "e96c70"));
    EXPECT_EQ(list[0]->militaryText->toolTip(), u"250000");
    EXPECT_EQ(list[1]->numberText->text(), u"2");
    EXPECT_FALSE(has(html(list[1]->nameText), "e96c70")) << "a row without a member keeps its name";
}

TEST_F(CorpsRankInfoTest, TheApplicationBuildDocksAndEnlargesThePanel) {
    // Must come before the panel is made: the panel from SetUp was built without it, which is why
    // this test makes a new one.
    app();
    // The close button's skin is defined only here, as the other tests do not use that button.
    defineSymbols(R"([{"name": "skin.btn.closeBtn1", "kind": "MovieClip", "bounds": [0, 0, 20, 20]}])");
    auto docked = rt::make<CorpsRankInfo>();
    stage()->addChild(docked);
    docked->show();
    advance(500);
    ASSERT_TRUE(docked->maskSprite());
    ASSERT_TRUE(docked->closeBtn());
    // While docked, the mask lies over the panel and takes the tap that enlarges it.
    EXPECT_TRUE(docked->maskSprite()->visible()) << "the tap area over the docked panel";
    EXPECT_FALSE(docked->closeBtn()->visible());

    click(docked->maskSprite());
    EXPECT_TRUE(docked->closeBtn()->visible()) << "enlarged";
    // If the mask stayed, it would go on taking the taps meant for the rows and titles.
    EXPECT_FALSE(docked->maskSprite()->visible()) << "the rows can be tapped";
    click(docked->titleText2);
    EXPECT_TRUE(docked->closeBtn()->visible()) << "a title while enlarged only switches the tab";
    EXPECT_TRUE(docked->corpsArena()->memberList()->visible());

    click(docked->closeBtn());
    EXPECT_FALSE(docked->closeBtn()->visible()) << "docked again";
    // Closing must also bring back the docked scale and the place at the top, not just hide the
    // button.
    EXPECT_EQ(docked->scaleX(), game::common::AppConfig::APP_GOLBA_SCALE());
    EXPECT_EQ(docked->y(), 0);
}

}  // namespace

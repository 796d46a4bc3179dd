// The my-team panel: the own card (side 1, mirrored portrait) and the opponent's (side 2), a card
// without its contestant keeping its lines apart from the title, one portrait per card however
// often it is filled, and the two buttons' requests with the panel staying open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuResignEvent.h"
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::gameUI::worldActivity::interservice::KuafuMyTeamPanel;
namespace kuafu = game::events::kuafu;

// The cases open the panel through shown(), read the cards by child name with line() and head(),
// and find the buttons' requests in sent. The two cards use the same child names, so a lookup has
// to start from leftteam or rightteam, not from the panel.
class KuafuMyTeamPanelTest : public WindowFixture {
protected:
    // The layout and the texts have to be in place before a case opens the panel, because its
    // cards and labels come from them.
    void SetUp() override {
        WindowFixture::SetUp();
        Constants::UIC_KUAFU() = rt::XML::parse(uR"(<Kuafu>
            <myteampanel><text name="rivalText"/><button style="button1" name="okBtn" property='{"x": 100, "y": 290}'/>
              <button style="button1" name="seeBtn" property='{"x": 300, "y": 290}'/></myteampanel>
            <myteamitem><roleHead property='{"x": 5, "y": 5}'/><text name="title"/><text name="pname"/>
              <text name="servername"/><text name="lvtxt"/><text name="atktxt"/></myteamitem></Kuafu>)");
        // These are the labels the expected lines are put together from: "Force" with 1200 gives
        // "Force: 1200", and "Level" with 40 gives "Level Lv.40".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"3400026", "Mine"}, {"3400023", "Rival"}, {"200208", "Force"}, {"380007", "Level"}, {"3400024", "Team"}})
            setText(id, text);
        const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
        // The listener is registered with this and the key "sent", the same pair TearDown uses to
        // take it off again.
        channel->addEventListener(kuafu::KuafuResignEvent::EVENT_ID, this, u"sent", [this](rt::Event&) {
            sent.push_back("resign");
        });
        // The game id goes into the entry because it tells what was asked for: an id of "see" is
        // recorded as "get see".
        channel->addEventListener(kuafu::KuafuSignUpInfoEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("get " + static_cast<kuafu::KuafuSignUpInfoEvent&>(e).game_id.toUtf8());
        });
    }
    // The dispatcher is reached through getInstance and does not belong to the test, while the
    // listeners capture this. They are removed before the fixture goes away, so a later event
    // can't call into a destroyed object.
    void TearDown() override {
        const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
        for (const auto* id : {kuafu::KuafuResignEvent::EVENT_ID, kuafu::KuafuSignUpInfoEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // Opens the panel with a pairing given as JSON and hands back the current instance; calling it
    // again while the panel is open fills it again.
    static rt::Ref<KuafuMyTeamPanel> shown(const std::string& pairing) {
        KuafuMyTeamPanel::show(testsupport::json(pairing));
        return KuafuMyTeamPanel::existing();
    }
    // A card's line by its name.
    static std::string line(const rt::Ref<rt::Sprite>& card, const char16_t* name) {
        const auto f = rt::as<game::display::GameTextField>(card->getChildByName(name));
        return f ? f->text().toUtf8() : "<none>";
    }
    static rt::Ref<rt::Sprite> head(const rt::Ref<rt::Sprite>& card) {
        return rt::as<rt::Sprite>(card->getChildByName(u"roleHead"));
    }
    // The requests in the order they were dispatched, so a comparison with the whole list also
    // catches an extra or a repeated one.
    std::vector<std::string> sent;
};

TEST_F(KuafuMyTeamPanelTest, TheCardsShowTheirSidesAndAMissingOpponentKeepsItsLines) {
    const std::string both = R"({"myteam": {"nickname": "Ann", "server_title": "S1:Azure", "force": 1200, "level": 40,
                                            "header": "h1"},
                                 "otherteam": {"nickname": "Bo", "server_title": "S2:Amber", "force": 900, "level": 38,
                                               "header": "h2"}})";
    auto panel = shown(both);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->stage());
    EXPECT_EQ(panel->panelName(), u"kuafuPlayoffsView");
    // What one card should show; x and scaleX belong to the portrait inside its roleHead, not to
    // the card.
    struct Side {
        rt::Ref<rt::Sprite> card;
        std::string title, name, force, level;
        double x, scaleX;
    };
    // The own portrait has scaleX -1, so it is drawn leftwards from its x of 105, while the
    // opponent's is drawn rightwards from 40. A name line is the nickname, "#" and the whole
    // server title.
    const Side sides[] = {{panel->leftteam, "Mine", "Ann#S1:Azure", "Force: 1200", "Level Lv.40", 105, -1},
                          {panel->rightteam, "Rival", "Bo#S2:Amber", "Force: 900", "Level Lv.38", 40, 1}};
    // The first pass checks the first filling and the second pass the refilling done at the end of
    // the loop body, where a portrait added instead of replaced would raise the child count to 2.
    for (int round = 0; round < 2; ++round) {
        for (const Side& s : sides) {
            SCOPED_TRACE(s.title + " round " + std::to_string(round));
            EXPECT_EQ(line(s.card, u"title"), s.title);
            EXPECT_EQ(line(s.card, u"pname"), s.name);
            // The field names don't match their content: servername carries the force line and
            // lvtxt the level, while atktxt stays empty.
            EXPECT_EQ(line(s.card, u"servername"), s.force);
            EXPECT_EQ(line(s.card, u"lvtxt"), s.level);
            EXPECT_EQ(line(s.card, u"atktxt"), "");
            const auto h = head(s.card);
            ASSERT_TRUE(h);
            // This has to stop the case on failure, since getChildAt(0) below relies on the child
            // being there.
            ASSERT_EQ(h->numChildren(), 1) << "one portrait however often the card is filled";
            const auto loader = rt::as<game::components::GameLoader>(h->getChildAt(0));
            ASSERT_TRUE(loader);
            EXPECT_DOUBLE_EQ(loader->x(), s.x);
            EXPECT_DOUBLE_EQ(loader->y(), 10);
            EXPECT_DOUBLE_EQ(loader->scaleX(), s.scaleX);
        }
        panel = shown(both);
    }

    // Without an opponent the right card takes its title only.
    panel = shown(R"({"myteam": {"nickname": "Cy", "server_title": "S3", "force": 5, "level": 2, "header": "h3"}})");
    EXPECT_EQ(line(panel->leftteam, u"pname"), "Cy#S3");
    EXPECT_EQ(line(panel->rightteam, u"title"), "Rival");
    // The pairing has no "otherteam" key, so Bo's name and portrait are still those of the
    // fillings before it.
    EXPECT_EQ(line(panel->rightteam, u"pname"), "Bo#S2:Amber");
    EXPECT_EQ(head(panel->rightteam)->numChildren(), 1);
}

TEST_F(KuafuMyTeamPanelTest, TheButtonsAskAtOnceAndThePanelStaysOpen) {
    auto panel = shown(R"({"myteam": {"nickname": "Ann"}, "otherteam": null})");
    // Gives the opening time to finish before the pointer is used on the buttons.
    advance(1000);
    input().clickOn(*panel->okBtn);
    input().clickOn(*panel->seeBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"resign", "get see"}));
    // A close started by either button would have had a second to run by now, so the stage check
    // below means something.
    advance(1000);
    EXPECT_TRUE(panel->stage());
}

}  // namespace

// The bracket's markers on their own: a team marker's frames and its escaped name link that opens
// the contestant's info panel with the slot's role, and a report marker's link that shows only
// once a battle id is set and asks for that report.
#include <gtest/gtest.h>

#include "KuafuBracketFixture.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuReportItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"

namespace {

using namespace game::module::gameUI::worldActivity::interservice;

// The fixture does the observing here: profileName() reads the contestant's panel and gives ""
// while it is closed, and sent collects the requests heard on the main channel.
class KuafuMarkersTest : public KuafuBracketFixture {};

TEST_F(KuafuMarkersTest, ATeamMarkerShowsItsStateAndOpensTheContestantOfItsSlot) {
    auto marker = rt::make<KuafuTeamItem>();
    screen->addChild(marker);
    ASSERT_TRUE(marker->teamBg());
    EXPECT_EQ(marker->teamBg()->currentFrame(), 4) << "a new marker is an empty slot";
    EXPECT_EQ(marker->nameTxt()->htmlText().toUtf8(), "");
    // The click lands on a field that holds no link yet, so it has to leave the profile closed.
    input().clickOn(*marker->nameTxt());
    EXPECT_EQ(profileName(), "") << "no name, nothing to click";

    marker->setColor();
    EXPECT_EQ(marker->teamBg()->currentFrame(), 1);
    marker->setColor(3);
    EXPECT_EQ(marker->teamBg()->currentFrame(), 3);

    // The name mixes a tag, a "#" and an "&" to separate what is escaped from what is kept: "<"
    // becomes "&lt;" and "&" becomes "&amp;", while "#" stays.
    marker->setName(u"<b>Ann</b>#S&1");
    EXPECT_EQ(marker->nameTxt()->htmlText().toUtf8(), "<a href='event:#'>&lt;b&gt;Ann&lt;/b&gt;#S&amp;1</a>")
        << "the name is shown as written, inside the link";
    input().clickOn(*marker->nameTxt());
    EXPECT_EQ(profileName(), "") << "a slot without its entry's role";

    // The profile takes its name from the role in the data, not from the marker's text, which
    // still reads "<b>Ann</b>#S&1".
    marker->data(rt::JSON::parse(R"({"round": 0, "role": {"sid": 5, "nickname": "Ann"}})"));
    input().clickOn(*marker->nameTxt());
    EXPECT_EQ(profileName(), "Ann") << "the slot's role";
    // The profile must be closed before the null role is tried, or the name left from this click
    // would hide the result.
    KuafuUserInfoPanel::existing()->closePanel();
    advance(400);

    marker->data(rt::JSON::parse(R"({"round": 0, "role": null})"));
    input().clickOn(*marker->nameTxt());
    EXPECT_EQ(profileName(), "") << "a null role opens nothing";
}

TEST_F(KuafuMarkersTest, AReportMarkerLinksItsReportOnceItHasOne) {
    auto marker = rt::make<KuafuReportItem>();
    screen->addChild(marker);
    EXPECT_EQ(marker->nameTxt()->htmlText().toUtf8(), "") << "only the image";
    EXPECT_EQ(marker->nameTxt()->x(), 40) << "right of the 43-pixel image";
    input().clickOn(*marker->nameTxt());
    EXPECT_TRUE(sent.empty());

    // Setting the id is what writes the link; its label is the fixture's bracketed text for
    // 190104.
    marker->battle_id(u"b77");
    EXPECT_EQ(marker->battle_id().toUtf8(), "b77");
    EXPECT_EQ(marker->nameTxt()->htmlText().toUtf8(), "<a href='event:#'>[190104]</a>");
    input().clickOn(*marker->nameTxt());
    // One entry in the list also shows that the click made before the id was set asked for
    // nothing.
    EXPECT_EQ(sent, (std::vector<std::string>{"report:b77"})) << "outside a panel it only asks";

    marker->setGuanjun();
    EXPECT_EQ(marker->nameTxt()->x(), 8);
    EXPECT_EQ(marker->nameTxt()->y(), 30) << "below the image";
}

}  // namespace

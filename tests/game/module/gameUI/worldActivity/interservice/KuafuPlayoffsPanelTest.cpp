// The playoffs notice: one panel reused for every opening, its introduction written on every
// start-up, its count-down text left as the layout makes it (empty).
#include <gtest/gtest.h>

#include "../../../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::module::gameUI::worldActivity::interservice::KuafuPlayoffsPanel;

class KuafuPlayoffsPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Constants::UIC_KUAFU() = rt::XML::parse(uR"(<Kuafu><playoffs><text name="introText"/>
            <text name="cooldownText"/></playoffs></Kuafu>)");
        setText("3400015", "Play-offs");
        setText("3400033", "<b>Under way</b>");
    }
};

TEST_F(KuafuPlayoffsPanelTest, EveryOpeningReusesThePanelAndRewritesTheIntroduction) {
    KuafuPlayoffsPanel::showPanel();
    advance(1000);
    const auto panel = KuafuPlayoffsPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->stage());
    EXPECT_EQ(panel->title(), u"Play-offs");
    EXPECT_EQ(panel->panelName(), u"kuafuPlayoffsView");
    EXPECT_EQ(panel->introText->htmlText(), u"<b>Under way</b>");
    EXPECT_EQ(panel->cooldownText->text(), u"") << "as the layout makes it";

    panel->introText->setHtmlText(u"changed");
    panel->closePanel();
    advance(1000);
    EXPECT_FALSE(panel->stage());
    advance(60000);
    KuafuPlayoffsPanel::showPanel();
    advance(1000);
    EXPECT_EQ(KuafuPlayoffsPanel::existing().get(), panel.get());
    EXPECT_TRUE(panel->stage());
    EXPECT_EQ(panel->introText->htmlText(), u"<b>Under way</b>");
    EXPECT_EQ(panel->cooldownText->text(), u"") << "nothing counts down";
    EXPECT_EQ(KuafuPlayoffsPanel::shown().size(), 2u);
}

}  // namespace

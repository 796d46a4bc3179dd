// The HUD's right button bar, built from content/: its gated buttons, their clicks by name path
// with the windows they open, their tips and their guide points.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "../feature/FeatureFixture.h"
#include "game/common/Constants.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/SourceDir.h"

using game::module::gameUI::RightButtonBar;
using FN = game::module::feature::FeatureName;

namespace {

// Builds the right button bar from the bundled symbols, texts and layout and checks which buttons
// appear, what a click opens and where the guide points lie. Each test first opens a set of
// features, as the bar adds a button only when its feature is open. Clicks go by name path through
// the root sprite, and the windows they ask for are recorded as strings in the fixture's ui. The
// positions given to the root and the bar in SetUp enter the stage coordinates of the last test.
class RightButtonBarTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        setStageSize(1136, 640);
        defineContentLibrary("assets/language/en/swf/LanguageImage.swf", "LanguageImage");
        // The bundled texts go into the configuration the tips are read from, so a tip can be
        // compared with the entry of its id rather than with fixed wording.
        pugi::xml_document language;
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        // Has to come before the bar is made, which takes its buttons from this layout.
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
        root = rt::make<rt::Sprite>();
        // This name is the first part of the click paths, as in "gameUI.rightButtonBar.fleet".
        root->setName(u"gameUI");
        stage()->addChild(root);
        bar = rt::make<RightButtonBar>();
        bar->setX(900);
        bar->setY(100);
        root->addChild(bar);
    }
    // Lists the children the bar really holds: a locked button is not merely hidden but absent.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < bar->numChildren(); ++i) out.push_back(bar->getChildAt(i)->name().toUtf8());
        return out;
    }

    rt::Ref<rt::Sprite> root;
    rt::Ref<RightButtonBar> bar;
};

TEST_F(RightButtonBarTest, LockedButtonsStayOutUntilTheirFeatureOpens) {
    open({}, {});
    EXPECT_TRUE(shown().empty());
    // The same bar is kept, so the button has to appear through the change of features alone.
    open({FN::FLEET_EQUIP}, {});
    EXPECT_EQ(shown(), (std::vector<std::string>{"fleet"}));
    open({FN::FLEET_EQUIP, FN::SKILL_SN, FN::ITEM_EQUIPS, FN::PARTNER_JOB, FN::ARENA}, {});
    EXPECT_EQ(shown().size(), 5u);
}

TEST_F(RightButtonBarTest, EachButtonOpensItsWindowOnItsDefaultTabAndHasItsTip) {
    open({FN::FLEET_EQUIP, FN::SKILL_SN, FN::ITEM_EQUIPS, FN::PARTNER_JOB, FN::ARENA}, {});
    struct Row {
        const char* name;
        const char* opened;
        const char* tip;
    };
    // The middle column is the recorded call with its arguments: the window, then the tab after
    // the colon, then the further ones between bars, where an empty place is an empty argument.
    // The button named "dockyard" opens the arena.
    for (const Row& r : {Row{"ability", "showSkills:navigationTab|", "040105"}, Row{"fleet", "showFleet:formationTab|true", "040104"},
                         Row{"goods", "showItem:strengthenTab||true", "040107"}, Row{"partner", "showPartners:postTab", "040106"},
                         Row{"dockyard", "showArena:arenaTab", "200200"}}) {
        SCOPED_TRACE(r.name);
        // Cleared for each row, so the comparison also shows that a click opens one window and no
        // more.
        ui->opened.clear();
        input().clickOn(rt::String::fromUtf8(std::string("gameUI.rightButtonBar.") + r.name));
        EXPECT_EQ(ui->opened, (std::vector<std::string>{r.opened}));
        auto btn = rt::as<rt::DisplayObject>(bar->getChildByName(rt::String::fromUtf8(r.name)));
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(btn)->toolTip(), config->getLanguage(rt::String::fromUtf8(r.tip)));
    }
}

TEST_F(RightButtonBarTest, GuidePointsAreStagePointsBesideTheButtons) {
    open({FN::FLEET_EQUIP, FN::SKILL_SN, FN::ITEM_EQUIPS, FN::PARTNER_JOB, FN::ARENA}, {});
    // The shift and the scale make local and stage coordinates differ, so a getter that forgot to
    // convert would fail.
    root->setX(6);
    bar->setScaleX(1.5);
    bar->setScaleY(1.5);
    auto text = [](const rt::Ref<rt::Point>& p) { return std::to_string(p->x) + "," + std::to_string(p->y); };
    // The expected stage point: the offsets of root and bar, plus the button's place in the bar
    // times 1.5. The root is not scaled, so its 6 counts as it is.
    auto at = [](double x, double y) { return std::to_string(6 + 900 + 1.5 * x) + "," + std::to_string(100 + 1.5 * y); };
    using Getter = rt::Ref<rt::Point> (RightButtonBar::*)(bool);
    struct Row {
        Getter getter;
        rt::Ref<rt::SimpleButton> btn;
    };
    for (const Row& r : {Row{&RightButtonBar::getSkillsBtnPoint, bar->abilityBtn()}, Row{&RightButtonBar::getFleetBtnPoint, bar->fleetBtn()},
                         Row{&RightButtonBar::getGoodsBtnPoint, bar->goodsBtn()}, Row{&RightButtonBar::getPartnerBtnPoint, bar->partnerBtn()},
                         Row{&RightButtonBar::getArenaBtnPoint, bar->dockyardBtn()}}) {
        SCOPED_TRACE(r.btn->name().toUtf8());
        EXPECT_EQ(text(((*bar).*r.getter)(false)), at(r.btn->x(), r.btn->y()));
        // With true the point moves 10 to the left of the button and to half its height, both
        // measured in the bar's own units and so scaled as well; with false it is the button's
        // corner.
        EXPECT_EQ(text(((*bar).*r.getter)(true)), at(r.btn->x() - 10, r.btn->y() + r.btn->height() / 2));
    }
    // The arena's point is the dockyard-named button's: the last of the column (y 220 of the
    // layout, 50 high).
    EXPECT_EQ(bar->dockyardBtn()->name(), u"dockyard");
    // Called without an argument it gives the point beside the button. In stage coordinates that
    // is 906 - 15 = 891 across and 100 + 1.5 * 245 = 467.5 down.
    EXPECT_EQ(text(bar->getArenaBtnPoint()), at(-10, 220 + 25));
}

}  // namespace

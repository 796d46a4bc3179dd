// The conversion confirmation: OK closes and then runs the caller's function, a null value keeps
// the last function, the role's spirit with its tip, and the "do not ask again" box stored only
// when the player confirms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../BuyPanelFixture.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "support/SingletonChecks.h"

using game::module::fleet::spirit::SpiritDecomposePanel;
using game::module::gameUI::setting::AutoBuySettingManager;

namespace {

static_assert(ClosedSingleton<SpiritDecomposePanel>);

// Each test goes through show() and click(), which both advance the fixture before returning, so
// assertions see the panel after an opening or closing has had time to finish. What the caller's
// function did is read from converted, and what was stored is read through askNoMore().
class SpiritDecomposePanelTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        game::common::Common::uid() = u"u42";
        const auto block = rt::XML::parse(uR"(<spiritDecompose><config width="360" height="210"/>
            <text name="titleText" property='{"x": 20, "y": 50, "width": 300, "height": 20}'/>
            <text name="spiritValueText" property='{"x": 60, "y": 80, "width": 100, "height": 20}'/>
            <button style="buyButton" name="okBtn" property='{"x": 60, "y": 150}'/>
            <button style="buyButton" name="cancelBtn" property='{"x": 200, "y": 150}'/>
            <spiritIcon property='{"x": 20, "y": 80}'/><checkBox property='{"x": 20, "y": 115}'/></spiritDecompose>)");
        game::common::Constants::UIC_GAME_UI()->appendChild(block);
        setText("1400367", "Convert");
        setText("040137", "Don't ask again");
    }
    // Shows the panel with a title and a function that records the panel's state when it runs.
    rt::Ref<SpiritDecomposePanel> show(const rt::String& title, bool withFunction = true) {
        // The title is set each time, but confirmFun is left out entirely when withFunction is
        // false. An object without that key clears the panel's function, unlike a null value,
        // which keeps it.
        auto v = rt::make<rt::DynObject>();
        v->set(u"title", title);
        if (withFunction)
            v->set(u"confirmFun", rt::makeFunction([this, title](const std::vector<rt::Value>&) {
                       // The panel is looked up when the function runs, not when it is made, so
                       // the entry records the order of events: "Sail|closed" means the panel was
                       // already down when the function was called. The title is captured by
                       // value, so a function kept for a later showing still reports the title it
                       // was made with.
                       const auto p = SpiritDecomposePanel::existing();
                       converted.push_back(title.toUtf8() + (p && p->isShow() ? "|shown" : "|closed"));
                       return rt::Value();
                   }));
        SpiritDecomposePanel::show(rt::Value(v));
        advance(1000);
        return SpiritDecomposePanel::existing();
    }
    void click(const rt::Ref<rt::DisplayObject>& target) {
        target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
    }
    // Reads the stored setting, not the tick on the box, so the two can be told apart.
    static bool askNoMore() {
        return AutoBuySettingManager::getInstance()->getAutoSetting(AutoBuySettingManager::ITEM_DECOMPOSE,
                                                                    AutoBuySettingManager::FUNCTION);
    }
    // One entry per run of the function, in order. Empty means it has not run in this test.
    std::vector<std::string> converted;
};

TEST_F(SpiritDecomposePanelTest, OkClosesAndThenRunsTheCallersFunctionCancelOnlyCloses) {
    role()->spirit = 1234;
    auto panel = show(u"<b>Cannon</b> gives 30");
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(panel->name(), u"certainWindow");
    EXPECT_EQ(panel->titleText->htmlText(), u"<b>Cannon</b> gives 30");
    EXPECT_EQ(panel->spiritValueText->text(), u"1234");
    EXPECT_FALSE(panel->spiritValueText->toolTip().isEmpty());
    click(panel->cancelBtn);
    EXPECT_FALSE(panel->isShow());
    EXPECT_TRUE(converted.empty());
    // The local reference keeps the closed panel readable.
    EXPECT_EQ(panel->titleText->text(), u"") << "emptied when taken down";

    panel = show(u"Sail");
    click(panel->okBtn);
    EXPECT_EQ(converted, std::vector<std::string>{"Sail|closed"});
    EXPECT_FALSE(panel->isShow());

    // The function from "Sail" must not survive this showing. If it did, OK would add a second
    // "Sail|closed" and the size below would be 2.
    panel = show(u"Mast", false);
    EXPECT_FALSE(panel->confirmFun);
    click(panel->okBtn);
    EXPECT_FALSE(panel->isShow()) << "OK without a function only closes";
    EXPECT_EQ(converted.size(), 1u);
}

TEST_F(SpiritDecomposePanelTest, ANullValueKeepsTheLastFunctionAndAZeroSpiritReadsZero) {
    role()->spirit = 0;
    auto panel = show(u"Anchor");
    EXPECT_EQ(panel->spiritValueText->text(), u"0");
    click(panel->cancelBtn);
    // No title arrives here, so nothing refills the text that the cancel emptied, yet the "Anchor"
    // function is still in place.
    SpiritDecomposePanel::show(rt::null);
    advance(1000);
    ASSERT_TRUE(panel->isShow());
    EXPECT_EQ(panel->titleText->text(), u"") << "the texts of the last showing, emptied by the close";
    click(panel->okBtn);
    // The cancel added nothing, so this single entry comes from the second showing.
    EXPECT_EQ(converted, std::vector<std::string>{"Anchor|closed"});
}

TEST_F(SpiritDecomposePanelTest, TheBoxTurnsTheQuestionOffOnlyWhenTheConversionIsConfirmed) {
    auto panel = show(u"Hull");
    click(panel->checkBox);
    // Without a real tick, the check after the cancel would pass without proving anything.
    ASSERT_TRUE(panel->checkBox->selected());
    click(panel->cancelBtn);
    EXPECT_FALSE(askNoMore()) << "ticked and cancelled: the next conversion still asks";

    panel = show(u"Hull");
    // The box is not clicked again, since a second click would be expected to remove the tick kept
    // from the cancelled showing.
    click(panel->okBtn);
    EXPECT_TRUE(askNoMore()) << "the box kept its tick and OK stored it";
    EXPECT_EQ(converted, std::vector<std::string>{"Hull|closed"});
}

}  // namespace

namespace {

TEST_F(SpiritDecomposePanelTest, APanelDroppedWhileShownIsHarmlessLater) {
    auto panel = show(u"Keel");
    // The test's own reference goes first. Otherwise it would keep the panel alive after the
    // singleton is dropped.
    panel = nullptr;
    rt::Singletons::drop<SpiritDecomposePanel>();
    // Changing the spirit and then advancing gives any leftover listener or timer of the dropped
    // panel a chance to run, and the last check shows that nothing created the panel anew.
    role()->spirit = 5;
    advance(1000);
    EXPECT_FALSE(SpiritDecomposePanel::exists());
}

}  // namespace

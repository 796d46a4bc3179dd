// The window recipe of docs/DEVELOPING.md ("Add a window or panel"), written out as a panel and
// driven as its test would be: built from its layout element, opened through its opener, clicked
// by name path, closed, and destroyed while its listener, timer and handed-out callback are
// still registered (run under the asan preset too).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/SinglePanel1.h"
#include "game/module/WindowFixture.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Timers.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"

namespace recipe {

// Stands for whatever keeps a callback of the view: the request layer's reply handler, a loader,
// a pay callback. The test answers them.
std::vector<std::function<void(const rt::Value&)>>& pendingReplies() {
    static std::vector<std::function<void(const rt::Value&)>> replies;
    return replies;
}

using game::common::CommonNew;

// ---- module/recipe/RecipePanel.h ----
class RecipePanel : public game::module::SinglePanel1, public rt::Singleton<RecipePanel> {
    RT_CLASS(RecipePanel, game::module::SinglePanel1)
public:
    explicit RecipePanel(Token) : SinglePanel1(u"Recipe", u"recipePanel", 300, 200) {}
    void onCreated(Token);

    static void showPanel(const rt::Value& value = rt::null) { open<RecipePanel>(value); }
    static void hidePanel() {
        if (auto p = existing()) p->closePanel();
    }

    // The layout's parts, stored by name through the class table.
    rt::Ref<game::display::GameTextField> countTxt;
    rt::Ref<rt::InteractiveObject> okBtn;

    std::vector<std::string> log;

protected:
    void startup() override;
    void reset() override;

private:
    void onOk(rt::MouseEvent& e);
    void onResize(rt::Event& e);
    void confirm();
    void onReply(const rt::Value& reply);

    game::ui::Layout _layout;
    rt::Timers _timers;
    rt::Connections _shownListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

// ---- module/recipe/RecipePanel.cpp ----
RT_DEFINE_CLASS(RecipePanel, "test.recipe.RecipePanel") {
    c.var(u"countTxt", &RecipePanel::countTxt).var(u"okBtn", &RecipePanel::okBtn);
}

void RecipePanel::onCreated(Token) {
    _layout = game::ui::Layout::of(game::common::Constants::UIC_GAME_UI(), u"recipe");
    _layout.build(*this, *this);
    _listeners.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &RecipePanel::onResize);
}

void RecipePanel::startup() {
    SinglePanel1::startup();
    if (okBtn) _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &RecipePanel::onOk);
}

void RecipePanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
    _timers.clear();
}

void RecipePanel::onOk(rt::MouseEvent&) {
    log.push_back("ok");
    _timers.after(500, this, &RecipePanel::confirm);
}

void RecipePanel::onResize(rt::Event&) { log.push_back("resize"); }

void RecipePanel::confirm() {
    log.push_back("confirm");
    pendingReplies().push_back(rt::weakly(this, &RecipePanel::onReply));
}

void RecipePanel::onReply(const rt::Value& reply) {
    log.push_back("reply");
    if (countTxt) countTxt->setText(rt::toString(reply));
}

// ---- module/recipe/Recipe.h/.cpp: the opener its callers include ----
void showRecipe() { RecipePanel::showPanel(); }

}  // namespace recipe

namespace {

using game::common::CommonNew;
using recipe::RecipePanel;

static_assert(ClosedSingleton<RecipePanel>);

class RecipeWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        recipe::pendingReplies().clear();
        testsupport::defineSymbols(R"([{"name": "recipe.Ok", "kind": "SimpleButton", "bounds": [0, 0, 60, 24]}])");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><recipe>
            <displayObject view="recipe.Ok" name="okBtn" property='{"x":120,"y":150}'/>
            <text name="countTxt" property='{"x":20,"y":40,"width":200,"height":20}'/>
          </recipe></GameUI>)");
    }
    void TearDown() override {
        recipe::pendingReplies().clear();
        WindowFixture::TearDown();
    }
    void reply(const char16_t* value) {
        for (const auto& r : recipe::pendingReplies()) r(rt::Value(value));
        recipe::pendingReplies().clear();
    }
};

TEST_F(RecipeWindowTest, BuiltFromItsLayoutOpenedClickedByNameAndClosed) {
    EXPECT_FALSE(RecipePanel::existing());
    recipe::showRecipe();
    advance(1000);
    const auto panel = RecipePanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), ui->topLayer);
    ASSERT_TRUE(panel->okBtn && panel->countTxt);
    EXPECT_EQ(panel->okBtn->name(), u"okBtn");
    EXPECT_EQ(panel->okBtn->parent(), panel);
    EXPECT_EQ(panel->countTxt->x(), 20);

    input().clickOn(u"topLayer.recipePanel.okBtn");
    advance(499);
    EXPECT_EQ(panel->log, std::vector<std::string>{"ok"});
    advance(1);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"ok", "confirm"}));
    reply(u"7");
    EXPECT_EQ(panel->countTxt->text(), u"7");

    recipe::showRecipe();
    advance(1000);
    EXPECT_EQ(RecipePanel::existing(), panel) << "one panel for the run";

    input().clickOn(*panel->closeBtn());
    advance(1000);
    EXPECT_FALSE(panel->parent());

    panel->log.clear();
    recipe::showRecipe();
    advance(1000);
    input().clickOn(u"topLayer.recipePanel.okBtn");
    advance(500);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"ok", "confirm"})) << "shown again, one listener and one timer";
}

TEST_F(RecipeWindowTest, DestroyedWhileItsListenerTimerAndCallbackAreRegistered) {
    recipe::showRecipe();
    advance(1000);
    input().clickOn(u"topLayer.recipePanel.okBtn");  // a reply callback is handed out
    advance(500);
    input().clickOn(u"topLayer.recipePanel.okBtn");  // and a timer is pending
    advance(100);
    ASSERT_EQ(recipe::pendingReplies().size(), 1u);
    {
        const auto panel = RecipePanel::existing();
        ASSERT_TRUE(panel);
        CommonNew::onStageResizeDispatchEvent();
        EXPECT_EQ(panel->log, (std::vector<std::string>{"ok", "confirm", "ok", "resize"}));
        panel->parent()->removeChild(panel);
    }
    rt::Singletons::drop<RecipePanel>();
    EXPECT_FALSE(RecipePanel::existing());

    advance(1000);
    CommonNew::onStageResizeDispatchEvent();
    reply(u"late");  // calls nothing: the panel is gone
}

}  // namespace

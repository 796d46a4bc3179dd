/*
 * Builds the world a reward test runs in and records what the feedback queue then starts. SetUp
 * prepares the stage, symbols, layout and texts, hangs a HUD on the UI manager and starts the log
 * last, so a test begins with its recording at hand. Changes come from change(), go into the
 * queue, and are read back through lines(). Much of the state sits behind static accessors and
 * singletons, so a test wanting a second fresh run resets those and calls SetUp again.
 */
#pragma once
// The reward feedback's tests: a 960 x 640 web stage with the real UI manager, a HUD with its
// real role panel and right button bar, the result views' layout (padding 5, gap 4), their
// skins and texts, and the started entries as "feedback:..." lines (support/FeedbackLog.h).
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/model/FeatureModelLocator.h"
#include "game/vo/common/ResourceResultVO.h"
#include "rt/Array.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/FeedbackLog.h"
#include "support/UiFixture.h"

namespace testsupport {

class ResultFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        setStageSize(960, 640);
        // The names must match the layout below, which asks for ResultBg and the four icons by
        // name. TaskOver gets 30 frames so that the banner can be observed both part way through
        // and after its end.
        defineSymbols(R"([{"name": "ResultBg", "kind": "BitmapData", "size": [40, 30]},
                          {"name": "RightIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "ErrorIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "WarningIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "HelpIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "UI.Btn.closbtn11", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]},
                          {"name": "gameUI.view.TaskOver", "kind": "MovieClip", "frames": 30, "bounds": [0, 0, 200, 60]}])");
        // The accessor returns a reference, so this swaps the shared layout before a test creates
        // strips or panels from it. Attributes holding JSON are single-quoted so that its double
        // quotes need no escaping.
        game::common::Constants::UIC_MAIN_UI() = rt::XML::parse(uR"(<MainUI>
            <resultItem padding="5" gap="4">
              <resources property='{"x": 0}' nameStyle='{"color": 65280}' gameLoadProperty='{"alpha": 1}' height="26"/>
              <props height="46"/>
              <partners gameLoadProperty='{"alpha": 1}'/>
              <ships height="48"/>
              <tips property='{"x": 0}' height="28" rightIconView="RightIcon" errorIconView="ErrorIcon"
                    warningIconView="WarningIcon" helpIconView="HelpIcon"/>
              <bg data="ResultBg" property='{"x": 10, "y": 10, "w": 20, "h": 10}'/>
            </resultItem>
            <equipmentResultItem padding="5" gap="4">
              <nameTxt property='{"x": 70, "y": 16, "textColor": 65280}'/>
              <toUseTxt property='{"x": 70, "y": 42}'/>
              <props height="72"/>
              <bg data="ResultBg" property='{"x": 10, "y": 10, "w": 20, "h": 10}'/>
            </equipmentResultItem>
            <resultItemNotifyTipPanel padding="5" gap="4">
              <text name="nameTxt" property='{"x": 70, "y": 16}'/>
              <text name="toUseTxt" property='{"x": 70, "y": 42}'/>
              <props height="72"/>
              <bg data="ResultBg" property='{"x": 10, "y": 10, "w": 20, "h": 10}'/>
            </resultItemNotifyTipPanel>
            <resultItemMiracleNotifyTipPanel padding="5" gap="4">
              <text name="nameTxt" property='{"x": 70, "y": 16}'/>
              <text name="toUseTxt" property='{"x": 70, "y": 42}'/>
              <props height="72"/>
              <bg data="ResultBg" property='{"x": 10, "y": 10, "w": 20, "h": 10}'/>
            </resultItemMiracleNotifyTipPanel>
          </MainUI>)");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200232", "[{0}]"}, {"041507", "Equip"}, {"041508", "New: "}, {"041510", "Open"},
                 {"1200018", "Synthesize"}, {"1200019", "Fragment ready"}, {"1200023", "Miracle found"},
                 {"1200024", "View"}})
            setText(id, text);
        // The parts are made before the HUD is attached, so code that reaches it through
        // ui->gameUI finds them in place.
        hud = rt::make<FakeGameUI>();
        hud->makeParts();
        ui->gameUI = hud;
        feedback = std::make_unique<FeedbackLog>();
    }

    // Shows the features of these ids.
    static void showFeatures(std::initializer_list<int> ids) {
        // A new list replaces the old one, so ids from an earlier call are no longer shown.
        auto shows = rt::make<rt::Array>();
        for (int id : ids) shows->push(rt::Value(id));
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    // The action is left as constructed, which lets tests see whether the queue fills it in.
    static rt::Ref<game::vo::common::ResourceResultVO> change(const char16_t* type, bool isAdd, double id = 0,
                                                              const char16_t* title = u"t") {
        auto c = rt::make<game::vo::common::ResourceResultVO>();
        c->type = type;
        c->is_add = isAdd;
        c->id = id;
        c->amount = 1;
        c->title = title;
        return c;
    }
    // Needs SetUp to have run. The reference is into the current log, so it must not be kept
    // across another SetUp, which replaces that log.
    const std::vector<std::string>& lines() const { return feedback->lines; }

    // Shared with ui->gameUI: tests read targets here from the same HUD the UI manager holds.
    rt::Ref<FakeGameUI> hud;
    std::unique_ptr<FeedbackLog> feedback;
};

}  // namespace testsupport

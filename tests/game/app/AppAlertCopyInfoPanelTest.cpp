// The new-version alert on the launcher's library: its fields and download line, the notice by
// platform (hidden on iOS; on Android underlined, and a click opens the download page and
// quits at the next deactivation), its place, and OK before it leaves the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/AppAlertCopyInfoPanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "rt/Capabilities.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/NativeApplication.h"
#include "rt/Navigate.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppAlertCopyInfoPanel;
using game::common::AppConfig;
using game::common::CommonNew;

// Each test sets the platform with show() and reads the panel back through existing(), the shared
// instance that showPanel() fills. oks and okParent are written by the OK callback and read once
// the click has been dispatched.
class AppAlertCopyInfoPanelTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        CommonNew::setLanguage(u"en");
        // The width also stands as a literal in the centring check of OkRunsBeforeThePanelLeaves,
        // so the two have to change together.
        AppConfig::APP_STAGE_WIDTH() = 1136;
        AppConfig::APP_STAGE_HEIGHT() = 640;
        AppConfig::APP_LOADING_SCALE() = 0;
    }
    void TearDown() override {
        // The panel may not exist, or may already have left the stage on OK, so both are checked
        // before it is removed.
        if (auto p = AppAlertCopyInfoPanel::existing(); p && p->parent()) p->parent()->removeChild(p);
        SymbolFixture::TearDown();
    }
    // The version string is set before showPanel() runs, because the notice is expected to follow
    // the platform named there. The callback captures the fixture, so a click must come while the
    // test is still running.
    void show(const char16_t* version) {
        rt::Capabilities::setVersion(version);
        AppAlertCopyInfoPanel::showPanel(u"1.0.0", u"9.9.9", u"<font color='#ff0000'>home</font>", [this] {
            // Whether the panel still has a parent can only be seen inside the callback; once the
            // click returns, it is gone either way.
            okParent = AppAlertCopyInfoPanel::existing()->parent() != nullptr;
            ++oks;
        }, rt::Stage::getInstance(), u"http://up.example/app?1");
    }
    int oks = 0;
    bool okParent = false;
};

TEST_F(AppAlertCopyInfoPanelTest, FieldsAndNoticeByPlatform) {
    struct Row {
        const char16_t* version;
        bool visible;
        bool underlined;
        // Covers both effects of a click: the page being opened, and the exit request at the next
        // deactivation.
        bool opens;
    } rows[] = {{u"IOS 12", false, false, false}, {u"AND 4,0", true, true, true}, {u"LNX 11", true, false, false}};
    for (const Row& r : rows) {
        // Each row needs a panel built for its own platform, so the singletons are dropped and
        // SetUp() is called by hand. The framework calls SetUp() and TearDown() once more around
        // the whole test, so both must bear being run twice in a row.
        rt::Singletons::reset();
        SetUp();
        show(r.version);
        auto p = AppAlertCopyInfoPanel::existing();
        ASSERT_NE(p, nullptr);
        const std::string what = rt::String(r.version).toUtf8();
        EXPECT_EQ(p->nowCopyInforTxt()->text(), u"1.0.0");
        EXPECT_EQ(p->newCopyInforTxt()->text(), u"9.9.9");
        // The download line is passed in as markup, and text() is expected to give only the word
        // inside the font tag.
        EXPECT_EQ(p->downInfor()->text(), u"home") << what;
        EXPECT_EQ(p->woringtxt()->visible(), r.visible) << what;
        EXPECT_FALSE(p->woringtxt()->selectable());
        auto format = p->woringtxt()->getTextFormat();
        // The underline setting is optional, and an unset one counts as not underlined.
        EXPECT_EQ(format->underline.value_or(false), r.underlined) << what;
        // The event goes straight to the field rather than through the stage's input, so it
        // arrives even where the notice is hidden, and the iOS row also proves that nothing opens.
        p->woringtxt()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(rt::Navigation::records().size(), r.opens ? 1u : 0u) << what;
        // In the rows that open no page, this shows that a deactivation alone does not ask for an
        // exit.
        rt::NativeApplication::getInstance()->deactivate();
        EXPECT_EQ(rt::NativeApplication::getInstance()->exitRequested(), r.opens) << what;
        if (r.opens) {
            EXPECT_EQ(rt::Navigation::records()[0].url, u"http://up.example/app?1");
        }
        TearDown();
    }
}

TEST_F(AppAlertCopyInfoPanelTest, OkRunsBeforeThePanelLeaves) {
    show(u"LNX 11");
    auto p = AppAlertCopyInfoPanel::existing();
    // Half of the width left over lies on each side: a panel 500 wide would stand at 318.
    EXPECT_EQ(p->x(), (1136 - p->width()) / 2);
    p->okBtn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(okParent);
    EXPECT_EQ(p->parent(), nullptr);
    show(u"LNX 11");
    EXPECT_EQ(AppAlertCopyInfoPanel::existing(), p) << "one panel, shown again";
    EXPECT_NE(p->parent(), nullptr);
}

TEST_F(AppAlertCopyInfoPanelTest, WithoutArtItStandsAtTen) {
    // Replaces the en of SetUp() before the panel is first shown; x is then the fixed 10 and not
    // the centred value.
    CommonNew::setLanguage(u"kr");
    show(u"LNX 11");
    EXPECT_EQ(AppAlertCopyInfoPanel::existing()->x(), 10);
}

}  // namespace

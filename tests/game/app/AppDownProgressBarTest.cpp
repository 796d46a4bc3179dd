// The download progress panel on the launcher's library and the manual clock: its formatting
// (time left, speed and sizes, percentages and bar frames at the edges), the 50 ms throttle,
// the file name on tap, and reset.
#include <gtest/gtest.h>

#include <string>

#include "assets/Symbols.h"
#include "game/app/AppDownProgressBar.h"
#include "game/app/AppLanguageIndex.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/ProgressEvent.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppDownProgressBar;

// Sizes are counted in steps of 1024, so 512 KiB reads as 0.50m in the expected lines.
constexpr double KiB = 1024;
constexpr double MiB = 1024 * 1024;

// Tests feed the bar through update(), move the manual clock with advance(), and read the result
// from the skin's children with field() and frame(). The order of clock steps and updates matters,
// because updates are throttled and the speed is sampled by a timer.
class AppDownProgressBarTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        game::common::CommonNew::setLanguage(u"en");
        bar_ = rt::make<AppDownProgressBar>();
        rt::Stage::getInstance()->addChild(bar_);
    }
    void TearDown() override {
        // reset() already takes the bar off the stage, so it may have no parent here.
        if (bar_->parent()) bar_->parent()->removeChild(bar_);
        bar_ = nullptr;
        SymbolFixture::TearDown();
    }

    // The names are the instance names inside the skin and must match it letter for letter, odd
    // spellings such as dwonProgerssBar included.
    std::string field(const char16_t* name) const {
        return assets::Symbols::requireChild<rt::TextField>(bar_->mainmc(), name)->text().toUtf8();
    }
    int frame(const char16_t* name) const {
        return assets::Symbols::requireChild<rt::MovieClip>(bar_->mainmc(), name)->currentFrame();
    }
    // loaded and total belong to the current file, downPart is the bytes of the list done before
    // it, and listTotal is the size of the whole list. With 150 of 300 loaded, 100 before and 1000
    // listed, the list stands at 25%.
    void update(double loaded, double total, double downPart, double listTotal,
                const char* entry = R"({"url": "assets/img/story/12.jpg"})") {
        rt::ProgressEvent e(rt::ProgressEvent::PROGRESS, false, false, loaded, total);
        bar_->setProgress(e, downPart, listTotal, testsupport::json(entry));
    }

    rt::Ref<AppDownProgressBar> bar_;
};

TEST_F(AppDownProgressBarTest, BuildsOnTheSkinWithItsTitles) {
    EXPECT_EQ(field(u"lefttimeTitle"), bar_->leftTitle().toUtf8());
    EXPECT_EQ(field(u"spedTitle"), bar_->spedTitle().toUtf8());
    // An error text would pass the two comparisons above as well, since the field and the getter
    // would still agree.
    EXPECT_NE(bar_->leftTitle().toUtf8().rfind("error:", 0), 0u);
    EXPECT_EQ(field(u"progressTxt"), "");
    EXPECT_FALSE(assets::Symbols::requireChild<rt::TextField>(bar_->mainmc(), u"loadName")->visible());

    bar_->start();
    EXPECT_EQ(field(u"apkTitleVersion"), game::app::AppLanguageIndex::getInstance()->getLanguageMcByKey(u"resload").toUtf8());
    EXPECT_EQ(field(u"progressTxt"), "0%");
    // The number has to be set before start(true), which puts it after the update title.
    game::common::AppConfig::APP_NEW_VERSION_NUMBER() = u"2.1.0";
    bar_->start(true);
    EXPECT_EQ(field(u"apkTitleVersion"),
              game::app::AppLanguageIndex::getInstance()->getLanguageMcByKey(u"update").toUtf8() + "2.1.0");
}

// Time left and speed line after the speed has been sampled: the bytes done before the first
// tick over the seconds since start give the speed.
TEST_F(AppDownProgressBarTest, FormatsTimeLeftAndSpeed) {
    struct Row {
        double done;      // bytes done when sampled
        int seconds;      // seconds since start at the sample
        double total;     // bytes of the list
        const char* left;
        const char* sped;
    };
    // In the first row 512 KiB in one second gives 512 k/s, and the 650 * 512 KiB still missing
    // take 650 seconds, or 10:50. In the fourth, 1.5 MiB in three seconds gives the same speed,
    // and 18.5 MiB remain, or 37 seconds. Hours and minutes appear only when needed, and a
    // negative remainder shows as 00.
    const Row rows[] = {
        {512 * KiB, 1, 512 * KiB + 650 * 512 * KiB, "10:50", "512 k/s (0.50m / 325.50m)"},
        {512 * KiB, 1, 512 * KiB + 3725 * 512 * KiB, "1:02:05", "512 k/s (0.50m / 1863.00m)"},
        {512 * KiB, 1, 512 * KiB + 5 * 512 * KiB, "05", "512 k/s (0.50m / 3.00m)"},
        {1.5 * MiB, 3, 20 * MiB, "37", "512 k/s (1.50m / 20.00m)"},
        {1.5 * MiB, 3, 1 * MiB, "00", "512 k/s (1.50m / 1.00m)"},  // more done than listed
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sped);
        bar_->start();
        advance(60);
        update(r.done, r.done, 0, r.total);
        // With the 60 ms before the first update, this brings the clock to exactly r.seconds after
        // start(), the span the speed is divided by.
        advance(r.seconds * 1000 - 60);
        advance(60);
        // The same byte counts again, so that the lines are written with the speed sampled in
        // between.
        update(r.done, r.done, 0, r.total);
        EXPECT_EQ(field(u"lefttime"), r.left);
        EXPECT_EQ(field(u"sped"), r.sped);
        bar_->reset();
        // reset() removed the bar from the stage, and the next row needs it there.
        rt::Stage::getInstance()->addChild(bar_);
    }
}

TEST_F(AppDownProgressBarTest, BeforeTheFirstSampleTheTimeLeftIsUnknown) {
    bar_->start();
    advance(60);
    // Only 60 ms have passed, so no speed is known, yet the percentage needs none: 100 of 400 is
    // 25%. Sizes are cut and not rounded, as 100 KiB is 0.0976 MiB and shows as 0.09m.
    update(100 * KiB, 200 * KiB, 0, 400 * KiB);
    EXPECT_EQ(field(u"lefttime"), "--");
    EXPECT_EQ(field(u"sped"), "0 k/s (0.09m / 0.39m)");
    EXPECT_EQ(field(u"progressTxt"), "25%");
}

// Percentages and frames at the edges: a list of total 0, more bytes than listed, a file
// without a known size, and the one-file list whose own total is the list's.
TEST_F(AppDownProgressBarTest, KeepsPercentagesAndFramesInRange) {
    struct Row {
        double loaded, total, downPart, listTotal;
        const char* pct;
        int down, up;
    };
    // In the second row 400 + 500 of 600 is held at 100%, and in the third 100 + 50 of 400 is
    // 37.5, rounded up to 38. Frames begin at 1, so 0% still gives frame 1. In the last row the
    // upper bar stands at 13 although the file itself is half loaded.
    const Row rows[] = {
        {50, 100, 0, 0, "0%", 1, 1},
        {500, 500, 400, 600, "100%", 100, 100},
        {50, 0, 100, 400, "38%", 38, 1},
        {300, 1000, 0, 1000, "30%", 30, 30},
        {150, 300, 100, 1000, "25%", 25, 13},
    };
    bar_->start();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pct);
        // Longer than the throttle; a dropped update would leave the previous row's values on the
        // skin.
        advance(60);
        update(r.loaded, r.total, r.downPart, r.listTotal);
        EXPECT_EQ(field(u"progressTxt"), r.pct);
        EXPECT_EQ(frame(u"dwonProgerssBar"), r.down);
        EXPECT_EQ(frame(u"upProgerssBar"), r.up);
    }
}

TEST_F(AppDownProgressBarTest, DropsUpdatesCloserThanFiftyMilliseconds) {
    bar_->start();
    advance(60);
    update(100, 1000, 0, 1000);
    advance(30);
    // Comes 30 ms after the accepted update and is dropped whole: percentage, frame and file name
    // all stay.
    update(900, 1000, 0, 1000, R"({"url": "assets/img/story/13.jpg"})");
    EXPECT_EQ(field(u"progressTxt"), "10%");
    EXPECT_EQ(frame(u"dwonProgerssBar"), 10);
    EXPECT_EQ(field(u"loadName"), "12.jpg");
    // Makes exactly 50 ms since the accepted update, which is enough. The dropped one does not
    // restart the wait, or only 20 ms would count here.
    advance(20);
    update(900, 1000, 0, 1000, R"({"url": "assets/img/story/13.jpg"})");
    EXPECT_EQ(field(u"progressTxt"), "90%");
}

TEST_F(AppDownProgressBarTest, ShowsTheFileNameOnTapAndResetsOffTheStage) {
    bar_->start();
    advance(60);
    update(100, 1000, 0, 1000);
    auto name = assets::Symbols::requireChild<rt::TextField>(bar_->mainmc(), u"loadName");
    EXPECT_FALSE(name->visible());
    // The name was filled in by the update; the tap only makes it visible.
    rt::Stage::getInstance()->input().clickOn(*assets::Symbols::requireChild<rt::MovieClip>(bar_->mainmc(), u"dwonProgerssBar"));
    EXPECT_TRUE(name->visible());
    EXPECT_EQ(field(u"loadName"), "12.jpg");

    advance(1000);
    EXPECT_GT(bar_->speed(), 0);
    bar_->reset();
    EXPECT_EQ(bar_->parent(), nullptr);
    EXPECT_FALSE(name->visible());
    EXPECT_EQ(field(u"progressTxt"), "0%");
    EXPECT_EQ(frame(u"dwonProgerssBar"), 1);
    // reset() leaves the last speed in place. The larger byte count that follows is there so that
    // a further sample would show as a changed speed.
    const double sampled = bar_->speed();
    update(900, 1000, 0, 1000);
    advance(3000);  // the timer stopped: no further samples
    EXPECT_EQ(bar_->speed(), sampled);
}

}  // namespace

/*
 * Turns download progress into two bars and their texts. start sets the title, notes the time and
 * runs the timer. setProgress stores the bytes done, onTimer divides them by the time since start,
 * and the next accepted setProgress shows that speed. The two work together only through _downData
 * and _speed. reset takes the panel off its parent and stops the timer.
 */
#include "game/app/AppDownProgressBar.h"

#include <algorithm>
#include <cmath>

#include "assets/Symbols.h"
#include "com/norrik/utils/MyDateFormat.h"
#include "com/norrik/utils/MyNumber.h"
#include "com/norrik/utils/MyString.h"
#include "game/app/AppLanguageIndex.h"
#include "game/common/AppConfig.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/ProgressEvent.h"
#include "rt/TextField.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Timing.h"

namespace game::app {

using com::norrik::utils::MyDateFormat;
using com::norrik::utils::MyNumber;
using com::norrik::utils::MyString;

RT_DEFINE_CLASS(AppDownProgressBar, "game.app.AppDownProgressBar") {}

namespace {

rt::String number(double v) { return rt::toString(rt::Value(v)); }

rt::String text(const rt::String& key) { return AppLanguageIndex::getInstance()->getLanguageMcByKey(key); }

rt::String megabytes(double bytes) {
    // Cut to two decimals and padded with zeros: 1572864 bytes are 1.5 MiB and give "1.50".
    return MyString::addZeroFromDecimals(2, MyNumber::myFloor(bytes / 1024 / 1024, 2));
}

}  // namespace

AppDownProgressBar::AppDownProgressBar() {
    _leftTitle = u"";
    _spedTitle = u"";
    mainmc_ = assets::Symbols::create<rt::MovieClip>(SKIN);
    if (!mainmc_) throw rt::Error(rt::String(u"AppDownProgressBar: no symbol ") + SKIN);
    mainmc_->setName(u"mainmc");
    addChild(mainmc_);
    downProgressMc_ = assets::Symbols::requireChild<rt::MovieClip>(mainmc_, u"dwonProgerssBar");
    upProgressMc_ = assets::Symbols::requireChild<rt::MovieClip>(mainmc_, u"upProgerssBar");
    listeners_.on(*downProgressMc_, rt::MouseEvent::CLICK, this, &AppDownProgressBar::showLoadName);
    _leftTitle = text(u"leftPart");
    assets::Symbols::requireChild<rt::TextField>(mainmc_, u"lefttimeTitle")->setText(_leftTitle);
    _spedTitle = text(u"sped");
    assets::Symbols::requireChild<rt::TextField>(mainmc_, u"spedTitle")->setText(_spedTitle);
    progressTxt_ = assets::Symbols::requireChild<rt::TextField>(mainmc_, u"progressTxt");
    leftTxt_ = assets::Symbols::requireChild<rt::TextField>(mainmc_, u"lefttime");
    spedTxt_ = assets::Symbols::requireChild<rt::TextField>(mainmc_, u"sped");
    progressTxt_->setText(u"");
    downProgressMc_->gotoAndStop(rt::Value(1.0));
    upProgressMc_->gotoAndStop(rt::Value(1.0));
    _loadName = assets::Symbols::requireChild<rt::TextField>(mainmc_, u"loadName");
    _loadName->setVisible(false);
    // The throttle counts from here, so progress within the first 50 ms after construction is
    // dropped too.
    _preTime = rt::getTimer();
}

AppDownProgressBar::~AppDownProgressBar() {
    // The timer's listener points at this panel, so the timer is stopped along with it.
    if (_speedTimer) _speedTimer->reset();
}

void AppDownProgressBar::start(bool isApk) {
    auto title = assets::Symbols::requireChild<rt::TextField>(mainmc_, u"apkTitleVersion");
    if (isApk)
        title->setText(text(u"update") + game::common::AppConfig::APP_NEW_VERSION_NUMBER());
    else
        title->setText(text(u"resload"));
    progressTxt_->setText(u"0%");
    downProgressMc_->gotoAndStop(rt::Value(1.0));
    upProgressMc_->gotoAndStop(rt::Value(1.0));
    // Made once and reused, so a second start adds no second listener. The repeat count 0 lets it
    // tick until it is reset.
    if (!_speedTimer) {
        _speedTimer = rt::make<rt::Timer>(SPEED_SAMPLE_MS, 0);
        listeners_.on(*_speedTimer, rt::TimerEvent::TIMER, this, &AppDownProgressBar::onTimer);
    }
    _startTime = rt::getTimer();
    _speedTimer->start();
}

void AppDownProgressBar::onTimer(rt::Event&) {
    const int elapsed = rt::getTimer() - _startTime;
    // Bytes to KiB, milliseconds to seconds: 2097152 bytes after 4000 ms are 2048 / 4 = 512 KiB/s.
    // The test keeps a zero time out of the division.
    if (elapsed > 0) _speed = _downData / 1024 / (elapsed / 1000.0);
}

void AppDownProgressBar::toFrame(const rt::Ref<rt::MovieClip>& bar, double value) {
    const double frames = bar->totalFrames();
    // Frames count from 1, so 0 % stands on frame 1 and 37.2 goes to frame 38 if the bar has that
    // many. The inner max keeps clamp's upper bound from falling below its lower one.
    bar->gotoAndStop(rt::Value(std::clamp(std::ceil(value), 1.0, std::max(1.0, frames))));
}

void AppDownProgressBar::setProgress(const rt::ProgressEvent& event, double downPart, double listTotal,
                                     const rt::Value& loadObj) {
    _nowLoadObj = loadObj;
    const int now = rt::getTimer();
    // A dropped update leaves _downData alone as well, so the speed is sampled from the last
    // accepted one.
    if (now - _preTime < THROTTLE_MS) return;
    _preTime = now;
    _downData = downPart + event.bytesLoaded;
    // A list without a known total shows 0 %; sizes listed below the real ones stop at 100 %.
    const double pct = listTotal > 0 ? std::clamp(_downData / listTotal * 100, 0.0, 100.0) : 0.0;
    toFrame(downProgressMc_, pct);
    progressTxt_->setText(number(std::ceil(pct)) + u"%");
    double second = pct;
    // When the current file is not the size of the whole list, its own percentage is scaled by the
    // overall one: a file half done at 40 % overall gives 50 * 40 / 100 = 20. With equal sizes
    // both bars show the same value.
    if (event.bytesTotal != listTotal)
        second = event.bytesTotal > 0 ? std::clamp(event.bytesLoaded / event.bytesTotal * 100, 0.0, 100.0) * pct / 100
                                      : 0.0;
    toFrame(upProgressMc_, std::ceil(second));
    if (_speed > 0) {
        // KiB left divided by KiB/s gives seconds: 10485760 bytes at 512 KiB/s are 10240 / 512 =
        // 20. The max keeps a list that outgrew its listed size at 0.
        const double left = std::max(0.0, listTotal - _downData) / 1024 / _speed;
        // The limit is tested before the cast, because converting a double too large for the
        // integer type is undefined.
        leftTxt_->setText(leftTimeText(left < 4294967295.0 ? static_cast<std::uint32_t>(left) : 4294967295u));
    } else {
        leftTxt_->setText(u"--");
    }
    spedTxt_->setText(speedText(_speed, _downData, listTotal));
    rt::String url;
    if (loadObj.isObject() && rt::hasProperty(*loadObj.asObject(), u"url"))
        url = rt::toString(rt::getProperty(*loadObj.asObject(), u"url"));
    // Without a "/" lastIndexOf gives -1, so the text is taken from 0, whole; "res/ui/a.swf" gives
    // "a.swf". The name is written even while hidden, so a tap shows the current file.
    _loadName->setText(url.isNull() ? rt::String(u"") : url.substring(url.lastIndexOf(u"/") + 1));
}

void AppDownProgressBar::reset() {
    progressTxt_->setText(u"0%");
    // Hidden again, so the next list needs its own tap to show the name.
    _loadName->setVisible(false);
    downProgressMc_->gotoAndStop(rt::Value(1.0));
    upProgressMc_->gotoAndStop(rt::Value(1.0));
    if (parent()) parent()->removeChild(this);
    if (_speedTimer) _speedTimer->reset();
}

void AppDownProgressBar::showLoadName(rt::Event&) { _loadName->setVisible(true); }

rt::String AppDownProgressBar::leftTimeText(std::uint32_t seconds) {
    // The formatter gets a signed number, so larger counts are capped at the signed maximum
    // instead of turning negative.
    const auto s = static_cast<std::int32_t>(std::min<std::uint32_t>(seconds, 0x7fffffff));
    return MyDateFormat::getTimeStringBySecond(s, u":", u":", u"", true);
}

rt::String AppDownProgressBar::speedText(double speedKiB, double doneBytes, double totalBytes) {
    return number(std::floor(speedKiB)) + u" k/s (" + megabytes(doneBytes) + u"m" + u" / " + megabytes(totalBytes) +
           u"m" + u")";
}

}  // namespace game::app

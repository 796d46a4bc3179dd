/*
 * Shows bulletins one at a time in a masked strip, moving each text down out of view and the next
 * one in from above. A change of the model's bulletin property delivers the block; from there a
 * timer, the leaving slide, the text change and the entering slide follow one another, each step
 * starting the next. Pointer handlers pause and resume this loop through announceStatus, which the
 * timer and slide callbacks check before going on. Leaving the stage drops the binding, timer and
 * tween, and coming back restores the binding.
 */
#include "game/module/gameUI/chatnew/announcement/Announcement.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "game/vo/main/BulletinVO.h"
#include "game/vo/main/ChatNewVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenLite.h"

namespace game::module::gameUI::chatnew::announcement {

RT_DEFINE_CLASS(Announcement, "game.module.gameUI.chatnew.announcement.Announcement") {
    c.var(u"tipLine", &Announcement::tipLine)
        .var(u"announcementTip", &Announcement::announcementTip)
        .var(u"announcementText", &Announcement::announcementText)
        .var(u"titleText", &Announcement::titleText)
        .constructible();
}

namespace {

constexpr const char16_t* TIP = u"200849";

}  // namespace

Announcement::Announcement() {
    // 1.
    _announceShape = rt::make<rt::Shape>();
    // 2. the layout's parts
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/announcement");
    // Has to come before the rest of the constructor, which uses announcementText and
    // announcementTip without a null check.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    const auto config = layout.entry(u"config");
    _shapeWidth = rt::toNumber(rt::Value(config.key(u"shapeWidth")));
    // The negated test also catches NaN, which a plain "< 0" would let through.
    if (!(_shapeWidth >= 0)) _shapeWidth = 0;
    _shapeHeight = config.integer(u"shapeHeight");
    // 3. the app build's width
    if (common::AppConfig::isApp()) {
        const double guss = common::AppConfig::guss() > 0 ? common::AppConfig::guss() : 1;
        // 60% of the stage width, divided by the app scale: a stage of 1000 with guss 2 gives 300.
        // A guss of 0 or less counts as 1, so the division stays valid.
        announcementTextAPPWidth = rt::toUint32(common::CommonNew::gameStageWidth() * 0.6 / guss);
        announcementText->setWidth(announcementTextAPPWidth);
    }
    // The scrolling text is a label: the tip icon lies under it where the app build's text is
    // wider than the layout's strip, and the strip itself takes the pointer over it.
    announcementText->setMouseEnabled(false);
    // 4. the bulletin block, from its next change on
    bind(false);
    // 5. the pointer and the tip icon
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &Announcement::announcementMouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &Announcement::announcementMouseOutHandler);
    _listeners.on(*announcementTip, rt::MouseEvent::CLICK, this, &Announcement::tipHandler);
    utils::ToolTipUtil::getInstance(announcementTip)->setToolTip(common::lang(TIP));
    // 6. the app build's maintenance notice: the bar among the main clip's children, by its type
    if (common::AppConfig::isApp()) {
        const auto& main = common::CommonNew::mainMc();
        for (std::int32_t i = 0; main && i < main->numChildren(); ++i) {
            // The search stops at the first bar found; without a bar, or when its text is null, no
            // maintenance listener is added.
            if (auto bar = rt::as<BottomToolsBar>(main->getChildAt(i))) {
                _maintainTimeText = bar->_maintainTimeText;
                if (_maintainTimeText)
                    _listeners.on(*_maintainTimeText, rt::Event::CHANGE, this, &Announcement::SevisInfoChange);
                break;
            }
        }
    }
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &Announcement::onStage);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &Announcement::onStage);
}

// Does nothing while a binding exists. The constructor has already bound, so the first
// ADDED_TO_STAGE adds no second setter; only after stop() does bind(true) take effect.
void Announcement::bind(bool applyNow) {
    if (_bindings.size() > 0) return;
    _bindings.setter(model::MainModelLocator::getInstance()->chatNewVO, u"bulletin", this, &Announcement::setBulletin,
                     applyNow);
}

// Killing the tween keeps its completion callback from restarting the loop off stage. The id goes
// back to 0 because resting() and announcementEvent() read 0 as no timer.
void Announcement::stop() {
    _bindings.clear();
    _timers.clear();
    _announceTimeoutId = 0;
    _removeAnnounceTween.kill();
    _removeAnnounceTween = nullptr;
}

void Announcement::onStage(rt::Event& e) {
    // Only this object's own arrival or removal counts, not an event targeted at a child.
    if (e.target() != this) return;
    if (e.type() == rt::Event::REMOVED_FROM_STAGE) {
        stop();
        return;
    }
    // Back on the stage after a removal: the block held now, and its changes from here on.
    bind(true);
}

// Builds the mask that hides the text above and below the strip while it slides. Clearing the
// graphics first lets a repeated call redraw the rectangle instead of adding to it.
void Announcement::init() {
    _announceShape->setName(u"announceShape");
    addChild(_announceShape);
    announcementText->setMask(_announceShape);
    auto g = _announceShape->graphics();
    g->clear();
    g->beginFill(0xFFCC00, 1);
    g->drawRect(0, 1, common::AppConfig::isApp() ? static_cast<double>(announcementTextAPPWidth) : _shapeWidth,
                _shapeHeight);
    g->endFill();
}

// The y at which the text stands still, as an offset from this object's own y. With y() at 32 and
// announceY at 30 it is 2; before the chat exists, 2 is subtracted instead. It is computed anew
// for each slide, so a moved strip is followed.
double Announcement::restLine() const {
    const std::int32_t announceY = ChatNew::exists() ? ChatNew::getInstance()->announceY() : 2;
    return y() - announceY;
}

bool Announcement::resting() const { return _announceTimeoutId != 0 && _timers.pending(_announceTimeoutId); }

bool Announcement::sliding() const { return _removeAnnounceTween && !_removeAnnounceTween->finishedRunning(); }

std::size_t Announcement::count() const {
    if (!_bulletinSimpleVO || !_bulletinSimpleVO->bulletins) return 0;
    // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    return static_cast<std::size_t>(std::max(0, _bulletinSimpleVO->bulletins->length()));
}

// An empty or null block leaves the old text standing. A single bulletin is shown without starting
// the timer; from two on, the loop starts again at index 0.
void Announcement::setBulletin(const rt::Value& value) {
    _bulletinSimpleVO = value.as<vo::main::BulletinSimpleVO>();
    const std::size_t n = count();
    if (n == 0) return;
    if (auto first = _bulletinSimpleVO->bulletins->getValueByIndex(0).as<vo::main::BulletinVO>())
        announcementText->setHtmlText(first->text);
    if (n > 1) {
        bullentinId = 0;
        announcementEvent();
    }
}

// Cancels the previous timer first, so at most one is pending and the wait starts over in full.
void Announcement::announcementEvent() {
    if (_announceTimeoutId) _timers.cancel(_announceTimeoutId);
    const double seconds = _bulletinSimpleVO ? _bulletinSimpleVO->remain_seconds : 0;
    _announceTimeoutId = _timers.after(seconds * 1000, this, &Announcement::announcementHandler);
}

// Moves the text linearly to toY and then calls the given method, if there is one. The weak
// callback does not keep this object alive for the length of the tween.
void Announcement::slide(double toY, double seconds, void (Announcement::*then)()) {
    rt::tween::TweenVars vars{{u"y", rt::Value(toY)}, {u"ease", rt::tween::Linear::easeNone}};
    if (then) vars.onComplete = rt::tween::Callback(rt::weakly(this, then));
    _removeAnnounceTween = rt::tween::TweenLite::to(announcementText, seconds, vars);
}

void Announcement::announcementHandler() {
    _announceTimeoutId = 0;
    // While the pointer is over the strip the loop ends here with no timer left;
    // announcementMouseOutHandler() starts it again.
    if (!announceStatus) return;
    slide(restLine() + announcementText->height(), SLIDE_SECONDS, &Announcement::onAnnounceComplete);
}

// Runs when the old text has left the strip, and puts in the next one. The index wraps at the end:
// with three bulletins, 2 becomes 3 and then 0.
void Announcement::onAnnounceComplete() {
    if (!announceStatus) return;
    ++bullentinId;
    const std::size_t n = count();
    if (_bulletinSimpleVO && _bulletinSimpleVO->bulletins && static_cast<std::size_t>(bullentinId) >= n)
        bullentinId = 0;
    if (n == 0) return;
    if (auto next = _bulletinSimpleVO->bulletins->getValueByIndex(bullentinId).as<vo::main::BulletinVO>())
        announcementText->setHtmlText(next->text);
    const double rest = restLine();
    // The height is read after the text change, so the start fits the new text. With rest 2 and
    // height 20, the old text left towards 22 and the new one enters from -18.
    announcementText->setY(rest - announcementText->height());
    // The rest runs from the start of the enter slide.
    slide(rest, SLIDE_SECONDS, nullptr);
    announcementEvent();
}

void Announcement::announcementMouseOverHandler(rt::MouseEvent&) {
    announceStatus = false;
    // Retargets the running slide to the y the text has now, which holds it in place. When that
    // tween ends, onAnnounceComplete() sees announceStatus false and does not change the text.
    if (_removeAnnounceTween && !_removeAnnounceTween->finishedRunning())
        _removeAnnounceTween->updateTo({{u"y", rt::Value(announcementText->y())}}, false);
}

void Announcement::announcementMouseOutHandler(rt::MouseEvent&) {
    announceStatus = true;
    // With one bulletin or none there is no loop to resume.
    if (count() <= 1) return;
    const double rest = restLine();
    // The side of the rest line tells which slide was interrupted. With rest 2 and height 20, a
    // text held at 10 was leaving, so it goes on to 22 and the next follows; one held at -8 was
    // entering, so it goes to 2 and the timer starts. A text already at rest takes the second
    // branch and waits its full time again.
    if (announcementText->y() > rest)
        slide(rest + announcementText->height(), RESUME_SECONDS, &Announcement::onAnnounceComplete);
    else
        slide(rest, RESUME_SECONDS, &Announcement::announcementEvent);
}

// Hands the window the whole list, not just the bulletin on show; before the first block a click
// does nothing.
void Announcement::tipHandler(rt::MouseEvent&) {
    if (_bulletinSimpleVO) AnnouncementWindow::show(rt::Value(_bulletinSimpleVO->bulletins));
}

void Announcement::SevisInfoChange(rt::Event& e) {
    auto* text = dynamic_cast<display::GameTextField*>(e.target());
    if (!text) return;
    const rt::String maintenance = text->htmlText();
    // An emptied notice leaves the present text alone. The notice shares the field with the
    // bulletins, so the next bulletin written replaces it.
    if (!maintenance.isEmpty()) announcementText->setHtmlText(maintenance);
}

}  // namespace game::module::gameUI::chatnew::announcement

/*
 * Fills, measures and places the one report panel. setValue first puts the body and the reward
 * grid back unclipped, then writes the texts and calls autoSetSize, which measures the grid, gives
 * the body what room is left and derives every y from those two heights. Body and grid move into
 * their scroll bars when too tall, so code that needs them as children of the panel has to run
 * before that or after the unscroll methods. startup connects the handlers and reset drops them.
 */
#include "game/module/information/report/ReportInfo.h"

#include <algorithm>
#include <cmath>

#include "assets/SymbolRegistry.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/display/GameTextField.h"
#include "game/events/information/report/RewardReportEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/inn/RewardSprite.h"
#include "game/module/information/report/ReportHtml.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/IHashMap.h"
#include "game/utils/SystemManager.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::module::information::report {

using I = ReportInfo;
RT_DEFINE_CLASS(ReportInfo, "game.module.information.report.ReportInfo") {
    c.var(u"fromName", &I::fromName)
        .var(u"titl", &I::titl)
        .var(u"content", &I::content)
        .var(u"receiveText", &I::receiveText)
        .var(u"rewardTitleText", &I::rewardTitleText)
        .var(u"writeBack", &I::writeBack)
        .var(u"save", &I::save)
        .var(u"deleteMail", &I::deleteMail)
        .var(u"mailBack", &I::mailBack)
        .var(u"rewardBG", &I::rewardBG)
        .var(u"titleBG", &I::titleBG);
}

using common::Constants;
using common::lang;
using vo::information::report::ReportSimpleVO;

namespace {

// Kept apart from the panel, so that show can record an opening before the panel has been made.
struct Record : rt::Object {
    std::vector<ReportInfo::Opened> opened;
    bool isTipResult = false;
};

Record& record() { return *rt::Singletons::instance<Record>([] { return rt::make<Record>(); }); }

ui::Layout layout() { return ui::Layout::of(Constants::UIC_INFORMATION(), u"PublicMailUI/ReportInfo"); }

// A reward block to show: one flagged and with a non-empty changes list.
bool hasRewardBlock(const ReportSimpleVO& report) {
    return report.is_rewards && report.rewards && report.rewards->changes && report.rewards->changes->length() > 0;
}

// The last child index is the front of the parent's drawing order. A view without a parent is left
// alone.
void toTop(const rt::Ref<rt::DisplayObject>& view) {
    if (view && view->parent()) view->parent()->setChildIndex(view, view->parent()->numChildren() - 1);
}

}  // namespace

bool& ReportInfo::_isTipResult() { return record().isTipResult; }

ReportInfo::ReportInfo(Token)
    : SinglePanel1(lang(u"1300013"), common::WindowName::INFORMATION_REPORTINFO_WINDOW, PANEL_WIDTH, 200,
                   u"singlePanel2") {}

void ReportInfo::onCreated(Token) {
    using ui::Layout;
    const auto config = layout();
    config.build(*this, *this, {Layout::Kind::Text});
    rewardIcon = config.place(rt::make<inn::RewardSprite>(), u"rewardIcon", *this, u"rewardIcon");
    lineSprite = config.place(rt::make<rt::Sprite>(), u"lineSprite", *this, u"lineSprite");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button});
    mailIcon = config.place(rt::make<rt::Sprite>(), u"mailIcon", *this, u"mailIcon");
    // The rest of the class uses these fields without a null check, so one the layout did not
    // supply is made here, empty.
    const std::pair<rt::Ref<display::GameTextField>*, const char16_t*> texts[] = {
        {&fromName, u"fromName"}, {&titl, u"titl"}, {&content, u"content"}, {&receiveText, u"receiveText"},
        {&rewardTitleText, u"rewardTitleText"}};
    for (const auto& [field, name] : texts)
        if (ui::Layout::missing(*field)) {
            *field = rt::make<display::GameTextField>();
            (*field)->setName(name);
            addChild(*field);
        }
    // save and mailBack get the same treatment, since startup connects to both.
    for (const auto& [button, name] : {std::pair{&save, u"save"}, std::pair{&mailBack, u"mailBack"}})
        if (ui::Layout::missing(*button)) {
            *button = rt::make<components::Button>();
            (*button)->setName(name);
            addChild(*button);
        }
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    rewardScrollBar = components::MyScrollBar::create();
    rewardScrollBar->setName(u"rewardScrollBar");
    // This connection stays for the life of the panel, as the bar does; the ones in
    // _shownListeners are renewed at each startup.
    _rewardListeners.on(*rewardScrollBar, rt::Event::SCROLL, this, &I::rewardsScrolled);
    // The places have to be read now, before a scroll bar has taken either view: the unscroll
    // methods put them back from these numbers. The grid needs no y here, because autoSetSize
    // works it out for each report with a reward.
    _bodyX = content->x();
    _bodyY = content->y();
    _rewardX = rewardIcon->x();
    receiveText->setText(lang(u"1300014"));
    initSpriteLine(30);
}

void ReportInfo::show(const rt::Ref<ReportSimpleVO>& report, bool isTipResult) {
    record().opened.emplace_back(report, isTipResult);
    open<ReportInfo>(rt::Value(report), [isTipResult](ReportInfo&) { _isTipResult() = isTipResult; });
}

const std::vector<ReportInfo::Opened>& ReportInfo::opened() { return record().opened; }

// Line i sits at i times the spacing, so with a spacing of 20 the fourth line is at 60. A count of
// 0 or less leaves the sprite empty and its clip as it was.
void ReportInfo::initSpriteLine(std::int32_t count) {
    lineSprite->removeChildren();
    if (count <= 0) return;
    const auto entry = layout().entry(u"lineSprite");
    const std::int32_t distant = entry.integer(u"distant", 0);
    // After a voyage the report opens before the mailbox library has been loaded: without the
    // line's symbol the body has no ruled lines.
    const auto& symbols = assets::SymbolRegistry::getInstance();
    if (const rt::String view = entry.key(u"view"); !view.isEmpty() && symbols && symbols->definitionOf(view))
        for (std::int32_t i = 0; i < count; ++i)
            if (auto line = layout().view(u"lineSprite", *lineSprite, u"line" + rt::numberToString(i))) {
                line->setX(0);
                line->setY(i * distant);
            }
    // A provisional clip: autoSetSize replaces it with one that follows the body's height.
    lineSprite->setScrollRect(rt::make<rt::Rectangle>(0, 0, LINE_CLIP_WIDTH, 20));
}

// A value that holds no report sets _reVo to null and ends the call there: the old texts stay in
// their fields and the base setValue is not reached.
void ReportInfo::setValue(const rt::Value& value) {
    _reVo = value.as<ReportSimpleVO>();
    if (!_reVo) return;
    // The previous report may have left body and grid cut and inside their scroll bars. Both must
    // be whole again before the new content is measured.
    unscrollBody();
    unscrollRewards();
    fromName->setHtmlText(reportHtml(_reVo->from_nickname));
    titl->setHtmlText(reportHtml(_reVo->subject));
    content->setHtmlText(reportHtml(_reVo->body));
    receiveText->setVisible(hasRewardBlock(*_reVo) && _reVo->is_taken);

    mailIcon->removeChildren();
    const auto icons = ui::Layout::of(Constants::UIC_INFORMATION(), u"PublicMailUI/ReportItem");
    const char16_t* icon = _reVo->category == ReportSimpleVO::BATTLE  ? u"mailBattle"
                           : _reVo->category == ReportSimpleVO::TRADE ? u"mailTrade"
                                                                       : u"mailReport";
    // Without a view in the layout the category shows no icon, as the old one has already been
    // removed.
    if (!icons.entry(icon).key(u"view").isEmpty()) icons.view(icon, *mailIcon, u"icon");

    // Each view is raised in turn, so the texts end up above the backgrounds and rewardIcon, the
    // last, is in front of them all.
    for (const rt::Ref<rt::DisplayObject>& view :
         {rt::Ref<rt::DisplayObject>(rewardTitleText), rt::Ref<rt::DisplayObject>(content),
          rt::Ref<rt::DisplayObject>(fromName), rt::Ref<rt::DisplayObject>(titl),
          rt::Ref<rt::DisplayObject>(receiveText), rt::Ref<rt::DisplayObject>(rewardIcon)})
        toTop(view);
    autoSetSize();
    SinglePanel1::setValue(value);
}

// Needs _reVo set, which setValue has checked. The height is the body's y, the height it shows and
// the space below: with the body at 100 showing 200, a report without a reward gives 100 + 200 +
// 90 = 390, and one with a grid of 100 gives 100 + 200 + 240 = 540.
void ReportInfo::autoSetSize() {
    const auto config = layout().entry(u"config");
    const std::int32_t rewardHeight = config.integer(u"rewardHeight"), buttonHeight = config.integer(u"buttonHeight"),
                       textHeight = config.integer(u"textHeight"), listY = config.integer(u"listY"),
                       rewardBGHeight = config.integer(u"rewardBGHeight"), titleY = config.integer(u"titleY"),
                       rewardTitleY = config.integer(u"rewardTitleY");
    const bool block = hasRewardBlock(*_reVo);
    save->setVisible(block && !_reVo->is_taken);
    content->setHtmlText(reportHtml(_reVo->body));
    // The grid goes first because its height is part of the space below that fitBody subtracts. It
    // reads the body's height in turn, so the body text must be in place by now.
    const double gridHeight = block ? fitRewards() : 0;
    const double below = block ? 140 + gridHeight : 90;
    const double shown = fitBody(below, layout().entry(u"lineSprite").integer(u"distant", 20));
    const double bodyBottom = _bodyY + shown;
    // The buttons share one line and receiveText sits textHeight under it: at a height of 390,
    // with buttonHeight 40 and textHeight 5, they are at 350 and 355.
    const auto buttonLine = [&] {
        const double y = initHeight - buttonHeight;
        receiveText->setY(y);
        mailBack->setY(y);
        save->setY(y);
        receiveText->setY(receiveText->y() + textHeight);
    };
    initHeight = static_cast<std::int32_t>(bodyBottom + below);
    buttonLine();
    if (!block) {
        rewardBG->setVisible(false);
        titleBG->setVisible(false);
        rewardTitleText->setText(u"");
    } else {
        // The block is placed from the grid upwards. With bodyBottom 300, rewardHeight 80, listY
        // 10 and titleY 30, the grid is at 380, its background at 370 and the title background at
        // 340.
        const double gridY = bodyBottom + rewardHeight;
        rewardIcon->setY(gridY);
        // Comes after the grid's setY, because the scroll bar copies its y from the grid.
        scrollRewards(gridHeight);
        rewardBG->setY(gridY - listY);
        rewardBG->setHeight(gridHeight + rewardBGHeight);
        titleBG->setY(rewardBG->y() - titleY);
        rewardTitleText->setY(titleBG->y() - rewardTitleY);
        rewardBG->setVisible(true);
        titleBG->setVisible(true);
        rewardTitleText->setText(lang(u"1300019"));
    }
    // The smaller of the two heights ends the ruled lines with a short text, and at the cut when
    // the body scrolls.
    lineSprite->setScrollRect(rt::make<rt::Rectangle>(0, 0, LINE_CLIP_WIDTH, std::min(content->textHeight(), shown)));
    setSize(PANEL_WIDTH, initHeight);
    // The background's size is used for centring where there is one, else the panel's own numbers.
    // A width of 520 on a stage of 1000 gives x 240.
    const double layerWidth = bgLayer() ? bgLayer()->width() : PANEL_WIDTH;
    const double layerHeight = bgLayer() ? bgLayer()->height() : initHeight;
    setX((common::CommonNew::gameStageWidth() - layerWidth) / 2);
    setY((common::CommonNew::gameStageHeight() - layerHeight) / 2);
}

// Example: on a stage of 600 with the body at 100, 90 below and lines of 20, the room is 410. A
// body of 500 does not fit and shows 400, which is 20 whole lines. A stage height of 0 or less
// sets no limit, and a negative room still leaves one line.
double ReportInfo::fitBody(double below, std::int32_t lineHeight) {
    const double whole = content->height();
    const double stageHeight = common::CommonNew::gameStageHeight();
    const double room = stageHeight - below - _bodyY;
    if (stageHeight <= 0 || _bodyY + whole + below <= stageHeight) return whole;
    const double line = lineHeight > 0 ? lineHeight : 20;
    const double shown = std::max(line, std::floor(room / line) * line);
    // With no working bar the clip alone keeps the panel to the computed height.
    if (scrollBar->isStandIn()) {
        content->setScrollRect(rt::make<rt::Rectangle>(0, 0, content->width(), shown));
        return shown;
    }
    // The body's index is taken while it is still a child of the panel; source then hands the body
    // to the bar, which stands at the same depth.
    addChildAt(scrollBar, getChildIndex(content));
    scrollBar->setHeight(static_cast<std::int32_t>(shown), static_cast<std::uint32_t>(line));
    scrollBar->source(content);
    return shown;
}

// Example, were PITCH 50: a stage of 740 and a body at 100 leave a room of 500. A body of 400 and
// 8 rows need 800, so the body is reckoned at 250, the grid gets 5 rows and 250 is returned.
// fitBody then finds the same 250 left for the body.
double ReportInfo::fitRewards() {
    const double stageHeight = common::CommonNew::gameStageHeight();
    // The room the body and the reward grid share.
    const double room = stageHeight - _bodyY - 140;
    const double pitch = inn::RewardSprite::PITCH;
    // No more rows are made than the room could ever show.
    const auto mostRows = static_cast<std::int32_t>(std::max(1.0, std::floor(room / pitch)));
    // Has to precede setList, so that the limit holds when the rows are made.
    rewardIcon->setShownRows(0, stageHeight > 0 ? mostRows : 0);
    rewardIcon->setList(_reVo->rewards);
    _rewardRows = 0;
    const double whole = rewardIcon->height();
    const double body = content->height();
    if (stageHeight <= 0 || (rewardIcon->rowCount() <= mostRows && body + whole <= room)) return whole;
    // Too tall together: the body keeps up to half the room, the grid whole rows of the rest
    // (one at least); a grid longer than that scrolls.
    const double bodyRoom = std::min(body, std::max(20.0, std::floor(room / 2)));
    const auto rows = static_cast<std::int32_t>(std::max(1.0, std::floor((room - bodyRoom) / pitch)));
    // A grid with few rows stays whole even when the two are too tall together; fitBody then cuts
    // just the body.
    if (rewardIcon->rowCount() <= rows) return whole;
    // A value other than 0 tells scrollRewards that the grid is cut. One row more than fits is
    // made, because a grid scrolled by part of a row shows pieces of two rows at its ends.
    _rewardRows = rows;
    rewardIcon->setShownRows(0, rows + 1);
    return rows * pitch;
}

// Does nothing for a grid that fits, which fitRewards marks with 0 rows.
void ReportInfo::scrollRewards(double gridHeight) {
    if (_rewardRows == 0) return;
    const auto shown = static_cast<std::int32_t>(gridHeight);
    // The full height is counted from the rows of the whole list, since the grid's own height may
    // cover no more than the rows made so far.
    const double whole = rewardIcon->rowCount() * inn::RewardSprite::PITCH;
    if (rewardScrollBar->isStandIn()) {
        rewardIcon->setScrollRect(rt::make<rt::Rectangle>(0, 0, rewardIcon->width(), shown));
        return;
    }
    rewardScrollBar->setX(scrollBar->x());
    rewardScrollBar->setY(rewardIcon->y());
    addChildAt(rewardScrollBar, getChildIndex(rewardIcon));
    rewardScrollBar->setHeight(shown, static_cast<std::uint32_t>(inn::RewardSprite::PITCH));
    rewardScrollBar->source(rewardIcon, static_cast<std::int32_t>(whole));
}

// The cast drops the part row: were PITCH 50, a scroll of 120 gives first row 2, and the extra row
// fills the gap at the bottom.
void ReportInfo::rewardsScrolled(rt::Event&) {
    const auto first = static_cast<std::int32_t>(rewardScrollBar->scrolled() / inn::RewardSprite::PITCH);
    rewardIcon->setShownRows(first, _rewardRows + 1);
}

// A parent other than the panel means the scroll bar holds the grid, so the mask comes off before
// the grid returns. Setting the row count to 0 also stops scrollRewards from cutting the next grid
// by the old count.
void ReportInfo::unscrollRewards() {
    if (rewardIcon->parentPtr() != this) {
        rewardIcon->setMask(nullptr);
        addChild(rewardIcon);
    }
    rewardIcon->setScrollRect(nullptr);
    rewardIcon->setX(_rewardX);
    rewardScrollBar->clear();
    if (rewardScrollBar->parentPtr() == this) removeChild(rewardScrollBar);
    _rewardRows = 0;
}

// Restores y as well as x, because autoSetSize measures from _bodyY and never places the body
// itself.
void ReportInfo::unscrollBody() {
    if (content->parentPtr() != this) {
        content->setMask(nullptr);
        addChild(content);
    }
    content->setScrollRect(nullptr);
    content->setX(_bodyX);
    content->setY(_bodyY);
    // Off the panel while the body fits: its mask and wheel area neither count in the panel's
    // bounds nor take a tap.
    scrollBar->clear();
    if (scrollBar->parentPtr() == this) removeChild(scrollBar);
}

void ReportInfo::startup() {
    SinglePanel1::startup();
    if (auto stage = this->stage()) stage->setFocus(self<rt::InteractiveObject>());
    // Cleared before connecting, so that a startup without a reset in between does not leave each
    // handler connected twice.
    _shownListeners.clear();
    _shownListeners.on(*mailBack, rt::MouseEvent::CLICK, this, &I::closeHandler);
    _shownListeners.on(*save, rt::MouseEvent::CLICK, this, &I::saveHandler);
    _shownListeners.on(*content, rt::TextEvent::LINK, this, &I::linkHandler);
}

void ReportInfo::reset() {
    SinglePanel1::reset();
    save->setVisible(false);
    _shownListeners.clear();
    rewardIcon->clear();
}

// The tips are handled before the base class closes the panel, while isShow can still be true.
void ReportInfo::click_closeBtn(rt::MouseEvent* e) {
    // The tips only for a panel on show: a take from the list does not repeat them.
    if (_isTipResult() && _reVo && isShow()) net::ResultManager::getInstance()->parseResultAddTip(rt::Value(_reVo->rewards));
    SinglePanel1::click_closeBtn(e);
}

// Counts the closings made through this method; those by mailBack or by a battle link do not raise
// _closes.
void ReportInfo::mouseClickHandler(rt::MouseEvent* event) {
    ++_closes;
    click_closeBtn(event);
}

void ReportInfo::closeHandler(rt::MouseEvent& e) { click_closeBtn(&e); }

// Asks for the reward of the shown report. Neither closes the panel nor marks the report as taken.
void ReportInfo::saveHandler(rt::MouseEvent&) {
    if (!_reVo) return;
    bool taken = _reVo->is_taken;
    // When the report list is there, its entry decides in place of the panel's own copy, which may
    // be older. A report that is not in the list counts as not taken, so the request is sent.
    if (const auto list = model::InformationModelLocator::getInstance()->reportsVO->dataList()) {
        const auto entry = list->getValueByKey(rt::Value(_reVo->mail_id)).as<ReportSimpleVO>();
        taken = entry && entry->is_taken;
    }
    if (taken) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"1300011")), u"");
        return;
    }
    auto ids = rt::make<rt::Array>();
    ids->push(rt::Value(_reVo->mail_id));
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION,
                                                    rt::make<events::information::report::RewardReportEvent>(ids, false));
}

// Links without the battle key, such as "#", do nothing.
void ReportInfo::linkHandler(rt::TextEvent& e) {
    const rt::String text = e.text;
    const rt::String key = gameUI::chatnew::ChatItem::SHOW_BATTLE;
    if (text.isNull() || text.indexOf(key) < 0) return;
    rt::String id = text.replaceAll(utils::SystemManager::SYSTME_PARAM_SPLIT, u"");
    const std::int64_t at = id.indexOf(key);
    // The key is looked up again because removing the split marks can move or break it. What
    // stands before and after it is joined to form the battle id.
    if (at >= 0) id = id.substring(0, at) + id.substring(at + key.length());
    // The harbour may be absent, and so may its tween; one that exists is stopped before the
    // playback opens.
    if (auto harbor = common::Common::ui()->iMainHarbor())
        if (auto tween = harbor->bossTweenMax()) tween->kill();
    // Calls the base class directly, since the override above could show the reward's tips.
    SinglePanel1::click_closeBtn(nullptr);
    fight::showFight(rt::null, id);
}

}  // namespace game::module::information::report

/*
 * Draws a chest icon that fills with colour as the player's activity for the day climbs from one
 * reward threshold to the next. The constructor builds the children from the layout, lays a mask
 * over the coloured icon and ties setRoleActivity to the model's record. A new record passes
 * through setRoleActivity, which either fills in the caption, tip and mask width through setData
 * and calls show, or hides the icon. show applies the scene and feature gates before it binds the
 * record and makes the icon visible. Separately, the attention pulse asks pulses whether a chest
 * is waiting, and swaps the still pictures for the movie clip while it plays.
 */
#include "game/module/gameUI/worldActivity/activity/AssistentGift.h"

#include <algorithm>
#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/feature/FeatureName.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentRewardVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(AssistentGift, "game.module.gameUI.worldActivity.activity.AssistentGift") {
    c.constructible()
        .var(u"giftIcon", &AssistentGift::giftIcon)
        .var(u"giftBg", &AssistentGift::giftBg)
        .var(u"giftMovieIcon", &AssistentGift::giftMovieIcon)
        .var(u"bgShape", &AssistentGift::bgShape)
        .var(u"titleText", &AssistentGift::titleText)
        .var(u"timeText", &AssistentGift::timeText);
}

using common::lang;
using vo::assistent::AssistentRewardVO;
using vo::assistent::AssistentRoleActivityVO;

namespace {
// Asked afresh by both show and pulses, so neither relies on a remembered answer.
bool assistantOpen() {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ASSISTANT);
}
}  // namespace

// The layout build has to come first: the lines after it use the child clips, and createMask
// measures giftIcon.
AssistentGift::AssistentGift() : _attention([this] { return pulses(); }) {
    const auto config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"act");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    giftMovieIcon->setVisible(false);  // shown only while a pulse plays
    giftBg->setFilterList({effects::ASStyle::GRAY_FILTER()});
    createMask();
    _vo = model::AssistentModelLocator::getInstance()->assistentVO;
    if (_vo) {  // a bare fixture may run without the model
        _bindings.setter(_vo, u"roleActivityVO",
                         [this](const rt::Value& v) { setRoleActivity(v.as<AssistentRoleActivityVO>()); });
        // The binding is left off here; show turns it on once its gates have passed.
        _bindings.unbind();
    }
    hide();
    // The coloured icon, revealed over the grey one as the chest fills, takes no mouse: the grey
    // one under it answers the tap and the pointer for both.
    giftIcon->setMouseEnabled(false);
    // The clip needs its own click listener because showMovie hides giftBg, which then can't
    // receive the tap.
    for (const auto& clip : {giftMovieIcon, giftBg})
        _listeners.on(*clip, rt::MouseEvent::CLICK, this, &AssistentGift::giftIconClickHandler);
    _listeners.on(*giftBg, rt::MouseEvent::MOUSE_OVER, this, &AssistentGift::onMouseOverHandler);
    _listeners.on(*giftBg, rt::MouseEvent::MOUSE_OUT, this, &AssistentGift::onMouseOutHandler);
    _attention.setPulse(giftMovieIcon, config.entry(u"config"), [this] { showMovie(); }, [this] { hideMovie(); });
}

// The mask is a rectangle of giftIcon's size at giftIcon's position, so narrowing it uncovers the
// picture from the left edge only. Its alpha of 0 does not stop it from masking.
void AssistentGift::createMask() {
    bgShape = utils::Initialization::init(rt::make<rt::Shape>(), this);
    const double w = giftIcon->width();
    const double h = giftIcon->height();
    auto g = bgShape->graphics();
    g->beginFill(0xFFCC00, 1);
    g->drawRect(0, 0, w, h);
    g->endFill();
    bgShape->setX(giftIcon->x());
    bgShape->setY(giftIcon->y());
    bgShape->setAlpha(0);
    bgShape->setWidth(w);
    bgShape->setHeight(h);
    // The full width is kept because setData resizes bgShape, and each new width is a share of
    // this one.
    _iconWidth = w;
    giftIcon->setMask(bgShape);
}

// A null record is not worth showing. With a maximum of 100, an activity of 80 shows the icon,
// while 100 shows it only as long as a chest can still be taken.
bool AssistentGift::worthShowing(const AssistentRoleActivityVO* value) {
    return value && (value->today_activity < value->max_activity() || value->canTakeGift());
}

// A gate that fails returns with the visibility untouched; hiding is left to the caller. The data
// is set before the icon is made visible, so it appears with its current fill and caption.
void AssistentGift::show() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const std::int32_t scene = main ? main->nowScene() : 0;
    if (scene != static_cast<std::int32_t>(common::SceneName::MAIN_CITY) &&
        scene != static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR))
        return;
    if (!assistantOpen()) return;
    const auto record = _vo ? _vo->roleActivityVO() : nullptr;
    if (!worthShowing(record.get())) return;
    _bindings.bind();
    setData(*record);
    setVisible(true);
    _attention.showDelay();
}

// The texts are emptied first, so a hidden icon keeps no old caption. A null value ends in hide.
// setData runs here even when show then stops at a gate, which keeps the tip and fill current.
void AssistentGift::setRoleActivity(const rt::Ref<AssistentRoleActivityVO>& value) {
    clear();
    if (worthShowing(value.get())) {
        setData(*value);
        show();
    } else {
        hide();
    }
}

// The index counts from zero and the displayed chest number from one, so index 2 reads as chest 3.
void AssistentGift::setData(const AssistentRoleActivityVO& value) {
    const std::uint32_t index = value.current_index();
    const std::uint32_t low = value.min_today_activity();
    const std::uint32_t high = value.max_today_activity();
    const rt::String chest = rt::numberToString(index + 1);
    rt::String tip = lang(u"2700042") + rt::numberToString(value.today_activity) + u" / " + rt::numberToString(high);
    const auto rewards = value.rewards ? value.rewards->arr() : nullptr;
    // When the index lies past the last reward, or there are no rewards, the tip keeps just its
    // progress line.
    if (rewards && index < rewards->length())
        if (const auto entry = rewards->items()[index].as<AssistentRewardVO>())
            tip += u"\n" + utils::StringUtil::substitute(lang(u"2700044"),
                                                         vo::item::ItemBasicVO::getColor(chest, u"00fe00"),
                                                         entry->chest_text);
    utils::ToolTipUtil::getInstance(self<rt::DisplayObject>())->setToolTip(tip);
    // Equal thresholds leave nothing to divide: the whole picture while a chest can be taken.
    if (high == low)
        _percent = value.canTakeGift() ? 100 : 0;
    else
        _percent = std::floor((static_cast<double>(value.today_activity) - low) * 100 / (static_cast<double>(high) - low));
    // With thresholds 20 and 50, an activity of 35 gives 15 * 100 / 30 = 50, half the icon's
    // width. An activity of 10 gives -34 after rounding down, which the lower bound turns into an
    // empty fill.
    bgShape->setWidth(std::max(0.0, _percent / 100 * _iconWidth));
    titleText->setHtmlText(utils::StringUtil::substitute(lang(u"2700043"), chest));
}

void AssistentGift::clear() {
    titleText->setHtmlText(u"");
    timeText->setHtmlText(u"");
}

// True as soon as one reward has its threshold reached and a nonzero chest_id. At an activity of
// 45, a reward set at 40 counts unless its chest_id is 0.
bool AssistentGift::checkHasGift() const {
    const auto record = _vo ? _vo->roleActivityVO() : nullptr;
    if (!record || !record->rewards || record->rewards->length() == 0) return false;
    for (const rt::Value& v : record->rewards->arr()->items()) {
        const auto entry = v.as<AssistentRewardVO>();
        if (entry && entry->activity <= record->today_activity && entry->chest_id != 0) return true;
    }
    return false;
}

bool AssistentGift::pulses() const { return assistantOpen() && checkHasGift(); }

// Both still pictures go, since either would show behind the playing clip; hideMovie has to bring
// back the same two.
void AssistentGift::showMovie() {
    giftIcon->setVisible(false);
    giftBg->setVisible(false);
}

void AssistentGift::hideMovie() {
    giftIcon->setVisible(true);
    giftBg->setVisible(true);
}

void AssistentGift::onMouseOverHandler(rt::MouseEvent&) { utils::glow::hover(giftBg, 1); }
void AssistentGift::onMouseOutHandler(rt::MouseEvent&) { utils::glow::hover(giftBg, 0); }

void AssistentGift::giftIconClickHandler(rt::MouseEvent&) {
    assistent::showAssistent(common::WindowName::ASSISTENT_ASSISTENT_TAB);
}

}  // namespace game::module::gameUI::worldActivity::activity

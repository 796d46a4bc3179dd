/*
 * Keeps one panel that is built once and refilled by each offer. onCreated builds the layout, sets
 * up the cool-down binding and makes the portraits. setValue stores the offer's price and VIP
 * level, starts the binding, writes the activity's texts and derives the panel's height from the
 * introduction. OK runs confirmFunction through the request handed to the base class, while cancel
 * has its own listener from startup to reset. Since reset also stops the binding, the purchases
 * text follows the record only while the panel is open.
 */
#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"

#include <algorithm>
#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentTakeGameChestsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"
#include "rt/kit/GBox.h"

namespace game::module::gameUI::worldActivity::chest {

using P = ChestActivityPanel;
RT_DEFINE_CLASS(ChestActivityPanel, "game.module.gameUI.worldActivity.chest.ChestActivityPanel") {
    c.var(u"timeLabelText", &P::timeLabelText)
        .var(u"timesLabelText", &P::timesLabelText)
        .var(u"timeText", &P::timeText)
        .var(u"timesText", &P::timesText)
        .var(u"infoText", &P::infoText);
}

using common::lang;

void ChestActivityPanel::show(const rt::Value& value) { open<ChestActivityPanel>(value); }

ChestActivityPanel::ChestActivityPanel(Token)
    : BuyBasicSinglePanel(lang(u"3200009"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void ChestActivityPanel::onCreated(Token) {
    using Kind = ui::Layout::Kind;
    // The text fields get their objects from this build, so it must come before the label texts
    // are set below.
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chestActivity/chestActivityPanel")
        .build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Button, Kind::Text});
    const auto& locator = model::MainModelLocator::getInstance();
    _main = locator->main;
    _coolDown = locator->coolDown;
    if (_coolDown) {  // a bare fixture may run without the model
        _bindings.setter(_coolDown, u"chest_game",
                         [this](const rt::Value& v) { coolDownChange(v.as<vo::main::CoolDownSimpleVO>()); });
        _bindings.unbind();  // bound while the panel is shown
    }
    timeLabelText->setHtmlText(lang(u"3200010"));
    timesLabelText->setHtmlText(lang(u"3200012"));
    // addHeadPanel reads headPanel's children at once, so the sprite has to exist before that
    // call.
    headPanel = rt::make<rt::Sprite>();
    headPanel->setName(u"headPanel");
    addChild(headPanel);
    addHeadPanel();
}

void ChestActivityPanel::addHeadPanel() {
    if (headPanel->numChildren() > 0) headPanel->removeChildAt(0);
    _headListeners.clear();
    _heads.clear();
    const auto table = activity::ActivityIcon::staticTable(&common::StaticData::partnersStaticData);
    for (std::size_t i = 0; i < kPartnerIds.size(); ++i) {
        const auto id = kPartnerIds[i];
        // Without the table every partner is null, which gives four empty places rather than a
        // failure.
        auto partner = table ? table->getValueByKey(rt::Value(id)).as<vo::inn::RecruitPartnerSimpleVO>() : nullptr;
        auto clip = rt::make<rt::MovieClip>();
        clip->setName(u"head" + rt::numberToString(static_cast<double>(i)));
        // The place comes from the index, not from the partners found: id 96 has index 2 and
        // stands at x = 140 even when 95 is missing. Portraits 50 wide at steps of 70 leave gaps
        // of 20.
        clip->setX(static_cast<double>(i) * 70);
        headPanel->addChild(clip);
        // Recorded before the null check, so _heads keeps one entry for each id, in the order of
        // kPartnerIds.
        _heads.emplace_back(clip, partner);
        if (!partner) {
            utils::Log::print(u"ChestActivityPanel", u"a chest partner is not in the static table", id);
            continue;
        }
        auto portrait = rt::make<components::GameLoader>(utils::ImgUrlUtil::getImage(partner->header, u"png"), kHeadSize,
                                                         kHeadSize, true, false);
        portrait->setName(u"portrait");
        utils::Initialization::init(portrait, clip.get());
        // Only clips with a partner get listeners, so mouseOverHandler doesn't hand a null partner
        // to the card.
        _headListeners.on(*clip, rt::MouseEvent::MOUSE_OVER, this, &P::mouseOverHandler);
        _headListeners.on(*clip, rt::MouseEvent::MOUSE_OUT, this, &P::mouseOutHandler);
    }
}

void ChestActivityPanel::mouseOverHandler(rt::MouseEvent& e) {
    for (const auto& [clip, partner] : _heads) {
        // currentTarget is the clip the listener was put on, even when the pointer is over the
        // portrait inside it, so comparing clips is enough to find the partner.
        if (clip.get() != e.currentTarget()) continue;
        utils::ToolTipUtil::clear(clip);
        partners::PatnerTipPanel::getInstance()->setBaseData(partner);
        return;
    }
}

void ChestActivityPanel::mouseOutHandler(rt::MouseEvent&) { partners::PatnerTipPanel::getInstance()->removeEvent(); }

void ChestActivityPanel::setValue(const rt::Value& value) {
    // This reference keeps the panel alive until the method returns, whatever the calls below
    // release.
    auto keep = self<ChestActivityPanel>();
    if (rt::toBoolean(value)) {
        if (const auto offer = value.as<rt::DynObject>()) {
            if (offer->hasOwn(u"require_golds")) require_golds = rt::toUint32(offer->get(u"require_golds"));
            if (offer->hasOwn(u"require_vip")) require_vip = rt::toUint32(offer->get(u"require_vip"));
        }
    }
    // Without the cool-down model the price and VIP level are already stored, but nothing is
    // filled, sized or passed to the base class.
    if (!_coolDown) return;
    _bindings.bind();
    coolDownChange(_coolDown->chest_game());
    auto request = rt::make<rt::DynObject>();
    request->set(u"gold", static_cast<double>(require_golds));
    // Wrapped weakly so that whoever holds the request does not own the panel through its
    // callback.
    request->set(u"confirmFun", rt::makeFunction(rt::weakly(this, [this](const std::vector<rt::Value>&) {
                     confirmFunction();
                     return rt::Value();
                 })));
    request->set(u"key", rt::String::empty());
    request->set(u"type", rt::String::empty());
    // Without a running activity the time stays as reset left it, empty, and the introduction
    // keeps its last text.
    if (const auto g = _main ? _main->chestWorldGameSimpleVO() : nullptr; g && g->info) {
        timeText->setHtmlText(g->info->time);
        infoText->setHtmlText(g->info->introduction);
    }
    // A first size from the introduction alone. The bottom box's height is read only after the
    // base class has taken the request, so the final size follows below.
    reviewBySize(440, infoText->height() + 220);
    BuyBasicSinglePanel::setValue(rt::Value(request));
    // Tall enough that the portraits under the introduction end above the bottom box (and the
    // time lines beside it).
    const double headsBottom = infoText->y() + infoText->height() + 15 + kHeadSize;
    // With the introduction at y 50 and 100 high, the portraits end at 50 + 100 + 15 + 50 = 215. A
    // bottom box 80 high then needs 215 + 8 + 80 + 30 = 333, which wins over 100 + 220 = 320.
    reviewBySize(440, std::max(infoText->height() + 220, std::ceil(headsBottom + 8 + bottomBox->height() + 30)));
    // Reads the bottom box's position, so it has to follow the last resize.
    initHeight();
    headPanel->setX(90);
    headPanel->setY(infoText->y() + infoText->height() + 15);
}

void ChestActivityPanel::initHeight() {
    for (const auto& label : {timeText, timeLabelText}) label->setY(bottomBox->y() + 21);
    const double times = timeText->y() + 17;
    for (const auto& label : {timesText, timesLabelText}) label->setY(times);
}

// A null record changes nothing. With 0 of 3 left the text is "0 / 3" and OK is disabled; any
// other count enables it.
void ChestActivityPanel::coolDownChange(const rt::Ref<vo::main::CoolDownSimpleVO>& record) {
    if (!record) return;
    timesText->setHtmlText(rt::numberToString(record->tokens) + u" / " + rt::numberToString(record->token_total));
    okBtn->setEnabled(record->tokens != 0);
}

// Takes price and VIP level from the members at the moment of confirming, so the event carries the
// latest offer stored by setValue, not the request's copy.
void ChestActivityPanel::confirmFunction() {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::assistent::AssistentTakeGameChestsEvent>(require_golds, require_vip));
}

void ChestActivityPanel::startup() {
    BuyBasicSinglePanel::startup();
    // Cleared first so that a repeated startup cannot leave two click handlers on cancel.
    _shownListeners.clear();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelBtnClickHandler);
}

void ChestActivityPanel::reset() {
    BuyBasicSinglePanel::reset();
    timeText->setHtmlText(u"");
    _shownListeners.clear();
    _bindings.unbind();
}

void ChestActivityPanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::gameUI::worldActivity::chest

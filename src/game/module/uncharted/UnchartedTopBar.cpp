/*
 * Builds the move counter from the layout, keeps the last cool-down record it was given and draws
 * from it. The constructor takes the model's current record and binds to later ones. initUncharted
 * draws the stored record; unchartedCoolDownChange draws a new one, compares it with the stored
 * one to choose the flashes, and only then stores it. A click on the add button reads the same
 * stored record to decide whether there is anything to buy.
 */
#include "game/module/uncharted/UnchartedTopBar.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/MouseEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::module::uncharted {

using vo::main::CoolDownSimpleVO;

RT_DEFINE_CLASS(UnchartedTopBar, "game.module.uncharted.UnchartedTopBar") {
    c.var(u"processText", &UnchartedTopBar::processText)
        .var(u"processTextLine", &UnchartedTopBar::processTextLine)
        .var(u"processTextMax", &UnchartedTopBar::processTextMax)
        .var(u"unchartedName", &UnchartedTopBar::unchartedName)
        .var(u"addStepBtn", &UnchartedTopBar::addStepBtn);
}

UnchartedTopBar::UnchartedTopBar() {
    setName(u"unchartedTopBar");
    ui::Layout::of(common::Constants::UIC_UNCHARTED(), u"Uncharted")
        .entry(u"unchartedTopBar")
        .build(*this, *this,
               {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::StaticText, ui::Layout::Kind::Button});
    // A layout without the counter still gives a bar that counts.
    for (auto [field, name] : {std::pair{&processText, u"processText"}, std::pair{&processTextLine, u"processTextLine"},
                               std::pair{&processTextMax, u"processTextMax"}, std::pair{&unchartedName, u"unchartedName"}}) {
        // Only a field the layout left empty gets a new text; one that was placed keeps its
        // position and format.
        if (ui::Layout::missing(*field)) {
            *field = rt::make<display::GameTextField>();
            addChild(*field);
        }
        (*field)->setName(name);
    }
    // placeTokens subtracts this width from the slash's x, so changing it moves the left edge of
    // the number.
    processText->setWidth(35);
    processTextLine->setWidth(10);
    processTextMax->setWidth(35);
    // Without a laid-out button an empty sprite takes its place, because the listener below and
    // each redraw use addStepBtn without a null check.
    if (ui::Layout::missing(addStepBtn)) {
        auto button = rt::make<rt::Sprite>();
        button->setButtonMode(true);
        addStepBtn = button;
        addChild(addStepBtn);
    }
    addStepBtn->setName(u"addStepBtn");
    addStepBtn->setVisible(false);
    _listeners.on(*addStepBtn, rt::MouseEvent::CLICK, this, &UnchartedTopBar::onAddStepClick);
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    // Stored before the binding is made, so that an update arriving through it has a record to be
    // compared with; with none stored no flash would start.
    _coolDownSimpleVO = coolDown->move();
    _bindings.setter(coolDown, CoolDownSimpleVO::MOVE_TYPE, this, &UnchartedTopBar::unchartedCoolDownChange);
}

// Keeps the right edge of the moves left against the slash: with the slash at x 100 and a width of
// 35 the number starts at 65.
void UnchartedTopBar::placeTokens() { processText->setX(processTextLine->x() - processText->width()); }

void UnchartedTopBar::initUncharted(std::uint32_t rows, std::uint32_t cols) {
    _rows = rows;
    _cols = cols;
    // The size is kept even when there is no record yet; the texts then stay as they are.
    if (!_coolDownSimpleVO) return;
    processText->setHtmlText(u"<font align='right'>" + rt::toString(rt::Value(_coolDownSimpleVO->tokens)) + u"</font>");
    processTextLine->setHtmlText(u"/");
    processTextMax->setHtmlText(u"<font align='left'>" + rt::toString(rt::Value(_coolDownSimpleVO->token_total)) + u"</font>");
    placeTokens();
    addStepBtn->setVisible(_coolDownSimpleVO->tokens == 0);
}

void UnchartedTopBar::unchartedCoolDownChange(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    if (!record) return;
    addStepBtn->setVisible(record->tokens == 0);
    processText->setHtmlText(u"<p align='right'>" + rt::toString(rt::Value(record->tokens)) + u"</p>");
    processTextLine->setHtmlText(u"/");
    processTextMax->setHtmlText(u"<p align='left'>" + rt::toString(rt::Value(record->token_total)) + u"</p>");
    placeTokens();
    // The comparison needs the old record, so it must come before the assignment below. Going from
    // 5/10 to 4/12 flashes both numbers: 4 is below 5, and 12 is above 10. A falling maximum
    // flashes nothing.
    if (_coolDownSimpleVO) {
        if (record->tokens < _coolDownSimpleVO->tokens)
            doDownSteps();
        else if (record->tokens > _coolDownSimpleVO->tokens)
            doUpSteps();
        if (record->token_total > _coolDownSimpleVO->token_total) doUpMaxCoins();
    }
    _coolDownSimpleVO = record;
}

namespace {

// Tints the text from no tint to 60 % green. With yoyo, 5 repeats make 6 passes of 0.6 s, 3.6 s in
// all; the even number of passes ends on the untinted state, so no colour is left behind.
rt::Ref<rt::tween::TweenMax> flash(const rt::Ref<display::GameTextField>& text) {
    using rt::tween::props;
    return rt::tween::TweenMax::fromTo(text, 0.6, {{u"colorTransform", rt::Value(props({{u"tint", 0xFFFFFF}, {u"tintAmount", 0}}))}},
                                       {{u"colorTransform", rt::Value(props({{u"tint", 0x33CC00}, {u"tintAmount", 0.6}}))},
                                        {u"yoyo", true},
                                        {u"repeat", 5}});
}

}  // namespace

void UnchartedTopBar::doUpSteps() {
    _stepTweenMx.kill();  // the flash before
    _stepTweenMx = flash(processText);
}

// A fall looks the same as a rise and shares its tween handle, so the newer change replaces the
// flash of the older one.
void UnchartedTopBar::doDownSteps() { doUpSteps(); }

// Has its own handle, so this flash can run beside the one on the moves left.
void UnchartedTopBar::doUpMaxCoins() {
    _maxStepTweenMx.kill();  // the flash before
    _maxStepTweenMx = flash(processTextMax);
}

void UnchartedTopBar::onAddStepClick(rt::MouseEvent& e) { AddStepHandle(&e); }

void UnchartedTopBar::AddStepHandle(rt::MouseEvent*) {
    if (_coolDownSimpleVO && _coolDownSimpleVO->tokens == _coolDownSimpleVO->token_total) return;
    const auto purchase = rt::make<events::role::PurchaseTokenEvent>(common::lang(u"201428"), CoolDownSimpleVO::MOVE_TYPE,
                                                                     _coolDownSimpleVO, 1);
    // Both ways carry the same purchase event; the setting only decides whether it is dispatched
    // at once or handed to the dialog first.
    if (gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(CoolDownSimpleVO::MOVE_TYPE,
                                                                              gameUI::setting::AutoBuySettingManager::TOKEN))
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, purchase);
    else
        gameUI::BuyTokenPanel::showPanel(purchase);
}

}  // namespace game::module::uncharted

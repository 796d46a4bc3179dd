/*
 * Asks whether to spend gold to end a cool-down and, on OK, passes the request on. showPanel
 * stores the cool-down and the caller's function in the one dialog; setValue turns them into a
 * question, a price and a request object whose confirmFun leads back to request. request closes
 * the dialog first and then either calls the caller's function or dispatches a ClearCDEvent. The
 * title reaches the constructor through a static string, so it has to be written before the dialog
 * is made.
 */
#include "game/module/gameUI/BuyCDPanel.h"

#include <utility>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/events/role/ClearCDEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Logic.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownStaticDataVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/kit/GBox.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BuyCDPanel, "game.module.gameUI.BuyCDPanel") {
    c.var(u"topTitle", &BuyCDPanel::topTitle)
        .var(u"goldText", &BuyCDPanel::goldText)
        .var(u"woringtxt", &BuyCDPanel::woringtxt);
}

using common::lang;
using setting::AutoBuySettingManager;
using vo::main::CoolDownSimpleVO;

namespace {

// The title of the dialog when it is made: the first cool-down's.
rt::String& titleWhenMade() {
    // The constructor receives nothing but its token, so the title waits here between showPanel
    // and the making of the dialog.
    static rt::String title;
    return title;
}

}  // namespace

void BuyCDPanel::showPanel(const rt::Ref<events::role::GetCDInfoEvent>& value, RequestFun requestFun, bool hasCD,
                           bool requestHasCD) {
    // Written only while there is no dialog yet, since the constructor reads it once; a null value
    // gives an empty title.
    if (!exists()) titleWhenMade() = value ? value->showTitle : rt::String(u"");
    open<BuyCDPanel>(rt::Value(value), [&](BuyCDPanel& panel) {
        panel.value = value;
        // requestFun is moved out of showPanel's parameter, so this callback can hand it over just
        // once.
        panel.requestFun = std::move(requestFun);
        panel.hasCD = hasCD;
        panel.requestHasCD = requestHasCD;
    });
}

rt::String BuyCDPanel::getCDName(const rt::String& key) {
    return key == CoolDownSimpleVO::STUDY_BATTLE_TYPE ? rt::String(CoolDownSimpleVO::STUDY_TYPE) : key;
}

BuyCDPanel::BuyCDPanel(Token)
    : BuyBasicSinglePanel(titleWhenMade(), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void BuyCDPanel::onCreated(Token) {
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"supplementCD").build(*body, *this, {ui::Layout::Kind::Text});
    topTitle->setTextType(u"htmlText");
    review();
}

void BuyCDPanel::setValue(const rt::Value&) {
    // Without a cool-down the dialog keeps the texts it has and no request object is built.
    if (!value || !value->coolDown) return;
    const auto& coolDown = value->coolDown;
    const auto price = rt::toInt32(utils::Logic::getClearCDMemoy(coolDown->second_price, value->leftTime, value->cd_name));
    // The question prices by the cool-down's own rule too, so it names the price charged.
    if (topTitle)
        topTitle->setHtmlText(requestFun ? model::MainModelLocator::getInstance()->getClearCDTip(
                                               value->showTitle, coolDown, value->leftTime, value->cd_name)
                                         : utils::StringUtil::substitute(lang(u"040168"), value->showTitle));
    // The same key names the auto-buy setting and the static record, so "study2" uses those of
    // "study".
    const rt::String key = getCDName(value->cd_name);
    auto request = rt::make<rt::DynObject>();
    request->set(u"gold", price);
    request->set(u"confirmFun", rt::makeFunction([this](const std::vector<rt::Value>&) { this->request(); }));
    // A report carries neither type nor key, matching request, which writes no auto-buy setting
    // for it.
    if (value->cd_name != CoolDownSimpleVO::REPORT_TYPE) {
        request->set(u"type", AutoBuySettingManager::CD);
        request->set(u"key", key);
    }
    auto keep = self<BuyCDPanel>();
    BuyBasicSinglePanel::setValue(rt::Value(request));
    if (coolDown->second_price != 0) {
        woringtxt->setVisible(false);
    } else {
        for (const auto& line : {line11HBox, line12HBox, line13HBox}) line->setVisible(false);
        // Without a static record (or the whole table, which the static data reports) there is no
        // free level to name.
        const auto& statics = common::StaticData::getInstance();
        const auto table = statics->tableIfAny(&common::StaticData::cdStaticData);
        const auto record = table ? table->getValueByKey(rt::Value(key)).as<vo::main::CoolDownStaticDataVO>() : nullptr;
        woringtxt->setVisible(record != nullptr);
        if (record) woringtxt->setText(utils::StringUtil::substitute(lang(u"011202"), record->free_level));
    }
    // Keeps the notice's lower edge 10 above the bottom of the background: height 227 and text
    // height 20 give y 197. It comes last because textHeight depends on the text set above.
    if (bgLayer()) woringtxt->setY(bgLayer()->height() - 10 - woringtxt->textHeight());
}

void BuyCDPanel::request() {
    auto keep = self<BuyCDPanel>();
    const auto cool = value;
    // "report" has no do-not-ask-again box: nothing to write for it.
    if (cool && cool->cd_name != CoolDownSimpleVO::REPORT_TYPE)
        AutoBuySettingManager::getInstance()->setAutoSetting(getCDName(cool->cd_name), AutoBuySettingManager::CD,
                                                            isShowCheckBox->selected());
    click_closeBtn();
    // The function is copied before the call: it may open this dialog again and so replace
    // requestFun while it is still running.
    if (const RequestFun fun = requestFun) fun(hasCD);
    else if (cool)
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN, rt::make<events::role::ClearCDEvent>(cool->cd_name, cool->ordinal));
    woringtxt->setVisible(false);
}

}  // namespace game::module::gameUI

/*
 * Fills a hover tip with the yield, a status line, the time played and the rest time taken from
 * one state object. The constructor makes sure the four text fields exist, which the later methods
 * rely on. setData empties them, writes texts and colours, fits the background to the finished
 * text and then calls init.
 */
#include "game/module/gameUI/FCMToolTip.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/FCMVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(FCMToolTip, "game.module.gameUI.FCMToolTip") {
    c.var(u"nowStatusTxe", &FCMToolTip::nowStatusTxe)
        .var(u"yieldTxe", &FCMToolTip::yieldTxe)
        .var(u"onLinetimeTxe", &FCMToolTip::onLinetimeTxe)
        .var(u"outLineTimeTxe", &FCMToolTip::outLineTimeTxe)
        .constructible();
}

FCMToolTip::FCMToolTip() {
    setName(u"fcmToolTip");
    // The background goes in before the layout's fields, so that they are stacked above it.
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"fcmToolTip");
    layout.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // The loop runs over the addresses of the members, so a plain field made here is stored in the
    // member itself and not in a copy.
    for (auto* field : {&nowStatusTxe, &yieldTxe, &onLinetimeTxe, &outLineTimeTxe}) {
        if (*field) continue;
        utils::Log::print(u"FCMToolTip", u"missing part of fcmToolTip");
        *field = rt::make<display::GameTextField>();
        addChild(*field);
    }
}

void FCMToolTip::setData(const rt::Ref<vo::main::FCMVO>& value) {
    if (!value) return;
    clear();
    yieldTxe->setText(utils::StringUtil::substitute(common::lang(u"110717"), value->yield));
    // Red is the starting case, replaced only at exactly 100 or 50: a yield of 0 or 75 keeps
    // 110705 and red.
    const char16_t* status = u"110705";
    std::uint32_t color = 0xFF0000;
    if (value->yield == 100) {
        status = u"110703";
        color = 0x009900;
    } else if (value->yield == 50) {
        status = u"110704";
        color = 0xFFCC00;
    }
    nowStatusTxe->setText(utils::StringUtil::substitute(common::lang(status), std::vector<rt::Value>{}));
    nowStatusTxe->setColor(color);
    yieldTxe->setColor(color);
    const auto played = static_cast<std::int32_t>(vo::main::FCMVO::getNowGameTime(value));
    onLinetimeTxe->setText(
        utils::StringUtil::substitute(common::lang(u"110701"), utils::GameFormat::getTimeStringBySecond(played)));
    outLineTimeTxe->setText(utils::StringUtil::substitute(
        common::lang(u"110702"), utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(value->rest_time))));
    // The resize reads the width of the rest-time line, so it has to follow the setText above.
    onResize();
    init();
}

void FCMToolTip::clear() {
    for (const auto& field : {nowStatusTxe, yieldTxe, onLinetimeTxe, outLineTimeTxe}) field->setText(u"");
}

void FCMToolTip::onResize() { _bg->setSize(outLineTimeTxe->width() + 2 * _padding, 2 * _padding + 58); }

}  // namespace game::module::gameUI

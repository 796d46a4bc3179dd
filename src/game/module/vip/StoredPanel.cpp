/*
 * Builds the pay buttons once and keeps each button and its amount under the same index in payBtns
 * and _numbs, which is how a click finds what to pay. startup and reset attach and drop the click
 * listeners around each showing, while the resize listener stays for the panel's life. The
 * position is worked out from the panel's current size in setValue, centreOnce and on resize.
 */
#include "game/module/vip/StoredPanel.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/module/IPanel.h"
#include "game/module/vip/AppPay.h"
#include "game/module/vip/VipPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::vip {

RT_DEFINE_CLASS(StoredPanel, "game.module.vip.StoredPanel") {}

using common::CommonNew;

namespace {

void centre(StoredPanel& panel) {
    // Uses the measured size, not the nominal 500 x 240: on a stage 1280 wide a panel measuring
    // 500 gets x 390.
    panel.setX((CommonNew::gameStageWidth() - panel.width()) / 2);
    panel.setY((CommonNew::gameStageHeight() - panel.height()) / 2);
}

}  // namespace

void StoredPanel::showPanel(const rt::Value& value) { open<StoredPanel>(value); }

StoredPanel::StoredPanel(Token)
    : SinglePanel1(common::lang(u"2601111"), common::WindowName::STORED_PANEL, 500, 240, u"singlePanel2") {}

void StoredPanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"storedPanel");
    for (std::size_t i = 0; i < payBtns.size(); ++i) {
        // Names count from 1 and the arrays from 0: index 0 is cash1, placed as pay1Btn.
        const rt::String n = rt::toString(rt::Value(static_cast<double>(i + 1)));
        const auto entry = layout.entry(u"cash" + n);
        // A skipped button stays null in payBtns, so the loops over the array must test for it.
        if (entry.empty()) continue;
        auto btn = rt::as<rt::MovieClip>(utils::Initialization::getInstance(entry.key(u"view")));
        if (!btn) {
            utils::Log::print(this, u"pay button without its skin:", entry.key(u"view"));
            continue;
        }
        layout.place(btn, u"cash" + n, *this, u"pay" + n + u"Btn");
        // payClick reads the amount from here, so paying does not depend on the data property set
        // below.
        _numbs[i] = entry.key(u"numb");
        if (const auto num = rt::as<rt::TextField>(btn->getChildByName(u"numTxt")))
            num->setText(utils::StringUtil::substitute(common::lang(u"2601112"), _numbs[i]));
        try {
            rt::setProperty(*btn, u"data", rt::Value(_numbs[i]));
        } catch (const rt::Error&) {
            // a sealed skin keeps its amount here only
        }
        payBtns[i] = btn;
    }
    centre(*this);
    if (const auto& dispatcher = CommonNew::commonEventDispatcher())
        _resizeListeners.on(*dispatcher, CommonNew::GAME_STAGE_RESIZE, this, &StoredPanel::centreOnResize);
}

void StoredPanel::setValue(const rt::Value& value) {
    rt::Ref<rt::DynObject> v = value.as<rt::DynObject>();
    // Null, undefined or a value of another type is replaced by a fresh object. An object that was
    // passed in is changed in place, overwriting its setX and setY.
    if (value.isNull() || value.isUndefined() || !v) v = rt::make<rt::DynObject>();
    v->set(u"setX", (CommonNew::gameStageWidth() - width()) / 2);
    v->set(u"setY", (CommonNew::gameStageHeight() - height()) / 2);
    SinglePanel1::setValue(rt::Value(v));
}

void StoredPanel::centreOnce() { centre(*this); }

void StoredPanel::centreOnResize(rt::Event&) {
    if (auto panel = existing()) centre(*panel);
}

void StoredPanel::startup() {
    SinglePanel1::startup();
    // Clearing first keeps a second startup without a reset from attaching the handler twice,
    // which would post two payments for one click.
    _clickListeners.clear();
    for (const auto& b : payBtns)
        if (b) _clickListeners.on(*b, rt::MouseEvent::CLICK, this, &StoredPanel::payClick);
}

void StoredPanel::reset() {
    SinglePanel1::reset();
    _clickListeners.clear();
}

void StoredPanel::payClick(rt::MouseEvent& e) {
    for (std::size_t i = 0; i < payBtns.size(); ++i) {
        // currentTarget is the button the listener sits on, even when the click lands on one of
        // its children.
        if (!payBtns[i] || payBtns[i].get() != e.currentTarget()) continue;
        postAppPay(*this, PAY_NAME, _numbs[i], rt::weakly(this, &StoredPanel::completeFun));
    }
}

void StoredPanel::completeFun() {
    VipPanel::hidePanel();
    click_closeBtn(nullptr);
}

}  // namespace game::module::vip

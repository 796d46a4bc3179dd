/*
 * Asks the player to confirm a conversion and reports the answer through a stored function. The
 * value given to show reaches setValue, which takes the title and the function from it and reads
 * the role's spirit from the main model; startup and reset attach and drop the button clicks
 * around each showing. OK stores the box's state, closes the panel and then calls the function,
 * while Cancel only closes it.
 */
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::spirit {

using P = SpiritDecomposePanel;
RT_DEFINE_CLASS(SpiritDecomposePanel, "game.module.fleet.spirit.SpiritDecomposePanel") {
    c.var(u"titleText", &P::titleText)
        .var(u"spiritValueText", &P::spiritValueText)
        .var(u"okBtn", &P::okBtn)
        .var(u"cancelBtn", &P::cancelBtn);
}

using common::lang;
using gameUI::setting::AutoBuySettingManager;
using vo::common::ResourceResultVO;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_GAME_UI(), u"spiritDecompose"); }

// The default of -1 stands for a missing key, so any negative reading gives the fallback while a
// written 0 is kept. Without a width in the layout the panel is 400 wide.
double sizeOf(const char16_t* key, double fallback) {
    const auto value = layout().entry(u"config").integer(key, -1);
    return value < 0 ? fallback : value;
}

}  // namespace

void SpiritDecomposePanel::show(const rt::Value& value) { open<SpiritDecomposePanel>(value); }

// The base constructor needs the size before any member of this class exists, so it is read by
// free functions.
SpiritDecomposePanel::SpiritDecomposePanel(Token)
    : SinglePanel1(lang(u"1400367"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, sizeOf(u"width", 400),
                   sizeOf(u"height", 227), u"singlePanel2") {}

void SpiritDecomposePanel::onCreated(Token) {
    using ui::Layout;
    const auto config = layout();
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    // The icon and the tick box need constructor arguments, so they are made in code and only
    // placed by the layout, unlike the parts that build makes.
    spiritIcon = config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(ResourceResultVO::SPIRIT), 0, 0, true, false),
                              u"spiritIcon", *this, u"spiritIcon");
    utils::ToolTipUtil::getInstance(spiritIcon)->setToolTip(ResourceResultVO::getIconTip(ResourceResultVO::SPIRIT));
    checkBox = config.place(rt::make<components::CheckBox>(common::CommonNew::config()->getStyle(u"checkBox1"), lang(u"040137")),
                            u"checkBox", *this, u"checkBox");
}

void SpiritDecomposePanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    // The default argument is null, so a call without a value also returns here.
    if (value.isNull() || value.isUndefined()) return;
    titleText->setHtmlText(rt::toString(rt::getProperty(value, u"title")));
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    // A missing role shows as 0 spirit; main itself is used untested and must exist by now.
    const std::uint32_t spirit = role ? role->spirit : 0;
    spiritValueText->setHtmlText(rt::numberToString(spirit));
    spiritValueText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::SPIRIT, spirit));
    // A missing function becomes null here, and OK then just closes the panel.
    confirmFun = rt::getProperty(value, u"confirmFun").as<rt::Function>();
}

void SpiritDecomposePanel::startup() {
    SinglePanel1::startup();
    // Clearing first means a startup repeated without a reset cannot attach the handlers twice,
    // which would run the confirm function twice for one click.
    _shownListeners.clear();
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &P::okBtnClickHandler);
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelBtnClickHandler);
}

void SpiritDecomposePanel::reset() {
    SinglePanel1::reset();
    // The loop goes over the addresses of the two references and tests each, so a field that was
    // never filled does no harm.
    for (const auto* field : {&titleText, &spiritValueText})
        if (*field) (*field)->setHtmlText(u"");
    _shownListeners.clear();
}

void SpiritDecomposePanel::okBtnClickHandler(rt::MouseEvent&) {
    // Holds the panel until the handler returns, so closing it cannot destroy it while confirmFun
    // is still to be read.
    auto keep = self<SpiritDecomposePanel>();
    // The choice not to be asked again counts only once the player has confirmed a conversion.
    AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::ITEM_DECOMPOSE,
                                                         AutoBuySettingManager::FUNCTION, checkBox->selected());
    // Closing comes before the call, so that a panel which the function opens again is not closed
    // straight afterwards.
    click_closeBtn();
    // The local copy keeps the function alive while it runs, even if it replaces confirmFun by
    // showing the panel anew.
    if (const auto fun = confirmFun) fun->call();
}

void SpiritDecomposePanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::fleet::spirit

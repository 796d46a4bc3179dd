/*
 * Collects a guild name and declaration and sends the founding request through the purchase flow
 * of the base panel. setValue hands the base a request that carries the price and confirmFunction
 * as its callback; confirmFunction checks the fields, dispatches the event and closes the panel.
 * The fields are emptied in reset, and setValue puts the default declaration back at the next
 * showing.
 */
#include "game/module/guild/CreateGuild.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/CreatGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/BodyFrame.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace game::module::guild {

RT_DEFINE_CLASS(CreateGuild, "game.module.guild.CreateGuild") {
    c.var(u"searchName", &CreateGuild::searchName)
        .var(u"guildDeclarationText", &CreateGuild::guildDeclarationText)
        .var(u"createVipText", &CreateGuild::createVipText);
}

using common::lang;

namespace {

void tip(const rt::String& id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

}  // namespace

CreateGuild::CreateGuild(Token)
    : BuyBasicSinglePanel(lang(u"200005"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void CreateGuild::onCreated(Token) {
    // The frame under the declaration.
    buildOverBodyFrame(common::Constants::UIC_GUILD(), u"createGuild", *body, *this);
    // The name field is a child of the layout's searchName element, so it is looked up by name
    // here instead of being a registered variable. The fallback below keeps _nameText non-null for
    // the code that reads and clears it.
    if (const auto box = rt::as<rt::DisplayObjectContainer>(searchName))
        _nameText = rt::as<rt::TextField>(box->getChildByName(u"nameText"));
    // An input frame without its text: an empty field, out of the display list.
    if (!_nameText) _nameText = rt::make<rt::TextField>();
    _nameText->setMaxChars(12);
    review();
    setSize(500, height());
}

void CreateGuild::show(const rt::Value& value) { open<CreateGuild>(value); }

void CreateGuild::setValue(const rt::Value&) {
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    // Price and VIP level are read from the model at this call; a later change there reaches the
    // panel only through another setValue.
    const std::uint32_t golds = guild->create_golds();
    const std::uint32_t freeVip = guild->create_free_vip();
    if (!common::CommonNew::canWriteMail()) {
        guildDeclarationText->setText(u"");
        guildDeclarationText->setSelectable(false);
        guildDeclarationText->setVisible(false);
    }
    // Set after the block above and in both cases, so a hidden field still holds a text and passes
    // the empty check in confirmFunction.
    guildDeclarationText->setText(lang(u"200082"));
    createVipText->setHtmlText(utils::StringUtil::substitute(lang(u"200088"), rt::Value(freeVip)));
    // A refused check keeps the panel and what was typed: the panel closes itself once it sends.
    BuyBasicSinglePanel::setValue(rt::Value(purchaseRequest(
        this, &CreateGuild::confirmFunction, golds, {.payType = COINS_TYPE, .noAutoBuy = true, .keepOpen = true})));
    review();
    // The height is read after review(), so only the width is forced to 500 and the height stays
    // as review() left it.
    setSize(500, height());
}

// The name is checked first, so with both fields empty only the name notice appears. Both refusals
// return without closing; the close comes after the dispatch because closing leads to the fields
// being emptied.
void CreateGuild::confirmFunction() {
    const rt::String name = _nameText->text();
    const rt::String declaration = guildDeclarationText ? guildDeclarationText->text() : rt::String(u"");
    if (name.isEmpty()) {
        tip(u"200037");
    } else if (declaration.isEmpty()) {
        tip(u"200038");
    } else {
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MN_GUILD, rt::make<events::guild::CreatGuildEvent>(name, declaration, declaration));
        click_closeBtn(nullptr);
    }
}

// Closes this panel before the VIP panel opens, so a typed name is not kept for the return.
void CreateGuild::vipHandler(rt::MouseEvent&) {
    click_closeBtn(nullptr);
    vip::VipPanel::showPanel(rt::null, false, 0, false);
}

void CreateGuild::cancelHandler(rt::Event*) { click_closeBtn(nullptr); }

void CreateGuild::startup() {
    BuyBasicSinglePanel::startup();
    // Drops any connection left from an earlier startup, so one click on the VIP line runs
    // vipHandler once.
    _shownListeners.clear();
    _shownListeners.on(*createVipText, rt::MouseEvent::CLICK, this, &CreateGuild::vipHandler);
}

void CreateGuild::reset() {
    BuyBasicSinglePanel::reset();
    _nameText->setText(u"");
    guildDeclarationText->setText(u"");
    _shownListeners.clear();
}

}  // namespace game::module::guild

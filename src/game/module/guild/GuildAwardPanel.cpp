/*
 * Lets the player type an amount of guild score and sends it as an award to the chosen member.
 * setValue takes the member and fills the texts, while a binding on the selected guild keeps the
 * shown score current as long as the panel is open. OK checks the amount against the model's
 * guild, not against the displayed text, and then sends the event. The award reply comes back
 * through close, which updates the score before the panel goes.
 */
#include "game/module/guild/GuildAwardPanel.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildAwardEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace game::module::guild {

using A = GuildAwardPanel;
RT_DEFINE_CLASS(GuildAwardPanel, "game.module.guild.GuildAwardPanel") {
    c.var(u"nameInput", &A::nameInput)
        .var(u"awardText", &A::awardText)
        .var(u"nameText", &A::nameText)
        .var(u"okBtn", &A::okBtn)
        .var(u"cancelBtn", &A::cancelBtn);
}

using common::lang;

namespace {

// Shows the language text for an id as a message to the player.
void tip(const rt::String& id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

}  // namespace

void GuildAwardPanel::showPanel(const rt::Value& value) { open<GuildAwardPanel>(value); }

GuildAwardPanel::GuildAwardPanel(Token)
    : SinglePanel1(lang(u"3000096"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 400, 227, u"singlePanel2") {}

void GuildAwardPanel::onCreated(Token) {
    using ui::Layout;
    _vo = model::GuildModelLocator::getInstance()->guildVO;
    _roleGuild = _vo->selectGuildInfo();
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"guildAwardPanel");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    // The amount field is a child of the input box and not a registered variable, so it is looked
    // up by name after the layout is built. It stays null when the box is no container or has no
    // such text field.
    if (const auto box = rt::as<rt::DisplayObjectContainer>(nameInput))
        _scoreText = rt::as<rt::TextField>(box->getChildByName(u"nameText"));
    _scoreImg = config.place(rt::make<rt::Sprite>(), u"scoreImg", *this, u"scoreImg");
    _scoreImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(vo::common::ResourceResultVO::ACTIVITY)));
    // Declared once and held off until startup binds it, so a closed panel does not follow the
    // model.
    _bindings.setter(_vo, u"selectGuildInfo", this, &GuildAwardPanel::setData);
    _bindings.unbind();
}

// Keeps the member for acceptBtnClick. A value of another type, null included, clears the member
// but leaves the name text as it was.
void GuildAwardPanel::setValue(const rt::Value& value) {
    _guildMember = value.as<vo::guild::GuildMumberVO>();
    if (_guildMember && nameText)
        // The nickname is the player's own text: escaped before it goes into the markup.
        nameText->setHtmlText(lang(u"3000098") +
                              gameUI::ItemTipPanel::getColor(
                                  com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_guildMember->nickname),
                                  u"ff1e00"));
    if (_roleGuild && awardText) awardText->setText(rt::numberToString(_roleGuild->score));
    // The base gets an empty object in place of the member, which this class has already stored
    // itself.
    SinglePanel1::setValue(rt::Value(rt::make<rt::DynObject>()));
}

// A null guild is ignored, so the last known guild and its score stay on show.
void GuildAwardPanel::setData(const rt::Value& value) {
    const auto guild = value.as<vo::guild::GuildInfoVO>();
    if (!guild) return;
    _roleGuild = guild;
    awardText->setText(rt::numberToString(guild->score));
}

void GuildAwardPanel::close(const rt::Ref<vo::guild::GuildInfoVO>& guild) {
    // The score is taken over before closing, so _roleGuild already holds the new value when
    // setValue next writes it.
    setData(rt::Value(guild));
    click_closeBtn();
}

void GuildAwardPanel::startup() {
    SinglePanel1::startup();
    _shownListeners.clear();
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &A::acceptBtnClick);
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &A::cancelBtnClick);
    _bindings.bind();
}

void GuildAwardPanel::reset() {
    SinglePanel1::reset();
    _bindings.unbind();
    _shownListeners.clear();
}

void GuildAwardPanel::acceptBtnClick(rt::MouseEvent&) {
    const double amount = rt::parseInt(_scoreText ? _scoreText->text() : rt::String(u""), 10);
    // Text without a leading number, such as an empty box, parses to NaN. It is refused here
    // together with 0 and negative amounts.
    if (std::isnan(amount) || !(amount > 0)) {
        tip(u"3000097");
        return;
    }
    // The guild is read afresh from the model, so the limit is the current score even if
    // _roleGuild is older. With a score of 500, an amount of 500 passes and 501 is refused.
    const auto shown = _vo->selectGuildInfo();
    if (!shown) return;
    if (amount > shown->score) {
        tip(u"3000099");
        return;
    }
    if (!_guildMember) return;
    // The amount is above 0 and no more than the score by now, so the cast drops no sign; parseInt
    // has already cut off a fraction.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GUILD,
        rt::make<events::guild::GuildAwardEvent>(_guildMember->user_id, static_cast<std::uint32_t>(amount)));
}

void GuildAwardPanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::guild

/*
 * Draws one guild applicant and turns clicks on its links into accept or denial events. setData
 * fills the texts and a small role record; the name link passes that record to the user
 * information window, while the other two links read the applicant from the row's data. Both go
 * through mayAdmit before anything is dispatched. The row does not change or remove itself after
 * an answer: what it shows is replaced through setData.
 */
#include "game/module/guild/GuildRequestItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/AcceptGuildRequestEvent.h"
#include "game/events/guild/DenialGuildRequestEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildRequestSimpleVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

using R = GuildRequestItem;
RT_DEFINE_CLASS(GuildRequestItem, "game.module.guild.GuildRequestItem") {
    c.constructible()
        .var(u"itemBG", &R::itemBG)
        .var(u"guildTimeText", &R::guildTimeText)
        .var(u"guildLevelText", &R::guildLevelText)
        .var(u"guildOperateText", &R::guildOperateText)
        .var(u"guildDeleteText", &R::guildDeleteText);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;

GuildRequestItem::GuildRequestItem() {
    setItemWidth(380);
    setItemHeight(25);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"requestPlayerItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    guildNameText = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"guildName", *this, u"guildNameText");
    // Gives userNameClick a record to pass on even before the first setData.
    _roleSimpleVO = rt::make<vo::rank::RoleRankSimpleVO>();
    // The row listens for clicks on itself as well as on the links, so a click on a link runs its
    // own handler and, by bubbling, the selection too.
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &R::mouseDownHandler);
    _listeners.on(*guildDeleteText, rt::MouseEvent::CLICK, this, &R::deleteHandler);
    _listeners.on(*guildOperateText, rt::MouseEvent::CLICK, this, &R::acceptHandler);
    _listeners.on(*guildNameText, rt::MouseEvent::CLICK, this, &R::userNameClick);
}

void GuildRequestItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto applicant = value.as<vo::guild::GuildRequestSimpleVO>();
    // A new record for each applicant, not a refill of the old one: a reference handed out by
    // userNameClick keeps its values when the row is reused. It is replaced before the null test,
    // so an emptied row does not keep the last applicant's id.
    _roleSimpleVO = rt::make<vo::rank::RoleRankSimpleVO>();
    if (!applicant) return;
    const auto& escape = *com::norrik::utils::MyStringUtils::getInstance();
    // The nickname and the message are the players' own texts: escaped before they go into markup.
    guildNameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(escape.escapeHtml(applicant->nickname), u"#"));
    guildLevelText->setHtmlText(rt::numberToString(applicant->level));
    guildTimeText->setHtmlText(escape.escapeHtml(applicant->request_time));
    guildOperateText->setHtmlText(lang(u"200062"));
    guildDeleteText->setHtmlText(lang(u"200063"));
    _roleSimpleVO->user_id = applicant->user_id;
    // The nickname goes in as it came, because the record is data and not markup.
    _roleSimpleVO->nickname = applicant->nickname;
    if (common::CommonNew::language() != common::CommonNew::JP)
        utils::ToolTipUtil::getInstance(self<rt::DisplayObject>())
            ->setToolTip(lang(u"200033") + u":" + escape.escapeHtml(applicant->message));
}

// Three outcomes: without a role or rights object it refuses silently, with the admit right it
// agrees, and with rights that lack admit it refuses and posts the "200089" text. Because of that
// message, call it once per click and not as a mere query.
bool GuildRequestItem::mayAdmit() const {
    const auto role = model::GuildModelLocator::getInstance()->guildVO->role_guild();
    if (!role || !role->guildRightVO) return false;
    if (role->guildRightVO->admit) return true;
    net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200089")), u"");
    return false;
}

void GuildRequestItem::acceptHandler(rt::MouseEvent&) {
    const auto applicant = data().as<vo::guild::GuildRequestSimpleVO>();
    // The applicant is tested first, so a click on an empty row does not raise the message about
    // missing rights.
    if (!applicant || !mayAdmit()) return;
    // The row does not know which page it is on, so the page sent with the answer is the model's
    // current one.
    const auto page = model::GuildModelLocator::getInstance()->guildRequestListVO->currentPage();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GUILD,
        rt::make<events::guild::AcceptGuildRequestEvent>(applicant->user_id, static_cast<std::uint32_t>(page)));
}

// Follows the same steps as acceptHandler, with the same guard and page, and differs in the event
// sent; a change to the admission rule belongs in mayAdmit, which serves both.
void GuildRequestItem::deleteHandler(rt::MouseEvent&) {
    const auto applicant = data().as<vo::guild::GuildRequestSimpleVO>();
    if (!applicant || !mayAdmit()) return;
    const auto page = model::GuildModelLocator::getInstance()->guildRequestListVO->currentPage();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GUILD,
        rt::make<events::guild::DenialGuildRequestEvent>(applicant->user_id, static_cast<std::uint32_t>(page)));
}

// Registered for CLICK despite its name, so pressing the button without releasing it on the row
// selects nothing.
void GuildRequestItem::mouseDownHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

// The record holds just the user_id and nickname set in setData.
void GuildRequestItem::userNameClick(rt::MouseEvent&) { rank::RankUserInfoWindow::show(rt::Value(_roleSimpleVO)); }

}  // namespace game::module::guild

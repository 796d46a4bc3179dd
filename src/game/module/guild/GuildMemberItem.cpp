/*
 * Shows a guild member as a row and lets a player with the rights change the member's office,
 * expel the member or open the award panel. setData fills the texts and keeps the player's own
 * guild role in _guild; its guildRightVO decides the colours, the award link and the offices
 * offered in the combo box. The click handlers check those rights again, since a greyed text still
 * receives clicks. Office changes and expulsions pass through an alert, and only its OK sends the
 * event to the guild module.
 */
#include "game/module/guild/GuildMemberItem.h"

#include <vector>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Alert.h"
#include "game/components/MyComboBox.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/guild/KickMemberEvent.h"
#include "game/events/guild/SetOfficeEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guild/GuildAwardPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/guild/GuildHonorSimpleVO.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"

namespace game::module::guild {

using R = GuildMemberItem;
RT_DEFINE_CLASS(GuildMemberItem, "game.module.guild.GuildMemberItem") {
    // guildNameText and guildOffice are missing here because the constructor creates and places
    // them itself.
    c.constructible()
        .var(u"guildOfficeText", &R::guildOfficeText)
        .var(u"guildTitleText", &R::guildTitleText)
        .var(u"guildLevelText", &R::guildLevelText)
        .var(u"guildDonationsText", &R::guildDonationsText)
        .var(u"guildScoreText", &R::guildScoreText)
        .var(u"guildDeleteText", &R::guildDeleteText)
        .var(u"guildAwardText", &R::guildAwardText)
        .var(u"itemBG", &R::itemBG);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;
using vo::guild::GuildMumberVO;

namespace {

// The same two colours appear again in setData as the markup strings "0000ff" and "606060" for the
// award text, so a change has to be made in both places.
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t GREY = 0x606060;

// Wraps the text in markup as it stands, so a player's own text has to go through escaped first.
rt::String eventLink(const rt::String& text) { return com::norrik::utils::MyString::getEventHtmlString(text, u"#"); }

rt::String escaped(const rt::String& plain) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(plain); }


void confirm(const rt::String& message, components::Alert::CloseHandler handler) {
    using components::Alert;
    // The handler runs for OK and for Cancel alike, so it has to ask confirmed before it acts.
    Alert::show(message, Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, std::move(handler), true, 0, u"alert3", u"");
}

bool confirmed(const events::core::CloseEvent& e) {
    // A close event without a detail counts as a refusal, the same as Cancel.
    return !e.detail.isNullish() && rt::toString(e.detail) == components::Alert::OK();
}

void dispatch(const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD, e);
}

// The player may expel a member of that office (never the chairman).
bool mayFire(const vo::guild::GuildRightVO& rights, const rt::String& office) {
    if (office == GuildMumberVO::MEMBER) return rights.fire_member;
    if (office == GuildMumberVO::OFFICER) return rights.fire_officer;
    if (office == GuildMumberVO::SECRETARY) return rights.fire_secretary;
    // An office outside the three above, an unknown or empty name included, ends here and cannot
    // be expelled whatever the rights say.
    return false;
}

}  // namespace

// Turns the office key used in the data into the label shown to the player. An unknown key gives
// an empty label, and the key itself stays in the combo box entry's data.
rt::String GuildMemberItem::getOfficeName(const rt::String& office) {
    if (office == GuildMumberVO::CHAIRMAN) return lang(u"200078");
    if (office == GuildMumberVO::SECRETARY) return lang(u"200079");
    if (office == GuildMumberVO::OFFICER) return lang(u"200080");
    if (office == GuildMumberVO::MEMBER) return lang(u"200081");
    return u"";
}

GuildMemberItem::GuildMemberItem() {
    setItemWidth(599);
    setItemHeight(25);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"playerItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    guildNameText = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"guildName", *this, u"guildNameText");
    guildOffice = rt::make<components::MyComboBox>();
    // Without settings or without that style the combo box is used unstyled; the style is applied
    // before the box is placed.
    if (const auto& settings = common::CommonNew::config()) {
        const rt::Value style = settings->getStyle(u"comboBox1");
        if (style.as<rt::Object>()) utils::Initialization::init(guildOffice, nullptr, style);
    }
    guildOffice = config.place(guildOffice, u"guildOffice", *this, u"guildOffice");
    _roleSimpleVO = rt::make<vo::rank::RoleRankSimpleVO>();
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &R::mouseDownHandler);
    _listeners.on(*guildDeleteText, rt::MouseEvent::CLICK, this, &R::deleteHandler);
    _listeners.on(*guildNameText, rt::MouseEvent::CLICK, this, &R::userNameClick);
    _listeners.on(*guildOfficeText, rt::MouseEvent::CLICK, this, &R::setOfficeHandler);
    _listeners.on(*guildAwardText, rt::MouseEvent::CLICK, this, &R::guildAwardTextClickHandler);
}

bool GuildMemberItem::ownRow() const {
    const auto member = data().as<GuildMumberVO>();
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Compares nicknames, unlike the award check, which compares user ids. With no member, main
    // data or role the answer is false.
    return member && main && main->role() && member->nickname == main->role()->nickname;
}

rt::String GuildMemberItem::chosenOffice() const {
    // A negative index means that nothing is chosen and gives an empty office; otherwise the
    // result is the key stored with the entry, not its label.
    const auto index = guildOffice->selectedIndex();
    return index < 0 ? rt::String(u"") : rt::toString(guildOffice->getItemDataAt(index));
}

void GuildMemberItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto member = value.as<GuildMumberVO>();
    // Emptied before the null check, so that a row losing its member keeps neither the old offices
    // nor the old rights.
    guildOffice->removeAll();
    _guild = nullptr;
    if (!member) return;
    guildNameText->setText(member->nickname);
    if (member->honor) guildTitleText->setText(member->honor->title);
    guildLevelText->setText(rt::numberToString(member->level));
    guildDeleteText->setHtmlText(eventLink(lang(u"200096")));
    guildOfficeText->setHtmlText(eventLink(lang(u"200095")));
    // The cell shows the formatted figure and the tooltip the plain number.
    guildDonationsText->setHtmlText(utils::GameFormat::getMyriadNumber2(member->donations));
    utils::ToolTipUtil::getInstance(guildDonationsText)->setToolTip(lang(u"040111") + rt::numberToString(member->donations));
    guildScoreText->setHtmlText(rt::numberToString(member->corps_score));
    utils::ToolTipUtil::getInstance(guildScoreText)
        ->setToolTip(vo::common::ResourceResultVO::getValueTip(vo::common::ResourceResultVO::SCORE, member->corps_score));
    // Made new for each member, so a record already passed to the info window does not change when
    // the row is refilled.
    _roleSimpleVO = rt::make<vo::rank::RoleRankSimpleVO>();
    _roleSimpleVO->user_id = member->user_id;
    _roleSimpleVO->nickname = member->nickname;
    // The nickname is the player's own text: escaped before it goes into markup.
    guildNameText->setHtmlText(eventLink(escaped(member->nickname)));
    if (!member->offline_notice.isNull() && !member->offline_notice.isEmpty())
        utils::ToolTipUtil::getInstance(guildNameText)->setToolTip(member->offline_notice);

    // The handlers go by the role taken here; if the model's role_guild is replaced later, this
    // row follows only at its next setData.
    _guild = model::GuildModelLocator::getInstance()->guildVO->role_guild();
    // Without rights the combo box stays empty, and the handlers refuse to act for the same
    // reason.
    if (!_guild || !_guild->guildRightVO) return;
    const auto& rights = *_guild->guildRightVO;
    // The colour is only a hint to the player; deleteHandler asks mayFire again before it does
    // anything.
    guildDeleteText->setColor(mayFire(rights, member->office) ? BLUE : GREY);
    using vo::item::ItemBasicVO;
    // One cannot award oneself, so the own row gets the grey text without a link even with the
    // right.
    if (rights.award && member->user_id != common::Common::uid())
        guildAwardText->setHtmlText(eventLink(ItemBasicVO::getColor(lang(u"3000096"), u"0000ff")));
    else
        guildAwardText->setHtmlText(ItemBasicVO::getColor(lang(u"3000096"), u"606060"));
    // Without the right to appoint, or on one's own row, the box holds the current office alone,
    // so there is nothing else to choose.
    if (!rights.appoint || ownRow()) {
        guildOfficeText->setColor(GREY);
        guildOffice->addItem(getOfficeName(member->office), rt::Value(member->office));
        guildOffice->setSelectedIndex(0);
        return;
    }
    guildOfficeText->setColor(BLUE);
    struct Office {
        rt::String label, name;
    };
    std::vector<Office> offices;
    // Stays -1 until the member's present office turns up among the allowed ones.
    std::int32_t chosen = -1;
    if (const auto allowed = member->allow_offices.as<rt::Array>(); allowed && allowed->length() > 0) {
        for (std::size_t i = 0; i < allowed->length(); ++i) {
            const auto entry = allowed->get(i).as<rt::Object>();
            // An entry that is not an object still takes a place, with an empty name, so the
            // positions in offices stay equal to those in the allowed array.
            const rt::String name = entry ? rt::toString(rt::getProperty(rt::Value(entry), u"name")) : rt::String(u"");
            offices.push_back({getOfficeName(name), name});
            // The index is valid for the combo box too, because the entries are added below in the
            // same order.
            if (name == member->office) chosen = static_cast<std::int32_t>(i);
        }
        // The present office has to be in the box to be shown as selected. With two allowed
        // offices and a third held, it is appended as entry 2, and chosen becomes 3 - 1 = 2.
        if (chosen < 0) {
            offices.push_back({getOfficeName(member->office), member->office});
            chosen = static_cast<std::int32_t>(offices.size()) - 1;
        }
    } else {
        // No list of allowed offices leaves the present one as the single entry.
        offices.push_back({getOfficeName(member->office), member->office});
        chosen = 0;
    }
    for (const auto& office : offices) guildOffice->addItem(office.label, rt::Value(office.name));
    guildOffice->setSelectedIndex(chosen);
}

void GuildMemberItem::setOfficeHandler(rt::MouseEvent&) {
    const auto member = data().as<GuildMumberVO>();
    if (!member) return;
    // Without a role or its rights no office is offered (no rights object, no right).
    if (!_guild || !_guild->guildRightVO || !_guild->guildRightVO->appoint || ownRow()) return;
    const auto office = chosenOffice();
    // Choosing the office already held gives a message instead of a pointless request.
    if (member->office == office) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000090")), u"");
        return;
    }
    using vo::item::ItemBasicVO;
    // The nickname is escaped first and coloured afterwards; the other way round the colour markup
    // would be escaped with it and show as text.
    rt::String message = utils::StringUtil::substitute(lang(u"200098"), ItemBasicVO::getColor(escaped(member->nickname), u"0b7200"),
                                                       ItemBasicVO::getColor(getOfficeName(office), u"0000FF"));
    // Handing over the chairmanship puts an extra warning on a line of its own above the question.
    if (office == GuildMumberVO::CHAIRMAN) message = ItemBasicVO::getColor(lang(u"200097"), u"ff1e00") + u"\n" + message;
    confirm(message, rt::weakly(this, &R::setOfficeConfirmHandler));
}

void GuildMemberItem::setOfficeConfirmHandler(events::core::CloseEvent& e) {
    const auto member = data().as<GuildMumberVO>();
    // Anything but OK ends here, as does a row that no longer has a member.
    if (!member || !confirmed(e)) return;
    // The event names the member by user_id and the office by its key, not by the translated
    // label.
    dispatch(rt::make<events::guild::SetOfficeEvent>(member->user_id, chosenOffice()));
}

void GuildMemberItem::deleteHandler(rt::MouseEvent&) {
    const auto member = data().as<GuildMumberVO>();
    // Without a role or its rights nobody is expelled (no rights object, no right).
    if (!member || !_guild || !_guild->guildRightVO) return;
    // Silent for a member who may not be expelled: the grey text is the only sign the player gets.
    if (!mayFire(*_guild->guildRightVO, member->office)) return;
    confirm(utils::StringUtil::substitute(lang(u"200050"), escaped(member->nickname)), rt::weakly(this, &R::closeHandler));
}

void GuildMemberItem::closeHandler(events::core::CloseEvent& e) {
    const auto member = data().as<GuildMumberVO>();
    if (!member || !confirmed(e)) return;
    // The event carries the page of the member list as well as the member. Pages count from 1
    // here, so a model still at 0 sends 1, which also keeps a negative number out of the unsigned
    // cast.
    const auto page = model::GuildModelLocator::getInstance()->guildMumberListVO->currentPage();
    dispatch(rt::make<events::guild::KickMemberEvent>(static_cast<std::uint32_t>(page < 1 ? 1 : page), member->user_id));
}

void GuildMemberItem::guildAwardTextClickHandler(rt::MouseEvent&) {
    const auto member = data().as<GuildMumberVO>();
    // The same condition that gave the text its link in setData, repeated because the listener is
    // attached whether or not there is a link.
    if (member && _guild && _guild->guildRightVO && _guild->guildRightVO->award && member->user_id != common::Common::uid())
        GuildAwardPanel::showPanel(data());
}

// Passes the record that setData filled; before the first member it is the blank one from the
// constructor.
void GuildMemberItem::userNameClick(rt::MouseEvent&) { rank::RankUserInfoWindow::show(rt::Value(_roleSimpleVO)); }

void GuildMemberItem::mouseDownHandler(rt::MouseEvent&) {
    // Reports the click as a selection and leaves any marking of the row to whoever receives the
    // event.
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::guild

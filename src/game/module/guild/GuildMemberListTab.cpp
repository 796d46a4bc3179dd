/*
 * Pages through the guild's members by way of the shared guild model. Requests leave as
 * GetGuildMembersEvent, and a page comes back through the binding on the model's dataList, which
 * calls setList to fill the rows, the pager and the buttons. A second binding, on role_guild,
 * keeps the reward button in step with the player's role. Both work from startup to reset, so a
 * hidden tab is not refilled by a late change of the model.
 */
#include "game/module/guild/GuildMemberListTab.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/ExitGuildEvent.h"
#include "game/events/guild/GetGuildMembersEvent.h"
#include "game/events/guild/GuildGetRewardEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/guild/GuildAwardLogListTab.h"
#include "game/module/guild/GuildMemberItem.h"
#include "game/module/guild/MemberInfoPanel.h"
#include "game/module/information/InformationOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/IHashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::guild {

using T = GuildMemberListTab;
// The names given here are also the element names in the layout, the spelling of serachName
// included, so a rename has to be made in both places.
RT_DEFINE_CLASS(GuildMemberListTab, "game.module.guild.GuildMemberListTab") {
    c.constructible()
        .var(u"searchBtn", &T::searchBtn)
        .var(u"backBtn", &T::backBtn)
        .var(u"receiveBtn", &T::receiveBtn)
        .var(u"cancelGuildBtn", &T::cancelGuildBtn)
        .var(u"serachName", &T::serachName)
        .var(u"sendMailsBtn", &T::sendMailsBtn)
        .var(u"guildDetailText", &T::guildDetailText)
        .var(u"awardLogBtn", &T::awardLogBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::events::ListEvent;
using vo::guild::GuildMumberVO;
using vo::guild::GuildRoleInfoVO;

namespace {


// The clamp comes before the cast to unsigned: page 0 or -1 is sent as 1, while a bare cast would
// turn -1 into 4294967295. An empty search asks for the unfiltered list.
void request(std::int32_t page, const rt::String& search) {
    GuildTab::dispatch(rt::make<events::guild::GetGuildMembersEvent>(static_cast<std::uint32_t>(page < 1 ? 1 : page), search));
}

}  // namespace

GuildMemberListTab::GuildMemberListTab() {
    using ui::Layout;
    _vo = model::GuildModelLocator::getInstance()->guildMumberListVO;
    const auto config = Layout::of(Constants::UIC_GUILD(), u"guildPlayerList");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _guildVO = model::GuildModelLocator::getInstance()->guildVO;
    // Rows are made from GuildMemberItem's class info; itemSelectedHandler casts to that class, so
    // another row class here would leave selections without effect.
    _list = config.place(rt::make<components::velmarComponents::List>(8, 1, &GuildMemberItem::staticClassInfo(), 0, 0, u"", false),
                         u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _bindings.setter(_vo, u"dataList", this, &GuildMemberListTab::setList);
    _bindings.setter(_guildVO, u"role_guild", this, &GuildMemberListTab::onRoleGuildChangeBind);
    // The setters are declared once here and left unbound until startup binds them. reset unbinds
    // them again, so the pair can repeat with every showing.
    _bindings.unbind();
    guildDetailText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"200874"), u"#"));
}

// Null when serachName is no container or holds no text field named "nameText"; searched and clear
// both test for that.
rt::Ref<rt::TextField> GuildMemberListTab::nameText() const {
    const auto box = rt::as<rt::DisplayObjectContainer>(serachName);
    return box ? rt::as<rt::TextField>(box->getChildByName(u"nameText")) : nullptr;
}

rt::String GuildMemberListTab::searched() const {
    const auto field = nameText();
    return field ? field->text() : rt::String(u"");
}

void GuildMemberListTab::startup() {
    GuildTab::startup();
    _bindings.bind();
    // A 0 in the model becomes 1 in the model itself, so that the request, the pager and later
    // readers of the model agree on the page.
    if (_vo->currentPage() == 0) _vo->currentPage(1);
    request(_vo->currentPage(), u"");
    if (_vo->pageNum() == 0) _vo->pageNum(1);
    _page->setPageNum(_vo->pageNum());
    _page->setCurrentPage(_vo->currentPage());
    // Emptied before registering, so a second startup without a reset between them does not leave
    // two sets of handlers.
    _shownListeners.clear();
    const auto click = [this](rt::Connections& to, const auto& target, auto handler) {
        to.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::itemSelectedHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    click(_shownListeners, receiveBtn, &T::receiveHandler);
    click(_shownListeners, searchBtn, &T::searchHandler);
    click(_shownListeners, backBtn, &T::backHandler);
    click(_shownListeners, awardLogBtn, &T::awardLogBtnClickHandler);
    // These stay registered over hiding; registering them again would add nothing.
    if (!_keptRegistered) {
        _keptRegistered = true;
        click(_keptListeners, cancelGuildBtn, &T::cancelGuildHandler);
        click(_keptListeners, sendMailsBtn, &T::sendMailsHandler);
        click(_keptListeners, guildDetailText, &T::guildDetailClickHandler);
    }
    // Decided afresh at each startup: without a guild role there is no guild to leave.
    cancelGuildBtn->setVisible(_guildVO->role_guild() != nullptr);
}

// Unbinds before emptying the list, so no model change can refill it afterwards. The model keeps
// its page numbers, from which the next startup resumes.
void GuildMemberListTab::reset() {
    GuildTab::reset();
    _bindings.unbind();
    _shownListeners.clear();
    _list->setData(nullptr);
}

void GuildMemberListTab::clear() {
    if (const auto field = nameText()) field->setText(u"");
    sendMailsBtn->setVisible(false);
    receiveBtn->setVisible(false);
}

// Starts with clear, which hides the mail and reward buttons, so a null page or a missing role
// leaves them hidden. With a page and a role they are then shown according to the role.
void GuildMemberListTab::setList(const rt::Value& value) {
    clear();
    const auto map = value.as<utils::IHashMap>();
    if (!map) {
        _list->setData(nullptr);
        return;
    }
    _list->setData(map);
    if (_vo->pageNum() == 0) _vo->pageNum(1);
    _page->setPageNum(_vo->pageNum());
    _page->setCurrentPage(_vo->currentPage());
    // Set after setData, because the index refers to the rows of the new page.
    _list->setSelectedIndex(_vo->selectedIndex());
    if (const auto role = _guildVO->role_guild()) {
        // The rights object can be null even when there is a role, so it is tested before
        // send_mails is read.
        sendMailsBtn->setVisible(common::CommonNew::canWriteMail() && role->guildRightVO && role->guildRightVO->send_mails);
        receiveBtn->setVisible(role->is_has_rewards);
    }
}

// Takes the role from the bound value, null when the player has none. The test is the one setList
// makes, so the order in which the page and the role arrive does not matter for this button.
void GuildMemberListTab::onRoleGuildChangeBind(const rt::Value& value) {
    const auto role = value.as<GuildRoleInfoVO>();
    receiveBtn->setVisible(role && role->is_has_rewards);
}

// The event carries the row, not the member, so the member is read from the row's data. A row
// without one is ignored and the present highlight stays.
void GuildMemberListTab::itemSelectedHandler(ListEvent& e) {
    const auto row = rt::as<GuildMemberItem>(e.data.as<rt::Object>());
    const auto chosen = row ? row->data().as<GuildMumberVO>() : nullptr;
    if (!chosen) return;
    if (row->itemBG) row->itemBG->setAlpha(1);
    // Rows are compared by user_id, not by position. With ids 5, 7 and 9 shown and 7 chosen, the
    // backgrounds of 5 and 9 go to alpha 0 and that of 7 stays at 1.
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto other = rt::as<GuildMemberItem>(_list->getChildAt(i));
        const auto member = other ? other->data().as<GuildMumberVO>() : nullptr;
        if (other && other->itemBG && member && member->user_id != chosen->user_id) other->itemBG->setAlpha(0);
    }
}

// Moves the pager at once, without waiting for the reply; setList later sets it again from the
// model's currentPage.
void GuildMemberListTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    request(e.currentPage, searched());
}

// Starts at page 1, since the matches may fill fewer pages than the list shown before.
void GuildMemberListTab::searchHandler(rt::MouseEvent&) { request(1, searched()); }

void GuildMemberListTab::guildDetailClickHandler(rt::MouseEvent&) { MemberInfoPanel::showPanel(rt::null); }

void GuildMemberListTab::sendMailsHandler(rt::MouseEvent&) {
    information::showInformation(common::WindowName::INFORMATION_REPORT_TAB, lang(u"200093"));
}

}  // namespace game::module::guild

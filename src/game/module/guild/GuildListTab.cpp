/*
 * Runs the guild list tab as a loop of requests and replies. The search, the pager and the filter
 * all end in request, which dispatches a GetGuildListEvent; the reply comes back through the
 * binding on the shared guildInfoListVO, whose dataList change calls setList. That method sorts
 * and shows the rows and selects the wanted guild, and itemSelectedHandler then decides which of
 * the apply and withdraw buttons is offered. startup and reset frame each showing: bindings and
 * the listeners in _shownListeners live only between them, while those in _listeners stay.
 */
#include "game/module/guild/GuildListTab.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/CancelJoinGuildEvent.h"
#include "game/events/guild/ExitGuildEvent.h"
#include "game/events/guild/GetGuildListEvent.h"
#include "game/events/guild/GuildGetRewardEvent.h"
#include "game/events/guild/JoinGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guild/ApplyGuild.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/GuildItem.h"
#include "game/module/guild/IGuild.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/IHashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::guild {

using T = GuildListTab;
RT_DEFINE_CLASS(GuildListTab, "game.module.guild.GuildListTab") {
    // The spelling serachName is also the one the layout uses, so the two have to change together.
    c.constructible()
        .var(u"serachName", &T::serachName)
        .var(u"guildDeclarationText", &T::guildDeclarationText)
        .var(u"searchBtn", &T::searchBtn)
        .var(u"backBtn", &T::backBtn)
        .var(u"createBtn", &T::createBtn)
        .var(u"applyBtn", &T::applyBtn)
        .var(u"cancelApplyBtn", &T::cancelApplyBtn)
        .var(u"receiveBtn", &T::receiveBtn)
        .var(u"cancelGuildBtn", &T::cancelGuildBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::guild::GuildInfoVO;

GuildListTab::GuildListTab() {
    using ui::Layout;
    auto locator = model::GuildModelLocator::getInstance();
    // _vo and _guildVO are the model locator's own objects, not the tab's: page numbers written
    // through _vo here are seen by whoever else reads that model.
    _vo = locator->guildInfoListVO;
    const auto config = Layout::of(Constants::UIC_GUILD(), u"guildList");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _guildVO = locator->guildVO;
    const auto& style = common::CommonNew::config();
    _archiveCheckBox = config.place(rt::make<components::CheckBox>(style ? style->getStyle(u"checkBox1") : rt::null),
                                    u"checkBox", *this, u"archiveCheckBox");
    // One column of PAGE_NUM rows, each drawn by a GuildItem; setList and itemSelectedHandler rely
    // on that class when they cast the list's children.
    _list = config.place(rt::make<List>(static_cast<std::int32_t>(vo::guild::GuildInfoListVO::PAGE_NUM), 1,
                                        &GuildItem::staticClassInfo(), 0, 0, u"", false),
                         u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");

    _bindings.setter(_vo, u"dataList", this, &GuildListTab::setList);
    _archiveCheckBox->setLabel(lang(u"200039"));
    _bindings.setter(_guildVO, u"role_guild", this, &GuildListTab::onRoleGuildChangeBind);
    // The two setters are only registered here. The tab is made before it is shown, so they are
    // switched off until startup binds them.
    _bindings.unbind();
    // These stay attached for the tab's life.
    const auto on = [this](const auto& target, auto handler) {
        _listeners.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    on(applyBtn, &T::applyHandler);
    on(cancelApplyBtn, &T::cancelApplyHandler);
    on(_archiveCheckBox, &T::archiveFilterClickHandler);
    on(receiveBtn, &T::receiveHandler);
    on(cancelGuildBtn, &T::cancelGuildHandler);
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::itemSelectedHandler);
}

rt::Ref<rt::TextField> GuildListTab::searchField() const {
    // Both casts may give null, so callers have to check the result before reading or writing the
    // text.
    const auto box = rt::as<rt::DisplayObjectContainer>(serachName);
    return box ? rt::as<rt::TextField>(box->getChildByName(u"nameText")) : nullptr;
}

void GuildListTab::request(std::int32_t page, bool filter, const rt::String& guildId) {
    // A negative page is raised to 0 before the cast; without that, -1 would become 4294967295 as
    // an unsigned number. The search text is always the stored _searchText, not what is in the
    // field at the moment.
    dispatch(rt::make<events::guild::GetGuildListEvent>(static_cast<std::uint32_t>(page < 0 ? 0 : page), _searchText,
                                                        filter, guildId));
}

void GuildListTab::showPager() {
    // A list with no pages still shows as one page, and the correction is written back to the
    // shared model.
    if (_vo->pageNum() == 0) _vo->pageNum(1);
    _page->setPageNum(_vo->pageNum());
    _page->setCurrentPage(_vo->currentPage());
}

void GuildListTab::startup() {
    GuildTab::startup();
    _bindings.bind();
    // The pager then starts at page 1 although the first request below asks for page 0.
    if (_vo->currentPage() == 0) _vo->currentPage(1);
    displayGuildTab();
    const auto field = searchField();
    // Read before request, which sends _searchText. A pending id has to be set through initGuildId
    // before this point to travel with the request.
    _searchText = field ? field->text() : rt::String(u"");
    request(0, false, _guildId);
    showPager();
    // Dropped first, so that a second startup without a reset between does not attach the handlers
    // twice and send each request twice.
    _shownListeners.clear();
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    const auto on = [this](const auto& target, auto handler) {
        _shownListeners.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    on(createBtn, &T::createHandler);
    on(searchBtn, &T::searchHandler);
    on(backBtn, &T::backHandler);
}

void GuildListTab::reset() {
    GuildTab::reset();
    clear();
    // Unbound before the rows are emptied, so a list arriving while the tab is hidden does not
    // fill them again.
    _bindings.unbind();
    _archiveCheckBox->setSelected(false);
    _shownListeners.clear();
    _list->setData(nullptr);
    _selectGuild = nullptr;
    // A pending guild that was not found is forgotten here and does not carry over to the next
    // showing.
    _guildId = u"0";
    _searchText = u"";
}

void GuildListTab::clear() {
    // Also run by setList for each arriving list, so anything it hides or empties has to be set
    // again after the call.
    if (const auto field = searchField()) field->setText(u"");
    guildDeclarationText->setHtmlText(u"");
    receiveBtn->setVisible(false);
}

void GuildListTab::displayGuildTab() {
    if (const auto window = common::Common::ui()->getGuild()) displayGuildTab(*window);
}

void GuildListTab::displayGuildTab(IGuild& window) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Membership is judged here by the main role's guild_title, while the buttons of this tab go
    // by role_guild of the guild model. A null title and an empty one both mean no guild.
    const bool member = main && main->role() && !main->role()->guild_title.isNull() && !main->role()->guild_title.isEmpty();
    for (const char16_t* name : {common::WindowName::GUILD_INFO_TAB, common::WindowName::GUILD_SKILL_TAB,
                                 common::WindowName::GUILD_MEMBER_LIST_TAB, common::WindowName::GUILD_EXCHANGE_TAB})
        if (auto button = window.getTabButtonnByName(name)) button->setVisible(member);
}

// ---- a list arrives -----------------------------------------------------------------------

void GuildListTab::setList(const rt::Value& value) {
    // Neither button makes sense without a selected guild; itemSelectedHandler shows one of them
    // again.
    applyBtn->setVisible(false);
    cancelApplyBtn->setVisible(false);
    // A player in no guild may found one whatever the list holds, an empty list too.
    createBtn->setVisible(!_guildVO->role_guild());
    const auto map = value.as<utils::IHashMap>();
    if (map && map->length() > 0) {
        auto names = rt::make<rt::Array>();
        names->push(rt::Value(u"level"));
        names->push(rt::Value(u"members"));
        auto options = rt::make<rt::Array>();
        // The same options go in once for each sort field. NUMERIC matters: compared as text,
        // level 9 would rank above level 10.
        const double each = rt::Array::NUMERIC | rt::Array::DESCENDING;
        options->push(rt::Value(each));
        options->push(rt::Value(each));
        map->sortOn(rt::Value(names), rt::Value(options));
    }
    // The old selection belongs to the previous rows, so it is dropped before the new ones go in.
    _selectGuild = nullptr;
    _list->setData(map);
    // Has to come before the reward button is set below, because clear hides that button.
    clear();
    // With no rows there is nothing to select.
    if (!map || map->length() == 0) return;
    const auto role = _guildVO->role_guild();
    rt::String wanted;
    if (role) {
        receiveBtn->setVisible(role->is_has_rewards);
        cancelGuildBtn->setVisible(true);
        // A pending guild goes before the role's own one. With _guildId "0" and a role in guild
        // "17" the wanted row is "17"; with _guildId "42" it is "42".
        if (_guildId.isNull() || _guildId == u"0") {
            wanted = role->guild_id;
        } else {
            wanted = _guildId;
        }
    } else {
        receiveBtn->setVisible(false);
        cancelGuildBtn->setVisible(false);
        // Without a guild of one's own only a pending id can be wanted.
        wanted = _guildId;
    }
    // Worked out before the loop, since _guildId itself is changed inside it.
    const bool pending = !(_guildId.isNull() || _guildId == u"0");
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto row = rt::as<GuildItem>(_list->getChildAt(i));
        const auto guild = row ? row->data().as<GuildInfoVO>() : nullptr;
        if (!guild || guild->guild_id != wanted) continue;
        // Used up once its row is found. If the guild is not among these rows the id stays pending
        // for the next list.
        if (pending) _guildId = u"0";
        _list->setSelectedIndex(i);
        break;
    }
    displayGuildTab();
    showPager();
}

void GuildListTab::itemSelectedHandler(ListEvent& e) {
    // The event carries the row itself, not its guild; the guild is read from the row's data.
    const auto selected = rt::as<GuildItem>(e.data.as<rt::Object>());
    if (!selected) return;
    _selectGuild = selected->data().as<GuildInfoVO>();
    if (!_selectGuild) return;
    // Marks the chosen row and unmarks the others by hand. A different row that holds the same
    // guild_id keeps the alpha it has, and rows without a background are passed over.
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto row = rt::as<GuildItem>(_list->getChildAt(i));
        if (!row || !row->itemBG) continue;
        const auto guild = row->data().as<GuildInfoVO>();
        if (row == selected)
            row->itemBG->setAlpha(1);
        else if (!guild || guild->guild_id != _selectGuild->guild_id)
            row->itemBG->setAlpha(0);
    }
    if (guildDeclarationText)
        // The declaration is the guild's own text: escaped before it goes into the markup.
        guildDeclarationText->setHtmlText(_selectGuild->declaration.isEmpty()
                                              ? lang(u"200082")
                                              : com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(
                                                    _selectGuild->declaration));
    // A role already in a guild can neither apply, withdraw nor found one, whichever row is
    // selected.
    if (_guildVO->role_guild()) {
        applyBtn->setVisible(false);
        cancelApplyBtn->setVisible(false);
        createBtn->setVisible(false);
    } else {
        // Exactly one of the two shows: is_require_join true offers the withdrawal, false the
        // application.
        applyBtn->setVisible(!_selectGuild->is_require_join);
        cancelApplyBtn->setVisible(_selectGuild->is_require_join);
    }
}

void GuildListTab::onRoleGuildChangeBind(const rt::Value& value) {
    const auto role = value.as<vo::guild::GuildRoleInfoVO>();
    // A null role, as after leaving a guild, hides the button.
    receiveBtn->setVisible(role && role->is_has_rewards);
}

// ---- the controls -------------------------------------------------------------------------

void GuildListTab::searchHandler(rt::MouseEvent&) {
    const auto field = searchField();
    _searchText = field ? field->text() : rt::String(u"");
    // A new search starts at page 1 and sends "0" as the guild id, so it asks for no particular
    // guild.
    request(1, _archiveCheckBox->selected(), u"0");
}

void GuildListTab::pageChange(events::core::PageEvent& e) {
    // The pager moves at once, ahead of the reply; showPager sets it again from the model when a
    // list with rows arrives.
    _page->setCurrentPage(e.currentPage);
    request(e.currentPage, _archiveCheckBox->selected(), u"0");
}

void GuildListTab::archiveFilterClickHandler(rt::MouseEvent&) {
    // The filter keeps the page the model is on, so a model still at 0 is first moved to page 1.
    if (_vo->currentPage() == 0) _vo->currentPage(1);
    request(_vo->currentPage(), _archiveCheckBox->selected(), u"0");
}

void GuildListTab::createHandler(rt::MouseEvent&) {
    // setList already hides the button for a member; the check is repeated because role_guild may
    // have changed since.
    if (_guildVO->role_guild()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200042")), u"");
        return;
    }
    CreateGuild::show(rt::null);
}

void GuildListTab::applyHandler(rt::MouseEvent&) {
    // Taken from the list again rather than from the last selection event; with nothing selected
    // the click does nothing.
    _selectGuild = _list->selectedItem().as<GuildInfoVO>();
    if (!_selectGuild) return;
    // Both conditions are needed for the direct application: the JP language with private chat
    // still opens the panel.
    if (!common::CommonNew::canPrivateChat() && common::CommonNew::language() == common::CommonNew::JP)
        dispatch(rt::make<events::guild::JoinGuildEvent>(_selectGuild->guild_id, FIXED_MESSAGE));
    else
        ApplyGuild::show(rt::Value(_selectGuild));
}

void GuildListTab::cancelApplyHandler(rt::MouseEvent&) {
    // Null from the arrival of a list until a row is selected, and then nothing is sent.
    if (_selectGuild) dispatch(rt::make<events::guild::CancelJoinGuildEvent>(_selectGuild->guild_id));
}

}  // namespace game::module::guild

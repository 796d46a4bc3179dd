/*
 * Runs the applicants panel on the shared request list of the guild model. startup binds dataList
 * and asks for a page, a change of dataList calls setList, and choosing a row copies its message
 * into the text below. reset undoes the binding and the listeners and blanks the contents, because
 * the same panel object is opened again later. The model keeps the page numbers between openings.
 */
#include "game/module/guild/GuildRequestMemberListTab.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/GetGuildApplicantsEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/guild/GuildRequestItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/IHashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildRequestSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

using P = GuildRequestMemberListTab;
// Has no constructible(), unlike the row classes: the constructor needs a Token, and callers reach
// the panel through show.
RT_DEFINE_CLASS(GuildRequestMemberListTab, "game.module.guild.GuildRequestMemberListTab") {
    c.var(u"backBtn", &P::backBtn)
        .var(u"agreeBtn", &P::agreeBtn)
        .var(u"delyBtn", &P::delyBtn)
        .var(u"guildMessageText", &P::guildMessageText)
        .var(u"noRequestText", &P::noRequestText);
}

using common::lang;
using components::velmarComponents::events::ListEvent;

namespace {

// Pages below 1 are raised to 1 before the cast to unsigned, so 0 and -2 both ask for page 1 and 3
// stays 3.
void request(std::int32_t page) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GUILD, rt::make<events::guild::GetGuildApplicantsEvent>(static_cast<std::uint32_t>(page < 1 ? 1 : page)));
}

}  // namespace

void GuildRequestMemberListTab::show(const rt::Value& value) { open<GuildRequestMemberListTab>(value); }

// Sets up the frame alone; the contents are built in onCreated.
GuildRequestMemberListTab::GuildRequestMemberListTab(Token)
    : SinglePanel1(lang(u"200881"), common::WindowName::GUILD_REQUEST_MEMBER_LIST_TAB, 457, 370, u"singlePanel2") {}

void GuildRequestMemberListTab::onCreated(Token) {
    using ui::Layout;
    _vo = model::GuildModelLocator::getInstance()->guildRequestListVO;
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"GuildRequestPlayerList");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _list = config.place(rt::make<components::velmarComponents::List>(9, 1, &GuildRequestItem::staticClassInfo(), 0, 0, u"", false),
                         u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _bindings.setter(_vo, u"dataList", this, &GuildRequestMemberListTab::setList);
    // Declared but left inactive until startup, so a list that arrives while the panel is closed
    // does not touch it.
    _bindings.unbind();
    noRequestText->setHtmlText(lang(u"200882"));
}

void GuildRequestMemberListTab::startup() {
    SinglePanel1::startup();
    _bindings.bind();
    // Written back to the model, so the request below and the pager use the same page.
    if (_vo->currentPage() == 0) _vo->currentPage(1);
    request(_vo->currentPage());
    if (_vo->pageNum() == 0) _vo->pageNum(1);
    _page->setPageNum(_vo->pageNum());
    _page->setCurrentPage(_vo->currentPage());
    // Clears first, so opening twice without a reset does not make one flip send two requests.
    _shownListeners.clear();
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChange);
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &P::backHandler);
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &P::itemSelectedHandler);
}

// Unbinds before it empties the list, so a late reply cannot fill the closed panel. The notice is
// made visible again, and the next opening starts with it until setList hides it.
void GuildRequestMemberListTab::reset() {
    SinglePanel1::reset();
    _bindings.unbind();
    noRequestText->setVisible(true);
    _shownListeners.clear();
    _list->setData(nullptr);
    guildMessageText->setText(u"");
}

// The message belongs to a row of the old page, so it goes before the new rows come. A null map
// stands for no applicants: the list is emptied, the notice shown, and the pager left as it was.
void GuildRequestMemberListTab::setList(const rt::Value& value) {
    guildMessageText->setText(u"");
    const auto map = value.as<utils::IHashMap>();
    _list->setData(map);
    if (!map) {
        noRequestText->setVisible(true);
        return;
    }
    noRequestText->setVisible(false);
    if (_vo->pageNum() == 0) _vo->pageNum(1);
    _page->setPageNum(_vo->pageNum());
    _page->setCurrentPage(_vo->currentPage());
    // A negative index means no selection, the same -1 that pageChange sets.
    if (_vo->selectedIndex() >= 0) _list->setSelectedIndex(_vo->selectedIndex());
}

// The pager moves at once and the old rows stay until the reply; dropping the selection and the
// message keeps them from seeming to belong to the page asked for.
void GuildRequestMemberListTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    request(e.currentPage);
    _list->setSelectedIndex(-1);
    guildMessageText->setText(u"");
}

void GuildRequestMemberListTab::backHandler(rt::MouseEvent&) { click_closeBtn(); }

// Shows the message through setText, as plain text, so it needs no escaping such as the row's tip
// gets.
void GuildRequestMemberListTab::itemSelectedHandler(ListEvent& e) {
    const auto row = rt::as<GuildRequestItem>(e.data.as<rt::Object>());
    const auto chosen = row ? row->data().as<vo::guild::GuildRequestSimpleVO>() : nullptr;
    if (!chosen) return;
    guildMessageText->setText(chosen->message);
    if (row->itemBG) row->itemBG->setAlpha(1);
    // Clears the highlight of rows whose user_id differs from the chosen one; rows without an
    // applicant are passed over.
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto other = rt::as<GuildRequestItem>(_list->getChildAt(i));
        const auto applicant = other ? other->data().as<vo::guild::GuildRequestSimpleVO>() : nullptr;
        if (other && other->itemBG && applicant && applicant->user_id != chosen->user_id) other->itemBG->setAlpha(0);
    }
}

}  // namespace game::module::guild

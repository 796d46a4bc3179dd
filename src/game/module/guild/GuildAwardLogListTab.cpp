/*
 * Shows the guild's award log page by page out of one map held in _hashData. Opening binds to the
 * model and then asks for the log; when the model's map changes, setList stores it, resizes the
 * pager and fills the rows. Turning a page cuts another slice from the same map without a new
 * request. Binding and listeners live from startup to reset.
 */
#include "game/module/guild/GuildAwardLogListTab.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/GuildAwardLogEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/guild/GuildAwardLogItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

using L = GuildAwardLogListTab;
RT_DEFINE_CLASS(GuildAwardLogListTab, "game.module.guild.GuildAwardLogListTab") {
    c.var(u"backBtn", &L::backBtn).var(u"noLogText", &L::noLogText);
}

using common::lang;

void GuildAwardLogListTab::show(const rt::Value& value) { open<GuildAwardLogListTab>(value); }

GuildAwardLogListTab::GuildAwardLogListTab(Token)
    : SinglePanel1(lang(u"380016"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 457, 373, u"singlePanel2") {}

void GuildAwardLogListTab::onCreated(Token) {
    using ui::Layout;
    _hashData = rt::make<utils::HashMap>();
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"guildAwardLogList");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _list = config.place(rt::make<components::velmarComponents::List>(static_cast<std::int32_t>(EACH_NUM), 1,
                                                                      &GuildAwardLogItem::staticClassInfo(), 0, 0, u"", false),
                         u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    // The binding is declared once here and held off at once, so setList is not driven by the
    // model while the dialog is closed; startup turns it on.
    _bindings.setter(model::GuildModelLocator::getInstance()->guildVO, u"guildAwardLogHashmap", this, &GuildAwardLogListTab::setList);
    _bindings.unbind();
    noLogText->setHtmlText(lang(u"3000095"));
}

// Keeps the current page between 1 and the page count. The count is raised to at least 1 first, so
// the last step cannot set page 0. With 3 pages and current page 5, the pager moves to 3.
void GuildAwardLogListTab::normalisePager() {
    if (_page->pageNum() == 0) _page->setPageNum(1);
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    if (_page->currentPage() > _page->pageNum()) _page->setCurrentPage(_page->pageNum());
}

void GuildAwardLogListTab::startup() {
    SinglePanel1::startup();
    // Bound before the request goes out, so the reply's change to the model reaches setList.
    _bindings.bind();
    normalisePager();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD,
                                                    rt::make<events::guild::GuildAwardLogEvent>());
    // Cleared first, so that a repeated startup does not leave a handler connected twice.
    _shownListeners.clear();
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &L::pageChange);
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &L::backHandler);
}

void GuildAwardLogListTab::reset() {
    SinglePanel1::reset();
    _bindings.unbind();
    noLogText->setVisible(true);
    _shownListeners.clear();
    // Empties the rows, so the next opening does not begin with the old log.
    _list->setData(nullptr);
}

// A missing or empty map empties the rows, shows the no-log text and leaves the pager alone.
void GuildAwardLogListTab::setList(const rt::Value& value) {
    _hashData = value.as<utils::IHashMap>();
    if (!_hashData || _hashData->length() == 0) {
        _list->setData(_hashData);
        noLogText->setVisible(true);
        return;
    }
    noLogText->setVisible(false);
    _page->setPageNum(static_cast<std::uint32_t>(_hashData->length()), EACH_NUM);
    // Must come between the new page count and the slice: a shorter log may have left the current
    // page past the end.
    normalisePager();
    _list->setData(utils::PagesUtil::getCurrentPageData(_hashData, EACH_NUM, _page->currentPage()));
}

// The pager does not move by itself here: the page asked for is stored first, then the slice is
// read with it.
void GuildAwardLogListTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    if (_hashData) _list->setData(utils::PagesUtil::getCurrentPageData(_hashData, EACH_NUM, _page->currentPage()));
}

void GuildAwardLogListTab::backHandler(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::guild

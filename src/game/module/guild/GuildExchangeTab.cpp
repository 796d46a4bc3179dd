/*
 * Fills the guild shop page by page and keeps the member's score beside it. SetListData builds the
 * whole offer once for each showing into _hashMap, and page flips then cut their rows from that
 * map without filtering again. The score takes another path: the role_guild binding, live only
 * between startup and reset, writes it into the text field. Rows and pager report through list and
 * page events, which are connected for the same span.
 */
#include "game/module/guild/GuildExchangeTab.h"

#include <functional>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/GetGuildInfoEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ExchangeGoods.h"
#include "game/module/guild/GuildExchangeItem.h"
#include "game/module/guild/GuildWorShipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

using T = GuildExchangeTab;
RT_DEFINE_CLASS(GuildExchangeTab, "game.module.guild.GuildExchangeTab") {
    c.constructible()
        .var(u"haveFragmentText", &T::haveFragmentText)
        .var(u"backBtn", &T::backBtn)
        .var(u"guildScoreBtn", &T::guildScoreBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::events::ListEvent;

GuildExchangeTab::GuildExchangeTab() {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_GUILD(), u"guildExchangeTab");
    config.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::StaticText});
    _guildVO = model::GuildModelLocator::getInstance()->guildVO;
    _itemList = config.place(rt::make<components::velmarComponents::List>(2, 6, &GuildExchangeItem::staticClassInfo(), 0, 0, u"", false),
                             u"itemList", *this, u"itemList");
    _listPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"listPage", *this, u"listPage");
    _bindings.setter(_guildVO, u"role_guild",
                     [this](const rt::Value& v) { onRoleGuildChangeBind(v.as<vo::guild::GuildRoleInfoVO>()); });
    // The setter is registered here but switched off at once, so role changes don't reach the tab
    // until startup binds it.
    _bindings.unbind();
    _scoreIcon = config.place(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(vo::common::ResourceResultVO::SCORE), 0, 0, true, false),
        u"scoreIcon", *this, u"scoreIcon");
    utils::ToolTipUtil::getInstance(_scoreIcon)->setToolTip(lang(u"3000092"));
}

void GuildExchangeTab::startup() {
    GameSprite::startup();
    // Binding comes before the guild request at the end of startup, so that the role in the reply
    // finds the setter active.
    _bindings.bind();
    // A tip left over from another view would otherwise stay on screen. exists() is asked first,
    // so getInstance() isn't called while there is no tip panel.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    _shownListeners.clear();
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &T::onBackBtn);
    _shownListeners.on(*_listPage, events::core::PageEvent::FLIP, this, &T::fragmentPageChange);
    _shownListeners.on(*_itemList, ListEvent::ITEM_ROLL_OUT, this, &T::BlessListOutHandle);
    _shownListeners.on(*_itemList, ListEvent::ITEM_ROLL_OVER, this, &T::BlessListOverHandle);
    _shownListeners.on(*guildScoreBtn, rt::MouseEvent::CLICK, this, &T::guildScoreBtnClickHandler);
    SetListData();
    guildScoreBtn->setVisible(true);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_GUILD, rt::make<events::guild::GetGuildInfoEvent>());
}

// The pager isn't touched, so the next showing opens on the page last viewed, as far as
// SetListData finds that it still exists.
void GuildExchangeTab::reset() {
    GameSprite::reset();
    _itemList->setData(nullptr);
    _bindings.unbind();
    _shownListeners.clear();
}

// Runs from the binding and also directly from SetListData, which passes the role already in the
// model so that the score appears without waiting for a change.
void GuildExchangeTab::onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) {
    if (!value || !haveFragmentText) return;
    const rt::String score = rt::numberToString(value->score);
    haveFragmentText->setHtmlText(score);
    utils::ToolTipUtil::getInstance(haveFragmentText)->setToolTip(lang(u"3000092") + u": " + score);
}

rt::Ref<utils::HashMap> GuildExchangeTab::dataFilter() {
    // The lambda reads the same field that GuildExchangeItem::price() charges; change both
    // together, or items would be offered by one figure and sold by another.
    auto out = item::exchangeGoods([](const vo::item::ItemBasicVO& i) { return i.exchange_require_score; }, false);
    return out;
}

void GuildExchangeTab::SetListData() {
    if (const auto role = _guildVO->role_guild()) onRoleGuildChangeBind(role);
    _hashMap = dataFilter();
    if (_hashMap->length() == 0) {
        _itemList->setData(nullptr);
        return;
    }
    // Rounds up, so a part-filled last page counts: with twelve a page, 24 items give 35 / 12 = 2
    // pages and 25 give 36 / 12 = 3.
    const std::int32_t pages = (_hashMap->length() + LIST_EACH_NUM - 1) / LIST_EACH_NUM;
    _listPage->setPageNum(pages);
    // Page 0 means that none was chosen yet. The upper limit matters when the offer shrank between
    // showings: page 3 of a 2-page offer becomes page 2.
    if (_listPage->currentPage() == 0) _listPage->setCurrentPage(1);
    if (pages < _listPage->currentPage()) _listPage->setCurrentPage(pages);
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, _listPage->currentPage()));
}

void GuildExchangeTab::fragmentPageChange(events::core::PageEvent& e) {
    _listPage->setCurrentPage(e.currentPage);
    // The map is missing until the first SetListData, and there is nothing to cut a page from
    // before that.
    if (!_hashMap) return;
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, e.currentPage));
    _itemList->setSelectedIndex(0);
}

void GuildExchangeTab::BlessListOverHandle(ListEvent& e) {
    // Event data that isn't a GuildExchangeItem is passed over, and no tip appears.
    if (const auto row = rt::as<GuildExchangeItem>(e.data.as<rt::Object>())) item::showGoodsTip(row->obj());
}

void GuildExchangeTab::BlessListOutHandle(ListEvent&) {
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void GuildExchangeTab::guildScoreBtnClickHandler(rt::MouseEvent&) { GuildWorShipPanel::showPanel(rt::null); }

// Closes every window, not just this tab.
void GuildExchangeTab::onBackBtn(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::guild

/*
 * Shows the blessing kinds that involve fragments as a paged catalogue, together with the number
 * of fragments the player has. The constructor filters the static table once into _hashMap, and a
 * page flip only cuts another slice from it. The fragment count follows the shared model through a
 * binding that lasts as long as the tab, while the back button and the pager are listened to only
 * between startup and reset.
 */
#include "game/module/church/FragmentComposeTab.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/church/ItemBlessEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/module/church/BlessFragmentItem.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::church {

using T = FragmentComposeTab;
RT_DEFINE_CLASS(FragmentComposeTab, "game.module.church.FragmentComposeTab") {
    c.var(u"blessImage", &T::blessImage)
        .var(u"nameText", &T::nameText)
        .var(u"needFragmentText", &T::needFragmentText)
        .var(u"haveFragmentText", &T::haveFragmentText)
        .var(u"backBtn", &T::backBtn);
}

using common::Constants;

FragmentComposeTab::FragmentComposeTab() {
    using ui::Layout;
    setName(common::WindowName::CHURCH_FRAGMENT_EXCHANGE_TAB);
    const auto config = Layout::of(Constants::UIC_CHURCH(), u"fragmentComposeTab");
    config.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _itemList = config.place(rt::make<components::velmarComponents::List>(2, 6, &BlessFragmentItem::staticClassInfo(), 0, 0),
                             u"itemList", *this, u"itemList");
    _listPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"listPage", *this, u"listPage");
    _bindings.setter(model::ChurchModelLocator::getInstance()->bless, u"haveFragments",
                     [this](const rt::Value& v) { SetHaveFragments(rt::toUint32(v)); });
    // Gives the count text a first value, to be replaced when the model's haveFragments changes.
    SetHaveFragments(0);
    SetListData();
}

void FragmentComposeTab::SetHaveFragments(std::uint32_t value) {
    _fragments = static_cast<std::int32_t>(value);
    haveFragmentText->setHtmlText(common::lang(u"200362") + u": " + rt::toString(rt::Value(value)));
}

// Keeps the kinds whose fragments value is not 0, in the table's order. Null means there was no
// table to filter, while an empty map means that no kind qualified; SetListData stops only on
// null.
rt::Ref<utils::HashMap> FragmentComposeTab::BlessFilter(const rt::Ref<utils::HashMap>& map) {
    if (!map || !map->arr()) return nullptr;
    auto out = rt::make<utils::HashMap>();
    for (const rt::Value& v : map->arr()->items())
        if (auto kind = v.as<vo::church::BlessBasicVO>(); kind && kind->fragments != 0) out->add(v);
    return out;
}

void FragmentComposeTab::SetListData() {
    rt::Ref<utils::HashMap> table;
    try {
        table = common::StaticData::getInstance()->blessStaticData();
    } catch (const std::exception&) {
        table = nullptr;  // a table that cannot be built (logged by StaticData): no catalogue
    }
    _hashMap = BlessFilter(table);
    if (!_hashMap) return;
    const auto kinds = _hashMap->length();
    // Rounds up, so a part-filled last page counts. With 12 to a page, 25 kinds give (25 + 11) /
    // 12 = 3 pages, and 24 give 35 / 12 = 2.
    _listPage->setPageNum((kinds + LIST_EACH_NUM - 1) / LIST_EACH_NUM);
    // Pages count from 1, and 0 means none was chosen yet; a page already chosen is kept.
    if (_listPage->currentPage() == 0) _listPage->setCurrentPage(1);
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, _listPage->currentPage()));
}

void FragmentComposeTab::fragmentPageChange(events::core::PageEvent& e) {
    _listPage->setCurrentPage(e.currentPage);
    // Without a catalogue the pager still takes the new number, but there is no slice to show.
    if (!_hashMap) return;
    _itemList->setData(utils::PagesUtil::getCurrentPageData(_hashMap, LIST_EACH_NUM, e.currentPage));
    // The old selection belonged to the previous page's entries, so the first entry of the new
    // page is selected.
    _itemList->setSelectedIndex(0);
}

void FragmentComposeTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_CHURCH, rt::make<events::church::ItemBlessEvent>());
    // Closes an item tip that may still be open from elsewhere, without creating the panel for it.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    // Dropping earlier listeners first keeps repeated startups from handling one flip or click
    // twice.
    _shownListeners.clear();
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &T::onBackBtn);
    _shownListeners.on(*_listPage, events::core::PageEvent::FLIP, this, &T::fragmentPageChange);
}

void FragmentComposeTab::reset() {
    GameSprite::reset();
    _shownListeners.clear();
}

void FragmentComposeTab::onBackBtn(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

}  // namespace game::module::church

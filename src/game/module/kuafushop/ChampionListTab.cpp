/*
 * Adds to the history tab the notion of one current contest, kept as _selectUid here and as
 * historyTitle in the main model. Both are set when a list of contests arrives and when the player
 * chooses one, so the match link and the title stay in step. Requests leave as events on the
 * shop's channel, except the match link's, which goes to the main channel.
 */
#include "game/module/kuafushop/ChampionListTab.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/MyComboBox.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuGetHistoryEvent.h"
#include "game/events/kuafu/KuafuGloryHistoryEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/kuafushop/KuafuRankItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/kuafu/KuafuRankVo.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::kuafushop {

RT_DEFINE_CLASS(ChampionListTab, "game.module.kuafushop.ChampionListTab") { c.constructible(); }

using common::Constants;

namespace {

// Before the main model holds its data there is nowhere to keep the title, and it is dropped.
void historyTitle(const rt::String& title) {
    if (const auto& main = model::MainModelLocator::getInstance()->main) main->historyTitle = title;
}

}  // namespace

ChampionListTab::ChampionListTab() : ChampionHistoryTab(u"kuafuRankHashMap", u"historyKempList", u"200208") {
    setName(u"championListTab");
    matchlink = ui::Layout::of(Constants::UIC_KUAFU(), u"championList")
                    .place(rt::make<components::TextLink>(true, rt::null, -1), u"matchlink", *this, u"matchlink");
    // Connected once for the life of the tab, unlike the chooser's listener, which is renewed at
    // each showing.
    _listeners.on(*matchlink, rt::MouseEvent::CLICK, this, &ChampionListTab::matchLinkClick);
}

void ChampionListTab::startup() {
    ChampionHistoryTab::startup();
    matchlink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"3400040"), u"#"));
}

void ChampionListTab::sendHistory(std::int32_t gid, bool isxin) {
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_KUAFUSHOP,
                                                    rt::make<events::kuafu::KuafuGloryHistoryEvent>(gid, isxin));
}

// The base fills the chooser and selects its last entry; this reads the same entry, so with three
// contests both use index 2. An empty list returns early and leaves the former gid and title in
// place.
void ChampionListTab::initComboBox(const rt::Ref<rt::Array>& value) {
    ChampionHistoryTab::initComboBox(value);
    const auto& box = historyBox();
    if (box->length() == 0) return;
    _selectUid = rt::toInt32(box->getItemDataAt(box->length() - 1));
    historyTitle(box->getItemLabelAt(box->length() - 1));
}

// Replaces the base handler instead of calling it, since both would send a request. The title and
// gid are recorded before the request, so the match link already points to the new contest while
// its ranking is on the way.
void ChampionListTab::changeHandler(rt::Event&) {
    const auto& box = historyBox();
    const std::int32_t i = box->selectedIndex();
    if (i < 0) return;
    historyTitle(box->getItemLabelAt(i));
    _selectUid = rt::toInt32(box->getItemDataAt(i));
    sendHistory(_selectUid, false);
}

// The server title moves into the name's brackets, which leaves the servername field free to show
// the force.
void ChampionListTab::showFeatured(const vo::kuafu::KuafuRankVo& entry) {
    pname->setText(entry.nickname + u"[" + KuafuRankItem::serverTitle(entry.server) + u"]");
    servername->setText(rt::numberToString(entry.force));
}

void ChampionListTab::matchLinkClick(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN,
                                                    rt::make<events::kuafu::KuafuGetHistoryEvent>(_selectUid));
}

}  // namespace game::module::kuafushop

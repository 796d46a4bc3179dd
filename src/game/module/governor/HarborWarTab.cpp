/*
 * Shows the harbour war data held in the shared war model and sends the player's declaration. The
 * constructor builds the fixed parts and keeps references to the main and war models; startup asks
 * for fresh data, and initPageDataHandler then draws whatever the war model holds. The drop-down
 * ties the rest together: its items carry harbour ids, which changeHandler uses to find a
 * harbour's scale and declareBtnClickHandler puts into the event. The log list is a new object
 * after each redraw, so nothing should hold on to an earlier _list.
 */
#include "game/module/governor/HarborWarTab.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/war/WarDeclareWarEvent.h"
#include "game/events/war/WarGetDataEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/governor/HarborWarEventItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/MouseEvent.h"

namespace game::module::governor {

RT_DEFINE_CLASS(HarborWarTab, "game.module.governor.HarborWarTab") {
    using T = HarborWarTab;
    c.var(u"searchText", &T::searchText)
        .var(u"harborLevelText", &T::harborLevelText)
        .var(u"warTimeText", &T::warTimeText)
        .var(u"timeText", &T::timeText)
        .var(u"declareBtn", &T::declareBtn)
        .var(u"cancelBtn", &T::cancelBtn);
}

using common::lang;
using components::velmarComponents::List;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_GOVERNOR(), u"harborWarTab"); }

}  // namespace

HarborWarTab::HarborWarTab() {
    setName(u"harborWarTab");
    using ui::Layout;
    const auto config = layout();
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text,
                                Layout::Kind::Button});
    comBoBox = rt::make<components::MyComboBox>();
    if (const auto& settings = common::CommonNew::config()) {
        // The style is applied only when the settings hold an object under this name; otherwise
        // the box keeps its default look.
        const rt::Value style = settings->getStyle(u"comboBox1");
        if (style.as<rt::Object>()) utils::Initialization::init(comBoBox, nullptr, style);
    }
    config.place(comBoBox, u"harborBox", *this, u"comBoBox");
    // Without its skin the log is shown without a scroll bar.
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    // The bar takes its height from its own layout entry but its line height from the list's
    // entry, with 20 when that is absent.
    scrollBar->setHeight(config.entry(u"scrollBar").integer(u"height", 0),
                         static_cast<std::uint32_t>(config.entry(u"list").integer(u"lineHeight", 20)));
    _mainVO = model::MainModelLocator::getInstance()->main;
    _warVO = model::WarModelLocator::getInstance()->warVO;
    searchText->setHtmlText(u"<a href='event:#'>" + lang(u"3300003") + u"</a>");
    // The box is still empty here, so this leaves the declare button disabled until a redraw
    // brings harbours.
    updateDeclareBtn();
}

void HarborWarTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GOVERNOR,
                                                    rt::make<events::war::WarGetDataEvent>());
    using rt::MouseEvent;
    // Cleared first so that a second startup without a reset between cannot attach the handlers
    // twice and send two declarations for one click.
    _shownListeners.clear();
    _shownListeners.on(*searchText, MouseEvent::CLICK, this, &HarborWarTab::searchTextClickHandler);
    _shownListeners.on(*cancelBtn, MouseEvent::CLICK, this, &HarborWarTab::cancelBtnClickHandler);
    _shownListeners.on(*declareBtn, MouseEvent::CLICK, this, &HarborWarTab::declareBtnClickHandler);
    _shownListeners.on(*comBoBox, rt::Event::CHANGE, this, &HarborWarTab::changeHandler);
}

void HarborWarTab::reset() {
    GameSprite::reset();
    _shownListeners.clear();
    timeText->setText(u"");
}

// A value that is not a harbour, such as a failed lookup by key, leaves the text as it was.
void HarborWarTab::showScale(const rt::Value& harbour) {
    if (const auto h = harbour.as<vo::harbor::HarborSimpleVO>())
        harborLevelText->setText(utils::StringUtil::substitute(lang(u"3300004"), rt::Value(h->scale)));
}

void HarborWarTab::updateDeclareBtn() {
    // Without a harbour in the drop-down its value names no harbour: nothing to declare on.
    declareBtn->setEnabled(comBoBox->length() > 0 && comBoBox->selectedIndex() >= 0);
}

void HarborWarTab::initPageDataHandler() {
    // The number of rows is fixed when a List is made, so a log of another length needs a new
    // list. The old one has to leave the display first, or both would be drawn on top of each
    // other. Without a log the new list has no rows.
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
    const auto& logs = _warVO ? _warVO->game_logs : nullptr;
    _list = layout().place(rt::make<List>(logs ? logs->length() : 0, 1, &HarborWarEventItem::staticClassInfo(), 0, 0,
                                          u"", true),
                           u"list", *this, u"_list");
    _list->setData(logs);
    // The bar still points at the removed list until it is given the new one.
    scrollBar->source(_list);
    if (_warVO && _warVO->warDeclareInfoSimpleVO)
        // The server's notice is shown as text, never as markup.
        timeText->setText(_warVO->warDeclareInfoSimpleVO->declare_message);
    if (_mainVO) showScale(rt::Value(_mainVO->harbor()));
    const auto& harbours = _warVO ? _warVO->harbors : nullptr;
    if (!harbours || harbours->length() == 0) return;
    comBoBox->removeAll();
    for (std::int32_t i = 0; i < harbours->length(); ++i) {
        const auto h = harbours->getValueByIndex(i).as<vo::harbor::HarborSimpleVO>();
        // Skipping an entry cannot shift the choices: an item is matched to its harbour by the id
        // it carries, not by its position in the box.
        if (!h) continue;
        // The box shows its labels as plain text, so a guild's title cannot add markup.
        rt::String label = h->title;
        if (h->guild) label = label + u"(" + h->guild->title + u")";
        comBoBox->addItem(label, rt::Value(h->harbor_id));
    }
    // The first harbour is chosen, or none when every entry was skipped; updateDeclareBtn reads
    // this index, so it has to come after.
    comBoBox->setSelectedIndex(comBoBox->length() > 0 ? 0 : -1);
    updateDeclareBtn();
    // Written again after the selection, so the text ends on the current harbour's scale even if
    // choosing the first item has run changeHandler.
    if (_mainVO) showScale(rt::Value(_mainVO->harbor()));
}

void HarborWarTab::changeHandler(rt::Event&) {
    const std::int32_t i = comBoBox->selectedIndex();
    if (i < 0 || !_warVO || !_warVO->harbors) return;
    showScale(_warVO->harbors->getValueByKey(comBoBox->getItemDataAt(i)));
}

void HarborWarTab::searchTextClickHandler(rt::MouseEvent&) {}

void HarborWarTab::cancelBtnClickHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

void HarborWarTab::declareBtnClickHandler(rt::MouseEvent&) {
    const std::int32_t i = comBoBox->selectedIndex();
    // No choice means no item to take an id from.
    if (i < 0) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GOVERNOR, rt::make<events::war::WarDeclareWarEvent>(rt::toInt32(comBoBox->getItemDataAt(i))));
}

}  // namespace game::module::governor

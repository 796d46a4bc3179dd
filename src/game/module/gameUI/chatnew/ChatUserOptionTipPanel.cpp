/*
 * Builds the small popup menus that act on a chat line, an item, a ship, a partner or a blessing,
 * plus the chat's face grid, all inside one reused panel. Most menus empty the panel with clear(),
 * add clickable rows, size the background from the layout's config entry and finish with
 * initOption. A click runs a row's handler, which looks up the current selection in the model
 * locators and sends a chat line, opens a confirmation or dispatches an event. Confirmations come
 * back through separate handlers that look the selection up again, so nothing is carried over
 * except _ship.
 */
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"

#include <functional>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/church/ItemBlessChangeLockEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/fleet/spirit/SpiritConversionEvent.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/events/item/item/OpenChestItemEvent.h"
#include "game/events/partners/PartnerDismissEvent.h"
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/TipBg.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/gameUI/chatnew/ChatEipItem.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ChatControl.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/Function.h"
#include "rt/Weakly.h"
#include "rt/Event.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI::chatnew {

using vo::item::ItemBasicVO;

// Makes the three fields reachable by their string names. The names have to stay in step with the
// members, since Layout::build in onCreated is what can fill optionBG before it is tested.
RT_DEFINE_CLASS(ChatUserOptionTipPanel, "game.module.gameUI.chatnew.ChatUserOptionTipPanel") {
    c.var(u"optionBG", &ChatUserOptionTipPanel::optionBG)
        .var(u"_bg", &ChatUserOptionTipPanel::_bg)
        .var(u"optionNum", &ChatUserOptionTipPanel::optionNum);
}

namespace {

// Key of the layout that holds this panel's children, the row text style, the face grid and the
// size numbers.
const rt::String kPath = u"chatNew/chatUserOptionTipPanel";

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_GAME_UI(), kPath); }

// Text for a language id. Before any config is loaded the id itself comes back, so a row would
// read 200808 instead of being blank.
rt::String lang(const char16_t* id) {
    const auto& config = common::CommonNew::config();
    return config ? config->getLanguage(id) : rt::String(id);
}

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// The item picked in the item list, or an empty value when there is no list. Callers convert it
// with as and test for null, which covers both a missing selection and an item of another type.
rt::Value selectItem() {
    const auto& items = model::ItemModelLocator::getInstance()->cheatItemsList;
    return items ? items->selectItem() : rt::Value();
}

// Takes the channel first because the same event system serves several modules: this panel uses
// MAIN, MN_ITEM and MN_CHURCH.
void dispatch(const char16_t* channel, const rt::Ref<rt::Event>& event) {
    mvc::control::MvcEventDispatcher::dispatchEvent(channel, event);
}

void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

// The chat window, or null when there is none. Row handlers ask for it at the moment of the click
// and do nothing on null, so a menu may outlive the window it was opened from.
ChatNew* chat() { return ChatNew::exists() ? ChatNew::getInstance().get() : nullptr; }

rt::String number(double n) { return rt::toString(rt::Value(n)); }

}  // namespace

// The face grid is empty, on no layer, until the face list is first shown.
ChatUserOptionTipPanel::ChatUserOptionTipPanel(Token) : _list(rt::make<components::velmarComponents::List>()) {}

// Runs once the object exists: the layout is built first, then the background is checked, because
// the later steps and clear() rely on optionBG being set.
void ChatUserOptionTipPanel::onCreated(Token) {
    setName(u"chatUserOptionTipPanel");
    // initData
    const auto config = layout();
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    if (ui::Layout::missing(optionBG)) {
        // A layout without a background still gets one, so the clears have their keeper.
        auto plain = rt::make<rt::Sprite>();
        // The 10 by 10 size is only a starting shape, as setSize stretches the background to fit
        // whichever menu is built.
        plain->graphics()->beginFill(0x000000, 0.6);
        plain->graphics()->drawRect(0, 0, 10, 10);
        plain->graphics()->endFill();
        optionBG = plain;
        // Index 0 puts the background behind the rows, which addChild places on top.
        addChildAt(optionBG, 0);
    }
    optionBG->setName(BG_NAME);
    // The listener is kept in _entries together with the row clicks. clear() empties that store
    // and therefore has to add this one again.
    _entries.add(*this, rt::Event::RESIZE, this, u"onResize", [this](rt::Event&) { onResize(); });
    common::Common::ui()->addToTopLayer(self<ChatUserOptionTipPanel>());
}

// Reads one number from the layout's config entry. The menus name their sizes by key, and some
// keys are shared, so changing one number can resize more than one menu.
std::int32_t ChatUserOptionTipPanel::configInt(const char16_t* key) const {
    return layout().entry(u"config").integer(key);
}

// ---- entries --------------------------------------------------------------------------------

rt::Ref<rt::DisplayObject> ChatUserOptionTipPanel::addEntry(const rt::String& name, const rt::String& label,
                                                             std::int32_t row, std::function<void()> onClick) {
    // Creates one clickable text row and returns it so that the caller can still move or hide it.
    // The name matters: the clear methods find rows by it.
    auto field = rt::make<display::GameTextField>(0, false, false, u"left");
    const auto text = layout().entry(u"optionText");
    if (!text.property().isEmpty()) text.dress(*field);
    addChild(field);
    // The link markup makes the label look and behave like a link, while the action itself hangs
    // on the CLICK listener below. A null label becomes an empty string so that the markup stays
    // whole.
    field->setHtmlText(u"<a href='event:null'>" + (label.isNull() ? rt::String::empty() : label) + u"</a>");
    // Must follow setHtmlText, because the row's height depends on its text. With a height of 20,
    // rows 0, 1 and 2 land at 5, 25 and 45.
    field->setY(5 + row * field->height());
    field->setName(name);
    // Registered in _entries, so that clear() drops the click along with the row.
    _entries.add(*field, rt::MouseEvent::CLICK, this, name, [onClick = std::move(onClick)](rt::Event&) { onClick(); });
    return field;
}

// Adds one row per entry, named prefix plus row number, and sets optionNum to match. With the
// prefix openChest_ and two entries the rows are openChest_0 and openChest_1.
void ChatUserOptionTipPanel::addEntries(const rt::String& prefix, const std::vector<Entry>& entries) {
    optionNum = static_cast<std::int32_t>(entries.size());
    for (std::int32_t row = 0; row < optionNum; ++row) {
        // Copied out of the vector because the click comes long after the caller's temporary list
        // is gone.
        const Handler handler = entries[static_cast<std::size_t>(row)].handler;
        addEntry(prefix + rt::numberToString(row), lang(entries[static_cast<std::size_t>(row)].textId), row,
                 rt::weakly(this, [this, handler] { (this->*handler)(); }));
    }
}

// Applies the app's scaling to the panel. clear() calls the matching return handler, so a menu
// that uses this has to call it after clear(), not before.
void ChatUserOptionTipPanel::appScale() {
    common::AppManager::getInstance()->initSendChannelScaleHandler(self<ChatUserOptionTipPanel>());
}

// Sizes the background, not the panel itself: scaling the panel would stretch the rows too.
void ChatUserOptionTipPanel::setSize(std::int32_t width, std::int32_t height) {
    if (!optionBG) return;
    optionBG->setWidth(width);
    optionBG->setHeight(height);
}

// Sizes _bg from the number of rows. Fewer than two rows get a fixed height of 40; with a padding
// of 25, three rows get 75. Nothing happens when the layout supplies no _bg.
void ChatUserOptionTipPanel::onResize() {
    if (!_bg) return;
    if (optionNum < 2) _bg->setSize(70, 40);
    else _bg->setSize(70, optionNum * layout().entry(u"optionText").integer(u"padding"));
}

// The base method takes unsigned numbers, so negatives are cut to 0 first. Without that, -5 would
// wrap to 4294967291; here (-5, 30) becomes (0, 30).
void ChatUserOptionTipPanel::setOptionToPosition(std::int32_t x, std::int32_t y) {
    ToolTipInfo::setOptionToPosition(x > 0 ? static_cast<std::uint32_t>(x) : 0, y > 0 ? static_cast<std::uint32_t>(y) : 0);
}

// Channel rows are named C plus the channel number, so a child called C0 is the sign that a
// channel menu is up. With another menu showing, the result is null.
rt::Ref<rt::Sprite> ChatUserOptionTipPanel::sendChannelOption() {
    return getChildByName(u"C0") ? self<ChatUserOptionTipPanel>() : nullptr;
}

// ---- the chat's menus -------------------------------------------------------------------------

void ChatUserOptionTipPanel::initUserOptionTipPanel() {
    // The handlers are the chat window's, acting on the line whose name was clicked.
    using ChatFn = void (ChatNew::*)();
    // Text id and chat window method for each row, in display order. The private chat row has to
    // stay first, because the code below hides row 0 when private chat is not allowed.
    const std::pair<const char16_t*, ChatFn> rows[] = {
        {u"200808", &ChatNew::setPrivate},      {u"200809", &ChatNew::getRoleInfoHandler},
        {u"200810", &ChatNew::inviteFriendHandler}, {u"200857", &ChatNew::setBlackHandler},
        {u"200858", &ChatNew::closeAllBlackHandler}, {u"200863", &ChatNew::copyUserNameHandler}};
    const bool canPrivate = common::CommonNew::canPrivateChat();
    // Has to equal the number of rows in the table and the count in clearUserOption. This method
    // does not call clear() itself, so a caller that wants an empty panel to start from has to do
    // so first.
    optionNum = 6;
    for (std::int32_t row = 0; row < optionNum; ++row) {
        const ChatFn fn = rows[row].second;
        // Only the method pointer is captured. The window is looked up on each click, so no
        // pointer to it is kept in between.
        auto entry = addEntry(rt::String(u"userOption_") + rt::numberToString(row), lang(rows[row].first), row, [fn] {
            if (auto* c = chat()) (c->*fn)();
        });
        // With a row height of 20 and no private chat, row 1 moves from 25 to 5 and row 5 from 105
        // to 85.
        if (canPrivate) continue;
        // Without private chat its row is hidden and the others move up one.
        if (row == 0) entry->setVisible(false);
        else entry->setY(5 + (row - 1) * entry->height());
    }
    // The 25 taken off makes up for the hidden row. It is a fixed number, so it needs attention if
    // the row height changes.
    setSize(configInt(u"width1"), configInt(u"height1") - (canPrivate ? 0 : 25));
    appScale();
    initOption(true);
}

// A single row that empties the chat's messages.
void ChatUserOptionTipPanel::initChatSetOptionTipPanel() {
    clear();
    optionNum = 1;
    addEntry(u"setOption_0", lang(u"200813"), 0, [] {
        if (auto* c = chat()) c->ClearAllMsg();
    });
    setSize(configInt(u"width2"), configInt(u"height2"));
    initOption(true);
}

// Shared builder for the three channel menus. They differ in what a click does and in appScaled,
// which picks the size keys and decides whether the app's scaling is applied. The callback is a
// plain function pointer, so the lambdas passed in cannot capture anything.
void ChatUserOptionTipPanel::channelMenu(void (*onClick)(const rt::String& name), bool appScaled) {
    clear();
    // The private channel must stay last, since pop_back removes it when private chat is not
    // allowed. That leaves two rows and a background 25 lower.
    std::vector<std::uint32_t> channels{ChatManager::CHANNEL_ALL, ChatManager::CHANNEL_GUILD, ChatManager::CHANNEL_PRIVATE};
    const bool canPrivate = common::CommonNew::canPrivateChat();
    if (!canPrivate) channels.pop_back();
    optionNum = static_cast<std::int32_t>(channels.size());
    for (std::int32_t row = 0; row < optionNum; ++row) {
        // The row name doubles as the argument of the callback, so the chat window receives a
        // string such as C2 and not the bare number. clearChatSendChannelOption looks for the same
        // names.
        const rt::String name = rt::String(u"C") + rt::numberToString(channels[static_cast<std::size_t>(row)]);
        addEntry(name, ChatNew::getChannelName(channels[static_cast<std::size_t>(row)]), row, [onClick, name] { onClick(name); });
    }
    const char16_t* w = appScaled ? u"width3" : u"width4";
    const char16_t* h = appScaled ? u"height3" : u"height4";
    setSize(configInt(w), configInt(h) - (canPrivate ? 0 : 25));
    if (appScaled) appScale();
    initOption(true);
}

// Picks the channel for sending. This is the one channel menu that asks for the app's scaling.
void ChatUserOptionTipPanel::initChatSendChannelOption() {
    channelMenu([](const rt::String& name) {
        if (auto* c = chat()) c->SetChannel(name);
    }, true);
}

// Same rows as the sending menu, but the click hands the channel to the battle share.
void ChatUserOptionTipPanel::initBattleShareChannelOption() {
    channelMenu([](const rt::String& name) {
        if (auto* c = chat()) c->setBattleShare(name);
    }, false);
}

// Differs from the battle share menu only in the chat window method that gets the channel.
void ChatUserOptionTipPanel::initReportBattleShareChannelOption() {
    channelMenu([](const rt::String& name) {
        if (auto* c = chat()) c->setReportBattleShare(name);
    }, false);
}

// Puts a new face grid into the emptied panel. It neither places nor shows the panel; the callers
// see to that.
void ChatUserOptionTipPanel::eipGrid() {
    clear();
    // Replaced only after clear(), which still needs the old list to take the data out of it.
    // _list is therefore never null: the constructor supplies the first one.
    _list = rt::make<components::velmarComponents::List>(5, 5, &ChatEipItem::staticClassInfo(), 0, 0, u"", 0);
    const auto grid = layout().entry(u"list");
    if (!grid.property().isEmpty()) grid.dress(*_list);
    _list->setName(u"list");
    addChild(_list);
    // Without a chat window the grid stays in place with no data.
    if (auto* c = chat()) _list->setData(c->eipData());
    setSize(configInt(u"width5"), configInt(u"height5"));
}

// Shows the face grid. Outside the app, initOption finishes the job as for the other menus; in the
// app the panel gets a visible close button, is scaled as a tip and is then placed and raised by
// hand.
void ChatUserOptionTipPanel::initChatEipOption() {
    eipGrid();
    auto& app = *common::AppManager::getInstance();
    // Has to come after eipGrid, whose clear() takes the previous close button off its parent.
    _closeBtn = app.initAppCloseHandler(165, -5, *this, rt::weakly(this, [this](rt::Event&) { closeBtnClickHandler(); }));
    if (!common::AppConfig::isApp()) {
        initOption(true);
        return;
    }
    _closeBtn->setVisible(true);
    // The sizes are raised to at least 0 before the cast, since a negative config number would
    // turn into a huge unsigned one.
    app.initTipScaleHandler(self<ChatUserOptionTipPanel>(), static_cast<std::uint32_t>(std::max(0, configInt(u"width5"))),
                            static_cast<std::uint32_t>(std::max(0, configInt(u"height5"))), 0, 0, false);
    initOptionToPosition(x(), y());
    // A panel with no parent is left off the layers. The parent is read again after addToTopLayer,
    // so the index is set within the layer the panel sits in by then; the last index draws it
    // above its siblings.
    if (parent()) {
        common::Common::ui()->addToTopLayer(self<ChatUserOptionTipPanel>());
        if (auto p = parent()) p->setChildIndex(self<ChatUserOptionTipPanel>(), p->numChildren() - 1);
    }
}

// Fills the grid without close button, scaling or placing, for a caller that handles those itself.
void ChatUserOptionTipPanel::appInitChatEipOption() {
    eipGrid();
}

// Hides the panel and resets its scale, because the same object serves the next menu and must not
// start out with the face grid's tip scaling. Both alpha and visibility are turned off, so showing
// it again needs both restored.
void ChatUserOptionTipPanel::closeBtnClickHandler() {
    setAlpha(0);
    setVisible(false);
    setScaleX(1);
    setScaleY(1);
    common::AppManager::getInstance()->hideModalTransparency();
    clear();
}

// ---- clearing ----------------------------------------------------------------------------------

void ChatUserOptionTipPanel::clearNamed(const rt::String& prefix, std::int32_t count) {
    // Set to the given count even if no such row is found, so after a clear optionNum does not
    // describe what is on display. A menu therefore sets it after clearing. Rows are looked up by
    // name, so a missing one is skipped.
    optionNum = count;
    for (std::int32_t k = 0; k < count; ++k)
        if (auto child = getChildByName(prefix + rt::numberToString(k))) removeChild(child);
}

// Asks the button for its own parent rather than assuming this panel. The reference is kept, so a
// second call finds no parent and does nothing.
void ChatUserOptionTipPanel::removeCloseBtn() {
    if (_closeBtn && _closeBtn->parent()) _closeBtn->parent()->removeChild(_closeBtn);
}

// Returns the panel to its background and the resize listener. Scaling is undone and the grid's
// data released before any children go. _ship is left alone, because the sale confirmation may
// still read it after the menu has gone.
void ChatUserOptionTipPanel::clear() {
    common::AppManager::getInstance()->initSendChannelScaleReturnHandler(self<ChatUserOptionTipPanel>());
    removeCloseBtn();
    removeChatUserOptionEvent();
    _list->setData(nullptr);
    // These calls cover fixed names and counts. The loop below removes what they miss, such as
    // setDisplay_1 or the setDecompose_ and openChest_ rows.
    clearChatSendChannelOption();
    clearChatSetOption();
    clearUserOption();
    clearSetDisplayOption();
    clearSetDisplayPartnerOption();
    clearSetDisplayShipOption();
    clearSetDisplayBlessingOption();
    // Stops at one child, which is the background as long as it is in the panel. For background,
    // a, b it removes index 1 twice; for a, background it removes index 0 once.
    while (numChildren() > 1) {
        auto first = getChildAt(0);
        removeChildAt(first == optionBG ? 1 : 0);
    }
    _entries.clear();
    // _entries.clear() dropped the resize listener together with the row clicks, so it is put back
    // here.
    _entries.add(*this, rt::Event::RESIZE, this, u"onResize", [this](rt::Event&) { onResize(); });
}

void ChatUserOptionTipPanel::clearChatSetOption() { clearNamed(u"setOption_", 1); }

// The 6 matches the rows of initUserOptionTipPanel, counting the one that may be hidden.
void ChatUserOptionTipPanel::clearUserOption() { clearNamed(u"userOption_", 6); }

// Channel numbers have gaps, so clearNamed, which counts up by one, cannot be used here. A menu
// without all three channels is fine, as absent names are skipped.
void ChatUserOptionTipPanel::clearChatSendChannelOption() {
    optionNum = 3;
    for (const char16_t* name : {u"C0", u"C2", u"C4"})
        if (auto child = getChildByName(name)) removeChild(child);
}

void ChatUserOptionTipPanel::clearSetDisplayOption() { clearNamed(u"setDisplay_", 1); }

void ChatUserOptionTipPanel::clearSetDisplayPartnerOption() { clearNamed(u"setDisplayPartner_", 1); }

void ChatUserOptionTipPanel::clearSetDisplayShipOption() { clearNamed(u"setDisplayShip_", 3); }

void ChatUserOptionTipPanel::clearSetDisplayBlessingOption() { clearNamed(u"setDisplayBless_", 1); }

// ---- the action menus ----------------------------------------------------------------------------

void ChatUserOptionTipPanel::initDisplayOptionTipPanel(bool isCanDecompose) {
    clear();
    // Sharing is always offered. Decomposing is added when the caller allows it, and the panel
    // then uses a second pair of size keys.
    std::vector<Entry> entries{{u"200876", &ChatUserOptionTipPanel::setDisplayItem}};
    if (isCanDecompose) entries.push_back({u"1400367", &ChatUserOptionTipPanel::decomposeItem});
    addEntries(u"setDisplay_", entries);
    setSize(configInt(isCanDecompose ? u"width13" : u"width6"), configInt(isCanDecompose ? u"height13" : u"height6"));
    initOption(true);
}

void ChatUserOptionTipPanel::initStuffOptionTipPanel() {
    clear();
    addEntries(u"setDecompose_", {{u"1400367", &ChatUserOptionTipPanel::decomposeStuff}});
    setSize(configInt(u"width14"), configInt(u"height14"));
    initOption(true);
}

void ChatUserOptionTipPanel::initIntegrateOptionTipPanel() {
    clear();
    addEntries(u"integrateIem_", {{u"1200021", &ChatUserOptionTipPanel::integrateIem}});
    setSize(configInt(u"width11"), configInt(u"height11"));
    initOption(true);
}

// The three row version for fragments: integrate, decompose one, decompose the whole stack. Its
// size keys are shared, width1 with the user menu and height4 with the battle share menus.
void ChatUserOptionTipPanel::initIntegrateOptionTipPanel2() {
    clear();
    addEntries(u"integrateIem_", {{u"1200021", &ChatUserOptionTipPanel::integrateIem},
                                  {u"1400367", &ChatUserOptionTipPanel::decomposeItem2},
                                  {u"1400426", &ChatUserOptionTipPanel::decomposeAllItem}});
    setSize(configInt(u"width1"), configInt(u"height4"));
    initOption(true);
}

// The first row opens with takeAll false, the second with true. The size keys are the same as for
// the single integrate row, so the two menus change size together.
void ChatUserOptionTipPanel::initOpenChestOptionTipPanel() {
    clear();
    addEntries(u"openChest_", {{u"1200020", &ChatUserOptionTipPanel::openChestIem},
                               {u"1200025", &ChatUserOptionTipPanel::openChestIem2}});
    setSize(configInt(u"width11"), configInt(u"height11"));
    initOption(true);
}

void ChatUserOptionTipPanel::initDisplayShipOptionTipPanel(const rt::Value& ship) {
    clear();
    initDisplayShipOptionTipPanelHandler(ship);
}

// Builds the ship menu without clearing, so it can also be called on a panel that is already
// empty. initDisplayShipOptionTipPanel is the version that clears first.
void ChatUserOptionTipPanel::initDisplayShipOptionTipPanelHandler(const rt::Value& ship) {
    // Kept so that the row handlers and the later sale confirmation act on this ship. A value that
    // is not a ship makes selectedShip fall back to the model's selection.
    _ship = ship;
    addEntries(u"setDisplayShip_", {{u"200876", &ChatUserOptionTipPanel::setDisplayShipItem},
                                    {u"380016", &ChatUserOptionTipPanel::showShipDetail},
                                    {u"1200002", &ChatUserOptionTipPanel::sellShip}});
    setSize(configInt(u"width8"), configInt(u"height8"));
    appScale();
    initOption(true);
}

void ChatUserOptionTipPanel::initDisplayPartnerOptionTipPanel(bool canDismiss) {
    clear();
    std::vector<Entry> entries{{u"610099", &ChatUserOptionTipPanel::setDisplayPartnerItem}};
    // The extra row changes only the height key; the width key stays the same.
    if (canDismiss) entries.push_back({u"610097", &ChatUserOptionTipPanel::dismissPartnerItem});
    addEntries(u"setDisplayPartner_", entries);
    setSize(configInt(u"width12"), configInt(canDismiss ? u"height12" : u"height7"));
    initOption(true);
}

void ChatUserOptionTipPanel::initDisplayBlessingOptionTipPanel() {
    clear();
    // Read while the menu is built, so the lock row's label shows the state at that moment. With
    // no blessing selected the label is the one for an unlocked blessing.
    const auto bless = mainVO() ? rt::as<vo::church::BlessVO>(mainVO()->selectBless()) : nullptr;
    addEntries(u"setDisplayBless_", {{u"200876", &ChatUserOptionTipPanel::setDisplayBlessItem},
                                     {bless && bless->lock ? u"200391" : u"200390", &ChatUserOptionTipPanel::setLockBlessItem}});
    setSize(configInt(u"width9"), configInt(u"height9"));
    initOption(true);
}

// ---- shares --------------------------------------------------------------------------------------

void ChatUserOptionTipPanel::share(const rt::String& kind, const rt::String& id, const rt::String& title,
                                   std::int32_t rare, const char16_t* analytics) {
    // The line is the marker and kind, the parameter separator, the id, then title and rarity,
    // each after a system separator. For id 812, title Cannon and rarity 3 the fields run kind,
    // 812, Cannon, 3. The order is a format that readers of the chat line depend on.
    const rt::String line = rt::String(utils::SystemManager::DISPLAY_INFO) + kind + utils::SystemManager::SYSTME_PARAM_SPLIT + id +
                            utils::SystemManager::SYSTEM_SPLIT + title + utils::SystemManager::SYSTEM_SPLIT +
                            rt::numberToString(rare);
    // Shares go to the world channel, whatever channel the chat is set to.
    net::ChatControl::getInstance()->sendMsg(line, ChatManager::CHANNEL_WORLD);
    utils::GoogleManager::getInstance()->displayItemToChat(analytics, id);
}

// Without a selected item nothing is sent, but removeChatUserOptionEvent still runs; the other
// share handlers follow the same pattern.
void ChatUserOptionTipPanel::setDisplayItem() {
    const auto item = mainVO() ? mainVO()->selectedEquipments() : nullptr;
    if (item)
        share(ChatItem::DISPLAY_EQUIP, item->role_item_id, item->title, item->rare,
              utils::GoogleManager::DISPLAY_EQUIPMENT_TO_CHAT);
    removeChatUserOptionEvent();
}

void ChatUserOptionTipPanel::setDisplayShipItem() {
    const auto ship = selectedShip().as<vo::shipyard::ShipSimpleVO>();
    if (ship)
        share(ChatItem::DISPLAY_SHIP, ship->role_ship_id, ship->title, static_cast<std::int32_t>(ship->rare),
              utils::GoogleManager::DISPLAY_SHIP_TO_CHAT);
    removeChatUserOptionEvent();
}

void ChatUserOptionTipPanel::setDisplayPartnerItem() {
    const auto& partners = model::PartnersModelLocator::getInstance()->partnersVO;
    const auto partner = partners ? partners->seletePartner() : nullptr;
    if (partner)
        share(ChatItem::DISPLAY_PARTNER, partner->role_partner_id, partner->title, static_cast<std::int32_t>(partner->rare),
              utils::GoogleManager::DISPLAY_PARTNER_TO_CHAT);
    removeChatUserOptionEvent();
}

void ChatUserOptionTipPanel::setDisplayBlessItem() {
    const auto bless = mainVO() ? rt::as<vo::church::BlessVO>(mainVO()->selectBless()) : nullptr;
    // The blessing carries the ids, while title and rarity come from the static table, looked up
    // by item_id. The table is left null when there is no blessing, which keeps the next line from
    // reading bless.
    const auto table = bless ? common::StaticData::getInstance()->blessStaticData() : nullptr;
    // A blessing without its static entry has no title to share.
    const auto basic = table ? table->getValueByKey(rt::Value(bless->item_id)).as<vo::church::BlessBasicVO>() : nullptr;
    if (basic) share(ChatItem::DISPLAY_BLESS, bless->role_item_id, basic->title, basic->rare, utils::GoogleManager::DISPLAY_BLESS_TO_CHAT);
    removeChatUserOptionEvent();
}

// ---- decomposing ---------------------------------------------------------------------------------

rt::String ChatUserOptionTipPanel::colouredName(const rt::String& title, std::int32_t rare, bool bold) {
    // The title is escaped because it goes into HTML text. Rarities 0 and 1 are coloured as 11,
    // others as themselves: 1 becomes 11, 4 stays 4.
    return ItemBasicVO::getColor(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(title), ItemBasicVO::rareColorString(rare == 0 || rare == 1 ? 11 : rare), bold);
}

// Common path of the decompose rows. The name in first goes into HTML as it is, so it must already
// be escaped, as colouredName does. spirit is the amount shown to the player; the confirm handler
// does not receive it.
void ChatUserOptionTipPanel::decompose(const rt::String& first, std::uint32_t spirit, Handler confirm) {
    using setting::AutoBuySettingManager;
    // With the player's automatic setting on, the confirm handler runs at once and no panel opens.
    if (AutoBuySettingManager::getInstance()->getAutoSetting(AutoBuySettingManager::ITEM_DECOMPOSE, AutoBuySettingManager::FUNCTION)) {
        (this->*confirm)();
        return;
    }
    auto value = rt::make<rt::DynObject>();
    value->set(u"title", utils::StringUtil::substitute(lang(u"1400368"), first,
                                                        ItemBasicVO::getColor(number(spirit), u"0b7200", false)));
    // The panel gets a function value to call on confirmation. Its arguments are ignored, as the
    // confirm handlers find the item themselves.
    value->set(u"confirmFun", rt::Value(rt::makeFunction(rt::weakly(this, [this, confirm](const std::vector<rt::Value>&) { (this->*confirm)(); }))));
    fleet::spirit::SpiritDecomposePanel::show(rt::Value(value));
}

void ChatUserOptionTipPanel::decomposeItem() {
    const auto item = mainVO() ? mainVO()->selectedEquipments() : nullptr;
    if (!item) return;
    // Null, empty and 0 all mean that the item is on no ship. Any other id stops here with a tip,
    // so equipment in use does not reach the confirmation.
    const rt::String& ship = item->role_ship_id;
    if (!ship.isNull() && !ship.isEmpty() && ship != u"0") {
        tip(u"1400411");
        return;
    }
    decompose(colouredName(item->title, item->rare, false), item->spirit, &ChatUserOptionTipPanel::decomposeItemConfirmHandler);
}

void ChatUserOptionTipPanel::decomposeItem2() {
    const auto fragment = mainVO() ? rt::as<vo::item::ItemFragmentVO>(mainVO()->selectedFragment) : nullptr;
    if (!fragment) return;
    decompose(colouredName(fragment->title, fragment->rare, false), fragment->spirit,
              &ChatUserOptionTipPanel::decomposeItemConfirmHandler2);
}

void ChatUserOptionTipPanel::decomposeAllItem() {
    const auto fragment = mainVO() ? rt::as<vo::item::ItemFragmentVO>(mainVO()->selectedFragment) : nullptr;
    if (!fragment) return;
    // Shows the whole stack: 12 fragments worth 3 each read as 12X followed by the name, with a
    // spirit total of 36.
    decompose(rt::numberToString(fragment->amount) + u"X" + colouredName(fragment->title, fragment->rare, false),
              fragment->amount * fragment->spirit, &ChatUserOptionTipPanel::decomposeItemConfirmHandler3);
}

void ChatUserOptionTipPanel::decomposeStuff() {
    const auto item = selectItem().as<ItemBasicVO>();
    if (!item) return;
    // Items that are not ItemStuffVO have no spirit to read, so the text shows 0 for them.
    const auto stuff = rt::as<vo::item::ItemStuffVO>(item);
    decompose(colouredName(item->title, item->rare, false), stuff ? stuff->spirit : 0,
              &ChatUserOptionTipPanel::decomposeStuffConfirmHandler);
}

// Looks the selection up again, so the id sent is that of the item selected when the player
// confirms.
void ChatUserOptionTipPanel::decomposeItemConfirmHandler() {
    const auto item = mainVO() ? mainVO()->selectedEquipments() : nullptr;
    dispatch(common::Constants::MAIN,
             rt::make<events::fleet::spirit::SpiritConversionEvent>(item ? item->role_item_id : rt::String::empty(), false));
}

void ChatUserOptionTipPanel::decomposeItemConfirmHandler2() {
    const auto fragment = mainVO() ? rt::as<vo::item::ItemFragmentVO>(mainVO()->selectedFragment) : nullptr;
    dispatch(common::Constants::MAIN, rt::make<events::fleet::spirit::SpiritConversionEvent>(
                                          fragment ? fragment->role_item_id : rt::String::empty(), false));
}

// The same event as for a single fragment, except that the last argument is true, for the whole
// stack.
void ChatUserOptionTipPanel::decomposeItemConfirmHandler3() {
    const auto fragment = mainVO() ? rt::as<vo::item::ItemFragmentVO>(mainVO()->selectedFragment) : nullptr;
    dispatch(common::Constants::MAIN, rt::make<events::fleet::spirit::SpiritConversionEvent>(
                                          fragment ? fragment->role_item_id : rt::String::empty(), true));
}

void ChatUserOptionTipPanel::decomposeStuffConfirmHandler() {
    const auto item = selectItem().as<ItemBasicVO>();
    dispatch(common::Constants::MAIN,
             rt::make<events::fleet::spirit::SpiritConversionEvent>(item ? item->role_item_id : rt::String::empty(), false));
}

// ---- integrating and chests ----------------------------------------------------------------------

void ChatUserOptionTipPanel::integrateIem() {
    // Enough fragments integrate at once for free. Otherwise a price of 0 means the rest cannot be
    // bought, and any other price leads on to the VIP check. With 8 of 10 fragments, price 50 and
    // a required VIP of 3, VIP 2 gets the alert and VIP 3 the pay panel for 50.
    const auto fragment = selectItem().as<vo::item::ItemFragmentVO>();
    if (!fragment) return;
    if (fragment->amount >= fragment->fragments) {
        dispatch(common::Constants::MN_ITEM, rt::make<events::item::item::ItemIntegrateEvent>(fragment->role_item_id, false));
        return;
    }
    if (fragment->integrate_price == 0) {
        tip(u"71001904");
        return;
    }
    // The built item's name: every table that holds it names it, the last one found wins.
    std::int32_t rare = 0;
    // If no table knows the built item, the pay panel still opens, with an empty name.
    rt::String title = rt::String::empty();
    const auto data = common::StaticData::getInstance();
    const rt::Value key(fragment->synthetic_id);
    for (const auto& table : {data->equipmentsStaticData(), data->stuffsStaticData(), data->spiritsStaticData(), data->blessStaticData()}) {
        const auto built = table ? table->getValueByKey(key).as<ItemBasicVO>() : nullptr;
        if (!built) continue;
        rare = built->rare;
        title = built->title;
    }
    const auto role = mainVO() ? mainVO()->role() : nullptr;
    const std::uint32_t vip = role ? role->vip : 0;
    // Widening vip to signed 64 bits keeps a signed limit from being converted to unsigned in the
    // comparison. A missing role counts as VIP 0.
    if (model::ItemModelLocator::getInstance()->integrate_vip <= static_cast<std::int64_t>(vip)) {
        PayPanel::showPayPanel(lang(u"1200013") + u"\n" + colouredName(title, rare, true),
                               static_cast<std::int32_t>(fragment->integrate_price),
                               rt::weakly(this, [this] { itemIntegrateHandler(); }), u"", u"", 1);
        return;
    }
    components::Alert::show(lang(u"71001905"));
}

// Called by the pay panel. The last argument true marks the paid route; integrateIem passes false
// when the fragments suffice.
void ChatUserOptionTipPanel::itemIntegrateHandler() {
    const auto item = selectItem().as<ItemBasicVO>();
    dispatch(common::Constants::MN_ITEM, rt::make<events::item::item::ItemIntegrateEvent>(
                                             item ? item->role_item_id : rt::String::empty(), true));
}

// Shared by both chest rows, which differ only in takeAll. A missing role counts as level 0. Level
// 9 with a required level of 10 gets the tip, while level 10 opens the chest.
void ChatUserOptionTipPanel::openChest(bool takeAll) {
    const auto chest = selectItem().as<vo::item::ItemChestVO>();
    if (!chest) return;
    const auto role = mainVO() ? mainVO()->role() : nullptr;
    if ((role ? role->level : 0) < chest->require_level) {
        tip(u"1200012");
        return;
    }
    dispatch(common::Constants::MN_ITEM, rt::make<events::item::item::OpenChestItemEvent>(chest->role_item_id, false, takeAll));
}

void ChatUserOptionTipPanel::openChestIem() { openChest(false); }

void ChatUserOptionTipPanel::openChestIem2() { openChest(true); }

// ---- ships ---------------------------------------------------------------------------------------

rt::Value ChatUserOptionTipPanel::selectedShip() const {
    // The ship given to the menu wins over the one selected in the main model. If neither exists
    // the value is empty, so as gives null and the callers stop.
    if (_ship.as<vo::shipyard::ShipSimpleVO>()) return _ship;
    return mainVO() && mainVO()->selectShip() ? rt::Value(mainVO()->selectShip()) : rt::Value();
}

void ChatUserOptionTipPanel::showShipDetail() { shipyard::ShipDetail::show(selectedShip()); }

void ChatUserOptionTipPanel::sellShip() {
    const auto ship = selectedShip().as<vo::shipyard::ShipSimpleVO>();
    if (!ship) return;  // without a selection the click only closes the menu
    // A ship in a slot or on a route is not for sale: either number being other than 0 ends in the
    // tip.
    if (ship->slot != 0 || ship->route_id != 0) {
        tip(u"380023");
        return;
    }
    const rt::String text = utils::StringUtil::substitute(lang(u"610040"), colouredName(ship->title, static_cast<std::int32_t>(ship->rare), true)) +
                            u"\n" + lang(u"380101") + u" " +
                            ItemBasicVO::getColor(utils::GameFormat::getMyriadNumber2(ship->sell_price), u"0b7200", false);
    // Nothing is sold here. The answer arrives in closeHandler, which runs for either button.
    components::Alert::show(text, components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                            rt::weakly(this, [this](events::core::CloseEvent& e) { closeHandler(&e); }), true, 0, u"alert3", u"");
}

void ChatUserOptionTipPanel::closeHandler(const events::core::CloseEvent* e) {
    // The pressed button is in the event's detail, compared as text. Anything but OK leaves the
    // ship untouched.
    if (!e || rt::toString(e->detail) != components::Alert::OK()) return;
    const auto ship = selectedShip().as<vo::shipyard::ShipSimpleVO>();
    if (!ship) return;
    // Set before the dispatch, so that code reacting to the sale event already sees it.
    utils::GoogleGuideManager::getInstance()->sellShip = u"1";
    dispatch(common::Constants::MAIN, rt::make<events::shipyard::shipbuilding::ShipSellEvent>(ship->role_ship_id));
}

// ---- partners and blessings ----------------------------------------------------------------------

void ChatUserOptionTipPanel::dismissPartnerItem() {
    const auto& partners = model::PartnersModelLocator::getInstance()->partnersVO;
    const auto partner = partners ? partners->seletePartner() : nullptr;
    if (partner) {
        // Calls getColor directly instead of colouredName, so rarities 0 and 1 keep their own
        // colours here and are not turned into 11.
        const rt::String name = ItemBasicVO::getColor(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(partner->title),
                                                     ItemBasicVO::rareColorString(static_cast<std::int32_t>(partner->rare)), false);
        components::Alert::show(lang(u"610096") + u"\n" + name + u"\n" + lang(u"610098"),
                                components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                                rt::weakly(this, [this](events::core::CloseEvent& e) { dismissConfirmHandler(&e); }), true, 0,
                                u"alert3", u"");
    }
    removeChatUserOptionEvent();
}

void ChatUserOptionTipPanel::dismissConfirmHandler(const events::core::CloseEvent* e) {
    // Ends without a dismissal unless OK was pressed. The partner is then looked up again, and if
    // the selection has gone nothing is sent.
    if (!e || rt::toString(e->detail) != components::Alert::OK()) return;
    const auto& partners = model::PartnersModelLocator::getInstance()->partnersVO;
    const auto partner = partners ? partners->seletePartner() : nullptr;
    if (!partner) return;
    dispatch(common::Constants::MAIN, rt::make<events::partners::PartnerDismissEvent>(partner->role_partner_id));
}

void ChatUserOptionTipPanel::setLockBlessItem() {
    const auto bless = mainVO() ? rt::as<vo::church::BlessVO>(mainVO()->selectBless()) : nullptr;
    // Sends the wanted state, the opposite of the present one: a locked blessing sends false. The
    // lock field is not changed here, so the label follows only once the model has been updated
    // and the menu is built again.
    if (bless)
        dispatch(common::Constants::MN_CHURCH, rt::make<events::church::ItemBlessChangeLockEvent>(bless->role_item_id, !bless->lock));
    removeChatUserOptionEvent();
}

}  // namespace game::module::gameUI::chatnew

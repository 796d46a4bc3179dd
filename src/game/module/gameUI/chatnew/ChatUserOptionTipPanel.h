#pragma once
// The one pop-up panel in which every small action menu of the client is built: the chat's
// menus (a player's name in a line, the chat settings, the send channel, the channel of a
// battle or report share, the emoticon palette) and the action menus of the item, ship,
// partner and blessing views. One panel, so one menu at a time: a builder empties the panel
// first (clear), makes its entries, sizes the background and shows the menu (initOption).
//
//   auto options = ChatUserOptionTipPanel::getInstance();   // on the top layer, hidden
//   main->selectShip(ship);                                  // the view stores its selection
//   options->setOptionToPosition(x, y);                      // optional: the menu's top-left
//   options->initDisplayShipOptionTipPanel();                // "setDisplayShip_0" ... "_2"
//   options->removeEvent();                                  // the view's reset closes it
//
// The layout is GameUI's chatNew/chatUserOptionTipPanel: its displayObject entries (optionBG,
// the background, and an optional tip frame _bg), optionText's property (each entry's text
// properties) and padding (the frame's row height), list's property (the emoticon grid) and
// config's width1..width14 / height1..height14 (the background of each menu; a missing key is
// 0). An entry is a GameTextField link named by the menu's prefix and its row
// ("setDisplay_0"; the channel menus "C" + the channel id) at y = 5 + row x its height; a click
// runs the entry's handler and then the base's close-on-click.
//
// The action menus read the selection when an entry is clicked (MainVO's selectedEquipments,
// selectedFragment, selectShip, selectBless, the item list's selectItem, PartnersVO's
// seletePartner) and send their requests: SpiritConversionEvent, ShipSellEvent and
// PartnerDismissEvent on "main", ItemIntegrateEvent and OpenChestItemEvent on the item
// module's channel, ItemBlessChangeLockEvent on the church's; a share goes into the world chat
// as "DISPLAY0" + kind + "@" + id + "|" + title + "|" + rarity.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI::chatnew {

class ChatUserOptionTipPanel : public ToolTipInfo, public rt::Singleton<ChatUserOptionTipPanel> {
    RT_CLASS(ChatUserOptionTipPanel, ToolTipInfo)
public:
    explicit ChatUserOptionTipPanel(Token);
    // initData: the layout's display objects, the resize listener, the background's name; then
    // the panel goes to the top layer (hidden until a menu shows).
    void onCreated(Token);

    // The row count of the menu being built (3 at first); onResize and the clears read it.
    std::int32_t optionNum = 3;
    rt::Ref<TipBg> _bg;
    rt::Ref<rt::DisplayObject> optionBG;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<rt::InteractiveObject> _closeBtn;

    // ---- the chat's menus --------------------------------------------------------------------
    // A player's name: "userOption_0" .. "_5" (private chat, profile, friend, block, clear the
    // block list, copy the name) added to the current content; without private chat row 0 is
    // hidden and the others move up one row (the background 25 lower).
    void initUserOptionTipPanel();
    // "setOption_0": every chat line removed.
    void initChatSetOptionTipPanel();
    // The channels "C0", "C2" and, with private chat, "C4": the send channel, the battle share
    // and the report share.
    void initChatSendChannelOption();
    void initBattleShareChannelOption();
    void initReportBattleShareChannelOption();
    // The emoticon palette: a 5 x 5 grid of ChatEipItem cells over the chat's eipData, beside
    // the pointer (web) or scaled, centred and with its close button (app). The app variant
    // fills the grid without showing it.
    void initChatEipOption();
    void appInitChatEipOption();

    // ---- the action menus ----------------------------------------------------------------------
    // Equipment: share ("setDisplay_0"), with isCanDecompose also decompose ("setDisplay_1").
    void initDisplayOptionTipPanel(bool isCanDecompose = false);
    void initStuffOptionTipPanel();       // "setDecompose_0"
    void initIntegrateOptionTipPanel();   // "integrateIem_0"
    void initIntegrateOptionTipPanel2();  // "integrateIem_0" .. "_2": integrate, decompose, all
    void initOpenChestOptionTipPanel();   // "openChest_0" (open), "openChest_1" (take all)
    // Ship: share, detail, sell ("setDisplayShip_0" .. "_2"), app-scaled. A ship given here is
    // the one the menu acts on; without one it is the main model's selectShip. The handler
    // variant adds to the current content without clearing.
    void initDisplayShipOptionTipPanel(const rt::Value& ship = rt::null);
    void initDisplayShipOptionTipPanelHandler(const rt::Value& ship = rt::null);
    // Partner: share ("setDisplayPartner_0"), with canDismiss also dismiss ("_1").
    void initDisplayPartnerOptionTipPanel(bool canDismiss = false);
    // Blessing: share and lock or unlock ("setDisplayBless_0", "_1").
    void initDisplayBlessingOptionTipPanel();

    // ---- clearing ------------------------------------------------------------------------------
    // Everything but the background goes; the scale back to 1, the close button removed, the
    // grid's data cut, the panel hidden at once.
    void clear();
    void clearChatSetOption();
    void clearUserOption();
    void clearChatSendChannelOption();
    void clearSetDisplayOption();
    void clearSetDisplayPartnerOption();
    void clearSetDisplayShipOption();
    void clearSetDisplayBlessingOption();
    void removeCloseBtn();

    void setSize(std::int32_t width, std::int32_t height);
    void onResize();
    void closeBtnClickHandler();
    // The next menu's top-left (a 0 coordinate, or a negative one, means beside the pointer).
    void setOptionToPosition(std::int32_t x, std::int32_t y);

    // ---- entry handlers --------------------------------------------------------------------------
    void setDisplayItem();
    void decomposeItem();
    void decomposeItem2();
    void decomposeAllItem();
    void decomposeStuff();
    void integrateIem();
    // The selected chest opened (one or all at once), or "1200012" below its level.
    void openChest(bool takeAll);
    void openChestIem();
    void openChestIem2();
    void setDisplayShipItem();
    void showShipDetail();
    void sellShip();
    void setDisplayPartnerItem();
    void dismissPartnerItem();
    void setDisplayBlessItem();
    void setLockBlessItem();
    // The confirmations (the dialogs' answers; the decompose and integrate ones always send).
    void decomposeItemConfirmHandler();
    void decomposeItemConfirmHandler2();
    void decomposeItemConfirmHandler3();
    void decomposeStuffConfirmHandler();
    void itemIntegrateHandler();
    void closeHandler(const events::core::CloseEvent* e);
    void dismissConfirmHandler(const events::core::CloseEvent* e);

    // A confirmation's name: the title in the colour of its rarity (0 and 1 as 11).
    static rt::String colouredName(const rt::String& title, std::int32_t rare, bool bold);

    // The ship the last ship menu was built for (null when none was given).
    const rt::Value& ship() const { return _ship; }
    // The panel while it holds a channel menu ("C0", ...), else null.
    rt::Ref<rt::Sprite> sendChannelOption();

private:
    using Handler = void (ChatUserOptionTipPanel::*)();
    struct Entry {
        const char16_t* textId;
        Handler handler;
    };
    // Steps 2 to 4 of a text menu: the entries (rows from 0), named prefix + row.
    void addEntries(const rt::String& prefix, const std::vector<Entry>& entries);
    rt::Ref<rt::DisplayObject> addEntry(const rt::String& name, const rt::String& label, std::int32_t row,
                                        std::function<void()> onClick);
    void channelMenu(void (*onClick)(const rt::String& name), bool appScaled);
    // Removes the children prefix0 .. prefix<count - 1>; optionNum becomes count.
    void clearNamed(const rt::String& prefix, std::int32_t count);
    void eipGrid();
    void appScale();
    void share(const rt::String& kind, const rt::String& id, const rt::String& title, std::int32_t rare,
               const char16_t* analytics);
    void decompose(const rt::String& first, std::uint32_t spirit, Handler confirm);
    rt::Value selectedShip() const;
    std::int32_t configInt(const char16_t* key) const;

    rt::Value _ship = rt::null;
    rt::Connections _entries;
};

}  // namespace game::module::gameUI::chatnew

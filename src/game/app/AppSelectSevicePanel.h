#pragma once
// The launcher's server selection screen, over its scrolling background (AppSelectSeviceBg,
// "bgmc"):
//
//   loginSp       the login box (loadingsetting.SeviceCenten): the language's logo, the
//                 selected server's line "seviceinfo" (a tap opens the list box), the user-name
//                 field "userNameInput" (shown for a server of type 2) and the login button of
//                 the language (loginbtn_cn / _tw / _en / _jp; any other language takes _en)
//   seviceAraSp   the list box (loadingsetting.selectContent): entries "entry0", "entry1", ...
//                 (loadingsetting.SeviceListBg) in the masked container "listCentent", six to a
//                 page (two columns of three, pages 687 apart), "leftbtn" / "rightbtn" turning a
//                 page with a 0.5 s tween of 680 (a second turn during it does nothing),
//                 "selectAraeBtn" (the regions of the player's language), "showAll" (every
//                 region) and "closeBtn" (back to the login box)
//
// The choice is kept in the local shared object "selectedBigArea" as {RegionalSimpleVO,
// ServerSimpleVO, UserName}: written when a server is picked, on back, on submit and on
// "save_Servre" of "AppMain" (answered with "save_Servre_complete"). The login button copies the
// chosen server's addresses into AppConfig (and CommonNew::useShared) and dispatches "sumitClick".
//
// Selection at start: the stored region and server when both are still listed; else the
// recommended server of the player's language; on "appleTw" with a region 17 listed that region
// without a server; else the first listed server of the player's language. A server of type 2
// (no launcher login: the typed name is the passkey) is listed only in a debug run
// (CommonNew::debug()) and only in a test region. While the selection holds no listed server the
// login button is disabled and a submit does nothing.
//
// The regions of the player's language are those of its language, test regions only in a
// debug run. Listeners on its own parts and on "AppMain" go with the panel; its tweens are
// killed with it.
#include <cstdint>
#include <map>
#include <vector>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::app {

class AppSelectSeviceBg;

class AppSelectSevicePanel : public rt::Sprite {
    RT_CLASS(AppSelectSevicePanel, rt::Sprite)
public:
    static constexpr const char16_t* SUMIT_CLICK = u"sumitClick";
    static constexpr const char16_t* SELECTED_BIG_AREA = u"selectedBigArea";
    static constexpr const char16_t* SAVE_SERVER = u"save_Servre";
    static constexpr const char16_t* SAVE_SERVER_COMPLETE = u"save_Servre_complete";
    static constexpr const char16_t* SHOW_FB_BTN = u"show_fb_btn";
    static constexpr int PAGE_SIZE = 6;
    static constexpr double PAGE_WIDTH = 687;
    static constexpr double TURN_STEP = 680;
    static constexpr double TURN_SECONDS = 0.5;
    static constexpr double LIST_X = 56;
    static constexpr double LIST_Y = 198;
    static constexpr std::uint32_t SELECTED_COLOR = 0xFF3300;

    // Needs AppConfig::regionalList() and recommendList() (empty maps when missing).
    AppSelectSevicePanel();
    ~AppSelectSevicePanel() override;

    // Stores obj under "data" in the local shared object UID (path "/") and writes it at once
    // (a write that fails is logged; the value stays in memory).
    static void sharedObjectWhrite(const rt::String& UID, const rt::Value& obj);
    static rt::Value sharedObjectRead(const rt::String& UID);
    // The store page address of a channel whose update page is a store (AppStore, GooglePlay
    // rows of ChannelProfile), by channel id; settings of the client, empty after a reset (an
    // empty one leaves the server's update page).
    static std::map<rt::String, rt::String>& storePages();

    // Hides both boxes and keeps the login box's logo on the panel where it was on screen.
    void hideSelectPanel();

    std::uint32_t selectregionalID = 0;
    std::uint32_t selectSevicID = 0;
    int pageNum() const { return _pageNum; }
    bool locked() const { return _lock; }
    // The selection holds a listed server (the login button is enabled).
    bool canSubmit() const;
    const rt::Ref<rt::DynObject>& whriteObj() const { return _whriteObj; }
    // The entries of the list box, in order.
    const std::vector<rt::Ref<rt::MovieClip>>& entries() const { return entries_; }
    // Their values (ServerSimpleVO or RegionalSimpleVO) and which of the two they are.
    const std::vector<rt::Value>& entryValues() const { return entryData_; }
    bool entriesAreServers() const { return entriesAreServers_; }

    const rt::Ref<AppSelectSeviceBg>& bgmc() const { return _bgmc; }
    const rt::Ref<rt::MovieClip>& loginSp() const { return _loginSp; }
    const rt::Ref<rt::MovieClip>& seviceAraSp() const { return _seviceAraSp; }
    const rt::Ref<rt::MovieClip>& loginBtn() const { return _loginBtn; }
    const rt::Ref<rt::MovieClip>& leftBtn() const { return _leftBtn; }
    const rt::Ref<rt::MovieClip>& rightBtn() const { return _rightBtn; }
    const rt::Ref<rt::MovieClip>& selectAreaBtn() const { return _selectAreaBtn; }
    const rt::Ref<rt::MovieClip>& userNameInput() const { return _userNameInput; }
    const rt::Ref<rt::Sprite>& listCentent() const { return _listCentent; }
    // The server line's text.
    rt::String seviceText() const;

private:
    using RegionRef = rt::Ref<game::vo::RegionalSimpleVO>;
    using ServerRef = rt::Ref<game::vo::ServerSimpleVO>;

    void initSelection();
    void makeRegionLists();
    rt::Ref<game::utils::HashMap> playerRegions() const;
    static RegionRef regionOf(std::uint32_t regionalID);
    static bool isListed(const RegionRef& region, const ServerRef& server);
    static ServerRef listedServer(const RegionRef& region, std::uint32_t serverID);
    static rt::Ref<game::utils::HashMap> listedServers(const RegionRef& region);
    void showLogo(const rt::Ref<rt::MovieClip>& box);
    void setButton(const rt::Ref<rt::MovieClip>& btn, void (AppSelectSevicePanel::*onClick)(rt::MouseEvent&),
                   bool overFrames);
    void setSelecedSeviceInfo(const rt::String& state, const rt::String& name);
    void showServer(const ServerRef& server);
    void updateLoginButton();
    void showSevicBox(rt::MouseEvent& e);
    void setAreaList(const rt::Ref<game::utils::HashMap>& value, bool isSeviceList = true);
    void doList();
    void itemclick(rt::MouseEvent& e);
    void setBigAreaList(rt::MouseEvent& e);
    void showAllHandler(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);
    void turnLeftClick(rt::MouseEvent& e);
    void turnRightClick(rt::MouseEvent& e);
    void tweenList(double toX);
    void btnOverHandler(rt::MouseEvent& e);
    void btnOutHandler(rt::MouseEvent& e);
    void textInputChange(rt::Event& e);
    void onLoginClick(rt::MouseEvent& e);
    bool selectSeviceHandler(bool isDispatchEvent = true);
    void saveServer(rt::Event& e);
    int pages() const;

    int _pageNum = 1;
    bool _lock = false;
    rt::Ref<AppSelectSeviceBg> _bgmc;
    rt::Ref<rt::MovieClip> _loginSp;
    rt::Ref<rt::MovieClip> _seviceAraSp;
    rt::Ref<rt::MovieClip> _loginSevice;
    RegionRef _loginSeviceData;  // the region whose servers the list box shows
    rt::Ref<rt::MovieClip> _loginBtn;
    rt::Ref<rt::MovieClip> _bigAreaCloseBtn;
    rt::Ref<rt::MovieClip> _selectAreaBtn;
    rt::Ref<rt::MovieClip> _leftBtn;
    rt::Ref<rt::MovieClip> _rightBtn;
    rt::Ref<rt::MovieClip> _showAll;
    rt::Ref<rt::Sprite> _listCentent;
    rt::Ref<rt::Sprite> _listMask;
    rt::Ref<rt::DynObject> _whriteObj;
    rt::Ref<game::utils::HashMap> languageOkHashmap;
    rt::Ref<game::utils::HashMap> debugOkHashmap;
    rt::Ref<rt::MovieClip> _userNameInput;
    rt::Ref<rt::TextField> _userNameField;
    rt::Ref<rt::DisplayObject> _faceBookBtn;
    std::vector<rt::Ref<rt::MovieClip>> entries_;
    std::vector<rt::Value> entryData_;
    bool entriesAreServers_ = true;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app

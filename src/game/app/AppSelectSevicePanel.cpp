/*
 * Lets the player pick a region and a server and carries that choice into the launcher's
 * configuration. Three pieces of state work together: the two selected ids, the region being
 * browsed (_loginSeviceData) and the pending record _whriteObj, which is what gets written to the
 * store. Construction builds both boxes, then the region lists, then the first selection, and each
 * step relies on the one before. Clicks in the list change the ids and the record. A submit looks
 * the ids up again in the current lists, completes and writes the record, and then fills
 * AppConfig.
 */
#include "game/app/AppSelectSevicePanel.h"

#include <cmath>

#include "assets/Symbols.h"
#include "game/app/AppChannel.h"
#include "game/app/AppSelectSeviceBg.h"
#include "game/app/ChannelProfile.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/RecommendSimpleVO.h"
#include "game/vo/RegionalSimpleVO.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/tween/TweenMax.h"

namespace game::app {

using game::common::AppConfig;
using game::common::CommonNew;
using game::utils::HashMap;
using game::vo::RegionalSimpleVO;
using game::vo::ServerSimpleVO;
using rt::tween::TweenMax;

RT_DEFINE_CLASS(AppSelectSevicePanel, "game.app.AppSelectSevicePanel") {
    c.var(u"selectregionalID", &AppSelectSevicePanel::selectregionalID)
        .var(u"selectSevicID", &AppSelectSevicePanel::selectSevicID);
}

namespace {

constexpr const char16_t* kAppMain = u"AppMain";
// The order matters: languageFrame() turns the index into a frame number. The same strings name
// the logo's children in showLogo().
constexpr const char16_t* kLanguages[] = {u"zh_cn", u"zh_tw", u"en", u"jp"};

// Wraps the map in an rt::Object so that it can be held by rt::Singletons.
struct StorePages : rt::Object {
    std::map<rt::String, rt::String> pages;
};

// A member of a stored record or a value object; undefined when there is none.
rt::Value member(const rt::Value& v, const char16_t* name) {
    // Non-objects are accepted so that calls can be nested: reading "regionalID" out of a missing
    // "RegionalSimpleVO" gives undefined without a check in between.
    if (!v.isObject()) return rt::Value();
    return rt::hasProperty(*v.asObject(), name) ? rt::getProperty(*v.asObject(), name) : rt::Value();
}

bool hasObject(const rt::Value& record, const char16_t* name) { return member(record, name).isObject(); }

// A missing name and an empty one look the same to the callers, which then leave the name they
// have or look elsewhere.
rt::String nonEmptyText(const rt::Value& v) { return v.isString() ? v.asString() : rt::String(u""); }

// The language's login button and region-button frame.
const char16_t* loginButtonName(const rt::String& language) {
    if (language == u"zh_cn") return u"loginbtn_cn";
    if (language == u"zh_tw") return u"loginbtn_tw";
    if (language == u"jp") return u"loginbtn_jp";
    return u"loginbtn_en";
}

int languageFrame(const rt::String& language) {
    // "zh_tw" has index 1 and gives frame 2. An unknown language gives 3, the frame of "en", in
    // line with the fallback of loginButtonName().
    for (int i = 0; i < 4; ++i)
        if (language == kLanguages[i]) return i + 1;
    return 3;
}

}  // namespace

// ---- the store -----------------------------------------------------------------------------

void AppSelectSevicePanel::sharedObjectWhrite(const rt::String& UID, const rt::Value& obj) {
    rt::Ref<rt::SharedObject> so = rt::SharedObject::getLocal(UID, u"/");
    // A copy of the record: the pending record changes later without changing what is stored.
    rt::Value value = obj;
    auto record = obj.as<rt::DynObject>();
    // The exact class is compared, so only a plain DynObject is copied and any other object is
    // stored as it is. The copy is shallow: the region and server inside it are passed on as they
    // are.
    if (record && &record->classInfo() == &rt::DynObject::staticClassInfo()) {
        auto copy = rt::make<rt::DynObject>();
        for (const rt::String& key : record->keys()) copy->set(key, record->get(key));
        value = rt::Value(copy);
    }
    so->data()->set(u"data", value);
    // A failed write must not break off the click or submit that asked for it, so the error ends
    // here.
    try {
        so->flush();
    } catch (const rt::Error& e) {
        game::utils::Log::print(u"AppSelectSevicePanel", u"the choice cannot be written:", e.message());
    }
}

rt::Value AppSelectSevicePanel::sharedObjectRead(const rt::String& UID) { return AppConfig::sharedObjectRead(UID); }

std::map<rt::String, rt::String>& AppSelectSevicePanel::storePages() {
    return rt::Singletons::instance<StorePages>([] { return rt::make<StorePages>(); })->pages;
}

// ---- look-ups ------------------------------------------------------------------------------

AppSelectSevicePanel::RegionRef AppSelectSevicePanel::regionOf(std::uint32_t regionalID) {
    // Gives null when the list is missing or has no such region; listedServer() and
    // listedServers() accept a null region.
    const auto& list = AppConfig::regionalList();
    return list ? list->getValueByKey(rt::Value(regionalID)).as<RegionalSimpleVO>() : nullptr;
}

// The single rule for which servers may be offered. The list, the first selection and the submit
// all go through it, so they agree. For example, a type 2 server in a region with isTest 0 stays
// hidden even in a debug run, while a type 1 server passes in any region.
bool AppSelectSevicePanel::isListed(const RegionRef& region, const ServerRef& server) {
    if (!region || !server) return false;
    // A server without a launcher login takes the typed name as its passkey: test runs only.
    if (server->type == 2) return CommonNew::debug() && region->isTest != 0;
    return true;
}

// Looks the server up by id each time instead of keeping an object, so a stored or picked server
// that is no longer offered gives null.
AppSelectSevicePanel::ServerRef AppSelectSevicePanel::listedServer(const RegionRef& region, std::uint32_t serverID) {
    if (!region || !region->serviceList) return nullptr;
    auto server = region->serviceList->getValueByKey(rt::Value(serverID)).as<ServerSimpleVO>();
    return isListed(region, server) ? server : nullptr;
}

// Builds a fresh map and leaves the region's own list untouched. The result is empty rather than
// null for a missing region, so callers can ask for its length at once.
rt::Ref<HashMap> AppSelectSevicePanel::listedServers(const RegionRef& region) {
    auto out = rt::make<HashMap>();
    if (!region || !region->serviceList) return out;
    for (const rt::Value& v : region->serviceList->arr()->items())
        if (isListed(region, v.as<ServerSimpleVO>())) out->add(v);
    return out;
}

// Mind the names: debugOkHashmap holds the regions without the test ones and serves the normal
// run, while languageOkHashmap includes test regions and serves the debug run.
rt::Ref<HashMap> AppSelectSevicePanel::playerRegions() const {
    return CommonNew::debug() ? languageOkHashmap : debugOkHashmap;
}

// Makes the same look-up as selectSeviceHandler(), so an enabled login button means that the
// submit finds its server.
bool AppSelectSevicePanel::canSubmit() const {
    return static_cast<bool>(listedServer(regionOf(selectregionalID), selectSevicID));
}

rt::String AppSelectSevicePanel::seviceText() const {
    auto field = assets::Symbols::child<rt::TextField>(_loginSevice, u"seviceTxt");
    return field ? field->text() : rt::String(u"");
}

// ---- construction --------------------------------------------------------------------------

AppSelectSevicePanel::AppSelectSevicePanel() {
    setName(u"appSelectSevicePanel");
    _whriteObj = rt::make<rt::DynObject>();
    _pageNum = 1;
    listeners_.on(*game::mvc::control::MvcEventDispatcher::getInstance(kAppMain), SAVE_SERVER, this,
                  &AppSelectSevicePanel::saveServer);

    _bgmc = rt::make<AppSelectSeviceBg>();
    _bgmc->setName(u"bgmc");
    addChild(_bgmc);

    const double s = AppConfig::APP_LOADING_SCALE();
    // The scale is set before width() and height() are read for centring. Each box is also placed
    // before this panel adds its own parts, the name field or the list and its mask, so these do
    // not affect the measured size.
    auto place = [s](const rt::Ref<rt::MovieClip>& box) {
        box->setScaleX(s);
        box->setScaleY(s);
        box->setX((AppConfig::APP_STAGE_WIDTH() - box->width()) / 2);
        box->setY((AppConfig::APP_STAGE_HEIGHT() - box->height()) / 2);
    };
    _loginSp = assets::Symbols::create<rt::MovieClip>(u"loadingsetting.SeviceCenten");
    if (!_loginSp) throw rt::Error(u"The launcher library has no loadingsetting.SeviceCenten.");
    _loginSp->setName(u"loginSp");
    addChild(_loginSp);
    place(_loginSp);
    showLogo(_loginSp);

    // The name field is optional, unlike the parts fetched with requireChild. textInputChange()
    // can use _userNameField unchecked because it is registered only when the field exists.
    _userNameInput = assets::Symbols::create<rt::MovieClip>(u"loadingsetting.UserNameInput");
    if (_userNameInput) {
        _userNameInput->setName(u"userNameInput");
        _userNameInput->setX(235);
        _userNameInput->setY(357);
        _userNameInput->setVisible(false);
        _loginSp->addChild(_userNameInput);
        _userNameField = assets::Symbols::child<rt::TextField>(_userNameInput, u"username");
        if (_userNameField) listeners_.on(*_userNameField, rt::Event::CHANGE, this, &AppSelectSevicePanel::textInputChange);
    }

    _loginSevice = assets::Symbols::requireChild<rt::MovieClip>(_loginSp, u"seviceinfo");
    _loginSevice->setButtonMode(true);
    _loginSevice->setMouseChildren(false);
    listeners_.on(*_loginSevice, rt::MouseEvent::CLICK, this, &AppSelectSevicePanel::showSevicBox);
    _faceBookBtn = assets::Symbols::child<rt::DisplayObject>(_loginSp, u"facebookBtn");
    if (_faceBookBtn) _faceBookBtn->setVisible(false);

    // All four are hidden first so that just the button of the current language is left showing.
    for (const char16_t* name : {u"loginbtn_cn", u"loginbtn_tw", u"loginbtn_en", u"loginbtn_jp"})
        if (auto b = assets::Symbols::child<rt::DisplayObject>(_loginSp, name)) b->setVisible(false);
    _loginBtn = assets::Symbols::requireChild<rt::MovieClip>(_loginSp, loginButtonName(CommonNew::language()));
    _loginBtn->setVisible(true);
    setButton(_loginBtn, &AppSelectSevicePanel::onLoginClick, true);

    _seviceAraSp = assets::Symbols::create<rt::MovieClip>(u"loadingsetting.selectContent");
    if (!_seviceAraSp) throw rt::Error(u"The launcher library has no loadingsetting.selectContent.");
    _seviceAraSp->setName(u"seviceAraSp");
    addChild(_seviceAraSp);
    showLogo(_seviceAraSp);
    _seviceAraSp->setVisible(false);
    place(_seviceAraSp);

    // The mask is a sibling of the list container, not its child, so it stays in place while the
    // container slides beneath it. Both start at LIST_X, LIST_Y, and the mask is one page wide.
    _listMask = rt::make<rt::Sprite>();
    _listMask->setName(u"listMask");
    auto& g = _listMask->graphicsRef();
    g.beginFill(0x000000, 1);
    g.drawRect(LIST_X, LIST_Y, PAGE_WIDTH, 323);
    g.endFill();
    _seviceAraSp->addChild(_listMask);
    _listCentent = rt::make<rt::Sprite>();
    _listCentent->setName(u"listCentent");
    _listCentent->setX(LIST_X);
    _listCentent->setY(LIST_Y);
    _listCentent->setMask(_listMask);
    _seviceAraSp->addChild(_listCentent);

    _bigAreaCloseBtn = assets::Symbols::requireChild<rt::MovieClip>(_seviceAraSp, u"closeBtn");
    setButton(_bigAreaCloseBtn, &AppSelectSevicePanel::backHandler, true);
    _showAll = assets::Symbols::requireChild<rt::MovieClip>(_seviceAraSp, u"showAll");
    setButton(_showAll, &AppSelectSevicePanel::showAllHandler, false);
    _selectAreaBtn = assets::Symbols::requireChild<rt::MovieClip>(_seviceAraSp, u"selectAraeBtn");
    // The frame of this clip carries the language. It is therefore wired by hand and gets no hover
    // handlers, which would jump to frames 1 and 2.
    _selectAreaBtn->gotoAndStop(languageFrame(CommonNew::language()));
    _selectAreaBtn->setMouseChildren(false);
    _selectAreaBtn->setButtonMode(true);
    listeners_.on(*_selectAreaBtn, rt::MouseEvent::CLICK, this, &AppSelectSevicePanel::setBigAreaList);
    _leftBtn = assets::Symbols::requireChild<rt::MovieClip>(_seviceAraSp, u"leftbtn");
    setButton(_leftBtn, &AppSelectSevicePanel::turnLeftClick, true);
    _rightBtn = assets::Symbols::requireChild<rt::MovieClip>(_seviceAraSp, u"rightbtn");
    setButton(_rightBtn, &AppSelectSevicePanel::turnRightClick, true);

    // These come last: initSelection() reads the maps made by makeRegionLists(), and its
    // showServer() call touches the login button and the name field, which must exist by then.
    makeRegionLists();
    initSelection();
    _selectAreaBtn->setVisible(playerRegions()->length() > 1);
}

AppSelectSevicePanel::~AppSelectSevicePanel() {
    // The page tween's onComplete captures this, so it must not outlive the panel.
    if (_listCentent) TweenMax::killTweensOf(_listCentent);
}

void AppSelectSevicePanel::showLogo(const rt::Ref<rt::MovieClip>& box) {
    auto logo = assets::Symbols::child<rt::MovieClip>(box, u"logo");
    if (!logo) return;
    // Hiding every language first leaves one logo at most; a language without a child of its own
    // shows none.
    for (const char16_t* language : kLanguages)
        if (auto l = assets::Symbols::child<rt::DisplayObject>(logo, language)) l->setVisible(false);
    if (auto own = assets::Symbols::child<rt::DisplayObject>(logo, CommonNew::language())) own->setVisible(true);
}

// With overFrames the clip rests on frame 1 and shows frame 2 under the pointer. Without it the
// clip's current frame is left alone.
void AppSelectSevicePanel::setButton(const rt::Ref<rt::MovieClip>& btn,
                                     void (AppSelectSevicePanel::*onClick)(rt::MouseEvent&), bool overFrames) {
    btn->setButtonMode(true);
    btn->setMouseChildren(false);
    if (overFrames) {
        btn->gotoAndStop(1);
        listeners_.on(*btn, rt::MouseEvent::MOUSE_OVER, this, &AppSelectSevicePanel::btnOverHandler);
        listeners_.on(*btn, rt::MouseEvent::MOUSE_OUT, this, &AppSelectSevicePanel::btnOutHandler);
    }
    listeners_.on(*btn, rt::MouseEvent::CLICK, this, onClick);
}

// Both maps are created before the list is checked, so playerRegions() gives an empty map rather
// than null when there are no regions. A test region of the player's language goes into
// languageOkHashmap only.
void AppSelectSevicePanel::makeRegionLists() {
    languageOkHashmap = rt::make<HashMap>();
    debugOkHashmap = rt::make<HashMap>();
    const auto& list = AppConfig::regionalList();
    if (!list) return;
    for (const rt::Value& v : list->arr()->items()) {
        auto region = v.as<RegionalSimpleVO>();
        if (!region || region->language != CommonNew::language()) continue;
        languageOkHashmap->add(v);
        if (region->isTest == 0) debugOkHashmap->add(v);
    }
}

void AppSelectSevicePanel::initSelection() {
    const rt::Value stored = sharedObjectRead(SELECTED_BIG_AREA);
    RegionRef region;
    ServerRef server;
    bool noServerYet = false;
    if (hasObject(stored, u"RegionalSimpleVO") && hasObject(stored, u"ServerSimpleVO")) {
        // Only the ids are taken from the stored record. The region and server themselves come
        // from the current lists, so changed names or addresses take effect.
        region = regionOf(rt::toUint32(member(member(stored, u"RegionalSimpleVO"), u"regionalID")));
        server = listedServer(region, rt::toUint32(member(member(stored, u"ServerSimpleVO"), u"serverID")));
        // The stored name is put in the field only when the stored server is still offered.
        const rt::String name = nonEmptyText(member(stored, u"UserName"));
        if (server && !name.isEmpty() && _userNameField) _userNameField->setText(name);
    }
    if (!server) {
        // A stored region whose server is gone is dropped as well, so that region and server
        // always come from the same source.
        region = nullptr;
        const auto& recommends = AppConfig::recommendList();
        auto recommend = recommends ? recommends->getValueByKey(rt::Value(CommonNew::language())).as<game::vo::RecommendSimpleVO>()
                                    : nullptr;
        if (CommonNew::FUID() == rt::String(CommonNew::FUID_APPLE_TW) && regionOf(17)) {
            game::utils::Log::print(u"AppSelectSevicePanel", u"有大区17，且是苹果FUID_APPLE_TW");
            region = regionOf(17);
            // Keeps the fallback below from filling in a server: here the player has to choose one
            // within region 17.
            noServerYet = true;
        } else if (recommend) {
            region = regionOf(recommend->regionalID);
            server = listedServer(region, recommend->serverID);
        }
        if (!server && !noServerYet) {
            // No listed recommendation: the first listed server of the player's language.
            region = nullptr;
            for (const rt::Value& v : playerRegions()->arr()->items()) {
                auto r = v.as<RegionalSimpleVO>();
                auto servers = listedServers(r);
                // A region with nothing to offer is passed over, for example one holding only type
                // 2 servers in a normal run.
                if (servers->length() == 0) continue;
                region = r;
                server = servers->getValueByIndex(0).as<ServerSimpleVO>();
                break;
            }
        }
    }
    // The ids are set before showServer(), because the login button is judged by them; 0 stands
    // for no choice. showServer() reads its argument unchecked, so it gets a blank server instead
    // of null.
    selectregionalID = region ? region->regionalID : 0;
    selectSevicID = server ? server->serverID : 0;
    _loginSeviceData = region;
    showServer(server ? server : rt::make<ServerSimpleVO>());
}

// ---- the login box -------------------------------------------------------------------------

void AppSelectSevicePanel::setSelecedSeviceInfo(const rt::String& state, const rt::String& name) {
    auto field = assets::Symbols::child<rt::TextField>(_loginSevice, u"seviceTxt");
    if (!field) return;
    // State "New" and name "S1" give "(New)S1"; without a state the line is just "S1".
    field->setText(state.isEmpty() ? name : u"(" + state + u")" + name);
}

// Callers set selectregionalID and selectSevicID first, since updateLoginButton() looks at the ids
// and not at the server passed here.
void AppSelectSevicePanel::showServer(const ServerRef& server) {
    if (_userNameInput) _userNameInput->setVisible(server->type == 2);
    setSelecedSeviceInfo(server->serverStateString, server->serverName);
    updateLoginButton();
}

void AppSelectSevicePanel::updateLoginButton() {
    const bool enabled = canSubmit();
    _loginBtn->setMouseEnabled(enabled);
    _loginBtn->setAlpha(enabled ? 1 : 0.5);
}

void AppSelectSevicePanel::showSevicBox(rt::MouseEvent&) {
    setAreaList(listedServers(_loginSeviceData), true);
    _loginSp->setVisible(false);
    _seviceAraSp->setVisible(true);
}

// ---- the list box --------------------------------------------------------------------------

int AppSelectSevicePanel::pages() const {
    // Rounds up: 0 entries make 0 pages, 6 make 1, and 7 make (7 + 5) / 6 = 2.
    return static_cast<int>((entries_.size() + PAGE_SIZE - 1) / PAGE_SIZE);
}

void AppSelectSevicePanel::setAreaList(const rt::Ref<HashMap>& value, bool isSeviceList) {
    // The turn buttons are set for the first page here; doList() hides both again when everything
    // fits on one page.
    if (_pageNum == 1) {
        _leftBtn->setVisible(false);
        _rightBtn->setVisible(true);
    }
    // A null or empty map returns before the old entries are cleared, so they stay on show.
    if (!value || value->length() == 0) return;
    _listCentent->removeChildren();
    entries_.clear();
    entryData_.clear();
    entriesAreServers_ = isSeviceList;
    auto selected = rt::make<rt::TextFormat>();
    selected->color = SELECTED_COLOR;
    selected->bold = true;
    for (const rt::Value& v : value->arr()->items()) {
        auto entry = assets::Symbols::create<rt::MovieClip>(u"loadingsetting.SeviceListBg");
        if (!entry) return;
        // Entries are numbered by those already added, so a value that is skipped below leaves no
        // gap in the names.
        entry->setName(u"entry" + rt::numberToString(double(entries_.size())));
        entry->stop();
        entry->setMouseChildren(false);
        entry->setButtonMode(true);
        listeners_.on(*entry, rt::MouseEvent::CLICK, this, &AppSelectSevicePanel::itemclick);
        auto text = assets::Symbols::child<rt::TextField>(entry, u"seviceTxt");
        auto state = assets::Symbols::child<rt::TextField>(entry, u"stateTxt");
        if (isSeviceList) {
            auto server = v.as<ServerSimpleVO>();
            if (!server) continue;
            if (state && !server->serverStateString.isEmpty()) state->setText(server->serverStateString);
            if (text) text->setText(server->serverName);
            if (server->serverID == selectSevicID) {
                if (text) text->setTextFormat(selected);
                // Listing the servers already puts the selected one into the pending record,
                // before any click.
                _whriteObj->set(u"ServerSimpleVO", v);
            }
        } else {
            auto region = v.as<RegionalSimpleVO>();
            if (!region) continue;
            if (text) text->setText(region->regionalName);
            if (region->regionalID == selectregionalID && text) text->setTextFormat(selected);
        }
        _listCentent->addChild(entry);
        // entries_ and entryData_ grow together at the very end of the pass, so that a skipped
        // value cannot shift them. itemclick() relies on equal indices.
        entries_.push_back(entry);
        entryData_.push_back(v);
    }
    doList();
}

void AppSelectSevicePanel::doList() {
    const int n = pages();
    if (n < 2) {
        _leftBtn->setVisible(false);
        _rightBtn->setVisible(false);
    } else {
        _rightBtn->setVisible(true);
    }
    // Entries run down a column, then to the next column, then to the next page. Entry 10 has p =
    // 1, c = 4 / 3 = 1 and r = 1, which puts it at x = 43 + 687 + 300 = 1030 and y = 78 + 77 =
    // 155.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const int p = static_cast<int>(i / PAGE_SIZE), c = static_cast<int>(i % PAGE_SIZE / 3),
                  r = static_cast<int>(i % 3);
        entries_[i]->setX(43 + p * PAGE_WIDTH + c * 300);
        entries_[i]->setY(78 + r * 77);
    }
}

void AppSelectSevicePanel::itemclick(rt::MouseEvent& e) {
    std::size_t i = 0;
    while (i < entries_.size() && entries_[i].get() != e.currentTarget()) ++i;
    if (i == entries_.size()) return;
    // A copy, because setAreaList() below clears entryData_ while the value is still in use.
    const rt::Value value = entryData_[i];
    if (!entriesAreServers_) {
        auto region = value.as<RegionalSimpleVO>();
        _whriteObj->set(u"RegionalSimpleVO", value);
        // A running page turn is stopped and the list put back at its first page. The stopped
        // tween no longer runs its onComplete, so the lock is released by hand. _pageNum must be 1
        // before setAreaList(), which sets the turn buttons by it.
        TweenMax::killTweensOf(_listCentent);
        _lock = false;
        _listCentent->setX(LIST_X);
        _pageNum = 1;
        selectregionalID = region->regionalID;
        _loginSeviceData = region;
        setAreaList(listedServers(region), true);
        // selectSevicID still holds the earlier choice, so the button is enabled only if the new
        // region offers a server with that id. Nothing is written to the store until a server is
        // picked.
        updateLoginButton();
        return;
    }
    auto server = value.as<ServerSimpleVO>();
    _whriteObj->set(u"ServerSimpleVO", value);
    // A region clicked earlier is already in the record and is kept; otherwise the browsed region
    // is filled in.
    if (!_whriteObj->hasOwn(u"RegionalSimpleVO") && _loginSeviceData)
        _whriteObj->set(u"RegionalSimpleVO", rt::Value(_loginSeviceData));
    sharedObjectWhrite(SELECTED_BIG_AREA, rt::Value(_whriteObj));
    _seviceAraSp->setVisible(false);
    _loginSp->setVisible(true);
    selectSevicID = server->serverID;
    if (_loginSeviceData) selectregionalID = _loginSeviceData->regionalID;
    showServer(server);
}

void AppSelectSevicePanel::setBigAreaList(rt::MouseEvent&) {
    if (_lock) return;
    auto list = playerRegions();
    setAreaList(list, false);
    _selectAreaBtn->setVisible(list->length() >= 2);
    // The name field stays hidden until showServer() runs again and decides by the server's type.
    if (_userNameInput) _userNameInput->setVisible(false);
    _pageNum = 1;
    tweenList(LIST_X);
}

void AppSelectSevicePanel::showAllHandler(rt::MouseEvent&) {
    // Unlike setBigAreaList(), this works during a page turn: it stops the tween, releases the
    // lock itself and jumps to the first page without an animation.
    TweenMax::killTweensOf(_listCentent);
    _lock = false;
    _listCentent->setX(LIST_X);
    _listCentent->setY(LIST_Y);
    _pageNum = 1;
    auto all = AppConfig::regionalList() ? AppConfig::regionalList() : rt::make<HashMap>();
    setAreaList(all, false);
    _selectAreaBtn->setVisible(all->length() >= 2);
    postOnAppMain(SHOW_FB_BTN);
}

// Going back undoes browsing. Stored values replace the pending ones, and the live selection is
// used only where the store has none. If region 3 was opened while the store holds region 1 and
// server 5, the record returns to region 1 and server 5.
void AppSelectSevicePanel::backHandler(rt::MouseEvent&) {
    _loginSp->setVisible(true);
    _seviceAraSp->setVisible(false);
    const rt::Value stored = sharedObjectRead(SELECTED_BIG_AREA);
    RegionRef region = regionOf(selectregionalID);
    if (hasObject(stored, u"RegionalSimpleVO")) _whriteObj->set(u"RegionalSimpleVO", member(stored, u"RegionalSimpleVO"));
    else if (region) _whriteObj->set(u"RegionalSimpleVO", rt::Value(region));
    if (hasObject(stored, u"ServerSimpleVO")) _whriteObj->set(u"ServerSimpleVO", member(stored, u"ServerSimpleVO"));
    else if (auto server = listedServer(region, selectSevicID)) _whriteObj->set(u"ServerSimpleVO", rt::Value(server));
    const rt::String name = nonEmptyText(member(stored, u"UserName"));
    if (!name.isEmpty()) _whriteObj->set(u"UserName", name);
    sharedObjectWhrite(SELECTED_BIG_AREA, rt::Value(_whriteObj));
    // The selection follows the record written, so the line, the list and the submit agree.
    const std::uint32_t regionID = rt::toUint32(member(_whriteObj->get(u"RegionalSimpleVO"), u"regionalID"));
    const std::uint32_t serverID = rt::toUint32(member(_whriteObj->get(u"ServerSimpleVO"), u"serverID"));
    // The ids are taken over only when the recorded pair is still offered; otherwise the selection
    // stays as it was and just the button is refreshed.
    if (auto server = listedServer(regionOf(regionID), serverID)) {
        selectregionalID = regionID;
        selectSevicID = serverID;
        _loginSeviceData = regionOf(regionID);
        showServer(server);
    } else {
        updateLoginButton();
    }
}

// Holds _lock from the start of the slide until onComplete. Code that kills this tween without
// starting another must clear _lock itself, or the turn buttons stay dead.
void AppSelectSevicePanel::tweenList(double toX) {
    TweenMax::killTweensOf(_listCentent);
    _lock = true;
    TweenMax::to(_listCentent, TURN_SECONDS, {{u"x", toX}, {u"onComplete", rt::tween::Callback([this] { _lock = false; })}});
}

void AppSelectSevicePanel::turnRightClick(rt::MouseEvent&) {
    if (_lock) return;
    const int n = pages();
    if (_pageNum >= n) {
        _leftBtn->setVisible(true);
        _rightBtn->setVisible(false);
        return;
    }
    ++_pageNum;
    // The target is counted from the current x, which is why turns are refused while locked: a
    // turn from a half-way position would leave the pages misaligned. From 56, page 2 lies at -624
    // and page 3 at -1304.
    tweenList(_listCentent->x() - TURN_STEP);
    _leftBtn->setVisible(true);
    if (_pageNum == n) _rightBtn->setVisible(false);
}

void AppSelectSevicePanel::turnLeftClick(rt::MouseEvent&) {
    if (_lock) return;
    if (_pageNum > 1) {
        --_pageNum;
        // Adds back the step that the right turn took off, so page 1 ends at LIST_X again.
        tweenList(_listCentent->x() + TURN_STEP);
    }
    _leftBtn->setVisible(_pageNum != 1);
    _rightBtn->setVisible(true);
}

void AppSelectSevicePanel::btnOverHandler(rt::MouseEvent& e) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTarget())) clip->gotoAndStop(2);
}

void AppSelectSevicePanel::btnOutHandler(rt::MouseEvent& e) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTarget())) clip->gotoAndStop(1);
}

void AppSelectSevicePanel::textInputChange(rt::Event&) {
    rt::String text = _userNameField->text();
    // Takes the first carriage return out of the recorded name, so "ab\rc" becomes "abc". The text
    // in the field itself is not changed.
    const auto at = text.indexOf(u"\r");
    if (at >= 0) text = text.substring(0, at) + text.substring(at + 1);
    _whriteObj->set(u"UserName", text);
}

// ---- submit --------------------------------------------------------------------------------

void AppSelectSevicePanel::onLoginClick(rt::MouseEvent&) { selectSeviceHandler(true); }

// Returns false, without dispatching anything, when the selection or the stored record gives no
// server. isDispatchEvent separates a login click from a plain save.
bool AppSelectSevicePanel::selectSeviceHandler(bool isDispatchEvent) {
    RegionRef region = regionOf(selectregionalID);
    ServerRef chosen = listedServer(region, selectSevicID);
    if (!chosen) {
        game::utils::Log::print(u"AppSelectSevicePanel", u"no listed server chosen: nothing submitted");
        return false;
    }
    const rt::Value stored = sharedObjectRead(SELECTED_BIG_AREA);
    // The pending record takes what is missing from the live selection (which is the stored
    // choice unless that is no longer listed).
    if (!_whriteObj->get(u"RegionalSimpleVO").isObject())
        _whriteObj->set(u"RegionalSimpleVO", rt::Value(region));
    if (!_whriteObj->get(u"ServerSimpleVO").isObject()) _whriteObj->set(u"ServerSimpleVO", rt::Value(chosen));
    // A name typed in this session wins; the stored one is used only when the pending name is
    // missing or empty.
    if (nonEmptyText(_whriteObj->get(u"UserName")).isEmpty())
        _whriteObj->set(u"UserName", nonEmptyText(member(stored, u"UserName")));
    // The write has to come before AppConfig::serverSimpleVO() is asked, since its answer is
    // treated below as the stored server.
    sharedObjectWhrite(SELECTED_BIG_AREA, rt::Value(_whriteObj));

    auto server = AppConfig::serverSimpleVO().as<ServerSimpleVO>();
    if (!server) {
        game::utils::Log::print(u"AppSelectSevicePanel", u"the stored server is not listed: nothing submitted");
        return false;
    }
    AppConfig::appUserName() = rt::toString(_whriteObj->get(u"UserName"));
    AppConfig::appServerURL() = server->serverURL;
    AppConfig::cdn() = server->serverCDN;
    AppConfig::updateURL() = server->updateURL;
    AppConfig::updateAPK() = server->updateAPK;
    const ChannelProfile& profile = ChannelProfile::of(CommonNew::FUID());
    // The server's general update addresses are already set at this point, and the channel's case
    // replaces them where it has its own.
    switch (profile.updatePage) {
        case UpdatePage::MM:
            AppConfig::updateURL() = server->updateURL_MM;
            AppConfig::updateAPK() = server->updateAPK_MM;
            break;
        case UpdatePage::P91:
            AppConfig::updateURL() = server->updateURL_91new;
            AppConfig::updateAPK() = server->updateAPK_91new;
            break;
        case UpdatePage::P360:
            AppConfig::updateURL() = server->updateURL_360;
            AppConfig::updateAPK() = server->updateAPK_360;
            break;
        case UpdatePage::AppStore:
        case UpdatePage::GooglePlay: {
            auto it = storePages().find(CommonNew::FUID());
            // For the stores only the page address changes; updateAPK keeps the server's value.
            if (it != storePages().end() && !it->second.isEmpty()) AppConfig::updateURL() = it->second;
            break;
        }
        case UpdatePage::Server: break;
    }
    CommonNew::useShared() = server->useShared;
    // Any type other than 1 counts as a test server, so type 2 does too.
    AppConfig::isTestServer() = server->type != 1;
    // Dispatched last, so that listeners find AppConfig completely filled.
    if (isDispatchEvent) dispatchEvent(rt::make<rt::Event>(SUMIT_CLICK));
    return true;
}

void AppSelectSevicePanel::saveServer(rt::Event&) {
    // Saves without SUMIT_CLICK, so a save does not start a login. The answer is posted whatever
    // the result.
    selectSeviceHandler(false);
    postOnAppMain(SAVE_SERVER_COMPLETE);
}

// ---- after the login -----------------------------------------------------------------------

void AppSelectSevicePanel::hideSelectPanel() {
    _loginSp->setVisible(false);
    _seviceAraSp->setVisible(false);
    // The logo leaves _loginSp below, so a second call finds none there and stops after hiding the
    // boxes.
    auto logo = assets::Symbols::child<rt::MovieClip>(_loginSp, u"logo");
    if (!logo) return;
    // Outside the box the logo no longer inherits the box's scale, so it takes that scale on
    // itself.
    logo->setScaleX(_loginSp->scaleX());
    logo->setScaleY(_loginSp->scaleY());
    // The global position is taken while the logo is still in its old parent. After addChild() it
    // is converted to the panel's coordinates, so the logo does not jump.
    const rt::Point global = logo->parent()->localToGlobal(rt::Point(logo->x(), logo->y()));
    addChild(logo);
    const rt::Point local = globalToLocal(global);
    logo->setX(local.x);
    logo->setY(local.y);
}

}  // namespace game::app

/*
 * Fixes the texts by which resources and feature modules are identified, and declares one accessor
 * per layout area. The slot macro is the single list of areas: it is expanded here into
 * declarations and in Constants.cpp into storage and definitions. A new area therefore needs one
 * entry in the macro, plus a row in the table of Config.cpp that fills it. Each accessor returns a
 * reference to the stored handle, so the installer assigns through the same function that readers
 * call.
 */
#pragma once
// The resource types of the resource queue, the names of the feature modules (which are also
// the names of their dispatcher channels; MAIN is the main controller's channel), and the
// parsed UI layout document of each area, installed once by the layout reader.
#include "rt/Forward.h"
#include "rt/Object.h"

// The layout document slots, one per area.
#define GAME_COMMON_UIC_SLOTS(X)                                                                   \
    X(UIC_MAIN_CITY) X(UIC_MAIN_HARBOR) X(UIC_EXCHANGE) X(UIC_DISCOVER) X(UIC_NAVIGATE)              \
    X(UIC_AUTOTRADE) X(UIC_SHIPYARD) X(UIC_FLEET) X(UIC_STORY) X(UIC_SKILLS) X(UIC_PARTNERS)         \
    X(UIC_ITEM) X(UIC_INN) X(UIC_FIGHT) X(UIC_TASK) X(UIC_GAME_UI) X(UIC_MAIN_UI) X(UIC_CREATE_ROLE) \
    X(UIC_RANK) X(UIC_GUILD) X(UIC_INFORMATION) X(UIC_ARENA) X(UIC_CHURCH) X(UIC_GUIDE)              \
    X(UIC_GOVERNOR) X(UIC_ACHIEVEMENT) X(UIC_UNCHARTED) X(UIC_CORSAIR) X(UIC_CORPS)                  \
    X(UIC_ASSISTENT) X(UIC_FEATURE) X(UIC_VERSION) X(UIC_WAR) X(UIC_CHAT) X(UIC_KUAFU)

namespace game::common {

// The constants are bare pointers to UTF-16 text. Comparing two of them with == compares
// addresses, so wrap one side in rt::String first, as fromZip in Config.cpp does.
class Constants {
public:
    // Resource types.
    static constexpr const char16_t* RES_TYPE_SWF = u"swf";
    // Passed by Config::loadXmlUIConfig for each layout document it queues.
    static constexpr const char16_t* RES_TYPE_XML = u"xml";
    static constexpr const char16_t* RES_TYPE_CLA = u"class";
    static constexpr const char16_t* RES_TYPE_IMG = u"image";
    // Serves also as the value of CommonNew::configType() that makes Config read its layout and
    // language documents from archives.
    static constexpr const char16_t* RES_TYPE_ZIP = u"zip";
    static constexpr const char16_t* RES_TYPE_JSON = u"json";
    static constexpr const char16_t* RES_TYPE_TEXT = u"text";

    // Module names (and dispatcher channels).
    static constexpr const char16_t* MN_MAIN_CITY = u"game.module.mainCity.MainCity";
    static constexpr const char16_t* MN_MAIN_HARBOR = u"game.module.mainHarbor.MainHarbor";
    static constexpr const char16_t* MN_EXCHANGE = u"game.module.exchange.Exchange";
    static constexpr const char16_t* MN_DISCOVER = u"game.module.discover.Discover";
    static constexpr const char16_t* MN_NAVIGATE = u"game.module.navigate.Navigate";
    static constexpr const char16_t* MN_AUTOTRADE = u"game.module.autotrade.AutoTrade";
    // Shares the package of MN_AUTOTRADE but is a separate name, so something registered under one
    // is not found under the other.
    static constexpr const char16_t* MN_AUTOTRADE_WINDOW = u"game.module.autotrade.AutoTradeWindow";
    static constexpr const char16_t* MN_SHIPYARD = u"game.module.shipyard.Shipyard";
    static constexpr const char16_t* MN_FLEET = u"game.module.fleet.Fleet";
    static constexpr const char16_t* MN_STORY = u"game.module.story.Story";
    // Unlike the auto-trade window, this one has a package of its own, storyWindow, so its name
    // cannot be formed from MN_STORY.
    static constexpr const char16_t* MN_STORY_WINDOW = u"game.module.storyWindow.StoryWindow";
    static constexpr const char16_t* MN_SKILLS = u"game.module.skills.Skills";
    static constexpr const char16_t* MN_PARTNERS = u"game.module.partners.Partners";
    static constexpr const char16_t* MN_ITEM = u"game.module.item.Item";
    static constexpr const char16_t* MN_INN = u"game.module.inn.Inn";
    static constexpr const char16_t* MN_FIGHT = u"game.module.fight.Fight";
    static constexpr const char16_t* MN_TASK = u"game.module.task.Task";
    static constexpr const char16_t* MN_GAME_UI = u"game.module.gameUI.GameUI";
    // The one name here that is not a dotted class path, so code that splits names at the dots has
    // to allow for it.
    static constexpr const char16_t* MAIN = u"main";
    static constexpr const char16_t* MN_CREATE_ROLE = u"game.module.createRole.CreateRole";
    static constexpr const char16_t* MN_RANK = u"game.module.rank.Rank";
    static constexpr const char16_t* MN_GUILD = u"game.module.guild.Guild";
    static constexpr const char16_t* MN_INFORMATION = u"game.module.information.Information";
    static constexpr const char16_t* MN_ARENA = u"game.module.arena.Arena";
    static constexpr const char16_t* MN_CHURCH = u"game.module.church.Church";
    static constexpr const char16_t* MN_GUIDE = u"game.module.guide.Guide";
    static constexpr const char16_t* MN_GOVERNOR = u"game.module.governor.Governor";
    static constexpr const char16_t* MN_ACHIEVEMENT = u"game.module.achievement.Achievement";
    static constexpr const char16_t* MN_UNCHARTED = u"game.module.uncharted.Uncharted";
    static constexpr const char16_t* MN_CORSAIR = u"game.module.corsair.Corsair";
    static constexpr const char16_t* MN_CORPS = u"game.module.corps.Corps";
    // The spelling "assistent" recurs in the layout name "Assistent" and in UIC_ASSISTENT.
    // Changing it in one place breaks matches made by text.
    static constexpr const char16_t* MN_ASSISTENT = u"game.module.assistent.Assistent";
    static constexpr const char16_t* MN_MONITOR = u"game.module.monitor.MonitorWindow";
    // The constant is spelled PUDATE and its text UpdatePanel, so a search for one does not find
    // the other. The panel sits in the gameUI package beside MN_GAME_UI.
    static constexpr const char16_t* PEERAGES_PUDATE_PANEL = u"game.module.gameUI.PeeragesUpdatePanel";
    static constexpr const char16_t* MN_WAR = u"game.module.war.War";
    static constexpr const char16_t* MN_KUAFUSHOP = u"game.module.kuafushop.KuafuShop";

    // Layout documents: null until the layout reader installs them (and after every reset).
#define GAME_COMMON_UIC_ACCESSOR(name) static rt::Ref<rt::XML>& name();
    // The returned reference is to the handle, not to the document: a caller that keeps the
    // reference sees a later install, while one that copies the handle keeps the old document
    // alive.
    GAME_COMMON_UIC_SLOTS(GAME_COMMON_UIC_ACCESSOR)
#undef GAME_COMMON_UIC_ACCESSOR
};

}  // namespace game::common

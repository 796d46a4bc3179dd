#pragma once
// The server-notice and system-message manager: every message received over the chat
// connection passes parseTextClickToDo, which acts on the system codes of the chat server's own
// messages (a notice, a broadcast, a guild code) and posts the share lines of players; the
// notice texts, the chat lines the system posts and the profile links of the chat are here too.
//
// Notices (a NotifyManager type, "@" and parameters separated by "|") arrive as the chat
// server's "SYSTEM04" messages (initEvent performs each type's reaction, then a HUD notice
// button is raised), as a reply's "notifies" (HUD buttons only) and from the client's own
// cool-down clocks (addCDtime). The follow-up fetches a notice calls for run from one-shot
// timers, a random few milliseconds or seconds later, so that the players of a server do not
// ask at once. Closing a world game (closeWorldGameByCategory) clears its MainVO property,
// hides its HUD icon, undoes its special displays and removes it from the list.
//
// Texts: every parameter spliced into rich text is escaped; a text the server writes whole
// keeps only the game's own markup (serverText).
//
// Who may send what: a message is the chat server's own exactly when its sid is absent, empty
// or "0" (isServerMessage); players' messages always carry the sender's user id. The codes
// "SYSTEM01" to "SYSTEM04" act only in the server's messages; in a player's message they are
// plain text. Battle and object shares ("BATTLE00", "DISPLAY0") are the players' own and are
// taken from anyone, every field escaped.
//
// IS_IN_SCROLLBAR is true while the pointer is over a content scroll bar (MyScrollBar sets and
// clears it); the scene's wheel zoom reads it. Like Common's flags it starts false and goes back
// to false at every registry reset.
#include <cstdint>
#include <vector>

#include "game/utils/HashMap.h"

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::utils {

class SystemManager : public rt::Object, public rt::Singleton<SystemManager> {
    RT_CLASS(SystemManager, rt::Object)
public:
    explicit SystemManager(Token);
    ~SystemManager() override;

    // Acts on the system code of a received chat message (an object with the keys sender, body,
    // type, to, sid and mine): true when the message was handled here and must not be shown as
    // a player's line. A message without a body is not handled.
    bool parseTextClickToDo(const rt::Value& obj);
    // Is the received message the chat server's own (sid absent, empty or "0")?
    static bool isServerMessage(const rt::Value& obj);
    // Opens the profile of the player a "showRole@<user id>|<name>" link names (not the player
    // himself, not user id "0").
    void checkRole(const rt::String& _str);
    // Performs the reaction to one notice text (type, "@", parameters).
    void initEvent(const rt::String& value);

    // The type of a notice text: the text before its first "@", all of it without one.
    static rt::String initNotifyCategory(const rt::String& value);
    // The display text of a notice text, or null when its type has none.
    rt::String initNotify(const rt::String& value);
    // The display text of the notice type value with the parameter text _lastValue, or null.
    rt::String getValueByNotify(const rt::String& value, const rt::String& _lastValue);
    // A server-written text kept to the game's own markup: font colour and size, b, u, br and
    // links to the chat's own link keys.
    static rt::String serverText(const rt::String& html);
    // The notice type inside a full system message: from index 8 up to the first "@" after
    // it; the whole message when no "@" follows.
    static rt::String getNotifyString(const rt::String& value);
    // The text to show for a body: the rest after "SYSTEM00", the notice text of the rest
    // after "SYSTEM04", otherwise the body unchanged.
    rt::String initString(const rt::String& value, const rt::Value& obj = rt::null);
    // Composes a system message: info + notify + "@" + name.
    static rt::String initSystemCode(const rt::String& info, const rt::String& notify, const rt::String& name = u"title");
    // Posts a battle share line ("BATTLE_SHARE@<battle id>|<left name>|<right name>") with the
    // keys of the received message obj.
    void initBattle(const rt::String& value, const rt::Value& obj = rt::null);
    // Posts str as a plain chat line.
    void addChatDisplay(const rt::String& str);
    // Posts the text after the last "@" of a non-empty text as a tip line; ignores the rest.
    void showTipInformation(const rt::Value& obj);

    // The parameters of the notice being handled, split at "|" (empty for none).
    const std::vector<rt::String>& splitArr() const { return _splitArr; }
    // The first parameter of the last guild join or kick text built.
    const rt::String& nickname() const { return _nickname; }

    // The achievement the player opened from a HUD notice button (the button sets it, the
    // achievement window reads it).
    std::uint32_t task_achieve_id = 0;
    // The item of the last notice that equipment can be integrated.
    rt::String integrate_id = u"";
    // A pending guild-battle attack text.
    rt::String corpsAttackString = u"";
    // The tasks and achievements announced so far.
    rt::Ref<HashMap> taskHashMap;

    // Closes the world game of category (see above); the list removal is made for every
    // category, with or without the HUD.
    void closeWorldGameByCategory(const rt::String& category);

    // Announces a completed task (a tip line once per run, a HUD button every time) or an
    // achievement of an announced kind (line and button once per run).
    void taskCompleteNotify(std::int32_t taskID);
    // The same for tasks completed together, in their order: their lines reach the chat together
    // (only those it keeps are built) and their buttons the HUD's notice column together (it
    // redraws once), leaving both as one call per task would.
    void taskCompleteNotify(const std::vector<std::int32_t>& taskIDs);
    // A completed daily task while the daily tab is open: the daily list is fetched again
    // 500 ms later (the tab's flag goes back to false).
    void refreshPrpfesstionTab(std::int32_t taskId);
    void clearTaskAcheveId() { task_achieve_id = 0; }
    // The next token of cool-down id (0 story, 1 discover, 2 exchange) returns in time ms:
    // the earliest end still ahead is announced when it comes (timeCdNotify with its id).
    void addCDtime(double time, std::uint32_t id);
    // Announces that a token has returned: the text of selectId's cool-down (200889 for any
    // other) as a line and a HUD button.
    void timeCdNotify(std::int32_t selectId = -1);
    void exchangeCDNotify();
    void arenaCDNotify();
    // A "NOTIFY_EQUIP_INTEGRATABLE" notice text: its first parameter becomes integrate_id.
    void setEquipIntegraTable(const rt::String& str);
    // The same for the notices of a story battle's result.
    void setStoryEquipIntegraTable(const rt::String& str);
    // The player has left the guild: the role's guild id and title become empty.
    void clearGuildInfo();
    // Shows a pending guild-battle attack text in the chat display.
    void addCoprsAttackString();
    // Announces the world boss of the boss model while it lives: the boss activity's start text
    // (or text 2501019 with the boss's title and level) as a broadcast line and in the marquee.
    void bossAppearNotify();
    // Scrolls str in the HUD marquee (when the HUD and its marquee exist), then posts it as a
    // broadcast chat line.
    void addTextGo(const rt::String& str);

    static bool& IS_IN_SCROLLBAR();

    // The chat lines the system posts: a plain line (channel 0, no name, addressee or sender
    // id, mine), a notice line (tip "NOTIFY"), a broadcast line (isBroadCast) and a tip line
    // (channel 11, tip "TIP").
    static rt::Ref<rt::DynObject> plainLine(const rt::String& body);
    static rt::Ref<rt::DynObject> noticeLine(const rt::String& body);
    static rt::Ref<rt::DynObject> broadcastLine(const rt::String& body);
    static rt::Ref<rt::DynObject> tipLine(const rt::String& body);

    // The system message codes, the guild code prefix and the notice separators.
    static constexpr const char16_t* SYSTEM_INFO = u"SYSTEM00";
    static constexpr const char16_t* DO_ACCEPT_MEMBER = u"SYSTEM01";
    static constexpr const char16_t* DO_KICK_MEMBER = u"SYSTEM02";
    static constexpr const char16_t* DO_GUILD_CODE = u"00:";
    static constexpr const char16_t* SYSTEM_FILTER = u"SYSTEM";
    static constexpr const char16_t* SYSTEM_INFO_AS = u"SYSTEM03";
    static constexpr const char16_t* BATTLE_INFO = u"BATTLE00";
    static constexpr const char16_t* DISPLAY_INFO = u"DISPLAY0";
    static constexpr const char16_t* SYSTEM_INFO_BS = u"SYSTEM04";
    static constexpr const char16_t* SYSTME_PARAM_SPLIT = u"@";
    static constexpr const char16_t* SYSTEM_SPLIT = u"|";

    // Whether a notice field reads as a number (not blank, not NaN).
    static bool isNumber(const rt::String& text);

private:
    struct TaskLookup;
    struct TaskButtons;
    void announceTask(std::int32_t taskID, TaskLookup& lookup, TaskButtons& buttons);
    void initDisplay(const rt::String& value, const rt::Value& obj);
    void exitFun(events::core::CloseEvent& e);
    void updateHarborDataHandler();
    void getCurrentWorldGameData(const rt::String& obj);
    void notifyBossDisappearHandler(const rt::String& value);
    void getBossData();
    void getHarborData();
    void refreshEvent();
    // Scrolls text in the HUD marquee when the HUD and its marquee exist.
    static void marquee(const rt::String& text);
    // The NOTIFY_MAINTAIN times, when every field given is a number.
    void setMaintainTimes();
    // The cool-down end nearest ahead is scheduled (the pending one cancelled first).
    void scheduleCoolDown();
    static void post(const rt::Ref<rt::DynObject>& line);
    // A share line: the six message keys of obj (body escaped) and the share's own fields.
    static rt::Ref<rt::DynObject> shareLine(const rt::Value& obj);

    std::vector<rt::String> _splitArr;
    rt::String _nickname = u"";
    rt::Ref<vo::main::MainVO> _main;
    unsigned timeOutId = 0;
    unsigned harborTimeOutId = 0;
    unsigned _updateHarborTimeoutId = 0;
    unsigned cdTimeOutId = 0;
    unsigned refreshTimeOutId = 0;
    // Absolute end times (server clock, ms) by cool-down id; NaN: none pending.
    std::vector<double> arr;
};

}  // namespace game::utils

#pragma once
// The server-notice and system-message manager. So far it announces the world boss and posts
// broadcast lines with the marquee; the notice dispatch and the other chat lines come with the
// system messages, and the task notice, the story equipment hint and the guild-battle attack
// text show nothing yet.
//
// IS_IN_SCROLLBAR is true while the pointer is over a content scroll bar (MyScrollBar sets and
// clears it); the scene's wheel zoom reads it. Like Common's flags it starts false and goes back
// to false at every registry reset.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class SystemManager : public rt::Object, public rt::Singleton<SystemManager> {
    RT_CLASS(SystemManager, rt::Object)
public:
    explicit SystemManager(Token);
    ~SystemManager() override;

    // Posts the task-completed notice of taskID.
    void taskCompleteNotify(std::int32_t taskID);
    // Passes a notice of integratable equipment (a story reply's) on to the forge's hint.
    void setStoryEquipIntegraTable(const rt::String& str);
    // Shows a pending guild-battle attack text in the chat display.
    void addCoprsAttackString();
    // Announces the world boss of the boss model while it lives: the boss activity's start text
    // (or text 2501019 with the boss's title and level) as a broadcast line and in the marquee.
    void bossAppearNotify();
    // Scrolls str in the HUD marquee (when the HUD and its marquee exist), then posts it as a
    // broadcast chat line.
    void addTextGo(const rt::String& str);

    static bool& IS_IN_SCROLLBAR();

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
};

}  // namespace game::utils

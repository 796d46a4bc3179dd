#pragma once
// The harbour-war model: the war state (warVO), the appliers of the war replies' lists and
// objects, and the look-up of the battles of a watched war that involve a player.
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class WarModelLocator : public rt::Object, public rt::Singleton<WarModelLocator> {
    RT_CLASS(WarModelLocator, rt::Object)
public:
    explicit WarModelLocator(Token);
    void onCreated(Token) { init(); }

    // The war state; the same object for the whole run.
    rt::Ref<vo::war::WarVO> warVO;

    // Applies the "prepare_info" object of a reply to action: games, war_id, wars, members,
    // targets, buff, each only when the object holds the key itself. Each but war_id is read as
    // its record (commands::common::CALENDAR_ENTRY, WAR_HARBOURS, WAR_MEMBER, WAR_TARGET,
    // WAR_BUFF; a list as a server writes one): a value that is none, or a list with a row that
    // is none, is refused with one failure logged, and the model keeps what it held for the key.
    virtual void initPrepareInfoHandler(const rt::String& action, const rt::Value& data);
    // Each replaces its map by a new one of the list's records (a list as a server writes one);
    // a missing or empty list leaves the map as it is, except the member list, which then empties
    // the member map. The callers hand them lists read as their records.
    virtual void initHarborDataHandler(const rt::Value& array);
    virtual void initMemberListHashMap(const rt::Value& array);
    virtual void initTargetListHashMap(const rt::Value& array);
    virtual void initGameListHashMap(const rt::Value& array);
    virtual void initGameLogListHashMap(const rt::Value& array);
    // The ids of the battles of the watched war in which the player attacked, was the target
    // or struck back: each once, in order of first appearance; null without battle data.
    virtual rt::Ref<rt::Array> getBattleByUser(const rt::String& user_id);
    // Is id one of the elements of arr (compared loosely: the number 7 equals the text 7)?
    virtual bool checkHas(const rt::String& id, const rt::Ref<rt::Array>& arr);

private:
    void init();
};

}  // namespace game::model

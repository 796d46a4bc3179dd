#pragma once
// The root of the game model, alive for the whole run: the main state, the cool-downs, the QQ
// state and the chat bulletins (created once, never replaced), and the loose fields that the
// discovery voyage, the uncharted waters, the story and the golden activities share.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class MainModelLocator : public rt::Object, public rt::Singleton<MainModelLocator> {
    RT_CLASS(MainModelLocator, rt::Object)
public:
    explicit MainModelLocator(Token);
    ~MainModelLocator() override;

    std::int32_t currentStoryID = 0;
    bool is_goldequip_exists = false;
    bool is_goldship_exists = false;
    bool needDiscoverRefurbish = false;
    rt::Ref<vo::main::MainVO> main;
    rt::Value debug;
    rt::Ref<vo::main::QQVO> qq;
    rt::Ref<vo::main::CoolDownVO> coolDown;
    rt::Ref<vo::main::ChatNewVO> chatNewVO;
    rt::Value discoverReportData = rt::null;
    rt::Value navigateReportData = rt::null;
    rt::Ref<rt::Array> discoverHarborList;
    rt::String discoverEvent = rt::String::empty();
    rt::String discoverEventDetail = rt::String::empty();
    rt::String discoverBattleID = rt::String::empty();
    rt::String unchartedEvent = rt::String::empty();
    rt::String unchartedEventDetail = rt::String::empty();
    rt::String unchartedBattleID = rt::String::empty();
    rt::Value fps = rt::null;

    // The main state's request lock (false while there is no main state): no request is sent
    // while it is on.
    bool isLocked() const;
    // The player's role nickname; null while there is no main state or no role.
    rt::String roleNickname() const;

    // Whether the player's harbour lies outside the Mediterranean (false without a harbour).
    bool isNewSea() const;
    // Whether the region the navigation scene shows (NavigateBtnScene::region_id) is not the
    // Mediterranean; false while there is no main state or no harbour.
    bool isNewSea2() const;
    // Whether the player has discovered harbour id (main.role_harbors).
    bool isDiscover(std::uint32_t id) const;
    // Copies cooldown, need_supplies and carry_supplies of the first role harbour id into harbor.
    void setDiscoverHarborById(std::uint32_t id, const rt::Ref<rt::Object>& harbor) const;
    // The world activities of a reply's list (never null).
    rt::Ref<utils::HashMap> getWorldGamesHashMap(const rt::Value& value) const;
    // The ship of a reply takes the place of the ship of its key in main.ships (list and key
    // index; a ship the map does not hold is not added) and becomes main.selectShip; without
    // "spirit_info" it keeps the spirit state of the ship it replaces (MainVO::keepSpiritState).
    void updataShip(const rt::Value& shipObj);
    // Applies an automatic-trade reply (to action): the harbour list, the ships, the partners, the
    // routes and the cargo figures where the reply has them; then always the exchange of the
    // current harbour (its specialties taken from the reply's entry of that harbour) and the
    // discovery harbour list; the trade window returns to its first view. The harbours (by
    // harbor_id), the ships (by role_ship_id) and the goods of "cargoes" (by id) are read as lists
    // of their records (commands/common/ReplyRecords.h): one that is none is refused with one
    // failure logged, and what it would replace stays (refused harbours keep the discovery list
    // and the exchange too).
    void updataAutoTradeData(const rt::Value& data, const rt::String& action);
    // Text "040139" with the title and the gold price of clearing leftTime seconds.
    rt::String getClearCDTip(const rt::String& showTitle, const rt::Ref<vo::main::CoolDownSimpleVO>& value,
                             std::int32_t leftTime, const rt::String& cdName = u"") const;

private:
    void init();
    void onRoleUpdate(const rt::Value& value);
    void onTaskIDUpdate(const rt::Value& value);
    void qqInfoUpdate(const rt::Value& value);

    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::model

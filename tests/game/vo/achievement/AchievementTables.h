#pragma once
// The static tables of the achievement tests: title achievements 1 and 2 ("QA_T1", 2 with its
// progress shown), weapon achievements 3 and 4 on cannons 5003 (ship level 30) and 5002 (level 10),
// a ship achievement 5 on ship 2 (rare 4), a material achievement 6 on stuff 7003 ("QA_SM") and
// 7 ("QA_X"), a blessing achievement 8 on blessing 6002 (rare 2), a partner achievement 9 on
// partner 2 (rare 3), and achievement 10 whose target 9999 is in no table.
#include <string_view>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/ModelStaticSource.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"

namespace achievementtest {

class Tables : public modeltest::ModelStaticSource {
public:
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"TaskStaticData")
            return parse(R"([
              {"task_id":1,"subclass_id":1,"name":"QA_T1_1","target_type":"QA_T1","title":"Sea captain",
               "introduction":"Win battles","detail":"Battles|at sea","achieve_rare":3,"show_progress":true},
              {"task_id":2,"subclass_id":1,"name":"QA_T1_2","target_type":"QA_T1","title":"Storm rider",
               "introduction":"Sail storms","detail":"Storms","achieve_rare":2,"show_progress":true},
              {"task_id":3,"subclass_id":2,"name":"QA_WC_3","target_type":"QA_WC","target_id":5003,"title":"Long gun","achieve_rare":2},
              {"task_id":4,"subclass_id":2,"name":"QA_WC_4","target_type":"QA_WC","target_id":5002,"title":"Bronze gun","achieve_rare":1},
              {"task_id":5,"subclass_id":3,"name":"QA_S_5","target_type":"QA_S","target_id":2,"title":"Caravel"},
              {"task_id":6,"subclass_id":4,"name":"QA_SM_6","target_type":"QA_SM","target_id":7003,"title":"Bronze"},
              {"task_id":7,"subclass_id":4,"name":"QA_X_7","target_type":"QA_X","target_id":7003,"title":"Extra bronze"},
              {"task_id":8,"subclass_id":5,"name":"QA_ZF_8","target_type":"QA_ZF","target_id":6002,"title":"Harvest"},
              {"task_id":9,"subclass_id":6,"name":"QA_P_9","target_type":"QA_P","target_id":2,"title":"Elena"},
              {"task_id":10,"subclass_id":2,"name":"QA_WC_10","target_type":"QA_WC","target_id":9999,"title":"Lost gun"},
              {"task_id":11,"subclass_id":2,"name":"QAWC","target_type":"QA_WC","title":"No code"}])");
        if (name == u"ItemStaticData")
            return parse(R"({"maps":[],"chests":[],"props":[],"fragments":[],"designs":[],"spirits":[],"books":[],
                "potentials":[],"exps":[],
                "equipments":[{"item_id":5003,"name":"cannon_long","title":"Long cannon","rare":4,"require_ship_level":30},
                              {"item_id":5002,"name":"cannon_bronze","title":"Bronze cannon","rare":2,"require_ship_level":10}],
                "stuffs":[{"item_id":7003,"name":"bronze","title":"Bronze","rare":2}],
                "blessings":[{"item_id":6002,"name":"bless_harvest","title":"Harvest","rare":2}]})");
        if (name == u"ShipsStaticData")
            return parse(R"([{"ship_id":2,"name":"S_0001","title":"Caravel","rare":4}])");
        if (name == u"PartnersStaticData")
            return parse(R"([{"candidate_id":2,"name":"elena","title":"Elena","rare":3,"header":"portraits/55/partner_elena"}])");
        return ModelStaticSource::getJson(name, keep);
    }

    // The tables with the model tests' language ("text:<id>").
    static void install() {
        game::common::CommonNew::config() = rt::make<Language>();
        installTables();
    }
    // The tables alone (a view test keeps its fixture's language and styles).
    static void installTables() {
        game::common::CommonNew::res() = rt::make<Tables>();
        game::common::StaticData::getInstance()->initStaticData();
        rt::EventLoop::current().advance(0);
    }

private:
    static rt::Value parse(const char* text) { return rt::JSON::parse(std::string_view(text)); }
};

}  // namespace achievementtest

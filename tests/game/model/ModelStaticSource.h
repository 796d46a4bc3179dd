#pragma once
// Static sources for the model tests: no ships, formations or spirits, one chest (item 9) and
// no other items, four stories (the second a side story, its name holding "R1"), and a
// language table that answers "text:<id>". install() puts them in place and reads the item
// source, as the start-up does.
#include <functional>

#include "FakeShipSource.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IConfig.h"
#include "rt/EventLoop.h"

namespace modeltest {

class ModelStaticSource : public FakeShipSource {
public:
    rt::Value getJson(const rt::String& name, bool) override {
        if (name == u"ShipsStaticData" || name == u"FormationsStaticData" || name == u"HarborsStaticData" ||
            name == u"CommoditiesStaticData")
            return parse("[]");
        if (name == u"SpiritsStaticData") return parse(R"({"cards":[],"groups":[]})");
        if (name == u"StoryStaticData")
            return parse(R"([{"story_id":1,"name":"Open Sea","forts":[]},{"story_id":2,"name":"Raid R12","forts":[]},
                             {"story_id":3,"name":"","forts":[]},{"story_id":4,"name":"R 1","forts":[]}])");
        if (name == u"ItemStaticData")
            return parse(R"({"maps":[],"chests":[{"item_id":9}],"props":[],"fragments":[],"equipments":[],
                             "stuffs":[],"designs":[],"spirits":[],"books":[],"potentials":[],"exps":[]})");
        return rt::null;
    }

    class Language : public game::common::interfaces::IConfig {
    public:
        void initUIConfig() override {}
        void loadXmlUIConfig() override {}
        void initLanguage() override {}
        rt::Ref<rt::XMLList> getResConfig(const rt::String&) override { return nullptr; }
        rt::String getLanguage(const rt::String& id) override { return u"text:" + id; }
        void initResConfig() override {}
        rt::Value getStyle(const rt::String&) override { return rt::null; }
    };

    static void install() {
        game::common::CommonNew::res() = rt::make<ModelStaticSource>();
        game::common::CommonNew::config() = rt::make<Language>();
        game::common::StaticData::getInstance()->initStaticData();
        rt::EventLoop::current().advance(0);
    }

private:
    static rt::Value parse(const char* text) { return rt::JSON::parse(std::string_view(text)); }
};

}  // namespace modeltest

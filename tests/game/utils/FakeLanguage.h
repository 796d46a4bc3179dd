#pragma once
// A small language table for tests of texts that read unit words by id: install() puts it in
// CommonNew::config(); a missing id reads "error id_" + id, as the real table does.
#include <map>

#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "rt/XML.h"

namespace testsupport {

class FakeLanguage : public game::common::interfaces::IConfig {
public:
    std::map<rt::String, rt::String> texts = {
        {u"010308", u"万"},    {u"010309", u"亿"},      {u"011004", u"天"},      {u"011001", u"时"},
        {u"011002", u"分"},    {u"011003", u"秒"},      {u"010305", u"小时"},    {u"010306", u"分钟"},
        {u"3200011", u"{0}天"}, {u"2700404", u"一"},     {u"2700405", u"二"},     {u"2700406", u"三"},
        {u"2700407", u"四"},   {u"2700408", u"五"},     {u"2700409", u"六"},     {u"2700410", u"七"},
    };

    static rt::Ref<FakeLanguage> install() {
        auto table = rt::make<FakeLanguage>();
        game::common::CommonNew::config() = table;
        return table;
    }

    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String&) override { return nullptr; }
    rt::String getLanguage(const rt::String& id) override {
        auto it = texts.find(id);
        return it != texts.end() ? it->second : rt::String(u"error id_") + id;
    }
    void initResConfig() override {}
    rt::Value getStyle(const rt::String&) override { return rt::null; }
};

}  // namespace testsupport

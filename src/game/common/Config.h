#pragma once
// The tables the client reads once the resource queue has loaded them: the resource table
// (resource id -> URL and version), the UI layout documents (stored in the layout slots of
// Constants, one per screen area) with the styles of the common components, and the language
// table (text id -> text). It also carries the values of the login information that other
// subsystems read (chat server, keep-alive period, web addresses); the sign-in fills them.
//
// Documents come out of the main queue (CommonNew::res()) and are taken out of its cache:
// from one ZIP archive ("UIConfig" for the layout, "language" with the entry "Language.xml")
// when CommonNew::configType() is "zip" outside the app build, otherwise each as its own XML
// resource.
//
// Texts. getLanguage looks a text id up in an index of the language table built on the first
// lookup after initLanguage (the first item of an id wins, as in the table's order), turns
// "[br]" into line breaks and remembers the result; an id without a text reads as
// "error id_" + id and is recorded in errorIDList. Before initLanguage every id reads as that
// error text (nothing is recorded). Numbered placeholders are filled by StringUtil::substitute.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/common/interfaces/IConfig.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::common {

class Config : public interfaces::IConfig, public rt::Singleton<Config> {
    RT_CLASS(Config, interfaces::IConfig)
public:
    static constexpr const char16_t* INIT_LANGUAGE_COMPLETE = u"initLanguageComplete";

    explicit Config(Token);

    // Every text id asked for without a text (value true); null until the first one.
    static rt::Ref<rt::Dictionary>& errorIDList();

    // Takes the XML resource "resConfig" out of the queue's cache as the resource table.
    void initResConfig() override;
    // The child elements of the resource table named id; an empty list when there is none.
    rt::Ref<rt::XMLList> getResConfig(const rt::String& _arg1) override;
    // Queues the 37 layout documents ("assets/xml/UIConfigs/<name>.xml", type "xml") on the
    // main queue without starting it.
    void loadXmlUIConfig() override;
    // Installs the layout documents into Constants and decodes the component styles. A document
    // the source lacks fails the call (rt::ArgumentError for a missing ZIP entry, the
    // null-reference error for a missing archive) before anything is installed; a style text
    // that does not decode is logged and the component left without a style.
    void initUIConfig() override;
    // The decoded style of a component id (the same object on every call), or null.
    rt::Value getStyle(const rt::String& name) override;
    // Installs the language table, forgets the texts looked up so far and sends
    // "initLanguageComplete" before returning.
    void initLanguage() override;
    rt::String getLanguage(const rt::String& textID) override;
    const rt::Ref<rt::XML>& getLanguageXml() const { return _languageXML; }
    // One line per item whose id an earlier item with a non-empty text already has:
    // id + "_已经有" + earlier text + "_新值为" + later text + "\n".
    std::vector<rt::String> checkLanguage() const;

    // The layout document "UIConfig" (held; nothing reads it).
    const rt::Ref<rt::XML>& uiConfig() const { return _uiConfig; }

    // Login values.
    rt::String chatServerAddr = u"";
    std::uint32_t chatServerPort = 0;
    rt::String chatServerKey = u"";
    std::uint32_t keep_alive_seconds = 0;
    rt::String vip_url = u"";
    std::int32_t change_nickname_price = 0;
    rt::String forumUrl = u"";
    rt::String rechargeUrl = u"";
    rt::String homeUrl = u"";
    rt::String gm_qq = u"";
    // The platform's real-name registration page (login key "real_name_url").
    rt::String realNameUrl = u"";

private:
    void init() {}
    void buildLanguageIndex();

    rt::Ref<rt::XML> _resConfig;
    rt::Ref<rt::XML> _uiConfig;
    std::unordered_map<rt::String, rt::Value> _style;
    std::unordered_map<rt::String, rt::String> _language;
    rt::Ref<rt::XML> _languageXML;
    // Text id -> raw text of its first item; built on the first lookup after initLanguage.
    std::unordered_map<rt::String, rt::String> _index;
    bool _indexed = false;
};

}  // namespace game::common

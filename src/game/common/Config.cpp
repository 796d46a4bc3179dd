/*
 * Turns documents loaded by the main resource queue into the tables other code reads: sound and
 * resource entries, per-area layouts, component styles and language texts. The order is to queue
 * with loadXmlUIConfig, let the queue finish, then call the init methods, which take the parsed
 * documents out of CommonNew::res(). Layouts go into the shared slots of Constants, while styles
 * and texts stay in maps of the Config object. Language lookups are lazy: initLanguage only swaps
 * the table and drops what was derived from the old one, and getLanguage rebuilds the index on
 * demand.
 */
#include "game/common/Config.h"

#include <exception>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IResource.h"
#include "game/utils/Log.h"
#include "game/utils/Logic.h"
#include "game/utils/MyDebug.h"
#include "game/utils/MyJson.h"
#include "game/utils/zip/ZipReader.h"
#include "rt/ByteArray.h"
#include "rt/Dictionary.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/Singletons.h"
#include "rt/XML.h"

namespace game::common {

using game::utils::Log;
using game::utils::MyDebug;

RT_DEFINE_CLASS(Config, "game.common.Config") {
    // Each text is the name under which a login value can be reached at run time, so renaming a
    // field means deciding separately whether this text may change.
    c.var(u"chatServerAddr", &Config::chatServerAddr)
        .var(u"chatServerPort", &Config::chatServerPort)
        .var(u"chatServerKey", &Config::chatServerKey)
        .var(u"keep_alive_seconds", &Config::keep_alive_seconds)
        .var(u"vip_url", &Config::vip_url)
        .var(u"change_nickname_price", &Config::change_nickname_price)
        .var(u"forumUrl", &Config::forumUrl)
        .var(u"rechargeUrl", &Config::rechargeUrl)
        .var(u"homeUrl", &Config::homeUrl)
        .var(u"gm_qq", &Config::gm_qq)
        .var(u"realNameUrl", &Config::realNameUrl);
}

namespace {

// Gives the dictionary handle a place in the singleton registry. The handle starts null, and
// getLanguage creates the dictionary at the first id without a text.
struct ErrorIds {
    rt::Ref<rt::Dictionary> list;
};

// The layout documents in queueing order; "World" is queued but not installed.
constexpr const char16_t* kLayoutNames[] = {
    u"UIConfig", u"Component", u"MainUI",      u"GameUI",     u"MainCity", u"MainHarbor", u"Discover",
    u"Navigate", u"Shipyard",  u"Fleet",       u"Exchange",   u"World",    u"Story",      u"Skills",
    u"Partners", u"Inn",       u"AutoTrade",   u"Fight",      u"Task",     u"Guild",      u"Information",
    u"CreateRole", u"Item",    u"Arena",       u"Church",     u"Guide",    u"Governor",   u"Feature",
    u"Achievement", u"Uncharted", u"Assistent", u"Version",   u"Corsair",  u"Corps",      u"War",
    u"Chat",     u"Kuafu"};

// Holds the accessor itself, not the reference it returns, so building the table touches no
// registry object and each install reaches the slot that is current at that moment.
struct LayoutSlot {
    const char16_t* name;
    rt::Ref<rt::XML>& (*slot)();
};
// A name here must also stand in kLayoutNames, since initUIConfig reads docs[s.name], and a name
// that was never loaded would set its slot to null without an error. UIConfig and Component have
// no row because Config itself consumes them.
const LayoutSlot kLayoutSlots[] = {
    {u"MainUI", &Constants::UIC_MAIN_UI},         {u"GameUI", &Constants::UIC_GAME_UI},
    {u"MainCity", &Constants::UIC_MAIN_CITY},     {u"MainHarbor", &Constants::UIC_MAIN_HARBOR},
    {u"Discover", &Constants::UIC_DISCOVER},      {u"Navigate", &Constants::UIC_NAVIGATE},
    {u"Exchange", &Constants::UIC_EXCHANGE},      {u"Shipyard", &Constants::UIC_SHIPYARD},
    {u"Fleet", &Constants::UIC_FLEET},            {u"Story", &Constants::UIC_STORY},
    {u"Skills", &Constants::UIC_SKILLS},          {u"Partners", &Constants::UIC_PARTNERS},
    {u"Inn", &Constants::UIC_INN},                {u"AutoTrade", &Constants::UIC_AUTOTRADE},
    {u"Fight", &Constants::UIC_FIGHT},            {u"Guild", &Constants::UIC_GUILD},
    {u"CreateRole", &Constants::UIC_CREATE_ROLE}, {u"Task", &Constants::UIC_TASK},
    {u"Item", &Constants::UIC_ITEM},              {u"Information", &Constants::UIC_INFORMATION},
    {u"Arena", &Constants::UIC_ARENA},            {u"Church", &Constants::UIC_CHURCH},
    {u"Guide", &Constants::UIC_GUIDE},            {u"Governor", &Constants::UIC_GOVERNOR},
    {u"Feature", &Constants::UIC_FEATURE},        {u"Achievement", &Constants::UIC_ACHIEVEMENT},
    {u"Assistent", &Constants::UIC_ASSISTENT},    {u"Uncharted", &Constants::UIC_UNCHARTED},
    {u"Version", &Constants::UIC_VERSION},        {u"Corsair", &Constants::UIC_CORSAIR},
    {u"Corps", &Constants::UIC_CORPS},            {u"War", &Constants::UIC_WAR},
    {u"Chat", &Constants::UIC_CHAT},              {u"Kuafu", &Constants::UIC_KUAFU},
};

// The constant is wrapped in rt::String so that the texts are compared and not two pointers. In
// the app build the answer is false even when the type is "zip".
bool fromZip() { return CommonNew::configType() == rt::String(Constants::RES_TYPE_ZIP) && !AppConfig::isApp(); }

// A null from getFile becomes an ArgumentError, so a caller gets a parse result or an exception
// and need not check for missing bytes.
rt::Ref<rt::XML> zipDocument(game::utils::zip::ZipReader& zip, const rt::String& entry) {
    rt::Ref<rt::ByteArray> bytes = zip.getFile(entry);
    if (!bytes) throw rt::ArgumentError(u"The archive entry " + entry + u" is a folder.");
    return rt::XML::parse(bytes->toString());
}

// Shared by both failure paths of getLanguage, so they read alike: id "123" gives "error id_123".
rt::String errorText(const rt::String& id) { return u"error id_" + id; }

}  // namespace

Config::Config(Token) {
    init();
}

// Returns the handle by reference because getLanguage assigns a new dictionary through it. The
// record lives apart from the Config object, and initLanguage does not clear it.
rt::Ref<rt::Dictionary>& Config::errorIDList() {
    return rt::Singletons::instance<ErrorIds>([] { return rt::Ref<ErrorIds>(std::make_shared<ErrorIds>()); })->list;
}

// ---- resource table ----------------------------------------------------------------------

void Config::initResConfig() { _resConfig = CommonNew::res()->getXML(u"resConfig", true); }

// The empty list before initResConfig lets callers such as GameSoundManager::getSoundName test
// length() alone for "no entry".
rt::Ref<rt::XMLList> Config::getResConfig(const rt::String& _arg1) {
    if (!_resConfig) return rt::make<rt::XMLList>();
    return _resConfig->child(_arg1);
}

// ---- layout ------------------------------------------------------------------------------

void Config::loadXmlUIConfig() {
    const rt::Ref<interfaces::IResource>& res = CommonNew::res();
    // The document name doubles as resource id and file name: "Fleet" is queued as
    // "assets/xml/UIConfigs/Fleet.xml", and initUIConfig later asks for it by the same "Fleet".
    for (const char16_t* name : kLayoutNames)
        res->addRes(name, u"assets/xml/UIConfigs/" + rt::String(name) + u".xml", Constants::RES_TYPE_XML, u"");
}

void Config::initUIConfig() {
    const rt::Ref<interfaces::IResource>& res = CommonNew::res();
    // Everything is gathered here first, so an exception from the archive or a parse leaves the
    // earlier layouts and styles in place.
    std::unordered_map<rt::String, rt::Ref<rt::XML>> docs;
    if (fromZip()) {
        rt::Ref<game::utils::zip::ZipReader> zip = res->getZIP(u"UIConfig", true);
        for (const char16_t* name : kLayoutNames) {
            // Skipped before the lookup, so an archive without a World entry does not fail the
            // call.
            if (rt::String(name) == u"World") continue;
            docs[name] = zipDocument(*zip, rt::String(name) + u".xml");
        }
    } else {
        for (const char16_t* name : kLayoutNames) {
            if (rt::String(name) == u"World") continue;
            docs[name] = res->getXML(name, true);
        }
    }
    _uiConfig = docs[u"UIConfig"];
    for (const LayoutSlot& s : kLayoutSlots) s.slot() = docs[s.name];

    // Cleared ahead of the null check below, so a missing Component document leaves no styles
    // instead of those of an earlier install.
    _style.clear();
    const rt::Ref<rt::XML>& component = docs[u"Component"];
    if (!component) return;
    const rt::Ref<rt::XMLList> components = component->child(u"component");
    // The try block sits inside the loop so that one undecodable style costs only its own
    // component. When an id occurs twice, the later style replaces the earlier.
    for (const rt::Ref<rt::XML>& el : *components) {
        const rt::String id = el->attribute(u"id");
        try {
            _style[id] = game::utils::MyJson::parse(el->attribute(u"style"), true);
        } catch (const std::exception& e) {
            // Needed for a repeated id: if an earlier element decoded and this one does not, the
            // earlier style goes too and getStyle returns null.
            _style.erase(id);
            Log::print(this, u"initUIConfig", u"style of", id, e);
        }
    }
}

rt::Value Config::getStyle(const rt::String& name) {
    // Uses find because operator[] would add an empty entry for every unknown name asked for.
    auto it = _style.find(name);
    return it == _style.end() ? rt::Value(rt::null) : it->second;
}

// ---- language ----------------------------------------------------------------------------

void Config::initLanguage() {
    Log::print(this, u"==========initLanguage============");
    // key1 to key2 spans fetching and parsing the table, and key2 to key3 the clearing of the
    // lookup maps.
    MyDebug::addTime(u"key1");
    const rt::Ref<interfaces::IResource>& res = CommonNew::res();
    if (fromZip()) {
        rt::Ref<game::utils::zip::ZipReader> zip = res->getZIP(u"language", true);
        _languageXML = zipDocument(*zip, u"Language.xml");
    } else {
        _languageXML = res->getXML(u"language", true);
    }
    MyDebug::addTime(u"key2");
    Log::print(this, u"语言zip处理时间", MyDebug::getDifference(u"key1", u"key2"));
    // Both maps hold texts of the previous table. They must go together with the _indexed flag, or
    // getLanguage would keep serving old texts.
    _language.clear();
    _index.clear();
    _indexed = false;
    MyDebug::addTime(u"key3");
    Log::print(this, u"initLanguageImage处理时间", MyDebug::getDifference(u"key2", u"key3"));
    // Sent last, so a listener that calls getLanguage at once already gets the new table.
    dispatchEvent(rt::make<rt::Event>(INIT_LANGUAGE_COMPLETE, false, false));
}

void Config::buildLanguageIndex() {
    _indexed = true;
    _index.clear();
    if (!_languageXML) return;
    rt::Ref<rt::XMLList> items = _languageXML->child(u"item");
    _index.reserve(items->length());
    // try_emplace keeps the first item of an id, even an empty one: items 5="" and 5="B" index 5
    // as "", which getLanguage then treats as having no text.
    for (const rt::Ref<rt::XML>& item : *items) _index.try_emplace(item->attribute(u"id"), item->toString());
}

// Looks in the finished texts first, then in the raw index, and stores the outcome either way, so
// conversion and error recording run once per id until initLanguage clears the map.
rt::String Config::getLanguage(const rt::String& textID) {
    if (auto it = _language.find(textID); it != _language.end()) return it->second;
    if (!_languageXML) return errorText(textID);
    if (!_indexed) buildLanguageIndex();
    rt::String text;
    if (auto it = _index.find(textID); it != _index.end()) text = it->second;
    // Covers both an id absent from the index and an item whose text is empty.
    if (text.isEmpty()) {
        text = errorText(textID);
        rt::Ref<rt::Dictionary>& errors = errorIDList();
        if (!errors) errors = rt::make<rt::Dictionary>();
        errors->set(textID, true);
    } else {
        text = game::utils::Logic::changeEnterFlagToHtmlText(text);
    }
    _language.emplace(textID, text);
    return text;
}

// Compares later items with the first non-empty text of their id: "A", "B", "C" under one id give
// two lines, both quoting "A", while "", "B", "C" give one line quoting "B".
std::vector<rt::String> Config::checkLanguage() const {
    std::vector<rt::String> lines;
    if (!_languageXML) return lines;
    std::unordered_map<rt::String, rt::String> seen;
    const rt::Ref<rt::XMLList> items = _languageXML->child(u"item");
    for (const rt::Ref<rt::XML>& item : *items) {
        const rt::String text = game::utils::Logic::changeEnterFlagToHtmlText(item->toString());
        const rt::String id = item->attribute(u"id");
        auto it = seen.find(id);
        if (it != seen.end() && !it->second.isEmpty()) {
            lines.push_back(id + u"_已经有" + it->second + u"_新值为" + text + u"\n");
        } else {
            seen[id] = text;
        }
    }
    return lines;
}

}  // namespace game::common

// The resource table, the layout documents with the component styles and the language table,
// read from a queue's cache (a fake queue here; the real one is covered by ResourceTest).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IResource.h"
#include "game/utils/StringUtil.h"
#include "game/utils/zip/ZipReader.h"
#include "rt/Bitmap.h"
#include "rt/ByteArray.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/XML.h"
#include "game/utils/zip/ZipTestWriter.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using game::common::CommonNew;
using game::common::Config;
using game::common::Constants;
using rt::String;

// Reads the file in binary mode, so the byte content reaches the tests unchanged, with no line end
// conversion. A file that cannot be opened raises nothing here: the result is an empty string, and
// the fault shows later as an empty document.
std::string fixture(const std::string& name) {
    const fs::path dir = testsupport::sourceDir() / "tests";
    std::ifstream in(dir / "fixtures" / "config" / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A queue whose cache the test fills; records what is queued.
class FakeResource : public game::common::interfaces::IResource {
public:
    // Keyed by the bare resource name, such as "MainUI" or "language", with no folder or
    // extension. putXml and putZip write it, and a later put under the same name replaces the
    // earlier value.
    std::map<std::u16string, rt::Value> cache;
    std::vector<std::string> added;

    // Shared by the typed getters below, so the delete flag works the same for each of them. A
    // name that is not cached gives null.
    rt::Value take(const String& name, bool isDelete) {
        auto it = cache.find(std::u16string(name.view()));
        if (it == cache.end()) return rt::null;
        // Copied out before the erase, because erasing makes the iterator and the value behind it
        // invalid.
        rt::Value v = it->second;
        if (isDelete) cache.erase(it);
        return v;
    }
    bool has(const String& name) const { return cache.count(std::u16string(name.view())) > 0; }
    rt::Value getJson(const String& n, bool d) override { return take(n, d); }
    rt::Ref<rt::XML> getXML(const String& n, bool d) override { return take(n, d).as<rt::XML>(); }
    void clearRes(const String& n) override { cache.erase(std::u16string(n.view())); }
    rt::Ref<rt::Bitmap> getImage(const String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const String& n, bool d) override {
        return take(n, d).as<game::utils::zip::ZipReader>();
    }
    String getText(const String& n, bool d) override { return rt::toString(take(n, d)); }
    rt::Ref<rt::DisplayObject> getSWF(const String&, bool) override { return nullptr; }
    // Joins four of the five arguments with "|", so one string comparison checks a whole request;
    // the fifth is dropped. Nothing is put into the cache and false is returned, so a queued
    // document cannot be read until a test supplies it.
    bool addRes(const String& name, const String& url, const String& type, const String& version, const String&) override {
        added.push_back(name.toUtf8() + "|" + url.toUtf8() + "|" + type.toUtf8() + "|" + version.toUtf8());
        return false;
    }
    bool hasRes(const String& n) override { return has(n); }
};

// The order matters: it is the order in which loadXmlUIConfig is expected to queue the documents.
// The same 37 names also fill the cache in the layout tests, so a document added to the config has
// to be added here at its place.
const std::vector<std::string> kDocs = {
    "UIConfig", "Component", "MainUI",     "GameUI",      "MainCity", "MainHarbor", "Discover", "Navigate",
    "Shipyard", "Fleet",     "Exchange",   "World",       "Story",    "Skills",     "Partners", "Inn",
    "AutoTrade", "Fight",    "Task",       "Guild",       "Information", "CreateRole", "Item",  "Arena",
    "Church",   "Guide",     "Governor",   "Feature",     "Achievement", "Uncharted", "Assistent", "Version",
    "Corsair",  "Corps",     "War",        "Chat",        "Kuafu"};

// Each document repeats its own name in the area attribute, so a test can tell which one landed in
// a slot. "Fight" gives <Fight area="Fight"/>. Component comes from a fixture because the style
// test needs real entries in it.
std::string docText(const std::string& name) {
    return name == "Component" ? fixture("Component.xml") : "<" + name + " area=\"" + name + "\"/>";
}

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake = rt::make<FakeResource>();
        // The fake takes the queue's place before the config is fetched, so a call that goes
        // through CommonNew::res() reaches this test's cache.
        CommonNew::res() = fake;
        config = Config::getInstance();
    }
    void putXml(const std::string& name, const std::string& text) {
        fake->cache[std::u16string(String::fromUtf8(name).view())] = rt::XML::parse(String::fromUtf8(text));
    }
    // Builds real archive bytes and a real ZipReader over them, so a test using this also runs the
    // archive reading and not just the lookup by name.
    void putZip(const std::string& name, const std::vector<ziptest::Entry>& entries) {
        fake->cache[std::u16string(String::fromUtf8(name).view())] =
            rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(ziptest::zipBytes(entries)));
    }
    // The table must be in the cache before initLanguage runs, since that call takes it from
    // there.
    void installLanguage() {
        putXml("language", fixture("Language.xml"));
        config->initLanguage();
    }
    rt::Ref<FakeResource> fake;
    rt::Ref<Config> config;
};

TEST_F(ConfigTest, IsOneInstance) {
    EXPECT_EQ(Config::getInstance().get(), config.get());
    // Checked when the test is compiled; the line above compares the two pointers at run time.
    static_assert(ClosedSingleton<Config>);
}

TEST_F(ConfigTest, TheResourceTableGivesUrlAndVersionById) {
    putXml("resConfig", fixture("ResConfig.xml"));
    config->initResConfig();
    // Reading the table also removes it from the queue's cache; the lookups below work from what
    // the config kept.
    EXPECT_FALSE(fake->has(u"resConfig"));
    rt::Ref<rt::XMLList> main = config->getResConfig(u"mainUI");
    EXPECT_EQ(main->attribute(u"url"), String(u"assets/swf/MainUI.swf"));
    EXPECT_EQ(main->attribute(u"version"), String(u"12"));
    // An unknown id gives an empty list and not null, so a caller may ask it for an attribute
    // without a check and gets an empty text.
    rt::Ref<rt::XMLList> none = config->getResConfig(u"noSuchView");
    EXPECT_EQ(none->length(), 0u);
    EXPECT_EQ(none->attribute(u"url"), String(u""));
}

TEST_F(ConfigTest, LoadXmlUIConfigQueuesTheDocumentsInOrder) {
    config->loadXmlUIConfig();
    // A fatal check, because the loop below indexes added by the positions of kDocs and would run
    // past the end of a shorter list.
    ASSERT_EQ(fake->added.size(), kDocs.size());
    // The expected string ends in "|" because the version is empty. The first one is
    // "UIConfig|assets/xml/UIConfigs/UIConfig.xml|xml|".
    for (std::size_t i = 0; i < kDocs.size(); ++i)
        EXPECT_EQ(fake->added[i], kDocs[i] + "|assets/xml/UIConfigs/" + kDocs[i] + ".xml|xml|");
}

// Each layout document lands in its slot of Constants, from XML resources or from one archive.
TEST_F(ConfigTest, LayoutDocumentsAreInstalledByNameIntoTheirSlots) {
    // The slot is held as a pointer to its accessor. The accessor returns a reference, so the same
    // entry serves to clear the slot before a pass and to read it afterwards.
    struct Slot {
        const char* name;
        rt::Ref<rt::XML>& (*slot)();
    } slots[] = {{"MainUI", &Constants::UIC_MAIN_UI},     {"GameUI", &Constants::UIC_GAME_UI},
                 {"MainHarbor", &Constants::UIC_MAIN_HARBOR}, {"CreateRole", &Constants::UIC_CREATE_ROLE},
                 {"AutoTrade", &Constants::UIC_AUTOTRADE}, {"Assistent", &Constants::UIC_ASSISTENT},
                 {"Kuafu", &Constants::UIC_KUAFU},         {"Version", &Constants::UIC_VERSION}};
    for (bool zip : {false, true}) {
        SCOPED_TRACE(zip ? "zip" : "xml");
        // Cleared before each pass; otherwise the documents left by the xml pass would satisfy the
        // checks of the zip pass.
        for (const Slot& s : slots) s.slot() = nullptr;
        fake->cache.clear();
        if (zip) {
            CommonNew::configType() = u"zip";
            std::vector<ziptest::Entry> entries;
            // World is kept out of the archive and put into the cache as a resource of its own, so
            // the zip pass also shows that initUIConfig manages without it among the entries.
            for (const auto& d : kDocs)
                if (d != "World") entries.push_back({d + ".xml", docText(d), 8, ""});
            putZip("UIConfig", entries);
            putXml("World", "<World/>");
        } else {
            CommonNew::configType() = u"xml";
            for (const auto& d : kDocs) putXml(d, docText(d));
        }
        config->initUIConfig();
        for (const Slot& s : slots) {
            // Fatal, since the next line dereferences the slot.
            ASSERT_TRUE(s.slot()) << s.name;
            EXPECT_EQ(s.slot()->attribute(u"area"), String::fromUtf8(s.name));
        }
        EXPECT_EQ(config->uiConfig()->name(), String(u"UIConfig"));
        // The xml pass starts with 37 cached documents and 36 are taken; the zip pass starts with
        // the archive and World, and the archive is taken. Both end at one entry.
        EXPECT_EQ(fake->cache.size(), 1u) << "only World stays in the cache";
        EXPECT_TRUE(fake->has(u"World"));
    }
}

TEST_F(ConfigTest, TheAppBuildReadsSeparateDocumentsEvenWithTheZipType) {
    // The type asks for an archive, but the cache holds separate documents, so the reads below
    // succeed only if the app flag outweighs the type.
    CommonNew::configType() = u"zip";
    game::common::AppConfig::isApp() = true;
    for (const auto& d : kDocs) putXml(d, docText(d));
    config->initUIConfig();
    EXPECT_EQ(Constants::UIC_FIGHT()->attribute(u"area"), String(u"Fight"));
    // The language table follows the same rule, so it too is given as plain XML under the zip
    // type.
    putXml("language", "<language><item id=\"1\">app</item></language>");
    config->initLanguage();
    EXPECT_EQ(config->getLanguage(u"1"), String(u"app"));
}

TEST_F(ConfigTest, ComponentStylesAreDecodedOnceAndALaterIdReplacesAnEarlierOne) {
    // World is included here as well; docText gives Component its fixture, which holds the styles
    // read below.
    for (const auto& d : kDocs) putXml(d, docText(d));
    config->initUIConfig();
    rt::Value button = config->getStyle(u"button");
    ASSERT_TRUE(button.is<rt::DynObject>());
    EXPECT_EQ(button.as<rt::DynObject>()->getString(u"skin"), String(u"btn_blue"));
    // Compares addresses, not contents: a second call has to return the very object of the first,
    // so a change made by one caller is seen by the others.
    EXPECT_EQ(config->getStyle(u"button").as<rt::DynObject>().get(), button.as<rt::DynObject>().get());
    EXPECT_EQ(config->getStyle(u"label").as<rt::DynObject>()->getNumber(u"size"), 14);
    EXPECT_TRUE(config->getStyle(u"broken").isNull()) << "a style that does not decode is left out";
    EXPECT_TRUE(config->getStyle(u"nothing").isNull());
}

TEST_F(ConfigTest, AMissingDocumentInTheArchiveFailsBeforeAnythingIsInstalled) {
    CommonNew::configType() = u"zip";
    // The archive holds one entry, so the reading fails at a document that is absent from it.
    putZip("UIConfig", {{"UIConfig.xml", "<UIConfig/>", 8, ""}});
    // Emptied first, so that a null after the exception proves the slot was not written on the
    // way.
    Constants::UIC_MAIN_UI() = nullptr;
    EXPECT_THROW(config->initUIConfig(), rt::ArgumentError);
    EXPECT_TRUE(Constants::UIC_MAIN_UI().isNull());
    // UIConfig.xml itself was in the archive, yet it is not installed either: storing starts after
    // the documents have been read, not as each one is read.
    EXPECT_TRUE(config->uiConfig().isNull());
}

TEST_F(ConfigTest, TextsAreLookedUpByIdWithLineBreaksAndPlaceholders) {
    int sent = 0;
    // Registered before the table is installed, because the event is sent during initLanguage and
    // a later listener would miss it.
    config->addEventListener(Config::INIT_LANGUAGE_COMPLETE, [&](rt::Event&) { ++sent; });
    installLanguage();
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(fake->has(u"language"));
    EXPECT_EQ(config->getLanguage(u"010505"), String(u"确定"));
    EXPECT_EQ(config->getLanguage(u"010506"), String(u"第一行\n第二行"));
    // The placeholders take a number and a text alike: 30 and "5" both end up as plain digits.
    EXPECT_EQ(game::utils::StringUtil::substitute(config->getLanguage(u"010507"), 30, u"5"),
              String(u"获得30金币和5经验"));
    EXPECT_EQ(config->getLanguage(u"010101"), String(u"A")) << "the first item of an id";
}

TEST_F(ConfigTest, AMissingIdReadsAsAnErrorTextAndIsRecorded) {
    // Without a table the lookup still returns a readable text, but the id is not recorded, as the
    // null list on the next line shows.
    EXPECT_EQ(config->getLanguage(u"999"), String(u"error id_999")) << "before the table";
    EXPECT_TRUE(Config::errorIDList().isNull());
    installLanguage();
    // Each id is asked for twice, because the second lookup comes after the id has been recorded
    // and must still give the same text.
    for (const char16_t* id : {u"999999", u"010102"}) {
        EXPECT_EQ(config->getLanguage(id), u"error id_" + String(id));
        EXPECT_EQ(config->getLanguage(id), u"error id_" + String(id));
        // Fatal, since the list is created on demand and the next line dereferences it.
        ASSERT_TRUE(Config::errorIDList());
        EXPECT_TRUE(rt::toBoolean(Config::errorIDList()->get(String(id))));
    }
}

TEST_F(ConfigTest, ALookupSearchesTheTableOnceAndANewTableForgetsEarlierTexts) {
    installLanguage();
    EXPECT_EQ(config->getLanguage(u"010505"), String(u"确定"));
    // A change to the document after the first lookups is not seen: texts come from memory.
    config->getLanguageXml()->child(u"item")->at(0)->appendChild(String(u"!"));
    EXPECT_EQ(config->getLanguage(u"010505"), String(u"确定"));
    // The new table has one id. 010505 changes from the remembered text to OK, and 010506, known a
    // moment ago, becomes an error text, so the remembered texts were dropped with the old table.
    putXml("language", "<language><item id=\"010505\">OK</item></language>");
    config->initLanguage();
    EXPECT_EQ(config->getLanguage(u"010505"), String(u"OK"));
    EXPECT_EQ(config->getLanguage(u"010506"), String(u"error id_010506"));
}

// The entry's bytes become text by their byte order mark: UTF-8 or UTF-16; none reads as UTF-8.
TEST_F(ConfigTest, TheLanguageTableComesFromItsArchiveWithTheZipType) {
    CommonNew::configType() = u"zip";
    const std::string text = fixture("Language.xml");
    // Each string begins with its byte order mark, FF FE for low byte first and FE FF for high
    // byte first.
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    const String decoded = String::fromUtf8(text);
    // Splits every UTF-16 unit into two bytes. 确 is 786E, so it is written as 6E 78 in the first
    // string and 78 6E in the second.
    for (char16_t c : decoded.view()) {
        utf16le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        utf16be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    }
    const std::pair<const char*, std::string> cases[] = {
        {"no mark", text}, {"UTF-8 mark", "\xEF\xBB\xBF" + text}, {"UTF-16LE", utf16le}, {"UTF-16BE", utf16be}};
    // One config takes the four archives in turn, so each pass also replaces the table of the pass
    // before.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        putZip("language", {{"Language.xml", bytes, 8, ""}});
        config->initLanguage();
        EXPECT_FALSE(fake->has(u"language"));
        EXPECT_EQ(config->getLanguage(u"010505"), String(u"确定"));
        EXPECT_EQ(config->getLanguage(u"010506"), String(u"第一行\n第二行"));
    }
}

TEST_F(ConfigTest, CheckLanguageReportsEachRepeatedId) {
    installLanguage();
    // The id 010101 occurs with A and then with B, which gives one line naming the kept text and
    // the new one. Lookups go on returning A, as the lookup test above expects.
    EXPECT_EQ(config->checkLanguage(), (std::vector<String>{u"010101_已经有A_新值为B\n"}));
}

}  // namespace

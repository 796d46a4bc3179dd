// The symbol registry: first definitions, the census, and libraries defined through the
// resource queue and the display loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CodeSymbols.h"
#include "assets/Symbols.h"
#include "game/common/Resource.h"
#include "game/events/core/LoadResEvent.h"
#include "rt/ApplicationDomain.h"
#include "rt/BitmapData.h"
#include "rt/SimpleButton.h"
#include "rt/IOErrorEvent.h"
#include "rt/Loader.h"
#include "rt/LoaderContext.h"
#include "rt/LoaderInfo.h"
#include "rt/MovieClip.h"
#include "rt/URLRequest.h"
#include "support/SymbolFixture.h"

namespace {

using assets::Symbols;
using assets::SymbolRegistry;
using game::common::Resource;
using game::events::core::LoadResEvent;
using rt::String;

// Three symbols: a clip with two children, a button whose bounds make it 20 wide, and a bare main
// timeline. They are the definitions every later library in the first test is compared with.
const char* const kLoadingA = R"([{"name": "loading.LoadingMC", "kind": "MovieClip", "frames": 100,
  "children": [{"name": "bar", "type": "MovieClip"}, {"name": "percent", "type": "TextField"}]},
  {"name": "mail.delet", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]},
  {"name": "_fla.MainTimeline", "kind": "MovieClip"}])";
// The same three names, each changed in a different way: an added "logo" child, larger bounds, and
// a timeline that gains a script and children. The fourth entry takes the name of a class the
// program already has, so it clashes without any library having defined it.
const char* const kLoadingB = R"([{"name": "loading.LoadingMC", "kind": "MovieClip", "frames": 100,
  "children": [{"name": "bar", "type": "MovieClip"}, {"name": "percent", "type": "TextField"},
               {"name": "logo", "type": "MovieClip"}]},
  {"name": "mail.delet", "kind": "SimpleButton", "bounds": [0, 0, 60, 60]},
  {"name": "_fla.MainTimeline", "kind": "MovieClip", "scripts": {"1": {"mask": ["mask_mc", "text_mc"]}},
   "children": [{"name": "mask_mc", "type": "MovieClip"}, {"name": "text_mc", "type": "MovieClip"}]},
  {"name": "flash.display.MovieClip", "kind": "Sprite"}])";

// Adds nothing to the shared fixture; it only gives the tests that work on inline catalogues a
// suite name of their own.
class SymbolRegistryTest : public SymbolFixture {};

TEST_F(SymbolRegistryTest, TheFirstDefinitionWins) {
    defineSymbols(kLoadingA, "Loading");
    // Equal content under another library name: a library name that differs is not a disagreement
    // by itself.
    defineSymbols(kLoadingA, "LoadingAgain");
    EXPECT_TRUE(registry()->disagreements().empty()) << "identical definitions are silent";
    defineSymbols(kLoadingB, "LanguageLoading");
    // The repeat checks that reports are kept once per name and library. Without that rule the
    // list below would hold six entries instead of three.
    defineSymbols(kLoadingB, "LanguageLoading");

    std::vector<std::string> seen;
    // Each record is flattened to "name | first library | later library", so one comparison checks
    // content, order and count together.
    for (const auto& d : registry()->disagreements())
        seen.push_back(d.name.toUtf8() + " | " + d.first.toUtf8() + " | " + d.later.toUtf8());
    // "the program" stands in the place of a library name when the earlier holder is a built-in
    // class. The button is absent although its bounds went from 20 to 60.
    EXPECT_EQ(seen, (std::vector<std::string>{"loading.LoadingMC | Loading | LanguageLoading",
                                              "_fla.MainTimeline | Loading | LanguageLoading",
                                              "flash.display.MovieClip | the program | LanguageLoading"}))
        << "logged once per name and library; art (bounds) is no difference";
    EXPECT_EQ(logsContaining("loading.LoadingMC is defined by Loading"), 1u);
    // The difference text names the child and its type, which tells a maintainer what the later
    // library would have added.
    EXPECT_NE(registry()->disagreements()[0].difference.toUtf8().find("logo:MovieClip"), std::string::npos);

    // The report alone doesn't prove which definition is used, so the clip is made and its
    // children looked up: "bar" is in both versions, "logo" only in the later one.
    auto loading = Symbols::create<rt::MovieClip>(u"loading.LoadingMC");
    ASSERT_TRUE(loading);
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(loading, u"bar"));
    EXPECT_FALSE(Symbols::child<rt::MovieClip>(loading, u"logo")) << "the first library's definition is made";
    EXPECT_EQ(registry()->libraryOf(u"mail.delet"), String(u"Loading"));
    // The width is 20 from the first bounds; 60 would mean that the later library had replaced
    // them, which no report would show.
    EXPECT_EQ(Symbols::create<rt::SimpleButton>(u"mail.delet")->width(), 20);
    // The catalogue entry calls this name a Sprite, yet the lookup must still give the built-in
    // class itself, so the address is compared.
    EXPECT_EQ(rt::getDefinitionByName(u"flash.display.MovieClip"), &rt::MovieClip::staticClassInfo());

    const auto& libs = registry()->loadedLibraries();
    // Each of the four define calls leaves an entry, also the repeated one and those that added
    // nothing.
    ASSERT_EQ(libs.size(), 4u);
    EXPECT_EQ(libs[0].defined, 3u);
    // "symbols" counts what the catalogue holds and "defined" what it added. The third call
    // brought four symbols, but three names were taken by the first library and one by the
    // program, so it defined none.
    EXPECT_EQ(libs[2].symbols, 4u);
    EXPECT_EQ(libs[2].defined, 0u);
    // Only the three names from the first call count; the built-in class is not among them.
    EXPECT_EQ(registry()->symbolCount(), 3u);
}

TEST_F(SymbolRegistryTest, TheCensusCountsTheCatalogue) {
    // Small catalogue with one instance of each counting rule: a name range, a child marked as
    // art, a child typed by another symbol, and scripts written both as a word and as an object.
    defineSymbols(R"([
      {"name": "a.Clip", "kind": "MovieClip", "scripts": {"1": "stop", "30": "stop"},
       "children": [{"name": "t", "type": "TextField"}, {"name": "m", "type": "MovieClip"}, {"name": "s", "type": "a.Icon"},
                    {"name": "deco", "type": "MovieClip", "art": true}]},
      {"name": "a.Icon", "kind": "MovieClip", "scripts": {"5": "oneShotEnd", "2": {"gotoAndPlay": 1}}},
      {"name": "a.Btn{1..3}", "kind": "SimpleButton"},
      {"name": "a.Bg", "kind": "BitmapData", "size": [5, 800]},
      {"name": "a.Box", "kind": "Sprite", "children": [{"name": "b", "type": "SimpleButton"}]}])",
                  "Skin");
    // The range a.Btn{1..3} counts as three buttons, so 1 + 1 + 3 + 1 + 1 gives 7 symbols. Of five
    // children, "deco" is left out as art, and "s" falls under "symbol" because its type is
    // a.Icon. The four scripts sit on frames 1 and 30 of one clip and 5 and 2 of the other; the
    // object form counts under its key, gotoAndPlay.
    EXPECT_EQ(census("Skin"),
              (Census{.symbols = 7,
                      .kinds = {{u"MovieClip", 2}, {u"SimpleButton", 3}, {u"BitmapData", 1}, {u"Sprite", 1}},
                      .childrenByType = {{u"TextField", 1}, {u"MovieClip", 1}, {u"symbol", 1}, {u"SimpleButton", 1}},
                      .declaredChildren = 4,
                      .scriptedClips = 2,
                      .scripts = 4,
                      .scriptsByAction = {{u"stop", 2}, {u"oneShotEnd", 1}, {u"gotoAndPlay", 1}}}));
    EXPECT_EQ(census("Other"), Census{}) << "no library of that name";
}

// A symbol with behaviour of its own, made by compiled code from its definition.
class CodeThing : public rt::MovieClip {
    RT_CLASS(CodeThing, rt::MovieClip)
public:
    // Copies the frame count out of the definition, so the object needs no link to the symbol
    // afterwards.
    explicit CodeThing(const assets::SymbolDef& def) : frames(def.frames) {}
    std::int32_t frames;
};
RT_DEFINE_CLASS(CodeThing, "symboltest.CodeThing") {}

TEST_F(SymbolRegistryTest, ACodeEntryIsMadeByItsCompiledClass) {
    // The key is the symbol's name in the catalogue, not the class's own registered name, which is
    // different here. The factory returns a plain object reference, and the typed create call
    // below gets the concrete class back.
    assets::CodeSymbols::registerClass(u"LoadingGameStub", [](const assets::SymbolPtr& symbol) {
        return rt::Ref<rt::Object>(rt::make<CodeThing>(symbol->def));
    });
    defineSymbols(R"([{"name": "LoadingGameStub", "kind": "MovieClip", "frames": 12, "code": true, "open": false}])");
    auto made = Symbols::create<CodeThing>(u"LoadingGameStub");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->frames, 12) << "the class receives the definition";
}

// Puts one good and one unreadable library on disk and records what the resource queue reports, in
// order, for the tests that load by URL.
class SymbolLoadTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // The last argument names the symbol that becomes the content of the loaded file; the
        // tests expect an object of that class as the root.
        testsupport::writeFileBytes(appRoot() / "assets/swf/UI.swf",
                                    catalogue(R"([{"name": "skin.alert3$bg", "kind": "BitmapData", "size": [376, 227]},
                                                  {"name": "ui.Root", "kind": "MovieClip", "frames": 3}])",
                                              "UI", "ui.Root"));
        // The length is given because the text holds a zero byte, at which a plain C string would
        // end.
        testsupport::writeFileBytes(appRoot() / "assets/swf/Broken.swf", std::string("FWS\x09\x00\x01 not a catalogue", 20));
        res = Resource::getInstance();
        // One listener serves all three event types, so their relative order is kept in a single
        // list.
        for (const char16_t* type : {LoadResEvent::FINISH, LoadResEvent::COMPLETE, LoadResEvent::ERROR})
            res->addEventListener(type, [this](rt::Event& e) {
                const auto& ev = static_cast<LoadResEvent&>(e);
                // The suffix is worked out during the event: it shows that the symbols can already
                // be looked up when a listener hears of the load. The completion event has an
                // empty name, hence the two spaces in "loadResComplete  defined".
                events.push_back(e.type().toUtf8() + " " + ev.name.toUtf8() +
                                 (rt::getDefinitionByName(u"skin.alert3$bg") ? " defined" : ""));
            });
    }
    rt::Ref<Resource> res;
    std::vector<std::string> events;
};

TEST_F(SymbolLoadTest, TheResourceQueueDefinesClassAndSwfLibraries) {
    res->addRes(u"ui", u"assets/swf/UI.swf", u"class", u"1");
    res->load();
    // load() only starts the work; the results arrive when the clock is advanced, even by zero.
    advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"loadResFinish ui defined", "loadResComplete  defined"}));
    EXPECT_EQ(Symbols::create<rt::BitmapData>(u"skin.alert3$bg")->width(), 376);
    EXPECT_TRUE(res->addRes(u"ui", u"assets/swf/UI.swf", u"class", u"1")) << "a loaded name loads nothing again";
    // Still one library, so the second addRes did not define the file again.
    ASSERT_EQ(registry()->loadedLibraries().size(), 1u);
    // The queue adds a version query to the URL. Only its start is compared, as the value is not
    // this test's concern.
    EXPECT_TRUE(registry()->loadedLibraries()[0].url.startsWith(u"assets/swf/UI.swf?version="));

    // A new name and a different query ask for the same file again, this time as "swf", which
    // keeps the made root object for getSWF.
    res->addRes(u"uiMovie", u"assets/swf/UI.swf?again", u"swf", u"");
    res->load();
    advance(0);
    auto root = rt::as<rt::MovieClip>(res->getSWF(u"uiMovie", false));
    ASSERT_TRUE(root);
    // The catalogue writes ui.Root, while the runtime's qualified name puts two colons between
    // package and class.
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(root)), String(u"ui::Root"));
    EXPECT_EQ(res->getSWF(u"uiMovie", false), root) << "the same object while kept";
}

TEST_F(SymbolLoadTest, AFailedLoadIsRetriedThenGivenUpAndDefinesNothing) {
    res->addRes(u"broken", u"assets/swf/Broken.swf", u"class", u"");
    // Queued behind the broken file to show that giving up on one entry ends the run: the good
    // library never reports or defines anything here.
    res->addRes(u"ui", u"assets/swf/UI.swf", u"class", u"");
    res->load();
    advance(0);
    // The two long steps leave room for the retries; however many attempts fail, a single error
    // event is expected.
    advance(2000);
    advance(2000);
    EXPECT_EQ(events, (std::vector<std::string>{"loadResError broken"}));
    EXPECT_EQ(registry()->symbolCount(), 0u);
    EXPECT_TRUE(registry()->loadedLibraries().empty());
    // The failure text must name both the file and the reason. Searching for parts leaves the rest
    // of the wording free.
    EXPECT_NE(registry()->lastFailure().toUtf8().find("assets/swf/Broken.swf"), std::string::npos);
    EXPECT_NE(registry()->lastFailure().toUtf8().find("binary data"), std::string::npos);
}

TEST_F(SymbolLoadTest, TheLoaderDefinesACatalogueAndGivesItsRoot) {
    // Runs the same load without a context and with one bound to the current domain; both must end
    // with the symbols visible to a global lookup.
    for (bool withContext : {false, true}) {
        auto loader = rt::make<rt::Loader>();
        bool complete = false;
        loader->contentLoaderInfo()->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { complete = true; });
        loader->load(rt::make<rt::URLRequest>(u"assets/swf/UI.swf?version=1"),
                     withContext ? rt::make<rt::LoaderContext>(false, rt::ApplicationDomain::currentDomain()) : nullptr);
        advance(0);
        // Stops here if the load did not finish, since the content read next exists only after
        // completion.
        ASSERT_TRUE(complete);
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(loader->content())), String(u"ui::Root"));
        EXPECT_TRUE(rt::getDefinitionByName(u"skin.alert3$bg"));
    }
    EXPECT_TRUE(registry()->disagreements().empty()) << "the second load agrees with the first";

    auto loader = rt::make<rt::Loader>();
    std::string error;
    loader->contentLoaderInfo()->addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event& e) {
        error = static_cast<rt::IOErrorEvent&>(e).text.toUtf8();
    });
    // Used directly, the loader reports the runtime's own error text after one turn, without the
    // queue's retries.
    loader->load(rt::make<rt::URLRequest>(u"assets/swf/Broken.swf"));
    advance(0);
    EXPECT_EQ(error, "Error #2124: Loaded file is an unknown type.");
}

}  // namespace

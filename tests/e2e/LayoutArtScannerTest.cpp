// The scanner of the layout art check (LayoutArtScan.h) on small fixtures of source, layout and
// style text: for each form it follows, the fixture passes and the part is seen; without its
// `view` (every one taken out) the finding names the part; with a symbol no catalogue defines,
// the finding says so. And what it fails on besides: a stand-in of a missing element, a read it
// cannot follow, a per-language symbol that not every language defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/LayoutArtScan.h"

namespace {

using layoutart::Catalogue;
using layoutart::Checker;
using layoutart::Corpus;
using layoutart::definedBy;
using layoutart::describe;
using layoutart::Finding;
using layoutart::sourceOf;

// A fixture: a source (its .cpp and header), the layout document "Doc.xml" (slot UIC_DOC), the
// styles and the symbols the catalogues define; each form reads one `view`, which the layout or
// the style gives. With it the scan finds nothing and has seen part; without it (every `view`
// taken out) its finding names part.
struct ScanCase {
    // Doubles as the test's name once its spaces and punctuation are dropped, so two forms must
    // still differ by their letters and digits alone.
    const char* form;
    // Empty unless the form depends on a class declaration, such as a constructor taking an
    // element or a field that build fills.
    const char* header;
    const char* source;
    // Handed out as the document "Doc". The rows that read a style set it to an empty `<doc/>`, so
    // nothing in the layout can account for their part.
    const char* layout;
    const char* styles;
    // The document, a space and the path inside it, as in "Doc.xml panel/icon" or "Component.xml
    // panel/backimg/view"; a `*` stands for a number or for the children of an element. It has to
    // be the exact name the scan records as seen, while a finding need only contain it.
    const char* part;
};

const ScanCase kScanCases[] = {
    {"an entry's view made by the layout", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"panel"); layout.view(u"icon", *this); })",
     R"(<doc><panel><icon view="art.Icon"/></panel></doc>)", "", "Doc.xml panel/icon"},
    {"an entry's view into a field", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"panel"); layout.viewInto(_icon, u"icon", *this); })",
     R"(<doc><panel><icon view="art.Icon"/></panel></doc>)", "", "Doc.xml panel/icon"},
    {"an entry's key", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"panel");
         make(layout.entry(u"icon").key(u"view")); })",
     R"(<doc><panel><icon><view>art.Icon</view></icon></panel></doc>)", "", "Doc.xml panel/icon"},
    {"the key of a layout held in a local", "",
     R"(V::V() { const auto bar = ui::Layout::of(common::Constants::UIC_DOC(), u"bar"); make(bar.key(u"view")); })",
     R"(<doc><bar view="art.Bar"/></doc>)", "", "Doc.xml bar"},
    {"the key of a helper's layout for a ternary's names", "",
     R"(namespace { ui::Layout part(const char16_t* name) { return ui::Layout::of(Constants::UIC_DOC(), name); } }
        V::V(bool left) { const auto flag = part(left ? u"leftFlag" : u"rightFlag"); make(flag.key(u"view")); })",
     R"(<doc><leftFlag view="art.Flag"/><rightFlag view="art.Flag"/></doc>)", "", "Doc.xml rightFlag"},
    {"the key of a template helper's layout, its entry a parameter", "",
     R"(namespace { template <class T> rt::Ref<T> viewOf(const char16_t* entry) {
            return make<T>(ui::Layout::of(common::Constants::UIC_DOC(), entry).key(u"view")); } }
        rt::Ref<rt::Sprite> map() { return viewOf<rt::Sprite>(u"worldMap"); })",
     R"(<doc><worldMap view="art.Map"/></doc>)", "", "Doc.xml worldMap"},
    {"the key of a member layout given a parameter's entry", "",
     R"(V::V(const rt::String& skin) : _config(ui::Layout(Constants::UIC_DOC())) { make(_config.entry(skin).key(u"view")); }
        void W::w() { add(rt::make<V>(u"arrow")); })",
     R"(<doc><arrow view="art.Arrow"/></doc>)", "", "Doc.xml arrow"},
    {"the key of a layout handed to a helper", "",
     R"(namespace { rt::String text(const char16_t* name) { return ui::Layout::of(Constants::UIC_DOC(), u"movie").key(name); } }
        V::V() { make(text(u"view")); show(text(u"caption")); })",
     R"(<doc><movie view="art.Movie" caption="1"/></doc>)", "", "Doc.xml movie"},
    {"the keys of entries named by a prefix and a number", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"pay");
         for (int i = 1; i <= 2; ++i) { const auto entry = layout.entry(u"cash" + num(i)); make(entry.key(u"view")); } })",
     R"(<doc><pay><cash1 view="art.Cash"/><cash2 view="art.Cash"/></pay></doc>)", "", "Doc.xml pay/cash*"},
    {"a raw element's attribute from a helper", "",
     R"(namespace { rt::Ref<rt::XML> element(const char16_t* name) {
            const auto& doc = Constants::UIC_DOC();
            auto list = doc ? doc->elements(name) : nullptr;
            return list && !list->empty() ? list->at(0) : nullptr; }
        rt::Ref<rt::MovieClip> part(const char16_t* name) {
            const auto node = element(name);
            return node ? make(node->attribute(u"view")) : nullptr; } }
        void V::init() { _waves = part(u"waves"); })",
     R"(<doc><waves view="art.Waves"/><sky/></doc>)", "", "Doc.xml waves"},
    {"the raw elements handed to a constructor by another file",
     R"(class Item { public: explicit Item(const rt::Ref<rt::XML>& node); };)",
     R"(Item::Item(const rt::Ref<rt::XML>& node) { make(node->attribute(u"view")); }
        void Info::fill() { const auto list = Constants::UIC_DOC()->elements(u"buildings"); _items = list->at(0)->elements();
          for (std::size_t i = 0; i < _items->length(); ++i) add(rt::make<Item>(_items->at(i))); })",
     R"(<doc><buildings><building view="art.Dock"/><building view="art.Inn"/></buildings></doc>)", "", "Doc.xml buildings/*"},
    {"a style's member by the window parts' key", "",
     R"(V::V() { const rt::Value style = common::style(u"panel");
         _back = skin(WindowParts::key(WindowParts::key(style, u"backimg"), u"view")); })",
     "<doc/>", R"(<components><component id="panel" style='{"backimg": {"view": "art.Back"}}'/></components>)",
     "Component.xml panel/backimg/view"},
    {"a style's member got from a style given a constructor's parameter", "",
     R"(namespace { rt::Ref<rt::SimpleButton> button(const rt::Ref<rt::DynObject>& style, const char16_t* key) {
            auto entry = style ? style->get(key).as<rt::DynObject>() : nullptr;
            return make(entry ? entry->get(u"view") : rt::Value(rt::undefined)); } }
        Pager::Pager(const rt::String& styleName) {
            auto style = common::CommonNew::config()->getStyle(styleName).as<rt::DynObject>();
            _prev = button(style, u"prevBtn"); }
        void Tab::build() { add(rt::make<ui::Pager>(u"pager")); })",
     "<doc/>", R"(<components><component id="pager" style='{"prevBtn": {"view": "art.Prev"}}'/></components>)",
     "Component.xml pager/prevBtn/view"},
    {"a fallback built from its element", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"board"); layout.build(*this, *this);
         if (ui::Layout::missing(bgimg)) bgimg = rt::make<rt::Sprite>(); }
        RT_DEFINE_CLASS(V, "V") { c.var(u"bgimg", &V::bgimg); })",
     R"(<doc><board><displayObject name="bgimg" view="art.Board"/></board></doc>)", "", "Doc.xml board/bgimg"},
    {"a field build leaves to a stand-in", R"(class V { rt::Ref<rt::DisplayObject> bgline; };)",
     R"(RT_DEFINE_CLASS(V, "V") { c.var(u"bgline", &V::bgline); }
        V::V() { ui::Layout::of(Constants::UIC_DOC(), u"tab").build(*this, *this); })",
     R"(<doc><tab><displayObject name="bgline" view="art.Line"/></tab></doc>)", "", "Doc.xml tab/bgline"},
};

// The text without its views: every view="..." attribute, <view>...</view> element and "view"
// member.
std::string withoutViews(const std::string& text) {
    // The attribute goes with the space before it, so `<icon view="art.Icon"/>` becomes `<icon/>`.
    // The JSON member goes with the comma after it, so `{"backimg": {"view": "art.Back"}}` becomes
    // `{"backimg": {}}`. The document has to stay readable, or the scan would fail for its form
    // and not for the view taken out. The pattern knows double quotes alone, and a new fixture
    // must keep to them.
    static const std::regex views(R"re(\s+view="[^"]*"|<view>[^<]*</view>|"view"\s*:\s*"[^"]*"\s*,?\s*)re");
    return std::regex_replace(text, views, "");
}

// Builds what the scan reads from one row. The symbol set is passed in so that the same row can be
// scanned with its symbols known and with none known.
Corpus fixture(const ScanCase& c, const std::set<std::string>& symbols) {
    Corpus corpus;
    corpus.sources.push_back(sourceOf("src/game/module/V.cpp", c.header, c.source));
    // Ties the constant in the fixtures' sources to the document's name. The name carries no
    // extension here, though the parts are written "Doc.xml".
    corpus.slots = {{"UIC_DOC", "Doc"}};
    // Copied into a string that the function below keeps for itself, so the layout it answers with
    // does not hang on the row's pointer.
    const std::string layout = c.layout;
    // Another document's name gives an empty text, so a scan that resolved the slot wrongly would
    // not find the row's elements.
    corpus.layoutText = [layout](const std::string& document) { return document == "Doc" ? layout : std::string(); };
    corpus.components = c.styles;
    // Captures the set by value, because the caller may pass a temporary, as `fixture(c, {})`
    // does, that is gone before the scan asks.
    corpus.defined = [symbols](const std::string& name) { return symbols.count(name) > 0; };
    return corpus;
}

// Holds the symbols the rows above use. A row with a new art name has to add it here, or its first
// scan reports the symbol as undefined.
const std::set<std::string> kFixtureSymbols = {"art.Icon", "art.Bar",  "art.Flag",  "art.Map",  "art.Arrow", "art.Movie",
                                               "art.Cash", "art.Waves", "art.Dock", "art.Inn",  "art.Back",  "art.Prev",
                                               "art.Board", "art.Line"};

// Holds no state of its own; it gives the test below its parameter type, so each row runs as a
// separate test.
class ScannerTest : public ::testing::TestWithParam<ScanCase> {};

// Scans one row three times: as written, with its views taken out, and as written again but with
// no symbol defined. The first scan shows that the form is followed without a false finding. The
// other two show that the same part is named when its art is gone or unknown, so a scan that
// skipped the form could not pass.
TEST_P(ScannerTest, FindsTheViewItReadsAndNamesItsPartWhenItIsGone) {
    const ScanCase& c = GetParam();
    {
        const Corpus corpus = fixture(c, kFixtureSymbols);
        Checker checker(corpus);
        checker.run();
        EXPECT_TRUE(checker.findings().empty()) << describe(checker.findings());
        // An empty list of findings would also come from a scan that overlooked the read, so the
        // part must have been seen as well.
        EXPECT_TRUE(checker.seen().count(c.part)) << "not seen: " << c.part;
    }
    // Copies the row's pointers and not their texts; the layout and styles are then pointed
    // elsewhere, and the shared row stays as it is.
    ScanCase without = c;
    // Named locals, since the row copy keeps bare pointers into them and they must last until the
    // fixture has been built from it.
    const std::string layout = withoutViews(c.layout), styles = withoutViews(c.styles);
    without.layout = layout.c_str();
    without.styles = styles.c_str();
    const Corpus corpus = fixture(without, kFixtureSymbols);
    Checker checker(corpus);
    checker.run();
    const auto& found = checker.findings();
    // Looks for one finding that contains the part and accepts others beside it, as taking out
    // every view can leave more than one element without art.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Finding& f) { return f.part.find(c.part) != std::string::npos; }))
        << "without its view: " << describe(found);
    // And a view naming a symbol no catalogue defines.
    const Corpus unknown = fixture(c, {});
    // With the empty set no name is defined, so the views are present and read but lead to no
    // symbol.
    Checker art(unknown);
    art.run();
    // Both conditions must hold for the same finding: the right part with another complaint, or
    // this complaint about another part, does not count.
    EXPECT_TRUE(std::any_of(art.findings().begin(), art.findings().end(), [&](const Finding& f) {
        return f.part.find(c.part) != std::string::npos && f.what.find("no catalogue defines") != std::string::npos;
    })) << describe(art.findings());
}

INSTANTIATE_TEST_SUITE_P(Forms, ScannerTest, ::testing::ValuesIn(kScanCases), [](const ::testing::TestParamInfo<ScanCase>& info) {
    std::string name;
    // GoogleTest rejects spaces and punctuation in a parameter's name, so "an entry's key" becomes
    // "anentryskey". The cast is needed because isalnum is undefined for a negative char.
    for (const char* p = info.param.form; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// What the scan fails on besides a missing view.
TEST(ScannerEdgesTest, FailsOnAStandInOfAMissingElementAndAReadItCannotFollow) {
    struct Edge {
        const char* what;
        const char* header;
        const char* source;
        const char* layout;
        const char* part;     // the finding's part
        const char* finding;  // a word of its text
    };
    // The first row has the source of the last form above but an empty document, so the element
    // itself is gone and not just its view. The other two rows have the part "?", since a read
    // that cannot be followed leads to no element that could be named.
    const Edge edges[] = {
        {"a stand-in whose whole element is missing", R"(class V { rt::Ref<rt::DisplayObject> bgline; };)",
         R"(RT_DEFINE_CLASS(V, "V") { c.var(u"bgline", &V::bgline); }
            V::V() { ui::Layout::of(Constants::UIC_DOC(), u"tab").build(*this, *this); })",
         "<doc/>", "Doc.xml tab/bgline", "stand-in"},
        {"a view read in a form the scan does not know", "", R"(V::V() { make(lookUp(table, {u"view"})); })", "<doc/>", "?",
         "cannot tell"},
        {"a layout the scan cannot follow", "", R"(V::V() { make(layoutFrom(server).key(u"view")); })", "<doc/>", "?",
         "cannot tell"},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        // Reuses the form's fixture with no styles, so these rows differ from the ones above in
        // their contents and not in how they are scanned.
        const ScanCase c{e.what, e.header, e.source, e.layout, "", e.part};
        const Corpus corpus = fixture(c, kFixtureSymbols);
        Checker checker(corpus);
        checker.run();
        const auto& found = checker.findings();
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Finding& f) {
            // The part is compared whole here, unlike in the test of the forms, so that "?" is not
            // matched inside some longer name.
            return f.part == e.part && f.what.find(e.finding) != std::string::npos;
        })) << describe(found);
    }
}

// A symbol of a per-language library counts where every language's copy defines it.
TEST(ScannerEdgesTest, APerLanguageSymbolCountsOnlyWhereEveryLanguageDefinesIt) {
    // Makes a catalogue's lookup from a list of names. The returned function owns its copy of the
    // list, as the parameter ends with the call.
    auto of = [](std::set<std::string> names) {
        return [names](const std::string& n) { return names.count(n) > 0; };
    };
    // The path tells whether a library belongs to a language. font.EnOnly is the telling case:
    // English has it in MainUI1.swf and Chinese in Other.swf, so both languages define it
    // somewhere, yet it must not count because the Chinese copy of MainUI1.swf lacks it.
    // skin.Shared lies outside the language folders, and one definition is enough.
    const std::vector<Catalogue> catalogues = {
        {"assets/swf/UI.swf", of({"skin.Shared"})},
        {"assets/language/en/swf/MainUI1.swf", of({"font.Both", "font.EnOnly"})},
        {"assets/language/zh_cn/swf/MainUI1.swf", of({"font.Both"})},
        {"assets/language/zh_cn/swf/Other.swf", of({"font.EnOnly"})},
    };
    const std::vector<std::string> languages = {"en", "zh_cn"};
    const std::pair<const char*, bool> rows[] = {
        {"skin.Shared", true}, {"font.Both", true}, {"font.EnOnly", false}, {"font.None", false}};
    // font.None is in no catalogue and must come out false, which keeps "no copy lacks it" from
    // passing for "defined".
    for (const auto& [name, counts] : rows) EXPECT_EQ(definedBy(catalogues, languages, name), counts) << name;
}

}  // namespace

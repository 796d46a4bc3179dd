// The style table content/assets/xml/UIConfigs/Component.xml against the start-up libraries:
// every style key that names a symbol creates, once the boot's libraries are defined, the kind
// its consumer requires, and every key that names a style names one.
//
// The consumers' rules: button and tab styles name at least an up and an over skin (a check box
// also an icon), any display object each; a scroll bar's track is a sprite or clip and its thumb
// a nested button style; a tip style's background (the style gives bgWidth and bgHeight) is a
// bitmap, any other style's background (an alert's, a window's) a sprite or clip; a background
// or bg object's data is a bitmap; close, previous and next buttons are buttons; a pager's number
// background and a tab bar's skin are display objects; a panel's title plate and body picture
// (topTitle, backimg) are sprites or clips.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "game/utils/Initialization.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using Styles = std::map<rt::String, rt::Ref<rt::DynObject>>;

enum class Need { Display, Container, Bitmap, Button };

const char* needName(Need n) {
    switch (n) {
        case Need::Display: return "a display object";
        case Need::Container: return "a sprite or movie clip";
        case Need::Bitmap: return "a bitmap";
        case Need::Button: return "a button";
    }
    return "";
}

// Checks styles and collects each fault as "style.key: what".
class StyleCheck {
public:
    explicit StyleCheck(const Styles& styles) : styles_(styles) {}

    std::vector<std::string> run() {
        for (const auto& [id, style] : styles_) check(id.toUtf8(), style);
        return faults_;
    }

private:
    void fault(const std::string& where, const std::string& what) { faults_.push_back(where + ": " + what); }

    void symbol(const std::string& where, const rt::Value& value, Need need) {
        const rt::String name = value.isString() ? rt::toString(value) : rt::String();
        if (name.isEmpty()) return fault(where, "no symbol name");
        auto made = game::utils::Initialization::getInstance(name);
        const bool ok = need == Need::Display     ? bool(rt::as<rt::DisplayObject>(made))
                        : need == Need::Container ? bool(rt::as<rt::Sprite>(made))
                        : need == Need::Bitmap    ? bool(rt::as<rt::BitmapData>(made))
                                                  : bool(rt::as<rt::SimpleButton>(made));
        if (!ok) fault(where, name.toUtf8() + (made ? " is not " + std::string(needName(need)) : " creates nothing"));
    }

    // An object key ({"view": name, "property": ...} or {"data": name, "x": ...}).
    void member(const std::string& where, const rt::Value& value, const char16_t* key, Need need) {
        auto object = value.as<rt::DynObject>();
        if (!object) return fault(where, "not an object");
        symbol(where + "." + rt::String(key).toUtf8(), object->get(key), need);
    }

    void buttonStyle(const std::string& where, const rt::Ref<rt::DynObject>& style) {
        for (const char16_t* key : {u"upSkin", u"overSkin"})
            if (!style->hasOwn(key)) fault(where + "." + rt::String(key).toUtf8(), "missing");
    }

    void styleId(const std::string& where, const rt::Value& value, bool button) {
        auto it = value.isString() ? styles_.find(rt::toString(value)) : styles_.end();
        if (it == styles_.end()) return fault(where, "names no style");
        if (button) buttonStyle(where + " (" + it->first.toUtf8() + ")", it->second);
    }

    // button: a button style whatever keys it has.
    void check(const std::string& id, const rt::Ref<rt::DynObject>& style, bool button = false) {
        bool states = button;
        for (const rt::String& key : style->keys()) {
            const std::string where = id + "." + key.toUtf8();
            const rt::Value value = style->get(key);
            if (key == u"upSkin" || key == u"overSkin" || key == u"downSkin" || key == u"disabledSkin" ||
                key == u"selectedSkin" || key == u"iconSkin") {
                states = true;
                symbol(where, value, Need::Display);
            } else if (key == u"track") {
                symbol(where, value, Need::Container);
            } else if (key == u"thumb") {
                auto nested = value.as<rt::DynObject>();
                if (!nested) {
                    fault(where, "not a button style");
                    continue;
                }
                check(where, nested, true);
            } else if (key == u"background" && value.isString()) {
                symbol(where, value, style->hasOwn(u"bgWidth") ? Need::Bitmap : Need::Container);
            } else if (key == u"background" || key == u"bg") {
                member(where, value, u"data", Need::Bitmap);
            } else if (key == u"closeBtn" || key == u"prevBtn" || key == u"nextBtn") {
                member(where, value, u"view", Need::Button);
            } else if (key == u"topTitle") {
                member(where, value, u"view", Need::Container);
            } else if (key == u"backimg") {
                member(where, value, u"view", Need::Container);
            } else if (key == u"numBg") {
                member(where, value, u"view", Need::Display);
            } else if (key == u"skin") {
                symbol(where, value, Need::Display);
            } else if (key == u"okBtnStyle" || key == u"defaultBtnStyle" || key == u"tabBtnStyle" ||
                       key == u"tabBtnStyle2" || key == u"tabBtnStyle3") {
                styleId(where, value, true);
            } else if (key == u"tabBtnBarStyle" || key == u"appTabBtnBarStyle") {
                styleId(where, value, false);
            }
        }
        if (states) buttonStyle(id, style);
        if (style->hasOwn(u"iconSkin") && !style->hasOwn(u"upSkin")) fault(id, "a check box without an up skin");
    }

    const Styles& styles_;
    std::vector<std::string> faults_;
};

Styles parseStyles(const std::string& componentXml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(componentXml.c_str()));
    Styles out;
    for (auto c : doc.document_element().children("component")) {
        auto style = rt::JSON::parse(std::string_view(c.attribute("style").value())).as<rt::DynObject>();
        EXPECT_TRUE(style) << c.attribute("id").value();
        if (style) out[rt::String::fromUtf8(c.attribute("id").value())] = style;
    }
    return out;
}

class ComponentSkinsTest : public SymbolFixture {};

TEST_F(ComponentSkinsTest, EveryStyleKeyNamingASymbolCreatesTheKindItsConsumerNeeds) {
    defineStartUpLibraries();
    const Styles styles =
        parseStyles(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Component.xml"));
    // The styles the game's code asks for by id.
    for (const char16_t* id : {u"toolTip1", u"alert3", u"button4", u"tipPanel", u"singleWindow", u"appSingleWindow",
                               u"tabWindow", u"singlePanel2", u"singlePanel"})
        EXPECT_TRUE(styles.count(id)) << rt::String(id).toUtf8();
    std::vector<std::string> faults = StyleCheck(styles).run();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

TEST_F(ComponentSkinsTest, TheCheckFindsEachKindOfFault) {
    defineSymbols(R"([{"name": "Clip", "kind": "MovieClip"}, {"name": "Bmp", "kind": "BitmapData", "size": [8, 8]},
                      {"name": "Btn", "kind": "SimpleButton"}])");
    struct Case {
        const char* style;
        const char* fault;  // "" for none
    } cases[] = {
        {R"({"upSkin": "Clip", "overSkin": "Btn", "downSkin": "Bmp"})", "s.downSkin: Bmp is not a display object"},
        {R"({"upSkin": "Clip"})", "s.overSkin: missing"},
        {R"({"iconSkin": "Clip", "upSkin": "Clip", "overSkin": "Nothing"})", "s.overSkin: Nothing creates nothing"},
        {R"({"background": "Bmp", "closeBtn": {"view": "Btn"}})", "s.background: Bmp is not a sprite or movie clip"},
        {R"({"background": "Clip", "bgWidth": 8, "bgHeight": 8})", "s.background: Clip is not a bitmap"},
        {R"({"background": {"data": "Clip", "x": 1}})", "s.background.data: Clip is not a bitmap"},
        {R"({"prevBtn": {"view": "Clip"}, "nextBtn": {"view": "Btn"}})", "s.prevBtn.view: Clip is not a button"},
        {R"({"track": "Clip", "thumb": {"upSkin": "Clip"}})", "s.thumb.overSkin: missing"},
        {R"({"okBtnStyle": "none"})", "s.okBtnStyle: names no style"},
        {R"({"okBtnStyle": "plain"})", "s.okBtnStyle (plain).upSkin: missing"},
        {R"({"background": "Clip", "okBtnStyle": "b", "numBg": {"view": "Bmp2"}})", "s.numBg.view: Bmp2 creates nothing"},
        {R"({"background": "Clip", "okBtnStyle": "b", "skin": "Clip", "track": "Clip"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Styles styles;
        styles[u"s"] = rt::JSON::parse(std::string_view(c.style)).as<rt::DynObject>();
        styles[u"b"] = rt::JSON::parse(std::string_view(R"({"upSkin": "Clip", "overSkin": "Clip"})")).as<rt::DynObject>();
        styles[u"plain"] = rt::JSON::parse(std::string_view(R"({"overSkin": "Clip"})")).as<rt::DynObject>();
        std::vector<std::string> faults = StyleCheck(styles).run();
        // The plain style's own missing up skin is not the case's.
        std::erase(faults, std::string("plain.upSkin: missing"));
        EXPECT_EQ(faults, std::string(c.fault).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault});
    }
}

}  // namespace

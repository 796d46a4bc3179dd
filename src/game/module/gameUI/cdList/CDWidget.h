#pragma once
// The skeleton every widget of the HUD's cool-down list shares: one line of text bound to one
// record of the model's CoolDownVO, a count-down on the shared one-second timer (keyed by the
// widget's short class name, so a second widget of a class gets no tick), and a clear button
// after the text that opens the clear-cool-down dialog. A widget class gives its texts and keys
// (Traits) and overrides what it does differently.
//
// The line: the title (with " tokens/total " when the record has a token maximum), then while
// time is left the time text "200400" and the clock, plain in the full style (_style3) at or
// above the record's bound_time and a link in _style2 below it, with the clear button and its
// price tip; once the time is out the finished text as a link and no clear button. The count
// runs on below 0 (the finished line) until a record without time comes.
//
// Layout: the element of the widget's node under "cdList" of the HUD document ("property" sets
// paddingLeft and numChild; its display objects are built into clearCDBtn, addTokenBtn,
// skillIcon; its button into clearToken), its "cdText" ("property", "style2") and
// "cdList/fullTime" ("style").
//
// Lifetime: the binding, the tick key and the clicks live with the widget. A record set to null
// counts as no time left; a record without queue entries sends ordinal 0 from the clear button.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singletons.h"

namespace game::module::gameUI::cdList {

// A widget class's LEFT_TIME: one int per class, 0 again after every registry reset.
template <class W>
struct LeftTimeOf {
    std::int32_t value = 0;
};
template <class W>
std::int32_t& leftTimeOf() {
    return rt::Singletons::instance<LeftTimeOf<W>>([] { return rt::make<LeftTimeOf<W>>(); })->value;
}

class CDWidget : public display::GameSprite {
    RT_CLASS(CDWidget, display::GameSprite)
public:
    // What a widget class is: its layout node, model property, feature view key, cool-down name
    // and text ids (title, between title and time, finished; tip and dialog titles, "" for the
    // title), the name its tip prices by, the type announcing its seconds on "main" ("" none).
    struct Traits {
        const char16_t* node;
        const char16_t* property;
        const char16_t* viewKey;
        const char16_t* cdName;
        const char16_t* title;
        const char16_t* between;
        const char16_t* finished;
        const char16_t* dialogTitle = u"";
        const char16_t* tipName = u"";
        const char16_t* announce = u"";
        // Token widgets: the purchase titles (bought at once, through the dialog) and the
        // token-restored notice's id (-1: none).
        const char16_t* tokenAutoTitle = u"";
        const char16_t* tokenDialogTitle = u"";
        std::int32_t noticeId = -1;
        // Whether the clear button opens the clear dialog.
        bool clears = true;
    };

    std::int32_t paddingLeft = 0;
    std::int32_t numChild = 1;
    rt::Value _style2 = rt::null;
    rt::Value _style3 = rt::null;
    rt::Ref<components::TextLink> cdText;
    rt::Ref<vo::main::CoolDownVO> _coolDown;
    rt::Ref<rt::DisplayObject> clearCDBtn;
    rt::Ref<rt::DisplayObject> clearToken;
    rt::Ref<rt::DisplayObject> addTokenBtn;
    rt::Ref<rt::DisplayObject> skillIcon;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    double _leftTime = 0;

    // The widget's feature gate (taken out of its parent while its key is locked), made once the
    // widget is held; its owner keeps it.
    rt::Ref<feature::FeatureBasic> gate();
    // The feature state of the widget's view key (HIDE for a key without one).
    virtual std::uint32_t getFeatureState() const;
    // The shared timer's key: the short class name.
    rt::String getKey() const;
    const Traits& traits() const { return _traits; }
    // The bound setter of the widget's property.
    virtual void update(const rt::Value& value);
    // A style attribute's JSON (null when empty or not decodable); the skills rows read theirs too.
    static rt::Value parseStyle(const rt::String& text);

protected:
    explicit CDWidget(const Traits& traits);

    // The class-wide seconds left the feature screens read (null: the class has none).
    virtual std::int32_t* leftTimeSlot() { return nullptr; }
    // Whether a text click opens the window in every state.
    virtual bool opensAlways() const { return false; }
    virtual void openWindow() {}
    // The timer steps of update: the tick on or off, _leftTime (and LEFT_TIME) from the record.
    void timerSteps(const rt::Ref<vo::main::CoolDownSimpleVO>& record);
    virtual void onTick();
    virtual void review();
    void reviewSkeleton(const rt::String& between, bool linkBelowBound, bool clearButton);
    // Announces the seconds on "main" when the class does, then keeps them.
    void setLeftTime(double value);
    // The title with the record's token counts.
    rt::String titleLine(const rt::Ref<vo::main::CoolDownSimpleVO>& record) const;
    // Puts a button after the text.
    void placeAfterText(const rt::Ref<rt::DisplayObject>& button) const;
    void linkText();
    // Sets the text's style unless it is the one applied last.
    void applyStyle(const rt::Value& style);
    void clearCDTooltipBind();
    virtual void click_cdText(rt::MouseEvent& e);
    virtual void click_clearCDBtn(rt::MouseEvent& e);
    // Binds fn to another property of the model, for the widget's life.
    void bindAlso(const rt::String& property, std::function<void(const rt::Value&)> fn);
    // The record whose token counts the title shows.
    virtual rt::Ref<vo::main::CoolDownSimpleVO> countsRecord() const { return _coolDownSimpleVO; }
    // An attribute of the layout's "cdText" element.
    rt::String cdTextAttribute(const rt::String& name) const;
    // The layout element of the widget's node.
    const rt::Ref<rt::XML>& node() const { return _node; }

    void startup() override;
    void reset() override;

    rt::Connections _listeners;  // the clicks

private:
    void onTimer(rt::Event& e);
    void startTick();
    void stopTick();

    const Traits& _traits;
    rt::Ref<rt::XML> _node;
    bool _ticking = false;
    rt::String _tickKey;
    bool _shown = false;
    rt::Value _appliedStyle = rt::null;
    bool _styleApplied = false;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the count-down's tick, gone with the widget
};

}  // namespace game::module::gameUI::cdList

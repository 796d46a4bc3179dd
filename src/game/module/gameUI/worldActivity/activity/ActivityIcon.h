#pragma once
// What the timed icons of the HUD's activity column share. An icon watches one world-game
// property of the main model, builds its picture ("activity") and caption ("titleText") from its
// node of the HUD layout, counts the time left down on the shared one-second timer under its own
// key, writes the count under its caption (green from ten minutes, red below), glows at once
// while the pointer is over the picture and, when the time is up, hides and closes its world game.
// Each icon is a class of its own on this base and overrides only what differs from the rule:
//
//   class ArenaActivity : public ActivityIcon {
//       RT_CLASS(ArenaActivity, ActivityIcon)
//   public:
//       static inline double TIME_LEFT = NaN;      // class-wide, as every icon has its own
//       ArenaActivity();                            // ActivityIcon({node, property, category, key})
//   protected:
//       double& timeLeftStore() override { return TIME_LEFT; }
//   };
//   auto icon = ActivityIcon::make<ArenaActivity>();   // built, bound, first record read
//
// The time left is one rule for every icon: stop_time x 1000 - gap - serverTime. The icons that
// count locally (one second less a tick) count toward a deadline on the loop's monotonic clock
// instead, so missed ticks do not stretch the count.
//
// Lifetime: the binding, the picture's listeners and the timer key are the icon's; its
// destructor releases them.
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::activity {

class ActivityIcon : public rt::Sprite {
    RT_CLASS(ActivityIcon, rt::Sprite)
public:

    rt::Ref<rt::MovieClip> activity;
    rt::Ref<display::GameTextField> titleText;

    // Made with no arguments, then built, bound and given the property's current record.
    template <class T>
    static rt::Ref<T> make() {
        auto icon = rt::make<T>();
        icon->start();
        return icon;
    }

    virtual void show();
    virtual void hide();
    // A new record of the watched property (null: none); also run once when the icon starts.
    virtual void onWorldGameChange(const rt::Value& value);
    virtual void onTimer(rt::TimerEvent& e);

    // The time left of a record in ms: stop_time x 1000 - gap - serverTime.
    static double timeLeft(const vo::main::WorldGameVO& record);
    // "5ce44e" from ten minutes (600,000 ms) on, else "ff1e00".
    static rt::String countColor(double ms);
    // A server or table text made safe for markup.
    static rt::String escape(const rt::String& text);
    // A static table, or null while the static data cannot give it (not loaded yet, broken).
    static rt::Ref<utils::HashMap> staticTable(rt::Ref<utils::HashMap> (common::StaticData::*table)());

    const rt::String& key() const { return _kind.key; }
    const rt::String& category() const { return _kind.category; }

protected:
    struct Kind {
        rt::String layoutNode;
        rt::String property;
        rt::String category;
        rt::String key;
    };
    explicit ActivityIcon(Kind kind);

    // The layout, the picture's listeners, the binding and the first record; then started().
    void start();
    // What an icon does once built and bound (the rule: hide, then the current record).
    virtual void started();
    // onWorldGameChange with the property's current record.
    void readCurrent();
    // Whether the picture's listeners are added by start (the icons that add them on show
    // answer false).
    virtual bool listensAtStart() const { return true; }
    // Whether the icon is bound to its property (the popular icon follows the widget instead).
    virtual bool binds() const { return true; }
    // The class-wide time left of the icon's class.
    virtual double& timeLeftStore() = 0;
    double timeLeftValue() { return timeLeftStore(); }
    void setLeftTime(double value) { timeLeftStore() = value; }

    // The watched record (null without a model or record).
    rt::Ref<vo::main::WorldGameVO> record() const;
    // The record when it is of the icon's category.
    rt::Ref<vo::main::WorldGameVO> ownRecord() const;
    bool inHomeScene() const;

    // The tick under the icon's key: registered unless the key is held; released when held.
    void registerTimer();
    void releaseTimer();
    // The tick registered while the count has time left, else released.
    void followTime();
    // The record in value when it is of the icon's category with seconds left; otherwise the
    // icon hidden, its count 0, its tick released and null.
    rt::Ref<vo::main::WorldGameVO> runningRecord(const rt::Value& value);
    bool timerHeld() const;
    // Hides, releases the tick and closes the world game of the icon's category.
    void endGame();

    // The first caption line, a line break and the time in its colour.
    void writeCount(const rt::String& firstLine, double ms);
    // The picture's tool tip (and the caption's, when caption is true).
    void setTip(const rt::String& text, bool caption);

    // The local count: a deadline ms from now on the loop's monotonic clock, and what is left.
    void startDeadline(double ms);
    double deadlineLeft() const;

    // The rule's visibility gate and caption, as the icons differ in them: the feature shown
    // (none: 0), the four operation events' largest-time test, the caption's first line (the
    // calendar entry's title).
    virtual std::uint32_t feature() const { return 0; }
    virtual bool gateMaxTime() const { return false; }
    virtual rt::String firstLine(const vo::main::WorldGameVO& record) const;
    // The tip each tick sets while the time runs (the record has its info): the introduction.
    virtual void runningTip(const vo::main::WorldGameVO& record);

    // The click, hover and out handlers on the picture; the glow is the rule's.
    virtual void mouseClickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    // Adds the three handlers to the picture, once however often it is called.
    void addEvent();

    Kind _kind;
    rt::Ref<vo::main::MainVO> _main;
    rt::Connections _listeners;

private:
    double _deadline = 0;
    bool _listening = false;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

inline constexpr double kNoTimeYet = std::numeric_limits<double>::quiet_NaN();

}  // namespace game::module::gameUI::worldActivity::activity

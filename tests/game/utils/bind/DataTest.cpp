/*
 * Checks that models announce a change of value as an event, and that bindings carry those events
 * on to setters or to properties of other objects. A model's setter hands a public name and a
 * backing field name to valueChanged, which stores the value and dispatches a change event unless
 * old and new are loosely equal. Bindings listen for that event on their host and live in a
 * registry shared by the whole process, so tests reset it with allUnbind where numbering or
 * leftovers matter. The small classes in datatest supply hosts, targets and a view that owns its
 * bindings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/bind/BindUtils.h"
#include "game/utils/bind/Bindings.h"
#include "game/utils/bind/Data.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "rt/DynObject.h"
#include "rt/EventDispatcher.h"
#include "rt/Sprite.h"

namespace datatest {

using game::utils::bind::Data;

// A model with public-table backing fields, reached by the base getProperty/setProperty.
class FleetModel : public Data {
    RT_CLASS(FleetModel, Data)
public:
    rt::Value info() const { return _info; }
    // The first name is the one the event carries and bindings match; the second is the field that
    // valueChanged reads and writes through getProperty and setProperty.
    void setInfo(const rt::Value& v) { valueChanged(u"info", u"_info", v); }
    std::int32_t level() const { return _level; }
    void setLevel(std::int32_t v) { valueChanged(u"level", u"_level", rt::Value(v)); }
    // Stores under a level given as any value, the way a reply field arrives.
    void setLevelValue(const rt::Value& v) { valueChanged(u"level", u"_level", v); }
    // No field called _missing is registered, so valueChanged cannot reach it and throws a
    // ReferenceError.
    void setBroken(const rt::Value& v) { valueChanged(u"broken", u"_missing", v); }

private:
    rt::Value _info = rt::null;
    std::int32_t _level = 0;
};

RT_DEFINE_CLASS(FleetModel, "datatest.FleetModel") {
    // These hidden entries are what make the fields reachable by name. Without them the setters
    // would fail as setBroken does.
    c.hiddenVar(u"_info", &FleetModel::_info)
        .hiddenVar(u"_level", &FleetModel::_level)
        .accessor(u"info", &FleetModel::info, &FleetModel::setInfo)
        .accessor(u"level", &FleetModel::level, &FleetModel::setLevel)
        .constructible();
}

// A model whose backing field is not in its table: it overrides getProperty/setProperty.
class CoolDown : public Data {
    RT_CLASS(CoolDown, Data)
public:
    double time() const { return _time; }
    void setTime(double v) { valueChanged(u"time", u"_time", rt::Value(v)); }

protected:
    // valueChanged gets the old value here and stores the new one through setProperty below, so
    // the two overrides must know the same field names. Other names go on to the base.
    rt::Value getProperty(const rt::String& name) override {
        return name == u"_time" ? rt::Value(_time) : Data::getProperty(name);
    }
    void setProperty(const rt::String& name, const rt::Value& v) override {
        if (name == u"_time") _time = rt::toNumber(v);
        else Data::setProperty(name, v);
    }

private:
    double _time = 0;
};

RT_DEFINE_CLASS(CoolDown, "datatest.CoolDown") {
    // Just the accessor is registered; _time stays out of the table, so storage depends on the two
    // overrides.
    c.accessor(u"time", &CoolDown::time, &CoolDown::setTime);
}

// A plain target of property bindings.
class Label : public rt::Object {
    RT_CLASS(Label, rt::Object)
public:
    rt::String text;
};
RT_DEFINE_CLASS(Label, "datatest.Label") { c.var(u"text", &Label::text); }

class Crew;

// The one-line forms. Crew is incomplete here, as a forward-declared class is in a header.
class Ship : public Data {
    RT_CLASS(Ship, Data)
public:
    // One line stands for a getter info(), a setter info(v) and a hidden field _info. The last
    // argument is the initial value; crew leaves it out and starts null.
    GAME_BINDABLE(rt::Value, info, rt::null);
    GAME_BINDABLE(std::int32_t, level, 1);
    GAME_BINDABLE(rt::Ref<Crew>, crew);
    rt::String name;
};

class Crew : public rt::Object {
    RT_CLASS(Crew, rt::Object)
};
RT_DEFINE_CLASS(Crew, "datatest.Crew") { c.constructible(); }

RT_DEFINE_CLASS(Ship, "datatest.Ship") {
    // The macros carry on the call chain begun by var, which is why no dot stands before them.
    // Their order is the order in which members() lists the accessors.
    c.var(u"name", &Ship::name) GAME_REGISTER_BINDABLE(info) GAME_REGISTER_BINDABLE(level) GAME_REGISTER_BINDABLE(crew)
        .constructible();
}

// A model with a signal beyond its members, and a dynamic one.
class Arena : public Data {
    RT_CLASS(Arena, Data)
public:
    // Adds one name to what the base accepts. Dropping the base call would make the class's
    // ordinary members unbindable.
    bool announces(const rt::String& name) const override { return name == u"arenaUpdate" || Data::announces(name); }
};
RT_DEFINE_CLASS(Arena, "datatest.Arena") { c.constructible(); }

class Loose : public Data {
    RT_CLASS(Loose, Data)
};
// A dynamic class can take names it never declared, so a binding to any name on it is accepted.
RT_DEFINE_CLASS(Loose, "datatest.Loose") { c.dynamic().constructible(); }

// A view whose setters write into its own state, so a call after it is gone is a use after free.
class LevelView : public rt::Sprite {
    RT_CLASS(LevelView, rt::Sprite)
public:
    // The seen list is borrowed, not owned, and must outlive the view. The fixture keeps it as a
    // member for that reason.
    LevelView(const rt::Ref<FleetModel>& model, std::vector<std::string>* seen) : _seen(seen) {
        // The lambda holds a bare this, so the binding must end no later than the view does.
        // Creating it through _bindings ties it to the view's lifetime; _levelBind is merely a
        // second reference to it.
        _levelBind = _bindings.setter(model, u"level", [this](const rt::Value& v) { show(v); });
        _bindings.setter(model, u"info", this, &LevelView::redraw);
    }
    void show(const rt::Value& v) {
        _text = "level " + rt::toString(v).toUtf8();
        _seen->push_back(_text);
    }
    // Prints the text left by the last show, so "redraw level 3" proves that the level setter ran
    // earlier.
    void redraw() { _seen->push_back("redraw " + _text); }
    rt::Ref<game::utils::bind::BindUtils> _levelBind;
    game::utils::bind::Bindings _bindings;

private:
    std::vector<std::string>* _seen;
    std::string _text;
};
RT_DEFINE_CLASS(LevelView, "datatest.LevelView") {}

}  // namespace datatest

namespace {

using datatest::FleetModel;
using game::utils::bind::BindUtils;
using game::utils::bind::DataChangeEvent;
using rt::String;
using rt::Value;

// Records every change event of a model.
struct Recorder {
    std::vector<rt::Ref<rt::Event>> events;
    rt::ListenerId id;
    void attach(rt::EventDispatcher& d) {
        // The listener gets the event by reference for the length of the dispatch, so a clone is
        // kept for later checks. It also captures this: the Recorder must stay in place while the
        // dispatcher can still send.
        id = d.addEventListener(DataChangeEvent::CHANGE, [this](rt::Event& e) { events.push_back(e.clone()); });
    }
    // Throws std::out_of_range for a missing event and std::bad_cast for one that is not a
    // DataChangeEvent, so a wrong event fails the test instead of being misread.
    const DataChangeEvent& at(std::size_t i) const { return dynamic_cast<const DataChangeEvent&>(*events.at(i)); }
};

struct BindingFixture : ::testing::Test {
    rt::Ref<FleetModel> model = rt::make<FleetModel>();
    std::vector<String> calls;
    // The setter logs "who=value" into calls. It keeps the pointer who as given, so pass string
    // literals, and it must not run after the fixture is gone.
    BindUtils::Setter record(const char16_t* who) {
        return [this, who](const Value& v) { calls.push_back(String(who) + u"=" + rt::toString(v)); };
    }
};

// held is set before a Recorder is attached, assigned after it; announced tells whether that
// second assignment sends an event.
struct AssignCase {
    Value held, assigned;
    bool announced;
};

std::vector<AssignCase> assignCases() {
    // One object on both sides of a row is the same value, while the next row's fresh object
    // differs by identity although both are empty.
    auto shared = rt::make<rt::DynObject>();
    return {
        {Value(shared), Value(shared), false},
        {Value(shared), Value(rt::make<rt::DynObject>()), true},
        {Value(5), Value(5), false},
        {Value(5), Value(u"5"), false},      // loose equality
        {Value(rt::null), Value(), false},   // undefined counts as null
        {Value(), Value(rt::null), false},
        {Value(0), Value(false), false},
        {Value(u"a"), Value(u"b"), true},
        {Value(1), Value(), true},           // announced as undefined, not null
    };
}

TEST(Data, AssigningTheHeldValueAnnouncesNothing) {
    for (const auto& c : assignCases()) {
        SCOPED_TRACE(rt::toString(c.held).toUtf8() + " <- " + rt::toString(c.assigned).toUtf8());
        auto m = rt::make<FleetModel>();
        // Done before the Recorder is attached, because moving from the initial null to the held
        // value may itself announce a change.
        m->setInfo(c.held);
        Recorder r;
        r.attach(*m);
        m->setInfo(c.assigned);
        EXPECT_EQ(r.events.size(), c.announced ? 1u : 0u);
        // The new value is stored in every case.
        EXPECT_TRUE(rt::strictEquals(m->info(), c.assigned));
    }
}

// Three assignments give two events: null to obj, then 0 to 3. Old values come from the field
// initialisers, and the text "3" is converted to the field's integer type before the comparison.
TEST(Data, AChangeCarriesNameOldAndNewValue) {
    auto m = rt::make<FleetModel>();
    Recorder r;
    r.attach(*m);
    auto obj = rt::make<rt::DynObject>();
    m->setInfo(Value(obj));
    m->setLevel(3);
    m->setLevelValue(Value(u"3"));  // converts to 3: nothing to announce
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.at(0).valueName, String(u"info"));
    EXPECT_TRUE(r.at(0).oldValue.isNull());
    EXPECT_EQ(r.at(0).newValue.as<rt::DynObject>(), obj);
    EXPECT_EQ(r.at(0).type(), String(u"change"));
    EXPECT_FALSE(r.at(0).bubbles());
    EXPECT_FALSE(r.at(0).cancelable());
    EXPECT_TRUE(rt::strictEquals(r.at(1).oldValue, Value(0)));
    EXPECT_TRUE(rt::strictEquals(r.at(1).newValue, Value(3)));
}

// The hand-written setter serves as the reference: both models go through the same rows and their
// events are compared with each other, not with the announced column.
TEST(Data, TheOneLineSetterAnnouncesAsValueChangedDoes) {
    for (const auto& c : assignCases()) {
        SCOPED_TRACE(rt::toString(c.held).toUtf8() + " <- " + rt::toString(c.assigned).toUtf8());
        auto byHand = rt::make<FleetModel>();
        auto declared = rt::make<datatest::Ship>();
        byHand->setInfo(c.held);
        declared->info(c.held);
        Recorder expected, got;
        expected.attach(*byHand);
        got.attach(*declared);
        byHand->setInfo(c.assigned);
        declared->info(c.assigned);
        EXPECT_TRUE(rt::strictEquals(declared->info(), c.assigned));
        ASSERT_EQ(got.events.size(), expected.events.size());
        // Both lists have the same length here, so an empty one means neither setter announced and
        // there is no event to index.
        if (got.events.empty()) continue;
        EXPECT_EQ(got.at(0).valueName, String(u"info"));
        EXPECT_TRUE(rt::strictEquals(got.at(0).oldValue, expected.at(0).oldValue));
        EXPECT_TRUE(rt::strictEquals(got.at(0).newValue, expected.at(0).newValue));
    }
}

TEST(Data, TheOneLineFormsRegisterTheAccessorAndItsHiddenField) {
    const rt::ClassInfo& info = datatest::Ship::staticClassInfo();
    std::vector<String> listed;
    // members() leaves hidden fields out, while findMember below still finds them by name.
    for (const rt::MemberInfo* m : info.members()) listed.push_back(m->name + u":" + m->typeName());
    // The types are spelled as in C++, hence datatest::Crew and not the registered name
    // datatest.Crew; a field of any value shows as *.
    EXPECT_EQ(listed, (std::vector<String>{u"name:String", u"info:*", u"level:int", u"crew:datatest::Crew"}));
    for (const char16_t* field : {u"_info", u"_level", u"_crew"}) {
        const rt::MemberInfo* m = info.findMember(field);
        ASSERT_TRUE(m) << String(field).toUtf8();
        EXPECT_TRUE(m->hidden);
    }

    auto ship = rt::make<datatest::Ship>();
    EXPECT_EQ(ship->level(), 1);  // the initialiser
    EXPECT_FALSE(ship->crew());
    Recorder r;
    r.attach(*ship);
    rt::setProperty(*ship, u"level", Value(u"4"));  // through the setter: converted, announced
    rt::setProperty(*ship, u"_level", Value(5));    // the field: stored silently
    EXPECT_EQ(ship->level(), 5);
    EXPECT_TRUE(rt::strictEquals(rt::getProperty(*ship, u"level"), Value(5)));
    auto crew = rt::make<datatest::Crew>();
    ship->crew(crew);
    // Assigning the crew already held is no change and adds no event.
    ship->crew(crew);
    // A Label is not a Crew, so the conversion throws before anything is stored or announced, and
    // the old crew stays.
    EXPECT_THROW(rt::setProperty(*ship, u"crew", Value(rt::make<datatest::Label>())), rt::TypeError);
    EXPECT_EQ(ship->crew(), crew);
    // The two events are level 1 to 4 and crew null to crew. The silent write to _level, the
    // repeated crew and the refused Label add none.
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.at(0).valueName, String(u"level"));
    EXPECT_TRUE(rt::strictEquals(r.at(0).oldValue, Value(1)));
    EXPECT_TRUE(rt::strictEquals(r.at(0).newValue, Value(4)));
    EXPECT_EQ(r.at(1).valueName, String(u"crew"));
    EXPECT_TRUE(r.at(1).oldValue.isNull());
    EXPECT_EQ(r.at(1).newValue.as<datatest::Crew>(), crew);
}

TEST(Data, OverriddenAccessorsAndUnreachableNames) {
    auto cd = rt::make<datatest::CoolDown>();
    Recorder r;
    r.attach(*cd);
    // The first call changes 0 to 2.5 and announces; the second finds 2.5 already there through
    // the overridden getProperty and stays quiet.
    cd->setTime(2.5);
    cd->setTime(2.5);
    EXPECT_EQ(cd->time(), 2.5);
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.at(0).valueName, String(u"time"));

    auto m = rt::make<FleetModel>();
    EXPECT_THROW(m->setBroken(Value(1)), rt::ReferenceError);
}

// Numbers are handed out across properties, so the level binding gets 3 although it is the first
// for level. The expected 1, 2, 3 need a registry whose count starts afresh.
TEST_F(BindingFixture, SetterBindingsRunInCreationOrderForTheirPropertyOnly) {
    auto first = BindUtils::bindSetter(record(u"first"), model, u"info");
    auto second = BindUtils::bindSetter(record(u"second"), model, u"info");
    auto other = BindUtils::bindSetter(record(u"level"), model, u"level");
    model->setInfo(Value(u"x"));
    EXPECT_EQ(calls, (std::vector<String>{u"first=x", u"second=x"}));
    EXPECT_EQ(first->_index, 1);
    EXPECT_EQ(second->_index, 2);
    EXPECT_EQ(other->_index, 3);
}

TEST_F(BindingFixture, IsDoFunCallsOnceAtCreationThenPerChange) {
    // The final true asks for one call at once with the current value, which is still null.
    auto b = BindUtils::bindSetter(record(u"f"), model, u"info", true);
    EXPECT_EQ(calls, (std::vector<String>{u"f=null"}));
    model->setInfo(Value(1));
    model->setInfo(Value(u"1"));  // not a change
    // The field now holds the text "1", stored without an event, and 2 differs from it, so the
    // setter runs again.
    model->setInfo(Value(2));
    EXPECT_EQ(calls, (std::vector<String>{u"f=null", u"f=1", u"f=2"}));
}

TEST_F(BindingFixture, UnboundBindingsAreSilentAndBindingTwiceCallsOnce) {
    auto b = BindUtils::bindSetter(record(u"f"), model, u"level");
    b->unbind();
    b->unbind();  // not registered: nothing
    model->setLevel(1);
    EXPECT_TRUE(calls.empty());
    // An unbound binding can be put back, and the second bind must not add a second listener, or
    // level 2 would be logged twice.
    b->bind();
    b->bind();
    model->setLevel(2);
    EXPECT_EQ(calls, (std::vector<String>{u"f=2"}));
}

// Unlike unbind, clear is final: a later bind, unbind or clear throws a TypeError instead of doing
// nothing.
TEST_F(BindingFixture, ClearEndsABindingForGood) {
    auto b = BindUtils::bindSetter(record(u"f"), model, u"level");
    b->clear();
    model->setLevel(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_THROW(b->bind(), rt::TypeError);
    EXPECT_THROW(b->unbind(), rt::TypeError);
    EXPECT_THROW(b->clear(), rt::TypeError);
    BindUtils::allUnbind();  // the cleared binding is no longer registered
}

// allUnbind clears the bindings rather than merely silencing them, so an old handle throws on
// bind, and the next binding made is number 1 again.
TEST_F(BindingFixture, AllUnbindSilencesEveryBindingAndRestartsNumbers) {
    auto a = BindUtils::bindSetter(record(u"a"), model, u"level");
    auto b = BindUtils::bindSetter(record(u"b"), model, u"info");
    BindUtils::allUnbind();
    model->setLevel(4);
    model->setInfo(Value(u"x"));
    EXPECT_TRUE(calls.empty());
    EXPECT_THROW(a->bind(), rt::TypeError);
    EXPECT_EQ(BindUtils::bindSetter(record(u"c"), model, u"level")->_index, 1);
}

TEST_F(BindingFixture, PropertyBindingKeepsTheTargetEqual) {
    auto label = rt::make<datatest::Label>();
    model->setLevel(7);
    // The level is an integer and the target a string, so the value is converted on its way: 7
    // arrives as "7".
    auto b = BindUtils::bindProperty(label, u"text", model, u"level", true);
    EXPECT_EQ(label->text, String(u"7"));
    model->setLevel(8);
    EXPECT_EQ(label->text, String(u"8"));

    auto later = rt::make<datatest::Label>();
    // The returned reference is dropped at once. The registry's own reference keeps the binding
    // working, as the change to 9 shows.
    BindUtils::bindProperty(later, u"text", model, u"level");
    EXPECT_TRUE(later->text.isNull());  // no apply-now: untouched until a change
    model->setLevel(9);
    EXPECT_EQ(later->text, String(u"9"));
}

TEST_F(BindingFixture, RefusalsAndNullHosts) {
    try {
        // The constructor is reachable but refuses a null first argument; bindings come from
        // bindSetter and bindProperty. The exact message is part of the check.
        BindUtils direct(nullptr, 1, model, u"info", record(u"f"), nullptr, u"");
        FAIL() << "constructed without the factory";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), String(u"该类不允许直接实例化"));
    }
    // With apply-now set, the setter would run during creation. The empty calls list below proves
    // that the null host is refused before that.
    EXPECT_THROW(BindUtils::bindSetter(record(u"f"), nullptr, u"info", true), rt::TypeError);
    EXPECT_THROW(BindUtils::bindSetter(record(u"f"), nullptr, u"info"), rt::TypeError);
    EXPECT_THROW(BindUtils::bindProperty(nullptr, u"text", model, u"level", true), rt::TypeError);
    EXPECT_TRUE(calls.empty());
    BindUtils::allUnbind();  // nothing half-made was registered
}

TEST_F(BindingFixture, HandlersMayEndBindingsWhileTheyRun) {
    // Filled in after creation because the handler needs the binding it belongs to. It dangles
    // once the handler has cleared that binding, so nothing may use it afterwards.
    BindUtils* self = nullptr;
    auto made = BindUtils::bindSetter([&](const Value& v) {
        calls.push_back(String(u"self=") + rt::toString(v));
        self->clear();
    }, model, u"level");
    self = made.get();
    made.reset();  // only the registry holds it now; its own handler drops that too
    // Here the handler empties the whole registry in the middle of a dispatch; the second info
    // change must then find nobody listening.
    auto all = BindUtils::bindSetter([&](const Value&) { BindUtils::allUnbind(); }, model, u"info");
    model->setLevel(1);
    model->setLevel(2);
    EXPECT_EQ(calls, (std::vector<String>{u"self=1"}));
    model->setInfo(Value(u"x"));
    model->setInfo(Value(u"y"));
    EXPECT_THROW(all->bind(), rt::TypeError);
}

TEST_F(BindingFixture, OtherChangeEventsOfTheHostAreIgnored) {
    auto b = BindUtils::bindSetter(record(u"f"), model, u"info");
    // Has the same event type but is not a DataChangeEvent, so it names no property and the
    // binding must pass it over.
    rt::Event plain(rt::Event::CHANGE);
    model->dispatchEvent(plain);
    // Names the bound property, yet 1 and "1" are loosely equal. The binding compares the values
    // itself instead of relying on the sender.
    DataChangeEvent same(u"info", Value(1), Value(u"1"));
    model->dispatchEvent(same);
    EXPECT_TRUE(calls.empty());
}

// ---- a view's bindings, owned ----

struct OwnedBindingFixture : ::testing::Test {
    // The registry outlives a single test, so leftovers are dropped and the next binding is number
    // 1.
    void SetUp() override { BindUtils::allUnbind(); }
    static BindUtils::Setter record() {
        return [](const Value&) {};
    }
    rt::Ref<FleetModel> model = rt::make<FleetModel>();
    std::vector<std::string> seen;
};

TEST_F(OwnedBindingFixture, ABoundViewDestroyedIsNeverCalledAgainAndLeavesTheRegistry) {
    auto view = rt::make<datatest::LevelView>(model, &seen);
    model->setLevel(3);
    model->setInfo(Value(u"x"));
    EXPECT_EQ(seen, (std::vector<std::string>{"level 3", "redraw level 3"}));
    view.reset();
    model->setLevel(4);
    model->setInfo(Value(u"y"));
    EXPECT_EQ(seen.size(), 2u) << "nothing reaches the destroyed view";
    // The view's two bindings took 1 and 2. Destroying it removes them but does not give their
    // numbers back.
    EXPECT_EQ(BindUtils::bindSetter(record(), model, u"level")->_index, 3) << "numbers run on";
    BindUtils::allUnbind();
}

TEST_F(OwnedBindingFixture, AViewDestroyedByAnEarlierSetterOfTheSameChangeIsSkipped) {
    rt::Ref<datatest::LevelView> victim;
    // Made before the view, so its setter comes first in the change. It destroys the view while
    // the view's own level setter is still waiting in the same dispatch.
    auto killer = BindUtils::bindSetter([&](const Value&) { victim.reset(); }, model, u"level");
    victim = rt::make<datatest::LevelView>(model, &seen);
    model->setLevel(5);  // the killer runs first; the view's setter is still due in this change
    EXPECT_TRUE(seen.empty());
    auto survivor = rt::make<datatest::LevelView>(model, &seen);
    // The killer runs again but finds victim already empty, so the survivor gets its call.
    model->setLevel(6);
    EXPECT_EQ(seen, (std::vector<std::string>{"level 6"}));
    // The killer captures the local victim by reference and the registry would keep it bound past
    // this test, so it has to be ended here.
    killer->clear();
}

TEST_F(OwnedBindingFixture, TheOwnerBindsUnbindsAndOutlivesAnAllUnbind) {
    auto view = rt::make<datatest::LevelView>(model, &seen);
    view->_bindings.unbind();  // hidden
    model->setLevel(1);
    view->_bindings.bind();  // shown again
    view->_bindings.bind();  // twice: still one call per change
    model->setLevel(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"level 2"}));
    // Unbinding and binding again leave the count alone: it is the two bindings the view created.
    EXPECT_EQ(view->_bindings.size(), 2u);
    BindUtils::allUnbind();  // the registry's reset clears them under the owner
    // A single cleared binding throws on unbind and bind. The owner must tolerate bindings cleared
    // behind its back, and must not revive them: seen stays at one entry.
    view->_bindings.unbind();
    view->_bindings.bind();
    model->setLevel(3);
    EXPECT_EQ(seen.size(), 1u);
    view->_bindings.clear();
    EXPECT_EQ(view->_bindings.size(), 0u);
    view.reset();  // and the owner's own clear finds nothing to do
}

// Names are checked when the binding is made, so a typo such as levle throws a ReferenceError at
// once instead of giving a binding that never fires.
TEST_F(OwnedBindingFixture, ABindingNamesWhatTheHostAnnounces) {
    struct Case {
        const char* what;
        rt::Ref<rt::EventDispatcher> host;
        const char16_t* name;
        bool bindable;
    };
    for (const Case& c : {Case{"a property", model, u"level", true},
                          Case{"a hidden field", model, u"_level", true},
                          Case{"a mistyped name", model, u"levle", false},
                          Case{"a signal of the class", rt::make<datatest::Arena>(), u"arenaUpdate", true},
                          Case{"another name on that class", rt::make<datatest::Arena>(), u"arenaUpdated", false},
                          Case{"any name on a dynamic host", rt::make<datatest::Loose>(), u"anything", true},
                          Case{"a plain dispatcher's non-member", rt::make<rt::EventDispatcher>(), u"level", false}}) {
        if (c.bindable) {
            EXPECT_NO_THROW(BindUtils::bindSetter(record(), c.host, c.name)) << c.what;
        } else {
            EXPECT_THROW(BindUtils::bindSetter(record(), c.host, c.name), rt::ReferenceError) << c.what;
            // Property bindings must refuse the same names, even though the target and its text
            // property are valid.
            EXPECT_THROW(BindUtils::bindProperty(rt::make<datatest::Label>(), u"text", c.host, c.name), rt::ReferenceError)
                << c.what;
        }
    }
    // The accepted bindings were made without keeping a handle, so the registry still holds them
    // and their hosts.
    BindUtils::allUnbind();
}

}  // namespace

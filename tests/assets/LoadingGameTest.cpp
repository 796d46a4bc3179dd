// The loading mini-game on the content's catalogue: its ticks (scripted random numbers, the
// manual clock), its strikes and its hammer (the input driver), and its lifetime on the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "assets/LoadingGame.h"
#include "assets/MouseMc.h"
#include "assets/Symbols.h"
#include "rt/InputDriver.h"
#include "rt/EventLoop.h"
#include "rt/Mouse.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Timer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TapPoint.h"

namespace {

using assets::LoadingGame;
using assets::MouseMc;
using assets::Symbols;

class LoadingGameTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // Scripted draws; none left: 0 (no rise, the shortest stay).
        LoadingGame::setRandom([this] {
            if (draws.empty()) return 0.0;
            const double r = draws.front();
            draws.pop_front();
            return r;
        });
        defineFile(testsupport::bundledContent() / "assets/swf/LoadingGame.swf", "LoadingGame");
        game = Symbols::create<LoadingGame>(u"LoadingGame");
        ASSERT_TRUE(game);
        game->setName(u"game");
        game->setX(100);
    }
    void TearDown() override {
        LoadingGame::setRandom(nullptr);
        SymbolFixture::TearDown();
    }
    rt::Stage& stage() { return *rt::Stage::getInstance(); }
    void start() { stage().addChild(game); }
    rt::Ref<MouseMc> hole(int i) { return Symbols::requireChild<MouseMc>(game, u"a" + rt::toString(i)); }
    // One tick; rise draws a hole (< 0: no rise is tried by the first draw).
    void tick(double hole = -1) {
        if (hole < 0) {
            draws.push_back(0.3);  // not above 0.3: no rise
        } else {
            draws.push_back(0.9);
            draws.push_back((hole + 0.5) / 11);
        }
        advance(LoadingGame::kTickMs);
    }
    std::vector<std::string> upNames() const {
        std::vector<std::string> names;
        for (const auto& f : game->showlist()) names.push_back(f->name().toUtf8());
        return names;
    }
    std::string scoreText() { return Symbols::requireChild<rt::TextField>(game, u"scoretxt")->text().toUtf8(); }

    std::deque<double> draws;
    rt::Ref<LoadingGame> game;
};

TEST_F(LoadingGameTest, TicksRaiseAndAgeTheFigures) {
    start();
    EXPECT_EQ(scoreText(), "0");
    // A rise draws its stay: 0.0 -> 2 ticks, 0.99 -> 4 ticks.
    draws = {0.9, 0.5 / 11, 0.99};
    advance(LoadingGame::kTickMs);
    EXPECT_EQ(upNames(), (std::vector<std::string>{"a0"}));
    EXPECT_EQ(hole(0)->showtimer(), 4);
    EXPECT_EQ(hole(0)->currentLabel().toUtf8(), "out");

    tick(3);  // a3 rises for 2 (no stay draw left: 0)
    EXPECT_EQ(upNames(), (std::vector<std::string>{"a0", "a3"}));
    tick(3);  // chosen hole already up: no rise, no second try
    EXPECT_EQ(upNames(), (std::vector<std::string>{"a0", "a3"}));
    EXPECT_EQ(hole(0)->showtimer(), 2);
    tick();  // a3 times out (2 ticks), a0 is aged once more
    EXPECT_EQ(upNames(), (std::vector<std::string>{"a0"}));
    EXPECT_FALSE(hole(3)->show());
    EXPECT_EQ(hole(3)->currentLabel().toUtf8(), "join");
    EXPECT_EQ(hole(0)->showtimer(), 1);
}

TEST_F(LoadingGameTest, TwoFiguresTimingOutOnOneTickBothGoDown) {
    start();
    draws = {0.9, 1.5 / 11, 0.4};  // a1 for 3 ticks
    advance(LoadingGame::kTickMs);
    tick(2);  // a2 for 2
    draws = {0.9, 4.5 / 11, 0.99};  // a4 for 4
    advance(LoadingGame::kTickMs);
    EXPECT_EQ(upNames(), (std::vector<std::string>{"a1", "a2", "a4"}));
    tick();  // a1 and a2 run out on this tick; a4 is aged once on it too
    EXPECT_EQ(upNames(), (std::vector<std::string>{"a4"}));
    EXPECT_EQ(hole(4)->showtimer(), 3);
    for (int i : {1, 2}) {
        EXPECT_FALSE(hole(i)->show()) << i;
        EXPECT_EQ(hole(i)->currentLabel().toUtf8(), "join") << i;
    }
}

TEST_F(LoadingGameTest, FiveUpMeansNoRise) {
    start();
    // A stay is at most 4 ticks, so play never has five up after a tick's ageing; a source
    // beyond its range (a stay of 6) reaches the guard.
    for (int i = 0; i < 5; ++i) draws.insert(draws.end(), {0.9, (i + 0.5) / 11, 4.0 / 3});
    for (int i = 0; i < 5; ++i) advance(LoadingGame::kTickMs);
    ASSERT_EQ(game->showlist().size(), 5u);
    draws = {0.9, 7.5 / 11};
    advance(LoadingGame::kTickMs);
    EXPECT_EQ(draws.size(), 2u) << "no rise is tried";
    EXPECT_FALSE(hole(7)->show());
    EXPECT_EQ(game->showlist().size(), 5u);
}

TEST_F(LoadingGameTest, StrikesScoreOnlyFiguresThatAreUp) {
    start();
    tick(5);
    auto& in = stage().input();
    in.clickOn(u"game.a5");
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(scoreText(), "1");
    EXPECT_TRUE(game->showlist().empty()) << "a struck figure leaves the list at once";
    EXPECT_EQ(hole(5)->currentLabel().toUtf8(), "hit");
    in.clickOn(u"game.a5");  // struck already
    in.clickOn(u"game.a2");  // at rest
    tick(7);
    tick();
    tick();  // a7 goes down
    in.clickOn(u"game.a7");
    in.click(5, 5);  // outside the field
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(scoreText(), "1");
    // The hammer struck each time it was on.
    auto hammer = Symbols::requireChild<rt::MovieClip>(game, u"hammer");
    EXPECT_FALSE(hammer->mouseEnabled());
    in.click(5, 5);
    EXPECT_TRUE(hammer->isPlaying()) << "a mouse-down outside the field strikes";
}

// The holes stand apart: a tap at a risen figure strikes that figure, whichever hole it is in.
TEST_F(LoadingGameTest, ATapAtEachRisenFigureStrikesIt) {
    start();
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        tick(i);
        ASSERT_EQ(upNames(), (std::vector<std::string>{"a" + std::to_string(i)}));
        testsupport::tapAt(stage().input(), *hole(i));
        EXPECT_EQ(game->score(), i + 1);
        EXPECT_EQ(hole(i)->currentLabel().toUtf8(), "hit");
    }
}

TEST_F(LoadingGameTest, TheHammerStandsInForThePointer) {
    ASSERT_FALSE(rt::Mouse::hidden());
    start();
    EXPECT_TRUE(game->hammerOn());
    EXPECT_TRUE(rt::Mouse::hidden());
    auto hammer = Symbols::requireChild<rt::MovieClip>(game, u"hammer");
    auto& in = stage().input();
    in.move(400, 300);
    pulses(1);
    EXPECT_EQ(hammer->x(), 300) << "at the pointer in the game's coordinates";
    EXPECT_TRUE(hammer->visible());

    struct Case {
        const char* side;
        double x, y;
        bool on;
    } cases[] = {{"up", 400, -5, true}, {"down", 400, 700, true}, {"right", 1200, 300, true}, {"left", 50, 300, false}};
    stage().setStageSize(1400, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        in.move(400, 300);
        EXPECT_TRUE(game->hammerOn()) << "entering the field switches it on";
        in.move(c.x, c.y);
        pulses(1);
        EXPECT_EQ(game->hammerOn(), c.on);
        EXPECT_EQ(rt::Mouse::hidden(), c.on);
        EXPECT_EQ(hammer->visible(), c.on);
    }
}

TEST_F(LoadingGameTest, RemovalEndsTheGameForGood) {
    start();
    tick(1);
    tick(2);
    stage().removeChild(game);
    EXPECT_FALSE(game->timer()) << "the timer is dropped";
    EXPECT_FALSE(rt::Mouse::hidden());
    EXPECT_FALSE(game->hammerOn());
    const auto up = upNames();
    tick(3);
    tick();
    tick();
    EXPECT_EQ(upNames(), up) << "no figure moves by game logic";
    EXPECT_FALSE(hole(3)->show());
    EXPECT_FALSE(stage().hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    start();  // nothing restarts it
    EXPECT_FALSE(game->timer());
    EXPECT_FALSE(rt::Mouse::hidden());
    EXPECT_FALSE(stage().hasEventListener(rt::MouseEvent::MOUSE_DOWN));
}

TEST_F(LoadingGameTest, AddedTwiceStartsOnceAndEachGameScoresFromZero) {
    start();
    tick(0);
    stage().input().clickOn(u"game.a0");
    ASSERT_EQ(scoreText(), "1");
    const auto timer = game->timer();
    game->dispatchEvent(rt::make<rt::Event>(rt::Event::ADDED_TO_STAGE));
    EXPECT_EQ(scoreText(), "1") << "the start ran once";
    EXPECT_EQ(game->timer(), timer);
    // A second addition (here, to a holder on the stage) does not start it again.
    auto holder = rt::make<rt::Sprite>();
    stage().addChild(holder);
    holder->addChild(game);
    EXPECT_EQ(scoreText(), "1");
    EXPECT_FALSE(game->timer()) << "moving it took it off the stage: released";

    auto second = Symbols::create<LoadingGame>(u"LoadingGame");
    EXPECT_EQ(second->score(), 0);
}

TEST_F(LoadingGameTest, AGameDestroyedOnTheStageLeavesNothingBehind) {
    // A simulated restart while the game runs: the stage, the loop and the game go together,
    // in whatever order; nothing of the game is left registered (the asan preset checks it).
    start();
    tick(4);
    std::weak_ptr<rt::Object> weak = game.shared();
    std::weak_ptr<rt::Object> timer = game->timer().shared();
    game = nullptr;
    rt::Singletons::reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(timer.expired());
    rt::EventLoop::installManual();
    advance(5 * LoadingGame::kTickMs);
    pulses(3);
}

// The rise's hole comes only from a0 to a10, whatever the source gives; a hole the field lacks
// means no rise.
class LoadingGameHolesTest : public SymbolFixture {
protected:
    void TearDown() override {
        LoadingGame::setRandom(nullptr);
        SymbolFixture::TearDown();
    }
};

TEST_F(LoadingGameHolesTest, TheRiseDrawsOnlyTheFixedHoles) {
    defineSymbols(R"([{"name": "LoadingGame", "kind": "Sprite", "code": true, "open": false, "children": [
                        {"name": "bg", "type": "MovieClip"}, {"name": "hammer", "type": "MovieClip"},
                        {"name": "scoretxt", "type": "TextField"}, {"name": "a0", "type": "MouseMc"},
                        {"name": "a10", "type": "MouseMc"}, {"name": "a11", "type": "MouseMc"}]},
                      {"name": "MouseMc", "kind": "MovieClip", "code": true, "open": false, "frames": 33,
                       "labels": {"out": 2, "hit": 10, "join": 25}, "scripts": {"1": "stop", "9": "stop", "24": "stop", "33": "stop"}}])");
    struct Case {
        const char* what;
        double r;
        const char* risen;  // "" for none
    } cases[] = {
        {"in range", 0.95, "a10"},
        {"one, past the range", 1.0, "a10"},
        {"far past it", 12.0, "a10"},
        {"below it", -3.0, "a0"},
        {"not a number", std::nan(""), "a0"},
        {"a hole the field lacks", 5.5 / 11, ""},
    };
    std::deque<double> draws;
    LoadingGame::setRandom([&draws] {
        if (draws.empty()) return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draws = {0.9, c.r};
        auto game = Symbols::create<LoadingGame>(u"LoadingGame");
        ASSERT_TRUE(game);
        rt::Stage::getInstance()->addChild(game);
        advance(LoadingGame::kTickMs);
        std::string risen;
        for (const auto& f : game->showlist()) risen += f->name().toUtf8();
        EXPECT_EQ(risen, c.risen);
        EXPECT_FALSE(Symbols::requireChild<MouseMc>(game, u"a11")->show()) << "a11 is never drawn";
        rt::Stage::getInstance()->removeChild(game);
    }
}

}  // namespace

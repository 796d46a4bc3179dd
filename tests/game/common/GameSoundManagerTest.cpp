// The background music: the track choice by scene, the setting and who writes it, the file
// names, the binding on the current scene.
#include "game/common/GameSoundManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/SoundFixture.h"
#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/MovieManager.h"
#include "game/common/SceneName.h"
#include "game/common/SoundManagerExtends.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/Singletons.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::GameSoundManager;
using game::common::SceneName;
using game::common::SoundManagerExtends;

class GameSoundManagerTest : public SoundFixture {
protected:
    // The first call in a test creates the manager, and creation has effects: it writes a missing
    // setting and picks a first track name. Tests therefore prepare the setting, the scene or the
    // mode before calling it.
    const rt::Ref<GameSoundManager>& music() { return GameSoundManager::getInstance(); }
    const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }
    // The file name handed to the player, not the track id. That is why tests compare it with
    // track("sound30") and compare newSoundName with "sound30".
    const rt::String& playing() { return SoundManagerExtends::instance()->soundName(); }
};

TEST_F(GameSoundManagerTest, ANewPlayerStartsWithMusicOnAndAStoredChoiceIsKept) {
    static_assert(ClosedSingleton<GameSoundManager>);
    // Has to stand before the first music() call, which fills the setting.
    EXPECT_TRUE(setting().isNull());
    EXPECT_TRUE(music()->isDefaultPlaySound()) << "written as 1 at creation";
    EXPECT_EQ(rt::toNumber(setting()), 1);
    EXPECT_EQ(music()->loop(), -1);
    EXPECT_TRUE(music()->oldSoundName().isEmpty());
    // A general track is already chosen at creation, though nothing plays yet. Later tests use
    // this name as the one to be replaced.
    EXPECT_TRUE(music()->newSoundName().startsWith(u"sound1"));
    EXPECT_EQ(SoundManagerExtends::instance()->basePath, rt::String(u"wyb.sound"));

    fresh();
    // Stored between fresh() and the first music() call, so the manager finds a 0 when it is
    // created and must not overwrite it with its default.
    storeSetting(0);
    EXPECT_FALSE(music()->isDefaultPlaySound()) << "a stored off stays off";
    struct Case {
        rt::Value stored;
        bool on;
    };
    // The setting is read again at every call, so one manager serves all the cases. It is compared
    // with 1 and not just tested for being set: 2 reads as off, while the text "1" reads as on.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{u"1", true}, Case{u"", false}}) {
        game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(), game::common::Common::uid(),
                                                u"sound", GameSoundManager::AUTO_PLAY, c.stored);
        EXPECT_EQ(music()->isDefaultPlaySound(), c.on) << rt::toString(c.stored).toUtf8();
    }
}

TEST_F(GameSoundManagerTest, TheTrackFollowsThePreviousAndTheNewScene) {
    // What a row expects: no new track, any general track, a general track other than the current
    // one, a story track or the battle track.
    enum Kind { None, General, NextGeneral, Story, Battle };
    struct Case {
        std::int32_t old;
        std::uint32_t value;
        bool complate, flag, on;
        Kind choice;
    };
    // Short names for the table. Its columns are the old scene, the new scene, complate, flag, the
    // stored setting and the expected choice.
    const std::int32_t F = SceneName::FIGHT, S = SceneName::STORY, C = SceneName::MAIN_CITY, H = SceneName::MAIN_HARBOR;
    // Staying in a scene changes nothing. Leaving a battle or the story map for the city or
    // harbour draws any general track, while city to harbour draws a different one. With the music
    // off, a row with complate and flag still starts a track, and the row without them does not.
    // Flag without complate, from city to harbour, starts nothing.
    const Case cases[] = {
        {F, S, false, false, true, Story},       {F, F, false, false, true, None},
        {F, C, false, false, true, General},     {S, F, false, false, true, Battle},
        {S, S, false, false, true, None},        {S, H, false, false, true, General},
        {C, F, false, false, true, Battle},      {C, S, false, false, true, Story},
        {C, H, false, false, true, NextGeneral}, {C, H, true, false, true, NextGeneral},
        {C, H, true, true, true, NextGeneral},   {C, H, false, true, true, None},
        {C, F, false, false, false, None},       {C, F, true, true, false, Battle},
        {C, H, true, true, false, NextGeneral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.old << " -> " << c.value << " complate " << c.complate << " flag "
                                          << c.flag << " on " << c.on);
        // Each row gets a new manager and the same seed, so its result does not depend on the rows
        // before it.
        fresh();
        com::norrik::utils::MyRandom::seed(7);
        storeSetting(c.on ? 1 : 0);
        mainVO()->oldScene = c.old;
        // This call creates the manager, after the setting and the old scene are in place. The
        // name it picked at creation is what NextGeneral must differ from.
        const rt::String before = music()->newSoundName();
        music()->sceneChange(c.value, c.complate, c.flag);
        const rt::String now = music()->newSoundName();
        switch (c.choice) {
            case None:
                EXPECT_EQ(now, before);
                // Only the row with the music off and no flag is held to an empty old name; the
                // other rows without a track satisfy this through on or flag.
                EXPECT_TRUE(music()->oldSoundName().isEmpty() || c.on || c.flag);
                EXPECT_TRUE(playing().isEmpty()) << "nothing played";
                break;
            case General:
            case NextGeneral:
                EXPECT_TRUE(now == u"sound10" || now == u"sound11" || now == u"sound12") << now.toUtf8();
                if (c.choice == NextGeneral) { EXPECT_NE(now, before); }
                // A general track gets a loop of 1, unlike the -1 of story and battle, because its
                // end has to lead on to another general track.
                EXPECT_EQ(music()->loop(), 1);
                break;
            case Story:
                EXPECT_TRUE(now == u"sound20" || now == u"sound21") << now.toUtf8();
                EXPECT_EQ(music()->loop(), -1);
                break;
            case Battle:
                EXPECT_EQ(now, rt::String(u"sound30"));
                EXPECT_EQ(music()->loop(), -1);
                break;
        }
        if (c.choice != None) {
            // The name that was current before the change moves to oldSoundName when a new track
            // starts.
            EXPECT_EQ(music()->oldSoundName(), before);
            EXPECT_EQ(playing(), track(now.toUtf8()));
            EXPECT_EQ(SoundManagerExtends::instance()->len, 1500);
        }
        // Only the HUD's music-on (flag) records the setting, and only when a track started.
        EXPECT_EQ(rt::toNumber(setting()), (c.on || (c.flag && c.choice != None)) ? 1 : 0);
    }
}

TEST_F(GameSoundManagerTest, TheRandomDrawsCoverTheirTracksWithASeededSource) {
    std::set<std::string> general, story;
    com::norrik::utils::MyRandom::seed(11);
    for (int i = 0; i < 60; ++i) {
        // Set again in every round, so that both calls count as leaving a battle: to the city for
        // a general draw, to the story map for a story draw.
        mainVO()->oldScene = SceneName::FIGHT;
        music()->sceneChange(SceneName::MAIN_CITY);
        general.insert(music()->newSoundName().toUtf8());
        music()->sceneChange(SceneName::STORY);
        story.insert(music()->newSoundName().toUtf8());
    }
    // Comparing whole sets checks two things at once: no other track was drawn, and each of these
    // came up at least once in the 60 rounds.
    EXPECT_EQ(general, (std::set<std::string>{"sound10", "sound11", "sound12"}));
    EXPECT_EQ(story, (std::set<std::string>{"sound20", "sound21"}));
}

TEST_F(GameSoundManagerTest, NothingChangesWhileTheOpeningCinematicRuns) {
    game::common::MovieManager::isGameFirst() = true;
    const rt::String before = music()->newSoundName();
    mainVO()->oldScene = SceneName::MAIN_CITY;
    // At any other time this call would start the battle track, so the silence comes from
    // isGameFirst alone.
    music()->sceneChange(SceneName::FIGHT, true, true);
    EXPECT_EQ(music()->newSoundName(), before);
    EXPECT_TRUE(playing().isEmpty());
}

TEST_F(GameSoundManagerTest, TheBindingFollowsSceneChangesButNotTheSceneAtCreation) {
    // Set before the manager exists, so the scene at creation is a real one and not just an unset
    // value.
    mainVO()->nowScene(SceneName::MAIN_CITY);
    music();  // created in the city: nothing plays yet
    EXPECT_TRUE(playing().isEmpty());
    mainVO()->nowScene(SceneName::FIGHT);
    EXPECT_EQ(music()->newSoundName(), rt::String(u"sound30"));
    // The channel opens some time after the track is chosen, so isPlaying is asked once it is
    // there.
    ASSERT_TRUE(waitForChannel(track("sound30")));
    EXPECT_TRUE(music()->isPlaying());
    mainVO()->nowScene(SceneName::STORY);  // fight -> story map
    EXPECT_TRUE(music()->newSoundName().startsWith(u"sound2"));
    const rt::String story = music()->newSoundName();
    mainVO()->nowScene(SceneName::STORY);  // no change of the value: no notice
    EXPECT_EQ(music()->newSoundName(), story);
}

TEST_F(GameSoundManagerTest, FightMusicAndTheHudButtonsWriteTheSettingOnlyFromTheButtons) {
    storeSetting(0);
    // The track is chosen and given to the player although the setting is off; the setting itself
    // is left as it was.
    music()->playFight();  // the start-link replay
    EXPECT_EQ(music()->newSoundName(), rt::String(u"sound30"));
    EXPECT_EQ(playing(), track("sound30"));
    EXPECT_EQ(rt::toNumber(setting()), 0) << "a player's off stays off";
    // The argument true is what lets this call and stopSound below write the setting, 1 here and 0
    // there.
    music()->playSound(true);  // the HUD's buttons
    EXPECT_EQ(rt::toNumber(setting()), 1);
    ASSERT_TRUE(waitForChannel(track("sound30")));
    music()->stopSound(true);
    EXPECT_EQ(rt::toNumber(setting()), 0);
    // The music does not stop at once, so the time of the fade has to pass before the check.
    advance(1600);
    EXPECT_FALSE(music()->isPlaying()) << "faded out";
}

TEST_F(GameSoundManagerTest, AGeneralTrackThatEndsIsFollowedByAnotherWithAFadeIn) {
    // Created before the first scene change, because the binding does not act on the scene it
    // finds at creation.
    music();
    mainVO()->nowScene(SceneName::MAIN_CITY);
    mainVO()->nowScene(SceneName::MAIN_HARBOR);
    const rt::String first = music()->newSoundName();
    ASSERT_TRUE(waitForChannel(track(first.toUtf8())));
    // One track length plus one frame: 1000 divided by the frame rate is a frame in milliseconds,
    // which gives the end of the track a frame to be handled in.
    advance(kTrackMs + 1000.0 / loop().frameRate());
    const rt::String second = music()->newSoundName();
    EXPECT_NE(second, first);
    ASSERT_TRUE(waitForChannel(track(second.toUtf8())));
    // Read as soon as the second channel is open, while the volume is still close to 0.
    EXPECT_LT(SoundManagerExtends::instance()->currentSound()->soundTransform()->volume, 0.1) << "fading in";
}

TEST_F(GameSoundManagerTest, FileNamesByModeAndAnUnknownIdGivesNone) {
    EXPECT_EQ(music()->getSoundName(u"sound21"), track("sound21"));
    EXPECT_EQ(music()->getSoundName(u"noSuchTrack"), rt::String(u""));
    // A set local directory switches the names to the _high copies. The directory is not part of
    // the returned name.
    game::common::AppConfig::localDir() = u"/tmp/x/";
    EXPECT_EQ(music()->getSoundName(u"sound10"), rt::String(u"assets/sound/sound10_high.mp3"));
    // Without a config no name can be formed, even for an id that worked on the line before.
    game::common::CommonNew::config() = nullptr;
    EXPECT_EQ(music()->getSoundName(u"sound10"), rt::String(u""));
    music()->playSound(false);  // nothing to play: logged, nothing happens
    EXPECT_TRUE(playing().isEmpty());
}

TEST_F(GameSoundManagerTest, LocalModePlaysTheStoredHighCopies) {
    local();
    music();
    mainVO()->nowScene(SceneName::MAIN_CITY);
    mainVO()->nowScene(SceneName::FIGHT);
    ASSERT_TRUE(waitForChannel(u"assets/sound/sound30_high.mp3"));
    EXPECT_TRUE(music()->isPlaying());
    // The file came from the local store: the test server was not asked for anything.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace

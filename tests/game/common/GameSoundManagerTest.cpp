#include <gtest/gtest.h>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/GameSoundManager.h"
#include "game/utils/SharedObjectManager.h"
#include "rt/Value.h"
#include "support/TempDir.h"

namespace {

using game::common::Common;
using game::common::GameSoundManager;

class GameSoundManagerTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
        Common::uid() = u"u42";
    }
};

TEST_F(GameSoundManagerTest, MusicIsOnOnlyWhenTheStoredChoiceIsOne) {
    EXPECT_FALSE(GameSoundManager::getInstance()->isDefaultPlaySound()) << "nothing stored";
    struct Case {
        rt::Value stored;
        bool on;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{u"1", true}, Case{u"", false}}) {
        game::utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), u"sound",
                                                GameSoundManager::AUTO_PLAY, c.stored);
        EXPECT_EQ(GameSoundManager::getInstance()->isDefaultPlaySound(), c.on) << rt::toString(c.stored).toUtf8();
    }
}

}  // namespace

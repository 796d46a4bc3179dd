// The client's wiring: wiring twice (or again after a reset) registers the main controller once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "model/ModelStaticSource.h"
#include "rt/Singletons.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"

namespace {

using game::model::MainModelLocator;

using testsupport::json;

class GameWiringTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::wireClient();
    }
    // A reply's common state, as the reply road dispatches it.
    static void reply(const char* state) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            u"main", rt::make<game::events::common::UpdateEvent>(json(state)));
    }
};

TEST_F(GameWiringTest, WiringTwiceOrAfterAResetRegistersTheMainControllerOnce) {
    game::wireClient();
    reply(R"({"action":"role/get","role":{"uid":"r1","nickname":"Ann"}})");
    ASSERT_TRUE(MainModelLocator::getInstance()->main->role());
    EXPECT_EQ(MainModelLocator::getInstance()->main->role()->nickname, u"Ann");

    // A fresh client: the wiring registers the controller of the new registry.
    rt::Singletons::reset();
    ManualClockFixture::SetUp();
    game::wireClient();
    reply(R"({"action":"role/get","role":{"uid":"r2","nickname":"Bea"}})");
    ASSERT_TRUE(MainModelLocator::getInstance()->main->role());
    EXPECT_EQ(MainModelLocator::getInstance()->main->role()->nickname, u"Bea");
}

}  // namespace

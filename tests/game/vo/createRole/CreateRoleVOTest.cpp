// The role creation window's model: the name hint announces real changes only, and the model
// locator holds one for the whole run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/CreateRoleModelLocator.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/createRole/CreateRoleVO.h"

namespace {

using game::vo::createRole::CreateRoleVO;

TEST(CreateRoleVOTest, TheNameHintAnnouncesOnlyARealChange) {
    const rt::Ref<CreateRoleVO>& vo = game::model::CreateRoleModelLocator::getInstance()->createRole;
    ASSERT_TRUE(vo);
    std::vector<std::string> seen;
    vo->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&seen](rt::Event& e) {
        auto& change = static_cast<game::utils::bind::DataChangeEvent&>(e);
        seen.push_back(change.valueName.toUtf8() + "=" + rt::toString(change.newValue).toUtf8());
    });
    vo->nameTips(u"too short");
    vo->nameTips(u"too short");  // stored again, not announced
    vo->nameTips(u"");
    EXPECT_EQ(seen, (std::vector<std::string>{"nameTips=too short", "nameTips="}));
    EXPECT_TRUE(vo->general.isNull());
    EXPECT_EQ(vo->classInfo().name().toUtf8(), "game.vo.createRole.CreateRoleVO");
}

}  // namespace

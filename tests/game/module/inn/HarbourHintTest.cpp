// The bar girl's direction hint: the near form, the middle and far bands with their four
// diagonals, the band limits and mixed bands that give no hint, a discovered target, and
// harbours without a point on the big map.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/inn/HarbourHint.h"
#include "game/module/world/NavigateManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/UiFixture.h"

namespace {

using game::module::inn::getTargetHarborDirectionDescription;

class HarbourHintTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"810421", "lies "}, {"810430", "close"}, {"810422", "some way "}, {"810423", "far "},
                 {"810424", "east"}, {"810426", "west"}, {"810425", "-south"}, {"810427", "-north"},
                 {"810428", "wards"}, {"810429", " of here"}})
            setText(id, text);
        main = game::model::MainModelLocator::getInstance()->main;
        main->role_harbors(rt::make<rt::Array>());
    }
    // The big map with the current harbour 1 at (cx, cy) and the target 6 at (tx, ty).
    void places(int cx, int cy, int tx, int ty) {
        std::string doc = "<MainCity><worldMapNew>" + point(1, cx, cy) + point(6, tx, ty) + "</worldMapNew></MainCity>";
        game::common::Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(doc);
        rt::Singletons::drop<game::module::world::NavigateManager>();
        stand(1);
    }
    static std::string point(int id, int x, int y) {
        return "<h id='" + std::to_string(id) + "' x='0' y='0' bigX='" + std::to_string(x) + "' bigY='" +
               std::to_string(y) + "'/>";
    }
    void stand(std::uint32_t id) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        main->harbor(h);
    }
    rt::Ref<game::vo::main::MainVO> main;
};

TEST_F(HarbourHintTest, BandsAndDirections) {
    struct Case {
        const char* name;
        int tx, ty;  // the target; the current harbour stands at (1000, 500)
        const char* hint;
    };
    const Case cases[] = {
        {"near", 1030, 520, "\xEF\xBC\x8Clies <font color='#ff0000'>close</font> of here"},
        {"near, both behind", 951, 451, "\xEF\xBC\x8Clies <font color='#ff0000'>close</font> of here"},
        {"middle, east and north", 1200, 300, "(lies <font color='#ff0000'>some way east-northwards</font> of here)"},
        {"middle, east and south", 1200, 700, "(lies <font color='#ff0000'>some way east-southwards</font> of here)"},
        {"middle, west and south", 800, 551, "(lies <font color='#ff0000'>some way west-southwards</font> of here)"},
        {"middle, west and north", 701, 201, "(lies <font color='#ff0000'>some way west-northwards</font> of here)"},
        {"far, west and south", 500, 1000, "(lies <font color='#ff0000'>far west-southwards</font> of here)"},
        {"far, east and north", 1301, 199, "(lies <font color='#ff0000'>far east-northwards</font> of here)"},
        {"far, east and south", 2000, 900, "(lies <font color='#ff0000'>far east-southwards</font> of here)"},
        {"far, west and north", 0, -500, "(lies <font color='#ff0000'>far west-northwards</font> of here)"},
        // Band limits and offsets in two bands give nothing.
        {"dx 50, dy 10", 1050, 510, ""},
        {"dx 300, dy 300", 1300, 800, ""},
        {"dx -50, dy -50", 950, 450, ""},
        {"middle and near", 1200, 520, ""},
        {"near and far", 1040, 1000, ""},
        {"middle and far", 1200, -100, ""},
        {"dx 200, dy 0", 1200, 500, ""},
        {"dx 0, dy 500", 1000, 1000, ""},
    };
    for (const Case& c : cases) {
        places(1000, 500, c.tx, c.ty);
        EXPECT_EQ(getTargetHarborDirectionDescription(6).toUtf8(), c.hint) << c.name;
    }
}

TEST_F(HarbourHintTest, NoHintWithoutNeed) {
    // A discovered target gives nothing although both points exist.
    places(1000, 500, 500, 1000);
    main->role_harbors(testsupport::json(R"([{"harbor_id": 3}, {"harbor_id": 6}])").as<rt::Array>());
    EXPECT_EQ(getTargetHarborDirectionDescription(6).toUtf8(), "");
    main->role_harbors(testsupport::json(R"([{"harbor_id": 3}])").as<rt::Array>());
    EXPECT_NE(getTargetHarborDirectionDescription(6).toUtf8(), "");

    // A harbour without a point on the big map, sought or current, gives nothing.
    EXPECT_EQ(getTargetHarborDirectionDescription(9).toUtf8(), "");
    stand(9);
    EXPECT_EQ(getTargetHarborDirectionDescription(6).toUtf8(), "");
    main->harbor(nullptr);
    EXPECT_EQ(getTargetHarborDirectionDescription(6).toUtf8(), "");
}

}  // namespace

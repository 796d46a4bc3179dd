// An owned equipment item from its reply row: its effects as effect objects, its base effects
// from the static item (or its own when the static item has none), both lists its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/Array.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/UiFixture.h"

using game::vo::fleet::EquipmentEffectVO;
using game::vo::fleet::EquipmentRoleSimpleVO;

namespace {

class EquipmentRoleSimpleVOTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [
            {"item_id": 1, "title": "Gun", "place": "WEAPON", "introduction": "Iron.", "source": "Shop",
             "effects": [{"effect": "EFFECT_SAILOR_ADD", "add": 2}, {"effect": "EFFECT_ATTACK_ADD", "add": 10}]},
            {"item_id": 2, "title": "Plain", "effects": []}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    static std::string adds(const rt::Ref<rt::Array>& list) {
        std::string s;
        for (const rt::Value& v : list->items())
            s += (s.empty() ? "" : ",") + rt::numberToString(v.as<EquipmentEffectVO>()->add).toUtf8();
        return s;
    }
};

TEST_F(EquipmentRoleSimpleVOTest, EffectsAndBaseEffectsByRow) {
    struct Row {
        const char* row;
        const char *effects, *base;
    } rows[] = {
        {R"({"item_id": 1, "role_item_id": "a", "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 14}, 5]})", "14", "2,10"},
        {R"({"item_id": 1, "role_item_id": "b"})", "2,10", "2,10"},
        {R"({"item_id": 2, "effects": [{"effect": "EFFECT_DEFENCE_ADD", "add": 3}]})", "3", "3"},
        {R"({"item_id": 9})", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        auto vo = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(r.row));
        ASSERT_TRUE(vo->effects && vo->baseEffects);
        EXPECT_EQ(adds(vo->effects), r.effects);
        EXPECT_EQ(adds(vo->baseEffects), r.base);
    }
    auto vo = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(R"({"item_id": 1, "role_item_id": "c"})"));
    EXPECT_EQ(vo->title, u"Gun");
    EXPECT_EQ(vo->source, u"Shop");
    EXPECT_EQ(vo->place, u"WEAPON");
    std::reverse(vo->effects->items().begin(), vo->effects->items().end());
    std::reverse(vo->baseEffects->items().begin(), vo->baseEffects->items().end());
    auto basic = game::common::StaticData::getInstance()->equipmentsStaticData()->getValueByKey(rt::Value(1)).as<EquipmentRoleSimpleVO>();
    EXPECT_EQ(adds(basic->effects), "2,10") << "reordering an item's lists leaves the static item's alone";
}

TEST_F(EquipmentRoleSimpleVOTest, TheOrderOfEffectKinds) {
    struct Row {
        const char16_t* effect;
        int order;
    } rows[] = {{EquipmentEffectVO::EFFECT_ATTACK_ADD, 1}, {EquipmentEffectVO::EFFECT_DEFENCE_ADD, 2},
                {EquipmentEffectVO::EFFECT_TRICK_ATTACK_ADD, 3}, {EquipmentEffectVO::EFFECT_TRICK_DEFENCE_ADD, 4},
                {EquipmentEffectVO::EFFECT_SAILOR_ADD, 5}, {EquipmentEffectVO::EFFECT_SUPPLY_ADD, 0}, {u"", 0}};
    for (const Row& r : rows) {
        EquipmentEffectVO e;
        e.effect = r.effect;
        EXPECT_EQ(e.sort_effect(), r.order) << rt::String(r.effect).toUtf8();
    }
}

}  // namespace

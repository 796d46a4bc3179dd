/*
 * Collects the static items a points shop can offer and picks the fitting tip for one of them.
 * exchangeGoods walks the static tables in a fixed order through one local helper, which filters
 * by type and by the caller's price function and appends to a single map. showGoodsTip works on
 * the item's actual type, so it needs no knowledge of the table the item came from.
 */
#include "game/module/item/ExchangeGoods.h"

#include <exception>
#include <type_traits>

#include "game/common/StaticData.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemExpsVo.h"
#include "game/vo/item/ItemPotentialVO.h"
#include "game/vo/item/ItemStuffVO.h"

namespace game::module::item {

rt::Ref<utils::HashMap> exchangeGoods(const std::function<double(const vo::item::ItemBasicVO&)>& price, bool withExps) {
    auto out = rt::make<utils::HashMap>();
    const auto& data = common::StaticData::getInstance();
    const auto& features = model::FeatureModelLocator::getInstance();
    using Kind = std::function<bool(const rt::Value&)>;
    // The table comes as a function, not as a map, so that its getter runs inside the try below. A
    // failure then costs the goods of that table alone and the later calls go on.
    const auto take = [&](const std::function<rt::Ref<utils::HashMap>()>& table, const Kind& ofKind) {
        rt::Ref<utils::HashMap> map;
        try {
            map = table();
        } catch (const std::exception&) {
            map = nullptr;  // a table that cannot be built (logged by StaticData) offers nothing
        }
        if (!map || !map->arr()) return;
        for (const rt::Value& v : map->arr()->items()) {
            const auto item = v.as<vo::item::ItemBasicVO>();
            // A price of 0 means the item is not for sale in this shop. With prices 0, 30 and 50,
            // the second and third items are added.
            if (item && ofKind(v) && price(*item) != 0) out->add(v);
        }
    };
    // Makes the type test for one table. The argument is a null pointer that is never
    // dereferenced; it just carries the type K.
    const auto of = [](auto* kind) {
        using K = std::remove_pointer_t<decltype(kind)>;
        return Kind([](const rt::Value& v) { return static_cast<bool>(v.as<K>()); });
    };
    namespace FN = feature;
    take([&] { return data->equipmentsStaticData(); }, of(static_cast<vo::fleet::EquipmentRoleSimpleVO*>(nullptr)));
    take([&] { return data->blessStaticData(); }, of(static_cast<vo::church::BlessBasicVO*>(nullptr)));
    take([&] { return data->stuffsStaticData(); }, of(static_cast<vo::item::ItemStuffVO*>(nullptr)));
    take([&] { return data->chestsStaticData(); }, of(static_cast<vo::item::ItemChestVO*>(nullptr)));
    // The flag and the feature are tested before the call, so a hidden feature's table is not even
    // asked for.
    if (withExps && features->isShowFeature(FN::FeatureName::SHIPYARD_REFORM))
        take([&] { return data->expsStaticData(); }, of(static_cast<vo::item::ItemExpsVo*>(nullptr)));
    if (features->isShowFeature(FN::FeatureName::FLEET_CAPTAIN))
        take([&] { return data->booksStaticData(); }, of(static_cast<vo::item::ItemBookVO*>(nullptr)));
    if (features->isShowFeature(FN::FeatureName::PARTNER_POTENTIAL))
        take([&] { return data->potentialStaticData(); }, of(static_cast<vo::item::ItemPotentialVO*>(nullptr)));
    return out;
}

void showGoodsTip(const rt::Ref<vo::item::ItemBasicVO>& goods) {
    if (!goods) return;
    const auto& tip = gameUI::ItemTipPanel::getInstance();
    // The blessing tip takes a BlessVO while the goods are a BlessBasicVO, so a temporary one is
    // made with nothing but the item id filled in.
    if (rt::as<vo::church::BlessBasicVO>(goods)) {
        auto bless = rt::make<vo::church::BlessVO>();
        bless->item_id = goods->item_id;
        tip->initBlessData(bless);
    } else if (const auto equipment = rt::as<vo::fleet::EquipmentRoleSimpleVO>(goods)) {
        tip->setData(equipment);
    } else {
        // Last, because equipment is an ItemBasicVO too and would otherwise get the plain item
        // tip.
        tip->setItemData(goods, u"", false);
    }
}

}  // namespace game::module::item

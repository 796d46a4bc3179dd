#pragma once
// The exchange reply of the exchange benchmarks: `count` specialties and `count` cargo lines
// (goods ids 100 …), and the static commodity table of those goods installed as the resource
// queue, so the goods complete from it as in the client.
#include <string>

#include "ReadyResource.h"
#include "game/common/CommonNew.h"
#include "rt/JSON.h"

namespace benchsupport {

inline std::string exchangeGoods(int i, bool cargo) {
    const std::string id = std::to_string(100 + i);
    std::string s = "{\"id\":" + id + ",\"title\":\"Goods " + id + "\",\"name\":\"goods" + id +
                    "\",\"price\":" + std::to_string(50 + i) + ",\"demands\":105,\"tax\":3,\"tax_rate\":5,"
                    "\"introduction\":\"a description of the goods as the market gives it\"";
    if (cargo) s += ",\"cost\":" + std::to_string(40 + i) + ",\"amount\":12,\"trend\":\"UP\",\"category\":\"Food\"";
    else s += ",\"quantity\":5,\"max_quantity\":40,\"limit\":\"\",\"scale\":0,\"category_id\":2";
    return s + "}";
}

inline std::string exchangeReplyText(int count) {
    std::string s = "{\"cargo_spaces\":4000,\"profit_multiply\":1000,\"specialties\":[";
    for (int i = 0; i < count; ++i) s += (i ? "," : "") + exchangeGoods(i, false);
    s += "],\"cargoes\":[";
    for (int i = 0; i < count; ++i) s += (i ? "," : "") + exchangeGoods(i, true);
    return s + "],\"hots\":[{\"id\":101,\"harbor_id\":2},{\"id\":150,\"harbor_id\":3}]}";
}

// The static commodity table of the reply's goods as the only resource.
inline void installExchangeCommodities(int count) {
    std::string rows = "[";
    for (int i = 0; i < count; ++i)
        rows += (i ? "," : "") + std::string("{\"id\":") + std::to_string(100 + i) + ",\"title\":\"Static " +
                std::to_string(i) + "\",\"name\":\"g\",\"category\":\"Food\",\"category_id\":2,\"introduction\":\"x\"}";
    auto res = rt::make<ReadyResource>();
    res->json[u"CommoditiesStaticData"] = rt::JSON::parse(std::string_view(rows + "]"));
    game::common::CommonNew::res() = res;
}

}  // namespace benchsupport

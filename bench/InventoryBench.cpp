// The inventory tab's rebuild of the equipment category over an inventory reply of 2,000
// equipments (a new shown list: build the value objects, sort, take the page, fill the grid and
// show the first entry), beside decoding that reply's JSON text. Both per-run figures and their
// ratio are printed (bar: at most 5).
#include <benchmark/benchmark.h>

#include <string>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/WindowSkins.h"
#include "game/module/feature/FeatureFixture.h"
#include "game/module/item/ItemsTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemListVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "FigureReporter.h"

namespace {

using game::module::item::ItemsTab;

constexpr int kEquipments = 2000;

// Builds the static item table the reply's equipments refer to: forty rows with ids 5000 to 5039
// whose rare value cycles through 1 to 6, the other categories present as empty lists. Row k = 7
// gets item_id 5007 and rare 1 + 7 % 6 = 2.
std::string tables() {
    std::string equipments;
    for (int k = 0; k < 40; ++k)
        equipments += std::string(equipments.empty() ? "" : ",") + R"({"item_id": )" + std::to_string(5000 + k) +
                      R"(, "name": "e", "title": "E", "rare": )" + std::to_string(1 + k % 6) + R"(, "place": "WEAPON"})";
    return R"({"chests": [], "props": [], "maps": [], "designs": [], "spirits": [], "potentials": [], "books": [],
               "exps": [], "corps": [], "fragments": [], "stuffs": [], "blessings": [], "equipments": [)" +
           equipments + "]}";
}

// Built once and kept, so the rebuild and the parse work on the same bytes. The i % 40 has to
// match the row count in tables(), or some equipments would have no row. Entry 85 gets item_id
// 5005, level 8 and role_ship_id "0"; entry 14 gets item_id 5014, level 3 and role_ship_id "14".
// Entry 0 takes the i % 7 branch but still ends up with "0".
const std::string& replyText() {
    static const std::string text = [] {
        std::string s = R"({"integrate_vip": 0, "chests": [], "equipments": [)";
        for (int i = 0; i < kEquipments; ++i)
            s += std::string(i ? "," : "") + R"({"role_item_id": "re)" + std::to_string(i) + R"(", "item_id": )" +
                 std::to_string(5000 + i % 40) + R"(, "level": )" + std::to_string(i % 11) + R"(, "role_ship_id": ")" +
                 (i % 7 == 0 ? std::to_string(i) : std::string("0")) + R"(", "sell_price": 100})";
        return s + "]}";
    }();
    return text;
}

class Client : public FeatureFixture {
public:
    Client() {
        SetUp();
        game::wireClient();
        testsupport::defineWindowSkins(*config);
        setStageSize(1000, 600);
        web();
        auto res = testsupport::JsonResource::install();
        // The rows are in place before initStaticData() runs, and the layout is set before the tab
        // is made.
        res->json[u"ItemStaticData"] = rt::JSON::parse(rt::String::fromUtf8(tables()));
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        game::common::Constants::UIC_ITEM() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
        tab = rt::make<ItemsTab>();
        stage()->addChild(tab);
        tab->show();
        advance(1000);
        // The reply goes into a static member of ItemsTab, so it has to be set before the category
        // is selected and the first refresh() runs.
        ItemsTab::itemData = rt::JSON::parse(rt::String::fromUtf8(replyText())).as<rt::DynObject>();
        tab->itemRadioList()->setSelectedIndex(1);  // the equipment
        advance(10);
        refresh();
    }
    // Clears the static itemData as well as the tab, since it would otherwise outlive this client.
    // The parent is checked because the tab may already be off the stage once it is hidden.
    ~Client() override {
        tab->hide();
        advance(1000);
        if (tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        ItemsTab::itemData = nullptr;
        TearDown();
    }
    // A new shown list: the tab rebuilds through its binding.
    void refresh() {
        // The map is new on each call and stays empty; the equipments come from
        // ItemsTab::itemData.
        game::model::ItemModelLocator::getInstance()->cheatItemsList->itemList->showList(
            rt::make<game::utils::HashMap>());
    }
    std::size_t shown() const { return static_cast<std::size_t>(tab->list()->numChildren()); }

private:
    void TestBody() override {}
    rt::Ref<ItemsTab> tab;
};

void InventoryRebuild(benchmark::State& state) {
    Client client;
    // Only refresh() is timed, with no advance() between runs, so work left to a later tick is not
    // in the figure.
    for (auto _ : state) client.refresh();
    state.counters["shown"] = static_cast<double>(client.shown());
}
BENCHMARK(InventoryRebuild)->Unit(benchmark::kMicrosecond);

void InventoryReplyParse(benchmark::State& state) {
    // Converted once outside the loop, so the figure holds the parse and the release of its
    // result, not the UTF-8 conversion.
    const rt::String text = rt::String::fromUtf8(replyText());
    for (auto _ : state) {
        auto v = rt::JSON::parse(text);
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = static_cast<double>(replyText().size());
}
BENCHMARK(InventoryReplyParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Both names must match the registered benchmark functions.
    return benchsupport::ratioMain(argc, argv, "InventoryRebuild", "equipment rebuild over 2,000 equipments",
                                   "InventoryReplyParse", "parse the reply's JSON", 5);
}

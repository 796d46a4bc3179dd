// The equipment tab's spare list with 2,000 spare items: a redraw of the shown tab (the spare
// binding filters them by the level band and the place, sorts them wearable first, then by
// rarity and item id, and builds the page of twelve), beside building the 2,000 value objects
// from the reply's rows (each completed from its kind's definition, 40 kinds). Both per-run
// figures and their ratio are printed (bar: at most 1.5).
#include <benchmark/benchmark.h>

#include <string>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/MyComboBox.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowSkins.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/equipment/EquipmentTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "game/module/feature/FeatureFixture.h"
#include "FigureReporter.h"

namespace {

using game::module::fleet::equipment::EquipmentTab;

const char* const kPlaces[] = {"WEAPON", "ARMOR", "HEAD", "POOP"};

// The 40 kinds of the static table: ten a place, required levels 1 to 40.
std::string definitions() {
    std::string rows;
    for (int k = 0; k < 40; ++k)
        rows += std::string(rows.empty() ? "" : ",") + R"({"item_id": )" + std::to_string(5000 + k) +
                R"(, "name": "kind)" + std::to_string(k) + R"(", "title": "Kind", "rare": )" + std::to_string(1 + k % 5) +
                R"(, "place": ")" + kPlaces[k % 4] + R"(", "level": 0, "require_ship_level": )" + std::to_string(1 + k) +
                R"(, "sell_price": 100, "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 12, "next_add": 2},
                    {"effect": "EFFECT_SAILOR_ADD", "add": 5, "next_add": 1}]})";
    return rows;
}

// 2,000 spare items of the 40 kinds, with their own levels and effects.
rt::Value spareRows() {
    std::string rows;
    for (int i = 0; i < 2000; ++i) {
        const int k = i % 40;
        rows += std::string(rows.empty() ? "" : ",") + R"({"role_item_id": "re)" + std::to_string(i) + R"(", "item_id": )" +
                std::to_string(5000 + k) + R"(, "level": )" + std::to_string(i % 10) + R"(, "place": ")" + kPlaces[k % 4] +
                R"(", "require_ship_level": )" + std::to_string(1 + k) + R"(, "role_ship_id": "0", "effects": [
                    {"effect": "EFFECT_ATTACK_ADD", "add": )" + std::to_string(12 + i % 9) + R"(, "next_add": 2.25}]})";
    }
    return rt::JSON::parse(rt::String::fromUtf8("[" + rows + "]"));
}

class Client : public FeatureFixture {
public:
    Client() {
        SetUp();
        game::wireClient();
        testsupport::defineWindowSkins(*config);
        setStageSize(1000, 600);
        web();
        open({game::module::feature::FeatureName::FLEET_EQUIP}, {});
        auto res = testsupport::JsonResource::install();
        for (const char16_t* t : {u"ShipsStaticData", u"FormationsStaticData", u"SkillsStaticData"})
            res->json[t] = rt::JSON::parse(u"[]");
        res->json[u"ItemStaticData"] = rt::JSON::parse(rt::String::fromUtf8(
            R"({"chests": [], "props": [], "fragments": [], "maps": [], "stuffs": [], "designs": [], "spirits": [],
                "potentials": [], "books": [], "exps": [], "corps": [], "blessings": [], "equipments": [)" +
            definitions() + "]}"));
        game::common::StaticData::getInstance()->initStaticData();
        game::common::Constants::UIC_FLEET() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Fleet.xml"));
        game::common::Constants::UIC_ITEM() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
        defineContentLibrary("assets/swf/FleetView.swf", "FleetView");
        rows = spareRows();
        window = game::module::fleet::Fleet::instance();
        ui->openWindow(window, game::common::WindowName::FLEET_EQUIPMENT_TAB);
        advance(1000);
        tab = window->equipmentTab();
        // A level-25 ship selected, so that wearability splits the list.
        auto ships = rt::make<game::utils::HashMap>();
        auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
        ship->role_ship_id = u"s0";
        ship->level = 25;
        ship->equipments = rt::make<game::utils::HashMap>();
        ships->add(rt::Value(ship));
        main()->ships(ships);
        spares = build();
        // The level band "20" and all places: 20 to 29 pass, a quarter of the kinds.
        tab->levelCombo->setSelectedIndex(3);
        redraw();
    }
    ~Client() override {
        ui->closeAllWindow();
        advance(1000);
        tab = nullptr;
        window = nullptr;
        TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    rt::Ref<game::utils::HashMap> build() const { return main()->getEquipmentsHashMap(rows); }
    // The spare binding with a fresh map of the same items: filter, sort, page.
    void redraw() { main()->equipments(rt::as<game::utils::HashMap>(spares->clone())); }
    std::size_t shown() const { return tab->dragArry().size(); }
    std::size_t built() const { return static_cast<std::size_t>(spares->length()); }

private:
    void TestBody() override {}
    rt::Value rows;
    rt::Ref<game::utils::HashMap> spares;
    rt::Ref<game::module::fleet::Fleet> window;
    rt::Ref<EquipmentTab> tab;
};

void SpareListRedraw(benchmark::State& state) {
    Client client;
    for (auto _ : state) client.redraw();
    state.counters["shown"] = static_cast<double>(client.shown());
}
BENCHMARK(SpareListRedraw)->Unit(benchmark::kMicrosecond);

void SpareValueObjects(benchmark::State& state) {
    Client client;
    std::size_t n = 0;
    for (auto _ : state) {
        auto map = client.build();
        n = static_cast<std::size_t>(map->length());
        benchmark::DoNotOptimize(map);
    }
    state.counters["built"] = static_cast<double>(n);
}
BENCHMARK(SpareValueObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::ratioMain(argc, argv, "SpareListRedraw", "filter, sort and page 2,000 spare items",
                                   "SpareValueObjects", "build their value objects", 1.5);
}

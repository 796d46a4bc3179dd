// The synthesis tab's refresh over an inventory reply of 1,000 fragments (targets in the
// equipment, stuff and blessing tables), opened on a given fragment so that both passes run:
// the kind switch (its list, sort, page and first cell) and the rebuild that decides what is
// shown; beside decoding that reply's JSON text. Both per-run figures and their ratio are printed
// (bar: at most 5).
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
#include "game/module/item/SyntheticTab.h"
#include "game/utils/HashMap.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "FigureReporter.h"

namespace {

using game::module::item::SyntheticTab;

// Sizes both the static fragment table and the inventory reply, so each fragment id in the reply
// (30000 to 30999) has its row in the table.
constexpr int kFragments = 1000;

// The fragment kinds: a third each of equipment, stuff and blessing targets, rarities 1 to 6.
std::string tables() {
    std::string rows;
    for (int i = 0; i < kFragments; ++i) {
        // The remainder of i by 3 picks the target's table and a second remainder the row in it: i
        // = 3 gives equipment 5003, i = 4 stuff 7004, i = 5 blessing 6005. Blessing targets land
        // on 6002 and 6005 alone, because an i that leaves 2 by 3 leaves 2 or 5 by 6.
        const int target = i % 3 == 0 ? 5000 + i % 20 : i % 3 == 1 ? 7000 + i % 10 : 6000 + i % 6;
        rows += std::string(rows.empty() ? "" : ",") + R"({"item_id": )" + std::to_string(30000 + i) +
                R"(, "name": "f)" + std::to_string(i) + R"(", "title": "Fragment", "introduction": "Ten make one.", "rare": )" +
                std::to_string(1 + i % 6) + R"(, "fragments": 10, "integrate_price": 5, "synthetic_id": )" +
                std::to_string(target) + "}";
    }
    // The three loops below make 20, 10 and 6 rows, the same numbers as the remainders used for
    // the targets above. Shrinking one of them would leave fragments whose synthetic_id has no
    // row.
    std::string equipments, stuffs, blessings;
    for (int k = 0; k < 20; ++k)
        equipments += std::string(equipments.empty() ? "" : ",") + R"({"item_id": )" + std::to_string(5000 + k) +
                      R"(, "name": "e", "title": "E", "rare": 2, "place": "WEAPON"})";
    for (int k = 0; k < 10; ++k)
        stuffs += std::string(stuffs.empty() ? "" : ",") + R"({"item_id": )" + std::to_string(7000 + k) +
                  R"(, "name": "s", "title": "S", "rare": 2, "design_set": "DECK"})";
    for (int k = 0; k < 6; ++k)
        blessings += std::string(blessings.empty() ? "" : ",") + R"({"item_id": )" + std::to_string(6000 + k) +
                     R"(, "name": "b", "title": "B", "rare": )" + std::to_string(1 + k) + R"(, "type": 0})";
    return R"({"chests": [], "props": [], "maps": [], "designs": [], "spirits": [], "potentials": [], "books": [],
               "exps": [], "corps": [], "fragments": [)" + rows + R"(], "equipments": [)" + equipments +
           R"(], "stuffs": [)" + stuffs + R"(], "blessings": [)" + blessings + "]}";
}

// The inventory reply: the 1,000 fragments and a chest.
const std::string& replyText() {
    // Built on the first call and kept, so the client and the parse benchmark work on the same
    // text, and the returned reference stays good for later callers.
    static const std::string text = [] {
        std::string s = R"({"integrate_vip": 0, "chests": [{"role_item_id": "c1", "item_id": 1001, "amount": 1}], "fragments": [)";
        // Amounts run from 0 to 12 and start again, against the 10 fragments each table row asks
        // for: i = 3 holds 3 and falls short, i = 10 holds 10 and is enough, i = 13 holds 0.
        for (int i = 0; i < kFragments; ++i)
            s += std::string(i ? "," : "") + R"({"role_item_id": "rf)" + std::to_string(i) + R"(", "item_id": )" +
                 std::to_string(30000 + i) + R"(, "amount": )" + std::to_string(i % 13) + R"(, "integrate_price": 5})";
        return s + "]}";
    }();
    return text;
}

// A test fixture used as a plain object: no test runner drives it, so the constructor calls SetUp
// and the destructor TearDown. The order of the constructor's steps matters, as the tables,
// layouts and skins have to stand before the tab is made and shown.
class Client : public FeatureFixture {
public:
    Client() {
        SetUp();
        game::wireClient();
        testsupport::defineWindowSkins(*config);
        setStageSize(1000, 600);
        web();
        // The JSON resource is installed and filled before initStaticData is called, so that the
        // generated tables are there when the static data is set up.
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = rt::JSON::parse(rt::String::fromUtf8(tables()));
        res->json[u"TaskStaticData"] = rt::JSON::parse(u"[]");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        game::common::Constants::UIC_ITEM() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        tab = rt::make<SyntheticTab>();
        stage()->addChild(tab);
        tab->show();
        advance(1000);
        // The fragments reach the tab through this static field of ItemsTab, not through an
        // argument; the chest list made next comes from the same object. It has to be set before
        // the first refresh.
        game::module::item::ItemsTab::itemData = rt::JSON::parse(rt::String::fromUtf8(replyText())).as<rt::DynObject>();
        chests = game::model::ItemModelLocator::getInstance()->getItemChestList(
            game::module::item::ItemsTab::itemData->get(u"chests"));
        // A fragment of an equipment on the second page of its kind: the kind switch runs first.
        tab->initItemId(u"30003");
        // One refresh is run here, outside the timed loop, so the loop measures a tab that has
        // been filled once already.
        refresh();
    }
    // Undoes the constructor in reverse: the tab is hidden and given a second of client time, then
    // taken off its parent if it still has one, and its reference is dropped before TearDown takes
    // the fixture apart.
    ~Client() override {
        tab->hide();
        advance(1000);
        if (tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        TearDown();
    }
    // Passes the same chest list each time, so every run repeats the same work on unchanged data.
    void refresh() { tab->onShowListChange(chests); }
    std::size_t shown() const { return static_cast<std::size_t>(tab->list()->numChildren()); }
    // Gives 0 while the tab has no fragment list, so the counter can be read whatever state the
    // tab is in.
    std::size_t listed() const { return tab->fragmentData() ? static_cast<std::size_t>(tab->fragmentData()->length()) : 0; }

private:
    // Empty, because the benchmark makes the object itself and does not run it as a test.
    void TestBody() override {}
    rt::Ref<game::utils::HashMap> chests;
    rt::Ref<SyntheticTab> tab;
};

void SyntheticRefresh(benchmark::State& state) {
    Client client;
    for (auto _ : state) client.refresh();
    // Read once after the loop, so the counting adds nothing to the time. Comparing the two
    // counters shows how many of the listed fragments got a cell in the list.
    state.counters["shown"] = static_cast<double>(client.shown());
    state.counters["listed"] = static_cast<double>(client.listed());
}
BENCHMARK(SyntheticRefresh)->Unit(benchmark::kMicrosecond);

void SyntheticReplyParse(benchmark::State& state) {
    // The conversion from UTF-8 is done before the loop, so the loop times the parse and the
    // release of the parsed value at the end of each run.
    const rt::String text = rt::String::fromUtf8(replyText());
    for (auto _ : state) {
        auto v = rt::JSON::parse(text);
        benchmark::DoNotOptimize(v);
    }
    // Counts the bytes of the UTF-8 text, not the length of the converted string.
    state.counters["bytes"] = static_cast<double>(replyText().size());
}
BENCHMARK(SyntheticReplyParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The two names have to match the functions registered above, since the figures are looked up
    // by them; a renamed benchmark must be renamed here too.
    return benchsupport::ratioMain(argc, argv, "SyntheticRefresh", "refresh over 1,000 fragments (both passes)",
                                   "SyntheticReplyParse", "parse the reply's JSON", 5);
}

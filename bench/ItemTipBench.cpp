// Filling the item tip for an equipment item with six effects and a worn item beside it
// (ItemTipPanel::setData with a compare item, as the fleet window's equipment list does) against
// as many GameTextField HTML assignments as the fill makes: each of the twelve fields of both
// bodies emptied and given the text the fill leaves in it. Both sides run in turns in one run;
// the counter "ratio" (the fill against the bare assignments) stays at most 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ItemTip.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::module::gameUI::ItemTipPanel;
using game::vo::fleet::EquipmentRoleSimpleVO;

// Makes an equipment whose title and effects vary while the other fields are the same for both
// items. The effects text is parsed twice, so effects and baseEffects are separate lists with
// objects of their own.
rt::Ref<EquipmentRoleSimpleVO> equipment(const char* title, const char* effects) {
    auto vo = rt::make<EquipmentRoleSimpleVO>();
    vo->title = rt::String::fromUtf8(title);
    vo->name = u"gun";
    vo->rare = 3;
    vo->place = u"WEAPON";
    vo->require_ship_level = 10;
    vo->level = 4;
    vo->introduction = u"A long gun of the harbour's foundry, cast for the line.";
    vo->source = u"The harbour's shop";
    vo->effects = game::vo::VOUtil::listOf<game::vo::fleet::EquipmentEffectVO>(rt::JSON::parse(std::string_view(effects)));
    vo->baseEffects = game::vo::VOUtil::listOf<game::vo::fleet::EquipmentEffectVO>(rt::JSON::parse(std::string_view(effects)));
    return vo;
}

// Must run before ItemTipPanel::getInstance(): the reset comes first, then the texts and the
// layout are set up for the panel to be made from.
void install() {
    rt::Singletons::reset();
    auto config = rt::make<testsupport::FixtureConfig>();
    for (const char* id : {"710038", "710041", "710042", "710043", "710044", "710045", "710046", "1400321", "710123", "1400317"})
        config->texts[rt::String::fromUtf8(id)] = rt::String::fromUtf8(std::string("Label ") + id);
    config->texts[u"1200007"] = u"Needs ship level {0}";
    config->texts[u"710095"] = u"(next level +{0})";
    config->texts[u"1400316"] = u"{0}";
    game::common::CommonNew::config() = config;
    // The property attributes are single-quoted, so the JSON inside them can keep its double
    // quotes unescaped.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><ItemTipPanel>
        <text name="titleText" property='{"x": 70, "y": 10}'/><text name="levelText" property='{"x": 10, "y": 44}'/>
        <text name="placeText" property='{"x": 70, "y": 34}'/><text name="blessLVText"/>
        <text name="effectsText" property='{"x": 10, "y": 66, "multiline": true}'/>
        <text name="introductionText" property='{"x": 10, "width": 195, "multiline": true, "wordWrap": true}'/>
        <iconImg property='{"x": 10, "y": 10}'/></ItemTipPanel></GameUI>)");
}

// Six effects against two in kWorn. Attack and defence are in both lists, with add values of 12
// against 10 and 9 against 8; the other four have no counterpart on the worn item. The supply
// entry has the one fractional next_add, 2.5.
const char* kSix = R"([{"effect": "EFFECT_SAILOR_ADD", "add": 30, "next_add": 3}, {"effect": "EFFECT_ATTACK_ADD", "add": 12, "next_add": 2},
    {"effect": "EFFECT_SUPPLY_ADD", "add": 25, "next_add": 2.5}, {"effect": "EFFECT_DEFENCE_ADD", "add": 9, "next_add": 1},
    {"effect": "EFFECT_TRICK_ATTACK_ADD", "add": 7, "next_add": 1}, {"effect": "EFFECT_TRICK_DEFENCE_ADD", "add": 6, "next_add": 1}])";
const char* kWorn = R"([{"effect": "EFFECT_ATTACK_ADD", "add": 10, "next_add": 2}, {"effect": "EFFECT_DEFENCE_ADD", "add": 8, "next_add": 1}])";

// The texts the fill leaves in the twelve fields of both bodies.
std::vector<rt::String> filledTexts(const rt::Ref<ItemTipPanel>& panel) {
    // Reads the fields back, so it is only meaningful after setData() has filled both bodies. An
    // empty field still adds an entry, which keeps the result at twelve texts whatever the items
    // hold.
    std::vector<rt::String> texts;
    for (const auto& body : {std::vector<rt::Ref<game::display::GameTextField>>{panel->titleText, panel->levelText, panel->placeText,
                                                                               panel->effectsText, panel->introductionText, panel->blessLVText},
                             std::vector<rt::Ref<game::display::GameTextField>>{
                                 panel->itemTip->titleText, panel->itemTip->levelText, panel->itemTip->placeText,
                                 panel->itemTip->effectsText, panel->itemTip->introductionText, panel->itemTip->blessLVText}})
        for (const auto& field : body) texts.push_back(field->htmlText());
    return texts;
}

void BM_ItemTipFillVsAssignments(benchmark::State& state) {
    install();
    const auto& panel = ItemTipPanel::getInstance();
    auto item = equipment("Long gun of the line", kSix);
    auto worn = equipment("Iron gun", kWorn);
    // One fill ahead of the timing gives filledTexts() something to read, and also keeps the
    // panel's first fill out of the figures.
    panel->setData(item, worn);
    const std::vector<rt::String> texts = filledTexts(panel);
    // A single field outside the panel takes all the bare assignments, so that side carries no
    // layout or formatting work of the tip.
    auto field = rt::make<game::display::GameTextField>();
    field->setMultiline(true);
    constexpr int kRounds = 200;
    double fillNs = 0, bareNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kRounds; ++i) panel->setData(item, worn);
        // The mean time of one fill over the 200 rounds. It is assigned, not added up, so the
        // counters after the loop show the last iteration.
        fillNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
        start = Clock::now();
        for (int i = 0; i < kRounds; ++i)
            for (const rt::String& text : texts) {
                // Emptying the field first means the next call never meets the text it is about to
                // set. Both calls count as assignments: 12 texts make 24 a round, or 4,800 in 200
                // rounds.
                field->setHtmlText(u"");
                field->setHtmlText(text);
            }
        // Divided by the rounds and not by the assignments, so it is the cost of all 24 together
        // and compares directly with one fill.
        bareNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
    }
    state.counters["fill_us"] = fillNs / 1000;
    state.counters["assignments_us"] = bareNs / 1000;
    state.counters["assignments"] = static_cast<double>(2 * texts.size());
    // A fill of 60 us against 30 us of assignments would give 2. The check avoids dividing by zero
    // and reports 0 instead.
    state.counters["ratio"] = bareNs > 0 ? fillNs / bareNs : 0;
    rt::Singletons::reset();
}
// The iteration count is set here, not found by the library from the running time, as each
// iteration already repeats both sides 200 times. The time the library prints covers both sides
// together; the counters hold them apart.
BENCHMARK(BM_ItemTipFillVsAssignments)->Iterations(benchsupport::iterations(5))->Unit(benchmark::kMillisecond);

}  // namespace

NAVAL_BENCHMARK_MAIN()

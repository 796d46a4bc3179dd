// The feature libraries of the discovery, exchange, fleet, seven-day gift, governor, guide, guild,
// inn, item and shipyard windows as the content holds them: their counts and families, the parts
// their views read, the frames their clips rest on (on the manual clock), their resource rows,
// the names shared with the skin libraries, and the totals of the skin libraries with the
// feature libraries up to the fleet's.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "rt/ApplicationDomain.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

namespace fs = std::filesystem;
using assets::Symbols;
using rt::String;

fs::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }
String u16(const std::string& s) { return String::fromUtf8(s); }
std::string classOf(const rt::Ref<rt::Object>& obj) { return rt::getQualifiedClassName(rt::Value(obj)).toUtf8(); }

const char* const kLibraries[] = {"DiscoverView.swf", "ExchangeView.swf", "FleetView.swf", "GiftDaysView.swf",
                                  "GovernorView.swf", "GuideView.swf",    "GuildView.swf", "InnView.swf",
                                  "ItemView.swf",     "ShipyardView.swf"};

class FeatureLibrariesIITest : public SymbolFixture {
protected:
    void loadAll() {
        for (const char* file : kLibraries) defineSwf(file);
    }
    // Layouts name these symbols: outside data.
    static rt::Ref<rt::Object> make(const std::string& name) { return Symbols::createFromData<rt::Object>(u16(name)); }
    static rt::Ref<rt::MovieClip> clip(const std::string& name) {
        return Symbols::createFromData<rt::MovieClip>(u16(name));
    }
};

TEST_F(FeatureLibrariesIITest, EachLibraryCountsAsItsWindowNeedsIt) {
    const String movie = u"MovieClip", button = u"SimpleButton", text = u"TextField";
    const std::pair<const char*, Census> cases[] = {
        // The panel clip's five parts, the timelines' six and the goods item's one; the area
        // marker's three loops and six stops; the outcome panel's click prompt.
        {"DiscoverView.swf",
         {.symbols = 13, .kinds = {{movie, 12}, {button, 1}}, .childrenByType = {{movie, 12}}, .declaredChildren = 12,
          .scriptedClips = 7, .scripts = 9, .scriptsByAction = {{u"gotoAndPlay", 3}, {u"stop", 6}}}},
        {"ExchangeView.swf",
         {.symbols = 17, .kinds = {{movie, 15}, {button, 2}}, .childrenByType = {{movie, 3}, {text, 19}, {button, 6}},
          .declaredChildren = 28}},
        {"FleetView.swf",
         {.symbols = 43, .kinds = {{movie, 34}, {button, 9}}, .childrenByType = {{text, 6}, {movie, 2}, {u"symbol", 9}},
          .declaredChildren = 17}},
        {"GiftDaysView.swf",
         {.symbols = 2, .kinds = {{movie, 2}}, .childrenByType = {{movie, 2}}, .declaredChildren = 2}},
        {"GovernorView.swf",
         {.symbols = 17, .kinds = {{movie, 17}}, .childrenByType = {{movie, 1}, {text, 1}}, .declaredChildren = 2}},
        {"GuideView.swf", {.symbols = 3, .kinds = {{movie, 3}}}},
        {"GuildView.swf",
         {.symbols = 20, .kinds = {{movie, 20}}, .childrenByType = {{text, 1}}, .declaredChildren = 1}},
        {"InnView.swf",
         {.symbols = 29, .kinds = {{movie, 28}, {button, 1}}, .childrenByType = {{text, 8}}, .declaredChildren = 8}},
        {"ItemView.swf",
         {.symbols = 34, .kinds = {{movie, 34}}, .childrenByType = {{text, 6}, {u"symbol", 9}}, .declaredChildren = 15}},
        {"ShipyardView.swf", {.symbols = 25, .kinds = {{movie, 25}}}},
    };
    for (const auto& [file, expected] : cases) {
        defineSwf(file);
        EXPECT_EQ(census(file), expected) << file;
    }
    // equip.TooltipMc is the fleet's and the item library's; the second is silent.
    EXPECT_TRUE(registry()->disagreements().empty());
    EXPECT_EQ(registry()->symbolCount(), 13u + 17 + 43 + 2 + 17 + 3 + 20 + 29 + 34 + 25 - 1);
    EXPECT_EQ(logs().size(), 0u) << (logs().empty() ? "" : logs().front());
}

// The skin libraries, the one-symbol libraries and the feature libraries from the achievements'
// to the fleet's, each by its file below content/.
const char* const kSkinAndFeatureLibrariesI[] = {
    "assets/swf/MainUI.swf",       "assets/swf/UI.swf",           "assets/swf/AppView.swf",
    "assets/swf/AutoTradeView.swf", "assets/swf/FeatureView.swf",  "assets/swf/AchievementView.swf",
    "assets/swf/ArenaView.swf",    "assets/swf/AssistentView.swf", "assets/swf/ChurchView.swf",
    "assets/swf/CorpsView.swf",    "assets/swf/CorsairView.swf",  "assets/swf/DiscoverView.swf",
    "assets/swf/ExchangeView.swf", "assets/swf/FightView.swf",    "assets/swf/FleetView.swf"};

// Together with the battle UI library (assets/swf/FightView.swf: 36 symbols, 32 clips and 4
// buttons, 7 scripted clips with 8 stops, 9 parts).
TEST_F(FeatureLibrariesIITest, TheSkinAndFeatureLibrariesUpToTheFleetTotalAsDeclared) {
    Census total;
    for (const std::string file : kSkinAndFeatureLibrariesI) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::is_regular_file(content(file)));
        defineFile(content(file), file);
        const Census n = census(file);
        ASSERT_GT(n.symbols, 0u);
        total += n;
    }
    EXPECT_EQ(total, (Census{.symbols = 500,
                             .kinds = {{u"MovieClip", 447}, {u"Sprite", 14}, {u"SimpleButton", 31}, {u"BitmapData", 8}},
                             .childrenByType = {{u"MovieClip", 65},
                                                {u"TextField", 59},
                                                {u"SimpleButton", 6},
                                                {u"symbol", 22}},
                             .declaredChildren = 152,
                             .scriptedClips = 28,
                             .scripts = 36,
                             .scriptsByAction = {{u"stop", 33}, {u"gotoAndPlay", 3}}}));
}

TEST_F(FeatureLibrariesIITest, TheDiscoveryClipsLoopAndRestWhereThePanelAndSceneExpect) {
    defineSwf("DiscoverView.swf");
    // The area marker never rests: from 1, 30 or 60 it stays in its loop, over and over.
    struct Loop {
        int from, first, last;
    } loops[] = {{1, 1, 29}, {30, 30, 59}, {60, 60, 90}};
    for (const Loop& l : loops) {
        SCOPED_TRACE("from " + std::to_string(l.from));
        auto ring = clip("discover.RoundArea");
        ASSERT_TRUE(ring);
        if (l.from != 1) ring->gotoAndPlay(l.from);
        int lowest = 1000, highest = 0;
        for (int i = 0; i < 200; ++i) {
            pulses(1);
            lowest = std::min(lowest, ring->currentFrame());
            highest = std::max(highest, ring->currentFrame());
        }
        EXPECT_EQ(lowest, l.first);
        EXPECT_EQ(highest, l.last - 1) << "the loop's last frame starts it again as it is entered";
        EXPECT_TRUE(ring->isPlaying());
    }

    // A goods item, left alone, ends on frame 8 with its part.
    auto item = clip("discover.view.HarboGoodsItem");
    ASSERT_TRUE(item);
    pulses(30);
    EXPECT_EQ(item->currentFrame(), 8);
    EXPECT_FALSE(item->isPlaying());
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(item, u"mainItem"));

    // The panel clip's five parts, instances of the five timelines, made with it: each stops on
    // its frame, and again when played from 2.
    auto panel = clip("discover.view.NewHarborMainBg");
    ASSERT_TRUE(panel);
    struct Part {
        const char *name, *timeline;
        int stop;
        std::vector<const char*> parts;
    } parts[] = {
        {"mainbg", "Discover_fla::Timeline_4", 20, {"mainBg"}},
        {"titleMain", "Discover_fla::Timeline_8", 28, {"title1", "title2"}},
        {"harborTitleMain", "Discover_fla::Timeline_10", 37, {"harborTitle"}},
        {"harborInfrMain", "Discover_fla::Timeline_12", 10, {"harborinfo"}},
        {"btn", "Discover_fla::Timeline_14", 25, {"btn"}},
    };
    pulses(60);
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        auto part = Symbols::child<rt::MovieClip>(panel, u16(p.name));
        ASSERT_TRUE(part);
        EXPECT_EQ(classOf(part), p.timeline);
        EXPECT_EQ(part->currentFrame(), p.stop);
        EXPECT_EQ(part->totalFrames(), p.stop) << "the stop is the last frame";
        EXPECT_FALSE(part->isPlaying());
        for (const char* inner : p.parts) EXPECT_TRUE(Symbols::child<rt::MovieClip>(part, u16(inner))) << inner;
        part->gotoAndStop(1);
        pulses(3);
        part->gotoAndPlay(2);
        pulses(60);
        EXPECT_EQ(part->currentFrame(), p.stop);
        EXPECT_FALSE(part->isPlaying());
    }
    // Two levels of the same name, and the close button the art places in the background.
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(panel, u"btn.btn"));
    EXPECT_TRUE(Symbols::child<rt::SimpleButton>(panel, u"mainbg.mainBg.closeBtn"));
    EXPECT_EQ(logs().size(), 0u);
}

TEST_F(FeatureLibrariesIITest, ThePartsTheViewsReadAreThereWithTheirKinds) {
    loadAll();
    using enum testsupport::Part;
    testsupport::expectParts({
        {"goodsbox", {"icon"}, Clip},
        {"goodsbox", {"goodspriceout", "goodsTitle", "numtext"}, Text},
        {"goodsbox", {"goldIcon", "coinsIcon"}, Absent},
        {"ShipGoodsBox", {"goldIcon", "coinsIcon"}, Clip},
        {"ShipGoodsBox", {"goodspriceout", "goodsTitle", "numtext"}, Text},
        {"ShipGoodsBox", {"icon"}, Absent},
        {"goodsbox2", {"icon", "goodspriceout", "goodsTitle", "numtext"}, Absent},
        {"exchange.TooltipMc",
         {"nameText", "categoryText", "infoText", "costText", "salePriceText", "profitText"},
         Text},
        {"marketpanel", {"tab1", "tab2", "cargoNum", "totalIn", "totalOut", "leftCoins", "profit"}, Text},
        {"marketpanel", {"dealOkbtn", "allSellBtn", "allPurchaseBtn", "autoExchange", "backUpbtn", "resetBtn"}, Button},
        {"equip.TooltipMc",
         {"introductionText", "levelText", "typeText", "requireText", "effectTextField", "nameTextField"},
         Text},
        {"fleet.bg.Progressbar", {"tempBar"}, Clip},
        {"fleet.view.fleetBG", {"slot1", "slot2", "slot3", "slot4", "slot5", "slot6", "slot7", "slot8", "slot9"}, Clip},
        {"fleet.view.fleetBG", {"slot0", "slot10"}, Absent},
        {"fleet.view.shipIconBg", {"bg"}, Clip},
        {"GiftDays.Gift", {"ship", "flag"}, Clip},
        {"governor.HarborArenaItembg", {"line"}, Clip},
        {"governor.InputText", {"inputTxt"}, Input},
        {"guild.SearchBg", {"nameText"}, Input},
        {"partner.TooltipMc",
         {"arithmetic", "leadership", "infoTextField", "fencing", "knowledge", "drive", "insight", "nameTextField"},
         Text},
    });
    // The nine positions of a formation icon, each a two-frame position view the list stops on
    // frame 1 (empty) or 2 (used); the card shuffle has no stop of its own and runs round.
    auto icon = clip("fleet.view.fleetBG");
    for (int slot = 1; slot <= 9; ++slot) {
        auto position = Symbols::child<rt::MovieClip>(icon, u16("slot" + std::to_string(slot)));
        ASSERT_TRUE(position) << slot;
        EXPECT_EQ(classOf(position), "fleet.view::positionView");
        EXPECT_EQ(position->totalFrames(), 2);
        position->gotoAndStop(slot % 2 + 1);
    }
    pulses(5);
    for (int slot = 1; slot <= 9; ++slot) {
        auto position = Symbols::child<rt::MovieClip>(icon, u16("slot" + std::to_string(slot)));
        EXPECT_EQ(position->currentFrame(), slot % 2 + 1) << slot;
    }
    auto shuffle = clip("fleet.spirit.cardMovie");
    ASSERT_TRUE(shuffle);
    pulses(shuffle->totalFrames());  // the first pulse enters frame 1
    EXPECT_EQ(shuffle->currentFrame(), shuffle->totalFrames());
    pulses(1);
    EXPECT_EQ(shuffle->currentFrame(), 1);
    EXPECT_TRUE(shuffle->isPlaying());
}

TEST_F(FeatureLibrariesIITest, NamesAreExactFamiliesEndAtTheirLastNumberAndEachNameIsItsOwnClass) {
    loadAll();
    // The buttons; every other symbol of the ten libraries is a movie clip (the counts say so).
    for (const char* name : {"skin.btn.closeBtn1", "exchange.LeftBtn", "exchange.RightBtn", "inn.closebtn"})
        EXPECT_TRUE(rt::as<rt::SimpleButton>(make(name))) << name;
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(rt::as<rt::SimpleButton>(make("fleet.view.fleet" + std::to_string(n))));
    struct Family {
        const char* prefix;
        int first, last;
    } families[] = {{"inn.StartIcon", 1, 5}, {"item.icon", 1, 7}, {"fleet.view.fleet", 1, 8}};
    for (const Family& f : families) {
        SCOPED_TRACE(f.prefix);
        for (int n = f.first; n <= f.last; ++n)
            EXPECT_TRUE(registry()->definitionOf(u16(f.prefix + std::to_string(n)))) << n;
        EXPECT_FALSE(registry()->definitionOf(u16(f.prefix + std::to_string(f.first - 1))));
        EXPECT_FALSE(registry()->definitionOf(u16(f.prefix + std::to_string(f.last + 1))));
        EXPECT_FALSE(registry()->definitionOf(u16(std::string(f.prefix) + "0" + std::to_string(f.first))));
    }
    // The libraries' own spelling and letter case, packages that differ only in case, and a name of
    // the main UI skin library that the item library does not define.
    for (const char* missing :
         {"governor.InvestitemBg1", "govemor.Arrow", "governor.HarborArenaItemBg", "governor.MouseSprite",
          "governor.HarborWarBg", "bargirl.rankRewardInfoListBg", "shipyard.view.Huocang", "shipYard.inherit.up",
          "shipyard.BigArrow", "shipYard.stuff.BlueBG", "item.horsePic", "item.mantlePic",
          "item.strengthenAssisSelectBg", "item.bg.bg", "item.gift.CutOffRule", "item.StrengthenTitleBg",
          "guild.itemBG", "guild.bg.cutoff", "guild.skill.CutOff", "guild.Request.bg", "inn.gamble.Girl",
          "inn.closeBtn", "Goodsbox", "shipGoodsBox", "exchange.ShipGoodsBox", "MarketPanel",
          "Discover_fla.Timeline_6", "discover.roundArea", "discover.HarboGoodsItem", "GiftDays.gift",
          "giftDays.Gift", "guide.Arrow3", "fleet.view.PositionView"}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(registry()->definitionOf(u16(missing)));
        EXPECT_FALSE(make(missing));
    }
    for (const char* present : {"govemor.InvestitemBg1", "bargril.rankRewardInfoListBg", "shipYard.view.Huocang",
                                "shipyard.inherit.up", "shipYard.BigArrow", "item.HorsePic", "item.MantlePic",
                                "item.strengthenAssisSelectBG", "item.bg.CutOffRule", "item.gift.bg", "guild.ItemBG",
                                "guild.MainBg", "guild.bg.CutOff", "guild.skill.cutoff", "governor.MousSprit",
                                "governor.harborWarBuilding"})
        EXPECT_TRUE(rt::as<rt::MovieClip>(make(present))) << present;
    EXPECT_EQ(registry()->libraryOf(u"fleet.view.weapon"), String(u"ShipyardView.swf"));

    // Names that share a short name or differ by a word are distinct classes; the package-less
    // cargo box reports no package (the game's own box of that short name lies in its package).
    for (const auto& [a, b] : std::vector<std::pair<const char*, const char*>>{
             {"inn.gamble.girl", "inn.gamble.Inngirl"},
             {"inn.gamble.gold", "inn.gamble.bigGold"},
             {"inn.gamble.openGold", "inn.gamble.closeGold"},
             {"inn.gamble.alphaGold", "inn.gamble.trueGold"},
             {"shipYard.BigArrow", "governor.BigArrow"},
             {"guild.info.declaBG", "guild.guildList.declaBG"},
             {"goodsbox", "goodsbox2"}}) {
        EXPECT_NE(classOf(make(a)), classOf(make(b))) << a << " and " << b;
        EXPECT_NE(&rt::ApplicationDomain::currentDomain()->getDefinition(u16(a)),
                  &rt::ApplicationDomain::currentDomain()->getDefinition(u16(b)));
    }
    EXPECT_EQ(classOf(make("ShipGoodsBox")), "ShipGoodsBox");
    EXPECT_EQ(classOf(make("goodsbox")), "goodsbox");
    EXPECT_FALSE(registry()->definitionOf(u"game.module.exchange.exchange.ShipGoodsBox"));

    // Each creation is a new instance: the blessing tab's eight covers, or the gamble tab's coin.
    std::vector<rt::Ref<rt::MovieClip>> covers;
    for (int i = 0; i < 8; ++i) covers.push_back(clip("shipYard.view.Tuozhancang"));
    covers[3]->setVisible(false);
    covers[3]->setX(45);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(covers[i]->visible(), i != 3) << i;
        EXPECT_EQ(covers[i]->x(), i == 3 ? 45 : 0) << i;
        if (i) {
            EXPECT_NE(covers[i].get(), covers[i - 1].get());
        }
    }
    EXPECT_NE(clip("inn.gamble.openGold").get(), clip("inn.gamble.openGold").get());
}

TEST_F(FeatureLibrariesIITest, TheNamesSharedWithTheSkinLibrariesStaySilent) {
    // The start-up skin libraries load first; the feature libraries after them agree.
    defineStartUpLibraries();
    const std::size_t before = registry()->loadedLibraries().size();
    loadAll();
    EXPECT_TRUE(registry()->disagreements().empty());
    EXPECT_EQ(logs().size(), 0u) << (logs().empty() ? "" : logs().front());
    struct Case {
        const char* name;
        const char* library;
    } cases[] = {
        {"skin.btn.closeBtn1", "assets/swf/UI.swf"},
        {"partner.TooltipMc", "assets/swf/UI.swf"},
        {"shipYard.view.Shuishoucang", "assets/swf/MainUI.swf"},
        {"shipYard.view.Huocang", "assets/swf/MainUI.swf"},
        {"shipYard.view.Wucang", "assets/swf/MainUI.swf"},
        {"shipYard.view.Paocang", "assets/swf/MainUI.swf"},
        {"shipYard.view.Tuozhancang", "assets/swf/MainUI.swf"},
        {"fleet.view.weapon", "assets/swf/MainUI.swf"},
        {"fleet.view.armor", "assets/swf/MainUI.swf"},
        {"fleet.view.head", "assets/swf/MainUI.swf"},
        {"fleet.view.poop", "assets/swf/MainUI.swf"},
        {"equip.TooltipMc", "FleetView.swf"},
        {"shipYard.view.mainBG", "ShipyardView.swf"},
    };
    for (const Case& c : cases) EXPECT_EQ(registry()->libraryOf(u16(c.name)).toUtf8(), c.library) << c.name;
    // What each feature library adds beyond the names it shares.
    std::map<std::string, std::size_t> added;
    for (std::size_t i = before; i < registry()->loadedLibraries().size(); ++i)
        added[registry()->loadedLibraries()[i].name.toUtf8()] = registry()->loadedLibraries()[i].defined;
    EXPECT_EQ(added["DiscoverView.swf"], 12u);
    EXPECT_EQ(added["InnView.swf"], 28u);
    EXPECT_EQ(added["ItemView.swf"], 33u);
    EXPECT_EQ(added["ShipyardView.swf"], 25u - 9);
}

TEST_F(FeatureLibrariesIITest, InTheOtherOrderTheItemLibrarysToolTipHoldsWithTheSameFields) {
    defineSwf("ItemView.swf");
    defineSwf("FleetView.swf");
    EXPECT_TRUE(registry()->disagreements().empty());
    EXPECT_EQ(registry()->libraryOf(u"equip.TooltipMc"), String(u"ItemView.swf"));
    auto tip = clip("equip.TooltipMc");
    ASSERT_TRUE(tip);
    std::vector<std::string> fields;
    for (int i = 0; i < tip->numChildren(); ++i)
        if (rt::is<rt::TextField>(tip->getChildAt(i))) fields.push_back(tip->getChildAt(i)->name().toUtf8());
    EXPECT_EQ(fields, (std::vector<std::string>{"introductionText", "levelText", "typeText", "requireText",
                                                "effectTextField", "nameTextField"}));
}

TEST_F(FeatureLibrariesIITest, TheOpenerQueuesEachLibraryByItsRow) {
    // The window's rows and a symbol its library brings; a library without a caption is queued
    // under its key.
    const std::pair<testsupport::FeatureRows, const char*> cases[] = {
        {{"discoverView", "0020120", "discover", "0020119", "DiscoverView.swf", "Discover.swf"},
         "discover.view.HarboGoodsItem"},
        {{"exchangeView", "0020106", "exchange", "0020105", "ExchangeView.swf", "Exchange.swf"}, "exchange.HotsIcon"},
        {{"fleetView", "0020108", "fleet", "0020107", "FleetView.swf", "Fleet.swf"}, "fleet.card.bg1"},
        {{"giftDay", nullptr, nullptr, nullptr, "GiftDaysView.swf", nullptr}, "GiftDays.Gift"},
        {{"governorView", nullptr, nullptr, nullptr, "GovernorView.swf", nullptr}, "governor.HarborArenaItembg"},
        {{"guideView", "0020114", "guide", "0020113", "GuideView.swf", "Guide.swf"}, "guide.Arrow1"},
        {{"guildView", nullptr, nullptr, nullptr, "GuildView.swf", nullptr}, "guild.SearchBg"},
        {{"innView", nullptr, nullptr, nullptr, "InnView.swf", nullptr}, "inn.gamble.openGold"},
        {{"itemView", nullptr, nullptr, nullptr, "ItemView.swf", nullptr}, "item.icon7"},
        {{"shipyardView", nullptr, nullptr, nullptr, "ShipyardView.swf", nullptr}, "shipYard.view.Tuozhancang"},
    };
    // As the window's opener queues it: under its caption, as a class library.
    for (const auto& [rows, symbol] : cases) expectQueuedByRows(rows, symbol);
    EXPECT_EQ(registry()->loadedLibraries().size(), 10u);
}

}  // namespace

// The notice movies and the remaining feature libraries as the content holds them: the new-ship
// notice, the peerage-up parts, the cross-server tab, war, task and QQ libraries, and the mailbox,
// partners and skills libraries. Their counts, the parts their screens reach, the frames their
// clips rest on (on the manual clock), the names shared between libraries, their resource rows,
// and the totals over the libraries of the later features and the start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "game/common/CommonNew.h"
#include "rt/ApplicationDomain.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using assets::Symbols;
using rt::String;
using Counts = std::map<rt::String, std::size_t>;

fs::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }
String u16(const std::string& s) { return String::fromUtf8(s); }
std::string className(const rt::Ref<rt::Object>& o) { return rt::getQualifiedClassName(rt::Value(o)).toUtf8(); }
bool defined(const std::string& name) { return rt::ApplicationDomain::currentDomain()->hasDefinition(u16(name)); }

const std::vector<std::string> kLibraries = {"NewShip.swf",     "PeerageView.swf",     "KuafuTabView.swf",
                                             "WarView.swf",     "TaskView.swf",        "QQView.swf",
                                             "InformationView.swf", "PartnersView.swf", "SkillsView.swf"};

class NoticeFeatureLibrariesTest : public SymbolFixture {
protected:
    void loadAll() {
        for (const std::string& file : kLibraries) defineSwf(file);
    }
    static rt::Ref<rt::MovieClip> clip(const std::string& name) { return Symbols::create<rt::MovieClip>(u16(name)); }
};

TEST_F(NoticeFeatureLibrariesTest, EachLibraryCountsAsItsScreensNeedIt) {
    const String movie = u"MovieClip", button = u"SimpleButton", text = u"TextField";
    const std::pair<const char*, Census> cases[] = {
        // The movie's eight layers and their sixteen holders and stars.
        {"NewShip.swf",
         {.symbols = 11, .kinds = {{movie, 11}}, .childrenByType = {{movie, 24}}, .declaredChildren = 24,
          .scriptedClips = 11, .scripts = 11, .scriptsByAction = {{u"stop", 11}}}},
        {"PeerageView.swf",
         {.symbols = 4, .kinds = {{movie, 4}}, .childrenByType = {{movie, 4}}, .declaredChildren = 4,
          .scriptedClips = 4, .scripts = 7, .scriptsByAction = {{u"stop", 7}}}},
        {"KuafuTabView.swf", {.symbols = 4, .kinds = {{movie, 4}}}},
        {"WarView.swf", {.symbols = 8, .kinds = {{movie, 8}}}},
        {"TaskView.swf",
         {.symbols = 13, .kinds = {{movie, 13}}, .childrenByType = {{text, 1}}, .declaredChildren = 1}},
        {"QQView.swf", {.symbols = 53, .kinds = {{movie, 45}, {button, 8}}}},
        {"InformationView.swf",
         {.symbols = 13, .kinds = {{movie, 7}, {button, 6}}, .childrenByType = {{movie, 2}}, .declaredChildren = 2}},
        {"PartnersView.swf",
         {.symbols = 19, .kinds = {{movie, 15}, {button, 4}}, .childrenByType = {{text, 10}}, .declaredChildren = 10}},
        {"SkillsView.swf",
         {.symbols = 13, .kinds = {{movie, 9}, {button, 4}}, .childrenByType = {{text, 2}}, .declaredChildren = 2}},
    };
    for (const auto& [file, expected] : cases) {
        defineSwf(file);
        EXPECT_EQ(census(file), expected) << file;
    }
    EXPECT_TRUE(registry()->disagreements().empty()) << "the mail symbols the three libraries share agree";
}

// The mail, friend and report names of the mailbox window, and the libraries that define each.
TEST_F(NoticeFeatureLibrariesTest, TheMailSymbolsLieInTheirThreeLibraries) {
    const std::set<std::string> all = {"InformationView.swf", "PartnersView.swf", "SkillsView.swf"},
                                mailbox = {"InformationView.swf"}, skills = {"SkillsView.swf"};
    const std::map<std::string, std::set<std::string>> expected = {
        {"MailTestBtn", all},         {"mail.delet", all},          {"mail.star", all},
        {"mail.writeMail", all},      {"mail.input", all},          {"mail.RoleHeadBg", mailbox},
        {"mail.mailList.BG", mailbox}, {"maill.view.Massagebg", mailbox}, {"friend.blackFriendBtn", mailbox},
        {"friend.delFriendBtn", mailbox}, {"friend.lineBg", mailbox},   {"friend.roleBg", mailbox},
        {"information.report.line", mailbox}, {"mail.mailList", skills}, {"mail.read", skills},
        {"mail.readed", skills},      {"mail.unread", skills},      {"mail.write", skills}};
    std::map<std::string, std::set<std::string>> mail;
    std::size_t mailDefinitions = 0, ownDefinitions = 0;
    std::set<std::string> own;
    for (const std::string& file : all)
        for (const assets::SymbolDef& s : defineSwf(file).def->symbols) {
            const std::string name = s.name.toUtf8();
            const std::string package = name.substr(0, name.find('.'));
            if (package == "partner" || package == "job" || package == "skill" || package == "skills") {
                ++ownDefinitions;
                own.insert(name);
            } else {
                ++mailDefinitions;
                mail[name].insert(file);
            }
        }
    EXPECT_EQ(mail, expected);
    EXPECT_EQ(mailDefinitions, 28u) << "13 + 5 + 10";
    EXPECT_EQ(ownDefinitions, 17u) << "the partners' 14 and the skills' 3";
    EXPECT_EQ(own.size(), 17u);
}

TEST_F(NoticeFeatureLibrariesTest, TheNewShipMovieHasItsLayersAndHoldersBeforeItPlays) {
    defineSwf("NewShip.swf");
    auto movie = clip("NewShipNotifyMovie");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->totalFrames(), 181);
    struct Case {
        const char* layer;
        const char* timeline;
        int last;
        std::vector<const char*> holders;
    } cases[] = {
        {"panelLayer", "_005_2", 8, {"panelLittleImg", "panelLittleImg.panelImg"}},
        {"shipLayer", "_0455_5", 8, {"shipImg"}},
        {"titleLayer", "sfsf_9", 8, {"titleMc"}},
        {"rareLayer", "_04555_11", 23, {"rareTitleText", "rare1", "rare2", "rare3", "rare4", "rare5"}},
        {"skillLayer", "_0005_15", 6, {"skillMc"}},
        {"spaceLayer", "_0155454_19", 25, {"sailorMc", "paocangMc", "supplyMc", "cargoMc"}},
        {"introductionLayer", "_0155_17", 10, {"introductionTextMc"}},
        {"btnLayer", "_045545_24", 8, {"btnMc"}},
    };
    // Looked up once, as the notice screen does, before any frame has played.
    std::vector<rt::Ref<rt::MovieClip>> found;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        auto layer = Symbols::child<rt::MovieClip>(movie, u16(c.layer));
        ASSERT_TRUE(layer);
        EXPECT_EQ(className(layer), std::string("NewShipNotify_fla::") + c.timeline);
        EXPECT_EQ(layer->totalFrames(), c.last) << "its last frame is its stop";
        found.push_back(layer);
        for (const char* path : c.holders) {
            auto holder = Symbols::child<rt::MovieClip>(layer, u16(path));
            EXPECT_TRUE(holder) << path;
            found.push_back(holder);
        }
    }
    // The caption holder is a clip (it takes the screen's text field as a child), not a text field.
    auto rareLayer = Symbols::requireChild<rt::MovieClip>(movie, u"rareLayer");
    auto caption = Symbols::requireChild<rt::MovieClip>(rareLayer, u"rareTitleText");
    caption->removeChildren();
    caption->addChild(rt::make<rt::TextField>());
    EXPECT_EQ(caption->numChildren(), 1);
    EXPECT_EQ(movie->numChildren(), 8) << "the eight layers";

    // Played through, the movie rests on 181 and every layer and holder is the one looked up.
    pulses(400);
    EXPECT_EQ(movie->currentFrame(), 181);
    EXPECT_FALSE(movie->isPlaying());
    std::size_t i = 0;
    for (const Case& c : cases) {
        auto layer = Symbols::child<rt::MovieClip>(movie, u16(c.layer));
        EXPECT_EQ(layer, found[i++]) << c.layer;
        for (const char* path : c.holders) EXPECT_EQ(Symbols::child<rt::MovieClip>(layer, u16(path)), found[i++]) << path;
    }
}

TEST_F(NoticeFeatureLibrariesTest, TheNewShipLayersRestOnTheirLastFramesFromTheirCues) {
    defineSwf("NewShip.swf");
    auto movie = clip("NewShipNotifyMovie");
    ASSERT_TRUE(movie);
    auto layer = [&](const char* name) { return Symbols::requireChild<rt::MovieClip>(movie, u16(name)); };
    // A layer or holder, the frame the screen starts it from, and the frame it rests on.
    struct Case {
        rt::Ref<rt::MovieClip> clip;
        int from, rest;
        const char* what;
    };
    auto rare = layer("rareLayer");
    auto space = layer("spaceLayer");
    std::vector<Case> cases = {
        {layer("panelLayer"), 1, 8, "panelLayer"},     {layer("shipLayer"), 1, 8, "shipLayer"},
        {layer("titleLayer"), 1, 8, "titleLayer"},     {rare, 6, 23, "rareLayer from its cue"},
        {layer("skillLayer"), 1, 6, "skillLayer"},     {space, 1, 25, "spaceLayer"},
        {layer("introductionLayer"), 1, 10, "introductionLayer"}, {layer("btnLayer"), 1, 8, "btnLayer"},
    };
    for (const char* star : {"rare1", "rare2", "rare3", "rare4", "rare5"})
        cases.push_back({Symbols::requireChild<rt::MovieClip>(rare, u16(star)), 1, 5, star});
    for (const char* cabin : {"sailorMc", "supplyMc", "cargoMc", "paocangMc"})
        cases.push_back({Symbols::requireChild<rt::MovieClip>(space, u16(cabin)), 1, 7, cabin});
    // The reset stops them on 1; each cue plays its clip, which stops itself on its last frame.
    movie->gotoAndStop(1);
    for (const Case& c : cases) c.clip->gotoAndStop(1);
    pulses(40);
    for (const Case& c : cases) EXPECT_EQ(c.clip->currentFrame(), 1) << c.what << " waits for its cue";
    for (const Case& c : cases) c.clip->gotoAndPlay(c.from);
    pulses(40);
    for (const Case& c : cases) {
        EXPECT_EQ(c.clip->currentFrame(), c.rest) << c.what;
        EXPECT_FALSE(c.clip->isPlaying()) << c.what;
    }
    // The mobile build jumps each to its last frame and the movie to 100.
    movie->gotoAndStop(100);
    for (const Case& c : cases) c.clip->gotoAndStop(c.clip->totalFrames());
    pulses(10);
    EXPECT_EQ(movie->currentFrame(), 100);
    for (const Case& c : cases) EXPECT_EQ(c.clip->currentFrame(), c.rest) << c.what;
}

TEST_F(NoticeFeatureLibrariesTest, ThePeeragePartsStandOnOneAndStopOnTheirLastFrame) {
    defineSwf("PeerageView.swf");
    struct Case {
        const char* symbol;
        int last;
    } cases[] = {{"peerageUpdate.NpcView", 10}, {"peerageUpdate.PanelView", 9}, {"peerageUpdate.SparkText", 8},
                 {"Peerage_fla.Symbol1_7", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        auto part = clip(c.symbol);
        ASSERT_TRUE(part);
        pulses(30);
        EXPECT_EQ(part->currentFrame(), 1) << "stands still when made";
        if (!c.last) continue;
        EXPECT_EQ(part->totalFrames(), c.last);
        part->gotoAndPlay(2);
        pulses(30);
        EXPECT_EQ(part->currentFrame(), c.last);
        EXPECT_FALSE(part->isPlaying());
        // Closing stops the parts on 1, where they stay.
        part->gotoAndStop(1);
        pulses(5);
        EXPECT_EQ(part->currentFrame(), 1);
    }
    // The paths the panel reaches below the parts.
    auto portraits = Symbols::child<rt::MovieClip>(clip("peerageUpdate.NpcView"), u"npc.npcimg");
    ASSERT_TRUE(portraits);
    EXPECT_EQ(portraits->totalFrames(), 12) << "six leaders, then the six for Japanese";
    portraits->gotoAndStop(8);
    EXPECT_EQ(portraits->currentFrame(), 8);
    auto panel = clip("peerageUpdate.PanelView");
    EXPECT_TRUE(Symbols::child<rt::SimpleButton>(panel, u"panel.closeBtn"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(panel, u"nanel"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(clip("peerageUpdate.SparkText"), u"textbg"));
}

TEST_F(NoticeFeatureLibrariesTest, NamesAreExactAndNumberedFamiliesStopAtTheirLastNumber) {
    loadAll();
    const std::vector<const char*> present = {
        "kuafuTab.ListMainbg", "kuafuTab.ListBg1", "kuafuTab.ListBg2", "kuafuTab.Jiangbei",
        "War.AttackBg", "War.LeftArrow", "War.RightArrow", "War.warResult.Bg", "War.warResult.HeadBg",
        "War.warResult.NumBg", "War.warResult.Win", "War.warResult.Lose",
        "task.ExploreIcon", "task.BusinessIcon", "task.SoldierIcon", "task.view.titlbg",
        "QQ.YellowYear7Icon", "QQblue.YellowYear8Icon", "QQ.GiftMc", "QQ.newGiftPanelBg", "QQ.invite",
        "QQ.QdianIcon", "QQ.DaliyGiftBox", "QQblue.DaliyGiftBox",
        "partner.bg.p1", "partner.bg.p8", "partner.searchBar", "partner.bg.CutOffRule", "skills.bg.CutOffRule",
        "skill.TooltipMc", "skills.bg.ArrowLine", "maill.view.Massagebg"};
    const std::vector<const char*> absent = {
        "kuafuTab.ListMainBg", "kuafuTab.ListBg3", "War.Win", "War.warResult.win", "task.view.titlebg",
        "task.TooltipMC", "QQ.Yellow0Icon", "QQ.Yellow9Icon", "QQblue.Yellow9Icon", "QQ.YellowYear8Icon",
        "QQ.OpenYearYellowBtn", "QQblue.OpenYearBtn", "QQblue.GiftMc", "QQblue.newGiftPanelBg", "QQblue.invite",
        "QQblue.QdianIcon", "QQ.DailyGiftBox", "partner.bg.p0", "partner.bg.p9", "partner.bg.searchBar",
        "skills.TooltipMc", "skill.bg.ArrowLine", "mail.view.Massagebg", "mail.Write", "mail.writeMai"};
    for (const char* name : present) EXPECT_TRUE(defined(name)) << name;
    for (const char* name : absent) EXPECT_FALSE(defined(name)) << name;

    // The eight buttons, as the QQ panels' button entries create them.
    for (const char* button : {"QQ.OpenYellowBtn", "QQ.UpYellowBtn", "QQ.UpYearYellowBtn", "QQ.OpenYearBtn",
                               "QQblue.OpenYellowBtn", "QQblue.UpYellowBtn", "QQblue.UpYearYellowBtn",
                               "QQblue.OpenYearYellowBtn"})
        EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u16(button))) << button;
    // Same short names in other packages are other classes.
    for (const auto& [a, b] : std::vector<std::pair<const char*, const char*>>{
             {"kuafuTab.ListBg1", "kuafuTab.ListBg2"},
             {"War.warResult.Win", "War.warResult.Lose"},
             {"partner.bg.CutOffRule", "skills.bg.CutOffRule"},
             {"QQ.Yellow3Icon", "QQblue.Yellow3Icon"},
             {"task.TooltipMc", "skill.TooltipMc"}})
        EXPECT_NE(className(Symbols::createObject(u16(a))), className(Symbols::createObject(u16(b)))) << a << " " << b;
    EXPECT_EQ(className(Symbols::createObject(u"kuafuTab.ListBg1")), "kuafuTab::ListBg1");

    // The task tip's one part is its text.
    auto tip = clip("task.TooltipMc");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->numChildren(), 1);
    EXPECT_TRUE(Symbols::child<rt::TextField>(tip, u"infoTextField"));
    // The skill tip's title and description.
    auto skill = clip("skill.TooltipMc");
    EXPECT_TRUE(Symbols::child<rt::TextField>(skill, u"titleText"));
    EXPECT_TRUE(Symbols::child<rt::TextField>(skill, u"detailText"));
    auto job = clip("job.TooltipMc");
    EXPECT_TRUE(Symbols::child<rt::TextField>(job, u"title"));
    EXPECT_TRUE(Symbols::child<rt::TextField>(job, u"introduction"));
}

// The level icon rule: the language table's yellow or blue pattern with a level.
TEST_F(NoticeFeatureLibrariesTest, TheLevelIconsAreNamedByTheLanguagePatternsForLevelsOneToEight) {
    defineSwf("QQView.swf");
    for (const char* language : {"en", "zh_cn"}) {
        struct Pattern {
            const char* id;
            const char* package;
        } patterns[] = {{"010607", "QQ::"}, {"010616", "QQblue::"}};
        for (const Pattern& p : patterns) {
            SCOPED_TRACE(std::string(language) + " " + p.id);
            const String pattern = u16(testsupport::bundledText(language, p.id));
            std::vector<int> levels;
            for (int level = 0; level <= 12; ++level) {
                auto icon = Symbols::createFromData<rt::MovieClip>(Symbols::patternName(pattern, rt::Value(level)));
                if (!icon) continue;
                levels.push_back(level);
                EXPECT_EQ(className(icon), std::string(p.package) + "Yellow" + std::to_string(level) + "Icon");
            }
            EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
            EXPECT_FALSE(Symbols::createFromData<rt::MovieClip>(Symbols::patternName(pattern, rt::Value(u"3 "))));
        }
    }
}

TEST_F(NoticeFeatureLibrariesTest, AMailSymbolOfSeveralLibrariesIsTheFirstLoadedOne) {
    // The partners window opened before the mailbox.
    defineSwf("PartnersView.swf");
    defineSwf("InformationView.swf");
    defineSwf("SkillsView.swf");
    EXPECT_TRUE(registry()->disagreements().empty());
    EXPECT_EQ(logsContaining("mail."), 0u) << "silent redefinitions";
    for (const char* shared : {"MailTestBtn", "mail.delet", "mail.star", "mail.writeMail", "mail.input"})
        EXPECT_EQ(registry()->libraryOf(u16(shared)), String(u"PartnersView.swf")) << shared;
    EXPECT_EQ(registry()->libraryOf(u"friend.roleBg"), String(u"InformationView.swf"));
    EXPECT_EQ(registry()->libraryOf(u"mail.readed"), String(u"SkillsView.swf"));
    EXPECT_EQ(registry()->loadedLibraries()[1].defined, 13u - 5u);
    EXPECT_EQ(registry()->loadedLibraries()[2].defined, 13u - 5u);
    EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u"mail.star"));
    EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u"mail.delet"));

    // mail.write and mail.writeMail are two symbols of two kinds; a name is no prefix of another.
    auto write = Symbols::createObject(u"mail.write");
    auto writeMail = Symbols::createObject(u"mail.writeMail");
    EXPECT_TRUE(rt::is<rt::MovieClip>(write));
    EXPECT_TRUE(rt::is<rt::SimpleButton>(writeMail));
    EXPECT_NE(className(write), className(writeMail));
    // A name that is a symbol and the package of another.
    EXPECT_EQ(className(clip("mail.mailList")), "mail::mailList");
    EXPECT_EQ(className(clip("mail.mailList.BG")), "mail.mailList::BG");

    // Named parts with their case.
    struct Case {
        const char* symbol;
        const char* part;
        bool there;
    } cases[] = {{"friend.roleBg", "headimg", true},   {"friend.roleBg", "headImg", false},
                 {"mail.RoleHeadBg", "headImg", true}, {"mail.RoleHeadBg", "headimg", false}};
    for (const Case& c : cases)
        EXPECT_EQ(bool(Symbols::child<rt::MovieClip>(clip(c.symbol), u16(c.part))), c.there) << c.symbol << "." << c.part;
    EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u"friend.delFriendBtn"));
    EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u"friend.blackFriendBtn"));
    EXPECT_TRUE(clip("information.report.line"));
}

TEST_F(NoticeFeatureLibrariesTest, TheGameSkinLibrarysTipsAndQPointIconStayInUse) {
    // The game skin library loads at start-up; the feature libraries later, in the same class terms.
    defineFile(content("assets/swf/UI.swf"), "ui");
    defineSwf("PartnersView.swf");
    defineSwf("SkillsView.swf");
    defineSwf("QQView.swf");
    EXPECT_TRUE(registry()->disagreements().empty());
    for (const char* name : {"partner.TooltipMc", "skill.TooltipMc", "QQ.QdianIcon"})
        EXPECT_EQ(registry()->libraryOf(u16(name)), String(u"ui")) << name;
    auto tip = clip("partner.TooltipMc");
    for (const char16_t* field : {u"nameTextField", u"infoTextField", u"leadership", u"drive", u"insight", u"knowledge",
                                  u"fencing", u"arithmetic"})
        EXPECT_TRUE(Symbols::child<rt::TextField>(tip, field)) << String(field).toUtf8();
    // From the partners library alone, the tip has the same eight fields.
    const assets::SymbolDef* own = registry()->loadedLibraries()[1].def->find(u"partner.TooltipMc");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->children.size(), 8u);
    for (const assets::ChildDef& c : own->children) EXPECT_EQ(c.type, String(u"TextField")) << c.name.toUtf8();
}

TEST_F(NoticeFeatureLibrariesTest, TheOpenersQueueEachLibraryByItsRow) {
    // The screen's rows and a symbol its library brings; a library without a caption is queued
    // under its key, one without a module key has no module.
    const std::pair<testsupport::FeatureRows, const char*> cases[] = {
        {{"newShip", nullptr, nullptr, nullptr, "NewShip.swf", nullptr}, "NewShipNotifyMovie"},
        {{"PeerageView", "0020170", nullptr, nullptr, "PeerageView.swf", nullptr}, "peerageUpdate.NpcView"},
        {{"kuafuTabView", nullptr, nullptr, nullptr, "KuafuTabView.swf", nullptr}, "kuafuTab.Jiangbei"},
        {{"warView", "0020172", "war", "0020173", "WarView.swf", "War.swf"}, "War.warResult.Win"},
        {{"taskView", "0020102", "task", "0020101", "TaskView.swf", "Task.swf"}, "task.SoldierIcon"},
        {{"qqView", "0020507", nullptr, nullptr, "QQView.swf", nullptr}, "QQblue.Yellow8Icon"},
        {{"informationView", "0020110", "information", "0020109", "InformationView.swf", "Information.swf"},
         "friend.roleBg"},
        {{"partnersView", "0020136", "partners", "0020135", "PartnersView.swf", "Partners.swf"}, "partner.bg.p8"},
        {{"skillsView", "0020134", "skills", "0020133", "SkillsView.swf", "Skills.swf"}, "mail.write"},
    };
    // As the opener queues it: under its caption, as a class library.
    for (const auto& [rows, symbol] : cases) expectQueuedByRows(rows, symbol);
    EXPECT_EQ(registry()->loadedLibraries().size(), 9u);
}

TEST_F(NoticeFeatureLibrariesTest, ThePeeragePanelsTwoLibrariesGiveEveryPathItReaches) {
    game::common::CommonNew::setLanguage(u"en");
    for (const auto& [key, caption] : std::vector<std::pair<const char*, const char*>>{{"PeerageView", "0020170"},
                                                                                     {"PeerageLanguage", "0020171"}}) {
        const std::string label = testsupport::bundledText("en", caption);
        EXPECT_FALSE(label.empty()) << caption;
        EXPECT_TRUE(queueBundledLibrary(key, label)) << key;
    }
    EXPECT_EQ(registry()->loadedLibraries().size(), 2u);
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(clip("peerageUpdate.NpcView"), u"npc.npcimg"));
    EXPECT_TRUE(Symbols::child<rt::SimpleButton>(clip("peerageUpdate.PanelView"), u"panel.closeBtn"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(clip("peerageUpdate.SparkText"), u"textbg"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(clip("peerageUpdate.TextView"), u"fontmc"));
}

// The libraries of the later features and the start-up, as their files lie under content/.
const std::vector<std::string> kScriptedLibraries = {
    "InitLoading.swf", "assets/swf/InitLoading.swf", "assets/swf/Loading.swf", "assets/swf/LoadingGame.swf",
    "assets/swf/MovieView.swf", "assets/swf/NavigateView.swf", "assets/swf/StoryView.swf",
    "assets/swf/UnchartedView.swf", "assets/swf/NewShip.swf", "assets/swf/PeerageView.swf",
    "assets/swf/KuafuTabView.swf", "assets/swf/WarView.swf", "assets/swf/TaskView.swf", "assets/swf/QQView.swf",
    "assets/swf/InformationView.swf", "assets/swf/PartnersView.swf", "assets/swf/SkillsView.swf"};
// The rest have no frame script: the seven-day gift, governor, guide, guild, inn, item and
// shipyard libraries, and the main city decorations and world map land.
const std::vector<std::string> kUnscriptedLibraries = {
    "assets/swf/GiftDaysView.swf", "assets/swf/GovernorView.swf", "assets/swf/GuideView.swf",
    "assets/swf/GuildView.swf",    "assets/swf/InnView.swf",      "assets/swf/ItemView.swf",
    "assets/swf/ShipyardView.swf", "assets/swf/MainCityView.swf", "assets/swf/WorldMapView.swf"};

struct Totals {
    assets::SymbolRegistry::Census census;
    std::size_t labelJumps = 0;
};

class LaterLibrariesTotalsTest : public SymbolFixture {
protected:
    // Each file counts on its own: both copies of the busy movie, the mail symbols of all three
    // libraries that carry them.
    Totals count(const std::vector<std::string>& files) {
        Totals t;
        for (const std::string& file : files) {
            EXPECT_TRUE(fs::is_regular_file(content(file))) << file;
            if (!fs::is_regular_file(content(file))) continue;
            const auto& lib = defineFile(content(file), file);
            t.census += census(file);
            for (const assets::SymbolDef& s : lib.def->symbols)
                for (const auto& [frame, action] : s.scripts)
                    t.labelJumps += action.kind == assets::FrameAction::Kind::GotoAndPlay && action.target.isString();
        }
        return t;
    }
};

TEST_F(LaterLibrariesTotalsTest, TheFrameScriptsTotal116) {
    const Totals t = count(kScriptedLibraries);
    EXPECT_EQ(t.census.scriptsByAction, (Counts{{u"stop", 113}, {u"gotoAndPlay", 2}, {u"empty", 1}}));
    EXPECT_EQ(t.labelJumps, 2u) << "both busy movies loop to their label";
}

// Over the seven-day gift, governor, guide, guild, inn, item and shipyard libraries and the main
// city and world map libraries as well.
TEST_F(LaterLibrariesTotalsTest, TheDefinitionsTotal471) {
    std::vector<std::string> files = kScriptedLibraries;
    files.insert(files.end(), kUnscriptedLibraries.begin(), kUnscriptedLibraries.end());
    const Totals t = count(files);
    EXPECT_EQ(t.census.symbols, 471u);
    EXPECT_EQ(t.census.kinds, (Counts{{u"MovieClip", 432}, {u"Sprite", 12}, {u"SimpleButton", 25}, {u"BitmapData", 2}}));
    EXPECT_EQ(t.census.scriptsByAction, (Counts{{u"stop", 113}, {u"gotoAndPlay", 2}, {u"empty", 1}}));
}

}  // namespace

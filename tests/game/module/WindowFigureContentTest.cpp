// Each feature window opened from its bundled layout document shows the figure that document's
// `npc` element names.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <ostream>
#include <string>

#include "BundledUiFixture.h"
#include "game/common/Constants.h"
#include "game/module/NpcContainer.h"
#include "game/module/TabWindow.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/arena/Arena.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/autotrade/AutoTradeWindow.h"
#include "game/module/church/Church.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/governor/Governor.h"
#include "game/module/guild/Guild.h"
#include "game/module/information/Information.h"
#include "game/module/inn/Inn.h"
#include "game/module/item/Item.h"
#include "game/module/kuafushop/KuafuShop.h"
#include "game/module/partners/Partners.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/skills/Skills.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/module/task/Task.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::module::TabWindow;

// Checks the figure shown by each of the table's windows against the bundled layout document
// itself. A case ties together a document file, the client slot that holds its parsed form and a
// way to get the window. The test reads the figure's name straight from the file, parses the same
// file into the slot, and then makes and opens the window. That order matters: the slot has to be
// filled before the window is asked for, so that the layout it can find there is the one the
// expected name came from.
struct WindowCase {
    const char* name;
    const char* layoutFile;                        // under assets/xml/UIConfigs/
    rt::Ref<rt::XML>& (*document)();                // where the client keeps that document
    std::function<rt::Ref<TabWindow>()> make;      // the window, made on first use
};

// gtest names a failing case by this.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// Wraps the window's singleton call in a lambda that captures nothing, so building the static
// table makes no window. W::instance() runs when a test calls make(), by which time the fixture is
// set up and the document is in its slot.
template <class W>
std::function<rt::Ref<TabWindow>()> instanceOf() {
    return [] { return rt::Ref<TabWindow>(W::instance()); };
}

// Information and Item share Item.xml and one slot, so both must show the same figure. The first
// field becomes part of a gtest name, so it has to be unique here and made of letters, digits or
// underscores.
const WindowCase kWindows[] = {
    {"Achievement", "Achievement.xml", &Constants::UIC_ACHIEVEMENT,
     instanceOf<game::module::achievement::Achievement>()},
    {"Arena", "Arena.xml", &Constants::UIC_ARENA, instanceOf<game::module::arena::Arena>()},
    {"Assistent", "Assistent.xml", &Constants::UIC_ASSISTENT, instanceOf<game::module::assistent::Assistent>()},
    {"Church", "Church.xml", &Constants::UIC_CHURCH, instanceOf<game::module::church::Church>()},
    {"Exchange", "Exchange.xml", &Constants::UIC_EXCHANGE, instanceOf<game::module::exchange::Exchange>()},
    {"Fleet", "Fleet.xml", &Constants::UIC_FLEET, instanceOf<game::module::fleet::Fleet>()},
    {"Governor", "Governor.xml", &Constants::UIC_GOVERNOR, instanceOf<game::module::governor::Governor>()},
    {"Task", "Task.xml", &Constants::UIC_TASK, instanceOf<game::module::task::Task>()},
    {"KuafuShop", "Kuafu.xml", &Constants::UIC_KUAFU, instanceOf<game::module::kuafushop::KuafuShop>()},
    {"AutoTradeWindow", "AutoTrade.xml", &Constants::UIC_AUTOTRADE,
     instanceOf<game::module::autotrade::AutoTradeWindow>()},
    {"Guild", "Guild.xml", &Constants::UIC_GUILD, instanceOf<game::module::guild::Guild>()},
    {"Information", "Item.xml", &Constants::UIC_ITEM, instanceOf<game::module::information::Information>()},
    {"Inn", "Inn.xml", &Constants::UIC_INN, instanceOf<game::module::inn::Inn>()},
    {"Item", "Item.xml", &Constants::UIC_ITEM, instanceOf<game::module::item::Item>()},
    {"Partners", "Partners.xml", &Constants::UIC_PARTNERS, instanceOf<game::module::partners::Partners>()},
    {"Shipyard", "Shipyard.xml", &Constants::UIC_SHIPYARD, instanceOf<game::module::shipyard::Shipyard>()},
    {"Skills", "Skills.xml", &Constants::UIC_SKILLS, instanceOf<game::module::skills::Skills>()},
    {"StoryWindow", "Story.xml", &Constants::UIC_STORY, instanceOf<game::module::storyWindow::StoryWindow>()},
};

class WindowFigureContentTest : public BundledUiFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowFigureContentTest, TheWindowShowsTheFigureItsLayoutNames) {
    const WindowCase& c = GetParam();
    const auto file = testsupport::bundledContent() / "assets/xml/UIConfigs" / c.layoutFile;
    // The name as the document holds it, read here without the client's layout reader.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(file.c_str()));
    // pugixml answers a missing child or attribute with an empty handle whose value is "", so a
    // layout without the element, without the attribute or with an empty name all end at the next
    // assertion instead of crashing.
    const std::string npc = doc.document_element().child("npc").attribute("name").value();
    ASSERT_FALSE(npc.empty()) << "the bundled layout names a figure";
    // document() returns a reference to the slot, so this assignment replaces the document for the
    // client too.
    c.document() = rt::XML::parseUtf8(testsupport::readFileBytes(file));

    auto window = c.make();
    ASSERT_TRUE(window);
    ui->openWindow(window);
    advance(1000);
    EXPECT_EQ(window->npcName().toUtf8(), npc);
    // The whole address is compared, not just its end: a layout naming "abc" must give exactly
    // "assets/img/portraits/abc.swf".
    EXPECT_EQ(window->npcContainer()->url().toUtf8(), "assets/img/portraits/" + npc + ".swf") << "the figure asked for";
    EXPECT_TRUE(window->npcContainer()->visible());
}

// The generator turns a case into a readable suffix, so the inn's test ends in "/Inn" instead of
// an index.
INSTANTIATE_TEST_SUITE_P(BundledLayouts, WindowFigureContentTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace

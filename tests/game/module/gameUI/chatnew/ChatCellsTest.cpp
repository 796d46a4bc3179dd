// The chat's cells: the emoticon palette's cells against the chat input (the limit of three, the
// caret, the picture of each position, the glow) and the channel tabs against the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/chatnew/ChannelSimpleVO.h"
#include "game/module/gameUI/chatnew/ChatChannelItem.h"
#include "game/module/gameUI/chatnew/ChatEipItem.h"
#include "game/module/gameUI/chatnew/ChatEipSimpleVO.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/utils/HashMap.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/SeenViews.h"
#include "support/UiFixture.h"

using game::module::gameUI::chatnew::ChannelSimpleVO;
using game::module::gameUI::chatnew::ChatChannelItem;
using game::module::gameUI::chatnew::ChatEipItem;
using game::module::gameUI::chatnew::ChatEipSimpleVO;
using game::module::gameUI::chatnew::ChatNew;

namespace {

// Drives palette cells and channel tabs by dispatching events straight to them, then reads the
// result off the chat window they act on. The fixture keeps one shown window on the UI layer.
// Palette cells take their data from that window's emoticon list, while tabs get a record made in
// the test. The window is a singleton, so the last test releases its owners one by one before
// checking that the cells do without it.
class ChatCellsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSymbols(R"([{"name": "eip{1..25}", "kind": "MovieClip", "bounds": [0, 0, 24, 24]}])");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            uR"(<GameUI><chatNew><input inity="190" initHeight="4"/><channel><config width="60" height="22"/></channel></chatNew></GameUI>)");
        setText("200845", "At most three");
        chat = ChatNew::getInstance();
        ui->gameUILayer->addChild(chat);
        chat->show();
    }
    // The palette's cell at a position (0-based), as the grid makes it.
    rt::Ref<ChatEipItem> cell(std::int32_t position) {
        // Positions count from zero but pictures and codes from one: position 11 gives picture
        // eip12 and code /:12.
        auto c = rt::make<ChatEipItem>();
        c->index = position;
        c->setData(chat->eipData()->getValueByIndex(position));
        return c;
    }
    static void click(rt::DisplayObject& d) { d.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    // With no lines the result is an empty string, since back() on an empty vector is undefined.
    static std::string lastLine() {
        const auto bodies = testsupport::chatBodies();
        return bodies.empty() ? "" : bodies.back();
    }
    rt::Ref<ChatNew> chat;
};

TEST_F(ChatCellsTest, APaletteCellPutsItsEmoticonAtTheCaretUpToThree) {
    auto input = chat->input();
    input->setText(u"abcd");
    // Caret 2 lies between b and c, so the code lands there. The emoticon takes one index, which
    // moves the caret to 3.
    input->setCaretIndex(2);
    click(*cell(11));
    ASSERT_EQ(input->sprites().size(), 1u);
    EXPECT_EQ(input->sprites()[0].src, u"eip12") << "the 12th cell";
    EXPECT_EQ(input->caretIndex(), 3) << "after the new emoticon";
    EXPECT_EQ(input->sendContent().toUtf8(), "ab/:12cd");
    EXPECT_EQ(input->y(), 186) << "inity - initHeight";

    // Both go in at the moved caret, so they stand in click order, and the input now holds its
    // limit of three.
    click(*cell(0));
    click(*cell(2));
    EXPECT_EQ(input->sendContent().toUtf8(), "ab/:12/:01/:03cd");
    // Counted before the refused click, so the one line it adds can be told from lines already
    // there.
    const auto lines = testsupport::chatLines().size();
    int selected = 0;
    auto fourth = cell(4);
    fourth->addEventListener(u"ITEMRENDER_SELECTED", [&](rt::Event&) { ++selected; });
    click(*fourth);
    EXPECT_EQ(input->numSprites(), 3) << "nothing inserted";
    ASSERT_EQ(testsupport::chatLines().size(), lines + 1);
    EXPECT_EQ(lastLine(), "At most three");
    EXPECT_EQ(selected, 1) << "the cell reports itself either way";

    // One emoticon fewer lets the next click in again.
    input->setText(u"ab");
    input->setCaretIndex(2);
    click(*cell(4));
    EXPECT_EQ(input->sendContent().toUtf8(), "ab/:05");
}

TEST_F(ChatCellsTest, TheGlowFollowsThePointerAtOnce) {
    auto c = cell(0);
    // A result of -1 means there is no glow filter at all, which differs from the filter with
    // alpha 0 expected after the pointer leaves.
    auto glow = [&]() -> double {
        auto filters = c->filters();
        for (std::int32_t i = 0; filters && i < static_cast<std::int32_t>(filters->length()); ++i)
            if (auto g = filters->get(static_cast<std::size_t>(i)).as<rt::GlowFilter>()) return g->alpha;
        return -1;
    };
    c->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_EQ(glow(), 1) << "no fade";
    c->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_EQ(glow(), 0);
}

TEST_F(ChatCellsTest, ATabSwitchesTheChannelWhateverItsSelection) {
    for (bool value : {true, false}) {
        // Back to channel 0 each round; otherwise the 2 left by the first pass would satisfy the
        // second one's check.
        chat->setChannelView(0);
        auto tab = rt::make<ChatChannelItem>();
        tab->setData(rt::Value(rt::make<ChannelSimpleVO>(2, u"<b>Guild</b>")));
        EXPECT_EQ(tab->channelText->rt::TextField::text(), u"Guild") << "the caption renders its markup";
        EXPECT_EQ(tab->frame(), 1);
        tab->setSelected(value);
        EXPECT_EQ(chat->showChannelId, 2u) << value;
    }
}

TEST_F(ChatCellsTest, CellsOutliveTheWindow) {
    auto c = cell(0);
    auto tab = rt::make<ChatChannelItem>();
    tab->setData(rt::Value(rt::make<ChannelSimpleVO>(4, u"Private")));
    chat->hide();
    ui->gameUILayer->removeChild(chat);
    // Taken while the window still lives. The layer, the fixture's member and the singleton
    // registry must each let go of it, as a single strong reference left over would keep lock()
    // from coming back empty.
    const rt::Weak<ChatNew> gone(chat);
    chat.reset();
    rt::Singletons::drop<ChatNew>();
    ASSERT_FALSE(gone.lock());
    click(*c);
    tab->setSelected(true);
    EXPECT_FALSE(ChatNew::exists()) << "no window made again";
}

}  // namespace

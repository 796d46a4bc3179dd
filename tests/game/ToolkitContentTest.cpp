// Each toolkit widget built from content/: its styles from Component.xml, its skins from the
// libraries' symbol catalogues, with no missing skin, style key or "error id_" text.
#include <gtest/gtest.h>

#include "game/module/TipBg.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "support/UiFixture.h"

namespace {

class ToolkitContentTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadContentStyles();
        defineContentLibrary("assets/swf/UI.swf", "UI");
    }
    void expectClean() {
        EXPECT_EQ(logs().size(), 0u) << (logs().empty() ? "" : logs().front());
        EXPECT_TRUE(config->missingTexts.empty());
    }
};

TEST_F(ToolkitContentTest, TipBackground) {
    auto style = config->getStyle(u"tipPanel").as<rt::DynObject>();
    ASSERT_TRUE(style);
    auto background = style->get(u"background").as<rt::DynObject>();
    ASSERT_TRUE(background);
    for (const char16_t* key : {u"data", u"x", u"y", u"w", u"h"}) EXPECT_TRUE(background->hasOwn(key)) << rt::String(key).toUtf8();
    auto bg = rt::make<game::module::TipBg>();
    bg->setSize(200, 120);
    std::size_t rects = 0;
    for (const auto& c : bg->bgLayer()->graphics()->commands()) rects += c.op == rt::Graphics::Op::DrawRect;
    EXPECT_EQ(rects, 9u);
    expectClean();
}

}  // namespace

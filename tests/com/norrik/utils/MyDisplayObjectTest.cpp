/*
 * Runs the display helpers against real sprites and shapes under a manually driven clock, so that
 * shaking can be followed step by step. Snapshot helpers are checked by the size, position and
 * draw commands of what they return. The action helpers leave their effects elsewhere, in the
 * trace sink and the navigation records, and are checked there.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "com/norrik/utils/MyAction.h"
#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyDrawUtil.h"
#include "game/utils/Log.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Graphics.h"
#include "rt/Navigate.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "support/ManualClockFixture.h"

namespace {

using com::norrik::utils::MyAction;
using com::norrik::utils::MyDisplayObject;
using com::norrik::utils::MyDrawUtil;

class DisplayHelpers : public ManualClockFixture {};

TEST_F(DisplayHelpers, ShakeStepsAroundASquare) {
    auto target = rt::make<rt::Sprite>();
    target->setX(100);
    target->setY(50);
    auto other = rt::make<rt::Sprite>();
    MyDisplayObject::shake(target);
    MyDisplayObject::shake(other, 2, 30, 5);  // ignored while the first runs
    std::vector<std::pair<double, double>> seen;
    for (int i = 0; i < 12; ++i) {
        advance(32);
        seen.emplace_back(target->x(), target->y());
    }
    // Two ticks at the starting point, then two rounds of four corners with a shift of 4, then
    // rest at exactly the position from before the shake.
    const std::vector<std::pair<double, double>> expected = {
        {100, 50}, {100, 50}, {104, 50}, {104, 54}, {100, 54}, {100, 50},
        {104, 50}, {104, 54}, {100, 54}, {100, 50}, {100, 50}, {100, 50}};
    EXPECT_EQ(seen, expected);
    // The refused call is dropped, not queued: other has not moved even after the first shake
    // ended.
    EXPECT_EQ(other->x(), 0);
    MyDisplayObject::shake(other, 0, 3, 10);  // accepted again; times 0 gives two ticks at the start
    // These two ticks use up the shake of other. Until it ends, the next call would be ignored,
    // since one running shake blocks those for different targets too.
    advance(10);
    advance(10);
    EXPECT_EQ(other->x(), 0);
    MyDisplayObject::shake(target, 1, 2, 10);
    // Three ticks of 10 ms: two at the start, then the first corner at 100 + 2.
    advance(30);
    EXPECT_EQ(target->x(), 102);
}

TEST_F(DisplayHelpers, RemoveAllChildren) {
    auto box = rt::make<rt::Sprite>();
    MyDisplayObject::removeAllChildren(box);
    for (int i = 0; i < 3; ++i) box->addChild(rt::make<rt::Sprite>());
    MyDisplayObject::removeAllChildren(box);
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_THROW(MyDisplayObject::removeAllChildren(nullptr), rt::TypeError);
}

TEST_F(DisplayHelpers, Snapshots) {
    auto shape = rt::make<rt::Shape>();
    shape->graphics()->beginFill(0xFF0000);
    // The fractional size shows that the snapshot truncates: 10.7 x 20.2 becomes 10 x 20 pixels.
    shape->graphics()->drawRect(0, 0, 10.7, 20.2);
    auto plain = MyDrawUtil::getBitmapSprite(shape);
    ASSERT_EQ(plain->numChildren(), 1);
    auto bitmap = rt::as<rt::Bitmap>(plain->getChildAt(0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 10);
    EXPECT_EQ(bitmap->bitmapData()->height(), 20);
    EXPECT_EQ(bitmap->x(), 0);
    auto centred = MyDrawUtil::getBitmapAndCenterPointSprite(shape);
    auto cb = rt::as<rt::Bitmap>(centred->getChildAt(0));
    // The bitmap moves back by half its size, -10 / 2 and -20 / 2, so the sprite's origin lies in
    // the middle of the picture.
    EXPECT_EQ(cb->x(), -5);
    EXPECT_EQ(cb->y(), -10);

    auto mask = MyDrawUtil::getBitmapMask(shape);
    std::size_t rects = 0;
    for (const auto& cmd : mask->graphics()->commands())
        if (cmd.op == rt::Graphics::Op::DrawRect) ++rects;
    EXPECT_EQ(rects, 200u);  // every covered pixel of the 10 x 20 snapshot
    auto empty = rt::make<rt::Sprite>();
    // Nothing drawn means a mask without commands, whereas a null source below throws.
    EXPECT_TRUE(MyDrawUtil::getBitmapMask(empty)->graphics()->commands().empty());
    EXPECT_THROW(MyDrawUtil::getBitmapSprite(nullptr), rt::TypeError);
}

TEST_F(DisplayHelpers, Actions) {
    std::vector<std::string> lines;
    // The sink must be in place before GC() is called, because its trace line is what the test
    // inspects.
    game::utils::Log::setTraceSink([&](const rt::String& line) { lines.push_back(line.toUtf8()); });
    MyAction::GC();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[MyAction] 执行了内存清除GC，clear!");

    auto o = rt::make<rt::DynObject>(std::initializer_list<std::pair<rt::String, rt::Value>>{{u"a", 1}, {u"b", u"x"}});
    EXPECT_EQ(MyAction::traceObject(o), rt::String(u"a => 1\nb => x\n"));
    // Only dynamic members are listed, so a number and a plain sprite both give empty text.
    EXPECT_EQ(MyAction::traceObject(5), rt::String(u""));
    EXPECT_EQ(MyAction::traceObject(rt::make<rt::Sprite>()), rt::String(u""));

    MyAction::gotoWebPage(u"https://forum.example/thread?id=1");
    MyAction::gotoWebPage(u"javascript:alert(1)");
    MyAction::gotoWebPage();
    const auto& opened = rt::Navigation::records();
    // Three calls leave two records: the one without an address adds none, and the javascript: one
    // is recorded but not opened.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].url, rt::String(u"https://forum.example/thread?id=1"));
    EXPECT_EQ(opened[0].window, rt::String(u"_blank"));
    EXPECT_TRUE(opened[0].opened);
    EXPECT_FALSE(opened[1].opened);
}

}  // namespace

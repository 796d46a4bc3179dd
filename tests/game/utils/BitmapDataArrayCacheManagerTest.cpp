#include "game/utils/BitmapDataArrayCacheManager.h"

#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "support/SingletonChecks.h"
#include "support/SymbolFixture.h"

using game::utils::BitmapDataArrayCacheManager;
using Frames = BitmapDataArrayCacheManager::Frames;

namespace bdtest {

// A sheet whose every 100 × 100 cell has its own colour: green = column, blue = row.
class Sheet : public rt::BitmapData {
    RT_CLASS(Sheet, rt::BitmapData)
public:
    Sheet(std::int32_t w = 400, std::int32_t h = 200) : BitmapData(w, h, true, 0) {
        for (std::int32_t y = 0; y < h; y += 100)
            for (std::int32_t x = 0; x < w; x += 100)
                fillRect(rt::Rectangle(x, y, 100, 100), 0xFF000000u | (x / 100) << 8 | (y / 100));
    }
};
class Wide : public Sheet {
    RT_CLASS(Wide, Sheet)
public:
    Wide() : Sheet(250, 100) {}
};
class Tiny : public Sheet {
    RT_CLASS(Tiny, Sheet)
public:
    Tiny() : Sheet(50, 50) {}
};

}  // namespace bdtest

RT_DEFINE_CLASS(bdtest::Sheet, "bdtest.Sheet") { c.constructible(); }
RT_DEFINE_CLASS(bdtest::Wide, "bdtest.Wide") { c.constructible(); }
RT_DEFINE_CLASS(bdtest::Tiny, "bdtest.Tiny") { c.constructible(); }

namespace {

static_assert(ClosedSingleton<BitmapDataArrayCacheManager>);

class BitmapDataArrayCacheManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineSymbols(R"([{"name": "fx.A", "kind": "MovieClip", "frames": 40},
                          {"name": "fx.B", "kind": "MovieClip", "frames": 3}])");
    }
    BitmapDataArrayCacheManager& cache() { return *BitmapDataArrayCacheManager::getInstance(); }
    struct Answer {
        std::string type, name;
        Frames frames;
    };
    std::vector<Answer> answers;
    BitmapDataArrayCacheManager::GetFun record() {
        return [this](rt::Event& e, const rt::String& name, const Frames& frames) {
            answers.push_back({e.type().toUtf8(), name.toUtf8(), frames});
        };
    }
    static std::uint32_t cell(const Frames& f, std::size_t i) { return f[i]->getPixel(50, 50); }
};

TEST_F(BitmapDataArrayCacheManagerTest, SheetsAreCutRowByRow) {
    struct Case { const char16_t* name; std::uint32_t extra; std::size_t frames; std::vector<std::uint32_t> cells; };
    for (const Case& c : {Case{u"bdtest.Sheet", 0, 8, {0x000, 0x100, 0x200, 0x300, 0x001, 0x101, 0x201, 0x301}},
                          Case{u"bdtest.Wide", 0, 2, {0x000, 0x100}},
                          Case{u"bdtest.Tiny", 3, 0, {}},
                          Case{u"bdtest.None", 0, 0, {}}}) {
        rt::Singletons::reset();
        Frames frames = cache().getBitmapDataArray(c.name, 100, 100, c.extra);
        ASSERT_EQ(frames.size(), c.frames) << rt::String(c.name).toUtf8();
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_EQ(cell(frames, i), c.cells[i]) << i;
            EXPECT_EQ(frames[i]->width(), 100);
        }
        EXPECT_EQ(cache().hasCache(c.name), c.frames != 0 || rt::String(c.name) == u"bdtest.Tiny");
    }
}

TEST_F(BitmapDataArrayCacheManagerTest, ExtraFramesHoldTheLastPictureAndLaterSizesAreNotUsed) {
    Frames frames = cache().getBitmapDataArray(u"bdtest.Sheet", 100, 100, 2);
    ASSERT_EQ(frames.size(), 10u);
    for (std::size_t i : {7u, 8u, 9u}) EXPECT_EQ(cell(frames, i), 0x301u);
    EXPECT_NE(frames[8], frames[9]);  // separate copies
    EXPECT_EQ(cache().getBitmapDataArray(u"bdtest.Sheet", 50, 20), frames);
}

TEST_F(BitmapDataArrayCacheManagerTest, OneRenderingServesEveryWaitingRequestInOrder) {
    cache().getBitmapDataArrayWithMovieClip(u"fx.A", record());
    cache().getBitmapDataArrayWithMovieClip(u"fx.B", record());
    cache().getBitmapDataArrayWithMovieClip(u"fx.A", [this](rt::Event& e, const rt::String& n, const Frames& f) {
        answers.push_back({"second " + e.type().toUtf8(), n.toUtf8(), f});
    });
    EXPECT_EQ(cache().nowLoadingNum(), 1u);
    EXPECT_TRUE(answers.empty());
    pulses(10);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].type + " " + answers[0].name, "complete fx.A");
    EXPECT_EQ(answers[1].type + " " + answers[1].name, "second complete fx.A");
    EXPECT_EQ(answers[2].type + " " + answers[2].name, "complete fx.B");  // after A, one at a time
    EXPECT_EQ(answers[0].frames.size(), 40u);
    EXPECT_EQ(answers[1].frames, answers[0].frames);
    EXPECT_EQ(answers[2].frames.size(), 3u);
    EXPECT_EQ(cache().nowLoadingNum(), 0u);

    // From memory: before the call returns; a clip's frames also answer a sheet request.
    cache().getBitmapDataArrayWithMovieClip(u"fx.A", record());
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[3].type, "cache");
    EXPECT_EQ(answers[3].frames, answers[0].frames);
    EXPECT_EQ(cache().getBitmapDataArray(u"fx.A", 10, 10), answers[0].frames);
}

TEST_F(BitmapDataArrayCacheManagerTest, ANameOfNoClassAnswersWithAnErrorAndCachesNothing) {
    cache().getBitmapDataArrayWithMovieClip(u"fx.Missing", record());
    cache().getBitmapDataArrayWithMovieClip(u"fx.B", record());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].type, "error");
    EXPECT_TRUE(answers[0].frames.empty());
    EXPECT_FALSE(cache().hasCache(u"fx.Missing"));
    pulses(3);  // the next request was not held up
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].name, "fx.B");
}

}  // namespace

// The blessing model: its defaults, notices only on real changes, a notice per flag bump even
// within one millisecond, and the warehouse padded to its pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/ChurchModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

namespace {

using game::utils::bind::BindUtils;
using game::vo::church::BlessManageVO;
using game::vo::church::BlessVO;
using Flag = BlessManageVO::Flag;

// These are the property names handed to the binder as text, so they must match the model's
// spelling exactly, "deletFlag" included.
const char* const kFlags[] = {"blessesFlag", "blessesPickFlag", "deletFlag", "itemBlessesFlag",
                              "integratePreviewFlag", "integrateAllPreviewFlag"};
// Unlike the flags above, these properties carry real values and notify only when the value
// differs from the one held.
const char* const kValues[] = {"haveFragments", "blessWearHousePages", "isAllowBuyWearHouse", "isShowOneKeyBlessBtn"};

// Each test gets its own model and an empty record of notices, since gtest builds a new fixture
// object for every test.
class BlessManageVOTest : public ManualClockFixture {
protected:
    // The bound callbacks hold a pointer to this fixture. They are removed here, while the object
    // still exists, so that none can be called after it is gone.
    void TearDown() override {
        BindUtils::allUnbind();
        ManualClockFixture::TearDown();
    }
    rt::Ref<BlessManageVO> model = rt::make<BlessManageVO>();
    std::vector<std::string> seen;
    // Appends the property's name to seen at each notice, so the list shows both how many notices
    // came and in what order. The lambda keeps its own copy of the name because it outlives this
    // call.
    void watch(const char* property) {
        std::string name = property;
        BindUtils::bindSetter([this, name](const rt::Value&) { seen.push_back(name); }, model, rt::String::fromUtf8(property));
    }
    // A warehouse reply list of n blessings r0, r1, ...
    static rt::Value blessings(int n) {
        // With n = 2 the text is a list of two rows with the ids r0 and r1, and with n = 0 it is
        // "[]". The comma is written before every row but the first.
        std::string text = "[";
        for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::string(R"({"item_id":41,"role_item_id":"r)") + std::to_string(i) + "\"}";
        return rt::JSON::parse(std::string_view(text + "]"));
    }
    // Counts the real blessings, as placeholders have showFlag off. The cast is not checked, so
    // every entry of the warehouse has to be a BlessVO.
    int shown() const {
        int n = 0;
        for (const rt::Value& v : model->itemBlesses->arr()->items()) n += v.as<BlessVO>()->showFlag ? 1 : 0;
        return n;
    }
};

TEST_F(BlessManageVOTest, ANewModelHasItsDefaultsAndCallsNoBinding) {
    for (const char* p : kFlags) watch(p);
    for (const char* p : kValues) watch(p);
    EXPECT_TRUE(model->isAllowBuyWearHouse());
    EXPECT_FALSE(model->isShowOneKeyBlessBtn());
    EXPECT_EQ(model->blessesFlag() + model->blessesPickFlag() + model->deletFlag() + model->itemBlessesFlag() +
                  model->integratePreviewFlag() + model->integrateAllPreviewFlag() + model->haveFragments() +
                  model->blessWearHousePages(),
              0u);
    EXPECT_FALSE(model->priests || model->blesses || model->blessesPick || model->itemBlesses);
    EXPECT_FALSE(model->integratePreview || model->integratePreview2 || model->integrateAllPreview);
    EXPECT_FALSE(model->isSellOut || model->stopAutoBless);
    EXPECT_EQ(model->buyBlessWearHousePageGold, 0u);
    // Binding alone must not call the setter with the present value; otherwise all the names
    // watched above would already be listed.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(game::model::ChurchModelLocator::getInstance()->bless);
}

TEST_F(BlessManageVOTest, AValueHeldAgainNotifiesNobodyAChangeNotifiesOnce) {
    for (const char* p : kValues) watch(p);
    // The four calls repeat the defaults, so they are no changes, not even as the first assignment
    // to a new model.
    model->haveFragments(0);
    model->blessWearHousePages(0);
    model->isAllowBuyWearHouse(true);
    model->isShowOneKeyBlessBtn(false);
    EXPECT_TRUE(seen.empty());
    model->haveFragments(4);
    model->blessWearHousePages(2);
    model->isAllowBuyWearHouse(false);
    model->isShowOneKeyBlessBtn(true);
    // Sets 4 a second time, which must add nothing: the list below ends with four names and not
    // five.
    model->haveFragments(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"haveFragments", "blessWearHousePages", "isAllowBuyWearHouse",
                                              "isShowOneKeyBlessBtn"}));
}

TEST_F(BlessManageVOTest, EveryFlagNotifiesOncePerBumpEvenInOneMillisecond) {
    struct Case {
        Flag flag;
        const char* name;
    } cases[] = {{Flag::blesses, "blessesFlag"},
                 {Flag::blessesPick, "blessesPickFlag"},
                 {Flag::delet, "deletFlag"},
                 {Flag::itemBlesses, "itemBlessesFlag"},
                 {Flag::integratePreview, "integratePreviewFlag"},
                 {Flag::integrateAllPreview, "integrateAllPreviewFlag"}};
    for (const char* p : kFlags) watch(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        model->bump(c.flag);
        // A flag set merely to the clock's time would not change here, and the binding would stay
        // silent.
        model->bump(c.flag);  // the same manual-clock millisecond
        // One millisecond on, the new time could equal a value that the second bump had already
        // moved ahead to. The third bump must give a notice in that case too.
        advance(1);
        model->bump(c.flag);
        EXPECT_EQ(seen, (std::vector<std::string>(3, c.name)));
    }
}

TEST_F(BlessManageVOTest, TheWarehouseIsPaddedToItsPagesAndNeverCut) {
    struct Case {
        const char* name;
        std::uint32_t pages;
        int blessings, length;
    } cases[] = {
        {"2 pages, 5 blessings", 2, 5, 24},
        {"0 pages: no placeholder", 0, 5, 5},
        {"30 blessings on 2 pages all stay", 2, 30, 30},
        {"an exact page", 1, 12, 12},
        {"empty on 1 page", 1, 0, 12},
        {"a page count past the bound fills the bound", 0xFFFFFFFFu, 1, 12 * BlessManageVO::MAX_PADDED_PAGES},
    };
    // The expected length is the larger of the blessing count and twelve per page: 5 blessings on
    // 2 pages make 24 entries, 19 of them placeholders, while 30 on 2 pages stay 30. The huge page
    // count is held to MAX_PADDED_PAGES; twelve times that count would not even fit in 32 bits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = rt::make<BlessManageVO>();
        // The page count is set before the fill, since fillWarehouse pads according to the count
        // held at that moment.
        model->blessWearHousePages(c.pages);
        model->fillWarehouse(blessings(c.blessings));
        ASSERT_TRUE(model->itemBlesses);
        EXPECT_EQ(model->itemBlesses->length(), c.length);
        EXPECT_EQ(shown(), c.blessings);
        // The blessings come first, in the reply's order.
        if (c.blessings > 0) {
            EXPECT_EQ(model->itemBlesses->getValueByIndex(0).as<BlessVO>()->role_item_id, u"r0");
        }
        if (c.length > c.blessings) {
            EXPECT_FALSE(model->itemBlesses->getValueByIndex(c.length - 1).as<BlessVO>()->showFlag);
        }
    }
}

TEST_F(BlessManageVOTest, BadWarehouseListsGiveWhatTheyHold) {
    model->blessWearHousePages(1);
    // Only the last of the four entries is a record. The others are left out instead of turning
    // into blanks among the blessings, so one blessing is followed by eleven placeholders.
    model->fillWarehouse(rt::JSON::parse(std::string_view(R"([3,"x",null,{"role_item_id":"a","level":"2"}])")));
    ASSERT_EQ(model->itemBlesses->length(), 12);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(model->itemBlesses->getValueByIndex(0).as<BlessVO>()->level, 2u);
    // An object without any blessing row leaves a page of placeholders only: a fill replaces the
    // earlier content and does not add to it.
    model->fillWarehouse(rt::JSON::parse(std::string_view(R"({"a":1})")));
    EXPECT_EQ(model->itemBlesses->length(), 12);
    EXPECT_EQ(shown(), 0);
}

TEST_F(BlessManageVOTest, AnotherPageAddsTwelvePlaceholdersThroughItsObserver) {
    // The way the ship blessing tab follows the page count: pad, store, bump.
    BindUtils::bindSetter(
        [this](const rt::Value&) {
            // The page count can change before a warehouse was ever filled. There is nothing to
            // pad then, and no flag is raised.
            if (!model->itemBlesses) return;
            model->padWarehouse();
            model->bump(Flag::itemBlesses);
        },
        model, u"blessWearHousePages");
    watch("itemBlessesFlag");
    model->blessWearHousePages(2);
    EXPECT_TRUE(seen.empty());  // no warehouse yet
    // The fill pads to the two pages set before, but raises no flag itself: the single notice
    // expected further down comes from the observer.
    model->fillWarehouse(blessings(5));
    ASSERT_EQ(model->itemBlesses->length(), 24);
    model->blessWearHousePages(3);
    EXPECT_EQ(model->itemBlesses->length(), 36);
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"itemBlessesFlag"}));
    // The notices are compared before this line because the observer raises the flag for this
    // change as well, although the padding adds nothing.
    model->blessWearHousePages(1);  // fewer pages cut nothing
    EXPECT_EQ(model->itemBlesses->length(), 36);
}

}  // namespace

// One grid cell from its step: the 64 x 64 renderer named by its cell key, the event's marker
// (none for a blocked or empty cell), the fog by whether the fleet has sailed there, and data of
// another kind leaving the cell as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/module/uncharted/UnchartedItem.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "rt/DisplayObjectContainer.h"

namespace {

using game::module::uncharted::UnchartedItem;
using game::vo::uncharted::UnchartedStepVO;

class UnchartedItemTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Sprites for EVENT_BLOCK and EVENT_NONE are included, so an empty result for those kinds
        // means that the cell hid them and not that they were absent. EVENT_MIRACLE has none,
        // which is what its case relies on.
        defineSymbols(R"([{"name": "uncharted.List.Item", "kind": "MovieClip", "bounds": [0, 0, 64, 64],
            "children": [{"name": "event", "type": "MovieClip", "children": [
                           {"name": "EVENT_SPA", "type": "Sprite"}, {"name": "EVENT_BATTLE", "type": "Sprite"},
                           {"name": "EVENT_BLOCK", "type": "Sprite"}, {"name": "EVENT_NONE", "type": "Sprite"}]},
                         {"name": "maskk", "type": "MovieClip"}]}])");
    }
    static rt::Ref<rt::DisplayObject> part(const UnchartedItem& item, const char16_t* holder, const char16_t* name) {
        auto c = rt::as<rt::DisplayObjectContainer>(item.unchartedItem);
        // A null holder looks directly under the item's clip, as for maskk. A missing or
        // non-container holder gives null instead of a crash.
        if (holder) c = c ? rt::as<rt::DisplayObjectContainer>(c->getChildByName(holder)) : nullptr;
        return c ? c->getChildByName(name) : nullptr;
    }
    static std::string markers(const UnchartedItem& item) {
        std::string out;
        // Names are joined without a separator, so two visible markers give a string that matches
        // no expected value.
        for (const char16_t* kind : {u"EVENT_SPA", u"EVENT_BATTLE", u"EVENT_BLOCK", u"EVENT_NONE"})
            if (const auto m = part(item, u"event", kind); m && m->visible()) out += rt::String(kind).toUtf8();
        return out;
    }
};

TEST_F(UnchartedItemTest, TheMarkerAndTheFogFollowTheStep) {
    struct Case {
        const char* name;
        const char16_t* event;
        bool isRun;
        const char* marker;
        double fog;
    };
    const std::vector<Case> cases = {
        {"a sailed spa", u"EVENT_SPA", true, "EVENT_SPA", 0},
        {"an unsailed battle keeps the fog over it", u"EVENT_BATTLE", false, "EVENT_BATTLE", 1},
        {"a blocked cell has no marker", u"EVENT_BLOCK", true, "", 0},
        {"an empty cell has no marker", u"EVENT_NONE", true, "", 0},
        {"a kind without a picture", u"EVENT_MIRACLE", true, "", 0},
        {"an unsailed cell", u"", false, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new item per case, so no marker is carried over and the check before setData sees the
        // initial state.
        auto item = rt::make<UnchartedItem>();
        EXPECT_EQ(item->itemWidth(), 64);
        EXPECT_EQ(item->itemHeight(), 64);
        ASSERT_TRUE(item->unchartedItem && item->unchartedClickArea);
        EXPECT_EQ(markers(*item), "") << "no marker before the data";
        auto step = UnchartedStepVO::cell(1, 2);
        step->event = c.event;
        step->isRun = c.isRun;
        item->setData(rt::Value(step));
        EXPECT_EQ(markers(*item), c.marker);
        EXPECT_EQ(part(*item, nullptr, u"maskk")->alpha(), c.fog);
        // A plain number is not a step, so the marker set just before has to stay.
        item->setData(rt::Value(7));
        EXPECT_EQ(markers(*item), c.marker) << "data of another kind changes nothing";
    }
}

}  // namespace

// An equipment place: full after setData (its empty caption hidden), empty after clear (by its place
// name), and its hover reports only while it holds an item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/equipment/EquipmentPlace.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"

namespace {

using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::fleet::equipment::EquipmentPlace;
using game::vo::fleet::EquipmentRoleSimpleVO;

// Builds places by name and moves them between their two states: setData() fills a place with an
// item and clear() gives it the empty look chosen by its name. The tests inspect the place's
// direct children, filters and placeData after each step, and listen for the hover events it
// dispatches. Items are made from short JSON rows with a fixed rarity.
class EquipmentPlaceTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // These four texts are the captions the empty places must show, such as "Armour" for the
        // place named ARMOR.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"710041", "Weapon"}, {"710038", "Armour"}, {"710039", "Head"}, {"710040", "Poop"}})
            setText(id, text);
        game::common::Constants::UIC_FLEET() = testsupport::bundledUiConfig("Fleet.xml");
        testsupport::defineSymbols(R"([{"name": "fleet.view.{weapon,armor,head,poop}", "kind": "MovieClip", "bounds": [0, 0, 50, 50]}])", "fleetTest");
    }
    // The row must be a JSON object with "name" and "level". The rarity is the same for all items
    // here, so only those two values differ between cases.
    static rt::Ref<EquipmentRoleSimpleVO> item(const char* row) {
        auto vo = rt::make<EquipmentRoleSimpleVO>();
        auto o = testsupport::json(row);
        vo->name = rt::toString(o.as<rt::DynObject>()->get(u"name"));
        vo->level = static_cast<std::uint32_t>(rt::toNumber(o.as<rt::DynObject>()->get(u"level")));
        vo->rare = 3;
        return vo;
    }
    // Looks at direct children only and counts them, because a place filled twice holds several
    // children of one name and a lookup by name could not tell one from two.
    static int count(EquipmentPlace& place, const char16_t* name) {
        int n = 0;
        for (int i = 0; i < place.numChildren(); ++i) n += place.getChildAt(i)->name() == name;
        return n;
    }
    // The name is set before any setData() or clear(), since clear() picks the empty look from it:
    // "WEAPON" leads to a child named "weapon".
    static rt::Ref<EquipmentPlace> place(const char16_t* name) {
        auto p = rt::make<EquipmentPlace>();
        p->setName(name);
        return p;
    }
};

TEST_F(EquipmentPlaceTest, AFullPlaceShowsThePictureTheLevelAndTheGlow) {
    struct Case {
        std::uint32_t level;
        const char* shown;
    } cases[] = {{0, ""}, {3, "+3"}};
    for (const Case& c : cases) {
        auto p = place(u"WEAPON");
        auto vo = item(("{\"name\": \"cannon_iron\", \"level\": " + std::to_string(c.level) + "}").c_str());
        p->clear();  // as the owners do
        // Kept as a separate reference so the caption made by clear() can still be checked after
        // setData(), whatever flagText then refers to.
        const auto caption = p->flagText;
        ASSERT_TRUE(caption);
        p->setData(vo);
        EXPECT_FALSE(caption->visible()) << "the empty place's caption does not lie under the item's picture";
        ASSERT_TRUE(p->nameText);
        EXPECT_EQ(p->nameText->text().toUtf8(), c.shown);
        // The highest child index is drawn last, so the level text lies over the picture and is
        // not hidden by it.
        EXPECT_EQ(p->getChildIndex(p->nameText), p->numChildren() - 1);
        ASSERT_TRUE(p->_loader);
        EXPECT_TRUE(p->_loader->visible());
        EXPECT_EQ(p->filterList().size(), 1u);
        EXPECT_EQ(p->placeData.get(), vo.get());
    }
}

// The BLESS row has null for child and caption, which selects the branch that expects a place with
// no children at all.
TEST_F(EquipmentPlaceTest, ClearShowsThePlacesEmptyLook) {
    struct Case {
        const char16_t* name;
        const char16_t* child;
        const char* caption;
    } cases[] = {{u"WEAPON", u"weapon", "Weapon"}, {u"ARMOR", u"armor", "Armour"}, {u"HEAD", u"head", "Head"},
                 {u"POOP", u"poop", "Poop"}, {u"BLESS", nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.name).toUtf8());
        auto p = place(c.name);
        // Two fills with no clear() between them leave two pictures and two level texts. A single
        // clear() must then remove all four, not just the latest pair, so owners need to call it
        // before refilling a place.
        p->setData(item(R"({"name": "a", "level": 2})"));
        p->setData(item(R"({"name": "b", "level": 4})"));
        EXPECT_EQ(count(*p, u"_loader"), 2) << "setData adds to what the place shows";
        EXPECT_EQ(count(*p, u"nameText"), 2);
        p->clear();
        EXPECT_EQ(count(*p, u"_loader") + count(*p, u"nameText"), 0);
        EXPECT_FALSE(p->placeData);
        EXPECT_TRUE(p->filterList().empty());
        if (c.child) {
            EXPECT_EQ(count(*p, c.child), 1);
            ASSERT_TRUE(p->flagText);
            EXPECT_EQ(p->flagText->text().toUtf8(), c.caption);
        } else {
            EXPECT_EQ(p->numChildren(), 0) << "a name that is no place shows nothing";
            EXPECT_FALSE(p->flagText);
        }
    }
}

TEST_F(EquipmentPlaceTest, HoverReportsTheItemOnlyWhileFull) {
    auto p = place(u"HEAD");
    std::vector<std::string> heard;
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT})
        p->addEventListener(type, [&](rt::Event& e) {
            auto& r = static_cast<ItemRendererEvent&>(e);
            // The payload is compared with placeData at the moment of the event. A place reports
            // the item it holds, whereas the spare equipment cell reports itself.
            heard.push_back(e.type().toUtf8() + (r.data.as<EquipmentRoleSimpleVO>() == p->placeData ? "" : " (other)"));
        });
    auto hover = [&] {
        p->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        p->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    };
    // The empty state comes first, so heard must still be empty before the item is set, and the
    // later list holds only the events of the second hover.
    p->clear();
    hover();
    EXPECT_TRUE(heard.empty());
    p->setData(item(R"({"name": "a", "level": 1})"));
    hover();
    EXPECT_EQ(heard, (std::vector<std::string>{"ITEMRENDERER_ROLL_OVER", "ITEMRENDERER_ROLL_OUT"}));
}

}  // namespace

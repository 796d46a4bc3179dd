/*
 * Fills two lists from the static harbour table each time the view is shown. show() runs
 * initHandler before making the sprite visible, while hide() only turns visibility off and leaves
 * the lists filled. Both lists get newly made maps, so the static table itself is not changed.
 * Without a table both maps stay empty and the view still opens.
 */
#include "game/module/inn/OtherSprite.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/inn/HarborItem.h"
#include "game/module/inn/InnHarborItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/Array.h"

namespace game::module::inn {

RT_DEFINE_CLASS(OtherSprite, "game.module.inn.OtherSprite") {
    c.var(u"noGirlTxt", &OtherSprite::noGirlTxt).constructible();
}

using components::velmarComponents::List;

OtherSprite::OtherSprite() {
    const auto layout = ui::Layout::of(common::Constants::UIC_INN(), u"gambleTab/otherSprite");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button, ui::Layout::Kind::Text});
    noGirlTxt->setText(common::lang(u"810412"));
    _harborList = layout.place(rt::make<List>(5, 1, &HarborItem::staticClassInfo(), 0, 0, u"", false), u"harborList", *this,
                               u"harborList");
}

void OtherSprite::show() {
    initHandler();
    setVisible(true);
}

void OtherSprite::hide() { setVisible(false); }

// Works in two passes: a scan of the whole table for the harbour list, then lookups by id for the
// pointers.
void OtherSprite::initHandler() {
    const auto table = common::StaticData::getInstance()->harborsStaticData();
    auto withGirl = rt::make<utils::HashMap>();
    if (table && table->arr())
        for (const rt::Value& v : table->arr()->items()) {
            const auto harbor = v.as<vo::harbor::HarborSimpleVO>();
            // A bargirl_id of 0 means the harbour is left out; 1 or more puts it in.
            if (harbor && harbor->bargirl_id > 0) withGirl->add(v);
        }
    _harborList->setData(withGirl);
    // Guards against placing a second list on later showings; the first call creates it and the
    // following ones just replace its data.
    if (!_list) {
        const auto layout = ui::Layout::of(common::Constants::UIC_INN(), u"gambleTab/otherSprite");
        _list = layout.place(rt::make<List>(2, 2, &InnHarborItem::staticClassInfo(), 0, 0, u"", false), u"list", *this,
                             u"list");
    }
    auto pointers = rt::make<utils::HashMap>();
    const auto add = [&](std::uint32_t id) {
        const rt::Value harbor = table ? table->getValueByKey(rt::Value(id)) : rt::Value(rt::null);
        // An id the table does not hold, or a null table, adds nothing, so the list gets no row
        // without a harbour behind it.
        if (harbor.as<vo::harbor::HarborSimpleVO>()) pointers->add(harbor);
    };
    add(common::Common::BARGIRL_HARBOR_ID());
    if (model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::INN_GAMBLE))
        add(common::Common::GAMBLE_HARBOR_ID());
    _list->setData(pointers);
}

}  // namespace game::module::inn

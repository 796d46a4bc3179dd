/*
 * Shows one of two ranking lists and keeps both filled from the model. The bindings feed each list
 * whether or not it is visible, so setMemberListVisible only has to swap visibility and headings
 * and needs no reload.
 */
#include "game/module/corps/CorpsRank.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/CorpsModelLocator.h"
#include "game/module/corps/CorpsMemberItem.h"
#include "game/module/corps/CorpsRankItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsVO.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsRank, "game.module.corps.CorpsRank") {
    c.constructible().var(u"labelText1", &CorpsRank::labelText1).var(u"labelText2", &CorpsRank::labelText2);
}

namespace {

// A map with entries, else null (the list empties).
rt::Ref<utils::IHashMap> filled(const rt::Value& value) {
    // A value of another type casts to null, so it ends up the same as an empty map.
    const auto map = value.as<utils::HashMap>();
    return map && map->length() > 0 ? map : nullptr;
}

}  // namespace

CorpsRank::CorpsRank() {
    using components::velmarComponents::List;
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps/corpsArenaInfo/corpsArena");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::StaticText, Layout::Kind::Button});
    _list = layout.place(rt::make<List>(10, 1, &CorpsRankItem::staticClassInfo()), u"list", *this, u"_list");
    // Both lists are placed by the same "list" entry and share one spot, which is why exactly one
    // of them may be visible.
    _memberList = layout.place(rt::make<List>(10, 1, &CorpsMemberItem::staticClassInfo()), u"list", *this, u"_memberList");
    const auto& vo = model::CorpsModelLocator::getInstance()->corpsVO;
    _bindings.setter(vo, u"ranksHashMap", [this](const rt::Value& v) { _list->setData(filled(v)); });
    _bindings.setter(vo, u"members", [this](const rt::Value& v) { _memberList->setData(filled(v)); });
    // Needs both lists and the two labels, so it comes after the build and the placing; it also
    // sets the first headings.
    setMemberListVisible(false);
}

void CorpsRank::setMemberListVisible(bool flag) {
    _memberList->setVisible(flag);
    _list->setVisible(!flag);
    labelText1->setHtmlText(common::lang(flag ? u"30001589" : u"3000047"));
    labelText2->setHtmlText(common::lang(flag ? u"30001590" : u"3000053"));
}

void CorpsRank::startup() {
    GameSprite::startup();
    // Runs after the base startup, on each start, and its model changes reach the lists through
    // the bindings.
    model::CorpsModelLocator::getInstance()->initEnterData();
}

}  // namespace game::module::corps

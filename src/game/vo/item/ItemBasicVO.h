#pragma once
// The base of every item: its static id, the role's own item id and the texts shown for it.
// The kind constants are compared with the kind argument of StaticData::getItemData.
//
// A kind's getInstanceByObject copies the row by name, then lays the fields its static row owns
// (texts, rarity, the kind's own static figures) over it with VOUtil::overlay, reading the
// static entry through StaticData::entryOf; counts, instance ids and reply-only figures stay the
// reply's.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::item {

class ItemBasicVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ItemBasicVO, rt::Object)
public:
    static constexpr const char16_t* CHESTS = u"CHEST";
    static constexpr const char16_t* PROPS = u"PROPS";
    static constexpr const char16_t* FRAGMENTS = u"FRAGMENT";
    static constexpr const char16_t* EQUIPMENTS = u"EQUIPMENT";
    static constexpr const char16_t* MAPS = u"MAP";
    static constexpr const char16_t* DESIGNS = u"DESIGN";
    static constexpr const char16_t* STUFFS = u"STUFF";
    static constexpr const char16_t* BLESSING = u"BLESSING";
    static constexpr const char16_t* MIRACLE = u"MIRACLE";
    static constexpr const char16_t* SHIP = u"SHIP";
    static constexpr const char16_t* EXPS = u"EXPS";

    // The fields every item shares, in the order of the base copy below.
    std::uint32_t item_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    std::int32_t rare = 0;
    rt::String introduction = rt::String::empty();
    rt::String role_item_id = rt::String::empty();
    std::uint32_t amount = 0;
    // Where the item is found (the tips' source line; empty when the static item names none).
    rt::String source = rt::String::empty();
    std::uint32_t exchange_require_score = 0;
    std::uint32_t exchange_require_points = 0;

    rt::Value hashMapKey() const override;

    // A new ItemBasicVO with the base keys of object.
    static rt::Ref<ItemBasicVO> getInstanceByObject(const rt::Value& object);
    // Copies the base keys that object holds into instance (item_id, name, title, introduction,
    // role_item_id, amount, rare, source, exchange_require_score, exchange_require_points),
    // each converted to its field's type; the others keep their values. Returns instance.
    static rt::Ref<ItemBasicVO> upDataInstanceByObject(const rt::Value& object, const rt::Ref<ItemBasicVO>& instance);
    // The language text of a rarity's name (1 to 5: "710031" .. "710035"); "" for any other.
    static rt::String rareText(std::int32_t rare);

    // str in an HTML font element of colour (six hex digits), bold inside when isBold:
    // "<font color='#ffc600'>str</font>".
    // The text colour of a rarity (24-bit RGB): 2 36C411, 3 00A2FF, 4 CD91FF, 5 F01F73,
    // 6 FFA500, 10 000000, any other FFFFFF.
    static std::uint32_t rareColor(std::int32_t rare);
    // The colour of a rarity as six hex digits: 2 "36c411", 3 "00a2ff", 4 "cd91ff", 5 "f01f73",
    // 6 "ffa500", 10 "d2ba6b", 11 "000000", any other "FFFFFF".
    static rt::String rareColorString(std::int32_t rare);
    static rt::String getColor(const rt::String& str, const rt::String& color = u"ffc600", bool isBold = false);
    // The signed value of an effect (a BlessEffectVO kind): " +8" or " -8", "" for 0. A
    // negative attack, defence, trick attack or trick defence multiplier shows the share it
    // takes off (floor(|n| / (|n| + 100) * 100): -20 shows " -16"). getNumString1 adds "%" to
    // a MULTIPLY effect other than 0. Wrapped in numColor when that is not empty.
    static rt::String getNumString(const rt::String& category, double num, const rt::String& numColor = u"");
    static rt::String getNumString1(const rt::String& category, double num, const rt::String& numColor = u"");
    // The display text of one effect: the language text of the effect's stat (ADD and MULTIPLY
    // share it; "" for a kind without one) in `color` when that is not empty, followed by
    // getNumString (isspirit) or getNumString1 of num in numColor.
    static rt::String getEffectString(const rt::String& category, double num = 0, const rt::String& color = u"",
                                      const rt::String& numColor = u"", bool isspirit = false);
};

}  // namespace game::vo::item

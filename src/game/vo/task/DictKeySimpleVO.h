#pragma once
// One entry of the link dictionary, keyed by its linkable word: value is the word as task
// texts write it (with its "|" marks), key the link target ("<type>_<arguments>"), flag the
// link type.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::task {

class DictGuideConfigVO;

class DictKeySimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(DictKeySimpleVO, rt::Object)
public:
    DictKeySimpleVO();

    static constexpr const char16_t* LINK_GUIDE_SCENE = u"scene";
    static constexpr const char16_t* LINK_GUIDE_TAB = u"tab";
    static constexpr const char16_t* LINK_GUIDE_HARBOR = u"harbor";
    static constexpr const char16_t* LINK_GUIDE_STORY = u"story";
    static constexpr const char16_t* LINK_GUIDE_FORT = u"fort";
    static constexpr const char16_t* LINK_GUIDE_SCENE_TAB = u"scenetab";
    static constexpr const char16_t* LINK_GUIDE_SPLIT = u"_";
    static constexpr const char16_t* LINK_GUIDE_VALUE_SPLIT = u"|";

    rt::String key = rt::String::empty();
    rt::String value = rt::String::empty();
    rt::String flag = rt::String::empty();
    rt::Ref<DictGuideConfigVO> dictGuideConfigVO;

    rt::Value hashMapKey() const override;
    // The link markup of the entry: the word without its "|" marks, underlined in colour,
    // reporting "showLinkGuide<key>_<word>" when clicked.
    rt::String factValue(const rt::String& color = u"2f70b4") const;
    // A new entry from one dictionary row: the row's "key" becomes value, its "value" key.
    static rt::Ref<DictKeySimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task

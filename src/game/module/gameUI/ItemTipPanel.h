#pragma once
// The item tip panel. So far it records what it is asked to show and to take away (calls(),
// in order: "equipment:<name>", "item:<name>|<category>|<isSkill>", "remove"); the panel itself
// comes with the tool tips.
#include <string>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::fleet {
class EquipmentRoleSimpleVO;
}
namespace game::vo::item {
class ItemBasicVO;
}

namespace game::module::gameUI {

class ItemTipPanel : public rt::Object, public rt::Singleton<ItemTipPanel> {
    RT_CLASS(ItemTipPanel, rt::Object)
public:
    explicit ItemTipPanel(Token);

    void setEquipmentDataForRewards(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value);
    void setItemData(const rt::Ref<vo::item::ItemBasicVO>& value, const rt::String& category = u"", bool isSkill = false);
    void removeEvent(const rt::Value& value = rt::null);

    const std::vector<std::string>& calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

}  // namespace game::module::gameUI

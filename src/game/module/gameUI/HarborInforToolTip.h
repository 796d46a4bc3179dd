#pragma once
// The tip of the harbour on the HUD's notice board. So far what the board asks of it, kept in
// calls() in order: "setData:<harbor_id>" (show for that harbour) and "removeEvent" (close it);
// the tip itself comes with the tool tips.
#include <string>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::harbor {
class HarborSimpleVO;
}

namespace game::module::gameUI {

class HarborInforToolTip : public rt::Object, public rt::Singleton<HarborInforToolTip> {
    RT_CLASS(HarborInforToolTip, rt::Object)
public:
    explicit HarborInforToolTip(Token);

    void setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    void removeEvent(const rt::Value& e = rt::null);

    const std::vector<std::string>& calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

}  // namespace game::module::gameUI

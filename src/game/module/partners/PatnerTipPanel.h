#pragma once
// The partner tip (the officer card). So far it records what it is asked to show, one line per
// call ("setData:<title>", "setBaseData:<header>", "selectChangeApp:<title>",
// "selectChangeBaseApp:<header>", "removeEvent", "clearBind", each with "|fight" while isFight is on); the
// card itself comes with the partners.
#include <string>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::inn {
class RecruitPartnerSimpleVO;
}
namespace game::vo::partners {
class PartnerSimpleVO;
}

namespace game::module::partners {

class PatnerTipPanel : public rt::Object, public rt::Singleton<PatnerTipPanel> {
    RT_CLASS(PatnerTipPanel, rt::Object)
public:
    explicit PatnerTipPanel(Token);
    ~PatnerTipPanel() override;

    // On while the tip fills itself for the battle screen.
    bool isFight = false;

    // An owned partner, or a static partner definition, for pointer devices.
    void setData(const rt::Ref<vo::partners::PartnerSimpleVO>& value);
    void setBaseData(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value);
    // The same laid out for the device screen; nothing for null.
    void selectChangeApp(const rt::Ref<vo::partners::PartnerSimpleVO>& value);
    void selectChangeBaseApp(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value);
    // Closes the tip.
    void removeEvent(const rt::Value& obj = rt::null);
    // Drops the tip's binding to the partner model ("clearBind").
    void clearBind() { record("clearBind", rt::String()); }

    // The calls so far.
    const std::vector<std::string>& calls() const { return _calls; }

private:
    void record(const char* call, const rt::String& what);
    std::vector<std::string> _calls;
};

}  // namespace game::module::partners

#include "game/module/partners/PatnerTipPanel.h"

#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"

namespace game::module::partners {

RT_DEFINE_CLASS(PatnerTipPanel, "game.module.partners.PatnerTipPanel") {}

PatnerTipPanel::PatnerTipPanel(Token) {}
PatnerTipPanel::~PatnerTipPanel() = default;

void PatnerTipPanel::record(const char* call, const rt::String& what) {
    std::string line = call;
    if (!what.isNull()) line += ":" + what.toUtf8();
    if (isFight) line += "|fight";
    _calls.push_back(line);
}

void PatnerTipPanel::setData(const rt::Ref<vo::partners::PartnerSimpleVO>& value) {
    record("setData", value ? value->title : rt::String(u"null"));
}

void PatnerTipPanel::setBaseData(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value) {
    record("setBaseData", value ? value->header : rt::String(u"null"));
}

void PatnerTipPanel::selectChangeApp(const rt::Ref<vo::partners::PartnerSimpleVO>& value) {
    if (value) record("selectChangeApp", value->title);
}

void PatnerTipPanel::selectChangeBaseApp(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value) {
    if (value) record("selectChangeBaseApp", value->header);
}

void PatnerTipPanel::removeEvent(const rt::Value&) { record("removeEvent", rt::String()); }

}  // namespace game::module::partners

#include "game/commands/fight/GetFightReportCommand.h"

#include <exception>
#include <unordered_map>

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/fight/FightOpener.h"
#include "game/net/ResultManager.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/vo/battle/BattleReportVO.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"

namespace game::commands::fight {

namespace {

struct ReportCache {
    std::unordered_map<rt::String, rt::String> texts;
};

std::unordered_map<rt::String, rt::String>& reportDict() {
    return rt::Singletons::instance<ReportCache>([] { return rt::make<ReportCache>(); })->texts;
}

// The window manager's input lock, on for the life of the guard.
class InputLock {
public:
    InputLock() : _ui(common::Common::ui()) {
        if (_ui) _ui->lock(true);
    }
    ~InputLock() {
        if (_ui) _ui->lock(false);
    }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

private:
    rt::Ref<common::interfaces::IUIManager> _ui;
};

}  // namespace

const rt::String* GetFightReportCommand::cachedReport(const rt::String& reportID) {
    auto& dict = reportDict();
    auto found = dict.find(reportID);
    return found == dict.end() ? nullptr : &found->second;
}

void GetFightReportCommand::execute(mvc::control::MvcEvent& event) {
    auto& e = static_cast<events::fight::GetFightReportEvent&>(event);
    _fid = e.reportID.isNull() ? rt::String(u"") : e.reportID;
    _callFun = e.callFun;
    _is_chest_protected = e.is_chest_protected;
    if (const rt::String* text = cachedReport(_fid); text && !text->isEmpty()) {
        // A replay: built from the kept text; the reply's common keys are not applied again.
        rt::Ref<rt::DynObject> data;
        try {
            data = utils::MyJson::parse(*text, true).as<rt::DynObject>();
        } catch (const std::exception& error) {
            utils::Log::print(this, u"kept report text not readable", _fid, error);
        }
        if (data) {
            // Skippable whenever the first reply carried the key, whatever its value.
            if (data->hasOwn(u"is_allow_skip")) data->set(u"is_allow_skip", true);
            result(true, data, u"");
            return;
        }
    }
    CommandBase::execute(event);
}

rt::Ref<rt::DynObject> GetFightReportCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"battle_id", rt::Value(_fid));
    return p;
}

void GetFightReportCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    result(isSuccessful, data, u"");
}

void GetFightReportCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data,
                                   const rt::String& responeString) {
    if (!isSuccessful || !data) return;
    InputLock lock;
    rt::Ref<vo::battle::BattleReportVO> report;
    try {
        report = vo::battle::BattleReportVO::getInstanceByObject(data->get(u"battle"),
                                                                 rt::toBoolean(data->get(u"is_allow_skip")));
    } catch (const std::exception& error) {
        utils::Log::print(this, u"battle report not readable", _fid, error);
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(PARSE_FAILED_TEXT)));
        _fid = u"";
        return;
    }
    // Kept from the first reply that parses; a replay passes no text and keeps the kept one.
    auto& dict = reportDict();
    if (auto kept = dict.find(_fid); kept == dict.end() || kept->second.isEmpty()) dict[_fid] = responeString;
    report->reportFID = _fid;
    report->is_chest_protected = _is_chest_protected;
    _fid = u"";
    module::fight::showFight(rt::Value(report), u"", _callFun, false, true);
}

}  // namespace game::commands::fight

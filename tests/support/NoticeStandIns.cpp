/*
 * Registers the recording views as runtime classes, each with the game interface it stands for,
 * and wires a set of them to one log.
 */
#include "support/NoticeStandIns.h"

namespace testsupport {

RT_DEFINE_CLASS(RecordingBossInfo, "testsupport.NoticeBossInfo") {
    c.implements<game::module::gameUI::worldActivity::boss::IBossInfo>();
}
RT_DEFINE_CLASS(RecordingPopular, "testsupport.NoticePopular") {
    c.implements<game::module::gameUI::worldActivity::popular::IPopular>();
}
RT_DEFINE_CLASS(RecordingHarbour, "testsupport.NoticeHarbour") { c.implements<game::module::mainHarbor::IMainHarbor>(); }
RT_DEFINE_CLASS(RecordingNavigate, "testsupport.NoticeNavigate") { c.implements<game::module::navigate::INavigate>(); }
RT_DEFINE_CLASS(RecordingCorps, "testsupport.NoticeCorps") { c.implements<game::module::corps::ICorps>(); }

// Members are initialised in the order the struct declares them, so the log exists before the
// parts.
NoticeViews::NoticeViews()
    : shared(std::make_shared<std::vector<std::string>>()),
      bossInfo(rt::make<RecordingBossInfo>()),
      popular(rt::make<RecordingPopular>()),
      harbour(rt::make<RecordingHarbour>()),
      navigate(rt::make<RecordingNavigate>()),
      corps(rt::make<RecordingCorps>()) {
    // Must happen before any part is used: until then its log pointer is null.
    bossInfo->log = popular->log = harbour->log = navigate->log = corps->log = shared;
}

}  // namespace testsupport

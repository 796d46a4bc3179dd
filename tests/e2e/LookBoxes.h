#pragma once
// The look checks' rules for the frame and the boxes (tests/e2e/Look.h):
//   - past the frame: a control, text, picture or drawing showing more than 2 px past the frame
//     (the web build's window figure, game::module::NpcContainer, stands beside it; the modal
//     backdrop, game::components::ModalTransparency, covers the whole stage by design; any other
//     drawing covering the whole frame is a finding);
//   - past its box: a part of a pop-up or window under root (root itself included) showing more
//     than 2 px past that pop-up's or window's own box, whatever the frame it is checked against
//     (a window's frame, windowFrame; a panel's set size, PanelBase's initWidth x initHeight; an
//     alert's background "bg"; the other pop-ups' and the tips' boxes, ownBox), each holder's box
//     counting (a nested panel's part against its panel and every pop-up holding that), the
//     part named once, and a part already past the frame named so; the figure and backdrop
//     aside as for the frame, and a part its holder stands beside its box (besideBox: a tip's
//     close button at its back's corner, the peerage promotion's figure) aside for that holder;
//   - off centre: a pop-up the client centres on the stage by its size as it makes it (a panel
//     opened through PanelBase::open, the discovery event panel) standing with its box's middle
//     more than 2 px from the stage's middle (checkCentred);
//   - off its place: a pop-up the client places at a given origin (originPlacements: the found
//     harbour's panel, the VIP panel, the uncharted waters' event panel, the single panels in the
//     application build, a result strip as it fades in) standing with its box's middle more than
//     2 px from where that placement puts it (checkCentred).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/LookGeometry.h"
#include "e2e/LookSeen.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/ServiceList.h"
#include "game/components/Alert.h"
#include "game/components/Alert2.h"
#include "game/components/ModalTransparency.h"
#include "game/components/ToolTip.h"
#include "game/module/TipBg.h"
#include "game/module/TopCentredPanel.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "game/module/PanelBase.h"
#include "game/module/SinglePanel.h"
#include "game/module/SingleWindow.h"
#include "game/module/vip/VipPanel.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace look {

// The back a tip lays its lines on: its TipBg, or its child named "bg" (a tip's back, the tool
// tip's grid-9 background) or ToolTipInfo::BG_NAME (an option menu's); null for none.
inline const rt::DisplayObject* tipBack(const rt::DisplayObjectContainer& tip) {
    for (const auto& child : tip.children())
        if (dynamic_cast<const game::module::TipBg*>(child.get()) || child->name() == u"bg" ||
            child->name() == game::module::gameUI::ToolTipInfo::BG_NAME)
            return child.get();
    return nullptr;
}

// The box a pop-up, window or tip lays its parts in, on the stage: a window's frame
// (windowFrame), a panel's size as it was set (PanelBase's initWidth x initHeight), an alert's
// background ("bg"), the discovery event panel's 524 x 449, the uncharted event panel's
// 524 x 141, the found harbour panel's back
// (mainMc), the peerage promotion's frame (panelMc), the new-ship card's panel, a tip's back
// (tipBack); none for anything else.
inline std::optional<Box> ownBox(const rt::DisplayObject& d) {
    namespace module = game::module;
    const auto stage = rt::Stage::getInstance();
    const auto boundsOf = [&](const rt::DisplayObject* part) -> std::optional<Box> {
        if (!part) return std::nullopt;
        const Box b = Box::of(part->getBounds(stage.get()));
        return b.empty() ? std::nullopt : std::optional<Box>(b);
    };
    if (dynamic_cast<const module::SingleWindow*>(&d)) return windowFrame(d);
    if (const auto* p = dynamic_cast<const module::PanelBase*>(&d)) {
        if (p->initWidth == 0 || p->initHeight == 0) return std::nullopt;
        return onStage(d, rt::Rectangle(0, 0, p->initWidth, p->initHeight));
    }
    if (dynamic_cast<const game::components::Alert*>(&d) || dynamic_cast<const game::components::Alert2*>(&d))
        return boundsOf(d.asContainer()->getChildByName(u"bg").get());
    if (dynamic_cast<const module::discover::DiscoverInfoPanel*>(&d))
        return onStage(d, rt::Rectangle(0, 0, module::discover::DiscoverInfoPanel::PANEL_WIDTH,
                                        module::discover::DiscoverInfoPanel::PANEL_HEIGHT));
    if (dynamic_cast<const module::uncharted::UnchartedInfoPanel*>(&d))
        return onStage(d, rt::Rectangle(0, 0, module::uncharted::UnchartedInfoPanel::PANEL_WIDTH,
                                        module::uncharted::UnchartedInfoPanel::PANEL_HEIGHT));
    if (const auto* p = dynamic_cast<const module::discover::DiscoverNewHarborPanel*>(&d)) return boundsOf(p->mainMc.get());
    if (const auto* p = dynamic_cast<const module::gameUI::PeeragesUpdatePanel*>(&d)) return boundsOf(p->panelMc().get());
    if (module::shipyard::ShowNewShipNotifyPanel::exists()) {
        const auto notice = module::shipyard::ShowNewShipNotifyPanel::getInstance();
        if (notice->movie().get() == &d) return ownBox(*notice->singlePanel());
    }
    if (dynamic_cast<const module::gameUI::ToolTipInfo*>(&d) || dynamic_cast<const game::components::ToolTip*>(&d))
        return boundsOf(tipBack(*d.asContainer()));
    return std::nullopt;
}

// Whether d stands beside its holder's box by the holder's design, not in it: the application
// build's close button of a tip (its child "closeBtn") at its back's top right corner, outside
// the back (its left edge on the back's right edge, its top on the back's top, within 2 px); the
// peerage promotion's figure (npcMc), which plays in beside the panel's frame. Either is still
// held to the frame and to the boxes further out.
inline bool besideBox(const rt::DisplayObject& holder, const rt::DisplayObject& d, const Box& shown, const Box& box) {
    if (const auto* p = dynamic_cast<const game::module::gameUI::PeeragesUpdatePanel*>(&holder))
        return p->npcMc() && holds(*p->npcMc(), d);
    const bool tip = dynamic_cast<const game::module::gameUI::ToolTipInfo*>(&holder) ||
                     dynamic_cast<const game::components::ToolTip*>(&holder);
    return tip && d.parentPtr() == &holder && d.name() == u"closeBtn" && std::abs(shown.x0 - box.x1) <= 2 &&
           std::abs(shown.y0 - box.y0) <= 2;
}

// The pop-ups, windows and tips holding d (not d itself) at or below root, nearest first, each
// with its box: a nested panel's part lies in each of them.
inline std::vector<std::pair<const rt::DisplayObject*, Box>> boxHolders(const rt::DisplayObject& d, const rt::DisplayObject& root) {
    std::vector<std::pair<const rt::DisplayObject*, Box>> holders;
    for (const rt::DisplayObject* p = &d == &root ? nullptr : d.parentPtr(); p; p = p == &root ? nullptr : p->parentPtr())
        if (const auto b = ownBox(*p)) holders.push_back({p, *b});
    return holders;
}

// The stage box of all the lines a text draws (empty when it draws none).
inline Box linesBox(const Seen::Text& t) {
    Box all{1e9, 1e9, -1e9, -1e9};
    for (const auto& l : t.lines)
        all = {std::min(all.x0, l.box.x0), std::min(all.y0, l.box.y0), std::max(all.x1, l.box.x1), std::max(all.y1, l.box.y1)};
    return t.lines.empty() ? Box{} : all;
}

// The frame and box rules over what shows under root against its frame.
inline void checkBoxes(const Seen& seen, const rt::DisplayObject& root, const Box& frame, Findings& findings) {
    // Past the frame.
    const auto past = [&](const Box& b) {
        return !b.empty() && (b.x0 < frame.x0 - 2 || b.y0 < frame.y0 - 2 || b.x1 > frame.x1 + 2 || b.y1 > frame.y1 + 2);
    };
    const auto pastFrame = [&](const rt::DisplayObject& d, const Box& b) {
        findings.fail(d, "past the frame: " + describe(b) + " outside " + describe(frame));
    };
    for (const auto& t : seen.texts)
        if (past(linesBox(t))) pastFrame(*t.field, linesBox(t));
    // The modal backdrop behind a pop-up covers the whole stage by design; anything else
    // reaching past the frame, however much of it it covers, is a finding.
    const auto backdrop = [](const rt::DisplayObject& d) { return dynamic_cast<const game::components::ModalTransparency*>(&d) != nullptr; };
    for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings, &seen.standInControls, &seen.standInPictures,
                              &seen.standInDrawings})
        for (const auto& u : *units)
            if (!seen.besideFrame.count(u.object) && past(u.box) && !backdrop(*u.object)) pastFrame(*u.object, u.box);

    // Past its pop-up's or window's own box (what is past the frame already found so).
    const auto pastBox = [&](const rt::DisplayObject& d, const Box& b) {
        if (b.empty() || past(b)) return;
        for (const auto& [holder, box] : boxHolders(d, root))
            if (!besideBox(*holder, d, b, box) && (b.x0 < box.x0 - 2 || b.y0 < box.y0 - 2 || b.x1 > box.x1 + 2 || b.y1 > box.y1 + 2)) {
                findings.fail(d, "past its box: " + describe(b) + " outside " + reach::pathOf(*holder) + "'s " + describe(box));
                return;
            }
    };
    for (const auto& t : seen.texts) pastBox(*t.field, linesBox(t));
    for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings, &seen.standInControls, &seen.standInPictures,
                              &seen.standInDrawings})
        for (const auto& u : *units)
            if (!seen.besideFrame.count(u.object) && !backdrop(*u.object)) pastBox(*u.object, u.box);
}

// The pop-up classes the client centres on the stage as it makes them: every class opened
// through PanelBase::open (made on first use and centred on the stage), read from src's calls of
// open<T>, by the class's own name (the last part of its dotted class name).
inline std::set<std::string>& centredPopupClasses() {
    static std::set<std::string> classes = [] {
        std::set<std::string> found;
        const std::regex opens(R"(\bopen<(\w+)>)");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourceDir() / "src")) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            const std::string text = testsupport::readFileBytes(entry.path());
            for (std::sregex_iterator m(text.begin(), text.end(), opens), end; m != end; ++m) found.insert((*m)[1]);
        }
        found.erase("T");  // open's own definition
        return found;
    }();
    return classes;
}

// The class's own name, the last part of its dotted name.
inline std::string ownClassName(const rt::DisplayObject& d) {
    const std::string dotted = d.classInfo().name().toUtf8();
    return dotted.substr(dotted.find_last_of('.') + 1);
}

// Whether the client centres the pop-up on the stage by its size: a panel of a class opened
// through PanelBase::open (centredPopupClasses), or the discovery event panel, which centres
// itself by its own size as it is made and on every resize.
inline bool centredPopup(const rt::DisplayObject& d) {
    if (dynamic_cast<const game::module::PanelBase*>(&d)) return centredPopupClasses().count(ownClassName(d)) > 0;
    return dynamic_cast<const game::module::discover::DiscoverInfoPanel*>(&d) != nullptr;
}

// How the client places a pop-up at a given origin: the width and height its call gives in this
// build (centerToStage(d, w, h) puts d's origin at floor((W - w) / 2), floor((H - h) / 2) of the
// W x H game stage; the application build's fit of a single panel puts it where a w x h box stands
// centred) and where d's box lies about that origin: drawn from it (a call giving the box's size,
// its top left corner there) or around it (the found harbour's panel, whose call gives offsets:
// its middle there).
struct OriginPlacement {
    double w = 0, h = 0;
    bool aroundOrigin = false;
};
// The point the middle of the pop-up's box stands at under that placement.
inline rt::Point placedMiddle(const OriginPlacement& p) {
    const double W = game::common::CommonNew::gameStageWidth(), H = game::common::CommonNew::gameStageHeight();
    const rt::Point origin(std::floor((W - p.w) / 2), std::floor((H - p.h) / 2));
    return p.aroundOrigin ? origin : rt::Point(origin.x + p.w / 2, origin.y + p.h / 2);
}

// Whether a result strip still stands where it was placed (in its fade-in, before it rises or
// flies) and was centred there: every strip but those of a formation change, which start at the
// player's finger.
inline bool centredResultStrip(const game::module::gameUI::result::ResultItem& strip) {
    if (strip.alpha() >= 1) return false;
    const auto& data = strip.data();
    rt::String action;
    if (const auto line = data.as<game::vo::net::ResultString>()) action = line->action;
    else if (const auto change = data.as<game::vo::common::ResourceResultVO>()) action = change->action;
    return action != rt::String(game::common::ServiceList::SET_FORMATION.action);
}

// The pop-ups the client places at a given origin, each row answering its placement for a pop-up
// of its kind in this build (none for another pop-up, or while its kind is placed otherwise), the
// first answer counting: the found harbour's panel (-43, 30 around its origin in the web build;
// -43 s, 25 s at its scale s in the application build), the VIP panel (526 x 447), the uncharted
// waters' event panel (524 x 141), each at its scale, the single panels in the application build
// (their set size at their fitted scale; the web build centres them by their size as they open)
// and a result strip as it fades in (its own size, at the tip scale it has by then).
using OriginRow = std::function<std::optional<OriginPlacement>(const rt::DisplayObject&)>;
inline std::vector<OriginRow>& originPlacements() {
    namespace module = game::module;
    using game::common::AppConfig;
    static std::vector<OriginRow> rows = {
        [](const rt::DisplayObject& d) -> std::optional<OriginPlacement> {
            if (!dynamic_cast<const module::discover::DiscoverNewHarborPanel*>(&d)) return std::nullopt;
            const double s = d.scaleX();
            if (AppConfig::isApp()) return OriginPlacement{-43 * s, 25 * s, true};
            return OriginPlacement{-43, 30, true};
        },
        [](const rt::DisplayObject& d) -> std::optional<OriginPlacement> {
            if (!dynamic_cast<const module::vip::VipPanel*>(&d)) return std::nullopt;
            return OriginPlacement{526 * d.scaleX(), 447 * d.scaleY()};
        },
        [](const rt::DisplayObject& d) -> std::optional<OriginPlacement> {
            using module::uncharted::UnchartedInfoPanel;
            if (!dynamic_cast<const UnchartedInfoPanel*>(&d)) return std::nullopt;
            return OriginPlacement{UnchartedInfoPanel::PANEL_WIDTH * d.scaleX(), UnchartedInfoPanel::PANEL_HEIGHT * d.scaleY()};
        },
        [](const rt::DisplayObject& d) -> std::optional<OriginPlacement> {
            const auto* p = dynamic_cast<const module::SinglePanel*>(&d);
            if (!p || !AppConfig::isApp()) return std::nullopt;
            return OriginPlacement{p->initWidth * d.scaleX(), p->initHeight * d.scaleY()};
        },
        [](const rt::DisplayObject& d) -> std::optional<OriginPlacement> {
            const auto* strip = dynamic_cast<const module::gameUI::result::ResultItem*>(&d);
            if (!strip || !centredResultStrip(*strip)) return std::nullopt;
            return OriginPlacement{d.width(), d.height()};
        },
    };
    return rows;
}
inline std::optional<OriginPlacement> originPlacement(const rt::DisplayObject& d) {
    for (const auto& row : originPlacements())
        if (auto p = row(d)) return p;
    return std::nullopt;
}

// The centring rules: a shown pop-up under root (root itself included) the client places at a
// given origin (originPlacement) stands with its box's middle (its own box, ownBox, else what it
// draws) within 2 px of where that placement puts it; one the client centres on the stage by its
// size (centredPopup), within 2 px of the game stage's middle, in both builds; a panel kept to the
// top of the web build's stage (TopCentredPanel) across only.
inline void checkCentred(const rt::DisplayObject& d, Findings& findings) {
    if (!d.visible()) return;
    const double w = game::common::CommonNew::gameStageWidth(), h = game::common::CommonNew::gameStageHeight();
    const auto stageWords = " of the " + px(w) + " x " + px(h) + " stage";
    if (const auto placement = originPlacement(d)) {
        const auto stage = rt::Stage::getInstance();
        const Box box = ownBox(d).value_or(Box::of(d.getBounds(stage.get())));
        const rt::Point at = placedMiddle(*placement);
        const double dx = (box.x0 + box.x1) / 2 - at.x, dy = (box.y0 + box.y1) / 2 - at.y;
        if (!box.empty() && (std::abs(dx) > 2 || std::abs(dy) > 2))
            findings.fail(d, "off its place: its box " + describe(box) + " stands " + px(dx) + ", " + px(dy) +
                                 " px from the middle its placement gives it, " + px(at.x) + ", " + px(at.y) + stageWords);
    } else if (centredPopup(d)) {
        if (const auto box = ownBox(d)) {
            const double dx = (box->x0 + box->x1) / 2 - w / 2, dy = (box->y0 + box->y1) / 2 - h / 2;
            const bool acrossOnly = dynamic_cast<const game::module::TopCentredPanel*>(&d) && !game::common::AppConfig::isApp();
            if (std::abs(dx) > 2 || (!acrossOnly && std::abs(dy) > 2))
                findings.fail(d, "off centre: its box " + describe(*box) + " stands " + px(dx) + ", " + px(dy) +
                                     " px from the middle" + stageWords);
        }
    }
    if (const auto* c = d.asContainer())
        for (const auto& child : c->children()) checkCentred(*child, findings);
}

}  // namespace look

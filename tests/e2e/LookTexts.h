#pragma once
// The look checks' rules for texts (tests/e2e/Look.h):
//   - text over text: two non-empty text fields whose drawn lines overlap by more than 4 px each
//     way and by more than 30 % of the lower line's height (one text drawn twice on the same
//     place, a heading's two layers, reads as one);
//   - texts run together: two text fields with lines on one row (sharing over half a line's
//     height) where the second's first drawn unit stands less than three quarters of a space
//     (the metric model's advance at the smaller size) after the first's last one that is not a
//     space: a caption run into its value ("Spirit level1", "Trade tokens:3/5"). Aside: a
//     join at a CJK full-width mark ("："), which carries its own space; a join at "/" (the
//     parts of one count, "12000" "/" "50000"); two controls' captions side by side (two tabs,
//     two buttons: each one's plate parts them);
//   - a label cut: a text shown ending with the cut marker "..." (a phone has no pointer for its
//     tip; a bundled language text that itself ends so aside), a line of an unwrapped field
//     running past its box by more than 4 px, a line cut at its box's bottom by 2 px or more (a
//     box of the text's height, no gutter under its last line), lines below the box with no
//     scroll bar beside the field, or a wrapped line broken inside a word;
//   - a label cut by a clip: a line losing more than 4 px across or up and down to the clip of
//     something the text lies in (its own mask, an ancestor's mask or scroll rect: a toolkit
//     button's label window, a panel's, a list's), or lines of it hidden by the clip while others
//     show (a bulletin of the strip at rest hidden whole by its mask too). The clips that cut on
//     purpose are aside (clipByDesign): the HUD's marquee, the application build's chat bar
//     preview, the folded role panel, and, up and down only, the bulletin strip while a slide
//     runs, a shown scroll bar's view and the chat's line area while its lines scroll through it;
//   - a raw text: "error id", an unfilled "{0}", or a bare language id shown.
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "e2e/LookGeometry.h"
#include "e2e/LookSeen.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Lang.h"
#include "game/components/MyScrollBar.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "rt/DisplayObject.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"
#include "rt/TextField.h"
#include "rt/TextMetrics.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace look {

// The text the field shows of a line cut at its box's right edge.
inline std::string shownPart(const rt::TextField& f, const rt::TextLine& line) {
    const rt::TextLayout& l = f.layout();
    const double right = f.contentBounds().width - rt::textmetrics::kGutter + f.scrollH();
    const std::u16string all = std::u16string(f.text().view());
    std::u16string shown;
    for (std::uint32_t i = line.begin; i < line.contentEnd && i < all.size(); ++i)
        if (l.unitX[i] + l.unitAdvance[i] <= right) shown += all[i];
    return rt::String(shown).toUtf8();
}

// The pattern of a language text ending with the cut marker: the text itself, a "{0}" in it
// standing for any value.
inline std::regex markedText(const std::string& t) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])"), hole(R"(\\\{\d+\\\})");
    return std::regex(std::regex_replace(std::regex_replace(t, special, R"(\$&)"), hole, ".*"));
}

// Whether the text ends with the cut marker "..." and is not a language text of the installed
// configuration (the client's language table, a fixture's texts) that itself ends so
// ("Reconnecting to the chat...", a "{0}" standing for any value).
inline bool endsCut(const std::string& text) {
    static const std::string marker = "...";
    const auto endsMarked = [](const std::string& t) {
        return t.size() >= marker.size() && t.compare(t.size() - marker.size(), marker.size(), marker) == 0;
    };
    if (!endsMarked(text)) return false;
    static const rt::XML* table = nullptr;
    static std::vector<std::regex> marked;
    std::vector<std::regex> fixture;
    const auto installed = game::common::CommonNew::config();
    const auto* config = dynamic_cast<const game::common::Config*>(installed.get());
    if (config) {
        const rt::XML* now = config->getLanguageXml().get();
        if (now != table) {
            table = now;
            marked.clear();
            const auto items = now ? now->elements(u"item") : nullptr;
            for (std::size_t i = 0; items && i < items->length(); ++i)
                if (const std::string t = trimmed(items->at(i)->toString()); endsMarked(t)) marked.push_back(markedText(t));
        }
    } else if (const auto* f = dynamic_cast<const testsupport::FixtureConfig*>(installed.get())) {
        for (const auto& [id, t] : f->texts)
            if (const std::string s = trimmed(t); endsMarked(s)) fixture.push_back(markedText(s));
    }
    for (const auto& m : config ? marked : fixture)
        if (std::regex_match(text, m)) return false;
    return true;
}

// What a line may lose at its box's bottom and still read whole: under 2 px (the fraction the
// float sums leave is none).
inline constexpr double kBottomCut = 2 - 1e-6;

// The ways a field's text is cut; "" when it shows whole.
inline std::string cutOf(const rt::TextField& f) {
    if (f.type() == u"input") return "";
    const rt::TextLayout& l = f.layout();
    const rt::Rectangle box = f.contentBounds();
    const std::string text = trimmed(f.text());
    if (text.empty()) return "";
    if (endsCut(text)) return "cut with its marker: shows \"" + text + "\"";
    const std::size_t top = static_cast<std::size_t>(f.scrollV() - 1);
    const double dy = l.lines[top].y - rt::textmetrics::kGutter;
    if (!f.wordWrap()) {
        for (std::size_t k = top; k < l.lines.size(); ++k) {
            const rt::TextLine& line = l.lines[k];
            if (line.y - dy >= box.height) break;
            const double past = line.x + line.width - f.scrollH() - box.width;
            if (past > 4)
                return "cut: a line of " + px(line.width) + " px in a " + px(box.width) + "-px box shows \"" +
                       shownPart(f, line) + "\"";
        }
    }
    std::size_t hidden = 0;
    for (std::size_t k = top; k < l.lines.size(); ++k) {
        const rt::TextLine& line = l.lines[k];
        const double y = line.y - dy;
        if (y >= box.height - rt::textmetrics::kGutter) {
            if (line.width > 0) ++hidden;
            continue;
        }
        // A line losing 2 px or more at the box's bottom (a field sized to its text height, the
        // gutter under its last line left out) loses its commas' and brackets' tails.
        if (const double lost = y + line.ascent + line.descent - box.height; line.width > 0 && lost >= kBottomCut)
            return "cut: line " + std::to_string(k + 1) + " of " + std::to_string(l.lines.size()) + " is cut at the " +
                   px(box.height) + "-px box's bottom, " + px(lost) + " px of it lost";
    }
    if (hidden > 0) {
        bool scrolls = false;
        if (const auto* p = f.parentPtr())
            for (const auto& c : p->children())
                if (dynamic_cast<const game::components::MyScrollBar*>(c.get()) && c->visible()) scrolls = true;
        if (!scrolls)
            return "cut: " + std::to_string(hidden) + " of " + std::to_string(l.lines.size()) + " lines lie below the " +
                   px(box.height) + "-px box, with no scroll bar";
    }
    if (f.wordWrap()) {
        const std::u16string all = std::u16string(f.text().view());
        const auto wordUnit = [](char16_t u) {
            return !(u == u' ' || u == u'\t' || rt::textmetrics::isParagraphEnd(u) || rt::textmetrics::isCjk(u) ||
                     u == u'-' || u == u'/' || u == u',' || u == u'.');
        };
        for (std::size_t k = 0; k + 1 < l.lines.size(); ++k) {
            const rt::TextLine& line = l.lines[k];
            const std::uint32_t e = line.end;
            if (e == 0 || e >= all.size() || line.end != line.contentEnd) continue;  // a paragraph's end
            if (wordUnit(all[e - 1]) && wordUnit(all[e]))
                return "cut: a wrapped line breaks inside a word (\"" + rt::String(all.substr(line.begin, e - line.begin)).toUtf8() +
                       "\" / \"" + rt::String(all.substr(e, l.lines[k + 1].contentEnd - e)).toUtf8() + "\")";
        }
    }
    return "";
}

// Whether the clip is its view's design, cutting what it holds on purpose: the HUD's marquee
// (textGo::TextGo) sliding its text through its window, the application build's chat bar
// showing the chat's last lines in its one-line strip (ChatNew's appChatBar.appChatCentent), the
// role panel folded to its head (RoleInfo's mask while it is not shown whole); and, up and down
// only, the bulletin strip above the chat (announcement::Announcement) while it slides one
// bulletin out and the next in (a bulletin at rest lies whole inside its mask), the content of a scroll bar's view (MyScrollBar) while the bar shows, its
// rows scrolling through the window, and the web build's chat lines (ChatNew's line containers)
// while they are taller than the area and scrolled, the container's top above the area's.
inline bool clipByDesign(const Clip& c, bool upOrDown) {
    namespace chat = game::module::gameUI::chatnew;
    for (const rt::DisplayObject* p = c.by; p; p = p->parentPtr())
        if (dynamic_cast<const chat::textGo::TextGo*>(p)) return true;
    if (const auto* role = dynamic_cast<const game::module::gameUI::RoleInfo*>(c.by); role && !role->isShow()) return true;
    if (c.by->name() == u"appChatCentent" && c.by->parentPtr() && c.by->parentPtr()->name() == u"appChatBar")
        for (const rt::DisplayObject* p = c.by->parentPtr(); p; p = p->parentPtr())
            if (dynamic_cast<const chat::ChatNew*>(p)) return true;
    if (upOrDown)
        for (const rt::DisplayObject* p = c.by; p; p = p->parentPtr())
            if (const auto* strip = dynamic_cast<const chat::announcement::Announcement*>(p)) return strip->sliding();
    if (upOrDown && c.mask)
        for (const rt::DisplayObject* p = c.by->parentPtr(); p; p = p->parentPtr())
            if (const auto* window = dynamic_cast<const chat::ChatNew*>(p)) {
                const bool lines = c.by == window->msgContainer().get() || c.by == window->tipContainer().get();
                if (lines && c.by->localToGlobal(rt::Point(0, 0)).y < c.mask->localToGlobal(rt::Point(0, 0)).y) return true;
                break;
            }
    if (upOrDown)
        if (const auto* bar = dynamic_cast<const game::components::MyScrollBar*>(c.by->parentPtr());
            bar && bar->visible() && (!bar->scrollBar || bar->scrollBar->visible()))
            return true;
    return false;
}

// The text of a line that shows inside a stage box (its units whose cell's middle lies in it).
inline std::string partIn(const rt::TextField& f, const rt::TextLine& line, const Box& in) {
    const rt::TextLayout& l = f.layout();
    const rt::Matrix m = f.concatenatedMatrix();
    const std::u16string all = std::u16string(f.text().view());
    std::u16string shown;
    for (std::uint32_t i = line.begin; i < line.contentEnd && i < all.size(); ++i) {
        const Box cell = Box::of(m.transformRect(rt::Rectangle(l.unitX[i] - f.scrollH(), line.y, l.unitAdvance[i], 1)));
        if ((cell.x0 + cell.x1) / 2 >= in.x0 && (cell.x0 + cell.x1) / 2 <= in.x1) shown += all[i];
    }
    return rt::String(shown).toUtf8();
}

// Whether the field is the bulletin strip's text at rest (no slide running).
inline bool restingBulletin(const rt::TextField& f) {
    const auto* strip = dynamic_cast<const game::module::gameUI::chatnew::announcement::Announcement*>(f.parentPtr());
    return strip && strip->announcementText.get() == &f && !strip->sliding();
}

// A text cut by the clip of something it lies in (its own mask, an ancestor's mask or scroll
// rect below root: a button's label window, a panel's, a list's) where its box would show it: a
// line losing more than 4 px across or up and down to the clip, or lines of it hidden by the
// clip while others show; "" when none (clips by design aside, clipByDesign).
inline std::string clipCutOf(const rt::TextField& f, const rt::DisplayObject& root) {
    if (f.type() == u"input") return "";
    const rt::TextLayout& l = f.layout();
    const rt::Rectangle box = f.contentBounds();
    const std::size_t top = static_cast<std::size_t>(f.scrollV() - 1);
    const double dy = l.lines[top].y - rt::textmetrics::kGutter, dx = f.scrollH();
    const rt::Matrix m = f.concatenatedMatrix();
    const Box field = onStage(f, box);
    std::vector<std::pair<const rt::TextLine*, Box>> lines;  // each line inside its box
    for (std::size_t k = top; k < l.lines.size(); ++k) {
        const rt::TextLine& line = l.lines[k];
        const double y = line.y - dy;
        if (y >= box.height) break;
        if (!(line.width > 0)) continue;
        const Box inBox = Box::of(m.transformRect(rt::Rectangle(line.x - dx, y, line.width, line.ascent + line.descent))).meet(field);
        if (!inBox.empty()) lines.push_back({&line, inBox});
    }
    const Box all = [&] {
        Box a = Box::everywhere();
        for (const Clip& c : clipsOf(f, root)) a = a.meet(c.area);
        return a;
    }();
    std::size_t shownLines = 0;
    for (const auto& [line, inBox] : lines)
        if (!inBox.meet(all).empty()) ++shownLines;
    // Nothing of it shows: no text a player reads cut; but a bulletin at rest is there to be read.
    if (shownLines == 0 && !restingBulletin(f)) return "";
    for (const Clip& c : clipsOf(f, root)) {
        const std::string by = reach::pathOf(c.mask ? *c.mask : *c.by);
        std::size_t hidden = 0;
        for (const auto& [line, inBox] : lines) {
            const Box shown = inBox.meet(c.area);
            if (shown.empty()) {
                const bool acrossOnly = overlapY(inBox, c.area) > 0;
                if (!clipByDesign(c, !acrossOnly)) ++hidden;
                continue;
            }
            if (inBox.width() - shown.width() > 4 && !clipByDesign(c, false))
                return "cut by the clip of " + by + ": a line of " + px(inBox.width()) + " px shows " + px(shown.width()) + " px, \"" +
                       partIn(f, *line, shown) + "\"";
            if (inBox.height() - shown.height() > 4 && !clipByDesign(c, true))
                return "cut by the clip of " + by + ": a line of " + px(inBox.height()) + " px high shows " + px(shown.height()) + " px";
        }
        if (hidden > 0)
            return "cut by the clip of " + by + ": " + std::to_string(hidden) + " of " + std::to_string(lines.size()) +
                   " lines hidden by it";
    }
    return "";
}

// A raw text the field shows; "" when none.
inline std::string rawOf(const rt::TextField& f) {
    const std::string text = trimmed(f.text());
    if (text.find("error id") != std::string::npos) return "raw text: \"" + text + "\"";
    static const std::regex unfilled(R"(\{\d+\})"), bareId(R"(\d{6,7})");
    if (std::regex_search(text, unfilled)) return "unfilled place holder: \"" + text + "\"";
    if (std::regex_match(text, bareId) && !game::common::lang(rt::String::fromUtf8(text)).startsWith(u"error id"))
        return "a bare language id: \"" + text + "\"";
    return "";
}

// Whether two fields draw the same text on the same place, line for line (within a pixel).
inline bool sameDrawing(const Seen::Text& a, const Seen::Text& b) {
    if (trimmed(a.field->text()) != trimmed(b.field->text()) || a.lines.size() != b.lines.size()) return false;
    for (std::size_t k = 0; k < a.lines.size(); ++k) {
        const Box &p = a.lines[k].box, &q = b.lines[k].box;
        if (std::abs(p.x0 - q.x0) > 1 || std::abs(p.y0 - q.y0) > 1 || std::abs(p.x1 - q.x1) > 1 || std::abs(p.y1 - q.y1) > 1)
            return false;
    }
    return true;
}

// Whether a caption's end already stands apart from what follows it: a full-width punctuation
// mark of a CJK text ("：", "，") carries its own space.
inline bool spacedEnd(char16_t u) { return (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF0F) || (u >= 0xFF1A && u <= 0xFF20); }

// The text rules over what shows under root.
inline void checkTexts(const Seen& seen, const rt::DisplayObject& root, Findings& findings) {
    // Texts: raw, cut, over each other.
    for (const auto& t : seen.texts) {
        if (const auto raw = rawOf(*t.field); !raw.empty()) findings.fail(*t.field, raw);
        if (const auto cut = cutOf(*t.field); !cut.empty()) findings.fail(*t.field, cut);
        else if (const auto clipped = clipCutOf(*t.field, root); !clipped.empty()) findings.fail(*t.field, clipped);
    }
    for (std::size_t i = 0; i < seen.texts.size(); ++i)
        for (std::size_t j = i + 1; j < seen.texts.size(); ++j) {
            const auto& a = seen.texts[i];
            const auto& b = seen.texts[j];
            if (sameDrawing(a, b)) continue;
            bool over = false;
            for (const auto& la : a.lines)
                for (const auto& lb : b.lines) {
                    const double ox = overlapX(la.box, lb.box), oy = overlapY(la.box, lb.box);
                    if (ox > 4 && oy > 4 && oy > 0.3 * std::min(la.height, lb.height)) over = true;
                }
            if (over) {
                findings.fail(*b.field, "text over text: " + quoted(*b.field) + " over " + quoted(*a.field) + " (" +
                                   reach::pathOf(*a.field) + ")");
                continue;
            }
            // Two texts on one row, the second starting under a space after the first ends (two
            // controls' captions side by side aside: each control's plate parts them).
            const rt::DisplayObject *ca = controlOf(*a.field, root), *cb = controlOf(*b.field, root);
            if (ca && cb && ca != cb) continue;
            double gap = 1e9;
            const DrawnLine *left = nullptr, *right = nullptr;
            bool bFirst = false;
            for (const auto& la : a.lines)
                for (const auto& lb : b.lines) {
                    if (la.ink.empty() || lb.ink.empty() || overlapY(la.ink, lb.ink) <= 0.5 * std::min(la.height, lb.height)) continue;
                    const bool aLeft = la.ink.x0 + la.ink.x1 <= lb.ink.x0 + lb.ink.x1;
                    const DrawnLine &l = aLeft ? la : lb, &r = aLeft ? lb : la;
                    const double g = r.ink.x0 - l.ink.x1;
                    if (g < 0.75 * std::min(l.space, r.space) && g < gap && !spacedEnd(l.last) && !spacedEnd(r.first) &&
                        l.last != u'/' && r.first != u'/') {
                        gap = g;
                        left = &l;
                        right = &r;
                        bFirst = !aLeft;
                    }
                }
            if (left && right) {
                const auto& first = bFirst ? b : a;
                const auto& second = bFirst ? a : b;
                findings.fail(*second.field, "texts run together: " + quoted(*second.field) + " " + px(gap) + " px after " +
                                        quoted(*first.field) + " (" + reach::pathOf(*first.field) + "), under a space's " +
                                        px(std::min(left->space, right->space)) + " px");
            }
        }
}

}  // namespace look

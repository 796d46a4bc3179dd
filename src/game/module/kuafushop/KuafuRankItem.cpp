/*
 * Draws one ranking row from a KuafuRankVo in one of two forms, picked by a flag that all rows
 * share. The constructor prepares the fields and hides both backgrounds; dataChanged then fills
 * the texts and shows one background. The flag is read only while a row is being filled, so
 * changing it does not alter rows already drawn. The helpers getRankStr and serverTitle hold no
 * state, and serverTitle also serves the glory tab's featured entry.
 */
#include "game/module/kuafushop/KuafuRankItem.h"

#include <vector>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/kuafu/KuafuRankVo.h"
#include "rt/Singletons.h"

namespace game::module::kuafushop {

RT_DEFINE_CLASS(KuafuRankItem, "game.module.kuafushop.KuafuRankItem") {
    using I = KuafuRankItem;
    c.constructible()
        .var(u"bg1", &I::bg1)
        .var(u"bg2", &I::bg2)
        .var(u"rankNumText", &I::rankNumText)
        .var(u"servername", &I::servername);
}

namespace {

rt::String escaped(const rt::String& s) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s); }

// Escaping comes before wrapping: done afterwards it would also escape the link's own tags.
rt::String link(const rt::String& s) { return com::norrik::utils::MyString::getEventHtmlString(escaped(s), u"#"); }

struct RowMode {
    bool isGuess = false;
};

}  // namespace

// Returns a reference into one shared RowMode, so callers both read and assign through it. It
// starts as false, the glory form.
bool& KuafuRankItem::isGuess() {
    return rt::Singletons::instance<RowMode>([] { return rt::make<RowMode>(); })->isGuess;
}

// The labels come from one text split at "|". Rank 6 falls in 5 to 8 and takes the fourth part; if
// the text has fewer parts, the label is empty instead of reading past the end.
rt::String KuafuRankItem::getRankStr(std::int32_t rank) {
    const rt::String labels = common::lang(u"3400032");
    const std::vector<rt::String> parts = labels.split(u"|");
    const auto label = [&](std::size_t i) { return i < parts.size() ? parts[i] : rt::String(u""); };
    if (rank == 1) return label(0);
    if (rank == 2) return label(1);
    if (rank >= 3 && rank <= 4) return label(2);
    if (rank >= 5 && rank <= 8) return label(3);
    if (rank >= 9 && rank <= 16) return label(4);
    return u"";
}

// With "S12:Alpha" the colon is at 3 and the result is "S12"; a string that begins with a colon
// gives an empty title.
rt::String KuafuRankItem::serverTitle(const rt::String& server) {
    const int at = server.indexOf(u":");
    return at < 0 ? server : server.substring(0, at);
}

KuafuRankItem::KuafuRankItem() {
    setItemWidth(500);
    setItemHeight(20);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_KUAFU(), u"kuafuRankItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    for (auto* f : {&rankNumText, &servername})
        if (!*f) *f = rt::make<display::GameTextField>(), addChild(*f);
    userName = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"userName", *this, u"userName");
    // Hidden until data arrives, so a row without an entry shows no stripe.
    for (auto* bg : {&bg1, &bg2})
        if (*bg) (*bg)->setVisible(false);
}

void KuafuRankItem::dataChanged() {
    _kuafuRankVo = data().as<vo::kuafu::KuafuRankVo>();
    const auto& r = _kuafuRankVo;
    // With no entry the row keeps the texts and stripe it had.
    if (!r) return;
    if (isGuess()) {
        rankNumText->setText(rt::numberToString(r->rank));
        servername->setText(r->server);
        userName->setHtmlText(link(r->nickname));
    } else {
        // In this form the servername field carries the force, and the server's title goes after
        // the name, outside the link but escaped as well.
        rankNumText->setText(getRankStr(static_cast<std::int32_t>(r->rank)));
        servername->setText(rt::numberToString(r->force));
        userName->setHtmlText(link(r->nickname) + u"[" + escaped(serverTitle(r->server)) + u"]");
    }
    // Uses the row's place in the list, not its rank, so stripes alternate even when ranks repeat.
    const bool odd = index % 2 != 0;
    bg1->setVisible(odd);
    bg2->setVisible(!odd);
}

}  // namespace game::module::kuafushop

#pragma once
// The server-written markup of reports (summaries and bodies) as the report views show it: only
// b, u, br, font (with color, size and face of plain values) and links whose event is "#" or
// "showBattle@" and a battle id of letters, digits, "_" and "-" stay markup; every other tag is
// shown as text, and a stray "&" too.
//
//   content->setHtmlText(reportHtml(report->body));
#include "rt/String.h"

namespace game::module::information::report {

rt::String reportHtml(const rt::String& html);

}  // namespace game::module::information::report

/*
 * Records each cancelHandler call by name in call order; the event is never touched, so null
 * works.
 */
#include "game/module/information/ReplyMail.h"

namespace game::module::information {

RT_DEFINE_CLASS(ReplyMail, "game.module.information.ReplyMail") {}

ReplyMail::ReplyMail(Token) {}
ReplyMail::~ReplyMail() = default;

void ReplyMail::cancelHandler(rt::Event*) { handled.push_back(u"cancelHandler"); }

}  // namespace game::module::information

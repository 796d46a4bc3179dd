#pragma once
// The role creation model: the window's name hint and the check of a name typed for a new role.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class CreateRoleModelLocator : public rt::Object, public rt::Singleton<CreateRoleModelLocator> {
    RT_CLASS(CreateRoleModelLocator, rt::Object)
public:
    explicit CreateRoleModelLocator(Token);

    rt::Ref<vo::createRole::CreateRoleVO> createRole;

    // "" for an acceptable name, else the language text of the refusal: empty ("200700"),
    // shorter than 4 ("200701") or longer than 12 ("200702", a character above code 255
    // counting 2), five digits or more ("200703"). White space at both ends is not counted.
    rt::String checkOK(const rt::String& value) const;
};

}  // namespace game::model

#pragma once
// The guild-battle model: the battle state of the guild battle (corpsVO), the list builders of
// its replies, and initEnterData, which applies the last stored guild-battle reply and takes
// over the forts, rankings and member ranking only when they are at least as new as the held
// ones (a guarded replacement).
#include <functional>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class CorpsModelLocator : public rt::Object, public rt::Singleton<CorpsModelLocator> {
    RT_CLASS(CorpsModelLocator, rt::Object)
public:
    explicit CorpsModelLocator(Token);

    // The battle state; the same object for the whole run.
    rt::Ref<vo::corps::CorpsVO> corpsVO;
    // A copy of the prop map held before the latest change of props; null until then.
    rt::Ref<game::utils::HashMap> tempProps;

    // List builders; a value that is not a list gives an empty map.
    rt::Ref<game::utils::HashMap> getFortsList(const rt::Value& arr);
    rt::Ref<game::utils::HashMap> getRanksList(const rt::Value& arr);
    rt::Ref<game::utils::HashMap> getMemberList(const rt::Value& arr);
    // The prop map of a list, or the held prop map itself when it holds the same props in the
    // same order (tempProps then stays as it was).
    rt::Ref<game::utils::HashMap> getPropsList(const rt::Value& arr);
    // The reuse rule of getPropsList on a prop map already built: the held map when it holds
    // the same props (role_item_id) in the same order, else fresh, keeping a copy of the held
    // map in tempProps.
    rt::Ref<game::utils::HashMap> takeProps(const rt::Ref<game::utils::HashMap>& fresh);
    rt::Ref<game::utils::HashMap> getEffects(const rt::Value& array);

    // Applies corpsVO.responseTempData (its "corps" object) to the battle state.
    void initEnterData();
    // The nearby ships of a battle object (a reply's "corps") when it holds them, read as roles:
    // a list with a row that is no role is refused and logged for owner and the reply's action,
    // and the ships shown stay. A kept reply is applied again at each view's start-up; a battle
    // object's refusal is logged the first time only.
    void takeNearby(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& battle);

    // ---- the guarded replacement ----
    // Does the new entry of a key replace the held one?
    using Condition = std::function<bool(const rt::Value& held, const rt::Value& fresh)>;
    // The map to hold: fresh when held is null or empty, or when some held entry (in list
    // order) and the fresh entry of its key satisfy the condition; held otherwise.
    static rt::Ref<game::utils::HashMap> guardedReplacement(const rt::Ref<game::utils::HashMap>& held,
                                                            const rt::Ref<game::utils::HashMap>& fresh,
                                                            const Condition& condition);
    // Forts: both have a boss, the same boss, and the new life is not greater.
    static bool fortCondition(const rt::Value& held, const rt::Value& fresh);
    // Ranking: the same guild, and the new damage is not smaller.
    static bool rankCondition(const rt::Value& held, const rt::Value& fresh);
    // Member ranking: the new quantity is not smaller.
    static bool memberCondition(const rt::Value& held, const rt::Value& fresh);

private:
    void init();

    rt::Ref<rt::DynObject> _refusedNearby;  // the battle object whose roles were refused (and logged)
};

}  // namespace game::model

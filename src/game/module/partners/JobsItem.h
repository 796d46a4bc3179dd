#pragma once
// The cell of one post (JobSimpleVO) in the post tab: the post's picture (by job_id, the layout's
// jobItem partner1 .. partner8 with their view and property), its title and the two abilities
// the post asks for, each with its mark ("610084" red for the first, "610085" green for the
// second). A job_id outside 1 .. 8 gives no picture and no ability lines. The cell is named after
// the post's name and takes the pointer as a whole. Layout: Partners.xml "jobItem".
//
// A post that has an officer carries the officer's cell (a PostItem of the post's place and
// size) over it: that cell covers the title's place and names the post in its status line, so
// the title is hidden under it (holderLaidOver); the ability lines stand below the cell.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Sprite.h"

namespace game::module::partners {

class JobsItem : public rt::Sprite {
    RT_CLASS(JobsItem, rt::Sprite)
public:
    explicit JobsItem(const rt::Ref<vo::partners::JobSimpleVO>& job = nullptr);

    const rt::Ref<vo::partners::JobSimpleVO>& jobVO() const { return _jobVO; }
    // The two ability lines of a post ("" for a job_id outside 1 .. 8).
    static rt::String skillLines(std::uint32_t jobId);
    // The officer's cell now lies over the post: the title under it is hidden.
    void holderLaidOver();

    rt::Ref<display::GameTextField> nameText, skillText;
    rt::Ref<rt::DisplayObject> partnerBg;

private:
    rt::Ref<vo::partners::JobSimpleVO> _jobVO;
};

}  // namespace game::module::partners

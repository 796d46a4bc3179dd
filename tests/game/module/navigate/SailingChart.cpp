/*
 * Registers the chart's runtime class and the interface it implements.
 */
#include "SailingChart.h"

RT_DEFINE_CLASS(testsupport::SailingChart, "testsupport.SailingChart") {
    c.implements<game::module::navigate::INavigate>();
}

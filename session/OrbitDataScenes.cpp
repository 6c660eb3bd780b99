/*
 * Gathers what the potential and clock plots draw from the orbit record, and the words beside the
 * clocks. Without an orbit the potential has no scene at all, while the clocks get a default one.
 */
#include "session/OrbitDataScenes.h"

#include "graphics/Text.h"
#include "session/OrbitRecord.h"
#include "sim/Math.h"
#include "sim/SpecialRadii.h"

std::optional<PotentialScene> potentialScene(const Math& sim, const OrbitRecord& record)
{
    if (!record.hasOrbit())
        return std::nullopt;
    // The orbit is the record's but the radius is the simulation's current one, so the two
    // arguments must belong to the same run.
    return PotentialScene{record.orbit(), sim.rn};
}

ClockPlot::Scene clockScene(const OrbitRecord& record)
{
    if (!record.hasOrbit())
        return {};
    const OrbitPhysics::Orbit& orbit = record.orbit();
    return {record.clocks().samples(), SpecialRadii::horizon(orbit.model, orbit.a),
            record.observer().horizonTau()};
}

// The Orbit Data window's words, under its context in the translations.
ClockPlot::Texts clockTexts()
{
    return {translate("OrbitDataWindow", "$t$ (units of GM)"),
            translate("OrbitDataWindow", "t (units of GM)"),
            translate("OrbitDataWindow", "r (units of GM)"),
            translate("OrbitDataWindow", "Far observer's t against the particle's $t$"),
            translate("OrbitDataWindow", "r against the far observer's t"),
            translate("OrbitDataWindow", "t → ∞")};
}

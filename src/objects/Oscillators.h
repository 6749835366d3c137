// The sine oscillators of enemy and shot motion. `phase` counts degrees times
// the sub-steps per frame and stays within one turn.
#pragma once

#include <cstdint>

#include "objects/CosineMemo.h"
#include "objects/Units.h"

namespace vh::objects {

// Velocity of a body following amplitude × sin(θ): A × w × cos θ / n, with
// w = k degrees in radians and θ = (phase / n + offsetDegrees) × w. Advances
// `phase` by `step`. The cosine comes through `cosines`.
double WaveVelocity(const Units& units, CosineMemo& cosines, double amplitude, int k, int32_t& phase, int32_t step,
                    double offsetDegrees);
// The matching acceleration: −A × w² × sin θ / n², same phase update.
double WaveAcceleration(const Units& units, double amplitude, int k, int32_t& phase, int32_t step,
                        double offsetDegrees);

}  // namespace vh::objects

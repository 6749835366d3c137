/*
 * Returns the velocity or acceleration of a sine motion for one sub-step. Both functions compute
 * their value from the phase they are given and only then advance it, so the value belongs to the
 * phase at which the call started.
 */
#include "objects/Oscillators.h"

#include <algorithm>
#include <cmath>

namespace vh::objects {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// One turn is 360 × n; a negative or huge step wraps as well, so the phase
// never leaves [0, turn) and cannot overflow.
void AdvancePhase(const Units& units, int32_t& phase, int32_t step) {
  // max guards n of 0. With n 4 the turn is 1440: phase 1430 plus step 20 gives 10, and 10 plus
  // step -20 gives -10, which becomes 1430.
  const int64_t turn = 360LL * std::max(units.n, 1);
  const int64_t next = (static_cast<int64_t>(phase) + step) % turn;
  phase = static_cast<int32_t>(next < 0 ? next + turn : next);
}

double Theta(const Units& units, int k, int32_t phase, double offsetDegrees) {
  // phase / n turns the stored phase back into degrees before the offset is added.
  return (phase / units.nd + offsetDegrees) * (k * kRadiansPerDegree);
}

}  // namespace

double WaveVelocity(const Units& units, CosineMemo& cosines, double amplitude, int k, int32_t& phase,
                    int32_t step, double offsetDegrees) {
  const double w = k * kRadiansPerDegree;
  const double v = amplitude * w * cosines.Cos(Theta(units, k, phase, offsetDegrees)) / units.nd;
  AdvancePhase(units, phase, step);
  return v;
}

double WaveAcceleration(const Units& units, double amplitude, int k, int32_t& phase, int32_t step,
                        double offsetDegrees) {
  const double w = k * kRadiansPerDegree;
  const double a = -amplitude * w * w * std::sin(Theta(units, k, phase, offsetDegrees)) / units.n2;
  AdvancePhase(units, phase, step);
  return a;
}

}  // namespace vh::objects

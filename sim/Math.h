#pragma once

#include <cstdint>
#include <optional>

class OrbitHost;
struct OrbitStart;
struct StartValues;

// An orbit simulation: a test particle in the equatorial plane of a central object, advanced in
// steps of proper time. It is a plain value: its owner holds it (the window, the trace tool, an
// export that replays a run beside the window's own), and several may run at once.
//
// Units are geometric, G = M = c = 1 ("units of GM"): radii and the spin a in GM/c², times in
// GM/c³, angular speeds in c³/GM.
//
// The models (OrbitModel.h) give the radial acceleration and the angular speed; gr (1 =
// relativistic terms on) and whether a is exactly 0 choose among them, at every step.
//
// Conserved along an orbit: the energy E and the angular momentum L per unit rest mass, both
// fixed by InitVals from a start at r0 with no radial velocity and dphi/dtau = Omega.
//
// Integration: the radius by an explicit second-order central difference,
//   rf = 2·rn − rp + dtau²·(radial acceleration at rn),
// so the radial velocity lives only in rn − rp (right after InitVals rp = rn, and the first step
// moves by a full dtau² times the acceleration, not half of it); the azimuth by the angular
// speed at the midpoint radius (rf + rn)/2.
// The recurrence is summed in the same steps but keeps the difference apart: dr = rn − rp is
// carried from step to step, dr ← dr + dtau²·(acceleration), rf = rn + dr. Recomputed as
// 2·rn − rp, a step's change would be rounded to the radius's last digit: at a million steps a
// period and r = 10⁴ it is smaller than that digit, and the radius would never move. Over ten
// thousand of the window's steps the two forms part by about 1e-11 relative, up to 1e-9 on an
// unstable circle, which magnifies every difference; the carried form is the closer of the two
// to the recurrence worked exactly.
//
// The parameters are written directly by the owner, then InitVals() starts an orbit and DoOne()
// advances it.
class Math {
public:
    // Why the orbit ended: set together with bad, so that a caller can say what happened instead
    // of only that something did.
    enum class OrbitEnd {
        None,            // running, or never started
        FellToCentre,    // a step would have reached a negative radius
        CrossedHorizon,  // a Kerr step reached the outer horizon
        NoCircularOrbit, // InitVals found no circular orbit at r0 in the chosen direction
        NoRealEnergy,    // InitVals found E² < 0
        NotFinite,       // a step's new radius or azimuth increment was not a finite number
        TrajectoryFull,  // the host's store of points is full; the state is whole and may go on
        // A start by L (and E) that gives no motion at r0 (ConservedStart.h): on or inside the
        // horizon, E below L's potential there, or values that are not finite
        CannotStart,
    };

    // The window's value of twopi: this decimal, not 2π in full precision, so that orbits and
    // their step sizes come out as the window has always drawn them (a circle closes after tdiv
    // steps).
    static constexpr double windowTwoPi = 6.2831853;

    // The parameters the window opens with: a circular-speed fraction 0 (a radial fall) from
    // radius 15 around an object without spin, relativity on, 100 steps per circular period. The
    // window's controls start in the same positions.
    struct Defaults {
        static constexpr double r0 = 15;
        static constexpr double OmFrac = 0;
        static constexpr double a = 0;
        static constexpr std::int64_t gr = 1;
        static constexpr std::int64_t tdiv = 100;
    };

    // Every member is zero, false or None until first written.

    // Parameters, set by the owner before InitVals.
    double r0 = 0; // initial radius
    // initial angular speed as a signed fraction of the circular one; ≤ 0 retrograde or none
    double OmFrac = 0;
    double a = 0;          // spin of the central object; exactly 0 selects the non-Kerr formulas
    std::int64_t gr = 0;   // 1 = relativistic terms on, 0 = Newtonian
    std::int64_t tdiv = 0; // steps per period of the circular orbit at r0
    double twopi = 0;      // the window sets windowTwoPi, a decimal, not 2π in full precision
    // A start by the constants of the motion instead of OmFrac (ConservedStart.h): L, and E with
    // it if given; none for the start from OmFrac. OmFrac then means nothing to InitVals.
    std::optional<double> startL = {};
    std::optional<double> startE = {};

    // Initial conditions, derived by InitVals.
    double OmegaC = 0; // dphi/dtau of the circular orbit at r0 in the chosen direction, > 0
    double Omega = 0;  // initial dphi/dtau = OmFrac·OmegaC
    // energy per unit rest mass; holds E² (negative) when the start has no real energy
    double E = 0;
    double L = 0; // angular momentum per unit rest mass
    // proper-time step: the circular period twopi/OmegaC over tdiv, whatever OmFrac is
    double dtau = 0;
    // dr/dtau at r0: 0 but for a start by L and E above L's effective potential there
    double v0 = 0;

    // Running state.
    double rp = 0;                   // radius one step back
    double rn = 0;                   // current radius
    double rf = 0;                   // radius one step ahead, as computed by the last DoOne
    double dr = 0;                   // rn − rp as the recurrence carries it: summed, never recomputed
    double phi = 0;                  // accumulated azimuth, never reduced modulo 2π
    double dphi = 0;                 // azimuth increment of the last successful step
    double tau = 0;                  // proper time since the last complete InitVals
    bool bad = false;                // the orbit cannot (any longer) be integrated; DoOne then does nothing
    OrbitEnd ended = OrbitEnd::None; // why bad was set; None while bad is false
    // a slider changed a parameter and the restart is pending; only the window uses it
    bool RSFlag = false;

    OrbitHost* host = nullptr; // receives points, messages and beeps (SetHost)

    friend bool operator==(const Math&, const Math&) = default;

    // Sets the parameters to Defaults and twopi to windowTwoPi; the derived and running state
    // stay.
    void SetDefaults();

    // Puts every member but the host back to its first value: zero, false, None.
    void Reset();

    // Sets the parameters to a start, with twopi the window's: the run the window makes from it.
    void SetStart(const OrbitStart& start);
    // The start the parameters describe now.
    OrbitStart CurrentStart() const;

    // Installs the window (or a substitute) that receives points, messages and beeps. Not owned;
    // it must be installed before the first InitVals.
    void SetHost(OrbitHost* receiver) { host = receiver; }

    // Starts an orbit from the parameters: derives OmegaC, Omega, E, L and dtau, resets phi, rp,
    // dr and tau, clears bad and ended, then appends and draws the start point (rn, 0) and updates
    // the screen.
    // With no circular orbit at r0 in the chosen direction it shows "Circular orbit impossible.",
    // sets bad (ended = NoCircularOrbit, both before the message shows) and changes nothing else
    // but rn. A start without a real energy (E² < 0) sets bad (ended = NoRealEnergy) and keeps L,
    // dtau, phi, rp, dr and tau, but its start point is still appended and drawn.
    // With startL set it starts by the constants of the motion instead (ConservedStart.h): E, L,
    // v0, Omega and the step from there, dr = v0·dtau and rp = rn − dr; a start that cannot run
    // sets bad (ended = CannotStart) and shows why, changing nothing else but rn, as a start
    // without a circle does.
    void InitVals();

    // Advances the particle by one step of proper time, then appends and draws the new point; it
    // never updates the screen. A step that would reach a negative radius (ended = FellToCentre),
    // one that would reach the model's horizon (ended = CrossedHorizon: a spin a ≠ 0 and r ≤
    // 1 + √(1 − a²)), or one whose new radius or azimuth increment is not finite (ended =
    // NotFinite: a division by a vanishing denominator near a horizon, or an overflow), beeps
    // once, sets bad and changes neither rn, rp, dr, phi, dphi nor tau.
    void DoOne();

    // Calls DoOne until the azimuth has turned by twopi from where it was, less half the last
    // step so that a circular orbit stops after exactly tdiv steps. The turn is measured in the
    // direction of motion: a bound retrograde orbit never gains azimuth and would otherwise loop
    // forever. It also stops when a step fails, or after 100·tdiv calls, because some orbits
    // never complete a turn without failing either (an escaping particle sweeps less than half a
    // turn).
    // Returns the number of DoOne calls made; none when bad is already set. Neither beeps nor
    // updates the screen: that is the caller's part.
    std::int64_t StepOneOrbit();
    // StepOneOrbit with at most maxCalls DoOne calls, where that is fewer than 100·tdiv: for a
    // caller that must bound the steps of many turns together.
    std::int64_t StepOneOrbitWithin(std::int64_t maxCalls);

    // Whether the azimuth has turned once from phi0 as StepOneOrbit counts a turn: by twopi less
    // half the last step, in the direction of motion. After StepOneOrbit returns with bad unset,
    // false means it stopped at its 100·tdiv calls without completing the turn.
    bool HasTurnedSince(double phi0) const;

private:
    void startFromCircularSpeed(const StartValues& values);
    void startFromConstants();
    void fail(OrbitEnd why);
    std::int64_t callLimit() const;
};

/*
 * Computes the plane stress and tangent of a concrete membrane from two perpendicular uniaxial
 * concretes and smeared steel layers. A trial adds the prestrains and takes the principal strain
 * direction as its start; it then evaluates the panel there or searches for an angle that agrees
 * with the principal stress direction. Each evaluation overwrites the trial stress, the trial
 * tangent and the components' trial strains, so the last angle evaluated is the one that stands.
 * The components answer through response handles, which must be obtained before the first trial
 * and again after a transfer has received them.
 */
#include "material/nd/membrane/MembranePanel.h"

#include "core/Error.h"
#include "core/numeric/EigenViews.h"
#include "core/stream/DummyStream.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/concrete/membrane/ConcreteZ01.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velmora {

namespace {

using Vector3 = FixedVector<3>;
using Matrix3 = FixedMatrix<3>;

/// The digits of pi, pi/2 and pi/4 with which a member finds its principal directions.
struct PiDigits {
    double pi, half, quarter;
};
constexpr PiDigits rotatingDigits{3.1415926535, 1.57079632675, 0.785398163375};
constexpr PiDigits fixedDigits{3.14159265359, 1.570796326795, 0.7853981633975};

// In radians, and slightly wider than one step of 0.00873, so a stress direction that stays put
// cannot slip between two neighbouring candidates.
constexpr double searchTolerance = 0.0088;
constexpr double searchStep = 0.008726646259972222; ///< half a degree
constexpr double rotatingShearStiffness = 0.01;
constexpr double shearStiffnessCap = 10000;
constexpr double smallestRatio = 0.0025;

const PiDigits& digitsOf(const PanelDescription& description) {
    return description.angle == PanelDescription::Angle::Fixed ? fixedDigits : rotatingDigits;
}

/// The direction of the larger principal value of the plane tensor (xx, yy, xy), within
/// [0, pi/2]; nothing when no quadrant suits, which only a component that is not a number makes.
std::optional<double> principalDirection(double xx, double yy, double xy, const PiDigits& pi) {
    double angle = 0;
    // Equal normal values would leave the quotient below without a usable divisor. The result is
    // pi/4 whatever the shear, even one that is not a number, so determineState has to test the
    // strain for finiteness itself.
    if (std::abs(xx - yy) < 1e-7) {
        angle = pi.quarter;
    } else {
        // The factors cancel to 2 xy / (xx - yy), taken without its sign, so h lies in [0, pi/4]
        // and the branches below place it in its quadrant.
        const double a = std::atan(std::abs(xy * 2000000 / (xx * 1000000 - yy * 1000000)));
        const double h = a / 2;
        if (std::abs(xy) < 1e-7)
            angle = 0;
        else if (xx > yy && xy > 0)
            angle = h;
        else if (xx > yy && xy < 0)
            angle = pi.pi - h;
        else if (xx < yy && xy > 0)
            angle = pi.half - h;
        else if (xx < yy && xy < 0)
            angle = h + pi.half;
        else
            return std::nullopt;
    }
    // Directions pi/2 apart name the same pair of axes, so the fold may change which axis comes
    // first but not the pair. For (1, 0, -0.5), h is pi/8 and the angle 7 pi/8 folds to 3 pi/8.
    // The slack keeps pi/2 itself from dropping to about 0 through rounding.
    while (angle - pi.half > 1e-8)
        angle -= pi.half;
    return angle;
}

/// Turns (xx, yy, xy) strains, xy the half shear strain, into the frame at `angle`.
Matrix3 strainTransform(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    Matrix3 T;
    // With xy as the half shear, strain turns like stress, and stressTransform at the same angle
    // is the inverse of this matrix.
    T << c * c, s * s, 2 * s * c, s * s, c * c, -2 * s * c, -s * c, s * c, c * c - s * s;
    return T;
}

/// Takes stresses of the frame at `angle` back to x and y.
Matrix3 stressTransform(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    Matrix3 T;
    T << c * c, s * s, -2 * s * c, s * s, c * c, 2 * s * c, s * c, -s * c, c * c - s * s;
    return T;
}

/// The normal strain along `angle` of (xx, yy, xy), xy the half shear strain.
double strainAlong(double angle, const std::array<double, 3>& strain) {
    const double c = std::cos(angle), s = std::sin(angle);
    return c * c * strain[0] + s * s * strain[1] + 2 * s * c * strain[2];
}

// Rises linearly from 0.2 at zero strain to 1.0 at 0.002, where it meets the plateau without a
// jump; 0.001 gives 0.6.
double ratioInTension(double steelStrain) {
    return steelStrain < 0 ? 0.2 : steelStrain <= 0.002 ? 0.2 + 400 * steelStrain : 1.0;
}

// Has a lower plateau, as evaluate uses this ratio for both directions at once: 1 - 0.95 * 0.95 =
// 0.0975 stays above zero, whereas two ratios of 1 would make the divisor Z vanish.
double ratioInCompression(double steelStrain) {
    return steelStrain < 0 ? 0.2 : steelStrain <= 0.002 ? 0.2 + 375 * steelStrain : 0.95;
}

} // namespace

// Leaves the panel without components or handles; it can run a trial only after transfer has
// received its state.
MembranePanel::MembranePanel(const PanelDescription& description)
    : PlaneStressLaw(description.classTag), description(description) {}

MembranePanel::MembranePanel(const PanelDescription& description, int tag, double rho,
                             std::span<const UniaxialMaterial* const> components,
                             const PanelParameters& parameters)
    : PlaneStressLaw(tag, parameters, description.classTag), description(description), rho(rho) {
    // The strength may come in with either sign, but apparentYieldStrain takes its square root.
    // The constructor's argument hides the member of the same name, hence this->.
    double& strength = this->parameters.values[2 * description.layers + description.prestrains];
    strength = std::abs(strength);
    for (const UniaxialMaterial* component : components)
        componentMaterials.push_back(component->getCopy());
    refuseConcreteWithoutAngle();
    if (!askHandles()) {
        const PanelText& text = description.missingHandle;
        if (text.withTag)
            fatalError(text.text, tag, "\n");
        fatalError(text.text);
    }
    formInitialTangent();
}

// A prestressed panel hands each concrete its deviation angle as the fourth wall variable, where
// ConcreteZ01 reads a divisor of the perpendicular strain: an angle near 0 would make its
// softening unbounded, and a negative one no number at all.
void MembranePanel::refuseConcreteWithoutAngle() const {
    if (!description.prestressed())
        return;
    // The number of components is checked later, in askHandles, so the loop has to bound itself by
    // the size of the array.
    for (int j = 0; j < 2 && description.layers + j < std::ssize(componentMaterials); ++j) {
        const UniaxialMaterial& concrete = *componentMaterials[description.layers + j];
        if (dynamic_cast<const ConcreteZ01*>(&concrete))
            fatalError("WARNING ", description.name, " ", getTag(), " - concrete ",
                       concrete.getTag(), " is a ConcreteZ01, which divides its perpendicular ",
                       "strain by the fourth wall variable; a prestressed panel hands its "
                       "concretes their deviation angles there, which ConcreteL01 reads\n");
    }
}

// Handles belong to particular component objects, so this has to run again when the components are
// replaced. The count is checked first because the loops index the layers and then exactly two
// concretes behind them.
bool MembranePanel::askHandles() {
    if (static_cast<int>(componentMaterials.size()) != description.components())
        return false;
    DummyStream quiet;
    const auto ask = [&](UniaxialMaterial& component, std::string_view word) {
        return component.setResponse(Words(&word, 1), quiet);
    };
    handles.committedStrain.clear();
    bool complete = true;
    for (int k = 0; k < description.layers; ++k) {
        handles.committedStrain.push_back(ask(*componentMaterials[k], "getCommittedStrain"));
        complete = complete && handles.committedStrain.back();
    }
    for (int j = 0; j < 2; ++j) {
        UniaxialMaterial& concrete = *componentMaterials[description.layers + j];
        handles.wallVariables[j] = ask(concrete, "setWallVar");
        handles.coupling[j] = ask(concrete, "getPD");
        complete = complete && handles.wallVariables[j] && handles.coupling[j];
    }
    return complete;
}

// The tangent of a trial at zero strain from the virgin components, which go back to their start.
void MembranePanel::formInitialTangent() {
    // determineState adds any prestrains to the zero strain, so a prestressed panel gets its
    // tangent at the prestrained state. The trial may also set the yield latch; the second revert
    // clears it and copies the new tangent into the trial and committed points.
    revertToStart();
    trial = committed;
    determineState();
    initialTangent = trial.tangent;
    revertToStart();
}

// Skips the angles, ratios and prestrains: with two layers and one prestrain the strength sits at
// index 5, the yield stresses at 6 and 7, E0 at 8 and epsc0 at 9.
double MembranePanel::fpc() const {
    return parameters.values[2 * description.layers + description.prestrains];
}

double MembranePanel::yieldStress(int group) const {
    return parameters.values[2 * description.layers + description.prestrains + 1 + group];
}

double MembranePanel::E0() const {
    return parameters
        .values[2 * description.layers + description.prestrains + 1 + description.groups()];
}

// eps_n = (0.91 - 2B) eps_y / (0.98 - 0.25B), B = (0.31 sqrt(fpc) / fy)^1.5 / rho.
double MembranePanel::apparentYieldStrain(int group) const {
    // With fpc 36, fy 400, E0 200000 and rho 0.01, B is 0.00465^1.5 / 0.01, about 0.0317, and the
    // result about 0.00174, below the bare yield strain of 0.002. A smaller rho raises B and
    // lowers the result further.
    const int layers = description.layers;
    const auto ratio = [&](int k) { return parameters.values[layers + k]; };
    double rho = 0;
    switch (description.ratioRule) {
    case PanelDescription::RatioRule::SmallerOfTwo:
        rho = std::max(std::min(ratio(0), ratio(1)), smallestRatio);
        break;
    case PanelDescription::RatioRule::LargestOfAll:
        rho = smallestRatio;
        for (int k = 0; k < layers; ++k)
            rho = std::max(rho, ratio(k));
        break;
    case PanelDescription::RatioRule::LargestOfGroup:
    case PanelDescription::RatioRule::LargestOfGroupOrZero:
        rho = description.ratioRule == PanelDescription::RatioRule::LargestOfGroup
                  ? -std::numeric_limits<double>::infinity()
                  : 0.0;
        for (int k = 0; k < layers; ++k)
            if (description.groupOf(k) == group)
                rho = std::max(rho, ratio(k));
        break;
    }
    const double fy = yieldStress(group);
    const double B = std::pow(0.31 * std::sqrt(fpc()) / fy, 1.5) / rho;
    return (0.91 - 2 * B) * (fy / E0()) / (0.98 - 0.25 * B);
}

const char* MembranePanel::stepName() const {
    return description.angle == PanelDescription::Angle::Fixed ? "getPrincipalStressAngle"
                                                               : "determineTrialStress";
}

// The prestrains add along their tendons; the yield latch reads the committed strains of the
// layers; both hold for every angle that the trial tries.
MembranePanel::TrialConstants MembranePanel::prepareTrial() {
    const int layers = description.layers;
    TrialConstants constants;
    std::array<double, 3>& e = constants.strain;
    e = {trial.strain[0], trial.strain[1], trial.strain[2] / 2};
    for (int k = 0; k < description.prestrains; ++k) {
        const double angle = parameters.values[k];
        const double p = parameters.values[2 * layers + k];
        const double c = std::cos(angle), s = std::sin(angle);
        // A prestrain acts along its tendon: 0.006 at 45 degrees adds 0.003 to each of the three
        // components, the last being a half shear.
        e[0] += p * c * c;
        e[1] += p * s * s;
        e[2] += p * c * s;
    }
    for (int group = 0; group < description.groups(); ++group) {
        const double limit = apparentYieldStrain(group);
        for (int k = 0; k < layers; ++k) {
            if (description.groupOf(k) != group)
                continue;
            Response& handle = *handles.committedStrain[k];
            handle.getResponse();
            // Once set, the latch holds the nonzero Hsu/Zhu ratios at their plateaus in later
            // trials too. It rests on committed strains, so revertToLastCommit can leave it as it
            // is.
            if (handle.getInformation().doubleValue > limit)
                steelYieldFlag = true;
        }
    }
    // Both starts lead to the same ratios, because a largest strain at or below zero gives 0.2
    // either way.
    double steelStrain = layers == 4 ? 0.0 : -std::numeric_limits<double>::infinity();
    for (int k = 0; k < layers; ++k)
        steelStrain = std::max(steelStrain, strainAlong(parameters.values[k], e));
    constants.steelStrain = steelStrain;
    return constants;
}

int MembranePanel::evaluate(double angle, const TrialConstants& constants) {
    const char* name = description.name;
    const int layers = description.layers;
    const Vector3 e = view<3>(constants.strain);
    const Matrix3 Te = strainTransform(angle);
    const Vector3 frame = Te * e;
    const double e1 = frame(0), e2 = frame(1), e12 = frame(2);

    // The Hsu/Zhu ratios.
    const double steelStrain = constants.steelStrain;
    double v12 = 0, v21 = 0;
    // Without this test a NaN would fail the comparisons below and be taken for a compressive
    // strain.
    if (std::isnan(e1) || std::isnan(e2)) {
        report(name, "::", stepName(), ": failure to get Hsu/Zhu ratio!\n");
        v12 = v21 = 0.2;
    } else if (e1 > 0 && e2 > 0) {
        v12 = v21 = 0;
    } else if (e1 > 0) {
        // Only the tensile direction feels the other one here. With e1 = 0.001, e2 = -0.0005, a
        // steel strain of 0.001 and no yield, v12 is 0.6 and Z is 1, so the uniaxial strains
        // become 0.001 - 0.6 * 0.0005 = 0.0007 and -0.0005.
        v12 = steelYieldFlag ? 1.0 : ratioInTension(steelStrain);
    } else if (e2 > 0) {
        v21 = steelYieldFlag ? 1.0 : ratioInTension(steelStrain);
    } else {
        v12 = v21 = steelYieldFlag ? 0.95 : ratioInCompression(steelStrain);
    }
    if (v12 * v21 == 1) {
        report(name, "::", stepName(), ": failure to get matrix [V]!\n", "v12= ", v12, "\n",
               "v21= ", v21, "\n");
        v12 = v21 = 0;
    }
    const double Z = 1 - v12 * v21;
    Matrix3 V;
    // V is the inverse of the matrix with rows (1, -v12) and (-v21, 1), the shear left alone. It
    // has to match the two sums below, or the tangent would not belong to the strains the
    // concretes receive.
    V << 1 / Z, v12 / Z, 0, v21 / Z, 1 / Z, 0, 0, 0, 1;
    const double uniaxial1 = (e1 + v12 * e2) / Z;
    const double uniaxial2 = (v21 * e1 + e2) / Z;

    // The concretes learn the other direction's strain, and in a prestressed panel their
    // deviation from the principal direction, in degrees.
    double deviation1 = 1, deviation2 = 1;
    if (description.prestressed()) {
        constexpr double degrees = 180 / std::numbers::pi;
        // The two deviations have opposite signs: with e1 - e2 = 0.002 and e12 = 0.0005 they are
        // about 13.3 and -13.3 degrees.
        deviation1 = 0.5 * std::atan(2 * e12 / (e1 - e2)) * degrees;
        deviation2 = 0.5 * std::atan(2 * e12 / (e2 - e1)) * degrees;
    }
    UniaxialMaterial& concrete1 = *componentMaterials[layers];
    UniaxialMaterial& concrete2 = *componentMaterials[layers + 1];
    // The last entry crosses over: concrete 1 gets the strain of direction 2 and the reverse. Both
    // concretes get their variables before setTrialStrain, so that the stresses below answer to
    // this angle and not to the one tried before.
    handles.wallVariables[0]->getInformation().setVector({2.0, 1.0, 1.0, deviation1, uniaxial2});
    handles.wallVariables[0]->getResponse();
    handles.wallVariables[1]->getInformation().setVector({2.0, 1.0, 1.0, deviation2, uniaxial1});
    handles.wallVariables[1]->getResponse();
    int status = std::min(concrete1.setTrialStrain(uniaxial1, 0.0),
                          concrete2.setTrialStrain(uniaxial2, 0.0));
    const double stress1 = concrete1.getStress();
    const double stress2 = concrete2.getStress();
    const double tangent1 = concrete1.getTangent();
    // Asked after the trial strains are set, as the couplings belong to the new state; they become
    // the off-diagonal terms of Dc.
    handles.coupling[0]->getResponse();
    handles.coupling[1]->getResponse();
    const double coupling1 = handles.coupling[0]->getInformation().doubleValue;
    const double coupling2 = handles.coupling[1]->getInformation().doubleValue;
    const double tangent2 = concrete2.getTangent();

    double G12 = rotatingShearStiffness;
    // Below the cap, the shear stress is to the stress difference as e12 is to the strain
    // difference, apart from sign. Stresses 2 and -10 at strains 0.001 and -0.0005 give 12 /
    // 0.0015 = 8000; equal strains would divide by zero and take the cap.
    if (description.angle == PanelDescription::Angle::Fixed)
        G12 = e1 == e2 ? shearStiffnessCap
                       : std::min(shearStiffnessCap, std::abs((stress1 - stress2) / (e1 - e2)));
    Matrix3 Dc;
    Dc << tangent1, coupling1, 0, coupling2, tangent2, 0, 0, 0, G12;
    const Matrix3 Ts = stressTransform(angle);
    const Matrix3 toFrame = V * Te;
    Matrix3 K = Ts * Dc * toFrame;
    Vector3 stress = Ts * Vector3(stress1, stress2, G12 * e12);

    // Each layer takes the uniaxial strains turned from the concrete frame to its direction.
    for (int k = 0; k < layers; ++k) {
        const double layerAngle = parameters.values[k];
        const double ratio = parameters.values[layers + k];
        // toFrame already ends in the concrete frame, so only the remaining turn, layerAngle -
        // angle, is applied. The same row gives the layer's strain and its tangent term, which
        // keeps the two consistent.
        const FixedMatrix<1, 3> b = strainTransform(layerAngle - angle).row(0) * toFrame;
        UniaxialMaterial& layer = *componentMaterials[k];
        status = std::min(status, layer.setTrialStrain(b.dot(e.transpose()), 0.0));
        const double Es = layer.getTangent();
        const double fs = layer.getStress();
        const double c = std::cos(layerAngle), s = std::sin(layerAngle);
        const Vector3 t(c * c, s * s, s * c);
        K += ratio * Es * t * b;
        stress += ratio * fs * t;
    }
    // The columns so far are derivatives by the half shear, while the panel's strain holds gxy,
    // twice as large; without the factor the shear column would be doubled.
    K.col(2) *= 0.5;
    view<3>(trial.stress) = stress;
    view<3, 3>(trial.tangent) = K;
    // searchFixedAngle drops the return value inside its error function and reads the status from
    // here.
    lastStatus = status;
    return status;
}

double MembranePanel::principalStressAngle(double angle, const char* operation) {
    const std::array<double, 3>& s = trial.stress;
    const std::optional<double> direction =
        principalDirection(s[0], s[1], s[2], digitsOf(description));
    if (!direction) {
        report(description.name, "::", operation,
               ": Failure to calculate principal stress direction\n", " Tstress[0] = ", s[0], "\n",
               " Tstress[1] = ", s[1], "\n", " Tstress[2] = ", s[2], "\n");
        // Returning the angle itself makes the search error zero, so a stress that is not a number
        // ends the search at once, and determineState then fails on the stress. citaStress keeps
        // its earlier value.
        return angle;
    }
    citaStress = *direction;
    return *direction;
}

// Candidates half a degree apart below and above the start, the lower first in each pass,
// strictly inside (0, pi/2); without one within the tolerance, the closest is evaluated again.
// The start is finite, so that the passes end.
int MembranePanel::searchFixedAngle(double start, const TrialConstants& constants) {
    const double half = fixedDigits.half;
    const auto angleError = [&](double angle) {
        evaluate(angle, constants);
        const double s = principalStressAngle(angle, "getPrincipalStressAngle");
        // Both angles are folded into [0, pi/2], whose ends name the same axes: 0.01 and 1.565
        // differ by 1.555 directly but only by about 0.0158 after a shift of pi/2.
        return std::min(
            {std::abs(angle - s), std::abs(angle - s + half), std::abs(s - angle + half)});
    };
    if (angleError(start) < searchTolerance)
        return lastStatus;
    double lower = start, upper = start;
    double smallest = 100, best = 100;
    const auto tryCandidate = [&](double angle) {
        const double error = angleError(angle);
        if (error < smallest) {
            smallest = error;
            best = angle;
        }
        return error < searchTolerance;
    };
    for (;;) {
        // A start near 0 leaves about 180 candidates above it, one near pi/4 about 90 on each
        // side. The best angle has to be evaluated again because the stress, the tangent and the
        // components still hold the last candidate.
        if (lower <= 0 && upper >= half) {
            angleError(best);
            return lastStatus;
        }
        lower -= searchStep;
        upper += searchStep;
        if (lower > 0 && tryCandidate(lower))
            return lastStatus;
        if (upper < half && tryCandidate(upper))
            return lastStatus;
    }
}

int MembranePanel::determineState() {
    const std::array<double, 3>& strain = trial.strain;
    const TrialConstants constants = prepareTrial();
    const std::array<double, 3>& e = constants.strain;
    const std::optional<double> start = principalDirection(e[0], e[1], e[2], digitsOf(description));
    if (!start || !std::isfinite(*start) || !isFinite(strain)) {
        report(description.name, "::determineTrialStress: Failure to calculate citaR\n",
               " Tstrain[0] = ", e[0], "\n", " Tstrain[1] = ", e[1], "\n", " Tstrain[2] = ", e[2],
               "\n");
        return -1;
    }
    citaStrain = *start;
    int status = 0;
    if (description.angle == PanelDescription::Angle::Fixed) {
        status = searchFixedAngle(*start, constants);
    } else {
        status = evaluate(*start, constants);
        // Refreshes citaStress and reports a direction that cannot be found; the status does not
        // depend on it.
        if (description.checksStressDirection)
            principalStressAngle(*start, "determineTrialStress");
    }
    // Components may report success and still produce a stress that is not finite, so both are
    // tested.
    return status < 0 || !isFinite(trial.stress) ? -1 : 0;
}

int MembranePanel::commitState() {
    int status = PlaneStressLaw::commitState();
    // A failing component does not keep the rest from committing; the lowest status is returned.
    for (const auto& component : componentMaterials)
        status = std::min(status, component->commitState());
    return status;
}

int MembranePanel::revertToLastCommit() {
    int status = PlaneStressLaw::revertToLastCommit();
    for (const auto& component : componentMaterials)
        status = std::min(status, component->revertToLastCommit());
    return status;
}

int MembranePanel::revertToStart() {
    int status = 0;
    for (const auto& component : componentMaterials)
        status = std::min(status, component->revertToStart());
    steelYieldFlag = false;
    PlaneStressLaw::revertToStart();
    // Written after the base class has reverted, so that both points end with the initial tangent.
    // On the first call from formInitialTangent that tangent is still zero.
    trial.tangent = committed.tangent = initialTangent;
    return status;
}

void MembranePanel::Print(VLM_Stream& stream, int flag) {
    stream << "\n\t" << description.name << ", material id: " << getTag() << "\n";
    if (description.angleDisplay != PanelDescription::AngleDisplay::None) {
        const double scale = description.angleDisplay == PanelDescription::AngleDisplay::Degrees
                                 ? 180 / 3.14159
                                 : 1.0;
        stream << "Principal Strain: citaStrain = " << citaStrain * scale << "\n";
        stream << "Principal Stress: citaStress = " << citaStress * scale << "\n";
    }
    stream << "\t call the material print() function : "
           << "\n";
    for (std::size_t k = 0; k < componentMaterials.size(); ++k) {
        stream << "\t the " << description.labels[k] << " information is : "
               << "\n";
        componentMaterials[k]->Print(stream, flag);
    }
}

// The parameters but epsc0 in command order, then epsc0, the yield latch, the angles of the last
// trial, the committed point and the initial tangent; the components' keys; the components.
int MembranePanel::transfer(Transfer& io) {
    const char* name = description.name;
    const int count = description.parameterCount();
    const int components = description.components();
    // One argument list serves both directions, so sender and receiver cannot differ in the order
    // of the values.
    std::span<double> sent(parameters.values.data(), count - 1);
    double& epsc0 = parameters.values[count - 1];
    if (const int result = io.vector(getDbTag(), tagField(), rho, sent, epsc0, steelYieldFlag,
                                     citaStrain, citaStress, committed.point(), initialTangent);
        result < 0) {
        if (io.sending())
            return fail(result, "WARNING ", name, "::sendSelf() - ", getTag(),
                        " failed to send Vector\n");
        return fail(result, "WARNING ", name, "::recvSelf() - failed to receive Vector\n");
    }
    // The class tags travel ahead of the components because the receiver must create objects of
    // the right type before each can read its own state.
    std::vector<int> classTags(components), dbTags(components);
    if (io.sending()) {
        for (int k = 0; k < components; ++k) {
            const MemberKey key = io.keyOf(componentMaterials[k]);
            classTags[k] = key.classTag;
            dbTags[k] = key.dbTag;
        }
    }
    if (const int result = io.id(getDbTag(), classTags, dbTags); result < 0)
        return fail(result, "WARNING ", name, io.pick("::sendSelf() - ", "::recvSelf() - "),
                    getTag(), io.pick(" failed to send ID\n", " failed to receive ID\n"));
    componentMaterials.resize(components);
    for (int k = 0; k < components; ++k) {
        const MemberKey key{classTags[k], dbTags[k]};
        if (!io.recreate(componentMaterials[k], key))
            return fail(-1, name,
                        "::recvSelf() - Broker could not create NDMaterial of class type ",
                        key.classTag, "\n");
        if (const int result = componentMaterials[k]->transfer(io); result < 0) {
            if (io.sending())
                return fail(result, name, "::sendSelf() - ", getTag(),
                            " failed to send its Material\n");
            return fail(result, name, "::recvSelf() - material ", k, "failed to recv itself\n");
        }
    }
    if (io.receiving()) {
        // The trial point is not sent, so it restarts from the committed one. The received
        // components need handles of their own before the next trial.
        trial = committed;
        if (!askHandles()) {
            const PanelText& text = description.missingHandle;
            return text.withTag ? fail(-1, text.text, getTag(), "\n") : fail(-1, text.text);
        }
    }
    return 0;
}

} // namespace velmora

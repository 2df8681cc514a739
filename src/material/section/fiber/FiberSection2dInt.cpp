/*
 * Computes axial force, moment and shear of a planar section from strips of fibers at one height,
 * each of which searches for the transverse strain at which its transverse force vanishes.
 * setTrialSectionDeformationInt() runs the search: directionsOf() gives the direction strains,
 * sumStrip() sets the materials and sums their stresses, and assemble() adds the strip to the
 * section's force and tangent. The committed angles and transverse strains in stripStates carry
 * over from step to step. Calls that sum strips need L, over which the transverse steel is spread.
 */
#include "material/section/fiber/FiberSection2dInt.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

#include <array>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The gap between 1 and the next double, about 2.2e-16. It serves as an absolute bound on strains,
// angles and heights, so it catches little more than exact zeros.
constexpr double tiny = std::numeric_limits<double>::epsilon();
/// Where the strip's first direction is taken across the member.
constexpr double quarterTurn = 1.570796325;
// Bounds the transverse force of a strip, a stress times an area, so its strictness depends on the
// units of the model.
constexpr double converged = 1e-8;
constexpr int newtonPasses = 50, largestPass = 200;
/// Marks an end of the bracket not seen yet.
constexpr double unseen = -1.0;

// The order is that of the codes in getType() and of the entries of e: axial strain, curvature,
// shear strain.
enum Row { axialRow, momentRow, shearRow };

using Gradient = std::array<double, 3>; ///< by the axial, transverse and shear strains

/// A stress and its tangent, softened by the strain of the other direction.
struct Softened {
    double stress, tangent, byOther;
};

/// The compression softening of a concrete whose peak compressive strain is `ec`, by the strain
/// of the other direction. Without a peak strain there is none.
Softened compressionSoftening(double ec, double other, double stress, double tangent) {
    double beta = 1, dbeta = 0;
    if (ec != 0) {
        // ec is negative, so a tensile strain across makes -other / ec positive. For ec = -0.002
        // and other = 0.002 the ratio is 1, beta is 1 / 1.1701, about 0.855, and dbeta, its
        // derivative by other, is about -98.6.
        beta = 1 / (1 + 0.27 * (-other / ec - 0.37));
        dbeta = 0.27 * beta * beta / ec;
    }
    // Softening acts only on a compressive stress with tension across it, and only once the ratio
    // passes 0.37; below that beta would exceed 1 and strengthen the concrete. dbeta is cleared
    // too, so that the tangent agrees with a constant factor.
    if (beta > 1 || other < 0 || stress > 0) {
        beta = 1;
        dbeta = 0;
    }
    return {beta * stress, beta * tangent, dbeta * stress};
}

} // namespace

/// The sums of a strip over its fibers, all times their areas, with the gradients of its axial,
/// shear and transverse forces where the angle follows the strains.
struct FiberSection2dInt::StripSums {
    double N = 0, T = 0, R = 0;
    // S and K sum the concrete stresses and tangents of directions 1 and 2, D12 and D21 the cross
    // terms from softening, Ks and KH the tangents of the axial and the transverse steel.
    double S1 = 0, S2 = 0, K1 = 0, K2 = 0, D12 = 0, D21 = 0, Ks = 0, KH = 0;
    double concreteArea = 0, steelArea = 0, hArea = 0;
    double concreteStress1 = 0, concreteStress2 = 0, steelStress = 0, hStress = 0;
    Gradient dN{}, dT{}, dR{};
    /// Whether the angle is held at 0 or a quarter turn, where the gradients do not serve.
    bool special = false;

    /// dR/dεy, for the iteration.
    double transverseStiffness(const Directions& d) const {
        // With the angle held, the direction across the member is the second one at 0 and the
        // first one at a quarter turn, so its own tangent is taken.
        if (!special)
            return dR[1];
        return (d.firstIsAxial() ? K2 : K1) + KH;
    }
};

bool FiberSection2dInt::Directions::firstIsAxial() const {
    return angle < quarterTurn / 2;
}

FiberSection2dInt::FiberSection2dInt(int tag, Fibers givenFibers, Fibers givenHFibers,
                                     const StripGroups& groups)
    : SectionForceDeformation(tag, classTag), groups(groups) {
    for (const auto& fiber : givenFibers) {
        double y = 0, z = 0;
        fiber->getFiberLocation(y, z);
        // Each fiber gets two copies of its material, because the two concrete directions carry
        // separate strain histories.
        FiberPart part{fiber->getMaterial()->getCopy(), fiber->getMaterial()->getCopy(), y,
                       fiber->getArea()};
        if (!part.first || !part.second)
            fatalError(
                "FiberSection2dInt::FiberSection2dInt -- failed to get copy of a Material\n");
        fibers.push_back(std::move(part));
    }
    for (const auto& fiber : givenHFibers) {
        double y = 0, z = 0;
        fiber->getFiberLocation(y, z);
        hFibers.push_back({y, fiber->getArea()});
    }
    partition();
    // Summed as long long, so that three large counts cannot overflow an int.
    const long long stated = static_cast<long long>(groups.count1) + groups.count2 + groups.count3;
    if (numStrips() != stated)
        fatalError("\n Failed - Not consistent number of fibers \n");
    // Strips differ in transverse strain, so each needs its own copies of the transverse
    // materials; partition() must have run before. They are stored strip by strip: with two such
    // fibers, the second strip has the entries 2 and 3.
    for (int strip = 0; strip < numStrips(); ++strip) {
        for (const auto& fiber : givenHFibers) {
            hMaterials.push_back(fiber->getMaterial()->getCopy());
            if (!hMaterials.back())
                fatalError(
                    "FiberSection2dInt::FiberSection2dInt -- failed to get copy of a HMaterial\n");
        }
    }
    readPeakStrains();
    formInitialTangent();
}

// The base is built anew from the tag, and the materials are copied one by one, so the two
// sections share none. The strips can be copied as they are, since they hold indices and the
// fibers keep their order. dataDbTag is left out, so the other section's record tag is not taken
// over.
FiberSection2dInt::FiberSection2dInt(const FiberSection2dInt& other)
    : SectionForceDeformation(other.getTag(), classTag), hFibers(other.hFibers),
      peakStrains(other.peakStrains), groups(other.groups), centroid(other.centroid),
      strips(other.strips), stripStates(other.stripStates), e(other.e), eCommit(other.eCommit),
      force(other.force), tangent(other.tangent), initialTangent(other.initialTangent) {
    for (const FiberPart& part : other.fibers) {
        fibers.push_back({part.first->getCopy(), part.second->getCopy(), part.y, part.area});
        if (!fibers.back().first || !fibers.back().second)
            fatalError("FiberSection2dInt::getCopy -- failed to get copy of a Material");
    }
    for (const auto& material : other.hMaterials) {
        hMaterials.push_back(material->getCopy());
        if (!hMaterials.back())
            fatalError("FiberSection2dInt::getCopy -- failed to get copy of a HMaterial");
    }
}

std::unique_ptr<SectionForceDeformation> FiberSection2dInt::getCopy() const {
    return std::make_unique<FiberSection2dInt>(*this);
}

const ID& FiberSection2dInt::getType() const {
    static const ID codes{SectionCode::P, SectionCode::Mz, SectionCode::Vy};
    return codes;
}

/// Consecutive fibers at one height share a strip.
void FiberSection2dInt::partition() {
    double sumArea = 0, sumMoment = 0;
    for (const FiberPart& part : fibers) {
        sumArea += part.area;
        sumMoment += part.area * part.y;
    }
    centroid = sumArea != 0 ? sumMoment / sumArea : 0;
    strips.clear();
    double opened = 0;
    for (int i = 0; i < std::ssize(fibers); ++i) {
        const double y = fibers[i].y;
        // A fiber is compared with the one that opened the latest strip, so the order of the
        // fibers matters: heights 3, 3, -1 make two strips, but 3, -1, 3 make three. With areas 1,
        // 1 and 2 the first case has its centroid at 1 and strip heights of -2 and 2, as these are
        // counted downwards.
        if (strips.empty() || std::abs(-y + opened) >= tiny) {
            strips.push_back({{}, -(y - centroid), 0});
            opened = y;
        }
        strips.back().members.push_back(i);
        strips.back().area += fibers[i].area;
    }
    stripStates.resize(strips.size());
}

void FiberSection2dInt::readPeakStrains() {
    peakStrains.assign(fibers.size(), 0);
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        if (fibers[i].isSteel())
            continue;
        // A material that does not answer to "ec" keeps a peak strain of 0, which turns its
        // softening off.
        Information peak;
        if (fibers[i].first->getVariable("ec", peak) == 0)
            peakStrains[i] = peak.doubleValue;
    }
}

// Adds to k instead of setting it, as it serves both the whole initial tangent and single
// unstrained strips. An area of 2 with tangent 100 at height -3 adds 200, -600 and 1800, and for
// concrete 100 in shear; the half is the shear modulus of an elastic material with a Poisson ratio
// of zero.
void FiberSection2dInt::addInitialTerms(const Strip& strip, Matrix& k) const {
    const double y = strip.height;
    for (int i : strip.members) {
        const FiberPart& part = fibers[i];
        const double stiffness = part.area * part.first->getInitialTangent();
        k(axialRow, axialRow) += stiffness;
        k(momentRow, axialRow) += stiffness * y;
        k(axialRow, momentRow) += stiffness * y;
        k(momentRow, momentRow) += stiffness * y * y;
        if (!part.isSteel())
            k(shearRow, shearRow) += 0.5 * stiffness;
    }
}

void FiberSection2dInt::formInitialTangent() {
    initialTangent.Zero();
    for (const Strip& strip : strips)
        addInitialTerms(strip, initialTangent);
}

FiberSection2dInt::Directions FiberSection2dInt::directionsOf(double axial, double transverse,
                                                              double shear, double committedShear) {
    const double difference = axial - transverse;
    // Without shear the axes are the directions, and the formula below would divide by zero. The
    // committed shear supplies the missing sign: as the shear shrinks, the formula tends to a
    // quarter turn where difference and shear have the same sign, and to 0 where they differ, and
    // the choice here follows that limit.
    if (std::abs(shear) <= tiny) {
        if (difference * committedShear > 0)
            return {quarterTurn, transverse, axial};
        return {0, axial, transverse};
    }
    // The angle lies between 0 and a quarter turn. For axial 0.003, transverse 0 and shear 0.004,
    // B is 0.75, the tangent of the angle is 0.75 + 1.25 = 2, and directionsAt() gives the strains
    // -0.001 and 0.004. Under positive shear the first direction has the smaller strain.
    const double B = difference / shear;
    return directionsAt(std::atan(B + std::sqrt(B * B + 1)), axial, transverse, shear);
}

FiberSection2dInt::Directions FiberSection2dInt::directionsAt(double angle, double axial,
                                                              double transverse, double shear) {
    // The tangent grows without bound towards a quarter turn, so here the strains are swapped
    // outright. The test looks for the constant that directionsOf() returns, which
    // revertToLastCommitInt() passes back in from the committed state.
    if (std::abs(angle - quarterTurn) <= tiny)
        return {angle, transverse, axial};
    const double turn = std::tan(angle) * shear / 2;
    return {angle, axial - turn, transverse + turn};
}

FiberSection2dInt::StripSums FiberSection2dInt::sumStrip(int j, const Directions& d, double axial,
                                                         double transverse, double shear, double L,
                                                         Source source, int& result) {
    const Strip& strip = strips[j];
    StripSums sums;
    // Where this is false the shear exceeds tiny, so rho is not zero and the divisions by it below
    // hold.
    sums.special = std::abs(shear) <= tiny || std::abs(d.angle) <= tiny ||
                   std::abs(d.angle - quarterTurn) <= tiny;

    const auto respond = [&](UniaxialMaterial& material, double strain, double& stress,
                             double& stiffness) {
        if (source == Source::Trial) {
            // Success does not clear result, so a failure in an early pass of the search is still
            // reported after later passes succeed.
            if (const int code = material.setTrial(strain, stress, stiffness); code != 0)
                result = code;
            return;
        }
        // On a revert the strain passed in is not used: the material returns to its own committed
        // state, and stress and tangent are read from there.
        if (const int code = material.revertToLastCommit(); code != 0)
            result = code;
        stress = material.getStress();
        stiffness = material.getTangent();
    };

    // How the direction strains and the angle change with (εx, εy, γ) where the angle follows.
    const double difference = axial - transverse;
    const double rho = std::sqrt(shear * shear + difference * difference);
    const double sign = shear >= 0 ? 1 : -1;
    Gradient dRho{}, dStrain1{}, dStrain2{}, dCos{}, dSin{};
    if (!sums.special) {
        dRho = {difference / rho, -difference / rho, shear / rho};
        const Gradient dDifference{1, -1, 0};
        const Gradient dAbsShear{0, 0, sign};
        // The direction strains are (axial + transverse) / 2 ∓ sign · rho / 2, the cosine of the
        // double angle is -sign · difference / rho and its sine |shear| / rho. The loop
        // differentiates these by each of the three strains.
        for (int k = 0; k < 3; ++k) {
            const double mean = k < 2 ? 0.5 : 0;
            dStrain1[k] = mean - sign * dRho[k] / 2;
            dStrain2[k] = mean + sign * dRho[k] / 2;
            dCos[k] = -sign * (dDifference[k] / rho - difference * dRho[k] / (rho * rho));
            dSin[k] = dAbsShear[k] / rho - std::abs(shear) * dRho[k] / (rho * rho);
        }
    }
    const double cos2 = std::cos(2 * d.angle), sin2 = std::sin(2 * d.angle);

    for (int i : strip.members) {
        FiberPart& part = fibers[i];
        const double A = part.area;
        // Steel acts along the member only: it feeds the axial sums but neither the transverse nor
        // the shear force, and only its first copy is asked.
        if (part.isSteel()) {
            double stress = 0, stiffness = 0;
            respond(*part.first, axial, stress, stiffness);
            sums.N += stress * A;
            sums.steelStress += stress * A;
            sums.steelArea += A;
            sums.Ks += stiffness * A;
            sums.dN[0] += stiffness * A;
            continue;
        }
        double s1 = 0, k1 = 0, s2 = 0, k2 = 0;
        respond(*part.first, d.strain1, s1, k1);
        respond(*part.second, d.strain2, s2, k2);
        const Softened one = compressionSoftening(peakStrains[i], d.strain2, s1, k1);
        const Softened two = compressionSoftening(peakStrains[i], d.strain1, s2, k2);
        sums.concreteStress1 += one.stress * A;
        sums.concreteStress2 += two.stress * A;
        sums.concreteArea += A;

        // Turns the two direction stresses to the axes of the member. With stresses -20 and 2,
        // cos2 = -0.6 and sin2 = 0.8, m is -9 and h is -11, so per unit of area N gains -2.4, R
        // gains -15.6 and T gains 8.8.
        const double m = (one.stress + two.stress) / 2, h = (one.stress - two.stress) / 2;
        sums.R += (m - h * cos2) * A;
        sums.N += (m + h * cos2) * A;
        sums.T -= h * sin2 * A;
        sums.K1 += one.tangent * A;
        sums.D12 += one.byOther * A;
        sums.K2 += two.tangent * A;
        sums.D21 += two.byOther * A;
        sums.S1 += one.stress * A;
        sums.S2 += two.stress * A;
        if (sums.special)
            continue;
        for (int k = 0; k < 3; ++k) {
            // By the chain rule a strain moves each stress through its own direction and, by
            // softening, through the other; the turning of the angle adds the terms in dCos and
            // dSin.
            const double g1 = one.tangent * dStrain1[k] + one.byOther * dStrain2[k];
            const double g2 = two.tangent * dStrain2[k] + two.byOther * dStrain1[k];
            const double gm = (g1 + g2) / 2, gh = (g1 - g2) / 2;
            sums.dN[k] += (gm + gh * cos2 + h * dCos[k]) * A;
            sums.dR[k] += (gm - gh * cos2 - h * dCos[k]) * A;
            sums.dT[k] -= (gh * sin2 + h * dSin[k]) * A;
        }
    }

    const double thickness = groups.thickness(j);
    for (int h = 0; h < std::ssize(hFibers); ++h) {
        // Spreads the transverse fiber over thickness times L and gives the strip its share: an
        // area of 100 with a strip area of 6000, a thickness of 300 and L = 200 counts as 10.
        // Neither thickness nor L may be zero.
        const double smeared = hFibers[h].area * strip.area / (thickness * L);
        double stress = 0, stiffness = 0;
        respond(hMaterial(j, h), transverse, stress, stiffness);
        sums.R += stress * smeared;
        sums.hStress += stress * smeared;
        sums.KH += stiffness * smeared;
        sums.dR[1] += stiffness * smeared;
        sums.hArea += hFibers[h].area;
    }
    return sums;
}

void FiberSection2dInt::assemble(const Strip& strip, const StripSums& sums, const Directions& d) {
    double Nx = 0, Ng = 0, Tx = 0, Tg = 0;
    if (sums.special) {
        // The angle stands still: the axial force is that of one direction, condensed by the
        // other, and the shear follows the chord of the two direction stresses.
        const bool axialFirst = d.firstIsAxial();
        const double along = axialFirst ? sums.K1 : sums.K2;
        const double across = (axialFirst ? sums.K2 : sums.K1) + sums.KH;
        Nx = along + sums.Ks;
        // Removes the transverse strain from the axial stiffness: 100 along, 50 across and cross
        // terms of 10 and 5 leave 100 - 50 / 50 = 99. The product is the same whichever direction
        // is axial.
        if (across != 0)
            Nx -= sums.D12 * sums.D21 / across;
        const double spread = d.strain2 - d.strain1;
        // Equal direction strains would make the chord 0/0, so the tangents take over. With a
        // stiffness E in both directions either form gives E/2, as in addInitialTerms().
        Tg = spread != 0 ? (sums.S2 - sums.S1) / (2 * spread) : (sums.K1 + sums.K2) / 4;
    } else {
        // εy follows so that the transverse force stays zero.
        const double Ry = sums.dR[1];
        const auto condensed = [&](const Gradient& g, int k) {
            // A change in strain k moves the transverse strain by -dR[k] / Ry. With g[k] = 100,
            // g[1] = 20, dR[k] = 10 and Ry = 50 the result is 96.
            return Ry != 0 ? g[k] - g[1] * sums.dR[k] / Ry : g[k];
        };
        Nx = condensed(sums.dN, 0);
        Ng = condensed(sums.dN, 2);
        Tx = condensed(sums.dT, 0);
        Tg = condensed(sums.dT, 2);
    }
    const double y = strip.height;
    tangent(axialRow, axialRow) += Nx;
    tangent(momentRow, axialRow) += Nx * y;
    tangent(axialRow, momentRow) += Nx * y;
    tangent(momentRow, momentRow) += Nx * y * y;
    tangent(shearRow, axialRow) += Ng;
    tangent(shearRow, momentRow) += Ng * y;
    tangent(axialRow, shearRow) += Tx;
    tangent(momentRow, shearRow) += Tx * y;
    tangent(shearRow, shearRow) += Tg;

    force(axialRow) += sums.N;
    // The axial strain is e(0) + e(1) times the height, so N times the same height is the moment
    // that belongs to e(1).
    force(momentRow) += sums.N * y;
    force(shearRow) += sums.T;
}

int FiberSection2dInt::setTrialSectionDeformationInt(const Vector& deformation, double L) {
    e = deformation;
    tangent.Zero();
    force.Zero();
    int result = 0;
    const double shear = e(2);
    for (int j = 0; j < numStrips(); ++j) {
        const Strip& strip = strips[j];
        StripState& state = stripStates[j];
        const double axial = e(0) + e(1) * strip.height;
        if (std::abs(shear) <= tiny && std::abs(axial) <= tiny) {
            // An unstrained strip carries nothing and stiffens as at the start.
            for (int i : strip.members) {
                double stress = 0, stiffness = 0;
                for (UniaxialMaterial* material : {fibers[i].first.get(), fibers[i].second.get()})
                    if (const int code = material->setTrial(0, stress, stiffness); code != 0)
                        result = code;
            }
            for (int h = 0; h < std::ssize(hFibers); ++h) {
                double stress = 0, stiffness = 0;
                if (const int code = hMaterial(j, h).setTrial(0, stress, stiffness); code != 0)
                    result = code;
            }
            addInitialTerms(strip, tangent);
            const double committedAngle = state.committedAngle;
            const double committedStrain = state.committedTransverseStrain;
            // Clears the trial values but keeps the committed pair, which a later trial or a
            // revert still reads.
            state = StripState{};
            state.committedAngle = committedAngle;
            state.committedTransverseStrain = committedStrain;
            continue;
        }

        // The search starts from the committed strain and not from the last trial, so earlier
        // trials of the same step do not shift its start.
        double transverse = state.committedTransverseStrain;
        double positive = unseen, negative = unseen, upper = 1.0, lower = -1.0;
        int pass = 1;
        Directions d{};
        StripSums sums;
        while (true) {
            d = directionsOf(axial, transverse, shear, eCommit(2));
            sums = sumStrip(j, d, axial, transverse, shear, L, Source::Trial, result);
            if (std::abs(sums.R) < converged)
                break;
            // Keeps the latest strain on each side of the balance. The limits start at -1 and 1
            // and only ever narrow: with positive at 0.002 and negative at -0.001 they close to
            // these two, and a bisection tries 0.0005.
            if (sums.R > 0)
                positive = transverse;
            else
                negative = transverse;
            const bool bracketed = positive != unseen && negative != unseen;
            if (bracketed) {
                upper = std::min(upper, std::max(positive, negative));
                lower = std::max(lower, std::min(positive, negative));
            }
            // Newton steps can cycle where a tangent changes abruptly; halving the bracket does
            // not rely on the tangent.
            if (pass > newtonPasses && bracketed)
                transverse = (lower + upper) / 2;
            else
                transverse -= sums.R / sums.transverseStiffness(d);
            // pass gets beyond largestPass only through this exit, which is how the check after
            // the loop tells failure from convergence in the last pass.
            if (++pass > largestPass)
                break;
        }
        // A strip left with a transverse force would give the element resultants of no state.
        if (pass > largestPass)
            result =
                fail(-1, "FiberSection2dInt::setTrialSectionDeformationInt() - the transverse ",
                     "strain of strip ", j, " did not converge, tag: ", getTag(), "\n");

        state.angle = d.angle;
        state.iterations = pass;
        state.transverseStrain = transverse;
        state.axialStrain = axial;
        state.strain1 = d.strain1;
        state.strain2 = d.strain2;
        const auto average = [](double sum, double area) { return area != 0 ? sum / area : 0; };
        state.hStress = average(sums.hStress, sums.hArea);
        state.steelStress = average(sums.steelStress, sums.steelArea);
        state.concreteStress1 = average(sums.concreteStress1, sums.concreteArea);
        state.concreteStress2 = average(sums.concreteStress2, sums.concreteArea);
        assemble(strip, sums, d);
        state.axialStress = sums.N / strip.area;
        state.shearStress = sums.T / strip.area;
    }
    return result;
}

int FiberSection2dInt::forEachMaterial(int (UniaxialMaterial::*step)()) {
    int result = 0;
    for (FiberPart& part : fibers) {
        result += ((*part.first).*step)();
        result += ((*part.second).*step)();
    }
    for (const auto& material : hMaterials)
        result += ((*material).*step)();
    return result;
}

int FiberSection2dInt::commitStateInt() {
    const int result = forEachMaterial(&UniaxialMaterial::commitState);
    // The committed strains feed the next step: eCommit gives directionsOf() its sign of the
    // shear, and the transverse strain starts the search of each strip.
    eCommit = e;
    for (StripState& state : stripStates) {
        state.committedAngle = state.angle;
        state.committedTransverseStrain = state.transverseStrain;
    }
    return result;
}

int FiberSection2dInt::revertToLastCommitInt(double L) {
    e = eCommit;
    tangent.Zero();
    force.Zero();
    int result = 0;
    const double shear = e(2);
    for (int j = 0; j < numStrips(); ++j) {
        const Strip& strip = strips[j];
        StripState& state = stripStates[j];
        state.angle = state.committedAngle;
        const double axial = e(0) + e(1) * strip.height;
        const double transverse = state.committedTransverseStrain;
        // Takes the stored angle instead of working it out again, so the strip returns to the
        // directions it was committed with, and no search is needed.
        const Directions d = directionsAt(state.angle, axial, transverse, shear);
        int failed = 0;
        const StripSums sums =
            sumStrip(j, d, axial, transverse, shear, L, Source::Reverted, failed);
        result += failed;
        if (std::abs(shear) <= tiny && std::abs(axial) <= tiny)
            addInitialTerms(strip, tangent);
        else
            assemble(strip, sums, d);
        state.axialStress = sums.N / strip.area;
        state.shearStress = sums.T / strip.area;
    }
    return result;
}

int FiberSection2dInt::revertToStartInt() {
    const int result = forEachMaterial(&UniaxialMaterial::revertToStart);
    e.Zero();
    eCommit.Zero();
    force.Zero();
    // The committed values are cleared as well. No strip is summed here, so this call needs no L.
    for (StripState& state : stripStates)
        state = StripState{};
    tangent = initialTangent;
    return result;
}

std::unique_ptr<Response> FiberSection2dInt::setResponse(Words words, VLM_Stream& output) {
    // The position of a word is its offset from FirstStripResponse and picks the field in
    // getResponse(), so the two lists must keep the same order. In the strain words Y runs along
    // the member: "eY" gives the axial strain and "eX" the committed transverse one.
    static constexpr std::array stripWords{"sigmaY", "tau", "alpha", "iter", "eX", "eY",
                                           "e1",     "e2",  "sX",    "sY",   "s1", "s2"};
    const std::string_view word = wordAt(words, 0);
    for (int k = 0; k < std::ssize(stripWords); ++k) {
        if (word != stripWords[k])
            continue;
        beginSectionOutput(output);
        auto response =
            std::make_unique<MaterialResponse>(*this, FirstStripResponse + k, Vector(numStrips()));
        output.endTag();
        return response;
    }
    if (isOneOf(word, "fiber", "fiber1", "fiber2")) {
        beginSectionOutput(output);
        auto response = setFiberResponse(words, output);
        output.endTag();
        return response;
    }
    if (word == "Hfiber") {
        beginSectionOutput(output);
        auto response = setHFiberResponse(words, output);
        output.endTag();
        return response;
    }
    return SectionForceDeformation::setResponse(words, output);
}

namespace {

/// The nearest of the candidates to `y`, the first of equally near ones; -1 without a candidate.
template <class Height, class Accepts>
int nearest(int count, double y, Height heightOf, Accepts accepts) {
    int chosen = -1;
    double distance = 0;
    for (int i = 0; i < count; ++i) {
        if (!accepts(i))
            continue;
        const double d = std::abs(heightOf(i) - y);
        if (chosen < 0 || d < distance) {
            chosen = i;
            distance = d;
        }
    }
    return chosen;
}

} // namespace

std::unique_ptr<Response> FiberSection2dInt::setFiberResponse(Words words, VLM_Stream& output) {
    const bool second = words[0] == "fiber2";
    const auto copyOf = [&](int i) -> UniaxialMaterial& {
        return second ? *fibers[i].second : *fibers[i].first;
    };
    const int count = static_cast<int>(fibers.size());
    if (words.size() <= 2)
        return nullptr;
    // Three words give an index from 0, four a height, and five or more a height and a material
    // tag. "fiber 10 0 stress" asks the fiber nearest to 10 for "stress"; the word after the
    // height is not read.
    if (words.size() == 3) {
        const int index = toInt(words[1]).value_or(-1);
        if (index < 0 || index >= count)
            return nullptr;
        return copyOf(index).setResponse(wordsAfter(words, 2), output);
    }
    // A height or a material tag that is no number chooses no fiber, rather than the one at 0.
    const std::optional<double> y = toDouble(words[1]);
    if (!y)
        return nullptr;
    const auto heightOf = [&](int i) { return fibers[i].y; };
    int chosen = -1;
    if (words.size() == 4) {
        chosen = nearest(count, *y, heightOf, [](int) { return true; });
    } else {
        const std::optional<int> materialTag = toInt(words[3]);
        if (!materialTag)
            return nullptr;
        chosen =
            nearest(count, *y, heightOf, [&](int i) { return copyOf(i).getTag() == *materialTag; });
    }
    if (chosen < 0)
        return nullptr;
    return copyOf(chosen).setResponse(wordsAfter(words, words.size() == 4 ? 3 : 4), output);
}

std::unique_ptr<Response> FiberSection2dInt::setHFiberResponse(Words words, VLM_Stream& output) {
    if (words.size() <= 3)
        return nullptr;
    // Strips count from 1; a word that is no number, or one past them, chooses none.
    const int number = toInt(words[1]).value_or(0);
    const int count = static_cast<int>(hFibers.size());
    if (number < 1 || number > numStrips() || count == 0)
        return nullptr;
    const int strip = number - 1;
    // Transverse fibers count from 0: "Hfiber 2 0 stress" asks the first one in the second strip.
    // With more words the third is a height and the fourth is not read; from six words on, the
    // fifth is a material tag.
    if (words.size() == 4) {
        const int index = toInt(words[2]).value_or(-1);
        if (index < 0 || index >= count)
            return nullptr;
        return hMaterial(strip, index).setResponse(wordsAfter(words, 3), output);
    }
    const std::optional<double> y = toDouble(words[2]);
    if (!y)
        return nullptr;
    const auto heightOf = [&](int h) { return hFibers[h].y; };
    int chosen = -1;
    if (words.size() == 5) {
        chosen = nearest(count, *y, heightOf, [](int) { return true; });
    } else {
        const std::optional<int> materialTag = toInt(words[4]);
        if (!materialTag)
            return nullptr;
        chosen = nearest(count, *y, heightOf,
                         [&](int h) { return hMaterial(strip, h).getTag() == *materialTag; });
    }
    if (chosen < 0)
        return nullptr;
    return hMaterial(strip, chosen)
        .setResponse(wordsAfter(words, words.size() == 5 ? 4 : 5), output);
}

int FiberSection2dInt::getResponse(int responseID, Information& info) {
    static constexpr std::array<double StripState::*, 12> stripFields{
        &StripState::axialStress,
        &StripState::shearStress,
        &StripState::angle,
        &StripState::iterations,
        &StripState::committedTransverseStrain,
        &StripState::axialStrain,
        &StripState::strain1,
        &StripState::strain2,
        &StripState::hStress,
        &StripState::steelStress,
        &StripState::concreteStress1,
        &StripState::concreteStress2};
    const int k = responseID - FirstStripResponse;
    if (k >= 0 && k < std::ssize(stripFields)) {
        Vector values(numStrips());
        for (int j = 0; j < numStrips(); ++j)
            values(j) = stripStates[j].*stripFields[k];
        return info.setVector(values);
    }
    if (responseID == 3)
        return info.setMatrix(tangent);
    return SectionForceDeformation::getResponse(responseID, info);
}

void FiberSection2dInt::Print(VLM_Stream& stream, int flag) {
    stream << "\nFiberSection2d, tag: " << getTag() << "\n";
    stream << "\tSection code: " << getType();
    stream << "\tNumber of Fibers: " << static_cast<int>(fibers.size()) << "\n";
    stream << "\tCentroid: " << centroid << "\n";
    if (flag != 1)
        return;
    for (FiberPart& part : fibers) {
        stream << "\nLocation (y) = (" << part.y << ")";
        stream << "\nArea = " << part.area << "\n";
        part.first->Print(stream, 1);
        part.second->Print(stream, 1);
    }
}

int FiberSection2dInt::transfer(Transfer& io) {
    int numFibers = static_cast<int>(fibers.size());
    int numHFibers = static_cast<int>(hFibers.size());
    if (io.id(getDbTag(), tagField(), numFibers, numHFibers, groups.count1, groups.count2,
              groups.count3, io.ensureDbTag(dataDbTag)) < 0)
        return io.fail(-1, "FiberSection2dInt::sendSelf - failed to send ID data\n",
                       "FiberSection2dInt::recvSelf - failed to recv ID data\n");
    // Every strip has a fiber.
    const long long stated = static_cast<long long>(groups.count1) + groups.count2 + groups.count3;
    // The group counts are checked before vectors are sized by them. Since their sum may not
    // exceed numFibers, the total taken below also fits an int.
    if (!io.resize(numFibers, fibers) || !io.resize(numHFibers, hFibers) || groups.count1 < 0 ||
        groups.count2 < 0 || groups.count3 < 0 || stated > numFibers ||
        numHFibers * stated > Transfer::largestCount)
        return io.fail(-1, "", "FiberSection2dInt::recvSelf - failed to recv material data\n");
    const int count = groups.total();

    std::vector<double> heights, areas;
    for (const FiberPart& part : fibers) {
        heights.push_back(part.y);
        areas.push_back(part.area);
    }
    // The committed state of the strips goes with the materials'.
    std::vector<double> angles(count), transverseStrains(count);
    for (int j = 0; j < std::min(count, numStrips()); ++j) {
        angles[j] = stripStates[j].committedAngle;
        transverseStrains[j] = stripStates[j].committedTransverseStrain;
    }
    std::vector<MemberKey> firstKeys, secondKeys;
    for (const FiberPart& part : fibers) {
        firstKeys.push_back(io.keyOf(part.first));
        secondKeys.push_back(io.keyOf(part.second));
    }
    std::vector<MemberKey> hKeys = io.keysOf(hMaterials);
    if (io.receiving()) {
        heights.resize(numFibers);
        areas.resize(numFibers);
        firstKeys.resize(numFibers);
        secondKeys.resize(numFibers);
        hKeys.resize(static_cast<std::size_t>(numHFibers) * count);
    }
    // The order of the arguments is the layout of the record. Of the strains only eCommit goes
    // along, so the receiver starts from the last commit.
    if (io.vector(dataDbTag, groups.t1, groups.t2, groups.t3, heights, areas, hFibers, angles,
                  transverseStrains, eCommit) < 0 ||
        io.id(dataDbTag, firstKeys, secondKeys, hKeys) < 0)
        return io.fail(-1, "FiberSection2dInt::sendSelf - failed to send material data\n",
                       "FiberSection2dInt::recvSelf - failed to recv material data\n");

    std::vector<std::unique_ptr<UniaxialMaterial>> first, second;
    for (FiberPart& part : fibers) {
        // members() works on vectors of materials, so the pointers are moved out here and back by
        // the loop below. That loop must come before the check of result, or a section that sends
        // or fails would lose its materials.
        first.push_back(std::move(part.first));
        second.push_back(std::move(part.second));
    }
    // The braces make the three calls run from left to right, the same on both sides. The least
    // code is kept, so the success of one call does not hide a negative code from another.
    const int result = std::min({io.members(first, firstKeys), io.members(second, secondKeys),
                                 io.members(hMaterials, hKeys)});
    for (int i = 0; i < numFibers; ++i) {
        fibers[i].first = std::move(first[i]);
        fibers[i].second = std::move(second[i]);
        fibers[i].y = heights[i];
        fibers[i].area = areas[i];
    }
    if (result < 0 || io.sending())
        return result;
    for (const FiberPart& part : fibers)
        if (!part.first || !part.second)
            return -1;
    // Needs the received heights and areas in the fibers. The number of strips must agree with the
    // groups, because the committed values below are assigned by strip index.
    partition();
    if (numStrips() != count)
        return fail(-1, "FiberSection2dInt::recvSelf - the fibers do not make the strips\n");
    for (int j = 0; j < count; ++j) {
        stripStates[j].committedAngle = stripStates[j].angle = angles[j];
        stripStates[j].committedTransverseStrain = stripStates[j].transverseStrain =
            transverseStrains[j];
    }
    // The peak strains and the initial tangent are read anew from the received materials. The
    // current force and tangent are not formed here, as summing strips takes L.
    e = eCommit;
    readPeakStrains();
    formInitialTangent();
    return 0;
}

} // namespace velmora

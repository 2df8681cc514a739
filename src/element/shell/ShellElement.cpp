/*
 * Gives shell elements their shared services: node checks, section copies, local axes, mass,
 * output and transfer. The most intricate path multiplies the tangent stiffness by displacements
 * in extended precision without forming the matrix. There exactStrains caches the nonzero strain
 * entries against the nodes' coordinates, indexStrainsByDOF sorts them by DOF when some column
 * moves few DOFs, and multiplyStiffnessExactly goes from strains through stresses to forces. The
 * cache is changed by const methods, so these calls must not run at the same time on one element.
 */
#include "element/shell/ShellElement.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/numeric/EigenViews.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/SmallMatrices.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/SectionHistory.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>

namespace velmora {

int ShellElement::commitSensitivity(int, int) {
    noteSectionsHistory(*this, laws);
    return 0;
}

ShellElement::ShellElement(int tag, int classTag, std::span<const int> nodeTags,
                           QuadratureRule rule)
    : IntegratedElement(tag, classTag, nodeTags,
                        {.rule = rule, .order = sectionOrder, .isPlane = true}) {}

void ShellElement::takeSection(const SectionForceDeformation& section) {
    // Each point gets its own copy, so that the points' histories stay apart.
    for (auto& law : laws) {
        law = section.getCopy();
        if (!suits(law.get()))
            fatalError(getClassType(),
                       "::constructor - failed to get a material of type: ShellSection\n");
    }
}

// Keeps a stiffness that is already set, such as one received by transfer; 0 stands for not yet
// taken. The laws must be in place, because the first one's initial tangent is read.
void ShellElement::takeDrillStiffness() {
    if (drillStiffness != 0)
        return;
    // For membrane moduli of 100 on the diagonal, 30 coupling the two directions and 35 in shear,
    // the eigenvalues are 130, 70 and 35, and the penalty becomes 35.
    const Vec3 membraneModuli = symmetricEigenvalues3x3(laws[0]->getInitialTangent());
    drillStiffness = *std::min_element(membraneModuli.begin(), membraneModuli.end());
}

// Returns -1 if a node lacks six DOFs or three coordinates. A subclass calls this first, before it
// reads coordinates as fixed-size blocks.
int ShellElement::connect() {
    for (const Node* each : getNodePtrs())
        if (each->getNumberDOF() != dofPerNode)
            return fail(-1, getClassType(), "::setDomain - node ", each->getTag(),
                        " NEEDS 6 dof - GARBAGE RESULTS or SEGMENTATION FAULT WILL FOLLOW\n");
    if (!nodesHaveCoordinates(3))
        return fail(-1, getClassType(), "::setDomain - the nodes of element ", getTag(),
                    " need 3 coordinates\n");
    return 0;
}

// Reads the first four nodes alone, so any further nodes of an element have no effect on the axes.
ShellBasis ShellElement::undeformedBasis() const {
    std::array<Vec3, numCorners> corners;
    for (int a = 0; a < numCorners; ++a)
        corners[a] = Vec3::leading(node(a).getCrds());
    return ShellBasis(corners);
}

ShellBasis ShellElement::trialBasis() const {
    std::array<Vec3, numCorners> corners;
    // Only the three translations are added; the rotations that follow them in the displacement
    // vector do not move a corner.
    for (int a = 0; a < numCorners; ++a)
        corners[a] = Vec3::leading(node(a).getCrds()) + Vec3::leading(node(a).getTrialDisp());
    return ShellBasis(corners);
}

std::array<ExtendedPoint, ShellElement::numCorners> ShellElement::extendedCorners() const {
    std::array<ExtendedPoint, numCorners> corners;
    // A long double holds each double exactly, so the widening itself adds no rounding.
    for (int a = 0; a < numCorners; ++a)
        corners[a] = view<3>(node(a).getCrds()).cast<long double>();
    return corners;
}

// Returns the cached strains while the nodes' coordinates are unchanged, and otherwise forms them
// again. The pointer refers to keptStrains, so a later call that rebuilds the cache changes what
// it shows. Null means that the strains could not be formed or that their sizes disagree; the
// cache is then empty and the next call tries again.
const ShellElement::ExactStrains* ShellElement::exactStrains() const {
    ExactStrains& kept = keptStrains;
    // Bits are compared, not values: +0 and -0 count as different, which costs at most a needless
    // rebuild, while a NaN with unchanged bits counts as equal and does not force a rebuild on
    // each call.
    const auto sameBits = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    std::size_t read = 0;
    // Unless extendedStrainsOfCoordinates() holds, the cache is never reused, since matching
    // coordinates would prove nothing.
    bool same = extendedStrainsOfCoordinates() && !kept.areas.empty();
    for (const Node* each : getNodePtrs())
        for (const double x : each->getCrds())
            same = same && read < kept.coordinates.size() && sameBits(x, kept.coordinates[read++]);
    // The loop proves only that the coordinates read match the beginning of the kept ones; equal
    // counts rule out kept ones left over.
    if (same && read == kept.coordinates.size())
        return &kept;
    // Cleared before anything can fail, as empty areas mark the cache unusable. This also empties
    // dofStarts, so that the index by DOF is built afresh for the new entries.
    kept = ExactStrains();
    std::vector<ExtendedStrains> points;
    if (!formExtendedStrains(points) || points.empty())
        return nullptr;
    // With 24 DOFs a point has 24 * 9 = 216 values, which gives n = 24; the loop then demands the
    // same n of every point.
    const std::size_t n = points.front().rows.size() / extendedRows;
    for (const auto& [rows, area] : points)
        if (n == 0 || rows.size() != n * extendedRows)
            return nullptr;
    // The entries other than 0 are gathered in room for all of them, then kept.
    const std::size_t room = points.size() * n * extendedRows;
    const auto values = std::make_unique_for_overwrite<long double[]>(room);
    const auto dofs = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    // A point takes ten places, the starts of its nine rows and the end of the last. Row r of
    // point p runs from rowStarts[10 p + r] up to the place after it.
    kept.rowStarts.resize(points.size() * (extendedRows + 1));
    kept.areas.reserve(points.size());
    kept.finite.reserve(points.size());
    std::size_t at = 0;
    std::size_t* rowStart = kept.rowStarts.data();
    for (const auto& [rows, area] : points) {
        bool finite = classifyExtended(area).finite;
        for (int r = 0; r < extendedRows; ++r) {
            *rowStart++ = at;
            for (std::size_t i = 0; i < n; ++i) {
                // The values run DOF after DOF: row 2 of DOF 3 is at 3 * 9 + 2 = 29.
                const long double& value = rows[i * extendedRows + r];
                if (classifyExtended(value).zero)
                    continue;
                // An infinity or NaN is not zero, so it is kept and marks the whole point as not
                // finite.
                finite &= classifyExtended(value).finite;
                values[at] = value;
                dofs[at++] = static_cast<std::uint8_t>(i);
            }
        }
        *rowStart++ = at;
        kept.areas.push_back(area);
        kept.finite.push_back(finite);
    }
    kept.values.assign(values.get(), values.get() + at);
    kept.dofs.assign(dofs.get(), dofs.get() + at);
    kept.numDOF = n;
    std::size_t numCoordinates = 0;
    for (const Node* each : getNodePtrs())
        numCoordinates += each->getCrds().Size();
    kept.coordinates.reserve(numCoordinates);
    // The order, node after node, must be that of the comparison at the top.
    for (const Node* each : getNodePtrs())
        kept.coordinates.insert(kept.coordinates.end(), each->getCrds().begin(),
                                each->getCrds().end());
    return &kept;
}

// Builds a second view of the kept entries, by DOF instead of by row, without moving the values:
// entries tells where each value stands and rows which strain it belongs to. It returns at once if
// the index exists, so each multiplication may ask for it. It needs a cache that exactStrains has
// just filled or confirmed.
void ShellElement::indexStrainsByDOF() const {
    ExactStrains& kept = keptStrains;
    if (!kept.dofStarts.empty())
        return;
    const std::size_t n = kept.numDOF, numPoints = kept.areas.size();
    kept.entries.resize(kept.values.size());
    kept.rows.resize(kept.values.size());
    kept.dofStarts.resize(numPoints * (n + 1));
    // Each point's entries are counted DOF by DOF, then placed in the order of their rows.
    std::array<std::uint32_t, std::numeric_limits<std::uint8_t>::max() + 2> next;
    const std::uint8_t* const dofOf = kept.dofs.data();
    for (std::size_t point = 0; point < numPoints; ++point) {
        const std::size_t* const ofRow = kept.rowStarts.data() + (extendedRows + 1) * point;
        std::size_t* const ofDOF = kept.dofStarts.data() + (n + 1) * point;
        std::fill_n(next.begin(), n + 1, 0);
        // The count of DOF i goes one place up, to next[i + 1], so that the running sum below
        // turns counts into starts. If a point begins at entry 10 and its entries belong to DOFs
        // 0, 1 and 0, the counts 2 and 1 give the starts 10 and 12 and the end 13.
        for (std::size_t k = ofRow[0]; k < ofRow[extendedRows]; ++k)
            ++next[dofOf[k] + 1];
        next[0] = static_cast<std::uint32_t>(ofRow[0]);
        for (std::size_t i = 0; i < n; ++i) {
            ofDOF[i] = next[i];
            next[i + 1] += next[i];
        }
        ofDOF[n] = next[n];
        for (int r = 0; r < extendedRows; ++r)
            for (std::size_t k = ofRow[r]; k < ofRow[r + 1]; ++k) {
                // From here on next[i] is no longer a start but the next free place of DOF i; the
                // starts themselves are already stored in ofDOF.
                const std::uint32_t place = next[dofOf[k]]++;
                kept.entries[place] = static_cast<std::uint32_t>(k);
                kept.rows[place] = static_cast<std::uint8_t>(r);
            }
    }
}

// Applies the tangent to one or more columns of n displacements, laid one after another, and
// writes the forces in the same layout. For each point it sums strain rows times stresses times
// area. A false return can come after forces has been zeroed or partly summed, so its contents
// count only when the result is true.
bool ShellElement::multiplyStiffnessExactly(std::span<const long double> displacements,
                                            std::span<long double> forces) const {
    const auto n = static_cast<std::size_t>(getNumDOF());
    // The DOF numbers are kept in bytes, so 256 is the most that fits. The test for 0 stands first
    // because n divides the size just after.
    if (n == 0 || n > std::numeric_limits<std::uint8_t>::max() + std::size_t{1} ||
        displacements.size() % n != 0 || forces.size() != displacements.size())
        return false;
    const ExactStrains* strains = exactStrains();
    if (strains == nullptr || strains->numDOF != n || strains->areas.size() != laws.size())
        return false;
    const auto finite = [](auto x) { return std::isfinite(x); };
    // Where every factor is finite, a term with a factor 0 adds 0 to a sum begun at +0, and
    // leaves it as it stands: the sums below leave such terms out, summing the others in the
    // same order. A unit displacement of a column of K moves one DOF, and each strain of a point
    // reads a few of the 24: of a column that moves fewer than half the DOFs, the strains are
    // summed of the entries of those alone, DOF by DOF; of a mode's, which moves most, row by row.
    const bool skipZeros = std::all_of(displacements.begin(), displacements.end(), finite) &&
                           std::isfinite(drillStiffness);
    std::fill(forces.begin(), forces.end(), 0.0L);
    const std::size_t numColumns = displacements.size() / n;
    // The DOFs that each column moves, `moved[movedOfColumn[c]]` on, found once for all points,
    // and kept of the columns that move few.
    std::vector<std::size_t> moved(skipZeros ? displacements.size() : 0),
        movedOfColumn(numColumns + 1, 0);
    std::vector<char> fewMoved(numColumns, 0);
    for (std::size_t c = 0, at = 0; skipZeros && c < numColumns; ++c) {
        std::size_t* const list = moved.data() + at;
        std::size_t count = 0;
        // Each DOF is written to the list, but count advances only past one that moves, so the
        // next overwrites a DOF at rest. Of 24 DOFs, a column that moves 11 is kept, as 22 < 24,
        // and one that moves 12 is not; its list is then overwritten by the next column's.
        for (std::size_t i = 0; i < n; ++i) {
            list[count] = i;
            count += classifyExtended(displacements[c * n + i]).zero ? 0 : 1;
        }
        fewMoved[c] = 2 * count < n ? 1 : 0;
        at += fewMoved[c] != 0 ? count : 0;
        movedOfColumn[c + 1] = at;
    }
    if (std::find(fewMoved.begin(), fewMoved.end(), 1) != fewMoved.end())
        indexStrainsByDOF();
    // Where a point's factors are not all finite, its strains are read whole, every entry.
    std::vector<ExtendedStrains> whole;
    // The tangent's entries that the stresses sum, column after column: a section's tangent
    // couples few of its deformations, and a unit displacement strains few of them. The points of
    // one section mostly share its tangent, which is gathered again only where its bits differ
    // from the last point's.
    constexpr std::size_t tangentSize = sectionOrder * sectionOrder;
    std::array<double, tangentSize> gatheredFrom;
    std::array<long double, tangentSize> tangent;
    std::array<int, tangentSize> tangentRow;
    std::array<int, sectionOrder + 1> tangentOfColumn{};
    bool gathered = false, gatheredFinite = false, gatheredSkipping = false;
    for (std::size_t point = 0; point < laws.size(); ++point) {
        const long double area = strains->areas[point];
        const Matrix& D = laws[point]->getSectionTangent();
        if (D.noRows() != sectionOrder || D.noCols() != sectionOrder)
            return false;
        // The flag gathered comes first, as gatheredFrom holds nothing before the first point.
        // Equal bits also mean that the earlier answer about finiteness still stands.
        const bool same = gathered && std::memcmp(D.data(), gatheredFrom.data(),
                                                  tangentSize * sizeof(double)) == 0;
        const bool finiteTangent = same ? gatheredFinite : std::all_of(D.begin(), D.end(), finite);
        // Zeros may be left out only if all other factors are finite: 0 times an infinity or a NaN
        // is a NaN, which has to reach the forces.
        const bool skips = skipZeros && strains->finite[point] && finiteTangent;
        // Formed at the first point that needs it, and then used for the later ones.
        if (!skips && whole.empty() && (!formExtendedStrains(whole) || whole.size() != laws.size()))
            return false;
        const long double* const rows = skips ? nullptr : whole[point].rows.data();
        if (!skips && whole[point].rows.size() != extendedRows * n)
            return false;
        // An unchanged tangent is gathered again when the skipping changes, since a list without
        // its zeros would lose the products of 0 and a strain that is not finite.
        if (!same || skips != gatheredSkipping) {
            int numEntries = 0;
            for (int c = 0; c < sectionOrder; ++c) {
                // If columns 0 and 1 each have entries in rows 0 and 1 alone, the starts of
                // columns 0, 1 and 2 are 0, 2 and 4.
                tangentOfColumn[c] = numEntries;
                for (int r = 0; r < sectionOrder; ++r)
                    if (!skips || D(r, c) != 0.0) {
                        tangent[numEntries] = D(r, c);
                        tangentRow[numEntries++] = r;
                    }
            }
            tangentOfColumn[sectionOrder] = numEntries;
            std::copy_n(D.data(), tangentSize, gatheredFrom.begin());
            gathered = true;
            gatheredFinite = finiteTangent;
            gatheredSkipping = skips;
        }
        const long double* const values = strains->values.data();
        const std::uint8_t* const dofOf = strains->dofs.data();
        const std::size_t* const ofRow = strains->rowStarts.data() + (extendedRows + 1) * point;
        const std::uint32_t* const entryOf = strains->entries.data();
        const std::uint8_t* const rowOf = strains->rows.data();
        for (std::size_t c = 0; c < numColumns; ++c) {
            const std::size_t first = c * n;
            const long double* const u = displacements.data() + first;
            // Each strain sums its terms DOF after DOF, those of the entries other than 0 alone.
            std::array<long double, extendedRows> strain{};
            if (skips && fewMoved[c] != 0)
                for (std::size_t m = movedOfColumn[c]; m < movedOfColumn[c + 1]; ++m) {
                    const std::size_t i = moved[m];
                    const std::size_t* const ofDOF = strains->dofStarts.data() + (n + 1) * point;
                    // A DOF has at most one entry in a row, and the moved DOFs are listed in
                    // ascending order, so each strain adds its terms in the same order as the sum
                    // row by row.
                    for (std::size_t k = ofDOF[i]; k < ofDOF[i + 1]; ++k)
                        strain[rowOf[k]] += values[entryOf[k]] * u[i];
                }
            else
                for (int r = 0; r < extendedRows; ++r)
                    if (skips)
                        for (std::size_t k = ofRow[r]; k < ofRow[r + 1]; ++k)
                            strain[r] += values[k] * u[dofOf[k]];
                    else
                        for (std::size_t i = 0; i < n; ++i)
                            strain[r] += rows[i * extendedRows + r] * u[i];
            // Each stress sums its terms in the order of the strains, as it would row by row.
            std::array<long double, extendedRows> stress{};
            for (int d = 0; d < sectionOrder; ++d) {
                const long double e = strain[d];
                if (skips && e == 0.0L)
                    continue;
                for (int k = tangentOfColumn[d]; k < tangentOfColumn[d + 1]; ++k)
                    stress[tangentRow[k]] += tangent[k] * e;
            }
            // The drilling strain stands last, at index 8. Its stress comes from the penalty alone
            // and is not coupled to the section's eight.
            stress[sectionOrder] = static_cast<long double>(drillStiffness) * strain[sectionOrder];
            // The moments do work on the curvatures reversed.
            for (int r = firstCurvature; r < firstCurvature + 3; ++r)
                stress[r] = -stress[r];
            // The forces are added to those of the earlier points, which is why they were zeroed
            // before the loop.
            long double* own = forces.data() + first;
            for (int r = 0; r < extendedRows; ++r) {
                const long double by = stress[r];
                if (!skips)
                    for (std::size_t i = 0; i < n; ++i)
                        own[i] += rows[i * extendedRows + r] * by * area;
                else if (by != 0.0L)
                    for (std::size_t k = ofRow[r]; k < ofRow[r + 1]; ++k)
                        own[dofOf[k]] += values[k] * by * area;
            }
        }
    }
    return true;
}

// Adds a point's consistent mass to the translations of each pair of nodes; the rotations get no
// inertia. For nodes 1 and 2 with shape functions 0.5 and 0.25 and a point mass of 8, M(6, 12),
// M(7, 13) and M(8, 14) each gain 1.
void ShellElement::addPointMass(int point, std::span<const double> N, double area,
                                Matrix& M) const {
    const double mass = densityAt(point) * area;
    for (int a = 0; a < getNumExternalNodes(); ++a)
        for (int b = 0; b < getNumExternalNodes(); ++b)
            for (int k = 0; k < 3; ++k)
                M(dofPerNode * a + k, dofPerNode * b + k) += N[a] * N[b] * mass;
}

// Forces are those of the whole element, while stresses and strains are listed point by point. The
// identifiers given here are the ones that getResponse switches on, so a new one needs a case
// there. A word that is not known gives null.
std::unique_ptr<Response> ShellElement::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    const auto atPoints = [&](ResponseID id, Labels labels) {
        return describePoints(description, output, "SectionForceDeformation", labels).vector(id);
    };

    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.numberedColumns("P", getNumDOF()).vector(Forces);
    if (word == "stresses")
        return atPoints(Stresses, {"p11", "p22", "p1212", "m11", "m22", "m12", "q1", "q2"});
    if (word == "strains")
        return atPoints(Strains, {"eps11", "eps22", "gamma12", "theta11", "theta22", "theta33",
                                  "gamma13", "gamma23"});
    if (!isOneOf(word, "material", "Material"))
        return nullptr;
    if (words.size() < 2)
        report(getClassType(), "::setResponse() - need to specify more data\n");
    return setPointResponse(wordsAfter(words, 1), output);
}

int ShellElement::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Stresses: return collect(&SectionForceDeformation::getStressResultant, info);
    case Strains: return collect(&SectionForceDeformation::getSectionDeformation, info);
    default: return -1;
    }
}

int ShellElement::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return renderer.drawPolygon(
        displayedPositions(displayMode, fact),
        componentAtPoints(&SectionForceDeformation::getStressResultant, displayMode));
}

void ShellElement::printElementRecord(VLM_Stream& stream) const {
    const int tag = getTag();
    stream << "EL_" << getClassType() << "\t" << tag << "\t" << tag << "\t1";
    for (const int nodeTag : externalNodes)
        stream << "\t" << nodeTag;
    stream << "\t0.00\nPROP_3D\t" << tag << "\t" << tag << "\t1\t-1\tSHELL\t1.0\n";
}

void ShellElement::printStressRecords(VLM_Stream& stream, int counter) const {
    // The resultants begin with three membrane forces and three moments; the two transverse shears
    // after them are not written.
    constexpr int numForcesAndMoments = 6;
    for (int point = 0; point < numPoints(); ++point) {
        stream << "STRESS\t" << getTag() << "\t" << counter << "\t" << point << "\tTOP";
        const Vector& resultants = laws[point]->getStressResultant();
        for (int k = 0; k < numForcesAndMoments; ++k)
            stream << "\t" << resultants(k);
        stream << "\n";
    }
}

// The flag selects the format: -1 writes the element's record, and lower values write stress
// records numbered -1 - flag, so that -2 gives 1 and -5 gives 4. From 0 up it prints a
// description, in which the first point's section stands for all.
void ShellElement::Print(VLM_Stream& stream, int flag) {
    if (flag == -1) {
        printElementRecord(stream);
    } else if (flag < -1) {
        printStressRecords(stream, -1 - flag);
    } else {
        stream << "\n" << title() << "\nElement Number: " << getTag() << "\n";
        for (int a = 0; a < getNumExternalNodes(); ++a)
            stream << "Node " << a + 1 << " : " << externalNodes(a) << "\n";
        stream << "Material Information : \n ";
        laws[0]->Print(stream, flag);
        stream << "\n";
    }
}

// The order of the steps is part of the format, and both ends must keep to it: the ID, the values,
// the laws and, if there is one, the initial stiffness.
int ShellElement::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, tagField(), externalNodes); result < 0)
        return failure(io).of("ID", result);
    // Passed by reference with the values, so that on receiving it can take the sender's answer in
    // place of this element's own.
    bool hasInitialStiffness = initialStiffness.has_value();
    if (const int result = transferValues(io, hasInitialStiffness); result < 0)
        return failure(io).of("Vector", result);
    if (const int result = transferLaws(io, keys); result < 0)
        return result;

    // It cannot be formed again: it has the axes and the section tangents of its first request.
    if (!hasInitialStiffness) {
        // Drops a stiffness held from before, which would not belong to the state just received.
        initialStiffness.reset();
        return 0;
    }
    const int numDOF = dofPerNode * getNumExternalNodes();
    // Gives a receiver a matrix of the right size to fill, 24 by 24 for four nodes; a sender has
    // its own already.
    if (!initialStiffness)
        initialStiffness.emplace(numDOF, numDOF);
    const int result = io.matrix(getDbTag(), *initialStiffness);
    return result < 0 ? failure(io).of("Matrix", result) : 0;
}

} // namespace velmora

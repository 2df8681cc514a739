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
#include <cmath>
#include <numeric>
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
    for (auto& law : laws) {
        law = section.getCopy();
        if (!suits(law.get()))
            fatalError(getClassType(),
                       "::constructor - failed to get a material of type: ShellSection\n");
    }
}

void ShellElement::takeDrillStiffness() {
    if (drillStiffness != 0)
        return;
    const Vec3 membraneModuli = symmetricEigenvalues3x3(laws[0]->getInitialTangent());
    drillStiffness = *std::min_element(membraneModuli.begin(), membraneModuli.end());
}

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

ShellBasis ShellElement::undeformedBasis() const {
    std::array<Vec3, numCorners> corners;
    for (int a = 0; a < numCorners; ++a)
        corners[a] = Vec3::leading(node(a).getCrds());
    return ShellBasis(corners);
}

ShellBasis ShellElement::trialBasis() const {
    std::array<Vec3, numCorners> corners;
    for (int a = 0; a < numCorners; ++a)
        corners[a] = Vec3::leading(node(a).getCrds()) + Vec3::leading(node(a).getTrialDisp());
    return ShellBasis(corners);
}

std::array<ExtendedPoint, ShellElement::numCorners> ShellElement::extendedCorners() const {
    std::array<ExtendedPoint, numCorners> corners;
    for (int a = 0; a < numCorners; ++a)
        corners[a] = view<3>(node(a).getCrds()).cast<long double>();
    return corners;
}

bool ShellElement::multiplyStiffnessExactly(std::span<const long double> displacements,
                                            std::span<long double> forces) const {
    const auto n = static_cast<std::size_t>(getNumDOF());
    std::vector<ExtendedStrains> points;
    if (n == 0 || displacements.size() % n != 0 || forces.size() != displacements.size() ||
        !formExtendedStrains(points) || points.size() != laws.size())
        return false;
    const auto finite = [](auto x) { return std::isfinite(x); };
    // Where every factor is finite, a term with a factor 0 adds 0 to a sum begun at +0, and
    // leaves it as it stands: the sums below leave such terms out, summing the others in the
    // same order. A unit displacement of a column of K moves one DOF, and each strain of a point
    // reads a few of the 24.
    const bool skipZeros = std::all_of(displacements.begin(), displacements.end(), finite) &&
                           std::isfinite(drillStiffness);
    std::fill(forces.begin(), forces.end(), 0.0L);
    // The DOFs that each column moves, `moved[movedOfColumn[c]]` on, found once for all points.
    const std::size_t numColumns = displacements.size() / n;
    std::vector<std::size_t> moved, movedOfColumn(numColumns + 1, 0);
    moved.reserve(displacements.size());
    for (std::size_t c = 0; c < numColumns; ++c) {
        movedOfColumn[c] = moved.size();
        for (std::size_t i = 0; i < n; ++i)
            if (!skipZeros || displacements[c * n + i] != 0.0L)
                moved.push_back(i);
    }
    movedOfColumn[numColumns] = moved.size();
    std::vector<std::size_t> every(n);
    std::iota(every.begin(), every.end(), std::size_t{0});
    // The entries of each strain's row that it reads, row after row.
    std::vector<std::size_t> readDOF;
    std::vector<long double> readValue;
    readDOF.reserve(extendedRows * n);
    readValue.reserve(extendedRows * n);
    std::array<std::size_t, extendedRows + 1> readOfRow{};
    for (std::size_t point = 0; point < points.size(); ++point) {
        const auto& [rows, area] = points[point];
        if (rows.size() != extendedRows * n)
            return false;
        const Matrix& D = laws[point]->getSectionTangent();
        if (D.noRows() != sectionOrder || D.noCols() != sectionOrder)
            return false;
        const bool skips = skipZeros && std::isfinite(area) &&
                           std::all_of(rows.begin(), rows.end(), finite) &&
                           std::all_of(D.begin(), D.end(), finite);
        // The tangent's entries that a stress sums, row after row: a section's tangent couples
        // few of its deformations.
        std::array<long double, sectionOrder * sectionOrder> tangent;
        std::array<int, sectionOrder * sectionOrder> tangentColumn;
        std::array<int, sectionOrder + 1> tangentOfRow{};
        int numEntries = 0;
        for (int r = 0; r < sectionOrder; ++r) {
            tangentOfRow[r] = numEntries;
            for (int c = 0; c < sectionOrder; ++c)
                if (!skips || D(r, c) != 0.0) {
                    tangent[numEntries] = D(r, c);
                    tangentColumn[numEntries++] = c;
                }
        }
        tangentOfRow[sectionOrder] = numEntries;
        readDOF.clear();
        readValue.clear();
        for (int r = 0; r < extendedRows; ++r) {
            readOfRow[r] = readDOF.size();
            for (std::size_t i = 0; i < n; ++i)
                if (!skips || rows[i * extendedRows + r] != 0.0L) {
                    readDOF.push_back(i);
                    readValue.push_back(rows[i * extendedRows + r]);
                }
        }
        readOfRow[extendedRows] = readDOF.size();
        for (std::size_t c = 0; c < numColumns; ++c) {
            const std::size_t first = c * n;
            const std::span<const std::size_t> dofs =
                skips ? std::span<const std::size_t>(moved).subspan(
                            movedOfColumn[c], movedOfColumn[c + 1] - movedOfColumn[c])
                      : std::span<const std::size_t>(every);
            std::array<long double, extendedRows> strain{};
            for (const std::size_t i : dofs) {
                const long double u = displacements[first + i];
                for (int r = 0; r < extendedRows; ++r)
                    strain[r] += rows[i * extendedRows + r] * u;
            }
            std::array<long double, extendedRows> stress{};
            for (int r = 0; r < sectionOrder; ++r)
                for (int k = tangentOfRow[r]; k < tangentOfRow[r + 1]; ++k)
                    stress[r] += tangent[k] * strain[tangentColumn[k]];
            stress[sectionOrder] = static_cast<long double>(drillStiffness) * strain[sectionOrder];
            // The moments do work on the curvatures reversed.
            for (int r = firstCurvature; r < firstCurvature + 3; ++r)
                stress[r] = -stress[r];
            long double* own = forces.data() + first;
            for (int r = 0; r < extendedRows; ++r) {
                if (skips && stress[r] == 0.0L)
                    continue;
                const long double by = stress[r];
                for (std::size_t k = readOfRow[r]; k < readOfRow[r + 1]; ++k)
                    own[readDOF[k]] += readValue[k] * by * area;
            }
        }
    }
    return true;
}

void ShellElement::addPointMass(int point, std::span<const double> N, double area,
                                Matrix& M) const {
    const double mass = densityAt(point) * area;
    for (int a = 0; a < getNumExternalNodes(); ++a)
        for (int b = 0; b < getNumExternalNodes(); ++b)
            for (int k = 0; k < 3; ++k)
                M(dofPerNode * a + k, dofPerNode * b + k) += N[a] * N[b] * mass;
}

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
    constexpr int numForcesAndMoments = 6;
    for (int point = 0; point < numPoints(); ++point) {
        stream << "STRESS\t" << getTag() << "\t" << counter << "\t" << point << "\tTOP";
        const Vector& resultants = laws[point]->getStressResultant();
        for (int k = 0; k < numForcesAndMoments; ++k)
            stream << "\t" << resultants(k);
        stream << "\n";
    }
}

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

int ShellElement::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, tagField(), externalNodes); result < 0)
        return failure(io).of("ID", result);
    bool hasInitialStiffness = initialStiffness.has_value();
    if (const int result = transferValues(io, hasInitialStiffness); result < 0)
        return failure(io).of("Vector", result);
    if (const int result = transferLaws(io, keys); result < 0)
        return result;

    // It cannot be formed again: it has the axes and the section tangents of its first request.
    if (!hasInitialStiffness) {
        initialStiffness.reset();
        return 0;
    }
    const int numDOF = dofPerNode * getNumExternalNodes();
    if (!initialStiffness)
        initialStiffness.emplace(numDOF, numDOF);
    const int result = io.matrix(getDbTag(), *initialStiffness);
    return result < 0 ? failure(io).of("Matrix", result) : 0;
}

} // namespace velmora

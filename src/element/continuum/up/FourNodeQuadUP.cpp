/*
 * Builds the four-node u-p quad and its B-bar variant, and routes their responses, parameters and
 * records. Both share one protected constructor and differ in the kinematics passed to it; the
 * variant's is defined here, because its materials take three strains but answer with four
 * stresses. It splits the work accordingly: three strains go out to each material, then all four
 * stresses and a tangent of four rows and three columns come back into force and stiffness. The
 * variant's constructor must therefore switch its materials to full-size results before it checks
 * them.
 */
#include "element/continuum/up/FourNodeQuadUP.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/Isoparametric.h"
#include "element/continuum/up/MeanDilatationFluid.h"
#include "material/Members.h"

namespace velmora {

namespace {

/// The plane B-bar element of a u-p quad: its materials take the strains xx, yy, xy and answer
/// with the stress and tangent of xx, yy, zz, xy, in which the strain zz is that of the B-bar
/// operator.
class PlaneStrainMeanDilatation final : public MeanDilatationFluid<Quad4, quadrature::gauss2x2> {
public:
    // The operator itself has four rows, xx, yy, zz, xy; this counts those that reach the
    // materials.
    static constexpr int materialOrder = 3;
    /// The strains, of the operator's, that the materials are given.
    static constexpr int given[materialOrder] = {0, 1, 3};

    int strainOrder() const override { return materialOrder; }

    // Takes the nodal displacements once, then forms the operator's four strains at each point and
    // hands over three. The materials' return codes are summed, so the result is zero when each
    // returns zero.
    int setTrialStrains(Nodes nodes, Materials materials) override {
        const FixedVector<size> u = displacements(nodes);
        int result = 0;
        for (int p = 0; p < numPoints; ++p) {
            const FixedVector<order> strain = strainOperator.at(p, points[p]).lazyProduct(u);
            planeStrain(0) = strain(0);
            planeStrain(1) = strain(1);
            // The shear is row 3 of the operator but entry 2 of the material's strain. Row 2, the
            // strain zz, is left out here and acts only through the stress zz in the internal
            // force.
            planeStrain(2) = strain(3);
            result += materials[p]->setTrialStrain(planeStrain);
        }
        return result;
    }

    // All four stresses do work on the operator's strains. The stress zz counts although the
    // section is in plane strain, because the B-bar operator spreads the mean volume change over
    // zz too. The sum is gathered in element order and then added to P through dof, which leaves
    // room for the pressure DOFs between the displacements.
    void addInternalForce(Materials materials, Vector& P) const override {
        FixedVector<size> force = FixedVector<size>::Zero();
        for (int p = 0; p < numPoints; ++p) {
            const FixedVector<order> stress = view<order>(materials[p]->getStress());
            force += strainOperator.at(p, points[p]).transpose().lazyProduct(stress) * volume(p);
        }
        for (int i = 0; i < size; ++i)
            P(dof(i)) += force(i);
    }

    /// The stress xx, yy, zz, xy answers the strains xx, yy, xy that the materials are given, so
    /// the tangent is ∫ B̄ᵀ D B̄₃ dV, with D of those rows and columns and B̄₃ of those rows.
    void addStiffness(Materials materials, TangentOf tangentOf, Matrix& K) const override {
        FixedMatrix<size> stiffness = FixedMatrix<size>::Zero();
        for (int p = 0; p < numPoints; ++p) {
            const Matrix& tangent = tangentOf(*materials[p]);
            FixedMatrix<order, materialOrder> D;
            // Column j of D is column given[j] of the tangent: for j = 2 the shear column 3 is
            // read, and the zz column 2 is skipped. All four rows are kept, since each gives a
            // stress.
            for (int i = 0; i < order; ++i)
                for (int j = 0; j < materialOrder; ++j)
                    D(i, j) = tangent(i, given[j]);
            const FixedMatrix<order, size> B = strainOperator.at(p, points[p]);
            FixedMatrix<materialOrder, size> givenRows;
            for (int j = 0; j < materialOrder; ++j)
                givenRows.row(j) = B.row(given[j]);
            // The left factor has four rows and the right one three, so the product need not be
            // symmetric even where the material's own tangent is.
            stiffness += B.transpose() * D * givenRows * volume(p);
        }
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i)
                K(dof(i), dof(j)) += stiffness(i, j);
    }

protected:
    /// D with the columns of the strains given and none for zz: its Bᵀ D B is the tangent's.
    FixedMatrix<order> pointTangent(Materials materials, TangentOf tangentOf,
                                    int p) const override {
        const Matrix& tangent = tangentOf(*materials[p]);
        // Column 2 stays zero, so a product with the full operator drops the strain zz and gives
        // the same matrix as addStiffness.
        FixedMatrix<order> D = FixedMatrix<order>::Zero();
        for (int i = 0; i < order; ++i)
            for (int j = 0; j < materialOrder; ++j)
                D(i, given[j]) = tangent(i, given[j]);
        return D;
    }

private:
    // A buffer that setTrialStrains refills for each point, so its content means nothing between
    // calls.
    Vector planeStrain = Vector(materialOrder);
};

/// The parameter that asks a multi-yield soil in plane strain for its results in full.
constexpr int fullSizeParameter = 20;

} // namespace

// The rho in the plane parameters is the fluid's. The base is given 0 in its place, so that the
// value is not taken for a density of the element.
FourNodeQuadUP::FourNodeQuadUP(int tag, int classTag, const NodeTags& nodeTags,
                               std::unique_ptr<Kinematics> geometry,
                               const PlaneParameters& parameters, const PoreFluid& fluid)
    : PoreFluidQuad(
          fluid, tag, classTag, nodeTags, std::move(geometry),
          PlaneParameters{parameters.thickness, parameters.pressure, 0, parameters.bodyForce},
          Mass::Consistent) {
    // Replaces whatever density came with the fluid argument; this-> is needed because the
    // argument hides the member.
    this->fluid.rho = parameters.rho;
}

FourNodeQuadUP::FourNodeQuadUP()
    : FourNodeQuadUP(0, classTag, {},
                     std::make_unique<Isoparametric<Quad4, quadrature::gauss2x2>>(), {}, {}) {}

FourNodeQuadUP::FourNodeQuadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                               std::string_view type, const PlaneParameters& parameters,
                               const PoreFluid& fluid)
    : FourNodeQuadUP(tag, classTag, nodeTags,
                     std::make_unique<Isoparametric<Quad4, quadrature::gauss2x2>>(), parameters,
                     fluid) {
    if (!(fluid.bulk > 0))
        fatalError("FourNodeQuadUP::FourNodeQuadUP -- the fluid bulk modulus must be positive\n");
    if (!copyMaterial(material, type))
        fatalError("FourNodeQuadUP::FourNodeQuadUP -- failed to get a copy of material model\n");
}

BBarFourNodeQuadUP::BBarFourNodeQuadUP()
    : FourNodeQuadUP(0, classTag, {}, std::make_unique<PlaneStrainMeanDilatation>(), {}, {}) {}

BBarFourNodeQuadUP::BBarFourNodeQuadUP(int tag, const NodeTags& nodeTags,
                                       const NDMaterial& material, std::string_view type,
                                       const PlaneParameters& parameters, const PoreFluid& fluid)
    : FourNodeQuadUP(tag, classTag, nodeTags, std::make_unique<PlaneStrainMeanDilatation>(),
                     parameters, fluid) {
    if (!(fluid.bulk > 0))
        fatalError("BBarFourNodeQuadUP::BBarFourNodeQuadUP -- the fluid bulk modulus must be "
                   "positive\n");
    // The copies are made here and not by copyMaterial, because each must be switched to full size
    // before its results are measured.
    for (auto& law : laws) {
        law = material.getCopy(type);
        if (!law)
            fatalError("BBarFourNodeQuadUP::BBarFourNodeQuadUP -- failed to get a copy of material "
                       "model\n");
        Information none;
        law->updateParameter(fullSizeParameter, none);
        // Its strains are three; its stress and tangent must have the component zz too.
        constexpr int components = 4;
        // addStiffness reads the tangent up to row 3 and column 3, and the force reads four
        // stresses, so anything smaller would be read out of bounds. The initial tangent is held
        // to the same size as the current one. The test of suits comes first and stops the others
        // when it fails.
        const bool full = suits(law.get()) && law->getStress().Size() >= components &&
                          law->getTangent().noRows() >= components &&
                          law->getTangent().noCols() >= components &&
                          law->getInitialTangent().noRows() >= components &&
                          law->getInitialTangent().noCols() >= components;
        if (!full)
            fatalError("BBarFourNodeQuadUP::BBarFourNodeQuadUP -- the material's ", type,
                       " copy gives no stress xx, yy, zz, xy\n");
    }
}

std::unique_ptr<Response> FourNodeQuadUP::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    ElementOutput description(*this, output);
    if (isOneOf(word, "material", "integrPoint"))
        return setPointResponse(wordsAfter(words, 1), output);
    // Each node has two forces and then its pressure term, so four nodes make twelve columns.
    if (isOneOf(word, "force", "forces"))
        return description.nodalColumns({"P1", "P2", "Pp"}).vector(Forces, getNumDOF());
    if (isOneOf(word, "stiff", "stiffness"))
        return description.matrix(Stiffness, getNumDOF(), getNumDOF());
    return nullptr;
}

int FourNodeQuadUP::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Stiffness: return info.setMatrix(getTangentStiff());
    default: return -1;
    }
}

void FourNodeQuadUP::Print(VLM_Stream& stream, int flag) {
    printQuad(stream, flag, getPressure());
}

int FourNodeQuadUP::transfer(Transfer& io) {
    // The span refers to the values held by the kinematics, so that a receiving transfer can fill
    // them in place.
    const std::span<double> rest = kinematics->restingDisplacements();
    const int result = transferPlane(io, 0, fluid.rho, fluid.bulk, fluid.permeability[0],
                                     fluid.permeability[1], rest);
    // A received element counts as joined, since its resting displacements came with the record. A
    // failed transfer leaves the flag alone.
    if (io.receiving() && result >= 0)
        joined = true;
    return result;
}

int BBarFourNodeQuadUP::updateParameter(int parameterID, Information& info) {
    // With four points, 205 sets parameter 5 of the second material, laws[1], and 500 goes to the
    // base because there is no point 5. The lower bound matters: 20 / 100 is 0 and would index
    // laws[-1].
    if (const int point = parameterID / 100; parameterID >= 100 && point <= numPoints())
        return laws[point - 1]->updateParameter(parameterID % 100, info);
    return FourNodeQuadUP::updateParameter(parameterID, info);
}

} // namespace velmora

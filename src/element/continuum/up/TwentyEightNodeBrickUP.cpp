#include "element/continuum/up/TwentyEightNodeBrickUP.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/Isoparametric.h"
#include "material/Members.h"

#include <string>

namespace velmora {

namespace {

constexpr int numCorners = 8;

/// The twenty-node brick with the trilinear pressure of its corners, whose terms take the
/// 2 x 2 x 2 rule: the pressure maps with the corners alone, its coupling with all twenty nodes.
class TwentyEightKinematics final : public Isoparametric<Hex20, quadrature::gauss3x3x3ByNodes> {
public:
    bool measure(Nodes nodes, double thickness) override {
        if (!Isoparametric::measure(nodes, thickness))
            return false;
        const NodalCoordinates<Hex8> corners = x.leftCols<numCorners>();
        for (int g = 0; g < numCorners; ++g) {
            pressurePoints[g] = MappedPoint<Hex8>(corners, quadrature::gauss2x2x2[g]);
            couplingPoints[g] = MappedPoint<Hex20>(x, quadrature::gauss2x2x2[g]);
            regular = regular && pressurePoints[g].isRegular() && couplingPoints[g].isRegular();
        }
        return regular;
    }

    int numPressurePoints() const override { return numCorners; }
    double pressureVolume(int point) const override { return pressurePoints[point].volume; }
    std::span<const double> pressureShapeValues(int point) const override {
        return {pressurePoints[point].N.data(), numCorners};
    }
    std::span<const double> flowGradients(int point) const override {
        return {pressurePoints[point].dN.data(), 3 * numCorners};
    }
    std::span<const double> couplingGradients(int point) const override {
        return {couplingPoints[point].dN.data(), size};
    }
    double couplingVolume(int point) const override { return couplingPoints[point].volume; }

private:
    std::array<MappedPoint<Hex8>, numCorners> pressurePoints;
    std::array<MappedPoint<Hex20>, numCorners> couplingPoints;
};

} // namespace

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP(int tag, const NodeTags& nodeTags,
                                               const PoreFluid& fluid, const Vec3& bodyForce)
    : PoreFluidElement(fluid, tag, classTag, nodeTags, std::make_unique<TwentyEightKinematics>(),
                       Mass::Consistent, bodyForce) {}

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP() : TwentyEightNodeBrickUP(0, {}, {}, {}) {}

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP(int tag, const NodeTags& nodeTags,
                                               const NDMaterial& material, const PoreFluid& fluid,
                                               const Vec3& bodyForce)
    : TwentyEightNodeBrickUP(tag, nodeTags, fluid, bodyForce) {
    if (!(fluid.bulk > 0))
        fatalError("TwentyEightNodeBrickUP::constructor - the fluid bulk modulus must be "
                   "positive\n");
    if (!copyMaterial(material, "ThreeDimensional"))
        fatalError("TwentyEightNodeBrickUP::constructor - failed to get a material of type: "
                   "ThreeDimensional\n");
}

int TwentyEightNodeBrickUP::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    if (type != ElementalLoad::Type::BrickSelfWeight)
        return fail(-1, "TwentyEightNodeBrickUP::addLoad - load type unknown for ele with tag: ",
                    getTag(), "\n");
    addSelfWeight({loadFactor, loadFactor, loadFactor});
    return 0;
}

std::unique_ptr<Response> TwentyEightNodeBrickUP::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "material", "integrPoint", "stresses"))
        return ContinuumElement::setResponse(words, output);
    ElementOutput description(*this, output, "Twenty_Eight_Node_BrickUP");
    const int size = getNumDOF();
    if (isOneOf(word, "force", "forces")) {
        for (int a = 0; a < getNumExternalNodes(); ++a) {
            const std::string node = std::to_string(a + 1);
            description.column("P1_" + node).column("P2_" + node).column("P3_" + node);
            if (a < numCorners)
                description.column("Pp_" + node);
        }
        return description.vector(Forces);
    }
    if (isOneOf(word, "stiff", "stiffness"))
        return description.matrix(Stiffness, size, size);
    if (word == "mass")
        return description.matrix(Mass, size, size);
    if (word == "damp")
        return description.matrix(Damping, size, size);
    return nullptr;
}

int TwentyEightNodeBrickUP::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Stiffness: return info.setMatrix(getTangentStiff());
    case Mass: return info.setMatrix(getMass());
    case Damping: return info.setMatrix(getDamp());
    default: return ContinuumElement::getResponse(responseID, info);
    }
}

int TwentyEightNodeBrickUP::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "hPerm")
        return parameter.addObject(HorizontalPermeability, *this);
    if (word == "vPerm")
        return parameter.addObject(VerticalPermeability, *this);
    return ContinuumElement::setParameter(words, parameter);
}

int TwentyEightNodeBrickUP::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case HorizontalPermeability: fluid.permeability[0] = info.doubleValue; return 0;
    case VerticalPermeability:
        fluid.permeability[1] = fluid.permeability[2] = info.doubleValue;
        return 0;
    default: return ContinuumElement::updateParameter(parameterID, info);
    }
}

void TwentyEightNodeBrickUP::Print(VLM_Stream& stream, int flag) {
    if (flag == postProcessingFlag) {
        stream << "#20_8_BrickUP\n";
        for (const Node* each : getNodePtrs()) {
            stream << "#NODE";
            for (const Vector* values : {&each->getCrds(), &each->getDisp()})
                for (int k = 0; k < 3; ++k)
                    stream << " " << (*values)(k);
            stream << "\n";
        }
        printAverages(stream);
        return;
    }
    stream << "\n"
           << "20-8 Noded TwentyEightNodeBrickUP \n"
           << "Element Number: " << getTag() << "\n";
    for (int a = 0; a < getNumExternalNodes(); ++a)
        stream << "Node " << a + 1 << " : " << externalNodes(a) << "\n";
    stream << "Material Information : \n ";
    laws[0]->Print(stream, flag);
    stream << "\n";
}

/// The record of its kind: the fluid, the body force and the Rayleigh factors, then the keys of
/// the laws and the node tags.
int TwentyEightNodeBrickUP::transfer(Transfer& io) {
    if (const int result = io.vector(getDbTag(), tagField(), fluid.rho, bodyForceFields(), rayleigh,
                                     fluid.bulk, fluid.permeability);
        result < 0)
        return io.sending() ? failure(io).of("Vector", result)
                            : fail(result, "WARNING TwentyEightNodeBrickUP::recvSelf() - failed to "
                                           "receive Vector\n");
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, externalNodes); result < 0)
        return failure(io).of("ID", result);
    return transferLaws(io, keys);
}

} // namespace velmora

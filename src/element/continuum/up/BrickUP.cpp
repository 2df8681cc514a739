#include "element/continuum/up/BrickUP.h"
#include "element/continuum/up/MeanDilatationFluid.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/BrickShapes.h"
#include "element/continuum/Isoparametric.h"
#include "material/Members.h"

namespace velmora {

BrickUP::BrickUP(int tag, int classTag, const NodeTags& nodeTags,
                 std::unique_ptr<Kinematics> geometry, const PoreFluid& fluid,
                 const Vec3& bodyForce)
    : PoreFluidElement(fluid, tag, classTag, nodeTags, std::move(geometry), Mass::Consistent,
                       bodyForce) {}

BrickUP::BrickUP()
    : BrickUP(0, classTag, {}, std::make_unique<Isoparametric<Hex8, quadrature::gauss2x2x2>>(), {},
              {}) {}

BrickUP::BrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                 const PoreFluid& fluid, const Vec3& bodyForce)
    : BrickUP(tag, classTag, nodeTags,
              std::make_unique<Isoparametric<Hex8, quadrature::gauss2x2x2>>(), fluid, bodyForce) {
    takeMaterial(material);
}

void BrickUP::takeMaterial(const NDMaterial& material) {
    if (!(fluid.bulk > 0))
        fatalError(getClassType(), "::constructor - the fluid bulk modulus must be positive\n");
    if (!copyMaterial(material, "ThreeDimensional"))
        fatalError(getClassType(),
                   "::constructor - failed to get a material of type: ThreeDimensional\n");
}

int BrickUP::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    if (type != ElementalLoad::Type::BrickSelfWeight)
        return fail(-1, getClassType(),
                    "::addLoad - load type unknown for ele with tag: ", getTag(), "\n");
    addSelfWeight({loadFactor, loadFactor, loadFactor});
    return 0;
}

std::unique_ptr<Response> BrickUP::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "material", "integrPoint", "stresses"))
        return ContinuumElement::setResponse(words, output);
    ElementOutput description(*this, output);
    const int size = getNumDOF();
    if (isOneOf(word, "force", "forces"))
        return description.nodalColumns({"P1", "P2", "P3", "Pp"}).vector(Forces, size);
    if (isOneOf(word, "stiff", "stiffness"))
        return description.matrix(Stiffness, size, size);
    if (word == "mass")
        return description.matrix(Mass, size, size);
    if (word == "damp")
        return description.matrix(Damping, size, size);
    return nullptr;
}

int BrickUP::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Stiffness: return info.setMatrix(getTangentStiff());
    case Mass: return info.setMatrix(getMass());
    case Damping: return info.setMatrix(getDamp());
    default: return ContinuumElement::getResponse(responseID, info);
    }
}

int BrickUP::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "hPerm")
        return parameter.addObject(HorizontalPermeability, *this);
    if (word == "vPerm")
        return parameter.addObject(VerticalPermeability, *this);
    return ContinuumElement::setParameter(words, parameter);
}

int BrickUP::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case HorizontalPermeability: fluid.permeability[0] = info.doubleValue; return 0;
    case VerticalPermeability:
        fluid.permeability[1] = fluid.permeability[2] = info.doubleValue;
        return 0;
    default: return ContinuumElement::updateParameter(parameterID, info);
    }
}

int BrickUP::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    const bool lacksMode = displayMode < 0 && (!node(0).hasEigenvectors() ||
                                               displayMode < -node(0).getEigenvectors().noCols());
    const Matrix positions = displayedPositions(displayMode, fact);
    Vector atNodes(Hex8::numNodes);
    if (displayMode == 1 || displayMode == 2) {
        const Vector atPoints = componentAtPoints(&NDMaterial::getStress, displayMode);
        for (int a = 0; a < atNodes.Size(); ++a)
            atNodes(a) = atPoints(pointInCorner(a));
    } else if (!lacksMode) {
        atNodes += 1.0;
    }
    int result = 0;
    for (const auto& face : brickFaces) {
        Matrix corners(4, 3);
        Vector values(4);
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 3; ++k)
                corners(i, k) = positions(face[i], k);
            values(i) = atNodes(face[i]);
        }
        result += renderer.drawPolygon(corners, values, 0, 0);
    }
    return result;
}

void BrickUP::Print(VLM_Stream& stream, int flag) {
    if (flag == postProcessingFlag) {
        stream << "#Brick\n";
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
           << "Eight Node " << getClassType() << " \n"
           << "Element Number: " << getTag() << "\n";
    for (int a = 0; a < getNumExternalNodes(); ++a)
        stream << "Node " << a + 1 << " : " << externalNodes(a) << "\n";
    stream << "Material Information : \n ";
    laws[0]->Print(stream, flag);
    stream << "\n";
}

int BrickUP::transfer(Transfer& io) {
    if (const int result = io.vector(getDbTag(), tagField(), fluid.rho, bodyForceFields(), rayleigh,
                                     fluid.bulk, fluid.permeability);
        result < 0)
        return io.sending() ? failure(io).of("Vector", result)
                            : fail(result, "WARNING FourNodeQuadUP::recvSelf() - failed to "
                                           "receive Vector\n");
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, externalNodes); result < 0)
        return failure(io).of("ID", result);
    return transferLaws(io, keys);
}

BBarBrickUP::BBarBrickUP()
    : BrickUP(0, classTag, {},
              std::make_unique<MeanDilatationFluid<Hex8, quadrature::gauss2x2x2>>(), {}, {}) {}

BBarBrickUP::BBarBrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                         const PoreFluid& fluid, const Vec3& bodyForce)
    : BrickUP(tag, classTag, nodeTags,
              std::make_unique<MeanDilatationFluid<Hex8, quadrature::gauss2x2x2>>(), fluid,
              bodyForce) {
    takeMaterial(material);
}

} // namespace velmora

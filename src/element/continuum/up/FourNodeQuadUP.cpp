#include "element/continuum/up/FourNodeQuadUP.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/Isoparametric.h"
#include "material/Members.h"

namespace velmora {

FourNodeQuadUP::FourNodeQuadUP(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters,
                               const PoreFluid& fluid)
    : PoreFluidElement(
          fluid, tag, classTag, nodeTags,
          std::make_unique<Isoparametric<Quad4, quadrature::gauss2x2>>(),
          PlaneParameters{parameters.thickness, parameters.pressure, 0, parameters.bodyForce},
          Mass::Consistent) {
    this->fluid.rho = parameters.rho;
}

FourNodeQuadUP::FourNodeQuadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                               std::string_view type, const PlaneParameters& parameters,
                               const PoreFluid& fluid)
    : FourNodeQuadUP(tag, nodeTags, parameters, fluid) {
    if (!(fluid.bulk > 0))
        fatalError("FourNodeQuadUP::FourNodeQuadUP -- the fluid bulk modulus must be positive\n");
    if (!copyMaterial(material, type))
        fatalError("FourNodeQuadUP::FourNodeQuadUP -- failed to get a copy of material model\n");
}

int FourNodeQuadUP::connect() {
    if (const int result = PlaneElement::connect(); result < 0)
        return result;
    joinNodes();
    return 0;
}

std::unique_ptr<Response> FourNodeQuadUP::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    ElementOutput description(*this, output);
    if (isOneOf(word, "material", "integrPoint"))
        return setPointResponse(wordsAfter(words, 1), output);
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

int FourNodeQuadUP::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "rho")
        return parameter.addObject(FluidDensity, *this);
    if (word == "hPerm")
        return parameter.addObject(HorizontalPermeability, *this);
    if (word == "vPerm")
        return parameter.addObject(VerticalPermeability, *this);
    return PlaneElement::setParameter(words, parameter);
}

int FourNodeQuadUP::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case FluidDensity: fluid.rho = info.doubleValue; return 0;
    case HorizontalPermeability: fluid.permeability[0] = info.doubleValue; return 0;
    case VerticalPermeability: fluid.permeability[1] = info.doubleValue; return 0;
    default: return PlaneElement::updateParameter(parameterID, info);
    }
}

void FourNodeQuadUP::Print(VLM_Stream& stream, int flag) {
    stream << "\nFourNodeQuadUP, element id:  " << getTag() << "\n"
           << "\tConnected external nodes:  " << externalNodes << "\tthickness:  " << getThickness()
           << "\n"
           << "\tmass density:  " << fluid.rho << "\n"
           << "\tsurface pressure:  " << getPressure() << "\n"
           << "\tbody forces:  " << bodyForce[0] << " " << bodyForce[1] << "\n";
    laws[0]->Print(stream, flag);
    stream << "\tStress (xx yy xy)\n";
    for (int point = 0; point < numPoints(); ++point)
        stream << "\t\tGauss point " << point + 1 << ": " << laws[point]->getStress();
}

int FourNodeQuadUP::transfer(Transfer& io) {
    const std::span<double> rest = kinematics->restingDisplacements();
    const int result = transferPlane(io, 0, fluid.rho, fluid.bulk, fluid.permeability[0],
                                     fluid.permeability[1], rest);
    if (io.receiving() && result >= 0)
        joined = true;
    return result;
}

} // namespace velmora

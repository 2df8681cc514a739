/*
 * Gives plane elements their thickness, their own density and a pressure on their edges, on top of
 * what the continuum base does with the material laws. The pressure becomes a vector of nodal
 * forces that is formed ahead of time and kept. It is formed again when the element connects, when
 * the pressure parameter changes and when a record is received, and assembly then only subtracts
 * it. One edge loop serves both the load and its derivative by the nodes' coordinates.
 */
#include "element/continuum/PlaneElement.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/parameter/Parameter.h"
#include "element/ShapeSensitivity.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

PlaneElement::PlaneElement(int tag, int classTag, std::span<const int> nodeTags,
                           std::unique_ptr<Kinematics> geometry, const PlaneParameters& parameters,
                           Mass massForm)
    : ContinuumElement(tag, classTag, nodeTags, std::move(geometry), massForm,
                       parameters.bodyForce),
      thickness(parameters.thickness), pressure(parameters.pressure), rho(parameters.rho) {}

// The name is checked before any copy is asked for, so a three-dimensional form is refused even if
// the material could supply it.
void PlaneElement::takeMaterial(const NDMaterial& material, std::string_view type) {
    const char* name = getClassType();
    if (!isOneOf(type, "PlaneStrain", "PlaneStress", "PlaneStrain2D", "PlaneStress2D"))
        fatalError(name, "::", name, " -- improper material type: ", type, "for ", name, "\n");
    if (!copyMaterial(material, type))
        fatalError(name, "::", name, " -- failed to get a copy of material model\n");
}

// A nonzero density of the element replaces the material's at every point. `densitySensitivityAt`
// makes the same choice, so the two must change together.
double PlaneElement::densityAt(int point) const {
    return rho != 0 ? rho : ContinuumElement::densityAt(point);
}

int PlaneElement::connect() {
    if (const int result = ContinuumElement::connect(); result < 0)
        return result;
    // The base must connect first, because the edge loop reads the nodes' coordinates.
    formPressureLoad();
    return 0;
}

namespace {

WorkArea<Vector> pressureLoadSensitivity;

} // namespace

void PlaneElement::formPressureLoad() {
    // With no pressure the old vector stays as it was, and `addOwnForces` skips it by the same
    // test. Without a domain there are no nodes to read yet, so `connect` forms the load later.
    if (pressure == 0 || !getDomain())
        return;
    pressureLoad = Vector(getNumDOF());
    addEdgeLoads(
        [](const Node& from, const Node& to) {
            return Vec3::leading(to.getCrds()) - Vec3::leading(from.getCrds());
        },
        pressureLoad);
}

void PlaneElement::addOwnForceSensitivity(int, Vector& P) {
    if (pressure == 0 || !kinematics->formsCoordinateSensitivity())
        return;
    Vector& load = pressureLoadSensitivity.get(getNumDOF());
    load.Zero();
    // The load is linear in the edge vector, so passing each edge's derivative through the same
    // loop gives the load's derivative. The sum goes into a cleared work vector first, since the
    // loop only adds.
    addEdgeLoads(chordSensitivity, load);
    // The sign matches `addOwnForces`, where the applied load is taken off the resisting force.
    P -= load;
}

template <class EdgeOf>
void PlaneElement::addEdgeLoads(const EdgeOf& edgeOf, Vector& load) const {
    const std::span<const int> firstDOFs = kinematics->firstDOFs();
    const std::span<const int> directions = kinematics->directions();
    const int i = directions[0];
    const int j = directions[1];
    // Each end of an edge takes half of its force. With pressure 10 and breadth 1, a bottom edge
    // (1, 0) gives -5 in the second direction at both ends, which points out of a
    // counter-clockwise element.
    const double half = pressure * pressureBreadth() / 2;
    const int numNodes = getNumExternalNodes();
    for (int a = 0; a < numNodes; ++a) {
        // The last node pairs with the first, which closes the polygon. The nodes must therefore
        // follow one another around the boundary.
        const int b = (a + 1) % numNodes;
        const Vec3 edge = edgeOf(node(a), node(b));
        for (const int end : {a, b}) {
            load(firstDOFs[end] + i) += half * edge[j];
            load(firstDOFs[end] + j) -= half * edge[i];
        }
    }
}

void PlaneElement::addOwnForces(Vector& P) const {
    if (pressure != 0)
        P -= pressureLoad;
}

int PlaneElement::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "pressure")
        return parameter.addObject(Pressure, *this, pressure);
    return ContinuumElement::setParameter(words, parameter);
}

int PlaneElement::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case OfMaterials: return ContinuumElement::updateParameter(parameterID, info);
    case Pressure:
        pressure = info.doubleValue;
        // Assembly reads the stored vector and not the pressure itself, so a new value has no
        // effect until the load is formed again.
        formPressureLoad();
        return 0;
    default: return -1;
    }
}

int PlaneElement::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    const Vector atPoints = componentAtPoints(&NDMaterial::getStress, displayMode);
    Vector values(getNumExternalNodes());
    for (int a = 0; a < values.Size(); ++a)
        values(a) = atPoints(a % numPoints());
    return renderer.drawPolygon(displayedPositions(displayMode, fact), values, getTag(), 0);
}

void PlaneElement::Print(VLM_Stream& stream, int flag) {
    if (flag == postProcessingFlag) {
        stream << "#" << getClassType() << "\n";
        for (const Node* each : getNodePtrs())
            stream << "#NODE " << each->getCrds()(0) << " " << each->getCrds()(1) << " \n";
        printAverages(stream);
        return;
    }
    stream << "\n"
           << getClassType() << ", element id:  " << getTag() << "\n"
           << "\tConnected external nodes:  " << externalNodes << "\tthickness:  " << thickness
           << "\n"
           << "\tsurface pressure:  " << pressure << "\n"
           << "\tbody forces:  " << bodyForce[0] << " " << bodyForce[1] << "\n";
    // Only the first point's law is printed in full; the others appear through their stresses
    // below.
    laws[0]->Print(stream, flag);
    stream << "\tStress (xx yy xy)\n";
    for (int point = 0; point < numPoints(); ++point)
        stream << "\t\tGauss point " << point + 1 << ": " << laws[point]->getStress();
}

int PlaneElement::refuseLawClass(int point, int lawClassTag) const {
    if (!laws[point])
        return ContinuumElement::refuseLawClass(point, lawClassTag);
    return fail(-1, getClassType(), "::recvSelf() - material ", point, "failed to create\n");
}

int PlaneElement::transfer(Transfer& io) {
    // On receipt, `transferPlane` forms the pressure load once the pressure has arrived. An
    // element that has no domain by then gets it from `connect`.
    return transferPlane(io, 0);
}

} // namespace velmora

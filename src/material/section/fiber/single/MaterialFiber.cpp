/*
 * Implements the part of a fiber that does not depend on how it is strained, for uniaxial and
 * multi-dimensional materials alike. Requests for responses and parameters are answered here when
 * they concern the fiber itself, and otherwise handed to its material. For transfers,
 * transferRecords does the work and returns the stage it reached, which conclude turns into a
 * return code and a message.
 */
#include "material/section/fiber/single/MaterialFiber.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "material/section/fiber/single/FiberResponse.h"

namespace velmora {

template <class FiberMaterial>
std::unique_ptr<Response> MaterialFiber<FiberMaterial>::setResponse(Words words,
                                                                    VLM_Stream& output) {
    if (words.empty())
        return nullptr;
    if (isOneOf(words[0], "force", "forces"))
        return std::make_unique<FiberResponse>(*this, ForceResponse, Vector(getOrder()));
    return material->setResponse(words, output);
}

template <class FiberMaterial>
int MaterialFiber<FiberMaterial>::getResponse(int responseID, Information& info) {
    return responseID == ForceResponse ? info.setVector(getFiberStressResultants()) : -1;
}

// Only the area and y are parameters of the fiber. Each is registered with its present value under
// an id that updateParameter understands.
template <class FiberMaterial>
int MaterialFiber<FiberMaterial>::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "A")
        return parameter.addObject(AreaParameter, *this, place.area);
    if (wordAt(words, 0) == "y")
        return parameter.addObject(YParameter, *this, place.y);
    return material->setParameter(words, parameter);
}

template <class FiberMaterial>
int MaterialFiber<FiberMaterial>::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case AreaParameter: place.area = info.doubleValue; return 0;
    case YParameter: place.y = info.doubleValue; return 0;
    default: return -1;
    }
}

template <class FiberMaterial>
void MaterialFiber<FiberMaterial>::printWith(VLM_Stream& stream, const char* name,
                                             const char* label,
                                             std::initializer_list<double> values) const {
    stream << "\n" << name << ", tag: " << getTag() << "\n";
    stream << "\tArea: " << place.area << "\n\t" << label;
    for (const double value : values)
        stream << " " << value;
    stream << "\n\tMaterial, tag: " << material->getTag() << "\n";
}

// Runs the same steps in both directions, so the order of records matches: tags and material key,
// then area and place, then the material itself. The first failure ends it, and the returned stage
// names the step.
template <class FiberMaterial>
auto MaterialFiber<FiberMaterial>::transferRecords(Transfer& io, const char* name, double ySign,
                                                   bool hasZ) -> Stage {
    MemberKey key = io.keyOf(material.get());
    if (io.id(getDbTag(), tagField(), key) < 0)
        return Stage::Tags;
    // The record may hold y with the opposite sign. With ySign −1, y = 3 is recorded as −3 and
    // turned back to 3 below. This works because the sign is its own inverse, so ySign must be 1
    // or −1; sending then leaves y unchanged.
    double recordedY = ySign * place.y;
    if (io.vector(getDbTag(), place.area, recordedY, std::span(&place.z, hasZ ? 1 : 0)) < 0)
        return Stage::Place;
    place.y = ySign * recordedY;
    // The material must exist before it can take part in the transfer below.
    if (!io.recreate(material, key)) {
        constexpr bool isND = std::is_same_v<FiberMaterial, NDMaterial>;
        report(name, "::recvSelf() - failed to get a ", isND ? "NDMaterial" : "UniaxialMaterial",
               " of type ", key.classTag, "\n");
        return Stage::NewMaterial;
    }
    return material->transfer(io) < 0 ? Stage::Material : Stage::Done;
}

// The caller supplies the method name for a failed receipt of the tags; the other messages have
// fixed names.
template <class FiberMaterial>
int MaterialFiber<FiberMaterial>::conclude(const Transfer& io, Stage stage, const char* name,
                                           const char* receiving) {
    const char* failed = io.pick(" - failed to send ", " - failed to receive ");
    switch (stage) {
    case Stage::Done: return 0;
    case Stage::Tags: return fail(-1, name, io.pick("::sendSelf", receiving), failed, "ID data\n");
    case Stage::Place:
        return fail(-1, name, io.pick("::sendSelf", "::recvSelf"), failed, "Vector data\n");
    case Stage::Material:
        return fail(-1, name,
                    io.pick("::sendSelf - failed to send UniaxialMaterial\n",
                            "::recvSelf() - the material failed in recvSelf()\n"));
    // A material that could not be created was already reported in transferRecords, so only the
    // code is returned.
    default: return -1;
    }
}

// The member definitions are visible only here, so a fiber of another material type needs its own
// instantiation.
template class MaterialFiber<UniaxialMaterial>;
template class MaterialFiber<NDMaterial>;

} // namespace velmora

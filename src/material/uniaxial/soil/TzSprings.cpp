/*
 * Models skin friction with a hardening near field and a linear far field, in two variants whose
 * curves differ only on sand. The constructor adjusts and checks the parameters and derives the
 * curve constants; initialState() and moveComponents() then work from nearCurve(), which is
 * rebuilt at each call.
 */
#include "material/uniaxial/soil/TzSprings.h"

namespace velmora {

namespace {

constexpr int sandType = 2;

} // namespace

TzSpring::TzSpring(int tag, int classTag, const char* name, const Parameters& given,
                   double sandRefDispRatio)
    : SoilSpring(tag, classTag, name, given) {
    Parameters& p = parameters;
    if (p.tzType == 0) {
        // Has to precede the check below, which refuses a zero tult or z50. The stiffness then
        // scales with the square of negligibleCapacity.
        p.tult = negligibleCapacity;
        p.z50 = 1 / negligibleCapacity;
    }
    p.dashpot = std::max(p.dashpot, 0.0);
    const auto refuse = [&](const char* accepted) {
        fatalError("WARNING -- only accepts ", accepted, "\n", name, ": \ntzType: ", p.tzType,
                   "\n");
    };
    if (p.tult <= 0 || p.z50 <= 0)
        refuse("positive nonzero tult and z50");
    if (p.tzType < 0 || p.tzType > sandType)
        refuse("tzType of 1 or 2");

    // initialState() reads both values through nearCurve(), so they are set before
    // revertToStart().
    nearRefDisp = (p.tzType == sandType ? sandRefDispRatio : 0.5) * p.z50;
    nearExponent = p.tzType == sandType ? 0.85 : 1.5;
    revertToStart();
}

TzState TzSpring::initialState() const {
    const Parameters& p = parameters;
    State state;
    state.nearField.start(nearCurve());
    // On first loading to half of tult, the clay near field moves 0.294 z50 and this far field 0.5
    // / 0.70791 = 0.706 z50, together z50. On sand the far field moves 0.244 z50, and the near
    // field 0.756 z50 at a ratio of 0.6 or 0.328 z50 at 0.26.
    state.farField.tangent = (p.tzType == sandType ? 2.0504 : 0.70791) * p.tult / p.z50;
    return state;
}

HardeningCurve TzSpring::nearCurve() const {
    const Parameters& p = parameters;
    return {.capacity = p.tult,
            .refDisp = nearRefDisp,
            .exponent = nearExponent,
            .tangentFloor = 1e-4 * p.tult / p.z50,
            .negligibleForce = 1e-11 * p.tult};
}

void TzSpring::moveComponents(Increments increments, Increments previous) {
    trial.nearField.move(dampOscillation(increments.nearField, previous.nearField),
                         committed.nearField, nearCurve(), almostAll);
}

void TzSpring::Print(VLM_Stream& stream, int) {
    stream << name << ", tag: " << getTag() << "\n";
    stream << "  tzType: " << parameters.tzType << "\n";
    stream << "  tult: " << parameters.tult << "\n";
    stream << "  z50: " << parameters.z50 << "\n";
    stream << "  dashpot: " << parameters.dashpot << "\n";
}

int TzSpring::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // nearRefDisp and nearExponent are in the record because the default constructor leaves them
    // zero.
    return transferRecord(io, p.tzType, p.tult, p.z50, p.dashpot, nearRefDisp, nearExponent,
                          c.nearField, c.farField.dispFirst(), c.total.dispFirst(), trialRate,
                          initTangent);
}

TzSimple1::TzSimple1(int tag, int ownClassTag, const char* name, const Parameters& given)
    : TzSpring(tag, ownClassTag, name, given, 0.6) {}

// A derived class has to override this, or its copy is a plain TzSimple1.
std::unique_ptr<UniaxialMaterial> TzSimple1::getCopy() const {
    return std::make_unique<TzSimple1>(*this);
}

TzSimple2::TzSimple2(int tag, const Parameters& given)
    : TzSpring(tag, classTag, "TzSimple2", given, 0.26) {}

std::unique_ptr<UniaxialMaterial> TzSimple2::getCopy() const {
    return std::make_unique<TzSimple2>(*this);
}

} // namespace velmora

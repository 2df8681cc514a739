/*
 * Holds what the hinge rules share: hinge lengths as parameters, their derivatives, the check that
 * they fit the element, and their transfer. Parameter ids are positions within a pair of lengths,
 * so `assign` can store a new length or mark an active one with a derivative of 1. The linear
 * rules pass either the lengths over L or the derivatives of these to the same `place` and
 * `weigh`, so a derived class writes no code for sensitivities.
 */
#include "element/integration/HingeBeamIntegration.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"

#include <sstream>

namespace velmora {

int HingeBeamIntegration::bindLengths(std::string_view name,
                                      const std::array<std::string_view, 3>& words,
                                      const Lengths& lengths, int firstId, Parameter& parameter) {
    if (name == words[0])
        return parameter.addObject(firstId + AtI - 1, *this, lengths.I);
    if (name == words[1])
        return parameter.addObject(firstId + AtJ - 1, *this, lengths.J);
    if (name != words[2])
        return -1;
    // Unlike lengths have no common value to register, so the parameter goes in without one.
    if (lengths.I != lengths.J)
        return parameter.addObject(firstId + AtBoth - 1, *this);
    return parameter.addObject(firstId + AtBoth - 1, *this, lengths.I);
}

int HingeBeamIntegration::setParameter(Words words, Parameter& parameter) {
    return bindLengths(wordAt(words, 0), {"lpI", "lpJ", "lp"}, lp, AtI, parameter);
}

int HingeBeamIntegration::updateParameter(int parameterID, Information& info) {
    // An id outside the pair leaves both lengths untouched and gives -1.
    return assign(lp, parameterID, info.doubleValue) ? 0 : -1;
}

int HingeBeamIntegration::activateParameter(int parameterID) {
    activeParameter.activate(parameterID);
    return 0;
}

bool HingeBeamIntegration::assign(Lengths& lengths, int id, double value) {
    if (id == AtI || id == AtBoth)
        lengths.I = value;
    if (id == AtJ || id == AtBoth)
        lengths.J = value;
    return id >= AtI && id <= AtBoth;
}

HingeBeamIntegration::Lengths
HingeBeamIntegration::relativeSensitivity(const Lengths& lengths, const ActiveParameters& active,
                                          double L, double dLdh, int offset) {
    Lengths d;
    // Ids of another pair fall outside the range of `assign` once `offset` is taken off, and so
    // leave `d` alone. A length named by two active ids still gets 1, not 2.
    for (const int id : active)
        assign(d, id - offset, 1);
    // The quotient rule for length / L. A length of 1 on an element of 10 gives 0.1 when it is the
    // active one and L is fixed, and -0.01 when only L changes, at a rate of 1.
    return {(d.I - lengths.I * dLdh / L) / L, (d.J - lengths.J * dLdh / L) / L};
}

void HingeBeamIntegration::printLengths(VLM_Stream& out, const char* name) const {
    out << name << "\n lpI = " << lp.I << " lpJ = " << lp.J << "\n";
}

std::string HingeBeamIntegration::overlap(const char* name, double extent, double L) const {
    // A negative length weighs its hinge's sections negatively, which stiffens the element where
    // they soften.
    for (const auto& [end, length] : {std::pair{"lpI", lp.I}, std::pair{"lpJ", lp.J}})
        if (length < 0) {
            std::ostringstream text;
            text << "the rule " << name << " has a hinge of negative length, " << end << " = "
                 << length;
            return text.str();
        }
    // With an `extent` of 4 and two lengths of 1, 8 is covered, too much for an element of 7.
    // Covering L exactly is allowed and leaves an interior weight of 0.
    const double covered = extent * (lp.I + lp.J);
    if (covered <= L)
        return {};
    std::ostringstream text;
    text << "the rule " << name << " with lpI = " << lp.I << " and lpJ = " << lp.J << " covers ";
    if (extent != 1)
        text << extent << "(lpI + lpJ) = ";
    else
        text << "lpI + lpJ = ";
    text << covered << ", more than the element's length " << L
         << ", which leaves a negative weight between the hinges";
    return text.str();
}

int HingeBeamIntegration::failedRecord(const Transfer& io, const char* className) {
    return fail(-1, className,
                io.pick("::sendSelf() - failed to send Vector data\n",
                        "::recvSelf() - failed to receive Vector data\n"));
}

int HingeBeamIntegration::transferInterior(Transfer& io,
                                           std::unique_ptr<BeamIntegration>& interior) {
    MemberKey key = io.keyOf(interior);
    // The key goes first, because `member` needs it to transfer the rule itself.
    return io.id(getDbTag(), key) < 0 ? -1 : io.member(interior, key);
}

void LinearHingeBeamIntegration::getSectionLocations(double L, std::span<double> xi) const {
    place(lp.over(L), 1, xi);
}

void LinearHingeBeamIntegration::getSectionWeights(double L, std::span<double> wt) const {
    weigh(lp.over(L), 1, wt);
}

void LinearHingeBeamIntegration::getSectionLocationsSensitivity(double L, double dLdh,
                                                                std::span<double> dxi) const {
    // A `whole` of 0 drops the constant part: a point at 1 - 0.5 * J moves by -0.5 times the
    // derivative of J. This holds only while `place` and `weigh` have no constant that is not
    // scaled by `whole`.
    place(relativeSensitivity(lp, activeParameter, L, dLdh), 0, dxi);
}

void LinearHingeBeamIntegration::getSectionWeightsSensitivity(double L, double dLdh,
                                                              std::span<double> dwt) const {
    weigh(relativeSensitivity(lp, activeParameter, L, dLdh), 0, dwt);
}

} // namespace velmora

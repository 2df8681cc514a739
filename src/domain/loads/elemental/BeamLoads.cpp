/*
 * Gives beam loads their parameter names, the limits on updated positions, their printed form and
 * their transfer. `setParameter` offers the names under which values can be changed, and `admits`
 * judges a new value for one entry of `data` without storing it. Each `transfer` names its fields
 * in a single call for both directions, so the order of the arguments is the format, and sender
 * and receiver change together.
 */
#include "domain/loads/elemental/BeamLoads.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/UpdateRefusal.h"

namespace velmora {

int Beam2dUniformLoad::setParameter(Words words, Parameter& parameter) {
    return bindValue(words, parameter, {{"wTrans", "wy"}, {"wAxial", "wx"}});
}

void Beam2dUniformLoad::Print(VLM_Stream& out, int) {
    out << "Beam2dUniformLoad - tag " << getTag() << "\n";
    out << "  Transverse: " << data(Trans) << "\n";
    out << "  Axial:      " << data(Axial) << "\n";
    out << "  Element acted on: " << eleTag << "\n";
}

// `data` goes as a whole, so the order of its entries is part of the format.
int Beam2dUniformLoad::transfer(Transfer& io) {
    return checked(io, io.vector(getDbTag(), data, eleTag, tagField()));
}

// The names of the two ends are those that `admits` quotes when it refuses a value.
int Beam2dPartialUniformLoad::setParameter(Words words, Parameter& parameter) {
    return bindValue(words, parameter,
                     {{"wTrans", "wy"}, {"wAxial", "wx"}, {"aOverL", "a"}, {"bOverL", "b"}});
}

// Load values pass unchecked. Each end is judged against the present value of the other, so the
// order of two updates matters: to move a part from 0.2-0.4 to 0.6-0.8, the end must be set first,
// as a start of 0.6 lies beyond the old end of 0.4.
bool Beam2dPartialUniformLoad::admits(int index, double value) const {
    const bool start = index == Start;
    if ((!start && index != End) ||
        (start ? isPartOfMember(value, data(End)) : isPartOfMember(data(Start), value)))
        return true;
    // Reports the refused value along with the one now in `data`.
    refuseUpdate(getClassType(), getTag(),
                 start ? "the start of the loaded part" : "the end of the loaded part",
                 start ? "aOverL" : "bOverL",
                 start ? "within [0.0, bOverL]" : "within [aOverL, 1.0]", value, data(index));
    return false;
}

void Beam2dPartialUniformLoad::Print(VLM_Stream& out, int) {
    out << "Beam2dPartialUniformLoad - tag " << getTag() << "\n";
    out << "  Transverse: " << data(Trans) << "\n";
    out << "  Axial:      " << data(Axial) << "\n";
    out << "  Region:     " << data(Start) << " to " << data(End) << "\n";
    out << "  Element acted on: " << eleTag << "\n";
}

// The entries are listed singly because the two tags stand between the loads and the region;
// passing `data` whole would change the order.
int Beam2dPartialUniformLoad::transfer(Transfer& io) {
    return checked(io, io.vector(getDbTag(), data(Trans), data(Axial), eleTag, tagField(),
                                 data(Start), data(End)));
}

int Beam2dPointLoad::setParameter(Words words, Parameter& parameter) {
    return bindValue(words, parameter, {{"Ptrans", "P"}, {"Paxial", "N"}, {"x"}}, 0);
}

// Only the position is limited. It is a fraction of the length: 0.5 is the middle of the member,
// and 1.2 is refused.
bool Beam2dPointLoad::admits(int index, double value) const {
    if (index != Position || isPlaceOnMember(value))
        return true;
    refuseUpdate(getClassType(), getTag(), "the place along the member", "x", "within [0.0, 1.0]",
                 value, data(Position));
    return false;
}

void Beam2dPointLoad::Print(VLM_Stream& out, int) {
    out << "Beam2dPointLoad - reference load : (" << data(Trans) << ", " << data(Axial)
        << ") acting at : " << data(Position) << " relative to length\n";
    out << "  element acted on: " << eleTag << "\n";
}

int Beam2dPointLoad::transfer(Transfer& io) {
    return checked(io, io.vector(getDbTag(), data, eleTag, tagField()));
}

// The number printed after "Reference load" is the tag of the load, not a magnitude.
void Beam3dUniformLoad::Print(VLM_Stream& out, int) {
    out << "Beam3dUniformLoad - Reference load: " << getTag() << "\n";
    out << "  Transverse (y): " << data(Y) << "\n";
    out << "  Transverse (z): " << data(Z) << "\n";
    out << "  Axial (x):      " << data(Axial) << "\n";
    out << "  Element  : " << eleTag << "\n";
}

// The axial value goes first here, though `Print` shows it last. Naming the entries keeps the
// message independent of their order in `data`.
int Beam3dUniformLoad::transfer(Transfer& io) {
    return checked(io, io.vector(getDbTag(), data(Axial), data(Y), data(Z), eleTag, tagField()));
}

void Beam3dPointLoad::Print(VLM_Stream& out, int) {
    out << "Beam3dPointLoad - Reference load\n";
    out << "  Transverse (y): " << data(Y) << "\n";
    out << "  Transverse (z): " << data(Z) << "\n";
    out << "  Axial (x):      " << data(Axial) << "\n";
    out << "  Element: " << eleTag << "\n";
}

// Sends the position after the three forces, which makes six values against the five of the
// uniform load.
int Beam3dPointLoad::transfer(Transfer& io) {
    return checked(io, io.vector(getDbTag(), data(Axial), data(Y), data(Z), data(Position), eleTag,
                                 tagField()));
}

} // namespace velmora

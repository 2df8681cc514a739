/*
 * Supplies the closed-form basic stiffness of a space beam-column from six properties, either
 * given directly or read off a section's initial tangent. The base class turns that stiffness into
 * end forces, and into derivatives by overwriting properties through the pointers that
 * properties() hands out. basicStiffness() must therefore read the parameters afresh at each call
 * and cache nothing. The rest names the responses, draws and prints the element, and moves its
 * state through a channel.
 */
#include "element/frame/elastic/ElasticBeam3d.h"

#include "core/channel/Transfer.h"

namespace velmora {

namespace {

// With E = G = 1 the products E * A, E * Iz, E * Iy and G * Jx in basicStiffness() equal the
// section's own rigidities. Off-diagonal terms of the tangent are dropped.
ElasticBeam3d::Parameters rigiditiesOf(const SectionForceDeformation& section) {
    ElasticBeam3d::Parameters parameters{.E = 1, .G = 1};
    const ID codes = section.getType();
    const Matrix& ks = section.getInitialTangent();
    // The codes tell which resultant each row stands for, so their order is free. A section with
    // only P and Mz leaves Iy and Jx at 0, and Jx then gets the fallback below, since a zero would
    // leave the torque term without stiffness.
    for (int i = 0; i < section.getOrder(); ++i) {
        switch (codes(i)) {
        case SectionCode::P: parameters.A = ks(i, i); break;
        case SectionCode::Mz: parameters.Iz = ks(i, i); break;
        case SectionCode::My: parameters.Iy = ks(i, i); break;
        case SectionCode::T: parameters.Jx = ks(i, i); break;
        default: break;
        }
    }
    if (parameters.Jx == 0) {
        report("ElasticBeam3d::ElasticBeam3d -- no torsion in section -- setting GJ = 1.0e10\n");
        parameters.Jx = 1.0e10;
    }
    return parameters;
}

} // namespace

ElasticBeam3d::ElasticBeam3d() : ElasticFrame(kind) {}

ElasticBeam3d::ElasticBeam3d(int tag, const Member& member, const Parameters& parameters,
                             const CrdTransf& transformation)
    : ElasticFrame(tag, kind, member, transformation), parameters(parameters) {}

ElasticBeam3d::ElasticBeam3d(int tag, const Member& member, const SectionForceDeformation& section,
                             const CrdTransf& transformation)
    : ElasticBeam3d(tag, member, rigiditiesOf(section), transformation) {
    sectionTag = section.getTag();
    madeOfSection = true;
}

int ElasticBeam3d::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (madeOfSection && (word == "E" || word == "G"))
        return fail(-1, "WARNING ElasticBeam3d::setParameter - element ", getTag(),
                    " takes its rigidities from section ", sectionTag, " and has no modulus ", word,
                    ": name its A, Iz, Iy or J, which are the section's EA, EIz, EIy and GJ\n");
    return ElasticFrame::setParameter(words, parameter);
}

// The empty braces select the default factors 4, 4 and 2: E * Iz = 600 and L = 3 give 800 on the
// diagonal and 400 beside it.
BasicMatrix ElasticBeam3d::basicStiffness() const {
    const auto& [A, E, G, Jx, Iy, Iz] = parameters;
    BasicMatrix kb(layout.numBasic);
    kb(FrameLayout::axial, FrameLayout::axial) = E * A / L;
    setBendingStiffness(kb, layout.planes[0], E * Iz, {});
    setBendingStiffness(kb, layout.planes[1], E * Iy, {});
    kb(FrameLayout::torque, FrameLayout::torque) = G * Jx / L;
    return kb;
}

double ElasticBeam3d::polarInertiaPerMass() const {
    // A zero area gives zero rather than a division by it.
    return parameters.A != 0 ? parameters.Jx / parameters.A : 0;
}

void ElasticBeam3d::beginDefectReport() const {
    report("ElasticBeam3d::setDomain  tag: ", getTag(), " -- ");
}

std::span<const FrameResponse> ElasticBeam3d::responses() const {
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(spaceFrame),
        FrameResponse::localForce(spaceFrame),
        FrameResponse::basicForce({"N", "Mz_1", "Mz_2", "My_1", "My_2", "T"}),
        {FrameResponse::BasicDeformation,
         {"deformations", "basicDeformations"},
         {"eps", "theta11", "theta12", "theta21", "theta22", "phi"}},
    };
    return rows;
}

// The order is a contract: the base class takes parameter id n as entry n - 1, so 1 is E and 6 is
// J.
std::vector<FrameElement::Property> ElasticBeam3d::properties() {
    auto& [A, E, G, Jx, Iy, Iz] = parameters;
    return {{"E", &E}, {"A", &A}, {"Iz", &Iz}, {"Iy", &Iy}, {"G", &G}, {"J", &Jx}};
}

int ElasticBeam3d::displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) {
    constexpr double markInset = 0.1;
    const Ends ends = displayedEnds(displayMode, fact);
    // A nonzero mode draws the bare axis, and a negative one stops there; mode 0 draws only what
    // the words ask for.
    int result = displayMode != 0 ? drawAxis(renderer, ends, 0, 0) : 0;
    if (displayMode < 0)
        return result;
    for (int index = 0; index < std::ssize(modes); ++index) {
        if (modes[index] == "axialForce")
            result += drawAxis(renderer, ends, basicForces()(FrameLayout::axial), index);
        else if (modes[index] == "endMoments")
            result += drawEndMarks(renderer, ends, markInset, basicForces(), index);
    }
    return result;
}

void ElasticBeam3d::Print(VLM_Stream& out, int flag) {
    // The order of the tests matters: -1 must be caught before the range below it. Flags such as
    // 0, 1 and 3 fall through to the plain state.
    if (flag == -1)
        printConnectivity(out, sectionTag, sectionTag);
    else if (flag < -1)
        printForceRecords(out, flag, localForces());
    else if (flag == 2)
        printPostProcessorBlock(out, "#ElasticBeamColumn3D", localForces());
    else
        printState(out);
}

int ElasticBeam3d::transfer(Transfer& io) {
    auto& [A, E, G, Jx, Iy, Iz] = parameters;
    MemberKey key = io.keyOf(crdTransf);
    // One argument list serves both directions, so its order is the layout of the record. The key
    // has to be in it, because finishTransfer() recreates the transformation from it.
    const int result = io.vector(getDbTag(), A, E, G, Jx, Iy, Iz, rho, cMass, tagField(),
                                 externalNodes, key, rayleigh, madeOfSection, sectionTag);
    return finishTransfer(io, result, key);
}

} // namespace velmora

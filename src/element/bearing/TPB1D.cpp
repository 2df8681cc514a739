/*
 * Models the isolator as one uniaxial law acting between two coincident nodes along a chosen DOF.
 * The geometry and friction fix four transition displacements, and from these a set of parallel
 * springs is built once, at construction. connect() checks the nodes and records the starting
 * offset; update() then hands the relative displacement less that offset to the law. Force and
 * stiffness are read back from the law and spread over the two nodes with opposite signs.
 */
#include "element/bearing/TPB1D.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/response/ElementOutput.h"
#include "material/uniaxial/composite/ParallelMaterial.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"
#include "material/uniaxial/plastic/EPPGapMaterial.h"
#include "material/uniaxial/plastic/ElasticPPMaterial.h"

namespace velmora {

namespace {

/// The capacity of the gap springs, in vertical loads: large enough never to yield.
constexpr double gapStrength = 50;
/// The yield strain of the last spring, in multiples of uC: it never yields either.
constexpr double lastYield = 1000;

} // namespace

// Works from effective radii Li = Ri - hi, so R[1], R[2], L2 and L3 must not be zero. Each point
// builds on the one before it. With L = R = {1, 5, 5}, mu = {0.02, 0.08, 0.10} and D - d = 2 for
// the last two surfaces, q2 = q3 = 1 and the points are uStar 0.12, uA 0.24, uB 2.04 and uC 2.16.
TPB1D::Transitions TPB1D::transitionsOf(const Parameters& p) {
    const auto [mu1, mu2, mu3] = p.mu;
    const double L1 = p.R[0] - p.h[0], L2 = p.R[1] - p.h[1], L3 = p.R[2] - p.h[2];
    const double q2 = (p.D[1] - p.d[1]) * (L2 / p.R[1]) * 0.5;
    const double q3 = (p.D[2] - p.d[2]) * (L3 / p.R[2]) * 0.5;
    const double uA = (mu3 + mu2 - 2 * mu1) * L1 + (mu3 - mu2) * L2;
    const double uB = (q2 / L2 + mu2 - mu3) * (L2 + L3) + uA;
    const double uC = (q3 / L3 - q2 / L2 + mu3 - mu2) * (L1 + L3) + uB;
    return {(mu2 - mu1) * 2 * L1, uA, uB, uC};
}

std::unique_ptr<UniaxialMaterial> TPB1D::makeLaw(const Parameters& p) {
    const double mu1 = p.mu[0], W = p.W;
    const double L1 = p.R[0] - p.h[0], L2 = p.R[1] - p.h[1], L3 = p.R[2] - p.h[2];
    // Slopes per unit of vertical load. With L = {1, 5, 5} they are k1 = 0.5, k12 = 0.167, k23 =
    // 0.1 and k13 = 0.167.
    const double k1 = 1 / (2 * L1), k12 = 1 / (L1 + L2), k23 = 1 / (L2 + L3), k13 = 1 / (L1 + L3);
    const auto [uStar, uA, uB, uC] = transitionsOf(p);
    const auto gap = [](int tag, double E, double fy, double opening) {
        return EPPGapMaterial(tag, {.E = E, .fy = fy, .gap = opening, .eta = 0, .damage = false});
    };
    // As the bearing is written up: the first spring's modulus is mu1 W less k1 itself.
    const ElasticPPMaterial m11(11, mu1 * W - k1, mu1 / (mu1 * W));
    // The moduli of m12, m13, m14, m17 and m20 telescope to k1 W. When m12 yields at uStar it
    // takes k1 - k12 out of the sum and leaves k12 W; m13 does the same at uA and leaves k23 W.
    // Changing one modulus therefore shifts the tangent of several regimes.
    const ElasticPPMaterial m12(12, (k1 - k12) * W, uStar);
    const ElasticPPMaterial m13(13, (k12 - k23) * W, uA);
    // Adds k23 - k13 from the start, until a gap spring of opposite modulus closes at uB and
    // cancels it, leaving k13 W. One gap spring serves each direction, hence the reversed signs of
    // strength and opening in the second.
    const ElasticMaterial m14(14, (k23 - k13) * W, 0);
    const EPPGapMaterial m15 = gap(15, -(k23 - k13) * W, gapStrength * W, uB);
    const EPPGapMaterial m16 = gap(16, -(k23 - k13) * W, -gapStrength * W, -uB);
    // The same pairing for the last transition: past uC the gap springs cancel this term and the
    // tangent returns to k1 W, carried by m20.
    const ElasticMaterial m17(17, (k13 - k1) * W, 0);
    const EPPGapMaterial m18 = gap(18, -(k13 - k1) * W, gapStrength * W, uC);
    const EPPGapMaterial m19 = gap(19, -(k13 - k1) * W, -gapStrength * W, -uC);
    const ElasticPPMaterial m20(20, k1 * W, lastYield * uC);
    const UniaxialMaterial* const springs[] = {&m11, &m12, &m13, &m14, &m15,
                                               &m16, &m17, &m18, &m19, &m20};
    return std::make_unique<ParallelMaterial>(1, springs);
}

TPB1D::TPB1D(int tag, const Parameters& parameters)
    : FixedNodeElement(tag, classTag, parameters.nodes), parameters(parameters),
      law(makeLaw(parameters)) {}

int TPB1D::connect() {
    if (!ends().haveEqualDOF())
        return fail(-1, "WARNING TPB1D::setDomain(): nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for TPB1D ", getTag(), "\n");
    const int dimension = node(0).getCrds().Size();
    constexpr double tolerance = 1e-12;
    // The tolerance scales with the larger distance of a node from the origin: at 1000 a length up
    // to 1e-9 passes silently. A longer element is reported but still accepted, and its length has
    // no part in the law.
    const double L = ends().chord().norm();
    if (L > tolerance * std::max(node(0).getCrds().Norm(), node(1).getCrds().Norm()))
        report("WARNING TPB1D::setDomain(): Element ", getTag(), " has L= ", L,
               ", which is greater than the tolerance\n");
    const int ndf = node(0).getNumberDOF();
    const NodeLayout layout{dimension, ndf};
    const bool known = layout.isSupported() || (dimension == 3 && ndf == 3);
    // The direction indexes nodal vectors and the matrix directly, so it must lie in 0 to ndf - 1.
    if (!known || parameters.direction < 0 || parameters.direction >= ndf)
        return fail(-1, "WARNING TPB1D::setDomain cannot handle ", ndf, "dofs at nodes in ",
                    dimension, " d problem\n");
    // The exchange clears the flag as it reads it, so joining a domain again keeps the first
    // offset.
    if (std::exchange(recordOffset, false))
        d0 = ends().relative(&Node::getTrialDisp);
    return 0;
}

int TPB1D::update() {
    const int c = parameters.direction;
    // Nodes already 0.01 apart when the offset was taken and 0.03 apart now give a deformation of
    // 0.02.
    const double deformation = ends().relative(&Node::getTrialDisp)[c] - d0[c];
    return law->setTrialStrain(deformation, 0.0);
}

int TPB1D::commitState() {
    // The two results are added, and the law is committed even if the base class reports an error.
    const int result = Element::commitState();
    return result + law->commitState();
}

// Couples the chosen DOF of the two nodes so that equal displacements of both produce no force.
const Matrix& TPB1D::spring(double k) const {
    Matrix& matrix = workMatrix();
    const int n = getNumDOF() / 2, c = parameters.direction;
    matrix(c, c) = matrix(n + c, n + c) = k;
    matrix(c, n + c) = matrix(n + c, c) = -k;
    return matrix;
}

const Vector& TPB1D::getResistingForce() const {
    Vector& force = workVector();
    const int n = getNumDOF() / 2, c = parameters.direction;
    // A positive stress belongs to node 2 moving ahead of node 1, so the resisting force is
    // negative at node 1 and positive at node 2.
    force(c) = -law->getStress();
    force(n + c) = law->getStress();
    return force;
}

int TPB1D::addLoad(ElementalLoad&, double) {
    // Refuses any elemental load instead of ignoring it.
    return fail(-1, "TPB1D::addLoad - load type unknown for truss with tag: ", getTag(), "\n");
}

std::unique_ptr<Response> TPB1D::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForces", "globalforces")) {
        const int count = getNumDOF() / 2;
        description.numberedColumns("P1_", count).numberedColumns("P2_", count);
        return description.vector(GlobalForce);
    }
    // The first word is stripped and the rest goes to the law, which answers for itself.
    if (word == "material")
        return law->setResponse(wordsAfter(words, 1), output);
    return nullptr;
}

int TPB1D::getResponse(int responseID, Information& info) {
    return responseID == GlobalForce ? info.setVector(getResistingForce()) : -1;
}

void TPB1D::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << " type: TPB1D  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1) << "\n";
    out << " direction: " << parameters.direction << "\n";
    const auto line = [&](const char* name, const std::array<double, 3>& values) {
        for (int i = 0; i < 3; ++i)
            out << " " << name << i + 1 << ": " << values[static_cast<std::size_t>(i)] << "\n";
    };
    line("mu", parameters.mu);
    line("R", parameters.R);
    line("h", parameters.h);
    line("D", parameters.D);
    line("d", parameters.d);
    out << "\tMaterial: \n";
    law->Print(out, flag);
}

int TPB1D::transfer(Transfer& io) {
    return io.fail(-1, " TPB1D::sendSelf -- failed to send\n",
                   " TPB1D::sendSelf -- failed to recv\n");
}

} // namespace velmora

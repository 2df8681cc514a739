#include "element/continuum/surface/AV3D4.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/Words.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/surface/SurfaceQuad.h"
#include "material/nd/elastic/AcousticMedium.h"

#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

constexpr const char* name = "AV3D4QuadWithSensitivity";

} // namespace

AV3D4QuadWithSensitivity::AV3D4QuadWithSensitivity(int tag, const NodeTags& nodeTags,
                                                   const NDMaterial& medium)
    : FixedNodeElement(tag, classTag, nodeTags) {
    if (medium.getClassTag() != AcousticMedium::classTag)
        fatalError(name, "::", name, " - incompatible material model\n");
    material = medium.getCopy();
}

int AV3D4QuadWithSensitivity::connect() {
    if (!nodesHaveDOF(1) || !nodesHaveCoordinates(3))
        return fail(-1, "FATAL ERROR ", name, " (tag: ", getTag(),
                    " ), needs nodes of three coordinates and one DOF\n");
    for (int i = 0; i < surface::numPoints; ++i) {
        const double size =
            surface::length(surface::tangentCross(getNodePtrs(), surface::point(i)));
        if (size == 0)
            return fail(-1, "The length of tangent should not be 0!\n");
        detJ[static_cast<std::size_t>(i)] = size;
        // Written on the standard output, as the element has always done.
        std::printf("detJ[%d] = %g;\n", i + 1, size);
    }
    std::fflush(stdout);
    return 0;
}

const Matrix& AV3D4QuadWithSensitivity::surfaceIntegral(double factor) const {
    Matrix& C = workMatrix();
    C.Zero();
    for (int i = 0; i < surface::numPoints; ++i) {
        const std::array<double, 4> N = surface::shapes(surface::point(i));
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                C(a, b) += factor * detJ[static_cast<std::size_t>(i)] * N[a] * N[b];
    }
    return C;
}

const Matrix& AV3D4QuadWithSensitivity::getTangentStiff() const {
    Matrix& K = workMatrix();
    K.Zero();
    return K;
}

const Matrix& AV3D4QuadWithSensitivity::getDamp() const {
    const double Kf = material->getTangent()(0, 0);
    if (Kf == 0)
        fatalError("ERROR: The Kf is zero!\n");
    const double rho = material->getRho();
    if (rho == 0)
        fatalError("ERROR: The rho is zero!\n");
    return surfaceIntegral(1 / std::sqrt(rho * Kf));
}

const Vector& AV3D4QuadWithSensitivity::onPressureRates(const Matrix& C) const {
    Vector& P = workVector();
    for (int a = 0; a < 4; ++a) {
        double force = 0;
        for (int b = 0; b < 4; ++b)
            force += C(a, b) * node(b).getTrialVel()(0);
        P(a) = force;
    }
    return P;
}

const Vector& AV3D4QuadWithSensitivity::getResistingForce() const {
    return onPressureRates(getDamp());
}

const Matrix& AV3D4QuadWithSensitivity::getDampSensitivity(int gradIndex) {
    const double K = material->getTangent()(0, 0), rho = material->getRho();
    const double dK = material->getDampTangentSensitivity(gradIndex)(0, 0);
    const double drho = material->getRhoSensitivity(gradIndex);
    // The derivative of 1/sqrt(rho K).
    const double f = std::sqrt(K * K * K * rho * rho * rho);
    return surfaceIntegral(-(dK * rho + drho * K) / (2 * f));
}

const Vector& AV3D4QuadWithSensitivity::getResistingForceSensitivity(int gradIndex) {
    return onPressureRates(getDampSensitivity(gradIndex));
}

int AV3D4QuadWithSensitivity::commitState() {
    const int result = Element::commitState();
    if (result != 0)
        report(name, "::commitState () - failed in base class");
    return result;
}

std::unique_ptr<Response> AV3D4QuadWithSensitivity::setResponse(Words, VLM_Stream& output) {
    ElementOutput description(*this, output, name);
    return nullptr;
}

int AV3D4QuadWithSensitivity::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case 1: return info.setVector(getResistingForce());
    case 2: return info.setMatrix(getTangentStiff());
    default: return -1;
    }
}

int AV3D4QuadWithSensitivity::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0).find("material") == std::string_view::npos)
        return fail(-1, name, " can not setParameter!", "\n");
    const int result = material->setParameter(wordsAfter(words, 1), parameter);
    return result < 0 ? -1 : result;
}

int AV3D4QuadWithSensitivity::updateParameter(int, Information&) {
    return fail(-1, "warnning: ", name, " can not updateParameter!", "\n");
}

int AV3D4QuadWithSensitivity::activateParameter(int id) {
    activeParameter = id;
    if (id == 1)
        return 0;
    if (id == 0 || id > 100)
        return material->activateParameter(id == 0 ? 0 : id - 100) < 0 ? -1 : 0;
    report(name, "::activateParameter() -- unknown parameter ", "\n");
    return 0;
}

void AV3D4QuadWithSensitivity::Print(VLM_Stream& out, int flag) {
    out << name << ", element id:  " << getTag() << "\n"
        << "Connected external nodes:  ";
    for (int i = 0; i < externalNodes.Size(); ++i)
        out << externalNodes(i) << " ";
    out << "\n";
    if (flag == 1) {
        out << getResistingForce();
        return;
    }
    for (Node* each : getNodePtrs())
        each->Print(out, 0);
}

int AV3D4QuadWithSensitivity::transfer(Transfer& io) {
    return fail(-1, name, io.pick("::sendSelf", "::recvSelf"),
                " - this acoustic element cannot be saved\n");
}

} // namespace velmora

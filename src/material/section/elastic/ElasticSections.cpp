#include "material/section/elastic/ElasticSections.h"

namespace velmora {

namespace {

using Code = SectionCode;
using Field = ElasticSectionProperties;

} // namespace

const ElasticFrameSection::Description& ElasticSection2d::describe() {
    static const Description description{
        .classType = "ElasticSection2d",
        .codes = {Code::P, Code::Mz},
        .properties = {{"E", &Field::E, 1}, {"A", &Field::A, 2}, {"I", &Field::Iz, 3}},
        .hasTangentSensitivity = true,
    };
    return description;
}

ElasticSection2d::ElasticSection2d(int tag, const Properties& properties)
    : ElasticFrameSection(tag, classTag, describe(), properties) {}

const ElasticFrameSection::Description& ElasticSection3d::describe() {
    static const Description description{
        .classType = "ElasticSection3d",
        .codes = {Code::P, Code::Mz, Code::My, Code::T},
        .properties = {{"E", &Field::E, 1},
                       {"A", &Field::A, 2},
                       {"Iz", &Field::Iz, 3},
                       {"Iy", &Field::Iy, 4},
                       {"G", &Field::G, 5},
                       {"J", &Field::J, 6}},
        .printsAligned = true,
    };
    return description;
}

ElasticSection3d::ElasticSection3d(int tag, const Properties& properties)
    : ElasticFrameSection(tag, classTag, describe(), properties) {}

const ElasticFrameSection::Description& ElasticShearSection2d::describe() {
    static const Description description{
        .classType = "ElasticShearSection2d",
        .codes = {Code::P, Code::Mz, Code::Vy},
        .properties = {{"E", &Field::E, 1},
                       {"A", &Field::A, 2},
                       {"I", &Field::Iz, 3},
                       {"G", &Field::G, 4},
                       {"alpha", &Field::alphaY, 5}},
        .hasTangentSensitivity = true,
    };
    return description;
}

ElasticShearSection2d::ElasticShearSection2d(int tag, const Properties& properties)
    : ElasticFrameSection(tag, classTag, describe(), properties) {
    warnOfNonPositive("");
}

const ElasticFrameSection::Description& ElasticShearSection3d::describe() {
    static const Description description{
        .classType = "ElasticShearSection3d",
        .codes = {Code::P, Code::Mz, Code::Vy, Code::My, Code::Vz, Code::T},
        .properties = {{"E", &Field::E, 1},
                       {"A", &Field::A, 2},
                       {"Iz", &Field::Iz, 3},
                       {"Iy", &Field::Iy, 4},
                       {"G", &Field::G, 5},
                       {"J", &Field::J, 6},
                       {"alphaY", &Field::alphaY, 7},
                       {"alphaZ", &Field::alphaZ, 8}},
        .printsAligned = true,
    };
    return description;
}

ElasticShearSection3d::ElasticShearSection3d(int tag, const Properties& properties)
    : ElasticFrameSection(tag, classTag, describe(), properties) {
    warnOfNonPositive("\n");
}

const ElasticFrameSection::Description& ElasticTubeSection3d::describe() {
    static const Description description{
        .classType = "ElasticTubeSection3d",
        .codes = {Code::P, Code::Mz, Code::My, Code::T},
        .properties = {{"E", &Field::E, 1},
                       {"d", &Field::d, 3},
                       {"tw", &Field::tw, 2},
                       {"G", &Field::G, 4}},
        .reportsParameterValue = false,
    };
    return description;
}

ElasticTubeSection3d::ElasticTubeSection3d(int tag, const Properties& properties)
    : ElasticFrameSection(tag, classTag, describe(), properties) {
    warnIfNonPositive("E", properties.E, "\n");
    warnIfNonPositive("G", properties.G, "\n");
    warnIfNonPositive("d", properties.d, "\n");
    warnIfNonPositive("tw", properties.tw, "\n");
}

double ElasticTubeSection3d::rigidity(int code) const {
    constexpr double roundedPi = 3.14159;
    const auto fourthPower = [](double x) { return x * x * x * x; };
    const double outerRadius = properties.d / 2;
    const double innerRadius = outerRadius - properties.tw;
    Properties tube = properties;
    tube.A = (tube.d - tube.tw) * (roundedPi * tube.tw);
    tube.Iz = roundedPi / 4 * (fourthPower(outerRadius) - fourthPower(innerRadius));
    tube.Iy = tube.Iz;
    tube.J = 2 * tube.Iz;
    return rigidityOf(tube, code);
}

const ElasticFrameSection::Description& ElasticWarpingShearSection2d::describe() {
    static const Description description{
        .classType = "ElasticWarpingShearSection2d",
        .codes = {Code::P, Code::Mz, Code::Vy, Code::Vw, Code::Bw},
        .properties = {{"E", &Field::E, 1},
                       {"A", &Field::A, 2},
                       {"I", &Field::Iz, 3},
                       {"G", &Field::G, 4},
                       {"alpha", &Field::alphaY, 5},
                       {"J", &Field::J, 6},
                       {"B", &Field::B, 7},
                       {"C", &Field::C, 8}},
    };
    return description;
}

ElasticWarpingShearSection2d::ElasticWarpingShearSection2d(int tag, const Properties& properties)
    : ElasticFrameSection(tag, classTag, describe(), properties), committedDeformation(getOrder()) {
    warnOfNonPositive("");
}

const Matrix& ElasticWarpingShearSection2d::getSectionTangent() const {
    Matrix& tangent = diagonalTangent();
    tangent(2, 3) = tangent(3, 2) = properties.G * properties.B;
    return tangent;
}

const Matrix& ElasticWarpingShearSection2d::getSectionFlexibility() const {
    const Properties& p = properties;
    const double D = (p.A * p.C * p.alphaY - p.B * p.B) * p.G;
    Matrix& flexibility = diagonalFlexibility();
    flexibility(2, 2) = p.C / D;
    flexibility(2, 3) = flexibility(3, 2) = -p.B / D;
    flexibility(3, 3) = p.alphaY * p.A / D;
    return flexibility;
}

double ElasticWarpingShearSection2d::rigiditySensitivity(int code) const {
    const bool hasSensitivity = code == Code::P || code == Code::Mz;
    return hasSensitivity ? ElasticFrameSection::rigiditySensitivity(code) : 0;
}

int ElasticWarpingShearSection2d::commitState() {
    committedDeformation = deformation;
    return 0;
}

int ElasticWarpingShearSection2d::revertToLastCommit() {
    deformation = committedDeformation;
    return 0;
}

int ElasticWarpingShearSection2d::revertToStart() {
    committedDeformation.Zero();
    return 0;
}

int ElasticWarpingShearSection2d::transfer(Transfer& io) {
    return transferWith(io, {committedDeformation.begin(), committedDeformation.end()});
}

} // namespace velmora

/*
 * Defines the concrete linear-elastic frame sections, each as a table of section codes and named
 * properties that the shared base works from. A plain section adds no more than this table and, in
 * some, warnings about its input. The tube also derives its area and second moments from d and tw
 * whenever a rigidity is asked for. The warping section also couples two shear rows off the
 * diagonal and keeps a committed deformation of its own.
 */
#include "material/section/elastic/ElasticSections.h"

namespace velmora {

namespace {

using Code = SectionCode;
using Field = ElasticSectionProperties;

/// The area and second moment of a tube, A = π (d − tw) tw and I = π/4 (ro⁴ − ri⁴) with ro = d/2
/// and ri = ro − tw, and their derivatives with respect to d and to tw; π is 3.14159.
struct TubeShape {
    static constexpr double roundedPi = 3.14159;

    // The initialisers run in the order of declaration, so outerRadius must stay declared after d,
    // and innerRadius after outerRadius and tw. With d = 10 and tw = 1 the radii are 5 and 4.
    explicit TubeShape(const ElasticSectionProperties& p)
        : d(p.d), tw(p.tw), outerRadius(d / 2), innerRadius(outerRadius - tw) {}

    double area() const { return (d - tw) * (roundedPi * tw); }
    // For d = 10 and tw = 1 this is π/4 (625 − 256), about 289.8.
    double inertia() const {
        return roundedPi / 4 * (cube(outerRadius) * outerRadius - cube(innerRadius) * innerRadius);
    }
    double areaByDiameter() const { return roundedPi * tw; }
    double areaByThickness() const { return roundedPi * (d - 2 * tw); }
    double inertiaByDiameter() const {
        return roundedPi / 2 * (cube(outerRadius) - cube(innerRadius));
    }
    // Only the inner radius depends on tw, and it shrinks as tw grows; the two minus signs cancel,
    // so a thicker wall raises the inertia.
    double inertiaByThickness() const { return roundedPi * cube(innerRadius); }

    static double cube(double x) { return x * x * x; }

    double d, tw, outerRadius, innerRadius;
};

} // namespace

const ElasticFrameSection::Description& ElasticSection2d::describe() {
    // The base class keeps a reference to this table, so it must be static; the sections of the
    // class and their copies share it.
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
    // d has the id 3 and tw the id 2, against their order in the list. The list order fixes the
    // record and the printout, while a parameter is found by its id, so neither can be changed to
    // match the other.
    static const Description description{
        .classType = "ElasticTubeSection3d",
        .codes = {Code::P, Code::Mz, Code::My, Code::T},
        .properties = {{"E", &Field::E, 1},
                       {"d", &Field::d, 3},
                       {"tw", &Field::tw, 2},
                       {"G", &Field::G, 4}},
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
    const TubeShape shape(properties);
    // Works on a copy, so the derived values never enter the stored properties and always follow
    // the present d and tw. J is the polar moment of a circular ring, the sum of its two equal
    // second moments.
    Properties tube = properties;
    tube.A = shape.area();
    tube.Iz = tube.Iy = shape.inertia();
    tube.J = 2 * tube.Iz;
    return rigidityOf(tube, code);
}

// E A, E I about both axes and G 2 I, by the product rule.
double ElasticTubeSection3d::rigiditySensitivity(int code) const {
    const TubeShape shape(properties);
    // Each rate is 1 for an active property and 0 otherwise. With only d active, E = 200, d = 10
    // and tw = 1, dA is 3.14159 and the axial entry becomes 200 × 3.14159, about 628.3.
    const double dA =
        rateOf(&Field::d) * shape.areaByDiameter() + rateOf(&Field::tw) * shape.areaByThickness();
    const double dI = rateOf(&Field::d) * shape.inertiaByDiameter() +
                      rateOf(&Field::tw) * shape.inertiaByThickness();
    switch (code) {
    case Code::P: return rateOf(&Field::E) * shape.area() + properties.E * dA;
    case Code::Mz:
    case Code::My: return rateOf(&Field::E) * shape.inertia() + properties.E * dI;
    case Code::T: return 2 * (rateOf(&Field::G) * shape.inertia() + properties.G * dI);
    default: return 0;
    }
}

const ElasticFrameSection::Description& ElasticWarpingShearSection2d::describe() {
    // The overrides below address Vy as row 2 and Vw as row 3, so this order of codes is tied to
    // them.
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

// The base is built first, so getOrder() can already read the table and gives the committed vector
// its five entries.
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
    // Inverts the 2 × 2 block of Vy and Vw; one G cancels against the determinant, so D carries a
    // single G. With A = 2, alphaY = 0.5, B = 1, C = 3 and G = 10, D is 20 and the entries are
    // 0.15, −0.05 and 0.05. The block has an inverse only where D is not zero.
    const double D = (p.A * p.C * p.alphaY - p.B * p.B) * p.G;
    Matrix& flexibility = diagonalFlexibility();
    flexibility(2, 2) = p.C / D;
    flexibility(2, 3) = flexibility(3, 2) = -p.B / D;
    flexibility(3, 3) = p.alphaY * p.A / D;
    return flexibility;
}

Matrix& ElasticWarpingShearSection2d::tangentSensitivity() const {
    Matrix& sensitivity = ElasticFrameSection::tangentSensitivity();
    sensitivity(2, 3) = sensitivity(3, 2) =
        rateOf(&Field::G) * properties.B + properties.G * rateOf(&Field::B);
    return sensitivity;
}

// The base does nothing on commit; here the trial deformation is kept, so that
// revertToLastCommit() can bring it back and transfer() can pass it on.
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

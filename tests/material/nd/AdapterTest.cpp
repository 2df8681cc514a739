/*
 * Runs three-dimensional laws condensed to plane stress, plane strain, plate and beam forms
 * through the shared NDContract suite, then probes the condensation directly. The suite's rows
 * come from adapterRows, while a table of type words pins the class that each request yields. The
 * last tests drive the adapters with LinearSolid, a linear law without symmetry, so the expected
 * stresses and gradients follow from matrix algebra.
 */
#include "material/nd/Isotropic.h"
#include "material/nd/adapter/DimensionAdapter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// The closing newline lets an adapter's definition follow directly: elastic + "PlaneStress 1 2"
// defines solid 2 first, then material 1, which refers to it.
const std::string elastic = "ElasticIsotropic 2 300 0.25 2.5\n";

std::vector<NDRow> adapterRows() {
    std::vector<NDRow> rows;
    for (const std::string type : {"PlaneStress", "PlaneStrain", "PlateFiber", "BeamFiber"}) {
        const Matrix& stiffness = isotropicStiffnessOf.at(type);
        rows.push_back({"Elastic" + type, elastic + type + " 1 2", type, 0.01, stiffness});
        rows.back().sensitiveTo = {{"E", 300}, {"nu", 0.25}};
        // K 2e11 and G 1.2e11 give E = 9KG / (3K + G) = 3e11 and nu = 0.25, the elastic rows'
        // constants times 1e9. The same reference matrix therefore serves, scaled, and shows
        // whether condensation also converges at the magnitude of pascals.
        rows.push_back({"Pascals" + type, "J2 2 2e11 1.2e11 3e8 4e8 40 1e9\n" + type + " 1 2", type,
                        0.01, 1e9 * stiffness});
    }
    // A law that yields, so that what the adapter commits of the sensitivity history counts.
    for (const std::string type : {"PlaneStrain", "PlaneStress", "PlateFiber", "BeamFiber"}) {
        rows.push_back(
            {"Yielding" + type, "TruncatedDP 2 3 2000 5e9 1e10\n" + type + " 1 2", type, 0.006});
        rows.back().sensitiveTo = {{"G", 5e9}, {"alpha", 2.6614e7}};
    }
    // This runs after both loops so that it reaches the elastic, J2 and yielding rows alike.
    for (NDRow& row : rows)
        row.copyKeepsState = false;
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Adapter, NDContract, testing::ValuesIn(adapterRows()), nameOfRow);

TEST_F(NDFixture, TypeWordsChooseAFormAnAdapterOrNothing) {
    constexpr int none = -1;
    // Each case holds the definitions, the requested word and the expected class tag. Matching is
    // by exact spelling: "threedimensional" in lower case yields nothing. A law that is already
    // condensed can also refuse another form, as PlaneStrain does for PlateFiber.
    const std::tuple<std::string, const char*, int> cases[] = {
        {"ElasticIsotropic 1 300 0.25", "AxiSymmetric2D", 13},
        {"ElasticIsotropic 1 300 0.25", "TimoshenkoFiber", 2002},
        {"ElasticIsotropic 1 300 0.25", "TimoshenkoFiber2d", 2004},
        {"ElasticIsotropic 1 300 0.25", "threedimensional", none},
        {"J2 1 200 120 1 1 0 0", "PlateFiber", 3010},
        {"J2 1 200 120 1 1 0 0", "BeamFiber", 2002},
        {elastic + "PlaneStress 1 2", "PlaneStrain", 2000},
        {elastic + "PlaneStress 1 2", "ThreeDimensional", none},
        {elastic + "PlaneStrain 1 2", "PlateFiber", none},
        {elastic + "PlateFiber 1 2", "PlaneStress", none},
        {elastic + "BeamFiber 1 2", "TimoshenkoFiber", none},
    };
    for (const auto& [definitions, type, classTag] : cases) {
        const auto copy = make(definitions, type);
        // A null copy is mapped to none, so a refusal is compared like a tag and the table goes
        // on.
        EXPECT_EQ(copy ? copy->getClassTag() : none, classTag) << definitions << " as " << type;
    }
}

/// σ = D ε + offset, with no symmetry; it keeps the last strain gradient that it is given.
struct LinearSolid final : NDMaterial {
    LinearSolid(Matrix D, Vector offset) : NDMaterial(1, 0), D(std::move(D)), offset(offset) {}

    int setTrialStrain(const Vector& strain) override {
        stress = D * strain + offset;
        return 0;
    }
    const Vector& getStress() const override { return stress; }
    const Matrix& getTangent() const override { return D; }
    // The offset doubles as the stress derivative at fixed strain, which gives the gradient test a
    // known nonzero right-hand side.
    const Vector& getStressSensitivity(int, bool) override { return offset; }
    // The gradient goes into a static member because the adapter drives an object that the test
    // has no handle on.
    int commitSensitivity(const Vector& given, int, int) override {
        gradient = given;
        return 0;
    }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<NDMaterial> getCopy() const override {
        return std::make_unique<LinearSolid>(*this);
    }
    // Its own type word returns a plain copy; other words go to the base class, which is how the
    // tests below obtain their adapters.
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override {
        return type == getType() ? getCopy() : NDMaterial::getCopy(type);
    }
    std::string_view getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

    Matrix D;
    Vector offset, stress;
    // One vector is shared by all instances, so a later commit on any of them replaces it; read it
    // right after the commit under test.
    static inline Vector gradient;
};

// The sines lie within 1, so each diagonal term is at least 9 against at most 5 for the rest of
// its row. The matrix, and each block on its diagonal, can therefore be inverted. Using i and j *
// j differently breaks the symmetry: D(0, 1) is sin(3.3), D(1, 0) is sin(2).
Matrix fullStiffness() {
    Matrix D(6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            D(i, j) = (i == j ? 10 : 0) + std::sin(1 + i + 2.3 * j * j);
    return D;
}

TEST(Adapter, TheCondensedStiffnessInvertsTheRetainedCompliance) {
    const LinearSolid solid(fullStiffness(), Vector(6));
    Matrix compliance(6, 6);
    solid.D.Invert(compliance);
    const std::pair<const char*, ID> cases[] = {{"PlaneStress", {0, 1, 3}},
                                                {"PlateFiber", {0, 1, 3, 4, 5}},
                                                {"BeamFiber", {0, 3, 5}},
                                                {"BeamFiber2d", {0, 3}}};
    for (const auto& [type, retained] : cases) {
        Vector stress(6);
        // Stress is put at the retained positions and left zero elsewhere; PlaneStress gets {1, 2,
        // 0, 4, 0, 0}. The strain taken from the full compliance at positions 0, 1 and 3 must then
        // bring back (1, 2, 4).
        for (const int position : retained)
            stress(position) = 1 + position;
        const Vector strain = (compliance * stress)(retained);
        const auto adapter = solid.getCopy(type);
        EXPECT_EQ(adapter->setTrialStrain(strain), 0);
        EXPECT_TRUE(near(adapter->getStress(), stress(retained), 1e-12)) << type;
        // With a zero offset the law is proportional, so the tangent times the whole strain must
        // equal the stress as well.
        EXPECT_TRUE(near(adapter->getTangent() * strain, stress(retained), 1e-12)) << type;
    }
}

TEST(Adapter, ThePlaneBeamFibreCommitsAGradientThatKeepsItsSidesFree) {
    const LinearSolid solid(fullStiffness(), {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(BeamFiberMaterial2d(1, solid).commitSensitivity({0.3, -0.2}, 0, 1), 0);
    EXPECT_EQ(LinearSolid::gradient({0, 3}), (Vector{0.3, -0.2}));
    // The total derivative is D times the committed gradient plus the offset. It must vanish at
    // the four positions that the beam form leaves free of stress, which fixes the strain
    // gradients that the caller did not give.
    const Vector change = solid.D * LinearSolid::gradient + solid.offset;
    EXPECT_TRUE(near(change({1, 2, 4, 5}), Vector(4), 1e-12));
}

TEST(Adapter, FailsWhenTheStressCannotBeRelieved) {
    // With zero stiffness no strain can remove the constant stress of 1 at position 2, so the
    // adapter's search must end in an error.
    PlateFiberMaterial adapter(1, LinearSolid(Matrix(6, 6), {0, 0, 1, 0, 0, 0}));
    ErrorCapture messages;
    EXPECT_EQ(adapter.setTrialStrain(Vector(5)), -1);
    EXPECT_TRUE(messages.contains("did not vanish"));
}

} // namespace

} // namespace velmora

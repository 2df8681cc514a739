/*
 * Checks how the material base classes answer requests for responses, both in the column labels
 * they describe and in the values they return. Small materials with fixed numbers supply the
 * state, so each expected result can be worked out by hand. expectResponse sends a request with a
 * LabelStream, compares the labels collected, and then evaluates the response if there is one.
 */
#include "core/ID.h"
#include "core/stream/VLM_Stream.h"
#include "domain/response/Response.h"
#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"
#include "support/Compare.h"

namespace velmora {
namespace {

/// Keeps the column labels that a response describes.
class LabelStream final : public VLM_Stream {
public:
    LabelStream() : VLM_Stream(0) {}

    // Keeps the value and drops the name. The space after each label is why the expected texts end
    // in one.
    int tag(std::string_view, std::string_view value) override {
        labels.append(value).append(" ");
        return 0;
    }
    // Opens a level that endTag closes, unlike the form with a value. A depth of 0 after a request
    // shows that the tags were balanced.
    int tag(std::string_view) override { return ++depth; }
    int endTag() override { return --depth; }
    int attr(std::string_view, std::string_view) override { return 0; }
    int write(const Vector&) override { return 0; }
    int transfer(Transfer&) override { return -1; }

    std::string labels;
    int depth = 0;

private:
    void writeText(std::string_view) override {}
};

void expectResponse(Material& material, std::string_view word, const char* labels,
                    const Vector& values) {
    SCOPED_TRACE(word);
    LabelStream output;
    // The whole text goes in as a single word, even when it holds a space and a number.
    const auto response = material.setResponse({&word, 1}, output);
    EXPECT_EQ(output.labels, labels);
    EXPECT_EQ(output.depth, 0);
    // Empty expected values mean that no response may be returned. A failed assertion leaves only
    // this helper, so the calling test continues with its next request.
    ASSERT_EQ(response != nullptr, values.Size() > 0);
    if (response) {
        ASSERT_EQ(response->getResponse(), 0);
        EXPECT_TRUE(near(response->getInformation().getData(), values, 1e-14));
    }
}

// Fills in the state handling that sections and solids have in common, leaving the derived types
// to define only their numbers. Copies are not supported: getCopy returns null.
template <class Base>
struct Stateless : Base {
    Stateless() : Base(1, 0) {}
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<Base> getCopy() const override { return nullptr; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }
};

struct FixedSection final : Stateless<SectionForceDeformation> {
    const Vector& getSectionDeformation() const override { return deformation; }
    const Vector& getStressResultant() const override { return force; }
    const Matrix& getSectionTangent() const override { return stiffness; }
    const Matrix& getInitialTangent() const override { return stiffness; }
    const ID& getType() const override { return codes; }
    int getOrder() const override { return 2; }
    // The gradient of the stiffness is the stiffness itself, which keeps the expected flexibility
    // gradient easy to derive.
    const Matrix& getSectionTangentSensitivity(int) override { return stiffness; }
    const Vector& getSectionDeformationSensitivity(int) override { return deformation; }

    Vector deformation{1, 2};
    Vector force{4, 3};
    Matrix stiffness{{2, 1}, {1, 1}};
    // The second code, 9, is deliberately one without a label, so the tests see "Unknown" for that
    // entry.
    ID codes{SectionCode::P, 9};
};

struct FixedSolid final : Stateless<NDMaterial> {
    const Vector& getStress() const override { return values; }
    const Vector& getStrain() const override { return values; }
    std::string_view getType() const override { return type; }
    int getOrder() const override { return values.Size(); }

    Vector values{1, 2, 3};
    // Tests change the type and the values in place, because the labels depend on both the type
    // and the number of components.
    std::string_view type = "PlaneStrain";
};

TEST(MaterialBases, UniaxialResponses) {
    ElasticMaterial material(1, 100.0);
    material.setTrialStrain(0.25);
    material.activateParameter(1);
    // The second gradient's, committed under the strain's own gradient 0.
    material.commitSensitivity(0, 1, 2);
    // With no gradient in the strain, the gradient of E * strain with respect to E is the strain,
    // so 0.25 is still expected after the active parameter is set to 0.
    material.activateParameter(0);
    expectResponse(material, "stress", "sigma11 ", {25});
    expectResponse(material, "stressANDstrainANDtangent", "sig11 eps11 C11 ", {25, 0.25, 100});
    expectResponse(material, "stressSensitivity 2", "sigsens11 ", {0.25});
    expectResponse(material, "stresses", "", {});
}

TEST(MaterialBases, MultiDimensionalResponses) {
    FixedSolid material;
    expectResponse(material, "strains", "eta11 eta22 eta12 ", {1, 2, 3});
    material.type = "ThreeDimensional";
    // Three components do not fit a three-dimensional type, so each one gets a placeholder label
    // while the values still come through.
    expectResponse(material, "stress", "UnknownStress UnknownStress UnknownStress ", {1, 2, 3});
    material.values = Vector(6);
    expectResponse(material, "stress", "sigma11 sigma22 sigma33 sigma12 sigma23 sigma13 ",
                   Vector(6));
    expectResponse(material, "tangent", "", {});
}

TEST(MaterialBases, SectionResponsesAndFlexibility) {
    FixedSection section;
    // Deformations come before forces, in the labels as well as in the values.
    expectResponse(section, "forceAndDeformation", "eps Unknown P Unknown ", {1, 2, 4, 3});
    // The determinant is 2 * 1 - 1 * 1 = 1, so the inverse of {{2, 1}, {1, 1}} is {{1, -1}, {-1,
    // 2}}, listed here as four numbers.
    expectResponse(section, "flexibility", "", {1, -1, -1, 2});
    expectResponse(section, "stress", "", {});

    // With dK = K, dF = -F K F = -F.
    EXPECT_TRUE(near(section.getSectionFlexibilitySensitivity(0), Matrix{{-1, 1}, {1, -2}}, 1e-14));
    // The section defines no gradient for its initial tangent, so the result must be exactly zero,
    // hence the tolerance of 0.
    EXPECT_TRUE(near(section.getInitialFlexibilitySensitivity(0), Matrix(2, 2), 0));

    LabelStream output;
    const std::string_view words[] = {"force"};
    const auto response = section.setResponse(words, output);
    ASSERT_EQ(response->getResponseSensitivity(0), 0);
    // The stiffness times the deformation gradient {1, 2} is {2 + 2, 1 + 2} = {4, 3}.
    EXPECT_TRUE(near(response->getInformation().getData(), {4, 3}, 1e-14));
}

} // namespace
} // namespace velmora

#pragma once

#include "domain/ComponentPtr.h"
#include "element/frame/BasicSystemFrame.h"
#include "element/frame/MemberLoad.h"
#include "element/frame/sectioned/SectionInterpolation.h"
#include "element/integration/BeamIntegration.h"

#include <functional>
#include <optional>

namespace velmora {

/// A beam-column whose response is integrated from sections placed along it by a rule. It owns
/// copies of both, and hands them the requests for responses and parameters that are theirs.
class SectionedFrame : public BasicSystemFrame {
public:
    /// What the element copies.
    struct Parts {
        /// One for each point of the rule, in the rule's order.
        std::span<const SectionForceDeformation* const> sections;
        const BeamIntegration& rule;
        const CrdTransf& transformation;
    };

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    int getResponse(int responseID, Information& info) override;
    /// A parameter of a section or of the rule also registers the element, which is told of each
    /// new value after its parts.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    /// The density and the change of a part are differentiated with the sections.
    bool givesSensitivity(int) const override { return formsForceSensitivity(); }
    /// A member that differentiates no force of its sections follows no sensitivity of their state
    /// either: once a section has left its initial line, the member is named as losing its history.
    int commitSensitivity(int gradIndex, int numGrads) override;
    /// Its length and axes are differentiated through the transformation, where that can.
    bool givesCoordinateSensitivity() const override {
        return formsForceSensitivity() && crdTransf && crdTransf->formsShapeSensitivity();
    }

protected:
    /// `PartChanged` tells an element that a parameter has changed one of its sections or its rule.
    enum ParameterID { MassDensity = 1, PartChanged };

    enum class SectionChoice { ByNumber, ByPlace };

    /// The words in which the classes' messages about records differ.
    struct RecordTexts {
        const char* transformation;
        const char* rule;
        const char* receiver = "sendSelf";
    };

    /// Of a member in space whose sections do not resist torsion.
    static constexpr double defaultTorsionalStiffness = 1e10;

    explicit SectionedFrame(const Kind& kind) : BasicSystemFrame(0, kind, {}) {}
    /// Abandons the command when the rule cannot serve the sections.
    SectionedFrame(int tag, const Kind& kind, const Member& member, const Parts& parts);

    int numSections() const { return static_cast<int>(sections.size()); }
    /// The length that a section stands for.
    double lengthOf(int section) const { return weights[section] * L; }

    /// The interpolation at the fraction `xi` of the length.
    virtual SectionInterpolation::Coefficients coefficientsAt(double xi) const = 0;
    /// The interpolation of a section, where it may depend on more than its place.
    virtual SectionInterpolation::Coefficients coefficientsOf(int section) const {
        return coefficientsAt(locations[section]);
    }
    int connect() override;
    /// Asks the rule anew, since a parameter may have changed it.
    void locateSections();
    /// Forms the interpolations again, wherever the sections are.
    void reinterpolate();
    /// What the rule adds to the basic deformations under a member load, between its sections.
    void addRuleLoadDeformations(const ElementalLoad& load, double factor, Vector& v) const;

    /// The sum of length·bᵀ·matrix·b over the sections, for a getter such as `getSectionTangent`.
    using SectionMatrix = const Matrix& (SectionForceDeformation::*)() const;
    BasicMatrix integrate(SectionMatrix matrixOf) const;
    /// The forces that the loads put into a section, from statics.
    SectionVector memberLoadForces(std::span<const AppliedLoad> loads, int section) const;
    /// Their derivative by the active parameter, from those of the loads' values
    /// (`readLoadSensitivities`), of the length and of the section's place.
    SectionVector memberLoadForceSensitivity(std::span<const AppliedLoad> loads,
                                             std::span<const MemberLoad> dLoads, int section,
                                             double dL, double dxi) const;

    /// The flexibility integrated from the sections' initial flexibilities and the rule; without
    /// torsion in the sections, the element takes the torsional stiffness by default.
    BasicMatrix initialFlexibility(bool hasTorsion) const;

    /// Called once a parameter has changed a section or the rule, before the domain determines the
    /// element's state again.
    virtual void partChanged() {}

    /// What remains of the basic deformations when their elastic part is taken out.
    virtual int plasticDeformations(Vector& plastic) const = 0;

    /// The distance from end I at which the end moments of a plane give no moment; 0 without one.
    static double inflectionPoint(const BendingPlane& plane, const Vector& q, double L);

    std::unique_ptr<Response> newResponse(FrameResponse::Id id,
                                          const ElementOutput& description) override;
    /// Answers "sectionX x ...", "section number ..." and, for all sections, "section ...".
    std::unique_ptr<Response> setFurtherResponse(Words words, VLM_Stream& output) override;
    /// How the word that begins such a request chooses its section, if it does.
    virtual std::optional<SectionChoice> sectionChoiceOf(std::string_view word) const;
    /// The position that describes a section that was asked for by its number.
    virtual double describedPosition(int section) const { return locations[section] * L; }
    /// Whether the element answers "dsdh", the sensitivity of the forces of a section so chosen.
    virtual bool answersForceSensitivity(SectionChoice) const { return false; }
    /// The section of such a response; nothing when it has none.
    std::optional<int> sectionOf(const Information& info) const;

    std::vector<Property> properties() override { return {{"rho", &rho}}; }
    /// The words begin with what follows "section".
    virtual int setSectionParameter(Words words, Parameter& parameter);
    /// Offers the words to the sections and the rule, as they ask.
    int setPartParameter(Words words, Parameter& parameter);

    /// The lines of the ordinary print flags up to the end forces, with the rule's own.
    void printHeading(VLM_Stream& out, int flag, const char* opening = "\nElement: ") const;
    /// Each section after `label` and its index.
    void printSections(VLM_Stream& out, const char* label);
    /// The block of print flag 2 for a post-processor: the block of the end forces, then the
    /// plastic rotations among the basic deformations `plastic`, over a nominal hinge length.
    void printHingeRotations(VLM_Stream& out, const char* title, const Vector& forces,
                             const Vector& plastic) const;
    /// The print of a member in space, of every flag; `hingeBlock` writes the block of flag 2.
    void printInSpace(VLM_Stream& out, int flag, EndVector forces,
                      const std::function<void()>& hingeBlock);

    /// The records of the transformation, the rule and `count` sections, which follow the
    /// element's first.
    int transferParts(Transfer& io, const MemberKey& transformationKey, const MemberKey& ruleKey,
                      int count, const RecordTexts& texts);
    /// Reports a record of the element's own that failed.
    int failedRecord(const Transfer& io, const char* what) const;

    std::vector<std::unique_ptr<SectionForceDeformation>> sections;
    std::unique_ptr<BeamIntegration> rule;
    /// For each section; locations and weights are fractions of the length.
    std::vector<double> locations, weights;
    std::vector<SectionInterpolation> interpolations;

private:
    /// Whether the rule and the work space can serve the sections; reports why not.
    bool canServeSections() const;
    void interpolate();
    /// The section nearest a distance along the member, or -1 for a word that is no number.
    int nearestSection(std::string_view distance) const;
    std::unique_ptr<Response> setSectionResponse(int section, SectionChoice choice, Words words,
                                                 VLM_Stream& output);
    std::unique_ptr<Response> setAllSectionsResponse(Words words, VLM_Stream& output);
    int transferSections(Transfer& io, int count);

    /// Where `interpolations` were formed.
    std::vector<double> interpolatedLocations;
};

} // namespace velmora

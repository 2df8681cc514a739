#pragma once

#include "core/ID.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/fiber/single/Fiber.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <vector>

namespace velmora {

/// The planar fiber section of the beam with shear-flexure interaction: axial force, moment and
/// shear force (codes P, Mz, Vy) against axial strain, curvature and shear strain.
///
/// Consecutive fibers at one height form a strip, a small membrane panel. Its axial strain follows
/// the plane section, its shear strain is the section's, and its transverse strain is found so
/// that it carries no transverse force. Concrete fibers (material tag up to 1000) carry stress in
/// the principal directions of the strip's strain, through two copies of their material, each
/// softened in compression by the tension of the other direction; steel fibers (tag above 1000)
/// carry the axial stress; H fibers stand for transverse steel, smeared over each strip's area
/// divided by its thickness and the element length. Heights are measured downwards from the
/// centroid of the fiber areas, so that a positive curvature stretches the fibers below.
///
/// The element drives the section through the operations that take its length; the generic
/// ones change nothing.
class FiberSection2dInt final : public SectionForceDeformation {
public:
    static constexpr int classTag = 25;

    /// Three consecutive groups of strips, from the strip of the first fiber on.
    struct StripGroups {
        int count1 = 0;
        double t1 = 0;
        int count2 = 0;
        double t2 = 0;
        int count3 = 0;
        double t3 = 0;

        int total() const { return count1 + count2 + count3; }
        double thickness(int strip) const {
            return strip < count1 ? t1 : strip < count1 + count2 ? t2 : t3;
        }
        auto fields() { return std::tie(count1, t1, count2, t2, count3, t3); }
    };

    FiberSection2dInt() : FiberSection2dInt(0, {}, {}, {}) {}
    /// Abandons the command when the fibers do not make `groups.total()` strips.
    FiberSection2dInt(int tag, Fibers fibers, Fibers hFibers, const StripGroups& groups);
    FiberSection2dInt(const FiberSection2dInt& other);
    FiberSection2dInt& operator=(const FiberSection2dInt&) = delete;

    // The operations of the element, which know its length.
    int setTrialSectionDeformationInt(const Vector& deformation, double L);
    int commitStateInt();
    int revertToLastCommitInt(double L);
    int revertToStartInt();

    int setTrialSectionDeformation(const Vector&) override { return 0; }
    const Vector& getSectionDeformation() const override { return e; }
    const Vector& getStressResultant() const override { return force; }
    const Matrix& getSectionTangent() const override { return tangent; }
    const Matrix& getInitialTangent() const override { return initialTangent; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    const ID& getType() const override;
    int getOrder() const override { return 3; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    int numStrips() const { return static_cast<int>(strips.size()); }

private:
    struct FiberPart {
        std::unique_ptr<UniaxialMaterial> first, second;
        double y = 0, area = 0;

        bool isSteel() const { return first->getTag() > 1000; }
    };
    struct HFiber {
        double y = 0, area = 0;
        auto fields() { return std::tie(y, area); }
    };
    struct Strip {
        std::vector<int> members;
        double height = 0; ///< below the centroid
        double area = 0;
    };
    /// What a strip reports; `committedAngle` and `committedTransverseStrain` change only at
    /// commit.
    struct StripState {
        double axialStress = 0, shearStress = 0, angle = 0, iterations = 0, transverseStrain = 0;
        double axialStrain = 0, strain1 = 0, strain2 = 0, hStress = 0, steelStress = 0;
        double concreteStress1 = 0, concreteStress2 = 0;
        double committedAngle = 0, committedTransverseStrain = 0;
    };
    /// The principal directions of a strip's strain.
    struct Directions {
        double angle, strain1, strain2;
        /// Whether direction 1 is along the member.
        bool firstIsAxial() const;
    };
    struct StripSums;
    /// How the materials are asked: given a trial strain, or read after a revert.
    enum class Source { Trial, Reverted };

    enum ResponseID { FirstStripResponse = 105 };

    static Directions directionsOf(double axial, double transverse, double shear,
                                   double committedShear);
    static Directions directionsAt(double angle, double axial, double transverse, double shear);
    StripSums sumStrip(int strip, const Directions& d, double axial, double transverse,
                       double shear, double L, Source source, int& result);
    /// Adds a strip's forces and tangent terms to the section's.
    void assemble(const Strip& strip, const StripSums& sums, const Directions& d);
    void addInitialTerms(const Strip& strip, Matrix& k) const;
    /// The sum of the codes of `step` over the materials of the fibers and of the H fibers.
    int forEachMaterial(int (UniaxialMaterial::*step)());
    void partition();
    void readPeakStrains();
    void formInitialTangent();
    std::unique_ptr<Response> setFiberResponse(Words words, VLM_Stream& output);
    std::unique_ptr<Response> setHFiberResponse(Words words, VLM_Stream& output);
    UniaxialMaterial& hMaterial(int strip, int hFiber) const {
        return *hMaterials[static_cast<std::size_t>(strip) * hFibers.size() +
                           static_cast<std::size_t>(hFiber)];
    }

    std::vector<FiberPart> fibers;
    std::vector<HFiber> hFibers;
    /// For each strip, one copy of each H fiber's material.
    std::vector<std::unique_ptr<UniaxialMaterial>> hMaterials;
    /// The strain at peak compressive stress of each fiber's material; 0 where it has none.
    std::vector<double> peakStrains;
    StripGroups groups;
    double centroid = 0;
    std::vector<Strip> strips;
    std::vector<StripState> stripStates;
    Vector e = Vector(3), eCommit = Vector(3), force = Vector(3);
    Matrix tangent = Matrix(3, 3), initialTangent = Matrix(3, 3);
    int dataDbTag = 0;
};

} // namespace velmora

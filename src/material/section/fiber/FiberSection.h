#pragma once

#include "core/ID.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/fiber/FiberSet.h"

namespace velmora {

/// Base of the beam sections that sum the response of fibers, measured from their centroid. The
/// history is the materials'; the section keeps the deformations of the last trial, and the forces
/// and tangent that go with the materials' present state.
template <class FiberMaterial>
class FiberSection : public SectionForceDeformation {
public:
    /// 0, or -1 when the fiber's material cannot be copied.
    int addFiber(const Fiber& fiber);
    /// The height that the fibers are measured from. Sections that act in parallel must share it.
    double getCentroid() const { return fibers.yBar; }
    void setCentroid(double y) { fibers.yBar = y; }

    const char* getClassType() const final { return classType; }
    const ID& getType() const final { return codes; }
    int getOrder() const final { return codes.Size(); }

    const Vector& getSectionDeformation() const override { return deformation; }
    const Vector& getStressResultant() const override { return force; }
    const Matrix& getSectionTangent() const override { return tangent; }

    int commitState() override { return fibers.applyToAll(&FiberMaterial::commitState); }
    int revertToLastCommit() override { return revert(&FiberMaterial::revertToLastCommit); }
    int revertToStart() override { return revert(&FiberMaterial::revertToStart); }

    /// Answers "material tag ..." and "integration ..."; other words go to every material and to
    /// the layout.
    int setParameter(Words words, Parameter& parameter) override;
    int transfer(Transfer& io) override;

protected:
    using Set = FiberSet<FiberMaterial>;

    /// `classType` and `codes` must outlive the section.
    FiberSection(int tag, int classTag, const char* classType, const ID& codes, SectionSpace space,
                 Fibers givenFibers);

    /// Takes the fibers from a layout; `materials` are this section's own copies.
    void layOut(const SectionIntegration& layout,
                std::vector<std::unique_ptr<FiberMaterial>> materials);

    /// Sums the forces and the tangent from the materials as they are.
    virtual void sumFibers() = 0;
    /// The records; the section then sums its fibers anew.
    virtual int transferRecords(Transfer& io);

    /// Whether the words ask for a result of one fiber.
    static bool namesFiber(Words words) { return words.size() > 2 || wordAt(words, 0) == "fiber"; }

    /// The name and tag, the codes and the number of fibers.
    void printHeading(VLM_Stream& stream, const char* name) const;
    /// With flag 1, each fiber; its location stands between `before` and `after`.
    void printFibers(VLM_Stream& stream, int flag, const char* before = "(y) = (",
                     const char* between = "", const char* after = ")") const;

    Set fibers;
    Vector deformation;
    Vector force;
    Matrix tangent;

private:
    int revert(int (FiberMaterial::*operation)());
    [[noreturn]] void failToCopyMaterial() const;

    const char* classType;
    const ID& codes;
};

extern template class FiberSection<UniaxialMaterial>;
extern template class FiberSection<NDMaterial>;

} // namespace velmora

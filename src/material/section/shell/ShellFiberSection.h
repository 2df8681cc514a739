#pragma once

#include "material/OwnedCopy.h"
#include "material/nd/NDMaterial.h"
#include "material/section/shell/ShellSection.h"

#include <vector>

namespace velmora {

/// A shell section that is integrated through its thickness, from negative to positive z, over
/// points with a material each in the "PlateFiber" form (11, 22, 12, 23, 31).
class ShellFiberSection : public ShellSection {
public:
    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Vector& getStressResultant() const override;
    const Matrix& getSectionTangent() const override;
    double getRho() const override;

    int commitState() override { return applyToAll(&NDMaterial::commitState); }
    int revertToLastCommit() override { return applyToAll(&NDMaterial::revertToLastCommit); }
    int revertToStart() override { return applyToAll(&NDMaterial::revertToStart); }

protected:
    struct Point {
        double position = 0; ///< from -1 to 1
        double weight = 0;   ///< the weights sum to 2
        OwnedCopy<NDMaterial> material = {};
    };

    /// The tags of the points' materials as a record holds them: all class tags come first.
    struct MaterialKeys {
        std::vector<int> classTags;
        std::vector<int> dbTags;
    };

    /// How the section words a material that it could not receive.
    struct Wording {
        const char* name;
        const char* beforeClassTag = "";
        const char* afterIndex = ", ";
    };

    /// `shearScale` multiplies both the transverse shear strains and the shear forces.
    ShellFiberSection(int tag, int classTag, double h, double shearScale)
        : ShellSection(tag, classTag, shellOrder), h(h), shearScale(shearScale) {}

    /// Abandons the command when the material has no plate-fiber form.
    std::unique_ptr<NDMaterial> plateFiberOf(const NDMaterial& material) const;
    double heightOf(const Point& point) const { return h / 2 * point.position; }
    double thicknessOf(const Point& point) const { return h / 2 * point.weight; }
    /// The point that the word numbers, from 1, or null.
    const Point* findPoint(std::string_view number) const;

    MaterialKeys materialKeys(Transfer& io) const;
    int transferMaterials(Transfer& io, const MaterialKeys& keys, const Wording& wording);
    /// Reports that the record `what` failed, and gives `code` back.
    int failRecord(const Transfer& io, int code, const char* what) const;

    double h;
    std::vector<Point> points;

private:
    int applyToAll(int (NDMaterial::*operation)());

    double shearScale;
};

} // namespace velmora

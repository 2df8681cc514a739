#pragma once

#include "element/IntegratedElement.h"
#include "element/shell/ShellBasis.h"

#include <cstdint>

namespace velmora {

/// What the shells share. A node has three translations and three rotations, all global. A point
/// has a section of order 8: three membrane strains, three curvatures and two transverse shear
/// strains. The sections' moments are opposite in sign to the work of those curvatures.
class ShellElement : public IntegratedElement<SectionForceDeformation> {
public:
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// A shell forms no sensitivity of its forces, nor follows one of its sections' state: once a
    /// section has left its initial line, the shell is named as losing its history.
    int commitSensitivity(int gradIndex, int numGrads) override;

    /// K·u of the sections' tangents as they stand and of the drilling penalty, with the strains
    /// of the points and their areas formed again in extended precision from the nodes'
    /// coordinates, where the element forms them so.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) const override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    static constexpr int sectionOrder = 8;
    /// The curvatures follow the three membrane strains.
    static constexpr int firstCurvature = 3;
    static constexpr int dofPerNode = 6;
    static constexpr int numCorners = 4;

    ShellElement(int tag, int classTag, std::span<const int> nodeTags, QuadratureRule rule);

    /// Gives every point a copy of the section, or abandons the command.
    void takeSection(const SectionForceDeformation& section);
    /// Takes `drillStiffness`, the smallest membrane modulus of the first section, unless it has
    /// one already: a section that has yielded would give its current tangent.
    void takeDrillStiffness();

    /// Checks the nodes; a subclass goes on to its geometry.
    int connect() override;
    /// The heading of the printed form.
    virtual const char* title() const = 0;

    ShellBasis undeformedBasis() const;
    ShellBasis trialBasis() const;

    static constexpr int extendedRows = ExtendedStrains::numRows;
    /// The strains of every point in extended precision; false where the element has no such form.
    virtual bool formExtendedStrains(std::vector<ExtendedStrains>& /*points*/) const {
        return false;
    }
    /// Whether `formExtendedStrains` reads the nodes' coordinates alone, so that its strains stand
    /// while no node moves.
    virtual bool extendedStrainsOfCoordinates() const { return true; }
    /// The corners' undeformed positions in extended precision.
    std::array<ExtendedPoint, numCorners> extendedCorners() const;

    /// Adds the consistent translational mass of the area that a point stands for.
    void addPointMass(int point, std::span<const double> N, double area, Matrix& M) const;

    /// Exchanges the `Vector` record, which stands between the tags and the sections. Its last
    /// field is the flag.
    virtual int transferValues(Transfer& io, bool& hasInitialStiffness) = 0;

    /// The penalty that ties the drilling rotation to the rotation of the membrane field.
    double drillStiffness = 0;

private:
    enum ResponseID { Forces = 1, Stresses = 2, Strains = 3 };

    /// Of `multiplyStiffnessExactly`: of each point's strains in extended precision, formed of the
    /// nodes' `coordinates`, its area, whether they are all finite, and its entries other than 0,
    /// row by row and DOF by DOF within a row, `values` and their `dofs` from
    /// `rowStarts[(extendedRows + 1) * point + r]` on. Where a product first moves few DOFs, the
    /// entries are indexed DOF by DOF as well: the places in `values` of each DOF's, `entries`,
    /// and their `rows`, from `dofStarts[(numDOF + 1) * point + i]` on.
    struct ExactStrains {
        std::vector<double> coordinates;
        std::vector<long double> areas;
        std::vector<bool> finite;
        std::vector<long double> values;
        std::vector<std::uint8_t> dofs;
        std::vector<std::size_t> rowStarts;
        std::vector<std::uint32_t> entries;
        std::vector<std::uint8_t> rows;
        std::vector<std::size_t> dofStarts;
        std::size_t numDOF = 0;
    };
    /// The element's exact strains, formed again only where a node has moved or they depend on
    /// more than the coordinates; null where the element forms none.
    const ExactStrains* exactStrains() const;
    /// Indexes the kept strains' entries DOF by DOF, unless they are already.
    void indexStrainsByDOF() const;
    mutable ExactStrains keptStrains;

    void printElementRecord(VLM_Stream& stream) const;
    void printStressRecords(VLM_Stream& stream, int counter) const;
};

} // namespace velmora

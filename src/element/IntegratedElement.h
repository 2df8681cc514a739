#pragma once

#include "element/FixedNodeElement.h"
#include "element/QuadratureRule.h"
#include "element/RecordFailure.h"

#include <optional>

namespace velmora {

class ElementOutput;
class NDMaterial;
class SectionForceDeformation;

/// An element that integrates over an area or a volume with one `Law`, a multi-dimensional
/// material or a shell section, at each point of a quadrature rule. Its resisting force has the
/// element loads subtracted.
template <class Law>
class IntegratedElement : public FixedNodeElement {
public:
    ~IntegratedElement() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    /// Formed at the first request and kept, whatever becomes of the nodes or the laws.
    const Matrix& getInitialStiff() const override;

    /// Refuses the load with a message.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using FixedNodeElement::addLoad;

protected:
    enum class Stiffness { Current, Initial };
    /// One of the law's vector getters, such as `&NDMaterial::getStress`.
    using PointQuantity = const Vector& (Law::*)() const;
    using Labels = std::initializer_list<std::string_view>;

    /// What the elements of a class have in common.
    struct Layout {
        QuadratureRule rule;
        int order;    ///< the number of components of the law
        bool isPlane; ///< whether results are described with their point's natural coordinates
    };

    IntegratedElement(int tag, int classTag, std::span<const int> nodeTags, const Layout& layout);

    virtual void addStiffness(Stiffness which, Matrix& K) const = 0;
    virtual double densityAt(int point) const;

    bool hasMass() const override;
    bool resistingForceIncludesLoad() const override { return true; }

    int numPoints() const { return static_cast<int>(layout.rule.size()); }
    /// Whether there is such a law and it has the element's number of components.
    bool suits(const Law* law) const;
    /// Reports a Jacobian that is not positive and gives -1.
    int refuseShape() const;

    /// Hands the words after the first to the law of the point that the first one numbers.
    std::unique_ptr<Response> setPointResponse(Words words, VLM_Stream& output);
    /// Describes these columns for every point, inside a tag `lawTag`.
    ElementOutput& describePoints(ElementOutput& description, VLM_Stream& output,
                                  const char* lawTag, Labels labels) const;
    /// The quantity at all points, end to end.
    int collect(PointQuantity quantity, Information& info) const;
    /// Component `number`, from 1, of the quantity at each point.
    Vector componentAtPoints(PointQuantity quantity, int number) const;

    /// The keys of the laws as fields of a record: all class tags, then all database tags.
    struct LawKeys {
        std::vector<int> classTags, dbTags;

        auto fields() { return std::tie(classTags, dbTags); }
    };
    LawKeys keysOfLaws(Transfer& io) const;
    int transferLaws(Transfer& io, const LawKeys& keys);
    /// Reports that the broker cannot make the law of a point and gives -1.
    virtual int refuseLawClass(int point, int lawClassTag) const;

    const Layout layout;
    std::vector<std::unique_ptr<Law>> laws; ///< in the order of the rule's points
    mutable std::optional<Matrix> initialStiffness;

private:
    void beginPoint(int point, VLM_Stream& output) const;
};

extern template class IntegratedElement<NDMaterial>;
extern template class IntegratedElement<SectionForceDeformation>;

} // namespace velmora

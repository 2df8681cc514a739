#pragma once

#include "element/contact/MultiplierContact.h"

namespace velmora {

/// A slave node on the left of a straight master segment, whose direction and length are those of
/// the undeformed state. A new element starts in contact.
class SimpleContact2D final : public MultiplierContact {
public:
    static constexpr int classTag = 113;
    static constexpr int numNodes = 4;

    SimpleContact2D();
    SimpleContact2D(int tag, std::span<const int, numNodes> nodeTags, const NDMaterial& original,
                    const Tolerances& tolerances);

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int transfer(Transfer& io) override;

private:
    enum NodeIndex { Master1, Master2, Slave };

    static const Kind kind;

    std::optional<double> measureSurface() override;
    int startProjection() override;
    void measure() override;
    std::optional<bool> commitProjection() override;

    /// The natural coordinate of the slave: -1 at the first master node, 1 at the second.
    double project(const Vec3& x1, const Vec3& x2, const Vec3& slave) const;

    double length = 0;
    double xiTrial = 0, xiCommitted = 0;
};

} // namespace velmora

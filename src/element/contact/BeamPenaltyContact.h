#pragma once

#include "element/FixedNodeElement.h"
#include "material/nd/contact/ContactMaterial.h"

namespace velmora {

struct MemberKey;

/// What the penalty forms of the beam-to-solid contacts share: a copy of a contact material for
/// the friction, which a parameter switches on and off, a penalty on the normal gap, and the
/// contact flags. The gap is positive when open; a gap under a millionth of the beam's radius
/// counts as closed. The element has neither mass nor damping.
class BeamPenaltyContact : public FixedNodeElement {
public:
    int revertToLastCommit() override { return material->revertToLastCommit(); }
    /// The law's slip is a history that the element follows no sensitivity of: the law says so.
    int commitSensitivity(int gradIndex, int numGrads) override {
        return material ? material->commitSensitivity(Vector(), gradIndex, numGrads) : 0;
    }
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }

protected:
    /// What the element's own messages and the material it needs are.
    struct Kind {
        int classTag;
        const char* name;
        const char* materialType;
        /// Ends the message of a material that is not of that type, before the element's tag.
        const char* materialMessage;
        int stressSize;
    };

    /// What a commit decides, and an update may change.
    struct Flags {
        bool contactOn = false;
        bool gapClosed = false;
        bool projectionInside = true;
    };

    BeamPenaltyContact(const Kind& kind, std::span<const int> nodeTags)
        : FixedNodeElement(0, kind.classTag, nodeTags), kind(kind) {}
    BeamPenaltyContact(int tag, const Kind& kind, std::span<const int> nodeTags,
                       const NDMaterial& original, double penalty, int cSwitch);

    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }

    /// The flags of a new element, before its slave is projected.
    void resetFlags();
    /// After the first record, which carries `key`: the nodes, the material and the state, which
    /// ends with `geometry`.
    int transferRest(Transfer& io, const MemberKey& key, double& gap, std::span<double> geometry);

    const Kind& kind;
    std::unique_ptr<ContactMaterial> material;
    double penalty = 0;
    int cSwitch = 0; ///< 0 starts in contact
    Flags flags;
    double normalForce = 0;
    /// True once the projection comes from a commit or a record, and not from the coordinates.
    bool hasHistory = false;
};

} // namespace velmora

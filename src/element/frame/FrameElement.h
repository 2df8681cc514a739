#pragma once

#include "core/Notice.h"
#include "domain/response/Response.h"
#include "element/FixedNodeElement.h"
#include "element/frame/FrameResponse.h"
#include "element/frame/InlineStorage.h"
#include "element/transformation/CrdTransf.h"

#include <array>

namespace velmora {

class ElementOutput;
struct MemberKey;

/// A straight beam-column between two nodes, in the plane or in space, with its own copy of a
/// coordinate transformation.
///
/// This base has what does not depend on how the member deforms: joining a domain, the lumped
/// mass, the tables of responses and parameters, and drawing.
class FrameElement : public FixedNodeElement {
public:
    struct Member {
        std::array<int, 2> nodes{};
        double rho = 0; ///< mass per unit length
        int cMass = 0;  ///< 0: lumped mass; otherwise consistent
    };

    const char* getClassType() const override { return identity.className; }
    int getNumDOF() const override { return layout.numDOF(); }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

    bool startsFromMovedNodes() const override { return crdTransf && crdTransf->startsDisplaced(); }
    /// The same translation of both ends, which neither turn nor warp.
    bool strainsNothing(const Vector& motion) const override;
    /// Less the same translation of both ends, where they have one.
    const Vector& stiffnessMotion(const Vector& motion) const override;

    /// Whether the transformation turns the triads of the nodes by the rotations that each
    /// iteration gives them, as the corotational one in space does.
    bool turnsNodeTriads() const;
    /// The notice that the gradients of the rotations of the node at `end`, 0 or 1, are those of
    /// its triad's turn: it lives with the member, so that each model built anew is told again.
    const Notice& triadTurnNotice(int end) const { return triadTurnNotices.at(end); }

protected:
    /// What is the same for all objects of a class.
    struct Kind {
        int classTag;
        const char* className;
        const FrameLayout& layout;
    };

    /// A number that a parameter can change. Its id is its place in the list, from 1.
    struct Property {
        std::string_view word;
        double* value;
    };

    /// Why the element cannot join a domain.
    enum class Defect { DOFsOfNodeI, DOFsOfNodeJ, Transformation, ZeroLength };

    /// Without a transformation, until one is received or `copyTransformation` is called.
    FrameElement(int tag, const Kind& kind, const Member& member);

    /// Abandons the command, with the message, when the transformation has the other dimension.
    void copyTransformation(const CrdTransf& original, const char* messagePrefix,
                            const char* message);

    int connect() override;
    virtual void reportDefect(Defect defect) const = 0;
    /// 0 for node I, 1 for node J.
    static int endWith(Defect defect) { return defect == Defect::DOFsOfNodeJ ? 1 : 0; }
    /// False for an element that has not joined a domain, was refused by it, or has left it.
    bool isConnected() const { return hasGeometry && !getNodePtrs().empty(); }
    /// Ends `transfer`: an element that was received in its place in a domain is set up anew.
    int reconnect(const Transfer& io);

    /// Half of `total` on each translation of each node, in `workMatrix`.
    const Matrix& lumpedMass(double total) const;

    /// The forces on the ends, in the order of the local DOFs.
    virtual EndVector localForces() const = 0;

    virtual std::span<const FrameResponse> responses() const = 0;
    /// The type that describes the element's responses; null for its class.
    virtual const char* describedType() const { return nullptr; }
    /// Gives the response of a row its shape.
    virtual std::unique_ptr<Response> newResponse(FrameResponse::Id id,
                                                  const ElementOutput& description);
    /// Answers the words that no row has.
    virtual std::unique_ptr<Response> setFurtherResponse(Words, VLM_Stream&) { return nullptr; }

    virtual std::vector<Property> properties() = 0;

    /// As `displayedPosition`, but from where the node itself is drawn.
    Vector displayedEnd(int end, int displayMode, double fact) const;
    /// A line between the nodes' displaced coordinates that carries no tag.
    int drawUntaggedAxis(Renderer& renderer, int displayMode, double fact) const;

    const FrameLayout& layout;
    std::unique_ptr<CrdTransf> crdTransf;
    double rho;
    int cMass;
    /// The undeformed length, once connected.
    double L = 0;

private:
    int refuse(Defect defect) const;

    const Kind& identity;
    bool hasGeometry = false;
    std::array<Notice, 2> triadTurnNotices;
};

} // namespace velmora

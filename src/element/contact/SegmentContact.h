#pragma once

#include "element/contact/PenaltyContact.h"

namespace velmora {

/// Penalty contact in the plane between a chain of slave nodes and one of master nodes, checked in
/// two passes: every node of each chain against every segment of the other. A body lies to the
/// left of its chain, so the two run in opposite senses. Only translations take part.
///
/// The tangent leaves out the turning of the segments.
class SegmentContact : public PenaltyContact {
public:
    struct Parameters {
        int sNdNum = 0, mNdNum = 0; ///< slave and master nodes
        int sdof = 2, mdof = 2;     ///< DOFs of each
        ID nodes = {};              ///< the slaves, then the masters
        double Kn = 0, Kt = 0;
        double phi = 0; ///< friction angle in degrees
    };

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    SegmentContact(int tag, int classTag, const char* name, const Parameters& parameters);

private:
    /// The nodes from `first` to before `end`.
    struct Chain {
        int first, end;
    };
    /// A node measured against one segment.
    struct Projection {
        Frame frame;
        double alpha; ///< 0 at the segment's first node, 1 at its second
        double gap;
        double tangentialDisp;
        double distance;
    };

    int connect() override;
    std::span<const NodeState> reportedStates() const override { return trial; }

    void checkNode(int slave, Chain segments, bool includeEnds);
    /// False for a segment without length.
    bool project(int slave, int start, Projection& projection) const;

    const char* name;
    int sNdNum, sdof, mdof;
    std::vector<int> firstDOFs;
    std::vector<Vec3> positions;
    std::vector<NodeState> trial, committed;
    int nodesDbTag = 0;
};

/// Node-to-segment contact between nodes with two DOFs.
class ZeroLengthContactNTS2D final : public SegmentContact {
public:
    static constexpr int classTag = 24;
    static constexpr const char* className = "ZeroLengthContactNTS2D";

    ZeroLengthContactNTS2D() : ZeroLengthContactNTS2D(0, {}) {}
    ZeroLengthContactNTS2D(int tag, const Parameters& parameters)
        : SegmentContact(tag, classTag, className, parameters) {}

    const char* getClassType() const override { return className; }
};

/// Node-to-segment contact between chains whose nodes differ in DOFs, such as a beam and a solid.
class ZeroLengthInterface2D final : public SegmentContact {
public:
    static constexpr int classTag = 25;

    ZeroLengthInterface2D() : ZeroLengthInterface2D(0, {}) {}
    ZeroLengthInterface2D(int tag, const Parameters& parameters)
        : SegmentContact(tag, classTag, "ZeroLengthInterface2D", parameters) {}
};

} // namespace velmora

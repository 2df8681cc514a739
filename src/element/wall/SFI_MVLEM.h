#pragma once

#include "element/wall/WallElement.h"
#include "material/nd/NDMaterial.h"

#include <memory>
#include <vector>

namespace velmora {

/// The wall of `MVLEM` with its fibers and shear spring replaced by m panels of a plane-stress
/// material (Kolozvari, Orakcal and Wallace, 2015), so that axial, flexural and shear responses
/// are coupled in each panel. A panel's horizontal strain comes from a node of its own at
/// mid-height with one horizontal DOF, which the element adds to the domain and takes away again.
///
/// Its DOFs are those of `MVLEM`, then the displacement U_k of each panel's node. A panel strains
/// by (U_k / b_k, δ_k / h, -Δs / h). The tangent leaves out the coupling terms of the panels'
/// tangents, so Newton's method converges linearly on a coupled panel.
class SFI_MVLEM final : public WallElement {
public:
    static constexpr int classTag = 163;
    /// Fewer panels than this.
    static constexpr int panelLimit = 1000;

    struct Parameters {
        int iNode = 0, jNode = 0;
        double c = 0;
        std::vector<double> thickness, width;
    };

    SFI_MVLEM();
    SFI_MVLEM(int tag, const Parameters& parameters, const std::vector<const NDMaterial*>& panels);
    ~SFI_MVLEM() override;

    const char* getClassType() const override { return "SFI_MVLEM"; }

    /// A new element first checks its ends, then adds its panels' nodes.
    int setDomain(Domain* domain) override;
    /// Takes the panels' nodes out of the domain; they stay with the element while it lasts.
    void leaveDomain() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { Forces = 1, ShearDeformation, Curvature };

    int connect() override;
    void measure();
    int numPanels() const { return static_cast<int>(panels.size()); }
    int internalTag(int panel) const;
    /// Whether the panels' nodes have their tags yet; a new element holds node i's in their place.
    bool hasInternalTags() const;
    /// Adds a node for each panel, or none.
    int addInternalNodes(Domain& domain);
    void removeInternalNodes();
    const Matrix& stiffness(bool initial) const override;

    Parameters parameters;
    std::vector<std::unique_ptr<NDMaterial>> panels;
    std::vector<double> panelArea;
    /// Whether the panels' nodes in the domain are this element's to take away.
    bool ownsInternalNodes = false;
    /// Those taken out, which an analysis under way may still reach through the element.
    std::vector<std::unique_ptr<Node>> removedNodes;
    Vector panelStrain = Vector(3);
};

} // namespace velmora

/*
 * Models a wall as a row of plane-stress panels, each with an extra node whose single DOF is the
 * panel's horizontal deformation. The element creates those nodes itself while joining a domain,
 * and removes them when it leaves or is destroyed. update() gives each panel a horizontal,
 * vertical and shear strain; stiffness() and getResistingForce() then integrate the panels'
 * tangents and stresses. In both results the six end DOFs come first, followed by one entry per
 * panel. externalNodes follows the same pattern: i, j, then the panels' nodes.
 */
#include "element/wall/SFI_MVLEM.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

constexpr int numEndDOF = 6;
constexpr int numEndNodes = 2;

} // namespace

SFI_MVLEM::SFI_MVLEM() : WallElement(0, classTag, {0, 0}) {}

SFI_MVLEM::SFI_MVLEM(int tag, const Parameters& parameters,
                     const std::vector<const NDMaterial*>& laws)
    : WallElement(tag, classTag, std::vector<int>(laws.size() + numEndNodes, parameters.iNode)),
      parameters(parameters) {
    const auto m = laws.size();
    if (m == 0 || m >= panelLimit)
        fatalError("WARNING: Number of fibers assigned is ", static_cast<int>(m),
                   ". Maximum allowed number of fibers is 999!\n");
    if (parameters.thickness.size() != m || parameters.width.size() != m)
        fatalError("SFI_MVLEM::SFI_MVLEM() - the panels need one thickness and width each\n");
    externalNodes(1) = parameters.jNode;
    for (const NDMaterial* law : laws) {
        if (!law)
            fatalError("SFI_MVLEM::SFI_MVLEM() - Null ND material pointer passed.\n");
        panels.push_back(law->getCopy());
        if (!panels.back())
            fatalError("SFI_MVLEM::SFI_MVLEM() - Failed to copy ND material.\n");
        // Three components are required because strains, stresses and tangents are indexed 0 to 2:
        // horizontal, vertical and shear.
        if (panels.back()->getOrder() != 3)
            fatalError("SFI_MVLEM::SFI_MVLEM() - material ", law->getTag(),
                       " is not a plane-stress material\n");
    }
    measure();
}

SFI_MVLEM::~SFI_MVLEM() {
    removeInternalNodes();
}

// Rebuilds the layout and panel areas from the parameters, keeping the height, which they do not
// contain. A panel 0.5 wide and 0.2 thick has an area of 0.1.
void SFI_MVLEM::measure() {
    const double height = layout.height;
    layout = WallLayout(parameters.width, parameters.c);
    layout.height = height;
    panelArea.clear();
    for (int k = 0; k < numPanels(); ++k)
        panelArea.push_back(parameters.width[k] * parameters.thickness[k]);
}

// Tags derive from node i alone: with i = 7, the first panel gets -7001 and the third -7003. Fewer
// than 1000 panels keep the ranges of different bottom nodes apart, while two such elements on the
// same node i would ask for the same tags.
int SFI_MVLEM::internalTag(int panel) const {
    return -1000 * externalNodes(0) - (panel + 1);
}

bool SFI_MVLEM::hasInternalTags() const {
    return numPanels() > 0 && externalNodes(numEndNodes) == internalTag(0);
}

int SFI_MVLEM::setDomain(Domain* domain) {
    // Leaving a domain, or joining with tags already assigned, as after a transfer, creates no
    // nodes.
    if (!domain || hasInternalTags())
        return WallElement::setDomain(domain);

    // Joined with node i in place of the panels' nodes, it checks its ends; only then are the
    // panels' nodes made.
    if (const int result = WallElement::setDomain(domain); result < 0)
        return result;
    if (const int result = addInternalNodes(*domain); result < 0) {
        WallElement::setDomain(nullptr);
        return result;
    }
    // Joined again, now that externalNodes names the panels' nodes.
    if (const int result = WallElement::setDomain(domain); result < 0) {
        // Must come before the domain is cleared, because removal finds the nodes through
        // getDomain().
        removeInternalNodes();
        WallElement::setDomain(nullptr);
        return result;
    }
    return 0;
}

// All or nothing: if one node cannot be added, those made before it are removed and externalNodes
// stays unchanged. A tag already present in the domain counts as failure, so an existing node is
// not taken over. Each new node has one DOF and sits at its panel's x, halfway up the wall.
int SFI_MVLEM::addInternalNodes(Domain& domain) {
    const Vector& bottom = node(0).getCrds();
    const Vector& top = node(1).getCrds();
    for (int k = 0; k < numPanels(); ++k) {
        const int tag = internalTag(k);
        const bool added = !domain.getNode(tag) &&
                           domain.addNode(std::make_unique<Node>(
                               tag, 1, bottom(0) + layout.fiberX[k], (bottom(1) + top(1)) / 2));
        if (!added) {
            for (int made = 0; made < k; ++made)
                domain.removeNode(internalTag(made));
            return fail(-1, "WARNING failed to add node to the domain\nnode: ", tag,
                        " in SFI_MVLEM.\n");
        }
    }
    for (int k = 0; k < numPanels(); ++k)
        externalNodes(numEndNodes + k) = internalTag(k);
    ownsInternalNodes = true;
    return 0;
}

// Does nothing without a domain or for nodes the element does not own. Ownership is dropped before
// the loop, so a repeated call has no effect. The nodes are moved into removedNodes rather than
// destroyed here.
void SFI_MVLEM::removeInternalNodes() {
    Domain* domain = getDomain();
    if (!ownsInternalNodes || !domain)
        return;
    ownsInternalNodes = false;
    for (int k = 0; k < numPanels(); ++k)
        if (auto removed = domain->removeNode(internalTag(k)))
            removedNodes.push_back(std::move(removed));
}

void SFI_MVLEM::leaveDomain() {
    removeInternalNodes();
}

int SFI_MVLEM::connect() {
    if (const int result = connectEnds(); result < 0)
        return result;
    // On the first pass of setDomain() these entries still refer to node i, so the check for a
    // single DOF has to wait for the second pass.
    if (hasInternalTags())
        for (int k = 0; k < numPanels(); ++k)
            if (const int dof = node(numEndNodes + k).getNumberDOF(); dof != 1)
                return fail(-1, "SFI_MVLEM::setDomain(): 1 dof required at internal nodes, ", dof,
                            " provided\n");
    double totalMass = 0;
    for (int k = 0; k < numPanels(); ++k)
        totalMass += panels[k]->getRho() * panelArea[k] * layout.height;
    // Each panel contributes density times area times height, and each end node receives half of
    // the total.
    nodeMass = totalMass / 2;
    return 0;
}

int SFI_MVLEM::commitState() {
    int result = Element::commitState();
    for (auto& panel : panels)
        result += panel->commitState();
    return result;
}

int SFI_MVLEM::revertToLastCommit() {
    int result = 0;
    for (auto& panel : panels)
        result += panel->revertToLastCommit();
    return result;
}

int SFI_MVLEM::revertToStart() {
    int result = 0;
    for (auto& panel : panels)
        result += panel->revertToStart();
    return result;
}

int SFI_MVLEM::update() {
    const Vector& di = node(0).getTrialDisp();
    const Vector& dj = node(1).getTrialDisp();
    const double h = layout.height;
    const double shear = -layout.shearDeformation(di, dj) / h;
    int result = 0;
    for (int k = 0; k < numPanels(); ++k) {
        const double Ux = node(numEndNodes + k).getTrialDisp()(0);
        panelStrain(0) = Ux / parameters.width[k];
        panelStrain(1) = layout.elongation(k, di, dj) / h;
        panelStrain(2) = shear;
        result += panels[k]->setTrialStrain(panelStrain);
    }
    return result;
}

// Uses the diagonal of each panel's tangent: vertical and shear terms scale with b t / h, the
// horizontal one with h t / b. For a tangent of 30000, b = 0.5, t = 0.2 and h = 3, that is 1000
// vertically and 36000 horizontally. The shear term needs no sign change, as those of strain and
// force cancel.
const Matrix& SFI_MVLEM::stiffness(bool initial) const {
    const double h = layout.height;
    WallLayout::Sums fibers;
    double kh = 0;
    Matrix& K = workMatrix();
    for (int k = 0; k < numPanels(); ++k) {
        const Matrix& D = initial ? panels[k]->getInitialTangent() : panels[k]->getTangent();
        const double t = parameters.thickness[k];
        const double b = parameters.width[k];
        fibers.add(D(1, 1) * b * t / h, layout.fiberX[k]);
        kh += D(2, 2) * b * t / h;
        K(numEndDOF + k, numEndDOF + k) = D(0, 0) * h * t / b;
    }
    layout.setEndStiffness(fibers, kh, K);
    // A zero on the diagonal is reported, but the matrix is returned all the same.
    for (int i = 0; i < K.noRows(); ++i)
        if (K(i, i) == 0)
            report("Singular SFI_MVLEM_K/n\n");
    return K;
}

// Vertical and shear stresses act on the panel's horizontal cut, width times thickness; the
// horizontal stress acts on its side, thickness times height. V is subtracted because the panel
// shear strain was set with the opposite sign in update().
const Vector& SFI_MVLEM::getResistingForce() const {
    const double h = layout.height;
    WallLayout::Sums fibers;
    double V = 0;
    Vector& P = workVector();
    for (int k = 0; k < numPanels(); ++k) {
        const Vector& stress = panels[k]->getStress();
        fibers.add(panelArea[k] * stress(1), layout.fiberX[k]);
        V -= panelArea[k] * stress(2);
        P(numEndDOF + k) = parameters.thickness[k] * h * stress(0);
    }
    layout.setEndForces(fibers, V, P);
    return P;
}

std::unique_ptr<Response> SFI_MVLEM::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output, "SFI_MVLEM");
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.columns({"Fx_i", "Fy_i", "Mz_i", "Fx_j", "Fy_j", "Mz_j"})
            .vector(Forces, numEndDOF);
    if (isOneOf(word, "ShearDef", "sheardef"))
        return description.column("Dsh").scalar(ShearDeformation);
    if (isOneOf(word, "Curvature", "curvature"))
        return description.column("fi").scalar(Curvature);
    if (!isOneOf(word, "RCpanel", "RCPanel", "RC_panel", "RC_Panel"))
        return nullptr;
    // Exactly three words are needed: the panel keyword, the panel number and one response word
    // for the material.
    if (words.size() != 3) {
        report("WARNING: Number of recorder input for RC Panel is: ",
               static_cast<int>(words.size()) - 1,
               "; should be 2: panTag (one panel only: 1 to m) and $Response_Type.\n");
        return nullptr;
    }
    const std::string_view number = words[1];
    // Text that is not a number becomes 0 and fails the range test. Numbers count from 1, so panel
    // 1 is panels[0].
    const int panel = toInt(number).value_or(0);
    if (panel < 1 || panel > numPanels())
        return nullptr;
    output.tag("Material");
    output.attr("number", panel);
    auto response = panels[panel - 1]->setResponse(wordsAfter(words, 2), output);
    output.endTag();
    return response;
}

int SFI_MVLEM::getResponse(int responseID, Information& info) {
    const Vector& di = node(0).getTrialDisp();
    const Vector& dj = node(1).getTrialDisp();
    switch (responseID) {
    case Forces: {
        const Vector& P = getResistingForce();
        // Cuts the vector to the six end forces, leaving out the panels' horizontal ones, to match
        // the six columns described in setResponse().
        return info.setVector({P(0), P(1), P(2), P(3), P(4), P(5)});
    }
    // Negated like the shear strain in update(), but left as a displacement rather than divided by
    // the height.
    case ShearDeformation: return info.setDouble(-layout.shearDeformation(di, dj));
    // The same quotient as that of the vertical strains of two panels, for any number of panels.
    case Curvature: return info.setDouble((dj(2) - di(2)) / layout.height);
    default: return -1;
    }
}

int SFI_MVLEM::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawWall(renderer, displayMode, fact, parameters.width, [&](int k) {
        // Modes 1, 2 and 3 show the horizontal, vertical and shear strain; other modes give 0.
        return displayMode >= 1 && displayMode <= 3 ? panels[k]->getStrain()(displayMode - 1) : 0.0;
    });
}

void SFI_MVLEM::Print(VLM_Stream& stream, int flag) {
    if (flag != 0)
        return;
    stream << "SFI_MVLEM Element tag: " << getTag() << "\n";
    stream << "iNode: " << externalNodes(0) << ", jNode: " << externalNodes(1) << "\n";
    stream << "Element height: " << layout.height << "\n";
    stream << "Number of RC panel elements: " << numPanels() << "\n";
    stream << "Global resisting forces: ";
    if (!getNodePtrs().empty()) {
        const Vector& force = getResistingForce();
        for (int k = 0; k < numEndDOF; ++k)
            stream << force(k) << " ";
    }
    stream << "\n";
    for (int k = 0; k < numPanels(); ++k) {
        stream << "\nPanel #: " << k + 1 << "\n";
        panels[k]->Print(stream, 0);
    }
}

int SFI_MVLEM::transfer(Transfer& io) {
    int m = numPanels();
    // The received count is checked against the same limits as in the constructor before anything
    // is resized to it.
    if (io.vector(getDbTag(), tagField(), m, parameters.c) < 0 || m < 1 || m >= panelLimit ||
        !io.resize(m, parameters.thickness, parameters.width, panels))
        return io.fail(-1, "WARNING SFI_MVLEM::sendSelf() - failed to send Vector\n",
                       "WARNING SFI_MVLEM::recvSelf() - failed to receive Vector\n");
    if (io.vector(getDbTag(), parameters.thickness, parameters.width) < 0)
        return io.fail(-1, "WARNING SFI_MVLEM::sendSelf() - failed to send the panels\n",
                       "WARNING SFI_MVLEM::recvSelf() - failed to receive the panels\n");

    // The node tags, the panels' nodes among them, then the keys of the panels' materials.
    if (io.receiving())
        externalNodes = ID(m + numEndNodes);
    ID classTags(m), dbTags(m);
    const std::vector<MemberKey> keys = io.keysOf(panels);
    for (int k = 0; k < m; ++k) {
        classTags(k) = keys[k].classTag;
        dbTags(k) = keys[k].dbTag;
    }
    if (io.id(getDbTag(), externalNodes, classTags, dbTags) < 0)
        return io.fail(-2, "WARNING SFI_MVLEM::sendSelf() - failed to send ID\n",
                       "WARNING SFI_MVLEM::recvSelf() - failed to receive ID\n");
    for (int k = 0; k < m; ++k) {
        // The order is checked after the material has arrived, since later code indexes three
        // components.
        if (io.member(panels[k], {classTags(k), dbTags(k)}) < 0 || panels[k]->getOrder() != 3)
            return io.fail(-3, "SFI_MVLEM::sendSelf() - failed to send a panel material\n",
                           "SFI_MVLEM::recvSelf() - failed to get a blank panel material\n");
    }
    if (io.receiving()) {
        // The end nodes travel in externalNodes, so the parameters are filled from there.
        parameters.iNode = externalNodes(0);
        parameters.jNode = externalNodes(1);
        // The panels' nodes were saved with the domain; they are still this element's own.
        ownsInternalNodes = ownsInternalNodes || hasInternalTags();
        // Must come before connecting, because connect() reads panelArea for the mass.
        measure();
    }
    return connectReceived(io);
}

} // namespace velmora

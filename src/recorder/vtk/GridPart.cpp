/*
 * Turns either all nodes of a model or the elements of one class into points and cells, and writes
 * them with their results as one piece of a grid file. The constructors fix the list of nodes and
 * the cells as positions in it; every nodal array then walks that same list, so the order of
 * values matches the order of points. Writing goes from geometry to nodal data to cell data, and a
 * negative return leaves the file incomplete, with elements still open.
 */
#include "recorder/vtk/GridPart.h"

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "recorder/StreamRecorder.h"
#include "recorder/vtk/GridFile.h"

#include <numeric>

namespace velmora {

GridPart::GridPart(Domain& domain) : domain(domain) {
    std::set<const Node*> pressureNodes;
    // Pressure nodes are collected first, so that the pass over all nodes can leave them out by
    // address.
    for (const Pressure_Constraint& constraint : domain.getPCs())
        pressureNodes.insert(constraint.getPressureNode());
    for (const Node& node : domain.getNodes())
        if (!pressureNodes.contains(&node))
            nodes.push_back(&node);

    // The cloud is a single cell that uses each point once: five nodes give the positions 0 to 4
    // and the one offset 5.
    connectivity.resize(nodes.size());
    std::iota(connectivity.begin(), connectivity.end(), 0);
    offsets.push_back(static_cast<int>(nodes.size()));
}

// The list must not be empty, because its first element settles the cell type and the stride. The
// type is read from the member after the move, which relies on `elements` being declared before
// `cellType`.
GridPart::GridPart(Domain& domain, std::vector<Element*> ofOneClass)
    : domain(domain), elements(std::move(ofOneClass)),
      cellType(cellTypeOf(elements.front()->getClassTag())) {
    const int stride = cellNodeStride(elements.front()->getClassTag());
    std::map<int, int> positionOfTag;
    int listLength = 0;
    for (const Element* element : elements) {
        // No cell is longer than the first.
        const ID& tags = element->getExternalNodes();
        if (listLength == 0)
            listLength = tags.Size();
        // Connectivity holds node tags during this pass; they become positions once all tags are
        // known.
        for (int i = 0; i < std::min(listLength, tags.Size()); i += stride) {
            connectivity.push_back(tags(i));
            positionOfTag.try_emplace(tags(i));
        }
        offsets.push_back(static_cast<int>(connectivity.size()));
    }

    // The map runs in ascending tag order, which fixes the order of the points. Cells with tags
    // (7, 3) and (3, 9) give 3, 7 and 9 the positions 0, 1 and 2, so connectivity becomes 1, 0, 0,
    // 2 with offsets 2 and 4.
    for (auto& [tag, position] : positionOfTag) {
        position = static_cast<int>(nodes.size());
        // An undefined node keeps its place as a null pointer, so the other positions still hold;
        // `write` then refuses the part.
        if (!nodes.emplace_back(domain.getNode(tag)))
            report("WARNIG: Node ", tag, " is not defined\n");
    }
    for (int& entry : connectivity)
        entry = positionOfTag[entry];
}

int GridPart::write(GridFile& file, const GridResults& results, int ndf) const {
    // Checked before anything is written, as the loops that follow dereference every node.
    if (std::find(nodes.begin(), nodes.end(), nullptr) != nodes.end())
        return -1;
    file.begin("Piece", " NumberOfPoints=\"" + std::to_string(nodes.size()) +
                            "\" NumberOfCells=\"" + std::to_string(offsets.size()) + '"');
    writeGeometry(file);

    file.begin("PointData");
    file.beginArray("Int32", "NodeTag");
    for (const Node* node : nodes)
        file.line(node->getTag());
    file.end();
    if (writeNodeData(file, results, ndf) < 0)
        return -1;
    file.end();

    file.begin("CellData");
    file.beginArray("Int32", "ElementTag");
    for (const Element* element : elements)
        file.line(element->getTag());
    // The cloud has one cell but no element, so its cell gets the tag 0 to keep one value per
    // cell.
    if (elements.empty())
        file.line(0);
    file.end();
    // CellData and Piece are left open here for `GridFile::finish` to close.
    return elements.empty() ? 0 : writeElementResponse(file, results.elementRequest);
}

// Writes one row per node, asking `component(node, k)` for k from 0 to size - 1.
template <class Component>
void GridPart::writeNodeArray(GridFile& file, const std::string& name, int size,
                              Component component) const {
    file.beginArray("Float32", name, size);
    for (const Node* node : nodes)
        file.row(size, [&](int k) { return component(*node, k); });
    file.end();
}

void GridPart::writeGeometry(GridFile& file) const {
    file.begin("Points");
    writeNodeArray(file, "Points", 3,
                   [](const Node& node, int k) { return entryOrZero(node.getCrds(), k); });
    file.end();

    file.begin("Cells");
    file.beginArray("Int32", "connectivity");
    if (elements.empty()) {
        for (const int position : connectivity)
            file.line(position);
    } else {
        int start = 0;
        // Offsets are the ends of cells, each also the start of the next: offsets 4 and 8 give
        // rows from entries 0 to 3 and 4 to 7.
        for (const int end : offsets) {
            file.row(end - start, [&](int k) { return connectivity[start + k]; });
            start = end;
        }
    }
    file.end();
    file.beginArray("Int32", "offsets");
    for (const int offset : offsets)
        file.line(offset);
    file.end();
    file.beginArray("Int32", "types");
    for (std::size_t cell = 0; cell < offsets.size(); ++cell)
        file.line(static_cast<int>(cellType));
    file.end();
    file.end();
}

int GridPart::writeNodeData(GridFile& file, const GridResults& results, int ndf) const {
    // Takes the result as a pointer to a getter of Node, so that the vector results share one loop
    // and differ only in flag, name and getter.
    const auto writeVectors = [&](bool wanted, const char* name,
                                  const Vector& (Node::*result)() const) {
        if (wanted)
            writeNodeArray(file, name, ndf, [&](const Node& node, int k) {
                return entryOrZero((node.*result)(), k);
            });
    };
    writeVectors(results.vel, "Velocity", &Node::getTrialVel);
    writeVectors(results.disp, "Displacement", &Node::getTrialDisp);
    writeVectors(results.incrDisp, "IncrDisplacement", &Node::getIncrDisp);
    writeVectors(results.accel, "Acceleration", &Node::getTrialAccel);
    if (results.pressure)
        writePressures(file);
    writeVectors(results.reaction, "Reaction", &Node::getReaction);
    writeVectors(results.unbalancedLoad, "UnbalancedLoad", &Node::getunbalLoad);
    if (results.mass)
        writeNodeArray(file, "NodeMass", ndf, [](const Node& node, int k) {
            // Only the diagonal of the mass matrix is written. A node with 3 degrees of freedom in
            // a file of 6 components gets 0 for the last three, without reading outside its
            // matrix.
            return k < node.getNumberDOF() ? node.getMass()(k, k) : 0.0;
        });
    return writeEigenvectors(file, results.numEigenvectors, ndf);
}

void GridPart::writePressures(GridFile& file) const {
    file.beginArray("Float32", "Pressure");
    for (const Node* node : nodes) {
        // Constraints are found by the tag of the node they belong to; a node without one is
        // written as 0 to keep one value per point.
        const Pressure_Constraint* constraint = domain.getPressure_Constraint(node->getTag());
        file.line(constraint ? constraint->getPressure(1) : 0.0);
    }
    file.end();
}

int GridPart::writeEigenvectors(GridFile& file, int numModes, int ndf) const {
    // Asked before any node's eigenvectors are read; a part without nodes or a request for no
    // modes passes.
    if (numModes > 0 && !nodes.empty() && domain.eigenFailed())
        return fail(-1, "WARNING: the last eigen failed: there are no eigenvectors to write\n");
    for (int mode = 0; mode < numModes && !nodes.empty(); ++mode) {
        // All nodes are checked before the array begins, so a mode is either written for every
        // node or not started. Modes count from 0 here and from 1 in names and messages.
        for (const Node* node : nodes)
            if (!node->hasEigenvectors() || mode >= node->getEigenvectors().noCols())
                return fail(-1, "WARNING: eigenvector ", mode + 1, " is too large\n");
        writeNodeArray(file, "EigenVector" + std::to_string(mode + 1), ndf,
                       [mode](const Node& node, int k) {
                           const Matrix& shapes = node.getEigenvectors();
                           return k < shapes.noRows() ? shapes(k, mode) : 0.0;
                       });
    }
    return 0;
}

int GridPart::writeElementResponse(GridFile& file, const std::vector<std::string>& request) const {
    const std::vector<std::string_view> words(request.begin(), request.end());
    // The first element decides for the class: without a response from it, or with an empty one,
    // no array is written and that is no error. Its size becomes the number of components for all.
    const Vector* first = domain.getElementResponse(elements.front()->getTag(), words);
    const int size = first ? first->Size() : 0;
    if (size == 0)
        return 0;

    const std::string className = elements.front()->getClassType();
    // The words are joined to the class name without separators: class Truss with the words axial
    // and force gives Trussaxialforce.
    file.beginArray("Float32", std::accumulate(request.begin(), request.end(), className), size);
    for (const Element* element : elements) {
        const Vector* result = domain.getElementResponse(element->getTag(), words);
        // Once the array has begun, each element must answer, since a skipped row would shift the
        // values of later cells.
        if (!result)
            return fail(-1, "WARNING: can't get response for element ", element->getTag(), "\n");
        file.row(size, [&](int k) { return entryOrZero(*result, k); });
    }
    file.end();
    return 0;
}

} // namespace velmora

#pragma once

#include "recorder/vtk/CellType.h"

#include <string>
#include <vector>

namespace velmora {

class Domain;
class Element;
class GridFile;
class Node;

/// The results that go into the files of a model's parts.
struct GridResults {
    bool disp = false, vel = false, accel = false, incrDisp = false;
    bool reaction = false, pressure = false, unbalancedLoad = false, mass = false;
    int numEigenvectors = 0;
    /// The words of a response to ask of the elements; none for no response.
    std::vector<std::string> elementRequest;
};

/// A part of the model as the points and cells of an unstructured grid.
class GridPart {
public:
    /// All nodes but those that only carry pressure, as one cloud of points.
    explicit GridPart(Domain& domain);
    /// The elements of one class, a cell each, with their nodes in the order of their tags.
    GridPart(Domain& domain, std::vector<Element*> elements);

    /// Each nodal result gets `ndf` components. Negative, after a message, when one is missing.
    int write(GridFile& file, const GridResults& results, int ndf) const;

private:
    void writeGeometry(GridFile& file) const;
    int writeNodeData(GridFile& file, const GridResults& results, int ndf) const;
    void writePressures(GridFile& file) const;
    int writeEigenvectors(GridFile& file, int numModes, int ndf) const;
    int writeElementResponse(GridFile& file, const std::vector<std::string>& request) const;
    template <class Component>
    void writeNodeArray(GridFile& file, const std::string& name, int size,
                        Component component) const;

    Domain& domain;
    std::vector<const Node*> nodes;
    /// Empty for the cloud of points.
    std::vector<Element*> elements;
    CellType cellType = CellType::PolyVertex;
    /// The positions in `nodes` of the nodes of all cells, and where each cell ends.
    std::vector<int> connectivity, offsets;
};

} // namespace velmora

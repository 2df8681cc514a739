#pragma once

#include <vector>

// Fill-reducing orderings of a graph of equations, whose tags are 0 to n-1. Each lists the
// equations in the order of their elimination.

namespace velmora {

class Graph;

/// Liu's multiple minimum degree algorithm (ACM TOMS 11, 1985).
std::vector<int> multipleMinimumDegree(const Graph& graph);

/// Nested dissection by the middle levels of level structures (George and Liu, 1978).
std::vector<int> separatorOrdering(const Graph& graph);

/// Reverse Cuthill-McKee from a pseudo-peripheral vertex of each component.
std::vector<int> reverseCuthillMcKee(const Graph& graph);

} // namespace velmora

#include "analysis/driver/EquationParts.h"

#include <algorithm>
#include <numeric>

namespace velmora {
namespace {

int rootOf(std::vector<int>& parent, int i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

void EquationParts::reset(int numEquations) {
    parent.resize(std::max(numEquations, 0));
    std::iota(parent.begin(), parent.end(), 0);
}

void EquationParts::add(const Matrix& stiffness, const ID& id) {
    const int n = numEquations();
    bool stiff = false;
    for (int i = 0; i < stiffness.noRows() && !stiff; ++i)
        for (int j = 0; j < stiffness.noCols() && !stiff; ++j)
            stiff = stiffness(i, j) != 0.0;
    int first = -1;
    for (int k = 0; stiff && k < id.Size(); ++k) {
        if (id(k) < 0 || id(k) >= n)
            continue;
        if (first < 0)
            first = rootOf(parent, id(k));
        else
            parent[rootOf(parent, id(k))] = first = rootOf(parent, first);
    }
}

int EquationParts::number(std::vector<int>& partOf) {
    const int n = numEquations();
    std::vector<int> rootsPart(n, -1);
    partOf.assign(n, -1);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int root = rootOf(parent, i);
        if (rootsPart[root] < 0)
            rootsPart[root] = count++;
        partOf[i] = rootsPart[root];
    }
    return count;
}

} // namespace velmora

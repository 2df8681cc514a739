#include "analysis/driver/StiffnessRoundOff.h"

#include "analysis/equations/LinearSOESolver.h"
#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace velmora {

void SmallestShares::reset(int size) {
    numEquations = size;
    smallest.clear();
}

void SmallestShares::add(int equation, double share) {
    if (equation < 0 || equation >= numEquations || share == 0.0)
        return;
    if (smallest.empty())
        smallest.assign(numEquations, std::numeric_limits<double>::infinity());
    smallest[equation] = std::min(smallest[equation], std::abs(share));
}

double SmallestShares::operator[](int equation) const {
    return smallest.empty() ? std::numeric_limits<double>::infinity() : smallest[equation];
}

namespace {

// A diagonal entry of an element below round-off of an entry beside it in its row is no stiffness
// of its own: with |m(i,k)|² <= m(i,i)·m(k,k) it is some ε² of the element's diagonal beside it,
// as k·c² of a spring turned by c = cos(π/2) = 6e-17, which came out 1e-33 of the spring, and it
// was taken for a stiffness that the members at the node ate.
bool roundOffOfRow(const Matrix& m, int row, int size) {
    double beside = 0.0;
    for (int k = 0; k < size; ++k)
        if (k != row)
            beside = std::max(beside, std::abs(m(row, k)));
    return std::abs(m(row, row)) <= pivotRoundOff<double> * beside;
}

} // namespace

void SmallestShares::addDiagonal(const Matrix& m, const ID& id, double fact) {
    const int n = std::min({id.Size(), m.noRows(), m.noCols()});
    for (int i = 0; i < n; ++i)
        if (!roundOffOfRow(m, i, n))
            add(id(i), fact * m(i, i));
}

bool SmallestShares::eaten(int equation, double diagonal) const {
    return eatenBeside((*this)[equation], diagonal);
}

bool SmallestShares::eatenBeside(double share, double diagonal) {
    return share <= pivotRoundOff<double> * std::abs(diagonal);
}

// Where no share is known the ratio comes out 0, and the diagonal is all that is known; a ratio
// beyond the doubles' range is said as such.
void reportBeside(double ratio, double diagonal) {
    constexpr double largest = std::numeric_limits<double>::max();
    report(", beside a stiffness or penalty ");
    if (ratio > largest)
        report("more than 1e+308 times larger");
    else if (ratio > 0.0)
        report(ratio, " times larger");
    else
        report("of ", std::abs(diagonal));
}

void StiffnessRoundOff::reset(int numEquations) {
    diagonal.assign(numEquations, 0.0);
    smallest.reset(numEquations);
    penalties.assign(numEquations, 0.0);
    mass.assign(numEquations, 0.0);
    anyPenalty = false;
    eaten.reset();
    tiedTo.clear();
    anchored.assign(numEquations, false);
    supported.assign(numEquations, false);
    supports.assign(numEquations, 0.0);
    multiplierTies.clear();
    eatenHolder.clear();
}

void StiffnessRoundOff::addStiffness(const Matrix& m, const ID& id, bool penalty, double fact) {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    for (int i = 0; i < size; ++i)
        addShare(id(i), fact * m(i, i), penalty, !roundOffOfRow(m, i, size));
    if (penalty)
        tie(m, id, fact);
}

// A penalty ties two DOFs where it has the stiffness of a bar between them, α·[1 -1; -1 1], as
// equalDOF's, and the DOFs that such pairs join move as one where the penalty carries no force on
// that motion: a rigid link's translations, not its rotations, whose motion as one strains it. A
// stiff element ties its DOFs so as well, a bar its two ends along it.
std::vector<int> StiffnessRoundOff::tiesOf(const Matrix& m, const ID& id, int n) {
    constexpr double roundOff = 1e-12;
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    std::vector<int> local(size);
    std::iota(local.begin(), local.end(), 0);
    const auto top = [&local](int i) {
        while (local[i] != i)
            i = local[i];
        return i;
    };
    const auto paired = [&m, roundOff](int a, int b) {
        const double across = m(a, b);
        return across < 0.0 && std::abs(across + m(a, a)) <= roundOff * m(a, a) &&
               std::abs(across + m(b, b)) <= roundOff * m(b, b);
    };
    for (int a = 0; a < size; ++a)
        for (int b = a + 1; b < size; ++b)
            if (id(a) >= 0 && id(a) < n && id(b) >= 0 && id(b) < n && paired(a, b))
                local[top(b)] = top(a);
    std::vector<int> tiedTo(size, -1);
    for (int first = 0; first < size; ++first) {
        if (top(first) != first)
            continue;
        std::vector<int> members;
        for (int k = 0; k < size; ++k)
            if (top(k) == first)
                members.push_back(k);
        if (members.size() < 2)
            continue;
        bool free = true;
        for (int i = 0; i < size && free; ++i) {
            double sum = 0.0, largest = 0.0;
            for (int k = 0; k < size; ++k)
                largest = std::max(largest, std::abs(m(i, k)));
            for (const int k : members)
                sum += m(i, k);
            free = std::abs(sum) <= roundOff * largest;
        }
        if (free)
            for (const int k : members)
                tiedTo[k] = first;
    }
    return tiedTo;
}

namespace {

int rootOf(const std::vector<int>& tiedTo, int equation) {
    while (tiedTo[equation] != equation)
        equation = tiedTo[equation];
    return equation;
}

// The first of the group of `j`, halving the path to it as it goes: a chain of ties makes no
// look-up as long as the chain.
int halvedRootOf(std::vector<int>& groups, int j) {
    while (groups[j] != j)
        j = groups[j] = groups[groups[j]];
    return j;
}

// Joins the equations of an element that `tiesOf` ties, into groups each held by the first of its
// members.
void join(std::vector<int>& tiedTo, const std::vector<int>& ties, const ID& id, int n) {
    if (tiedTo.empty()) {
        tiedTo.resize(n);
        std::iota(tiedTo.begin(), tiedTo.end(), 0);
    }
    for (int k = 0; k < static_cast<int>(ties.size()); ++k)
        if (ties[k] >= 0)
            tiedTo[rootOf(tiedTo, id(k))] = rootOf(tiedTo, id(ties[k]));
}

} // namespace

int StiffnessRoundOff::groupOf(int equation) const {
    return rootOf(tiedTo, equation);
}

void StiffnessRoundOff::tie(const Matrix& m, const ID& id, double fact) {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    const int n = static_cast<int>(diagonal.size());
    const std::vector<int> ties = tiesOf(m, id, n);
    if (std::any_of(ties.begin(), ties.end(), [](int first) { return first >= 0; }))
        join(tiedTo, ties, id, n);
    for (int k = 0; k < size; ++k)
        if (ties[k] < 0 && id(k) >= 0 && id(k) < n) {
            anchored[id(k)] = true;
            bool alone = true;
            for (int i = 0; i < size && alone; ++i)
                alone = i == k || (m(i, k) == 0.0 && m(k, i) == 0.0);
            if (alone) {
                supported[id(k)] = true;
                supports[id(k)] += fact * m(k, k);
            }
        }
}

void StiffnessRoundOff::tieByMultipliers(const Matrix& m, const ID& id,
                                         const std::vector<bool>& isMultiplier) {
    constexpr double roundOff = 1e-12;
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    const int n = static_cast<int>(diagonal.size());
    const auto dof = [&](int k) { return id(k) >= 0 && id(k) < n && !isMultiplier[id(k)]; };
    for (int r = 0; r < size; ++r) {
        if (id(r) < 0 || id(r) >= static_cast<int>(isMultiplier.size()) || !isMultiplier[id(r)])
            continue;
        int first = -1, second = -1, count = 0;
        for (int k = 0; k < size; ++k)
            if (m(r, k) != 0.0 && dof(k) && ++count <= 2)
                (first < 0 ? first : second) = k;
        if (count == 2 && std::abs(m(r, first) + m(r, second)) <= roundOff * std::abs(m(r, first)))
            multiplierTies.emplace_back(id(first), id(second));
    }
}

std::vector<int> StiffnessRoundOff::multiplierGroups() const {
    std::vector<int> root(diagonal.size());
    std::iota(root.begin(), root.end(), 0);
    for (const auto& [a, b] : multiplierTies)
        root[halvedRootOf(root, a)] = halvedRootOf(root, b);
    return root;
}

void StiffnessRoundOff::sumTiedDiagonals() {
    if (multiplierTies.empty())
        return;
    const int n = static_cast<int>(diagonal.size());
    std::vector<int> root = multiplierGroups();
    const auto top = [&root](int j) { return halvedRootOf(root, j); };
    std::vector<double> summed(n, 0.0);
    std::vector<double> least(n, std::numeric_limits<double>::infinity());
    std::vector<int> holder(n, -1);
    for (int j = 0; j < n; ++j) {
        const int group = top(j);
        summed[group] += diagonal[j];
        if (smallest[j] < least[group]) {
            least[group] = smallest[j];
            holder[group] = j;
        }
    }
    // Elsewhere each DOF keeps its own diagonal: a pendulum's DOF that no stiffness holds on its
    // own took that of the node tied to it, and a lattice's right mode was refused as held there
    // by round-off.
    for (int j = 0; j < n; ++j) {
        const int group = top(j);
        if (!smallest.eatenBeside(least[group], summed[group]))
            continue;
        diagonal[j] = summed[group];
        smallest.add(j, least[group]);
        if (eatenHolder.empty())
            eatenHolder.assign(n, -1);
        eatenHolder[j] = holder[group];
    }
    eaten.reset();
}

std::vector<int> StiffnessRoundOff::tiedByMultipliers(int equation) const {
    std::vector<int> root = multiplierGroups();
    const int group = halvedRootOf(root, equation);
    std::vector<int> members;
    for (int j = 0; j < static_cast<int>(root.size()); ++j)
        if (halvedRootOf(root, j) == group)
            members.push_back(j);
    return members;
}

std::vector<int> StiffnessRoundOff::groupsTied(const Carried& carried, int n) const {
    std::vector<int> groups(n);
    std::iota(groups.begin(), groups.end(), 0);
    const auto top = [&groups](int j) { return halvedRootOf(groups, j); };
    for (int j = 0; j < n; ++j) {
        if (!tiedTo.empty())
            groups[top(j)] = top(groupOf(j));
        if (!carried.tiedTo.empty() && j < static_cast<int>(carried.tiedTo.size()))
            groups[top(j)] = top(rootOf(carried.tiedTo, j));
    }
    return groups;
}

int StiffnessRoundOff::Carried::groupOf(int equation) const {
    return rootOf(tiedTo, equation);
}

void StiffnessRoundOff::Carried::tieBy(const Matrix& m, const ID& id) {
    const int n = unbalanced.Size();
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    const std::vector<int> ties = tiesOf(m, id, n);
    if (std::any_of(ties.begin(), ties.end(), [](int first) { return first >= 0; }))
        join(tiedTo, ties, id, n);
    if (held.empty()) {
        held.assign(n, false);
        tied.assign(n, false);
    }
    for (int k = 0; k < size; ++k) {
        if (id(k) < 0 || id(k) >= n)
            continue;
        bool loaded = false;
        for (int i = 0; i < size && !loaded; ++i)
            loaded = m(i, k) != 0.0 || m(k, i) != 0.0;
        if (ties[k] >= 0)
            tied[id(k)] = true;
        else if (loaded)
            held[id(k)] = true;
    }
}

void StiffnessRoundOff::addShare(int equation, double share, bool penalty, bool ownStiffness) {
    if (equation < 0 || equation >= static_cast<int>(diagonal.size()) || share == 0.0)
        return;
    diagonal[equation] += share;
    if (penalty) {
        penalties[equation] += share;
        anyPenalty = true;
    }
    if (ownStiffness)
        smallest.add(equation, share);
    eaten.reset();
}

void StiffnessRoundOff::addMass(const Matrix& m, const ID& id) {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    for (int i = 0; i < size; ++i)
        if (const int equation = id(i); equation >= 0 && equation < static_cast<int>(mass.size()))
            mass[equation] += m(i, i);
}

int StiffnessRoundOff::eatenWithoutMass() const {
    int eatenAt = -1;
    for (int j = 0; j < static_cast<int>(mass.size()); ++j)
        if (mass[j] == 0.0 && this->eatenAt(j) &&
            (eatenAt < 0 || std::abs(diagonal[j]) > std::abs(diagonal[eatenAt])))
            eatenAt = j;
    return eatenAt;
}

// A mass that round-off of the others takes below 0 is none.
int StiffnessRoundOff::mostNegativeMass() const {
    constexpr double roundOff = 1e3 * std::numeric_limits<double>::epsilon();
    const auto [lowest, highest] = std::minmax_element(mass.begin(), mass.end());
    if (lowest == mass.end() || *lowest >= -roundOff * std::abs(*highest))
        return -1;
    return static_cast<int>(lowest - mass.begin());
}

// Two things go at a DOF whose stiffness was eaten: the stiffness itself, and the digits of the
// stiff part beside it, whose round-off, some eps times its diagonal, is all that is left of the
// soft modes' eigenvalues there (they came out 0, or 2e8 for 0.5 beside a spring of 1e25). The
// one counts from a millionth of the eigenvalue, the other from a thousandth, which a sound model
// whose members are 1e12 times one another keeps. The round-off of penalties goes at a DOF whose
// stiffness it did not eat as well, and their soft modes move those DOFs over the model: of 1e13
// on the floors of a frame of 100 storeys, it moved the first mode by 2e-3 under every solver,
// of 1e15 by 1e-1; of 330 storeys, the mode came out negative.
double StiffnessRoundOff::modalMassOf(const Vector& shape, bool generalized) const {
    const int n = std::min(shape.Size(), static_cast<int>(mass.size()));
    const double* x = shape.data();
    double modalMass = 0.0;
    if (!generalized) {
#pragma GCC unroll 4
        for (int j = 0; j < n; ++j)
            modalMass += x[j] * x[j];
        return modalMass;
    }
    const double* m = mass.data();
#pragma GCC unroll 4
    for (int j = 0; j < n; ++j)
        modalMass += std::abs(m[j]) * x[j] * x[j];
    return modalMass;
}

// A solution moves the DOFs as it pleases, where a mode's eigenvalue is a share of its own: a
// stiffness lost at one that a step moves is judged by the digits of the work, as its round-off
// is. Beside a tie of 1e16, one step of a transient scheme loses 2.5e-5 of a spring of 1.
std::optional<StiffnessRoundOff::Loss>
StiffnessRoundOff::lossInSolution(std::span<const double> diagonal, const SmallestShares& smallest,
                                  const Vector& x, const Vector& b) {
    if (x.Size() != static_cast<int>(diagonal.size()) || smallest.size() != x.Size() ||
        b.Size() != x.Size())
        return std::nullopt;
    const double work = std::abs(x.dot(b));
    if (!(work > 0.0) || !std::isfinite(work))
        return std::nullopt;
    return eatenIn(diagonal, smallest, x, work, largestRoundOffShare);
}

double StiffnessRoundOff::penaltyRoundOff(const Vector& shape, bool generalized, int* where) const {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = anyPenalty ? std::min(shape.Size(), static_cast<int>(penalties.size())) : 0;
    double roundOff = 0.0, heaviest = 0.0;
    for (int j = 0; j < n; ++j) {
        const double share = eps * std::abs(penalties[j]) * shape(j) * shape(j);
        roundOff += share;
        if (share > heaviest && where) {
            heaviest = share;
            *where = j;
        }
    }
    return roundOff / modalMassOf(shape, generalized);
}

bool StiffnessRoundOff::stiffnessEaten() const {
    if (!eaten) {
        bool any = false;
        for (int j = 0; j < smallest.size() && !any; ++j)
            any = smallest.eaten(j, diagonal[j]);
        eaten = any;
    }
    return *eaten;
}

double StiffnessRoundOff::largestEatenRatio() const {
    double largest = 0.0;
    for (int j = 0; j < smallest.size(); ++j)
        if (smallest.eaten(j, diagonal[j]))
            largest =
                std::max(largest, smallest[j] > 0.0 ? std::abs(diagonal[j]) / smallest[j]
                                                    : std::numeric_limits<double>::infinity());
    return largest;
}

bool StiffnessRoundOff::keptInQuadruple(const Vector& shape, double size, bool generalized) const {
    constexpr double quadrupleEps = 0x1p-112, digitsKept = 1e-12;
    const int n = std::min(shape.Size(), smallest.size());
    double roundOff = 0.0;
    for (int j = 0; j < n; ++j)
        if (smallest.eaten(j, diagonal[j]))
            roundOff += quadrupleEps * std::abs(diagonal[j]) * shape(j) * shape(j);
    return roundOff <= digitsKept * size * modalMassOf(shape, generalized);
}

// The geometric mean of the smallest share and the diagonal parts the two sides of a sum that
// round-off split. It is the product of two roots: the product of a share of 1e12 and a diagonal
// of 1e300 overflows, and no element was found to eat the stiffness beside a bar of 1e300.
bool StiffnessRoundOff::eatsStiffness(const Matrix& m, const ID& id) const {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    for (int i = 0; i < size; ++i) {
        const int j = id(i);
        if (j < 0 || j >= smallest.size() || !smallest.eaten(j, diagonal[j]))
            continue;
        if (std::abs(m(i, i)) > std::sqrt(smallest[j]) * std::sqrt(std::abs(diagonal[j])))
            return true;
    }
    return false;
}

bool StiffnessRoundOff::isEaten(const Matrix& m, const ID& id) const {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    for (int i = 0; i < size; ++i) {
        const int j = id(i);
        if (j >= 0 && j < smallest.size() && m(i, i) != 0.0 && smallest.eaten(j, diagonal[j]) &&
            std::abs(m(i, i)) <= pivotRoundOff<double> * std::abs(diagonal[j]))
            return true;
    }
    return false;
}

// Beside a tie whose penalty, or a member whose stiffness, has eaten the stiffness of its nodes,
// the tied group's own motion keeps only round-off, some eps times the penalty, of either sign.
// Where that comes out negative the mode moves the group and `lossIn` finds it; where it comes out
// positive it holds the group as a support would, and the mode of the model without it leaves the
// DOFs still: a chain of unit masses tied at its end by a penalty of 1e100 gave 58.6 where its
// first mode is 8.33. Round-off of that size in the operator of an iteration leaves a mode
// unbalanced at the DOFs that no penalty holds as well: of 1e150, the chain's came out -8.5e124. A
// bar of 1e30 beside one of 100 held the massless joint between them so, and the mode of the chain
// fixed there came out 33.3 where it is 23.2.
std::optional<StiffnessRoundOff::Loss>
StiffnessRoundOff::heldByRoundOff(const Vector& shape, const Carried& carried, double eigenvalue,
                                  bool generalized, double reference, bool refined) const {
    constexpr double digitsKept = 1e-3;
    const Vector& unbalanced = carried.unbalanced;
    const int n = std::min({shape.Size(), unbalanced.Size(), carried.roundOff.Size(),
                            carried.soft.Size(), static_cast<int>(diagonal.size())});
    const double size = std::max(std::abs(eigenvalue), reference);
    // A penalty that holds a DOF alone, as a support, carries its force by a motion that the
    // shape need not keep: a support of 1e100 moves some 1e-98 of the shape, which came out 0, and
    // the mode beside it was refused as held by round-off.
    constexpr double eps = std::numeric_limits<double>::epsilon();
    double largestMotion = 0.0;
    for (int j = 0; j < n; ++j)
        largestMotion = std::max(largestMotion, std::abs(shape(j)));
    const double stillness = eps * largestMotion;
    std::optional<Loss> loss;
    double energy = 0.0, heaviest = 0.0;
    const auto leftAt = [&carried, &unbalanced](int j) {
        const bool carriedThere = j < static_cast<int>(carried.leftByPenalties.size()) &&
                                  carried.leftByPenalties[j] >= 0.0;
        return carriedThere ? carried.leftByPenalties[j] : std::abs(unbalanced(j));
    };
    for (int j = 0; j < n; ++j) {
        const double force = leftAt(j);
        if (carried.roundOff(j) > 0.0 && carried.roundOff(j) < digitsKept * force)
            continue;
        // A refined mode moves a stiff element's ends as one, and what that element carries at
        // each is the difference of their motions, which no double keeps: its force there is
        // its own, and their motion as one is judged below.
        if (refined && !carried.tied.empty() && carried.tied[j])
            continue;
        if (supported[j] && !carried.byStiffElement[j] && std::abs(shape(j)) <= stillness &&
            force <= std::abs(penalties[j]) * stillness)
            continue;
        // A DOF that no stiffness of its own, no penalty and no stiff part's round-off holds
        // carries no force that round-off could: what the mode leaves there is the error of its
        // eigenvalue, as of a mass hung on a bar and free to swing across it beside a column of
        // 5e12 on soft springs, whose mode of 0 came out -1.3e-9 from the iteration and was
        // refused as moving a stiffness eaten beside a stiffness of 0.
        if (!(smallest[j] < std::numeric_limits<double>::infinity()) && penalties[j] == 0.0 &&
            carried.roundOff(j) == 0.0)
            continue;
        // What a refined mode leaves at a DOF is its residual, the error of its eigenvalue
        // rather than round-off, and it is judged at the digits given over the DOF's inertia.
        const double inertiaAt = size * (generalized ? std::abs(mass[j]) : 1.0);
        const double holding =
            refined && inertiaAt > 0.0 ? inertiaAt : std::max(std::abs(carried.soft(j)), inertiaAt);
        if (!(holding > 0.0))
            continue;
        // Over its holding first: the square of a force of 1e184 that a chain's highest mode
        // beside a bar of 1e200, 1.333333e+200, left at a light node overflowed, and the mode was
        // refused as held by a force that stands for an infinite eigenvalue.
        const double share = force / holding * force;
        energy += share;
        if (share > heaviest) {
            heaviest = share;
            loss = Loss{.equation = j,
                        .stiffness = penalties[j],
                        .ratio = std::abs(diagonal[j]) / smallest[j],
                        .held = true};
        }
    }
    // Of a mode of 0 beside no reference, any such energy is refused, and it is told as the
    // eigenvalue that it stands for rather than as an infinite share of 0.
    const double modalMass = modalMassOf(shape, generalized);
    const double scale = size * modalMass;
    constexpr double digitsGiven = 1e-7, largestLostShare = 1e-6;
    if (loss && energy > (refined ? digitsGiven : largestRoundOffShare) * scale) {
        loss->share = energy / scale;
        loss->standsFor = energy / modalMass;
        return loss;
    }
    // The force that a mode leaves on a tie's motion as one is held by round-off alone, as by a
    // support, and its energy over the tied DOFs' own stiffness is the least that the support
    // stands for: a chain whose massless joints a penalty of 1e30 to 1e300 tied gave 99.9999 for
    // 99.8998, where that energy was 5e-7 of the eigenvalue and a spring a thousand times as soft
    // beyond them set it. A group that a support, a stiff element or a penalty of another kind
    // holds as well may carry a force on that motion. So does a stiff element's tie: a bar of
    // 1e100 beside bars of 100 left its two ends held as by a support in the solver's modes, and
    // the modes refined from them came out 14.11981 where the second is 13.88579. What the force
    // on such a tie stands for is a stiffness lost from the mode, judged as `lossIn` judges one: at
    // the digits given, solutions beside bars of 1e30 whose modes the check gave right were
    // refused.
    if (tiedTo.empty() && carried.tiedTo.empty())
        return std::nullopt;
    std::vector<int> groups = groupsTied(carried, n);
    const auto top = [&groups](int j) { return halvedRootOf(groups, j); };
    std::vector<double> net(n, 0.0), holding(n, 0.0), inertia(n, 0.0), largest(n, 0.0);
    std::vector<int> weighsMost(n, -1), members(n, 0);
    std::vector<bool> strained(n, false), byStiffElement(n, false);
    for (int j = 0; j < n; ++j) {
        const int group = top(j);
        net[group] += unbalanced(j);
        holding[group] +=
            std::max(std::abs(carried.soft(j)), size * (generalized ? std::abs(mass[j]) : 1.0));
        inertia[group] += size * (generalized ? std::abs(mass[j]) : 1.0);
        const bool tiedByStiffElement = !carried.tied.empty() && carried.tied[j];
        const bool heldByStiffElement = !carried.held.empty() && carried.held[j];
        strained[group] = strained[group] || anchored[j] || heldByStiffElement ||
                          (carried.byStiffElement[j] && !tiedByStiffElement);
        byStiffElement[group] = byStiffElement[group] || tiedByStiffElement;
        ++members[group];
        if (std::abs(unbalanced(j)) >= largest[group]) {
            largest[group] = std::abs(unbalanced(j));
            weighsMost[group] = j;
        }
    }
    double held = 0.0, judged = 0.0, judgedByPenalties = 0.0, heaviestGroup = 0.0;
    int where = -1;
    for (int group = 0; group < n; ++group) {
        if (members[group] < 2 || strained[group] || !(holding[group] > 0.0))
            continue;
        // What a refined mode leaves on a stiff element's tie is its residual on the motion as
        // one, and that over the inertia of the motion is the share of the eigenvalue that it may
        // move: over the stiffness beside it, 3.5e7 of a bar of 1e8 to a node that moves with
        // them, a lattice's second mode beside a bar of 1e100 passed at 1.025980 for 1.025897.
        const bool byInertia = refined && byStiffElement[group] && inertia[group] > 0.0;
        double over = byInertia ? inertia[group] : holding[group];
        // The diagonals at a tie's DOFs hold its motion only where the DOFs beside them stay
        // still, and a soft element's far end that a stiffer one moves along with the tie does
        // not: beside a bar of 1e30 on to one of 5e16, whose far end moves with it on bars of
        // 5e5 and 500, the force that the round-off of the diagonal of 5e29 left on that motion,
        // weighed over the 5e16, stood for nothing, and a truss's third mode came out 8.943632e-08
        // with success for 8.346451e-08. Over the stiffness of the motion as one, the rest free,
        // it stands for what it lacks.
        if (!byInertia && byStiffElement[group] && carried.stiffnessAsOne &&
            net[group] / std::max(inertia[group], std::numeric_limits<double>::min()) * net[group] >
                largestLostShare * scale) {
            std::vector<int> tiedMembers;
            for (int j = 0; j < n; ++j)
                if (top(j) == group)
                    tiedMembers.push_back(j);
            if (const std::optional<double> asOne = carried.stiffnessAsOne(tiedMembers))
                over = std::min(over, std::max(*asOne, inertia[group]));
        }
        const double share = net[group] / over * net[group];
        held += share;
        judged += share / (byStiffElement[group] && !byInertia ? largestLostShare : digitsGiven);
        if (!byStiffElement[group])
            judgedByPenalties += share / digitsGiven;
        if (share > heaviestGroup) {
            heaviestGroup = share;
            where = weighsMost[group];
        }
    }
    if (where < 0 || !(judged > scale))
        return std::nullopt;
    return Loss{.equation = where,
                .stiffness = penalties[where],
                .ratio = std::abs(diagonal[where]) / smallest[where],
                .held = true,
                .share = held / scale,
                .standsFor = held / modalMass,
                .atStiffTies = !(judgedByPenalties > scale)};
}

bool StiffnessRoundOff::supportEaten() const {
    for (int j = 0; j < static_cast<int>(supports.size()); ++j)
        if (supports[j] != 0.0 && SmallestShares::eatenBeside(supports[j], diagonal[j]))
            return true;
    return false;
}

// A support's penalty that round-off ate beside a stiff part holds its DOF by that part's
// round-off, which gives nothing, and no solution of the assembled K, nor of the elements' K in
// quadruple precision where the penalty lies further below, moves it by the force it carries: a
// penalty of 1e10 at the end of a bar of 4e85 left the lowest mode of a chain, 133.333035, as
// that of a rigid support, 133.3333, with success. The force that the shape leaves on the DOFs
// that the supports alone hold, less what they carry by its motion there, squared over their
// penalties, is the energy of their give that the mode lacks.
std::optional<StiffnessRoundOff::Loss>
StiffnessRoundOff::giveOfEatenSupports(const Vector& shape, const Carried& carried,
                                       double eigenvalue, bool generalized) const {
    constexpr double digitsGiven = 1e-7;
    const Vector& unbalanced = carried.unbalanced;
    const int n = std::min({shape.Size(), unbalanced.Size(), static_cast<int>(diagonal.size())});
    std::vector<int> groups = groupsTied(carried, n);
    const auto top = [&groups](int j) { return halvedRootOf(groups, j); };
    // A group that a stiff element holds otherwise than as a tie, or a penalty otherwise than as
    // a support, may carry its force there; one without a support that round-off ate gives as
    // the solution has it.
    constexpr double eps = std::numeric_limits<double>::epsilon(), digitsKept = 1e-3;
    double largestMotion = 0.0;
    for (int j = 0; j < n; ++j)
        largestMotion = std::max(largestMotion, std::abs(shape(j)));
    std::vector<double> net(n, 0.0), carriedBySupports(n, 0.0), penalty(n, 0.0), largest(n, 0.0),
        roundOff(n, 0.0);
    std::vector<int> weighsMost(n, -1);
    std::vector<bool> heldOtherwise(n, false), eatenSupport(n, false);
    for (int j = 0; j < n; ++j) {
        const int group = top(j);
        net[group] += unbalanced(j);
        roundOff[group] += 2.0 * eps * std::abs(carried.soft(j)) * largestMotion;
        const bool heldByStiffElement =
            (!carried.held.empty() && carried.held[j]) ||
            (carried.byStiffElement[j] && (carried.tied.empty() || !carried.tied[j]));
        heldOtherwise[group] =
            heldOtherwise[group] || heldByStiffElement || (anchored[j] && !supported[j]);
        if (!supported[j] || supports[j] == 0.0)
            continue;
        carriedBySupports[group] += supports[j] * shape(j);
        penalty[group] += std::abs(supports[j]);
        if (SmallestShares::eatenBeside(supports[j], diagonal[j])) {
            eatenSupport[group] = true;
            if (std::abs(supports[j]) >= largest[group]) {
                largest[group] = std::abs(supports[j]);
                weighsMost[group] = j;
            }
        }
    }
    double lacked = 0.0, heaviest = 0.0;
    int where = -1;
    for (int group = 0; group < n; ++group) {
        if (!eatenSupport[group] || heldOtherwise[group] || !(penalty[group] > 0.0))
            continue;
        // A shape that moves the supports by what they carry, as where the mode is their own
        // give, has their force but for its round-off beside the stiff part.
        // So does one whose force on the group the elements beside it leave short of three
        // digits: beside a bar of 5e58 on to the mass beyond, the force that a bar of 3.5e52
        // carries to that support came out 0.
        const double left = net[group] + carriedBySupports[group];
        if (!(std::abs(left) > 0.5 * std::abs(net[group])) ||
            !(roundOff[group] < digitsKept * std::abs(net[group])))
            continue;
        const double energy = left * left / penalty[group];
        lacked += energy;
        if (energy > heaviest) {
            heaviest = energy;
            where = weighsMost[group];
        }
    }
    const double modalMass = modalMassOf(shape, generalized);
    const double scale = std::abs(eigenvalue) * modalMass;
    if (where < 0 || !(lacked > digitsGiven * scale))
        return std::nullopt;
    return Loss{.equation = where,
                .stiffness = supports[where],
                .ratio = std::abs(diagonal[where]) / std::abs(supports[where]),
                .eaten = true,
                .share = lacked / scale,
                .standsFor = lacked / modalMass};
}

// A stiff bar ties its ends along itself alone, and the motion of a group that it ties, with the
// DOFs beside it at its nodes that no stiff element holds, strains no stiff element: a bar of
// 1e30 upright beside one of 1e9 at 45° to a support moves its lower end across the bar of 1e9,
// against bars of 100. The solver's modes held that motion still by the bar's round-off, the
// refinement kept it so, and a lattice's lowest modes passed 0.7 % off, the force on the tie
// alone held by the bar of 1e9. The force on that motion over its stiffness is the energy that
// the mode lacks, and over its inertia where that is larger.
std::optional<StiffnessRoundOff::Loss>
StiffnessRoundOff::unbalancedBesideTies(const Vector& shape, const Carried& carried,
                                        double eigenvalue, bool generalized,
                                        double reference) const {
    constexpr double digitsGiven = 1e-7;
    const Vector& unbalanced = carried.unbalanced;
    const int n = std::min({shape.Size(), unbalanced.Size(), static_cast<int>(mass.size())});
    const double size = std::max(std::abs(eigenvalue), reference);
    const auto inertiaOf = [&](int j) { return size * (generalized ? std::abs(mass[j]) : 1.0); };
    double energy = 0.0, heaviest = 0.0;
    int where = -1;
    for (const Carried::FreeMotion& free : carried.freeMotions) {
        double force = 0.0, inertia = 0.0;
        int weighsMost = -1;
        bool inRange = true;
        for (const int j : free.members) {
            inRange = inRange && j < n && !anchored[j];
            if (!inRange)
                break;
            force += unbalanced(j);
            inertia += inertiaOf(j);
            if (weighsMost < 0 || std::abs(unbalanced(j)) > std::abs(unbalanced(weighsMost)))
                weighsMost = j;
        }
        for (const auto& [j, motion] : free.beside) {
            inRange = inRange && j < n;
            if (!inRange)
                break;
            force += unbalanced(j) * motion;
            inertia += inertiaOf(j) * motion * motion;
        }
        const double resisting = std::max(free.stiffness, inertia);
        if (!inRange || weighsMost < 0 || !(resisting > 0.0))
            continue;
        const double share = force * force / resisting;
        energy += share;
        if (share > heaviest) {
            heaviest = share;
            where = weighsMost;
        }
    }
    const double modalMass = modalMassOf(shape, generalized);
    if (where < 0 || !(energy > digitsGiven * size * modalMass))
        return std::nullopt;
    return Loss{.equation = where,
                .stiffness = penalties[where],
                .ratio = std::abs(diagonal[where]) / smallest[where],
                .held = true,
                .share = energy / (size * modalMass),
                .standsFor = energy / modalMass,
                .atStiffTies = true};
}

std::optional<StiffnessRoundOff::Loss> StiffnessRoundOff::eatenIn(std::span<const double> diagonal,
                                                                  const SmallestShares& smallest,
                                                                  const Vector& shape, double scale,
                                                                  double largestLostShare) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = std::min({shape.Size(), static_cast<int>(diagonal.size()), smallest.size()});
    std::optional<Loss> loss;
    double lost = 0.0, roundOff = 0.0, heaviest = 0.0;
    for (int j = 0; j < n; ++j) {
        if (!smallest.eaten(j, diagonal[j]))
            continue;
        const double square = shape(j) * shape(j);
        lost += smallest[j] * square;
        roundOff += eps * std::abs(diagonal[j]) * square;
        const double weight = smallest[j] * square / largestLostShare +
                              eps * std::abs(diagonal[j]) * square / largestRoundOffShare;
        if (weight > heaviest) {
            heaviest = weight;
            loss = Loss{.equation = j,
                        .stiffness = diagonal[j],
                        .ratio = std::abs(diagonal[j]) / smallest[j],
                        .eaten = true};
        }
    }
    if (loss && (lost > largestLostShare * scale || roundOff > largestRoundOffShare * scale))
        return loss;
    return std::nullopt;
}

StiffnessRoundOff::Loss StiffnessRoundOff::penaltyLossAt(int j) const {
    return Loss{
        .equation = j, .stiffness = penalties[j], .ratio = std::abs(diagonal[j]) / smallest[j]};
}

std::optional<StiffnessRoundOff::Loss> StiffnessRoundOff::lossIn(const Vector& shape,
                                                                 double eigenvalue,
                                                                 bool generalized, double reference,
                                                                 double kept) const {
    constexpr double largestLostShare = 1e-6;
    if (!stiffnessEaten() && !anyPenalty)
        return std::nullopt;
    if (std::optional<Loss> loss =
            stiffnessEaten()
                ? eatenIn(diagonal, smallest, shape,
                          std::abs(eigenvalue) * modalMassOf(shape, generalized), largestLostShare)
                : std::nullopt) {
        // Of DOFs that a tie's sum joined, the one whose share was eaten is named.
        if (!eatenHolder.empty() && eatenHolder[loss->equation] >= 0)
            loss->equation = eatenHolder[loss->equation];
        return loss;
    }

    // A mode whose eigenvalue the round-off leaves no sign, as the rigid-body modes of a free
    // model are, is 0 to within it, and judged against the lowest mode that it leaves one.
    int equation = -1;
    const double shift = penaltyRoundOff(shape, generalized, &equation);
    const double judged = shift < std::abs(eigenvalue) ? std::abs(eigenvalue) : reference;
    if (equation < 0 || !(shift > largestRoundOffShare * judged))
        return std::nullopt;
    // Beside ties of 1e10 on a free frame, the rigid-body modes came out at 1e-7 with a round-off
    // larger than themselves, 1e-10 of its first mode of 1032, and every solver was refused.
    constexpr double digitsGiven = 1e-7;
    if (std::abs(eigenvalue) + shift <= digitsGiven * kept)
        return std::nullopt;
    Loss loss = penaltyLossAt(equation);
    loss.share = shift / std::abs(eigenvalue);
    return loss;
}

} // namespace velmora

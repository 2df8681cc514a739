#pragma once

#include <string>

namespace velmora {

/// A rectangular footing and its soil, as a data file describes them. Angles are in degrees.
struct Footing {
    struct Soil {
        int SoilType = 0;
        double cohesion = 0;
        double frictionAngle = 0;
        double unitWeight = 0;
        double shearModulus = 0;
        double poissonRatio = 0;
        double CradSoil = 0; ///< radiation damping of each nonlinear spring
        double TpSoil = 0;   ///< tension capacity, over the bearing capacity
    };
    /// Of the whole footing.
    struct Capacities {
        double Qult = 0; ///< bearing
        double Pp = 0;   ///< passive
        double Tult = 0; ///< sliding
        double Kv = 0;
        double Kx = 0;
    };
    struct Block {
        double footLength = 0; ///< along x
        double footWidth = 0;
        double footThickness = 0;
        double embedDepth = 0;
        double footModulus = 0;
        double basePressure = 0;
        double loadInclination = 0;
    };
    struct Meshing {
        double endStiffRatio = 0;   ///< stiffness intensity of the end zones, over the middle's
        double endLengthRatio = 0;  ///< of an end zone, over the length
        double elemLengthRatio = 0; ///< of an element of the middle zone, over the length
    };

    /// Capacities that the file does not give follow Meyerhof (1963), stiffnesses Gazetas (1991).
    /// Abandons the command when the file is incomplete.
    static Footing read(const std::string& fileName);

    Soil soil;
    Capacities capacities;
    Block block;
    Meshing meshing;
};

/// The nodes along a footing, numbered from 1 at the left, and the vertical springs under them: a
/// middle zone between two stiffer end zones whose elements are about half as long.
class FootingMesh {
public:
    enum class Zone { Outermost, End, Middle };
    struct Spring {
        double capacity;
        double stiffness;
    };

    /// Abandons the command when a zone gets no element, or there are more than `mostNodes`.
    FootingMesh(const Footing& footing, int mostNodes);

    int numNodes() const { return numMiddle + 2 * numEnd + 1; }
    int middleNode() const { return numNodes() / 2 + 1; }
    double x(int node) const;
    Zone zoneOf(int node) const;
    Spring springOf(Zone zone) const;

private:
    double length;
    double endStiffRatio;
    int numMiddle = 0; ///< elements
    int numEnd = 0;
    double middleSpacing = 0;
    double endSpacing = 0;
    Spring perLength{}; ///< in the middle zone
};

} // namespace velmora

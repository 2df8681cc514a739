#pragma once

#include "interpreter/generator/PileModel.h"
#include "interpreter/generator/SoilProfile.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace velmora {

class DataFile;

/// Writes the spring materials of a pile model from a table of soil layers and, on request, the
/// nodal loads and the displacements of the springs' free ends. The capacity of a spring is that
/// of its node's tributary length, shared among the springs on that node. An object serves one
/// call of `generate`.
class PileGenerator {
public:
    struct Files {
        std::string soil;
        std::string nodes;
        std::string springElements;
        std::string pileElements;
        std::string materials;
        std::optional<std::string> patterns;
    };

    virtual ~PileGenerator() = default;

    /// Abandons the command, before it writes anything, when the input is unsound.
    void generate(const Files& files);

protected:
    /// What the files of one direction of loading say in their own way.
    struct Wording {
        std::string material;   ///< the type word of the springs
        std::string prefix;     ///< of the layers' type words
        std::string multiplier; ///< the keyword of capacity multipliers
        const char* patternHeader;
        const char* patternFooter;
        int dof;
        bool ignoresTrailingWords; ///< on a layer line, after the dashpot
    };

    /// What the capacity rules see of one point of the pile.
    struct Point : SoilProperties {
        SoilLayer::Kind kind = SoilLayer::Kind::Clay;
        int soilType = 1;
        double verticalStress = 0;
        double depth = 0; ///< of the spring's node, for every point of its tributary length
    };

    static constexpr double radiansPerDegree = 3.141592654 / 180;
    static constexpr double K0 = 0.4;
    /// Stands for zero in sand at the ground surface, since a spring needs positive values.
    static constexpr double atSurface = 0.00001;

    explicit PileGenerator(Wording wording) : wording(std::move(wording)) {}

    /// What a layer line gives, at the top and at the bottom, before the dashpot.
    virtual std::vector<SoilProperty> columnsOf(SoilLayer::Kind kind) const = 0;
    [[noreturn]] virtual void refuseLayerType(const std::string& word) const = 0;
    virtual double capacityPerLength(const Point& point) const = 0;
    /// The values that follow the tag in the material of a spring at `elevation`.
    virtual void writeValues(std::ostream& out, double elevation, TributaryRange range,
                             int numSharing) = 0;

    /// Makes `current` the point at `elevation`. Outside the layers the soil stays what it was;
    /// the very first point takes that of the nearest layer.
    void moveTo(double elevation);
    /// Leaves `current` at the last of the integration points.
    double integrateCapacity(TributaryRange range);
    /// Abandons the command unless a spring's material would take these values.
    void requireUsableSpring(double capacity, double disp50) const;

    SoilProfile profile;
    Point current;

private:
    void ReadSoilFile(const std::string& name);
    SoilLayer readLayer(DataFile& file, SoilLayer::Kind kind) const;
    std::string WriteMaterials();
    std::string WritePatterns() const;
    void writeLoad(std::ostream& out, int nodeTag) const;
    void writeHeader(std::ostream& out, const std::string& description) const;

    Wording wording;
    PileModel model;
    std::vector<Distribution> loads;
    std::vector<Distribution> displacements;
    std::vector<Distribution> multipliers;
    bool hasMetSoil = false;
};

} // namespace velmora

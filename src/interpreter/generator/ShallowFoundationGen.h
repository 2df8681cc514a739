#pragma once

#include "interpreter/generator/Footing.h"

#include <sstream>
#include <string>

namespace velmora {

/// Writes the script of a plane footing: an elastic beam on vertical springs, tied at its middle to
/// a node of the structure. Every tag is built from the footing's number.
class ShallowFoundationGen {
public:
    /// How the footing is held, numbered as in the command.
    enum class Support {
        Fixed = 1,
        ElasticWithoutSliding,
        Elastic,
        NonlinearWithoutSliding,
        Nonlinear,
    };

    /// Reads the data file. Abandons the command when no sound model follows from the arguments.
    ShallowFoundationGen(int foundationId, int connectingNode, const std::string& dataFile,
                         int foundationMatType);

    /// Writes the script, once.
    void generate(const std::string& scriptFile);

private:
    void writeHeader();
    void writeNodes();
    void writeMaterials();
    void writeElasticBed();
    void writeNonlinearBed();
    void writeHorizontalLaws();
    void writeSprings();
    void writeBeam();
    void writeSupports();
    void writeVariables();
    /// A material's command, after a comment that names its values.
    std::ostream& beginMaterial(const char* type, int number, const std::string& valueNames);

    /// Footing nodes and beam elements count from here, base nodes and springs from `baseTag`.
    int footingTag(int number) const;
    int baseTag(int number) const;
    int materialTag(int number) const;
    int numHorizontalSprings() const;

    int id;
    int connectingNode;
    Support support;
    Footing footing;
    FootingMesh mesh;
    std::ostringstream out;
};

} // namespace velmora

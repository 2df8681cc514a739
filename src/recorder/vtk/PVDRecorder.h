#pragma once

#include "domain/response/Recorder.h"
#include "recorder/vtk/GridPart.h"

#include <filesystem>
#include <map>
#include <string_view>

namespace velmora {

/// Writes the whole model at every step as VTK unstructured grids, in the directory named by the
/// base name, and lists them in the collection file beside it (the base name with ".pvd"). Part 0
/// holds the nodes; each element class is a further part, numbered as the classes first appear.
class PVDRecorder final : public Recorder {
public:
    static constexpr int classTag = 19;

    struct Parameters {
        std::string baseName;
        GridResults results;
        /// Digits after the point.
        int precision = 10;
        /// The recorder is called during the iterations of a step rather than after its commit.
        bool midIteration = false;
    };

    /// Abandons the command when the directory cannot be made.
    PVDRecorder(Parameters parameters, Domain& domain);

    /// A step that fails is left out of the collection.
    int record(int commitTag, double timeStamp) override;
    /// Forgets the steps, but not the part numbers.
    int restart() override;
    int setDomain(Domain& newDomain) override;
    std::string writtenFile() const override { return directory + ".pvd"; }

    /// The directory of the part files that a base name gives, absolute.
    static std::filesystem::path directoryOf(std::string_view baseName);
    int transfer(Transfer&) override { return 0; }

private:
    int writePart(const GridPart& part, int number, const std::string& time, int ndf,
                  std::string& listing);
    int writeCollection();
    void warnOfSilentElements(const std::map<int, std::vector<Element*>>& elementsOfClass) const;
    int cannotWrite(const std::string& path);

    Parameters parameters;
    Domain* domain;
    /// The directory of the part files, and its last component.
    std::string directory, name;
    std::map<int, int> partOfClass;
    /// The collection without its closing tags, and how much of that the file has.
    std::string collection;
    std::size_t numBytesWritten = 0;
    bool lookedForResponses = false;
};

} // namespace velmora

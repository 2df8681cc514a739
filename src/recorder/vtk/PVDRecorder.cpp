/*
 * Each recorded step becomes a set of grid files, one for the nodes and one per element class,
 * followed by an update of the collection that lists them by time. Lines for a step gather in a
 * local listing and join the collection in memory only after all its parts are written. The
 * collection file is then extended in place where possible, or written anew from memory.
 */
#include "recorder/vtk/PVDRecorder.h"

#include "core/Error.h"
#include "core/stream/file/XmlFileStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "recorder/nodal/NodalQuantity.h"
#include "recorder/vtk/GridFile.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

constexpr std::string_view collectionStart =
    "<?xml version=\"1.0\"?>\n"
    "<VTKFile type=\"Collection\" compressor=\"vtkZLibDataCompressor\">\n"
    "  <Collection>\n";
constexpr std::string_view collectionEnd = "  </Collection>\n</VTKFile>\n";

} // namespace

std::filesystem::path PVDRecorder::directoryOf(std::string_view baseName) {
    std::error_code ignored;
    auto path = std::filesystem::absolute(baseName, ignored).lexically_normal();
    // A base name with a trailing separator has no last component after normalising; its parent is
    // then taken, so out and out/ name the same directory.
    return path.has_filename() ? path : path.parent_path();
}

PVDRecorder::PVDRecorder(Parameters given, Domain& domain)
    : Recorder(classTag), parameters(std::move(given)), domain(&domain),
      collection(collectionStart) {
    const std::filesystem::path path = directoryOf(parameters.baseName);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        fatalError("WARNING: Failed to create directory ", parameters.baseName, "\n");
    directory = path;
    name = path.filename();
}

int PVDRecorder::setDomain(Domain& newDomain) {
    domain = &newDomain;
    return 0;
}

int PVDRecorder::restart() {
    collection = collectionStart;
    // With no bytes counted as written, the next write truncates the file instead of extending it.
    numBytesWritten = 0;
    return 0;
}

int PVDRecorder::record(int, double timeStamp) {
    // Reactions have to be computed before the parts read them from the nodes.
    if (parameters.results.reaction &&
        computeReactions(*domain, ReactionType::Static, parameters.midIteration) < 0)
        return -1;
    // Nodal results get at least three components, or more if some node has more degrees of
    // freedom; all parts of the step share this width.
    int ndf = 3;
    for (const Node& node : domain->getNodes())
        ndf = std::max(ndf, node.getNumberDOF());
    std::map<int, std::vector<Element*>> elementsOfClass;
    for (Element& element : domain->getElements())
        elementsOfClass[element.getClassTag()].push_back(&element);

    // The search runs at the first step to get this far and is not repeated, even after a restart
    // or a change of domain.
    if (!std::exchange(lookedForResponses, true))
        warnOfSilentElements(elementsOfClass);

    const std::string time = scientificText(timeStamp, parameters.precision);
    std::string listing;
    if (writePart(GridPart(*domain), 0, time, ndf, listing) < 0)
        return -1;
    for (auto& [elementClass, elements] : elementsOfClass) {
        // A class keeps the number it first got, as `emplace` leaves an existing entry alone. If
        // classes 12 and 31 came first as 1 and 2, a class 5 that appears later becomes 3,
        // although it is visited first.
        const int number = partOfClass.emplace(elementClass, partOfClass.size() + 1).first->second;
        if (writePart(GridPart(*domain, std::move(elements)), number, time, ndf, listing) < 0)
            return -1;
    }
    collection += listing;
    return writeCollection();
}

/// The first element of a class decides whether the class has the response; when none has it, the
/// grids hold no element results.
void PVDRecorder::warnOfSilentElements(
    const std::map<int, std::vector<Element*>>& elementsOfClass) const {
    const std::vector<std::string>& request = parameters.results.elementRequest;
    if (request.empty() || elementsOfClass.empty())
        return;
    const std::vector<std::string_view> words(request.begin(), request.end());
    for (const auto& [elementClass, elements] : elementsOfClass) {
        const Vector* result = domain->getElementResponse(elements.front()->getTag(), words);
        if (result && result->Size() > 0)
            return;
    }
    std::string joined;
    for (const std::string& word : request)
        joined.append(joined.empty() ? "" : " ").append(word);
    report("WARNING PVDRecorder::record() - no element gives a response to \"", joined, "\"\n");
}

/// Adds the part's line of the collection to `listing`.
int PVDRecorder::writePart(const GridPart& part, int number, const std::string& time, int ndf,
                           std::string& listing) {
    const std::string numberText = std::to_string(number);
    // For the base name out, time 1.5 and 10 digits, part 2 is out_T1.5000000000e+00_P2.vtu.
    const std::string fileName = "/" + name + "_T" + time + "_P" + numberText + ".vtu";
    GridFile file(directory + fileName, parameters.precision);
    if (!file.isOpen())
        return cannotWrite(directory + fileName);
    // The step is then not listed: its output is lost.
    if (part.write(file, parameters.results, ndf) < 0)
        return noteWrite(-1);
    if (!file.finish())
        return cannotWrite(directory + fileName);
    // The listed path starts at the directory's own name, since the collection file lies beside
    // that directory: out/out_T and so on.
    listing += "    <DataSet timestep=\"" + time + "\" group=\"\" part=\"" + numberText +
               "\" file=\"" + escapeXml(name + fileName) + "\"/>\n";
    return 0;
}

int PVDRecorder::writeCollection() {
    // The new lines go over the closing tags, unless the file is no longer as it was left.
    const std::string path = directory + ".pvd";
    std::error_code ignored;
    // A missing file makes `file_size` return its error value, which does not match, so the file
    // is rewritten whole.
    const bool intact = numBytesWritten > 0 && std::filesystem::file_size(path, ignored) ==
                                                   numBytesWritten + collectionEnd.size();
    const std::size_t start = intact ? numBytesWritten : 0;
    // For an output stream, `in` opens an existing file without truncating it, which keeps the
    // earlier lines.
    std::ofstream file(path, intact ? std::ios::in : std::ios::trunc);
    file.seekp(start);
    // The collection only grows between restarts, so the new text covers the old closing tags
    // completely.
    file << std::string_view(collection).substr(start) << collectionEnd;
    file.close();
    // After a failure the count returns to 0, and the next step writes the whole collection again,
    // including the lines that did not reach the file.
    numBytesWritten = file ? collection.size() : 0;
    return file ? 0 : cannotWrite(path);
}

int PVDRecorder::cannotWrite(const std::string& path) {
    return noteWrite(fail(-1, "WARNING: Failed to open file ", path, "\n"));
}

} // namespace velmora

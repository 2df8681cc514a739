/*
 * Keeps the record of a run and writes it to a stream as nested elements. Input and output files
 * pass through one routine, which splits a path at its slashes, grows a tree of directory nodes
 * below a nameless root and hangs the file in the last one. The stream operator later walks that
 * tree between the run's texts, dates and type lists. Restarting resets the lists, dates and input
 * count but not the tree, so the files of successive starts gather in one tree.
 */
#include "core/SimulationInformation.h"

#include "core/Error.h"

#include <array>
#include <ctime>

namespace velmora {

namespace {

/// The local date and time as the C library writes them: "Thu Jan  1 00:00:00 1970".
std::string now() {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    std::array<char, 64> text{};
    if (localtime_r(&time, &local) == nullptr)
        return " ";
    // strftime returns the number of characters without the terminator, which becomes the string's
    // length.
    return {text.data(), std::strftime(text.data(), text.size(), "%a %b %e %T %Y", &local)};
}

} // namespace

FileNode::FileNode(std::string name, std::string description, bool directory)
    : name(std::move(name)), description(std::move(description)), directory(directory) {}

int FileNode::addChild(std::unique_ptr<FileNode> child) {
    // A refused child is destroyed with the parameter, so the caller has given it up whatever the
    // result.
    if (!directory || children.contains(child->name))
        return -1;
    child->parent = this;
    const std::string key = child->name;
    children.emplace(key, std::move(child));
    return 0;
}

FileNode* FileNode::getChild(std::string_view childName) {
    if (!directory)
        return nullptr;
    // The root has no parent, so ".." gives null there and callers must be ready for it.
    if (childName == "..")
        return parent;
    if (childName == ".")
        return this;
    const auto child = children.find(childName);
    return child == children.end() ? nullptr : child->second.get();
}

void FileNode::write(VLM_Stream& stream) const {
    // The nameless root writes no element of its own, only its children, which the map yields in
    // the order of their names.
    const bool isElement = !directory || !name.empty();
    if (isElement) {
        stream.tag(directory ? "Directory" : "File");
        stream.attr("name", name);
    }
    for (const auto& child : children)
        child.second->write(stream);
    if (isElement)
        stream.endTag();
}

void SimulationInformation::start() {
    lists = {};
    startDate = now();
    endDate = " ";
    inputCount = 0;
}

void SimulationInformation::end() {
    endDate = now();
}

void SimulationInformation::addInputFile(std::string_view fileName, std::string_view directory) {
    // The test matches anywhere in the name. Such a file does not raise the count either, so the
    // next input can still become the main one.
    if (fileName.find("history.tcl") != std::string_view::npos)
        return;
    // The count starts again at 0 with start(), but a file already in the tree keeps the heading
    // it was first given.
    addFile(fileName, directory, inputCount == 0 ? "Main Input File" : "Input File");
    ++inputCount;
}

void SimulationInformation::addOutputFile(std::string_view fileName, std::string_view directory) {
    addFile(fileName, directory, "Output File");
}

void SimulationInformation::addParameter(std::string_view name, std::string_view value) {
    lists.parameterNames.emplace_back(name);
    lists.parameterValues.emplace_back(value);
}

int SimulationInformation::palvonUpload(std::string_view, std::string_view, int, int) {
    return fail(-1, "ERROR: SimulationInformation::palvonUpload() - not available in this build\n");
}

// Example: "a/run.tcl" in "/home/u" becomes "/home/u/a/run.tcl". The root is described as "/", the
// directories home, u and a as "/home/", "/home/u/" and "/home/u/a/", and run.tcl carries the
// heading.
void SimulationInformation::addFile(std::string_view fileName, std::string_view directory,
                                    const char* heading) {
    std::string path(fileName);
    if (!directory.empty() && !fileName.starts_with('/'))
        path = std::string(directory) + "/" + path;

    // What stands before the first slash, a drive or nothing, is the root itself.
    std::size_t begin = path.find('/') + 1;
    if (files.getDescription().empty())
        files.setDescription(path.substr(0, begin));

    FileNode* node = &files;
    for (std::size_t slash; (slash = path.find('/', begin)) != std::string::npos;) {
        const std::string piece = path.substr(begin, slash - begin);
        begin = slash + 1;
        // Doubled slashes give empty pieces. A ".." at the root is dropped because getChild would
        // return null for it even after addChild, and the next step would use that null.
        if (piece.empty() || (piece == ".." && node == &files))
            continue;
        if (node->getChild(piece) == nullptr)
            node->addChild(
                std::make_unique<FileNode>(piece, node->getDescription() + piece + "/", true));
        node = node->getChild(piece);
        // A name already recorded as a file cannot hold entries, so the path is given up here.
        if (!node->isDirectory())
            return;
    }
    node->addChild(std::make_unique<FileNode>(path.substr(begin), heading, false));
}

// A tag call with a name alone opens an element that needs its own endTag; one with a value needs
// none. Texts never set are left out, while both dates are written even when blank.
VLM_Stream& operator<<(VLM_Stream& stream, const SimulationInformation& record) {
    const auto writeText = [&](const char* name, const SimulationInformation::Text& text) {
        if (text)
            stream.tag(name, *text);
    };
    const auto writeList = [&](const char* name, const std::vector<std::string>& list) {
        for (const std::string& entry : list)
            stream.tag(name, entry);
    };

    stream.tag("Central");
    stream.tag("SimulationRun");
    writeText("title", record.title);
    writeText("description", record.description);
    writeText("contact", record.contact);
    writeText("lengthUnit", record.lengthUnit);
    writeText("forceUnit", record.forceUnit);
    writeText("timeUnit", record.timeUnit);
    stream.tag("startDate", record.startDate);
    stream.tag("endDate", record.endDate);
    writeList("SimulationModelType", record.lists.modelTypes);
    writeList("SimulationAnalysisType", record.lists.analysisTypes);
    writeList("SimulationLoadingType", record.lists.loadingTypes);
    writeList("SimulationElementType", record.lists.elementTypes);
    writeList("SimulationMaterialType", record.lists.materialTypes);

    stream.tag("Software");
    stream.tag("program", "Velmora");
    stream.endTag();

    stream.tag("ComputerResource");
    stream.tag("OS", "Linux");
    stream.tag("machine", "local");
    stream.endTag();

    stream.tag("Files");
    record.files.write(stream);
    stream.endTag();

    // Closes SimulationRun, then Central.
    stream.endTag();
    stream.endTag();
    return stream;
}

} // namespace velmora

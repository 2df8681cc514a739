#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class VLM_Stream;

/// A file or a directory in the tree of the files that a run has read and written.
class FileNode {
public:
    FileNode(std::string name, std::string description, bool directory);

    const std::string& getName() const { return name; }
    /// A directory's path, or the heading under which a file was recorded.
    const std::string& getDescription() const { return description; }
    void setDescription(std::string text) { description = std::move(text); }
    bool isDirectory() const { return directory; }

    /// -1 when this is a file or the name is taken.
    int addChild(std::unique_ptr<FileNode> child);
    /// Knows "." and ".."; null when there is no such entry.
    FileNode* getChild(std::string_view childName);

    void write(VLM_Stream& stream) const;

private:
    std::string name, description;
    bool directory;
    FileNode* parent = nullptr;
    std::map<std::string, std::unique_ptr<FileNode>, std::less<>> children;
};

/// The metadata of a run: what it is, its units, its dates, the kinds of things that it uses and
/// the files that it has read and written.
class SimulationInformation {
public:
    SimulationInformation() { start(); }

    /// Empties the lists and stamps the start date; texts and files stay.
    void start();
    void end();

    void setTitle(std::string_view text) { title = text; }
    void setDescription(std::string_view text) { description = text; }
    void setContact(std::string_view text) { contact = text; }
    void setLengthUnit(std::string_view text) { lengthUnit = text; }
    void setForceUnit(std::string_view text) { forceUnit = text; }
    void setTimeUnit(std::string_view text) { timeUnit = text; }

    /// A relative name is taken in `directory`.
    void addInputFile(std::string_view fileName, std::string_view directory);
    void addOutputFile(std::string_view fileName, std::string_view directory);

    void addParameter(std::string_view name, std::string_view value);
    void addModelType(std::string_view text) { lists.modelTypes.emplace_back(text); }
    void addAnalysisType(std::string_view text) { lists.analysisTypes.emplace_back(text); }
    void addLoadingType(std::string_view text) { lists.loadingTypes.emplace_back(text); }
    void addElementType(std::string_view text) { lists.elementTypes.emplace_back(text); }
    void addMaterialType(std::string_view text) { lists.materialTypes.emplace_back(text); }

    /// There is no repository to upload to: says so and returns -1.
    int palvonUpload(std::string_view user, std::string_view password, int project, int experiment);

    /// Writes the record, but for its parameters, as a tree of elements.
    friend VLM_Stream& operator<<(VLM_Stream& stream, const SimulationInformation& record);

private:
    using Text = std::optional<std::string>;
    using StringContainer = std::vector<std::string>;

    struct Lists {
        StringContainer parameterNames, parameterValues;
        StringContainer analysisTypes, modelTypes, loadingTypes, elementTypes, materialTypes;
    };

    void addFile(std::string_view fileName, std::string_view directory, const char* heading);

    Text title, description, contact, lengthUnit, forceUnit, timeUnit;
    std::string startDate, endDate;
    FileNode files{"", "", true};
    int inputCount = 0;
    Lists lists;
};

} // namespace velmora

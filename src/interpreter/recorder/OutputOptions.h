#pragma once

#include "core/stream/file/DataFileStream.h"
#include "recorder/StreamRecorder.h"

namespace velmora {

class Arguments;

/// The options of the `recorder` command that say where rows go and how often. A value that is
/// missing or wrong fails the command without a message.
class OutputOptions {
public:
    /// The families of recorder types differ a little in the words that they accept.
    enum class Family { Node, Element, Drift };

    explicit OutputOptions(Family family) : family(family) {}

    /// Reads the option at the cursor; false when the word is none.
    bool read(Arguments& args);
    /// Makes the stream; fails the command when its file or connection cannot be opened.
    RecorderOutput open(Arguments& args) const;

private:
    enum class Kind { Standard, Data, DataAdd, Csv, Xml, Binary, Database, Tcp };

    bool readDestination(Arguments& args);
    void readFile(Arguments& args, Kind fileKind);
    void readWordAfterFile(Arguments& args);
    void readTable(Arguments& args);
    std::unique_ptr<VLM_Stream> openStream(Arguments& args) const;

    Family family;
    Kind kind = Kind::Standard;
    /// Of the file, the table or the host.
    std::string_view name;
    int port = 0;
    DataFileFormat format;
    double deltaT = 0.0;
    bool echoTime = false;
};

/// Fails the command when a recorder of the model already writes the file, however its name is
/// written: the two would write over each other's rows.
void checkFileIsFree(Arguments& args, std::string_view fileName);

/// Opens a file stream, or fails the command.
std::unique_ptr<VLM_Stream> opened(Arguments& args, std::unique_ptr<FileOutputStream> stream);

/// Whether there is a datastore for "-database"; warns when there is none. `shownName` is how the
/// warning names the table.
bool checkDatastore(Arguments& args, std::string_view shownName = "&lt;fileName&gt;");

} // namespace velmora

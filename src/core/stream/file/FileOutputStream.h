#pragma once

#include "core/stream/RowStream.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace velmora {

/// The base of the streams that write a file. The first operation that writes opens the file, and
/// any later opening appends. A file that cannot be opened or written is reported once, and makes
/// every row fail. Inserted text reaches the disk line by line; rows are buffered.
class FileOutputStream : public RowStream {
public:
    ~FileOutputStream() override;

    /// Names the file of the next opening, closing the present one.
    int setFile(std::string_view fileName, OpenMode openMode = OpenMode::Overwrite);
    int open();
    /// The absolute path that an opening opens.
    std::string getPath() const { return absoluteName + suffix; }
    /// Negative when some of the output did not reach the file.
    virtual int close();

    /// Puts the buffered rows on the disk; negative when they did not all get there.
    int flushRows();
    /// Puts what all open streams have buffered on the disk.
    static void flushAll();

    int setFloatField(FloatField field) override;

protected:
    /// `className` starts the stream's messages; `opener` is the operation that they blame for a
    /// file that cannot be opened.
    FileOutputStream(int classTag, const char* className, const char* opener = "setFile");

    /// Called after every opening.
    virtual void opened() {}
    void writeText(std::string_view text) override;

    bool isOpen() const { return file != nullptr; }
    void put(std::string_view bytes);
    void putNumber(double value);
    /// Every value followed by a blank, then a line end.
    void putLine(std::span<const double> values);
    /// Every value followed by `separator`, the last by `end`, written at once; nothing for none.
    void putRow(std::span<const double> values, std::string_view separator, std::string_view end);
    void flush();
    /// 0 while the file is open and no write has failed.
    int status();

    /// The name and open mode as a record, followed by `extraFields`; then the name itself.
    int transferName(Transfer& io, std::span<int> extraFields);

    const char* const className;
    std::string name;
    /// Follows the name in the path that is opened.
    std::string suffix;
    OpenMode mode = OpenMode::Overwrite;

private:
    struct Closer {
        void operator()(std::FILE* handle) const { std::fclose(handle); }
    };

    int closeFile();
    template <class... Parts>
    int failOnce(const Parts&... message);

    const char* const opener;
    std::unique_ptr<std::FILE, Closer> file;
    /// So that a reopening finds the same file after a change of directory.
    std::string absoluteName;
    std::string path;
    /// The text of a row, formed before it is written.
    std::string row;
    bool failureReported = false;
};

} // namespace velmora

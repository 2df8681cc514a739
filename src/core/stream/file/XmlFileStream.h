#pragma once

#include "core/stream/file/SharedFileStream.h"

namespace velmora {

/// The text with the characters that XML reserves replaced by their entities.
std::string escapeXml(std::string_view text);

/// An XML document: the description as elements under the root "Velmora", the rows as text.
/// Closing completes the document; a reopening appends another.
///
/// Shared between processes, the first `setOrder` gives a group to each top-level element that
/// follows, and the second merges those elements and declares the columns of the rows.
class XmlFileStream final : public SharedFileStream {
public:
    static constexpr int classTag = 3;

    explicit XmlFileStream(int indentWidth = 4);
    explicit XmlFileStream(std::string_view fileName, OpenMode openMode = OpenMode::Overwrite,
                           int indentWidth = 4);
    ~XmlFileStream() override;

    int close() override;

    using SharedFileStream::write;
    using VLM_Stream::attr;
    int tag(std::string_view element, std::string_view value) override;
    int tag(std::string_view element) override;
    int endTag() override;
    int attr(std::string_view attribute, std::string_view value) override;
    VLM_Stream& write(const double* values, int count) override;
    int setOrder(const ID& order) override;
    int transfer(Transfer& io) override;

private:
    enum class Stage { Unordered, Describing, Merged };

    void opened() override;
    int writeRow(const Vector& row) override;
    void writeText(std::string_view text) override;

    void emit(std::string_view markup);
    void indent(int levels);
    void beginContent();
    void endAsEmptyElement();
    void elementEnded();
    void sendSections();
    int mergeSections();
    int receiveSection(std::size_t process, std::string& section);

    std::string indentText;
    int level = -1;
    /// The innermost start tag still lacks its ">", so attributes may follow.
    bool startPending = false;
    /// Innermost last. The name of one that inserted text has ended already is empty.
    std::vector<std::string> openElements;

    Stage stage = Stage::Unordered;
    /// The top-level elements written while describing; the last is the one under way.
    std::vector<std::string> sections;
};

} // namespace velmora

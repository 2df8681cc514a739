/*
 * Writes elements and rows as an XML document and can join the descriptions of several processes
 * into one. A start tag stays unfinished until content, text or the end of the element follows, so
 * that attributes can still be added. The first setOrder starts recording the markup, one section
 * for each outermost element. The second sends the copies' sections to the primary, which writes
 * them in group order into a new file; merged rows follow.
 */
#include "core/stream/file/XmlFileStream.h"

#include "core/channel/Message.h"
#include "core/channel/Transfer.h"

#include <algorithm>
#include <map>

namespace velmora {
namespace {

constexpr std::string_view header =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    " <Velmora\n"
    "  xmlns:xsi = \"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "  xsi:noNamespaceSchemaLocation = \"http://velmora.example/xml-schema/xmlns/Velmora.xsd\">\n";

} // namespace

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Each input character is replaced once, so the ampersands of the entities are not escaped
    // again: "a<b" becomes "a&lt;b".
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

XmlFileStream::XmlFileStream(int indentWidth)
    : SharedFileStream(classTag, "XmlFileStream", "open"),
      indentText(std::max(indentWidth, 1), ' ') {}

XmlFileStream::XmlFileStream(std::string_view fileName, OpenMode openMode, int indentWidth)
    : XmlFileStream(indentWidth) {
    setFile(fileName, openMode);
}

XmlFileStream::~XmlFileStream() {
    // The base destructor closes the file without calling this class's close, which writes the
    // missing end tags.
    close();
}

void XmlFileStream::opened() {
    // A copy's file gets neither this header nor the closing root tag.
    if (role == Role::Copy)
        return;
    // The header goes through put rather than emit, so it stays out of the recorded sections.
    put(header);
    ++level;
}

int XmlFileStream::close() {
    if (!isOpen())
        return 0;
    // Each endTag removes one element, so the innermost is closed first.
    while (!openElements.empty())
        endTag();
    if (role != Role::Copy)
        put("</Velmora>\n");
    return FileOutputStream::close();
}

int XmlFileStream::tag(std::string_view element, std::string_view value) {
    beginContent();
    indent(level + 1);
    const std::string elementName(element);
    emit("<" + elementName + ">" + escapeXml(value) + "</" + elementName + ">\n");
    elementEnded();
    return 0;
}

int XmlFileStream::tag(std::string_view element) {
    beginContent();
    indent(++level);
    // The ">" is left out until beginContent or endAsEmptyElement settles how the tag ends.
    emit("<" + openElements.emplace_back(element));
    startPending = true;
    return 0;
}

int XmlFileStream::endTag() {
    if (openElements.empty())
        return -1;
    endAsEmptyElement();
    // An empty name marks an element that "/>" has already closed, so it gets no end tag.
    if (!openElements.back().empty()) {
        indent(level);
        emit("</" + openElements.back() + ">\n");
    }
    openElements.pop_back();
    --level;
    elementEnded();
    return 0;
}

// Has to come straight after the opening tag, while its start is still unfinished.
int XmlFileStream::attr(std::string_view attribute, std::string_view value) {
    emit(" " + std::string(attribute) + "=\"" + escapeXml(value) + "\"");
    return 0;
}

VLM_Stream& XmlFileStream::write(const double* values, int count) {
    // These values follow the closed element instead of standing inside it: "<a/>", then the line
    // of numbers.
    endAsEmptyElement();
    putLine({values, static_cast<std::size_t>(count)});
    return *this;
}

int XmlFileStream::writeRow(const Vector& row) {
    // The first row in an element moves the level one step in, and the rows after it stay there.
    if (startPending)
        ++level;
    beginContent();
    indent(level);
    putLine(row);
    return status();
}

void XmlFileStream::writeText(std::string_view text) {
    endAsEmptyElement();
    FileOutputStream::writeText(escapeXml(text));
}

void XmlFileStream::emit(std::string_view markup) {
    put(markup);
    if (stage == Stage::Describing)
        sections.back() += markup;
}

void XmlFileStream::indent(int levels) {
    for (int i = 0; i < levels; ++i)
        emit(indentText);
}

void XmlFileStream::beginContent() {
    // Opening comes before any indenting, because opened() writes the header and raises the level.
    open();
    if (std::exchange(startPending, false))
        emit(">\n");
}

void XmlFileStream::endAsEmptyElement() {
    if (!std::exchange(startPending, false))
        return;
    emit("/>\n");
    // The entry stays on the stack, without its name, so that the matching endTag still has
    // something to remove.
    openElements.back().clear();
}

void XmlFileStream::elementEnded() {
    // The outermost element is complete, so the next markup belongs to the next entry of the
    // order.
    if (stage == Stage::Describing && openElements.empty())
        sections.emplace_back();
}

int XmlFileStream::setOrder(const ID& order) {
    open();
    if (role == Role::Alone)
        return 0;

    if (stage == Stage::Unordered) {
        stage = Stage::Describing;
        sections.assign(1, {});
    } else if (stage == Stage::Describing) {
        // Closing comes before the change of stage, since emit records the end tags just while
        // describing.
        close();
        stage = Stage::Merged;
        // Three finished elements leave four sections, the last one empty; an order of three
        // entries drops it. Entries without a description get an empty section.
        sections.resize(orders.front().Size());
        if (role == Role::Copy)
            sendSections();
        else if (mergeSections() < 0)
            return -1;
    }
    const int result = SharedFileStream::setOrder(order);
    // The copies go on once the primary has finished its part of the exchange.
    synchronize();
    return result;
}

void XmlFileStream::sendSections() {
    Channel& primary = *channels.front();
    for (std::string& section : sections) {
        const int length = static_cast<int>(section.size());
        // An empty section is sent as a length of 0 with no message, which receiveSection expects.
        primary.sendID(0, 0, ID{length});
        if (length > 0)
            primary.sendMsg(0, 0, Message(section.data(), length));
    }
}

int XmlFileStream::mergeSections() {
    // Each group is described by the first process that has it.
    std::map<int, std::string> merged;
    for (std::size_t process = 0; process < orders.size(); ++process) {
        for (int i = 0; i < orders[process].Size(); ++i) {
            std::string section;
            if (process == 0)
                section = sections[i];
            else if (receiveSection(process, section) < 0)
                return -1;
            merged.try_emplace(orders[process](i), std::move(section));
        }
    }

    // The merged document takes the plain name and replaces what is there; level -1 becomes 0 when
    // opened() runs.
    suffix.clear();
    mode = OpenMode::Overwrite;
    level = -1;
    open();
    for (const auto& [group, section] : merged)
        put(section);
    return 0;
}

int XmlFileStream::receiveSection(std::size_t process, std::string& section) {
    Channel& channel = *channels[process - 1];
    ID length(1);
    if (channel.recvID(0, 0, length) >= 0 && length(0) >= 0 &&
        length(0) <= Transfer::largestCount) {
        section.resize(length(0));
        Message message(section.data(), length(0));
        if (section.empty() || channel.recvMsg(0, 0, message) >= 0)
            return 0;
    }
    return fail(-1, "XmlFileStream::setOrder - failed to recv column data for process: ", process,
                "\n");
}

int XmlFileStream::transfer(Transfer& io) {
    // Applies to the first copy alone; later transfers find the role already set to primary.
    if (io.sending() && role == Role::Alone) {
        // The primary's own description starts a document of its own.
        if (isOpen())
            mode = OpenMode::Overwrite;
        close();
        // The plain name is left for the merged document, and the primary's own description goes
        // to name.0.
        suffix = ".0";
        level = -1;
    }
    return SharedFileStream::transfer(io);
}

} // namespace velmora

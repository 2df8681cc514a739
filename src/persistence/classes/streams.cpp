/*
 * Lists the output stream classes in a constant table for making blank objects of them. A receiver
 * such as StreamRecorder::transferStream knows a stream only by its class number when it asks for
 * one.
 */
#include "core/stream/DatabaseStream.h"
#include "core/stream/DummyStream.h"
#include "core/stream/StandardStream.h"
#include "core/stream/file/BinaryFileStream.h"
#include "core/stream/file/DataFileStream.h"
#include "core/stream/file/FileStream.h"
#include "core/stream/file/XmlFileStream.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable streamClasses() {
    static constexpr BlankClass classes[] = {
        blank<StandardStream>(),   blank<FileStream>(),        blank<XmlFileStream>(),
        blank<DataFileStream>(),   blank<DatabaseStream>(),    blank<DummyStream>(),
        blank<BinaryFileStream>(), blank<DataFileStreamAdd>(),
    };
    return classes;
}

} // namespace velmora

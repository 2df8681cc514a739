#include "core/SimulationInformation.h"
#include "core/stream/file/XmlFileStream.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <regex>

namespace velmora {
namespace {

/// The record as XML, without line ends, indentation or dates.
std::string written(const SimulationInformation& record) {
    {
        XmlFileStream stream("record.xml");
        stream << record;
    }
    return std::regex_replace(readFile("record.xml"), std::regex("\n *|<(\\w+Date)>.*</\\1>"), "");
}

TEST(SimulationInformation, WritesItsTextsAndItsFilesAsATree) {
    SimulationInformation record;
    record.addMaterialType("steel");
    record.addModelType("frame");
    record.setTitle("Bridge");
    record.addParameter("span", "30");
    record.addInputFile("model.tcl", "/home/run");
    record.addInputFile("history.tcl", "/home/run");
    record.addOutputFile("../out/./disp.txt", "/home/run");
    record.addOutputFile("/home/out/disp.txt", "/elsewhere");
    record.addOutputFile("model.tcl/inside", "/home/run");
    record.addOutputFile("bare", "");

    const std::string text = written(record);
    EXPECT_NE(text.find("<SimulationRun><title>Bridge</title>"
                        "<SimulationModelType>frame</SimulationModelType>"
                        "<SimulationMaterialType>steel</SimulationMaterialType><Software>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<Files><File name="bare"/><Directory name="home">)"
                        R"(<Directory name="out"><File name="disp.txt"/></Directory>)"
                        R"(<Directory name="run"><File name="model.tcl"/></Directory>)"
                        "</Directory></Files>"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace velmora

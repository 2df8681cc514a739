#include "ide/MainWindow.h"
#include "ide/support/Files.h"
#include "ide/support/IdeTest.h"
#include "ide/view/VelmoraRenderer.h"

#include <QRegularExpression>

#include <cmath>
#include <map>

namespace velmora {
namespace {

using Examples = IdeTest;

/// For each example, how far each of its results may lie from the known answer, as a share of it.
const std::map<QString, std::vector<double>> tolerances = {
    {"baseIsolation.tcl", {0.01}},
    {"beamInFire.tcl", {0.001}},
    {"formFrame.tcl", {0.001, 0.002}},
    {"frameEarthquake.tcl", {0.001, 0.005}},
    {"framePushover.tcl", {0.001, 0.003}},
    // A layer that has liquefied carries the whole effective overburden in its water; the sand
    // model approaches that from below and may pass it by a little, so 0.9 to 1.1 of it.
    {"liquefaction.tcl", {0.1}},
    {"momentCurvature.tcl", {0.003, 0.002}},
    {"shellRoof.tcl", {0.015}},
    {"solidModes.tcl", {0.02, 0.01, 0.01}},
    {"truss.tcl", {0, 0, 0}},
    {"wallPushover.tcl", {0.001}},
};

/// The relative errors of the lines that read "Label: 1.23 unit (known: 1.25)".
std::vector<double> errorsIn(const QString& output) {
    static const QRegularExpression result(R"(: (\S+) .*\(known: (\S+)\))");
    std::vector<double> errors;
    for (auto matches = result.globalMatch(output); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        errors.push_back(std::abs(match.captured(1).toDouble() / match.captured(2).toDouble() - 1));
    }
    return errors;
}

TEST_F(Examples, RunFromTheEditorOneAfterAnotherAndGiveTheirKnownAnswers) {
    const QDir examples(VELMORA_EXAMPLES);
    const QStringList names = examples.entryList({"*.tcl"});
    ASSERT_EQ(names.size(), std::ssize(tolerances));
    trigger("View", "Renderer");

    for (const QString& name : names) {
        // Run changes to the script's directory, and recorders write there.
        makeFile(name, contentOf(examples.filePath(name)));
        run("edit " + name);
        const int start = transcript().size();
        trigger("Editor", "Run");
        const QString output = transcript().mid(start);
        SCOPED_TRACE(output.toStdString());

        EXPECT_FALSE(output.contains("WARNING"));
        // An example sets up every component it uses rather than leave one to a default.
        EXPECT_FALSE(output.contains("Need "));
        const std::vector<double> errors = errorsIn(output);
        ASSERT_EQ(errors.size(), tolerances.at(name).size());
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_LE(errors[i], tolerances.at(name)[i]) << "result " << i + 1;

        const ModelPicture& picture = window().getModelView().currentPicture();
        EXPECT_FALSE(picture.lines.positions.empty() && picture.quadrilaterals.positions.empty());
    }
}

} // namespace
} // namespace velmora

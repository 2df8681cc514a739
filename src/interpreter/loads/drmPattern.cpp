/*
 * Reads the options of the `DRMLoadPattern` type into one `DRMInput`, checks that as a whole and
 * moves it into the new pattern. Defaults are set before the first option is read, so the options
 * may come in any order and a repeated one replaces the earlier value. Words that are not options
 * are left unread, because the `pattern` command may still evaluate its last word as a script.
 */
#include "domain/loads/drm/DRMLoadPatternWrapper.h"
#include "interpreter/loads/PatternType.h"

namespace velmora {
namespace {

/// The value of every length and time that a script leaves out.
constexpr double unset = 0.7111722273337;

// Takes the minimum and then the maximum of one axis after the other. The letter advances with the
// ranges, so a bad fourth number is reported as `ymax`.
void readBox(Arguments& args, DRMBox& box) {
    char axis = 'x';
    for (DRMBox::Range& range : box.along) {
        range.min = args.real(" Error reading DRM box Crds, ", axis, "min");
        range.max = args.real(" Error reading DRM box Crds, ", axis, "max");
        ++axis;
    }
}

// Tries the options whose names end in a face. On false no word has been consumed, which lets the
// caller stop at that word.
bool readFaceOption(Arguments& args, DRMInput& input) {
    constexpr const char* fileLabels[DRMInput::numFiles] = {"1", "2", "3", "4", "5a", "5b"};
    for (int file = 0; file < DRMInput::numFiles; ++file) {
        if (args.accept(std::string("-filePathFace") + fileLabels[file])) {
            input.fileNames[file] = args.word();
            return true;
        }
    }
    // Faces count from 1 in the script and from 0 in the array: `-gridDataFace3 20 30` sets `N1`
    // to 20 and `N2` to 30 in `grids[2]`.
    for (int face = 1; face <= DRMBox::numFaces; ++face) {
        if (args.accept("-gridDataFace" + std::to_string(face))) {
            DRMInput::Grid& grid = input.grids[face - 1];
            args.read({&grid.N1, &grid.N2}, " Error reading grid data f", face);
            return true;
        }
    }
    return false;
}

std::unique_ptr<LoadPattern> readDRMPattern(Arguments& args, int tag) {
    constexpr const char* badStep = " Error reading deltaT";
    constexpr const char* badCount = " Error reading number of steps";
    constexpr const char* badBottom = " Error reading grid data f5";
    double factor = 1.0;
    DRMInput input{.spacing{unset, unset, unset}, .dt = unset, .numSteps = 1, .stepsCached = 10};
    input.box.along.fill({unset, unset});
    input.fileNames.back() = "./NONE";

    args.setContext(" for DRMLoadPattern \n");
    // The last word is held back as a possible script body: after `-dt 0.01 {...}` has given its
    // step, one word remains and the loop ends.
    while (args.remaining() > 1) {
        if (args.accept("-dt", "-deltaT"))
            input.dt = args.real(badStep);
        else if (args.accept("-numSteps", "-numberOfSteps"))
            input.numSteps = args.integer(badCount);
        else if (args.accept("-stepsCached", "-cache"))
            input.stepsCached = args.integer(badCount);
        else if (args.accept("-gridSize", "-eleSize"))
            input.spacing = args.reals<3>(badStep);
        else if (args.accept("-fileFace5aGridPoints"))
            input.numPoints5a = args.integer(badBottom);
        else if (args.accept("-fileFace5bGridPoints"))
            input.numPoints5b = args.integer(badBottom);
        else if (args.accept("-factor", "-Factor"))
            factor = args.real(badCount);
        else if (args.accept("-DRMBoxCrds"))
            readBox(args, input.box);
        else if (!readFaceOption(args, input))
            break;
    }
    // Waits until the loop is over, since any value may come late; an empty text means that no
    // problem was found.
    const std::string problem = input.problem();
    args.check(problem.empty(), "WARNING ", problem);
    // Clears the ending set above, so that later messages of the command do not carry it.
    args.setContext();
    return std::make_unique<DRMLoadPatternWrapper>(tag, factor, std::move(input));
}

} // namespace

std::span<const PatternType> drmPatternTypes() {
    static const PatternType types[] = {
        {{"DRMLoadPattern"},
         readDRMPattern,
         PatternType::Body::IfWordsAreLeft,
         PatternType::MultiSupport::Clear},
    };
    return types;
}

} // namespace velmora

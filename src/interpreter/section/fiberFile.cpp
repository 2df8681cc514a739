/*
 * Builds a fiber section from a file of fibers. The routine creates an empty planar or spatial
 * section from the model's dimension, pulls records one at a time from the reader class, and turns
 * each record into a fiber with a material looked up by tag. The section is registered after the
 * last record, so a file that fails halfway registers nothing. Faults in the file end in
 * fatalError, which does not return, while faults in the command go through the argument checks.
 */
#include "interpreter/section/SectionType.h"
#include "material/section/fiber/FiberSection2d.h"
#include "material/section/fiber/FiberSection3d.h"
#include "material/section/fiber/single/UniaxialFibers.h"

#include <cmath>
#include <fstream>
#include <iomanip>

namespace velmora {

namespace {

/// After the word "#FIBERS", records of six words: y, z, area, two that are not used, and the tag
/// of a material. The list ends with the file, or at a word that is not a number.
class FiberFile {
public:
    struct Record {
        FiberPlace place;
        int materialTag;
    };

    // The stream opens from the member string, so name has to stay declared before file: members
    // are initialized in the order of their declaration.
    explicit FiberFile(std::string_view name) : name(name), file(this->name) {
        if (!file)
            fatalError("section VZKFiber - could not open file named ", name);
        // At the end of the file nextWord gives empty words for good, so without the check of the
        // stream a missing marker would loop forever.
        while (nextWord() != "#FIBERS")
            if (!file)
                fail("no #FIBERS marker");
    }

    std::optional<Record> next() {
        const std::optional<double> y = toDouble(nextWord());
        if (!y) {
            if (numRecords == 0)
                fail("no fibers");
            return std::nullopt;
        }
        if (++numRecords > maxFibers)
            fail("too many fibers");
        // Braces evaluate their items from left to right, which keeps the words in file order.
        // Arguments in a plain function call would have no such order.
        const FiberPlace place{field(y), field(toDouble(nextWord())), field(toDouble(nextWord()))};
        // The fourth word is dropped but must still be a finite number. The fifth may be any word.
        field(toDouble(nextWord()));
        nextWord();
        return Record{place, field(toInt(nextWord()))};
    }

private:
    /// Empty at the end of the file.
    std::string nextWord() {
        constexpr int longestWord = 4096;
        std::string word;
        file >> std::setw(longestWord) >> word;
        return word;
    }

    template <class Number>
    Number field(std::optional<Number> value) const {
        if (!value || !std::isfinite(*value))
            fail("incomplete or invalid fiber record ", numRecords);
        return *value;
    }

    template <class... Parts>
    [[noreturn]] void fail(const Parts&... problem) const {
        fatalError("section VZKFiber - ", problem..., " in file ", name, "\n");
    }

    std::string name;
    std::ifstream file;
    int numRecords = 0;
};

void TclModelBuilder_addVZKFiberSection(Arguments& args) {
    args.require(2, "WARNING insufficient arguments - want: section VZKFiber tag? fileName?\n");
    const int tag = args.integer("could not read section tag\n");
    const bool isPlanar = args.ndm() == 2;
    args.check(isPlanar || args.ndm() == 3, "WARNING section VZKFiber - NDM = ", args.ndm(),
               " is not 2 or 3\n");
    std::unique_ptr<UniaxialFiberSection> section;
    if (isPlanar)
        section = std::make_unique<FiberSection2d>(tag);
    else
        section = std::make_unique<FiberSection3d>(tag);

    FiberFile file(args.word());
    for (int i = 0; const auto record = file.next(); ++i) {
        const auto& [place, materialTag] = *record;
        const UniaxialMaterial& material =
            args.found(getUniaxialMaterial(materialTag),
                       "section VZKFiber - no material exists with tag << ", materialTag, "\n");
        // The height in a planar section is the file's second coordinate.
        const int result = isPlanar ? section->addFiber(UniaxialFiber2d(
                                          i, material, {.y = place.z, .area = place.area}))
                                    : section->addFiber(UniaxialFiber3d(i, material, place));
        args.check(result == 0);
    }
    args.check(addSectionForceDeformation(std::move(section)), "WARNING - cannot add section\n");
}

} // namespace

std::span<const SectionType> fiberFileTypes() {
    static const SectionType types[] = {
        {{"VZKFiber"}, TclModelBuilder_addVZKFiberSection},
    };
    return types;
}

} // namespace velmora

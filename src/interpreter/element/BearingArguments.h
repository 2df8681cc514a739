#pragma once

#include "interpreter/Arguments.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace velmora {

/// The options of a bearing command. Each option is looked for in a pass of its own over the words
/// from a start position to the end, so that options may stand anywhere among them; the last of a
/// repeated option holds, and one without its values at the end is ignored.
class OptionScan {
public:
    OptionScan(Arguments& args, int start) : args(args), start(start) {}

    Arguments& arguments() const { return args; }

    /// Calls `read` with the cursor after each `flag` that at least `values` words follow, and
    /// puts the cursor back.
    template <class Read>
    void each(std::string_view flag, int values, Read read) {
        const int resume = args.position();
        for (int index = start; index < args.size(); ++index) {
            if (args[index] == flag && index + values < args.size()) {
                args.seek(index + 1);
                read();
            }
        }
        args.seek(resume);
    }

    bool has(std::string_view flag) const {
        for (int index = start; index < args.size(); ++index)
            if (args[index] == flag)
                return true;
        return false;
    }

    /// The words after the cursor before the first of `ends`, or before the end.
    int countUpTo(std::initializer_list<std::string_view> ends) const {
        int count = 0;
        while (count < args.remaining() && !isEnd(args.peek(count), ends))
            ++count;
        return count;
    }

    /// The value after each `flag` into `value`.
    template <class... Parts>
    void real(std::string_view flag, double& value, const Parts&... message) {
        each(flag, 1, [&] { value = args.real(message...); });
    }

private:
    static bool isEnd(std::string_view word, std::initializer_list<std::string_view> ends) {
        for (std::string_view end : ends)
            if (word == end)
                return true;
        return false;
    }

    Arguments& args;
    int start;
};

/// A flag that the tag of a material follows, and the message for a tag that is not a number.
struct MaterialFlag {
    std::string_view flag;
    const char* invalidTag;
};

/// The material after each flag, in the order of the flags. A flag given again replaces its
/// material and counts again, so the command fails unless every flag was given once.
inline std::vector<const UniaxialMaterial*> readMaterials(OptionScan& scan,
                                                          std::span<const MaterialFlag> flags) {
    Arguments& args = scan.arguments();
    std::vector<const UniaxialMaterial*> materials(flags.size(), nullptr);
    int count = 0;
    for (std::size_t k = 0; k < flags.size(); ++k) {
        scan.each(flags[k].flag, 1, [&] {
            const int tag = args.integer(flags[k].invalidTag);
            materials[k] =
                &args.found(getUniaxialMaterial(tag),
                            "WARNING material model not found\nuniaxialMaterial: ", tag, "\n");
            ++count;
        });
    }
    bool isComplete = count == std::ssize(flags);
    for (const UniaxialMaterial* material : materials)
        isComplete = isComplete && material != nullptr;
    args.check(isComplete, "WARNING wrong number of materials\ngot ", count,
               " materials, but want ", static_cast<int>(flags.size()), " materials\n");
    return materials;
}

/// The values of "-orient", up to the first of `ends`: in space three give y, six give x and y;
/// in the plane six give both.
inline void readOrientation(OptionScan& scan, bool inSpace,
                            std::initializer_list<std::string_view> ends, Vector& x, Vector& y) {
    Arguments& args = scan.arguments();
    constexpr const char* tooFew = "WARNING insufficient arguments after -orient flag\n";
    scan.each("-orient", 0, [&] {
        args.check(args.more(), tooFew);
        const int count = scan.countUpTo(ends);
        args.check(count == 6 || (inSpace && count == 3), tooFew);
        if (count == 6)
            x = args.reals(3, "WARNING invalid -orient value\n");
        y = args.reals(3, "WARNING invalid -orient value\n");
    });
}

/// Checks the model, which must be a plane one of 3 DOFs a node or a space one of 6; true for
/// space.
inline bool readBearingModel(Arguments& args, std::string_view typeWord) {
    const int ndm = args.ndm(), ndf = args.ndf();
    args.check(ndm == 2 || ndm == 3, "WARNING ", typeWord,
               " command only works when ndm is 2 or 3, ndm: ", ndm, "\n");
    if (ndm == 2)
        args.check(ndf == 3, "WARNING invalid ndf: ", ndf, ", for plane problem need 3 - ",
                   typeWord, "\n");
    else
        args.check(ndf == 6, "WARNING invalid ndf: ", ndf, ", for space problem need 6 - ",
                   typeWord, " \n");
    return ndm == 3;
}

struct BearingNodes {
    int tag;
    std::array<int, 2> nodes;
};

/// Reads "eleTag iNode jNode". From then on the messages end with `suffix`, the tag and a line
/// end.
inline BearingNodes readBearingNodes(Arguments& args, std::string_view typeWord,
                                     const char* suffix) {
    BearingNodes head{};
    head.tag = args.integer("WARNING invalid ", typeWord, " eleTag\n");
    args.setContext(suffix, head.tag, "\n");
    head.nodes[0] = args.integer("WARNING invalid iNode\n");
    head.nodes[1] = args.integer("WARNING invalid jNode\n");
    return head;
}

} // namespace velmora

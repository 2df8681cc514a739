#pragma once

#include "domain/Domain.h"
#include "domain/Element.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"

namespace velmora {

/// A row of an element family's table. Either kind of routine finds the cursor on word 2.
struct ElementType {
    /// Returns the element, which the dispatcher adds to the domain.
    using CreationRoutine = std::unique_ptr<Element> (*)(Arguments&);
    /// Adds the element itself, through `addElement`, and has the last word on its failures.
    using BuilderRoutine = void (*)(Arguments&);

    /// The two spellings of the line that follows the message of a failed creation routine.
    static constexpr const char* unableToCreate =
        "TclElementCommand -- unable to create element of type : ";
    static constexpr const char* unableToCreateLowerCase =
        "tclelementcommand -- unable to create element of type : ";

    ElementType(std::vector<std::string_view> words, CreationRoutine create,
                const char* failureText = unableToCreate)
        : words(std::move(words)), create(create), failureText(failureText) {}
    ElementType(std::vector<std::string_view> words, BuilderRoutine build)
        : words(std::move(words)), build(build) {}

    std::vector<std::string_view> words;
    CreationRoutine create = nullptr;
    BuilderRoutine build = nullptr;
    const char* failureText = nullptr;
};

/// Adds the element to the domain, or fails with the message.
template <class... Parts>
void addElement(Arguments& args, std::unique_ptr<Element> element, const Parts&... message) {
    args.check(args.domain().addElement(std::move(element)), message...);
}

} // namespace velmora

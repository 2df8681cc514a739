/*
 * Both parameters act inside setDomain and register nothing with themselves. One offers its stored
 * words to a choice of elements and sends its value to whatever answers; the other writes a global
 * flag. The transfer methods carry the same data over a channel, so a received parameter can act
 * in the same way when it is given to a domain.
 */
#include "domain/parameter/StateParameters.h"

#include "core/channel/Transfer.h"
#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Element.h"

namespace velmora {

ElementStateParameter::ElementStateParameter(double value, Words words, Selection selection,
                                             ID eleTags)
    : Parameter(0, classTag), value(value), selection(selection), eleTags(std::move(eleTags)),
      storedWords(words) {}

// Both ends are included: tags 3 and 7 admit 3 through 7, while 7 and 3 admit nothing. Fewer than
// two tags also admit nothing.
bool ElementStateParameter::isInRange(int eleTag) const {
    return eleTags.Size() >= 2 && eleTags(0) <= eleTag && eleTag <= eleTags(1);
}

int ElementStateParameter::setDomain(Domain* domain) {
    if (!domain)
        return 0;
    // The views point into storedWords, which must stay unchanged until the last element has been
    // offered them.
    const std::vector<std::string_view> words = storedWords.views();
    numTaken = 0;
    const auto apply = [&](Element& element) {
        // A fresh parameter for each element keeps the update to the objects that this element has
        // just registered; a shared one would send the value again to earlier elements.
        Parameter temporary;
        if (element.setParameter(words, temporary) != -1) {
            domain->updateParameter(temporary, value);
            ++numTaken;
        }
    };
    if (selection == Selection::List) {
        // A listed tag that finds no element is passed over without an error.
        for (int eleTag : eleTags)
            if (Element* element = domain->getElement(eleTag))
                apply(*element);
    } else {
        for (Element& element : domain->getElements())
            if (selection == Selection::All || isInRange(element.getTag()))
                apply(element);
    }
    return 0;
}

void ElementStateParameter::Print(VLM_Stream& out, int /*flag*/) {
    out << "ElementStateParameter, tag = " << getTag() << "\n";
}

int ElementStateParameter::transfer(Transfer& io) {
    std::vector<std::string> words;
    std::vector<int> lengths;
    for (std::string_view word : storedWords.views()) {
        // The closing null is counted in the length, so "E" travels as 2 characters.
        words.push_back(std::string(word) + '\0');
        lengths.push_back(static_cast<int>(words.back().size()));
    }
    int numWords = static_cast<int>(words.size());
    int numElements = eleTags.Size();
    // The counts go first because the receiver sizes its arrays from them. An empty tag list sends
    // no record.
    if (io.id(getDbTag(), selection, numWords, numElements) < 0 ||
        !io.resize(numWords, words, lengths) || !io.resize(numElements, eleTags) ||
        io.vector(getDbTag(), value) < 0 || (numElements > 0 && io.id(getDbTag(), eleTags) < 0) ||
        io.id(getDbTag(), lengths) < 0)
        return -1;

    std::string buffer;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!io.resize(lengths[i], words[i]) || io.text(getDbTag(), words[i]) < 0)
            return -1;
        buffer += words[i];
    }
    // The received words still end in their nulls, so joining them rebuilds the layout that
    // views() cuts apart.
    storedWords.buffer = std::move(buffer);
    return 0;
}

// The domain is not looked at, so a null one sets the flag too.
int InitialStateParameter::setDomain(Domain*) {
    theInitialStateAnalysisFlag = flag;
    return 0;
}

int InitialStateParameter::transfer(Transfer& io) {
    return io.id(getDbTag(), tagField(), flag);
}

} // namespace velmora

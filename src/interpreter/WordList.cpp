/*
 * Splits a Tcl list into views of one block that Tcl allocates and the object owns; a malformed
 * list leaves the earlier words standing.
 */
#include "interpreter/WordList.h"

#include <tcl.h>

#include <string>

namespace velmora {

bool WordList::split(std::string_view list) {
    int count = 0;
    const char** block = nullptr;
    if (Tcl_SplitList(nullptr, std::string(list).c_str(), &count, &block) != TCL_OK)
        return false;
    storage.reset(block);
    items.assign(block, block + count);
    return true;
}

void WordList::Release::operator()(const char** block) const {
    Tcl_Free(reinterpret_cast<char*>(block));
}

} // namespace velmora

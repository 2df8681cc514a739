#include "support/ScratchDirectories.h"

#include <stdlib.h>

#include <cerrno>

#include <string>
#include <system_error>

namespace velmora {

void ScratchDirectories::install() {
    // GoogleTest owns its listeners.
    testing::UnitTest::GetInstance()->listeners().Append(new ScratchDirectories);
}

void ScratchDirectories::OnTestStart(const testing::TestInfo& test) {
    start = std::filesystem::current_path();
    std::string name = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(),
                                "no scratch directory for " + std::string(test.name()));
    scratch = name;
    std::filesystem::current_path(scratch);
}

void ScratchDirectories::OnTestEnd(const testing::TestInfo&) {
    std::filesystem::current_path(start);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

} // namespace velmora

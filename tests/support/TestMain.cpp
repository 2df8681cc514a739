#include "support/ScratchDirectories.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    velmora::ScratchDirectories::install();
    return RUN_ALL_TESTS();
}

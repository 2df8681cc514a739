#pragma once

#include "ide/Text.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velmora {

inline QString contentOf(const QString& fileName) {
    return readTextFile(fileName).value_or("(no such file)");
}

/// Makes the file's directory too.
inline void makeFile(const QString& fileName, const QString& text = {}) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()) && writeTextFile(fileName, text));
}

} // namespace velmora

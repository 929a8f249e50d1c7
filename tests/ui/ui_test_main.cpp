/*
 * Runs all UI tests under one GuardedApplication, on the offscreen platform unless QT_QPA_PLATFORM
 * is already set.
 */
#include <gtest/gtest.h>

#include "ui/guarded_application.hpp"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    vellumark::GuardedApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

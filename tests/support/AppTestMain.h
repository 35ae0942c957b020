#pragma once

#include "app/App.h"
#include "app/Startup.h"

#include <QtTest>

// Like QTEST_MAIN, but the application object is an App prepared as at start-up, so code
// that asks App::Instance() for version data or the executable works in a test.
#define QUILLORA_APP_TEST_MAIN(TestObject) \
    int main(int argc, char **argv) \
    { \
        App app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        PrepareApp(app); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }

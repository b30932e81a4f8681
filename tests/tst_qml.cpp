// Runs the Qt Quick Test cases of tests/qml against the QML module of the
// build tree (the import path is given on the command line).
#include <QtQuickTest>

QUICK_TEST_MAIN(orvane)

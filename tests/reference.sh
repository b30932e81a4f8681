#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Fails when the API reference that `cmake --build BUILD_DIR --target docs`
# wrote lacks what a Qt developer looks for: an overview as its main page,
# linking the classes and the pages of docs/, those pages, the namespace page with the enums
# and the free functions, properties and signals in sections of their own,
# the QML types, and the Qt help file where Qt's help generator was found.
#   reference.sh BUILD_DIR
set -euo pipefail
build=$1
html=$build/docs/html
status=0

# has FILE TEXT...: fails unless FILE holds each TEXT.
has() {
    local file=$1 text
    shift
    for text in "$@"; do
        if ! grep -qF -- "$text" "$html/$file"; then
            echo "reference: $file lacks '$text'" >&2
            status=1
        fi
    done
}

has index.html 'href="classOrvane_1_1Value.html"' 'href="classOrvane_1_1Query.html"' 'href="namespaceOrvane.html"' \
    'href="library.html' 'href="qml.html' 'href="tool.html' 'href="rates.html' 'href="md_ARCHITECTURE.html' \
    'href="changelog.html'
has tool.html "Quantity phrases" "Expressions"
has rates.html "The cache file on failure"
has performance.html "One machine"
has namespaceOrvane.html CategoryId UnitId qHash swap "operator&lt;&lt;" "operator&gt;&gt;" QDataStream QDebug
has classOrvane_1_1CurrencyRates.html 'id="properties"' 'id="signals"' ratesChanged "Notified by"
has classOrvane_1_1UnitModel.html 'id="properties"' 'id="signals"' categoryIdChanged
has qml.html "Orvane" "quantity" "Conversion" "CategoryModel" "UnitModel"
if grep -q '^ORVANE_QHELPGENERATOR:FILEPATH=/' "$build/CMakeCache.txt" && [ ! -s "$build/docs/orvane6.qch" ]; then
    echo "reference: qhelpgenerator was found, but no $build/docs/orvane6.qch was written" >&2
    status=1
fi
[ $status -eq 0 ] && echo "reference: main page, docs pages, namespace page, properties, signals and QML types are there"
exit $status

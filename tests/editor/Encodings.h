#pragma once

#include "quiz/LevelFileEncoding.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringEncoder>
#include <QTest>

Q_DECLARE_METATYPE(LevelFileEncoding)

// A level file's text in each encoding, written as a teacher's editor
// saves it: Shift-JIS as code page 932, each byte order mark in its place.
inline QByteArray encodedAs(const QString &text, LevelFileEncoding encoding)
{
    switch (encoding) {
    case LevelFileEncoding::ShiftJis:
        return QStringEncoder("CP932").encode(text);
    case LevelFileEncoding::Utf8:
        return text.toUtf8();
    case LevelFileEncoding::Utf8WithBom:
        return "\xef\xbb\xbf" + text.toUtf8();
    case LevelFileEncoding::Utf16LE:
        return "\xff\xfe" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
    case LevelFileEncoding::Utf16BE:
        return "\xfe\xff" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
    }
    return {};
}

// One row of a data-driven test for each encoding, in an "encoding" column.
inline void addEncodingRows()
{
    QTest::addColumn<LevelFileEncoding>("encoding");
    QTest::addRow("Shift-JIS") << LevelFileEncoding::ShiftJis;
    QTest::addRow("UTF-8") << LevelFileEncoding::Utf8;
    QTest::addRow("UTF-8 with BOM") << LevelFileEncoding::Utf8WithBom;
    QTest::addRow("UTF-16 LE") << LevelFileEncoding::Utf16LE;
    QTest::addRow("UTF-16 BE") << LevelFileEncoding::Utf16BE;
}

/*
 * Lets a test check a result and print its message on failure, whether that is a std::string or a
 * QString: the overloads give QVERIFY2 its bytes, and a failure leaves the calling test function
 * at once.
 */
#pragma once

#include "io/Result.h"

#include <QByteArray>
#include <QString>
#include <QTest>
#include <string>

inline QByteArray printableMessage(const std::string& message) { return QByteArray::fromStdString(message); }
inline QByteArray printableMessage(const QString& message) { return message.toUtf8(); }

// Verifies that an operation succeeded; when it failed, the test's output says why.
#define VERIFY_OK(expression)                                                                                \
    do {                                                                                                     \
        const auto& result_ = (expression);                                                                  \
        QVERIFY2(result_.ok(), printableMessage(result_.message()).constData());                             \
    } while (false)

// Result, the form every operation that may fail reports in: a failure is told by ok(), never by
// what its message happens to hold, and a text value is never taken for a message.
#include "io/Result.h"

#include <QString>
#include <QTest>
#include <optional>
#include <string>

class TestResult : public QObject {
    Q_OBJECT

private slots:
    void textValueIsNoMessage();
    void failureWithoutWordsIsStillAFailure();
    void messageInTheCallersText();
};

// A value of the message's own type: the value is kept as the value, and a failure has none.
void TestResult::textValueIsNoMessage()
{
    const Result<std::string> value = std::string("line 3");
    QVERIFY(value.ok());
    QCOMPARE(value.value(), std::string("line 3"));
    QVERIFY(value.message().empty());

    const Result<std::string> failure = Failure{"no such start"};
    QVERIFY(!failure.ok());
    QCOMPARE(failure.message(), std::string("no such start"));
    QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, (void)failure.value());
}

// An empty message must not read as success, as an empty error text once did.
void TestResult::failureWithoutWordsIsStillAFailure()
{
    const Result<void> failure = Failure{std::string()};
    QVERIFY(!failure.ok());
    const Result<int> noValue = Failure{""};
    QVERIFY(!noValue.ok());
    QVERIFY(Result<void>().ok());
}

// The window's messages are QStrings: a literal or a QString makes one.
void TestResult::messageInTheCallersText()
{
    const Result<void, QString> fromLiteral = Failure{"File too large"};
    QCOMPARE(fromLiteral.message(), QStringLiteral("File too large"));
    const Result<void, QString> fromText = Failure{QStringLiteral("Datei zu groß")};
    QVERIFY(!fromText.ok());
    QCOMPARE(fromText.message(), QStringLiteral("Datei zu groß"));
}

QTEST_APPLESS_MAIN(TestResult)
#include "tst_result.moc"

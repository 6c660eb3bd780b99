// The core's texts: markers filled as Qt fills them, and the language asked of the services.
#include "graphics/HeadlessServices.h"
#include "graphics/Text.h"

#include <QtTest>

namespace {

// Answers every text in "German" by marking it, so that a test sees what went through.
class MarkingServices : public HeadlessServices {
public:
    // The answer carries both arguments, such as "Legend:now", so a swapped or lost one shows.
    std::string Translate(const char* context, const char* source) override
    {
        return std::string(context) + ":" + source;
    }
};

} // namespace

class TestText : public QObject {
    Q_OBJECT

private slots:
    void fillIn_data();
    void fillIn();
    void translateAsksTheServices();
};

void TestText::fillIn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no markers") << "Kerr" << QStringList{"x"} << "Kerr";
    QTest::newRow("in order") << "%1 to %2" << QStringList{"8.6", "15"} << "8.6 to 15";
    QTest::newRow("out of order") << "%2 bis %1" << QStringList{"15", "8.6"} << "8.6 bis 15";
    QTest::newRow("twice") << "%1 and %1" << QStringList{"a"} << "a and a";
    // Filling has to be one pass over the text. Replacing %1 and then %2 in turn would also fill
    // the %2 that came from the argument and give "b, b".
    QTest::newRow("a marker in an argument stays") << "%1, %2" << QStringList{"%2", "b"} << "%2, b";
    // A marker with no argument stays as written, so the gap remains visible.
    QTest::newRow("a marker without its argument") << "%1 %2" << QStringList{"a"} << "a %2";
    // The percent sign after %2 is followed by a space, not a digit, so it is plain text.
    QTest::newRow("a percent sign") << "%1%2% at step %3" << QStringList{"+", "1", "120"}
                                    << "+1% at step 120";
    QTest::newRow("at the end") << "100%" << QStringList{"a"} << "100%";
    // The bytes of characters outside ASCII must pass unchanged on both sides of a marker.
    QTest::newRow("UTF-8 round it") << "τ = %1 ∞" << QStringList{"2.5"} << "τ = 2.5 ∞";
}

void TestText::fillIn()
{
    QFETCH(QString, text);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const std::string t = text.toStdString();
    std::vector<std::string> a;
    for (const QString& arg : args)
        a.push_back(arg.toStdString());
    QString qt; // Qt's own rule, which the translations' texts were written for
    std::string filled;
    // The number of arguments is fixed in each call, so every count needs its own case. Rows must
    // have one to three arguments, because the default case reads three.
    switch (a.size()) {
    case 1:
        // The leading :: reaches the free function; inside the class, the test slot of the same
        // name hides it.
        filled = ::fillIn(t, {a[0]});
        qt = text.arg(args[0]);
        break;
    case 2:
        filled = ::fillIn(t, {a[0], a[1]});
        qt = text.arg(args[0], args[1]);
        break;
    default: filled = ::fillIn(t, {a[0], a[1], a[2]}); qt = text.arg(args[0], args[1], args[2]);
    }
    QCOMPARE(QString::fromStdString(filled), expected);
    QCOMPARE(qt, expected);
}

void TestText::translateAsksTheServices()
{
    // This relies on services without a language being installed when the test begins.
    QCOMPARE(QString::fromStdString(translate("Legend", "now")),
             QStringLiteral("now")); // no language: as written
    auto previous = InstallServices(std::make_unique<MarkingServices>());
    const std::string marked = translate("Legend", "now");
    // The previous services are put back before the comparison, because a failing QCOMPARE returns
    // at once and would leave the marking ones installed for later tests.
    InstallServices(std::move(previous));
    QCOMPARE(QString::fromStdString(marked), QStringLiteral("Legend:now"));
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"

// One rule for numbers in every window: typed with the point or the comma, shown with the point,
// in German and Spanish as in English.
#include "gui/TypedNumber.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

// Checks the parsing function with plain strings and then the spin box with real key presses. The
// default locale is the one state the tests share, because the spin box test changes it for the
// whole process.
class TestTypedNumber : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, failed ones included, so a German or Spanish default
    // can't leak into the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void typed_data();
    void typed();
    void spinBoxShowsThePointAndTakesEither_data();
    void spinBoxShowsThePointAndTakesEither();
};

void TestTypedNumber::typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "0.9" << true << 0.9;
    QTest::newRow("comma") << "0,9" << true << 0.9;
    QTest::newRow("spaces round it") << "  -0,25 " << true << -0.25;
    QTest::newRow("exponent with a comma") << "1,5e3" << true << 1500.0;
    QTest::newRow("whole") << "15" << true << 15.0;
    // With the comma taken as a decimal mark this text holds two marks, so it is refused rather
    // than read as 1000.5.
    QTest::newRow("grouped with a comma") << "1,000.5" << false << 0.0;
    QTest::newRow("grouped with a point") << "1.000,5" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("word") << "nine" << false << 0.0;
    // Well formed, but beyond the largest double of about 1.8e308, so the overflow has to come
    // back as no value, not as infinity.
    QTest::newRow("infinite") << "1e400" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
}

void TestTypedNumber::typed()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> read = typedNumber(text);
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, value);
}

void TestTypedNumber::spinBoxShowsThePointAndTakesEither_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Spanish") << "es_ES";
    QTest::newRow("English") << "en_GB";
}

void TestTypedNumber::spinBoxShowsThePointAndTakesEither()
{
    QFETCH(QString, locale);
    // Set before the box is constructed, so that the box is built under the row's locale.
    QLocale::setDefault(QLocale(locale));
    PointSpinBox box;
    box.setRange(0, 1);
    box.setDecimals(3);
    box.setValue(0.25);
    QCOMPARE(box.text(), QStringLiteral("0.250"));
    for (const QString& typed : {QStringLiteral("0.9"), QStringLiteral("0,9")}) {
        // Back to 0 first, or the second pass could succeed on the 0.9 left by the first.
        // Selecting all makes the keys replace the shown text instead of adding to it.
        box.setValue(0);
        box.selectAll();
        QTest::keyClicks(&box, typed);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), 0.9);
        QCOMPARE(box.text(), QStringLiteral("0.900"));
    }
}

QTEST_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"

// The window on the real window system (xcb, under xvfb-run): the pointer is moved by the X
// server, sizes come back from it as the window manager-less server grants them, and the message
// box is the platform's own, dismissed by a timer after its event loop ran for a moment. Where no
// X display can be opened the tests skip and say so.
#include "WindowTest.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QSlider>

namespace {
const QString impossible = QStringLiteral("Circular orbit impossible.");
const QString notTall = QStringLiteral("Graph.DefineGRect: Graph is not tall enough.");
} // namespace

class TestRealWindow : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP(qPrintable(QStringLiteral("no X display to test on (platform \"%1\", DISPLAY "
                                            "\"%2\"); run the test under xvfb-run")
                                 .arg(QGuiApplication::platformName(), qEnvironmentVariable("DISPLAY"))));
    }

    void sliderAfterAnImpossibleStart_data();
    void sliderAfterAnImpossibleStart();
    void shrinkingInQuickSteps();

private:
    void prepare() override
    {
        rec().box = RecordingServices::Box::Shown;
        rec().boxOpenMs = 100;
        moveThePointer(w().MainGraph());
    }
    // Warps the X pointer: the server then sends the crossing events itself.
    static void moveThePointer(QWidget* widget)
    {
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        QTest::qWait(50);
    }
};

void TestRealWindow::sliderAfterAnImpossibleStart_data()
{
    QTest::addColumn<bool>("spin");
    QTest::newRow("angular speed") << false;
    QTest::newRow("spin") << true;
}

void TestRealWindow::sliderAfterAnImpossibleStart()
{
    QFETCH(bool, spin);
    QSlider* slider = spin ? w().SLAVal() : w().SLOmVal();
    w().PMInitR()->setCurrentIndex(0);
    QCOMPARE(rec().messages, QStringList{impossible});

    moveThePointer(slider);
    slider->setValue(slider->value() + 3);
    moveThePointer(w().MainGraph()); // the server's leave restarts the orbit
    QTest::qWait(500);

    QCOMPARE(rec().messages, (QStringList{impossible, impossible}));
    QCOMPARE(rec().deepestBoxes, 1);
    QVERIFY(w().isVisible());
}

// Sizes requested faster than the server grants them, the last ones while the box is up. At
// three times the plot's text, sizes above the window's minimum leave the plot too low.
void TestRealWindow::shrinkingInQuickSteps()
{
    w().MainGraph()->setPlotScale(3);
    rec().whileOpen = [this] { w().resize(380, 300); };
    for (const QSize size : {QSize(600, 560), QSize(400, 400), QSize(380, 300), QSize(372, 250)})
        w().resize(size);
    QTest::qWait(1000);

    QCOMPARE(rec().messages, QStringList{notTall});
    QCOMPARE(rec().deepestBoxes, 1);
    QVERIFY(w().isVisible());
    rec().whileOpen = nullptr;
    QVERIFY(fixture().resizeContent({879, 694}));
    QVERIFY(!w().MainGraph()->UErr);
}

int main(int argc, char** argv)
{
    // The real window system where there is one, else the offscreen one, on which the tests skip.
    qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    QApplication app(argc, argv);
    TestRealWindow tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_realwindow.moc"

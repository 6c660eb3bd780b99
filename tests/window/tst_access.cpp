// Keyboard and screen-reader access to the main window: every control named and described as a
// screen reader reads it (through Qt's accessibility interfaces, so a control added later without
// a name fails here), a tool tip on each, the proper time announced as it changes, the plot's
// description, and the plot zoomed from the keyboard.
#include "ControlNames.h"
#include "WindowTest.h"

#include "plot/Axis.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>

namespace {

// The layout's controls: the widgets placed in the content area or in one of its group boxes.
QList<QWidget*> controlsOf(const MainWndo& w)
{
    QList<QWidget*> controls;
    for (QWidget* widget : w.centralWidget()->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        if (parent == w.centralWidget() || qobject_cast<QGroupBox*>(parent))
            controls << widget;
    }
    return controls;
}

QString identify(const QWidget* control)
{
    return QStringLiteral("%1 at %2,%3")
        .arg(QLatin1String(control->metaObject()->className()))
        .arg(control->x())
        .arg(control->y());
}

QString accessibleText(QWidget* control, QAccessible::Text kind)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(control);
    return view ? view->text(kind) : QString();
}

} // namespace

class TestAccess : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void everyControlHasAName();
    void slidersAndPopUpsAreDescribed_data();
    void slidersAndPopUpsAreDescribed();
    void everyControlHasAToolTip();
    void properTimeIsAnnounced();
    void plotDescribesWhatItShows();
    void plotZoomsFromTheKeyboard();
};

void TestAccess::everyControlHasAName()
{
    const QList<QWidget*> controls = controlsOf(w());
    QVERIFY(controls.size() >= 37);
    for (QWidget* control : controls)
        QVERIFY2(!accessibleText(control, QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(identify(control)));
}

void TestAccess::slidersAndPopUpsAreDescribed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelledBy");
    QTest::newRow("PMInitR") << "PMInitR"
                             << "15"
                             << "Initial r-Coordinate";
    QTest::newRow("SLOmVal") << "SLOmVal"
                             << "Initial angular speed"
                             << "Initial Angular Speed";
    QTest::newRow("PMTDiv") << "PMTDiv"
                            << "100"
                            << "Step Size for";
    QTest::newRow("SLAVal") << "SLAVal"
                            << "Central object spin a"
                            << "Central Object Spin";
    QTest::newRow("MainGraph") << "MainGraph"
                               << "Orbit plot"
                               << "";
}

// Their captions stand beside them, where a screen reader does not look: each says what it is
// by its own name or, for a pop-up menu (whose name is its value, as Qt gives it on Linux), by
// the group box that labels it, and each has a description.
void TestAccess::slidersAndPopUpsAreDescribed()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, labelledBy);
    QWidget* widget = controlNamed(w(), control);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(view->text(QAccessible::Name), name);
    QVERIFY(!view->text(QAccessible::Description).isEmpty());
    QStringList labels;
    for (const auto& [label, relation] : view->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QCOMPARE(labels, labelledBy.isEmpty() ? QStringList() : QStringList{labelledBy});
}

// The window has no status bar, so a tool tip is where a control explains itself.
void TestAccess::everyControlHasAToolTip()
{
    for (QWidget* control : controlsOf(w())) {
        const bool explains = control->focusPolicy() & Qt::TabFocus || control == w().STTVal()
                              || control == w().STOmVal() || control == w().STAVal();
        if (explains)
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(identify(control)));
    }
}

// The readout's name carries the time, after a step and after a restart whose time has the
// unit in it already.
void TestAccess::properTimeIsAnnounced()
{
    QCOMPARE(accessibleText(w().STTVal(), QAccessible::Name),
             QStringLiteral("Elapsed proper time τ = 0.000 GM"));
    w().PB5()->click();
    const QString shown = w().STTVal()->text();
    QVERIFY(shown != QStringLiteral("0.000"));
    QCOMPARE(accessibleText(w().STTVal(), QAccessible::Name),
             QStringLiteral("Elapsed proper time τ = %1 GM").arg(shown));

    w().SLOmVal()->setValue(150);
    WindowFixture::leave(w().SLOmVal());
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000 GM"));
    QCOMPARE(accessibleText(w().STTVal(), QAccessible::Name),
             QStringLiteral("Elapsed proper time τ = 0.000 GM"));
}

void TestAccess::plotDescribesWhatItShows()
{
    w().PB5()->click();
    const QString described = accessibleText(w().MainGraph(), QAccessible::Description);
    for (const char* says : {"Schwarzschild", "r 15", "points: 6", "x from -16 to 16", "not zoomed"})
        QVERIFY2(described.contains(QLatin1String(says)), qPrintable(described));
    w().MainGraph()->ZoomAboutCentre(2);
    const QString zoomed = accessibleText(w().MainGraph(), QAccessible::Description);
    QVERIFY2(zoomed.contains(QLatin1String("x from -8 to 8, y from -8 to 8 GM, zoomed in")),
             qPrintable(zoomed));
}

// Tab reaches the plot after the controls; there + and - zoom and 0 returns, and the arrows
// still move a selected title rather than anything else.
void TestAccess::plotZoomsFromTheKeyboard()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    w().PBReset()->setFocus(Qt::TabFocusReason);
    fixture().pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w().MainGraph());

    const double shown = w().MainGraph()->XC->VMax - w().MainGraph()->XC->VMin;
    fixture().pressKey(Qt::Key_Plus);
    QCOMPARE(w().MainGraph()->XC->VMax - w().MainGraph()->XC->VMin, shown / 2);
    fixture().pressKey(Qt::Key_Minus);
    fixture().pressKey(Qt::Key_Minus);
    QVERIFY(w().MainGraph()->XC->VMax - w().MainGraph()->XC->VMin >= shown * 2);
    fixture().pressKey(Qt::Key_0);
    QCOMPARE(w().MainGraph()->XC->VMax - w().MainGraph()->XC->VMin, shown);
    QVERIFY(!w().MainGraph()->canReturn());
    QVERIFY(rec().messages.isEmpty());
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"

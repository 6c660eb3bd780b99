// The main window under the desktop's fonts and colours: the layout keeps the fonts it was
// drawn for whatever fonts the desktop sets, for all widgets or for one kind, before or after the
// window opens; under a dark palette the texts and the fraction bar stay legible and the plot
// stays a white figure.
#include "ControlNames.h"
#include "WindowTest.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <cmath>

namespace {

struct Shown {
    QString family;
    int pixels;
    bool italic;
    friend bool operator==(const Shown&, const Shown&) = default;
};

char* toString(const Shown& s)
{
    return QTest::toString(
        QStringLiteral("%1 %2px%3").arg(s.family).arg(s.pixels).arg(s.italic ? " italic" : ""));
}

Shown shownFont(const QWidget* control)
{
    const QFontInfo info(control->font());
    return {info.family(), info.pixelSize(), info.italic()};
}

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

// The kinds of widget a desktop theme gives fonts of their own.
const char* const themedKinds[] = {"QPushButton", "QCheckBox", "QGroupBox", "QLabel", "QComboBox"};

// A desktop font far from the layout's: a serif face, twice as large.
QFont desktopFont()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(24);
    return font;
}

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between a pixel of rect and the background colour.
double strongestContrast(const QImage& image, const QRect& rect, QRgb background)
{
    double strongest = 1;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, contrast(image.pixel(x, y), background));
    return strongest;
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(55, 55, 58));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

} // namespace

class TestThemes : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void init() {}
    void cleanup();
    void layoutFontsOutlastTheDesktopsFonts_data();
    void layoutFontsOutlastTheDesktopsFonts();
    void darkPaletteKeepsTextsLegibleAndThePlotWhite();

private:
    void setDesktopFonts(bool everyKind);
    QFont m_applicationFont = QApplication::font();
};

void TestThemes::cleanup()
{
    closeFixture();
    QApplication::setFont(m_applicationFont); // also forgets the fonts set for kinds of widget
    QApplication::setPalette(QPalette());
}

void TestThemes::setDesktopFonts(bool everyKind)
{
    if (everyKind)
        QApplication::setFont(desktopFont());
    for (const char* kind : themedKinds)
        QApplication::setFont(desktopFont(), kind);
}

void TestThemes::layoutFontsOutlastTheDesktopsFonts_data()
{
    QTest::addColumn<bool>("beforeOpening");
    QTest::addColumn<bool>("everyKind");
    QTest::newRow("a theme's fonts for kinds of widget, at start") << true << false;
    QTest::newRow("the desktop's font changed while open") << false << true;
    QTest::newRow("a theme's fonts for kinds of widget, while open") << false << false;
}

void TestThemes::layoutFontsOutlastTheDesktopsFonts()
{
    QFETCH(bool, beforeOpening);
    QFETCH(bool, everyKind);
    // What each control shows in a window opened with the application's own fonts.
    QVERIFY(openFixture());
    QList<Shown> drawnFor;
    for (const QWidget* control : controlsOf(w()))
        drawnFor << shownFont(control);
    closeFixture();

    if (beforeOpening)
        setDesktopFonts(everyKind);
    QVERIFY(openFixture());
    if (!beforeOpening)
        setDesktopFonts(everyKind);
    QCoreApplication::processEvents();
    const QList<QWidget*> controls = controlsOf(w());
    QCOMPARE(controls.size(), drawnFor.size());
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(shownFont(controls[i]), drawnFor[i]);
    QVERIFY(w().GBAngSpeed()->fontMetrics().horizontalAdvance(w().GBAngSpeed()->title())
            < w().GBAngSpeed()->width());
}

void TestThemes::darkPaletteKeepsTextsLegibleAndThePlotWhite()
{
    QApplication::setPalette(darkPalette());
    QVERIFY(openFixture());
    w().PB100()->click();
    const QImage shot = w().centralWidget()->grab().toImage();
    shot.save(qEnvironmentVariable("QUILLON_TEST_OUTPUT", QStringLiteral("."))
              + QStringLiteral("/dark-palette.png"));
    const QRgb background = darkPalette().color(QPalette::Window).rgb();

    QStringList texts = {"GBRCoord", "GBAngSpeed", "GBDTau",      "GBSpin", "GBProper", "STOmVal",
                         "STAVal",   "STTVal",     "StaticText1", "CBGR",   "Line2"};
    for (int index = 0; index < 13; ++index)
        texts << QStringLiteral("STLabel%1").arg(index);
    for (const QString& name : texts) {
        QWidget* text = controlNamed(w(), name);
        // A group box's title stands on its top edge; below it lie the controls it holds.
        const QRect rect = qobject_cast<QGroupBox*>(text)
                               ? contentRect(w(), text).adjusted(0, 0, 0, -(text->height() - 18))
                               : contentRect(w(), text);
        QVERIFY2(strongestContrast(shot, rect, background) >= 4.5, qPrintable(name));
    }

    // The plot: a white figure with its black frame, axes and dots, not a dark one.
    const QImage plot = shot.copy(contentRect(w(), w().MainGraph()));
    qsizetype white = 0;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x)
            white += plot.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY2(white > plot.width() * plot.height() * 8 / 10, qPrintable(QString::number(white)));
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"

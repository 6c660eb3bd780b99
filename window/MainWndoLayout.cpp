// The window's settings and its controls, one line per control, in creation order (later
// controls lie above earlier ones). Rectangles are in content-area pixels, also for controls
// inside a group box. The tab order is set afterwards, top to bottom (MainWndoAccess.cpp).
#include "window/MainWndo.h"

#include "gui/Fonts.h"
#include "gui/GraphWidget.h"
#include "orbitplot/OrbitPlot.h"
#include "plot/Graph.h"
#include "window/ControlScales.h"
#include "window/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

constexpr QSize contentSize{879, 694};
// The smallest window whose plot lays out at the layout's text size: a plot 160 pixels high
// keeps the 100 pixels of frame that DefineGRect asks for beside its axes' titles and labels
// (measured from the shipped font files, so the same everywhere). The column of controls (189
// pixels) and the plot's margins (20 and 24) come beside and above it. At the minimum, Larger
// Plot Text still shows "Graph is not tall enough.", as the plot asks for more room.
constexpr QSize minimumContent{MainWndo::columnWidth + 160 + 20, 160 + 24};
constexpr QSize maximumContent = WindowPlacement::largestPaintable;

constexpr int initialRadiusRow = 2; // 15

constexpr Locks allSides = Lock::Left | Lock::Top | Lock::Right | Lock::Bottom;
constexpr Locks topLeft = Lock::Left | Lock::Top;
constexpr Locks bottomLeft = Lock::Left | Lock::Bottom;
constexpr Locks unlocked = Lock::None;

// Texts in the system face at its default size unless a size (pixels) or "Times" is asked for.
struct FontSpec {
    const char* face = "System";
    int size = 0;
    bool italic = false;
};
constexpr FontSpec systemFont{};
constexpr FontSpec size12{"System", 12};
constexpr FontSpec size10{"System", 10};
constexpr FontSpec italic{"System", 0, true};
constexpr FontSpec timesItalic{"Times", 0, true};
constexpr FontSpec times14Italic{"Times", 14, true};

void applyFont(QWidget* control, FontSpec spec)
{
    if (spec.size == 0 && !spec.italic && qstrcmp(spec.face, "System") == 0)
        return;
    const int size = spec.size > 0 ? spec.size : QFontInfo(QApplication::font()).pixelSize();
    control->setFont(ResolveFont(QLatin1String(spec.face), size, false, spec.italic));
}

enum class Lines { Single, Multi };

QLabel* label(QWidget* parent, const QString& text, FontSpec font, Qt::Alignment horizontal = Qt::AlignLeft,
              Lines lines = Lines::Single)
{
    auto* control = new QLabel(text, parent);
    applyFont(control, font);
    // Static text starts at the top of its box, whatever the box's height.
    control->setAlignment(horizontal | Qt::AlignTop);
    control->setWordWrap(lines == Lines::Multi);
    return control;
}

QPushButton* button(QWidget* parent, const QString& caption)
{
    auto* control = new QPushButton(caption, parent);
    applyFont(control, size12);
    return control;
}

QGroupBox* groupBox(QWidget* parent, const QString& title) { return new QGroupBox(title, parent); }

// The rows read as the numbers they stand for (ControlScales::popupValueRole).
QComboBox* stepsMenu(QWidget* parent, const std::initializer_list<int>& steps, int selected)
{
    auto* control = new QComboBox(parent);
    for (int value : steps) {
        control->addItem(QString::number(value));
        control->setItemData(control->count() - 1, double(value), ControlScales::popupValueRole);
    }
    control->setCurrentIndex(selected);
    return control;
}

// The radius rows carry their plot half-range as item data, and their radius.
QComboBox* radiusMenu(QWidget* parent)
{
    auto* control = new QComboBox(parent);
    for (const OrbitPlot::RadiusRange& row : OrbitPlot::listedRadii) {
        control->addItem(QString::number(row.r0), row.halfRange);
        control->setItemData(control->count() - 1, row.r0, ControlScales::popupValueRole);
    }
    control->setCurrentIndex(initialRadiusRow);
    return control;
}

QSlider* slider(QWidget* parent, int maximum, int value)
{
    auto* control = new QSlider(Qt::Horizontal, parent);
    control->setRange(0, maximum);
    control->setValue(value);
    control->setSingleStep(1);
    control->setPageStep(1);
    control->setTracking(true);
    control->setTickPosition(QSlider::NoTicks);
    return control;
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, bool checked)
{
    auto* control = new QCheckBox(caption, parent);
    control->setChecked(checked);
    return control;
}

// A horizontal rule, thickness pixels high, in the colour of the text: black on the usual light
// window, light under a dark palette, where black would vanish.
QFrame* line(QWidget* parent, int thickness)
{
    auto* control = new QFrame(parent);
    control->setFrameShape(QFrame::HLine);
    control->setFrameShadow(QFrame::Plain);
    control->setLineWidth(thickness);
    return control;
}

} // namespace

void MainWndo::Layout(std::unique_ptr<QMenuBar> menuBar)
{
    setWindowTitle(tr("Quillon"));
    // No close button: the window ends only through File > Quit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowFullscreenButtonHint);
    if (menuBar)
        setMenuBar(menuBar.release());

    auto* content = new QWidget(this);
    // The layout was drawn for the application's font as the window opens. Given to the content
    // area with every attribute chosen, it reaches every control whatever fonts the desktop sets
    // later, or sets for one kind of control (a theme's larger check boxes or group box titles
    // would cut "GR Is On" and "Initial Angular Speed").
    QFont layoutFont = QApplication::font();
    layoutFont.setResolveMask(QFont::AllPropertiesResolved);
    content->setFont(layoutFont);
    content->resize(contentSize);
    setCentralWidget(content);
    content->installEventFilter(this);

    // The sizes are the content area's; a menu bar inside the window adds its height.
    const QSize menu(0, menuWidget() ? menuWidget()->sizeHint().height() : 0);
    setMinimumSize(minimumContent + menu);
    setMaximumSize(maximumContent + menu);
    resize(contentSize + menu);
}

void MainWndo::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

template <typename Control>
Control* MainWndo::place(Control* control, const QRect& rect, Locks locks)
{
    const QPoint parentOrigin = control->parentWidget()->mapTo(centralWidget(), QPoint(0, 0));
    control->setGeometry(rect.translated(-parentOrigin));
    const bool inColumn = control->parentWidget() == centralWidget() && rect.right() < columnWidth;
    m_anchoring.add(control, locks, inColumn);
    return control;
}

void MainWndo::_CreateControls0()
{
    QWidget* window = centralWidget();

    m_MainGraph = place(new GraphWidget(window, this), {189, 4, 670, 670}, allSides);
    m_STOmVal =
        place(label(window, QStringLiteral("0"), systemFont, Qt::AlignHCenter), {59, 129, 58, 16}, unlocked);
    m_CBGR = place(checkBox(window, tr("GR Is On"), true), {48, 13, 80, 20}, topLeft);
    m_PB1 = place(button(window, tr("One Step")), {12, 397, 72, 20}, bottomLeft);
    m_PB5 = place(button(window, tr("5 Steps")), {92, 397, 76, 20}, bottomLeft);
    m_PB20 = place(button(window, tr("20 Steps")), {12, 427, 72, 20}, bottomLeft);
    m_PB100 = place(button(window, tr("100 Steps")), {92, 427, 76, 20}, bottomLeft);
    m_PBReset = place(button(window, tr("Reset")), {17, 654, 151, 20}, bottomLeft);
    m_PB500 = place(button(window, tr("500 Steps")), {13, 457, 155, 20}, bottomLeft);

    m_GBRCoord = place(groupBox(window, tr("Initial r-Coordinate")), {15, 45, 154, 55}, topLeft);
    m_STLabel[0] = place(label(m_GBRCoord, QStringLiteral("GM"), italic), {111, 72, 32, 17}, unlocked);
    m_PMInitR = place(radiusMenu(m_GBRCoord), {38, 69, 66, 20}, unlocked);

    m_GBAngSpeed = place(groupBox(window, tr("Initial Angular Speed")), {15, 107, 154, 111}, unlocked);
    m_SLOmVal =
        place(slider(m_GBAngSpeed, ControlScales::omegaSliderMaximum, ControlScales::omegaSliderCentre),
              {38, 149, 100, 21}, unlocked);
    m_STLabel[2] = place(label(m_GBAngSpeed, QStringLiteral("-1"), size12), {19, 143, 14, 20}, unlocked);
    m_STLabel[3] = place(label(m_GBAngSpeed, QStringLiteral("+1"), size12), {144, 143, 17, 20}, unlocked);
    m_STLabel[1] = place(label(m_GBAngSpeed,
                               tr("as a fraction of the speed required for a circular "
                                  "orbit at the given initial radius"),
                               size10, Qt::AlignLeft, Lines::Multi),
                         {25, 172, 136, 39}, unlocked);

    m_GBDTau = place(groupBox(window, tr("Step Size for")), {12, 230, 156, 78}, topLeft);
    m_StaticText1 = place(label(m_GBDTau, tr("   for circular orbit"), size12, Qt::AlignHCenter),
                          {27, 251, 137, 15}, unlocked);
    m_PMTDiv =
        place(stepsMenu(m_GBDTau, {100, 200, 500, 1000, 2000, 5000, 10000}, 0), {51, 276, 84, 20}, unlocked);
    // The fraction bar from (39, 271) to (151, 271), both ends included, two pixels thick.
    m_Line2 = place(line(m_GBDTau, 2), QRect(QPoint(39, 271), QPoint(151, 272)), unlocked);
    m_STLabel[4] = place(label(m_GBDTau, QStringLiteral("="), systemFont), {20, 261, 15, 20}, unlocked);
    m_STLabel[10] = place(label(m_GBDTau, QStringLiteral("τ"), timesItalic), {42, 250, 17, 20}, unlocked);
    m_STLabel[9] = place(label(m_GBDTau, QStringLiteral("τ"), timesItalic), {108, 230, 17, 20}, unlocked);

    m_GBSpin = place(groupBox(window, tr("Central Object Spin")), {12, 316, 156, 69}, topLeft);
    m_SLAVal = place(slider(m_GBSpin, ControlScales::spinSliderMaximum, 0), {32, 357, 117, 22}, unlocked);
    m_STLabel[6] = place(label(m_GBSpin, QStringLiteral("0"), size12), {17, 354, 14, 20}, unlocked);
    m_STLabel[7] = place(label(m_GBSpin, QStringLiteral("1"), size12), {154, 354, 14, 20}, unlocked);
    m_STAVal = place(label(m_GBSpin, ControlScales::noSpinText, systemFont, Qt::AlignHCenter),
                     {62, 339, 34, 16}, unlocked);
    m_STLabel[8] = place(label(m_GBSpin, QStringLiteral("GM"), italic, Qt::AlignHCenter, Lines::Multi),
                         {92, 339, 29, 15}, unlocked);
}

void MainWndo::_CreateControls1()
{
    QWidget* window = centralWidget();

    m_STLabel[5] = place(label(window, QStringLiteral("a"), italic), {147, 314, 19, 20}, unlocked);
    m_PBOrbit = place(button(window, tr("One Orbit")), {13, 487, 155, 20}, bottomLeft);
    m_PBGo = place(button(window, goCaption()), {13, 519, 155, 20}, bottomLeft);

    m_GBProper = place(groupBox(window, tr("Elapsed Proper Time")), {12, 574, 156, 46}, bottomLeft);
    m_STLabel[11] =
        place(label(m_GBProper, QStringLiteral("τ ="), times14Italic), {39, 596, 20, 16}, bottomLeft);
    // The time takes the width of the group up to the unit, which stands at its right edge:
    // wide enough for every reachable time, in scientific form once it would not fit.
    m_STTVal = place(label(m_GBProper, QStringLiteral("0.000"), size12), {66, 598, 74, 16}, unlocked);
    m_STLabel[12] = place(label(m_GBProper, QStringLiteral("GM"), italic, Qt::AlignHCenter, Lines::Multi),
                          {140, 597, 26, 15}, unlocked);

    m_TMCont = new QTimer(this);
    m_TMCont->setInterval(RunSpeed::tickMs);
    m_TMCont->setSingleShot(false);
}

QLabel* MainWndo::STLabel(int index) const
{
    return index >= 0 && index < static_cast<int>(m_STLabel.size()) ? m_STLabel[index] : nullptr;
}

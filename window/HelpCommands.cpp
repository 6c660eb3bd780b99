/*
 * Fills a menu with three commands and connects each to what it opens: a window with the guide, a
 * box about the program, and Qt's own box. The guide's window is made on first use and then
 * reused, while the program's box is built afresh each time and deletes itself. None of them is
 * modal through a nested event loop started here, so the slots return at once.
 */
#include "window/HelpCommands.h"

#include "ProjectInfo.h"
#include "window/HandbookWindow.h"
#include "window/MenuCommand.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

HelpCommands::HelpCommands(QWidget& window, QMenu& menu) : QObject(&menu), m_window(window)
{
    QAction* handbook =
        addCommand(menu, QStringLiteral("HelpHandbook"), tr("Quillon &Handbook"), QKeySequence::HelpContents,
                   tr("Read the user's guide: the controls, the menus, teaching "
                      "examples and the trace tool"));
    connect(handbook, &QAction::triggered, this, &HelpCommands::showHandbook);
    menu.addSeparator();
    QAction* about = addCommand(menu, QStringLiteral("HelpAbout"), tr("&About Quillon"), {},
                                tr("Version, licence and the physics behind the program"));
    // The explicit role lets macOS move this item to the application menu without having to guess
    // from its text, which is translated; the Qt item below has its own role for the same reason.
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &HelpCommands::showAbout);
    QAction* aboutQt = addCommand(menu, QStringLiteral("HelpAboutQt"), tr("About &Qt"), {},
                                  tr("The version and licence of the Qt toolkit"));
    aboutQt->setMenuRole(QAction::AboutQtRole);
    connect(aboutQt, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void HelpCommands::showHandbook()
{
    // The pointer is never reset, so the window has to live until its parent destroys it: with
    // WA_DeleteOnClose set on it, the next call would use a deleted object.
    if (!m_handbook)
        m_handbook = new HandbookWindow(m_window);
    m_handbook->showAndRaise();
}

// Opened, not run: a box that waited here would run its own event loop inside the menu's.
void HelpCommands::showAbout()
{
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, tr("About Quillon"), aboutText(), QMessageBox::Close, &m_window);
    box->setObjectName(QStringLiteral("AboutQuillon"));
    // open() returns while the box is still showing, so the box must free itself; otherwise each
    // opening would leave another hidden child on the window.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->open();
}

QString HelpCommands::aboutText()
{
    // One arg() call with all five values fills the markers in a single pass, so a percent sign
    // and digit inside a value are not replaced in turn. The values follow the marker numbers, and
    // %5 is used twice, as link target and link text.
    return tr("<h3>Quillon %1</h3>"
              "<p>A teaching tool for general relativity: the orbit of a test particle around a "
              "black hole, Newtonian, Schwarzschild or equatorial Kerr, drawn dot by dot.</p>"
              "<p>Copyright © %2 %3.<br>"
              "Licence: %4, the GNU General Public License, version 3 or any later version. "
              "This program comes with absolutely no warranty.</p>"
              "<p><a href=\"%5\">%5</a></p>"
              "<p>The physics it draws on:</p>"
              "<ul><li>J. M. Bardeen, W. H. Press and S. A. Teukolsky, <i>Rotating black holes: "
              "locally nonrotating frames, energy extraction, and scalar synchrotron "
              "radiation</i>, ApJ 178, 347 (1972): the innermost stable circular orbit, the "
              "photon orbit and the horizon of a spinning black hole.</li>"
              "<li>C. Darwin, <i>The gravity field of a particle</i>, Proc. R. Soc. A 249, 180 "
              "(1959): the periapsis advance of a Schwarzschild orbit in closed form.</li></ul>")
        .arg(QLatin1String(ProjectInfo::version), QLatin1String(ProjectInfo::copyrightYears),
             QLatin1String(ProjectInfo::developers), QLatin1String(ProjectInfo::licence),
             QLatin1String(ProjectInfo::homepage));
}

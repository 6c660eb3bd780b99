#include "window/HandbookWindow.h"

#include "window/PresentationScale.h"
#include "window/ToolWindow.h"
#include "window/WindowPlacement.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Wide enough for the handbook's tables, tall enough for a screenful of text.
constexpr QSize firstSize{760, 680};
constexpr QPoint offsetFromMain{40, 40};
} // namespace

HandbookWindow::HandbookWindow(QWidget& main) : QWidget(&main, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("Handbook"));
    setWindowTitle(tr("Quillon Handbook"));
    closeWithEscapeAndCtrlW(*this);
    followDesktopFont(*this);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HandbookText"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(tr("Quillon Handbook"));
    m_browser->setSource(QUrl(shownSource()), QTextDocument::MarkdownResource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    PresentationScale::of(main).follow(*this,
                                       [this](double scale) { PresentationScale::scaleFont(*this, scale); });
}

QString HandbookWindow::shownSource()
{
    // Named by the translations, so that the handbook and the menus it describes are always in
    // one language.
    //: The handbook's file in this language, made from docs/handbook.md: qrc:/docs/handbook.<language>.md
    const QString translated = tr("qrc:/docs/handbook.md");
    return translated.startsWith(QLatin1String("qrc:")) && QFile::exists(translated.mid(3)) ? translated
                                                                                            : QString(source);
}

void HandbookWindow::showAndRaise()
{
    // Only the first call sets a place, so later calls leave the window where the user moved it.
    // With the main frame at (100, 50), the rectangle passed starts at (140, 90).
    if (!m_placed) {
        WindowPlacement::keep(*this, objectName(),
                              QRect(m_main.frameGeometry().topLeft() + offsetFromMain, firstSize));
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

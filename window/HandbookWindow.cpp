#include "window/HandbookWindow.h"

#include "window/PresentationScale.h"
#include "window/ToolWindow.h"
#include "window/WindowPlacement.h"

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
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HandbookText"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(tr("Quillon Handbook"));
    m_browser->setSource(QUrl(QLatin1String(source)), QTextDocument::MarkdownResource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    PresentationScale::of(main).follow(*this,
                                       [this](double scale) { PresentationScale::scaleFont(*this, scale); });
}

void HandbookWindow::showAndRaise()
{
    if (!m_placed) {
        WindowPlacement::keep(*this, objectName(),
                              QRect(m_main.frameGeometry().topLeft() + offsetFromMain, firstSize));
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

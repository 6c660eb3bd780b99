/*
 * Answers the program's requests for dialogs, time, keys and deferred calls with Qt, converting
 * text to QString on the way in and to UTF-8 on the way out. The questions block their caller
 * until the user answers, and a cancelled one comes back as null, nullopt or false. Progress works
 * differently: the caller owns the returned object and feeds it while the work goes on. Quitting
 * and posted calls wait in zero timers, so they take effect only when the event loop runs.
 */
#include "gui/DesktopServices.h"

#include "gui/PrinterGraphics.h"
#include "gui/QtTypes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

void DesktopServices::ShowMsgBox(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillon"), toQt(text), QMessageBox::Ok);
    box.exec();
}

std::string DesktopServices::Translate(const char* context, const char* source)
{
    return TranslateWithQt(context, source);
}

std::string TranslateWithQt(const char* context, const char* source)
{
    // Without a translation for this context, Qt hands back source itself.
    return QCoreApplication::translate(context, source).toStdString();
}

void DesktopServices::Beep() { QApplication::beep(); }

Integer DesktopServices::Ticks()
{
    // The monotonic clock counts from the system's start, as a tick counter traditionally does: the
    // first click after start-up is then never taken for the second of a double click.
    QElapsedTimer clock;
    clock.start();
    // Milliseconds become sixtieths of a second. Multiplying first keeps short times: 50 ms give 3
    // ticks, where dividing first would give 0.
    return clock.msecsSinceReference() * 60 / 1000;
}

bool DesktopServices::ShiftKey()
{
    // Asks for the keys held at this moment, not those of the last event Qt delivered.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool DesktopServices::AltKey() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); }

void DesktopServices::Quit()
{
    // Queued, so that a quit asked for before the event loop runs still ends it.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
}

std::unique_ptr<Graphics> DesktopServices::ShowPrinterDialog(const std::string& setup, Integer width,
                                                             Integer height)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The setup must be on the printer before the dialog opens on it, so that the user starts from
    // those settings.
    PrinterGraphics::applySetup(*printer, toQt(setup));
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // Only the ownership moves; the QPrinter stays at its address, so the dialog's pointer to it
    // holds until the dialog is destroyed on return.
    return std::make_unique<PrinterGraphics>(std::move(printer), width, height);
}

std::optional<SaveChoice> DesktopServices::AskSaveFile(const std::string& title, const std::string& suggested,
                                                       const std::vector<std::string>& filters,
                                                       const std::string& filter, ReplaceCheck check)
{
    QFileDialog dialog(QApplication::activeWindow(), toQt(title), toQt(suggested));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Exactly one side asks about an existing file: Qt's dialog, unless the caller has taken that
    // on, for instance through AskToReplace.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, check == ReplaceCheck::Caller);
    dialog.setNameFilters(toQt(filters));
    if (!filter.empty())
        dialog.selectNameFilter(toQt(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{toUtf8(dialog.selectedFiles().constFirst()), toUtf8(dialog.selectedNameFilter())};
}

bool DesktopServices::AskToReplace(const std::string& question)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillon"), toQt(question), QMessageBox::Cancel,
                    QApplication::activeWindow());
    QPushButton* replace = box.addButton(QMessageBox::tr("Replace"), QMessageBox::AcceptRole);
    // Enter then cancels, so replacing a file takes a deliberate choice.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Closing the box by Escape counts as a refusal too, since only the Replace button compares
    // equal.
    return box.clickedButton() == replace;
}

namespace {

// Qt's progress dialog, in thousandths of the whole: its range is an int, an export's rows need
// not fit one.
class DialogProgress : public Progress {
public:
    DialogProgress(const QString& label, std::int64_t total)
        : m_dialog(label, QProgressDialog::tr("Cancel"), 0, steps, QApplication::activeWindow()),
          m_total(std::max<std::int64_t>(total, 1))
    {
        m_dialog.setWindowTitle(QStringLiteral("Quillon"));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(1000);
        // With auto reset, reaching the maximum would reset the dialog and forget a cancellation;
        // as set here, it stays until this object is destroyed or the user cancels.
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.setValue(0);
    }

    bool Advance(std::int64_t done) override
    {
        // For a total of 4000, done = 1000 gives 250. The product is formed in 64 bits, and only
        // the quotient, 0 to 1000, is narrowed to int.
        m_dialog.setValue(int(std::clamp<std::int64_t>(done, 0, m_total) * steps / m_total));
        // Once shown, Cancel and repainting need events even when a step leaves the bar as it was.
        if (m_dialog.isVisible())
            QCoreApplication::processEvents();
        // False tells the caller to stop; nothing here interrupts the work itself.
        return !m_dialog.wasCanceled();
    }

private:
    static constexpr int steps = 1000;
    QProgressDialog m_dialog;
    std::int64_t m_total;
};

} // namespace

std::unique_ptr<Progress> DesktopServices::ShowProgress(const std::string& label, std::int64_t total)
{
    return std::make_unique<DialogProgress>(toQt(label), total);
}

std::optional<std::string> DesktopServices::AskOpenFile(const std::string& title,
                                                        const std::vector<std::string>& filters)
{
    QFileDialog dialog(QApplication::activeWindow(), toQt(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(toQt(filters));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toUtf8(dialog.selectedFiles().constFirst());
}

std::optional<std::string> DesktopServices::AskText(const std::string& title, const std::string& label,
                                                    const std::string& suggested)
{
    // Tells an empty text that was accepted from a cancelled dialog, which also returns an empty
    // string.
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), toQt(title), toQt(label),
                                               QLineEdit::Normal, toQt(suggested), &ok);
    if (!ok)
        return std::nullopt;
    return toUtf8(text);
}

bool DesktopServices::Post(std::function<void()> call) { return PostToEventLoop(std::move(call)); }

bool PostToEventLoop(std::function<void()> call)
{
    if (!QCoreApplication::instance())
        return false;
    // The application as context object ties the call to its thread and drops the call if the
    // application is destroyed first.
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(call));
    return true;
}

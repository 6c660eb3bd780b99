/*
 * Answers the program's requests for boxes, dialogs and progress with what a test set beforehand,
 * and writes down what was asked. Where a desktop window would be modal, a nested event loop can
 * run, so that pending timers and posted calls arrive while the caller waits. The dialogs run that
 * loop first and then call the test's function, converting between UTF-8 and Qt strings on the
 * way. The counts of open boxes and open progresses are raised on opening and lowered on leaving.
 */
#include "RecordingServices.h"

#include "gui/QtTypes.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>

void RecordingServices::ShowMsgBox(const std::string& utf8)
{
    const QString text = toQt(utf8);
    messages << text;
    if (openProgress > 0)
        messagesOverProgress << text;
    if (box == Box::Recorded)
        return;
    ++m_openBoxes;
    deepestBoxes = std::max(deepestBoxes, m_openBoxes);
    // The count already includes this box: with a stormDepth of 8 the eighth nested box still runs
    // its loop, while the ninth shows in deepestBoxes but returns at once.
    if (m_openBoxes <= stormDepth)
        runModal();
    --m_openBoxes;
}

std::optional<SaveChoice> RecordingServices::AskSaveFile(const std::string& title,
                                                         const std::string& suggested,
                                                         const std::vector<std::string>& filters,
                                                         const std::string& filter, ReplaceCheck check)
{
    ++saveDialogs;
    saveDialogCheck = check;
    runDialogLoop();
    // Looked at after the loop, so a call delivered during it can still set or change the answer.
    if (!saveDialog)
        return std::nullopt;
    return saveDialog(toQt(title), toQt(suggested), toQt(filters), toQt(filter));
}

void RecordingServices::runDialogLoop() const
{
    if (saveDialogOpenMs > 0) {
        QEventLoop loop;
        QTimer::singleShot(saveDialogOpenMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

namespace {

class RecordedProgress : public Progress {
public:
    explicit RecordedProgress(RecordingServices& services) : m_services(services)
    {
        ++m_services.openProgress;
    }
    ~RecordedProgress() override { --m_services.openProgress; }
    RecordedProgress(const RecordedProgress&) = delete;
    RecordedProgress& operator=(const RecordedProgress&) = delete;

    bool Advance(std::int64_t done) override
    {
        // Queued on the application object, the call runs inside the processEvents below, before
        // this Advance is recorded.
        if (m_services.atEachAdvance)
            QMetaObject::invokeMethod(qApp, m_services.atEachAdvance, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        m_services.progressAdvances.push_back(done);
        // The size is now this Advance's number: with cancelProgressAt 3 the third returns false,
        // and 0 cannot match since the size is at least 1.
        return int(m_services.progressAdvances.size()) != m_services.cancelProgressAt;
    }

private:
    RecordingServices& m_services;
};

} // namespace

std::unique_ptr<Progress> RecordingServices::ShowProgress(const std::string&, std::int64_t total)
{
    progressTotals.push_back(total);
    // Totals pile up over a test, but advances start afresh, so cancelProgressAt counts within the
    // latest progress.
    progressAdvances.clear();
    return std::make_unique<RecordedProgress>(*this);
}

std::optional<std::string> RecordingServices::AskOpenFile(const std::string& title,
                                                          const std::vector<std::string>& filters)
{
    runDialogLoop();
    const std::optional<QString> path = openDialog ? openDialog(toQt(title), toQt(filters)) : std::nullopt;
    return path ? std::optional(toUtf8(*path)) : std::nullopt;
}

std::optional<std::string> RecordingServices::AskText(const std::string&, const std::string& label,
                                                      const std::string& suggested)
{
    runDialogLoop();
    const std::optional<QString> text = textDialog ? textDialog(toQt(label), toQt(suggested)) : std::nullopt;
    return text ? std::optional(toUtf8(*text)) : std::nullopt;
}

void RecordingServices::runModal()
{
    // A zero timer fires once a loop runs again, which is the box's own loop below.
    if (whileOpen)
        QTimer::singleShot(0, whileOpen);
    if (box == Box::Shown) {
        QMessageBox shown(QMessageBox::NoIcon, QStringLiteral("Quillon"), messages.last(), QMessageBox::Ok);
        QTimer::singleShot(boxOpenMs, &shown, &QMessageBox::accept);
        shown.exec();
        return;
    }
    // Posted, not sent: the platform's leave arrives through the event queue, so the box's own
    // loop delivers it.
    if (QWidget* under = QApplication::widgetAt(QCursor::pos()))
        QCoreApplication::postEvent(under, new QEvent(QEvent::Leave));
    QEventLoop loop;
    QTimer::singleShot(boxOpenMs, &loop, &QEventLoop::quit);
    loop.exec();
}

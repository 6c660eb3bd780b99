#pragma once

#include "graphics/Graphics.h"
#include "graphics/Services.h"
#include "gui/DesktopServices.h"

#include <QStringList>
#include <functional>
#include <vector>

// Services for tests: message boxes are recorded instead of shown, the clock and the Shift and Alt
// keys are whatever the test sets, and the print dialog answers with what the test supplies. The
// test's stand-ins see the texts as Qt's; posted calls run from Qt's event loop.
class RecordingServices : public Services {
public:
    // How a recorded box behaves. Recorded returns at once. Modal behaves like the desktop's box
    // for a moment: the widget under the pointer gets a pointer-leave, as the window system sends
    // when a modal box appears over it, and a nested event loop runs for boxOpenMs, delivering
    // whatever is pending (and whileOpen, the user acting meanwhile) before the box "is dismissed".
    // Shown opens the real box of the platform for boxOpenMs, so the window system itself sends
    // what it sends when a box appears, and then dismisses it.
    enum class Box { Recorded, Modal, Shown };
    // Modal boxes nested deeper than this are recorded but not opened, so a storm of boxes ends a
    // test as a failure instead of in a stack overflow.
    static constexpr int stormDepth = 8;

    Box box = Box::Recorded;
    int boxOpenMs = 20;
    std::function<void()> whileOpen;
    int deepestBoxes = 0; // the most boxes that were open at once
    QStringList messages;
    int beeps = 0;
    int quits = 0;
    Integer ticks = 0;
    bool shift = false;
    bool alt = false;
    // Called for the print dialog; returns the printer context, or null for "cancelled".
    std::function<std::unique_ptr<Graphics>(const QString& setup, Integer width, Integer height)>
        printerDialog;

    // Called for the save dialog with its title, proposed name, filters and selected filter;
    // returns the choice, or nothing for "cancelled" (also when unset). The dialog is modal: it
    // first runs a nested event loop for saveDialogOpenMs (none at 0), delivering what is pending,
    // a running timer's ticks among it, as the desktop's dialog does while the user chooses.
    std::function<std::optional<SaveChoice>(const QString& title, const QString& suggested,
                                            const QStringList& filters, const QString& filter)>
        saveDialog;
    int saveDialogOpenMs = 0;
    int saveDialogs = 0;                         // how often the dialog was shown
    std::optional<ReplaceCheck> saveDialogCheck; // who was to ask before replacing, at the last one
    // The questions whether to replace files, and the answer each gets (Replace unless false).
    QStringList replaceQuestions;
    bool replaceAnswer = true;
    // The open dialog's and the text question's answers, nothing for "cancelled"; each is
    // answered after a nested event loop of saveDialogOpenMs, as the save dialog is.
    std::function<std::optional<QString>(const QString& title, const QStringList& filters)> openDialog;
    std::function<std::optional<QString>(const QString& label, const QString& suggested)> textDialog;

    // Progress shown by the program: every Advance first delivers what is pending, a running
    // timer's ticks among it, as the desktop's modal progress dialog does once it shows; the
    // user presses Cancel at the Advance numbered cancelProgressAt (counting from 1; never at 0).
    // atEachAdvance, where set, is posted at every Advance and so delivered with what is pending:
    // a test gives it a tick of the run, which a real timer delivers only when its period is up,
    // however fast the work between two Advances was.
    int cancelProgressAt = 0;
    std::function<void()> atEachAdvance;
    std::vector<std::int64_t> progressTotals;   // the total of each progress shown
    std::vector<std::int64_t> progressAdvances; // every Advance's done, in order
    // Messages shown while a progress still existed: on the desktop its dialog shows itself over
    // the box once its second is up, with Cancel for an operation that has ended.
    QStringList messagesOverProgress;
    int openProgress = 0;

    void Beep() override { ++beeps; }
    Integer Ticks() override { return ticks; }
    bool ShiftKey() override { return shift; }
    bool AltKey() override { return alt; }
    void Quit() override { ++quits; }
    std::unique_ptr<Graphics> ShowPrinterDialog(const std::string& setup, Integer width,
                                                Integer height) override
    {
        return printerDialog ? printerDialog(QString::fromStdString(setup), width, height) : nullptr;
    }

    std::optional<SaveChoice> AskSaveFile(const std::string& title, const std::string& suggested,
                                          const std::vector<std::string>& filters, const std::string& filter,
                                          ReplaceCheck check) override;
    bool AskToReplace(const std::string& question) override
    {
        replaceQuestions << QString::fromStdString(question);
        return replaceAnswer;
    }
    std::unique_ptr<Progress> ShowProgress(const std::string& label, std::int64_t total) override;
    std::optional<std::string> AskOpenFile(const std::string& title,
                                           const std::vector<std::string>& filters) override;
    std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                       const std::string& suggested) override;
    bool Post(std::function<void()> call) override { return PostToEventLoop(std::move(call)); }
    std::string Translate(const char* context, const char* source) override
    {
        return TranslateWithQt(context, source);
    }

protected:
    void ShowMsgBox(const std::string& text) override;

private:
    void runModal();
    void runDialogLoop() const;
    int m_openBoxes = 0;
};

// Installs a RecordingServices for the lifetime of this object and puts the previous one back.
class ScopedRecordingServices {
public:
    ScopedRecordingServices()
        : m_recorder(new RecordingServices),
          m_previous(InstallServices(std::unique_ptr<Services>(m_recorder)))
    {
    }
    ~ScopedRecordingServices() { InstallServices(std::move(m_previous)); }
    ScopedRecordingServices(const ScopedRecordingServices&) = delete;
    ScopedRecordingServices& operator=(const ScopedRecordingServices&) = delete;

    RecordingServices* operator->() const { return m_recorder; }
    RecordingServices& operator*() const { return *m_recorder; }

private:
    RecordingServices* m_recorder; // owned by the services registry while installed
    std::unique_ptr<Services> m_previous;
};

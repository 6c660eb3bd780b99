#pragma once

#include "graphics/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Graphics;

// What the user chose in a save dialog: the file's path and the filter that was selected.
struct SaveChoice {
    std::string path;
    std::string filter;
};

// Who asks before a file chosen in a save dialog is replaced: the dialog itself, or the caller,
// which writes more files than the one chosen and asks once about all it would replace.
enum class ReplaceCheck { Dialog, Caller };

// How far a long operation has come, as the user is shown it.
class Progress {
public:
    virtual ~Progress() = default;
    // Tells that done units of the whole are finished; false once the user has cancelled. Events
    // may be delivered meanwhile, timer ticks among them.
    virtual bool Advance(std::int64_t done) = 0;
};

// What the system takes from the desktop around it besides drawing. The application installs the
// real ones; a test installs recorders, so nothing blocks on a dialog and time and keys are the
// test's to set. Texts are UTF-8.
class Services {
public:
    virtual ~Services() = default;

    // Shows text in a modal message box and returns when the user dismisses it. A box never opens
    // inside another one or inside an event that holds messages (MessageHold): then the text
    // waits and a queued call shows it once the event has returned or the open box is dismissed.
    // A text that is open or waiting already is not repeated, so an event that the box's own
    // event loop delivers again cannot start a storm of boxes.
    void MsgBox(const std::string& text);
    virtual void Beep() = 0;
    // A counter that advances 60 times per second.
    virtual Integer Ticks() = 0;
    virtual bool ShiftKey() = 0;
    virtual bool AltKey() = 0;
    // Ends the application once control returns to the event loop. The system quits this way only
    // after a fatal error, so the desktop implementation ends with exit status 1.
    virtual void Quit() = 0;
    // Shows the print dialog for a printer set up from setup: the name of a printer, or the path
    // of a PDF file to print into when it ends in ".pdf"; empty for the default setup. Returns
    // the printer's drawing context, or null when the user cancelled. Its units are chosen so that
    // an area of width x height units fits the printable page with its aspect ratio kept; the page
    // is printed when the context is destroyed.
    virtual std::unique_ptr<Graphics> ShowPrinterDialog(const std::string& setup, Integer width,
                                                        Integer height) = 0;
    // Shows a modal save dialog titled title, offering filters (the first selected unless
    // filter names another) and proposing the name suggested; check says who asks before an
    // existing file is replaced. Returns the choice, or nothing when the user cancelled. The
    // dialog's event loop goes on delivering events, timer ticks among them, while it is open.
    virtual std::optional<SaveChoice> AskSaveFile(const std::string& title, const std::string& suggested,
                                                  const std::vector<std::string>& filters,
                                                  const std::string& filter, ReplaceCheck check) = 0;
    // Asks question, whether to replace the files it names, with Replace and Cancel; true for
    // Replace. Where there is no one to ask, nothing is replaced.
    virtual bool AskToReplace(const std::string& question)
    {
        (void)question;
        return false;
    }
    // Shows a modal open dialog titled title for an existing file matching filters; returns its
    // path, or nothing when the user cancelled (and where there is no one to ask).
    virtual std::optional<std::string> AskOpenFile(const std::string& title,
                                                   const std::vector<std::string>& filters)
    {
        (void)title;
        (void)filters;
        return std::nullopt;
    }
    // Shows the progress of an operation of total units, titled label, with Cancel, once it has
    // taken a second; modal over every window while it shows, so that nothing but timer ticks and
    // painting reaches the program meanwhile. Where there is no one to show it to, the operation
    // runs to its end.
    virtual std::unique_ptr<Progress> ShowProgress(const std::string& label, std::int64_t total);
    // Asks for one line of text with label, proposing suggested; nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                               const std::string& suggested)
    {
        (void)title;
        (void)label;
        (void)suggested;
        return std::nullopt;
    }

    // source (English, UTF-8) in the user's language, as the translations hold it under context;
    // source itself where they hold none, and where no language is installed.
    virtual std::string Translate(const char* context, const char* source)
    {
        (void)context;
        return source;
    }

    // Runs call once control returns to the event loop; false, and call dropped, when there is
    // no event loop to return to. Waiting messages are shown this way.
    virtual bool Post(std::function<void()> call) = 0;

    // --- The same, answered through a callback -------------------------------------------------
    // A platform that cannot block (a browser) shows its dialog or progress and calls back once
    // the user has answered, after the call has returned; by default the question is asked as
    // above, modally, and the callback runs before the call returns. A caller puts what follows
    // the answer into the callback, so that it runs alike on both. Each callback runs once.
    virtual void AskOpenFileThen(const std::string& title, const std::vector<std::string>& filters,
                                 const std::function<void(std::optional<std::string>)>& chosen);
    virtual void AskSaveFileThen(const std::string& title, const std::string& suggested,
                                 const std::vector<std::string>& filters, const std::string& filter,
                                 ReplaceCheck check,
                                 const std::function<void(std::optional<SaveChoice>)>& chosen);
    // Long work in parts with its progress: step() does the next part and answers the units done
    // so far of total, or nothing once the work is whole; then finished(true), or finished(false)
    // when the user cancelled (no further step runs). By default the parts run one after another
    // under ShowProgress; a browser runs a few between its frames, so that the page stays alive.
    virtual void RunInSteps(const std::string& label, std::int64_t total,
                            const std::function<std::optional<std::int64_t>()>& step,
                            const std::function<void(bool completed)>& finished);

protected:
    // Shows one box and returns when it is dismissed; MsgBox decides when.
    virtual void ShowMsgBox(const std::string& text) = 0;
};

// Holds the message boxes raised while it lives. Handlers of events that a modal box must not
// interrupt (a resize, a paint) hold them: the box's event loop would deliver further events of
// the same kind into the handler that is still running. Held texts wait (Defer) for a queued call
// after the event has returned; with Drop they are discarded, for a failure that merely repeats
// one already told (a window that stays too small while it is being resized).
class MessageHold {
public:
    enum Mode { Defer, Drop };
    explicit MessageHold(Mode mode = Defer);
    ~MessageHold();
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;

    // Whether a message was raised while this hold lived, held or dropped.
    bool Raised() const;

private:
    Mode m_mode;
    long long m_raisedBefore;
};

// The installed services. Before anything is installed these are HeadlessServices: the
// application installs the desktop's first thing in main().
Services& services();

// Installs s and returns the services it replaces.
std::unique_ptr<Services> InstallServices(std::unique_ptr<Services> s);

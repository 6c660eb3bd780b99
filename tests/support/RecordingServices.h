#pragma once

#include "gui/Services.h"

#include <QStringList>
#include <functional>

// Services for tests: message boxes are recorded instead of shown, the clock and the Shift and Alt
// keys are whatever the test sets, and the print dialog answers with what the test supplies.
class RecordingServices : public Services {
public:
    QStringList messages;
    int beeps = 0;
    int quits = 0;
    Integer ticks = 0;
    bool shift = false;
    bool alt = false;
    // Called for the print dialog; returns the printer context, or null for "cancelled".
    std::function<std::unique_ptr<Graphics>(const QString& setup, Integer width, Integer height)>
        printerDialog;

    void MsgBox(const QString& text) override { messages << text; }
    void Beep() override { ++beeps; }
    Integer Ticks() override { return ticks; }
    bool ShiftKey() override { return shift; }
    bool AltKey() override { return alt; }
    void Quit() override { ++quits; }
    std::unique_ptr<Graphics> ShowPrinterDialog(const QString& setup, Integer width,
                                                Integer height) override
    {
        return printerDialog ? printerDialog(setup, width, height) : nullptr;
    }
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

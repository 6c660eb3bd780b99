#include "gui/DesktopServices.h"

#include "gui/Graphics.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

DesktopServices::DesktopServices() { m_clock.start(); }

void DesktopServices::MsgBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillon"), text, QMessageBox::Ok);
    box.exec();
}

void DesktopServices::Beep() { QApplication::beep(); }

Integer DesktopServices::Ticks() { return m_clock.elapsed() * 60 / 1000; }

bool DesktopServices::ShiftKey()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool DesktopServices::AltKey()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

void DesktopServices::Quit()
{
    // Queued, so that a quit asked for before the event loop runs still ends it.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
}

std::unique_ptr<Graphics> DesktopServices::ShowPrinterDialog(const QString&, Integer, Integer)
{
    return nullptr;
}

#pragma once

// A serial port as the plant's screens use one: settings kept as plain members and
// applied when the port opens, the port named as the workstation's parameters name it
// ("COM2") or by its device path, what it receives handed to a packet splitter, and a
// notice whenever it connects or disconnects (the screens light an LED with it).
//
// Everything runs on the thread that owns the port (the user-interface thread): data
// and notices arrive through the event loop, never from another thread.

#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>

class QSerialPort;

namespace serial {

class TComDataPacket;

// The installation setting that maps the port names stored in the database to this
// machine's devices: "COM1=/dev/ttyS0;COM2=/dev/ttyUSB0".
inline constexpr const char* kPortsSetting = "ORBEX_PORTAS_SERIAIS";

// The device a port name stands for: a path ("/dev/ttyUSB0") as it is; a name mapped
// by the installation setting (compared without regard to case) to its device; any
// other "COMn" to /dev/ttyS(n-1), the kernel's name for the n-th serial port; anything
// else to the device of that name under /dev.
QString DevicePath(const QString& port);

// The port could not be opened or configured. The message names the port, its device
// and the system's reason.
class EComPort : public std::runtime_error {
public:
    explicit EComPort(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

enum class TStopBits { One, OneAndHalf, Two };
enum class TParity { None, Odd, Even, Mark, Space };
enum class TFlowControl { None, Hardware, Software };

// A child of its owner (a form), destroyed with it. Not copyable.
class TComPort : public QObject {
public:
    explicit TComPort(QObject* owner);
    ~TComPort() override;

    // Read when the port opens; changing them while it is open takes effect at the
    // next Open.
    QString Port = QStringLiteral("COM1");
    int BaudRate = 9600;
    int DataBits = 8;
    TStopBits StopBits = TStopBits::One;
    TParity Parity = TParity::None;
    TFlowControl FlowControl = TFlowControl::None;

    // Not owned. Receives everything the port reads while it is open.
    TComDataPacket* DataPacket = nullptr;
    // Runs with true when the port opens and with false when it closes, by Close or
    // because the device went away. Errors it raises when the event loop runs it go
    // to the exception edge (ui::Guard).
    std::function<void(bool connected)> OnConnectionChange;

    // Opens the port with the current settings; nothing when it is already open.
    // Throws EComPort, with the port left closed, when the device cannot be opened or
    // refuses a setting.
    void Open();
    // Closes the port and drops a packet begun but not ended; nothing when closed.
    void Close();
    bool Connected() const;
    // The device the port opened last (or will open): DevicePath(Port).
    QString Device() const;

private:
    void ReadAvailable();
    void DeviceLost();

    QSerialPort* port_;
};

}  // namespace serial

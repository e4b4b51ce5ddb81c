#include "platform/serial/ComPort.h"

#include <QRegularExpression>
#include <QSerialPort>

#include "platform/serial/ComDataPacket.h"
#include "platform/ui/Application.h"

namespace serial {

namespace {

QSerialPort::StopBits toQt(TStopBits bits)
{
    switch (bits) {
    case TStopBits::One: return QSerialPort::OneStop;
    case TStopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case TStopBits::Two: return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}

QSerialPort::Parity toQt(TParity parity)
{
    switch (parity) {
    case TParity::None: return QSerialPort::NoParity;
    case TParity::Odd: return QSerialPort::OddParity;
    case TParity::Even: return QSerialPort::EvenParity;
    case TParity::Mark: return QSerialPort::MarkParity;
    case TParity::Space: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl toQt(TFlowControl flow)
{
    switch (flow) {
    case TFlowControl::None: return QSerialPort::NoFlowControl;
    case TFlowControl::Hardware: return QSerialPort::HardwareControl;
    case TFlowControl::Software: return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

}  // namespace

QString DevicePath(const QString& port)
{
    const QString name = port.trimmed();
    if (name.startsWith(u'/'))
        return name;
    const QStringList mappings = qEnvironmentVariable(kPortsSetting).split(u';', Qt::SkipEmptyParts);
    for (const QString& mapping : mappings) {
        const qsizetype equals = mapping.indexOf(u'=');
        if (equals > 0 && mapping.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return mapping.mid(equals + 1).trimmed();
    }
    static const QRegularExpression comName(QStringLiteral("^COM([1-9][0-9]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = comName.match(name); match.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(match.captured(1).toInt() - 1);
    return QStringLiteral("/dev/") + name;
}

EComPort::EComPort(const QString& message) : std::runtime_error(message.toStdString()) {}

TComPort::TComPort(QObject* owner) : QObject(owner), port_(new QSerialPort(this))
{
    QObject::connect(port_, &QSerialPort::readyRead, this, [this] { ui::Guard([this] { ReadAvailable(); }); });
    // A device unplugged while open reports a resource error, a line hung up (the far
    // end of a pseudo-terminal gone) a read error that repeats for as long as the port
    // stays open. Either way the device is lost: the port is closed from the event
    // loop, after the serial port has finished signalling.
    QObject::connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
            QMetaObject::invokeMethod(this, [this] { ui::Guard([this] { DeviceLost(); }); }, Qt::QueuedConnection);
    });
}

TComPort::~TComPort()
{
    // The owner is going away: its handlers must not run any more.
    OnConnectionChange = nullptr;
    if (port_->isOpen())
        port_->close();
}

QString TComPort::Device() const
{
    return DevicePath(Port);
}

void TComPort::Open()
{
    if (port_->isOpen())
        return;
    const QString device = Device();
    port_->setPortName(device);
    port_->setBaudRate(BaudRate);
    port_->setDataBits(static_cast<QSerialPort::DataBits>(DataBits));
    port_->setStopBits(toQt(StopBits));
    port_->setParity(toQt(Parity));
    port_->setFlowControl(toQt(FlowControl));
    if (!port_->open(QIODevice::ReadWrite)) {
        const QString reason = port_->errorString();
        if (port_->isOpen())
            port_->close();
        port_->clearError();
        throw EComPort(QStringLiteral("Não foi possível abrir a porta %1 (%2): %3").arg(Port, device, reason));
    }
    if (DataPacket != nullptr)
        DataPacket->ResetBuffer();
    if (OnConnectionChange)
        OnConnectionChange(true);
}

void TComPort::Close()
{
    if (!port_->isOpen())
        return;
    port_->close();
    port_->clearError();
    if (DataPacket != nullptr)
        DataPacket->ResetBuffer();
    if (OnConnectionChange)
        OnConnectionChange(false);
}

bool TComPort::Connected() const
{
    return port_->isOpen();
}

void TComPort::ReadAvailable()
{
    const QByteArray data = port_->readAll();
    if (DataPacket != nullptr && !data.isEmpty())
        DataPacket->HandleData(data);
}

void TComPort::DeviceLost()
{
    // A close and a new open since the error was reported cleared it: the port that is
    // open now is not the one that was lost.
    const QSerialPort::SerialPortError error = port_->error();
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
        Close();
}

}  // namespace serial

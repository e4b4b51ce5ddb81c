#pragma once

// The packet splitter of a serial port: it gathers what the port receives and hands
// over every complete packet, the text between a start string and a stop string. A
// barcode reader ends each code with CR LF, so with an empty start string and CR LF as
// the stop string every code it reads is one packet.
//
// Pure: it knows no port. The port feeds it what it reads (TComPort::DataPacket), and
// tests feed it chunks by hand.

#include <QByteArray>
#include <QString>

#include <functional>

namespace serial {

class TComDataPacket {
public:
    // Empty: a packet starts with the first character after the previous one. Otherwise
    // whatever comes before the start string is dropped.
    QString StartString;
    // The packet ends before it; the stop string itself is not part of the packet.
    QString StopString = QStringLiteral("\r\n");
    // A packet still open after this many characters is dropped, so that a device that
    // never sends its stop string cannot grow the buffer without end.
    int MaxBufferSize = 1024;

    // Receives each packet without the blanks and control characters around it (readers
    // pad their codes); a packet that is empty after that is not delivered. An exception
    // it raises reaches the caller of HandleData; the packets after it stay buffered.
    std::function<void(const QString& packet)> OnPacket;

    // Takes what the port received (one byte per character, as serial devices send
    // text) and delivers every packet it completes, in order.
    void HandleData(const QByteArray& data);
    // Forgets a packet begun but not ended (the port was closed).
    void ResetBuffer();
    // What has been received and not delivered yet.
    QString Buffer() const { return buffer_; }

private:
    QString buffer_;
    bool inPacket_ = false;
};

}  // namespace serial

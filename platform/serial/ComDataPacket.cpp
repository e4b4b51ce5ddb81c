/*
 * Received bytes gather in a buffer, from which a loop cuts every complete packet; an unfinished
 * one waits there for the next call.
 */
#include "platform/serial/ComDataPacket.h"

namespace serial {

namespace {

QString packetTrimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

void TComDataPacket::HandleData(const QByteArray& data)
{
    buffer_ += QString::fromLatin1(data);
    for (;;) {
        if (!inPacket_) {
            if (!StartString.isEmpty()) {
                const qsizetype start = buffer_.indexOf(StartString);
                if (start < 0) {
                    // Keep what could be the beginning of a start string split across reads.
                    buffer_ = buffer_.right(StartString.size() - 1);
                    return;
                }
                buffer_.remove(0, start + StartString.size());
            }
            inPacket_ = true;
        }
        const qsizetype stop = StopString.isEmpty() ? buffer_.size() : buffer_.indexOf(StopString);
        // With an empty stop string all that is buffered forms one packet, and the loop ends once
        // nothing is left.
        if (stop < 0 || (StopString.isEmpty() && buffer_.isEmpty())) {
            if (buffer_.size() > MaxBufferSize)
                ResetBuffer();
            return;
        }
        const QString packet = packetTrimmed(buffer_.left(stop));
        // Buffer and state are updated before the handler runs, so an exception from it cannot
        // deliver the packet twice. From "12\r\n34", "34" is already all that remains when "12" is
        // delivered.
        buffer_.remove(0, stop + StopString.size());
        inPacket_ = false;
        if (!packet.isEmpty() && OnPacket)
            OnPacket(packet);
    }
}

void TComDataPacket::ResetBuffer()
{
    buffer_.clear();
    inPacket_ = false;
}

}  // namespace serial

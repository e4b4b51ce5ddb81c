/*
 * Feeds byte chunks to a packet splitter and checks which texts reach its OnPacket callback and
 * what stays in its buffer. The table test gives every case a new splitter, while later tests call
 * one splitter repeatedly, so bytes held over from one call show up in the next.
 */
#include "platform/serial/ComDataPacket.h"

#include <gtest/gtest.h>

#include <vector>

#include <QStringList>

#include "tests/frame/PrintQt.h"

namespace {

struct Case {
    const char* name;
    std::vector<QByteArray> chunks;
    QStringList packets;
    const char* buffer;  // what is left undelivered
};

QStringList feed(serial::TComDataPacket& splitter, const std::vector<QByteArray>& chunks)
{
    QStringList packets;
    // The callback refers to this call's local list and stays installed after the return, so the
    // splitter must get more data through feed, or after OnPacket is set again.
    splitter.OnPacket = [&packets](const QString& packet) { packets << packet; };
    for (const QByteArray& chunk : chunks)
        splitter.HandleData(chunk);
    return packets;
}

TEST(ComDataPacket, ReaderLinesEndingInCrLf)
{
    const Case cases[] = {
        {"one code", {"7891000100103\r\n"}, {"7891000100103"}, ""},
        {"no line end: nothing yet", {"7891"}, {}, "7891"},
        {"line end split across reads", {"78", "91\r", "\n"}, {"7891"}, ""},
        {"two codes in one read", {"12\r\n34\r\n5"}, {"12", "34"}, "5"},
        {"blanks and control characters around are trimmed", {"  \t0019\x02 \r\n"}, {"0019"}, ""},
        {"blanks inside are kept", {"00 19\r\n"}, {"00 19"}, ""},
        {"a bare line end delivers nothing", {"\r\n", "  \r\n"}, {}, ""},
        {"CR alone does not end a packet", {"12\r34\r\n"}, {"12\r34"}, ""},
        {"accented bytes read one per character", {"C\xd3" "D\r\n"}, {QString::fromUtf8("CÓD")}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serial::TComDataPacket splitter;
        EXPECT_EQ(feed(splitter, c.chunks), c.packets);
        EXPECT_EQ(splitter.Buffer(), QString::fromLatin1(c.buffer));
    }
}

TEST(ComDataPacket, StartStringAndBufferLimit)
{
    serial::TComDataPacket framed;
    framed.StartString = QStringLiteral("\x02");
    // Text outside a start string and line end is dropped, even the "more noise" that has its own
    // CR LF. The literal is split after \x02 because the hex escape would otherwise take the
    // digits too.
    EXPECT_EQ(feed(framed, {"noise\x02" "12", "3\r\nmore noise\r\n\x02" "45\r\n"}), QStringList({"123", "45"}));

    serial::TComDataPacket small;
    small.MaxBufferSize = 8;
    // Nine characters exceed the limit of 8 and are dropped, so "ab" comes alone; exactly eight
    // are kept until their line end.
    EXPECT_EQ(feed(small, {"123456789", "ab\r\n"}), QStringList({"ab"}));
    EXPECT_EQ(feed(small, {"12345678", "\r\n"}), QStringList({"12345678"}));

    serial::TComDataPacket reset;
    EXPECT_EQ(feed(reset, {"half"}), QStringList());
    reset.ResetBuffer();
    EXPECT_EQ(feed(reset, {"code\r\n"}), QStringList({"code"}));
}

TEST(ComDataPacket, AHandlerThatFailsLeavesTheRestBuffered)
{
    serial::TComDataPacket splitter;
    QStringList packets;
    splitter.OnPacket = [&packets](const QString& packet) {
        packets << packet;
        if (packet == QStringLiteral("a"))
            throw std::runtime_error("refused");
    };
    EXPECT_THROW(splitter.HandleData("a\r\nb\r\n"), std::runtime_error);
    EXPECT_EQ(packets, QStringList({"a"}));
    // "b" was left behind by the throw and goes out before "c".
    splitter.HandleData("c\r\n");
    EXPECT_EQ(packets, QStringList({"a", "b", "c"}));
}

}  // namespace

// A serial port opened on the slave side of a pseudo-terminal pair that each test
// creates; the test plays the reader by writing to the master side. Waiting is bounded
// and sleeps nowhere: the event loop runs until the condition holds or the limit passes.

#include "platform/serial/ComPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include "platform/serial/ComDataPacket.h"
#include "tests/frame/PrintQt.h"

namespace {

// Returns true as soon as the condition holds and false once five seconds have passed. The
// condition is tested before the limit, so one that already holds succeeds without processing an
// event.
bool waitUntil(const std::function<bool()>& condition)
{
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(5000);
    while (!condition()) {
        if (!limit.isActive())
            return false;
        // WaitForMoreEvents blocks until something happens. The timeout of the limit timer is
        // itself an event, so a port that stays silent still wakes the loop and ends the wait.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        char name[256] = {};
        // On failure path_ stays empty, which is what the tests' first assertion on SlavePath
        // looks for.
        if (openpty(&master_, &slave_, name, nullptr, nullptr) == 0)
            path_ = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal()
    {
        CloseMaster();
        if (slave_ >= 0)
            ::close(slave_);
    }
    // A copy would close the same two descriptors a second time.
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    QString SlavePath() const { return path_; }
    bool Write(const QByteArray& data) const
    {
        // A short write counts as a failure just like -1, so a test does not go on to wait for
        // bytes that were not sent.
        return ::write(master_, data.constData(), std::size_t(data.size())) == data.size();
    }
    // The reader goes away. The test's own slave descriptor goes too, or the line
    // would stay up for it.
    void Hangup()
    {
        CloseMaster();
        if (slave_ >= 0)
            ::close(slave_);
        // Marks the descriptor as closed, or the destructor would close the number again when it
        // may already belong to another file.
        slave_ = -1;
    }

private:
    void CloseMaster()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

// A port wired to a packet splitter, with lists of what both report. The callbacks capture this,
// so the object has to stay where it was built; its QObject member already rules out copying.
struct Reader {
    QObject owner;
    serial::TComPort* port = new serial::TComPort(&owner);
    serial::TComDataPacket packet;
    QStringList packets;
    std::vector<bool> notices;
    bool offTheMainThread = false;

    explicit Reader(const QString& device)
    {
        // The reader's settings as the payment screens design them.
        port->Port = device;
        port->BaudRate = 9600;
        port->DataBits = 8;
        port->StopBits = serial::TStopBits::One;
        port->Parity = serial::TParity::None;
        port->FlowControl = serial::TFlowControl::Hardware;
        port->DataPacket = &packet;
        port->OnConnectionChange = [this](bool connected) { notices.push_back(connected); };
        packet.OnPacket = [this](const QString& text) {
            packets << text;
            // Once set the flag stays set: a later packet on the right thread does not hide an
            // earlier one on the wrong thread.
            offTheMainThread = offTheMainThread || QThread::currentThread() != QCoreApplication::instance()->thread();
        };
    }
};

TEST(ComPort, ACodeEndingInCrLfArrivesOnceOnTheEventLoop)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.SlavePath().isEmpty());
    Reader reader(pty.SlavePath());
    ASSERT_NO_THROW(reader.port->Open());
    EXPECT_TRUE(reader.port->Connected());
    EXPECT_EQ(reader.notices, std::vector<bool>({true}));
    EXPECT_EQ(reader.port->Device(), pty.SlavePath());

    // The blanks around the code are trimmed on the way, so the packet expected below is the
    // digits alone.
    ASSERT_TRUE(pty.Write("  00193373700000001000500940144816060680935031 \r\n"));
    ASSERT_TRUE(waitUntil([&] { return !reader.packets.isEmpty(); }));
    // A second code read afterwards comes alone: the first was delivered once.
    ASSERT_TRUE(pty.Write("836\r\n"));
    ASSERT_TRUE(waitUntil([&] { return reader.packets.size() >= 2; }));
    EXPECT_EQ(reader.packets, QStringList({"00193373700000001000500940144816060680935031", "836"}));
    EXPECT_FALSE(reader.offTheMainThread);

    reader.port->Close();
    EXPECT_FALSE(reader.port->Connected());
    EXPECT_EQ(reader.notices, std::vector<bool>({true, false}));
}

TEST(ComPort, NothingArrivesUntilTheLineEnds)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.SlavePath().isEmpty());
    Reader reader(pty.SlavePath());
    ASSERT_NO_THROW(reader.port->Open());

    ASSERT_TRUE(pty.Write("7891"));
    // Waiting for the buffer proves that the bytes have arrived, so an empty packet list means
    // they are held back and not merely late.
    ASSERT_TRUE(waitUntil([&] { return reader.packet.Buffer() == QStringLiteral("7891"); }));
    EXPECT_TRUE(reader.packets.isEmpty());
    ASSERT_TRUE(pty.Write("000\r"));
    // The CR is kept in the buffer, which now reads "7891000\r"; the LF completes the pair and
    // releases "7891000".
    ASSERT_TRUE(waitUntil([&] { return reader.packet.Buffer().endsWith(u'\r'); }));
    EXPECT_TRUE(reader.packets.isEmpty());
    ASSERT_TRUE(pty.Write("\n"));
    ASSERT_TRUE(waitUntil([&] { return !reader.packets.isEmpty(); }));
    EXPECT_EQ(reader.packets, QStringList({"7891000"}));

    // Closing drops a code begun but not ended: reopening does not complete it.
    ASSERT_TRUE(pty.Write("12"));
    ASSERT_TRUE(waitUntil([&] { return reader.packet.Buffer() == QStringLiteral("12"); }));
    reader.port->Close();
    EXPECT_EQ(reader.packet.Buffer(), QString());
}

TEST(ComPort, APortThatCannotBeOpenedFailsOnce)
{
    Reader reader(QStringLiteral("/dev/orbex-sem-leitor"));
    int failures = 0;
    QString message;
    // Counts the exception by hand because its message is checked as well; had Open not thrown,
    // failures would stay 0.
    try {
        reader.port->Open();
    } catch (const serial::EComPort& e) {
        ++failures;
        message = e.Message();
    }
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(message.contains(QStringLiteral("/dev/orbex-sem-leitor"))) << message.toStdString();
    EXPECT_FALSE(reader.port->Connected());
    // Nothing more comes afterwards through the event loop.
    QCoreApplication::processEvents();
    // A failed opening reports neither a connection nor a disconnection.
    EXPECT_TRUE(reader.notices.empty());
    EXPECT_TRUE(reader.packets.isEmpty());

    // Another attempt fails again, by itself.
    EXPECT_THROW(reader.port->Open(), serial::EComPort);
    EXPECT_TRUE(reader.notices.empty());
}

TEST(ComPort, AReaderThatGoesAwayClosesThePort)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.SlavePath().isEmpty());
    Reader reader(pty.SlavePath());
    ASSERT_NO_THROW(reader.port->Open());
    pty.Hangup();
    // Nobody calls Close here: the port finds the lost line through the event loop and sends the
    // same false notice as a normal closing.
    ASSERT_TRUE(waitUntil([&] { return !reader.port->Connected(); }));
    EXPECT_EQ(reader.notices, std::vector<bool>({true, false}));
}

TEST(ComPort, StoredPortNamesMapToDevices)
{
    struct Case {
        const char* name;
        const char* setting;  // nullptr: unset
        const char* port;
        const char* device;
    };
    // An unmapped COM number n becomes ttyS(n-1), so COM10 gives ttyS9. COM0 would give -1, so it
    // is treated as a plain name under /dev.
    const Case cases[] = {
        {"a path as it is", "COM2=/dev/ttyUSB0", "/dev/pts/7", "/dev/pts/7"},
        {"mapped by the setting", "COM1=/dev/ttyS4;COM2=/dev/ttyUSB0", "COM2", "/dev/ttyUSB0"},
        {"mapping ignores case and blanks", " com2 = /dev/ttyACM0 ", "Com2", "/dev/ttyACM0"},
        {"an unmapped COM port is the kernel's serial port", "COM2=/dev/ttyUSB0", "COM1", "/dev/ttyS0"},
        {"no setting", nullptr, "COM3", "/dev/ttyS2"},
        {"COM10", nullptr, "COM10", "/dev/ttyS9"},
        {"another name lives under /dev", nullptr, "ttyUSB1", "/dev/ttyUSB1"},
        {"COM0 is no COM port", nullptr, "COM0", "/dev/COM0"},
    };
    // A null result means the variable was unset and an empty one that it was set to nothing; the
    // restore at the end relies on that difference.
    const QByteArray saved = qgetenv(serial::kPortsSetting);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setting == nullptr)
            qunsetenv(serial::kPortsSetting);
        else
            qputenv(serial::kPortsSetting, c.setting);
        EXPECT_EQ(serial::DevicePath(QString::fromLatin1(c.port)), QString::fromLatin1(c.device));
    }
    if (saved.isNull())
        qunsetenv(serial::kPortsSetting);
    else
        qputenv(serial::kPortsSetting, saved);
}

TEST(ComPort, ASettingMappedPortOpensItsDevice)
{
    PseudoTerminal pty;
    ASSERT_FALSE(pty.SlavePath().isEmpty());
    qputenv(serial::kPortsSetting, ("COM2=" + pty.SlavePath()).toLocal8Bit());
    Reader reader(QStringLiteral("COM2"));
    // Not an ASSERT, which would leave the function on failure before the variable is unset and
    // let the mapping reach later tests.
    EXPECT_NO_THROW(reader.port->Open());
    qunsetenv(serial::kPortsSetting);
    // The setting is already gone: the name was resolved at opening, and data keeps coming from
    // the device opened then.
    ASSERT_TRUE(pty.Write("42\r\n"));
    ASSERT_TRUE(waitUntil([&] { return !reader.packets.isEmpty(); }));
    EXPECT_EQ(reader.packets, QStringList({"42"}));
}

}  // namespace

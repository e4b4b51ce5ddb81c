// The workstation's serial reader: how the workstation's row of parameters sets the
// port, and the dialog that sets it by hand. No database and no device: the port is
// only configured, never opened.

#include <QApplication>
#include <QVariantMap>

#include <gmock/gmock.h>

#include "src/forms/U_ConfiguraLeitor.h"

// Runs a table of parameter rows through AplicaParametrosLeitor and compares the port's settings.
// The table pins two ways of treating an unknown value: speed, data bits and flow control keep
// what the port had, while stop bits fall to two and parity to space.
TEST(LeitorCodBar, ParametrosDaEstacaoNaPorta)
{
    struct Caso {
        const char* nome;
        QVariantMap linha;
        int baud;
        int dados;
        serial::TStopBits parada;
        serial::TParity paridade;
        serial::TFlowControl fluxo;
    };
    // Builds one row with every column as text. The port name is the same in all cases. Parity is
    // read as UTF-8 because one of its values, Ímpar, has an accented letter; the other texts are
    // plain ASCII.
    auto linha = [](const char* baud, const char* dados, const char* parada, const char* paridade, const char* fluxo) {
        return QVariantMap{{QStringLiteral("PORTA_LEITOR"), QStringLiteral("COM3")},
                           {QStringLiteral("BITS_SEGUNDOS_LEITOR"), QString::fromLatin1(baud)},
                           {QStringLiteral("BITS_DADOS_LEITOR"), QString::fromLatin1(dados)},
                           {QStringLiteral("BITS_PARADA_LEITOR"), QString::fromLatin1(parada)},
                           {QStringLiteral("PARIDADE_LEITOR"), QString::fromUtf8(paridade)},
                           {QStringLiteral("CONTROLE_FLUXO_LEITOR"), QString::fromLatin1(fluxo)}};
    };
    using serial::TFlowControl;
    using serial::TParity;
    using serial::TStopBits;
    // The port starts as the payment-modality editor builds it: 9600, 8, one stop bit, no parity, hardware flow.
    const Caso casos[] = {
        {"todos aceitos", linha("19200", "7", "1", "Par", "Software"), 19200, 7, TStopBits::One, TParity::Even, TFlowControl::Software},
        {"115200 e fluxo estranho mantêm", linha("115200", "8", "1.5", "Ímpar", "XON"), 9600, 8, TStopBits::OneAndHalf, TParity::Odd,
         TFlowControl::Hardware},
        {"paridade estranha é espaço, parada 2", linha("2400", "5", "2", "Nada", "Nenhum"), 2400, 5, TStopBits::Two, TParity::Space,
         TFlowControl::None},
        {"dados 9 mantém, marca, parada vazia", linha("38400", "9", "", "Marca", "Hardware"), 38400, 8, TStopBits::Two, TParity::Mark,
         TFlowControl::Hardware},
        {"nenhum", linha("4800", "6", "1", "Nenhum", "Nenhum"), 4800, 6, TStopBits::One, TParity::None, TFlowControl::None},
        {"parada 1.2 é duas, 14400", linha("14400", "8", "1.2", "Par", "Nenhum"), 14400, 8, TStopBits::Two, TParity::Even, TFlowControl::None},
        {"parada 1,5 com vírgula", linha("9600", "7", "1,5", "Par", "Nenhum"), 9600, 7, TStopBits::OneAndHalf, TParity::Even, TFlowControl::None},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new port for each case, because rejected values keep the previous setting. With one
        // port shared by all, the case with 9 data bits would find the 5 left by the case before
        // it, not the expected 8.
        serial::TComPort porta(nullptr);
        porta.BaudRate = 9600;
        porta.DataBits = 8;
        porta.FlowControl = TFlowControl::Hardware;
        // For example, with speed 115200 and flow XON the port stays at 9600 and Hardware, while
        // 1.5 and Ímpar from the same row are still applied: one rejected value does not block the
        // others.
        forms::AplicaParametrosLeitor(c.linha, porta);
        EXPECT_EQ(porta.Port, QStringLiteral("COM3"));
        EXPECT_EQ(porta.BaudRate, c.baud);
        EXPECT_EQ(porta.DataBits, c.dados);
        EXPECT_EQ(porta.StopBits, c.parada);
        EXPECT_EQ(porta.Parity, c.paridade);
        EXPECT_EQ(porta.FlowControl, c.fluxo);
    }
}

// Follows one dialog through both buttons: the constructor copies the port into the fields, cancel
// leaves the port alone, and OK writes the fields back. The same object takes both clicks, so what
// was entered has to survive the cancel.
TEST(LeitorCodBar, DialogoGravaNaPortaSoNoOK)
{
    serial::TComPort porta(nullptr);
    porta.Port = QStringLiteral("COM2");
    porta.BaudRate = 2400;
    porta.DataBits = 7;
    {
        TF_ConfiguraLeitor dialogo(porta);
        EXPECT_EQ(dialogo.Porta->Text(), QStringLiteral("COM2"));
        EXPECT_EQ(dialogo.Velocidade->Text(), QStringLiteral("2400"));
        EXPECT_EQ(dialogo.Dados->Text(), QStringLiteral("7"));
        // The surrounding spaces are deliberate: the name is expected on the port without them.
        dialogo.Porta->SetText(QStringLiteral(" /dev/ttyUSB0 "));
        // The choices are made by position, so the test also fixes the order of the lists: index 2
        // has to mean 9600 here, two stop bits and even parity in the next two. An item inserted
        // ahead of them would break it.
        dialogo.Velocidade->SetItemIndex(2);
        dialogo.Parada->SetItemIndex(2);
        dialogo.Paridade->SetItemIndex(2);
        // Cancelled: the port keeps what it had.
        dialogo.B_Cancela->Click();
        EXPECT_EQ(porta.Port, QStringLiteral("COM2"));
        EXPECT_EQ(porta.BaudRate, 2400);
        dialogo.B_OK->Click();
    }
    EXPECT_EQ(porta.Port, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(porta.BaudRate, 9600);
    // Never edited in the dialog, so OK must write back the 7 that was loaded and not a default.
    EXPECT_EQ(porta.DataBits, 7);
    EXPECT_EQ(porta.StopBits, serial::TStopBits::Two);
    EXPECT_EQ(porta.Parity, serial::TParity::Even);
}

// The program has its own main because the dialog is a widget and needs a QApplication before the
// tests run. InitGoogleMock also initialises GoogleTest and takes its flags out of the arguments.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

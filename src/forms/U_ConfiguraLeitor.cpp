/*
 * Sets the serial port of a code reader in two ways: from the workstation's database row, or from
 * a dialog filled in by hand. On the first path ConfiguraLeitorEstacao runs the query,
 * LinhaParametrosLeitor copies the row into a map, and AplicaParametrosLeitor turns the stored
 * texts into port settings before the port is opened. On the second path TF_ConfiguraLeitor shows
 * the port's present settings and Aplica writes the choices back, without closing or opening the
 * port. Both paths change the caller's port object directly.
 */
#include "src/forms/U_ConfiguraLeitor.h"

#include "platform/data/DataSet.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"

namespace forms {

// The names double as the map's keys: a column dropped from this list reaches
// AplicaParametrosLeitor as an empty value, which leaves some settings unchanged but turns stop
// bits into two and parity into space. The list is built on the first call and shared afterwards.
const QStringList& ColunasParametrosLeitor() {
    static const QStringList colunas = {QStringLiteral("PORTA_LEITOR"),       QStringLiteral("BITS_SEGUNDOS_LEITOR"),
                                        QStringLiteral("BITS_DADOS_LEITOR"),  QStringLiteral("BITS_PARADA_LEITOR"),
                                        QStringLiteral("PARIDADE_LEITOR"),    QStringLiteral("CONTROLE_FLUXO_LEITOR")};
    return colunas;
}

// Copies the values out, so the map stays usable after the dataset moves or closes.
QVariantMap LinhaParametrosLeitor(const db::DataSet& parametros) {
    QVariantMap linha;
    for (const QString& coluna : ColunasParametrosLeitor()) linha[coluna] = parametros.FieldByName(coluna).Value();
    return linha;
}

// Each value is read as text first, so a column stored as a number and one stored as text go
// through the same conversion. The name of the port is taken without trimming and without a check.
void AplicaParametrosLeitor(const QVariantMap& linha, serial::TComPort& porta) {
    porta.Port = linha.value(QStringLiteral("PORTA_LEITOR")).toString();
    // Each conversion below overwrites ok, so it has to be tested before the next one runs.
    bool ok = false;
    const int baud = linha.value(QStringLiteral("BITS_SEGUNDOS_LEITOR")).toString().toInt(&ok);
    // "9600" is applied; "57600" or an empty text leaves the present speed in place.
    if (ok && (baud == 2400 || baud == 4800 || baud == 9600 || baud == 14400 || baud == 19200 || baud == 38400))
        porta.BaudRate = baud;
    const int dados = linha.value(QStringLiteral("BITS_DADOS_LEITOR")).toString().toInt(&ok);
    if (ok && dados >= 5 && dados <= 8) porta.DataBits = dados;
    const double parada =
        linha.value(QStringLiteral("BITS_PARADA_LEITOR")).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    porta.StopBits = ok && parada == 1     ? serial::TStopBits::One
                     : ok && parada == 1.5 ? serial::TStopBits::OneAndHalf
                                           : serial::TStopBits::Two;
    // The texts are matched exactly, case and accent included, so "par" falls through to space
    // just as an empty text does. The accented word is decoded from UTF-8 because a Latin-1
    // literal would see its first letter as two characters.
    const QString paridade = linha.value(QStringLiteral("PARIDADE_LEITOR")).toString();
    porta.Parity = paridade == QLatin1String("Nenhum")         ? serial::TParity::None
                   : paridade == QLatin1String("Par")          ? serial::TParity::Even
                   : paridade == QString::fromUtf8("Ímpar")    ? serial::TParity::Odd
                   : paridade == QLatin1String("Marca")        ? serial::TParity::Mark
                                                               : serial::TParity::Space;
    // There is no final else: an unknown text keeps the port's flow control.
    const QString fluxo = linha.value(QStringLiteral("CONTROLE_FLUXO_LEITOR")).toString();
    if (fluxo == QLatin1String("Nenhum"))
        porta.FlowControl = serial::TFlowControl::None;
    else if (fluxo == QLatin1String("Hardware"))
        porta.FlowControl = serial::TFlowControl::Hardware;
    else if (fluxo == QLatin1String("Software"))
        porta.FlowControl = serial::TFlowControl::Software;
}

// The filter `usa` is called with the query open on its row and before the port is touched. The
// query stays open on return, so the caller can go on reading other columns of the row.
void ConfiguraLeitorEstacao(db::Query& parametros, serial::TComPort& porta, serial::TComDataPacket& pacote, const QString& inicio,
                            const QString& fim, const std::function<bool(const db::DataSet&)>& usa) {
    try {
        parametros.Close();
        parametros.SQL = {QStringLiteral("SELECT * FROM ORBEX_PCP.PARAMETRO_BALANCA"),
                          QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa AND ESTACAO = :estacao")};
        parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        parametros.ParamByName(QStringLiteral("estacao")).SetAsString(NomeComputador().toUpper());
        parametros.Open();
        // Leaving here shows no message and does not close a port that was already open.
        if (parametros.IsEmpty() || (usa && !usa(parametros))) return;
        // Closed before the first setting changes and opened after the last, so no data is read
        // under a mix of old and new settings or with the previous packet marks.
        porta.Close();
        AplicaParametrosLeitor(LinhaParametrosLeitor(parametros), porta);
        pacote.StartString = inicio;
        pacote.StopString = fim;
        porta.Open();
    } catch (const db::EConnectionLost&) {
        // This handler has to stand before the general one, which would otherwise report a lost
        // database connection as a problem with the reader's settings.
        throw;
    } catch (const std::exception&) {
        // The failure ends here: the caller gets neither an exception nor a result, and has to
        // look at the port to know whether it opened.
        ui::MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
                                      "parâmetros ou no botão \"Leitor\" desta Tela!"),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

}  // namespace forms

// The controls take the port's settings once, at construction; later changes to the port do not
// show in an open dialog.
TF_ConfiguraLeitor::TF_ConfiguraLeitor(serial::TComPort& porta)
    : ui::TForm(nullptr, QStringLiteral("F_ConfiguraLeitor")), porta_(porta) {
    SetCaption(QStringLiteral("Leitor CodBar"));
    SetClientSize(300, 230);
    auto linha = [this](const QString& rotulo, int top) {
        auto* l = new ui::TLabel(this, {});
        l->SetBounds(12, top + 4, 0, 13);
        l->SetCaption(rotulo);
    };
    linha(QStringLiteral("Porta"), 12);
    Porta = new ui::TEdit(this, QStringLiteral("Porta"));
    Porta->SetBounds(130, 12, 150, 21);
    Porta->SetText(porta.Port);
    auto combo = [this, &linha](const QString& nome, const QString& rotulo, int top, const QStringList& itens, int indice) {
        linha(rotulo, top);
        auto* c = new ui::TComboBox(this, nome);
        c->SetBounds(130, top, 150, 21);
        c->SetStyle(ui::csDropDownList);
        c->SetItems(itens);
        c->SetItemIndex(indice);
        return c;
    };
    const QStringList taxas = {"2400", "4800", "9600", "14400", "19200", "38400"};
    // A speed outside the list gives index -1: the box shows no choice, and Aplica then keeps the
    // port's speed.
    Velocidade = combo(QStringLiteral("Velocidade"), QStringLiteral("Bits por segundo"), 40, taxas,
                       int(taxas.indexOf(QString::number(porta.BaudRate))));
    // The list starts at 5 bits, so the index is the count less 5: 8 bits selects index 3, and
    // Aplica adds the 5 back.
    Dados = combo(QStringLiteral("Dados"), QStringLiteral("Bits de dados"), 68, {"5", "6", "7", "8"}, porta.DataBits - 5);
    // The index is cast to and from TStopBits, so the items must stand in the order of its values.
    Parada = combo(QStringLiteral("Parada"), QStringLiteral("Bits de parada"), 96, {"1", "1,5", "2"}, int(porta.StopBits));
    // The same holds for TParity and, below, TFlowControl: reordering or translating items is
    // harmless to the cast only while each position keeps its meaning.
    Paridade = combo(QStringLiteral("Paridade"), QStringLiteral("Paridade"), 124,
                     {QStringLiteral("Nenhum"), QString::fromUtf8("Ímpar"), QStringLiteral("Par"), QStringLiteral("Marca"),
                      QStringLiteral("Espaço")},
                     int(porta.Parity));
    Fluxo = combo(QStringLiteral("Fluxo"), QStringLiteral("Controle de fluxo"), 152,
                  {QStringLiteral("Nenhum"), QStringLiteral("Hardware"), QStringLiteral("Software")}, int(porta.FlowControl));
    B_OK = new ui::TButton(this, QStringLiteral("B_OK"));
    B_OK->SetBounds(120, 190, 75, 25);
    B_OK->SetCaption(QStringLiteral("&OK"));
    // The port is written before the dialog ends, so the caller finds the new settings as soon as
    // the modal call returns. Cancel carries just a modal result and leaves the port untouched.
    B_OK->OnClick = [this](ui::TObject*) {
        Aplica();
        SetModalResult(ui::mrOk);
    };
    B_Cancela = new ui::TButton(this, QStringLiteral("B_Cancela"));
    B_Cancela->SetBounds(205, 190, 75, 25);
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));
    B_Cancela->SetModalResult(ui::mrCancel);
}

// An index of -1 means that nothing is selected and keeps that setting. The port name has no such
// test: an empty box stores an empty name.
void TF_ConfiguraLeitor::Aplica() {
    porta_.Port = Porta->Text().trimmed();
    if (Velocidade->ItemIndex() >= 0) porta_.BaudRate = Velocidade->Items().at(Velocidade->ItemIndex()).toInt();
    if (Dados->ItemIndex() >= 0) porta_.DataBits = Dados->ItemIndex() + 5;
    if (Parada->ItemIndex() >= 0) porta_.StopBits = serial::TStopBits(Parada->ItemIndex());
    if (Paridade->ItemIndex() >= 0) porta_.Parity = serial::TParity(Paridade->ItemIndex());
    if (Fluxo->ItemIndex() >= 0) porta_.FlowControl = serial::TFlowControl(Fluxo->ItemIndex());
}

/*
 * Edits one cheque of a receipt, with the controls bound to the table that the caller hands to
 * NovoRegistro or AlteraRegistro. On showing, a new cheque takes its client and commitment from
 * the staged titles, the one-cheque rule is applied, and the controls are set for a workstation
 * with or without a cheque reader. A line from the serial port and a line typed into the barcode
 * field both end in TomaLeitura, which splits it into bank, branch, account and cheque number.
 * Searches write a code into the record and then call the field's exit handler, which looks up the
 * description. The editor shares the `operacao` flag and the add button with the receipt dialog,
 * and the staged rows and cheque count with the write-off screen.
 */
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <QApplication>
#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/U_ConfiguraLeitor.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"

TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

namespace {

// Shared by the exit handlers of both due dates, so that they refuse a past date with the same
// words.
const QString kVencimentoPassado = QStringLiteral("Data de vencimento não pode ser menor que a data atual!");

// The reader's packet: STX "<" ... ":" ETX around the magnetic line.
const QString kInicioPacoteCheque = QString(QChar(2)) + QLatin1Char('<');
const QString kFimPacoteCheque = QLatin1Char(':') + QString(QChar(3));
// A reader that types, or the user, writes the magnetic line with its separators: the
// field takes them, and keeps only the 30 digits once the line is cleaned.
constexpr int kLarguraLinhaDigitada = 40;

ui::TLabel* chRotulo(QWidget* pai, const QString& nome, const QString& caption, int left, int top) {
    return forms::CriaRotulo(pai, nome, caption, left, top);
}

}  // namespace

// Cuts the cleaned line by fixed positions counted from 0. For the digits
// 012345678901234567890123456789 the bank is 012, the branch 3456, the cheque 123456 and the
// account 345678. The digits between these pieces stay only in codigoBarra. A line that is too
// short gives shorter or empty pieces and no error, so the length has to be checked elsewhere, as
// DBEdit4Exit does.
LeituraCheque CamposLeituraCheque(const QString& lida) {
    LeituraCheque campos;
    campos.codigoBarra = LimpaLeituraCheque(lida);
    campos.banco = campos.codigoBarra.mid(0, 3);
    campos.agencia = campos.codigoBarra.mid(3, 4);
    campos.cheque = campos.codigoBarra.mid(11, 6);
    campos.conta = campos.codigoBarra.mid(23, 6);
    return campos;
}

// Builds the controls in code and connects their events at the end. The bound controls share
// DS_Cheque, so giving that one source a table in NovoRegistro or AlteraRegistro switches them
// together.
TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe")), recebimento_(owner) {
    F_Recebimento_Titulo_Cheque_Detalhe = this;
    SetCaption(QStringLiteral("Detalhe Recebimento Cheque"));
    SetClientSize(560, 372);
    QWidget* p = this;
    db::DataSource* fonte = &DS_Cheque;
    // These helpers capture locals by reference, so they may only run inside the constructor; the
    // event handlers further down capture `this` instead.
    auto campo = [&](const QString& nome, const QString& coluna, int left, int top, int width) {
        ui::TDBEdit* e = forms::CriaDBEdit(p, nome, coluna, left, top, width);
        e->SetDataSource(fonte);
        return e;
    };
    auto texto = [&](const QString& nome, const QString& coluna, int left, int top, int width) {
        ui::TDBText* t = forms::CriaDBTexto(p, nome, coluna, left, top, width);
        t->SetDataSource(fonte);
        return t;
    };
    auto botao = [p](const QString& nome, int left, int top) { return forms::CriaBotaoPesquisa(p, nome, left, top); };
    auto data = [&](const QString& nome, const QString& coluna, int left, int top) {
        ui::TDBDateEdit* d = forms::CriaDBDateEdit(p, nome, coluna, left, top);
        d->SetDataSource(fonte);
        return d;
    };

    Label6 = chRotulo(p, QStringLiteral("Label6"), QStringLiteral("Código Barra"), 12, 48);
    DBEdit4 = campo(QStringLiteral("DBEdit4"), QStringLiteral("CODIGO_BARRA"), 12, 64, 260);
    B_CodigoBarra = new ui::TSpeedButton(p, QStringLiteral("B_CodigoBarra"));
    B_CodigoBarra->SetBounds(274, 63, 23, 22);
    B_CodigoBarra->SetCaption(QStringLiteral("..."));
    B_CodigoBarra->SetHint(QStringLiteral("Digitar o código de barras"));
    B_Porta = new ui::TSpeedButton(p, QStringLiteral("B_Porta"));
    B_Porta->SetBounds(320, 63, 90, 22);
    B_Porta->SetCaption(QStringLiteral("Configurar"));
    B_Porta->SetHint(QStringLiteral("Configurar o leitor de cheques"));
    ComLed1 = new ui::TComLed(p, QStringLiteral("ComLed1"));
    ComLed1->SetBounds(416, 66, 16, 16);
    ComLed1->SetHint(QStringLiteral("Leitor Desativado"));

    Label1 = chRotulo(p, QStringLiteral("Label1"), QStringLiteral("Banco"), 12, 92);
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_BANCO"), 12, 108, 50);
    b_banco = botao(QStringLiteral("b_banco"), 64, 107);
    DBText1 = texto(QStringLiteral("DBText1"), QStringLiteral("BANCO"), 92, 111, 200);
    Label2 = chRotulo(p, QStringLiteral("Label2"), QStringLiteral("Agência"), 300, 92);
    DBEdit2 = campo(QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_AGENCIA"), 300, 108, 70);
    Label3 = chRotulo(p, QStringLiteral("Label3"), QStringLiteral("Conta"), 380, 92);
    DBEdit3 = campo(QStringLiteral("DBEdit3"), QStringLiteral("NUMERO_CONTA"), 380, 108, 100);
    Label5 = chRotulo(p, QStringLiteral("Label5"), QStringLiteral("Cheque"), 12, 136);
    DBEdit7 = campo(QStringLiteral("DBEdit7"), QStringLiteral("NUMERO_CHEQUE"), 12, 152, 80);
    Label4 = chRotulo(p, QStringLiteral("Label4"), QStringLiteral("Espécie"), 110, 136);
    DBEdit12 = campo(QStringLiteral("DBEdit12"), QStringLiteral("CODIGO_ESPECIE"), 110, 152, 50);
    B_Especie = botao(QStringLiteral("B_Especie"), 162, 151);
    DBText2 = texto(QStringLiteral("DBText2"), QStringLiteral("DESCRICAO_ESPECIE"), 190, 155, 250);
    Label7 = chRotulo(p, QStringLiteral("Label7"), QStringLiteral("Vencimento Original"), 12, 180);
    DBDateEdit1 = data(QStringLiteral("DBDateEdit1"), QStringLiteral("VENCIMENTO_ORIGINAL"), 12, 196);
    Label8 = chRotulo(p, QStringLiteral("Label8"), QStringLiteral("Vencimento"), 140, 180);
    DBDateEdit2 = data(QStringLiteral("DBDateEdit2"), QStringLiteral("VENCIMENTO"), 140, 196);
    Label12 = chRotulo(p, QStringLiteral("Label12"), QStringLiteral("Valor"), 270, 180);
    DBEdit9 = campo(QStringLiteral("DBEdit9"), QStringLiteral("VALOR"), 270, 196, 110);
    Label9 = chRotulo(p, QStringLiteral("Label9"), QStringLiteral("Cliente"), 12, 224);
    DBEdit5 = campo(QStringLiteral("DBEdit5"), QStringLiteral("CODIGO_CLIENTE"), 12, 240, 70);
    // The client is not typed here: FormShow copies it from the staged titles, and the grey colour
    // shows that the field is closed.
    DBEdit5->SetReadOnly(true);
    DBEdit5->SetColor(ui::clBtnFace);
    L_Cliente = chRotulo(p, QStringLiteral("L_Cliente"), {}, 90, 244);
    // The label starts empty and gets the client's name in FormShow. Its width is fixed: 90 plus
    // 450 ends at 540, inside the form's 560.
    L_Cliente->SetAutoSize(false);
    L_Cliente->SetWidth(450);
    Label10 = chRotulo(p, QStringLiteral("Label10"), QStringLiteral("Empenho"), 12, 268);
    DBEdit6 = campo(QStringLiteral("DBEdit6"), QStringLiteral("CODIGO_EMPENHO"), 12, 284, 70);
    DBEdit6->SetReadOnly(true);
    DBEdit6->SetColor(ui::clBtnFace);
    L_Empenho = chRotulo(p, QStringLiteral("L_Empenho"), {}, 90, 288);
    L_Empenho->SetAutoSize(false);
    L_Empenho->SetWidth(450);
    Label11 = chRotulo(p, QStringLiteral("Label11"), QStringLiteral("Portador"), 12, 312);
    DBEdit8 = campo(QStringLiteral("DBEdit8"), QStringLiteral("PORTADOR"), 12, 328, 300);
    DBEdit8->SetMaxLength(100);

    // The reader: 2400 baud, 7 data bits, no parity, one stop bit, no flow control
    // until the workstation's row says otherwise.
    ComPort = new serial::TComPort(this);
    ComPort->Port = QStringLiteral("COM2");
    ComPort->BaudRate = 2400;
    ComPort->DataBits = 7;
    ComPort->Parity = serial::TParity::None;
    ComPort->StopBits = serial::TStopBits::One;
    ComPort->FlowControl = serial::TFlowControl::None;
    ComPort->DataPacket = &ComDataPacket1;
    // ConfiguraLeitor passes the same two marks on when it applies the workstation's settings, so
    // the packet limits are defined in one place.
    ComDataPacket1.StartString = kInicioPacoteCheque;
    ComDataPacket1.StopString = kFimPacoteCheque;
    ComDataPacket1.OnPacket = [this](const QString& lida) { ComDataPacket1Packet(lida); };
    // The light follows the port's own event, so it stays right whether the port is opened or
    // closed by ConfiguraLeitor, by the settings dialog or by the destructor.
    ComPort->OnConnectionChange = [this](bool ligado) {
        ComLed1->SetState(ligado);
        ComLed1->SetHint(ligado ? QStringLiteral("Leitor Ativado") : QStringLiteral("Leitor Desativado"));
    };

    FirstTabField = DBEdit1;
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    B_CodigoBarra->OnClick = [this](ui::TObject* s) { B_CodigoBarraClick(s); };
    B_Porta->OnClick = [this](ui::TObject* s) { B_PortaClick(s); };
    b_banco->OnClick = [this](ui::TObject* s) { b_bancoClick(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    B_Especie->OnClick = [this](ui::TObject* s) { B_EspecieClick(s); };
    DBEdit12->OnExit = [this](ui::TObject* s) { DBEdit12Exit(s); };
    DBEdit12->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit12KeyDown(s, k, sh); };
    DBDateEdit1->OnExit = [this](ui::TObject* s) { DBDateEdit1Exit(s); };
    DBDateEdit2->OnExit = [this](ui::TObject* s) { DBDateEdit2Exit(s); };
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
    // The port's callbacks use this object and its light, so the port is closed first, while both
    // still exist.
    ComPort->Close();
    // The global pointer is cleared only if it still points here; an editor created later has put
    // itself there and must stay reachable.
    if (F_Recebimento_Titulo_Cheque_Detalhe == this) F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

// The source gets the table before the base class starts the record, so the controls already
// follow it during that work.
void TF_Recebimento_Titulo_Cheque_Detalhe::NovoRegistro(db::Query& MTable) {
    DS_Cheque.SetDataSet(&MTable);
    TF_DetailGrid2::NovoRegistro(MTable);
}

// Same order as in NovoRegistro: bind first, then let the base class open the record for change.
void TF_Recebimento_Titulo_Cheque_Detalhe::AlteraRegistro(db::Query& MTable) {
    DS_Cheque.SetDataSet(&MTable);
    TF_DetailGrid2::AlteraRegistro(MTable);
}

// Needs MainTable and the write-off screen's form, since both are read at once. The steps run in
// order: fill a new cheque, show the names, apply the one-cheque rule, open the transaction, set
// up the reader. When the rule refuses the cheque, the last two steps are skipped.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(ui::TObject* Sender) {
    db::Query& cheque = *MainTable;
    db::Query& trabalho = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // A setting that is missing or not a number converts to 0, which gives the caption "Empenho".
    Label10->SetCaption(BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() != 0 ? QStringLiteral("Conta Contábil")
                                                                                                 : QStringLiteral("Empenho"));
    // Only a new cheque is filled in; when an existing one is changed, its own client, commitment
    // and amount are kept.
    if (recebimento_->operacao == QLatin1String("N")) {
        if (!forms::EmEdicao(cheque)) cheque.Edit();
        // Client and commitment come from the row on which the staged query currently stands.
        cheque.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(trabalho.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        cheque.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(trabalho.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        cheque.FieldByName(QStringLiteral("NUMERO_COBRANCA")).SetAsInteger(0);
        // Without `mostra_valor` the amount is left for the user to enter.
        if (mostra_valor) {
            // The whole receipt on one cheque: the net amounts of the staged rows.
            cheque.FieldByName(QStringLiteral("VALOR")).SetAsFloat(CentavosValor(SomaCentavos(trabalho, QStringLiteral("VALOR_LIQUIDO"))));
        }
    }
    // A null code gives an empty caption without a search; the same holds for the client below.
    const QVariant empenho = cheque.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    L_Empenho->SetCaption(empenho.isNull() ? QString()
                                           : BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("CODIGO_EMPENHO"), {}, empenho)
                                                 .toString());
    const QVariant cliente = cheque.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    L_Cliente->SetCaption(cliente.isNull() ? QString()
                                           : BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                        QStringLiteral("CODIGO_CLIENTE"), {}, cliente)
                                                 .toString());
    // One cheque pays a receipt of several titles: a second one is not taken.
    if (trabalho.RecordCount() < 2 || F_Recebimento_Titulo->v_total_cheques_inserido < 1) {
        // With one staged title the number of cheques is not limited. With three titles the first
        // cheque passes, because the count is still 0; once it is 1, a further insertion is
        // refused in the next branch.
        recebimento_->SpeedButton1->SetEnabled(true);
        B_Novo->SetEnabled(true);
    } else if (cheque.State() == db::DataSetState::Insert) {
        // The inserted record is cancelled before the form closes, so that the refused cheque does
        // not stay pending in the table.
        cheque.Cancel();
        recebimento_->SpeedButton1->SetEnabled(false);
        Close();
        return;
    } else {
        // Several titles and their one cheque already entered, but this record is being changed,
        // not inserted: the change goes on and only the "new" button is closed.
        B_Novo->SetEnabled(false);
    }
    // A transaction that is already running is joined, because this editor can be shown again
    // before the earlier work has ended.
    if (!db::Data_Base().InTransaction()) db::Data_Base().StartTransaction();

    // Only the value 1 turns the reader on; any other value, or none, means typing by hand.
    utiliza_leitor_cheque = BuscaConfiguracao(QStringLiteral("utiliza_leitor_cheque")).toInt();
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->SetVisible(leitor);
    ComLed1->SetVisible(leitor);
    // With a reader these four fields are filled only from the magnetic line, so that they agree
    // with the stored barcode. Without one they are open, and the barcode field is closed instead.
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit7}) {
        e->SetReadOnly(leitor);
        e->SetColor(leitor ? ui::clBtnFace : ui::clWindow);
    }
    b_banco->SetEnabled(!leitor);
    if (!leitor) {
        DBEdit4->SetReadOnly(true);
        B_CodigoBarra->SetEnabled(false);
    } else {
        try {
            ConfiguraLeitor();
            // A serial reader fills the barcode, the button lets the user type it; a
            // reader that types ("L") writes into the field itself.
            const bool digita = Tipo_Leitor == QLatin1String("L");
            // The barcode field and its button are opposites here. DBEdit4Exit relies on that: an
            // enabled button means that typing was a temporary permission, to be withdrawn on
            // leaving the field.
            DBEdit4->SetReadOnly(!digita);
            if (digita) DBEdit4->SetMaxLength(kLarguraLinhaDigitada);
            B_CodigoBarra->SetEnabled(!digita);
        } catch (const db::EConnectionLost&) {
            // A lost connection is passed on and must be caught before the general handler, which
            // would otherwise treat it as a reader problem.
            throw;
        } catch (const std::exception&) {
            // If the reader cannot be set up, the magnetic line can still be typed, and the field
            // stays open because the button is disabled.
            B_CodigoBarra->SetEnabled(false);
            DBEdit4->SetReadOnly(false);
            DBEdit4->SetMaxLength(kLarguraLinhaDigitada);
        }
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    }
}

// Applies the workstation's row to the port and, through the callback, notes the reader's type.
// The type is cleared first: if the callback does not run, it stays empty and FormShow does not
// take the reader for one that types.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
    db::Query parametros(db::Data_Base());
    Tipo_Leitor.clear();
    forms::ConfiguraLeitorEstacao(parametros, *ComPort, ComDataPacket1, kInicioPacoteCheque, kFimPacoteCheque, [this](const db::DataSet& linha) {
        Tipo_Leitor = linha.FieldByName(QStringLiteral("TIPO_LEITOR")).AsString();
        // Only a serial reader has a port to open; other readers type into the field.
        return Tipo_Leitor == QLatin1String("S");
    });
}

// An unwanted line is dropped and not kept for later, so the cheque has to be read again once this
// editor is in front.
void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString& Str) {
    // The port stays open while the editor exists: a line read while another window
    // is in front is not this cheque's.
    if (MainTable == nullptr || !Visible() || QApplication::activeModalWidget() != this) return;
    TomaLeitura(Str);
}

// Common end of both ways of reading, from the port and from the typed field. It opens the record
// for editing if needed and overwrites the four fields and the barcode, which is stored in its
// cleaned form.
void TF_Recebimento_Titulo_Cheque_Detalhe::TomaLeitura(const QString& Str) {
    try {
        db::Query& cheque = *MainTable;
        const LeituraCheque campos = CamposLeituraCheque(Str);
        if (!forms::EmEdicao(cheque)) cheque.Edit();
        cheque.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(campos.banco);
        // Setting a field from code does not leave the control, so the exit handler is called by
        // hand to bring the bank's name.
        DBEdit1Exit(DBEdit1);
        cheque.FieldByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(campos.agencia);
        cheque.FieldByName(QStringLiteral("NUMERO_CHEQUE")).SetAsString(campos.cheque);
        cheque.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(campos.conta);
        cheque.FieldByName(QStringLiteral("CODIGO_BARRA")).SetAsString(campos.codigoBarra);
        // Moving the focus out of the barcode field can fire DBEdit4Exit while a typed line is
        // still being handled; `saindoDaBarra_` stops that second pass.
        if (DBDateEdit1->Enabled() && DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Erro na leitura do cheque!"), ui::MsgDlgType::Error, ui::mbOK);
    }
}

// Takes a typed line, checks its length and locks the field again where typing was only a
// temporary permission. A barcode field that is read-only, as with a serial reader, is not taken a
// second time.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(ui::TObject*) {
    if (saindoDaBarra_) return;
    db::Query& cheque = *MainTable;
    if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly()) {
        saindoDaBarra_ = true;
        try {
            // The text is taken from the control, separators included, because the cleaning is
            // done on the way through TomaLeitura.
            TomaLeitura(DBEdit4->Text());
        } catch (...) {
            // The guard is released on failure too; otherwise later exits from the field would be
            // ignored.
            saindoDaBarra_ = false;
            throw;
        }
        saindoDaBarra_ = false;
    }
    // Read after TomaLeitura, so the count is of the cleaned code and not of what was typed.
    const QString codigo = cheque.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString();
    // Checked only while inserting, so an older cheque can be changed whatever its code. An empty
    // code is accepted; one of 29 digits is refused, and the abort leaves the field unlocked for
    // correction.
    if (cheque.State() == db::DataSetState::Insert && !codigo.isEmpty() && codigo.size() != 30) {
        ui::MessageDlg(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"), ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        db::Abort();
    }
    if (B_CodigoBarra->Enabled()) DBEdit4->SetReadOnly(true);
}

// Opens the barcode field for one typed line, wide enough for the separators; DBEdit4Exit closes
// it again.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(ui::TObject*) {
    DBEdit4->SetReadOnly(false);
    DBEdit4->SetMaxLength(kLarguraLinhaDigitada);
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(ui::TObject*) {
    try {
        // The dialog works on this same port object, so the port is closed before its settings
        // change, and opened afterwards only if the dialog has not left it connected.
        ComPort->Close();
        auto* dialogo = ui::Create<TF_ConfiguraLeitor>(*ComPort);
        forms::ExecutaEDepois([dialogo] { dialogo->ShowModal(); }, [dialogo] { dialogo->Free(); });
        if (!ComPort->Connected()) ComPort->Open();
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(ui::TObject*) {
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {QStringLiteral("SELECT nome \"Banco\", codigo_banco \"Código\" FROM ORBEX_FIN.Banco"),
                                   QStringLiteral(" WHERE nome LIKE :wordsearch ORDER BY nome")};
    // The second column of the query, the code, is what the search returns; changing the column
    // order means changing this number.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // Nothing was chosen: leave before the record is put into edit state.
    if (codigo.isNull()) return;
    db::Query& cheque = *MainTable;
    if (!forms::EmEdicao(cheque)) cheque.Edit();
    cheque.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo);
    DBEdit1Exit(DBEdit1);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

// Looks up the bank's name for the code in the record. An empty code clears the name, so that no
// earlier bank's name stays beside it.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(ui::TObject*) {
    db::Query& cheque = *MainTable;
    const QVariant banco = cheque.FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    const QVariant nome = banco.isNull() ? QVariant()
                                         : BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                                      {}, banco);
    if (!forms::EmEdicao(cheque)) cheque.Edit();
    cheque.FieldByName(QStringLiteral("BANCO")).SetValue(nome);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    // The key follows the button's state: with a reader the bank search is disabled, and F3 must
    // not get round that.
    if (Key == ui::VK_F3 && b_banco->Enabled()) b_bancoClick(Sender);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(ui::TObject*) {
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {QStringLiteral("SELECT descricao \"Descrição\", Codigo_especie \"Código\" FROM orbex_fin.especie_titulo"),
                                   QStringLiteral(" ORDER BY descricao")};
    F_PesquisaGlobal->ResultField = 2;
    // This query has no `wordsearch` parameter, unlike the bank's, so the list is shown whole and
    // the option must be off.
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    db::Query& cheque = *MainTable;
    if (!forms::EmEdicao(cheque)) cheque.Edit();
    cheque.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetValue(codigo);
    // The code was set by the program, so the description is fetched by calling the exit handler.
    DBEdit12Exit(DBEdit12);
}

// Same pattern as the bank's name: an empty code empties the description.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(ui::TObject*) {
    db::Query& cheque = *MainTable;
    const QVariant especie = cheque.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value();
    const QVariant descricao = especie.isNull() ? QVariant()
                                                : BuscaCampo(QStringLiteral("orbex_fin.especie_titulo"), QStringLiteral("Descricao"),
                                                             QStringLiteral("Codigo_Especie"), {}, especie);
    if (!forms::EmEdicao(cheque)) cheque.Edit();
    cheque.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).SetValue(descricao);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3 && B_Especie->Enabled()) B_EspecieClick(Sender);
}

// Acts only on a cheque being inserted. When an existing one is changed, a due date that was moved
// is not overwritten by the original one.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(ui::TObject*) {
    db::Query& cheque = *MainTable;
    if (cheque.State() != db::DataSetState::Insert) return;
    const db::Field& original = cheque.FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL"));
    // Only the date part is compared, so today is accepted whatever the hour: on the 10th, the 9th
    // is refused and the 10th passes.
    if (!original.IsNull() && original.AsDateTime().date() < QDate::currentDate()) {
        ui::MessageDlg(kVencimentoPassado, ui::MsgDlgType::Error, ui::mbOK);
        if (DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
        return;
    }
    // The original date is proposed as the due date; an empty original empties it as well. The
    // user can then change the due date in its own field.
    cheque.FieldByName(QStringLiteral("VENCIMENTO")).SetValue(original.Value());
}

// Unlike the original date, this one is checked when a cheque is changed too. An empty date
// passes.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(ui::TObject*) {
    const db::Field& vencimento = MainTable->FieldByName(QStringLiteral("VENCIMENTO"));
    if (!vencimento.IsNull() && vencimento.AsDateTime().date() < QDate::currentDate()) {
        ui::MessageDlg(kVencimentoPassado, ui::MsgDlgType::Error, ui::mbOK);
        if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(ui::TObject* Sender) {
    TF_DetailGrid2::B_GravaClick(Sender);
    // The name is a plain caption, not bound to the record, so it does not follow the table and is
    // emptied by hand.
    L_Cliente->SetCaption({});
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(ui::TObject* Sender) {
    // The flag is set before the base class starts the new record, so that code reading it, such
    // as FormShow, treats the cheque as new even after a change had set it to "A".
    recebimento_->operacao = QStringLiteral("N");
    TF_DetailGrid2::B_NovoClick(Sender);
    L_Cliente->SetCaption({});
}

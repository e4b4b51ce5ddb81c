/*
 * Prints, previews or e-mails the boleto of one title, after asking for a base date, a value
 * option and a justification. The title must be set with setSequencialTitulo before the form is
 * shown, since FormShow and the query hooks read SequencialTitulo. VisualizaImprime then picks one
 * of two routes by the remittance type of the title's account: the PlugBoleto route numbers,
 * registers, downloads and prints, and the other hands the work to the generator form held in
 * geracao. NovoBoletoGerado links the clicks on that second route: once a boleto exists, later
 * clicks reuse it instead of generating another.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/U_PlugBoleto.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

// The warning form is used for missing input; the information form below serves both date limit
// refusals and the success notice.
void avisaImpressao(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }
void informaImpressao(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Information, ui::mbOK); }

}  // namespace

// The inner join means that a title with no current account yields no row. That case returns an
// empty string, the same as a blank type, so the caller cannot tell the two apart.
QString TipoRemessaTitulo(double sequencialTitulo)
{
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT C.TIPO_REMESSA FROM ORBEX_FIN.TITULO_RECEBER T"),
             QStringLiteral("  JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
             QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO")};
    q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(sequencialTitulo);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("TIPO_REMESSA")).AsString().trimmed();
}


TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto")),
      qryParametrosFinanceiro(db::Data_Base()),
      Q_SolicitaPlugBoleto(db::Data_Base()),
      Q_Obs_Banco(db::Data_Base()),
      Q_ParametrosPlugBoleto(db::Data_Base())
{
    SetCaption(QStringLiteral("Impressão Boleto"));
    SetClientSize(540, 250);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Data Base"));
    Label1->SetBounds(12, 52, 80, 15);
    edtDataBase = new ui::TDateEdit(this, QStringLiteral("edtDataBase"));
    edtDataBase->SetBounds(12, 68, 110, 21);
    rdgValorDocumento = new ui::TRadioGroup(this, QStringLiteral("rdgValorDocumento"));
    rdgValorDocumento->SetCaption(QStringLiteral("Valor Documento"));
    // The order of the items is part of the logic. The index goes to the query as OPCAO_VALOR and
    // to GerarBoleto, and index 2, "Valor Atualizado", switches on the base date rules. Inserting
    // or moving an item changes all of these.
    rdgValorDocumento->SetItems({QStringLiteral("Valor Original"), QStringLiteral("Valor Em Aberto"), QStringLiteral("Valor Atualizado")});
    rdgValorDocumento->SetColumns(3);
    rdgValorDocumento->SetBounds(134, 48, 394, 44);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral("Justificativa"));
    Label2->SetBounds(12, 98, 100, 15);
    mmJustificativa = new ui::TMemo(this, QStringLiteral("mmJustificativa"));
    mmJustificativa->SetBounds(12, 114, 516, 124);
    // The upper limit is held by the control itself; the lower limit of ten characters is checked
    // at the click.
    mmJustificativa->SetMaxLength(500);

    B_Envia->SetHint(QStringLiteral("Enviar E-mail"));
    B_Envia->OnClick = [this](ui::TObject* s) { B_EnviaClick(s); };
    rdgValorDocumento->OnClick = [this](ui::TObject* s) { rdgValorDocumentoClick(s); };

    // The e-mail setting belongs to the company, so the query reaches it through the title's
    // CODIGO_EMPRESA.
    qryParametrosFinanceiro.SQL = {
        QStringLiteral("SELECT P.ENVIAR_EMAIL_BOLETO FROM ORBEX_FIN.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"),
    };
    Q_SolicitaPlugBoleto.SQL = {
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM ORBEX_FIN.TITULO_RECEBER"),
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"),
    };
    Q_Obs_Banco.SQL = TextoObservacaoBancoPlugBoleto();
    Q_ParametrosPlugBoleto.SQL = TextoParametrosPlugBoleto(false);
    // Keeps the text as first built, because ReabrePlugBoleto puts it back before each opening. A
    // change made just to the query's SQL would therefore be lost at the next print.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL;
    // Parameters are filled at the moment of opening, so each reopening picks up what the controls
    // show then. An empty date is sent as an invalid QDateTime, and a chosen date is sent at
    // midnight.
    Q_ParametrosPlugBoleto.BeforeOpen = [this](db::DataSet&) {
        const QDate base = edtDataBase->IsEmpty() ? QDate() : edtDataBase->Date();
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(base.isValid() ? QDateTime(base, QTime(0, 0)) : QDateTime());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(rdgValorDocumento->ItemIndex());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    };
    Q_SolicitaPlugBoleto.BeforeOpen = [this](db::DataSet&) {
        Q_SolicitaPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    };
    // The bank's remarks depend on the current row of Q_ParametrosPlugBoleto, which must be opened
    // first. If it is closed or empty, both parameters get an empty QVariant.
    Q_Obs_Banco.BeforeOpen = [this](db::DataSet&) {
        const bool linha = Q_ParametrosPlugBoleto.Active() && !Q_ParametrosPlugBoleto.IsEmpty();
        Q_Obs_Banco.ParamByName(QStringLiteral("BANCO"))
            .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
        Q_Obs_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value() : QVariant());
    };

    // The generator is created once with this form as its owner, and the same object is also
    // reachable through the global F_eDocImpressaoBoleto.
    geracao = ui::Create<TF_eDocImpressaoBoleto>(this);
    F_eDocImpressaoBoleto = geracao;
}

// Clears the global pointer just when it still refers to this object, so that destroying an older
// form does not wipe the pointer to a newer one.
TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto()
{
    if (F_Titulo_Receber_Novo_Detalhe_Boleto == this)
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

// The title is kept in two places: the field that the query parameters read, and the base form's
// IN clause number 10. The clause is cleared before the insert so that the previous title does not
// remain in it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    LimpaClausulaIn(10);
    InsereClausulaIn(10, vSequencialTitulo);
}

// Passing true locks the choices: the date is blanked and read-only, and the value option is fixed
// at the original value. Passing false unlocks them and proposes today's date. FormShow later
// resets the date and the option but leaves the locked or unlocked state as set here.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    if (habilitar) {
        edtDataBase->SetText(QString());
        edtDataBase->SetColor(ui::clBtnFace);
        edtDataBase->SetTabStop(false);
        edtDataBase->SetReadOnly(true);
        rdgValorDocumento->SetItemIndex(0);
        rdgValorDocumento->SetEnabled(false);
        return;
    }
    // The date comes from the server, so a wrong clock on the workstation does not shift the
    // limits that are checked against it.
    edtDataBase->SetDate(DataHoraServidor().date());
    edtDataBase->SetReadOnly(false);
    edtDataBase->SetColor(ui::clWindow);
    edtDataBase->SetTabStop(true);
    rdgValorDocumento->SetItemIndex(0);
    rdgValorDocumento->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(ui::TObject* Sender)
{
    TF_Print_Form5::FormShow(Sender);
    edtDataBase->SetDate(DataHoraServidor().date());
    mmJustificativa->Clear();
    rdgValorDocumento->SetItemIndex(0);
    qryParametrosFinanceiro.Close();
    qryParametrosFinanceiro.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(SequencialTitulo);
    qryParametrosFinanceiro.Open();
    // The button appears just for the value 1; a company without a parameter row counts as not
    // sending e-mail.
    const bool email = !qryParametrosFinanceiro.IsEmpty() &&
                       qryParametrosFinanceiro.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1;
    B_Envia->SetVisible(email);
    B_Envia->SetEnabled(email);
}

// Prefers the open list's current row, which saves a query, and falls back to a lookup by
// SequencialTitulo. The list's row is not compared with SequencialTitulo, so the list must stand
// on the title being printed. A title with no original due date gives an invalid QDate, which
// callers test.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() const
{
    if (F_Titulo_Receber_Novo != nullptr && F_Titulo_Receber_Novo->Q_Titulo_Receber.Active() &&
        !F_Titulo_Receber_Novo->Q_Titulo_Receber.IsEmpty())
        return F_Titulo_Receber_Novo->Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().date();
    return BuscaCampo(QStringLiteral("ORBEX_FIN.TITULO_RECEBER"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                      QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, SequencialTitulo)
        .toDateTime()
        .date();
}

// Choosing the updated value proposes the earliest date that ValidaDataBase accepts: the due date
// if it has not passed, otherwise today. With today the 10th, a title due on the 20th gets the
// 20th, and one due on the 5th gets the 10th.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(ui::TObject*)
{
    if (rdgValorDocumento->ItemIndex() != 2)
        return;
    const QDate hoje = DataHoraServidor().date();
    const QDate vencimento = VencimentoOriginal();
    edtDataBase->SetDate(vencimento.isValid() && vencimento >= hoje ? vencimento : hoje);
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBaseInformada()
{
    if (!edtDataBase->IsEmpty())
        return true;
    avisaImpressao(QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    return false;
}

// The lower limit is the later of today and the original due date, and there is no upper limit.
// With today the 10th and the due date the 20th, the 15th is refused and the 20th passes; with the
// due date the 5th, the 9th is refused and the 10th passes. A missing due date falls into the
// second branch, so today is the limit.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase()
{
    const QDate hoje = DataHoraServidor().date();
    const QDate vencimento = VencimentoOriginal();
    const QDate base = edtDataBase->Date();
    if (vencimento.isValid() && vencimento >= hoje) {
        if (base < vencimento) {
            informaImpressao(QStringLiteral("A Data Base não pode ser menor que a data de vencimento!"));
            return false;
        }
    } else if (base < hoje) {
        informaImpressao(QStringLiteral("A Data Base não pode ser menor que a data corrente!"));
        return false;
    }
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(ui::TObject*) { VisualizaImprime(false); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(ui::TObject*) { VisualizaImprime(true); }

// The order matters: the remarks query takes its bank and account from the row just loaded by
// Q_ParametrosPlugBoleto. Closing before opening is what makes the hooks run again with current
// values.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::ReabrePlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    Q_ParametrosPlugBoleto.SQL = FSQLPlugBoleto;
    Q_ParametrosPlugBoleto.Open();
    Q_Obs_Banco.Close();
    Q_Obs_Banco.Open();
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
}

// Failure is signalled by an exception, not by a return value. An EAbort passes through untouched,
// so an operation already cancelled shows no second message, and its handler must stay ahead of
// the general one. The cast to qint64 makes the title print as a whole number.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumero(double titulo)
{
    try {
        GeraNossoNumeroTituloReceber(titulo);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Without its number the boleto cannot be registered: nothing is sent.
        ui::MessageDlg(QStringLiteral("Não foi possível gerar o nosso número do título %1. Nenhum boleto foi enviado. Erro: ")
                               .arg(static_cast<qint64>(titulo)) +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
        // Shows nothing more to the user, but unwinds out of VisualizaImprime, so the numbering
        // loop stops and neither registration nor printing is reached.
        db::Abort();
    }
}

// All refusals come before any work, so a rejected click writes nothing and leaves the value
// option open. The date must be tested for presence first, because ValidaDataBase compares it
// without checking for an empty field.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::VisualizaImprime(bool imprime)
{
    geracao->Imprimir = imprime ? 1 : 0;
    if (!DataBaseInformada())
        return;
    // Nine characters are refused and ten pass.
    if (mmJustificativa->Text().size() < 10) {
        avisaImpressao(QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
        return;
    }
    // The date limits apply just to the updated value; with the other two options a past base date
    // is accepted.
    if (rdgValorDocumento->ItemIndex() == 2 && !ValidaDataBase())
        return;
    const QString justificativa = mmJustificativa->Text();
    if (RemessaPlugBoleto(TipoRemessaTitulo(SequencialTitulo))) {
        ReabrePlugBoleto();
        bool semNumero = false;
        for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next()) {
            const QString numero = Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString().trimmed();
            // A lone "." counts as no number, like a blank. Once one row lacks a number the flag
            // stays true for the rest of the loop.
            semNumero = semNumero || numero.isEmpty() || numero == QLatin1String(".");
        }
        // One row without a number sends every row through the generator: if the second of three
        // is blank, three calls are made. The reopening afterwards loads the stored numbers, since
        // the rows in memory were read before they existed.
        if (semNumero) {
            for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
                GeraNossoNumero(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
            ReabrePlugBoleto();
        }
        IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
        // Reopened after the registration so that the download and print steps read the
        // integration identifier as it stands now, not as it was when ReabrePlugBoleto ran.
        Q_SolicitaPlugBoleto.Close();
        Q_SolicitaPlugBoleto.Open();
        BaixarPdfBoletoPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), justificativa);
        ImprimirLotePlugBoleto(Q_SolicitaPlugBoleto, imprime ? QStringLiteral("Print") : QStringLiteral("Open"), QString(), nullptr);
        // The caller may supply its list of boletos. When it does, the list is reopened so that it
        // shows the result; null means that there is nothing to refresh.
        if (ListaBoletosDetalhe != nullptr) {
            ListaBoletosDetalhe->Close();
            ListaBoletosDetalhe->Open();
        }
    } else if (NovoBoletoGerado) {
        // A boleto already generated in this form is shown or printed again without a new
        // generation. The second argument is inverted, so it is true for a preview.
        geracao->ImprimeBoletoGerado(SequencialTitulo, !imprime);
    } else {
        // The result is kept, so a failed generation leaves the flag false and the next click
        // tries again.
        NovoBoletoGerado = geracao->GerarBoleto(QStringLiteral("M"), imprime ? QStringLiteral("I") : QStringLiteral("V"),
                                                rdgValorDocumento->ItemIndex(), edtDataBase->Date(), justificativa, true, true, false);
    }
    // From here on the value option is frozen, so a repeated print cannot show a choice that
    // differs from the boleto already issued. Earlier returns and exceptions skip this line and
    // leave the option editable.
    rdgValorDocumento->SetEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(ui::TObject*)
{
    // Repeats the company's setting applied in FormShow, so a call that does not come from the
    // visible button is stopped too.
    if (!B_Envia->Enabled())
        return;
    // Both paths share the notification and the success text; the failure text is a parameter
    // because the likely cause differs.
    auto notifica = [this](const QString& falha) {
        if (geracao->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
            informaImpressao(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"));
        else
            ui::MessageDlg(falha, ui::MsgDlgType::Error, ui::mbOK);
    };
    // With a boleto already generated, just the notification is created; the date and the
    // justification are not asked for again.
    if (NovoBoletoGerado) {
        notifica(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro "
                                "está preenchido!"));
        return;
    }
    if (!DataBaseInformada())
        return;
    if (mmJustificativa->Text().size() < 10) {
        avisaImpressao(QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
        return;
    }
    // Generates with output code "N" where VisualizaImprime passes "I" or "V". The notification
    // follows only if this succeeds, and a success also makes a later preview or print on the
    // generator route reuse this boleto.
    NovoBoletoGerado = geracao->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(), edtDataBase->Date(),
                                            mmJustificativa->Text(), true, true, false);
    if (NovoBoletoGerado)
        notifica(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."));
}

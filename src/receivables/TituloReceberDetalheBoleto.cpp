// The receivable title detail: the Boleto tab (stored boletos, view, e-mail notice, a
// new boleto, substitute and complementary titles) and the Serasa/PEFIN tab.

#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/forms/C_DetailGrid2.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/frame/U_ORBEX_Boleto.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/integration/U_Notify.h"
#include "src/receivables/ReceberComum.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

namespace {

void informaBoleto(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Information, ui::mbOK); }
void erroBoleto(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); }

// Scope guard for dialogs: the destructor calls Release on the form when the scope ends, whether
// by an early return, a normal exit or an exception. A null form is skipped. The struct can be
// copied, and a copy would release the same form a second time, so keep one instance per form as a
// plain local.
template <class F>
struct LiberaForm {
    F* form;
    ~LiberaForm()
    {
        if (form != nullptr)
            form->Release();
    }
};

}  // namespace

// Gives the queries of both tabs their SQL and connects the buttons. It has to run before
// AbreSerasa, TituloOrigemBoleto, PossuiRetiradaBanco or btnNovoBoletoClick, because those bind
// :CHAVE on statements that get their text here. For qryTituloReceberBoleto only the display
// format is set.
void TF_Titulo_Receber_Novo_Detalhe::PreparaAbasBoleto()
{
    // The format is set from AfterOpen, when the result's fields can be looked up, and so it is
    // applied again after each reopen. It groups thousands and keeps two decimals: 1234.5 reads as
    // 1.234,50 with Brazilian separators.
    qryTituloReceberBoleto.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_BOLETO")).DisplayFormat = QStringLiteral(",0.00");
    };
    // Finds the instructions that changed the title's value and were applied to the title. The
    // EXISTS makes the result empty while the title has no stored boleto, so btnNovoBoletoClick
    // still lets a first boleto through after such an instruction and refuses from the second one
    // on.
    Q_InstrucaoValor.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ IT.SEQUENCIAL_INSTRUCAO_RECEBER FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
        QStringLiteral("  JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral(" WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND IC.CAMPO_MODIFICACAO = 'V' AND IC.TIPO_COMPLEMENTO = 'N'"),
        QStringLiteral("   AND IC.ATUALIZA_TITULO = 1"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER)"),
    };
    // Returns rows when this title is the destination of a conversion item with origin 'B'.
    // TituloOrigemBoleto looks only at whether there is a row, not at the number it holds.
    Q_VerficaConversao.SQL = {QStringLiteral("SELECT /*PRG #4050*/ I.SEQUENCIAL_CONVERSAO FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER I"),
                              QStringLiteral(" WHERE I.SEQUENCIAL_TITULO_DESTINO = :CHAVE AND I.ORIGEM = 'B'")};
    Q_RetiradaBanco.SQL = {QStringLiteral("SELECT ORBEX_FIN.PKG_TITULO_RECEBER__POSSUI_RETIRADA_BANCO(:CHAVE) POSSUI_RETIRADA_BANCO")};
    // Starts from the document rows, because one Serasa item can cover several titles: the open
    // title is matched in SERASA_PEFIN_ITEM_DOCUMENTO and the item and its remittance are joined
    // to that. Only items of type 'B' count. The closing columns come from the remittance, and
    // btnVisualizaBoletoSerasaClick needs them to decide whether the boleto may be shown.
    Q_BoletoSerasa.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ SI.CODIGO_EMPRESA, SI.DATA_EMISSAO, SI.DATA_VENCIMENTO, SI.VALOR_BOLETO, SI.ID_ESPECIE_COBRANCA,"),
        QStringLiteral("       SI.ID_SERASA_PEFIN_ITEM, SI.SEQUENCIAL_TITULO_GERADO, SI.NUMERO_TITULO, SI.NUMERO_TITULO_BANCO, SI.DATA_BASE,"),
        QStringLiteral("       S.DATA_FECHAMENTO, S.USUARIO_FECHAMENTO, S.NUMERO_REMESSA"),
        QStringLiteral("  FROM ORBEX_FIN.SERASA_PEFIN_ITEM SI"),
        QStringLiteral("  JOIN ORBEX_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D ON D.ID_SERASA_PEFIN_ITEM = SI.ID_SERASA_PEFIN_ITEM"),
        QStringLiteral("  JOIN ORBEX_FIN.SERASA_PEFIN S ON S.ID_SERASA_PEFIN = SI.ID_SERASA_PEFIN"),
        QStringLiteral(" WHERE SI.INDICADOR_TIPO_COMUNICADO = 'B' AND D.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral(" ORDER BY SI.ID_SERASA_PEFIN_ITEM"),
    };
    // Changes to these rows stay in the dataset's cache until they are applied, which is why the
    // failure path of btnVisualizaBoletoSerasaClick can drop them with CancelUpdates.
    Q_BoletoSerasa.CachedUpdates = true;
    // Lists the titles that share a Serasa item with the open one. The subquery finds the items of
    // :CHAVE and the outer query returns the documents of those items: if an item covers titles
    // 100, 101 and 102, opening 101 lists the three of them. The left joins keep a title that has
    // no index or species.
    Q_OrigemSerasa.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, I.DESCRICAO DESCRICAO_INDICE, E.CODIGO_ESPECIE,"),
        QStringLiteral("       T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D"),
        QStringLiteral("  JOIN ORBEX_FIN.SERASA_PEFIN_ITEM SI ON SI.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM AND SI.INDICADOR_TIPO_COMUNICADO = 'B'"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE D.ID_SERASA_PEFIN_ITEM IN (SELECT X.ID_SERASA_PEFIN_ITEM FROM ORBEX_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X"),
        QStringLiteral("                                  WHERE X.SEQUENCIAL_TITULO_RECEBER = :CHAVE)"),
        QStringLiteral(" ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER"),
    };
    Q_BoletoSerasa.AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR_BOLETO")).DisplayFormat = QStringLiteral(",0.00"); };
    Q_OrigemSerasa.AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00"); };

    btnVisualizaBoleto->OnClick = [this](ui::TObject* s) { btnVisualizaBoletoClick(s); };
    btnEnvia->OnClick = [this](ui::TObject* s) { btnEnviaClick(s); };
    btnNovoBoleto->OnClick = [this](ui::TObject* s) { btnNovoBoletoClick(s); };
    btnSubstituirBoleto->OnClick = [this](ui::TObject* s) { btnSubstituirBoletoClick(s); };
    btnComplementar->OnClick = [this](ui::TObject* s) { btnComplementarClick(s); };
    btnVisualizaBoletoSerasa->OnClick = [this](ui::TObject* s) { btnVisualizaBoletoSerasaClick(s); };
}

// Tells whether the title's invoice allows a boleto. True when the title has no linked invoice or
// when the linked one has status 'A'. Otherwise it shows the error itself and returns false, so
// callers just return without a message of their own. With several linked invoices only the one
// with the lowest relationship id is examined; a later one with another status changes nothing.
bool TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber)
{
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = :p_sequencial_titulo_receber"),
        QStringLiteral(" ORDER BY R.ID_RELACIONAMENTO_TITULO_RECEB LIMIT 1"),
    };
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(p_sequencial_titulo_receber);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"))
        return true;
    erroBoleto(QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ") + q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
         QStringLiteral(" estiver Autorizada! Por favor, verifique!"));
    return false;
}

// Switches the five boleto buttons together. The first route needs a collection species, no
// outgoing invoice on the title and the METODO_A billing setting. If one of these is missing, the
// species type 'CO' or the title origin 'F' decides. A title without a species skips the lookup,
// so its type stays empty and just the origin can enable the buttons.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto()
{
    db::Query& t = Titulo();
    const QVariant especie = t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    bool habilita = false;
    if (!especie.isNull() && t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).IsNull() &&
        receivables::ConfiguracaoReceber(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_A")) {
        habilita = true;
    } else {
        const QString tipo = especie.isNull() ? QString()
                                              : BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                                           QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie)
                                                    .toString();
        habilita = tipo == QLatin1String("CO") || t.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("F");
    }
    for (ui::TSpeedButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
        b->SetEnabled(habilita);
}

// For a title with a supplier authorization code, disables the whole panel and then enables
// viewing and sending again, so the two steps can't be swapped. Both buttons come on even if
// HabilitaBotoesBoleto had turned them off, and a later call to HabilitaBotoesBoleto overrides
// this state. Without a code nothing is touched.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoletoSupplier()
{
    if (Titulo().FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).IsNull())
        return;
    HabilitaControles(PanelBoleto, false);
    btnVisualizaBoleto->SetEnabled(true);
    btnEnvia->SetEnabled(true);
}

// Loads both Serasa queries for the current title. Each is closed before its key changes, so the
// new value takes effect on the open that follows. btnVisualizaBoletoSerasaClick also ends here,
// to show the rows as the database holds them after its work.
void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa()
{
    const QVariant chave = Titulo().FieldByName(QStringLiteral("CHAVE")).Value();
    for (db::Query* q : {&Q_BoletoSerasa, &Q_OrigemSerasa}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
    }
    btnVisualizaBoletoSerasa->SetEnabled(!Q_BoletoSerasa.IsEmpty());
}

// Prints the stored boleto. If none is stored it offers to create one through btnNovoBoletoClick
// and then returns, so this click does not go on to print the new boleto. The invoice check comes
// after that question because btnNovoBoletoClick makes the same check itself.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(ui::TObject*)
{
    if (!btnVisualizaBoleto->Enabled())
        return;
    if (qryTituloReceberBoleto.IsEmpty()) {
        if (ui::MessageDlg(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), ui::MsgDlgType::Warning, ui::mbYesNo) == ui::mrYes)
            btnNovoBoletoClick(btnNovoBoleto);
        return;
    }
    const double chave = Titulo().FieldByName(QStringLiteral("CHAVE")).AsFloat();
    if (!VerificaSituacaoNota(chave))
        return;
    // The custom deleter calls Free on the form, so it is destroyed even when ImprimeBoletoGerado
    // throws. Ownership stays in this function.
    std::unique_ptr<TF_eDocImpressaoBoleto, void (*)(TF_eDocImpressaoBoleto*)> geracao(ui::Create<TF_eDocImpressaoBoleto>(this),
                                                                                       [](TF_eDocImpressaoBoleto* f) { f->Free(); });
    geracao->Empresa = Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    geracao->ImprimeBoletoGerado(chave, true);
}

// Reads Q_Baixa as it stands and does not open it. A closed query counts as no receipt, so the
// answer is meaningful only once Q_Baixa has been opened for the current title.
bool TF_Titulo_Receber_Novo_Detalhe::TituloPossuiRecebimento() { return Q_Baixa.Active() && !Q_Baixa.IsEmpty(); }

bool TF_Titulo_Receber_Novo_Detalhe::TituloOrigemBoleto()
{
    Q_VerficaConversao.Close();
    Q_VerficaConversao.ParamByName(QStringLiteral("CHAVE")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
    Q_VerficaConversao.Open();
    return !Q_VerficaConversao.IsEmpty();
}

// Asks the database again on each call, so an instruction recorded since the last click is seen.
// btnSubstituirBoletoClick tells 1 from 0, while btnComplementarClick tests only for 1.
int TF_Titulo_Receber_Novo_Detalhe::PossuiRetiradaBanco()
{
    Q_RetiradaBanco.Close();
    Q_RetiradaBanco.ParamByName(QStringLiteral("CHAVE")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
    Q_RetiradaBanco.Open();
    return static_cast<int>(Q_RetiradaBanco.FieldByName(QStringLiteral("POSSUI_RETIRADA_BANCO")).AsInteger());
}

// Creates a boleto for the title after a chain of checks: invoice status, no receipts, no
// value-changing instruction, button enabled and account accepted by BoletoHomologado. The first
// one that fails ends the call. It is also reached from btnVisualizaBoletoClick and btnEnviaClick
// when there is no boleto yet.
void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(ui::TObject*)
{
    db::Query& t = Titulo();
    // Pending edits are saved before the checks, since those read the title from the database. The
    // qualified call runs TF_DetailGrid2's own Grava even if a derived class overrides it. If
    // saving ended the edit, the title is put back in edit so the user can go on typing.
    if (Editando()) {
        TF_DetailGrid2::Grava();
        if (!Editando())
            t.Edit();
    }
    const double chave = t.FieldByName(QStringLiteral("CHAVE")).AsFloat();
    if (!VerificaSituacaoNota(chave))
        return;
    if (TituloPossuiRecebimento()) {
        informaBoleto(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
                               "Complementar!"));
        return;
    }
    Q_InstrucaoValor.Close();
    Q_InstrucaoValor.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    Q_InstrucaoValor.Open();
    if (!Q_InstrucaoValor.IsEmpty()) {
        informaBoleto(QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção "
                               "Substituir ou Complementar!"));
        return;
    }
    // The button state is tested here because other handlers call this method directly, where a
    // disabled button would not stop them.
    if (!btnNovoBoleto->Enabled())
        return;
    LiberaForm<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo{ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this)};
    // After the swap in ValidaContaCorrente, SEQ_CONTA_CORRESPONDENTE holds the account the user
    // picked and SEQUENCIAL_CONTA_CORRENTE the linked one. If account 12 was picked and is linked
    // to 40, the title stores 40 and 12, and the check below gets 12. Without a correspondent it
    // gets the title's own account.
    const db::Field& correspondente = t.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    const qint64 conta = correspondente.IsNull() ? t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger()
                                                 : correspondente.AsInteger();
    if (!BoletoHomologado(t.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), conta,
                          t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger()))
        return;
    dialogo.form->setSequencialTitulo(chave);
    dialogo.form->habilitaOpcaoValorDocumento(!Q_ParametrosVenda.IsEmpty() &&
                                              Q_ParametrosVenda.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1);
    // The dialog gets a pointer to this form's query, which stays the owner. The list is reopened
    // only when the dialog reports a new boleto, so cancelling leaves the rows and the current
    // position as they were.
    dialogo.form->ListaBoletosDetalhe = &qryTituloReceberBoleto;
    dialogo.form->ShowModal();
    if (dialogo.form->getNovoBoletoGerado()) {
        qryTituloReceberBoleto.Close();
        qryTituloReceberBoleto.Open();
    }
}

// Opens the dialog for a substitute ("S") or complementary ("C") title and refreshes this title
// afterwards. On a normal close the dialog is released first and the refresh follows; on an error
// the refresh runs while the dialog still exists, and then the same error goes on.
void TF_Titulo_Receber_Novo_Detalhe::AbreComplementar(const QString& origemProcesso)
{
    // Puts the title in edit and takes the open amount from the database function, because the
    // dialog may have changed what is owed. If the title's row is gone the amount becomes Null.
    // FormShow then runs again to bring the rest of the form in line.
    auto atualiza = [this] {
        db::Query& t = Titulo();
        if (!Editando())
            t.Edit();
        db::Query aberto(db::Data_Base());
        aberto.SQL = {QStringLiteral("SELECT ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"),
                      QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
        aberto.ParamByName(QStringLiteral("CHAVE")).SetValue(t.FieldByName(QStringLiteral("CHAVE")).Value());
        aberto.Open();
        t.FieldByName(QStringLiteral("VALOR_ABERTO")).SetValue(aberto.IsEmpty() ? QVariant() : aberto.FieldByName(QStringLiteral("VALOR_ABERTO")).Value());
        FormShow(this);
    };
    {
        LiberaForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> dialogo{ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this)};
        if (origemProcesso == QLatin1String("S"))
            dialogo.form->SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        dialogo.form->v_origem_processo = origemProcesso;
        try {
            dialogo.form->ShowModal();
        } catch (...) {
            // The title is refreshed before the error goes on, whichever button failed.
            atualiza();
            throw;
        }
    }
    atualiza();
}

// The checks shared by the substitute and complementary buttons: a boleto must exist, the invoice
// must allow it, and the title must not itself come from such a conversion, so conversions can't
// be chained. Each refusal has already shown its message when false comes back. The tipo text is
// used in the message alone.
bool TF_Titulo_Receber_Novo_Detalhe::BoletoDeNovoTitulo(const QString& tipo)
{
    if (qryTituloReceberBoleto.IsEmpty()) {
        informaBoleto(QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"));
        return false;
    }
    if (!VerificaSituacaoNota(Titulo().FieldByName(QStringLiteral("CHAVE")).AsFloat()))
        return false;
    if (TituloOrigemBoleto()) {
        erroBoleto(QStringLiteral("Não é permitido gerar um Boleto ") + tipo +
                   QStringLiteral(" de um Título que foi originado de um Boleto Substituto ou Complementar! "));
        return false;
    }
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(ui::TObject*)
{
    if (!BoletoDeNovoTitulo(QStringLiteral("Substituto")))
        return;
    const int retirada = PossuiRetiradaBanco();
    if (TituloPossuiRecebimento()) {
        informaBoleto(QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
                               "Complementar!"));
        return;
    }
    // The updated value and the withdrawal instruction decide together. With the instruction and
    // 150.00 left, the dialog opens with "S". Without the instruction the message names the
    // missing code, whatever the value.
    const double atualizado = Titulo().FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat();
    const QString instrucao = Q_ParametrosVenda.IsEmpty() ? QString()
                                                          : Q_ParametrosVenda.FieldByName(QStringLiteral("codigo_instrucao_cancelamento")).AsString();
    if (retirada == 1 && atualizado > 0) {
        AbreComplementar(QStringLiteral("S"));
    } else if (retirada == 0) {
        informaBoleto(QStringLiteral("Operação não permitida! O título não possui a instrução (") + instrucao +
                QStringLiteral(") de retirada do banco. Por favor verifique!"));
    } else if (atualizado <= 0) {
        // A title with the instruction and nothing left to charge (its updated value 0,
        // or less after a rebate) has no boleto to substitute.
        informaBoleto(QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"));
    }
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(ui::TObject*)
{
    if (!BoletoDeNovoTitulo(QStringLiteral("Complementar")))
        return;
    const int retirada = PossuiRetiradaBanco();
    if (!TituloPossuiRecebimento()) {
        informaBoleto(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção "
                               "Substituir!"));
        return;
    }
    const QString instrucao = Q_ParametrosVenda.IsEmpty() ? QString()
                                                          : Q_ParametrosVenda.FieldByName(QStringLiteral("codigo_instrucao_cancelamento")).AsString();
    if (retirada == 1 && Titulo().FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat() > 0) {
        AbreComplementar(QStringLiteral("C"));
        return;
    }
    informaBoleto(QStringLiteral("Operação não permitida! O título não possui a instrução (") + instrucao +
            QStringLiteral(") de retirada do banco, ou já está baixado. Por favor verifique!"));
}

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(ui::TObject*)
{
    if (!btnEnvia->Enabled())
        return;
    if (qryTituloReceberBoleto.IsEmpty()) {
        if (ui::MessageDlg(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), ui::MsgDlgType::Warning, ui::mbYesNo) == ui::mrYes)
            btnNovoBoletoClick(btnNovoBoleto);
        return;
    }
    if (ui::MessageDlg(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    db::Query& t = Titulo();
    // A column that the title query does not have gives an empty text instead of an error, so a
    // tag can be offered even where its column is absent.
    auto texto = [&t](const char* nome) {
        const db::Field* f = t.FindField(QString::fromLatin1(nome));
        return f == nullptr ? QString() : f->AsString();
    };
    // The file name and the boleto bytes are both taken from the first row in the query's order,
    // whatever row the grid was on.
    qryTituloReceberBoleto.First();
    // The stored name decides only the base name of the file, in the module's private
    // folder; the attachment and its tag carry that name.
    const QString nome = NomeArquivoSeguro(qryTituloReceberBoleto.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed());
    const QString arquivo = QDir(PastaArquivosPrivados()).filePath(nome);
    {
        // The inner block closes the file before the composer measures it, so that buffered bytes
        // are on disk by then. Truncate replaces an older file of the same name, and a write
        // shorter than the stored content counts as a failure just like an open that fails.
        QFile f(arquivo);
        const QByteArray bytes = qryTituloReceberBoleto.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes();
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo).toStdString());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    LiberaForm<TF_Notify> composer{ui::Create<TF_Notify>(this)};
    const QString idEntidade = texto("ID_ENTIDADE");
    // The unique_ptr keeps ownership; the list below receives the bare pointer. The entity is
    // local to the whole function, so it is still alive while the composer is shown.
    auto entidade = std::make_unique<TEntidade>();
    entidade->idEntidade = t.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    const QString vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()
                                   ? QString()
                                   : t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    // Tags without a value for a single title are still added, with empty text, so a template that
    // uses one finds an empty value and not an unknown tag.
    const std::pair<const char*, QString> tags[] = {
        {"<EMPRESA_CNPJ>", texto("EMPRESA_CNPJ")},
        {"<EMPRESA_RAZAO_SOCIAL>", texto("EMPRESA_RAZAO_SOCIAL")},
        {"<EMPRESA_ENDERECO>", texto("EMPRESA_ENDERECO")},
        {"<EMPRESA_CEP>", texto("EMPRESA_CEP")},
        {"<EMPRESA_UF>", texto("EMPRESA_UF")},
        {"<EMPRESA_CIDADE>", texto("EMPRESA_CIDADE")},
        {"<LISTA_ANEXO>", nome},
        {"<CLIENTE_CNPJ>", texto("CLIENTE_CNPJ")},
        {"<CLIENTE_RAZAO_SOCIAL>", texto("RAZAO_SOCIAL_CLIENTE")},
        {"<CLIENTE_LISTA_ATRASADOS>", QString()},
        {"<CLIENTE_TOTAL_ATRASADOS>", QString()},
        {"<CLIENTE_LISTA_VENCER>", QString()},
        {"<CLIENTE_TOTAL_VENCER>", QString()},
        {"<CLIENTE_LISTA_ABERTOS>", QString()},
        {"<CLIENTE_TOTAL_ABERTOS>", QString()},
        {"<CLIENTE_LIMITE_CREDITO>", QString()},
        {"<CLIENTE_SALDO_LIMITE_CREDITO>", QString()},
        {"<DATA_REMESSA>", QString()},
        {"<CONTA_REMESSA>", QString()},
        {"<AGENCIA_REMESSA>", QString()},
        {"<CLIENTE_TITULOS_VENCIMENTO_DIA>", QString()},
        {"<RAZAO_SOCIAL_REPRESENTANTE>", texto("RAZAO_SOCIAL_REPRESENTANTE")},
        {"<TITULO_NUMERO_NOTA>", texto("NOTA_SAIDA")},
        {"<TITULO_DATA_VENCIMENTO>", vencimento},
    };
    for (const auto& [tag, valor] : tags)
        entidade->adicionarTag(QString::fromLatin1(tag), valor);
    TListaObjetos<TEntidade> lista;
    lista.emplace_back(idEntidade, entidade.get());
    composer.form->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), lista, t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), true);
    TAnexo anexo;
    anexo.caminhoArquivo = arquivo;
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = composer.form->getTamanhoArquivoFormatado(arquivo);
    composer.form->adicionarAnexo(anexo, 0);
    // The stored subject and message are filled in only when the company's parameter is 1;
    // otherwise those two fields stay as the composer prepared them. A text id that is not found
    // leaves the subject blank.
    if (!Q_Parametro.IsEmpty() && Q_Parametro.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1) {
        db::Query texto_(db::Data_Base());
        texto_.SQL = {QStringLiteral("SELECT ASSUNTO, MENSAGEM FROM ORBEX.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID AND ID_PROCESSO_NOTIFICACAO = 1")};
        texto_.ParamByName(QStringLiteral("ID")).SetValue(Q_Parametro.FieldByName(QStringLiteral("ID_AUTO_TEXTO")).Value());
        texto_.Open();
        composer.form->edtAssunto->SetText(texto_.IsEmpty() ? QString() : texto_.FieldByName(QStringLiteral("ASSUNTO")).AsString());
        composer.form->meMensagens->AddLine(texto_.IsEmpty() ? QString() : texto_.FieldByName(QStringLiteral("MENSAGEM")).AsString());
    }
    composer.form->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(ui::TObject*)
{
    if (!btnVisualizaBoletoSerasa->Enabled() || Q_BoletoSerasa.IsEmpty())
        return;
    // The remittance counts as open only when both the closing date and the closing user are Null;
    // one of them filled in is enough to go on.
    if (Q_BoletoSerasa.FieldByName(QStringLiteral("DATA_FECHAMENTO")).IsNull() &&
        Q_BoletoSerasa.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).IsNull()) {
        erroBoleto(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa ") +
             Q_BoletoSerasa.FieldByName(QStringLiteral("NUMERO_REMESSA")).AsString() +
             QStringLiteral(" ainda não foi fechada. Por favor, verifique!"));
        return;
    }
    // Item and base date are copied before any work starts, so the steps below don't depend on the
    // query's current row.
    const QVariant item = Q_BoletoSerasa.FieldByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).Value();
    const QDate base = Q_BoletoSerasa.FieldByName(QStringLiteral("DATA_BASE")).AsDateTime().date();
    // The temporary title lives only inside this transaction: whatever fails on the way,
    // neither it nor the item's link to it is left behind.
    db::Transaction transacao(db::Data_Base());
    try {
        db::Query gera(db::Data_Base());
        gera.SQL = {QStringLiteral("SELECT ORBEX_FIN.PKG_SERASA_PEFIN_ITEM__GERA_BOLETO_PEFIN(:p_id_serasa_pefin_item) TITULO")};
        gera.ParamByName(QStringLiteral("p_id_serasa_pefin_item")).SetValue(item);
        gera.Open();
        const double temporario = gera.FieldByName(QStringLiteral("TITULO")).AsFloat();
        // The temporary title reaches the boleto form through work list 10, as GerarBoleto takes
        // no title key. The list is cleared first so that keys from an earlier use are not printed
        // along with it.
        LimpaClausulaIn(10);
        InsereClausulaIn(10, temporario);
        {
            std::unique_ptr<TF_eDocImpressaoBoleto, void (*)(TF_eDocImpressaoBoleto*)> geracao(
                ui::Create<TF_eDocImpressaoBoleto>(this), [](TF_eDocImpressaoBoleto* f) { f->Free(); });
            geracao->ID_SERASA_PEFIN_ITEM = item.toDouble();
            geracao->Imprimir = 0;
            geracao->Empresa = Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
            geracao->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, base, QString(), true, true, false);
        }
        // On success the temporary title and the item's reference to it are removed before the
        // commit, so the commit leaves neither behind.
        db::Query apaga(db::Data_Base());
        apaga.SQL = {QStringLiteral("DELETE FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")};
        apaga.ParamByName(QStringLiteral("TITULO")).SetAsFloat(temporario);
        apaga.ExecSQL();
        db::Query limpa(db::Data_Base());
        limpa.SQL = {QStringLiteral("UPDATE ORBEX_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = NULL WHERE ID_SERASA_PEFIN_ITEM = :ITEM")};
        limpa.ParamByName(QStringLiteral("ITEM")).SetValue(item);
        limpa.ExecSQL();
        transacao.Commit();
    } catch (...) {
        // Rolls back only if this object owns the transaction and one is still open. Otherwise the
        // rethrown error leaves that decision to the code that started it.
        if (transacao.Owner() && db::Data_Base().InTransaction())
            transacao.Rollback();
        Q_BoletoSerasa.CancelUpdates();
        throw;
    }
    AbreSerasa();
}

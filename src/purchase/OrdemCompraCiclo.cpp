// Closing, cancelling and approving a purchase order: the editor's three operations
// that ask the database package to move the order, the toolbar buttons that run them
// and mirror the new situation in the order row, and the list's closing routine.

#include <QDateTime>

#include <exception>
#include <initializer_list>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Integracao.h"
#include "src/purchase/OrdemCompraWebhook.h"
#include "src/purchase/U_JustificativaOrdemCompraGado.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_OrdemCompraJustificativaPreco.h"

namespace {

const QString kPendente = QStringLiteral("Pendente");

bool confirma(const QString& pergunta) {
    return ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes;
}

bool recusa(const QString& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    return false;
}

// One procedure of the order package with the order's key.
void executaPacote(const char* rotina, const QVariant& ordem) {
    db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__") + QString::fromUtf8(rotina));
    proc.AddParam(QStringLiteral("p_id_ordem_compra_gado")).SetValue(ordem);
    proc.ExecProc();
}

bool existeParaOrdem(const char* tabela, const QVariant& ordem) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ") + QString::fromUtf8(tabela),
             QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO LIMIT 1")};
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    q.Open();
    return !q.IsEmpty();
}

void editaSeNecessario(db::DataSet& d) {
    if (!forms::EmEdicao(d)) d.Edit();
}

QDateTime hojeNoServidor() { return QDateTime(DataHoraServidor().date(), QTime(0, 0)); }

bool ligado(const db::Query& q, const char* campo) {
    return q.Active() && !q.IsEmpty() && q.FieldByName(QString::fromUtf8(campo)).AsFloat() == 1;
}

}  // namespace

void TF_OrdemCompraDetalhe::LigaCiclo() {
    SpeedButton25->OnClick = [this](ui::TObject* s) { SpeedButton25Click(s); };
    SpeedButton28->OnClick = [this](ui::TObject* s) { SpeedButton28Click(s); };
    SpeedButton38->OnClick = [this](ui::TObject* s) { SpeedButton38Click(s); };
}

// ---- The operations ----------------------------------------------------------------

bool TF_OrdemCompraDetalhe::Fechar(db::DataSet& tabela) {
    const QVariant ordem = tabela.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    if (tabela.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("FE")) {
        if (!confirma(QStringLiteral("Deseja desfazer o fechamento?"))) return false;
        executaPacote("desfazer_fechar", ordem);
        return true;
    }
    if (!confirma(QStringLiteral("Deseja fechar a ordem selecionada?"))) return false;
    // The saved payment terms, summed as the database stores them (no rounding of
    // binary fractions: 99.99 is below and 100.01 above).
    db::Query formas(db::Data_Base());
    formas.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ COUNT(1) LINHAS,"),
        QStringLiteral("       CASE WHEN SUM(PORCENTAGEM) < 100 THEN -1 WHEN SUM(PORCENTAGEM) > 100 THEN 1 ELSE 0 END SOMA"),
        QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    formas.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    formas.Open();
    if (formas.FieldByName(QStringLiteral("LINHAS")).AsInteger() == 0)
        return recusa(QStringLiteral("É necessário cadastrar as Formas de Pagamento! "), ui::MsgDlgType::Error);
    const qint64 soma = formas.FieldByName(QStringLiteral("SOMA")).AsInteger();
    if (soma < 0)
        return recusa(QStringLiteral("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "), ui::MsgDlgType::Error);
    if (soma > 0)
        return recusa(QStringLiteral("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "), ui::MsgDlgType::Error);
    if (!ValidaNumeroMonitoramentoTac()) {
        if (DBEdtNumeroTAC->CanFocus()) DBEdtNumeroTAC->SetFocus();
        return false;
    }
    executaPacote("fechar", ordem);
    return true;
}

bool TF_OrdemCompraDetalhe::Cancelar(db::DataSet& tabela) {
    const QVariant ordem = tabela.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    if (tabela.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("CA")) {
        if (!confirma(QStringLiteral("Deseja desfazer o cancelamento?"))) return false;
        executaPacote("desfazer_cancelar", ordem);
        return true;
    }
    if (existeParaOrdem("ORBEX_PEC.RECEBIMENTO_GADO", ordem) || existeParaOrdem("ORBEX_PEC.NOTA_FISCAL_PRODUTOR", ordem))
        return recusa(QStringLiteral("Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de "
                                     "Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas "
                                     "Fiscais sejam excluídos!"),
                      ui::MsgDlgType::Information);
    if (!confirma(QStringLiteral("Deseja cancelar a ordem selecionada?"))) return false;
    F_JustificativaOrdemCompraGado = ui::Create<TF_JustificativaOrdemCompraGado>(
        this, F_OrdemCompra != nullptr ? &F_OrdemCompra->DS_MainTable : nullptr);
    forms::ExecutaEDepois([] { F_JustificativaOrdemCompraGado->ShowModal(); },
                          [] {
                              TF_JustificativaOrdemCompraGado* dialogo = F_JustificativaOrdemCompraGado;
                              F_JustificativaOrdemCompraGado = nullptr;
                              if (dialogo != nullptr) dialogo->Free();
                          });
    executaPacote("cancelar", ordem);
    return true;
}

bool TF_OrdemCompraDetalhe::Aprovar(db::DataSet& tabela) {
    const QVariant ordem = tabela.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    const bool desfazer = tabela.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("AP");
    db::Database& banco = db::Data_Base();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        bool feito = false;
        if (!desfazer) {
            if (confirma(QStringLiteral("Deseja aprovar a ordem selecionada?"))) {
                executaPacote("aprovar", ordem);
                EnviaOrdemCompraWebhook(QString::number(ordem.toLongLong()), QStringLiteral("I"));
                feito = true;
            }
        } else if (confirma(QStringLiteral("Deseja desfazer aprovação?"))) {
            executaPacote("desfazer_aprovar", ordem);
            EnviaOrdemCompraWebhook(QString::number(ordem.toLongLong()), QStringLiteral("D"));
            feito = true;
        }
        banco.Commit();
        return feito;
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
}

void TF_OrdemCompraDetalhe::EnviaOrdemCompraWebhook(const QString& idOrdem, const QString& operacao) {
    if (!RecursoIntegracaoConfigurado(kWebhookApi, kWebhookRecursoOrdemCompra)) return;
    try {
        TOrdemCompraAnimais dados;
        const QString resultado = dados.Post_OrdemCompraAnimais(idOrdem, operacao, QStringLiteral("N"));
        if (resultado != QLatin1String("OK")) throw db::ELogicError(resultado);
    } catch (const db::ELogicError& e) {
        throw db::ELogicError(QStringLiteral("Erro ao comunicar com o WebHooks \n") + e.Message());
    } catch (const db::EDatabaseError& e) {
        throw db::ELogicError(QStringLiteral("Erro ao comunicar com o WebHooks \n") + e.Message());
    }
}

// ---- The toolbar ---------------------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton25Click(ui::TObject*) {
    db::Query& ordem = F_OrdemCompra->MainTable;
    if (forms::EmEdicao(ordem)) {
        Grava();
        ordem.Edit();
    }
    const bool reabre = ordem.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("FE");
    if (reabre && !F_OrdemCompra->ValidaPlanejamentos()) return;
    F_OrdemCompra->validaFormaPagamento(ordem.FieldByName(QStringLiteral("Número Ordem Compra")).AsFloat());
    PostaLotePendente();
    // The close routine and the row's save are one transaction: the row's save joins it
    // and commits both, and a refusal or failure in between rolls the close back.
    db::Transaction transacao(db::Data_Base());
    if (!Fechar(ordem)) return;
    const bool mercadoFuturo = ligado(F_OrdemCompra->Q_Parametro_Compra, "ACEITE_NEGOCIACAO_FUTURA") &&
                               ordem.FieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).AsFloat() == 1;
    if (reabre) {
        transacao.Commit();
        editaSeNecessario(ordem);
        ordem.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("PE"));
        ordem.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(kPendente);
        ordem.FieldByName(QStringLiteral("DATA_FECHAMENTO")).Clear();
        ordem.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).Clear();
        if (mercadoFuturo) {
            ordem.FieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO")).SetAsString(QStringLiteral("P"));
            ordem.FieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO")).SetAsString(kPendente);
            ordem.FieldByName(QStringLiteral("RESPOSTA_NEGOCIACAO_M_FUTURO")).Clear();
            ordem.FieldByName(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO")).Clear();
        }
        AtivaBotoes(ordem);
        HabilitaEdicaoCabecalho(true);
        return;
    }
    if (!F_OrdemCompra->validarParametrizacaoAprovacaoPrecoAcimaTabela()) return;
    F_OrdemCompra->fecharOrdemCompraGado();
    GeraDocumentosFechamento(mercadoFuturo);
    AtivaBotoes(ordem);
    HabilitaEdicaoCabecalho(false);
}

void TF_OrdemCompraDetalhe::SpeedButton28Click(ui::TObject*) {
    db::Query& ordem = F_OrdemCompra->MainTable;
    const bool desfaz = ordem.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("CA");
    if (!Cancelar(ordem)) return;
    editaSeNecessario(ordem);
    ordem.FieldByName(QStringLiteral("Situação")).SetAsString(desfaz ? QStringLiteral("PE") : QStringLiteral("CA"));
    ordem.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(desfaz ? kPendente : QStringLiteral("Cancelada"));
    // A cancelled order has no closing, as the package leaves it; kept in the row, the
    // closing of a cancelled order would be written back with the editor's save.
    ordem.FieldByName(QStringLiteral("DATA_FECHAMENTO")).Clear();
    ordem.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).Clear();
    AtivaBotoes(ordem);
}

void TF_OrdemCompraDetalhe::SpeedButton38Click(ui::TObject*) {
    db::Query& ordem = F_OrdemCompra->MainTable;
    F_LoginOrdemCompra = ui::Create<TF_LoginOrdemCompra>(this);
    forms::ExecutaEDepois(
        [&] {
            F_LoginOrdemCompra->ShowModal();
            if (!F_LoginOrdemCompra->conectou) {
                ui::MessageDlg(QStringLiteral("Usuário e Senha não conferem!"), ui::MsgDlgType::Warning, ui::mbOK);
                return;
            }
            // The right is the session user's; the typed login only proves a password.
            const db::Query& permissao = F_OrdemCompra->Q_Permissao;
            if (!permissao.Active() || permissao.IsEmpty() ||
                permissao.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().toUpper() != UsuarioBanco().trimmed().toUpper()) {
                ui::MessageDlg(QStringLiteral("Usuário sem permissão para esta operação!"), ui::MsgDlgType::Warning, ui::mbOK);
                return;
            }
            const bool desfaz = ordem.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("AP");
            if (!Aprovar(ordem)) return;
            const double numero = ordem.FieldByName(QStringLiteral("Número Ordem Compra")).AsFloat();
            editaSeNecessario(ordem);
            if (!desfaz) {
                ordem.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("AP"));
                ordem.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(QStringLiteral("Aprovada"));
                F_OrdemCompra->InsereLog(numero, QStringLiteral("AP"));
            } else {
                ordem.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("FE"));
                ordem.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(QStringLiteral("Fechada"));
                ordem.FieldByName(QStringLiteral("DATA_FECHAMENTO")).SetAsDateTime(hojeNoServidor());
                ordem.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).SetAsString(UsuarioBanco());
                F_OrdemCompra->InsereLog(numero, QStringLiteral("CA"));
            }
            AtivaBotoes(ordem);
            if (ligado(Q_Parametros, "APROVACAO_ORDEM_COMPRA")) EdicaoPorSituacaoAprovacao();
        },
        [] {
            TF_LoginOrdemCompra* login = F_LoginOrdemCompra;
            F_LoginOrdemCompra = nullptr;
            if (login != nullptr) login->Free();
        });
}

void TF_OrdemCompraDetalhe::EdicaoPorSituacaoAprovacao() {
    const QString situacao = F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Situação")).AsString();
    const bool aprovada = situacao == QLatin1String("AP");
    const bool recebida = situacao == QLatin1String("RE");
    const bool livre = !aprovada && !recebida;
    SpeedButton6->SetEnabled(livre || habilitaBotaoInclui());
    SpeedButton11->SetEnabled(livre);
    SpeedButton13->SetEnabled(livre);
    HabilitaEdicaoCabecalho(livre);
    if (aprovada || (recebida && LoteAtualComAcerto())) {
        SpeedButton15->SetEnabled(false);
        SpeedButton16->SetEnabled(false);
    }
    AdrockDBDateTimeEdit1->SetEnabled(livre);
    AdrockDBDateTimeEdit2->SetEnabled(livre);
    DBGrid14->SetReadOnly(true);
}

void TF_OrdemCompraDetalhe::PostaLotePendente() {
    if (!Q_LoteAbate.Active() || !forms::EmEdicao(Q_LoteAbate)) return;
    Q_LoteAbate.Post();
    if (Q_LoteAbate.CachedUpdates) {
        Q_LoteAbate.ApplyUpdates();
        Q_LoteAbate.CommitUpdates();
    }
}

void TF_OrdemCompraDetalhe::GeraDocumentosFechamento(bool mercadoFuturo) {
    F_OrdemCompra->gerarAnexoParaAprovacao();
    if (mercadoFuturo)
        F_OrdemCompra->gravaPDFOrdemCompra(F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsFloat());
}

// ---- The list's closing routine ----------------------------------------------------------

void TF_OrdemCompra::fecharOrdemCompraGado() {
    // A close that fails leaves the row as stored (open): a later save of the editor
    // must not store a closing the database never made.
    try {
        fechaOrdemCompraGado();
    } catch (...) {
        forms::CancelaEdicao(MainTable);
        MainTable.CancelUpdates();
        editaSeNecessario(MainTable);
        throw;
    }
}

void TF_OrdemCompra::fechaOrdemCompraGado() {
    const QVariant ordem = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    const bool acimaTabela = existeOuFalsoAcimaTabela(ordem);
    // The save joins the transaction the close routine ran in and commits both; edits
    // still pending in the row go with it, so nothing is committed before the close.
    auto grava = [this] {
        forms::GravaEmTransacao(MainTable, {}, [this] { editaSeNecessario(MainTable); });
        MainTable.Edit();
    };
    editaSeNecessario(MainTable);
    auto fecha = [this] {
        MainTable.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("FE"));
        MainTable.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(QStringLiteral("Fechada"));
        MainTable.FieldByName(QStringLiteral("DATA_FECHAMENTO")).SetAsDateTime(hojeNoServidor());
        MainTable.FieldByName(QStringLiteral("USUARIO_FECHAMENTO")).SetAsString(UsuarioBanco());
    };
    if (acimaTabela) {
        F_OrdemCompraJustificativaPreco = ui::Create<TF_OrdemCompraJustificativaPreco>(this);
        forms::ExecutaEDepois(
            [&] {
                F_OrdemCompraJustificativaPreco->ShowModal();
                const QString texto = F_OrdemCompraJustificativaPreco->MemoJustificativa->Text();
                if (texto.trimmed().isEmpty()) {
                    ui::MessageDlg(QStringLiteral("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços"),
                                   ui::MsgDlgType::Warning, ui::mbOK);
                    db::Abort();
                }
                MainTable.FieldByName(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA")).SetAsString(texto);
                fecha();
                grava();
            },
            [] {
                TF_OrdemCompraJustificativaPreco* dialogo = F_OrdemCompraJustificativaPreco;
                F_OrdemCompraJustificativaPreco = nullptr;
                if (dialogo != nullptr) dialogo->Free();
            });
        return;
    }
    if (!ligado(Q_Parametro_Compra, "APROVACAO_PRECO_ACIMA_WF")) {
        fecha();
        grava();
        return;
    }
    // Prices within the table are approved by the workflow at once.
    MainTable.FieldByName(QStringLiteral("Situação")).SetAsString(QStringLiteral("AP"));
    MainTable.FieldByName(QStringLiteral("Descrição Situação")).SetAsString(QStringLiteral("Aprovada"));
    grava();
    InsereLog(ordem.toDouble(), QStringLiteral("AP"));
}

bool TF_OrdemCompra::existeOuFalsoAcimaTabela(const QVariant& ordem) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO"),
             QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND SITUACAO = 'AM' LIMIT 1")};
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    q.Open();
    return !q.IsEmpty();
}

// The settlement detail's tabs "Adiantamentos" and "Ocorrências": the advances the
// settlement's invoice deducts (chosen in the advances dialog, removed with a
// recalculation of the settlement) and the occurrences typed in the grid.

#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoAdiantamentos.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoDetalheDesconto.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

namespace {

const QString kAtencaoOcorrencia = QStringLiteral("Atenção");
const QString kSemLotes = QStringLiteral("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");

void executaAdiantamento(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

double campoAdiantamento(const db::DataSet& d, const char* nome) {
    return d.Active() && !d.IsEmpty() ? d.FieldByName(QString::fromLatin1(nome)).AsFloat() : 0;
}

bool emEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

void TF_ItemFaturamentoDetalhe::LigaAdiantamentosOcorrencias() {
    // The deductions of the selected invoice: titled order advances, untitled order
    // advances, and supplier advances of the finance module.
    Q_AdiantamentosNotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ ANE.ID_ADIANTAMENTO_NOTA_ENTRADA,"),
        QStringLiteral("       TO_CHAR(ANE.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO EMPENHO, ANE.VALOR, A.TIPO,"),
        QStringLiteral("       ANE.SEQUENCIAL_TITULO_PAGAR, ANE.ID_ADIANTAMENTO_COMPRA_GADO, ANE.SEQUENCIAL_NOTA_ENTRADA, ANE.CODIGO_EMPENHO"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral("  JOIN ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.SEQUENCIAL_TITULO_PAGAR = ANE.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = ANE.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE ANE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ANE.ID_ADIANTAMENTO_NOTA_ENTRADA,"),
        QStringLiteral("       TO_CHAR(ANE.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO, ANE.VALOR, A.TIPO,"),
        QStringLiteral("       ANE.SEQUENCIAL_TITULO_PAGAR, ANE.ID_ADIANTAMENTO_COMPRA_GADO, ANE.SEQUENCIAL_NOTA_ENTRADA, ANE.CODIGO_EMPENHO"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral("  JOIN ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.ID_ADIANTAMENTO_COMPRA_GADO = ANE.ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = ANE.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE ANE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND ANE.SEQUENCIAL_TITULO_PAGAR IS NULL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ANE.ID_ADIANTAMENTO_NOTA_ENTRADA,"),
        QStringLiteral("       TO_CHAR(ANE.CODIGO_EMPENHO, 'FM00000000') || '-' || E.DESCRICAO, ANE.VALOR, 'FINANCEIRO',"),
        QStringLiteral("       ANE.SEQUENCIAL_TITULO_PAGAR, ANE.ID_ADIANTAMENTO_COMPRA_GADO, ANE.SEQUENCIAL_NOTA_ENTRADA, ANE.CODIGO_EMPENHO"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral("  JOIN ORBEX_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = ANE.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = ANE.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE ANE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A2"),
        QStringLiteral("                    WHERE A2.SEQUENCIAL_TITULO_PAGAR = ANE.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral(" ORDER BY 1"),
    };
    Q_AdiantamentosNotaEntrada.CachedUpdates = true;
    UPD_AdiantamentosNotaEntrada.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("  CODIGO_EMPENHO, VALOR, ID_ADIANTAMENTO_COMPRA_GADO, SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("VALUES (:ID_ADIANTAMENTO_NOTA_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :VALOR,"),
        QStringLiteral("  :ID_ADIANTAMENTO_COMPRA_GADO, :SEQUENCIAL_TITULO_PAGAR)")};
    UPD_AdiantamentosNotaEntrada.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA SET ID_ADIANTAMENTO_NOTA_ENTRADA = :ID_ADIANTAMENTO_NOTA_ENTRADA,"),
        QStringLiteral("  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR,"),
        QStringLiteral("  ID_ADIANTAMENTO_COMPRA_GADO = :ID_ADIANTAMENTO_COMPRA_GADO, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE ID_ADIANTAMENTO_NOTA_ENTRADA = :OLD_ID_ADIANTAMENTO_NOTA_ENTRADA")};
    UPD_AdiantamentosNotaEntrada.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ADIANTAMENTO_NOTA_ENTRADA = :OLD_ID_ADIANTAMENTO_NOTA_ENTRADA")};
    Q_AdiantamentosNotaEntrada.UpdateObject = &UPD_AdiantamentosNotaEntrada;
    Q_AdiantamentosNotaEntrada.AfterOpen = [this](db::DataSet& d) { Q_AdiantamentosNotaEntradaAfterOpen(d); };

    Q_OcorrenciaAcerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ OA.ID_OCORRENCIA_ACERTO, OA.ID_ACERTO, OA.DATA, OA.CODIGO_OCORRENCIA, O.DESCRICAO,"),
        QStringLiteral("       CASE O.TIPO WHEN 'D' THEN 'Débito' WHEN 'C' THEN 'Crédito' WHEN 'M' THEN 'Demonstrativo' END DESCRICAO_TIPO,"),
        QStringLiteral("       O.TIPO, OA.OBSERVACAO, OA.VALOR, OA.ID_ACERTO_NOTA_FISCAL, OA.ID_RETENCAO_IVA, OA.ORIGEM"),
        QStringLiteral("  FROM ORBEX_PEC.OCORRENCIA_ACERTO OA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA"),
        QStringLiteral(" WHERE OA.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("   AND (NVL(:ID_ACERTO_NOTA_FISCAL, 0) = 0 OR OA.ID_ACERTO_NOTA_FISCAL IS NULL"),
        QStringLiteral("        OR OA.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL)"),
        QStringLiteral(" ORDER BY OA.ID_OCORRENCIA_ACERTO"),
    };
    Q_OcorrenciaAcerto.CachedUpdates = true;
    UPD_OcorrenciaAcerto.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, DATA, CODIGO_OCORRENCIA,"),
        QStringLiteral("  OBSERVACAO, VALOR, ID_ACERTO_NOTA_FISCAL, ORIGEM)"),
        QStringLiteral("VALUES (:ID_OCORRENCIA_ACERTO, :ID_ACERTO, :DATA, :CODIGO_OCORRENCIA, :OBSERVACAO, :VALOR,"),
        QStringLiteral("  :ID_ACERTO_NOTA_FISCAL, :ORIGEM)")};
    UPD_OcorrenciaAcerto.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_PEC.OCORRENCIA_ACERTO SET ID_OCORRENCIA_ACERTO = :ID_OCORRENCIA_ACERTO, ID_ACERTO = :ID_ACERTO,"),
        QStringLiteral("  DATA = :DATA, CODIGO_OCORRENCIA = :CODIGO_OCORRENCIA, OBSERVACAO = :OBSERVACAO, VALOR = :VALOR,"),
        QStringLiteral("  ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL, ORIGEM = :ORIGEM"),
        QStringLiteral(" WHERE ID_OCORRENCIA_ACERTO = :OLD_ID_OCORRENCIA_ACERTO"),
        QStringLiteral("   AND NVL(ID_ACERTO_NOTA_FISCAL, 0) = NVL(:OLD_ID_ACERTO_NOTA_FISCAL, 0)")};
    UPD_OcorrenciaAcerto.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.OCORRENCIA_ACERTO WHERE ID_OCORRENCIA_ACERTO = :OLD_ID_OCORRENCIA_ACERTO")};
    Q_OcorrenciaAcerto.UpdateObject = &UPD_OcorrenciaAcerto;
    Q_OcorrenciaAcerto.AfterOpen = [this](db::DataSet& d) { Q_OcorrenciaAcertoAfterOpen(d); };
    Q_OcorrenciaAcerto.AfterInsert = [this](db::DataSet& d) { Q_OcorrenciaAcertoAfterInsert(d); };
    Q_OcorrenciaAcerto.BeforePost = [this](db::DataSet& d) { Q_OcorrenciaAcertoBeforePost(d); };
    Q_OcorrenciaAcerto.AfterPost = [this](db::DataSet& d) { Q_OcorrenciaAcertoAfterPost(d); };
    Q_OcorrenciaAcerto.BeforeDelete = [this](db::DataSet& d) { Q_OcorrenciaAcertoBeforeDelete(d); };
    Q_OcorrenciaAcerto.AfterDelete = [this](db::DataSet& d) { Q_OcorrenciaAcertoAfterDelete(d); };

    for (int i = 0; i < DBGrid4->ColumnCount(); ++i) {
        ui::TColumn* c = DBGrid4->Columns(i);
        const QString f = c->FieldName().toUpper();
        c->SetReadOnly(f == QLatin1String("DESCRICAO") || f == QLatin1String("DESCRICAO_TIPO"));
        if (f == QLatin1String("CODIGO_OCORRENCIA")) {
            c->SetButtonEdit(true);
            c->OnButtonClick = [this](ui::TColumn&) { PesquisaOcorrencia(); };
        }
        if (f == QLatin1String("DATA")) c->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    }
    DBGrid4->SetReadOnly(false);
    DBGrid4->OnColExit = [this](ui::TObject* s) { DBGrid4ColExit(s); };
    DBGrid4->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid4DrawColumnCell(s, c, st, cs);
    };

    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton8->OnClick = [this](ui::TObject* s) { SpeedButton8Click(s); };
    SpeedButton7->OnClick = [this](ui::TObject* s) { SpeedButton7Click(s); };
    SpeedButton10->OnClick = [this](ui::TObject* s) { SpeedButton10Click(s); };
}

void TF_ItemFaturamentoDetalhe::Q_AdiantamentosNotaEntradaAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_ItemFaturamentoDetalhe::ReabreAdiantamentosNotaEntrada() {
    Q_AdiantamentosNotaEntrada.Close();
    Q_AdiantamentosNotaEntrada.ParamByName(QStringLiteral("sequencial_nota_entrada"))
        .SetValue(Q_AcertoNotaFiscal.Active() && !Q_AcertoNotaFiscal.IsEmpty() &&
                          !Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()
                      ? Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()
                      : Acerto().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Q_AdiantamentosNotaEntrada.Open();
}

// ---------------------------------------------------------------------------------------
// Including advances.

void TF_ItemFaturamentoDetalhe::SpeedButton3Click(ui::TObject*) {
    if (!SpeedButton3->Enabled()) return;
    db::Query& a = Acerto();
    const double idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    // 1.
    if (AcertoEncerradoAlterado() || detalhe_.TituloBaixadoAcerto(idAcerto, 1) || ExisteDevolucao(idAcerto)) db::Abort();
    // 2.
    if (Q_AcertoNotaFiscal.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Necessário informar a nota fiscal do produtor antes de informar o adiantamento !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // 3.
    AtivaQuery();
    if (!TemLotes()) {
        ui::MessageBox(kSemLotes, kAtencaoOcorrencia, ui::MB_ICONWARNING);
        db::Abort();
    }
    // 4.-9. One transaction: the levies undone, the advances deducted, the settlement
    // recalculated and the levies done again commit together; a failure at any step
    // leaves the settlement with its levies as stored.
    const EstadoGeracaoAcerto antes = EstadoGeracao();
    db::Transaction transacao(a.GetDatabase());
    try {
        // 4.
        DesfazFundepec();
        DesfazFundesa();
        DesfazFundeinfra();
        // 5.
        {
            auto* dialogo = ui::Create<TF_FaturamentoDetalheDesconto>(this);
            const std::unique_ptr<ui::TForm, void (*)(ui::TForm*)> libera(dialogo, [](ui::TForm* f) { f->Free(); });
            dialogo->situacao_lote = QStringLiteral("C");
            dialogo->ShowModal();
        }
        // 6. A legal entity's invoices exist already: the staged rows become deductions here.
        if (a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1) {
            db::Query& staged = detalhe_.Q_TempAdiantamentoNotaEntrada;
            staged.Close();
            staged.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
            staged.Open();
            if (!staged.IsEmpty()) {
                QVariant nota = Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
                if (nota.isNull()) {
                    db::Query q(db::Data_Base());
                    q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ SEQUENCIAL_NOTA_ENTRADA FROM orbex_pec.acerto_nota_fiscal"),
                             QStringLiteral(" WHERE id_acerto_nota_fiscal = :id_acerto_nota_fiscal")};
                    q.ParamByName(QStringLiteral("id_acerto_nota_fiscal"))
                        .SetValue(Q_AcertoNotaFiscal.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value());
                    q.Open();
                    if (!q.IsEmpty()) nota = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
                }
                if (nota.isNull()) {
                    ui::MessageBox(QStringLiteral("Não existe Nota de Entrada gerada para lançar Adiantamentos!"),
                                   QStringLiteral("Atenção!"), ui::MB_ICONERROR);
                    db::Abort();
                }
                try {
                    // Under a savepoint: a failed insert must leave the transaction
                    // usable for the clean-up below.
                    db::Savepoint ponto(db::Data_Base());
                    for (; !staged.Eof(); staged.Next()) {
                        const QVariant chave = staged.FieldByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).Value();
                        const bool titulo = staged.FieldByName(QStringLiteral("TITULO_PAGAR")).AsInteger() == 1;
                        executaAdiantamento(
                            {QStringLiteral("insert into /*PRG# */ orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada,"),
                             QStringLiteral("  sequencial_nota_entrada, codigo_empenho, valor, id_adiantamento_compra_gado, sequencial_titulo_pagar)"),
                             QStringLiteral("values (nextval('orbex_pec.sq_adiantamento_nota_entrada'), :sequencial_nota_entrada,"),
                             QStringLiteral("  :codigo_empenho, :valor, :id_adiantamento_compra_gado, :sequencial_titulo_pagar)")},
                            {{"sequencial_nota_entrada", nota},
                             {"codigo_empenho", staged.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                             {"valor", staged.FieldByName(QStringLiteral("VALOR")).Value()},
                             {"id_adiantamento_compra_gado", titulo ? QVariant() : chave},
                             {"sequencial_titulo_pagar", titulo ? chave : QVariant()}});
                        if (titulo)
                            executaAdiantamento({QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :nota"),
                                                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :titulo")},
                                                {{"nota", nota}, {"titulo", chave}});
                    }
                    ponto.Release();
                } catch (const db::EDatabaseError& e) {
                    staged.Close();
                    executaAdiantamento({QStringLiteral("delete from orbex_pec.temp_adiantamento_nota_entrada"),
                                         QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado")},
                                        {{"id_ordem_compra_gado", Ordem()}});
                    executaAdiantamento({QStringLiteral("delete from orbex_pec.adiantamento_nota_entrada"),
                                         QStringLiteral(" where sequencial_nota_entrada = :sequencial_nota_entrada")},
                                        {{"sequencial_nota_entrada", nota}});
                    throw db::EDatabaseError(QStringLiteral("Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): \r") +
                                                 e.Message(),
                                             e.SqlState(), e.Statement());
                }
            }
            executaAdiantamento({QStringLiteral("delete from orbex_pec.temp_adiantamento_nota_entrada"),
                                 QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado")},
                                {{"id_ordem_compra_gado", Ordem()}});
        }
        // A refusal the advances dialog reported itself rolled the transaction back:
        // the settlement is as stored, levies included, and nothing more is done.
        if (!transacao.Active()) {
            DesfazGeracaoAcerto(idAcerto, antes);
            return;
        }
        // 7.
        CalculaFundepec();
        CalculaFundeinfra();
        CalculaFundesa();
        // 8.
        ReabreAdiantamentosNotaEntrada();
        AbrePagamentos();
        // 9. The settlement's advance counts the titled deductions.
        db::Query soma(db::Data_Base());
        soma.SQL = {QStringLiteral("select sum(valor) valor_adiantamento from orbex_pec.adiantamento_nota_entrada"),
                    QStringLiteral(" where sequencial_nota_entrada = :sequencial_nota_entrada and sequencial_titulo_pagar is not null")};
        soma.ParamByName(QStringLiteral("sequencial_nota_entrada"))
            .SetValue(Q_AdiantamentosNotaEntrada.ParamByName(QStringLiteral("sequencial_nota_entrada")).Value());
        soma.Open();
        if (!emEdicao(a)) a.Edit();
        a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).SetAsFloat(campoAdiantamento(soma, "VALOR_ADIANTAMENTO"));
        a.Post();
        a.ApplyUpdates();
        transacao.Commit();
        a.CommitUpdates();
        a.Edit();
    } catch (...) {
        DesfazGeracaoAcerto(idAcerto, antes);
        throw;
    }
}

// ---------------------------------------------------------------------------------------
// Removing the advances, with the settlement recalculated without them.

void TF_ItemFaturamentoDetalhe::SpeedButton8Click(ui::TObject*) {
    if (!SpeedButton8->Enabled()) return;
    db::Query& a = Acerto();
    db::Database& base = db::Data_Base();
    const double idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    // 1.
    if (AcertoEncerradoAlterado()) db::Abort();
    double restante = a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat();
    if (detalhe_.TituloBaixadoAcerto(idAcerto, 1) || ExisteDevolucao(idAcerto)) db::Abort();
    // 2.
    if (Q_AdiantamentosNotaEntrada.IsEmpty()) return;
    if (ui::MessageBox(QStringLiteral("Confirma a Exclusão dos Adiantamentos deste Acerto?"), kAtencaoOcorrencia,
                       ui::MB_ICONWARNING | ui::MB_YESNO) == ui::IDNO)
        return;
    // 3.-9. One transaction: the levies undone, the deductions removed, the settlement
    // recalculated without them and the levies done again commit together.
    const EstadoGeracaoAcerto antes = EstadoGeracao();
    db::Transaction transacao(base);
    try {
        // 3.
        DesfazFundepec();
        DesfazFundesa();
        DesfazFundeinfra();
        detalhe_.gerando_acerto = true;
        // 4.
        if (!emEdicao(a)) a.Edit();
        ReabreQuantidadeItens(idAcerto, detalhe_.NumeroLote, a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        // 5.
        Q_CalculaSubTotal.Close();
        auto p = [&](const char* nome, const QVariant& v) { Q_CalculaSubTotal.ParamByName(QString::fromLatin1(nome)).SetValue(v); };
        p("ID_LOTE_ABATE", detalhe_.NumeroLote);
        p("SITUACAO", 1);
        p("ADIANTAMENTO_ICMS", 0.0);
        p("ALIQUOTA_FUNRURAL", a.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).AsFloat());
        p("UF", UFPropriedade());
        p("DESPESA", 0.0);
        p("ID_ACERTO", idAcerto);
        p("QUANTIDADE_ITEM", campoAdiantamento(Q_Quantidade_Itens, "QUANTIDADE_ITEM"));
        p("CODIGO_EMPRESA", Empresa());
        p("VALOR_INCENTIVO", a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat());
        Q_CalculaSubTotal.Open();
        const double funrural = campoAdiantamento(Q_CalculaSubTotal, "FUNRURAL");
        // 6. The gross value without advances, as the calculation run stores it: the
        // sub-total after Funrural (with the incentive) plus the ICMS of origin.
        const double bruto = campoAdiantamento(Q_CalculaSubTotal, "SUBTOTAL_NOTA");
        Q_CalculaSubTotal.Close();
        // 7. The stored deductions go with the settlement's transaction.
        ReabreAdiantamentosNotaEntrada();
        for (Q_AdiantamentosNotaEntrada.First(); !Q_AdiantamentosNotaEntrada.IsEmpty();) {
            restante -= Q_AdiantamentosNotaEntrada.FieldByName(QStringLiteral("VALOR")).AsFloat();
            Q_AdiantamentosNotaEntrada.Delete();
        }
        Q_AdiantamentosNotaEntrada.ApplyUpdates();
        // 8.
        const double icmsOrigem = a.FieldByName(QStringLiteral("ICMS_ORIGEM")).AsFloat();
        a.FieldByName(QStringLiteral("ICMS_ORIGEM_FRETE")).SetAsFloat(0);
        a.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(icmsOrigem + bruto);
        a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).SetAsFloat(restante);
        a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(icmsOrigem + bruto - restante);
        a.FieldByName(QStringLiteral("VALOR_DESPESAS")).SetAsFloat(0);
        a.FieldByName(QStringLiteral("VALOR_FUNRURAL")).SetAsFloat(funrural);
        a.FieldByName(QStringLiteral("ADIANTAMENTO_COMPRA")).SetAsFloat(0);
        a.Post();
        a.ApplyUpdates();
        a.CommitUpdates();
        Q_AdiantamentosNotaEntrada.CommitUpdates();
        detalhe_.gerando_acerto = false;
        CalculaFundepec();
        CalculaFundeinfra();
        CalculaFundesa();
        transacao.Commit();
        if (!emEdicao(a)) a.Edit();
        detalhe_.desconto_pf = 0;
        detalhe_.adiantamento = 0;
    } catch (...) {
        // 9.
        detalhe_.gerando_acerto = false;
        DesfazGeracaoAcerto(idAcerto, antes);
        detalhe_.desconto_pf = a.FieldByName(QStringLiteral("VALOR_DESPESAS")).AsFloat();
        detalhe_.adiantamento = a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat();
        ReabreAdiantamentosNotaEntrada();
        throw;
    }
    // 10.
    AbrePagamentos();
}

// ---------------------------------------------------------------------------------------
// Occurrences.

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
    DataSet.FieldByName(QStringLiteral("DATA")).EditMask = QStringLiteral("!99/99/9999;1;_");
}

void TF_ItemFaturamentoDetalhe::SpeedButton7Click(ui::TObject*) {
    if (!SpeedButton7->Enabled()) return;
    db::Query& a = Acerto();
    if (AcertoEncerradoAlterado() || detalhe_.TituloBaixadoAcerto(a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), 1))
        db::Abort();
    AtivaQuery();
    if (!TemLotes()) {
        ui::MessageBox(kSemLotes, kAtencaoOcorrencia, ui::MB_ICONWARNING);
        db::Abort();
    }
    if (a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat() == 0 || Inserindo()) {
        ui::MessageDlg(QStringLiteral("Necessário informar o acerto antes de informar a ocorrência da nota fiscal do produtor !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (Q_AcertoNotaFiscal.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Necessário informar a nota fiscal do produtor antes de informar a ocorrência !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    Q_OcorrenciaAcerto.Insert();
    if (DBGrid4->CanFocus()) DBGrid4->SetFocus();
    DBGrid4->SetSelectedIndex(0);
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_OCORRENCIA_ACERTO")).SetAsFloat(ProximaSequencia(QStringLiteral("Orbex_Pec.Sq_ocorrencia_acerto")));
    DataSet.FieldByName(QStringLiteral("ID_ACERTO")).SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    DataSet.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL"))
        .SetValue(Q_AcertoNotaFiscal.IsEmpty() ? QVariant()
                                               : Q_AcertoNotaFiscal.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value());
    DataSet.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
}

namespace {

// The register's description, type and type text of an occurrence code (false when the
// code is not registered).
bool LeOcorrencia(const QVariant& codigo, db::DataSet& linha) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral(" SELECT /*PRG# 3331*/ DESCRICAO, TIPO,"),
             QStringLiteral("        CASE TIPO WHEN 'D' THEN 'Débito' WHEN 'C' THEN 'Crédito' WHEN 'M' THEN 'Demonstrativo' END DESCRICAO_TIPO"),
             QStringLiteral("   FROM ORBEX_PEC.OCORRENCIA WHERE CODIGO_OCORRENCIA = :codigo_ocorrencia")};
    q.ParamByName(QStringLiteral("codigo_ocorrencia")).SetValue(codigo);
    q.Open();
    if (q.IsEmpty()) return false;
    for (const char* nome : {"DESCRICAO", "TIPO", "DESCRICAO_TIPO"})
        linha.FieldByName(QString::fromLatin1(nome)).SetValue(q.FieldByName(QString::fromLatin1(nome)).Value());
    return true;
}

bool codigoSelecionado(const ui::TDBGrid* grade) {
    const ui::TColumn* coluna = grade->SelectedColumn();
    return coluna != nullptr && coluna->FieldName().compare(QLatin1String("CODIGO_OCORRENCIA"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void TF_ItemFaturamentoDetalhe::DBGrid4ColExit(ui::TObject*) {
    if (!emEdicao(Q_OcorrenciaAcerto) || !codigoSelecionado(DBGrid4)) return;
    const db::Field& codigo = Q_OcorrenciaAcerto.FieldByName(QStringLiteral("CODIGO_OCORRENCIA"));
    if (codigo.AsString().trimmed().isEmpty()) return;
    if (!LeOcorrencia(codigo.Value(), Q_OcorrenciaAcerto)) {
        ui::MessageBox(QStringLiteral("Código da Ocorrência não cadastrado!"), kAtencaoOcorrencia, ui::MB_ICONWARNING);
        db::Abort();
    }
}

void TF_ItemFaturamentoDetalhe::PesquisaOcorrencia() {
    if (!emEdicao(Q_OcorrenciaAcerto) || !codigoSelecionado(DBGrid4)) return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #3331*/ CODIGO_OCORRENCIA \"Código\", DESCRICAO \"Ocorrência\" FROM ORBEX_PEC.OCORRENCIA"),
        1, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    Q_OcorrenciaAcerto.FieldByName(QStringLiteral("CODIGO_OCORRENCIA")).SetValue(codigo);
    DBGrid4->SetSelectedIndex(4);
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforePost(db::DataSet& DataSet) {
    auto texto = [&](const char* nome) { return DataSet.FieldByName(QString::fromLatin1(nome)).AsString().trimmed(); };
    // 1. A line left blank disappears.
    if (texto("DATA").isEmpty() && texto("CODIGO_OCORRENCIA").isEmpty() && texto("OBSERVACAO").isEmpty()) {
        DataSet.Cancel();
        db::Abort();
    }
    // 2.
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"DATA", "Data da Ocorrência não informada!"},
        {"CODIGO_OCORRENCIA", "Código da Ocorrência não informado!"},
        {"OBSERVACAO", "Observação da Ocorrência não informada!"},
    };
    for (const auto& [campo, mensagem] : obrigatorios)
        if (texto(campo).isEmpty()) {
            ui::MessageBox(QString::fromUtf8(mensagem), kAtencaoOcorrencia, ui::MB_ICONWARNING);
            db::Abort();
        }
    // 3.
    if (!LeOcorrencia(DataSet.FieldByName(QStringLiteral("CODIGO_OCORRENCIA")).Value(), DataSet)) {
        ui::MessageBox(QStringLiteral("Código da Ocorrência não cadastrado!"), kAtencaoOcorrencia, ui::MB_ICONWARNING);
        db::Abort();
    }
    // 4. The occurrences of the invoice, this line counted once, never take more than the
    // invoice is worth.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral(" SELECT /*PRG# 3331*/ VALOR_CREDITO - VALOR_DEBITO VALOR_OCORRENCIA "),
             QStringLiteral("   FROM (SELECT NVL(SUM(CASE WHEN O.TIPO = 'C' THEN OA.VALOR END), 0) VALOR_CREDITO,"),
             QStringLiteral("                NVL(SUM(CASE WHEN O.TIPO = 'D' THEN OA.VALOR END), 0) VALOR_DEBITO"),
             QStringLiteral("           FROM ORBEX_PEC.OCORRENCIA_ACERTO OA"),
             QStringLiteral("           JOIN ORBEX_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA"),
             QStringLiteral("          WHERE NVL(OA.ID_ACERTO_NOTA_FISCAL, 0) = NVL(:id_acerto_nota_fiscal, 0)"),
             QStringLiteral("            AND OA.ID_ACERTO = :id_acerto"),
             QStringLiteral("            /*O registro atual será somado separadamente*/"),
             QStringLiteral("            AND OA.ID_OCORRENCIA_ACERTO <> :id_ocorrencia_acerto) X")};
    q.ParamByName(QStringLiteral("id_acerto_nota_fiscal")).SetValue(DataSet.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value());
    q.ParamByName(QStringLiteral("id_acerto")).SetValue(DataSet.FieldByName(QStringLiteral("ID_ACERTO")).Value());
    q.ParamByName(QStringLiteral("id_ocorrencia_acerto")).SetValue(DataSet.FieldByName(QStringLiteral("ID_OCORRENCIA_ACERTO")).Value());
    q.Open();
    const double valor = DataSet.FieldByName(QStringLiteral("VALOR")).AsFloat();
    const double saldo = campoAdiantamento(q, "VALOR_OCORRENCIA") +
                         (DataSet.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("D") ? -valor : valor);
    // Compared in cents: a sum that reaches the invoice's value exactly must pass.
    if (Redonda(2, saldo) < 0 && Redonda(2, saldo + campoAdiantamento(Q_AcertoNotaFiscal, "VALOR")) < 0) {
        ui::MessageBox(Acerto().FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1
                           ? QStringLiteral("O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!")
                           : QStringLiteral("O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!"),
                       kAtencaoOcorrencia, ui::MB_ICONWARNING);
        db::Abort();
    }
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterPost(db::DataSet&) {
    const QString situacao = detalhe_.situacao_acerto;
    detalhe_.situacao_acerto.clear();
    try {
        Q_OcorrenciaAcerto.ApplyUpdates();
        Q_OcorrenciaAcerto.CommitUpdates();
        AbrePagamentos();
        ReabreAcerto(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    } catch (...) {
        // The line that could not be stored leaves the grid.
        Q_OcorrenciaAcerto.CancelUpdates();
        detalhe_.situacao_acerto = situacao;
        throw;
    }
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforeDelete(db::DataSet& DataSet) {
    if (BuscaConfiguracao(QStringLiteral("codigo_pais_empresa")).toInt() != 5860) return;
    if (!DataSet.FieldByName(QStringLiteral("ID_RETENCAO_IVA")).IsNull()) {
        ui::MessageBox(QStringLiteral("Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo Cálculo de "
                                      "Retenção IVA!"),
                       kAtencaoOcorrencia, ui::MB_ICONWARNING);
        db::Abort();
    }
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterDelete(db::DataSet&) {
    const QString situacao = detalhe_.situacao_acerto;
    detalhe_.situacao_acerto.clear();
    try {
        Q_OcorrenciaAcerto.ApplyUpdates();
        Q_OcorrenciaAcerto.CommitUpdates();
        AbrePagamentos();
        ReabreAcerto(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    } catch (...) {
        // Reported, not swallowed: the grid, the payment lines and the settlement would
        // otherwise disagree without the user knowing.
        detalhe_.situacao_acerto = situacao;
        throw;
    }
}

void TF_ItemFaturamentoDetalhe::SpeedButton10Click(ui::TObject*) {
    if (!SpeedButton10->Enabled()) return;
    const double idAcerto = Acerto().FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    if (AcertoEncerradoAlterado() || detalhe_.TituloBaixadoAcerto(idAcerto, 1) || ExisteDevolucao(idAcerto)) db::Abort();
    if (Q_OcorrenciaAcerto.IsEmpty()) return;
    const QString origem = Q_OcorrenciaAcerto.FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origem == QLatin1String("A")) {
        ui::MessageBox(QStringLiteral("Ocorrência de cálculo de TFSA automático deve ser excluído através do \"Desfazer TFSA\"?"),
                       kAtencaoOcorrencia, ui::MB_ICONWARNING);
        return;
    }
    if (origem != QLatin1String("M")) return;
    if (ui::MessageBox(QStringLiteral("Confirma a exclusão desta Ocorrência?"), kAtencaoOcorrencia,
                       ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES)
        return;
    const double nota = campoAdiantamento(Q_AcertoNotaFiscal, "SEQUENCIAL_NOTA_ENTRADA");
    // The titles and the line go together or not at all: a line the check before the
    // delete refuses keeps the invoice's titles.
    db::Database& base = db::Data_Base();
    base.StartTransaction();
    try {
        if (Q_OcorrenciaAcerto.RecordCount() == 1 && nota > 0 && PossuiTitulosNota(nota)) ExcluiTitulosNota(nota);
        Q_OcorrenciaAcerto.Delete();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    Q_OcorrenciaAcerto.Close();
    Q_OcorrenciaAcerto.Open();
}

void TF_ItemFaturamentoDetalhe::DBGrid4DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State,
                                                      ui::TCellStyle& Style) {
    if ((State & ui::gdSelected) != 0 && DBGrid4->Focused()) {
        Style.FontColor = ui::clWhite;
        return;
    }
    const QString tipo = Q_OcorrenciaAcerto.FieldByName(QStringLiteral("TIPO")).AsString();
    if (tipo == QLatin1String("D")) Style.FontColor = ui::clRed;
    else if (tipo == QLatin1String("C")) Style.FontColor = ui::clBlue;
}

/*
 * Edits one payable title: the constructor sets up the queries and builds the tabs, FormShow opens
 * them for the title's key and decides what may be changed, and the exit and click handlers
 * recompute amounts or check codes against the database. The handlers share the title's row,
 * reached through Titulo() and MainTable, and satellite queries keyed by SEQUENCIAL_TITULO_PAGAR.
 * The enabling rules are layered and later ones override earlier ones, so their order is part of
 * the behaviour. Saves go through Gravar or the base form, and cost rows derived from an invoice
 * are generated by a database procedure once the title is stored. Payment history, linked
 * documents and cost apportionment each fill a tab from queries of their own.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include <tuple>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/payables/TituloPagarRegras.h"
#include "src/payables/U_GerarParcelasContasPagar.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "src/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

// The editor that other units reach. The constructor registers each new instance here, and the
// destructor withdraws it, so code using the pointer has to test it for null.
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// Holds the optional replacement for the workstation clock. The static is built on first use, so
// it is ready even if a caller sets the clock while other globals are still being initialised. It
// is returned by reference because setDataEstacao assigns through it and DataEstacao reads the
// same object. An empty function stands for the real clock.
std::function<QDate()>& relogioEstacao() {
    static std::function<QDate()> relogio;
    return relogio;
}

// Makes a bound edit of the requested kind, but sets only the name of its field. The data source
// is attached afterwards, for the title's fields in LigaEventos, so a new field created with this
// helper has to be added to the lists there or it stays without data. The height is fixed at 21;
// only position and width vary.
template <class Edit>
Edit* tpCampo(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    auto* edit = new Edit(pai, nome);
    edit->SetBounds(left, top, width, 21);
    edit->SetDataField(campo);
    return edit;
}

// The default width of 23 suits the "..." search buttons beside the code fields; buttons with a
// word for a caption pass a width of their own.
ui::TSpeedButton* tpBotao(QWidget* pai, const QString& nome, const QString& caption, int left, int top, int width = 23) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, width, 22);
    botao->SetCaption(caption);
    return botao;
}

ui::TTabSheet* tpAba(ui::TPageControl* pc, const QString& nome, const QString& caption) {
    auto* aba = new ui::TTabSheet(pc, nome);
    aba->SetCaption(caption);
    return aba;
}

// The origins in the order of the group; "Acadêmico" only where the plant runs a school.
QStringList tpOrigens(bool academico) {
    // The positions matter as much as the letters. Handlers test items 0 to 3 directly, and these
    // are M, T, A and D in both lists. After them the lists differ: with "C" present "O" is item 6
    // and "L" item 7, without it they are 5 and 6, which is why those two are looked up through
    // IndiceOrigem. A new origin therefore belongs after "D".
    return academico ? QStringList{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                                   QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("L")}
                     : QStringList{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                                   QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("L")};
}

QString tpCaptionOrigem(const QString& origem) {
    static const QHash<QString, QString> captions{
        {QStringLiteral("M"), QStringLiteral("Notas de Entradas")}, {QStringLiteral("T"), QStringLiteral("Contratos")},
        {QStringLiteral("A"), QStringLiteral("Adiantamento")},      {QStringLiteral("D"), QStringLiteral("Outras Despesas")},
        {QStringLiteral("P"), QStringLiteral("Previsões")},         {QStringLiteral("C"), QStringLiteral("Acadêmico")},
        {QStringLiteral("O"), QStringLiteral("Conversão")},         {QStringLiteral("L"), QStringLiteral("Folha Pagamento")},
    };
    // An origin that is not in the table gives an empty caption rather than an error, because
    // QHash::value returns a default-constructed string for an unknown key. A letter added to
    // tpOrigens needs its entry here too.
    return captions.value(origem);
}

// The write-offs of the title: its payments (with the account, agency and document of
// their bank movement), its invoice payments, those still waiting for approval, and
// its reversed payments twice (the reversed movement, and the reversal's own movement
// marked ESTORNO 1). "/*FILTRO*/" closes the payments' conditions so that a caller can
// narrow them.
QStringList tpBaixaSql() {
    // The first branch names the columns of the union, so the others must keep their number and
    // order. Each row repeats two figures of the whole title. VALOR_ABERTO, for a title in foreign
    // currency, is the unpaid remainder rounded to 2 places times the rate of :HOJE: 1000 less 400
    // at rate 5 gives 3000. VALOR_LIQUIDADO adds the rows marked 'Aprovado' and so leaves out
    // those awaiting approval. Invoice payments carry bank 0, agency '0' and account '0' because
    // they have no bank movement.
    return {
        QStringLiteral("SELECT /*PRG #4044*/ B.*,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"),
        QStringLiteral("            THEN ROUND(T.VALOR - ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)"),
        QStringLiteral("                 * ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(:SEQUENCIAL) END VALOR_ABERTO,"),
        QStringLiteral("       SUM(CASE WHEN B.SITUACAO = 'Aprovado' THEN B.VALOR_LIQUIDO ELSE 0 END) OVER () VALOR_LIQUIDADO"),
        QStringLiteral("  FROM ("),
        QStringLiteral("  SELECT PAGAMENTO_TITULO.DATA_PAGAMENTO DATA, PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA, PAGAMENTO_TITULO.USUARIO,"),
        QStringLiteral("         PAGAMENTO_TITULO.DATA_CRIACAO, NVL(AG.CODIGO_BANCO, 0) CODIGO_BANCO, NVL(AG.NUMERO_AGENCIA, '0') CODIGO_AGENCIA,"),
        QStringLiteral("         NVL(CC.NUMERO_CONTA, '0') NUMERO_CONTA,"),
        QStringLiteral("         CASE WHEN MB.SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL THEN '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO END DOCUMENTO,"),
        QStringLiteral("         NVL(PAGAMENTO_TITULO.ACRESCIMO1, 0) + NVL(PAGAMENTO_TITULO.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("         NVL(PAGAMENTO_TITULO.DESCONTO1, 0) + NVL(PAGAMENTO_TITULO.DESCONTO2, 0) DESCONTOS,"),
        QStringLiteral("         PAGAMENTO_TITULO.VALOR VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR_BRUTO, TP.DESCONTO_DIARIO,"),
        QStringLiteral("         CASE WHEN MB.SITUACAO = 'C' THEN '*' END CONCILIADO,"),
        QStringLiteral("         IP.CIFRA, PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO, 0 ESTORNO, 'Aprovado' SITUACAO"),
        QStringLiteral("    FROM ORBEX_FIN.PAGAMENTO_TITULO PAGAMENTO_TITULO"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE IP ON IP.CODIGO_INDICE = NVL(PAGAMENTO_TITULO.CODIGO_INDICE, TP.CODIGO_INDICE)"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.MOVIMENTO_BANCARIO MB"),
        QStringLiteral("      ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("   WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("     AND NVL(PAGAMENTO_TITULO.ESTORNO, 0) = 0"),
        QStringLiteral("     /*FILTRO*/"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT PF.DATA, PF.CODIGO_TIPO_BAIXA, PF.USUARIO, PF.DATA_CRIACAO, 0, '0', '0',"),
        QStringLiteral("         CASE WHEN PF.SEQUENCIAL_NOTA_DEVOLUCAO IS NOT NULL THEN '(DEV-NF: ' || ND.NOTA_ENTRADA || ')'"),
        QStringLiteral("              ELSE '(' || E.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO END,"),
        QStringLiteral("         0, 0, PF.VALOR, PF.VALOR, TP.DESCONTO_DIARIO, NULL, I.CIFRA, 1, NULL, 0, 'Aprovado'"),
        QStringLiteral("    FROM ORBEX_FIN.PAGAMENTO_FATURA PF"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("    LEFT JOIN ORBEX_MAT.NOTA_ENTRADA ND ON ND.SEQUENCIAL_NOTA_ENTRADA = PF.SEQUENCIAL_NOTA_DEVOLUCAO"),
        QStringLiteral("    LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1 FROM ORBEX.CONFIG_ORBEX) M ON 1 = 1"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I"),
        QStringLiteral("      ON I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = M.MOEDA_ESTRANGEIRA1 THEN M.MOEDA_ESTRANGEIRA1 ELSE M.MOEDA_NACIONAL END"),
        QStringLiteral("   WHERE PF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT PW.DATA, PW.CODIGO_TIPO_BAIXA, PW.USUARIO, PW.DATA_CRIACAO, 0, '0', '0',"),
        QStringLiteral("         CASE WHEN PW.SEQUENCIAL_NOTA_DEVOLUCAO IS NOT NULL THEN '(DEV-NF: ' || ND.NOTA_ENTRADA || ')'"),
        QStringLiteral("              ELSE '(' || E.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO END,"),
        QStringLiteral("         0, 0, PW.VALOR, PW.VALOR, TP.DESCONTO_DIARIO, NULL, I.CIFRA, 1, NULL, 0, 'Aguardando Aprovação'"),
        QStringLiteral("    FROM ORBEX_GER.PAGAMENTO_FATURA_WF PW"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PW.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("    LEFT JOIN ORBEX_MAT.NOTA_ENTRADA ND ON ND.SEQUENCIAL_NOTA_ENTRADA = PW.SEQUENCIAL_NOTA_DEVOLUCAO"),
        QStringLiteral("    LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1 FROM ORBEX.CONFIG_ORBEX) M ON 1 = 1"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I"),
        QStringLiteral("      ON I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = M.MOEDA_ESTRANGEIRA1 THEN M.MOEDA_ESTRANGEIRA1 ELSE M.MOEDA_NACIONAL END"),
        QStringLiteral("   WHERE PW.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND PW.SITUACAO = 'P'"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT EPT.DATA_PAGAMENTO, NULL, EP.USUARIO, EP.DATA_CRIACAO, NVL(AG.CODIGO_BANCO, 0), NVL(AG.NUMERO_AGENCIA, '0'),"),
        QStringLiteral("         NVL(CC.NUMERO_CONTA, '0'),"),
        QStringLiteral("         CASE WHEN MB.SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL THEN '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO END, 0, 0,"),
        QStringLiteral("         EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, TP.DESCONTO_DIARIO, CASE WHEN MB.SITUACAO = 'C' THEN '*' END, I.CIFRA, 1, NULL, 0,"),
        QStringLiteral("         'Aprovado'"),
        QStringLiteral("    FROM ORBEX_FIN.ESTORNO_PAGAMENTO_TITULO EPT"),
        QStringLiteral("    JOIN ORBEX_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("   WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT EP.DATA, NULL, EP.USUARIO, EP.DATA_CRIACAO, NVL(AG.CODIGO_BANCO, 0), NVL(AG.NUMERO_AGENCIA, '0'),"),
        QStringLiteral("         NVL(CC.NUMERO_CONTA, '0'),"),
        QStringLiteral("         CASE WHEN MB.SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL THEN '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO END, 0, 0,"),
        QStringLiteral("         EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, TP.DESCONTO_DIARIO, CASE WHEN MB.SITUACAO = 'C' THEN '*' END, I.CIFRA, 1, NULL, 1,"),
        QStringLiteral("         'Aprovado'"),
        QStringLiteral("    FROM ORBEX_FIN.ESTORNO_PAGAMENTO_TITULO EPT"),
        QStringLiteral("    JOIN ORBEX_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("   WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  ) B"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL FROM ORBEX.CONFIG_ORBEX) CFG ON 1 = 1"),
        QStringLiteral(" ORDER BY B.DATA, B.DATA_CRIACAO"),
    };
}

// Keys from the record go into a search statement as numbers written by the
// program, never as typed text.
QString tpNumero(const QVariant& v) { return QString::number(v.toLongLong()); }

}  // namespace

// Gives the date the net value is reckoned with. The SQL parameters of this form take the server's
// date from DataHoraServidor instead, so the two can differ on a workstation whose clock is set to
// another day.
QDate DataEstacao() {
    const auto& relogio = relogioEstacao();
    return relogio ? relogio() : QDate::currentDate();
}

// The holder is shared, so the replacement applies to every instance of the editor at once.
// Passing an empty function brings the system date back.
void TF_Titulo_Pagar_Detalhe::setDataEstacao(std::function<QDate()> relogio) { relogioEstacao() = std::move(relogio); }

// The pointer is cleared only while it still refers to this form. When another instance has been
// constructed in the meantime, the pointer belongs to that one, and clearing it here would hide a
// live editor.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe")),
      Q_Baixa(db::Data_Base()),
      Q_Custo_Titulo_Pagar(db::Data_Base()),
      Q_Total(db::Data_Base()),
      Q_NotaEntrada(db::Data_Base()),
      Q_ValorAtualizado(db::Data_Base()),
      Q_Cotacao(db::Data_Base()),
      Q_Conversao(db::Data_Base()),
      Upd_Custo_Titulo_Pagar(db::Data_Base()),
      Q_Total_Custo(db::Data_Base()),
      Q_ConfigOrbex(db::Data_Base()),
      Q_Resumo(db::Data_Base()),
      Q_TipoBaixa(db::Data_Base()),
      Q_TitulosAdiantamento(db::Data_Base()),
      Q_ConversaoOrigem(db::Data_Base()),
      Q_ConversaoDestino(db::Data_Base()),
      Q_HistoricoCancelamento(db::Data_Base()) {
    F_Titulo_Pagar_Detalhe = this;
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    SetClientSize(780, 608);  // the payment history's print button under its panels

    Q_Baixa.Name = QStringLiteral("Q_Baixa");
    Q_Baixa.SQL = tpBaixaSql();
    Q_Custo_Titulo_Pagar.Name = QStringLiteral("Q_Custo_Titulo_Pagar");
    // The commitment is joined with an inner join, so a cost row whose code is not registered in
    // EMPENHO is not listed. The cost object and the history are optional and use left joins. The
    // descriptions are put together as "(12) Freight"; the CASE keeps a row without a cost object
    // at null, so that it is recognised as having none.
    Q_Custo_Titulo_Pagar.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.VALOR, C.CODIGO_EMPENHO,"),
        QStringLiteral("       C.CODIGO_OBJETO_CUSTO, C.OBSERVACAO, C.ID_HISTORICO, C.ORIGEM,"),
        QStringLiteral("       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NOT NULL"),
        QStringLiteral("            THEN '(' || TRIM(C.CODIGO_OBJETO_CUSTO::TEXT) || ') ' || TRIM(O.DESCRICAO) END DESCRICAO_OBJETO_CUSTO,"),
        QStringLiteral("       '(' || TRIM(E.CODIGO_EMPENHO::TEXT) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO,"),
        QStringLiteral("       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO"),
        QStringLiteral("  FROM ORBEX_FIN.CUSTO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"),
        QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR"),
    };
    // The query joins four tables, so edited rows wait in the cache and reach the database through
    // the statements of the update object, which touch CUSTO_TITULO_PAGAR alone. The joined
    // description columns are for display and are not written back.
    Q_Custo_Titulo_Pagar.CachedUpdates = true;
    Q_Custo_Titulo_Pagar.UpdateObject = &Upd_Custo_Titulo_Pagar;
    // A value left empty is stored as 0 on insertion. ORIGEM is read by the query but appears
    // neither here nor in the update below, so this form does not change it.
    Upd_Custo_Titulo_Pagar.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR,"),
        QStringLiteral("       ID_CUSTO_TITULO_PAGAR, OBSERVACAO, ID_HISTORICO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, COALESCE(:VALOR, 0),"),
        QStringLiteral("       :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO)"),
    };
    // The row is located by the old key, the value the field had when it was read, so the
    // statement finds it even if the key field itself was changed in the cache.
    Upd_Custo_Titulo_Pagar.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR,"),
        QStringLiteral("       ID_CUSTO_TITULO_PAGAR = :ID_CUSTO_TITULO_PAGAR, OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO"),
        QStringLiteral(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"),
    };
    Upd_Custo_Titulo_Pagar.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"),
    };
    Q_Total_Custo.Name = QStringLiteral("Q_Total_Custo");
    // Because of the GROUP BY, a title without cost rows returns no row at all instead of zeros,
    // and the code that reads this query takes that emptiness to mean that the whole title is
    // still to distribute. A title of 1000 with rows of 300 and 200 gives 500 distributed and 500
    // to distribute. MAX around the title's value merely carries that single value through the
    // aggregation.
    Q_Total_Custo.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, MAX(T.VALOR) - SUM(C.VALOR) A_DISTRIBUIR"),
        QStringLiteral("  FROM ORBEX_FIN.CUSTO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" GROUP BY C.SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_Total.Name = QStringLiteral("Q_Total");
    // An advance's balance: what was reimbursed and what was offset, against its value.
    // Only an advance charged to a commitment, not refused and not paid for a trip,
    // counts its invoices and reimbursements; the advance alone keeps its value shown.
    const QString adiantamentoValido = QStringLiteral(
        "T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'"
        " AND NOT EXISTS (SELECT 1 FROM ORBEX_VEN.ADIANTAMENTO_VIAGEM AV WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
    // Added to the branches that count invoices and reimbursements, so that an advance without a
    // cost row on a registered commitment contributes nothing there. The text starts with AND
    // because it is appended to adiantamentoValido; the order of concatenation matters.
    const QString comEmpenho = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM ORBEX_FIN.CUSTO_TITULO_PAGAR C JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"
        " WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
    // Used where the invoice is taken by its own total or where the advance stands alone. An
    // advance that due-date rows point to is already counted by what those rows paid, and without
    // this condition the same amount would enter the sum a second time.
    const QString semVencimentos = QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
    // Each branch of the union fills at most one of COMPENSADO and RESARCIDO and leaves the other
    // null; the outer query adds them up. An advance of 1000 with 300 offset and 200 reimbursed
    // leaves a SALDO of 500. LEAST caps an invoice at the advance: an invoice of 1500 against 1000
    // offsets 1000. The grouping is by VALOR_ADIANTAMENTO, so the sums meet in one row when the
    // branches bring the same advance value. The last branch contributes no amounts and only keeps
    // the row present.
    Q_Total.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ X.VALOR_ADIANTAMENTO, NVL(SUM(X.COMPENSADO), 0) T_COMPENSADO,"),
        QStringLiteral("       NVL(SUM(X.RESARCIDO), 0) T_RESARCIDO,"),
        QStringLiteral("       X.VALOR_ADIANTAMENTO - NVL(SUM(X.COMPENSADO), 0) - NVL(SUM(X.RESARCIDO), 0) SALDO"),
        QStringLiteral("  FROM (SELECT AF.VALOR VALOR_ADIANTAMENTO, CAST(NULL AS NUMERIC) COMPENSADO,"),
        QStringLiteral("               R.VALOR - ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) RESARCIDO"),
        QStringLiteral("          FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("          JOIN ORBEX_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR"),
        QStringLiteral("          JOIN ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR"),
        QStringLiteral("          JOIN ORBEX_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adiantamentoValido + comEmpenho,
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT T.VALOR, V.VALOR_PAGO, NULL FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("          JOIN ORBEX_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adiantamentoValido + comEmpenho,
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT T.VALOR, T.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("                                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), NULL"),
        QStringLiteral("          FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("          JOIN ORBEX_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adiantamentoValido,
        QStringLiteral("           AND EXISTS (SELECT 1 FROM ORBEX_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("           AND EXISTS (SELECT 1 FROM ORBEX_FIN.HISTORICO_OCORRENCIA H WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("                          AND H.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO)"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), NULL FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("          JOIN ORBEX_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adiantamentoValido + comEmpenho + semVencimentos,
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT T.VALOR, P.VALOR_PAGO, NULL FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("          JOIN ORBEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P ON P.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT T.VALOR, NULL, NULL FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL AND ") + adiantamentoValido +
            comEmpenho + semVencimentos,
        QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO AR"),
        QStringLiteral("                            WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)) X"),
        QStringLiteral(" GROUP BY X.VALOR_ADIANTAMENTO"),
    };
    Q_NotaEntrada.Name = QStringLiteral("Q_NotaEntrada");
    // The invoices the title pays: its own invoice when nothing splits it, the invoices
    // whose due dates point to it, or, for a settlement's payment line, the settlement's.
    const QString colunasNota = QStringLiteral(
        "SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,"
        " CN.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL,");
    // The purchase orders of an invoice arrive as one concatenated text, cut at 250 characters.
    // The column closes the select list of the first two branches; the settlement branch builds
    // its own ORDEM_COMPRA from the cattle order and its date.
    const QString ordensNota = QStringLiteral(
        " SUBSTR(ORBEX_MAT.PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA");
    const QString categoria = QStringLiteral(
        "  LEFT JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA");
    // Keeps the titles that are payment lines of a settlement out of the first two branches. The
    // third branch lists their invoices through the settlement, so without this condition an
    // invoice could appear twice.
    const QString foraDeAcerto = QStringLiteral(
        "   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = :CHAVE)");
    // The three branches share their first columns through colunasNota and must agree in the
    // number and order of the rest. The final ORDER BY works by position: 5 is DATA_ENTRADA and 2
    // is NOTA_ENTRADA, so a column inserted before either of them changes the sorting.
    // ADIANTAMENTO means a different thing in each branch: the advance title's own value, the sum
    // paid through advance titles, or the settlement's advances.
    Q_NotaEntrada.SQL = {
        colunasNota + QStringLiteral(" N.VALOR_TOTAL VALOR_PAGO,"),
        QStringLiteral("       CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) THEN T.VALOR END ADIANTAMENTO,") + ordensNota,
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
        categoria,
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"),
        foraDeAcerto,
        QStringLiteral("UNION ALL"),
        colunasNota + QStringLiteral(" V.VALOR_PAGO,"),
        QStringLiteral("       (SELECT SUM(VA.VALOR_PAGO) FROM ORBEX_MAT.VENCIMENTOS_NOTA VA"),
        QStringLiteral("          JOIN ORBEX_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = VA.SEQUENCIAL_TITULO_PAGAR AND A.ORIGEM = 'A'"),
        QStringLiteral("         WHERE VA.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ADIANTAMENTO,") + ordensNota,
        QStringLiteral("  FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA"),
        categoria,
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        foraDeAcerto,
        QStringLiteral("UNION ALL"),
        colunasNota + QStringLiteral(" N.VALOR_TOTAL VALOR_PAGO, SUM(A.VALOR_ADIANTAMENTO) ADIANTAMENTO,"),
        QStringLiteral("       A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY') ORDEM_COMPRA"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA IN"),
        QStringLiteral("       (SELECT NF.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL NF WHERE NF.ID_ACERTO = A.ID_ACERTO)"),
        categoria,
        QStringLiteral(" WHERE A.ID_ACERTO IN (SELECT F.ID_ACERTO FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"),
        QStringLiteral(" GROUP BY N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,"),
        QStringLiteral("          CN.SEQUENCIAL_CATEGORIA_ENTRADA, CN.DESCRICAO, N.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO, A.DATA"),
        QStringLiteral(" ORDER BY 5, 2"),
    };
    Q_ValorAtualizado.Name = QStringLiteral("Q_ValorAtualizado");
    // The database function is given the title's key, so it works on the stored title. Amounts
    // typed in the editor and not yet saved do not show in this figure; the net value computed on
    // the screen covers those.
    Q_ValorAtualizado.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(LOCALTIMESTAMP(0))) VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_Cotacao.Name = QStringLiteral("Q_Cotacao");
    // Returns two rates. VALOR_CAMBIO is, for origin T, the rate handed in through :VALOR, so that
    // a contract keeps the one it was given; for other origins it is the index at the date in
    // :HOJE. COTACAO_HOJE is the index at that date whatever the origin.
    Q_Cotacao.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ CASE WHEN :ORIGEM = 'T' THEN :VALOR ELSE ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,"),
        QStringLiteral("       ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE FROM DUAL"),
    };
    Q_Conversao.Name = QStringLiteral("Q_Conversao");
    // The conversions of which the title is a destination.
    Q_Conversao.SQL = {QStringLiteral(
        "SELECT /*PRG #4044*/ I.SEQUENCIAL_CONVERSAO FROM ORBEX_FIN.ITEM_CONVERSAO_PAGAR I WHERE I.SEQUENCIAL_TITULO_DESTINO = :CHAVE")};

    // The order of these calls is a dependency. CriaAbaDocumento creates the page control,
    // CriaOutrasAbas the pages that the following builders fill, and LigaEventos comes last
    // because it binds fields and handlers to controls that must exist by then. A builder moved
    // before the one that creates its page would work on a null pointer.
    CriaCabecalho();
    CriaAbaDocumento();
    CriaOutrasAbas();
    CriaAbaDistribuicao();
    CriaAbaHistorico();
    CriaAbasVinculadas();
    LigaEventos();
}

// Display text of the title's row, bound to its data source at once. Texts that show another query
// are created with forms::CriaDBTexto directly and receive their source at the place of creation.
ui::TDBText* TF_Titulo_Pagar_Detalhe::texto(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBText* t = forms::CriaDBTexto(pai, nome, campo, left, top, width);
    t->SetDataSource(&DS_TituloPagar);
    return t;
}

void TF_Titulo_Pagar_Detalhe::CriaCabecalho() {
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(172);
    Panel1->SetCaption({});
    QWidget* p = Panel1->ClientWidget();
    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Chave"), 8, 6);
    DBText1 = texto(p, QStringLiteral("DBText1"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 72, 6, 90);
    forms::CriaRotulo(p, QStringLiteral("Label_Local"), QStringLiteral("Local"), 8, 30);
    DBEdit13 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit13"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), 72, 28, 50);
    B_Local = tpBotao(p, QStringLiteral("B_Local"), QStringLiteral("..."), 124, 27);
    DBText16 = texto(p, QStringLiteral("DBText16"), QStringLiteral("RAZAO_SOCIAL_LOCAL"), 152, 31, 250);
    forms::CriaRotulo(p, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 8, 54);
    DBEdit20 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit20"), QStringLiteral("CODIGO_EMPRESA"), 72, 52, 50);
    b_Empresa = tpBotao(p, QStringLiteral("b_Empresa"), QStringLiteral("..."), 124, 51);
    DBText2 = texto(p, QStringLiteral("DBText2"), QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 152, 55, 250);
    forms::CriaRotulo(p, QStringLiteral("Label_Especie"), QStringLiteral("Espécie"), 8, 78);
    DBEdit15 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit15"), QStringLiteral("CODIGO_ESPECIE"), 72, 76, 50);
    B_Especie = tpBotao(p, QStringLiteral("B_Especie"), QStringLiteral("..."), 124, 75);
    DBText3 = texto(p, QStringLiteral("DBText3"), QStringLiteral("DESCRICAO_ESPECIE_TITULO"), 152, 79, 150);
    forms::CriaRotulo(p, QStringLiteral("Label_Numero"), QStringLiteral("Número"), 310, 78);
    // Short of the origin's radio group at 430.
    DBEdit1 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit1"), QStringLiteral("NUMERO_TITULO"), 355, 76, 72);
    forms::CriaRotulo(p, QStringLiteral("Label_Fornecedor"), QStringLiteral("Fornecedor"), 8, 102);
    DBEdit2 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_FORNECEDOR"), 72, 100, 50);
    b_Fornecedor = tpBotao(p, QStringLiteral("b_Fornecedor"), QStringLiteral("..."), 124, 99);
    DBText4 = texto(p, QStringLiteral("DBText4"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 152, 103, 260);
    forms::CriaRotulo(p, QStringLiteral("Label_CNPJ"), QStringLiteral("CNPJ"), 8, 126);
    DBText25 = texto(p, QStringLiteral("DBText25"), QStringLiteral("CGC_FORNECEDOR"), 72, 126, 160);
    Label40 = forms::CriaRotulo(p, QStringLiteral("Label40"), QStringLiteral("Contrato"), 240, 126);
    DBEdit18 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit18"), QStringLiteral("ID_CONTRATO"), 295, 124, 80);
    B_Contrato = tpBotao(p, QStringLiteral("B_Contrato"), QStringLiteral("..."), 377, 123);
    lblDocumento = forms::CriaRotulo(p, QStringLiteral("lblDocumento"), QStringLiteral("Documento"), 565, 104);
    dbdtDocumento = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbdtDocumento"), QStringLiteral("DOCUMENTO"), 622, 100, 74);
    b_Matricula = tpBotao(p, QStringLiteral("b_Matricula"), QStringLiteral("..."), 698, 99);
    // The contract fields and the school document start hidden. RG_OrigemChange shows the first
    // group for origin T and the second for origin C whenever the row or its origin changes, so
    // the two are not seen together.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{Label40, DBEdit18, B_Contrato, lblDocumento, dbdtDocumento, b_Matricula})
        c->SetVisible(false);
    // The group is created without items: which origins are offered depends on the configuration,
    // and FormCreate fills in captions and values once that can be read.
    RG_Origem = new ui::TDBRadioGroup(p, QStringLiteral("RG_Origem"));
    RG_Origem->SetBounds(430, 2, 140, 166);
    RG_Origem->SetCaption(QStringLiteral("Origem"));
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));
    forms::CriaRotulo(p, QStringLiteral("Label_CotacaoDia"), QStringLiteral("Cotação Dia"), 578, 6);
    DBText32 = texto(p, QStringLiteral("DBText32"), QStringLiteral("COTACAO_DIA"), 578, 22, 190);
}

void TF_Titulo_Pagar_Detalhe::CriaAbaDocumento() {
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = tpAba(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Documento"));
    QWidget* p = TabSheet1->ClientWidget();
    Label6 = forms::CriaRotulo(p, QStringLiteral("Label6"), QStringLiteral("Emissão"), 8, 6);
    DBDateEdit1 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit1"), QStringLiteral("DATA_EMISSAO"), 8, 20, 100);
    // The issue date starts locked. FormShow opens it at its very end, and only when the list
    // form's habilitarDataEmissao agrees for the title at hand.
    DBDateEdit1->SetEnabled(false);
    forms::CriaRotulo(p, QStringLiteral("Label_VencOriginal"), QStringLiteral("Vencimento Original"), 120, 6);
    DBDateEdit2 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit2"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), 120, 20, 100);
    forms::CriaRotulo(p, QStringLiteral("Label_Vencimento"), QStringLiteral("Vencimento"), 240, 6);
    DBDateEdit3 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit3"), QStringLiteral("DATA_VENCIMENTO"), 240, 20, 100);
    forms::CriaRotulo(p, QStringLiteral("Label_Valor"), QStringLiteral("Valor"), 350, 6);
    DBEdit7 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit7"), QStringLiteral("VALOR"), 350, 20, 110);
    forms::CriaRotulo(p, QStringLiteral("Label_Moeda"), QStringLiteral("Moeda"), 470, 6);
    DBEdit4 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit4"), QStringLiteral("CODIGO_INDICE"), 470, 20, 40);
    b_indice = tpBotao(p, QStringLiteral("b_indice"), QStringLiteral("..."), 512, 19);
    DBText5 = texto(p, QStringLiteral("DBText5"), QStringLiteral("DESCRICAO_INDICE"), 538, 23, 150);

    forms::CriaRotulo(p, QStringLiteral("Label_Desconto"), QStringLiteral("Desconto"), 8, 48);
    AdrockDBCalcEdit4 = tpCampo<ui::TDBEdit>(p, QStringLiteral("AdrockDBCalcEdit4"), QStringLiteral("DESCONTO"), 8, 62, 90);
    // The type decides how the discount beside it is read, as a percentage or as an amount. It is
    // stored in DESC_TIPO_DESCONTO and handed to the net value calculation together with the
    // discount.
    DBComboBox1 = new ui::TDBComboBox(p, QStringLiteral("DBComboBox1"));
    DBComboBox1->SetBounds(100, 62, 40, 21);
    DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->SetDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    forms::CriaRotulo(p, QStringLiteral("Label_Ate"), QStringLiteral("Até"), 148, 48);
    DBDateEdit4 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit4"), QStringLiteral("DATA_DESCONTO"), 148, 62, 100);
    forms::CriaRotulo(p, QStringLiteral("Label_DescontoDiario"), QStringLiteral("Desconto Diário (Até Vencimento)"), 256, 48);
    DBEdit16 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit16"), QStringLiteral("DESCONTO_DIARIO"), 256, 62, 90);
    forms::CriaRotulo(p, QStringLiteral("Label_Multa"), QStringLiteral("Multa"), 8, 90);
    DBEdit8 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit8"), QStringLiteral("MULTA"), 8, 104, 90);
    forms::CriaRotulo(p, QStringLiteral("Label_MultaPerc"), QStringLiteral("%"), 100, 90);
    dbMultaPerc = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbMultaPerc"), QStringLiteral("JUROS_MULTA"), 100, 104, 50);
    forms::CriaRotulo(p, QStringLiteral("Label_Mora"), QStringLiteral("Mora Diária"), 160, 90);
    DBEdit9 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit9"), QStringLiteral("MORA_DIARIA"), 160, 104, 90);
    forms::CriaRotulo(p, QStringLiteral("Label_MoraPerc"), QStringLiteral("%"), 252, 90);
    dbMoraPerc = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbMoraPerc"), QStringLiteral("JUROS_MORA"), 252, 104, 50);
    forms::CriaRotulo(p, QStringLiteral("Label_ValorJuros"), QStringLiteral("Valor Juros"), 312, 90);
    DBEdit12 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit12"), QStringLiteral("VALOR_JUROS"), 312, 104, 90);
    forms::CriaRotulo(p, QStringLiteral("Label_Despesas"), QStringLiteral("Despesas"), 410, 90);
    DBEdit14 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit14"), QStringLiteral("DESPESAS"), 410, 104, 90);
    forms::CriaRotulo(p, QStringLiteral("Label_TaxaBoleto"), QStringLiteral("Taxa de Boleto"), 508, 90);
    dbEdtTaxaBoleto = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbEdtTaxaBoleto"), QStringLiteral("TAXA_BOLETO"), 508, 104, 90);
    forms::CriaRotulo(p, QStringLiteral("Label_NumeroBanco"), QStringLiteral("Nº Título Banco"), 8, 132);
    DBEdit11 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit11"), QStringLiteral("NUMERO_TITULO_BANCO"), 8, 146, 140);
    forms::CriaRotulo(p, QStringLiteral("Label_Banco"), QStringLiteral("Banco Portador"), 156, 132);
    DBEdit10 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit10"), QStringLiteral("CODIGO_BANCO"), 156, 146, 50);
    b_Banco = tpBotao(p, QStringLiteral("b_Banco"), QStringLiteral("..."), 208, 145);
    DBText6 = texto(p, QStringLiteral("DBText6"), QStringLiteral("NOME_BANCO"), 234, 149, 180);
    forms::CriaRotulo(p, QStringLiteral("Label_ValorAtualizado"), QStringLiteral("Valor Atualizado"), 430, 132);
    DBText7 = texto(p, QStringLiteral("DBText7"), QStringLiteral("VALOR_ATUALIZADO"), 430, 148, 110);
    forms::CriaRotulo(p, QStringLiteral("Label_Abatimento"), QStringLiteral("Abatimento"), 550, 132);
    DBText26 = texto(p, QStringLiteral("DBText26"), QStringLiteral("ABATIMENTO"), 550, 148, 110);
    Label45 = forms::CriaRotulo(p, QStringLiteral("Label45"), QStringLiteral("Cotação Dia"), 500, 48);
    DBText28 = texto(p, QStringLiteral("DBText28"), QStringLiteral("COTACAO_DIA"), 500, 64, 200);

    GroupBox4 = new ui::TGroupBox(p, QStringLiteral("GroupBox4"));
    GroupBox4->SetBounds(8, 176, 740, 74);
    GroupBox4->SetCaption(QStringLiteral("Usuários"));
    QWidget* g = GroupBox4->ClientWidget();
    // Caption, user field and date field of each step a title goes through. The captions carry
    // accents and are decoded as UTF-8 below, while the field names are plain ASCII and go through
    // fromLatin1.
    const char* usuarios[][3] = {{"Criação", "USUARIO_CRIACAO", "DATA_CRIACAO"},
                                 {"Visto", "USUARIO_VISTO", "DATA_VISTO"},
                                 {"Aprovação", "USUARIO_APROVACAO", "DATA_APROVACAO"},
                                 {"Redirecionamento", "USUARIO_REDIRECIONAMENTO", "DATA_HORA_REDIRECIONAMENTO"}};
    // Each step takes a column of 182: the columns start at 8, 190, 372 and 554, and the last text
    // ends at 729, inside the box of 740. A further step would need narrower columns as well as a
    // higher loop limit.
    for (int i = 0; i < 4; ++i) {
        const QString rotulo = QString::fromUtf8(usuarios[i][0]);
        forms::CriaRotulo(g, QStringLiteral("Label_Usuario%1").arg(i), rotulo, 8 + i * 182, 16);
        texto(g, QStringLiteral("DBText_Usuario%1").arg(i), QString::fromLatin1(usuarios[i][1]), 8 + i * 182, 32, 175);
        texto(g, QStringLiteral("DBText_Data%1").arg(i), QString::fromLatin1(usuarios[i][2]), 8 + i * 182, 50, 175);
    }

    pgcObservacao = new ui::TPageControl(p, QStringLiteral("pgcObservacao"));
    pgcObservacao->SetBounds(8, 252, 740, 110);
    tabObservacao = tpAba(pgcObservacao, QStringLiteral("tabObservacao"), QStringLiteral("Observação"));
    edmObservacao = new ui::TDBMemo(tabObservacao->ClientWidget(), QStringLiteral("edmObservacao"));
    edmObservacao->SetAlign(ui::alClient);
    edmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    edmObservacao->SetMaxLength(1024);
    tabObservacaoPagEletronico = tpAba(pgcObservacao, QStringLiteral("tabObservacaoPagEletronico"),
                                       QStringLiteral("Observação Pagamento Eletrônico"));
    edmObservacaoPagEletronico =
        new ui::TDBMemo(tabObservacaoPagEletronico->ClientWidget(), QStringLiteral("edmObservacaoPagEletronico"));
    edmObservacaoPagEletronico->SetAlign(ui::alClient);
    edmObservacaoPagEletronico->SetDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    edmObservacaoPagEletronico->SetMaxLength(40);
}

// Creates the remaining pages and the controls that several builders share; most of the contents
// are added later. The bounds given to DBGrid1 and DBGrid2 here are provisional, since
// CriaAbaHistorico and CriaAbaDistribuicao shorten both grids to make room for the panels and
// totals underneath.
void TF_Titulo_Pagar_Detalhe::CriaOutrasAbas() {
    TabSheet2 = tpAba(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Distribuição Financeira"));
    b_adiciona = tpBotao(TabSheet2->ClientWidget(), QStringLiteral("b_adiciona"), QStringLiteral("Adiciona"), 8, 4, 80);
    b_modifica = tpBotao(TabSheet2->ClientWidget(), QStringLiteral("b_modifica"), QStringLiteral("Modifica"), 92, 4, 80);
    b_exclui = tpBotao(TabSheet2->ClientWidget(), QStringLiteral("b_exclui"), QStringLiteral("Exclui"), 176, 4, 80);
    DBGrid2 = new ui::TDBGrid(TabSheet2->ClientWidget(), QStringLiteral("DBGrid2"));
    DBGrid2->SetBounds(8, 30, 740, 300);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetDataSource(&DS_Custo_Titulo_Pagar);
    tbFavorecido = tpAba(PageControl1, QStringLiteral("tbFavorecido"), QStringLiteral("Favorecido"));
    TabSheet4 = tpAba(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Modalidade Pagamento"));
    CriaAbaModalidade();
    TabSheet3 = tpAba(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Histórico Pagamento"));
    DBGrid1 = new ui::TDBGrid(TabSheet3->ClientWidget(), QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(8, 8, 740, 320);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_Baixa);
    TabSheet5 = tpAba(PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("Ocorrências"));
    b_add_ocorrencia = tpBotao(TabSheet5->ClientWidget(), QStringLiteral("b_add_ocorrencia"), QStringLiteral("Adiciona"), 8, 4, 80);
    b_del_ocorrencia = tpBotao(TabSheet5->ClientWidget(), QStringLiteral("b_del_ocorrencia"), QStringLiteral("Exclui"), 92, 4, 80);
    tabAnexos = tpAba(PageControl1, QStringLiteral("tabAnexos"), QStringLiteral("Anexos"));
    TabSheet6 = tpAba(PageControl1, QStringLiteral("TabSheet6"), QStringLiteral("Nota Entrada"));
    TabSheet7 = tpAba(PageControl1, QStringLiteral("TabSheet7"), QStringLiteral("Histórico Cancelamento PagFor"));
    // This page, the conversion and the advance titles start hidden. AbreDocumentosVinculados
    // shows each of them only when its query brings rows for the title.
    TabSheet7->SetTabVisible(false);
    tbs_Conversao = tpAba(PageControl1, QStringLiteral("tbs_Conversao"), QStringLiteral("Conversão"));
    tbs_Conversao->SetTabVisible(false);
    tabTitulosAdiantamento = tpAba(PageControl1, QStringLiteral("tabTitulosAdiantamento"), QStringLiteral("Títulos de Adiantamento"));
    tabTitulosAdiantamento->SetTabVisible(false);
    tbHistoricoCancelamentoBaixa =
        tpAba(PageControl1, QStringLiteral("tbHistoricoCancelamentoBaixa"), QStringLiteral("Hist. Cancelamento Baixa"));

    b_parcela = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"),
                                      QStringLiteral("Gera as parcelas do Título"), forms::Glifo::Novo, 3);
}

void TF_Titulo_Pagar_Detalhe::LigaEventos() {
    // The edits created by tpCampo receive their data source here in one go, grouped by kind of
    // control. Fields that belong to the favoured party or to the exchange closing are bound by
    // the builders of their own tabs.
    for (ui::TDBEdit* e : {DBEdit13, DBEdit20, DBEdit15, DBEdit1, DBEdit2, DBEdit18, dbdtDocumento, DBEdit7, AdrockDBCalcEdit4,
                           DBEdit16, DBEdit8, dbMultaPerc, DBEdit9, dbMoraPerc, DBEdit12, DBEdit14, dbEdtTaxaBoleto, DBEdit11,
                           DBEdit4, DBEdit10})
        e->SetDataSource(&DS_TituloPagar);
    for (ui::TDBDateEdit* e : {DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4}) e->SetDataSource(&DS_TituloPagar);
    RG_Origem->SetDataSource(&DS_TituloPagar);
    DBComboBox1->SetDataSource(&DS_TituloPagar);
    edmObservacao->SetDataSource(&DS_TituloPagar);
    edmObservacaoPagEletronico->SetDataSource(&DS_TituloPagar);

    RG_Origem->OnEnter = [this](ui::TObject* s) { RG_OrigemEnter(s); };
    RG_Origem->OnClick = [this](ui::TObject* s) { RG_OrigemClick(s); };
    // The group's value changes with the row as well as with a click.
    DS_TituloPagar.OnDataChange = [this](db::Field* campo) {
        // A null field means that the row as a whole changed, for instance by moving to another
        // title or rereading it, and the origin has to be examined then too. For changes of a
        // single field only ORIGEM is of interest, which spares the work on each edit of another
        // field.
        if (campo == nullptr || campo->FieldName().compare(QLatin1String("ORIGEM"), Qt::CaseInsensitive) == 0)
            RG_OrigemChange(RG_Origem);
    };
    RG_Origem->OnExit = [this](ui::TObject* s) { RG_OrigemExit(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    dbMultaPerc->OnExit = [this](ui::TObject* s) { dbMultaPercExit(s); };
    dbMoraPerc->OnExit = [this](ui::TObject* s) { dbMoraPercExit(s); };
    DBEdit12->OnExit = [this](ui::TObject* s) { DBEdit12Exit(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit8->OnExit = [this](ui::TObject* s) { DBEdit8Exit(s); };
    // The limit date of the discount shares the handler of the fine, because that handler is where
    // the limit date is compared with the due date before the net value is computed again.
    DBDateEdit4->OnExit = [this](ui::TObject* s) { DBEdit8Exit(s); };
    DBEdit16->OnExit = [this](ui::TObject* s) { DBEdit16Exit(s); };
    AdrockDBCalcEdit4->OnExit = [this](ui::TObject* s) { AdrockDBCalcEdit4Exit(s); };
    DBComboBox1->OnExit = [this](ui::TObject* s) { DBComboBox1Exit(s); };
    dbEdtTaxaBoleto->OnExit = [this](ui::TObject* s) { dbEdtTaxaBoletoExit(s); };
    DBDateEdit2->OnExit = [this](ui::TObject* s) { DBDateEdit2Exit(s); };
    DBDateEdit3->OnExit = [this](ui::TObject* s) { DBDateEdit3Exit(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit20->OnExit = [this](ui::TObject* s) { DBEdit20Exit(s); };
    DBEdit13->OnExit = [this](ui::TObject* s) { DBEdit13Exit(s); };
    DBEdit15->OnExit = [this](ui::TObject* s) { DBEdit15Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit10->OnExit = [this](ui::TObject* s) { DBEdit10Exit(s); };
    DBEdit18->OnExit = [this](ui::TObject* s) { DBEdit18Exit(s); };
    b_Empresa->OnClick = [this](ui::TObject* s) { b_EmpresaClick(s); };
    B_Local->OnClick = [this](ui::TObject* s) { B_LocalClick(s); };
    B_Especie->OnClick = [this](ui::TObject* s) { B_EspecieClick(s); };
    b_Fornecedor->OnClick = [this](ui::TObject* s) { b_FornecedorClick(s); };
    b_indice->OnClick = [this](ui::TObject* s) { b_indiceClick(s); };
    b_Banco->OnClick = [this](ui::TObject* s) { b_BancoClick(s); };
    B_Contrato->OnClick = [this](ui::TObject* s) { B_ContratoClick(s); };
    b_Matricula->OnClick = [this](ui::TObject* s) { b_MatriculaClick(s); };
    // F3 presses the field's search button; the document and the favoured party only
    // when their button is enabled.
    auto f3 = [this](ui::TControl* edit, ui::TSpeedButton* botao, bool soHabilitado) {
        // The inner function outlives this one, as it is stored in the control, so the button and
        // the flag are captured by value. Capturing them by reference would leave the handler with
        // references to parameters that are gone.
        edit->OnKeyDown = [botao, soHabilitado](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key != 114) return;
            if (soHabilitado && !botao->Enabled()) return;
            // The button's handler is called directly, with the button as sender, so the key and
            // the mouse run the same search. A button without a handler is passed over.
            if (botao->OnClick) botao->OnClick(botao);
        };
    };
    f3(DBEdit20, b_Empresa, false);
    f3(DBEdit13, B_Local, false);
    f3(DBEdit15, B_Especie, false);
    f3(DBEdit2, b_Fornecedor, false);
    f3(DBEdit4, b_indice, false);
    f3(DBEdit10, b_Banco, false);
    f3(DBEdit18, B_Contrato, false);
    f3(dbdtDocumento, b_Matricula, true);
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
}

// ---- Opening, enabling and closing ---------------------------------------------

bool TF_Titulo_Pagar_Detalhe::Editando() const { return MainTable != nullptr && forms::EmEdicao(*MainTable); }

// Takes the colour from the state the control has at this moment. It has to be called after the
// last change to Enabled, which is why FormShow does its colouring near the end.
void TF_Titulo_Pagar_Detalhe::Colore(ui::TControl* controle) {
    controle->SetColor(controle->Enabled() ? ui::clWindow : ui::clBtnFace);
}

// Returns -1 when the origin is not offered, as with "C" in a plant without a school. The lookup
// goes by value rather than by a fixed number because "O" and "L" move by one position when "C" is
// present.
int TF_Titulo_Pagar_Detalhe::IndiceOrigem(const QString& origem) const {
    return static_cast<int>(RG_Origem->Values().indexOf(origem));
}

// Only titles from invoices, contracts and advances can have invoices behind them, so the page is
// hidden for the other origins and for an empty one.
void TF_Titulo_Pagar_Detalhe::AbaNotaEntradaPorOrigem(const QString& origem) {
    TabSheet6->SetTabVisible(origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A"));
}

void TF_Titulo_Pagar_Detalhe::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    // Captions and stored values are parallel lists made from the same origins, so item i of one
    // describes item i of the other. Building them from a single list is what keeps a click on a
    // caption writing the right letter.
    const QStringList origens = tpOrigens(BuscaConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1);
    QStringList itens;
    for (const QString& o : origens) itens << tpCaptionOrigem(o);
    RG_Origem->SetItems(itens);
    RG_Origem->SetValues(origens);
    // Advance titles come in with their origin from their caller; nobody picks it here.
    RG_Origem->SetItemEnabled(2, false);
    // The cost editor and the installment dialog are reached through global pointers, so an
    // existing one is kept and only a missing one is created.
    if (F_Titulo_Pagar_Detalhe_Custo == nullptr) ui::Create<TF_Titulo_Pagar_Detalhe_Custo>(this);
    if (F_GerarParcelasContasPagar == nullptr) ui::Create<TF_GerarParcelasContasPagar>(this);
    // The cost rows of an invoice's title follow the title once its save has stored it.
    OnCommit = [this](bool excluiu) {
        if (!excluiu && geraCustoPendente) ExecutaGeraCusto();
    };
    CriaOcorrencias();
    CriaAnexos();
}

// Works in stages: the base form is shown, the queries are opened for the title's key, the
// enabling rules run from the general to the particular, and the colours and the issue date are
// settled at the end. Each rule assumes the ones before it have run. The later blocks, such as
// those for payroll titles, closed invoices and forecasts, deliberately override the earlier ones,
// so moving a block changes which fields a user can edit.
void TF_Titulo_Pagar_Detalhe::FormShow(ui::TObject* Sender) {
    // A caller of the opening protocol fixes the origin before showing; the enabling
    // rules below must not hand it back.
    const bool origemTravada = RG_Origem->ReadOnly();
    db::Query& t = Titulo();
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const QString origem = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
    pgcObservacao->SetActivePage(tabObservacao);
    // The balance query is opened for advances alone, where the invoice page turns into a
    // compensation page. The caption is set in both cases because the form may have shown a title
    // of the other kind before.
    if (origem == QLatin1String("A")) {
        Q_Total.Close();
        Q_Total.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        Q_Total.Open();
        TabSheet6->SetCaption(QStringLiteral("Compensação"));
    } else {
        TabSheet6->SetCaption(QStringLiteral("Nota Entrada"));
    }
    sql_baixa = Q_Baixa.SQLText();
    const bool metodoC = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    if (metodoC) Label6->SetCaption(QStringLiteral("Movimento"));

    FirstTabField = RG_Origem->Enabled() ? static_cast<ui::TControl*>(RG_Origem)
                    : DBEdit13->Enabled() ? static_cast<ui::TControl*>(DBEdit13)
                    : DBEdit20->Enabled() ? static_cast<ui::TControl*>(DBEdit20)
                                          : static_cast<ui::TControl*>(DBEdit15);
    TF_DetailGrid2::FormShow(Sender);

    // Has to be known before the cost query opens below: its AfterOpen handler uses it to show the
    // apportionment table panel and to title the third column as account or commitment.
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    PageControl1->SetActivePage(TabSheet1);
    // The amounts take over the display format of VALOR, so that the fine, discounts and expenses
    // are shown like the title's own value.
    const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                              "DESCONTO_DIARIO"})
        t.FieldByName(QString::fromLatin1(campo)).DisplayFormat = formato;

    Q_Baixa.Close();
    Q_Baixa.SQL = sql_baixa.split(QLatin1Char('\n'));
    Q_Baixa.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(chave);
    // The write-offs are valued at the server's date, so every workstation sees the same open
    // amount for a foreign-currency title whatever its own clock says.
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
    Q_Baixa.Open();
    // Comes after the write-offs are open and also loads the summary of the history. It finishes
    // by adjusting the exchange-closing panel, which can put the title in edit mode when data left
    // there has to be cleared.
    LayoutMoedas();
    b_imprimir->SetEnabled(!Q_Baixa.IsEmpty());
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    // Opening the cost rows starts a chain: the AfterOpen handler opens the totals, and the
    // handler of the totals binds the texts that show what is still to distribute. No separate
    // call is needed here.
    Q_Custo_Titulo_Pagar.Open();
    AbreModalidades();
    Q_NotaEntrada.Close();
    Q_NotaEntrada.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_NotaEntrada.Open();
    AbreDocumentosVinculados();

    // A title being entered without an origin starts as an invoice title. The origin read at the
    // top of the method is older than this assignment, so the rules further down read the field
    // again into origemAtual.
    if (Editando() && t.FieldByName(QStringLiteral("ORIGEM")).IsNull()) t.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    if (BuscaCampo(QStringLiteral("ORBEX_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {},
                   chave)
            .toInt() == 1)
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"),
                       ui::MsgDlgType::Information, ui::mbOK);

    const bool replicacao = BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    const QString situacao = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    const bool aprovadoOuVistado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    // The first layer of the enabling rules. A title being inserted gets its header opened; an
    // existing one is looked at here only where payments go through approval, and otherwise keeps
    // the state it had until AtivaDesativaControle is called.
    if (t.State() == db::DataSetState::Insert) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1,
                                                                    DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                                                                    b_Fornecedor})
            c->SetEnabled(true);
        AbaNotaEntradaPorOrigem(origem);
    } else if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1) {
        // With approval in use, three cases follow. A title neither approved nor endorsed keeps
        // its header and discount open. An approved or endorsed one is locked except for number
        // and notes. An approved or endorsed forecast (origin P) keeps its header open, since it
        // is not yet a definite debt.
        if (!aprovadoOuVistado) {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2,
                                                                        DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor,
                                                                        AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4})
                c->SetEnabled(true);
            DBComboBox1->SetColor(ui::clWindow);
            AbaNotaEntradaPorOrigem(origem);
        } else if (origem != QLatin1String("P")) {
            // The header of an approved title is locked as a block and the exceptions are opened
            // right after it: number, the two notes and the invoice page. An exception moved above
            // this loop would be undone by it.
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie, DBDateEdit1,
                                                                        DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                                                                        b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4})
                c->SetEnabled(false);
            DBComboBox1->SetColor(ui::clMenu);
            DBEdit1->SetEnabled(true);
            TabSheet6->SetTabVisible(true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
        } else {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2,
                                                                        DBDateEdit3, DBEdit4, b_indice, DBEdit7})
                c->SetEnabled(true);
            TabSheet6->SetTabVisible(false);
        }
        // Where company data is replicated between databases, the company of an existing title is
        // fixed. The edit is made read-only as well as disabled, so that enabling it again
        // elsewhere does not by itself allow a change.
        DBEdit20->SetEnabled(!replicacao);
        DBEdit20->SetReadOnly(replicacao);
        b_Empresa->SetEnabled(!replicacao);
        // Once a title is approved or endorsed, changing its cost distribution is a right of the
        // individual employee. The result is also kept in altera_distribuicao, because
        // AtivaDesativaControle and Verifica_Rateio consult it later.
        if (aprovadoOuVistado) {
            db::Query funcionario(db::Data_Base());
            funcionario.SQL = {QStringLiteral(
                "SELECT /*PRG #4044*/ NVL(ALTERAR_DISTRIBUICAO, 0) ALTERAR FROM ORBEX_RH.FUNCIONARIO WHERE USERNAME = :USUARIO")};
            funcionario.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
            funcionario.Open();
            // A login without an employee record changes nothing here: the flag and the three
            // buttons keep the state they already had.
            if (!funcionario.IsEmpty()) {
                altera_distribuicao = funcionario.FieldByName(QStringLiteral("ALTERAR")).AsInteger() != 0;
                for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_adiciona, b_modifica, b_exclui})
                    c->SetEnabled(altera_distribuicao);
            }
        }
    }
    if (!t.FieldByName(QStringLiteral("DATA_INTEGRACAO")).IsNull() && t.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).AsFloat() != 0)
        RG_Origem->SetEnabled(true);
    gerou_parcela = 0;
    // From here on the caller's AtivaOuDesativa has its say and overrides the rules above for the
    // controls it handles. The blocks that follow refine that result for particular titles.
    AtivaDesativaControle();
    // In the goods-return variant the title is not typed: company, supplier and value are taken
    // from what the list form was given by its caller, and the issue date is now. New titles are
    // ruled out, because this editor serves that one return.
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1) {
        if (!Editando()) t.Edit();
        t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(F_Titulo_Pagar->v_EmpresaDevolucao);
        t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(F_Titulo_Pagar->v_ClienteDevolucao);
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"), {},
                                 F_Titulo_Pagar->v_ClienteDevolucao));
        t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(F_Titulo_Pagar->v_ValorDevolucao);
        t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(DataHoraServidor());
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
        // The title of a goods return is the return's value in one piece: the caller
        // locked its installments, and the opening mode's enabling must not undo that.
        b_parcela->SetEnabled(false);
    }
    // The currency can be changed only while nothing has been paid, as the recorded write-offs
    // were valued in it. The test is made only if the earlier rules left the field enabled, so it
    // can lock the field but not open it.
    if (DBEdit4->Enabled()) {
        const bool semBaixas = Q_Baixa.IsEmpty();
        DBEdit4->SetEnabled(semBaixas);
        b_indice->SetEnabled(semBaixas);
        Colore(DBEdit4);
    }
    // A new title still needs its company, so the lock that replication put on the field in
    // AtivaDesativaControle is lifted for insertion.
    if (t.State() == db::DataSetState::Insert) {
        DBEdit20->SetEnabled(true);
        DBEdit20->SetReadOnly(false);
        b_Empresa->SetEnabled(true);
    }
    SugereLocalCobranca();

    // Conversion titles arise from a conversion of other titles. Origin "O" therefore cannot be
    // picked for another title, and a title that has it cannot be moved to a different origin.
    const QString origemAtual = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origemAtual != QLatin1String("O")) {
        RG_Origem->SetItemEnabled(IndiceOrigem(QStringLiteral("O")), false);
    } else {
        RG_Origem->SetEnabled(false);
    }
    if (Editando()) RG_Origem->SetItemEnabled(IndiceOrigem(QStringLiteral("L")), false);

    // Payroll titles come from the payroll: only the electronic-payment note stays open.
    if (origemAtual == QLatin1String("L")) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{
                 DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12,
                 DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa,
                 B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit1, DBDateEdit2, DBDateEdit3,
                 DBDateEdit4, edmObservacao, DBComboBox1, AdrockDBCalcEdit4, RG_Origem})
            c->SetEnabled(false);
        edmObservacaoPagEletronico->SetEnabled(true);
        edmObservacaoPagEletronico->SetReadOnly(false);
    }
    RG_Origem->SetItemEnabled(IndiceOrigem(QStringLiteral("A")), false);
    if (origemAtual == QLatin1String("A")) {
        // The supplier of an advance is fixed and an advance is not split, so supplier, origin and
        // installments are closed together.
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit2, b_Fornecedor, b_parcela}) c->SetEnabled(false);
    }
    desabilita_origem_avulso();
    // When an existing title is opened from the visible list, its identifying data and amounts are
    // for reading. The forecast rule below reopens some of these fields for titles that are still
    // forecasts.
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->Visible() && t.State() == db::DataSetState::Edit) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2,
                                                                    b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
                                                                    DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4})
            c->SetEnabled(false);
    }
    // A title whose invoice is closed, or that comes from an entry's taxation, is locked by
    // sweeping the header and all pages at once. Whatever must stay usable has to be opened again
    // after the sweep, starting with the button that modifies cost rows.
    if (v_nota_entrada_fechado || !t.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).IsNull()) {
        HabilitaControles(Panel1->Widget(), false);
        HabilitaControles(PageControl1->Widget(), false);
        b_modifica->SetEnabled(true);
        SpeedButton2->SetEnabled(true);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_adiciona, b_parcela, SpeedButton3, b_exclui}) c->SetEnabled(false);
        if (v_nota_entrada_fechado) {
            AdrockDBCalcEdit4->SetEnabled(false);
            DBComboBox1->SetEnabled(false);
        } else {
            // With an open invoice but a taxation behind the title, only the notes and the
            // occurrences are given back; values and codes stay as the taxation produced them.
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{edmObservacao, edmObservacaoPagEletronico, SpeedButton3,
                                                                        b_add_ocorrencia, b_del_ocorrencia})
                c->SetEnabled(true);
            TabSheet5->SetTabVisible(true);
        }
    }
    // Placed after the sweep and the locks above, so that a forecast still under approval gets
    // back the fields it needs to become a definite title.
    habilita_origem_previsao();
    // No further title can be started from a contract's title. The button and the menu item are
    // hidden as well as disabled, and the shortcut is removed so that the keyboard does not lead
    // to the command either.
    if (origemAtual == QLatin1String("T")) {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        Novo1->SetShortCut({});
    }
    // For an invoice title company and supplier come from the invoice, so they are closed whatever
    // the earlier rules decided.
    if (origemAtual == QLatin1String("M")) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}) c->SetEnabled(false);
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2, DBDateEdit3,
                                                                DBEdit7, DBEdit2, DBEdit4})
        Colore(c);
    // Decided last, because several of the blocks above disable or enable the issue date along
    // with other fields. Without a list form to ask, the date stays locked.
    const bool emissao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->habilitarDataEmissao(t);
    DBDateEdit1->SetEnabled(emissao);
    Colore(DBDateEdit1);
    // AtivaDesativaControle may have made the origin editable again. The lock found on entry is
    // the caller's decision, so it is put back after all other rules.
    if (origemTravada) RG_Origem->SetReadOnly(true);
}

// Applies the caller's choice between a title open for work and one shown for reading. The first
// branch opens the fields and leaves; the second closes them and then gives back the part that the
// installation allows on locked titles. The company field follows the replication setting in both
// branches, hence the shared lambda.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    const bool replicacao = BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    auto empresa = [this, replicacao] {
        DBEdit20->SetEnabled(!replicacao);
        DBEdit20->SetReadOnly(replicacao);
        b_Empresa->SetEnabled(!replicacao);
    };
    if (AtivaOuDesativa) {
        empresa();
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{
                 DBEdit13, B_Local, b_parcela, b_adiciona, b_modifica, b_exclui, DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8,
                 DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco, b_add_ocorrencia, b_del_ocorrencia, DBEdit1,
                 b_Matricula, dbEdtTaxaBoleto})
            c->SetEnabled(true);
        for (ui::TMenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        RG_Origem->SetReadOnly(false);
        B_Novo->SetVisible(true);
        Novo1->SetEnabled(true);
        return;
    }
    DBEdit13->SetEnabled(false);
    B_Local->SetEnabled(false);
    RG_Origem->SetReadOnly(true);
    // An employee allowed to change the distribution of approved titles keeps the three cost
    // buttons even though the rest of the title is locked. FormShow sets this flag before it calls
    // here.
    if (!altera_distribuicao) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_adiciona, b_modifica, b_exclui}) c->SetEnabled(false);
    }
    for (ui::TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{B_Novo, DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9,
                                                                DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco,
                                                                dbEdtTaxaBoleto})
        c->SetEnabled(false);
    // The list form's query says whether a locked title may still be altered. It counts only when
    // it is open, has a row and that row permits it; a missing list, a closed query or an empty
    // one all mean no.
    const bool alteraAprovado = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.Active() &&
                                !F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.IsEmpty() &&
                                F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.FieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).AsInteger() != 0;
    empresa();
    const std::initializer_list<ui::TControl*> cabecalho{DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7,
                                                         AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula};
    // One flag opens or closes the whole header, including the discount fields. Going through the
    // list in both directions matters, because the form may have been left in the opposite state
    // by the title shown before.
    for (ui::TControl* c : cabecalho) c->SetEnabled(alteraAprovado);
    DBComboBox1->SetColor(alteraAprovado ? ui::clWindow : ui::clMenu);
    if (!alteraAprovado) DBDateEdit1->SetEnabled(false);
    edmObservacao->SetReadOnly(!alteraAprovado);
    edmObservacaoPagEletronico->SetReadOnly(true);
}

// Pages are brought up to date when they are entered. Going to the cost page can save the title
// and generate its cost rows, the payment-method page rereads its rows, and the history page
// decides again which currency panels it shows, because the currency may have been changed on the
// first page.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(ui::TObject*) {
    ui::TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheet2) GeraCustoTituloPagar();
    desabilita_origem_avulso();
    if (PageControl1->ActivePage() == TabSheet4) {
        Q_Titulo_Modalidade.Close();
        Q_Titulo_Modalidade.Open();
    }
    if (aba == TabSheet3) {
        db::Query& t = Titulo();
        const QVariant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
        const bool estrangeira = indice.toInt() != BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
        AjustaPaineisHistorico(estrangeira);
        if (estrangeira) lbMoedaEstrangeira->SetCaption(CifraIndice(indice));
        // With nothing left open there is no amount to convert, so the current rate is cleared.
        // This is done only in edit mode, so that looking at a settled title does not modify it.
        if (t.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat() == 0 && Editando())
            t.FieldByName(QStringLiteral("COTACAO_HOJE")).SetAsFloat(0);
    }
    if (aba == tbFavorecido) MascaraFavorecido(Titulo().FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).AsString());
}

// Checks the number and the species, then takes one of two ways: the title of a goods return is
// stored by Gravar and the form closes, while any other goes to the base form's save. A refusal
// ends in db::Abort, which raises an exception, so nothing after it is carried out and the user
// stays on the title.
void TF_Titulo_Pagar_Detalhe::B_GravaClick(ui::TObject*) {
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), ui::MsgDlgType::Error,
                       ui::mbOK);
        db::Abort();
    }
    if (!Editando()) t.Edit();
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1) {
        // Saved, nothing is left to ask when the editor closes.
        Gravar(t, false);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(nullptr);
}

// Settles the current title before starting another: its invoice costs are generated and the
// apportionment is checked. Verifica_Rateio aborts when the sum does not match, so the base form's
// insertion is not reached and the unbalanced title stays on the screen.
void TF_Titulo_Pagar_Detalhe::B_NovoClick(ui::TObject* Sender) {
    GeraCustoTituloPagar();
    Verifica_Rateio();
    db::Query& t = Titulo();
    if (!Editando()) t.Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    // The previous title may have left these controls locked, for example after an approval. A new
    // title has to be entered in full, so installments, company, discount and notes are opened
    // again after the base form has inserted the row.
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
    DBEdit20->SetEnabled(true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(ui::clWindow);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4}) c->SetEnabled(true);
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(false);
}

// Stores a cached dataset together with everything that depends on the title: generated costs,
// occurrences and the caller's work for a goods return. All of it shares one transaction, so
// either the whole set is stored or none of it. With reedita the row is left in edit mode for the
// user to go on; callers about to close the form pass false.
void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& dataSet, bool reedita) {
    db::Database& base = dataSet.GetDatabase();
    // A transaction is started, committed or rolled back here only if none was open. When a caller
    // already runs one, this method adds its statements to it and leaves the outcome to that
    // caller.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    // Remembered before anything is sent, because the same answer is needed twice: to apply the
    // occurrences inside the transaction and to clear their cache after it.
    const bool ocorrencias = Q_HistoricoOcorrencia.Active() && Q_HistoricoOcorrencia.UpdatesPending();
    try {
        if (forms::EmEdicao(dataSet)) dataSet.Post();
        dataSet.ApplyUpdates();
        // The procedure reads the title from the database, so it has to follow ApplyUpdates. Being
        // inside the transaction, its rows vanish with the title's change if a later step fails.
        if (geraCustoPendente && &dataSet == MainTable) ExecutaGeraCusto();
        // Occurrences removed in the goods-return variant reach the database here.
        if (ocorrencias) Q_HistoricoOcorrencia.ApplyUpdates();
        // The caller's hook runs last inside the transaction. If it throws, the title, its costs
        // and the occurrences are rolled back with it, so a return is not left half recorded.
        if (AoGravarDevolucao && &dataSet == MainTable && F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1)
            AoGravarDevolucao(dataSet);
        if (propria) base.Commit();
    } catch (...) {
        // Rolled back, the title's rows wait in the cache to be sent again.
        if (propria) {
            // A failure of the rollback itself is swallowed on purpose: the exception that matters
            // to the user is the first one, and it is rethrown below.
            try {
                if (base.InTransaction()) base.Rollback();
            } catch (...) {
            }
        }
        // The row returns to edit mode before the error travels on, so that the user finds the
        // title as it was typed and can correct it.
        if (!forms::EmEdicao(dataSet)) dataSet.Edit();
        throw;
    }
    // The caches are declared clean only after the statements have gone through. Done earlier, a
    // rollback would leave rows that look stored but are not in the database.
    dataSet.CommitUpdates();
    if (ocorrencias) Q_HistoricoOcorrencia.CommitUpdates();
    // The title of a goods return stays open after its saves: the cache takes what the
    // database stored (defaults, the approval state), so that neither the next edit nor
    // the closing question sees a change nobody made, nor its check a change by another user.
    if (&dataSet == MainTable && F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1) LeTituloGravado();
    // Saving posts the row and takes it out of edit mode. Callers that continue working on the
    // title, such as the cost buttons, rely on finding it editable again.
    if (reedita && !forms::EmEdicao(dataSet)) dataSet.Edit();
}

// Copies the stored title over the row in the cache, matching fields by name, and marks the result
// as unchanged. It picks up what the database added on its own, such as defaults and the approval
// state, without closing and reopening the list's query.
void TF_Titulo_Pagar_Detalhe::LeTituloGravado() {
    db::Query& t = Titulo();
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    db::Query gravado(db::Data_Base());
    // Besides the table's own columns the query brings those the list's row has under other names
    // or by calculation: the species code, the updated value in two fields and the wording of the
    // approval state. Fields that the copy finds nowhere here keep their current content.
    gravado.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ T.*, E.CODIGO_ESPECIE,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_LIQUIDO,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ATUALIZADO,"),
        QStringLiteral("       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END SITUACAO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    };
    gravado.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
    gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    gravado.Open();
    // The title may be gone from the database or not yet stored. The cached row is then left
    // exactly as it is.
    if (gravado.IsEmpty()) return;
    // The row is taken as the database now holds it: nothing of it is sent back.
    // The list's checks before post are not run on a copy of the stored row.
    const auto antes = t.BeforePost;
    const auto depois = t.AfterPost;
    // The handlers are taken off because this post is a copy and not an edit by the user; they are
    // kept in local variables and put back by the second function below. Returning between the two
    // steps would leave the list without its checks.
    t.BeforePost = nullptr;
    t.AfterPost = nullptr;
    forms::ExecutaEDepois(
        [&] {
            if (!Editando()) t.Edit();
            for (int i = 0; i < gravado.FieldCount(); ++i) {
                db::Field& origemCampo = gravado.Fields(i);
                // FindField returns null for a column the list's row does not have, and the column
                // is then skipped, so the two queries need not have the same columns.
                if (db::Field* destino = t.FindField(origemCampo.FieldName())) destino->SetValue(origemCampo.Value());
            }
            t.Post();
            // After the copy the row counts as read from the database: no update is sent for it,
            // and later comparisons of old and new values start from these figures.
            t.AcceptCurrentRow();
        },
        [&] {
            t.BeforePost = antes;
            t.AfterPost = depois;
        });
}

// Rereads the title and its cost rows after something outside the editor changed them, then closes
// the header fields. The key is read first, so that the second part does not depend on what the
// reload did to the row.
void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    db::Query& t = Titulo();
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    forms::ExecutaEDepois(
        [&] { LeTituloGravado(); },
        [&] {
            Q_Custo_Titulo_Pagar.Close();
            Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
            Q_Custo_Titulo_Pagar.Open();
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1,
                                                                        DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                                                                        b_Fornecedor})
                c->SetEnabled(false);
            AbaNotaEntradaPorOrigem(t.FieldByName(QStringLiteral("ORIGEM")).AsString());
        });
}

// Closing passes several gates in turn: the question about unsaved data, the apportionment, and
// the minimum term. Setting Action to caNone keeps the form open, and the methods that refuse also
// leave at once, so the clean-up at the end is reached only when the form really closes.
void TF_Titulo_Pagar_Detalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    db::Query* t = MainTable;
    if (t != nullptr && F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1) {
        // Both tests are needed: UpdatesPending sees rows waiting in the cache, RegistroAlterado
        // the row still being edited. Answering no goes on without saving.
        if ((t->UpdatesPending() || RegistroAlterado(t)) &&
            ui::MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) ==
                ui::mrYes) {
            try {
                Gravar(*t, false);
            } catch (...) {
                // A failed save must not lose the data, so the form stays open and the error is
                // passed on to be shown.
                Action = ui::caNone;
                throw;
            }
        }
    } else {
        TF_DetailGrid2::FormClose(Sender, Action);
        // The base form has already refused to close, so none of the checks below should add
        // another message.
        if (Action == ui::caNone) return;
    }
    if (AtivaOuDesativa && t != nullptr && t->Active() && !t->IsEmpty()) {
        // A distribution that does not add up keeps the editor open.
        try {
            Verifica_Rateio();
        } catch (const db::EAbort&) {
            Action = ui::caNone;
            throw;
        }
        db::Query prazo(db::Data_Base());
        // Both dates lose their time of day before the subtraction, so the term is a whole number
        // of days. An issue on the 1st and a due date on the 11th of the same month give 10; with
        // a minimum of 15 the title would be refused. The company used is the billing place, not
        // the title's company.
        prazo.SQL = {
            QStringLiteral("SELECT /*PRG #4044*/ NVL(P.DIAS_MINIMO_VENCIMENTO, 0) MINIMO,"),
            QStringLiteral("       TRUNC(CAST(:DATA_VENCIMENTO AS TIMESTAMP))::date - TRUNC(CAST(:DATA_EMISSAO AS TIMESTAMP))::date PRAZO"),
            QStringLiteral("  FROM ORBEX_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        prazo.ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(t->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
        prazo.ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(t->FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
        prazo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        prazo.Open();
        qint64 minimo = prazo.IsEmpty() ? 0 : prazo.FieldByName(QStringLiteral("MINIMO")).AsInteger();
        const qint64 dias = prazo.IsEmpty() ? 0 : prazo.FieldByName(QStringLiteral("PRAZO")).AsInteger();
        const bool pendente = t->UpdatesPending() || RegistroAlterado(t);
        // For a changed title with cost rows, the commitments may set a stricter or looser minimum
        // than the company. The smallest one among them replaces the company's figure. The rows
        // are read from the database, so unsaved ones do not take part.
        if (pendente && Q_Custo_Titulo_Pagar.Active() && !Q_Custo_Titulo_Pagar.IsEmpty()) {
            db::Query empenho(db::Data_Base());
            empenho.SQL = {
                QStringLiteral("SELECT /*PRG #4044*/ MIN(PE.DIAS_MINIMO_VENCIMENTO) MINIMO FROM ORBEX_FIN.PARAMETROS_EMPENHO PE"),
                QStringLiteral("  JOIN ORBEX_FIN.CUSTO_TITULO_PAGAR C ON C.CODIGO_EMPENHO = PE.CODIGO_EMPENHO"),
                QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
            };
            empenho.ParamByName(QStringLiteral("CHAVE")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
            empenho.Open();
            // MIN over no rows still returns one row, holding null. The test is therefore for null
            // and not for an empty result; without it a title whose commitments set nothing would
            // end up with a minimum of 0.
            if (!empenho.FieldByName(QStringLiteral("MINIMO")).IsNull()) minimo = empenho.FieldByName(QStringLiteral("MINIMO")).AsInteger();
        }
        Q_Conversao.Close();
        Q_Conversao.ParamByName(QStringLiteral("CHAVE")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        Q_Conversao.Open();
        // The term is enforced only on a title with changes, and one that resulted from a
        // conversion is exempt, as its dates come from the titles it replaced. A minimum of 0
        // switches the check off. The user is brought to the original due date to correct it.
        if (minimo > 0 && dias < minimo && Q_Conversao.IsEmpty() && pendente && !t->Modified()) {
            ui::MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo) + QStringLiteral(" dias!"),
                           ui::MsgDlgType::Information, ui::mbOK);
            PageControl1->SetActivePage(TabSheet1);
            if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
            Action = ui::caNone;
            return;
        }
    }
    // LayoutMoedas writes currency symbols into these captions. They are reset so that the next
    // title starts from neutral wording if the form is shown again.
    LbNacional->SetCaption(QStringLiteral("Liquidado"));
    LbEstrangeira1->SetCaption(QStringLiteral("Liquidado"));
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
    // The same form serves the next title, and several rules of FormShow only close fields.
    // Opening everything here keeps the locks of this title from carrying over.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8,
             DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa, B_Especie,
             b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao,
             edmObservacaoPagEletronico, DBComboBox1, AdrockDBCalcEdit4, RG_Origem})
        c->SetEnabled(true);
    // An edit begun merely by opening the title, such as a suggested value, is dropped at this
    // point. What the user wanted to keep was stored in the steps above.
    if (t != nullptr && forms::EmEdicao(*t)) t->Cancel();
}

// ---- Origin ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(ui::TObject*) { oldOrigem = RG_Origem->ItemIndex(); }

// Reacts to the user's click, unlike RG_OrigemChange, which also follows the row. The items are
// tested by position: 0, 1 and 2 are invoice, contract and advance, the origins that may have
// invoices, and for them the invoice page is shown and the company closed.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(ui::TObject*) {
    const int indice = RG_Origem->ItemIndex();
    db::Query& t = Titulo();
    if (indice == 0) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
        if (Editando()) t.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    } else if (indice == 1 || indice == 2) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
    } else {
        TabSheet6->SetTabVisible(false);
        DBEdit20->SetEnabled(true);
    }
    // For a title that already exists the replication setting decides about the company and
    // replaces what the branches above chose.
    if (t.State() == db::DataSetState::Edit) {
        const bool replicacao = BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
        DBEdit20->SetEnabled(!replicacao);
        DBEdit20->SetReadOnly(replicacao);
        b_Empresa->SetEnabled(!replicacao);
    }
    Colore(DBEdit2);
    Colore(DBEdit20);
    SugereLocalCobranca();
    // Moving to an origin that has no invoices would leave the linked ones behind, so the user is
    // asked first. The question comes only if the title really has invoices.
    if (indice > 2 && Q_NotaEntrada.Active() && !Q_NotaEntrada.IsEmpty()) {
        if (ui::MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!") + QChar(13) +
                               QStringLiteral("Confirma a exclusão?"),
                           ui::MsgDlgType::Warning, ui::mbYesNo) == ui::mrYes) {
            const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
            db::Query desvincula(db::Data_Base());
            // The title's own link is cleared and then the due-date rows pointing to it are
            // deleted. Both statements go straight to the database and not through the title's
            // cache, so they do not wait for the title to be saved.
            desvincula.SQL = {QStringLiteral(
                "UPDATE /*PRG #4044*/ ORBEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")};
            desvincula.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            desvincula.ExecSQL();
            desvincula.SQL = {QStringLiteral("DELETE /*PRG #4044*/ FROM ORBEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")};
            desvincula.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            desvincula.ExecSQL();
            // The cached row still holds the old link and would write it back at the next save, so
            // it is cleared there as well. The field is looked up with FindField first because not
            // every query behind the title need have it.
            if (t.FindField(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")) != nullptr && Editando())
                t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Clear();
            Q_NotaEntrada.Close();
            Q_NotaEntrada.Open();
        } else {
            // On refusal the group returns to the item remembered when it was entered. The field
            // is set too, since the click may already have written the new letter; index -1, no
            // previous origin, has no letter to restore.
            RG_Origem->SetItemIndex(oldOrigem);
            if (Editando() && oldOrigem >= 0)
                t.FieldByName(QStringLiteral("ORIGEM")).SetAsString(RG_Origem->Values().value(oldOrigem));
            if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
        }
    }
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(ui::TObject*) {
    // The handler hangs on the data source, which can report changes before the editor has been
    // given a table or while it is closed.
    if (MainTable == nullptr || !MainTable->Active()) return;
    const QString origem = RG_Origem->Value();
    AbaNotaEntradaPorOrigem(origem);
    // The contract number is asked for on ordinary contract titles only. Titles of an exchange
    // contract also have origin T, but CONTRATO_CAMBIO marks them and keeps the field hidden.
    const bool contrato = origem == QLatin1String("T") && MainTable->FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() == 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{Label40, DBEdit18, B_Contrato}) c->SetVisible(contrato);
    const bool academico = origem == QLatin1String("C");
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{lblDocumento, dbdtDocumento, b_Matricula}) c->SetVisible(academico);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(ui::TObject*) {
    // When the chosen origin has just brought up the contract field, the focus goes there, so the
    // user is led to the number that this origin needs.
    if (DBEdit18->Visible() && DBEdit18->CanFocus()) DBEdit18->SetFocus();
}

// Titles entered by hand from the visible list, that is other expenses and forecasts, may only be
// given origin D: item 3 is "D" in both lists of origins. PageControl1Change calls this again
// because other steps can change the group's items in the meantime.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (F_Titulo_Pagar == nullptr || !F_Titulo_Pagar->Visible() || MainTable == nullptr || !MainTable->Active()) return;
    const QString origem = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origem != QLatin1String("D") && origem != QLatin1String("P")) return;
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

// Reopens a forecast that is pending or endorsed so that it can be turned into a definite title:
// dates, value, number, species, notes and cost buttons. Item 3 is the only origin offered, so the
// way out of a forecast is other expenses. An approved or refused forecast is left closed.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (F_Titulo_Pagar == nullptr || F_Titulo_Pagar->Q_TituloPagar.State() != db::DataSetState::Edit) return;
    const QString situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (RG_Origem->Value() != QLatin1String("P") || (situacao != QLatin1String("N") && situacao != QLatin1String("V"))) return;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15}) {
        c->SetEnabled(true);
        c->SetColor(ui::clWindow);
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{B_Especie, edmObservacao, edmObservacaoPagEletronico, b_adiciona,
                                                                b_modifica, b_exclui, RG_Origem})
        c->SetEnabled(true);
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

// For invoice titles the billing place can be preset for each combination of company and user.
// When a preset exists it is filled in and the field closed; when there is none the field is
// opened for typing. Login names are compared without regard to case.
void TF_Titulo_Pagar_Detalhe::SugereLocalCobranca() {
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return;
    db::Query local(db::Data_Base());
    local.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL"),
        QStringLiteral("  FROM ORBEX_FIN.PARAMETRO_LOCAL_COBRANCA P"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(P.USUARIO) = UPPER(:USUARIO)"),
    };
    local.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    local.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    local.Open();
    if (local.IsEmpty()) {
        DBEdit13->SetEnabled(true);
        DBEdit13->SetColor(ui::clWindow);
        B_Local->SetEnabled(true);
        return;
    }
    // An existing title keeps the place it already has; the preset goes in only on insertion or
    // where the place is missing or 0. The field is locked in either case.
    if (t.State() == db::DataSetState::Insert || t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsFloat() == 0) {
        if (!Editando()) t.Edit();
        t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(local.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).SetValue(local.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    }
    DBEdit13->SetEnabled(false);
    DBEdit13->SetColor(ui::clMenu);
    B_Local->SetEnabled(false);
}

// ---- Values ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(ui::TObject* Sender) {
    // Costs come first, since for an invoice title they depend on the new value. The two
    // percentage handlers follow because fine and daily interest are stored as amounts derived
    // from the value, and would otherwise still belong to the old one.
    GeraCustoTituloPagar();
    dbMultaPercExit(Sender);
    dbMoraPercExit(Sender);
    db::Query& t = Titulo();
    // The conversions below are prepared for a title being entered. An existing title already has
    // its rates and converted amounts, and leaving the value field must not replace them.
    if (t.State() != db::DataSetState::Insert) return;
    Q_Cotacao.Close();
    Q_Cotacao.ParamByName(QStringLiteral("ORIGEM")).SetAsString(RG_Origem->Value());
    Q_Cotacao.ParamByName(QStringLiteral("VALOR")).SetValue(t.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    // The parameter named HOJE receives the issue date here, so the rate stored with a new title
    // is the one of the day it was issued.
    Q_Cotacao.ParamByName(QStringLiteral("HOJE")).SetValue(t.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    Q_Cotacao.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    Q_Cotacao.Open();
    const double valor = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
    const double r = ValorIndiceHoje(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    // The typed value is in the title's currency, and the other figure is derived from it. For
    // index 1, VALOR_TITULO takes the value and VALOR_TOTAL the value times the rate; for other
    // indices it is the reverse. With 100 in another index at a rate of 5, VALOR_TOTAL becomes 100
    // and VALOR_TITULO 500.
    if (t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger() != 1) {
        t.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(valor);
        t.FieldByName(QStringLiteral("VALOR_TITULO")).SetAsFloat(valor * r);
    } else {
        t.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(valor * r);
        t.FieldByName(QStringLiteral("VALOR_TITULO")).SetAsFloat(valor);
    }
    t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).SetAsFloat(valor * r);
    t.FieldByName(QStringLiteral("VALOR_ABERTO")).SetAsFloat(valor);
    t.FieldByName(QStringLiteral("VALOR_CAMBIO")).SetValue(Q_Cotacao.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    t.FieldByName(QStringLiteral("COTACAO_HOJE")).SetValue(Q_Cotacao.FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(ui::TObject*) {
    db::Query& t = Titulo();
    // The percentage rules when there is one: 2 on a title of 500 gives a fine of 10. Without a
    // percentage the field is left alone, so a fine typed as an amount survives a change of the
    // title's value.
    if (Editando() && t.FieldByName(QStringLiteral("JUROS_MULTA")).AsFloat() > 0)
        t.FieldByName(QStringLiteral("MULTA"))
            .SetAsFloat(t.FieldByName(QStringLiteral("JUROS_MULTA")).AsFloat() * t.FieldByName(QStringLiteral("VALOR")).AsFloat() / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    // Works like the fine, with the result being the interest for one day: 0.1 per cent on 1000
    // gives 1.00 a day. A percentage of 0 leaves a typed daily amount untouched.
    if (t.FieldByName(QStringLiteral("JUROS_MORA")).AsFloat() > 0)
        t.FieldByName(QStringLiteral("MORA_DIARIA"))
            .SetAsFloat(t.FieldByName(QStringLiteral("JUROS_MORA")).AsFloat() * t.FieldByName(QStringLiteral("VALOR")).AsFloat() / 100);
    // Daily interest and a fixed interest amount exclude each other. Whoever fills in the daily
    // one loses the fixed amount; DBEdit12Exit does the same in the other direction, so the last
    // field filled wins.
    if (t.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat() != 0 && t.FieldByName(QStringLiteral("VALOR_JUROS")).AsFloat() != 0)
        t.FieldByName(QStringLiteral("VALOR_JUROS")).SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    // The percentage is cleared along with the daily amount. If it stayed, the next exit from the
    // value field would compute the daily interest from it again and erase the fixed interest just
    // typed.
    if (t.FieldByName(QStringLiteral("VALOR_JUROS")).AsFloat() != 0 && t.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat() != 0) {
        t.FieldByName(QStringLiteral("MORA_DIARIA")).SetAsFloat(0);
        t.FieldByName(QStringLiteral("JUROS_MORA")).SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(ui::TObject*) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    // A discount per day and a discount valid up to a date are alternatives. Filling in the daily
    // one removes the other together with its limit date, which would have no meaning alone.
    if (t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsFloat() > 0 && t.FieldByName(QStringLiteral("DESCONTO")).AsFloat() > 0) {
        t.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(0);
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    // A discount opens its type and limit date and moves on to the type, and it removes the daily
    // discount. With no discount the two fields are closed, the date is cleared so that none is
    // left without an amount, and the focus passes to the daily discount.
    if (t.FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0) {
        DBDateEdit4->SetEnabled(true);
        DBComboBox1->SetEnabled(true);
        DBComboBox1->SetColor(ui::clWindow);
        if (DBComboBox1->CanFocus()) DBComboBox1->SetFocus();
        if (t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsFloat() != 0) t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetAsFloat(0);
    } else {
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        DBDateEdit4->SetEnabled(false);
        DBComboBox1->SetEnabled(false);
        DBComboBox1->SetColor(ui::clMenu);
        if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    }
    Calcula_Valor_Liquido();
}

// Second step of entering a discount: after the type comes the limit date. The amount is examined
// again because the user may arrive here by a way other than the discount field.
void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0) {
        DBDateEdit4->SetEnabled(true);
        if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
        if (t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsFloat() != 0) t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetAsFloat(0);
    } else {
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        DBDateEdit4->SetEnabled(false);
        if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(ui::TObject*) {
    if (Editando() && Titulo().FieldByName(QStringLiteral("TAXA_BOLETO")).AsFloat() != 0) Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(ui::TObject*) {
    db::Query& t = Titulo();
    const QDate desconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    const QDate vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    // A limit date is accepted only if there is a due date and it is not later. Equal dates pass.
    // A limit date without any due date is refused too, since it could not be checked later on.
    if (desconto.isValid() && (!vencimento.isValid() || desconto > vencimento)) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        if (Editando()) t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
    }
    Calcula_Valor_Liquido();
}

// Refreshes two figures from two sources. VALOR_ATUALIZADO is what the database computes for the
// stored title, 0 when it is not stored yet; VALOR_LIQUIDO is worked out from the fields on the
// screen, so it reflects amounts not yet saved. Outside edit mode nothing is written, and a title
// shown for reading stays unmodified.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    db::Query& t = Titulo();
    Q_ValorAtualizado.Close();
    Q_ValorAtualizado.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_ValorAtualizado.Open();
    const double atualizado = Q_ValorAtualizado.IsEmpty() ? 0 : Q_ValorAtualizado.FieldByName(QStringLiteral("VALOR")).AsFloat();
    if (!Editando()) return;
    t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).SetAsFloat(atualizado);
    t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(CalculaValorLiquidoHoje());
}

// Collects the amounts and dates of the row on the screen and leaves the rule itself to
// payables::CalculaValorLiquidoHoje, which needs no form or database. The due date handed over is
// the original one, not a postponed DATA_VENCIMENTO. A title counts as settled as soon as
// DATA_BAIXA has a value.
double TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoHoje() {
    const db::Query& t = Titulo();
    auto valor = [&t](const char* campo) { return t.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
    payables::ValoresTitulo v;
    v.valor = valor("VALOR");
    v.abatimento = valor("ABATIMENTO");
    v.multa = valor("MULTA");
    v.moraDiaria = valor("MORA_DIARIA");
    v.valorJuros = valor("VALOR_JUROS");
    v.desconto = valor("DESCONTO");
    v.descTipoDesconto = t.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString();
    v.descontoDiario = valor("DESCONTO_DIARIO");
    v.taxaBoleto = valor("TAXA_BOLETO");
    v.dataVencimentoOriginal = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate();
    v.dataDesconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    v.baixado = !t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    return payables::CalculaValorLiquidoHoje(v, DataEstacao());
}

// Adds up the gross value of the write-offs that belong to no payment method. The condition
// replaces the marker in the payments' branch, so it narrows the direct payments only. A reversed
// payment appears as two rows that cancel out: a payment of 500 and another of 200 later reversed
// give 500 + 200 - 200 = 500.
double TF_Titulo_Pagar_Detalhe::TotalBaixasSemModalidade() {
    Q_Baixa.Close();
    // Starts from the text kept by FormShow, or from the built-in one if the form has not been
    // shown yet. Either contains the marker that the next line replaces.
    Q_Baixa.SQL = (sql_baixa.isEmpty() ? tpBaixaSql().join(QLatin1Char('\n')) : sql_baixa).split(QLatin1Char('\n'));
    SubstituiTextoSQL(Q_Baixa, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    Q_Baixa.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
    Q_Baixa.Open();
    if (Q_Baixa.IsEmpty()) return 0;
    double total = 0;
    // The loop moves the cursor of the query shown in the history grid. The bookmark returns it to
    // where it was, and the controls are suspended meanwhile so the grid does not follow each
    // step.
    const db::Bookmark marca = Q_Baixa.GetBookmark();
    Q_Baixa.DisableControls();
    forms::ExecutaEDepois(
        [&] {
            for (Q_Baixa.First(); !Q_Baixa.Eof(); Q_Baixa.Next()) {
                const double bruto = Q_Baixa.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
                total += Q_Baixa.FieldByName(QStringLiteral("ESTORNO")).AsInteger() != 0 ? -bruto : bruto;
            }
        },
        [&] {
            Q_Baixa.GotoBookmark(marca);
            Q_Baixa.EnableControls();
        });
    return total;
}

double TF_Titulo_Pagar_Detalhe::ArredondaValor(int digitos, double valor) { return payables::ArredondaValor(digitos, valor); }

// Falls back to 1 when the index has no rate for the day, so that multiplying by the result leaves
// an amount as it is instead of turning it into nothing.
double TF_Titulo_Pagar_Detalhe::ValorIndiceHoje(const QVariant& indice) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #4044*/ ORBEX_FIN.VALOR_INDICE(:INDICE, :DATA) VALOR FROM DUAL")};
    q.ParamByName(QStringLiteral("INDICE")).SetValue(indice);
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(DataHoraServidor().date());
    q.Open();
    return q.IsEmpty() || q.FieldByName(QStringLiteral("VALOR")).IsNull() ? 1 : q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}

// EMPRESAS_PERMITIDAS holds the companies the session may use. The error is raised before the
// calling exit handler fills in the name, so a refused code does not get a company name beside it.
void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant& codigo) {
    const QVariant achou = BuscaCampo(QStringLiteral("ORBEX.EMPRESAS_PERMITIDAS"), QStringLiteral("CODIGO_EMPRESA"),
                                      QStringLiteral("CODIGO_EMPRESA"), {}, codigo);
    if (achou.isNull()) throw db::EDatabaseError(QStringLiteral("Empresa não permitida!"));
}

// ---- Dates and number ----------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(ui::TObject*) {
    db::Query& t = Titulo();
    // The original due date is a suggestion for the current one: it is copied only into an empty
    // date and not over one that was typed. A due date that cannot take the focus is closed to the
    // user and is not filled in either.
    if (!DBDateEdit3->CanFocus() || !t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) return;
    const db::Field& original = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    if (original.IsNull() || !Editando()) return;
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(original.Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(ui::TObject*) {
    db::Query& t = Titulo();
    // A due date is required, so leaving the field empty aborts. The discount date that turns out
    // to be later than it is treated more mildly below: it is cleared and asked for again, without
    // an abort, because the due date itself is in order.
    if (t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe a data de vencimento! "), ui::MsgDlgType::Information, ui::mbOK);
        if (DBDateEdit3->CanFocus()) DBDateEdit3->SetFocus();
        db::Abort();
    }
    const QDate desconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    if (desconto.isValid() && desconto > t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        if (Editando()) t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Field& numero = Titulo().FieldByName(QStringLiteral("NUMERO_TITULO"));
    const QString limpo = payables::LimpaNumeroTitulo(DBEdit1->Text());
    // The cleaned number is written only if it differs from the stored one. Assigning it each time
    // would mark the row as changed on merely passing through the field.
    if (numero.AsString() != limpo) numero.SetAsString(limpo);
}

// ---- Lookups -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit20->Text().trimmed().isEmpty() || !Editando()) return;
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // Comes before the other steps because it raises an error for a company the user may not use;
    // neither the billing place nor the name is then filled in from it. The billing place depends
    // on the company, so it is suggested again after each change.
    VerificaEmpresaPermitida(empresa);
    SugereLocalCobranca();
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit13->Text().trimmed().isEmpty() || !Editando()) return;
    const QVariant local = t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
    VerificaEmpresaPermitida(local);
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, local));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(ui::TObject*) {
    db::Query& t = Titulo();
    db::Query especie(db::Data_Base());
    // A species is valid only for users it has been assigned to, so one query answers both whether
    // the code exists and whether this login may use it. The login is trimmed and put in capitals
    // to match the stored names.
    especie.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ E.DESCRICAO FROM ORBEX_FIN.ESPECIE_TITULO E"),
        QStringLiteral(" WHERE E.CODIGO_ESPECIE = :CODIGO_ESPECIE"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO U"),
        QStringLiteral("                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)"),
    };
    especie.ParamByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(DBEdit15->Text().trimmed());
    especie.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed().toUpper());
    especie.Open();
    if (especie.IsEmpty() || especie.FieldByName(QStringLiteral("DESCRICAO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        // The refused code is removed from the edit and from the row before the abort. Since
        // B_GravaClick refuses a title without a species, the code cannot be saved by going
        // straight to the save button.
        DBEdit15->SetText({});
        if (Editando()) {
            t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Clear();
            t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).Clear();
        }
        db::Abort();
    }
    if (Editando()) t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).SetValue(especie.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit2->Text().trimmed().isEmpty() || !Editando()) return;
    db::Query fornecedor(db::Data_Base());
    // Two different situations are involved. The column F.SITUACAO must be 'A' for the supplier to
    // be found at all; the function's result, returned under the same name SITUACAO, is examined
    // below for a block.
    fornecedor.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.CGC,"),
        QStringLiteral("       ORBEX_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR) SITUACAO, F.TIPO_PESSOA, F.ID_ENTIDADE"),
        QStringLiteral("  FROM ORBEX_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND F.SITUACAO = 'A'"),
    };
    fornecedor.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    fornecedor.Open();
    // An unknown or inactive code only empties the name, without a message; the missing name
    // beside the code tells the user.
    if (fornecedor.IsEmpty()) {
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Clear();
        return;
    }
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).SetValue(fornecedor.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    t.FieldByName(QStringLiteral("CGC_FORNECEDOR")).SetValue(fornecedor.FieldByName(QStringLiteral("CGC")).Value());
    t.FieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).SetValue(fornecedor.FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
    const db::Field& entidade = fornecedor.FieldByName(QStringLiteral("ID_ENTIDADE"));
    // A supplier may be linked to an entity of the general register, and one that is deactivated
    // there is refused even though the supplier itself is active. Suppliers without a link are not
    // checked.
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (fornecedor.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("B")) {
        ui::MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                       QStringLiteral("Fornecedor bloqueado"), ui::MB_ICONWARNING);
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        db::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit10->Text().trimmed().isEmpty() || !Editando()) return;
    t.FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {},
                             t.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(ui::TObject*) {
    db::Query& t = Titulo();
    // The contract is checked only for origin T with a number typed in. It must be of one of the
    // three accepted types and either name no supplier or name the one of the title, so the
    // supplier has to be entered first.
    if (RG_Origem->Value() != QLatin1String("T") || DBEdit18->Text().trimmed().isEmpty()) return;
    db::Query contrato(db::Data_Base());
    contrato.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) QTDE FROM ORBEX_FIN.CONTRATO C"),
        QStringLiteral("  JOIN ORBEX_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"),
        QStringLiteral(" WHERE C.ID_CONTRATO = :P_ID_CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')"),
        QStringLiteral("   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :P_FORNECEDOR)"),
    };
    contrato.ParamByName(QStringLiteral("P_ID_CONTRATO")).SetValue(t.FieldByName(QStringLiteral("ID_CONTRATO")).Value());
    contrato.ParamByName(QStringLiteral("P_FORNECEDOR")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    contrato.Open();
    if (contrato.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
        db::Abort();
    }
}

// Shared course of the search buttons: focus the edit, open the search window, write the chosen
// key into `campo` and run the field's exit handler. The handler is called explicitly because
// setting the field from code is not an exit from the edit, and without it the description would
// stay old. `resultado` is the column of the search whose value is returned, counted from 1.
void TF_Titulo_Pagar_Detalhe::Pesquisa(ui::TDBEdit* edit, const QString& sql, int resultado, bool palavra, const QString& campo,
                                       void (TF_Titulo_Pagar_Detalhe::*saida)(ui::TObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(sql, resultado, 1, 1, palavra ? pgWordSearch : pgSingle);
    // Nothing was chosen. The title is left as it was and is not even put in edit mode.
    if (valor.isNull()) return;
    db::Query& t = Titulo();
    if (!Editando()) t.Edit();
    t.FieldByName(campo).SetValue(valor);
    if (saida != nullptr) (this->*saida)(edit);
}

namespace {
// Both company searches offer only what VerificaEmpresaPermitida would accept afterwards, so a
// company picked from the list is not refused on leaving the field.
const QString kEmpresasPermitidas = QStringLiteral(
    "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ORBEX_FIS.EMPRESA"
    " WHERE CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS P)");
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(ui::TObject*) {
    Pesquisa(DBEdit20, kEmpresasPermitidas, 1, true, QStringLiteral("CODIGO_EMPRESA"), &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(ui::TObject*) {
    Pesquisa(DBEdit13, kEmpresasPermitidas, 1, true, QStringLiteral("CODIGO_EMPRESA_LOCAL"), &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(ui::TObject*) {
    // The session's own login restricts the species; no typed value enters the text.
    Pesquisa(DBEdit15,
             QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\" FROM ORBEX_FIN.ESPECIE_TITULO E"
                            " WHERE EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO U"
                            " WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(TRIM(SESSION_USER)))"
                            " ORDER BY E.DESCRICAO"),
             2, false, QStringLiteral("CODIGO_ESPECIE"), &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(ui::TObject*) {
    Pesquisa(DBEdit2,
             QStringLiteral("SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\", F.NOME_FANTASIA \"Nome Fantasia\""
                            " FROM ORBEX_MAT.FORNECEDOR F WHERE F.SITUACAO = 'A'"
                            " AND EXISTS (SELECT 1 FROM ORBEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)"),
             2, true, QStringLiteral("CODIGO_FORNECEDOR"), &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(ui::TObject*) {
    // No exit handler is passed. The search leaves the focus on the currency edit, and its own
    // OnExit, set in CriaAbaHistorico, fills in the description and adapts the panels when the
    // user moves on.
    Pesquisa(DBEdit4, QStringLiteral("SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM ORBEX_FIN.INDICE"), 2, false,
             QStringLiteral("CODIGO_INDICE"), nullptr);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(ui::TObject*) {
    Pesquisa(DBEdit10, QStringLiteral("SELECT NOME \"Banco\", CODIGO_BANCO \"Código\" FROM ORBEX_FIN.BANCO"), 2, true,
             QStringLiteral("CODIGO_BANCO"), &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(ui::TObject*) {
    // The search takes its statement as plain text, so the supplier is inserted as a number
    // formatted by tpNumero. Without a supplier the number is 0, and the search then still offers
    // the contracts that name no supplier. The types listed are the same that DBEdit18Exit
    // accepts.
    const QString fornecedor = tpNumero(Titulo().FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    Pesquisa(DBEdit18,
             QStringLiteral("SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", F.RAZAO_SOCIAL \"Fornecedor\","
                            " C.DATA \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\""
                            " FROM ORBEX_FIN.CONTRATO C JOIN ORBEX_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
                            " JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT)"
                            " WHERE T.TIPO IN ('FO', 'DP', 'CG') AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = ") +
                 fornecedor + QStringLiteral(") ORDER BY C.ID_CONTRATO"),
             2, true, QStringLiteral("ID_CONTRATO"), nullptr);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(ui::TObject*) {
    // The enrolments are narrowed to the courses of the title's company, which goes into the text
    // as a formatted number. The choice is kept as text in DOCUMENTO, the general document field
    // of the title.
    const QString empresa = tpNumero(Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    if (dbdtDocumento->CanFocus()) dbdtDocumento->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", M.ID_PESSOA_MATRICULADA \"Código\", P.NOME \"Aluno\","
                       " M.SITUACAO \"Situação\" FROM ORBEX_ACAD.MATRICULA M"
                       " JOIN ORBEX_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_MATRICULADA"
                       " JOIN ORBEX_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN ORBEX_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"
                       " WHERE C.CODIGO_EMPRESA = ") +
            empresa + QStringLiteral(" ORDER BY P.NOME, M.ANO"),
        1, 1, 1, pgWordSearch);
    if (valor.isNull()) return;
    if (!Editando()) Titulo().Edit();
    Titulo().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(valor.toString());
}

// ---- Cost apportionment ("Distribuição Financeira") -----------------------------------

namespace {

// Two decimals, used to compare the apportioned sum with the title's value. Changing the number of
// decimals would change how large a difference Verifica_Rateio lets pass.
const QString kMascaraRateio = QStringLiteral("##,###,###,##0.00");
const QString kBloqueioRateioNota = QStringLiteral(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, "
    "é necessário ajustar a Distribuição Financeira da Nota!");

// Shows the message and leaves through db::Abort. Being marked as not returning, it lets the
// checks be written one after the other without an else or a return; whatever follows a call may
// rely on the condition having been met.
[[noreturn]] void tpRecusa(const QString& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    db::Abort();
}

// Meant for statements that return a count in their first column. COUNT without grouping yields
// exactly one row, so the result is read without testing for an empty query; a statement that
// could return no row should not be run through here.
qint64 tpConta(const QStringList& sql, const std::function<void(db::Query&)>& parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    parametros(q);
    q.Open();
    return q.Fields(0).AsInteger();
}

// The login's cost objects; under the unified chart only the active ones count.
QString tpObjetosUsuario(bool unificado) {
    // A fragment to be placed inside another query. It contributes the parameter :USUARIO, which
    // the caller has to set, in capitals as the user names are stored.
    return QStringLiteral("SELECT OC.CODIGO_OBJETO_CUSTO FROM ORBEX_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                          " JOIN ORBEX_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                          " JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
                          " WHERE FU.USERNAME = :USUARIO") +
           (unificado ? QStringLiteral(" AND OC.ATIVO = 1") : QString());
}

// How many of the login's objects may go with the row's code (and object, when
// `comObjeto`): under the unified chart through the accounts whose CONTA is the code,
// otherwise through the company's EMPENHO_CONTA rows.
QStringList tpSqlDireitoEmpenho(bool unificado, bool comObjeto) {
    // The two forms of the statement do not take the same parameters: :EMPRESA exists only without
    // the unified chart, and :OBJETO only with comObjeto. The caller sets exactly those, and a
    // parameter added here has to be added there under the same condition.
    QStringList sql;
    if (unificado) {
        sql = {
            QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) FROM (") + tpObjetosUsuario(true) + QStringLiteral(") U"),
            comObjeto ? QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = U.CODIGO_OBJETO_CUSTO")
                      : QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = U.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CC ON CC.ID_CONTA_CONTABIL = CO.ID_CONTA_CONTABIL"),
            QStringLiteral("  JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = CC.CONTA"),
            QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO"),
        };
    } else {
        sql = {
            QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) FROM (") + tpObjetosUsuario(false) + QStringLiteral(") U"),
            QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ORBEX_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPRESA = :EMPRESA"),
            QStringLiteral("                 AND EC.CODIGO_EMPENHO = :CODIGO AND EC.CODIGO_OBJETO_CUSTO = U.CODIGO_OBJETO_CUSTO)"),
        };
    }
    // Works for both forms because each already ends in a WHERE clause and names the user's
    // objects U.
    if (comObjeto) sql << QStringLiteral("   AND U.CODIGO_OBJETO_CUSTO = :OBJETO");
    return sql;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaDistribuicao() {
    QWidget* d = TabSheet2->ClientWidget();
    // The grid gives up 40 of its height to the totals and the apportionment table panel placed
    // beneath it.
    DBGrid2->SetBounds(8, 30, 740, 260);
    DBGrid2->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    DBGrid2->AddColumn(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo"), 280);
    DBGrid2->AddColumn(QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Empenho"), 320);
    forms::CriaRotulo(d, QStringLiteral("Label_ValorTitulo"), QStringLiteral("Valor Título"), 8, 298);
    DBText_ValorTitulo = texto(d, QStringLiteral("DBText_ValorTitulo"), QStringLiteral("VALOR"), 8, 314, 120);
    forms::CriaRotulo(d, QStringLiteral("Label_Distribuido"), QStringLiteral("Distribuído"), 150, 298);
    DBText13 = forms::CriaDBTexto(d, QStringLiteral("DBText13"), QStringLiteral("VALOR_DISTRIBUIDO"), 150, 314, 120);
    // The first binding only. When the totals are opened, Q_Total_CustoAfterOpen moves the "A
    // Distribuir" text to the title's value if there are no cost rows yet.
    DBText13->SetDataSource(&DS_Total_Custo);
    forms::CriaRotulo(d, QStringLiteral("Label_ADistribuir"), QStringLiteral("A Distribuir"), 290, 298);
    DBText12 = forms::CriaDBTexto(d, QStringLiteral("DBText12"), QStringLiteral("A_DISTRIBUIR"), 290, 314, 120);
    DBText12->SetDataSource(&DS_Total_Custo);
    Panel12 = new ui::TPanel(d, QStringLiteral("Panel12"));
    Panel12->SetBounds(430, 294, 318, 44);
    Panel12->SetCaption({});
    QWidget* p = Panel12->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("Label43"), QStringLiteral("Tabela"), 6, 4);
    Edit2 = new ui::TEdit(p, QStringLiteral("Edit2"));
    Edit2->SetBounds(6, 18, 60, 21);
    SpeedButton4 = tpBotao(p, QStringLiteral("SpeedButton4"), QStringLiteral("..."), 68, 17);
    Label44 = forms::CriaRotulo(p, QStringLiteral("Label44"), {}, 96, 21);
    SpeedButton5 = tpBotao(p, QStringLiteral("SpeedButton5"), QStringLiteral("Aplicar"), 250, 17, 60);
    // Hidden until the cost rows are opened, since the tables are offered only under the unified
    // chart of accounts, which is read in FormShow.
    Panel12->SetVisible(false);
    b_adiciona->SetCaption(QStringLiteral("A&diciona"));
    b_modifica->SetCaption(QStringLiteral("M&odifica"));
    b_exclui->SetCaption(QStringLiteral("E&xclui"));

    QWidget* f = tbFavorecido->ClientWidget();
    forms::CriaRotulo(f, QStringLiteral("Label_Favorecido"), QStringLiteral("Favorecido"), 8, 10);
    edtFavorecido = tpCampo<ui::TDBEdit>(f, QStringLiteral("edtFavorecido"), QStringLiteral("CODIGO_FAVORECIDO"), 90, 8, 80);
    edtFavorecido->SetDataSource(&DS_TituloPagar);
    btnFavorecido = tpBotao(f, QStringLiteral("btnFavorecido"), QStringLiteral("..."), 172, 7);
    forms::CriaRotulo(f, QStringLiteral("Label_RazaoFavorecido"), QStringLiteral("Razão Social"), 8, 40);
    DBText_RazaoFavorecido = texto(f, QStringLiteral("DBText_RazaoFavorecido"), QStringLiteral("RAZAO_FAVORECIDO"), 90, 40, 400);
    lblCNPJ = forms::CriaRotulo(f, QStringLiteral("lblCNPJ"), QStringLiteral("CNPJ"), 8, 64);
    DBText_CgcFavorecido = texto(f, QStringLiteral("DBText_CgcFavorecido"), QStringLiteral("CGC_FAVORECIDO"), 90, 64, 200);
    forms::CriaRotulo(f, QStringLiteral("Label_BancoFavorecido"), QStringLiteral("Banco"), 8, 88);
    DBText_BancoFavorecido = texto(f, QStringLiteral("DBText_BancoFavorecido"), QStringLiteral("BANCO_FAV"), 90, 88, 300);
    forms::CriaRotulo(f, QStringLiteral("Label_AgenciaFavorecido"), QStringLiteral("Agência"), 8, 112);
    DBText_AgenciaFavorecido = texto(f, QStringLiteral("DBText_AgenciaFavorecido"), QStringLiteral("CODIGO_AGENCIA_FAV"), 90, 112, 150);
    forms::CriaRotulo(f, QStringLiteral("Label_ContaFavorecido"), QStringLiteral("Conta"), 8, 136);
    DBText_ContaFavorecido = texto(f, QStringLiteral("DBText_ContaFavorecido"), QStringLiteral("CONTA_CORRENTE_FAV"), 90, 136, 150);

    Q_Custo_Titulo_Pagar.AfterOpen = [this](db::DataSet& ds) { Q_Custo_Titulo_PagarAfterOpen(ds); };
    // These handlers sit on the dataset and not on the buttons, so that rows posted by the cost
    // dialog go through the same defaults and checks as any others.
    Q_Custo_Titulo_Pagar.AfterInsert = [this](db::DataSet& ds) { Q_Custo_Titulo_PagarAfterInsert(ds); };
    Q_Custo_Titulo_Pagar.BeforePost = [this](db::DataSet& ds) { Q_Custo_Titulo_PagarBeforePost(ds); };
    Q_Custo_Titulo_Pagar.AfterPost = [this](db::DataSet& ds) { Q_Custo_Titulo_PagarAfterPost(ds); };
    Q_Custo_Titulo_Pagar.BeforeDelete = [this](db::DataSet& ds) { Q_Custo_Titulo_PagarBeforeDelete(ds); };
    Q_Custo_Titulo_Pagar.AfterScroll = [this](db::DataSet& ds) { Q_Custo_Titulo_PagarAfterScroll(ds); };
    Q_Total_Custo.AfterOpen = [this](db::DataSet& ds) { Q_Total_CustoAfterOpen(ds); };
    b_adiciona->OnClick = [this](ui::TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](ui::TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](ui::TObject* s) { b_excluiClick(s); };
    DBGrid2->OnDblClick = [this](ui::TObject* s) { b_modificaClick(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](ui::TObject* s) { SpeedButton5Click(s); };
    Edit2->OnExit = [this](ui::TObject* s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == 114) SpeedButton4->Click();
    };
    btnFavorecido->OnClick = [this](ui::TObject* s) { btnFavorecidoClick(s); };
    b_parcela->OnClick = [this](ui::TObject* s) { b_parcelaClick(s); };
    edtFavorecido->OnExit = [this](ui::TObject* s) { edtFavorecidoExit(s); };
    edtFavorecido->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == 114 && btnFavorecido->Enabled()) btnFavorecido->Click();
    };
}

// Opens the cost rows of a given key, which after generating installments can be a title other
// than the one the editor started with. The AfterOpen handler refreshes the totals.
void TF_Titulo_Pagar_Detalhe::AbreCustoTituloPagar(const QVariant& chave) {
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    Q_Custo_Titulo_Pagar.Open();
}

// The sums are made by the database, so a cost row still waiting in the cache is not included. The
// query is reopened after each step that may have stored or removed rows.
void TF_Titulo_Pagar_Detalhe::AbreTotalCusto() {
    Q_Total_Custo.Close();
    Q_Total_Custo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Custo.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
    // Codes read as typed, without thousands separators.
    for (const char* codigo : {"CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO", "CODIGO_HISTORICO"})
        DataSet.FieldByName(QString::fromLatin1(codigo)).DisplayFormat = QStringLiteral("0");
    // Under the unified chart the commitment codes are account numbers, so the third column
    // changes its title and the apportionment tables become available.
    Panel12->SetVisible(plano_contas_unificado == 1);
    DBGrid2->Columns(2)->SetTitleCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    AbreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(db::DataSet& DataSet) {
    db::Query& t = Titulo();
    // The key is drawn from the sequence when the row is created, so the cached row can be
    // identified before it reaches the database. Numbers of rows that are given up are simply not
    // used.
    DataSet.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_CUSTO_TITULO_PAGAR")));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    AbreTotalCusto();
    // A new row proposes what is still missing: with 700 of 1000 distributed it starts at 300. The
    // totals return no row when nothing is distributed, and the proposal is then the full value of
    // the title.
    DataSet.FieldByName(QStringLiteral("VALOR"))
        .SetValue(Q_Total_Custo.IsEmpty() ? t.FieldByName(QStringLiteral("VALOR")).Value()
                                          : Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).Value());
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(db::DataSet&) { AbreTotalCusto(); }

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(db::DataSet& DataSet) {
    const QString mascara = Titulo().FieldByName(QStringLiteral("MASCARA")).AsString();
    DataSet.FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).DisplayFormat = mascara;
    DataSet.FieldByName(QStringLiteral("A_DISTRIBUIR")).DisplayFormat = mascara;
    // Nothing distributed yet: the whole title is still to distribute.
    const bool semLinhas = DataSet.IsEmpty();
    // The same text exists on this form and in the cost dialog, and both are switched together.
    // With no cost rows there is no total to show, so the text reads the title's VALOR; as soon as
    // there are rows it returns to A_DISTRIBUIR. A dialog not created yet is passed over.
    for (ui::TDBText* texto : {DBText12, F_Titulo_Pagar_Detalhe_Custo != nullptr ? F_Titulo_Pagar_Detalhe_Custo->DBText12 : nullptr}) {
        if (texto == nullptr) continue;
        texto->SetDataSource(semLinhas ? (F_Titulo_Pagar != nullptr ? &F_Titulo_Pagar->DS_TituloPagar : &DS_TituloPagar) : &DS_Total_Custo);
        texto->SetDataField(semLinhas ? QStringLiteral("VALOR") : QStringLiteral("A_DISTRIBUIR"));
    }
    if (F_Titulo_Pagar_Detalhe_Custo != nullptr) F_Titulo_Pagar_Detalhe_Custo->DBText13->SetDataSource(&DS_Total_Custo);
}

// Checks a cost row in the numbered order below; the first condition that fails shows its message
// and aborts, and the row is not posted. Two modes run side by side: without the unified chart the
// code is a commitment of the company, with it an account whose number equals the code. Past the
// checks, step 9 completes the row.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(db::DataSet& DataSet) {
    db::Query& t = Titulo();
    const bool unificado = plano_contas_unificado == 1;
    TF_Titulo_Pagar_Detalhe_Custo* editor = F_Titulo_Pagar_Detalhe_Custo;
    // Number of cost objects the chosen account has, as reported by the dialog. Under the unified
    // chart several refusals below apply only when it is above 1: with a single object or none
    // there was no choice the user could have got wrong.
    const int objetosConta = editor != nullptr ? editor->PossuiObjetoCusto() : 0;
    const QVariant codigo = DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant objeto = DataSet.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const bool temObjeto = !objeto.isNull();
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const QString usuario = UsuarioBanco().trimmed().toUpper();
    // With this invoicing method the first two checks are left out. The pairing of commitment and
    // object, and the later check of the object against the login, apply regardless.
    const bool metodoC = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    auto direitos = [&](bool comObjeto) {
        // Counts the login's objects that fit the row, with or without the row's own object as a
        // condition. The parameters are set under the same two conditions that tpSqlDireitoEmpenho
        // used to include them in the text.
        return tpConta(tpSqlDireitoEmpenho(unificado, comObjeto), [&](db::Query& q) {
            q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
            q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
            if (!unificado) q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
            if (comObjeto) q.ParamByName(QStringLiteral("OBJETO")).SetValue(objeto);
        });
    };

    // 1 and 2: the login's rights on the commitment and on the object.
    if (!metodoC) {
        if (direitos(false) == 0) {
            if (!unificado) tpRecusa(QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"), ui::MsgDlgType::Warning);
            if (objetosConta > 1)
                tpRecusa(QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"), ui::MsgDlgType::Warning);
        }
        if (temObjeto && direitos(true) == 0) {
            if (!unificado) tpRecusa(QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"), ui::MsgDlgType::Warning);
            if (objetosConta > 1)
                tpRecusa(QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique "
                                        "no Plano de Contas Unificado, aba Objeto Custo!"),
                         ui::MsgDlgType::Warning);
        }
    }
    // 3: the commitment and the object go together (no object is object 0).
    const qint64 par = unificado
                           ? tpConta({QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
                                      QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL CC ON CC.ID_CONTA_CONTABIL = CO.ID_CONTA_CONTABIL"),
                                      QStringLiteral(" WHERE CO.CODIGO_OBJETO_CUSTO = :OBJETO AND CC.CONTA = :CODIGO")},
                                     [&](db::Query& q) {
                                         q.ParamByName(QStringLiteral("OBJETO")).SetAsFloat(objeto.toDouble());
                                         q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
                                     })
                           : tpConta({QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) FROM ORBEX_GER.EMPENHO_CONTA EC"),
                                      QStringLiteral("  JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"),
                                      QStringLiteral(" WHERE EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_EMPENHO = :CODIGO"),
                                      QStringLiteral("   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")},
                                     [&](db::Query& q) {
                                         q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
                                         q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
                                         q.ParamByName(QStringLiteral("OBJETO")).SetAsFloat(objeto.toDouble());
                                     });
    if (par == 0) {
        if (!unificado)
            tpRecusa(QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"), ui::MsgDlgType::Warning);
        if (objetosConta > 1)
            tpRecusa(QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"), ui::MsgDlgType::Warning);
    }
    // 4: the object is the login's, whatever the invoicing method.
    if (temObjeto && direitos(true) == 0 && (!unificado || objetosConta > 1))
        tpRecusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), ui::MsgDlgType::Warning);
    // 5: only expense and non-operating groups.
    db::Query grupoEmpenho(db::Data_Base());
    grupoEmpenho.SQL = {QStringLiteral("SELECT /*PRG #4044*/ G.TIPO FROM ORBEX_GER.EMPENHO E"
                                       "  JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                                       " WHERE E.CODIGO_EMPENHO = :CODIGO")};
    grupoEmpenho.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
    grupoEmpenho.Open();
    // A commitment without a registered group yields an empty text here and is refused below like
    // one of the wrong type. Only 'D' and 'I' are accepted, the two kinds named in the message.
    const QString grupo = grupoEmpenho.IsEmpty() ? QString() : grupoEmpenho.Fields(0).AsString();
    if (grupo != QLatin1String("D") && grupo != QLatin1String("I"))
        tpRecusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"),
                 ui::MsgDlgType::Error);
    // 6: the minimum term, the commitment's own when it has one.
    {
        db::Query prazo(db::Data_Base());
        prazo.SQL = {
            QStringLiteral("SELECT /*PRG #4044*/ NVL(P.DIAS_MINIMO_VENCIMENTO, 0) MINIMO,"),
            QStringLiteral("       TRUNC(CAST(:DATA_VENCIMENTO AS TIMESTAMP))::date - TRUNC(CAST(:DATA_EMISSAO AS TIMESTAMP))::date PRAZO"),
            QStringLiteral("  FROM ORBEX_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        prazo.ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
        prazo.ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(t.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
        prazo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        prazo.Open();
        qint64 minimo = prazo.IsEmpty() ? 0 : prazo.FieldByName(QStringLiteral("MINIMO")).AsInteger();
        const qint64 dias = prazo.IsEmpty() ? 0 : prazo.FieldByName(QStringLiteral("PRAZO")).AsInteger();
        db::Query porEmpenho(db::Data_Base());
        // The commitment's own minimum has three outcomes. No row gives null and a row without a
        // figure gives -1; both keep the company's minimum. A figure of 0 or more replaces it, so
        // a commitment with 0 has no minimum term even where the company asks for 10 days.
        porEmpenho.SQL = {
            QStringLiteral("SELECT /*PRG #4044*/ MIN(NVL(PE.DIAS_MINIMO_VENCIMENTO, -1)) MINIMO FROM ORBEX_FIN.PARAMETROS_EMPENHO PE"),
            QStringLiteral(" WHERE PE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PE.CODIGO_EMPENHO = :CODIGO"),
        };
        porEmpenho.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        porEmpenho.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
        porEmpenho.Open();
        const db::Field& proprio = porEmpenho.FieldByName(QStringLiteral("MINIMO"));
        if (!proprio.IsNull() && proprio.AsInteger() >= 0) minimo = proprio.AsInteger();
        // The term must reach the minimum: with a minimum of 10, a title due 10 days after issue
        // passes and one due after 9 is refused.
        if (minimo > 0 && dias < minimo)
            tpRecusa(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo) + QStringLiteral(" dias!"),
                     ui::MsgDlgType::Information);
    }
    // 7: the unified chart's account checks.
    if (editor != nullptr && editor->plano_contas_unificado == 1) {
        editor->verifica_conta_contabil(codigo.toDouble());
        const db::Query& conta = editor->Q_ContaContabil;
        if (editor->PossuiObjetoCusto() >= 1) {
            // Where the account takes cost objects, the row's object must be active and linked to
            // that very account, which is stricter than the pairing test in step 3 because it also
            // looks at the active flag.
            const qint64 ligado = tpConta(
                {QStringLiteral("SELECT /*PRG #1754*/ COUNT(*) FROM ORBEX_GER.OBJETO_CUSTO O"),
                 QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"),
                 QStringLiteral(" WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO AND CO.ID_CONTA_CONTABIL = :CONTA")},
                [&](db::Query& q) {
                    q.ParamByName(QStringLiteral("OBJETO")).SetValue(DataSet.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
                    q.ParamByName(QStringLiteral("CONTA")).SetValue(conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
                });
            if (ligado == 0)
                tpRecusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                         ui::MsgDlgType::Error);
        }
        // An account that keeps no cost centre must not carry an object, so the field is emptied
        // without asking. It is done after the test above, which still needs the object the user
        // entered.
        if (conta.IsEmpty() || conta.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0)
            DataSet.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        if (!codigo.isNull()) {
            // The account must be active, financial, of an accepted group and belong to the
            // title's company or to the company this one is a branch of. It must also have no
            // accounts below it, since amounts are entered only on the lowest level of the chart.
            const qint64 valida = tpConta(
                {QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) FROM ORBEX_GER.EMPENHO E"),
                 QStringLiteral("  JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
                 QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"),
                 QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"),
                 QStringLiteral("   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN"),
                 QStringLiteral("        (SELECT FI.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"),
                 QStringLiteral("   AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CONTA) = 0")},
                [&](db::Query& q) {
                    q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
                    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
                });
            if (valida == 0)
                tpRecusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                        "cadastro de Plano de Contas! "),
                         ui::MsgDlgType::Error);
        }
    }
    // 8: an invoice's own distribution is adjusted on the invoice.
    if (DistribuicaoDaNota()) {
        // The comparison is made on the text of the values, so a field that was empty and still is
        // counts as unchanged. With it, a row that follows the invoice can still have its amount
        // or note edited, while a new row or another code is refused.
        auto mudou = [&DataSet](const char* campo) {
            const db::Field& f = DataSet.FieldByName(QString::fromLatin1(campo));
            return f.Value().toString() != f.OldValue().toString();
        };
        if (DataSet.State() == db::DataSetState::Insert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            tpRecusa(kBloqueioRateioNota, ui::MsgDlgType::Error);
    }
    // 9: the history's key.
    const QVariant historico = DataSet.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    // The user types the code of the history, and the row stores its key. Without a code the key
    // is set to null explicitly, so that an earlier history does not remain linked.
    DataSet.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(historico.isNull() ? QVariant()
                                     : BuscaCampo(QStringLiteral("ORBEX_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                                  QStringLiteral("CODIGO_HISTORICO"), {}, historico));
}

// Tells whether the cost rows belong to an invoice and must be changed there. All of these have to
// hold: the title has an invoice and origin M, the invoice itself has origin M and an entry date,
// and that date is not before the configured start of invoice costing. A missing start date means
// that the rule is not in use.
bool TF_Titulo_Pagar_Detalhe::DistribuicaoDaNota() {
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() || t.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M"))
        return false;
    const QVariant desde = BuscaConfiguracao(QStringLiteral("DATA_SISTEMA_CUSTO_NE"));
    if (desde.isNull()) return false;
    db::Query nota(db::Data_Base());
    nota.SQL = {QStringLiteral("SELECT /*PRG #4044*/ ORIGEM, DATA_ENTRADA FROM ORBEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA")};
    nota.ParamByName(QStringLiteral("NOTA")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    nota.Open();
    if (nota.IsEmpty() || nota.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M") ||
        nota.FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull())
        return false;
    return desde.toDateTime().date() <= nota.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(db::DataSet&) {
    if (DistribuicaoDaNota()) tpRecusa(kBloqueioRateioNota, ui::MsgDlgType::Error);
}

// The generation follows once the row is stored (see b_adicionaClick): the rows the
// database writes replace the cache, and a reopen here would drop the unsaved row.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(db::DataSet&) {}

// Refuses a title whose cost rows do not add up to its value. It is silent when the title is open
// for reading only, has value 0, has a species that does not require apportionment, or is under
// approval without the right to change the distribution. Callers rely on the abort to stop what
// they were about to do.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    db::Query& t = Titulo();
    if (!AtivaOuDesativa) return;
    const double valor = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
    if (valor == 0) return;
    if (BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"), QStringLiteral("CODIGO_ESPECIE"),
                   {}, t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value())
            .toInt() != 1)
        return;
    if (aprovacao && !altera_distribuicao) return;
    // The sum is taken in the database, so it covers stored cost rows. With none the SUM is null
    // and is treated as 0, which differs from a title with a value and is refused.
    const QVariant soma = BuscaCampo(QStringLiteral("ORBEX_FIN.CUSTO_TITULO_PAGAR"), QStringLiteral("SUM(VALOR)"),
                                     QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {},
                                     t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    // Both amounts are compared as text with two decimals. Sums of fractions in floating point
    // leave tiny remainders, 0.1 + 0.2 for instance not being exactly 0.3, and comparing the
    // numbers themselves would refuse distributions that are correct to the cent.
    const QString textoSoma = db::FormatFloat(kMascaraRateio, soma.isNull() ? 0 : soma.toDouble());
    const QString textoValor = db::FormatFloat(kMascaraRateio, valor);
    if (textoSoma == textoValor) return;
    if (F_GerarParcelasContasPagar != nullptr) F_GerarParcelasContasPagar->v_new_sequencial = 0;
    if (!Editando()) t.Edit();
    tpRecusa(QStringLiteral("O total do rateio custo ( ") + textoSoma + QStringLiteral(" ) não confere com o ") + QChar(13) + QChar(10) +
                 QStringLiteral("valor do título ( ") + textoValor + QStringLiteral(" ) !"),
             ui::MsgDlgType::Error);
}

// Costs are generated for a title with an invoice when it has no cost rows yet or its value
// differs from the stored one. In addition the title must have been issued on or after the
// configured start of invoice costing. Without that configuration or without an issue date nothing
// is generated.
bool TF_Titulo_Pagar_Detalhe::PrecisaGerarCusto() {
    db::Query& t = Titulo();
    const db::Field& nota = t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.IsNull()) return false;
    const db::Field& valor = t.FieldByName(QStringLiteral("VALOR"));
    const bool semLinhas = BuscaCampo(QStringLiteral("ORBEX_FIN.CUSTO_TITULO_PAGAR"), QStringLiteral("COUNT(1)"),
                                      QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {},
                                      t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value())
                               .toInt() == 0;
    // Two comparisons, because a null reads as 0: the first notices a value that appeared or
    // disappeared, the second a different amount.
    const bool valorMudou = valor.OldValue().isNull() != valor.IsNull() || valor.OldValue().toDouble() != valor.AsFloat();
    if (!semLinhas && !valorMudou) return false;
    const QVariant desde = BuscaConfiguracao(QStringLiteral("DATA_SISTEMA_CUSTO_NE"));
    const QDate emissao = t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    return !desde.isNull() && emissao.isValid() && desde.toDateTime().date() <= emissao;
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    // The focus is moved away from the value field first, so that its exit handler has run by the
    // time the row is examined. That handler calls this method again, and the second call finds
    // the focus elsewhere.
    if (ActiveControl() == DBEdit7 && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
    if (!PrecisaGerarCusto()) return;
    db::Query& t = Titulo();
    if (t.State() == db::DataSetState::Edit) {
        // The procedure receives only keys and the due date, so it must find the new value in the
        // table. The value is therefore written and the title stored before the call below.
        db::Query valor(db::Data_Base());
        valor.SQL = {QStringLiteral(
            "UPDATE /*PRG #4044*/ ORBEX_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")};
        valor.ParamByName(QStringLiteral("VALOR")).SetValue(t.FieldByName(QStringLiteral("VALOR")).Value());
        valor.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        valor.ExecSQL();
        Gravar(t);
    }
    ExecutaGeraCusto();
}

// For use while the title is still being saved: the need is determined now, while old and new
// values can still be compared, and the work is done later by Gravar or by the OnCommit handler.
void TF_Titulo_Pagar_Detalhe::GeraCustoAposGravar() {
    if (PrecisaGerarCusto()) geraCustoPendente = true;
}

void TF_Titulo_Pagar_Detalhe::ExecutaGeraCusto() {
    // The request is cleared before the work starts, so a save that happens on the way does not
    // run the generation a second time.
    geraCustoPendente = false;
    db::Query& t = Titulo();
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    db::Query gera(db::Data_Base());
    gera.SQL = {QStringLiteral("CALL /*PRG #4044*/ ORBEX_MAT.PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO, :VENCIMENTO)")};
    gera.ParamByName(QStringLiteral("NOTA")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    gera.ParamByName(QStringLiteral("TITULO")).SetValue(chave);
    gera.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDateTime(t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime());
    gera.ExecSQL();
    // The procedure writes the rows directly in the database, so the grid has to be read again.
    // Cost rows that were only in the cache are replaced by this.
    AbreCustoTituloPagar(chave);
}

// ---- Distribution buttons, apportionment table, favoured party -------------------------

bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int tipo) {
    // Indexed by tipo, which has to be 0, 1 or 2, for add, modify and delete; it completes the
    // messages below. The number has no effect on the rights that are checked.
    static const char* palavras[] = {"adicionar", "alterar", "excluir"};
    const QString w = QString::fromLatin1(palavras[tipo]);
    db::Query funcionario(db::Data_Base());
    funcionario.SQL = {QStringLiteral("SELECT /*PRG #4044*/ NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE, NVL(ALTERAR_DISTRIBUICAO, 0) ALTERAR"
                                      "  FROM ORBEX_RH.FUNCIONARIO WHERE USERNAME = :USUARIO")};
    funcionario.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed().toUpper());
    funcionario.Open();
    // One permission covers all three actions, although its column speaks of excluding. A login
    // without an employee record is treated as having no permission.
    if (funcionario.IsEmpty() || funcionario.FieldByName(QStringLiteral("PERMITE")).AsInteger() == 0)
        tpRecusa(QStringLiteral("Usuário não possui permissão para ") + w + QStringLiteral(" a Distribuição Financeira !"),
                 ui::MsgDlgType::Information);
    db::Query& t = Titulo();
    const QString situacao = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    // The second right matters only where payments are approved, for a title already approved or
    // endorsed that is not a forecast. In the other cases the general permission is enough.
    if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1 ||
        (situacao != QLatin1String("A") && situacao != QLatin1String("V")) || t.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("P"))
        return true;
    if (funcionario.FieldByName(QStringLiteral("ALTERAR")).AsInteger() == 0)
        tpRecusa(QStringLiteral("Usuário não possui permissão para ") + w +
                     QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                 ui::MsgDlgType::Information);
    return true;
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(ui::TObject*) {
    VerificaPermissaoDistribuicao(0);
    db::Query& t = Titulo();
    const db::Field& valor = t.FieldByName(QStringLiteral("VALOR"));
    const bool devolucao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0;
    if (t.State() == db::DataSetState::Browse && valor.OldValue().toString() == valor.Value().toString()) {
        t.Edit();
    } else {
        // The title is stored before the cost row is entered, so that the row has a title to refer
        // to and the remainder it proposes is computed from the value now on the screen. Gravar
        // leaves the title in edit mode.
        Gravar(t);
        if (devolucao) {
            Q_Custo_Titulo_Pagar.Insert();
            F_Titulo_Pagar_Detalhe_Custo->ShowModal();
        } else {
            if (!Editando()) t.Edit();
            F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
            GeraCustoTituloPagar();
        }
    }
    if (!Editando()) t.Edit();
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(ui::TObject*) {
    VerificaPermissaoDistribuicao(1);
    if (!b_modifica->Enabled() || !Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty()) return;
    db::Query& t = Titulo();
    const db::Field& valor = t.FieldByName(QStringLiteral("VALOR"));
    // A title that is new or whose value was altered is stored first, because the totals that the
    // dialog shows compare the cost rows with the stored value.
    if (t.State() == db::DataSetState::Insert || valor.OldValue().toString() != valor.Value().toString()) {
        Gravar(t);
        Q_Custo_Titulo_Pagar.Edit();
    }
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0) {
        // In the goods-return variant the dialog is simply shown over the row being edited, so the
        // row must be in edit mode beforehand. In the normal case the dialog's AlteraRegistro
        // takes care of the row.
        if (!forms::EmEdicao(Q_Custo_Titulo_Pagar)) Q_Custo_Titulo_Pagar.Edit();
        F_Titulo_Pagar_Detalhe_Custo->ShowModal();
        return;
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
    GeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(ui::TObject*) {
    VerificaPermissaoDistribuicao(2);
    if (!Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty()) return;
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0)
        Q_Custo_Titulo_Pagar.Delete();
    else
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    AbreTotalCusto();
    QString falta;
    // Works out what is left after the deletion. With remaining rows it is the positive
    // difference; a distribution that is complete or exceeds the title gives no warning. Without
    // rows the totals are empty, and the whole value of the title is missing.
    if (!Q_Total_Custo.IsEmpty()) {
        if (Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat() > 0)
            falta = Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsString();
    } else {
        falta = Titulo().FieldByName(QStringLiteral("VALOR")).AsString();
    }
    if (!falta.isEmpty())
        ui::MessageDlg(QStringLiteral("Atenção! Faltam ") + falta + QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(ui::TObject*) {
    if (Edit2->CanFocus()) Edit2->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\" FROM ORBEX_GER.TABELA_RATEIO T ORDER BY T.DESCRICAO"), 1,
        2, 2, pgWordSearch);
    if (valor.isNull()) return;
    Edit2->SetText(valor.toString());
    // Setting the text from code does not count as leaving the field, so the exit handler is
    // called to show the description of the chosen table.
    Edit2Exit(Edit2);
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit(ui::TObject*) {
    bool numero = false;
    const qint64 tabela = Edit2->Text().trimmed().toLongLong(&numero);
    // A text that is not a whole number clears the description instead of being looked up. The
    // description therefore also tells the user whether the number was recognised.
    Label44->SetCaption(numero ? BuscaCampo(QStringLiteral("ORBEX_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("ID_TABELA_RATEIO"), {}, tabela)
                                     .toString()
                               : QString());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(ui::TObject*) {
    db::Query& t = Titulo();
    const db::Field& valor = t.FieldByName(QStringLiteral("VALOR"));
    // The procedure further down works from the title's key, so the title has to be stored with
    // its present value first. An existing title still unpaid is saved even if the value did not
    // change. The goods return uses its own save, the others the one of the base form.
    if (t.State() == db::DataSetState::Insert || valor.OldValue().toString() != valor.Value().toString() ||
        (t.State() == db::DataSetState::Edit && t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull())) {
        if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0)
            Gravar(t);
        else
            Grava();
        if (!Editando()) t.Edit();
    }
    bool numero = false;
    const qint64 tabela = Edit2->Text().trimmed().toLongLong(&numero);
    // Without a valid table number nothing is applied. The title may already have been saved at
    // this point, which does no harm to the distribution.
    if (!numero) return;
    if (ui::MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label44->Caption() + QStringLiteral("?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    db::Query inclui(db::Data_Base());
    inclui.SQL = {QStringLiteral(
        "CALL /*PRG #4044*/ ORBEX_GER.PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(:P_ID_TABELA_RATEIO, :P_SEQUENCIAL_TITULO_PAGAR)")};
    inclui.ParamByName(QStringLiteral("P_ID_TABELA_RATEIO")).SetAsInteger(tabela);
    inclui.ParamByName(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    inclui.ExecSQL();
    // The cost rows of the table are inserted by the database, so they become visible only by
    // reading them again, and the totals follow from that.
    AbreCustoTituloPagar(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

namespace {
// The favoured parties registered under a supplier's entity, with their account.
const QString kFavorecidos = QStringLiteral(
    " FROM ORBEX_MAT.FORNECEDOR F"
    " JOIN ORBEX_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE"
    " JOIN ORBEX_MAT.FORNECEDOR T ON T.ID_ENTIDADE = CCE.ID_ENTIDADE");
}

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(ui::TObject*) {
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).IsNull())
        tpRecusa(QStringLiteral("Informe o Fornecedor!"), ui::MsgDlgType::Error);
    if (edtFavorecido->CanFocus()) edtFavorecido->SetFocus();
    // In the joined text F is the favoured party and T the supplier of the title, so the condition
    // on T lists the parties with an account registered under that supplier. One party can appear
    // several times, once for each account; the window returns the code of the party.
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\","
                       " CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\","
                       " F.CGC \"CNPJ\"") +
            kFavorecidos + QStringLiteral(" WHERE T.CODIGO_FORNECEDOR = ") + tpNumero(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()),
        1, 2, 4, pgWordSearch);
    if (valor.isNull()) return;
    if (!Editando()) t.Edit();
    t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).SetValue(valor);
    edtFavorecidoExit(edtFavorecido);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(ui::TObject*) {
    db::Query& t = Titulo();
    // An empty code reads as 0. Leaving the field without a favoured party is allowed and changes
    // nothing.
    if (t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsFloat() == 0) return;
    db::Query favorecido(db::Data_Base());
    // A favoured party may have several accounts under the supplier. Only the first row is used
    // afterwards, and the ordering by the account's key makes that the one registered earliest
    // rather than a random one.
    favorecido.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA AGENCIA,"),
        QStringLiteral("       CCE.DIGITO_AGENCIA, CCE.CONTA CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO,"),
        QStringLiteral("       CCE.TIPO_PESSOA_FAVORECIDO TIPO_PESSOA_FAVORECIDO") + kFavorecidos,
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO"),
        QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :FAVORECIDO AND T.CODIGO_FORNECEDOR = :FORNECEDOR"),
        QStringLiteral(" ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE"),
    };
    favorecido.ParamByName(QStringLiteral("FAVORECIDO")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).Value());
    favorecido.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    favorecido.Open();
    if (!Editando()) t.Edit();
    if (favorecido.IsEmpty()) {
        // The texts of the previous party are emptied before the refusal, so that its name and
        // account do not stand beside a code that is not valid.
        for (const char* campo : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            t.FieldByName(QString::fromLatin1(campo)).Clear();
        tpRecusa(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), ui::MsgDlgType::Warning);
    }
    auto v = [&favorecido](const char* campo) { return favorecido.FieldByName(QString::fromLatin1(campo)).AsString(); };
    // The account is stored twice in different shapes. The fields shown on the page join number
    // and check digit, as in "1234-5"; the fields ending in CCE keep the parts separate, as the
    // record of the account has them.
    t.FieldByName(QStringLiteral("RAZAO_FAVORECIDO")).SetAsString(v("RAZAO_SOCIAL"));
    t.FieldByName(QStringLiteral("CGC_FAVORECIDO")).SetAsString(v("CGC"));
    t.FieldByName(QStringLiteral("BANCO_FAV")).SetAsString(v("CODIGO_BANCO") + QStringLiteral("-") + v("NOME_BANCO"));
    t.FieldByName(QStringLiteral("CODIGO_AGENCIA_FAV")).SetAsString(v("AGENCIA") + QStringLiteral("-") + v("DIGITO_AGENCIA"));
    t.FieldByName(QStringLiteral("CONTA_CORRENTE_FAV")).SetAsString(v("CONTA") + QStringLiteral("-") + v("DIGITO_CONTA"));
    t.FieldByName(QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE")).SetValue(favorecido.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    t.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).SetAsString(v("TIPO_PESSOA_FAVORECIDO"));
    t.FieldByName(QStringLiteral("CONTA_FAVORECIDO_CCE")).SetAsString(v("CONTA"));
    t.FieldByName(QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE")).SetAsString(v("DIGITO_CONTA"));
    t.FieldByName(QStringLiteral("AGENCIA_FAVORECIDO_CCE")).SetAsString(v("AGENCIA"));
    t.FieldByName(QStringLiteral("DIGITO_AGENCIA_CCE")).SetAsString(v("DIGITO_AGENCIA"));
    MascaraFavorecido(v("TIPO_PESSOA_FAVORECIDO"));
}

void TF_Titulo_Pagar_Detalhe::MascaraFavorecido(const QString& tipoPessoa) {
    // Only "J" marks a company; any other type, an empty one included, is treated as a person.
    // Caption and mask change together, because the two numbers have different lengths.
    const bool juridica = tipoPessoa == QLatin1String("J");
    lblCNPJ->SetCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    if (db::Field* cgc = Titulo().FindField(QStringLiteral("CGC_FAVORECIDO")))
        cgc->EditMask = BuscaConfiguracao(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString();
}

// ---- Installments ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(ui::TObject*) {
    db::Query& t = Titulo();
    TF_Titulo_Pagar* lista = F_Titulo_Pagar;
    TF_GerarParcelasContasPagar* dialogo = F_GerarParcelasContasPagar;
    // Titles generated from a contract know the total to be split, so for them the number of
    // installments is computed rather than asked for, and the form closes afterwards.
    const bool contrato = lista != nullptr && lista->v_CadastroContrato;
    // A contract's count divides by the title's value: 0 is refused like no value.
    if (DBEdit7->Text().trimmed().isEmpty() || (contrato && t.FieldByName(QStringLiteral("VALOR")).AsFloat() == 0)) {
        ui::MessageDlg(QStringLiteral("Valor deve ser digitado !"), ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        return;
    }
    // Invoice costs are generated and the title is saved before the dialog opens, so that the
    // installments are derived from the stored title. A title that is already settled, or shown
    // for reading, is not saved.
    GeraCustoTituloPagar();
    if (AtivaOuDesativa && t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && lista != nullptr &&
        forms::EmEdicao(lista->Q_TituloPagar)) {
        if (lista->utiliza_devolucao != 0)
            Gravar(t);
        else
            Grava();
    }
    const double valor = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
    dialogo->Label7->SetCaption(db::FormatFloat(QStringLiteral("##,###,##0.00"), valor));
    dialogo->cxDateEdit1->SetDate(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate());
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{dialogo->Label5, dialogo->Label8, dialogo->Label6, dialogo->DBText1})
        c->SetVisible(contrato);
    if (contrato) {
        // The count is the contract's value over the value of one title: 12000 over 1000 gives
        // "12.000000". The division is safe from zero because a contract title with value 0 was
        // turned away above.
        dialogo->Edit1->SetText(QString::number(lista->v_ValorContrato / valor, 'f', 6));
        dialogo->AdrockRadioGroup1->SetItemIndex(0);
        dialogo->AdrockRadioGroup1Click(dialogo->AdrockRadioGroup1);
        dialogo->ShowModal();
        // The installments of a contract complete the task, so the editor leaves by its exit
        // button and the reopening below is not reached.
        B_SairClick(B_Sair);
        return;
    }
    dialogo->Edit1->SetText(QStringLiteral("1"));
    dialogo->AdrockRadioGroup1->SetItemIndex(2);
    dialogo->AdrockRadioGroup1Click(dialogo->AdrockRadioGroup1);
    dialogo->ShowModal();
    // The dialog may have replaced the title by new ones; v_new_sequencial then holds the key to
    // go on with. When it is 0 the editor returns to the title it started from.
    const QVariant chave = dialogo->v_new_sequencial != 0 ? QVariant(dialogo->v_new_sequencial)
                                                          : t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    if (lista != nullptr) {
        // The list's query is reopened on that one key. The three state filters are all set to
        // "S", since the installment could be open, settled or overdue and must be found in any
        // case. If the list has a main statement it replaces the current text, dropping conditions
        // left by earlier searches.
        db::Query& q = lista->Q_TituloPagar;
        q.Close();
        const QString principal = lista->GetSQLPrincipal();
        if (!principal.isEmpty()) q.SQL = principal.split(QLatin1Char('\n'));
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q.Open();
        if (!q.IsEmpty()) q.Edit();
    }
    AbreCustoTituloPagar(chave);
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->Enabled() && DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    // Marks that installments were generated during this showing of the form; FormShow sets it
    // back to 0.
    gerou_parcela = 1;
}

// ---- Currency and payment history -------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaAbaHistorico() {
    Q_ConfigOrbex.Name = QStringLiteral("Q_ConfigOrbex");
    // One row with the currency settings of the installation plus two currencies taken from the
    // title: those of its first two payments made in a foreign currency, numbered by bank
    // movement. Both are null while there is no such payment, and the left joins then leave the
    // symbols null as well.
    Q_ConfigOrbex.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,"),
        QStringLiteral("       N.CIFRA SIMBOLO_NACIONAL, E1.CIFRA SIMBOLO_ESTRANGEIRA1,"),
        QStringLiteral("       P.MOEDA_INTERNACIONAL1, P.MOEDA_INTERNACIONAL2, I1.CIFRA SIMBOLO_INTERNACIONAL1, I2.CIFRA SIMBOLO_INTERNACIONAL2"),
        QStringLiteral("  FROM ORBEX.CONFIG_ORBEX C"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE N ON N.CODIGO_INDICE = C.MOEDA_NACIONAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE E1 ON E1.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1"),
        QStringLiteral("  LEFT JOIN (SELECT MAX(CASE WHEN X.ORDEM = 1 THEN X.CODIGO_INDICE END) MOEDA_INTERNACIONAL1,"),
        QStringLiteral("                    MAX(CASE WHEN X.ORDEM = 2 THEN X.CODIGO_INDICE END) MOEDA_INTERNACIONAL2"),
        QStringLiteral("               FROM (SELECT PT.CODIGO_INDICE, ROW_NUMBER() OVER (ORDER BY PT.SEQUENCIAL_MOVIMENTO_BANCARIO,"),
        QStringLiteral("                                                                  PT.SEQUENCIAL_PAGAMENTO_TITULO) ORDEM"),
        QStringLiteral("                       FROM ORBEX_FIN.PAGAMENTO_TITULO PT"),
        QStringLiteral("                      WHERE PT.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("                        AND PT.CODIGO_INDICE <> (SELECT MAX(MOEDA_NACIONAL) FROM ORBEX.CONFIG_ORBEX)) X) P ON 1 = 1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I1 ON I1.CODIGO_INDICE = P.MOEDA_INTERNACIONAL1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I2 ON I2.CODIGO_INDICE = P.MOEDA_INTERNACIONAL2"),
    };
    // A payment counts in its own currency; an invoice payment in the title's, and in
    // the national total unless the title is in foreign currency 1.
    Q_Resumo.Name = QStringLiteral("Q_Resumo");
    // ALVO decides which two foreign currencies are added up: the configured ones when the
    // international setting is 0 and they exist, otherwise those passed in as parameters. MOV puts
    // payments and invoice payments in one list. The left join on a condition that is true for all
    // rows guarantees a result even without movements, so the panel shows zeros instead of blanks.
    // NVL(CFG.E1, -1) keeps an unset currency from matching a title without one.
    Q_Resumo.SQL = {
        QStringLiteral("WITH CFG AS (SELECT MAX(MOEDA_NACIONAL) N, MAX(MOEDA_ESTRANGEIRA1) E1, MAX(MOEDA_ESTRANGEIRA2) E2,"),
        QStringLiteral("                    MAX(NVL(CONTA_MOEDA_INTERNACIONAL, 0)) CI FROM ORBEX.CONFIG_ORBEX),"),
        QStringLiteral("     T AS (SELECT CODIGO_INDICE FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL),"),
        QStringLiteral("     ALVO AS (SELECT CASE WHEN CFG.CI = 0 AND NVL(CFG.E1, 0) <> 0 THEN CFG.E1 ELSE CAST(:MOEDA_INTERNACIONAL1 AS NUMERIC) END A1,"),
        QStringLiteral("                     CASE WHEN CFG.CI = 0 AND NVL(CFG.E2, 0) <> 0 THEN CFG.E2 ELSE CAST(:MOEDA_INTERNACIONAL2 AS NUMERIC) END A2"),
        QStringLiteral("                FROM CFG),"),
        QStringLiteral("     MOV AS (SELECT NVL(P.CODIGO_INDICE, T.CODIGO_INDICE) MOEDA, P.VALOR, 0 FATURA FROM ORBEX_FIN.PAGAMENTO_TITULO P, T"),
        QStringLiteral("              WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND NVL(P.ESTORNO, 0) = 0"),
        QStringLiteral("             UNION ALL"),
        QStringLiteral("             SELECT T.CODIGO_INDICE, F.VALOR, 1 FROM ORBEX_FIN.PAGAMENTO_FATURA F, T WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL)"),
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       NVL(SUM(CASE WHEN (MOV.FATURA = 0 AND MOV.MOEDA = CFG.N)"),
        QStringLiteral("                      OR (MOV.FATURA = 1 AND NVL(T.CODIGO_INDICE, 0) <> NVL(CFG.E1, -1)) THEN MOV.VALOR END), 0) VALOR_LIQUIDADO_N,"),
        QStringLiteral("       NVL(SUM(CASE WHEN MOV.MOEDA = ALVO.A1 AND MOV.MOEDA <> CFG.N THEN MOV.VALOR END), 0) VALOR_LIQUIDADO1_E,"),
        QStringLiteral("       NVL(SUM(CASE WHEN MOV.MOEDA = ALVO.A2 AND MOV.MOEDA <> CFG.N THEN MOV.VALOR END), 0) VALOR_LIQUIDADO2_E"),
        QStringLiteral("  FROM CFG CROSS JOIN ALVO CROSS JOIN T LEFT JOIN MOV ON 1 = 1"),
    };
    Q_Baixa.AfterOpen = [this](db::DataSet& ds) { Q_BaixaAfterOpen(ds); };
    Q_Resumo.AfterOpen = [this](db::DataSet& ds) { Q_ResumoAfterOpen(ds); };

    QWidget* h = TabSheet3->ClientWidget();
    DBGrid1->SetBounds(8, 8, 740, 200);
    const char* colunas[][2] = {{"CONCILIADO", "Conc."},       {"DATA", "Data"},           {"CODIGO_TIPO_BAIXA", "Tipo"},
                                {"CIFRA", "Moeda"},            {"VALOR_BRUTO", "Bruto"},   {"ACRESCIMOS", "Acréscimos"},
                                {"DESCONTOS", "Descontos"},    {"VALOR_LIQUIDO", "Líquido"}, {"VALOR_COTACAO", "Cotação"},
                                {"CODIGO_BANCO", "Banco"},     {"CODIGO_AGENCIA", "Agência"}, {"NUMERO_CONTA", "Conta"},
                                {"SITUACAO", "Situação"},      {"DOCUMENTO", "Documento"}, {"OBSERVACAO", "Observações"},
                                {"USUARIO", "Usuário"},        {"DATA_CRIACAO", "Data Criação"}};
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c[0]), QString::fromUtf8(c[1]), 80);
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };

    Panel3 = new ui::TPanel(h, QStringLiteral("Panel3"));
    Panel3->SetBounds(8, 214, 740, 136);
    Panel3->SetCaption({});
    QWidget* p = Panel3->ClientWidget();
    auto painel = [p](const QString& nome, int left, int width) {
        auto* q = new ui::TPanel(p, nome);
        q->SetBounds(left, 2, width, 130);
        q->SetCaption({});
        return q;
    };
    pLegenda = painel(QStringLiteral("pLegenda"), 2, 120);
    forms::CriaRotulo(pLegenda->ClientWidget(), QStringLiteral("Label_Legenda"), QStringLiteral("Legenda"), 6, 4);
    forms::CriaRotulo(pLegenda->ClientWidget(), QStringLiteral("Label_Liquidacao"), QStringLiteral("Liquidação"), 6, 24);
    ui::TLabel* estorno = forms::CriaRotulo(pLegenda->ClientWidget(), QStringLiteral("Label_Estorno"), QStringLiteral("Estorno"), 6, 42);
    estorno->SetFontColor(ui::clRed);
    pMoedaNacional = painel(QStringLiteral("pMoedaNacional"), 124, 300);
    QWidget* n = pMoedaNacional->ClientWidget();
    lbMoedaNacional = forms::CriaRotulo(n, QStringLiteral("lbMoedaNacional"), QStringLiteral("Moeda Nacional"), 6, 4);
    forms::CriaRotulo(n, QStringLiteral("Label_Original"), QStringLiteral("Original"), 6, 22);
    texto(n, QStringLiteral("DBText_ValorTituloHist"), QStringLiteral("VALOR_TITULO"), 150, 22, 120);
    forms::CriaRotulo(n, QStringLiteral("Label_Atualizado"), QStringLiteral("Atualizado"), 6, 40);
    texto(n, QStringLiteral("DBText_AtualizadoHist"), QStringLiteral("VALOR_ATUALIZADO"), 150, 40, 120);
    LbNacional = forms::CriaRotulo(n, QStringLiteral("LbNacional"), QStringLiteral("Liquidado"), 6, 58);
    forms::CriaDBTexto(n, QStringLiteral("DBText_LiquidadoN"), QStringLiteral("VALOR_LIQUIDADO_N"), 150, 58, 120)->SetDataSource(&DS_Resumo);
    LbEstrangeira1 = forms::CriaRotulo(n, QStringLiteral("LbEstrangeira1"), QStringLiteral("Liquidado"), 6, 76);
    DBText_Liquidado1 = forms::CriaDBTexto(n, QStringLiteral("DBText_Liquidado1"), QStringLiteral("VALOR_LIQUIDADO1_E"), 150, 76, 120);
    DBText_Liquidado1->SetDataSource(&DS_Resumo);
    LbEstrangeira2 = forms::CriaRotulo(n, QStringLiteral("LbEstrangeira2"), QStringLiteral("Liquidado"), 6, 94);
    DBText_Liquidado2 = forms::CriaDBTexto(n, QStringLiteral("DBText_Liquidado2"), QStringLiteral("VALOR_LIQUIDADO2_E"), 150, 94, 120);
    DBText_Liquidado2->SetDataSource(&DS_Resumo);
    Label42 = forms::CriaRotulo(n, QStringLiteral("Label42"), QStringLiteral("Em Aberto"), 6, 112);
    // Created without a data source. Q_BaixaAfterOpen connects it to the write-offs or to the
    // title, depending on whether anything was paid.
    DBText11 = forms::CriaDBTexto(n, QStringLiteral("DBText11"), QStringLiteral("VALOR_ABERTO"), 150, 112, 120);
    pCotacao = painel(QStringLiteral("pCotacao"), 426, 140);
    QWidget* c = pCotacao->ClientWidget();
    forms::CriaRotulo(c, QStringLiteral("Label_Cotacao"), QStringLiteral("Cotação"), 6, 4);
    texto(c, QStringLiteral("DBText_ValorCambio"), QStringLiteral("VALOR_CAMBIO"), 6, 22, 120);
    texto(c, QStringLiteral("DBText_CotacaoHoje"), QStringLiteral("COTACAO_HOJE"), 6, 40, 120);
    pMoedaEstrangeira = painel(QStringLiteral("pMoedaEstrangeira"), 568, 168);
    QWidget* e = pMoedaEstrangeira->ClientWidget();
    lbMoedaEstrangeira = forms::CriaRotulo(e, QStringLiteral("lbMoedaEstrangeira"), {}, 6, 4);
    texto(e, QStringLiteral("DBText_ValorTotal"), QStringLiteral("VALOR_TOTAL"), 6, 22, 140);
    texto(e, QStringLiteral("DBText_AtualizadoDolar"), QStringLiteral("VALOR_ATUALIZADO_DOLAR"), 6, 40, 140);
    texto(e, QStringLiteral("DBText_LiquidoDolar"), QStringLiteral("VALOR_LIQUIDO_DOLAR"), 6, 76, 140);

    QWidget* d = TabSheet1->ClientWidget();
    pnlFechamentoCambio = new ui::TPanel(d, QStringLiteral("pnlFechamentoCambio"));
    pnlFechamentoCambio->SetBounds(500, 86, 248, 40);
    pnlFechamentoCambio->SetCaption({});
    forms::CriaRotulo(pnlFechamentoCambio->ClientWidget(), QStringLiteral("Label_FechamentoCambio"), QStringLiteral("Fechamento Câmbio"), 4, 2);
    DBDateEdit_FechamentoCambio = tpCampo<ui::TDBDateEdit>(pnlFechamentoCambio->ClientWidget(), QStringLiteral("DBDateEdit_FechamentoCambio"),
                                                          QStringLiteral("DATA_FECHAMENTO_CAMBIO"), 4, 16, 100);
    DBDateEdit_FechamentoCambio->SetDataSource(&DS_TituloPagar);
    DBEdit_FechamentoCambio = tpCampo<ui::TDBEdit>(pnlFechamentoCambio->ClientWidget(), QStringLiteral("DBEdit_FechamentoCambio"),
                                                   QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), 110, 16, 100);
    DBEdit_FechamentoCambio->SetDataSource(&DS_TituloPagar);
    // The exchange-closing value runs the same recalculation as the title's value when it is left.
    DBEdit_FechamentoCambio->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    pnlFechamentoCambio->SetVisible(false);
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    b_imprimir = tpBotao(h, QStringLiteral("b_imprimir"), QStringLiteral("Im&prime"), 8, 352, 80);
    b_imprimir->SetHint(QStringLiteral("Imprime Histórico Pagamento"));
    b_imprimir->OnClick = [this](ui::TObject* s) { b_imprimirClick(s); };
}

QString TF_Titulo_Pagar_Detalhe::CifraIndice(const QVariant& indice) {
    return BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), {}, indice).toString();
}

void TF_Titulo_Pagar_Detalhe::AjustaPaineisHistorico(bool mostra) {
    pLegenda->SetVisible(true);
    pMoedaNacional->SetVisible(true);
    pCotacao->SetVisible(mostra);
    pMoedaEstrangeira->SetVisible(mostra);
    // With the foreign panels the national one makes room for them.
    pMoedaNacional->SetWidth(mostra ? 300 : 612);
}

void TF_Titulo_Pagar_Detalhe::AbreHistorico() {
    db::Query& t = Titulo();
    // The configuration is opened first because the summary takes its two currencies from that
    // row. Without a configuration row both parameters are set to null explicitly, so that no
    // values remain from the title shown before.
    Q_ConfigOrbex.Close();
    Q_ConfigOrbex.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_ConfigOrbex.Open();
    Q_Resumo.Close();
    Q_Resumo.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    const bool config = !Q_ConfigOrbex.IsEmpty();
    Q_Resumo.ParamByName(QStringLiteral("MOEDA_INTERNACIONAL1"))
        .SetValue(config ? Q_ConfigOrbex.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value() : QVariant());
    Q_Resumo.ParamByName(QStringLiteral("MOEDA_INTERNACIONAL2"))
        .SetValue(config ? Q_ConfigOrbex.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value() : QVariant());
    Q_Resumo.Open();
}

// Gathers symbols and currency numbers and lets payables::LayoutMoedas decide; this method only
// carries the decision out on the controls. New rules about which lines appear belong in that
// function. Without a configuration row the symbols stay empty and temConfiguracao tells the
// function so.
void TF_Titulo_Pagar_Detalhe::LayoutMoedas() {
    db::Query& t = Titulo();
    AbreHistorico();
    payables::MoedasHistorico m;
    m.temConfiguracao = !Q_ConfigOrbex.IsEmpty();
    if (m.temConfiguracao) {
        m.simboloNacional = Q_ConfigOrbex.FieldByName(QStringLiteral("SIMBOLO_NACIONAL")).AsString();
        m.simboloEstrangeira1 = Q_ConfigOrbex.FieldByName(QStringLiteral("SIMBOLO_ESTRANGEIRA1")).AsString();
        m.contaMoedaInternacional = static_cast<int>(Q_ConfigOrbex.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger());
        m.simboloPagamento1 = Q_ConfigOrbex.FieldByName(QStringLiteral("SIMBOLO_INTERNACIONAL1")).AsString();
        m.simboloPagamento2 = Q_ConfigOrbex.FieldByName(QStringLiteral("SIMBOLO_INTERNACIONAL2")).AsString();
    }
    m.cifraTitulo = CifraIndice(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    m.indiceTitulo = static_cast<int>(t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger());
    m.moedaNacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    m.moedaEstrangeira1 = BuscaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toInt();
    const payables::LayoutHistorico l = payables::LayoutMoedas(m);
    lbMoedaNacional->SetCaption(l.captionNacional);
    lbMoedaEstrangeira->SetCaption(l.captionEstrangeiro);
    AjustaPaineisHistorico(l.paineisEstrangeiros);
    LbEstrangeira1->SetVisible(l.liquidado1);
    DBText_Liquidado1->SetVisible(l.liquidado1);
    LbEstrangeira1->SetCaption(l.captionLiquidado1);
    LbEstrangeira2->SetVisible(l.liquidado2);
    DBText_Liquidado2->SetVisible(l.liquidado2);
    LbEstrangeira2->SetCaption(l.captionLiquidado2);
    // When the open amount moves up it takes the height of the first foreign "Liquidado" line, 76,
    // and the surrounding panel shrinks from 136 to 100. Otherwise it stays at 112, below the two
    // foreign lines.
    const int emAberto = l.emAbertoSobe ? 76 : 112;
    Label42->SetTop(emAberto);
    DBText11->SetTop(emAberto);
    Panel3->SetHeight(l.emAbertoSobe ? 100 : 136);
    Label45->SetVisible(l.cotacaoDia);
    DBText28->SetVisible(l.cotacaoDia);
    AtualizaFechamentoCambio();
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (Editando()) {
        // An empty currency gives a message and returns the focus, but does not abort: the panels
        // below are still adjusted to the state of the row.
        if (DBEdit4->Text().trimmed().isEmpty()) {
            ui::MessageDlg(QStringLiteral("Moeda Inválida"), ui::MsgDlgType::Warning, ui::mbOK);
            if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        } else {
            t.FieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"), {},
                                     t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value()));
        }
        // The format of VALOR is copied again to the related amounts, because another currency may
        // come with another format.
        const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
        for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            t.FieldByName(QString::fromLatin1(campo)).DisplayFormat = formato;
    }
    const QVariant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    const int nacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    // The rate of the day is shown only for a currency that is neither the national one nor
    // foreign currency 1. A title without a currency shows none.
    const bool cotacao = !indice.isNull() && indice.toInt() != nacional &&
                         indice.toInt() != BuscaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toInt();
    if (cotacao) {
        db::Query dia(db::Data_Base());
        // The database puts together the whole text: the day, " - " and the rate with three
        // decimals, the leading blanks of the number removed by FM. It is written into the row
        // only in edit mode, so reading a title does not change it.
        dia.SQL = {QStringLiteral("SELECT /*PRG #4044*/ TO_CHAR(TRUNC(LOCALTIMESTAMP(0)), 'DD/MM/YYYY') || ' - ' ||"
                                  " TO_CHAR(ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(LOCALTIMESTAMP(0))), 'FM9990D000') COTACAO FROM DUAL")};
        dia.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(indice);
        dia.Open();
        if (Editando()) t.FieldByName(QStringLiteral("COTACAO_DIA")).SetValue(dia.Fields(0).Value());
    }
    Label45->SetVisible(cotacao);
    DBText28->SetVisible(cotacao);
    AtualizaFechamentoCambio();
    // The foreign panels follow a simpler rule than the rate of the day: every currency other than
    // the national one brings them up, foreign currency 1 included.
    const bool estrangeira = indice.toInt() != nacional;
    AjustaPaineisHistorico(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(CifraIndice(indice));
}

// The exchange-closing date and value belong to titles in foreign currency. The panel is shown for
// those, and going back to the national currency hides it and removes what had been entered, so
// that no closing data stays on a national title unseen.
void TF_Titulo_Pagar_Detalhe::AtualizaFechamentoCambio() {
    db::Query& t = Titulo();
    bool mostra = false;
    try {
        const QVariant nacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
        mostra = !nacional.isNull() && t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger() != nacional.toLongLong();
    } catch (const db::EDatabaseError&) {
        mostra = false;
    }
    pnlFechamentoCambio->SetVisible(mostra);
    if (mostra) return;
    // Only exchange-closing data that is there is cleared: an empty pair left as it is
    // keeps a title shown for reading unchanged.
    db::Field& data = t.FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
    db::Field& valor = t.FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
    if (data.IsNull() && valor.AsFloat() == 0) return;
    // Reached only if there is something to remove, and the title may have been merely opened for
    // reading. It is put in edit mode here because the fields cannot be changed otherwise.
    if (!Editando()) t.Edit();
    data.Clear();
    valor.SetAsFloat(0);
}

void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(db::DataSet& DataSet) {
    const QString formato = QStringLiteral("##,###,##0.00");
    // The formats are set each time the query opens, which covers the reopening with the narrowed
    // conditions as well as the normal one.
    for (const char* campo : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO",
                              "VALOR_LIQUIDADO"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = formato;
    // Without write-offs the open amount is the updated value of the title.
    if (DataSet.IsEmpty()) {
        DBText11->SetDataSource(&DS_TituloPagar);
        DBText11->SetDataField(QStringLiteral("VALOR_ATUALIZADO"));
    } else {
        DBText11->SetDataSource(&DS_Baixa);
        DBText11->SetDataField(QStringLiteral("VALOR_ABERTO"));
    }
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
}

void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
    // The selected row of the focused grid has a dark background, so its text is white even for a
    // reversal. Elsewhere the second row of a reversed payment, marked ESTORNO 1, is red as in the
    // legend, and the reversed payment itself stays black.
    if ((State & ui::gdSelected) != 0 && DBGrid1->Focused()) {
        Style.FontColor = ui::clWhite;
        return;
    }
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) return;
    Style.FontColor = Q_Baixa.FieldByName(QStringLiteral("ESTORNO")).AsInteger() == 1 ? ui::clRed : ui::clBlack;
}

// Builds the printed history from the open queries and from the captions that LayoutMoedas put on
// the screen, so paper and screen use the same wording. The form must have been shown and the
// write-offs opened before this runs.
void TF_Titulo_Pagar_Detalhe::MontaRelatorio() {
    db::Query& t = Titulo();
    const QString valor = QStringLiteral("#,0.00;-#,0.00");
    report::ReportLayout& r = RB_Relatorio;
    // The layout is a member that survives between prints. Replacing it by an empty one removes
    // the sections of the previous run, which would otherwise be added a second time.
    r = report::ReportLayout();
    r.title = QStringLiteral("Histórico Pagamento");
    r.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = r.printableWidth();

    r.pageHeader.height = 46;
    r.pageHeader.addImage(LogotipoEmpresa(), QRectF(0, 0, 30, 14)).named(QStringLiteral("Logotipo"));
    r.pageHeader.addLabel(QStringLiteral("Histórico Pagamento"), QRectF(34, 0, largura - 34, 8)).bold().size(13);
    const char* cabecalho[][3] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA", ""},
                                  {"N° Título:", "NUMERO_TITULO", ""},
                                  {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", ""},
                                  {"Vencimento:", "DATA_VENCIMENTO", "dd/mm/yyyy"},
                                  {"Valor:", "VALOR", "#,0.00;-#,0.00"}};
    for (int i = 0; i < 5; ++i) {
        r.pageHeader.addLabel(QString::fromUtf8(cabecalho[i][0]), QRectF(34, 9 + i * 5, 24, 5)).bold();
        // The header fields name the title's row as their source explicitly, since the section
        // below runs over the write-offs and not over the title.
        r.pageHeader.addField(QString::fromLatin1(cabecalho[i][1]), QRectF(58, 9 + i * 5, 120, 5), QString::fromLatin1(cabecalho[i][2]))
            .from(&t);
    }
    // The columns: head, field, width (mm), amount.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double largura;
        bool valor;
    } colunas[] = {{"Conc.", "CONCILIADO", 8, false},      {"Data", "DATA", 17, false},          {"Tipo", "CODIGO_TIPO_BAIXA", 9, false},
                   {"Moeda", "CIFRA", 10, false},          {"Bruto", "VALOR_BRUTO", 17, true},   {"Acréscimos", "ACRESCIMOS", 17, true},
                   {"Descontos", "DESCONTOS", 17, true},   {"Líquido", "VALOR_LIQUIDO", 17, true}, {"Banco", "CODIGO_BANCO", 10, false},
                   {"Agência", "CODIGO_AGENCIA", 12, false}, {"Conta", "NUMERO_CONTA", 14, false}, {"Documento", "DOCUMENTO", 24, false},
                   {"Usuário", "USUARIO", 24, false}};
    report::Section& baixas = r.addSection(&Q_Baixa, QStringLiteral("Baixas"));
    baixas.columnHeader.height = 5;
    baixas.detail.height = 4.5;
    double x = 0;
    // Heads and fields are placed from the same widths with a gap of 0.5 between columns: the
    // first takes 8 and the second starts at 8.5. Amounts are right-aligned in both places, so the
    // heads stay above their figures.
    for (const Coluna& c : colunas) {
        report::Item& head = baixas.columnHeader.addLabel(QString::fromUtf8(c.titulo), QRectF(x, 0, c.largura, 5)).bold().size(7);
        report::Item& campo =
            baixas.detail.addField(QString::fromLatin1(c.campo), QRectF(x, 0, c.largura, 4.5), c.valor ? valor : QString()).size(7);
        if (c.valor) {
            head.alignRight();
            campo.alignRight();
        }
        x += c.largura + 0.5;
    }
    // The table of columns distinguishes only amounts from the rest, so the date gets its format
    // in a separate pass. It covers the payment date, the one date among these columns.
    for (report::Item& item : baixas.detail.items)
        if (item.field == QLatin1String("DATA")) item.displayFormat = QStringLiteral("dd/mm/yyyy");

    // The summary, one line each; "Em Aberto" is the same on every write-off.
    r.summary.height = 28;
    // The index is determined once, and the summary then reads row 0. VALOR_ABERTO is a figure of
    // the whole title repeated on each write-off, so the first row is as good as any other.
    const int aberto = Q_Baixa.FieldByName(QStringLiteral("VALOR_ABERTO")).Index();
    // The values are functions and not fixed numbers, so they are evaluated while printing. They
    // refer to the title's query, to this form and to its queries, which therefore have to stay
    // open until the preview is finished.
    struct Linha {
        const char* nome;
        QString rotulo;
        std::function<QVariant(const report::PrintContext&)> valor;
    } linhas[] = {
        {"Original", QStringLiteral("Original"), [&t](const report::PrintContext&) { return t.FieldByName(QStringLiteral("VALOR")).Value(); }},
        {"Atualizado", QStringLiteral("Atualizado"),
         [&t](const report::PrintContext&) { return t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).Value(); }},
        {"LiquidadoN", LbNacional->Caption(),
         [this](const report::PrintContext&) { return Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO_N")).Value(); }},
        {"Liquidado1", LbEstrangeira1->Caption(),
         [this](const report::PrintContext&) { return Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO1_E")).Value(); }},
        {"EmAberto", QStringLiteral("Em Aberto"), [this, aberto](const report::PrintContext&) { return Q_Baixa.RowValue(0, aberto); }},
    };
    // Without a foreign "Liquidado" line "Em Aberto" takes its place.
    const bool estrangeira = LbEstrangeira1->Visible();
    double y = 2;
    // Lines are 5 apart starting at 2, so all five end at 27, inside the summary's height of 28. A
    // skipped line does not advance y, which is how the open amount moves up without a gap.
    for (const Linha& l : linhas) {
        if (QLatin1String(l.nome) == QLatin1String("Liquidado1") && !estrangeira) continue;
        r.summary.addLabel(l.rotulo, QRectF(100, y, 30, 5)).bold().named(QString::fromLatin1(l.nome));
        r.summary.addCalc(QString::fromLatin1(l.nome) + QStringLiteral("Valor"), QRectF(130, y, 30, 5), l.valor, valor).alignRight();
        y += 5;
    }

    r.pageFooter.height = 6;
    r.pageFooter.addLabel(QStringLiteral("ORBEX - Sistemas Corporativos (RB)"), QRectF(0, 1, 70, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Emissão : {DATETIME}"), QRectF(75, 1, 60, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), QRectF(largura - 40, 1, 40, 4)).size(7).alignRight();
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(ui::TObject*) {
    // The button is already disabled without write-offs; this covers a call that arrives by
    // another way. The layout reads row 0 of the query and needs at least one.
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) tpRecusa(QStringLiteral("Não há Dados para Imprimir! "), ui::MsgDlgType::Information);
    MontaRelatorio();
    auto* preview = ui::Create<TF_Preview>(this);
    // The preview is released by the second function once it has been closed. The layout is
    // rebuilt before each print, so it shows the write-offs as they are now.
    forms::ExecutaEDepois([&] { preview->Execute(RB_Relatorio); }, [&] { preview->Free(); });
}

// ---- Linked documents and histories -------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaAbasVinculadas() {
    Q_TipoBaixa.Name = QStringLiteral("Q_TipoBaixa");
    // Seen from an advance: the titles that were paid with it. Q_TitulosAdiantamento below reads
    // the same table the other way round, from a title to the advances that paid it. The two
    // conditions use different key columns and must not be exchanged.
    Q_TipoBaixa.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, P.DATA_BAIXA, P.VALOR_PAGO"),
        QStringLiteral("  FROM ORBEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE ORDER BY P.DATA_BAIXA, T.SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_TitulosAdiantamento.Name = QStringLiteral("Q_TitulosAdiantamento");
    Q_TitulosAdiantamento.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.VALOR, P.DATA_BAIXA, F.RAZAO_SOCIAL, P.VALOR_PAGO,"),
        QStringLiteral("       SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO"),
        QStringLiteral("  FROM ORBEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE ORDER BY P.DATA_BAIXA, A.SEQUENCIAL_TITULO_PAGAR"),
    };
    const QString colunasConversao = QStringLiteral(
        "SELECT /*PRG #4044*/ T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, T.NUMERO_TITULO,"
        " T.DATA_EMISSAO, T.DATA_VENCIMENTO,");
    Q_ConversaoOrigem.Name = QStringLiteral("Q_ConversaoOrigem");
    // On the origin side the amount is the part of the title that entered the conversion, I.VALOR,
    // which may be less than the title. The destination query shows the value of the resulting
    // title instead.
    Q_ConversaoOrigem.SQL = {
        colunasConversao + QStringLiteral(" I.VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.ITEM_CONVERSAO_PAGAR I"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_ORIGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO ORDER BY T.SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_ConversaoDestino.Name = QStringLiteral("Q_ConversaoDestino");
    // The destination titles are matched with IN rather than joined to the items, so a title that
    // several items point to is listed once. Number, date and value of the conversion are repeated
    // on each row and feed the texts at the top of the page.
    Q_ConversaoDestino.SQL = {
        colunasConversao + QStringLiteral(" T.VALOR, C.SEQUENCIAL_CONVERSAO, C.DATA DATA_CONVERSAO, C.VALOR VALOR_CONVERSAO"),
        QStringLiteral("  FROM ORBEX_FIN.CONVERSAO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR IN"),
        QStringLiteral("       (SELECT I.SEQUENCIAL_TITULO_DESTINO FROM ORBEX_FIN.ITEM_CONVERSAO_PAGAR I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO ORDER BY T.SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_HistoricoCancelamento.Name = QStringLiteral("Q_HistoricoCancelamento");
    Q_HistoricoCancelamento.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ H.DATA_CRIACAO, H.USUARIO, H.DATA, H.VALOR FROM ORBEX_FIN.HISTORICO_CANCELAMENTO_LIQUIDA H"),
        QStringLiteral(" WHERE H.TIPO = 'P' AND H.ID_DOCUMENTO = :CHAVE ORDER BY H.DATA_CRIACAO DESC"),
    };
    Q_TipoBaixa.AfterOpen = [](db::DataSet& ds) { ds.FieldByName(QStringLiteral("VALOR_PAGO")).DisplayFormat = QStringLiteral(",0.00"); };
    Q_TitulosAdiantamento.AfterOpen = [](db::DataSet& ds) {
        for (const char* campo : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
            ds.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00;-,0.00");
    };
    for (db::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        q->AfterOpen = [](db::DataSet& ds) { ds.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00;-,0.00"); };
    Q_HistoricoCancelamento.AfterOpen = [](db::DataSet& ds) {
        ds.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_HistoricoCancelamentoPagFor.Name = QStringLiteral("Q_HistoricoCancelamentoPagFor");
    Q_HistoricoCancelamentoPagFor.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ H.SEQUENCIAL_PAGAMENTO, P.NUMERO_PAGAMENTO, P.DATA_PAGAMENTO, M.MODALIDADE_PAGAMENTO,"),
        QStringLiteral("       CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado'"),
        QStringLiteral("       END RETORNO, H.DATA_BAIXA, H.USUARIO_CANCELAMENTO, H.DATA_CANCELAMENTO"),
        QStringLiteral("  FROM ORBEX_FIN.HISTORICO_CANCELAMENTO_PAGFOR H"),
        QStringLiteral("  JOIN ORBEX_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE ORDER BY H.DATA_CANCELAMENTO DESC, H.ID_HISTORICO_CANCELAMENTO_PAGFOR DESC"),
    };
    Q_NotaEntrada.AfterOpen = [this](db::DataSet& ds) {
        for (const char* campo : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            ds.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
        // The scroll handler is called from here as well, so the attachments button is set right
        // after each opening, even if the query is empty and no scroll takes place.
        Q_NotaEntradaAfterScroll(ds);
    };
    // Declared before the first opening, so that the balance panel's texts show the format.
    for (const char* campo : {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"})
        Q_Total.DeclareField(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");

    // Makes a read-only grid with equally wide columns. The column lists are pairs of field and
    // caption, and the fields must be named as in the query behind the data source.
    auto grade = [](QWidget* pai, const QString& nome, db::DataSource* fonte, const QRect& r,
                    std::initializer_list<std::pair<const char*, const char*>> colunas) {
        auto* g = new ui::TDBGrid(pai, nome);
        g->SetBounds(r.x(), r.y(), r.width(), r.height());
        g->SetReadOnly(true);
        g->SetDataSource(fonte);
        for (const auto& [campo, titulo] : colunas) g->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), 90);
        return g;
    };
    auto* gbNotaEntrada = new ui::TGroupBox(TabSheet6->ClientWidget(), QStringLiteral("gbNotaEntrada"));
    gbNotaEntrada->SetBounds(8, 4, 740, 190);
    gbNotaEntrada->SetCaption(QStringLiteral("Nota Entrada"));
    DBGrid_NotaEntrada = grade(gbNotaEntrada->ClientWidget(), QStringLiteral("DBGrid_NotaEntrada"), &DS_NotaEntrada, QRect(6, 18, 726, 140),
          {{"NOTA_ENTRADA", "Nota Entrada"}, {"ESPECIE", "Espécie"}, {"SERIE", "Série"}, {"DATA_ENTRADA", "Data Entrada"},
           {"DATA_EMISSAO", "Data Emissão"}, {"DESC_CATEGORIA", "Categoria"}, {"VALOR_TOTAL", "Valor Total"},
           {"VALOR_PAGO", "Valor Pago"}, {"ADIANTAMENTO", "Valor Adiantamento"}, {"ORDEM_COMPRA", "Ordem Compra"}});
    SpeedButton6 = new ui::TSpeedButton(gbNotaEntrada->ClientWidget(), QStringLiteral("SpeedButton6"));
    SpeedButton6->SetBounds(6, 162, 100, 22);
    SpeedButton6->SetCaption(QStringLiteral("&Vencimentos"));
    B_AnexosNotaEntrada = new ui::TSpeedButton(gbNotaEntrada->ClientWidget(), QStringLiteral("B_AnexosNotaEntrada"));
    B_AnexosNotaEntrada->SetBounds(112, 162, 100, 22);
    B_AnexosNotaEntrada->SetCaption(QStringLiteral(" &Anexos"));
    B_AnexosNotaEntrada->SetEnabled(false);
    PopupMenuNotaEntrada = new ui::TPopupMenu(this, QStringLiteral("PopupMenuNotaEntrada"));
    Vencimentos1 = forms::CriaItemMenu(PopupMenuNotaEntrada, QStringLiteral("Vencimentos1"), QStringLiteral("&Vencimentos"), 0, {});
    DBGrid_NotaEntrada->SetPopupMenu(PopupMenuNotaEntrada);
    SpeedButton6->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    B_AnexosNotaEntrada->OnClick = [this](ui::TObject* s) { B_AnexosNotaEntradaClick(s); };
    // The menu entry works through the button, so it respects the button's state and needs no
    // logic of its own.
    Vencimentos1->OnClick = [this](ui::TObject*) {
        if (SpeedButton6->Enabled()) SpeedButton6->Click();
    };
    Q_NotaEntrada.AfterScroll = [this](db::DataSet& d) { Q_NotaEntradaAfterScroll(d); };
    gbTipoBaixa = new ui::TGroupBox(TabSheet6->ClientWidget(), QStringLiteral("gbTipoBaixa"));
    gbTipoBaixa->SetBounds(8, 200, 740, 112);
    gbTipoBaixa->SetCaption(QStringLiteral("Tipo Baixa"));
    DBGrid_TipoBaixa = grade(gbTipoBaixa->ClientWidget(), QStringLiteral("DBGrid_TipoBaixa"), &DS_TipoBaixa, QRect(6, 18, 726, 86),
                             {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Número"}, {"RAZAO_SOCIAL", "Fornecedor"},
                              {"DATA_BAIXA", "Data Baixa"}, {"VALOR_PAGO", "Valor Pago"}});
    gbTipoBaixa->SetVisible(false);
    p_Total = new ui::TPanel(TabSheet6->ClientWidget(), QStringLiteral("p_Total"));
    p_Total->SetBounds(8, 318, 740, 30);
    p_Total->SetCaption({});
    int esquerda = 8;
    // Each tuple holds the address of the member that is to receive the text, so the loop can both
    // create the control and store it in the right pointer. The starting points are 8, 190, 372
    // and 554; the value stands 80 to the right of its label.
    for (auto [rotulo, texto, campo] : {std::tuple{"Valor Título", &DBText_ValorAdiantamento, "VALOR_ADIANTAMENTO"},
                                        std::tuple{"Compensado", &DBText_Compensado, "T_COMPENSADO"},
                                        std::tuple{"Ressarcido", &DBText_Ressarcido, "T_RESARCIDO"},
                                        std::tuple{"Saldo", &DBText_Saldo, "SALDO"}}) {
        const QString nome = QString::fromLatin1(campo);
        forms::CriaRotulo(p_Total->ClientWidget(), QStringLiteral("Label_") + nome, QString::fromUtf8(rotulo), esquerda, 8);
        *texto = forms::CriaDBTexto(p_Total->ClientWidget(), QStringLiteral("DBText_") + nome, nome, esquerda + 80, 8, 90);
        (*texto)->SetDataSource(&DS_Total);
        esquerda += 182;
    }
    p_Total->SetVisible(false);

    QWidget* a = tabTitulosAdiantamento->ClientWidget();
    DBGrid_TitulosAdiantamento = grade(a, QStringLiteral("DBGrid_TitulosAdiantamento"), &DS_TitulosAdiantamento, QRect(8, 8, 740, 300),
                                       {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Número Título"}, {"VALOR", "Valor Título"},
                                        {"DATA_BAIXA", "Data Baixa"}, {"RAZAO_SOCIAL", "Fornecedor"}, {"VALOR_PAGO", "Valor Pago"}});
    forms::CriaRotulo(a, QStringLiteral("Label_TotalPago"), QStringLiteral("Total Pago"), 560, 318);
    DBText_TotalPago = forms::CriaDBTexto(a, QStringLiteral("DBText_TotalPago"), QStringLiteral("TOTAL_PAGO"), 630, 318, 110);
    DBText_TotalPago->SetDataSource(&DS_TitulosAdiantamento);

    QWidget* c = tbs_Conversao->ClientWidget();
    forms::CriaRotulo(c, QStringLiteral("Label_Conversao"), QStringLiteral("Conversão"), 8, 8);
    DBText_Conversao = forms::CriaDBTexto(c, QStringLiteral("DBText_Conversao"), QStringLiteral("SEQUENCIAL_CONVERSAO"), 80, 8, 90);
    forms::CriaRotulo(c, QStringLiteral("Label_DataConversao"), QStringLiteral("Data"), 190, 8);
    DBText_DataConversao = forms::CriaDBTexto(c, QStringLiteral("DBText_DataConversao"), QStringLiteral("DATA_CONVERSAO"), 230, 8, 120);
    forms::CriaRotulo(c, QStringLiteral("Label_ValorConversao"), QStringLiteral("Valor"), 370, 8);
    DBText_ValorConversao = forms::CriaDBTexto(c, QStringLiteral("DBText_ValorConversao"), QStringLiteral("VALOR_CONVERSAO"), 410, 8, 120);
    // The three texts read the destination query, whose rows all carry the data of the one
    // conversion, so it does not matter which row is current.
    for (ui::TDBText* t : {DBText_Conversao, DBText_DataConversao, DBText_ValorConversao}) t->SetDataSource(&DS_ConversaoDestino);
    const std::initializer_list<std::pair<const char*, const char*>> colunas{
        {"CODIGO_EMPRESA_LOCAL", "Local"}, {"CODIGO_EMPRESA", "Empresa"},   {"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"CODIGO_ESPECIE", "Esp"},
        {"NUMERO_TITULO", "Número Título"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"},   {"VALOR", "Valor"}};
    gb_Origem = new ui::TGroupBox(c, QStringLiteral("gb_Origem"));
    gb_Origem->SetBounds(8, 30, 740, 160);
    gb_Origem->SetCaption(QStringLiteral("Origem"));
    DBGrid_ConversaoOrigem = grade(gb_Origem->ClientWidget(), QStringLiteral("DBGrid_ConversaoOrigem"), &DS_ConversaoOrigem,
                                   QRect(6, 18, 726, 134), colunas);
    gb_Destino = new ui::TGroupBox(c, QStringLiteral("gb_Destino"));
    gb_Destino->SetBounds(8, 196, 740, 160);
    gb_Destino->SetCaption(QStringLiteral("Destino"));
    DBGrid_ConversaoDestino = grade(gb_Destino->ClientWidget(), QStringLiteral("DBGrid_ConversaoDestino"), &DS_ConversaoDestino,
                                    QRect(6, 18, 726, 134), colunas);
    // The two conversion grids share one drawing method. The handler passes the grid and its query
    // along, because the method needs both and the event itself does not tell which query belongs
    // to the grid.
    DBGrid_ConversaoOrigem->OnDrawColumnCell = [this](ui::TObject*, ui::TColumn&, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGridConversaoDrawColumnCell(DBGrid_ConversaoOrigem, Q_ConversaoOrigem, st, cs);
    };
    DBGrid_ConversaoDestino->OnDrawColumnCell = [this](ui::TObject*, ui::TColumn&, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGridConversaoDrawColumnCell(DBGrid_ConversaoDestino, Q_ConversaoDestino, st, cs);
    };

    DBGrid_HistoricoCancelamento =
        grade(tbHistoricoCancelamentoBaixa->ClientWidget(), QStringLiteral("DBGrid_HistoricoCancelamento"), &DS_HistoricoCancelamento,
              QRect(8, 8, 740, 320), {{"DATA_CRIACAO", "Cancelamento"}, {"USUARIO", "Usuário"}, {"DATA", "Baixa"}, {"VALOR", "Valor"}});

    QWidget* pf = TabSheet7->ClientWidget();
    forms::CriaRotulo(pf, QStringLiteral("Label_CancelamentoPagFor"), QStringLiteral("Cancelamento"), 600, 8);
    DBGrid_HistoricoCancelamentoPagFor =
        grade(pf, QStringLiteral("DBGrid_HistoricoCancelamentoPagFor"), &DS_HistoricoCancelamentoPagFor, QRect(8, 26, 740, 300),
              {{"SEQUENCIAL_PAGAMENTO", "Chave"}, {"NUMERO_PAGAMENTO", "Número Pagamento"}, {"DATA_PAGAMENTO", "Data Pagamento"},
               {"MODALIDADE_PAGAMENTO", "Modalidade"}, {"RETORNO", "Retorno"}, {"DATA_BAIXA", "Data Baixa"},
               {"USUARIO_CANCELAMENTO", "Usuário"}, {"DATA_CANCELAMENTO", "Data"}});
}

// Fills the pages that show what the title is linked to, and hides those that would be empty. It
// reads key and origin from the title's row, so that row has to be open. The visibility is set in
// both directions, as the form may have shown another title before.
void TF_Titulo_Pagar_Detalhe::AbreDocumentosVinculados() {
    const QVariant chave = Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const bool adiantamento = Titulo().FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    for (db::Query* q : {&Q_TipoBaixa, &Q_TitulosAdiantamento, &Q_HistoricoCancelamento, &Q_HistoricoCancelamentoPagFor}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
    }
    // The list of titles paid and the balance make sense for an advance only; for other origins
    // the invoice page shows just the invoices.
    gbTipoBaixa->SetVisible(adiantamento);
    p_Total->SetVisible(adiantamento);
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor.IsEmpty());
    tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento.IsEmpty());
    // The conversion the title belongs to, as origin or as destination.
    db::Query conversao(db::Data_Base());
    // A title can take part as origin or as destination, so both columns are searched. If several
    // items match, the first one registered decides, since only the first row is read.
    conversao.SQL = {QStringLiteral("SELECT /*PRG #4044*/ I.SEQUENCIAL_CONVERSAO FROM ORBEX_FIN.ITEM_CONVERSAO_PAGAR I"
                                    " WHERE I.SEQUENCIAL_TITULO_ORIGEM = :CHAVE OR I.SEQUENCIAL_TITULO_DESTINO = :CHAVE"
                                    " ORDER BY I.ID_ITEM_CONVERSAO_PAGAR")};
    conversao.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    conversao.Open();
    // Without a conversion the key is null. The two queries are opened all the same, and because a
    // comparison with null matches nothing they come back empty, which hides the page below.
    const QVariant sequencial = conversao.IsEmpty() ? QVariant() : conversao.Fields(0).Value();
    for (db::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetValue(sequencial);
        q->Open();
    }
    tbs_Conversao->SetTabVisible(!Q_ConversaoDestino.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::DBGridConversaoDrawColumnCell(ui::TDBGrid* grid, db::Query& q, ui::TGridDrawState State,
                                                            ui::TCellStyle& Style) {
    if ((State & ui::gdSelected) != 0 && grid->Focused()) {
        Style.FontColor = ui::clWhite;
        return;
    }
    if (!q.Active() || q.IsEmpty()) return;
    // Marks the title being edited among the others of its conversion, in bold and navy. The
    // comparison is by key, so it works in either grid, whichever side of the conversion the title
    // is on. The selected row keeps the selection's colours, as handled above.
    const bool proprio = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat() ==
                         Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();
    Style.FontColor = proprio ? ui::clNavy : ui::clBlack;
    if (proprio) Style.FontStyle = ui::fsBold;
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll(db::DataSet& DataSet) {
    // Without an invoice on the current row there is nothing whose attachments could be shown, so
    // the button is closed. It runs after opening as well as on each change of row.
    B_AnexosNotaEntrada->SetEnabled(DataSet.Active() && !DataSet.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(ui::TObject*) {
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
    const qint64 nota = Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    // A key below 1 is what an empty field reads as, so there is no invoice whose due dates could
    // be shown.
    if (nota < 1) return;
    // A window is created for each use and receives the invoice before it is shown. It is freed
    // after it closes, so the next opening starts without anything left from this invoice.
    auto* janela = ui::Create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this);
    janela->pb_Sequencial_Nota_Entrada = static_cast<int>(nota);
    forms::ExecutaEDepois([&] { janela->ShowModal(); }, [&] { janela->Free(); });
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(ui::TObject*) {
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(), this);
}

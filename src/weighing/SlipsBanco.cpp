/*
 * Reads one slaughter lot from the database for two slips, the weighings report and the slaughter
 * romaneio, and hands the rows over as plain structs. Each source keeps a connection and a lot id,
 * and its readers run their own statement through abre() whenever they are called. Filtering,
 * grouping, rounding, numbering and window totals are done in the SQL, so the C++ mostly copies
 * columns by alias. The detail and summary queries of each slip are built from the same join
 * fragments, which keeps them on the same set of carcasses. State carried between calls exists
 * only in the romaneio source, where resumo() leaves the grand totals that totais() returns.
 */
#include "src/weighing/SlipsBanco.h"

#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "src/frame/U_ORBEX.h"

namespace weighing {

namespace {

double numero(const db::DataSet& q, const char* campo) { return q.FieldByName(QString::fromUtf8(campo)).AsFloat(); }
// The name has to match the column alias in the SELECT. Oracle returns unquoted aliases in upper
// case and keeps quoted ones as written, hence "ASSESSOR" beside "Pecuarista".
QString texto(const db::DataSet& q, const char* campo) { return q.FieldByName(QString::fromUtf8(campo)).AsString(); }

// The order matters: the parameter comes from the statement text, so the SQL is set before it is
// bound, and it is bound before opening. A statement passed here must contain :ID_LOTE_ABATE,
// which the join fragments below already bring in their WHERE.
void abre(db::Query& q, const QStringList& sql, double lote) {
    q.SQL = sql;
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote);
    q.Open();
}

// Quality, or the weight class when the quality is "NORMAL".
const QString kQualidadeOuClasse =
    QStringLiteral("CASE WHEN Q.DESCRICAO = 'NORMAL' THEN CL.DESCRICAO ELSE Q.DESCRICAO END");
// The typification condemns the carcass with a discount.
const QString kCondena = QStringLiteral("(COALESCE(T.CONDENACAO, 0) = 1 AND COALESCE(T.DESCONTO, 0) > 0)");
// Print order of the groups, tested from top to bottom. The first three ranks ask for the exact
// opposite of kCondena, so a typification with CONDENACAO 1 but DESCONTO 0 still ranks by quality:
// with 'REGULAR' it gets 1. With CONDENACAO 1, DESCONTO 10 and 'TF' it gets 3 whatever the
// quality. Other condemnations and other qualities share rank 5.
const QString kOrdenacao = QStringLiteral(
    "CASE WHEN (COALESCE(T.CONDENACAO, 0) = 0 OR COALESCE(T.DESCONTO, 0) = 0) AND Q.DESCRICAO = 'NORMAL' THEN 0"
    " WHEN (COALESCE(T.CONDENACAO, 0) = 0 OR COALESCE(T.DESCONTO, 0) = 0) AND Q.DESCRICAO = 'REGULAR' THEN 1"
    " WHEN (COALESCE(T.CONDENACAO, 0) = 0 OR COALESCE(T.DESCONTO, 0) = 0) AND Q.DESCRICAO = 'FRACO' THEN 2"
    " WHEN COALESCE(T.CONDENACAO, 0) = 1 AND COALESCE(T.DESCONTO, 0) > 0 AND T.DESCRICAO = 'TF' THEN 3"
    " WHEN COALESCE(T.CONDENACAO, 0) = 1 AND COALESCE(T.DESCONTO, 0) > 0 AND T.DESCRICAO = 'CONSERVA' THEN 4"
    " ELSE 5 END");
// Ends inside the WHERE clause, so callers can append further " AND ..." conditions or close the
// subquery straight after it. The aliases E, CL, Q and T are the ones the CASE fragments above
// refer to. These are inner joins: a carcass missing any of the four references drops out of both
// the list and the summary.
const QString kJuncoes = QStringLiteral(
    "  FROM ORBEX_PEC.CARCACA_PESAGEM C"
    "  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"
    "  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"
    "  JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"
    "  JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"
    " WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE");

}  // namespace

// Nothing is queried here; each reader opens its own query when called.
FonteRelatorioPesagensBanco::FonteRelatorioPesagensBanco(db::Database& database, double idLoteAbate)
    : database_(database), lote_(idLoteAbate) {}

// The two entity joins are outer joins, so an order without adviser or owner still yields its
// header. The times leave the database already formatted as "HH:MM" text.
CabecalhoRelatorioPesagens FonteRelatorioPesagensBanco::cabecalho() {
    db::Query q(database_);
    abre(q,
         {QStringLiteral("SELECT O.DATA_ABATE, EA.NOME ASSESSOR, EP.NOME \"Pecuarista\", L.NUMERO_LOTE LOTE,"),
          QStringLiteral("       TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO, TO_CHAR(L.DATA_FIM, 'HH24:MI') HORA_FIM"),
          QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
          QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
          QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"),
          QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
          QStringLiteral(" WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE")},
         lote_);
    CabecalhoRelatorioPesagens c;
    // An unknown lot gives a default-constructed header, not an error.
    if (q.IsEmpty()) return c;
    c.dataAbate = q.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime().date();
    c.assessor = texto(q, "ASSESSOR");
    c.pecuarista = texto(q, "Pecuarista");
    c.lote = numero(q, "LOTE");
    c.horaInicio = texto(q, "HORA_INICIO");
    c.horaFim = texto(q, "HORA_FIM");
    return c;
}

// The row number uses the same sort keys as the outer ORDER BY: rank, then description, then
// heaviest first. The description is cut to 18 characters, gets the typification if condemned, and
// RPAD brings it to exactly 20: "VACA FRACO" with "TF" becomes "VACA FRACO TF" plus 7 spaces,
// while a full 18-character description leaves room for one letter of the typification.
std::vector<CarcacaRelatorio> FonteRelatorioPesagensBanco::carcacas() {
    db::Query q(database_);
    abre(q,
         {QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY X.ORDENACAO, X.\"Espécie\", X.TOTAL DESC) NUMERO_CARCACA, X.*"),
          QStringLiteral("  FROM (SELECT RPAD(SUBSTR(E.DESCRICAO || ' ' || ") + kQualidadeOuClasse +
              QStringLiteral(", 1, 18) || ' ' || CASE WHEN ") + kCondena +
              QStringLiteral(" THEN T.DESCRICAO ELSE '' END, 20) \"Espécie\","),
          QStringLiteral("               C.PESO1 \"Peso\", C.PESO2 \"Peso2\", C.PESO1 + C.PESO2 TOTAL, ") + kOrdenacao +
              QStringLiteral(" ORDENACAO"),
          kJuncoes + QStringLiteral(") X"),
          QStringLiteral(" ORDER BY X.ORDENACAO, X.\"Espécie\", X.TOTAL DESC")},
         lote_);
    std::vector<CarcacaRelatorio> out;
    out.reserve(static_cast<size_t>(q.RecordCount()));
    // The fields are looked up once and read again on each pass, when they give the values of the
    // row the query stands on.
    const db::Field& numeroCarcaca = q.FieldByName(QStringLiteral("NUMERO_CARCACA"));
    const db::Field& especie = q.FieldByName(QStringLiteral("Espécie"));
    const db::Field& peso = q.FieldByName(QStringLiteral("Peso"));
    const db::Field& peso2 = q.FieldByName(QStringLiteral("Peso2"));
    const db::Field& total = q.FieldByName(QStringLiteral("TOTAL"));
    for (q.First(); !q.Eof(); q.Next())
        out.push_back({numeroCarcaca.AsFloat(), especie.AsString(), peso.AsFloat(), peso2.AsFloat(), total.AsFloat()});
    return out;
}

// The inner UNION ALL splits the lot by kCondena; its COALESCEs keep the test from being null, so
// each joined carcass falls in exactly one half. Column names come from the first half. Weights
// are rounded to one decimal per line before being summed, so group and lot totals agree with the
// printed lines: 1000.26 kg over 4 head counts as 1000.3, mean 250.1. The divisors are sums of
// COUNT(*), at least 1 on any row returned.
std::vector<ResumoRelatorio> FonteRelatorioPesagensBanco::resumo() {
    db::Query q(database_);
    abre(q,
         {QStringLiteral("SELECT G.*, COUNT(*) OVER (PARTITION BY G.CONDENADO) TOTAL_LINHA,"),
          QStringLiteral("       SUM(G.PESO) OVER (PARTITION BY G.CONDENADO) PESO_GRUPO,"),
          QStringLiteral("       SUM(G.QUANTIDADE) OVER (PARTITION BY G.CONDENADO) QUANTIDADE_GRUPO,"),
          QStringLiteral("       ROUND(SUM(G.PESO) OVER (PARTITION BY G.CONDENADO)"),
          QStringLiteral("             / SUM(G.QUANTIDADE) OVER (PARTITION BY G.CONDENADO), 1) MEDIA_GRUPO,"),
          QStringLiteral("       SUM(G.PESO) OVER () PESO_TOTAL, SUM(G.QUANTIDADE) OVER () QUANTIDADE_TOTAL,"),
          QStringLiteral("       ROUND(SUM(G.PESO) OVER () / SUM(G.QUANTIDADE) OVER (), 1) MEDIA_TOTAL"),
          QStringLiteral("  FROM (SELECT X.ESPECIE, X.CONDENADO, X.ORDENACAO, X.TIPIFICACAO, SUM(X.GRAXARIA) GRAXARIA,"),
          QStringLiteral("               ROUND(SUM(X.PESO), 1) PESO, COUNT(*) QUANTIDADE,"),
          QStringLiteral("               ROUND(ROUND(SUM(X.PESO), 1) / COUNT(*), 1) MEDIA"),
          QStringLiteral("          FROM (SELECT SUBSTR(E.DESCRICAO || ' ' || ") + kQualidadeOuClasse +
              QStringLiteral(", 1, 18) ESPECIE, 0 CONDENADO, ") + kOrdenacao +
              QStringLiteral(" ORDENACAO, ' ' TIPIFICACAO, 0 GRAXARIA, C.PESO1 + C.PESO2 PESO"),
          kJuncoes + QStringLiteral(" AND NOT ") + kCondena,
          QStringLiteral("                UNION ALL"),
          QStringLiteral("                SELECT SUBSTR(E.DESCRICAO || ' ' || ") + kQualidadeOuClasse +
              QStringLiteral(" || '-' || T.DESCRICAO, 1, 18), 1, ") + kOrdenacao +
              QStringLiteral(", T.DESCRICAO, COALESCE(T.GRAXARIA, 0), C.PESO1 + C.PESO2"),
          kJuncoes + QStringLiteral(" AND ") + kCondena + QStringLiteral(") X"),
          QStringLiteral("         GROUP BY X.ESPECIE, X.CONDENADO, X.ORDENACAO, X.TIPIFICACAO) G"),
          QStringLiteral(" ORDER BY G.CONDENADO, G.ORDENACAO, G.ESPECIE")},
         lote_);
    std::vector<ResumoRelatorio> out;
    for (q.First(); !q.Eof(); q.Next()) {
        ResumoRelatorio r;
        r.especie = texto(q, "ESPECIE");
        r.condenado = numero(q, "CONDENADO") != 0;
        r.quantidade = numero(q, "QUANTIDADE");
        r.peso = numero(q, "PESO");
        r.media = numero(q, "MEDIA");
        // Number of summary lines in this row's own half, not in the whole result: with 3 normal
        // and 2 condemned lines, the first three rows carry 3 and the last two carry 2.
        r.totalLinha = static_cast<int>(numero(q, "TOTAL_LINHA"));
        r.quantidadeGrupo = numero(q, "QUANTIDADE_GRUPO");
        r.pesoGrupo = numero(q, "PESO_GRUPO");
        r.mediaGrupo = numero(q, "MEDIA_GRUPO");
        r.quantidadeTotal = numero(q, "QUANTIDADE_TOTAL");
        r.pesoTotal = numero(q, "PESO_TOTAL");
        r.mediaTotal = numero(q, "MEDIA_TOTAL");
        out.push_back(r);
    }
    return out;
}

FonteRomaneioAbateBanco::FonteRomaneioAbateBanco(db::Database& database, double idLoteAbate)
    : database_(database), lote_(idLoteAbate) {}

// The city is reached through the farm's CEP, and those joins are outer, so an order without a
// farm only loses these texts. The company join is inner: without a company row the lot counts as
// not found.
CabecalhoRomaneioAbate FonteRomaneioAbateBanco::cabecalho() {
    db::Query q(database_);
    abre(q,
         {QStringLiteral("SELECT EM.RAZAO_SOCIAL RAZAO_EMPRESA, L.NUMERO_LOTE LOTE, O.DATA_ABATE, EP.NOME \"Pecuarista\","),
          QStringLiteral("       EA.NOME ASSESSOR, PR.DESCRICAO FAZENDA, CI.DESCRICAO CIDADE, O.ID_ORDEM_COMPRA_GADO CONTRATO"),
          QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
          QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
          QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
          QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
          QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"),
          QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"),
          QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
          QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
          QStringLiteral(" WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE")},
         lote_);
    CabecalhoRomaneioAbate c;
    // Date and user do not depend on the lot row, so they are set before the empty check and are
    // filled even when the lot is not found.
    c.dataImpressa = DataHoraServidor().date();
    c.usuario = UsuarioBanco().trimmed();
    if (q.IsEmpty()) return c;
    c.razaoEmpresa = texto(q, "RAZAO_EMPRESA");
    c.lote = numero(q, "LOTE");
    c.dataAbate = q.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime().date();
    c.pecuarista = texto(q, "Pecuarista");
    c.assessor = texto(q, "ASSESSOR");
    c.fazenda = texto(q, "FAZENDA");
    c.cidade = texto(q, "CIDADE");
    c.contrato = texto(q, "CONTRATO");
    return c;
}

namespace {
// The lot's carcasses with their order's company parameters (a company without
// them yields none) and their slaughter register, if any.
const QString kCarcacasAbate = QStringLiteral(
    "  FROM ORBEX_PEC.CARCACA_PESAGEM C"
    "  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"
    "  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"
    "  JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"
    "  JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"
    "  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"
    "  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
    "  JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
    "  LEFT JOIN ORBEX_PEC.REGISTRO_ABATE RA ON RA.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM"
    " WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE");
}  // namespace

// Each side and the total are discounted and rounded separately, so the sides may not add up to
// the total. Sides of 120.5 and 119.3 at 3% give 116.88 and 115.72, while the total 239.8 gives
// 232.61, or 15.51 after dividing by 15. Sorting uses the raw register sequence, so carcasses
// without one show 0 yet come last, by weighing id.
std::vector<CarcacaAbate> FonteRomaneioAbateBanco::carcacas() {
    db::Query q(database_);
    abre(q,
         {QStringLiteral("SELECT COALESCE(RA.SEQUENCIA_ABATE, 0) SEQUENCIA_ABATE, E.DESCRICAO ESPECIE, C.PESO1, C.PESO2,"),
          QStringLiteral("       C.PESO1 + C.PESO2 PESO_TOTAL,"),
          QStringLiteral("       C.PESO1 - ROUND(C.PESO1 * COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0) / 100, 2) PESO1_DESCONTADO,"),
          QStringLiteral("       C.PESO2 - ROUND(C.PESO2 * COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0) / 100, 2) PESO2_DESCONTADO,"),
          QStringLiteral("       (C.PESO1 + C.PESO2) - ROUND((C.PESO1 + C.PESO2) * COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0) / 100, 2)"),
          QStringLiteral("         PESO_TOTAL_DESCONTADO,"),
          QStringLiteral("       ROUND(((C.PESO1 + C.PESO2) - ROUND((C.PESO1 + C.PESO2) * COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0)"),
          QStringLiteral("         / 100, 2)) / 15, 2) PESO_ARROBA,"),
          QStringLiteral("       T.DESCRICAO CLASSIFICACAO, CL.DESCRICAO FAIXA_PESO"),
          kCarcacasAbate,
          QStringLiteral(" ORDER BY RA.SEQUENCIA_ABATE NULLS LAST, C.ID_CARCACA_PESAGEM")},
         lote_);
    std::vector<CarcacaAbate> out;
    out.reserve(static_cast<size_t>(q.RecordCount()));
    // Values fill the struct by position. Most are doubles, so two swapped entries would still
    // compile.
    for (q.First(); !q.Eof(); q.Next())
        out.push_back({numero(q, "SEQUENCIA_ABATE"), texto(q, "ESPECIE"), numero(q, "PESO1"), numero(q, "PESO2"),
                       numero(q, "PESO_TOTAL"), numero(q, "PESO1_DESCONTADO"), numero(q, "PESO2_DESCONTADO"),
                       numero(q, "PESO_TOTAL_DESCONTADO"), numero(q, "PESO_ARROBA"), texto(q, "CLASSIFICACAO"),
                       texto(q, "FAIXA_PESO")});
    return out;
}

// The discount percentage is part of the grouping, so one rate applies to each line's gross weight
// and the same class at 0% and 3% takes two lines. The loss is rounded once per line, not per
// carcass: 10 head with 2500 kg at 3% lose 75, leaving 2425 net, a mean of 242.5 and 16.17 after
// dividing by 15.
std::vector<ResumoAbate> FonteRomaneioAbateBanco::resumo() {
    db::Query q(database_);
    abre(q,
         {QStringLiteral("SELECT G.*, SUM(G.QTDE_CABECAS) OVER () QTDE_CABECAS_TOTAL, SUM(G.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,"),
          QStringLiteral("       SUM(G.PESO_LIQUIDO) OVER () PESO_LIQUIDO_TOTAL,"),
          QStringLiteral("       ROUND(SUM(G.PESO_LIQUIDO) OVER () / SUM(G.QTDE_CABECAS) OVER (), 2) MEDIA_KG_TOTAL"),
          QStringLiteral("  FROM (SELECT S.*, ROUND(S.PESO_LIQUIDO / S.QTDE_CABECAS, 2) MEDIA_KG,"),
          QStringLiteral("               ROUND(ROUND(S.PESO_LIQUIDO / S.QTDE_CABECAS, 2) / 15, 2) MEDIA_KG_ARROBA"),
          QStringLiteral("          FROM (SELECT B.*, ROUND(B.PESO_BRUTO * B.DESCONTO / 100, 2) QUEBRA_PESO,"),
          QStringLiteral("                       B.PESO_BRUTO - ROUND(B.PESO_BRUTO * B.DESCONTO / 100, 2) PESO_LIQUIDO"),
          QStringLiteral("                  FROM (SELECT E.DESCRICAO ESPECIE, CL.DESCRICAO CLASSIFICACAO, T.DESCRICAO DESTINO,"),
          QStringLiteral("                               COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0) DESCONTO, COUNT(*) QTDE_CABECAS,"),
          QStringLiteral("                               SUM(C.PESO1 + C.PESO2) PESO_BRUTO"),
          kCarcacasAbate,
          QStringLiteral("                         GROUP BY E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO,"),
          QStringLiteral("                                  COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0)) B) S) G"),
          QStringLiteral(" ORDER BY G.ESPECIE, G.CLASSIFICACAO, G.DESTINO, G.DESCONTO")},
         lote_);
    std::vector<ResumoAbate> out;
    // Cleared first, so a lot without rows does not keep the totals of an earlier call.
    totais_ = {};
    for (q.First(); !q.Eof(); q.Next()) {
        // Destination goes before classification here, the reverse of the SELECT.
        out.push_back({texto(q, "ESPECIE"), texto(q, "DESTINO"), texto(q, "CLASSIFICACAO"), numero(q, "QTDE_CABECAS"),
                       numero(q, "PESO_BRUTO"), numero(q, "QUEBRA_PESO"), numero(q, "PESO_LIQUIDO"),
                       numero(q, "MEDIA_KG"), numero(q, "MEDIA_KG_ARROBA")});
        // The window sums repeat on every row, so each pass stores the same values and the last
        // one stands.
        totais_.qtdeCabecas = numero(q, "QTDE_CABECAS_TOTAL");
        totais_.pesoBruto = numero(q, "PESO_BRUTO_TOTAL");
        totais_.pesoLiquido = numero(q, "PESO_LIQUIDO_TOTAL");
        // Equals the sum of the lines' losses, since each net weight is its gross minus its
        // rounded loss.
        totais_.quebraPeso = totais_.pesoBruto - totais_.pesoLiquido;
        totais_.mediaKg = numero(q, "MEDIA_KG_TOTAL");
    }
    // Set even when no row came back, so totais() does not query again for an empty lot.
    resumoLido_ = true;
    return out;
}

// Runs the summary query on first use if resumo() has not been called, dropping its rows. Later
// calls return the stored totals until resumo() is called again and refreshes them.
TotaisAbate FonteRomaneioAbateBanco::totais() {
    if (!resumoLido_) resumo();
    return totais_;
}

}  // namespace weighing

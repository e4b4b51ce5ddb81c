/*
 * Finds the point of sale, the fiscal coupon and the referenced invoice that a manual invoice
 * names. A typed coupon number goes through ProcuraCupomDigitado, which runs the text of
 * SqlPesquisaCupons and, on a single hit, loads the invoice with NotaReferenciadaPorNFe; a typed
 * invoice number goes through NotaReferenciadaDigitada. Both end in leReferencia, so their queries
 * must select the same five columns. The reference search takes its customer from the list under
 * key 0 of ORBEX.CLAUSULA_IN, which PreparaPesquisaNotaReferencia has to fill before that SQL is
 * run.
 */
#include "src/outgoing/NotaAvulsaCupom.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/frame/U_ORBEX.h"

namespace outgoing {

// A const at namespace scope is private to its source file unless an earlier declaration says
// extern. The header's declaration must therefore be seen before this line for other files to link
// to the text.
const QString kPontoVendaNaoCadastrado =
    QStringLiteral("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!");

// The code is matched together with the company and the first row is taken. The result carries
// SEQUENCIAL_PDV, which is the key the coupon search filters on, not the code that was typed.
std::optional<PontoVendaNota> PontoVendaDaNota(db::Database& base, double empresa, double codigoPdv) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ SEQUENCIAL_PDV, NOME_PDV FROM ORBEX_FIN.PDV"),
             QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa AND CODIGO_PDV = :codigo_pdv")};
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("codigo_pdv")).SetAsFloat(codigoPdv);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    PontoVendaNota p;
    p.sequencialPdv = q.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat();
    p.nomePdv = q.FieldByName(QStringLiteral("NOME_PDV")).AsString();
    return p;
}

// An invoice without an NF-e id is answered as unlocked before any query is made.
bool CupomTravadoPelaNFe(db::Database& base, const QVariant& idNotaFiscal) {
    if (idNotaFiscal.isNull() || idNotaFiscal.toString().trimmed().isEmpty())
        return false;
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ SITUACAO FROM ORBEX_NFE.NOTA_FISCAL"),
             QStringLiteral(" WHERE ID_NOTA_FISCAL = :id_nota_fiscal")};
    q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(idNotaFiscal.toDouble());
    q.Open();
    // An id with no NOTA_FISCAL row also leaves the coupon fields open.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A");
}

// The first SELECT lists coupons tied to an outgoing invoice by ID_CUPOM, the second invoices
// whose ID_CUPOM is null, so no invoice comes from both and UNION ALL needs no duplicate removal.
// Columns pair up by position and take their names from the first SELECT, so both lists must
// change together. NVL prefers the document number: a coupon with NUMERO_DOCUMENTO 120 and
// NUMERO_CUPOM 45 is found by 120, not by 45. TRUNC on both sides of the date test keeps a coupon
// issued at any hour of the starting day.
QStringList SqlPesquisaCupons() {
    return {
        QStringLiteral("SELECT /*PRG# 4488*/ * FROM ("),
        QStringLiteral("SELECT NS.ESPECIE \"Espécie\", NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) \"Num. Cupom\","),
        QStringLiteral("       SUBSTR(TO_CHAR(NVL(C.SERIE_NFE, C.SERIE)), 1, 3) \"Série\","),
        QStringLiteral("       C.DATA_EMISSAO \"Data Emissão\", TO_CHAR(C.VALOR_LIQUIDO, 'FM999999999990.00') \"Valor\","),
        QStringLiteral("       NS.ID_NOTA_FISCAL \"Id Nota\""),
        QStringLiteral("  FROM ORBEX_PDV.CUPOM C"),
        QStringLiteral("  JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_CUPOM = C.ID_CUPOM"),
        QStringLiteral("  JOIN ORBEX_PDV.PDV P ON P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"),
        QStringLiteral("  JOIN ORBEX_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE C.SITUACAO = 'A' AND M.CODIGO <> '55'"),
        QStringLiteral("   AND C.SEQUENCIAL_PDV = :sequencial_pdv"),
        QStringLiteral("   AND TRUNC(C.DATA_EMISSAO) >= TRUNC(:data)"),
        QStringLiteral("   AND (:numero = 0 OR NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) = :numero)"),
        QStringLiteral("   AND (:id_nota_fiscal = 0 OR NS.ID_NOTA_FISCAL = :id_nota_fiscal)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT NS.ESPECIE, NS.NOTA_SAIDA, SUBSTR(NS.SERIE, 1, 3), NS.DATA_EMISSAO,"),
        QStringLiteral("       TO_CHAR(NS.VALOR_TOTAL, 'FM999999999990.00'), NS.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE NS.ID_CUPOM IS NULL AND NS.SITUACAO = 'I' AND NF.MODELO_DOCUMENTO = '2D'"),
        QStringLiteral("   AND NS.SEQUENCIAL_PONTO_VENDA = :sequencial_pdv"),
        QStringLiteral("   AND TRUNC(NS.DATA_EMISSAO) >= TRUNC(:data)"),
        QStringLiteral("   AND (:numero = 0 OR NS.NOTA_SAIDA = :numero)"),
        QStringLiteral("   AND (:id_nota_fiscal = 0 OR NS.ID_NOTA_FISCAL = :id_nota_fiscal)"),
        QStringLiteral(") CUPONS ORDER BY \"Num. Cupom\""),
    };
}

namespace {

// Reads the query's current row, so callers rule out an empty result first. The time of day of
// DATA_EMISSAO is dropped.
NotaReferenciada leReferencia(db::Query& q) {
    NotaReferenciada r;
    r.especie = q.FieldByName(QStringLiteral("ESPECIE")).AsString();
    r.serie = q.FieldByName(QStringLiteral("SERIE")).AsString();
    r.numero = q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat();
    r.idNotaFiscal = q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
    r.dataEmissao = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    return r;
}

}  // namespace

// The series test reduces a null, empty or blank :serie to ' ', which switches the filter off. NVL
// on SITUACAO keeps invoices with no situation, since a null compared by NOT IN would drop them.
// The LEFT JOINs keep invoices that have only a customer or only a supplier. The company comes
// from the database session, whereas NotaReferenciadaDigitada receives it as an argument.
QStringList SqlPesquisaNotaReferencia() {
    return {
        QStringLiteral("SELECT /*PRG# 4488*/ NS.ESPECIE \"Espécie\", NS.SERIE \"Série\", NS.NOTA_SAIDA \"Nota Saída\","),
        QStringLiteral("       NS.DATA_SAIDA \"Data Saída\", NS.DATA_EMISSAO \"Data Emissão\", NS.VALOR_TOTAL \"Valor Total\","),
        QStringLiteral("       NS.CODIGO_EMPRESA \"Codigo Empresa\", NS.ID_NOTA_FISCAL \"Id Nota\""),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE NS.CODIGO_EMPRESA = ORBEX.PKG_ORBEX__GET_EMPRESA()"),
        QStringLiteral("   AND NVL(NS.SITUACAO, ' ') NOT IN ('C', 'R')"),
        QStringLiteral("   AND NS.ID_NOTA_FISCAL IS NOT NULL"),
        QStringLiteral("   AND (NVL(NULLIF(TRIM(CAST(:serie AS VARCHAR(3))), ''), ' ') = ' ' OR NS.SERIE = :serie)"),
        QStringLiteral("   AND (C.CGC IN (SELECT CARACTER FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("     OR C.CGC_MATRIZ IN (SELECT CARACTER FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("     OR F.CGC IN (SELECT CARACTER FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0))"),
        QStringLiteral(" ORDER BY NS.SERIE"),
    };
}

void PreparaPesquisaNotaReferencia(db::Database& base, double codigoCliente) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ CGC FROM ORBEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = :codigo_cliente")};
    q.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(codigoCliente);
    q.Open();
    // The clearing must precede the insert: a CNPJ left from an earlier search would bring that
    // customer's invoices into this one.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, q.FieldByName(QStringLiteral("CGC")).AsString());
}

// Number, species, series and company must all match; the first matching row is used.
std::optional<NotaReferenciada> NotaReferenciadaDigitada(db::Database& base, double empresa, double numero,
                                                         const QString& especie, const QString& serie) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO"),
             QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA"),
             QStringLiteral(" WHERE NOTA_SAIDA = :nota_saida AND ESPECIE = :especie AND SERIE = :serie"),
             QStringLiteral("   AND CODIGO_EMPRESA = :codigo_empresa")};
    q.ParamByName(QStringLiteral("nota_saida")).SetAsFloat(numero);
    q.ParamByName(QStringLiteral("especie")).SetAsString(especie);
    q.ParamByName(QStringLiteral("serie")).SetAsString(serie);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return leReferencia(q);
}

// ProcuraCupomDigitado calls this with the "Id Nota" of its single hit, so a coupon yields the
// same fields as an invoice typed by hand.
std::optional<NotaReferenciada> NotaReferenciadaPorNFe(db::Database& base, double idNotaFiscal) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO"),
             QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :id_nota_fiscal")};
    q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(idNotaFiscal);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return leReferencia(q);
}

// The row count alone selects the outcome: one loads the reference, several give a message and ask
// for the search, none gives a message only. In the last two cases referencia stays empty.
CupomDigitado ProcuraCupomDigitado(db::Database& base, const FiltroCupom& filtro) {
    db::Query q(base);
    // :numero, :data, :sequencial_pdv and :id_nota_fiscal occur in both halves of the union but
    // are bound once each, by name. Renaming one in the SQL means renaming it here too.
    q.SQL = SqlPesquisaCupons();
    q.ParamByName(QStringLiteral("numero")).SetAsFloat(filtro.numero);
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(filtro.data.startOfDay());
    q.ParamByName(QStringLiteral("sequencial_pdv")).SetAsFloat(filtro.sequencialPdv);
    q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(filtro.idNotaFiscal);
    q.Open();
    CupomDigitado r;
    // The rows are counted by walking through them, which leaves the cursor past the last one.
    for (q.First(); !q.Eof(); q.Next())
        ++r.encontrados;
    if (r.encontrados == 1) {
        // Returns to the row the count moved past; without this there is no current row from which
        // to read "Id Nota".
        q.First();
        // The lookup can itself return nothing, so encontrados being 1 does not alone promise a
        // filled referencia.
        r.referencia = NotaReferenciadaPorNFe(base, q.FieldByName(QStringLiteral("Id Nota")).AsFloat());
    } else if (r.encontrados > 1) {
        // With three rows the text reads "Foram encontrados 3 Cupons Fiscais com o número
        // informado!".
        r.mensagem = QStringLiteral("Foram encontrados %1 Cupons Fiscais com o número informado!").arg(r.encontrados);
        r.abrePesquisa = true;
    } else {
        // abrePesquisa stays false here: the message sends the user to the search button instead.
        r.mensagem = QStringLiteral(
            "Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!");
    }
    return r;
}

}  // namespace outgoing

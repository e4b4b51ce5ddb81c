/*
 * Emits, lists and prints agronomic prescriptions. EmiteReceituarios leaves the chosen invoices
 * under key 1 of ORBEX.CLAUSULA_IN, where the dialog form of SqlReceituario picks them up; the
 * print form reads emission keys under key 0 instead. Imprime_Receituario then walks the print
 * rows and hands each one to ImprimeReceituarioPagina, which finds its values by the column
 * aliases of that statement. An alias changed in the SQL must therefore change in the page code
 * too.
 */
#include "src/outgoing/Receituario.h"

#include <QRegularExpression>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"

#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"

namespace outgoing {

namespace {

// What the print takes of a field: its text, empty for a null.
QString campo(db::DataSet& d, const char* nome) {
    const db::Field& f = d.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? QString() : f.AsString();
}

// A null stays blank on the form, so it cannot be mistaken for a real zero, which does print.
QString numero(db::DataSet& d, const char* nome, const char* formato) {
    const db::Field& f = d.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? QString() : db::FormatFloat(QString::fromLatin1(formato), f.AsFloat());
}

// Characters in one printed line of a text area; LinhasArea cuts at this width.
constexpr int kLarguraLinha = 125;

}  // namespace

// Builds both statements from one column list, so the dialog shows the same values that are
// printed. P is the invoiced product and U the product named by the prescription. With
// QUANTIDADE_CAIXA 4 and 10 units sold, conversion 'E' gives 10 / 4 = 2.5 and any other gives 40;
// at a dosage of 2.5 those 40 cover an area of 16. A zero divisor turns into null, so the value
// comes out blank instead of failing the query.
QStringList SqlReceituario(bool dialogo) {
    // The quantity bought in the single unit's measure: a product of conversion 'E'
    // holds a fraction of a single unit per box, any other holds QUANTIDADE_CAIXA of them.
    const QString adquirido = QStringLiteral(
        "CASE WHEN P.METODO_CONVERSAO = 'E' THEN I.QUANTIDADE / NULLIF(NVL(P.QUANTIDADE_CAIXA, 1), 0)"
        " ELSE I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1) END");
    QStringList sql = {
        QStringLiteral("SELECT /*PRG# 4492*/ ER.NUMERO_RECEITA \"numero_receita\", ART.NUMERO_ART \"numero_art\","),
        QStringLiteral("       C.RAZAO_SOCIAL \"razao_social_cliente\", 'Nota Fiscal Nr. ' || NS.NOTA_SAIDA \"nota_saida\","),
        QStringLiteral("       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN"),
        QStringLiteral("         NVL(PR.DESCRICAO, '') || ' / ' || NVL(PR.ENDERECO, '') || ' - ' || NVL(PR.CIDADE, '') END \"nome_propriedade\","),
        QStringLiteral("       CU.DESCRICAO \"descricao_cultura\", PG.NOME_COMUM \"diagnostico\", U.DESCRICAO_PRODUTO \"nome_comercial\","),
        QStringLiteral("       ROUND((%1) / NULLIF(R.DOSAGEM, 0), 6) \"area\",").arg(adquirido),
        QStringLiteral("       R.UNIDADE_MEDIDA_AREA \"unidade_medida_area\", UA.DESCRICAO \"descricao_unidade_area\","),
        QStringLiteral("       REPLACE(TO_CHAR(R.DOSAGEM, 'FM999999990.000'), '.', ',') || ' ' || NVL(R.UNIDADE_DOSAGEM, '') || '/' ||"),
        QStringLiteral("         NVL(R.UNIDADE_MEDIDA_AREA, '') \"dosagem_aplicacao\","),
        QStringLiteral("       R.NUMERO_APLICACAO \"numero_aplicacao\", R.FORMULACAO \"formulacao\", FA.DESCRICAO \"modalidade_aplicacao\","),
        QStringLiteral("       %1 \"total_adquirir\", U.CODIGO_UNIDADE_MEDIDA \"medida_adquirir\",").arg(adquirido),
        QStringLiteral("       R.CONCENTRACAO \"concentracao\", R.EPOCA_APLICACAO \"epoca_aplicacao\", R.INTERVALO_SEGURANCA \"intervalo_seguranca\","),
        QStringLiteral("       R.MANEJO \"manejo\", R.RECOMENDACAO \"recomendacao\","),
        QStringLiteral("       AG.NOME \"nome_agronomo\","),
        QStringLiteral("       NVL(AG.ENDERECO, '') || ', ' || NVL(AG.BAIRRO, '') || ' - ' || NVL(AG.CIDADE, '') || '/' || NVL(AG.UF, '') \"endereco_agronomo\","),
        QStringLiteral("       AG.CPF \"cpf_agronomo\", AG.CREA \"crea_agronomo\", AG.VISTO \"visto_agronomo\", NS.DATA_EMISSAO \"data_emissao\""),
    };
    // The extra columns start with a comma because the common list ends without one.
    if (dialogo)
        sql << QStringLiteral("     , LPAD(U.CODIGO_PRODUTO::varchar, 8, '0') || ' - ' || U.DESCRICAO_PRODUTO \"PRODUTO\","
                              " NS.SEQUENCIAL_NOTA_SAIDA \"sequencial_nota_saida\", ER.ID_EMISSAO_RECEITUARIO \"id_emissao_receituario\","
                              " NS.NOTA_SAIDA \"NOTA\"");
    // The inner joins drop an emission that lacks its item, invoice, product, prescription, ART or
    // agronomist. The left joins keep the row when culture, pest, application form, area unit,
    // client or rural property is absent, leaving those columns null.
    sql << QStringLiteral("  FROM ORBEX_AGR.EMISSAO_RECEITUARIO ER")
        << QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.ID_ITEM_SAIDA_PRODUTO = ER.ID_ITEM_SAIDA_PRODUTO")
        << QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  JOIN ORBEX_AGR.RECEITUARIO R ON R.ID_RECEITUARIO = ER.ID_RECEITUARIO")
        << QStringLiteral("  JOIN ORBEX_VEN.PRODUTO U ON U.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  JOIN ORBEX_AGR.AGRONOMO_ART ART ON ART.ID_AGRONOMO_ART = ER.ID_AGRONOMO_ART")
        << QStringLiteral("  JOIN ORBEX_AGR.AGRONOMO AG ON AG.ID_AGRONOMO = ART.ID_AGRONOMO")
        << QStringLiteral("  LEFT JOIN ORBEX_AGR.CULTURA CU ON CU.ID_CULTURA = R.ID_CULTURA")
        << QStringLiteral("  LEFT JOIN ORBEX_AGR.PRAGA PG ON PG.ID_PRAGA = R.ID_PRAGA")
        << QStringLiteral("  LEFT JOIN ORBEX_AGR.FORMA_APLICACAO FA ON FA.ID_FORMA_APLICACAO = R.ID_FORMA_APLICACAO")
        << QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA UA ON UA.CODIGO_UNIDADE_MEDIDA = R.UNIDADE_MEDIDA_AREA")
        << QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE")
        << QStringLiteral("  LEFT JOIN ORBEX_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL");
    // The two keys hold different things, invoice keys under 1 and emission keys under 0, so the
    // lists cannot be swapped.
    if (dialogo)
        sql << QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM ORBEX.CLAUSULA_IN CI WHERE CI.CHAVE = 1)");
    else
        sql << QStringLiteral(" WHERE ER.ID_EMISSAO_RECEITUARIO IN (SELECT CI.NUMERO FROM ORBEX.CLAUSULA_IN CI WHERE CI.CHAVE = 0)");
    sql << QStringLiteral(" ORDER BY NS.NOTA_SAIDA, ER.NUMERO_RECEITA");
    return sql;
}

// Goes from each invoiced product to the product of the same material and unit with
// QUANTIDADE_CAIXA 1, then to that product's item in the order. The code returned is the invoiced
// product's, not the single unit's. DISTINCT keeps a product sold on several items from being
// repeated, giving for example "120,345".
QString ProdutosSemCultura(double sequencialNotaSaida) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ DISTINCT P.CODIGO_PRODUTO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO U ON U.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral("                          AND U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA AND U.QUANTIDADE_CAIXA = 1"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                               AND IP.SEQUENCIAL_PRODUTO = U.SEQUENCIAL_PRODUTO AND IP.ID_CULTURA IS NULL"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next()) codigos << q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    return codigos.join(QLatin1Char(','));
}

// Handles the invoices in the order given, carrying the chosen agronomist from one to the next.
// Null comes back when no agronomist was needed or every question was cancelled, so a null result
// does not mean that key 1 is empty.
QVariant EmiteReceituarios(const std::vector<NotaReceituario>& notas, const std::function<QVariant()>& escolheAgronomo) {
    // Clearing comes before the loop, so even an empty selection leaves no invoices from an
    // earlier run in the list.
    LimpaClausulaIn(1);
    db::Query emitidos(db::Data_Base());
    emitidos.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ COUNT(1) QTDE FROM ORBEX_AGR.EMISSAO_RECEITUARIO ER"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.ID_ITEM_SAIDA_PRODUTO = ER.ID_ITEM_SAIDA_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    };
    db::Query emite(db::Data_Base());
    emite.SQL = {QStringLiteral("CALL ORBEX_AGR.PKG_EMISSAO_RECEITUARIO__IMPRIME_RECEITUARIO(:id_agronomo, :sequencial_nota_saida)")};
    QVariant agronomo;
    for (const NotaReceituario& nota : notas) {
        // The match is on the exact text of the description, including its capital letter.
        if (nota.descricaoSituacao == u"Cancelada" || nota.descricaoSituacao == u"Denegada") continue;
        emitidos.Close();
        emitidos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota.sequencialNotaSaida);
        emitidos.Open();
        // COUNT returns one row even when nothing matches, so the field can be read without
        // testing for the end. A single emission is enough to treat the whole invoice as emitted.
        const bool jaEmitido = emitidos.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
        emitidos.Close();
        if (jaEmitido) {
            // Listed without calling the package, so running the same selection again does not
            // emit it a second time.
            InsereClausulaIn(1, nota.sequencialNotaSaida);
            continue;
        }
        // With three invoices to emit, cancelling at the first and choosing at the second leaves
        // the first out and uses that choice for the other two. An empty function counts as a
        // cancel, since calling it would throw.
        if (agronomo.isNull()) agronomo = escolheAgronomo ? escolheAgronomo() : QVariant();
        if (agronomo.isNull()) continue;
        InsereClausulaIn(1, nota.sequencialNotaSaida);
        emite.ParamByName(QStringLiteral("id_agronomo")).SetValue(agronomo);
        emite.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(nota.sequencialNotaSaida);
        emite.ExecSQL();
    }
    return agronomo;
}

// EXISTS instead of a join lists an agronomist with several open ARTs only once. A null ENCERRADO
// counts as open. The search ignores case, and any wildcards must come in the WordSearch value.
QStringList SqlAgronomos() {
    return {
        QStringLiteral("SELECT /*PRG# 4492*/ A.NOME \"Nome\", A.ID_AGRONOMO \"Código\", A.CPF \"CPF\""),
        QStringLiteral("  FROM ORBEX_AGR.AGRONOMO A"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ORBEX_AGR.AGRONOMO_ART R WHERE R.ID_AGRONOMO = A.ID_AGRONOMO AND NVL(R.ENCERRADO, 0) = 0)"),
        QStringLiteral("   AND UPPER(A.NOME) LIKE UPPER(:WordSearch)"),
        QStringLiteral(" ORDER BY A.NOME"),
    };
}

QStringList LinhasArea(const QString& texto, int linhas) {
    QStringList impressas;
    // Splitting an empty text would give one empty line, so it is answered here with no lines at
    // all.
    if (texto.isEmpty()) return impressas;
    // The pair \r\n comes first in the pattern; otherwise each such break would produce an extra
    // blank line. Blank lines within the text are kept and use up room in the area.
    for (const QString& linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (impressas.size() >= linhas) break;
        // Accents go first, so the width is measured on the text that is really printed.
        const QString limpa = RemoveAcentos(linha);
        // A line of 300 characters prints 1 to 125 and then 126 to 250; the last 50 are dropped.
        // The continuation needs a free row of its own, so on the area's last row only the first
        // part prints.
        if (limpa.size() > kLarguraLinha) {
            impressas << limpa.left(kLarguraLinha);
            if (impressas.size() < linhas) impressas << limpa.mid(kLarguraLinha, kLarguraLinha);
        } else {
            impressas << limpa;
        }
    }
    return impressas;
}

// The first two numbers of each call are the row and column on the pre-printed form, so moving one
// takes the value out of its box. The row is only read, never advanced, and starting a new page is
// left to the caller.
void ImprimeReceituarioPagina(report::TRDprint& rd, db::DataSet& r) {
    rd.Imp(5, 49, AlinhaDireita(numero(r, "numero_receita", "0"), 8));
    rd.Imp(5, 70, AlinhaDireita(numero(r, "numero_art", "0"), 12));
    rd.Imp(8, 5, campo(r, "razao_social_cliente"));
    rd.Imp(10, 60, campo(r, "nota_saida"));
    rd.Imp(11, 5, campo(r, "nome_propriedade"));
    rd.Imp(14, 5, campo(r, "descricao_cultura"));
    rd.Imp(14, 30, campo(r, "diagnostico"));
    rd.ImpF(18, 5, campo(r, "nome_comercial"), report::comp20);
    // The format shows at least two decimals and at most six, matching the six that the statement
    // rounds to.
    rd.ImpF(18, 30, AlinhaDireita(numero(r, "area", ",0.00####"), 12), report::comp20);
    rd.ImpF(18, 40, campo(r, "descricao_unidade_area"), report::comp20);
    // The dosage arrives from the statement as finished text, such as "1,500 L/ha", so it takes no
    // number format here.
    rd.Imp(18, 50, campo(r, "dosagem_aplicacao"));
    rd.Imp(18, 78, AlinhaDireita(campo(r, "numero_aplicacao"), 3));
    rd.ImpF(21, 5, campo(r, "formulacao"), report::comp20);
    rd.Imp(21, 30, campo(r, "modalidade_aplicacao"));
    rd.Imp(21, 71, numero(r, "total_adquirir", ",0.0000"));
    rd.Imp(21, 90, campo(r, "medida_adquirir"));
    rd.ImpF(24, 5, campo(r, "concentracao"), report::comp20);
    rd.Imp(24, 30, campo(r, "epoca_aplicacao"));
    rd.Imp(24, 71, campo(r, "intervalo_seguranca"));
    // The two text areas of the form: what runs past them would print over the next one.
    int linha = 26;
    // Eleven lines from row 26 end at row 36, just before the next area starts at 37.
    for (const QString& texto : LinhasArea(campo(r, "manejo"), 11)) rd.ImpF(linha++, 5, texto, report::comp20);
    linha = 37;
    // Thirteen lines from row 37 end at row 49, clear of the agronomist's name on row 52. Raising
    // either limit means checking the rows below it.
    for (const QString& texto : LinhasArea(campo(r, "recomendacao"), 13)) rd.ImpF(linha++, 5, texto, report::comp20);
    rd.Imp(52, 26, campo(r, "nome_agronomo"));
    rd.Imp(54, 12, campo(r, "endereco_agronomo"));
    const db::Field& emissao = r.FieldByName(QStringLiteral("data_emissao"));
    rd.Imp(56, 7, emissao.IsNull() ? QString() : db::FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissao.AsDateTime()));
    rd.Imp(56, 32, campo(r, "cpf_agronomo"));
    rd.Imp(56, 60, campo(r, "crea_agronomo"));
    rd.Imp(56, 82, campo(r, "visto_agronomo"));
}

// Runs the whole print job: page settings, setup, then one page per row. The caller supplies the
// statement in Q_Receituario and must have filled key 0 beforehand.
void Imprime_Receituario(report::TRDprint& RDReceituario, db::Query& Q_Receituario) {
    RDReceituario.TamanhoQteLinhas = 66;
    RDReceituario.TamanhoQteColunas = 166;
    RDReceituario.FonteTamanhoPadrao = report::S17cpp;
    RDReceituario.TituloRelatorio = QStringLiteral("Receituario");
    RDReceituario.Abrir();
    // Abort raises the silent exception, so nothing below runs after a cancel and the dataset has
    // not yet been touched.
    if (!RDReceituario.Setup()) {
        RDReceituario.Abandonar();
        db::Abort();
    }
    // Closing first forces the statement to run again, so rows loaded before the current selection
    // are not printed.
    Q_Receituario.Close();
    Q_Receituario.Open();
    for (Q_Receituario.First(); !Q_Receituario.Eof(); Q_Receituario.Next()) {
        // The break comes before every row but the first, so three rows make two breaks and no
        // blank page follows the last one.
        if (Q_Receituario.RecNo() > 1) RDReceituario.Novapagina();
        ImprimeReceituarioPagina(RDReceituario, Q_Receituario);
    }
    Q_Receituario.Close();
    RDReceituario.Fechar();
}

}  // namespace outgoing

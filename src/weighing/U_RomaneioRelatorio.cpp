/*
 * Builds the two graphical slaughter slips, layouts H and M, as band reports fed by SQL on one
 * lot. Each constructor sets the query texts, hooks AfterOpen of the main carcass query and lays
 * out the bands once; Abre then reopens the queries for a lot and tells whether there is anything
 * to show. Opening the main query pulls the lot-wide summary queries along, so they follow the
 * same lot. Layout M also has tables by species, which are reopened during printing for the
 * species at hand. Most totals are computed in the SQL as window sums repeated on each row, so the
 * footers mainly just read fields. Field, item and parameter names are plain strings that tie
 * queries, bands and hooks together, so a rename has to be made in each place.
 */
#include "src/weighing/U_RomaneioRelatorio.h"

#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "src/frame/U_ORBEX.h"

namespace weighing {

namespace {

const QString kLegenda = QStringLiteral("ORBEX - Sistemas Corporativos (RB)");
// Layout M's column tables keep the addresses of this mask and the next one, so both must be
// objects that live as long as the program, not temporaries.
const QString kPeso = QStringLiteral("##,###,##0.00");
const QString kArroba = QStringLiteral("##,###,##0.000");

// The farmer of a lot's printouts: the lot's receipts' owners, else the order's, each
// standing in for the agent when the order has no owner; else the order's owner.
// Needs L (lot), O (order), EP (owner) and EA (agent).
const QString kPecuarista = QStringLiteral(
    "COALESCE("
    "NULLIF(COALESCE(SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 1, 100),"
    " CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN EA.NOME END), ''),"
    "NULLIF(COALESCE(SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 1, 100),"
    " CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN EA.NOME END), ''),"
    "EP.NOME)");

// The carcasses of a lot with their order, farm and parties (W, L, O, E, C, Q, T, PR, CI, EP, EA).
const QString kJuncoesPesagem = QStringLiteral(
    "  FROM ORBEX_PEC.CARCACA_PESAGEM W"
    "  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = W.ID_LOTE_ABATE"
    "  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
    "  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = W.ID_ESPECIE_GADO"
    "  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = W.ID_CLASSIFICACAO_PESAGEM"
    "  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = W.ID_QUALIDADE_CARCACA"
    "  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = W.ID_TIPIFICACAO_GADO"
    "  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"
    "  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"
    "  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"
    "  LEFT JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"
    "  LEFT JOIN ORBEX_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR");

// The species order of the Spanish-speaking plants' summaries.
const QString kOrdemEspecie = QStringLiteral(
    "CASE UPPER(E.DESCRICAO) WHEN 'NOVILLOS' THEN 1 WHEN 'TOROS' THEN 2 WHEN 'VAQUILLAS' THEN 3"
    " WHEN 'VACAS' THEN 4 ELSE 5 END");

// Halves of the lot's carcasses in the range (each 0.5 head, the second under its own
// band-B typification and quality when set) and its sanitary slaughters (one head
// each) for the species :id_especie_gado.
const QString kMetadesESanitario = QStringLiteral(
    "SELECT W.ID_TIPIFICACAO_GADO TIP, W.ID_QUALIDADE_CARCACA QUA, W.PESO1 PESO, 0.5 QTD"
    "  FROM ORBEX_PEC.CARCACA_PESAGEM W"
    " WHERE W.ID_LOTE_ABATE = :id_lote_abate AND W.ID_ESPECIE_GADO = :id_especie_gado"
    "   AND W.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca AND :ultima_cabeca"
    " UNION ALL "
    "SELECT COALESCE(W.ID_TIPIFICACAO_GADO_B, W.ID_TIPIFICACAO_GADO), COALESCE(W.ID_QUALIDADE_CARCACA_B, W.ID_QUALIDADE_CARCACA),"
    "       W.PESO2, 0.5"
    "  FROM ORBEX_PEC.CARCACA_PESAGEM W"
    " WHERE W.ID_LOTE_ABATE = :id_lote_abate AND W.ID_ESPECIE_GADO = :id_especie_gado"
    "   AND W.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca AND :ultima_cabeca"
    " UNION ALL "
    "SELECT A.ID_TIPIFICACAO_GADO, A.ID_QUALIDADE_CARCACA, A.PESO_MEDIO, 1"
    "  FROM ORBEX_PEC.ABATE_SANITARIO A"
    " WHERE A.ID_LOTE_ABATE = :id_lote_abate AND A.ID_ESPECIE_GADO = :id_especie_gado");

// The lot's price rows of its order's weight kind (P with L, O and C).
const QString kPrecosDoPeso = QStringLiteral(
    "  FROM ORBEX_PEC.LOTE_ABATE_PRECO P"
    "  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE"
    "  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
    "  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"
    " WHERE P.ID_LOTE_ABATE = :id_lote_abate"
    "   AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END");

// Closes the query, binds the given parameters by name and opens it again, so that a second lot or
// species replaces the first one's rows. A parameter is given once even when the SQL names it
// several times, as kMetadesESanitario does with :id_lote_abate. The names are read as Latin-1, so
// they stay plain ASCII.
void reabre(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.Close();
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
}

// The caller's logo source has priority; it is tested before the call because it may be unset, and
// then the company logo is taken.
QImage logotipoDe(const RodapeRomaneio& rodape) { return rodape.logotipo ? rodape.logotipo() : LogotipoEmpresa(); }

// Label and value pairs of a header block, one line each.
struct Linha {
    // Read as UTF-8, because labels such as "Endereço:" carry accents.
    const char* rotulo;
    // The alias in the SELECT that feeds the band, also read as UTF-8.
    const char* campo;
    // An empty string prints the value without a mask. It is read as Latin-1, so a mask has to
    // stay within that character set.
    const char* formato;
};

// Stacks one label and one field per entry, moving down by `altura` each time. Since `y` is a
// copy, the caller's position does not move: a block at 18 with five lines of height 4 puts them
// at 18, 22, 26, 30 and 34 and ends at 38. The caller has to leave that room in the band. `dados`
// may be null; layout M's footers pass it so.
void blocoCabecalho(report::Band& band, db::DataSet* dados, double x, double y, double larguraRotulo,
                    double larguraValor, double altura, std::initializer_list<Linha> linhas, bool rotuloItalico,
                    bool rotuloNegrito, double fonte) {
    for (const Linha& l : linhas) {
        report::Item& rotulo = band.addLabel(QString::fromUtf8(l.rotulo), QRectF(x, y, larguraRotulo, altura)).size(fonte);
        rotulo.italic(rotuloItalico).bold(rotuloNegrito);
        band.addField(QString::fromUtf8(l.campo), QRectF(x + larguraRotulo, y, larguraValor, altura),
                      QString::fromLatin1(l.formato))
            .size(fonte)
            .from(dados);
        y += altura;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Layout H

TRomaneioLayoutH::TRomaneioLayoutH(db::Database& database, RodapeRomaneio rodape)
    : Q_RomaneioAbate(database), Q_ResumoRomaneioAbate(database), Q_ResumoRomaneioAbate2(database),
      rodape_(std::move(rodape)) {
    // One row per carcass of the lot. The lot totals come as window sums with an empty OVER (), so
    // they stand on each row and the footer needs no accumulation. The two halves get running
    // labels from the carcass number n, 2n-1 and 2n: the third carcass shows 0005 and 0006. The
    // numbering and the final ORDER BY use the same two columns; if only one of them changes, the
    // labels no longer run in print order. A class limit above 999.98 is turned into 0 here and
    // becomes a dash in the detail line.
    Q_RomaneioAbate.SQL = {
        QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY W.ID_CARCACA_PESAGEM, W.CARCACA1) NUMERO_CARCACA,"),
        QStringLiteral("       CASE O.CODIGO_EMPRESA WHEN 50 THEN 'CENTRAL' WHEN 54 THEN 'PLANTA 4' WHEN 55 THEN 'PLANTA 5'"),
        QStringLiteral("            WHEN 56 THEN 'PLANTA 35' ELSE '' END ESTABELECIMENTO,"),
        QStringLiteral("       ") + kPecuarista + QStringLiteral(" PECUARISTA,"),
        QStringLiteral("       PR.DESCRICAO PROPRIEDADE, PR.ENDERECO, CI.DESCRICAO CIDADE, L.DATA DATA_ABATE,"),
        QStringLiteral("       O.ID_ORDEM_COMPRA_GADO, IX.DESCRICAO MOEDA, ORBEX_PEC.PKG_LOTE_ABATE__CURRAIS(L.ID_LOTE_ABATE) CURRAL,"),
        QStringLiteral("       L.NUMERO_LOTE, E.DESCRICAO DESCRICAO_ESPECIE, T.DESCRICAO \"TIPIFICAÇÃO\","),
        QStringLiteral("       W.PESO1 PESO, W.PESO2, COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0) TOTAL,"),
        QStringLiteral("       C.PESO_INICIAL, CASE WHEN C.PESO_FINAL > 999.98 THEN 0 ELSE C.PESO_FINAL END PESO_FINAL,"),
        QStringLiteral("       LPAD((2 * ROW_NUMBER() OVER (ORDER BY W.ID_CARCACA_PESAGEM, W.CARCACA1) - 1)::text, 4, '0') SEQBANDA1,"),
        QStringLiteral("       LPAD((2 * ROW_NUMBER() OVER (ORDER BY W.ID_CARCACA_PESAGEM, W.CARCACA1))::text, 4, '0') SEQBANDA2,"),
        QStringLiteral("       SUM(W.PESO1) OVER () PESO_TOTAL1, SUM(W.PESO2) OVER () PESO_TOTAL2,"),
        QStringLiteral("       SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) OVER () TOTAL_GERAL,"),
        QStringLiteral("       COUNT(*) OVER () QUANTIDADE_CABECA"),
        kJuncoesPesagem,
        // An order without a currency index has no romaneio.
        QStringLiteral("  JOIN ORBEX_FIN.INDICE IX ON IX.CODIGO_INDICE = O.CODIGO_INDICE"),
        QStringLiteral(" WHERE W.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" ORDER BY W.ID_CARCACA_PESAGEM, W.CARCACA1"),
    };
    // With band declassification every carcass is two halves of 0.5 head: band A
    // weighs PESO1 under the carcass's typification and quality, band B PESO2 under its
    // own, so that the species add up to the lot's weight.
    const QString pecas = QStringLiteral(
        "SELECT W.ID_CARCACA_PESAGEM, W.ID_ESPECIE_GADO ESP, W.ID_CLASSIFICACAO_PESAGEM CLA,"
        "       W.ID_TIPIFICACAO_GADO TIP, W.ID_QUALIDADE_CARCACA QUA,"
        "       CASE WHEN PA.UTILIZA_DESCLASSIFICACAO_BANDA = 1 THEN COALESCE(W.PESO1, 0)"
        "            ELSE COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0) END PESO,"
        "       CASE WHEN PA.UTILIZA_DESCLASSIFICACAO_BANDA = 1 THEN 0.5 ELSE 1 END QTD"
        "  FROM ORBEX_PEC.CARCACA_PESAGEM W"
        "  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = W.ID_LOTE_ABATE"
        "  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
        "  LEFT JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
        " WHERE W.ID_LOTE_ABATE = :id_lote_abate"
        " UNION ALL "
        "SELECT W.ID_CARCACA_PESAGEM, W.ID_ESPECIE_GADO, W.ID_CLASSIFICACAO_PESAGEM,"
        "       COALESCE(W.ID_TIPIFICACAO_GADO_B, W.ID_TIPIFICACAO_GADO), COALESCE(W.ID_QUALIDADE_CARCACA_B, W.ID_QUALIDADE_CARCACA),"
        "       COALESCE(W.PESO2, 0), 0.5"
        "  FROM ORBEX_PEC.CARCACA_PESAGEM W"
        "  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = W.ID_LOTE_ABATE"
        "  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
        "  JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
        " WHERE W.ID_LOTE_ABATE = :id_lote_abate AND PA.UTILIZA_DESCLASSIFICACAO_BANDA = 1");
    // Groups the pieces by species, class, typification and quality, then sums those groups again
    // with SUM(SUM(...)) OVER for the species. Two groups of one species with 3 heads of 750 kg
    // and 1 head of 230 kg give a species line of 4 heads, 980 kg and an average of 245.00. The
    // divisions need no zero guard, because a group has at least one piece and a piece counts 0.5
    // or 1. T.SIGLA and C.PESO_INICIAL are in the GROUP BY only because the ORDER BY uses them.
    Q_ResumoRomaneioAbate.SQL = {
        QStringLiteral("SELECT E.DESCRICAO DESCRICAO_ESPECIE, C.DESCRICAO CLASSIFICACAO, T.DESCRICAO TIPIFICACAO,"),
        QStringLiteral("       Q.DESCRICAO QUALIDADE, SUM(X.QTD) QUANTIDADE, SUM(X.PESO) PESO,"),
        QStringLiteral("       ROUND(SUM(X.PESO) / SUM(X.QTD), 2) MEDIA,"),
        QStringLiteral("       SUM(SUM(X.QTD)) OVER (PARTITION BY E.ID_ESPECIE_GADO) QUANTIDADE_ESPECIE,"),
        QStringLiteral("       SUM(SUM(X.PESO)) OVER (PARTITION BY E.ID_ESPECIE_GADO) PESO_ESPECIE,"),
        QStringLiteral("       ROUND(SUM(SUM(X.PESO)) OVER (PARTITION BY E.ID_ESPECIE_GADO)"),
        QStringLiteral("             / SUM(SUM(X.QTD)) OVER (PARTITION BY E.ID_ESPECIE_GADO), 2) MEDIA_ESPECIE,"),
        QStringLiteral("       SUM(SUM(X.QTD)) OVER () QUANTIDADE_TOTAL, SUM(SUM(X.PESO)) OVER () PESO_TOTAL,"),
        QStringLiteral("       ROUND(SUM(SUM(X.PESO)) OVER () / SUM(SUM(X.QTD)) OVER (), 2) MEDIA_TOTAL"),
        QStringLiteral("  FROM (") + pecas + QStringLiteral(") X"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = X.ESP"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = X.CLA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = X.TIP"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = X.QUA"),
        QStringLiteral(" GROUP BY E.ID_ESPECIE_GADO, E.DESCRICAO, C.DESCRICAO, C.PESO_INICIAL, T.DESCRICAO, T.SIGLA, Q.DESCRICAO"),
        // The species' own description keeps each species together among the "others".
        QStringLiteral(" ORDER BY ") + kOrdemEspecie +
            QStringLiteral(", E.DESCRICAO, E.ID_ESPECIE_GADO, T.SIGLA, C.PESO_INICIAL DESC, Q.DESCRICAO"),
    };
    // Counts whole carcasses by species, both halves together, whatever the company's band setting
    // is. A missing half weighs 0 through COALESCE; without it one null PESO2 would drop PESO1
    // from the sum too.
    Q_ResumoRomaneioAbate2.SQL = {
        QStringLiteral("SELECT E.DESCRICAO DESCRICAO_ESPECIE, COUNT(*) QUANTIDADE,"),
        QStringLiteral("       SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) PESO,"),
        QStringLiteral("       ROUND(SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) / COUNT(*), 2) MEDIA,"),
        QStringLiteral("       SUM(COUNT(*)) OVER () QUANTIDADE_TOTAL,"),
        QStringLiteral("       SUM(SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0))) OVER () PESO_TOTAL,"),
        QStringLiteral("       ROUND(SUM(SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0))) OVER () / SUM(COUNT(*)) OVER (), 2) MEDIA_TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM W"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = W.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE W.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" GROUP BY E.ID_ESPECIE_GADO, E.DESCRICAO"),
        QStringLiteral(" ORDER BY ") + kOrdemEspecie + QStringLiteral(", E.DESCRICAO, E.ID_ESPECIE_GADO"),
    };
    // The hook captures `this`, and the report built next keeps pointers to the member queries.
    // The object therefore has to stay at the same address for as long as its queries are opened
    // or its report is shown.
    Q_RomaneioAbate.AfterOpen = [this](db::DataSet&) { Q_RomaneioAbateAfterOpen(); };
    // The bands are built once, here; Abre only changes the data behind them. Running it again
    // would add the same bands and items a second time.
    MontaRelatorio();
}

// Opens the carcass query for the lot, and through its AfterOpen hook both summaries, before the
// emptiness check. False means that there is nothing to print: the lot has no weighed carcass, or
// one of the inner joins, such as the currency index, found no row.
bool TRomaneioLayoutH::Abre(double idLoteAbate) {
    reabre(Q_RomaneioAbate, {{"id_lote_abate", idLoteAbate}});
    return !Q_RomaneioAbate.IsEmpty();
}

void TRomaneioLayoutH::Q_RomaneioAbateAfterOpen() {
    // The lot is taken from the parameter and not from a row, so the summaries get the right lot
    // even when the carcass query came back empty.
    const QVariant lote = Q_RomaneioAbate.ParamByName(QStringLiteral("id_lote_abate")).Value();
    reabre(Q_ResumoRomaneioAbate, {{"id_lote_abate", lote}});
    reabre(Q_ResumoRomaneioAbate2, {{"id_lote_abate", lote}});
}

// Lays out the report of layout H: a page header with the lot's data and the column titles, the
// carcass lines, a summary by species and class, a table by species, and the page footer. It runs
// before any query is open, so it may name fields but must not read them.
void TRomaneioLayoutH::MontaRelatorio() {
    report::ReportLayout& r = rbRelatorioRomaneioAbate;
    r.title = QStringLiteral("Romaneio de Abate");
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // Read only after the page size and margins are set, since it depends on both. A4 is 210 wide,
    // and margins of 6.35 on each side leave 197.3, while the carcass columns end at 179 + 18 =
    // 197. A wider column needs space taken from another one.
    const double largura = r.printableWidth();
    db::DataSet* carcacas = &Q_RomaneioAbate;

    // Columns of the carcass lines: title, field, x, width.
    struct Coluna {
        // Titles and field names are UTF-8, because both may carry accents: the alias TIPIFICAÇÃO
        // does.
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // The same table places the titles in the page header and the values in the detail line, which
    // keeps them aligned. The footer totals repeat the positions 78, 118 and 140 by hand, so
    // moving a weight column means moving its total as well.
    const Coluna colunas[] = {{"Categoria", "DESCRICAO_ESPECIE", 0, 34},  {"CG", "TIPIFICAÇÃO", 34, 26},
                              {"Banda Um", "SEQBANDA1", 60, 18},          {"Kilos", "PESO", 78, 22},
                              {"Banda Dois", "SEQBANDA2", 100, 18},       {"Kilos", "PESO2", 118, 22},
                              {"Total", "TOTAL", 140, 22},                {"Desde", "PESO_INICIAL", 162, 17},
                              {"Até", "PESO_FINAL", 179, 18}};

    report::Band& cab = r.pageHeader;
    cab.height = 54;
    // An empty picture that only reserves the place. The band's beforePrint hook finds it by this
    // name and fills it.
    cab.addImage(QImage(), QRectF(0, 0, 40, 15)).named(QStringLiteral("Logotipo"));
    cab.addLabel(QStringLiteral("Romaneio de Abate"), QRectF(largura - 90, 0, 90, 9)).bold().size(16).alignRight();
    cab.addLine(QLineF(0, 17, largura, 17));
    blocoCabecalho(cab, carcacas, 0, 18, 22, 90, 4,
                   {{"Pecuarista:", "PECUARISTA", ""},
                    {"Propriedade:", "PROPRIEDADE", ""},
                    {"Endereço:", "ENDERECO", ""},
                    {"Cidade:", "CIDADE", ""},
                    {"Quantidade:", "QUANTIDADE_CABECA", ""}},
                   true, false, 8);
    // Six lines of height 4 from 18 end at 42, just above the rule at 43. One more line in this
    // block would cross the rule and run into the column titles at 45, so rule, titles and band
    // height would have to move too.
    blocoCabecalho(cab, carcacas, 120, 18, 27, 50, 4,
                   {{"Lote:", "NUMERO_LOTE", ""},
                    {"Curral:", "CURRAL", ""},
                    {"OC:", "ID_ORDEM_COMPRA_GADO", "0"},
                    {"Moeda:", "MOEDA", ""},
                    {"Data de Abate:", "DATA_ABATE", "dd/mm/yyyy"},
                    {"Estabelecimento:", "ESTABELECIMENTO", ""}},
                   true, false, 8);
    cab.addLine(QLineF(0, 43, largura, 43));
    for (const Coluna& c : colunas)
        cab.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 45, c.largura, 5)).bold().size(8).alignCenter();
    cab.addLine(QLineF(0, 52, largura, 52));
    // The logo is fetched when the header prints and not while the layout is built, so building
    // the report needs no picture.
    cab.beforePrint = [this](report::Band::Event& e) { e.item(QStringLiteral("Logotipo")).image = logotipoDe(rodape_); };

    report::Section& linhas = r.addSection(carcacas, QStringLiteral("Carcacas"));
    linhas.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        const QString campo = QString::fromUtf8(c.campo);
        const QRectF area(c.x, 0, c.largura, 4.5);
        // The order of these tests matters. PESO_FINAL and PESO_INICIAL also begin with PESO, so
        // they have to be caught before the startsWith test below, which would give them the
        // weight mask and lose the dash of the open-ended class.
        if (campo == QLatin1String("PESO_FINAL")) {
            // An open-ended class (up to 999.98 kg and more) has no upper weight.
            linhas.detail
                .addCalc(QStringLiteral("PesoFinal"), area,
                         [](const report::PrintContext& ctx) -> QVariant {
                             // The query sends 0 for a limit above 999.98, so a class from 260 to
                             // 999.99 shows a dash here, while a limit of 240 shows 240 with two
                             // decimals. Zero is thus reserved as the mark for no limit.
                             const double ate = ctx.dataSet->FieldByName(QStringLiteral("PESO_FINAL")).AsFloat();
                             return ate == 0 ? QStringLiteral("-") : db::FormatFloat(QStringLiteral("#0.00"), ate);
                         })
                .size(8)
                .alignRight();
        } else if (campo == QLatin1String("PESO_INICIAL")) {
            linhas.detail.addField(campo, area, QStringLiteral("#0.00")).size(8).alignRight();
        } else if (campo.startsWith(QLatin1String("PESO")) || campo == QLatin1String("TOTAL")) {
            // By this point only PESO, PESO2 and TOTAL are left for this branch; they share the
            // weight mask and line up on the right.
            linhas.detail.addField(campo, area, kPeso).size(8).alignRight();
        } else {
            linhas.detail.addField(campo, area).size(8).alignCenter();
        }
    }
    linhas.footer.height = 8;
    linhas.footer.addLine(QLineF(0, 0.5, largura, 0.5));
    linhas.footer.addLabel(QStringLiteral("TOTAL"), QRectF(0, 1.5, 40, 5)).bold().size(8);
    // PESO_TOTAL1, PESO_TOTAL2 and TOTAL_GERAL are window sums over the lot and equal on each row,
    // so the row on which the footer reads them makes no difference. TOTAL_GERAL is the sum of the
    // other two, with a missing half counted as 0.
    linhas.footer.addField(QStringLiteral("PESO_TOTAL1"), QRectF(78, 1.5, 22, 5), kPeso).bold().size(8).alignRight();
    linhas.footer.addField(QStringLiteral("PESO_TOTAL2"), QRectF(118, 1.5, 22, 5), kPeso).bold().size(8).alignRight();
    linhas.footer.addField(QStringLiteral("TOTAL_GERAL"), QRectF(140, 1.5, 22, 5), kPeso).bold().size(8).alignRight();
    linhas.footer.addLine(QLineF(0, 7, largura, 7));

    // The second section runs on its own query, opened by the carcass query's hook. Its rows
    // therefore belong to the lot just opened, with no parameter set from here.
    report::Section& resumo = r.addSection(&Q_ResumoRomaneioAbate, QStringLiteral("Resumo"));
    resumo.header.height = 13;
    resumo.header.addLabel(QStringLiteral("Total Geral"), QRectF(0, 2, 60, 5)).bold().size(9);
    // Titles, positions, widths and, further down, the field names are parallel arrays read with
    // one index. A new column needs an entry in each of them at the same place and a higher loop
    // bound.
    const char* titulos[] = {"Espécie", "CG", "Classificação Kg", "Quantidade", "Peso", "Média"};
    const double xs[] = {0, 34, 64, 124, 146, 170};
    const double ls[] = {34, 30, 60, 22, 24, 24};
    for (int i = 0; i < 6; ++i) {
        report::Item& t = resumo.header.addLabel(QString::fromUtf8(titulos[i]), QRectF(xs[i], 8, ls[i], 5)).bold().size(8);
        // The first three columns are texts and stay on the left; the numbers from index 3 on line
        // up on the right, as do their values in the loop below.
        if (i >= 3) t.alignRight();
    }
    resumo.detail.height = 4.5;
    const char* camposResumo[] = {"DESCRICAO_ESPECIE", "TIPIFICACAO", "CLASSIFICACAO", "QUANTIDADE", "PESO", "MEDIA"};
    for (int i = 0; i < 6; ++i) {
        // The quantity keeps one decimal because it may consist of halves: with band
        // declassification, a carcass whose two halves have different typifications counts 0.5 in
        // each of two lines, and three halves in one line show as 1.5.
        const QString formato = i == 3 ? QStringLiteral("#,0.0") : i > 3 ? QStringLiteral("#,0.00") : QString();
        report::Item& f = resumo.detail.addField(QString::fromLatin1(camposResumo[i]), QRectF(xs[i], 0, ls[i], 4.5), formato).size(8);
        if (i >= 3) f.alignRight();
    }
    // The group ends when the species description changes from one row to the next, so it relies
    // on the query's ORDER BY, which keeps the rows of a species next to each other.
    report::Group& porEspecie = resumo.addGroup(QStringLiteral("EspecieResumo"), {QStringLiteral("DESCRICAO_ESPECIE")});
    porEspecie.footer.height = 7;
    porEspecie.footer.addLine(QLineF(124, 0.5, largura, 0.5));
    // The species figures come ready from the query. The average is the species' weight divided by
    // its quantity and not a mean of the line averages, which would give a line of one head the
    // same influence as a line of ten.
    porEspecie.footer.addField(QStringLiteral("QUANTIDADE_ESPECIE"), QRectF(124, 1, 22, 5), QStringLiteral("#,0.0")).bold().size(8).alignRight();
    porEspecie.footer.addField(QStringLiteral("PESO_ESPECIE"), QRectF(146, 1, 24, 5), QStringLiteral("#,0.00")).bold().size(8).alignRight();
    porEspecie.footer.addField(QStringLiteral("MEDIA_ESPECIE"), QRectF(170, 1, 24, 5), QStringLiteral("#,0.00")).bold().size(8).alignRight();

    // The third section counts whole carcasses, so its quantities are integers and are printed
    // without a mask, unlike the halves in the summary above.
    report::Section& especies = r.addSection(&Q_ResumoRomaneioAbate2, QStringLiteral("Especies"));
    especies.header.height = 8;
    const char* titulos2[] = {"Espécie", "Quantidade", "Peso", "Média"};
    const char* campos2[] = {"DESCRICAO_ESPECIE", "QUANTIDADE", "PESO", "MEDIA"};
    const double xs2[] = {0, 60, 100, 140};
    // One pass sets both the title in the header and the value in the detail line, which keeps
    // each pair at the same position. Only the species name at index 0 stays on the left.
    for (int i = 0; i < 4; ++i) {
        report::Item& t = especies.header.addLabel(QString::fromUtf8(titulos2[i]), QRectF(xs2[i], 2, 40, 5)).bold().size(8);
        report::Item& f = especies.detail.addField(QString::fromLatin1(campos2[i]), QRectF(xs2[i], 0, 40, 4.5),
                                                   i == 2 || i == 3 ? QStringLiteral("#,0.00") : QString())
                              .size(8);
        if (i > 0) {
            t.alignRight();
            f.alignRight();
        }
    }
    especies.detail.height = 4.5;
    especies.footer.height = 9;
    especies.footer.addLine(QLineF(0, 0.5, largura, 0.5));
    especies.footer.addLabel(QStringLiteral("Quantidade de Animais"), QRectF(0, 2, 45, 5)).bold().size(8);
    // These totals come from window sums over the grouped rows. QUANTIDADE_TOTAL adds up the
    // counts of the species, and MEDIA_TOTAL divides the full weight by that number: 980 kg over 4
    // animals gives 245.00.
    especies.footer.addField(QStringLiteral("QUANTIDADE_TOTAL"), QRectF(45, 2, 15, 5)).bold().size(8).alignRight();
    especies.footer.addLabel(QStringLiteral("Total"), QRectF(75, 2, 15, 5)).bold().size(8);
    especies.footer.addField(QStringLiteral("PESO_TOTAL"), QRectF(90, 2, 40, 5), QStringLiteral("#,0.00 Kg")).bold().size(8).alignRight();
    especies.footer.addField(QStringLiteral("MEDIA_TOTAL"), QRectF(130, 2, 40, 5), QStringLiteral("#,0.00 Kg")).bold().size(8).alignRight();
    especies.footer.addLine(QLineF(0, 8, largura, 8));

    report::Band& rodape = r.pageFooter;
    rodape.height = 7;
    rodape.addLine(QLineF(0, 0.5, largura, 0.5));
    rodape.addLabel(kLegenda, QRectF(0, 1.5, 60, 4)).size(7);
    // Left empty on purpose; the hook below finds the item by its name and writes the user into
    // it.
    rodape.addLabel(QString(), QRectF(62, 1.5, 50, 4)).size(7).named(QStringLiteral("Usuario"));
    rodape.addSystem(QStringLiteral("Emissão: {DATETIME}"), QRectF(112, 1.5, 45, 4)).size(7);
    rodape.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), QRectF(largura - 40, 1.5, 40, 4)).size(7).alignRight();
    // The user is resolved when the footer prints: the name handed over with the footer data, or
    // the database user when that is empty.
    rodape.beforePrint = [this](report::Band::Event& e) {
        e.item(QStringLiteral("Usuario")).text =
            QStringLiteral("Usuário: ") + (rodape_.usuario.isEmpty() ? UsuarioBanco() : rodape_.usuario);
    };
}

// ---------------------------------------------------------------------------------------
// Layout M

TRomaneioLayoutM::TRomaneioLayoutM(db::Database& database, RodapeRomaneio rodape)
    : Q_LayoutM(database), Q_TotalGeral(database), Q_Classificacao(database), Q_Tipificacao(database),
      Q_Qualidade(database), Q_TotalGeral_Classi(database), Q_Animais_Detalhe(database), Q_Condenados(database),
      rodape_(std::move(rodape)) {
    // SQL fragments that are pasted into the main query below. They refer to the alias W, so they
    // fit only where CARCACA_PESAGEM carries that name. The outer parentheses keep the sum whole
    // when it is divided.
    const QString total = QStringLiteral("(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0))");
    // Kilos divided by 15 give the arrobas, cut to four decimals and then rounded to three: 250 kg
    // gives 16.66666..., cut to 16.6666 and rounded to 16.667.
    const QString arroba = QStringLiteral("ROUND(TRUNC(") + total + QStringLiteral(" / 15, 4), 3)");
    // One row per carcass, with the species' and the lot's totals repeated on each row. The
    // species' arrobas add up the rounded carcass values, while the lot's arrobas are worked out
    // from the total kilos, so the two can differ in the last decimal: two carcasses of 250 kg
    // give 33.334 for the species and 33.333 for the lot. PRIMEIRA_CABECA and ULTIMA_CABECA are
    // the lowest and highest weighing of the lot; Abre and ReabreTabelasEspecie pass them on as
    // the range of the species tables. QUANTIDADE_CABECA is text, 0012.0 for twelve carcasses.
    Q_LayoutM.SQL = {
        QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY W.ID_CARCACA_PESAGEM) NUMERO_CARCACA, W.ID_ESPECIE_GADO,"),
        QStringLiteral("       E.DESCRICAO DESCRICAO_ESPECIE, W.PESO1 PESO, W.PESO2, ") + total + QStringLiteral(" TOTAL,"),
        QStringLiteral("       ") + arroba + QStringLiteral(" TOTAL_ARROBA,"),
        QStringLiteral("       TRIM(") + kPecuarista + QStringLiteral(") PECUARISTA,"),
        QStringLiteral("       PR.DESCRICAO PROPRIEDADE, CI.DESCRICAO \"Cidade\", CI.UF,"),
        QStringLiteral("       TO_CHAR(L.DATA_INICIO, 'DD/MM/YYYY') DATA_INICIO, TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO,"),
        QStringLiteral("       O.ID_ORDEM_COMPRA_GADO, L.NUMERO_LOTE, L.ID_LOTE_ABATE,"),
        QStringLiteral("       ORBEX_PEC.PKG_ESPECIE_GADO__ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, O.ID_PROPRIEDADE_RURAL, L.ID_LOTE_ABATE) ESPECIE,"),
        QStringLiteral("       D.SIGLA || ' - ' || D.DESCRICAO DESCRICAO_DESTINO, L.OBSERVACOES,"),
        QStringLiteral("       MIN(W.ID_CARCACA_PESAGEM) OVER () PRIMEIRA_CABECA, MAX(W.ID_CARCACA_PESAGEM) OVER () ULTIMA_CABECA,"),
        QStringLiteral("       SUM(") + total + QStringLiteral(") OVER () TOTAL_GERAL,"),
        QStringLiteral("       ROUND(TRUNC(SUM(") + total + QStringLiteral(") OVER () / 15, 4), 3) TOTAL_GERAL_ARROBA,"),
        QStringLiteral("       ROUND(TRUNC(SUM(") + total + QStringLiteral(") OVER () / COUNT(*) OVER (), 4), 3) TOTAL_GERAL_MEDIA,"),
        QStringLiteral("       ROUND(TRUNC(SUM(") + total + QStringLiteral(") OVER () / 15, 4) / COUNT(*) OVER (), 3) TOTAL_MEDIA_ARROBA,"),
        QStringLiteral("       TO_CHAR(COUNT(*) OVER (), 'FM0000.0') QUANTIDADE_CABECA,"),
        QStringLiteral("       COUNT(*) OVER (PARTITION BY W.ID_ESPECIE_GADO) QTD_ANIMAL_ESP,"),
        QStringLiteral("       SUM(") + total + QStringLiteral(") OVER (PARTITION BY W.ID_ESPECIE_GADO) PESO_KG_ESP,"),
        QStringLiteral("       ROUND(SUM(") + total + QStringLiteral(") OVER (PARTITION BY W.ID_ESPECIE_GADO)"),
        QStringLiteral("             / COUNT(*) OVER (PARTITION BY W.ID_ESPECIE_GADO), 3) MEDIA_KG_ESP,"),
        QStringLiteral("       ROUND(TRUNC(SUM(") + arroba + QStringLiteral(") OVER (PARTITION BY W.ID_ESPECIE_GADO), 4), 3) PESO_ARROBA_ESP,"),
        QStringLiteral("       ROUND(TRUNC(SUM(") + arroba + QStringLiteral(") OVER (PARTITION BY W.ID_ESPECIE_GADO)"),
        QStringLiteral("             / COUNT(*) OVER (PARTITION BY W.ID_ESPECIE_GADO), 4), 3) MEDIA_ARROBA_ESP"),
        kJuncoesPesagem,
        QStringLiteral("  LEFT JOIN ORBEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = L.ID_DESTINO_ABATE"),
        QStringLiteral(" WHERE W.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" ORDER BY W.ID_CARCACA_PESAGEM"),
    };
    // One row per species, the driver of the tables by species. A sanitary slaughter counts as one
    // head with its average weight, so a species that has nothing else still gets its row. UNION
    // ALL is needed because UNION would merge animals of the same species and weight. Three
    // carcasses of 250 kg and one sanitary slaughter of 200 kg give 950 kg, 0004.0 heads, an
    // average of 237.50 and 63.333 arrobas. The lot parameter is called :lote_abate here, unlike
    // in the other queries.
    Q_TotalGeral.SQL = {
        QStringLiteral("SELECT X.ID_ESPECIE_GADO id_especie_gado, E.DESCRICAO descricao_especie, SUM(X.PESO) TOTAL,"),
        QStringLiteral("       TO_CHAR(SUM(X.QTD), 'FM0000.0') QUANTIDADE, ROUND(SUM(X.PESO) / SUM(X.QTD), 2) MEDIA,"),
        QStringLiteral("       ROUND(TRUNC(SUM(X.PESO) / 15, 4), 3) ARROBA"),
        QStringLiteral("  FROM (SELECT W.ID_ESPECIE_GADO, COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0) PESO, 1 QTD"),
        QStringLiteral("          FROM ORBEX_PEC.CARCACA_PESAGEM W"),
        QStringLiteral("         WHERE W.ID_LOTE_ABATE = :lote_abate"),
        QStringLiteral("           AND W.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca AND :ultima_cabeca"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT A.ID_ESPECIE_GADO, A.PESO_MEDIO, 1 FROM ORBEX_PEC.ABATE_SANITARIO A"),
        QStringLiteral("         WHERE A.ID_LOTE_ABATE = :lote_abate) X"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = X.ID_ESPECIE_GADO"),
        QStringLiteral(" GROUP BY X.ID_ESPECIE_GADO, E.DESCRICAO ORDER BY X.ID_ESPECIE_GADO"),
    };
    // Works from the lot's price rows and not from the carcasses. The unit price is part of the
    // grouping, so a class with two prices takes two lines. The species condition on C leaves out
    // price rows without a class, although the join itself would keep them. NOT EXISTS drops the
    // rows whose typification has GRAXARIA = 1 but keeps those with no typification. NULLIF turns
    // a quantity of zero into an empty average instead of a division error. QUANTIDADE is text, so
    // the total is delivered as a window sum in QUANTIDADE_ESPECIE.
    Q_Classificacao.SQL = {
        QStringLiteral("SELECT C.DESCRICAO, P.VALOR_UNITARIO VALOR, C.PESO_INICIAL,"),
        QStringLiteral("       TO_CHAR(SUM(P.QUANTIDADE), 'FM0000.0') QUANTIDADE, SUM(P.PESO) PESO,"),
        QStringLiteral("       ROUND(TRUNC(SUM(P.PESO) / 15, 4), 3) TOTAL_ARROBA,"),
        QStringLiteral("       ROUND(SUM(P.PESO) / NULLIF(SUM(P.QUANTIDADE), 0), 2) MEDIA,"),
        QStringLiteral("       ROUND(TRUNC(SUM(P.PESO) / 15, 4) / NULLIF(SUM(P.QUANTIDADE), 0), 3) MEDIA_ARROBA,"),
        QStringLiteral("       TO_CHAR(SUM(SUM(P.QUANTIDADE)) OVER (), 'FM0000.0') QUANTIDADE_ESPECIE"),
        kPrecosDoPeso,
        QStringLiteral("   AND C.ID_ESPECIE_GADO = :id_especie_gado"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.TIPIFICACAO_GADO T"),
        QStringLiteral("                    WHERE T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO AND T.GRAXARIA = 1)"),
        QStringLiteral(" GROUP BY C.DESCRICAO, P.VALOR_UNITARIO, C.PESO_INICIAL"),
        QStringLiteral(" ORDER BY C.PESO_INICIAL, C.DESCRICAO, P.VALOR_UNITARIO"),
    };
    // Adds up half carcasses and sanitary slaughters by typification. A carcass with halves of 130
    // and 120 kg whose second half has its own typification gives 130 kg and 0000.5 to one line
    // and 120 kg and 0000.5 to the other. The inner join leaves out pieces without a typification,
    // and the COALESCE lets a null GRAXARIA count as not set.
    Q_Tipificacao.SQL = {
        QStringLiteral("SELECT T.DESCRICAO, ROUND(TRUNC(SUM(X.PESO), 4), 3) PESO, TO_CHAR(SUM(X.QTD), 'FM0000.0') QUANTIDADE"),
        QStringLiteral("  FROM (") + kMetadesESanitario + QStringLiteral(") X"),
        QStringLiteral("  JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = X.TIP"),
        QStringLiteral(" WHERE COALESCE(T.GRAXARIA, 0) <> 1"),
        QStringLiteral(" GROUP BY T.DESCRICAO ORDER BY T.DESCRICAO"),
    };
    // Every carcass counts as its two halves, every sanitary slaughter as one row.
    Q_Qualidade.SQL = {
        QStringLiteral("SELECT Q.DESCRICAO, TO_CHAR(SUM(X.QTD), 'FM0000.0') QUANTIDADE, SUM(X.PESO) PESO,"),
        QStringLiteral("       ROUND(TRUNC(SUM(X.PESO), 4) / COUNT(*), 3) MEDIA"),
        QStringLiteral("  FROM (") + kMetadesESanitario + QStringLiteral(") X"),
        QStringLiteral("  JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = X.QUA"),
        QStringLiteral(" GROUP BY Q.DESCRICAO ORDER BY Q.DESCRICAO"),
    };
    // An aggregate without GROUP BY returns one row even when no price row matches, and the
    // COALESCEs make that row zeros, so the footer always has something to read. The query takes
    // the price rows of the whole lot, with no condition on species, class or GRAXARIA.
    Q_TotalGeral_Classi.SQL = {
        QStringLiteral("SELECT TO_CHAR(COALESCE(SUM(P.QUANTIDADE), 0), 'FM0000.0') quantidade_total,"),
        QStringLiteral("       COALESCE(SUM(P.PESO), 0) total_geral_peso,"),
        QStringLiteral("       ROUND(TRUNC(COALESCE(SUM(P.PESO), 0) / 15, 4), 3) total_geral_arroba"),
        kPrecosDoPeso,
    };
    // Works out money, despite the arroba in the column names: for each species and unit price the
    // kilos are divided by 15, multiplied by the price and rounded, and the results are then
    // added. A species with 300 kg at 310 and 150 kg at 300 gives 20 x 310 + 10 x 300 = 9200. The
    // species is the price row's own or, when that is null, the one of its class; a row with
    // neither is left out by the join.
    Q_Animais_Detalhe.SQL = {
        QStringLiteral("SELECT E.DESCRICAO, ROUND(SUM(V.VALOR), 3) valor_total_arroba,"),
        QStringLiteral("       ROUND(SUM(SUM(V.VALOR)) OVER (), 3) total_geral_arroba"),
        QStringLiteral("  FROM (SELECT COALESCE(P.ID_ESPECIE_GADO, C.ID_ESPECIE_GADO) ESP,"),
        QStringLiteral("               ROUND(SUM(P.PESO) / 15 * P.VALOR_UNITARIO, 3) VALOR"),
        kPrecosDoPeso,
        QStringLiteral("         GROUP BY COALESCE(P.ID_ESPECIE_GADO, C.ID_ESPECIE_GADO), P.VALOR_UNITARIO) V"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = V.ESP"),
        QStringLiteral(" GROUP BY E.DESCRICAO ORDER BY E.DESCRICAO"),
    };
    // Takes the carcasses whose own typification has GRAXARIA = 1, counted whole with both halves;
    // the typification of band B is not looked at. The class is a left join, so a carcass without
    // a class is still listed. total_peso and quantidade_especie are window sums over the full
    // result, that is, over the species together and not one by one. A group holds at least one
    // carcass, so the average never divides by zero.
    Q_Condenados.SQL = {
        QStringLiteral("SELECT W.ID_ESPECIE_GADO, E.DESCRICAO DESCRICAO_ESPECIE, C.DESCRICAO, C.PESO_INICIAL,"),
        QStringLiteral("       T.DESCRICAO TIPIFICACAO_DESCRICAO, TO_CHAR(COUNT(*), 'FM0000.0') quantidade,"),
        QStringLiteral("       SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) peso,"),
        QStringLiteral("       ROUND(TRUNC(SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0)) / 15 / COUNT(*), 4), 3) total_media_arroba,"),
        QStringLiteral("       ROUND(SUM(SUM(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0))) OVER (), 3) total_peso,"),
        QStringLiteral("       TO_CHAR(SUM(COUNT(*)) OVER (), 'FM0000.0') quantidade_especie"),
        QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM W"),
        QStringLiteral("  JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = W.ID_TIPIFICACAO_GADO AND T.GRAXARIA = 1"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = W.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = W.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral(" WHERE W.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" GROUP BY W.ID_ESPECIE_GADO, E.DESCRICAO, C.DESCRICAO, C.PESO_INICIAL, T.DESCRICAO"),
        // Each species' condemned carcasses stay together.
        QStringLiteral(" ORDER BY W.ID_ESPECIE_GADO, C.PESO_INICIAL, C.DESCRICAO, T.DESCRICAO"),
    };
    // Set before the first opening, so that each opening of the carcass query refreshes the
    // lot-wide queries. The hook walks through the sections of ppLayout_M, which the next call
    // creates; opening the query between these two lines would find no footer to switch.
    Q_LayoutM.AfterOpen = [this](db::DataSet&) { Q_LayoutMAfterOpen(); };
    MontaRelatorio();
}

// Opens the carcass query and, through its hook, the lot's totals, values and condemned carcasses,
// then the species list. The tables by species are not opened here, because they wait for the
// species being printed. False means that the lot has no row to print, and the species list then
// keeps its former state.
bool TRomaneioLayoutM::Abre(double idLoteAbate) {
    reabre(Q_LayoutM, {{"id_lote_abate", idLoteAbate}});
    if (Q_LayoutM.IsEmpty()) return false;
    // This query can only follow the carcass query, since its weighing range is read from the rows
    // just opened. The first parameter has to be spelled lote_abate, as in the query's text.
    reabre(Q_TotalGeral, {{"lote_abate", idLoteAbate},
                          {"primeira_cabeca", Q_LayoutM.FieldByName(QStringLiteral("PRIMEIRA_CABECA")).Value()},
                          {"ultima_cabeca", Q_LayoutM.FieldByName(QStringLiteral("ULTIMA_CABECA")).Value()}});
    // The logo is fetched on the first lot that has rows and kept for later ones, so changing lots
    // does not load it again. A hidden logo item is skipped, and the flag is set all the same.
    if (!logotipoCarregado_) {
        for (report::Item& item : ppLayout_M.titleBand.items)
            if (item.name == QLatin1String("Logotipo") && item.visible) item.image = logotipoDe(rodape_);
        logotipoCarregado_ = true;
    }
    // Unlike the logo, the user is written again on each opening. The fallback to the database
    // user applies when the footer data brings no name.
    for (report::Item& item : ppLayout_M.pageFooter.items)
        if (item.name == QLatin1String("Usuario")) item.text = rodape_.usuario.isEmpty() ? UsuarioBanco() : rodape_.usuario;
    return true;
}

// Runs whenever the carcass query opens and brings the three lot-wide queries to the same lot.
// Q_Condenados has to be reopened before the emptiness test below, or the footer would be switched
// by the previous lot's rows.
void TRomaneioLayoutM::Q_LayoutMAfterOpen() {
    const QVariant lote = Q_LayoutM.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
    reabre(Q_TotalGeral_Classi, {{"id_lote_abate", lote}});
    reabre(Q_Animais_Detalhe, {{"id_lote_abate", lote}});
    reabre(Q_Condenados, {{"id_lote_abate", lote}});
    // Without condemned carcasses the totals line shows fixed zeros.
    const bool condenados = !Q_Condenados.IsEmpty();
    // The section is recognised by its data set and the items by the names given at the end of
    // MontaRelatorio. Real totals and fixed zeros share the same place on the page, so exactly one
    // of each pair may be visible. Both sides are set on each opening, because a lot with
    // condemned carcasses may follow one without.
    for (report::Section& s : ppLayout_M.sections) {
        if (s.dataSet != &Q_Condenados) continue;
        for (report::Item& item : s.footer.items) {
            if (item.name == QLatin1String("QUANTIDADE_ESPECIE") || item.name == QLatin1String("TOTAL_PESO") ||
                item.name == QLatin1String("Separador"))
                item.visible = condenados;
            if (item.name == QLatin1String("ZeroQuantidade") || item.name == QLatin1String("ZeroPeso"))
                item.visible = !condenados;
        }
    }
}

// Brings the three tables of a species to that species, keeping the lot and weighing range of the
// open carcass query. It is called by the report during printing, once the species row is current,
// so Q_LayoutM must still be open at that time.
void TRomaneioLayoutM::ReabreTabelasEspecie(double idEspecieGado) {
    const QVariant lote = Q_LayoutM.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
    const QVariant primeira = Q_LayoutM.FieldByName(QStringLiteral("PRIMEIRA_CABECA")).Value();
    const QVariant ultima = Q_LayoutM.FieldByName(QStringLiteral("ULTIMA_CABECA")).Value();
    // The price rows carry no weighing, so this query has no range parameters and is bound apart
    // from the two below.
    reabre(Q_Classificacao, {{"id_lote_abate", lote}, {"id_especie_gado", idEspecieGado}});
    // Both queries are built on kMetadesESanitario and so take the same four parameters. The list
    // holds pointers, so the member queries themselves are reopened and not copies of them.
    for (db::Query* q : {&Q_Tipificacao, &Q_Qualidade})
        reabre(*q, {{"id_lote_abate", lote},
                    {"id_especie_gado", idEspecieGado},
                    {"primeira_cabeca", primeira},
                    {"ultima_cabeca", ultima}});
}

// Lays out the report of layout M: a title band with the lot's data, the carcasses by species,
// three small tables per species, the value per species, the condemned carcasses and the page
// footer. As in layout H, it runs once and before any query is open.
void TRomaneioLayoutM::MontaRelatorio() {
    report::ReportLayout& r = ppLayout_M;
    r.title = QStringLiteral("Romaneio de Abate");
    r.page.size = QPageSize::Letter;
    r.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // Letter paper is 215.9 wide, and margins of 6.35 on each side leave 203.2. The carcass
    // columns end at 172 + 30 = 202, and the right-hand header block at 145 + 14 + 44 = 203.
    const double largura = r.printableWidth();
    db::DataSet* m = &Q_LayoutM;

    report::Band& titulo = r.titleBand;
    // The left block has eight lines of 4.5 starting at 18 and ends at 54, just above the rule at
    // 55. A ninth line needs a higher band and a lower rule.
    titulo.height = 56;
    titulo.addImage(QImage(), QRectF(0, 0, 40, 15)).named(QStringLiteral("Logotipo"));
    titulo.addLabel(QStringLiteral("Romaneio de Abate"), QRectF(largura - 90, 0, 90, 9)).bold().size(16).alignRight();
    titulo.addLine(QLineF(0, 17, largura, 17));
    blocoCabecalho(titulo, m, 0, 18, 24, 110, 4.5,
                   {{"Pecuarista:", "PECUARISTA", ""},
                    {"Propriedade:", "PROPRIEDADE", ""},
                    {"Cidade:", "Cidade", ""},
                    {"Quantidade:", "QUANTIDADE_CABECA", ""},
                    {"Data:", "DATA_INICIO", ""},
                    {"Espécie:", "ESPECIE", ""},
                    {"Destino:", "DESCRICAO_DESTINO", ""},
                    {"OBS:", "OBSERVACOES", ""}},
                   false, true, 8);
    blocoCabecalho(titulo, m, 145, 18, 14, 44, 4.5,
                   {{"Lote:", "NUMERO_LOTE", ""}, {"OC:", "ID_ORDEM_COMPRA_GADO", "0"}, {"UF:", "UF", ""}, {"Hora:", "HORA_INICIO", ""}},
                   false, true, 8);
    titulo.addLine(QLineF(0, 55, largura, 55));

    // The carcasses by species.
    struct Coluna {
        const char* titulo;
        // Never null; an empty string marks the column that is computed instead of read from a
        // field.
        const char* campo;
        double x, largura;
        // Null for a column without a mask. In the carcass table it also decides the alignment:
        // columns with a mask line up on the right, the others on the left.
        const QString* formato;
    };
    const Coluna colunas[] = {{"Seq", "NUMERO_CARCACA", 0, 15, nullptr}, {"Produto", "", 16, 60, nullptr},
                              {"Peso A", "PESO", 80, 28, &kPeso},         {"Peso B", "PESO2", 110, 28, &kPeso},
                              {"Peso Liquído", "TOTAL", 140, 30, &kPeso}, {"Peso @", "TOTAL_ARROBA", 172, 30, &kArroba}};
    // Makes the function that prints a species as number and name, for example 3-VACAS. The names
    // are captured by value because the function stays in the report after MontaRelatorio has
    // returned. It reads the data set of the print context, so the same maker serves the carcass,
    // species and condemned queries, each with its own field names.
    auto especieDe = [](const QString& id, const QString& descricao) {
        return [id, descricao](const report::PrintContext& c) -> QVariant {
            return c.dataSet->FieldByName(id).AsString() + QStringLiteral("-") + c.dataSet->FieldByName(descricao).AsString();
        };
    };
    report::Section& carcacas = r.addSection(m, QStringLiteral("Carcacas"));
    report::Group& especie = carcacas.addGroup(QStringLiteral("Especie"), {QStringLiteral("ID_ESPECIE_GADO")});
    especie.header.height = 11;
    especie.header.keepWithNext = true;
    especie.header.addCalc(QStringLiteral("EspecieTitulo"), QRectF(0, 0.5, 100, 5),
                           especieDe(QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO_ESPECIE")))
        .bold()
        .size(9);
    carcacas.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        report::Item& t = especie.header.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 6, c.largura, 5)).bold().size(8);
        const QRectF area(c.x, 0, c.largura, 4.5);
        // The product column has no field of its own, so the species text is computed for it. The
        // `continue` keeps the code below from adding a field with an empty name; the title was
        // already added above.
        if (*c.campo == '\0') {
            carcacas.detail
                .addCalc(QStringLiteral("Produto"), area, especieDe(QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO_ESPECIE")))
                .size(8);
            continue;
        }
        report::Item& f = carcacas.detail.addField(QString::fromLatin1(c.campo), area, c.formato ? *c.formato : QString()).size(8);
        if (c.formato) {
            t.alignRight();
            f.alignRight();
        }
    }
    especie.footer.height = 13;
    especie.footer.addLine(QLineF(0, 0.5, largura, 0.5));
    // The species' figures are window sums partitioned by species, so each row of the species
    // carries the same values. QTD_ANIMAL_ESP is a plain count and prints as 12, not in the 0012.0
    // form of the title band.
    blocoCabecalho(especie.footer, nullptr, 0, 1.5, 28, 30, 5,
                   {{"Qtd. de Animais:", "QTD_ANIMAL_ESP", ""}, {"Total Kg:", "PESO_KG_ESP", "##,###,##0.00"}}, false, true, 8);
    blocoCabecalho(especie.footer, nullptr, 62, 1.5, 20, 30, 5, {{"Média Kg:", "MEDIA_KG_ESP", "##,###,##0.00"}}, false, true, 8);
    blocoCabecalho(especie.footer, nullptr, 115, 1.5, 35, 30, 5,
                   {{"Total @:", "PESO_ARROBA_ESP", "##,###,##0.000"}, {"Média por cabeça @:", "MEDIA_ARROBA_ESP", "##,###,##0.000"}},
                   false, true, 8);
    especie.footer.addLine(QLineF(0, 12, largura, 12));
    // The lot's totals, one block.
    carcacas.footer.height = 14;
    // QTD_CARCACAS is not a column of the query. It is only a placeholder that lets the shared
    // block routine set position and font; the loop below has to turn it into a count, and the
    // name must be the same in both places.
    blocoCabecalho(carcacas.footer, nullptr, 0, 1, 28, 30, 5,
                   {{"Qtd. de Animais:", "QTD_CARCACAS", ""}, {"Total Kg:", "TOTAL_GERAL", "##,###,##0.00"}}, false, true, 8);
    for (report::Item& item : carcacas.footer.items)
        if (item.field == QLatin1String("QTD_CARCACAS")) {
            // The number of carcasses: the lot's heads without the mask of the header.
            item.source = report::Source::Aggregate;
            // Counts NUMERO_CARCACA, which is a row number and so never null: a lot with 12
            // carcasses prints 12 here, where the title band shows the text 0012.0.
            item.aggregate = report::AggregateKind::Count;
            item.field = QStringLiteral("NUMERO_CARCACA");
        }
    // The lot's average is the total kilos divided by the number of carcasses, not a mean of the
    // species averages: 2 carcasses with 500 kg in one species and 1 with 200 kg in another give
    // 233.333, shown with the two decimals of this mask.
    blocoCabecalho(carcacas.footer, nullptr, 62, 1, 20, 30, 5, {{"Média Kg:", "TOTAL_GERAL_MEDIA", "##,###,##0.00"}}, false, true, 8);
    blocoCabecalho(carcacas.footer, nullptr, 115, 1, 35, 30, 5,
                   {{"Total @:", "TOTAL_GERAL_ARROBA", "##,###,##0.000"}, {"Média por cabeça @:", "TOTAL_MEDIA_ARROBA", "##,###,##0.000"}},
                   false, true, 8);
    carcacas.footer.addLine(QLineF(0, 12.5, largura, 12.5));

    // Per species: its classes with the lot's prices, its typifications and qualities.
    report::Section& especies = r.addSection(&Q_TotalGeral, QStringLiteral("Especies"));
    especies.detail.height = 7;
    // Uses the lower-case aliases of Q_TotalGeral, which is the data set of this section, for the
    // heading above the three tables of the species.
    especies.detail.addCalc(QStringLiteral("EspecieTabelas"), QRectF(0, 1.5, 100, 5),
                            especieDe(QStringLiteral("id_especie_gado"), QStringLiteral("descricao_especie")))
        .bold()
        .size(9);
    // Adds one table as a sub-report of the species section and returns it for further setup. The
    // lambda captures by reference, which is fine only because it is called inside this function
    // and not stored in the report.
    auto tabela = [&](db::Query* dados, const QString& nome, std::initializer_list<Coluna> cols) -> report::Section& {
        report::Section& s = especies.addSubReport(dados, nome);
        s.header.height = 6;
        s.detail.height = 4.5;
        for (const Coluna& c : cols) {
            report::Item& t = s.header.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 0.5, c.largura, 5)).bold().size(8);
            report::Item& f = s.detail.addField(QString::fromLatin1(c.campo), QRectF(c.x, 0, c.largura, 4.5),
                                                c.formato ? *c.formato : QString())
                                  .size(8);
            // Alignment goes by position here and not by mask, because the quantities are texts
            // without a mask and still belong on the right. The first column must therefore start
            // at 0 to stay on the left.
            if (c.x > 0) {
                t.alignRight();
                f.alignRight();
            }
        }
        return s;
    };
    // This table comes first of the three because its prepare hook also reopens the queries of the
    // other two, which have no hook of their own.
    report::Section& classes = tabela(&Q_Classificacao, QStringLiteral("Classificacao"),
                                      {{"Classificação", "DESCRICAO", 0, 60, nullptr},
                                       {"Qtd", "QUANTIDADE", 60, 18, nullptr},
                                       {"Peso", "PESO", 78, 25, &kPeso},
                                       {"Média", "MEDIA", 103, 22, &kPeso},
                                       {"Total@", "TOTAL_ARROBA", 125, 25, &kArroba},
                                       {"Média@", "MEDIA_ARROBA", 150, 22, &kArroba},
                                       {"Valor@", "VALOR", 172, 30, &kArroba}});
    // The context hands over the species row: id_especie_gado is a column of Q_TotalGeral and not
    // of the class query. Without this hook the tables would keep the rows of the species before.
    classes.prepare = [this](const report::PrintContext& c) {
        ReabreTabelasEspecie(c.dataSet->FieldByName(QStringLiteral("id_especie_gado")).AsFloat());
    };
    classes.footer.height = 6;
    classes.footer.addLabel(QStringLiteral("Total Produto:"), QRectF(0, 0.5, 60, 5)).bold().size(8);
    // The quantities in the lines are texts such as 0012.0, so the total is read from the query's
    // window sum, which covers just this species since the query is filtered by it.
    classes.footer.addField(QStringLiteral("QUANTIDADE_ESPECIE"), QRectF(60, 0.5, 18, 5)).bold().size(8).alignRight();
    // PESO and TOTAL_ARROBA are numbers and can be added up by the report. The arroba total adds
    // rounded lines: two classes of 250 kg give 16.667 + 16.667 = 33.334, while 500 kg converted
    // at once, as in the grand total below, give 33.333.
    classes.footer.addAggregate(report::AggregateKind::Sum, QStringLiteral("PESO"), QRectF(78, 0.5, 25, 5), kPeso).bold().size(8).alignRight();
    classes.footer.addAggregate(report::AggregateKind::Sum, QStringLiteral("TOTAL_ARROBA"), QRectF(125, 0.5, 25, 5), kArroba)
        .bold()
        .size(8)
        .alignRight();
    tabela(&Q_Tipificacao, QStringLiteral("Tipificacao"),
           {{"Tipificação", "DESCRICAO", 0, 60, nullptr}, {"Qtd", "QUANTIDADE", 60, 18, nullptr}, {"Peso", "PESO", 78, 25, &kPeso}});
    // The average is in kilos per piece, although it uses the mask with three decimals. Halves of
    // 130 and 120 kg and a sanitary slaughter of 200 kg are three pieces: 450 / 3 = 150.000, while
    // the quantity shows 0002.0.
    tabela(&Q_Qualidade, QStringLiteral("Qualidade"),
           {{"Qualidade", "DESCRICAO", 0, 60, nullptr},
            {"Qtd", "QUANTIDADE", 60, 18, nullptr},
            {"Peso", "PESO", 78, 25, &kPeso},
            {"Média", "MEDIA", 103, 22, &kArroba}});
    especies.footer.height = 9;
    especies.footer.addLine(QLineF(0, 0.5, largura, 0.5));
    especies.footer.addLine(QLineF(0, 1.2, largura, 1.2));
    especies.footer.addLabel(QStringLiteral("Total Geral:"), QRectF(0, 2, 60, 5)).bold().size(8);
    // The section itself runs on Q_TotalGeral, so these three fields name their own query. It
    // holds a single row for the lot and was opened together with the carcass query, so it stays
    // still while the species change.
    especies.footer.addField(QStringLiteral("quantidade_total"), QRectF(60, 2, 18, 5)).from(&Q_TotalGeral_Classi).bold().size(8).alignRight();
    especies.footer.addField(QStringLiteral("total_geral_peso"), QRectF(78, 2, 25, 5), kPeso).from(&Q_TotalGeral_Classi).bold().size(8).alignRight();
    especies.footer.addField(QStringLiteral("total_geral_arroba"), QRectF(125, 2, 25, 5), kArroba)
        .from(&Q_TotalGeral_Classi)
        .bold()
        .size(8)
        .alignRight();
    especies.footer.addLine(QLineF(0, 7.5, largura, 7.5));
    especies.footer.addLine(QLineF(0, 8.2, largura, 8.2));

    // The value of the lot per species.
    report::Section& valores = r.addSection(&Q_Animais_Detalhe, QStringLiteral("Valores"));
    // The values are drawn as a framed table; header, detail and footer use the same two columns
    // of 70 and 40, so the frames join up. A change of width has to be made in all three bands.
    valores.header.height = 9;
    valores.header.addLabel(QStringLiteral("Animal"), QRectF(0, 3, 70, 5)).bold().size(8).framed();
    valores.header.addLabel(QStringLiteral("Valor T."), QRectF(70, 3, 40, 5)).bold().size(8).framed().alignRight();
    valores.detail.height = 5;
    valores.detail.addField(QStringLiteral("DESCRICAO"), QRectF(0, 0, 70, 5)).size(8).framed();
    valores.detail.addField(QStringLiteral("valor_total_arroba"), QRectF(70, 0, 40, 5), kArroba).size(8).framed().alignRight();
    valores.footer.height = 5;
    valores.footer.addLabel(QStringLiteral("Total Romaneio"), QRectF(0, 0, 70, 5)).bold().size(8).framed();
    // Here total_geral_arroba is the money total of Q_Animais_Detalhe. The field of the same name
    // in the species footer above comes from Q_TotalGeral_Classi and holds a weight, which is why
    // that one names its query.
    valores.footer.addField(QStringLiteral("total_geral_arroba"), QRectF(70, 0, 40, 5), kArroba).bold().size(8).framed().alignRight();

    // The condemned carcasses.
    report::Section& condenados = r.addSection(&Q_Condenados, QStringLiteral("Condenados"));
    condenados.header.height = 10;
    condenados.header.addLine(QLineF(0, 2, largura, 2));
    condenados.header.addLine(QLineF(0, 2.7, largura, 2.7));
    condenados.header.addLabel(QStringLiteral("Condenados"), QRectF(0, 3.2, 60, 5)).bold().size(9);
    condenados.header.addLine(QLineF(0, 8.8, largura, 8.8));
    condenados.header.addLine(QLineF(0, 9.5, largura, 9.5));
    // The group relies on the query's ORDER BY, which starts with the species; sorting by class
    // first would print a species heading again at each change.
    report::Group& porEspecie = condenados.addGroup(QStringLiteral("EspecieCondenados"), {QStringLiteral("ID_ESPECIE_GADO")});
    porEspecie.header.height = 11;
    porEspecie.header.keepWithNext = true;
    porEspecie.header.addCalc(QStringLiteral("EspecieCondenados"), QRectF(0, 0.5, 100, 5),
                              especieDe(QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO_ESPECIE")))
        .bold()
        .size(8);
    const char* titulosCondenados[] = {"Classificação", "Qtd", "Peso", "Media@"};
    const double xsCondenados[] = {0, 100, 125, 160};
    for (int i = 0; i < 4; ++i) {
        // The class title is 60 wide and the numeric ones 25, matching the fields below. The
        // typification, printed from 60 to 100, has no title of its own.
        report::Item& t = porEspecie.header.addLabel(QString::fromUtf8(titulosCondenados[i]), QRectF(xsCondenados[i], 6, i ? 25 : 60, 5))
                              .bold()
                              .size(8);
        if (i) t.alignRight();
    }
    condenados.detail.height = 4.5;
    condenados.detail.addField(QStringLiteral("DESCRICAO"), QRectF(0, 0, 60, 4.5)).size(8);
    condenados.detail.addField(QStringLiteral("TIPIFICACAO_DESCRICAO"), QRectF(60, 0, 40, 4.5)).size(8);
    condenados.detail.addField(QStringLiteral("quantidade"), QRectF(100, 0, 25, 4.5)).size(8).alignRight();
    condenados.detail.addField(QStringLiteral("peso"), QRectF(125, 0, 25, 4.5), kPeso).size(8).alignRight();
    condenados.detail.addField(QStringLiteral("total_media_arroba"), QRectF(160, 0, 25, 4.5), kArroba).size(8).alignRight();
    condenados.footer.height = 7;
    // Printed only together with the real totals. Q_LayoutMAfterOpen hides it by this name when
    // the lot has no condemned carcass.
    condenados.footer.addLabel(QStringLiteral("-"), QRectF(100, 0, 50, 1.5)).size(6).alignCenter().named(QStringLiteral("Separador"));
    condenados.footer.addLabel(QStringLiteral("Total Condenados:"), QRectF(0, 1.5, 60, 5)).bold().size(8);
    // The item gets an upper-case name apart from its field, and that name is what
    // Q_LayoutMAfterOpen compares. Despite the field's name, the number covers the condemned
    // carcasses of the whole lot, since its window has no partition.
    condenados.footer.addField(QStringLiteral("quantidade_especie"), QRectF(100, 1.5, 25, 5))
        .bold()
        .size(8)
        .alignRight()
        .named(QStringLiteral("QUANTIDADE_ESPECIE"));
    condenados.footer.addField(QStringLiteral("total_peso"), QRectF(125, 1.5, 25, 5), kPeso)
        .bold()
        .size(8)
        .alignRight()
        .named(QStringLiteral("TOTAL_PESO"));
    // Fixed texts in the same two places as the totals above, shown in their stead when the query
    // has no rows to read from. New totals in this footer need a zero partner and an entry in
    // Q_LayoutMAfterOpen.
    condenados.footer.addLabel(QStringLiteral("0"), QRectF(100, 1.5, 25, 5)).bold().size(8).alignRight().named(QStringLiteral("ZeroQuantidade"));
    condenados.footer.addLabel(QStringLiteral("0,0"), QRectF(125, 1.5, 25, 5)).bold().size(8).alignRight().named(QStringLiteral("ZeroPeso"));

    report::Band& rodape = r.pageFooter;
    rodape.height = 7;
    rodape.addLine(QLineF(0, 0.5, largura, 0.5));
    rodape.addLabel(kLegenda, QRectF(0, 1.5, 55, 4)).size(7);
    rodape.addLabel(QStringLiteral("Nome Usuário:"), QRectF(56, 1.5, 20, 4)).size(7);
    // Filled by Abre on each opening and not by a print hook as in layout H, so the name must
    // match the one looked up there.
    rodape.addLabel(QString(), QRectF(76, 1.5, 40, 4)).size(7).named(QStringLiteral("Usuario"));
    rodape.addSystem(QStringLiteral("Emissão: {DATETIME}"), QRectF(118, 1.5, 50, 4)).size(7);
    rodape.addSystem(QStringLiteral("Pag.: {PAGE}"), QRectF(largura - 30, 1.5, 30, 4)).size(7).alignRight();
}

}  // namespace weighing

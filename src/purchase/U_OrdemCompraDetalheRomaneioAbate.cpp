/*
 * Prints the romaneio of one slaughter lot: a title block, a line per carcass, a summary box, then
 * the lot's occurrences, slaughter summary and negotiation. The constructor writes the SQL of four
 * queries and builds the page layout over them, opening nothing. A preview then binds the lot's id
 * to the four queries, reopens them and hands the layout over. Layout and SQL are tied only by
 * column names written as strings, so a column renamed on one side must be renamed on the other.
 * The lot's totals are computed in SQL and repeated on each carcass row, which lets title and
 * summary read them from whichever row is current.
 */
#include "src/purchase/U_OrdemCompraDetalheRomaneioAbate.h"

#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "src/frame/U_ORBEX.h"

namespace {

// Two decimal places for the summary box and the lower sections, money in the negotiation
// included.
const QString kPeso = QStringLiteral("#,##0.00");

// A percentage of the lot as the romaneio prints it: two places and " %"; "0 %"
// when its base is not positive.
QString percentual(const QString& valor, const QString& base) {
    // The operands go into the SQL text without parentheses, so each must hold together by itself:
    // a function call, a CASE ... END or a bracketed expression. A bare A - B as `valor` would
    // have only B divided. The comparison also keeps the division from running on a zero base. For
    // 300 over 10000 the result is the text "3,00 %", with the decimal point already turned into a
    // comma, so no numeric format may be applied to it later.
    return QStringLiteral("CASE WHEN %2 > 0 THEN REPLACE(TO_CHAR(ROUND(%1 / %2 * 100, 2), 'FM999999990.00'), '.', ',') "
                          "ELSE '0' END || ' %'")
        .arg(valor, base);
}

}  // namespace

// The base receives owner and name, and the four queries share the application's database
// connection. The SQL is set once here; afterwards only the lot parameter changes.
TF_OrdemCompraDetalheRomaneioAbate::TF_OrdemCompraDetalheRomaneioAbate(QWidget* owner, const QString& name)
    : TF_Print_Form5(owner, name), QRelatorio(db::Data_Base()), Q_Ocorrencias(db::Data_Base()),
      Q_ResumoAbate(db::Data_Base()), Q_Negociacao(db::Data_Base()) {
    // The expressions below are pieces of SQL text joined into the main query. They rely on its
    // aliases: L is the lot, V the lot's scale totals, W the carcass weighing.
    SetCaption(QStringLiteral("Romaneio Abate"));
    // The lot's weights: farm (gross and net of the line's discounts), plant scale,
    // carcasses; the loss is farm gross minus plant gross.
    const QString fazenda = QStringLiteral("COALESCE(L.PESO_FAZENDA, 0)");
    // V comes through a LEFT JOIN, so a lot without scale totals gives null here; COALESCE turns
    // that into no discount, and the farm weight stands unreduced.
    const QString fazendaLiquido = QStringLiteral("(COALESCE(L.PESO_FAZENDA, 0) - COALESCE(V.DESCONTO_QUILOS_LOTE, 0))");
    const QString frigorificoLiquido = QStringLiteral("COALESCE(V.BALANCAO_LOTE_LIQUIDO, 0)");
    // A carcass weight is the sum of two weighings. A null one counts as zero; without the
    // COALESCE it would make the whole carcass null.
    const QString carcaca = QStringLiteral("(COALESCE(W.PESO1, 0) + COALESCE(W.PESO2, 0))");
    // An empty OVER () sums across every row the query returns, that is, the whole lot, and
    // repeats the total on each row without collapsing the carcasses. It therefore needs one row
    // per carcass: a join that returned two rows for one of them would count its weight twice.
    const QString carcacas = QStringLiteral("SUM(") + carcaca + QStringLiteral(") OVER ()");
    // With no farm weight the loss is 0, where a plain subtraction would give minus the plant
    // weight. Farm 10000 and plant 9700 give 300, printed further down as "3,00 %".
    const QString quebra = QStringLiteral("CASE WHEN ") + fazenda + QStringLiteral(" > 0 THEN ") + fazenda +
                           QStringLiteral(" - COALESCE(V.BALANCAO_LOTE_BRUTO, 0) ELSE 0 END");
    // Counts the returned rows, so wherever a row exists it is at least 1 and the averages can
    // divide by it without a zero check.
    const QString cabecas = QStringLiteral("COUNT(*) OVER ()");
    // One row per carcass, in slaughter order. The inner join to the weighing leaves out carcasses
    // without one, both from the lines and from the head count. The two yields differ in numerator
    // as well as base: with 5200 kg of carcasses, 200 of them for rendering, and both net weights
    // at 10000, the plant's yield is "50,00 %" and the farm's "52,00 %". A carcass without a
    // destination counts as not rendering. Yields and loss percentage come back as text, averages
    // as numbers.
    QRelatorio.SQL = {
        QStringLiteral("SELECT L.DATA DATA_ABATE, O.ID_ORDEM_COMPRA_GADO, L.NUMERO_LOTE, L.SEQUENCIA,"),
        QStringLiteral("       TO_CHAR(EP.CODIGO_ENTIDADE, 'FM00000000') || ' - ' || EP.NOME NOME_FORNECEDOR,"),
        QStringLiteral("       TO_CHAR(EA.CODIGO_ENTIDADE, 'FM00000000') || ' - ' || EA.NOME NOME_ASSESSOR,"),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE), 1, 200) PROCEDENCIA,"),
        QStringLiteral("       ORBEX_PEC.PKG_LOTE_ABATE__NOTAS_FISCAIS(L.ID_LOTE_ABATE) NOTAS_PRODUTOR,"),
        QStringLiteral("       ORBEX_PEC.PKG_REGISTRO_ABATE__GTA_LOTE_ABATE(O.ID_ORDEM_COMPRA_GADO, L.ID_LOTE_ABATE, 0) GTAS,"),
        QStringLiteral("       R.SEQUENCIA_ABATE, CASE WHEN R.SEXO = 'F' THEN 'FÊMEA' ELSE 'MACHO' END SEXO,"),
        QStringLiteral("       I.ID_IDADE || ' - ' || I.DESCRICAO IDADE, TC.DESCRICAO TIPIFICACAO,"),
        QStringLiteral("       Q.ID_QUALIDADE_CARCACA || ' - ' || Q.DESCRICAO QUALIDADE, C.DESCRICAO CLASSIFICACAO_PESAGEM,"),
        QStringLiteral("       TG.DESCRICAO DESTINO,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.REGISTRO_ABATE_OCORRENCIA RO"),
        QStringLiteral("                          WHERE RO.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE) THEN 'Sim' ELSE 'Não' END OCORRENCIA,"),
        QStringLiteral("       CM.CODIGO || ' - ' || CM.DESCRICAO CAMARA,"),
        QStringLiteral("       ") + carcaca + QStringLiteral(" PESO_CARCACA,"),
        QStringLiteral("       ") + fazenda + QStringLiteral(" PESO_PROPRIEDADE_BRUTO,"),
        QStringLiteral("       ") + fazendaLiquido + QStringLiteral(" PESO_PROPRIEDADE_LIQUIDO,"),
        QStringLiteral("       COALESCE(V.BALANCAO_LOTE_BRUTO, 0) PESO_FRIGORIFICO_BRUTO, ") + frigorificoLiquido +
            QStringLiteral(" PESO_FRIGORIFICO_LIQUIDO,"),
        QStringLiteral("       ") + quebra + QStringLiteral(" QUEBRA,"),
        QStringLiteral("       ") + carcacas + QStringLiteral(" PESO_CARCACAS_LIQUIDO, ") + cabecas + QStringLiteral(" CABECAS,"),
        // The plant's yield counts the carcasses sent to a destination other than rendering.
        QStringLiteral("       ") +
            percentual(QStringLiteral("SUM(CASE WHEN COALESCE(TG.GRAXARIA, 0) <> 1 THEN ") + carcaca +
                           QStringLiteral(" ELSE 0 END) OVER ()"),
                       frigorificoLiquido) +
            QStringLiteral(" RENDIMENTO_FRIGORIFICO,"),
        QStringLiteral("       ") + percentual(carcacas, fazendaLiquido) + QStringLiteral(" RENDIMENTO_PROPRIEDADE,"),
        QStringLiteral("       ROUND(") + fazendaLiquido + QStringLiteral(" / ") + cabecas + QStringLiteral(", 2) MEDIA_PROPRIEDADE,"),
        QStringLiteral("       ROUND(") + frigorificoLiquido + QStringLiteral(" / ") + cabecas + QStringLiteral(", 2) MEDIA_FRIGORIFICO,"),
        QStringLiteral("       ROUND(") + carcacas + QStringLiteral(" / ") + cabecas + QStringLiteral(", 2) MEDIA_ABATE,"),
        QStringLiteral("       ROUND((") + quebra + QStringLiteral(") / ") + cabecas + QStringLiteral(", 2) MEDIA_QUEBRA,"),
        QStringLiteral("       ") + percentual(quebra, fazenda) + QStringLiteral(" PERCENTUAL_QUEBRA"),
        QStringLiteral("  FROM ORBEX_PEC.REGISTRO_ABATE R"),
        QStringLiteral("  JOIN ORBEX_PEC.CARCACA_PESAGEM W ON W.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"),
        // What the line did not read stays blank rather than hiding the carcass.
        QStringLiteral("  LEFT JOIN ORBEX_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_CARCACA TC ON TC.ID_TIPIFICACAO_CARCACA = R.ID_TIPIFICACAO_CARCACA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = R.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = W.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = R.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.ENDERECO_ALMOXARIFADO EN ON EN.ID_ENDERECO_ALMOXARIFADO = R.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.CAMARA CM ON CM.ID_CAMARA = EN.ID_CAMARA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.V_CARCACA_PESAGEM_BALANCAO V ON V.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE R.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" ORDER BY R.SEQUENCIA_ABATE, R.ID_REGISTRO_ABATE"),
    };
    // One line per occurrence, so a carcass with two appears twice. Only occurrence kinds with a
    // positive kilo discount pass the join, so a carcass marked "Sim" in the main list may have no
    // line here. The kilos shown are those recorded on the carcass's own occurrence, not those of
    // the kind. The species is taken from the register and, when null there, from the weighing.
    Q_Ocorrencias.SQL = {
        QStringLiteral("SELECT R.SEQUENCIA_ABATE, E.DESCRICAO DESCRICAO_ESPECIE, OQ.CODIGO, OQ.DESCRICAO, RO.DESCONTO_QUILOS"),
        QStringLiteral("  FROM ORBEX_PEC.REGISTRO_ABATE R"),
        QStringLiteral("  JOIN ORBEX_PEC.REGISTRO_ABATE_OCORRENCIA RO ON RO.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.OCORRENCIA_QUALIDADE OQ ON OQ.ID_OCORRENCIA_QUALIDADE = RO.ID_OCORRENCIA_QUALIDADE"),
        QStringLiteral("   AND OQ.DESCONTO_QUILO > 0"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CARCACA_PESAGEM W ON W.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = COALESCE(R.ID_ESPECIE_GADO, W.ID_ESPECIE_GADO)"),
        QStringLiteral(" WHERE R.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" ORDER BY R.SEQUENCIA_ABATE, RO.ID_REGISTRO_ABATE_OCORRENCIA"),
    };
    // Reads the lot's price lines rather than its carcasses, limited to weight type 'M'. The
    // species is reached through the weighing classification, so a line without a classification
    // still prints, with a blank species. Within a species the lines follow the classification's
    // initial weight.
    Q_ResumoAbate.SQL = {
        QStringLiteral("SELECT E.DESCRICAO ESPECIE, TG.DESCRICAO DESTINO, C.DESCRICAO CLASSIFICACAO, I.DESCRICAO IDADE,"),
        QStringLiteral("       Q.DESCRICAO QUALIDADE, P.QUANTIDADE, P.PESO_LIQUIDO"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.IDADE I ON I.ID_IDADE = P.ID_IDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
        QStringLiteral(" WHERE P.ID_LOTE_ABATE = :id_lote_abate AND P.TIPO_PESO = 'M'"),
        QStringLiteral(" ORDER BY E.DESCRICAO, C.PESO_INICIAL, P.ID_LOTE_ABATE_PRECO"),
    };
    // Only companies that group their invoice items by unit value show the negotiation.
    Q_Negociacao.SQL = {
        QStringLiteral("WITH N AS ("),
        QStringLiteral("  SELECT O.PESO_MORTO, POC.UNIDADE_COMPRA, P.ID_ESPECIE_GADO_NOTA, P.VALOR_UNITARIO, P.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("         ORBEX_PEC.PKG_PARAMETROS__ALIQUTA_FUNRURAL_PECUARISTA(O.ID_ORDEM_COMPRA_GADO) ALIQUOTA,"),
        QStringLiteral("         ORBEX_PEC.PKG_PARAMETROS__VALOR_FUNDESA_CABECA(O.ID_ORDEM_COMPRA_GADO, P.ID_ESPECIE_GADO_NOTA) FUNDESA,"),
        QStringLiteral("         SUM(P.QUANTIDADE) QUANTIDADE_CABECA, SUM(P.PESO) PESO_BRUTO, SUM(COALESCE(P.DESCONTO_PESO, 0)) DESCONTO_PESO,"),
        QStringLiteral("         SUM(P.PESO_LIQUIDO) PESO_LIQUIDO,"),
        QStringLiteral("         SUM(P.VALOR_UNITARIO * P.PESO_LIQUIDO / CASE WHEN POC.UNIDADE_COMPRA = 'KG' THEN 1 ELSE 15 END) VALOR_BRUTO"),
        QStringLiteral("    FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("    JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("    JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND PA.AGRUPAR_ITENS_VALOR_UNITARIO = 1"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO POC ON POC.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("   WHERE P.ID_LOTE_ABATE = :id_lote_abate AND P.PESO > 0"),
        QStringLiteral("     AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END"),
        QStringLiteral("   GROUP BY O.ID_ORDEM_COMPRA_GADO, O.PESO_MORTO, POC.UNIDADE_COMPRA, P.ID_ESPECIE_GADO_NOTA,"),
        QStringLiteral("            P.VALOR_UNITARIO, P.ID_TIPIFICACAO_GADO)"),
        QStringLiteral("SELECT 'Negociação ' || CASE WHEN N.PESO_MORTO = 1 THEN 'Peso de Carcaça (Morto)' ELSE 'Peso Vivo' END"),
        QStringLiteral("         descricao_negociacao,"),
        QStringLiteral("       N.UNIDADE_COMPRA, E.DESCRICAO DESCRICAO_ESPECIE, TG.DESCRICAO DESTINO, N.QUANTIDADE_CABECA,"),
        QStringLiteral("       N.PESO_BRUTO, N.DESCONTO_PESO, N.PESO_LIQUIDO, N.VALOR_UNITARIO, N.VALOR_BRUTO,"),
        QStringLiteral("       ROUND(N.VALOR_BRUTO * N.ALIQUOTA / 100, 2) VALOR_FUNRURAL,"),
        QStringLiteral("       N.QUANTIDADE_CABECA * N.FUNDESA VALOR_FUNDESA,"),
        QStringLiteral("       'R$ ' || TO_CHAR(N.FUNDESA, 'FM90.00') FUNDESA_CABECA,"),
        QStringLiteral("       TO_CHAR(N.ALIQUOTA, 'FM90.00') || '%' ALIQUOTA_FUNRURAL,"),
        QStringLiteral("       N.VALOR_BRUTO - ROUND(N.VALOR_BRUTO * N.ALIQUOTA / 100, 2) - N.QUANTIDADE_CABECA * N.FUNDESA VALOR_LIQUIDO"),
        QStringLiteral("  FROM N"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = N.ID_ESPECIE_GADO_NOTA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = N.ID_TIPIFICACAO_GADO"),
        QStringLiteral(" ORDER BY E.DESCRICAO, TG.DESCRICAO, N.VALOR_UNITARIO"),
    };
    // Runs last and once. The layout keeps pointers to the queries and the names of their columns,
    // so later previews need only fresh data, not a new layout.
    MontaRelatorio();
}

// Points the four queries at one lot and leaves them open for the report. It can be called again
// for another lot, whose data then replaces the previous lot's. Each SQL text must keep the
// parameter :id_lote_abate, since the loop sets it on all of them alike.
void TF_OrdemCompraDetalheRomaneioAbate::ReabreRomaneio(double id_lote_abate) {
    for (db::Query* q : {&QRelatorio, &Q_Ocorrencias, &Q_ResumoAbate, &Q_Negociacao}) {
        // Closed first, so that Open runs the query again with the new id instead of keeping the
        // previous lot's rows.
        q->Close();
        q->ParamByName(QStringLiteral("id_lote_abate")).SetAsFloat(id_lote_abate);
        q->Open();
    }
}

// The data has to be reopened before the preview, because the layout holds no values of its own
// and reads them from the queries as it prints.
void TF_OrdemCompraDetalheRomaneioAbate::visualizarRomaneio(double id_lote_abate) {
    ReabreRomaneio(id_lote_abate);
    Preview(nullptr, ppReport1);
}

// Fills ppReport1 band by band, from title to page footer. It only adds items and clears none, so
// a second call on the same form would place them twice.
void TF_OrdemCompraDetalheRomaneioAbate::MontaRelatorio() {
    report::ReportLayout& r = ppReport1;
    r.title = QStringLiteral("Romaneio Abate");
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // A4 is 210 mm wide; less two margins of 6.35 that leaves 197.3. The widest tables below end
    // at 197, so a column can be widened only by narrowing another.
    const double largura = r.printableWidth();
    // The title band belongs to no section, so its fields must name this dataset themselves.
    db::DataSet* rel = &QRelatorio;

    report::Band& titulo = r.titleBand;
    // Used from top to bottom: logo to 15, rule at 17, two text blocks from 18 to 38, rule at 39,
    // column headings from 41 to 46, rule at 47. Growing one part means moving those under it.
    titulo.height = 50;
    // An empty placeholder; its name is how the band's beforePrint finds it to put in the
    // company's logo.
    titulo.addImage(QImage(), QRectF(0, 0, 40, 15)).named(QStringLiteral("Logotipo"));
    titulo.addLabel(QStringLiteral("Romaneio Abate"), QRectF(largura - 90, 0, 90, 9)).bold().size(16).alignRight();
    titulo.addLine(QLineF(0, 17, largura, 17));
    // One label and value line of the title block. Labels hold accented letters and are read as
    // UTF-8; column names and formats are plain ASCII.
    struct Linha {
        const char* rotulo;
        const char* campo;
        const char* formato;
    };
    auto bloco = [&](double x, double larguraRotulo, double larguraValor, std::initializer_list<Linha> linhas) {
        double y = 18;
        for (const Linha& l : linhas) {
            titulo.addLabel(QString::fromUtf8(l.rotulo), QRectF(x, y, larguraRotulo, 4)).bold().size(7);
            titulo.addField(QString::fromLatin1(l.campo), QRectF(x + larguraRotulo, y, larguraValor, 4), QString::fromLatin1(l.formato))
                .size(7)
                .from(rel);
            y += 4;
        }
    };
    // Ends at 27 + 37 = 64, short of the second block, which starts at 70.
    bloco(0, 27, 37,
          {{"Data Abate", "DATA_ABATE", "dd/mm/yyyy"},
           {"Ordem de Compra", "ID_ORDEM_COMPRA_GADO", "0"},
           {"Lote", "NUMERO_LOTE", "0"},
           {"Sequência", "SEQUENCIA", "0"}});
    // 96 is the block's start plus its label width, 70 + 26, so the values run to the right
    // margin.
    bloco(70, 26, largura - 96,
          {{"Fornecedor", "NOME_FORNECEDOR", ""},
           {"Município", "PROCEDENCIA", ""},
           {"Assessor Pecuário", "NOME_ASSESSOR", ""},
           {"NF Produtor", "NOTAS_PRODUTOR", ""},
           {"GTA", "GTAS", ""}});
    titulo.addLine(QLineF(0, 39, largura, 39));
    // Position and width serve heading, value and total alike, which keeps the three aligned when
    // a column is moved.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Peso ends at 26 and Sexo starts at 28: the gap separates a right-aligned number from the
    // left-aligned text beside it.
    const Coluna colunas[] = {{"Seq.", "SEQUENCIA_ABATE", 0, 10},          {"Peso", "PESO_CARCACA", 10, 16},
                              {"Sexo", "SEXO", 28, 12},                    {"Idade", "IDADE", 40, 22},
                              {"Tipificação", "TIPIFICACAO", 62, 22},      {"Qualidade", "QUALIDADE", 84, 22},
                              {"Classificação", "CLASSIFICACAO_PESAGEM", 106, 30}, {"Ocorrência", "OCORRENCIA", 136, 14},
                              {"Destino", "DESTINO", 150, 22},             {"Câmara", "CAMARA", 172, 25}};
    // The headings for these lines go into the title band, not into a header of this section,
    // which is why the loop below writes to both bands.
    report::Section& registros = r.addSection(rel, QStringLiteral("Registros"));
    registros.detail.height = 3.5;
    for (const Coluna& c : colunas) {
        // Weight is the only numeric column with a format here; the others print as the query
        // returns them, aligned left.
        const bool peso = QLatin1String(c.campo) == QLatin1String("PESO_CARCACA");
        report::Item& t = titulo.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 41, c.largura, 5)).bold().size(7);
        report::Item& f = registros.detail.addField(QString::fromLatin1(c.campo), QRectF(c.x, 0, c.largura, 3.5),
                                                    peso ? QStringLiteral("#,##0.00") : QString())
                              .size(6);
        if (peso) {
            t.alignRight();
            f.alignRight();
        }
    }
    titulo.addLine(QLineF(0, 47, largura, 47));

    // After the registers: the carcass total and the lot's summary box.
    report::Band& resumo = registros.footer;
    // Enough for the box: its fourth and last row starts at 18 + 3 * 5 = 33 and ends at 38.
    resumo.height = 40;
    resumo.addLine(QLineF(0, 0.5, largura, 0.5));
    // Same position and width as the Peso column, so the total stands under the weights it adds.
    resumo.addAggregate(report::AggregateKind::Sum, QStringLiteral("PESO_CARCACA"), QRectF(10, 1, 16, 4), QStringLiteral("#,##0.00"))
        .bold()
        .size(7)
        .alignRight();
    resumo.addLabel(QStringLiteral("Resumo"), QRectF(0, 7, 40, 5)).bold().size(8);
    const char* cabecasResumo[] = {"", "Propriedade", "Frigorífico", "Quebra", "Peso Carcaça", "Cabeças"};
    // The first column is 40 wide and the others 31, so each position is the one before plus 31,
    // the last column ending at 164 + 31 = 195. `w` must change together with these.
    const double xs[] = {0, 40, 71, 102, 133, 164};
    const double w = 31;
    for (int i = 0; i < 6; ++i)
        resumo.addLabel(QString::fromUtf8(cabecasResumo[i]), QRectF(xs[i], 13, i ? w : 40, 5)).bold().size(7).framed().alignCenter();
    // Each row is a label followed by column names, in the order of the headings above; an empty
    // string means that the measure does not exist for that heading. The named columns all hold
    // lot-wide values, equal on every carcass row, so the footer prints the same figures whichever
    // row is current.
    const char* linhas[][6] = {
        {"Peso Balança", "PESO_PROPRIEDADE_BRUTO", "PESO_FRIGORIFICO_BRUTO", "QUEBRA", "", ""},
        {"Peso Liquido", "PESO_PROPRIEDADE_LIQUIDO", "PESO_FRIGORIFICO_LIQUIDO", "", "PESO_CARCACAS_LIQUIDO", "CABECAS"},
        {"Média Peso Liquido", "MEDIA_PROPRIEDADE", "MEDIA_FRIGORIFICO", "MEDIA_QUEBRA", "MEDIA_ABATE", ""},
        {"Rendimento/Quebra", "RENDIMENTO_PROPRIEDADE", "RENDIMENTO_FRIGORIFICO", "PERCENTUAL_QUEBRA", "", ""},
    };
    // The row count is fixed here. A fifth row needs this limit raised and also a taller band, as
    // it would end at 43.
    for (int l = 0; l < 4; ++l) {
        const double y = 18 + l * 5;
        resumo.addLabel(QString::fromUtf8(linhas[l][0]), QRectF(0, y, 40, 5)).bold().size(7).framed();
        for (int c = 1; c < 6; ++c) {
            const QString campo = QString::fromLatin1(linhas[l][c]);
            const QRectF area(xs[c], y, w, 5);
            // A blank framed label takes the cell's place, so the grid has no holes; there is no
            // column to bind, hence the early jump to the next cell.
            if (campo.isEmpty()) {
                resumo.addLabel(QString(), area).size(7).framed();
                continue;
            }
            // Yields and loss percentage arrive as finished text such as "3,00 %", so they get no
            // numeric format. The test goes by name: a new text column must start with RENDIMENTO
            // or be added here. CABECAS is a plain count and goes without decimals.
            const bool texto = campo.startsWith(QLatin1String("RENDIMENTO")) || campo == QLatin1String("PERCENTUAL_QUEBRA");
            report::Item& f = resumo.addField(campo, area, texto || campo == QLatin1String("CABECAS") ? QString() : kPeso)
                                  .size(7)
                                  .framed()
                                  .alignRight();
            if (campo == QLatin1String("CABECAS")) f.bold();
        }
    }

    // The lot's occurrences, its slaughter summary and its negotiation, each with totals.
    auto secao = [&](db::Query* dados, const QString& nome, const QString& tituloSecao, std::initializer_list<Coluna> cols,
                     std::initializer_list<const char*> somas) -> report::Section& {
        // Common shape of the three lower sections: title, headings, lines, and a footer that
        // totals the columns listed in `somas`. A name in `somas` has effect only if it is also
        // among `cols`, because totals are created while walking the columns. The section is
        // returned so that a caller can adjust it.
        report::Section& s = r.addSection(dados, nome);
        // Title from 2 to 7, headings from 7.5 to 11.5.
        s.header.height = 12;
        s.header.addLabel(tituloSecao, QRectF(0, 2, 120, 5)).bold().size(8).named(QStringLiteral("Titulo"));
        s.detail.height = 3.5;
        s.footer.height = 5;
        s.footer.addLine(QLineF(0, 0.3, largura, 0.3));
        for (const Coluna& c : cols) {
            const QString campo = QString::fromLatin1(c.campo);
            bool soma = false;
            for (const char* x : somas) soma = soma || campo == QLatin1String(x);
            // The unit price is formatted and aligned as a number but never totalled, since adding
            // prices of different lines gives no meaningful figure.
            const bool numero = soma || campo == QLatin1String("VALOR_UNITARIO");
            // Head counts print without decimals, in the lines and in the total alike. The format
            // is chosen for text columns too, but is not passed on to them.
            const QString formato = campo == QLatin1String("QUANTIDADE") || campo == QLatin1String("QUANTIDADE_CABECA")
                                        ? QStringLiteral("#,##0")
                                        : kPeso;
            report::Item& t = s.header.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 7.5, c.largura, 4)).bold().size(6);
            // Named after its column so that beforePrint can find a heading and change its text;
            // the negotiation does this with T_VALOR_UNITARIO.
            t.named(QStringLiteral("T_") + campo);
            report::Item& f = s.detail.addField(campo, QRectF(c.x, 0, c.largura, 3.5), numero ? formato : QString()).size(6);
            if (numero) {
                t.alignRight();
                f.alignRight();
            }
            if (soma)
                s.footer
                    .addAggregate(report::AggregateKind::Sum, campo, QRectF(c.x, 0.8, c.largura, 4), formato)
                    .bold()
                    .size(6)
                    .alignRight();
        }
        return s;
    };
    // The single total is the discounted kilos of the occurrences listed, that is, only those
    // whose kind carries a kilo discount.
    secao(&Q_Ocorrencias, QStringLiteral("Ocorrencias"), QStringLiteral("Ocorrências Abate"),
          {{"Seq.", "SEQUENCIA_ABATE", 0, 15}, {"Espécie", "DESCRICAO_ESPECIE", 15, 35}, {"Ocorrência", "CODIGO", 50, 25},
           {"Descrição", "DESCRICAO", 75, 80}, {"Desconto (Kg)", "DESCONTO_QUILOS", 160, 30}},
          {"DESCONTO_QUILOS"});
    // Heads and net weight are totalled over the price lines, which are not the carcass lines of
    // the first section, so these totals are worked out independently of the summary box.
    secao(&Q_ResumoAbate, QStringLiteral("ResumoAbate"), QStringLiteral("Resumo do Abate"),
          {{"Espécie", "ESPECIE", 0, 30}, {"Destino", "DESTINO", 30, 30}, {"Classificação", "CLASSIFICACAO", 60, 45},
           {"Idade", "IDADE", 105, 25}, {"Qualidade", "QUALIDADE", 130, 25}, {"Cabeças", "QUANTIDADE", 155, 17},
           {"Peso", "PESO_LIQUIDO", 172, 25}},
          {"QUANTIDADE", "PESO_LIQUIDO"});
    // Title and unit price heading are left empty because they depend on the data. Gross value is
    // price times net weight, divided by 15 unless the purchase unit is 'KG': 300.00 on 1500 kg
    // gives 30000.00. At a rate of 1.5 the Funrural is 450.00; 18 heads at 2.00 add a Fundesa of
    // 36.00, leaving 29514.00 net. Funrural is rounded on each line before the footer adds it, so
    // the total matches the printed lines.
    report::Section& negociacao =
        secao(&Q_Negociacao, QStringLiteral("Negociacao"), QString(),
              {{"Espécie", "DESCRICAO_ESPECIE", 0, 22}, {"Destino", "DESTINO", 22, 20}, {"Cabeças", "QUANTIDADE_CABECA", 42, 12},
               {"Peso Bruto", "PESO_BRUTO", 54, 17}, {"Ocorrências (Kg)", "DESCONTO_PESO", 71, 17},
               {"Peso Líquido", "PESO_LIQUIDO", 88, 17}, {"", "VALOR_UNITARIO", 105, 16}, {"Total Bruto", "VALOR_BRUTO", 121, 20},
               {"Funrural", "VALOR_FUNRURAL", 141, 17}, {"Fundesa", "VALOR_FUNDESA", 158, 17},
               {"Valor Líquido", "VALOR_LIQUIDO", 175, 22}},
              {"QUANTIDADE_CABECA", "PESO_BRUTO", "DESCONTO_PESO", "PESO_LIQUIDO", "VALOR_BRUTO", "VALOR_FUNRURAL",
               "VALOR_FUNDESA", "VALOR_LIQUIDO"});
    // Taller than the common 12 to hold a second heading line, from 11 to 14.5, with the Funrural
    // rate and the Fundesa per head. Their positions, 141 and 158, repeat those of the two columns
    // and must follow them. Both values are already text, so they take no format.
    negociacao.header.height = 15;
    negociacao.header.addField(QStringLiteral("ALIQUOTA_FUNRURAL"), QRectF(141, 11, 17, 3.5)).size(6).alignRight();
    negociacao.header.addField(QStringLiteral("FUNDESA_CABECA"), QRectF(158, 11, 17, 3.5)).size(6).alignRight();
    // Sets the two headings for each lot at print time, for example "Valor (KG)". A lot belongs to
    // one order and so to one company, which makes any row good for reading them. The query is
    // empty for companies that do not group invoice items by unit value, so the rows are checked
    // before a field is read; without rows the title stays blank.
    negociacao.header.beforePrint = [](report::Band::Event& e) {
        db::DataSet* n = e.context.dataSet;
        const bool comLinhas = n != nullptr && n->Active() && !n->IsEmpty();
        e.item(QStringLiteral("Titulo")).text = comLinhas ? n->FieldByName(QStringLiteral("descricao_negociacao")).AsString() : QString();
        e.item(QStringLiteral("T_VALOR_UNITARIO")).text =
            QStringLiteral("Valor (") + (comLinhas ? n->FieldByName(QStringLiteral("UNIDADE_COMPRA")).AsString() : QString()) +
            QStringLiteral(")");
    };

    r.pageFooter.height = 6;
    r.pageFooter.addLine(QLineF(0, 0.5, largura, 0.5));
    // Left blank here and filled by name when the footer prints.
    r.pageFooter.addLabel(QString(), QRectF(0, 1.5, 60, 4)).size(7).named(QStringLiteral("Usuario"));
    r.pageFooter.addSystem(QStringLiteral("Emissão: {DATETIME}"), QRectF(70, 1.5, 60, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Pag.: {PAGE}"), QRectF(largura - 30, 1.5, 30, 4)).size(7).alignRight();
    // Neither this handler nor the next captures anything, so they do not depend on the local
    // variables of this method, which are gone by the time a page prints.
    r.pageFooter.beforePrint = [](report::Band::Event& e) { e.item(QStringLiteral("Usuario")).text = UsuarioBanco(); };
    // The logo is fetched when the title prints, not when the form is created.
    titulo.beforePrint = [](report::Band::Event& e) { e.item(QStringLiteral("Logotipo")).image = LogotipoEmpresa(); };
}

// The conference DANFE: the notes of ORBEX.CLAUSULA_IN key 5 that the manager cannot
// render (not authorised in normal emission, or cancelled with the stamp), printed
// from the database with their instalments and items, each note on its own page and
// titled "Documento para Conferência" or "Documento Cancelado".

#include "src/edoc/U_eDoc.h"

#include <algorithm>

#include "src/frame/U_ORBEX.h"

namespace {

// A text of the views with "." as decimal separator as a number (0 when empty).
QString numero(const QString& coluna) {
    // Works from the inside out: TRIM and NULLIF turn '' or blanks into null, CAST keeps the null,
    // and COALESCE makes it 0. So ' 12.50 ' gives 12.50 and '  ' gives 0, where a bare CAST would
    // fail on the blank text. The argument is pasted into the statement as it stands, so it has to
    // be a column expression written in the code, not a value.
    return QStringLiteral("COALESCE(CAST(NULLIF(TRIM(") + coluna + QStringLiteral("), '') AS NUMERIC), 0)");
}

// Two decimals for amounts, four for quantities and unit prices; the weights use their own
// three-decimal format where they are placed.
const QString kMoeda = QStringLiteral("#,##0.00");
const QString kQuantidade = QStringLiteral("#,##0.0000");

// A framed cell: its caption above, the value below.
void celula(report::Band& banda, const QString& titulo, const QString& campo, double x, double y, double largura,
            const QString& formato = {}, bool direita = false) {
    // The cell is 8 mm high: the caption takes y + 0.3 to y + 3.3 and the value y + 3.6 to y +
    // 7.6, both set in 0.8 mm from the sides. Rows of cells are therefore placed 8 mm apart, and a
    // change of this height has to be carried to the y of every row.
    banda.addBox(QRectF(x, y, largura, 8), 0.4);
    banda.addLabel(titulo, QRectF(x + 0.8, y + 0.3, largura - 1.6, 3)).size(5);
    report::Item& valor = banda.addField(campo, QRectF(x + 0.8, y + 3.6, largura - 1.6, 4), formato).size(7);
    if (direita) valor.alignRight();
}

report::Item& titulo(report::Band& banda, const QString& texto, double y) {
    // Returns the label so that a caller can go on to name it, as the footer of the items does for
    // the title it moves later.
    return banda.addLabel(texto, QRectF(0, y, 190, 3.5)).size(6).bold();
}

}  // namespace

void TF_eDoc::criaDanfeConferencia() {
    // Sets up the three queries and the layout without opening anything. It has to run before
    // definirTitulosConferencia and RelatorioBeforePrint, which look up items in the first
    // section, and it is meant to run once, since each call would add the sections again. This
    // first query returns one row per note, chosen by the ids stored under key 5, so those rows
    // have to be written before it is opened.
    Q_DanfeConferencia.Name = QStringLiteral("Q_DanfeConferencia");
    // The view gives amounts as text, hence numero() around each. The ICMS and ICMS ST values are
    // printed without their FCP part: 18.00 with an FCP of 2.00 shows 16.00, and a blank FCP
    // leaves 18.00. Both joins are LEFT so that a note without an outgoing record or a romaneio is
    // still printed; its departure time is then the time at which the query runs. TIPO is 1 for
    // document type 1 and 2 for any other value, matching the legend in the DANFE box.
    Q_DanfeConferencia.SQL = {
        QStringLiteral("SELECT V.ID_NOTA, V.EMIT_NOME, V.FANTASIA_EMIT, V.LOGRADOURO_EMIT || ', ' || V.NUMERO_EMIT ENDERECO_EMIT,"),
        QStringLiteral("       V.MUNICIPIO_EMIT || ' - ' || V.UF_EMIT CIDADE_EMIT, V.FONE_EMIT, V.NUMERO_DOCUMENTO, V.SERIE,"),
        QStringLiteral("       CASE WHEN V.TIPO_DOCUMENTO = 1 THEN 1 ELSE 2 END TIPO, V.CHAVE_ACESSO,"),
        QStringLiteral("       V.NOME_DEST, V.INSCRICAO_ESTADUAL_DEST, V.IEST, V.CNPJ_DEST, V.LOGRADOURO_DEST || ', ' ||"),
        QStringLiteral("       V.NUMERO_DEST ENDERECO_DEST, V.BAIRRO_DEST, V.CEP_DEST, V.MUNICIPIO_DEST, V.TELEFONE_DEST, V.UF_DEST,"),
        QStringLiteral("       TO_DATE(V.DEMI, 'YYYY-MM-DD') DATA_EMISSAO, TO_DATE(V.DSAIENT, 'YYYY-MM-DD') DATA_SAIDA,"),
        QStringLiteral("       CASE WHEN R.DATA_ROMANEIO IS NULL THEN TO_CHAR(SYSDATE(), 'HH24:MI:SS')"),
        QStringLiteral("            ELSE TO_CHAR(R.DATA_ROMANEIO, 'HH24:MI:SS') END HORA_SAIDA,"),
        QStringLiteral("       CASE V.FORMA_PAGAMENTO WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO'"),
        QStringLiteral("            ELSE 'OUTROS' END FORMA_PAGAMENTO,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.BASE_CALCULO_ICMS")) + QStringLiteral(" BASE_ICMS,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.VALOR_ICMS")) + QStringLiteral(" - ") + numero(QStringLiteral("V.VALOR_FCP")) +
            QStringLiteral(" VALOR_ICMS,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.BASE_CALCULO_ICMS_ST")) + QStringLiteral(" BASE_ICMS_ST,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.VALOR_ICMS_ST")) + QStringLiteral(" - ") +
            numero(QStringLiteral("V.VALOR_FCPST")) + QStringLiteral(" VALOR_ICMS_ST,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.TOTAL_PRODUTOS")) + QStringLiteral(" TOTAL_PRODUTOS,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.VALOR_FRETE")) + QStringLiteral(" VALOR_FRETE,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.VALOR_SEGURO")) + QStringLiteral(" VALOR_SEGURO,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.VALOR_DESCONTO")) + QStringLiteral(" VALOR_DESCONTO,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.DESPESAS_ACESSORIAS")) + QStringLiteral(" OUTRAS_DESPESAS,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.VALOR_IPI")) + QStringLiteral(" VALOR_IPI,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.VALOR_TOTAL")) + QStringLiteral(" VALOR_TOTAL,"),
        QStringLiteral("       V.XNOME_TRANS,"),
        QStringLiteral("       CASE V.MODALIDADE_FRETE WHEN 0 THEN '0-Emitente' WHEN 1 THEN '1-Dest/Rem' WHEN 2 THEN '2-Terceiros'"),
        QStringLiteral("            ELSE '9-Sem Frete' END MODALIDADE_FRETE,"),
        QStringLiteral("       V.PLACA, V.UF_PLACA, V.CNPJ_TRANS, V.XENDER_TRANS, V.XMUN_TRANS, V.UF_TRANS, V.IE_TRANS,"),
        QStringLiteral("       NVL(V.QUANTIDADE_VOLUMES, 0) QUANTIDADE_VOLUMES, V.ESPECIE_VOLUMES, V.MARCA,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.PESO_LIQUIDO")) + QStringLiteral(" PESO_LIQUIDO,"),
        QStringLiteral("       ") + numero(QStringLiteral("V.PESO_BRUTO")) + QStringLiteral(" PESO_BRUTO,"),
        QStringLiteral("       V.INFORMACOES_COMPLEMENTARES"),
        QStringLiteral("  FROM ORBEX_NFE.VW_NFE2 V"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = V.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" WHERE V.ID_NOTA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 5)"),
        QStringLiteral(" ORDER BY V.NUMERO_DOCUMENTO, V.ID_NOTA"),
    };
    Q_DanfeConferenciaItem.Name = QStringLiteral("Q_DanfeConferenciaItem");
    // Items of one note, bound through ID_NOTA. The commercial quantity and unit price are
    // preferred, with the plain ones used when they are blank; a return of type 'V' shows quantity
    // 0 whatever the columns hold. NVL around the additional information keeps the description,
    // because joining a null with || gives null in standard SQL. The FCP amount and rate are taken
    // off the ICMS ones, with null counted as 0: a rate of 20 with 2 of FCP prints 18.
    Q_DanfeConferenciaItem.SQL = {
        QStringLiteral("SELECT I.CODIGO_PRODUTO, TRIM(I.DESCRICAO || ' ' || NVL(I.INFORMACOES_ADICIONAIS, '')) DESCRICAO, I.NCM,"),
        QStringLiteral("       I.TAG_ICMS CST, I.CFOP, NVL(I.UNIDADE_COMERCIAL, I.UNIDADE_MEDIDA) UNIDADE,"),
        QStringLiteral("       CASE WHEN I.TIPO_DEVOLUCAO = 'V' THEN 0 WHEN NULLIF(TRIM(I.QUANTIDADE_COMERCIAL), '') IS NOT NULL"),
        QStringLiteral("            THEN ") + numero(QStringLiteral("I.QUANTIDADE_COMERCIAL")) + QStringLiteral(" ELSE ") +
            numero(QStringLiteral("I.QUANTIDADE")) + QStringLiteral(" END QUANTIDADE,"),
        QStringLiteral("       CASE WHEN NULLIF(TRIM(I.VALOR_UNITARIO_COMERCIAL), '') IS NOT NULL THEN ") +
            numero(QStringLiteral("I.VALOR_UNITARIO_COMERCIAL")) + QStringLiteral(" ELSE ") +
            numero(QStringLiteral("I.VALOR_UNITARIO")) + QStringLiteral(" END VALOR_UNITARIO,"),
        QStringLiteral("       I.QUANTIDADE_EMBALAGEM VOLUMES, ") + numero(QStringLiteral("I.TOTAL_ITEM")) + QStringLiteral(" TOTAL_ITEM,"),
        QStringLiteral("       ") + numero(QStringLiteral("I.BASE_CALCULO_ICMS")) + QStringLiteral(" BASE_ICMS,"),
        QStringLiteral("       ") + numero(QStringLiteral("I.VALOR_ICMS")) + QStringLiteral(" - NVL(I.VALOR_FCP, 0) VALOR_ICMS,"),
        QStringLiteral("       ") + numero(QStringLiteral("I.VALOR_IPI")) + QStringLiteral(" VALOR_IPI,"),
        QStringLiteral("       ") + numero(QStringLiteral("I.ALIQUOTA_ICMS_V310")) + QStringLiteral(" - NVL(I.PERC_FCP, 0) ALIQUOTA_ICMS,"),
        QStringLiteral("       ") + numero(QStringLiteral("I.ALIQUOTA_IPI_V310")) + QStringLiteral(" ALIQUOTA_IPI"),
        QStringLiteral("  FROM ORBEX_NFE.VW_ITEM_NFE2 I"),
        QStringLiteral(" WHERE I.ID_NOTA = :ID_NOTA"),
        QStringLiteral(" ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA"),
    };
    Q_DanfeConferenciaFatura.Name = QStringLiteral("Q_DanfeConferenciaFatura");
    // Instalments without a positive value are left out, so a note that has only those prints no
    // instalment block. The order uses DVENC as text, which sorts correctly because it is written
    // year first.
    Q_DanfeConferenciaFatura.SQL = {
        QStringLiteral("SELECT F.NDUP NUMERO, F.VALOR_PARCELA VALOR, TO_DATE(F.DVENC, 'YYYY-MM-DD') VENCIMENTO"),
        QStringLiteral("  FROM ORBEX_NFE.VW_FATURA2 F"),
        QStringLiteral(" WHERE F.ID_NOTA = :ID_NOTA AND F.VALOR_PARCELA > 0"),
        QStringLiteral(" ORDER BY F.DVENC, F.NDUP"),
    };

    Relatorio.name = QStringLiteral("Relatorio");
    Relatorio.title = QStringLiteral("DANFE - Documento para Conferência");
    Relatorio.unit = report::Unit::Millimetre;
    Relatorio.page.size = QPageSize::A4;
    Relatorio.page.margins = QMarginsF(8, 8, 8, 8);
    // The A4 width of 210 mm less the two 8 mm margins. The positions below are absolute, and the
    // last cell of a row takes what remains of this width, so a change of margin is absorbed
    // there.
    const double largura = Relatorio.printableWidth();  // 194 mm

    // The note is the outer section; instalments and items are subreports under it, so both are
    // printed for the current note before the next one starts.
    report::Section& notas = Relatorio.addSection(&Q_DanfeConferencia, QStringLiteral("Q_DanfeConferencia"));
    // With no note selected the report has no body, instead of an empty form.
    notas.printWhenEmpty = false;
    report::Band& nota = notas.detail;
    nota.name = QStringLiteral("ppDetailBand2");
    // Keeps two notes from sharing a page; the items' footer counts on this when it fills the page
    // down to its foot.
    nota.newPageBefore = true;
    // The last row of cells starts at 102 and ends at 110, which leaves 2 mm before the
    // instalments or items. A new row needs this height raised with it.
    nota.height = 112;
    // The issuer, the DANFE box and the three title labels.
    nota.addBox(QRectF(0, 0, 86, 30), 0.4);
    // Placed without a picture; RelatorioBeforePrint finds it by this name and loads the company's
    // logo into it.
    nota.addImage(QImage(), QRectF(2, 2, 20, 20)).named(QStringLiteral("imgLogo"));
    // Kept on one line, so a long name is cut instead of running into the address below it.
    nota.addField(QStringLiteral("EMIT_NOME"), QRectF(24, 2, 60, 5)).bold().size(8).wrap(false);
    nota.addField(QStringLiteral("ENDERECO_EMIT"), QRectF(24, 10, 60, 4)).size(6);
    nota.addField(QStringLiteral("CIDADE_EMIT"), QRectF(24, 14, 60, 4)).size(6);
    nota.addField(QStringLiteral("FONE_EMIT"), QRectF(24, 18, 60, 4)).size(6);
    nota.addBox(QRectF(87, 0, 40, 30), 0.4);
    nota.addLabel(QStringLiteral("DANFE"), QRectF(87, 1, 40, 6)).bold().size(11).alignCenter();
    nota.addLabel(QStringLiteral("1 - SAÍDA   2 - ENTRADA"), QRectF(88, 8, 30, 4)).size(6);
    nota.addField(QStringLiteral("TIPO"), QRectF(119, 8, 6, 4)).bold().size(8).framed();
    nota.addLabel(QStringLiteral("Nº"), QRectF(88, 14, 6, 4)).size(7);
    // Padded with zeros to nine digits: 1234 prints as 000001234.
    nota.addField(QStringLiteral("NUMERO_DOCUMENTO"), QRectF(94, 14, 32, 4), QStringLiteral("000000000")).bold().size(8);
    nota.addLabel(QStringLiteral("SÉRIE"), QRectF(88, 19, 10, 4)).size(7);
    nota.addField(QStringLiteral("SERIE"), QRectF(98, 19, 28, 4)).bold().size(8);
    nota.addBox(QRectF(128, 0, largura - 128, 30), 0.4);
    // One line: "Documento para Conferência" or "Documento   Cancelado".
    nota.addLabel(QStringLiteral("Documento"), QRectF(129, 11, 25, 8)).named(QStringLiteral("lblTitulo1"))
        .bold().size(11).alignRight();
    // The middle word stands alone in its own label so that it can be blanked for a cancelled note
    // while the words on each side stay where they are.
    nota.addLabel(QStringLiteral("para"), QRectF(155, 11, 9, 8)).named(QStringLiteral("lblTitulo2"))
        .bold().size(11).alignCenter();
    nota.addLabel(QStringLiteral("Conferência"), QRectF(165, 11, largura - 166, 8)).named(QStringLiteral("lblTitulo3"))
        .bold().size(11);
    celula(nota, QStringLiteral("CHAVE DE ACESSO"), QStringLiteral("CHAVE_ACESSO"), 0, 31, largura);
    // The recipient.
    titulo(nota, QStringLiteral("DESTINATÁRIO / REMETENTE"), 40);
    // Each row of this block fills the 194 mm exactly: 110 + 44 + 40 here, 90 + 44 + 20 + 40 in
    // the next and 60 + 34 + 10 + 30 + 20 + 40 in the third. The last column starts at 154 in all
    // three, so the dates and the time line up under each other.
    celula(nota, QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("NOME_DEST"), 0, 44, 110);
    celula(nota, QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_DEST"), 110, 44, 44);
    celula(nota, QStringLiteral("DATA DA EMISSÃO"), QStringLiteral("DATA_EMISSAO"), 154, 44, largura - 154, QStringLiteral("dd/mm/yyyy"));
    celula(nota, QStringLiteral("ENDEREÇO"), QStringLiteral("ENDERECO_DEST"), 0, 52, 90);
    celula(nota, QStringLiteral("BAIRRO / DISTRITO"), QStringLiteral("BAIRRO_DEST"), 90, 52, 44);
    celula(nota, QStringLiteral("CEP"), QStringLiteral("CEP_DEST"), 134, 52, 20);
    celula(nota, QStringLiteral("DATA DA SAÍDA/ENTRADA"), QStringLiteral("DATA_SAIDA"), 154, 52, largura - 154, QStringLiteral("dd/mm/yyyy"));
    celula(nota, QStringLiteral("MUNICÍPIO"), QStringLiteral("MUNICIPIO_DEST"), 0, 60, 60);
    celula(nota, QStringLiteral("FONE / FAX"), QStringLiteral("TELEFONE_DEST"), 60, 60, 34);
    celula(nota, QStringLiteral("UF"), QStringLiteral("UF_DEST"), 94, 60, 10);
    celula(nota, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("INSCRICAO_ESTADUAL_DEST"), 104, 60, 30);
    celula(nota, QStringLiteral("INSC. EST. SUBST."), QStringLiteral("IEST"), 134, 60, 20);
    celula(nota, QStringLiteral("HORA DA SAÍDA"), QStringLiteral("HORA_SAIDA"), 154, 60, largura - 154);
    celula(nota, QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("FORMA_PAGAMENTO"), 0, 68, largura);
    // The taxes and totals.
    titulo(nota, QStringLiteral("CÁLCULO DO IMPOSTO"), 77);
    // Five equal cells of 38.8 mm in the first row of totals; the second row has six of about 32.3
    // mm, so the borders of the two rows do not line up.
    const double w = largura / 5;
    celula(nota, QStringLiteral("BASE DE CÁLC. DO ICMS"), QStringLiteral("BASE_ICMS"), 0, 81, w, kMoeda, true);
    celula(nota, QStringLiteral("VALOR DO ICMS"), QStringLiteral("VALOR_ICMS"), w, 81, w, kMoeda, true);
    celula(nota, QStringLiteral("BASE DE CÁLC. ICMS S.T."), QStringLiteral("BASE_ICMS_ST"), 2 * w, 81, w, kMoeda, true);
    celula(nota, QStringLiteral("VALOR DO ICMS SUBST."), QStringLiteral("VALOR_ICMS_ST"), 3 * w, 81, w, kMoeda, true);
    celula(nota, QStringLiteral("VALOR TOTAL DOS PRODUTOS"), QStringLiteral("TOTAL_PRODUTOS"), 4 * w, 81, w, kMoeda, true);
    const double v = largura / 6;
    celula(nota, QStringLiteral("VALOR DO FRETE"), QStringLiteral("VALOR_FRETE"), 0, 89, v, kMoeda, true);
    celula(nota, QStringLiteral("VALOR DO SEGURO"), QStringLiteral("VALOR_SEGURO"), v, 89, v, kMoeda, true);
    celula(nota, QStringLiteral("DESCONTO"), QStringLiteral("VALOR_DESCONTO"), 2 * v, 89, v, kMoeda, true);
    celula(nota, QStringLiteral("OUTRAS DESPESAS"), QStringLiteral("OUTRAS_DESPESAS"), 3 * v, 89, v, kMoeda, true);
    celula(nota, QStringLiteral("VALOR DO IPI"), QStringLiteral("VALOR_IPI"), 4 * v, 89, v, kMoeda, true);
    celula(nota, QStringLiteral("VALOR TOTAL DA NOTA"), QStringLiteral("VALOR_TOTAL"), 5 * v, 89, v, kMoeda, true);
    // The carrier and the volumes.
    titulo(nota, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"), 98);
    // Here too the widths add up to the full line: 60 + 22 + 18 + 8 + 28 + 14 + 22 leave 22 mm for
    // the net weight.
    celula(nota, QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("XNOME_TRANS"), 0, 102, 60);
    celula(nota, QStringLiteral("FRETE POR CONTA"), QStringLiteral("MODALIDADE_FRETE"), 60, 102, 22);
    celula(nota, QStringLiteral("PLACA"), QStringLiteral("PLACA"), 82, 102, 18);
    celula(nota, QStringLiteral("UF"), QStringLiteral("UF_PLACA"), 100, 102, 8);
    celula(nota, QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_TRANS"), 108, 102, 28);
    celula(nota, QStringLiteral("QUANTIDADE"), QStringLiteral("QUANTIDADE_VOLUMES"), 136, 102, 14, {}, true);
    celula(nota, QStringLiteral("PESO BRUTO"), QStringLiteral("PESO_BRUTO"), 150, 102, 22, QStringLiteral("#,##0.000"), true);
    celula(nota, QStringLiteral("PESO LÍQUIDO"), QStringLiteral("PESO_LIQUIDO"), 172, 102, largura - 172,
           QStringLiteral("#,##0.000"), true);

    // The instalments of the note, reopened for it.
    report::Section& faturas = notas.addSubReport(&Q_DanfeConferenciaFatura, QStringLiteral("Q_DanfeConferenciaFatura"));
    // A note without instalments gets no title or captions for them, and the items follow
    // directly.
    faturas.printWhenEmpty = false;
    // Runs the instalment query for the note being printed. The lambda holds this form's pointer,
    // so the form has to outlive the printing.
    faturas.prepare = [this](const report::PrintContext& c) { ppGroupHeaderBand2BeforePrint(c); };
    faturas.header.height = 8;
    titulo(faturas.header, QStringLiteral("FATURA / DUPLICATA"), 0.5);
    faturas.header.addLabel(QStringLiteral("Número"), QRectF(0, 4, 40, 4)).size(6).bold();
    faturas.header.addLabel(QStringLiteral("Vencimento"), QRectF(40, 4, 30, 4)).size(6).bold();
    faturas.header.addLabel(QStringLiteral("Valor"), QRectF(70, 4, 30, 4)).size(6).bold().alignRight();
    faturas.detail.height = 4;
    faturas.detail.addField(QStringLiteral("NUMERO"), QRectF(0, 0, 40, 4)).size(7);
    faturas.detail.addField(QStringLiteral("VENCIMENTO"), QRectF(40, 0, 30, 4), QStringLiteral("dd/mm/yyyy")).size(7);
    faturas.detail.addField(QStringLiteral("VALOR"), QRectF(70, 0, 30, 4), kMoeda).size(7).alignRight();

    // The items of the note, reopened for it; the frame runs to the additional data
    // at the foot of the page.
    report::Section& itens = notas.addSubReport(&Q_DanfeConferenciaItem, QStringLiteral("Q_DanfeConferenciaItem"));
    // The item query has an ID_NOTA parameter and no value of its own for it; without this step it
    // would not follow the note.
    itens.prepare = [this](const report::PrintContext& c) { ppDetailBand2BeforePrint(c); };
    // One row per column of the item table. Caption and value are both placed from it, so they
    // cannot drift apart. An empty format marks a text column, which stays left aligned; a column
    // with a format is a number and goes to the right together with its caption.
    const struct {
        const char* titulo;
        const char* campo;
        // Widths in millimetres that add up to 194, the printable width, so the last column ends
        // at the right edge of the frame. Widening one column means taking the same amount from
        // another.
        double largura;
        const char* formato;
    } colunas[] = {
        {"CÓDIGO", "CODIGO_PRODUTO", 14, ""},     {"DESCRIÇÃO DO PRODUTO", "DESCRICAO", 46, ""},
        {"NCM/SH", "NCM", 13, ""},                {"CST", "CST", 7, ""},
        {"CFOP", "CFOP", 8, ""},                  {"UN", "UNIDADE", 7, ""},
        {"QUANT.", "QUANTIDADE", 15, "#,##0.0000"}, {"V. UNIT.", "VALOR_UNITARIO", 15, "#,##0.0000"},
        {"VOL.", "VOLUMES", 8, "#,##0"},          {"V. TOTAL", "TOTAL_ITEM", 15, "#,##0.00"},
        {"BC ICMS", "BASE_ICMS", 13, "#,##0.00"}, {"V. ICMS", "VALOR_ICMS", 11, "#,##0.00"},
        {"V. IPI", "VALOR_IPI", 8, "#,##0.00"},   {"% ICMS", "ALIQUOTA_ICMS", 7, "#,##0.00"},
        {"% IPI", "ALIQUOTA_IPI", 7, "#,##0.00"},
    };
    itens.header.height = 9;
    titulo(itens.header, QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"), 0.5);
    // The header band is 9 mm high: the title stands above and this frame encloses the captions
    // from 4 to 9, where the item rows begin.
    itens.header.addBox(QRectF(0, 4, largura, 5), 0.4);
    itens.detail.height = 4;
    // Left edge of the current column: 0 for the code, 14 for the description, 60 for the NCM and
    // so on, each one adding the width of the column before.
    double x = 0;
    for (const auto& c : colunas) {
        const bool texto = QByteArray(c.formato).isEmpty();
        // The captions hold accented letters and are read as UTF-8; field names and formats are
        // plain ASCII, for which Latin-1 is enough. Each text is set in 0.4 mm on both sides, so
        // neighbouring columns keep 0.8 mm between them.
        report::Item& t = itens.header.addLabel(QString::fromUtf8(c.titulo), QRectF(x + 0.4, 4.5, c.largura - 0.8, 4))
                              .size(5).bold();
        report::Item& d = itens.detail.addField(QString::fromLatin1(c.campo), QRectF(x + 0.4, 0, c.largura - 0.8, 4),
                                                QString::fromLatin1(c.formato))
                              .size(5.5);
        if (!texto) {
            t.alignRight();
            d.alignRight();
        }
        x += c.largura;
    }
    itens.footer.name = QStringLiteral("DadosAdicionais");
    // The smallest height that holds the additional data: the box starts at 5 and is 26 high,
    // ending at 31, with 1 mm to spare. The 32 and the 31 in beforePrint come from this layout and
    // have to change with it.
    itens.footer.height = 32;
    // Only a placeholder 1 mm high; beforePrint stretches it over the free space of the page. The
    // names given in this band are what beforePrint looks items up by, so renaming one means
    // changing it there too.
    itens.footer.addBox(QRectF(0, 0, largura, 1), 0.4).named(QStringLiteral("MolduraItens"));
    titulo(itens.footer, QStringLiteral("DADOS ADICIONAIS"), 1).named(QStringLiteral("TituloDadosAdicionais"));
    itens.footer.addBox(QRectF(0, 5, largura, 26), 0.4).named(QStringLiteral("MolduraDadosAdicionais"));
    itens.footer.addLabel(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), QRectF(1, 5.5, 100, 3)).size(5)
        .named(QStringLiteral("RotuloDadosAdicionais"));
    // Read from the note's query, because the footer belongs to the item section and the item
    // query has no such column.
    itens.footer.addField(QStringLiteral("INFORMACOES_COMPLEMENTARES"), QRectF(1, 9, largura - 2, 21))
        .from(&Q_DanfeConferencia)
        .size(6)
        .wrap(false)
        .align(Qt::AlignLeft | Qt::AlignTop)
        .named(QStringLiteral("InformacoesComplementares"));
    // A filler: the items' frame runs down to the additional data, which stands at
    // the foot of the page.
    itens.footer.beforePrint = [](report::Band::Event& e) {
        // Takes the whole space left on the page, but never less than the 32 mm the block needs.
        const double altura = std::max(e.context.spaceLeft, 32.0);
        // Top of the additional data within the stretched band. With 100 mm left it is 69: the
        // items' frame runs from 0 to 68, the title stands at 69 and the data box goes from 73 to
        // 99.
        const double topo = altura - 31;
        e.height = altura;
        e.item(QStringLiteral("MolduraItens")).rect = QRectF(0, 0, e.item(QStringLiteral("MolduraItens")).rect.width(), topo - 1);
        for (const char* nome : {"TituloDadosAdicionais", "MolduraDadosAdicionais", "RotuloDadosAdicionais",
                                 "InformacoesComplementares"}) {
            report::Item& item = e.item(QString::fromLatin1(nome));
            // The title was laid out at 1, so subtracting that 1 puts it at topo, and the other
            // items keep their distance from it. With the minimum height topo is 1 and nothing
            // moves. The shift is relative to the rectangle the event hands over, so it counts on
            // finding the items at their designed positions.
            item.rect.moveTop(item.rect.top() - 1 + topo);
        }
    };

    Relatorio.pageFooter.height = 5;
    Relatorio.pageFooter.addSystem(QStringLiteral("Impresso em {DATETIME}"), QRectF(0, 1, 80, 4)).size(6);
    // Ends exactly at the right margin, so it follows the printable width.
    Relatorio.pageFooter.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), QRectF(largura - 40, 1, 40, 4)).size(6).alignRight();
}

// Changes the three title labels of the note band, so it has to be called after the layout is
// built and before printing. Passing "Documento", "para" and "Conferência" gives the conference
// title; an empty second text gives the cancelled one. The labels belong to the layout and not to
// a record, so the title holds for all the notes of a run.
void TF_eDoc::definirTitulosConferencia(const QString& linha1, const QString& linha2, const QString& linha3) {
    report::Band& nota = Relatorio.sections.front().detail;
    nota.findItem(QStringLiteral("lblTitulo1"))->text = linha1;
    nota.findItem(QStringLiteral("lblTitulo2"))->text = linha2;
    nota.findItem(QStringLiteral("lblTitulo3"))->text = linha3;
}

void TF_eDoc::RelatorioBeforePrint() {
    report::Item* logo = Relatorio.sections.front().detail.findItem(QStringLiteral("imgLogo"));
    // Leaves early without marking the logo as loaded when the image is hidden or absent, so a
    // later print that shows it will still load it.
    if (logoConferenciaCarregado_ || logo == nullptr || !logo->visible) return;
    // Marked before the attempt and not after it, so a logo that fails to load is not tried again
    // at each print.
    logoConferenciaCarregado_ = true;
    try {
        logo->image = LogotipoEmpresa();
    } catch (const std::exception&) {
        // A report without the logo still serves the conference.
    }
}

void TF_eDoc::ppDetailBand2BeforePrint(const report::PrintContext& contexto) {
    // Closed before the new key is set, so that Open fetches the items of this note and not those
    // of the previous one.
    Q_DanfeConferenciaItem.Close();
    // The context's dataset has to be the note's query, since the item query does not return
    // ID_NOTA. The value is copied as it is, without passing through text or floating point.
    Q_DanfeConferenciaItem.ParamByName(QStringLiteral("ID_NOTA")).SetValue(contexto.dataSet->FieldByName(QStringLiteral("ID_NOTA")).Value());
    Q_DanfeConferenciaItem.Open();
}

void TF_eDoc::ppGroupHeaderBand2BeforePrint(const report::PrintContext& contexto) {
    // The same steps for the instalments. Despite the header band in its name, it is the section's
    // prepare step, so the query is already open on the right note when the section decides
    // whether it is empty.
    Q_DanfeConferenciaFatura.Close();
    Q_DanfeConferenciaFatura.ParamByName(QStringLiteral("ID_NOTA")).SetValue(contexto.dataSet->FieldByName(QStringLiteral("ID_NOTA")).Value());
    Q_DanfeConferenciaFatura.Open();
}

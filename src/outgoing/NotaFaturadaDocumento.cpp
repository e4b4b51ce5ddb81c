/*
 * Prints the document without fiscal value for a chosen set of invoices, on screen or as a PDF,
 * and then marks them as printed. The constructor builds the queries and then the layout bound to
 * them. A run opens Q_Doc for the invoices whose numbers stand in ORBEX.CLAUSULA_IN under key 0;
 * for each one the titles and items are reopened before its sub-reports print. The update of
 * SITUACAO comes last and reads the same list again, so the list must be filled before the run and
 * stay unchanged until its end.
 */
#include "src/outgoing/NotaFaturadaDocumento.h"

#include "platform/data/Database.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Forms.h"
#include "src/forms/BaseForms.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The same pattern is written out in the colunas table further down, so a change of the number
// format has to be made in both places.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// A framed cell: its caption above, the value below.
report::Item& celula(report::Band& banda, const QString& titulo, const QString& campo, double x, double y, double largura,
                     const QString& formato = {}, bool direita = false) {
    // The caption ends at 3.3 and the value runs from 3.6 to 7.6, which keeps both inside the 8 mm
    // frame. Callers therefore step their rows by 8.
    banda.addBox(QRectF(x, y, largura, 8), 0.4);
    banda.addLabel(titulo, QRectF(x + 0.8, y + 0.3, largura - 1.6, 3)).size(5);
    report::Item& valor = banda.addField(campo, QRectF(x + 0.8, y + 3.6, largura - 1.6, 4), formato).size(7);
    if (direita) valor.alignRight();
    return valor;
}

report::Item& titulo(report::Band& banda, const QString& texto, double y) {
    return banda.addLabel(texto, QRectF(0, y, 190, 3.5)).size(6).bold();
}

}  // namespace

// The layout is given the addresses of the query members and a lambda that captures this, so the
// object has to stay where it was built while its report is in use.
TR_Nota_Faturada_Documento::TR_Nota_Faturada_Documento(db::Database& base)
    : Q_Doc(base), Q_Tit(base), Q_Item(base), Q_Atualiza_Situacao(base) {
    CriaConsultas();
    CriaRelatorio();
}

void TR_Nota_Faturada_Documento::CriaConsultas() {
    Q_Doc.Name = QStringLiteral("Q_Doc");
    // The joins to category and company are inner, so an invoice without either is left out,
    // whereas a missing customer, carrier or shipping list does not remove it. The number is
    // padded to eight digits: 1234 prints as 00001234. HORA_SAIDA is no stored value but the
    // database's clock when the query runs.
    Q_Doc.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ NS.SEQUENCIAL_NOTA_SAIDA, LPAD(CAST(NS.NOTA_SAIDA AS VARCHAR), 8, '0') NUMERO_NOTA,"),
        QStringLiteral("       NS.SERIE, NS.DATA_EMISSAO, NS.DATA_SAIDA, TO_CHAR(SYSDATE(), 'HH24:MI') HORA_SAIDA,"),
        QStringLiteral("       E.RAZAO_SOCIAL NOME_EMPRESA,"),
        QStringLiteral("       TRIM(E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.BAIRRO) ENDERECO_EMPRESA,"),
        QStringLiteral("       'CEP ' || E.CEP || ' - ' || E.CIDADE || ' - ' || E.UF CEP_EMPRESA,"),
        QStringLiteral("       'Fone ' || E.FONE || '    Fax ' || E.FAX FONE_EMPRESA,"),
        QStringLiteral("       'Site ' || E.HOME_PAGE SITE_EMPRESA,"),
        QStringLiteral("       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC, C.INSCRICAO_ESTADUAL, C.ENDERECO || ', ' || C.NUMERO ENDERECO,"),
        QStringLiteral("       C.NUMERO, C.CEP, C.BAIRRO, C.CIDADE, C.UF, C.FONE,"),
        QStringLiteral("       T.RAZAO_SOCIAL NOME_TRANSPORTADORA, DECODE(NS.TIPO_FRETE, 'C', 1, 'F', 2) TIPO_FRETE,"),
        QStringLiteral("       DECODE(NS.TIPO_FRETE, 'C', '1 - Emitente', 'F', '2 - Destinatário') FRETE_POR_CONTA,"),
        QStringLiteral("       R.PLACA_VEICULO, R.UF_PLACA, T.CGC CNPJ_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,"),
        QStringLiteral("       NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.MARCA, NS.PESO_BRUTO, NS.PESO_LIQUIDO,"),
        QStringLiteral("       NS.VALOR_TOTAL, NS.TOTAL_PRODUTOS"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("   AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1"),
        QStringLiteral(" ORDER BY NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"),
    };
    // The titles of the invoice (linked to it, or to its order without an invoice),
    // valued in reais at the index of the issue date. The original due date goes by
    // the lower-case "o" of the collection kind.
    Q_Tit.Name = QStringLiteral("Q_Tit");
    // The way through the order is open only to links whose invoice is null, so a title linked to
    // another invoice of the same order is not taken on that ground. A title of 100.00 at an index
    // of 5.25 prints as 525.00.
    Q_Tit.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ T.NUMERO_TITULO,"),
        QStringLiteral("       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'o' THEN NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)"),
        QStringLiteral("            ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,"),
        QStringLiteral("       ROUND(T.VALOR * ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, NS.DATA_EMISSAO), 2) VALOR"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT"),
        QStringLiteral("    ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("    OR (RT.SEQUENCIAL_NOTA_SAIDA IS NULL AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"),
    };
    // The items; for goods sold by area or volume the weight column shows the quantity,
    // and the line's total is that figure times the unit price.
    Q_Item.Name = QStringLiteral("Q_Item");
    // The lateral selects work out the unit and the figure once, so the column PESO and the total
    // cannot drift apart. At a unit price of 4.50, an item of 10 'm2' shows 10 and totals 45.00,
    // while one in a unit outside the two listed that weighs 25 totals 112.50, whatever its
    // quantity. The item's own unit goes before the product's.
    Q_Item.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ P.CODIGO_PRODUTO, NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO_PRODUTO) DESCRICAO,"),
        QStringLiteral("       I.QUANTIDADE, W.PESO, UM.UNIDADE, I.VALOR_UNITARIO, ROUND(W.PESO * I.VALOR_UNITARIO, 2) TOTAL"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) UNIDADE) UM"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT CASE WHEN UM.UNIDADE IN ('m2', 'lt') THEN I.QUANTIDADE ELSE I.PESO END PESO) W"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY I.ID_ITEM_SAIDA_PRODUTO"),
    };
    // The category filter repeats the one of Q_Doc: a listed invoice whose category does not
    // produce this document keeps its SITUACAO. A change to the condition belongs in both
    // statements, or invoices that were not printed would be marked.
    Q_Atualiza_Situacao.SQL = {
        QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_MAT.NOTA_SAIDA NS SET SITUACAO = 'I'"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO CP"),
        QStringLiteral("                WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("                  AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)"),
    };
}

// No query is opened here. Fields are bound by column name, so a column renamed in CriaConsultas
// must be renamed here too.
void TR_Nota_Faturada_Documento::CriaRelatorio() {
    report::ReportLayout& r = ppReport_Doc;
    r.name = QStringLiteral("ppReport_Doc");
    r.title = QStringLiteral("Documento sem valor fiscal");
    r.unit = report::Unit::Millimetre;
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    // This is A4's 210 mm less two margins of 8. Cells that close a row take largura minus their
    // left edge, so they still reach the right margin when the margins change.
    const double largura = r.printableWidth();  // 194 mm

    // The header of every page: the caption that tells it from an invoice, the
    // company and the invoice's number and series.
    report::Band& cabecalho = r.pageHeader;
    cabecalho.name = QStringLiteral("ppHeaderBand_Doc");
    cabecalho.height = 40;
    cabecalho.addLabel(QStringLiteral("DOCUMENTO SEM VALOR FISCAL"), QRectF(0, 0, largura, 8))
        .named(QStringLiteral("lblSemValorFiscal"))
        .bold()
        .size(14)
        .alignCenter()
        .framed();
    cabecalho.addBox(QRectF(0, 9, 150, 30), 0.4);
    // The image is empty at this point; ppReport_DocBeforePrint looks the item up by this name and
    // puts the logo in, so the two names must agree.
    cabecalho.addImage(QImage(), QRectF(2, 11, 24, 24)).named(QStringLiteral("ppImage_Logo"));
    cabecalho.addField(QStringLiteral("NOME_EMPRESA"), QRectF(28, 11, 120, 6)).from(&Q_Doc).bold().size(10);
    cabecalho.addField(QStringLiteral("ENDERECO_EMPRESA"), QRectF(28, 18, 120, 4)).from(&Q_Doc).size(7);
    cabecalho.addField(QStringLiteral("CEP_EMPRESA"), QRectF(28, 22, 120, 4)).from(&Q_Doc).size(7);
    cabecalho.addField(QStringLiteral("FONE_EMPRESA"), QRectF(28, 26, 120, 4)).from(&Q_Doc).size(7);
    cabecalho.addField(QStringLiteral("SITE_EMPRESA"), QRectF(28, 30, 120, 4)).from(&Q_Doc).size(7);
    cabecalho.addBox(QRectF(151, 9, largura - 151, 30), 0.4);
    cabecalho.addLabel(QStringLiteral("No."), QRectF(153, 14, 10, 5)).size(8);
    cabecalho.addField(QStringLiteral("NUMERO_NOTA"), QRectF(163, 14, largura - 165, 5)).from(&Q_Doc).bold().size(10);
    cabecalho.addLabel(QStringLiteral("Série"), QRectF(153, 24, 10, 5)).size(8);
    cabecalho.addField(QStringLiteral("SERIE"), QRectF(163, 24, largura - 165, 5)).from(&Q_Doc).bold().size(10);

    report::Section& notas = r.addSection(&Q_Doc, QStringLiteral("Q_Doc"));
    notas.printWhenEmpty = false;
    // The group breaks on the invoice's key, not its number. Q_Doc sorts by number and then by
    // key, which keeps a group's rows together even if two series share a number.
    report::Group& nota = notas.addGroup(QStringLiteral("Nota"), {QStringLiteral("SEQUENCIAL_NOTA_SAIDA")});
    report::Band& destinatario = nota.header;
    destinatario.name = QStringLiteral("ppGroupHeaderBand_Doc");
    // The page header shows the number and series of one Q_Doc row, so two invoices cannot share a
    // page.
    destinatario.newPageBefore = true;
    destinatario.height = 30;
    titulo(destinatario, QStringLiteral("Destinatário"), 1);
    // Three rows of cells at 5, 13 and 21 end at 29, inside the band's 30. The widths of each row
    // add up to largura: in the first, 110, 44 and 40 make 194.
    celula(destinatario, QStringLiteral("Nome / Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 0, 5, 110);
    celula(destinatario, QStringLiteral("C N P J / C P F"), QStringLiteral("CGC"), 110, 5, 44);
    celula(destinatario, QStringLiteral("Data da emissão"), QStringLiteral("DATA_EMISSAO"), 154, 5, largura - 154, kData);
    celula(destinatario, QStringLiteral("Endereço"), QStringLiteral("ENDERECO"), 0, 13, 90);
    celula(destinatario, QStringLiteral("Bairro"), QStringLiteral("BAIRRO"), 90, 13, 44);
    celula(destinatario, QStringLiteral("CEP"), QStringLiteral("CEP"), 134, 13, 20);
    celula(destinatario, QStringLiteral("Data saída"), QStringLiteral("DATA_SAIDA"), 154, 13, largura - 154, kData);
    celula(destinatario, QStringLiteral("Município"), QStringLiteral("CIDADE"), 0, 21, 60);
    celula(destinatario, QStringLiteral("Fone"), QStringLiteral("FONE"), 60, 21, 34);
    celula(destinatario, QStringLiteral("UF"), QStringLiteral("UF"), 94, 21, 10);
    celula(destinatario, QStringLiteral("Inscrição Estadual"), QStringLiteral("INSCRICAO_ESTADUAL"), 104, 21, 50);
    celula(destinatario, QStringLiteral("Hora da saída"), QStringLiteral("HORA_SAIDA"), 154, 21, largura - 154);

    // The detail of the one row of each invoice only carries its two sub-reports.
    notas.detail.height = 0;

    report::Section& fatura = notas.addSubReport(&Q_Tit, QStringLiteral("Fatura"));
    // The handler opens Q_Item as well as Q_Tit, so it has to hang on the first of the two
    // sub-reports. Products placed ahead of it would print before their own items were read.
    fatura.prepare = [this](const report::PrintContext& c) { ppHeaderBand_DocBeforePrint(c); };
    fatura.header.height = 8;
    titulo(fatura.header, QStringLiteral("Fatura"), 0.5);
    fatura.header.addLabel(QStringLiteral("Número"), QRectF(0, 4, 40, 4)).size(6).bold();
    fatura.header.addLabel(QStringLiteral("Vencimento"), QRectF(40, 4, 30, 4)).size(6).bold();
    fatura.header.addLabel(QStringLiteral("Valor"), QRectF(70, 4, 30, 4)).size(6).bold().alignRight();
    fatura.detail.height = 4;
    fatura.detail.addField(QStringLiteral("NUMERO_TITULO"), QRectF(0, 0, 40, 4)).size(7);
    fatura.detail.addField(QStringLiteral("DATA_VENCIMENTO"), QRectF(40, 0, 30, 4), kData).size(7);
    fatura.detail.addField(QStringLiteral("VALOR"), QRectF(70, 0, 30, 4), kValor).size(7).alignRight();

    // Q_Item is reopened with the titles, before the invoice's sub-reports.
    report::Section& produtos = notas.addSubReport(&Q_Item, QStringLiteral("Dados do Produto"));
    // The widths 16, 70, 20, 22, 12, 24 and 30 add up to the 194 mm of largura. A column that is
    // widened must take its millimetres from another, or the last one runs past the frame.
    const struct {
        const char* titulo;
        const char* campo;
        double largura;
        const char* formato;
    } colunas[] = {
        {"Código", "CODIGO_PRODUTO", 16, ""}, {"Descrição do Produto", "DESCRICAO", 70, ""},
        {"Quantidade", "QUANTIDADE", 20, "#,0.00;-#,0.00"}, {"Peso", "PESO", 22, "#,0.00;-#,0.00"},
        {"Unid.", "UNIDADE", 12, ""}, {"Preço Unitário", "VALOR_UNITARIO", 24, "#,0.00;-#,0.00"},
        {"Total", "TOTAL", 30, "#,0.00;-#,0.00"},
    };
    produtos.header.height = 9;
    titulo(produtos.header, QStringLiteral("Dados do Produto"), 1);
    produtos.header.addBox(QRectF(0, 5, largura, 4), 0.4);
    produtos.detail.height = 4;
    double x = 0;
    // x carries the left edge from column to column: 0, 16, 86, 106, 128, 140 and 164. Heading and
    // field use the same x, which keeps them aligned, and the table's order is the printed order.
    for (const auto& c : colunas) {
        const bool texto = QByteArray(c.formato).isEmpty();
        report::Item& t =
            produtos.header.addLabel(QString::fromUtf8(c.titulo), QRectF(x + 0.5, 5, c.largura - 1, 4)).size(6).bold();
        report::Item& d = produtos.detail.addField(QString::fromLatin1(c.campo), QRectF(x + 0.5, 0, c.largura - 1, 4),
                                                   QString::fromLatin1(c.formato))
                              .size(7);
        // A column with a format holds a number and is set to the right in heading and detail
        // alike.
        if (!texto) {
            t.alignRight();
            d.alignRight();
        }
        x += c.largura;
    }
    produtos.footer.height = 7;
    produtos.footer.addLine(QLineF(0, 0.5, largura, 0.5), 0.4);
    produtos.footer.addLabel(QStringLiteral("Valor Total de Produtos"), QRectF(110, 1.5, 50, 5)).size(8).bold();
    // This is the total stored in the invoice, not a sum of the lines above. The section runs on
    // Q_Item, which has no such column, hence the explicit source.
    produtos.footer.addField(QStringLiteral("TOTAL_PRODUTOS"), QRectF(160, 1.5, largura - 160, 5), kValor)
        .from(&Q_Doc)
        .size(8)
        .bold()
        .alignRight();

    report::Band& transporte = nota.footer;
    transporte.name = QStringLiteral("ppGroupFooterBand_Doc");
    // Three rows of 8 starting at 6 fill the band exactly, so a fourth row needs a greater height.
    transporte.height = 30;
    titulo(transporte, QStringLiteral("Transportador / Volumes Transportados"), 2);
    celula(transporte, QStringLiteral("Nome / Razão Social"), QStringLiteral("NOME_TRANSPORTADORA"), 0, 6, 70);
    celula(transporte, QStringLiteral("Frete por conta"), QStringLiteral("FRETE_POR_CONTA"), 70, 6, 28);
    celula(transporte, QStringLiteral("Placa do veículo"), QStringLiteral("PLACA_VEICULO"), 98, 6, 24);
    celula(transporte, QStringLiteral("UF"), QStringLiteral("UF_PLACA"), 122, 6, 10);
    celula(transporte, QStringLiteral("C N P J / C P F"), QStringLiteral("CNPJ_TRANSPORTADORA"), 132, 6, largura - 132);
    celula(transporte, QStringLiteral("Endereço"), QStringLiteral("ENDERECO_TRANSPORTADORA"), 0, 14, 90);
    celula(transporte, QStringLiteral("Município"), QStringLiteral("CIDADE_TRANSPORTADORA"), 90, 14, 50);
    celula(transporte, QStringLiteral("UF"), QStringLiteral("UF_TRANSPORTADORA"), 140, 14, 10);
    celula(transporte, QStringLiteral("Inscrição Estadual"), QStringLiteral("IE_TRANSPORTADORA"), 150, 14, largura - 150);
    celula(transporte, QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE_VOLUMES"), 0, 22, 24, QStringLiteral("#,0"), true);
    celula(transporte, QStringLiteral("Espécie"), QStringLiteral("ESPECIE_VOLUMES"), 24, 22, 50);
    celula(transporte, QStringLiteral("Marca"), QStringLiteral("MARCA"), 74, 22, 50);
    celula(transporte, QStringLiteral("Peso Bruto"), QStringLiteral("PESO_BRUTO"), 124, 22, 35, kValor, true);
    celula(transporte, QStringLiteral("Peso Líquido"), QStringLiteral("PESO_LIQUIDO"), 159, 22, largura - 159, kValor, true);

    r.pageFooter.height = 5;
    r.pageFooter.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), QRectF(largura - 40, 1, 40, 4)).size(6).alignRight();
}

void TR_Nota_Faturada_Documento::ppReport_DocBeforePrint() {
    // Closing first forces a new read, so a second run of the same object sees the invoices listed
    // by then.
    Q_Doc.Close();
    Q_Doc.Open();
    report::Item* logo = ppReport_Doc.pageHeader.findItem(QStringLiteral("ppImage_Logo"));
    if (logoCarregado_ || logo == nullptr || !logo->visible) return;
    // The flag is set before the attempt, so the logo is asked for once per object and a failed
    // load is not repeated on the next run.
    logoCarregado_ = true;
    try {
        logo->image = LogotipoEmpresa();
    } catch (const std::exception&) {
        // The document serves without the logo.
    }
}

void TR_Nota_Faturada_Documento::ppHeaderBand_DocBeforePrint(const report::PrintContext& contexto) {
    // The key is handed on as it is; were it null, neither query would find a row.
    const QVariant nota = contexto.dataSet->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    // Each query is closed before its parameter changes, because it may still hold the rows of the
    // invoice before.
    Q_Tit.Close();
    Q_Tit.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(nota);
    Q_Tit.Open();
    Q_Item.Close();
    Q_Item.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(nota);
    Q_Item.Open();
}

void TR_Nota_Faturada_Documento::ppReport_DocAfterPrint() { Q_Atualiza_Situacao.ExecSQL(); }

void TR_Nota_Faturada_Documento::Visualiza() {
    ppReport_DocBeforePrint();
    // The form is created without an owner, so it has to be released here, which the second
    // function below does.
    auto* preview = ui::Create<TF_Preview>(nullptr);
    forms::ExecutaEDepois([&] { preview->Execute(ppReport_Doc); }, [&] { preview->Free(); });
    ppReport_DocAfterPrint();
}

int TR_Nota_Faturada_Documento::ExportaPdf(const QString& caminho) {
    ppReport_DocBeforePrint();
    // The pages are prepared before the file is written, and the status update follows both. If
    // either step throws, SITUACAO stays as it was and the export can be repeated.
    const report::PreparedReport paginas = report::prepareReport(ppReport_Doc);
    report::exportPdf(paginas, caminho);
    ppReport_DocAfterPrint();
    return paginas.pageCount();
}

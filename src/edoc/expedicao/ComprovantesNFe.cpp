// The delivery papers of the selected invoices: the delivery receipt ("Comprovante de
// Entrega", two copies of each page group of 13 item lines, each copy as high as 13
// lines, the totals on the invoice's last group, the payment receipt at the foot of the
// page and the slaughter traceability of the orders on a page of its own) and the list
// of receipt stubs ("Relação de Canhotos") with the access key in Code 128 bars.

#include "src/edoc/U_eDoc.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/expedicao/U_eDoc_Impressao_Comprovantes.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The height of one receipt line: thirteen of them make the 1.8954 inches of the
// receipt's body.
constexpr double kAlturaLinhasComprovante = 1.8954 * 25.4;
// About 3.70 mm. The item band's height and the amount taken off the filler for each line both use
// this value, so they must change together.
constexpr double kLinhaComprovante = kAlturaLinhasComprovante / 13;
// Height in millimetres of the receipt's summary without filler. Its lowest boxes end at 38, so
// new items must fit in 40 or this value must grow.
constexpr double kResumoComprovante = 40;

// Strips whatever is not a digit, then groups exactly fourteen digits: 12345678000199 becomes
// 12.345.678/0001-99. With another count, such as the eleven digits of a CPF, the second pattern
// does not match and the bare digits come out.
const QString kCnpjFormatado = QStringLiteral(
    "REGEXP_REPLACE(REGEXP_REPLACE(%1, '[^0-9]', '', 'g'), '^([0-9]{2})([0-9]{3})([0-9]{3})([0-9]{4})([0-9]{2})$',"
    " '\\1.\\2.\\3/\\4-\\5')");

// The argument is spliced into the statement as SQL, not bound as a parameter, so it must be a
// column expression written in the code.
QString cnpj(const QString& coluna) { return kCnpjFormatado.arg(coluna); }

// Positions are millimetres within the band and the height is fixed at 4. The item itself is
// returned, so callers can chain bold, alignment or a name onto it.
report::Item& rotuloComprovante(report::Band& banda, const QString& texto, double x, double y, double largura,
                               double tamanho = 7) {
    return banda.addLabel(texto, QRectF(x, y, largura, 4)).size(tamanho);
}

// Works as rotuloComprovante does, but takes its text from a field of the section's dataset unless
// the caller adds from() with another one.
report::Item& campoComprovante(report::Band& banda, const QString& campo, double x, double y, double largura,
                              const QString& formato = {}, double tamanho = 7) {
    return banda.addField(campo, QRectF(x, y, largura, 4), formato).size(tamanho);
}

// A column of a listing: its title on the title band, its field on the line band;
// numbers stand on the right.
struct ColunaComprovante {
    // Converted as UTF-8 because titles carry accents; the field name below is read as Latin-1.
    const char* titulo;
    const char* campo;
    double x;
    double largura;
    // Also decides the alignment, see colunasComprovante.
    const char* formato;
};

// Builds title and field of a column from the same x and width, so the two bands cannot drift
// apart. `y` places the titles in their band, while the fields start at the top of the line band.
// Half a millimetre is left free on each side.
void colunasComprovante(report::Band& titulos, double y, report::Band& linhas, double altura,
                        std::initializer_list<ColunaComprovante> colunas) {
    for (const ColunaComprovante& c : colunas) {
        report::Item& t = titulos.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x + 0.5, y, c.largura - 1, 4)).size(7).bold();
        report::Item& d = linhas.addField(QString::fromLatin1(c.campo), QRectF(c.x + 0.5, 0, c.largura - 1, altura),
                                          QString::fromLatin1(c.formato))
                              .size(7);
        // A format that is neither empty nor a date ("dd...") marks a number: "#,##0.00" and "0"
        // go to the right, "" and "dd/mm/yyyy" stay on the left.
        const QByteArray formato(c.formato);
        if (!formato.isEmpty() && !formato.startsWith("dd")) {
            t.alignRight();
            d.alignRight();
        }
    }
}

}  // namespace

void TF_eDoc::criaComprovantes() {
    // ---- Datasets ----
    Q_ComprovanteQuebra.Name = QStringLiteral("Q_ComprovanteQuebra");
    // One row per page group of each invoice of key 1, twice: the two copies.
    Q_ComprovanteQuebra.SQL = {
        QStringLiteral("WITH I AS (SELECT NS.ID_NOTA_FISCAL, COUNT(*) ITENS FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("             JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO IT ON IT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("            WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("            GROUP BY NS.ID_NOTA_FISCAL),"),
        QStringLiteral("     L AS (SELECT CAST(:LINHAS AS integer) LINHAS)"),
        QStringLiteral("SELECT I.ID_NOTA_FISCAL, G.QUEBRA, CEIL(I.ITENS / 13.0) QUEBRA_FINAL,"),
        QStringLiteral("       G.QUEBRA * L.LINHAS - (L.LINHAS - 1) INICIO_SELECAO, G.QUEBRA * L.LINHAS FIM_SELECAO, V.VIA"),
        QStringLiteral("  FROM I CROSS JOIN L"),
        QStringLiteral("  CROSS JOIN LATERAL GENERATE_SERIES(1, CAST(CEIL(I.ITENS / CAST(L.LINHAS AS numeric)) AS integer)) G (QUEBRA)"),
        QStringLiteral("  CROSS JOIN (VALUES (1), (2)) V (VIA)"),
        QStringLiteral(" ORDER BY I.ID_NOTA_FISCAL, G.QUEBRA, V.VIA"),
    };
    // Numbers the items of the whole invoice and then keeps those between INICIO and FIM. The
    // filter stands outside the inner SELECT because a window function cannot be used in the WHERE
    // of its own level. ppDetailBand8BeforePrint supplies the three parameters for each group and
    // copy.
    Q_Comprovante.Name = QStringLiteral("Q_Comprovante");
    // An item is worth weight times price when its unit is KG, otherwise quantity times price,
    // plus the ICMS ST, rounded to cents: 10.5 KG at 20.00 with 3.15 of tax give 213.15. Order,
    // client and waybill are outer joins, so an invoice lacking one of them still prints. The
    // client's entity falls back to the invoice's recipient.
    Q_Comprovante.SQL = {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_SAIDA_PRODUTO) LINHA, NS.CODIGO_EMPRESA,"),
        QStringLiteral("       E.RAZAO_SOCIAL NOME_EMPRESA, ") + cnpj(QStringLiteral("E.CGC")) + QStringLiteral(" CNPJ_EMPRESA,"),
        QStringLiteral("       NF.NUMERO_DOCUMENTO, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, EN.ID_ENTIDADE,"),
        QStringLiteral("       ") + cnpj(QStringLiteral("NVL(EN.CPF_CNPJ, C.CGC)")) + QStringLiteral(" CNPJ_CLIENTE,"),
        QStringLiteral("       EN.CODIGO_ENTIDADE || ' - ' || EN.NOME CLIENTE, EN.NOME_FANTASIA,"),
        QStringLiteral("       EN.ENDERECO || ', ' || EN.NUMERO ENDERECO,"),
        QStringLiteral("       'CEP ' || NVL(EN.CEP, C.CEP) || ' - ' || NVL(EN.BAIRRO, C.BAIRRO) || ' - ' || C.CIDADE || ' - ' ||"),
        QStringLiteral("       NVL(EN.UF, C.UF) CEP_CIDADE,"),
        QStringLiteral("       'Fone:' || CONCAT_WS(' / ', NULLIF(EN.FONE, ''), NULLIF(EN.CELULAR, '')) FONE, NS.DATA_EMISSAO,"),
        QStringLiteral("       P.NUMERO_PEDIDO, CP.DESCRICAO CATEGORIA, R.CODIGO_REPRESENTANTE || ' - ' || R.NOME AGENTE,"),
        QStringLiteral("       EC.DESCRICAO ESPECIE_COBRANCA, CO.DESCRICAO CONDICAO_PAGAMENTO, PR.CODIGO_PRODUTO,"),
        QStringLiteral("       PR.DESCRICAO_PRODUTO, I.QUANTIDADE VOLUMES, I.PESO, NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE,"),
        QStringLiteral("       I.VALOR_UNITARIO, NVL(I.VALOR_ICMS_ST, 0) VALOR_ICMS_ST, P.ORDEM_CARREGAMENTO,"),
        QStringLiteral("       CAST(RO.CODIGO_MOTORISTA AS varchar) MOTORISTA, CAST(NULL AS varchar) REGIAO,"),
        QStringLiteral("       NVL(NS.PLACA_VEICULO, RO.PLACA_VEICULO) PLACA, NS.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       ROUND(CASE WHEN UPPER(NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)) = 'KG' THEN I.PESO"),
        QStringLiteral("                  ELSE I.QUANTIDADE END * I.VALOR_UNITARIO + NVL(I.VALOR_ICMS_ST, 0), 2) VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NVL(C.ID_ENTIDADE, NF.ID_ENTIDADE_DEST)"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NVL(P.SEQUENCIAL_CATEGORIA_PEDIDO,"),
        QStringLiteral("            NS.SEQUENCIAL_CATEGORIA_PEDIDO)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, NS.ID_ESPECIE_COBRANCA)"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CO ON CO.SEQUENCIAL_CONDICAO_PAGAMENTO ="),
        QStringLiteral("            NVL(P.SEQUENCIAL_CONDICAO_PAGAMENTO, NS.SEQUENCIAL_CONDICAO_PAGAMENTO)"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) X"),
        QStringLiteral(" WHERE X.LINHA BETWEEN :INICIO AND :FIM"),
        QStringLiteral(" ORDER BY X.LINHA"),
    };
    // Sorted by due date because the summary joins the titles into one text in the order they
    // come.
    Q_ComprovanteTitulos.Name = QStringLiteral("Q_ComprovanteTitulos");
    Q_ComprovanteTitulos.SQL = {
        QStringLiteral("SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"),
    };
    // Totals of the whole invoice, not of the group being printed. The value expression is the one
    // of Q_Comprovante and is rounded per item before the sum, so the total equals the sum of the
    // printed lines; change both together. Without a GROUP BY there is one row, and MAX picks the
    // header values that are the same on each item.
    Q_ComprovanteTotal.Name = QStringLiteral("Q_ComprovanteTotal");
    // TRANSLATE swaps the two separators of the formatted value: where TO_CHAR gives 1,234.50 the
    // receipt says 1.234,50.
    Q_ComprovanteTotal.SQL = {
        QStringLiteral("SELECT X.*, 'Recebemos de ' || X.NOME_CLIENTE || ' (' || X.CNPJ_CLIENTE || ') a importância de ' || 'R$ ' ||"),
        QStringLiteral("       TRANSLATE(TO_CHAR(ROUND(X.VALOR, 2), 'FM999G999G999G990D00'), ',.', '.,') DADOS_RECIBO FROM ("),
        QStringLiteral("SELECT COUNT(*) ITENS, SUM(I.QUANTIDADE) VOLUMES, SUM(I.PESO) PESO,"),
        QStringLiteral("       SUM(ROUND(CASE WHEN UPPER(NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)) = 'KG' THEN I.PESO"),
        QStringLiteral("                      ELSE I.QUANTIDADE END * I.VALOR_UNITARIO + NVL(I.VALOR_ICMS_ST, 0), 2)) VALOR,"),
        QStringLiteral("       MAX(EN.NOME) NOME_CLIENTE, MAX(") + cnpj(QStringLiteral("NVL(EN.CPF_CNPJ, C.CGC)")) +
            QStringLiteral(") CNPJ_CLIENTE,"),
        QStringLiteral("       MAX(NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO) DOCUMENTO, MAX(NS.DATA_EMISSAO) DATA_EMISSAO,"),
        QStringLiteral("       MAX(P.NUMERO_PEDIDO) NUMERO_PEDIDO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NVL(C.ID_ENTIDADE, NF.ID_ENTIDADE_DEST)"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) X"),
    };
    // Here key 13 holds order numbers, put there by ppSummaryBand5BeforePrint. The join on
    // PARAMETROS also acts as a switch: an order whose company does not have
    // IMP_RASTREAB_COMPROV_ENTREGA at 1 gives no rows. Rows are sorted by client name because the
    // report groups them by client.
    Q_ComprovanteRastreabilidade.Name = QStringLiteral("Q_ComprovanteRastreabilidade");
    Q_ComprovanteRastreabilidade.SQL = {
        QStringLiteral("SELECT RA.ESPECIE, RA.SEQUENCIA_ABATE, RA.DATA_ABATE, RA.QUANTIDADE, RA.CODIGO_PRODUTO, RA.DESCRICAO_PRODUTO,"),
        QStringLiteral("       RA.PESO_LOTE, RA.VALOR_UNITARIO, EN.CODIGO_ENTIDADE || ' - ' || EN.NOME CLIENTE,"),
        QStringLiteral("       ") + cnpj(QStringLiteral("NVL(EN.CPF_CNPJ, C.CGC)")) + QStringLiteral(" CNPJ_CLIENTE,"),
        QStringLiteral("       CO.DESCRICAO CONDICAO_PAGAMENTO, P.NUMERO_PEDIDO, NS.NOTA_SAIDA, NS.DATA_EMISSAO, E.RAZAO_SOCIAL EMPRESA,"),
        QStringLiteral("       ROUND(RA.PESO_LOTE * RA.VALOR_UNITARIO, 2) VALOR"),
        QStringLiteral("  FROM ORBEX_VEN.RASTREABILIDADE_ITEM_PEDIDO RA"),
        QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RA.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PV.IMP_RASTREAB_COMPROV_ENTREGA = 1"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CO ON CO.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral(" WHERE RA.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 13)"),
        QStringLiteral(" ORDER BY EN.NOME, RA.SEQUENCIA_ABATE, RA.ID_RASTREABILIDADE_ITEM_PEDIDO"),
    };
    Q_Canhotos.Name = QStringLiteral("Q_Canhotos");
    // Common column list of both halves of the union. The markers stand for CNPJ, representative's
    // code and name, order number and kind of charge, in that order. All five are filled in one
    // arg call, so inserted text is not searched for markers again.
    const QString colunasCanhoto = QStringLiteral(
        "SELECT %1 CNPJ_CLIENTE, EN.NOME NOME_CLIENTE, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, NS.VALOR_TOTAL,"
        "       NVL(NS.PLACA_VEICULO, RO.PLACA_VEICULO) PLACA, NS.SEQUENCIAL_ROMANEIO, NF.SITUACAO, NF.CHAVE_ACESSO CODBARRA,"
        "       E.RAZAO_SOCIAL NOME_EMPRESA, %2 CODIGO_REPRESENTANTE, %3 NOME_REPRESENTANTE, %4 NUMERO_PEDIDO,"
        "       %5 ESPECIE_COBRANCA, 'SÉRIE : ' || NS.SERIE SERIE_TEXTO, 'No. ' || NS.NOTA_SAIDA NUMERO_TEXTO,"
        "       UPPER(SESSION_USER) USUARIO");
    // Tables shared by both halves; the joins that follow it in the first half need an order.
    const QString origem = QStringLiteral(
        "  FROM ORBEX_MAT.NOTA_SAIDA NS"
        "  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
        "  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
        "  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
        "  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NVL(C.ID_ENTIDADE, NF.ID_ENTIDADE_DEST)"
        "  LEFT JOIN ORBEX_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO");
    // Here key 13 holds invoice ids, whereas the traceability query reads order numbers from the
    // same key. imprimeCanhotos therefore empties and refills it first. The last condition limits
    // the list to the companies in EMPRESAS_PERMITIDAS.
    const QString filtro = QStringLiteral(
        " WHERE UPPER(NVL(NS.ESPECIE, NF.ESPECIE)) = 'NFE'"
        "   AND NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 13)"
        "   AND NS.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS EP)");
    // The first half takes invoices joined to an order, the second those without an order number
    // and with an ORIGEM other than 'A'. The two cannot overlap, so UNION ALL repeats no invoice.
    // The typed NULLs give the second half columns of the same types as the first.
    Q_Canhotos.SQL = {
        QStringLiteral("SELECT * FROM ("),
        colunasCanhoto.arg(cnpj(QStringLiteral("NVL(EN.CPF_CNPJ, C.CGC)")), QStringLiteral("R.CODIGO_REPRESENTANTE"),
                           QStringLiteral("R.NOME"), QStringLiteral("P.NUMERO_PEDIDO"), QStringLiteral("EC.DESCRICAO")),
        origem,
        QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
        filtro,
        QStringLiteral("UNION ALL"),
        colunasCanhoto.arg(cnpj(QStringLiteral("NVL(EN.CPF_CNPJ, C.CGC)")), QStringLiteral("CAST(NULL AS numeric)"),
                           QStringLiteral("CAST(NULL AS varchar)"), QStringLiteral("CAST(NULL AS numeric)"),
                           QStringLiteral("CAST(NULL AS varchar)")),
        origem,
        filtro + QStringLiteral(" AND NS.SEQUENCIAL_PEDIDO IS NULL AND NVL(NS.ORIGEM, ' ') <> 'A'"),
        QStringLiteral(") X ORDER BY X.SEQUENCIAL_ROMANEIO, X.DATA_EMISSAO, X.NOTA_SAIDA"),
    };
    Q_Canhotos.AfterOpen = [this](db::DataSet& d) { Q_CanhotosAfterOpen(d); };

    criaRelatorioComprovante();
    criaRelatorioCanhotos();
    // Both buttons run the same handler; it works on the selection and ignores the sender.
    btnComprovante->OnClick = [this](ui::TObject* s) { btnComprovanteClick(s); };
    btnComprovanteNota->OnClick = [this](ui::TObject* s) { btnComprovanteClick(s); };
}

// Lays out a section over the page groups with a sub-report for the receipt, the page footer with
// the payment receipt, a second section for the traceability and a tiny summary. Texts and
// visibility that depend on the current row are left to the BeforePrint methods, which find their
// items by the names given here; renaming an item means changing those methods too.
void TF_eDoc::criaRelatorioComprovante() {
    report::ReportLayout& r = ppComprovante;
    r.name = QStringLiteral("ppComprovante");
    r.title = QStringLiteral("Comprovante de Entrega");
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    // Read after paper and margins are set, since it depends on them. With 8 mm on each side A4
    // leaves 194 mm, which is where the last columns of both listings end.
    const double largura = r.printableWidth();

    // The outer loop of the report: one row is one copy of one page group.
    report::Section& grupos = r.addSection(&Q_ComprovanteQuebra, QStringLiteral("Q_ComprovanteQuebra"));
    grupos.printWhenEmpty = false;
    grupos.detail.name = QStringLiteral("ppDetailBand8");
    report::Section& recibo = grupos.addSubReport(&Q_Comprovante, QStringLiteral("Q_Comprovante"));
    // Runs for each group row before the receipt's bands, so that items, titles and totals belong
    // to that row when the bands read them.
    recibo.prepare = [this](const report::PrintContext& c) { ppDetailBand8BeforePrint(c); };

    // The receipt's title: document, issuer, client, order, page group and copy.
    report::Band& titulo = recibo.header;
    titulo.name = QStringLiteral("ppTitleBand4");
    titulo.height = 36;
    titulo.addBox(QRectF(0, 0, largura, 30), 0.4);
    titulo.addLabel(QStringLiteral("Comprovante de Entrega"), QRectF(2, 1, 80, 6)).bold().size(11);
    campoComprovante(titulo, QStringLiteral("DOCUMENTO"), 84, 1.5, 50, {}, 9).bold();
    rotuloComprovante(titulo, QStringLiteral("Pag."), 140, 1.5, 8);
    // Left empty here; ppTitleBand4BeforePrint writes the group number, and the copy's name into
    // the label below.
    titulo.addLabel({}, QRectF(148, 1.5, 18, 4)).named(QStringLiteral("lblQuebra")).size(7);
    titulo.addLabel({}, QRectF(168, 1.5, largura - 170, 4)).named(QStringLiteral("lblVia")).bold().size(8).alignRight();
    campoComprovante(titulo, QStringLiteral("NOME_EMPRESA"), 2, 7.5, 120);
    campoComprovante(titulo, QStringLiteral("CNPJ_EMPRESA"), 124, 7.5, 50);
    rotuloComprovante(titulo, QStringLiteral("Cliente:"), 2, 12, 14);
    campoComprovante(titulo, QStringLiteral("CLIENTE"), 16, 12, 110).bold();
    campoComprovante(titulo, QStringLiteral("CNPJ_CLIENTE"), 128, 12, 40);
    campoComprovante(titulo, QStringLiteral("NOME_FANTASIA"), 16, 16, 110);
    campoComprovante(titulo, QStringLiteral("ENDERECO"), 16, 20, 90);
    campoComprovante(titulo, QStringLiteral("FONE"), 108, 20, largura - 110);
    campoComprovante(titulo, QStringLiteral("CEP_CIDADE"), 16, 24, 120);
    rotuloComprovante(titulo, QStringLiteral("Emissão:"), 140, 24, 14);
    campoComprovante(titulo, QStringLiteral("DATA_EMISSAO"), 154, 24, 24, QStringLiteral("dd/mm/yyyy"));
    rotuloComprovante(titulo, QStringLiteral("Pedido:"), 2, 31, 12);
    campoComprovante(titulo, QStringLiteral("NUMERO_PEDIDO"), 14, 31, 22);
    rotuloComprovante(titulo, QStringLiteral("Categoria:"), 38, 31, 16);
    campoComprovante(titulo, QStringLiteral("CATEGORIA"), 54, 31, 50);
    rotuloComprovante(titulo, QStringLiteral("Agente:"), 106, 31, 12);
    campoComprovante(titulo, QStringLiteral("AGENTE"), 118, 31, largura - 120);
    titulo.beforePrint = [this](report::Band::Event& e) { ppTitleBand4BeforePrint(e); };

    // The item lines under their column titles.
    report::Band& linha = recibo.detail;
    linha.name = QStringLiteral("ppDetailBand10");
    // Must stay equal to the amount that ppDetailBand10AfterPrint takes off per line, otherwise
    // the receipts end at different heights.
    linha.height = kLinhaComprovante;
    // Raised from 36 to make room for the column titles, which run from 35.5 to 39.5, and the rule
    // at 39.8.
    titulo.height = 40;
    colunasComprovante(titulo, 35.5, linha, kLinhaComprovante,
                       {{"Produto", "CODIGO_PRODUTO", 0, 16, ""},        {"Descrição", "DESCRICAO_PRODUTO", 16, 62, ""},
                        {"Qtde", "VOLUMES", 78, 16, "#,##0.###"},        {"Peso", "PESO", 94, 20, "#,##0.000"},
                        {"Und.", "UNIDADE", 114, 10, ""},                {"Unitário", "VALOR_UNITARIO", 124, 22, "#,##0.00"},
                        {"Total", "VALOR_TOTAL", 146, 26, "#,##0.00"},   {"ICMS ST", "VALOR_ICMS_ST", 172, 22, "#,##0.00"}});
    titulo.addLine(QLineF(0, 39.8, largura, 39.8), 0.3);
    // Called as each line is about to print, despite the method's name. What matters is that the
    // lines of the group have been counted before the footer reads what is left.
    linha.beforePrint = [this](report::Band::Event&) { ppDetailBand10AfterPrint(kLinhaComprovante); };

    // The filler that keeps every receipt 13 lines high, then the receipt's summary.
    report::Band& rodape = recibo.footer;
    rodape.name = QStringLiteral("ppGroupFooterBand4");
    // Only the starting value; ppGroupFooterBand4BeforePrint adds the filler for each receipt.
    rodape.height = kResumoComprovante;
    rodape.addLine(QLineF(0, 0.2, largura, 0.2), 0.3);
    // Shares its place with "Itens:" below. The footer's event shows one of the two, so they never
    // overprint.
    rotuloComprovante(rodape, QStringLiteral("..............."), 2, 1, 40).named(QStringLiteral("lblContinua")).bold();
    rotuloComprovante(rodape, QStringLiteral("Itens:"), 2, 1, 12).named(QStringLiteral("lblItens")).bold();
    campoComprovante(rodape, QStringLiteral("ITENS"), 14, 1, 12).from(&Q_ComprovanteTotal).named(QStringLiteral("ppItens"));
    // The totals repeat the x and width of the item columns (78, 94 and 146) to stand under them;
    // moving a column means moving its total.
    campoComprovante(rodape, QStringLiteral("VOLUMES"), 78, 1, 16, QStringLiteral("#,##0.###"))
        .from(&Q_ComprovanteTotal).alignRight().named(QStringLiteral("ppVolumes"));
    campoComprovante(rodape, QStringLiteral("PESO"), 94, 1, 20, QStringLiteral("#,##0.000"))
        .from(&Q_ComprovanteTotal).alignRight().named(QStringLiteral("ppPeso"));
    rotuloComprovante(rodape, QStringLiteral("Total:"), 124, 1, 22).named(QStringLiteral("lblTotal")).bold().alignRight();
    campoComprovante(rodape, QStringLiteral("VALOR"), 146, 1, 26, QStringLiteral("#,##0.00"))
        .from(&Q_ComprovanteTotal).alignRight().bold().named(QStringLiteral("ppValorTotal"));
    rotuloComprovante(rodape, QStringLiteral("Ordem Carreg.:"), 2, 6, 22);
    campoComprovante(rodape, QStringLiteral("ORDEM_CARREGAMENTO"), 24, 6, 12).from(&Q_Comprovante);
    rotuloComprovante(rodape, QStringLiteral("Motorista:"), 38, 6, 16);
    campoComprovante(rodape, QStringLiteral("MOTORISTA"), 54, 6, 40).from(&Q_Comprovante);
    rotuloComprovante(rodape, QStringLiteral("Região:"), 96, 6, 12);
    campoComprovante(rodape, QStringLiteral("REGIAO"), 108, 6, 30).from(&Q_Comprovante);
    rotuloComprovante(rodape, QStringLiteral("Romaneio:"), 140, 6, 16);
    campoComprovante(rodape, QStringLiteral("SEQUENCIAL_ROMANEIO"), 156, 6, 14).from(&Q_Comprovante);
    rotuloComprovante(rodape, QStringLiteral("Placa:"), 170, 6, 10);
    campoComprovante(rodape, QStringLiteral("PLACA"), 180, 6, largura - 180).from(&Q_Comprovante);
    rodape.addBox(QRectF(0, 11, 96, 12), 0.3);
    rotuloComprovante(rodape, QStringLiteral("Vencimentos"), 1, 11.5, 40).bold();
    rodape.addCalc(QStringLiteral("ppVencimentos"), QRectF(1, 15.5, 94, 7),
                   [this](const report::PrintContext&) {
                       QStringList titulos;
                       // Starts with First so that the text comes out whole each time it is asked
                       // for, wherever the last walk ended. Number, due date and value are joined
                       // per title, with "; " between titles; an invoice without titles leaves the
                       // box empty.
                       for (Q_ComprovanteTitulos.First(); !Q_ComprovanteTitulos.Eof(); Q_ComprovanteTitulos.Next())
                           titulos << Q_ComprovanteTitulos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() +
                                          QStringLiteral(" ") +
                                          Q_ComprovanteTitulos.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate().toString(
                                              QStringLiteral("dd/MM/yyyy")) +
                                          QStringLiteral(" ") +
                                          db::FormatFloat(QStringLiteral("#,##0.00"),
                                                          Q_ComprovanteTitulos.FieldByName(QStringLiteral("VALOR")).AsFloat());
                       return QVariant(titulos.join(QStringLiteral("; ")));
                   })
        .size(6)
        .wrap(false)
        .align(Qt::AlignLeft | Qt::AlignTop);
    rodape.addBox(QRectF(98, 11, largura - 98, 12), 0.3);
    rotuloComprovante(rodape, QStringLiteral("Condições Comerciais"), 99, 11.5, 60).bold();
    campoComprovante(rodape, QStringLiteral("ESPECIE_COBRANCA"), 99, 15.5, 90).from(&Q_Comprovante);
    campoComprovante(rodape, QStringLiteral("CONDICAO_PAGAMENTO"), 99, 19, 90).from(&Q_Comprovante);
    // Three boxes with two gaps of 2 mm: (194 - 4) / 3 is about 63.3, so they start at 0, 65.3 and
    // 130.7 and the last one ends at the right margin.
    const double assinatura = (largura - 4) / 3;
    const char* const caixas[] = {"Transportadora/Entregador", "Cliente", "Data"};
    for (int i = 0; i < 3; ++i) {
        const double x = i * (assinatura + 2);
        rodape.addBox(QRectF(x, 25, assinatura, 13), 0.3);
        rotuloComprovante(rodape, QString::fromUtf8(caixas[i]), x + 1, 33.5, assinatura - 2).alignCenter();
    }
    rodape.beforePrint = [this](report::Band::Event& e) { ppGroupFooterBand4BeforePrint(e); };

    // The payment receipt at the foot of each receipt page.
    r.pageFooter.name = QStringLiteral("ppFooterBand");
    r.pageFooter.height = 22;
    r.pageFooter.addBox(QRectF(0, 1, largura, 20), 0.4);
    r.pageFooter.addLabel(QStringLiteral("RECIBO"), QRectF(2, 2, 40, 5)).bold().size(10);
    // The page's receipt is the one whose summary printed last on it: the next page's
    // group has already opened its own invoice when the page is closed.
    r.pageFooter.addCalc(QStringLiteral("ppDadosRecibo"), QRectF(2, 7, largura - 4, 4),
                         [this](const report::PrintContext&) { return reciboComprovante[0]; })
        .size(7);
    rotuloComprovante(r.pageFooter, QStringLiteral("Emissão:"), 2, 12, 14);
    // Read when the footer prints, from the values ppGroupFooterBand4BeforePrint kept, rather than
    // from the query.
    r.pageFooter.addCalc(QStringLiteral("ppEmissaoRecibo"), QRectF(16, 12, 24, 4),
                         [this](const report::PrintContext&) { return reciboComprovante[1]; }, QStringLiteral("dd/mm/yyyy"))
        .size(7);
    rotuloComprovante(r.pageFooter, QStringLiteral("Pedido:"), 42, 12, 12);
    r.pageFooter.addCalc(QStringLiteral("ppPedidoRecibo"), QRectF(54, 12, 24, 4),
                         [this](const report::PrintContext&) { return reciboComprovante[2]; })
        .size(7);
    rotuloComprovante(r.pageFooter, QStringLiteral("Data: ____/____/________"), 2, 16.5, 60);
    r.pageFooter.addLine(QLineF(110, 19, largura - 4, 19), 0.3);
    // The flag is shared: imprimeComprovante and ppDetailBand8BeforePrint turn it on, the
    // traceability header turns it off, and ppSummaryBand5AfterPrint settles it at the end.
    r.pageFooter.beforePrint = [this](report::Band::Event& e) { e.print = rodapeComprovanteVisivel; };

    // The slaughter traceability of the receipts' orders, grouped by client.
    report::Section& rastro = r.addSection(&Q_ComprovanteRastreabilidade, QStringLiteral("Q_ComprovanteRastreabilidade"));
    // Without traceability rows the section is skipped, and with it the extra page.
    rastro.printWhenEmpty = false;
    rastro.newPageBefore = true;
    rastro.header.height = 8;
    rastro.header.addLabel(QStringLiteral("Comprovante de entrega de mercadorias"), QRectF(0, 0, largura, 7)).bold().size(11);
    // From here on the pages carry no payment receipt.
    rastro.header.beforePrint = [this](report::Band::Event&) { rodapeComprovanteVisivel = false; };
    // Breaks on the text of code and name together, so a new client gets a new header with logo,
    // order and column titles.
    report::Group& cliente = rastro.addGroup(QStringLiteral("ppGroupHeaderBand7"), {QStringLiteral("CLIENTE")});
    cliente.header.name = QStringLiteral("ppGroupHeaderBand7");
    cliente.header.height = 24;
    // Holds only the place; ppGroupHeaderBand7BeforePrint puts the picture in.
    cliente.header.addImage(QImage(), QRectF(0, 1, 30, 15)).named(QStringLiteral("imgLogoRastreabilidade"));
    campoComprovante(cliente.header, QStringLiteral("EMPRESA"), 32, 1, 120).bold();
    campoComprovante(cliente.header, QStringLiteral("CLIENTE"), 32, 6, 120).bold();
    campoComprovante(cliente.header, QStringLiteral("CNPJ_CLIENTE"), 154, 6, largura - 154);
    rotuloComprovante(cliente.header, QStringLiteral("Pedido:"), 32, 11, 12);
    campoComprovante(cliente.header, QStringLiteral("NUMERO_PEDIDO"), 44, 11, 24);
    rotuloComprovante(cliente.header, QStringLiteral("Nota:"), 70, 11, 10);
    campoComprovante(cliente.header, QStringLiteral("NOTA_SAIDA"), 80, 11, 20);
    campoComprovante(cliente.header, QStringLiteral("DATA_EMISSAO"), 102, 11, 22, QStringLiteral("dd/mm/yyyy"));
    campoComprovante(cliente.header, QStringLiteral("CONDICAO_PAGAMENTO"), 126, 11, largura - 126);
    rastro.detail.height = 4;
    // The column titles sit in the client's header, at 19 of its 24 mm, and so return with each
    // client.
    colunasComprovante(cliente.header, 19, rastro.detail, 4,
                       {{"Espécie", "ESPECIE", 0, 20, ""},                {"Seq. Abate", "SEQUENCIA_ABATE", 20, 18, "0"},
                        {"Data Abate", "DATA_ABATE", 38, 20, "dd/mm/yyyy"}, {"Qtde", "QUANTIDADE", 58, 14, "#,##0.###"},
                        {"Produto", "CODIGO_PRODUTO", 72, 14, ""},        {"Descrição", "DESCRICAO_PRODUTO", 86, 50, ""},
                        {"Peso", "PESO_LOTE", 136, 18, "#,##0.000"},      {"Unitário", "VALOR_UNITARIO", 154, 18, "#,##0.00"},
                        {"Valor", "VALOR", 172, 22, "#,##0.00"}});
    cliente.header.beforePrint = [this](report::Band::Event& e) { ppGroupHeaderBand7BeforePrint(e); };
    r.summary.name = QStringLiteral("ppSummaryBand5");
    r.summary.height = 0.5;
    // The band prints nothing of its own. It is there for this event, which comes after both
    // sections and decides whether the payment receipt still appears.
    r.summary.beforePrint = [this](report::Band::Event&) { ppSummaryBand5AfterPrint(); };
}

// One band per invoice, with the recipient's box on top, the invoice data below it and the bars at
// the bottom.
void TF_eDoc::criaRelatorioCanhotos() {
    report::ReportLayout& r = ppCanhotos;
    r.name = QStringLiteral("ppCanhotos");
    r.title = QStringLiteral("Relação de Canhotos");
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    const double largura = r.printableWidth();
    r.titleBand.height = 10;
    r.titleBand.addLabel(QStringLiteral("Relação de Canhotos"), QRectF(0, 0, 100, 7)).bold().size(12);
    // Taken from the listing's own query, so the title shows the company of the row current at
    // that moment. imprimeCanhotos prints only when there is a row.
    r.titleBand.addField(QStringLiteral("NOME_EMPRESA"), QRectF(100, 1, largura - 100, 6)).from(&Q_Canhotos).size(8).alignRight();
    report::Section& notas = r.addSection(&Q_Canhotos, QStringLiteral("Q_Canhotos"));
    notas.printWhenEmpty = false;
    report::Band& canhoto = notas.detail;
    canhoto.name = QStringLiteral("ppDetailBandCanhoto");
    // The frame is 38 high; the remaining 2 mm separate one stub from the next.
    canhoto.height = 40;
    canhoto.addBox(QRectF(0, 0, largura, 38), 0.4);
    canhoto.addBox(QRectF(0, 0, 40, 14), 0.3);
    rotuloComprovante(canhoto, QStringLiteral("DATA DE RECEBIMENTO"), 1, 0.5, 38, 6);
    // The middle box takes what the two outer boxes of 40 leave, 114 of 194 mm.
    canhoto.addBox(QRectF(40, 0, largura - 40 - 40, 14), 0.3);
    rotuloComprovante(canhoto, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 41, 0.5, 100, 6);
    canhoto.addBox(QRectF(largura - 40, 0, 40, 14), 0.3);
    canhoto.addLabel(QStringLiteral("NF-e"), QRectF(largura - 40, 0.5, 40, 5)).bold().size(10).alignCenter();
    canhoto.addField(QStringLiteral("NUMERO_TEXTO"), QRectF(largura - 40, 5, 40, 4)).bold().size(8).alignCenter();
    canhoto.addField(QStringLiteral("SERIE_TEXTO"), QRectF(largura - 40, 9, 40, 4)).size(7).alignCenter();
    rotuloComprovante(canhoto, QStringLiteral("CNPJ:"), 1, 15, 10);
    campoComprovante(canhoto, QStringLiteral("CNPJ_CLIENTE"), 11, 15, 36);
    campoComprovante(canhoto, QStringLiteral("NOME_CLIENTE"), 48, 15, 90).bold();
    rotuloComprovante(canhoto, QStringLiteral("PEDIDO:"), 140, 15, 14);
    campoComprovante(canhoto, QStringLiteral("NUMERO_PEDIDO"), 154, 15, largura - 155);
    campoComprovante(canhoto, QStringLiteral("DATA_EMISSAO"), 1, 19.5, 22, QStringLiteral("dd/mm/yyyy"));
    campoComprovante(canhoto, QStringLiteral("VALOR_TOTAL"), 24, 19.5, 26, QStringLiteral("#,0.00")).alignRight();
    campoComprovante(canhoto, QStringLiteral("PLACA"), 54, 19.5, 20);
    campoComprovante(canhoto, QStringLiteral("SEQUENCIAL_ROMANEIO"), 76, 19.5, 20);
    campoComprovante(canhoto, QStringLiteral("SITUACAO"), 98, 19.5, 8);
    campoComprovante(canhoto, QStringLiteral("CODIGO_REPRESENTANTE"), 108, 19.5, 14);
    campoComprovante(canhoto, QStringLiteral("NOME_REPRESENTANTE"), 122, 19.5, 40);
    campoComprovante(canhoto, QStringLiteral("ESPECIE_COBRANCA"), 164, 19.5, largura - 165);
    // The fixed text is left empty and the bars are drawn from CODBARRA, the query's name for the
    // access key. The same field is printed as digits at 33.5, just where the bars end.
    report::Item& barras = canhoto.addBarcode(report::BarcodeKind::Code128, QRectF(20, 24.5, largura - 40, 9), {},
                                              QStringLiteral("CODBARRA"));
    barras.named(QStringLiteral("ppCodBarra"));
    campoComprovante(canhoto, QStringLiteral("CODBARRA"), 20, 33.5, largura - 40, {}, 7).alignCenter();
    r.pageFooter.height = 5;
    r.pageFooter.addField(QStringLiteral("USUARIO"), QRectF(0, 1, 60, 4)).from(&Q_Canhotos).size(6);
    r.pageFooter.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), QRectF(largura - 40, 1, 40, 4)).size(6).alignRight();
}

// Checks the selection, asks what to print and prints it. An EAbort ends the click silently, while
// any other standard exception ends up in the log instead of leaving the handler.
void TF_eDoc::btnComprovanteClick(ui::TObject*) {
    try {
        // 1.
        db::Query& notas = selecionarNFe();
        if (notas.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
        // 2.
        QStringList naoImpressos;
        for (notas.First(); !notas.Eof(); notas.Next()) {
            // An invoice blocks the print only if it is neither 'A' nor 'C', has emission form 1
            // and geraDocumentoSemValidadeFiscal does not answer 1. That function is asked last,
            // so it is called only for invoices that fail the first tests.
            const QString situacao = notas.FieldByName(QStringLiteral("SITUACAO")).AsString();
            if (situacao != u"A" && situacao != u"C" && notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1 &&
                geraDocumentoSemValidadeFiscal(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()) != 1)
                naoImpressos << notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        }
        // 4. Nothing is printed while any selected invoice is not printable.
        if (!naoImpressos.isEmpty()) {
            // One such invoice is enough to stop the whole selection, hence the list of numbers in
            // the message.
            ui::MessageDlg(QStringLiteral("Os Documentos ") + naoImpressos.join(QStringLiteral(", ")) +
                               QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou "
                                              "Emitidos em Contingência!\rNenhum Documento Selecionado foi impresso!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
        // 3.
        LimpaClausulaIn(13);
        auto* dialogo = ui::Create<TF_eDoc_Impressao_Comprovantes>(this);
        // The dialog has to live until its check boxes have been read. This inner handler frees it
        // when a print throws and passes the exception on to the log.
        try {
            if (dialogo->ShowModal() == ui::mrOk) {
                const bool visualiza = dialogo->vVisualiza;
                // This 13 is the number of lines per page group, not the key cleared above. The
                // receipts go first and leave order numbers under key 13, which imprimeCanhotos
                // clears again.
                if (dialogo->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, visualiza);
                if (dialogo->cbxRelacaoCanhotos->Checked()) imprimeCanhotos(visualiza);
            }
        } catch (...) {
            dialogo->Free();
            throw;
        }
        dialogo->Free();
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        // A print that fails is told in the log, never taken for printed.
        exibirLog(QStringLiteral("Problemas na impressão do Comprovante: ") + QString::fromUtf8(e.what()), ui::clRed);
    }
}

// Single way out for both reports. When saidaComprovantes is set it takes the report over
// completely and neither preview nor printer is used.
void TF_eDoc::saidaRelatorio(report::ReportLayout& relatorio, bool visualiza) {
    if (saidaComprovantes) {
        saidaComprovantes(relatorio, visualiza);
        return;
    }
    if (visualiza) {
        // Freed on both ways out, after Execute returns or throws.
        TF_Preview* preview = ui::Create<TF_Preview>(this);
        try {
            preview->Execute(relatorio);
        } catch (...) {
            preview->Free();
            throw;
        }
        preview->Free();
        return;
    }
    report::printReport(report::prepareReport(relatorio), QString());
}

// Opens the data the report depends on and sends it out. Key 1 must already hold the selected
// invoices, and key 13 must be empty, because the step that collects the orders only adds to it.
void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza) {
    // Closed first so that the reopening runs with the new parameter and the current contents of
    // key 1.
    Q_ComprovanteQuebra.Close();
    Q_ComprovanteQuebra.ParamByName(QStringLiteral("LINHAS")).SetAsInteger(linhas);
    Q_ComprovanteQuebra.Open();
    // An earlier print may have left the flag off, since both the traceability header and the
    // summary can clear it.
    rodapeComprovanteVisivel = true;
    // Called before the report starts, whatever its name suggests: the traceability section needs
    // its dataset open to know whether it has anything to print.
    ppSummaryBand5BeforePrint();
    saidaRelatorio(ppComprovante, Visualiza);
}

// Fills key 13 with the ids of the selected invoices, which is what Q_Canhotos reads. The clearing
// comes first because a receipt print just before leaves order numbers there, and these would be
// taken for invoice ids.
void TF_eDoc::imprimeCanhotos(bool preview) {
    LimpaClausulaIn(13);
    db::Query& notas = selecionarNFe();
    // First rewinds the query, as an earlier walk over the selection may have left it at its end.
    for (notas.First(); !notas.Eof(); notas.Next())
        InsereClausulaIn(13, notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    Q_Canhotos.Close();
    Q_Canhotos.Open();
    // The query can be empty even with invoices selected, for example when none is of the kind
    // 'NFE'; nothing is sent out then.
    if (!Q_Canhotos.IsEmpty()) saidaRelatorio(ppCanhotos, preview);
}

void TF_eDoc::Q_CanhotosAfterOpen(db::DataSet& DataSet) {
    // Set after each opening, when the fields are there. It is the same format the layout gives
    // this column.
    DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00");
}

// Brings the receipt's three queries to the invoice and line range of the current group row. It
// also turns the payment receipt on and resets the filler to the full thirteen lines, so each copy
// starts its count anew; without that reset the second copy would go on from the first one's
// remainder.
void TF_eDoc::ppDetailBand8BeforePrint(const report::PrintContext& contexto) {
    db::DataSet& grupo = *contexto.dataSet;
    const QVariant nota = grupo.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
    // 1.
    Q_Comprovante.Close();
    // The parameters change between Close and Open, so the query runs again for each group and
    // copy. For group 2 of 13 lines the range is 14 to 26.
    Q_Comprovante.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
    Q_Comprovante.ParamByName(QStringLiteral("INICIO")).SetValue(grupo.FieldByName(QStringLiteral("INICIO_SELECAO")).Value());
    Q_Comprovante.ParamByName(QStringLiteral("FIM")).SetValue(grupo.FieldByName(QStringLiteral("FIM_SELECAO")).Value());
    Q_Comprovante.Open();
    // 2.
    rodapeComprovanteVisivel = true;
    // 4. and the totals of the filler footer.
    Q_ComprovanteTitulos.Close();
    // Titles and totals depend on the invoice alone, and are reopened for each group so that the
    // footer never shows those of the previous invoice.
    Q_ComprovanteTitulos.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
    Q_ComprovanteTitulos.Open();
    Q_ComprovanteTotal.Close();
    Q_ComprovanteTotal.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota);
    Q_ComprovanteTotal.Open();
    // 7.
    alturaComplementoComprovante = kAlturaLinhasComprovante;
}

// Writes group and copy from the current row of the outer query, for instance "2 de 3" and "1a.
// Via".
void TF_eDoc::ppTitleBand4BeforePrint(report::Band::Event& e) {
    const auto valor = [this](const char* campo) {
        // Read as an integer because QUEBRA_FINAL comes from CEIL over a decimal division.
        return QString::number(Q_ComprovanteQuebra.FieldByName(QString::fromLatin1(campo)).AsInteger());
    };
    e.item(QStringLiteral("lblQuebra")).text = valor("QUEBRA") + QStringLiteral(" de ") + valor("QUEBRA_FINAL");
    // 6.
    e.item(QStringLiteral("lblVia")).text = Q_ComprovanteQuebra.FieldByName(QStringLiteral("VIA")).AsInteger() == 1
                                                ? QStringLiteral("1a. Via")
                                                : QStringLiteral("2a. Via");
}

void TF_eDoc::ppDetailBand10AfterPrint(double altura) { alturaComplementoComprovante -= altura; }

// Sets what the summary shows, pushes it below the blank space and keeps the values for the page
// footer. It relies on the item lines of the group having been counted already.
void TF_eDoc::ppGroupFooterBand4BeforePrint(report::Band::Event& e) {
    // 5. The totals on the invoice's last page group only.
    const bool ultimo = Q_ComprovanteQuebra.FieldByName(QStringLiteral("QUEBRA")).AsInteger() ==
                        Q_ComprovanteQuebra.FieldByName(QStringLiteral("QUEBRA_FINAL")).AsInteger();
    // Groups before the last show the dots in place of the totals, since Q_ComprovanteTotal covers
    // the whole invoice and not just the lines above.
    e.item(QStringLiteral("lblContinua")).visible = !ultimo;
    for (const char* nome : {"lblItens", "ppItens", "ppVolumes", "ppPeso", "lblTotal", "ppValorTotal"})
        e.item(QString::fromLatin1(nome)).visible = ultimo;
    // The filler: what the lines left of the height of 13 lines, above the summary.
    const double complemento = std::max(alturaComplementoComprovante, 0.0);
    // The shift is relative, so it relies on the event carrying the items at their layout
    // positions each time.
    for (report::Item& item : e.items) item.rect.translate(0, complemento);
    // Lines, filler and summary thus always add up to about 88.1 mm: 4 lines take 14.8, the filler
    // 33.3 and the summary 40. The lower bound of zero above absorbs the rounding left over after
    // 13 lines.
    e.height = complemento + kResumoComprovante;
    // The three slots are the receipt's sentence, the issue date and the order number, in the
    // order the page footer reads them.
    reciboComprovante[0] = Q_ComprovanteTotal.FieldByName(QStringLiteral("DADOS_RECIBO")).Value();
    reciboComprovante[1] = Q_ComprovanteTotal.FieldByName(QStringLiteral("DATA_EMISSAO")).Value();
    reciboComprovante[2] = Q_ComprovanteTotal.FieldByName(QStringLiteral("NUMERO_PEDIDO")).Value();
}

// Runs ahead of the report, from imprimeComprovante. It derives the orders from the invoices under
// key 1 and adds them under key 13 without clearing it, so the caller has to have emptied that
// key.
void TF_eDoc::ppSummaryBand5BeforePrint() {
    // The orders of the receipts (key 13), whose traceability follows on a page of its own.
    db::Query pedidos(db::Data_Base());
    // DISTINCT because several invoices may belong to one order, which would otherwise be inserted
    // more than once. Invoices without an order have nothing to trace and are left out.
    pedidos.SQL = {
        QStringLiteral("INSERT INTO ORBEX.CLAUSULA_IN (CHAVE, NUMERO)"),
        QStringLiteral("SELECT DISTINCT 13, NS.SEQUENCIAL_PEDIDO FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("   AND NS.SEQUENCIAL_PEDIDO IS NOT NULL"),
    };
    pedidos.ExecSQL();
    Q_ComprovanteRastreabilidade.Close();
    // Opened only after the insert, since the query reads the keys just written.
    Q_ComprovanteRastreabilidade.Open();
}

// Called from the summary band, after the sections. The payment receipt stays on only if there was
// no traceability and the sales parameters have IMPRIME_RECIBO_PGTO_ENTREGA at 1; this applies to
// a page footer printed from then on.
void TF_eDoc::ppSummaryBand5AfterPrint() {
    abrirParametros(Q_ParametrosVendas);
    rodapeComprovanteVisivel = Q_ComprovanteRastreabilidade.IsEmpty() &&
                               Q_ParametrosVendas.FieldByName(QStringLiteral("IMPRIME_RECIBO_PGTO_ENTREGA")).AsInteger() == 1;
}

// Puts the company's logo into the client's header. The picture is loaded for the first client and
// reused for the others.
void TF_eDoc::ppGroupHeaderBand7BeforePrint(report::Band::Event& e) {
    report::Item& logo = e.item(QStringLiteral("imgLogoRastreabilidade"));
    if (!logo.visible) return;
    try {
        // A separate flag, because an empty picture is also a valid result and must not be loaded
        // again. It is set only after the load succeeds, so a failed attempt is repeated at the
        // next client's header.
        if (!logoRastreabilidadeCarregado) {
            logoRastreabilidade_ = LogotipoEmpresa();
            logoRastreabilidadeCarregado = true;
        }
        logo.image = logoRastreabilidade_;
    } catch (const std::exception&) {
        // A summary without the logo still serves.
    }
}

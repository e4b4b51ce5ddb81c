/*
 * Builds the printed delivery order in two halves that meet at the column names: one function
 * returns the SQL text, the other lays out bands whose fields name the columns of that SQL. The
 * caller runs the query and passes it to the layout, which keeps its address and reads the rows
 * when it prints. The sort of the SQL and the group of the layout belong together, and so do the
 * column aliases and the field names, so a change to one side needs the same change on the other.
 */
#include "src/outgoing/OrdemCarregamento.h"

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include "src/frame/Rotinas.h"

namespace outgoing {

// One row comes out for each invoice item. The shipping list, item and product are inner joins, so
// an invoice without a shipping list or without items gives no row, while a missing carrier,
// driver or rural property leaves empty columns. Each destination column falls back from the
// property to the customer by itself. A box factor that is null counts as 1, and a factor of 0
// gives a null quantity instead of a division by zero: 24 with factor 12 gives 2 for 'E' and 288
// otherwise. The sort must begin with the two columns the layout groups by.
QStringList SqlOrdemCarregamento() {
    // The quantity in the single units of the product: divided by its box factor for
    // conversion 'E', multiplied otherwise.
    return {
        QStringLiteral("SELECT /*PRG# 4492*/ E.RAZAO_SOCIAL NOME_EMPRESA, E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL IE_EMPRESA,"),
        QStringLiteral("       E.FONE FONE_EMPRESA, E.FAX FAX_EMPRESA, NVL(E.ENDERECO, '') || ', ' || NVL(E.NUMERO, '') ENDERECO_EMPRESA,"),
        QStringLiteral("       E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA, E.UF UF_EMPRESA,"),
        QStringLiteral("       RO.SEQUENCIAL_ROMANEIO, RO.DATA_ROMANEIO DATA_SAIDA, RO.PLACA_VEICULO,"),
        QStringLiteral("       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.FONE FONE_CLIENTE, C.CGC CNPJ_CLIENTE,"),
        QStringLiteral("       C.INSCRICAO_ESTADUAL IE_CLIENTE,"),
        QStringLiteral("       NVL(PR.ENDERECO, C.ENDERECO) ENDERECO_DESTINO, NVL(PR.CEP, C.CEP) CEP_DESTINO,"),
        QStringLiteral("       NVL(PR.CIDADE, C.CIDADE) CIDADE_DESTINO, NVL(PR.UF, C.UF) UF_DESTINO, PR.COMPLEMENTO ITINERARIO,"),
        QStringLiteral("       T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL NOME_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,"),
        QStringLiteral("       NVL(F.NOME, RO.NOME_MOTORISTA) NOME_MOTORISTA, EN.CPF_CNPJ CPF_MOTORISTA,"),
        QStringLiteral("       NS.NOTA_SAIDA, P.DESCRICAO_PRODUTO, UM.DESCRICAO DESCRICAO_UNIDADE, I.QUANTIDADE,"),
        QStringLiteral("       CASE WHEN P.METODO_CONVERSAO = 'E' THEN I.QUANTIDADE / NULLIF(NVL(P.QUANTIDADE_CAIXA, 1), 0)"),
        QStringLiteral("            ELSE I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1) END QUANTIDADE_CONVERTIDA,"),
        QStringLiteral("       EMB.DESCRICAO EMBALAGEM,"),
        // The order item of the invoice's product, else of its material (an order in single
        // units billed in boxes).
        QStringLiteral("       (SELECT SUBSTR(ORBEX_VEN.PKG_ITEM_PEDIDO_LOTE__VOLUMES(IP.SEQUENCIAL_ITEM_PEDIDO), 1, 50)"),
        QStringLiteral("          FROM ORBEX_VEN.ITEM_PEDIDO IP"),
        QStringLiteral("          JOIN ORBEX_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("         WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("           AND (IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR PP.CODIGO_MATERIAL = P.CODIGO_MATERIAL)"),
        QStringLiteral("         ORDER BY CASE WHEN IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO THEN 0 ELSE 1 END,"),
        QStringLiteral("                  IP.SEQUENCIAL_ITEM_PEDIDO LIMIT 1) VOLUMES"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = RO.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = RO.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = RO.CODIGO_MOTORISTA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.EMBALAGEM EMB ON EMB.CODIGO_EMBALAGEM = P.CODIGO_EMBALAGEM"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM ORBEX.CLAUSULA_IN CI WHERE CI.CHAVE = 0)"),
        QStringLiteral(" ORDER BY RO.SEQUENCIAL_ROMANEIO, C.CODIGO_CLIENTE, NS.NOTA_SAIDA, P.DESCRICAO_PRODUTO"),
    };
}

// Day and month are written out by DiaExtenso and MesExtenso, while the year stays in digits. The
// city is put in front as it comes, so an empty one leaves the text starting with the comma. An
// invalid QDate reports 0 for day, month and year, and those zeros are passed on, so the caller
// should give a valid date.
QString DataPorExtenso(const QString& cidade, const QDate& data) {
    return cidade + QStringLiteral(", ") + DiaExtenso(data.day()) + QStringLiteral(" de ") + MesExtenso(data.month()) +
           QStringLiteral(" de ") + QString::number(data.year());
}

namespace {

// A caption and its field on one line of a band.
void rotuloCampo(report::Band& banda, const QString& rotulo, const QString& campo, double x, double y, double largura,
                 db::DataSet* dados = nullptr, double larguraRotulo = 18) {
    // The caption takes larguraRotulo and the field starts where it ends, so `largura` is the
    // width of the field alone. Fone in the group header, at x 140 with a caption of 12 and a
    // field of 35, puts its value at 152 and ends at 187, inside the 190 that the ruled lines
    // span.
    banda.addLabel(rotulo, QRectF(x, y, larguraRotulo, 4.5)).bold();
    report::Item& item = banda.addField(campo, QRectF(x + larguraRotulo, y, largura, 4.5));
    // A field gets a dataset of its own only when one is passed. The page header passes &Q because
    // it stands outside the section; the group bands leave it out.
    if (dados != nullptr) item.from(dados);
}

}  // namespace

// Q is taken by address for the header fields and for the section, so it must stay alive for as
// long as the returned layout is used. No row is read here; the values are fetched at printing.
report::ReportLayout RP_Ordem_Carregamento(db::Query& Q, const QImage& logotipo, const QDate& data) {
    report::ReportLayout r;
    r.name = QStringLiteral("RP_Ordem_Carregamento");
    r.title = QStringLiteral("Ordem de Entrega");

    // Header: the company of the shipping list and the order's box.
    report::Band& cabecalho = r.pageHeader;
    cabecalho.height = 32;
    // The company texts start at x 32 whether or not there is a logo, so a null image leaves its
    // space blank and moves nothing.
    if (!logotipo.isNull()) cabecalho.addImage(logotipo, QRectF(0, 0, 30, 22));
    cabecalho.addField(QStringLiteral("NOME_EMPRESA"), QRectF(32, 0, 110, 6)).from(&Q).bold().size(11);
    rotuloCampo(cabecalho, QStringLiteral("CNPJ:"), QStringLiteral("CNPJ_EMPRESA"), 32, 7, 40, &Q, 11);
    rotuloCampo(cabecalho, QStringLiteral("Insc.Est.:"), QStringLiteral("IE_EMPRESA"), 86, 7, 40, &Q, 16);
    rotuloCampo(cabecalho, QStringLiteral("Fone:"), QStringLiteral("FONE_EMPRESA"), 32, 12, 40, &Q, 11);
    rotuloCampo(cabecalho, QStringLiteral("Fax:"), QStringLiteral("FAX_EMPRESA"), 86, 12, 40, &Q, 16);
    rotuloCampo(cabecalho, QStringLiteral("End.:"), QStringLiteral("ENDERECO_EMPRESA"), 32, 17, 70, &Q, 11);
    rotuloCampo(cabecalho, QStringLiteral("Cep:"), QStringLiteral("CEP_EMPRESA"), 115, 17, 25, &Q, 9);
    rotuloCampo(cabecalho, QStringLiteral("Cidade:"), QStringLiteral("CIDADE_EMPRESA"), 32, 22, 70, &Q, 13);
    rotuloCampo(cabecalho, QStringLiteral("UF:"), QStringLiteral("UF_EMPRESA"), 115, 22, 10, &Q, 9);
    cabecalho.addBox(QRectF(145, 0, 45, 28));
    cabecalho.addLabel(QStringLiteral("Ordem de Entrega"), QRectF(146, 1, 43, 6)).bold().size(11).alignCenter();
    cabecalho.addLabel(QStringLiteral("Nº"), QRectF(147, 10, 10, 5)).bold();
    // One number per page is enough because each group opens a new page, so a page never mixes two
    // shipping lists. The part of the format after the semicolon is for negative values.
    cabecalho.addField(QStringLiteral("SEQUENCIAL_ROMANEIO"), QRectF(158, 10, 30, 5), QStringLiteral("#,0;-#,0")).from(&Q).alignRight();
    cabecalho.addLabel(QStringLiteral("Data"), QRectF(147, 18, 10, 5)).bold();
    cabecalho.addField(QStringLiteral("DATA_SAIDA"), QRectF(158, 18, 30, 5), QStringLiteral("dd/mm/yyyy")).from(&Q).alignRight();
    cabecalho.addLine(QLineF(0, 31, 190, 31));

    report::Section& secao = r.addSection(&Q, QStringLiteral("Q_Ordem_Carregamento"));
    // One delivery order per shipping list and customer: the declaration below is
    // signed by the customer who takes these goods.
    report::Group& grupo = secao.addGroup(QStringLiteral("Romaneio"), {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("CODIGO_CLIENTE")});
    report::Band& g = grupo.header;
    // Each order must stand on its own sheet, since the customer signs for the goods listed above
    // the signature; without the break, the next customer's goods could follow on the same page.
    g.newPageBefore = true;
    // The height is taken up to the end by the column captions, which start at 48.5 and are 3.5
    // high: 48.5 + 3.5 = 52. A further line of customer or carrier data means moving the rule and
    // the captions down and raising this value.
    g.height = 52;
    rotuloCampo(g, QStringLiteral("Cliente:"), QStringLiteral("RAZAO_SOCIAL_CLIENTE"), 0, 2, 110);
    rotuloCampo(g, QStringLiteral("Fone:"), QStringLiteral("FONE_CLIENTE"), 140, 2, 35, nullptr, 12);
    rotuloCampo(g, QStringLiteral("Endereço:"), QStringLiteral("ENDERECO_DESTINO"), 0, 7, 110);
    rotuloCampo(g, QStringLiteral("Cep:"), QStringLiteral("CEP_DESTINO"), 140, 7, 35, nullptr, 12);
    rotuloCampo(g, QStringLiteral("Cidade:"), QStringLiteral("CIDADE_DESTINO"), 0, 12, 110);
    rotuloCampo(g, QStringLiteral("UF:"), QStringLiteral("UF_DESTINO"), 140, 12, 35, nullptr, 12);
    rotuloCampo(g, QStringLiteral("CNPJ:"), QStringLiteral("CNPJ_CLIENTE"), 0, 17, 60);
    rotuloCampo(g, QStringLiteral("Insc.Est.:"), QStringLiteral("IE_CLIENTE"), 90, 17, 50);
    rotuloCampo(g, QStringLiteral("Transportador:"), QStringLiteral("NOME_TRANSPORTADORA"), 0, 23, 90, nullptr, 24);
    rotuloCampo(g, QStringLiteral("Endereço:"), QStringLiteral("ENDERECO_TRANSPORTADORA"), 0, 28, 110);
    rotuloCampo(g, QStringLiteral("Cidade:"), QStringLiteral("CIDADE_TRANSPORTADORA"), 0, 33, 90);
    rotuloCampo(g, QStringLiteral("UF:"), QStringLiteral("UF_TRANSPORTADORA"), 140, 33, 35, nullptr, 12);
    rotuloCampo(g, QStringLiteral("Motorista:"), QStringLiteral("NOME_MOTORISTA"), 0, 38, 90);
    rotuloCampo(g, QStringLiteral("CPF:"), QStringLiteral("CPF_MOTORISTA"), 110, 38, 30, nullptr, 9);
    rotuloCampo(g, QStringLiteral("Placa:"), QStringLiteral("PLACA_VEICULO"), 150, 38, 25, nullptr, 11);
    rotuloCampo(g, QStringLiteral("Itinerário:"), QStringLiteral("ITINERARIO"), 0, 43, 150);
    g.addLine(QLineF(0, 48, 190, 48));
    g.addLabel(QStringLiteral("Nota"), QRectF(0, 48.5, 20, 3.5)).bold().size(8);
    g.addLabel(QStringLiteral("Produto"), QRectF(22, 48.5, 90, 3.5)).bold().size(8);
    g.addLabel(QStringLiteral("Quantidade"), QRectF(114, 48.5, 22, 3.5)).bold().size(8).alignRight();
    g.addLabel(QStringLiteral("Unidade"), QRectF(140, 48.5, 20, 3.5)).bold().size(8);
    g.addLabel(QStringLiteral("Volumes"), QRectF(162, 48.5, 28, 3.5)).bold().size(8);

    report::Band& d = secao.detail;
    d.height = 5;
    // The detail fields repeat the left edge and width of the captions in the group header (0, 22,
    // 114, 140 and 162), so a column has to be moved in both bands. The invoice number uses the
    // plain format "0", which prints it without a thousands separator, unlike the quantity.
    d.addField(QStringLiteral("NOTA_SAIDA"), QRectF(0, 0.5, 20, 4), QStringLiteral("0"));
    d.addField(QStringLiteral("DESCRICAO_PRODUTO"), QRectF(22, 0.5, 90, 4));
    d.addField(QStringLiteral("QUANTIDADE"), QRectF(114, 0.5, 22, 4), QStringLiteral("#,0;-#,0")).alignRight();
    d.addField(QStringLiteral("DESCRICAO_UNIDADE"), QRectF(140, 0.5, 20, 4));
    d.addField(QStringLiteral("VOLUMES"), QRectF(162, 0.5, 28, 4));

    report::Band& f = grupo.footer;
    // Room for the declaration and both signature blocks, whose last texts end at 61.5 + 4.5 = 66.
    f.height = 70;
    f.addLine(QLineF(0, 1, 190, 1));
    f.addLabel(QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso."),
               QRectF(0, 4, 190, 10))
        .wrap(false);
    f.addLine(QLineF(55, 26, 135, 26));
    f.addLabel(QStringLiteral("Responsável pela Entrega"), QRectF(55, 27, 80, 4.5)).alignCenter();
    // The text is computed at printing, when the dataset has a row to give the city of the
    // company. The lambda copies `data`, because it runs after this function has returned and the
    // parameter is a reference; capturing by reference would leave it dangling.
    f.addCalc(QStringLiteral("DataExtenso"), QRectF(0, 36, 190, 5),
              [data](const report::PrintContext& c) {
                  return QVariant(DataPorExtenso(c.dataSet->FieldByName(QStringLiteral("CIDADE_EMPRESA")).AsString(), data));
              })
        .alignCenter();
    f.addLine(QLineF(5, 56, 90, 56));
    // The company comes from the shipping list and the customer from the invoice, and both are
    // fixed by the group keys, so whichever row of the group is current at the footer gives the
    // same names.
    f.addField(QStringLiteral("NOME_EMPRESA"), QRectF(5, 57, 85, 4.5)).alignCenter();
    f.addField(QStringLiteral("CNPJ_EMPRESA"), QRectF(5, 61.5, 85, 4.5)).alignCenter();
    f.addLine(QLineF(100, 56, 185, 56));
    f.addField(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QRectF(100, 57, 85, 4.5)).alignCenter();
    f.addField(QStringLiteral("CNPJ_CLIENTE"), QRectF(100, 61.5, 85, 4.5)).alignCenter();
    return r;
}

}  // namespace outgoing

#include "src/integration/ReclassificacaoWebhook.h"

#include <exception>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "src/frame/U_Conexao.h"

namespace {

const QString kApi = QStringLiteral("TalvenorWebhooks");

// One document type: the select of its header rows and the select of its grouped items,
// each guarded (#RAMO#) by its type so that only its branch answers. A branch gives its
// columns the types of the union: the product codes as text (the stock's material codes
// of "NF" and "EP" and the product codes of the others travel alike).
struct RamoReclassificacao {
    const char* tipo;
    const char* cabecalho;
    const char* itens;
};

// Pieces shared by a branch's header and items, put in place of their #NAME#.
struct Trecho {
    const char* nome;
    const char* texto;
};

const Trecho kTrechos[] = {
    // "FAT": the sales orders of a shipping list with an item taken from an entry movement
    // of a product whose material has an EFD item type, and with boxes of a known product.
    // Each box moves from its product to the entry's product, in its warehouse.
    {"#JUNCOES_FAT#", R"(
  JOIN ORBEX_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE = I.SEQ_CONTA_CORRENTE_ENTRADA
  JOIN ORBEX_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
  JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PC.CODIGO_MATERIAL
  JOIN ORBEX_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
  JOIN ORBEX_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  JOIN ORBEX_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO)"},
    // "OP": a reclassification table's production orders of a product whose material has
    // an EFD item type, with the table's items and their entry batches of the same table
    // and product. Each batch moves from the order's product to the item's, in its
    // warehouse.
    {"#JUNCOES_OP#", R"(
  JOIN ORBEX_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO
  JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PO.CODIGO_MATERIAL
  JOIN ORBEX_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
  JOIN ORBEX_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = O.ID_TABELA_PCP
  JOIN ORBEX_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP
   AND LE.ID_TABELA_PCP = IT.ID_TABELA_PCP AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  JOIN ORBEX_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO)"},
    // "NF": the receptions of an incoming invoice (its number, series and supplier) and
    // the products they counted.
    {"#RECEPCAO_DA_NOTA#",
     "R.NOTA_ENTRADA = N.NOTA_ENTRADA AND R.SERIE = N.SERIE AND R.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"},
    // The material a received product was reclassified from: the highest material among
    // the parents of the compositions the product is in (as parent or child), counting
    // only the materials the invoice entered.
    {"#ORIGEM_NF#", R"((SELECT MAX(PP.CODIGO_MATERIAL)
     FROM ORBEX_VEN.COMPOSICAO C
     JOIN ORBEX_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
    WHERE IR.SEQUENCIAL_PRODUTO IN (C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_FILHO)
      AND PP.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL FROM ORBEX_MAT.ITEM_ENTRADA IE
                                  WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)))"},
    // "EP": a production table's orders with deboning weighings, of a product that is the
    // parent of a composition.
    {"#JUNCOES_EP#", R"(
  JOIN ORBEX_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
  JOIN ORBEX_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO
  JOIN ORBEX_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = PO.SEQUENCIAL_PRODUTO)"},
};

const RamoReclassificacao kRamos[] = {
    {"FAT",
     R"(SELECT P.CODIGO_EMPRESA, P.DATA_EMISSAO DATA, 'ROM' || P.SEQUENCIAL_ROMANEIO DOCUMENTO
  FROM ORBEX_VEN.PEDIDO P
 WHERE #RAMO# AND P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_PEDIDO I #JUNCOES_FAT# WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO))",
     R"(SELECT CAST(PL.CODIGO_PRODUTO AS varchar) ORIGEM, CAST(PC.CODIGO_PRODUTO AS varchar) DESTINO,
       L.CODIGO_ALMOXARIFADO ALMOXARIFADO, COUNT(*) QUANTIDADE, SUM(L.PESO) PESO
  FROM ORBEX_VEN.PEDIDO P
  JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO #JUNCOES_FAT#
 WHERE #RAMO# AND P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO
 GROUP BY PL.CODIGO_PRODUTO, PC.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO)"},
    {"OP",
     R"(SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'OP' || T.ID_TABELA_PCP DOCUMENTO
  FROM ORBEX_PCP.TABELA_PCP T
 WHERE #RAMO# AND T.OPERACAO = 'C' AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM ORBEX_PCP.ORDEM_PRODUCAO O #JUNCOES_OP# WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP))",
     R"(SELECT CAST(PO.CODIGO_PRODUTO AS varchar) ORIGEM, CAST(PI.CODIGO_PRODUTO AS varchar) DESTINO,
       LE.CODIGO_ALMOXARIFADO ALMOXARIFADO, COUNT(*) QUANTIDADE, SUM(LE.PESO) PESO
  FROM ORBEX_PCP.TABELA_PCP T
  JOIN ORBEX_PCP.ORDEM_PRODUCAO O ON O.ID_TABELA_PCP = T.ID_TABELA_PCP #JUNCOES_OP#
 WHERE #RAMO# AND T.OPERACAO = 'C' AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO
 GROUP BY PO.CODIGO_PRODUTO, PI.CODIGO_PRODUTO, LE.CODIGO_ALMOXARIFADO)"},
    // A counted product is one piece unless its shipped quantity is counted (then the
    // item's quantity, at least one); a product shipped as a composition counts its
    // compositions' quantity.
    {"NF",
     R"(SELECT N.CODIGO_EMPRESA, N.DATA_ENTRADA DATA, 'NE' || N.SEQUENCIAL_NOTA_ENTRADA DOCUMENTO
  FROM ORBEX_MAT.NOTA_ENTRADA N
 WHERE #RAMO# AND N.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM ORBEX_VEN.RECEPCAO_PRODUTO R
                 JOIN ORBEX_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
                WHERE #RECEPCAO_DA_NOTA# AND #ORIGEM_NF# IS NOT NULL))",
     R"(SELECT CAST(ORIGEM AS varchar) ORIGEM, CAST(DESTINO AS varchar) DESTINO, ALMOXARIFADO,
       SUM(QUANTIDADE) QUANTIDADE, SUM(PESO) PESO
  FROM (SELECT #ORIGEM_NF# ORIGEM, PR.CODIGO_MATERIAL DESTINO, IR.CODIGO_ALMOXARIFADO ALMOXARIFADO,
               CASE WHEN PR.ROMANEIO_COMPOSICAO = 1
                    THEN (SELECT SUM(CP.QUANTIDADE) FROM ORBEX_VEN.COMPOSICAO CP
                           WHERE CP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO)
                    WHEN COALESCE(PR.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1
                    ELSE COALESCE(NULLIF(IR.QUANTIDADE, 0), 1) END QUANTIDADE,
               IR.PESO
          FROM ORBEX_MAT.NOTA_ENTRADA N
          JOIN ORBEX_VEN.RECEPCAO_PRODUTO R ON #RECEPCAO_DA_NOTA#
          JOIN ORBEX_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
          JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO
         WHERE #RAMO# AND N.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO) RECEBIDO
 GROUP BY ORIGEM, DESTINO, ALMOXARIFADO)"},
    // Each weighing moves the composition's child (by its material) into the order's
    // product, through the table's reclassifying exits of the child made by the weighing;
    // grouped also by the composition's own warehouse.
    {"EP",
     R"(SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'EP' || T.ID_TABELA_PCP DOCUMENTO
  FROM ORBEX_PCP.TABELA_PCP T
 WHERE #RAMO# AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM ORBEX_PCP.ORDEM_PRODUCAO O #JUNCOES_EP# WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP))",
     R"(SELECT CAST(PF.CODIGO_MATERIAL AS varchar) ORIGEM, CAST(PO.CODIGO_PRODUTO AS varchar) DESTINO,
       PO.CODIGO_ALMOXARIFADO ALMOXARIFADO, COUNT(*) QUANTIDADE, SUM(PD.PESO) PESO
  FROM ORBEX_PCP.TABELA_PCP T
  JOIN ORBEX_PCP.ORDEM_PRODUCAO O ON O.ID_TABELA_PCP = T.ID_TABELA_PCP #JUNCOES_EP#
  JOIN ORBEX_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
  JOIN ORBEX_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.DOCUMENTO = T.ID_TABELA_PCP
   AND CC.SEQUENCIAL_PRODUTO = PF.SEQUENCIAL_PRODUTO AND CC.ID_PESAGEM_DESOSSA = PD.ID_PESAGEM_DESOSSA
   AND CC.OPERACAO = 'S' AND CC.QUANTIDADE > 0 AND CC.QUANTIDADE2 > 0
  JOIN ORBEX_MAT.TIPO_MOVIMENTACAO TM ON TM.ID_TIPO_MOVIMENTACAO = CC.ID_TIPO_MOVIMENTACAO AND TM.CLASSIFICACAO = 'R'
 WHERE #RAMO# AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO
 GROUP BY PF.CODIGO_MATERIAL, PO.CODIGO_PRODUTO, PO.CODIGO_ALMOXARIFADO, C.CODIGO_ALMOXARIFADO)"},
};

// A branch's select, answering only for its own type.
QString ramo(const RamoReclassificacao& r, const char* texto) {
    QString sql = QString::fromUtf8(texto);
    for (const Trecho& t : kTrechos) sql.replace(QString::fromLatin1(t.nome), QString::fromUtf8(t.texto));
    return sql.replace(QStringLiteral("#RAMO#"), QStringLiteral("CAST(:TIPO AS varchar) = '%1'").arg(QString::fromLatin1(r.tipo)));
}

// The header: the company, the date and the document's name of the first row.
QStringList sqlCabecalho() {
    QStringList ramos;
    for (const RamoReclassificacao& r : kRamos) ramos << ramo(r, r.cabecalho);
    return {QStringLiteral("SELECT CAST(CODIGO_EMPRESA AS numeric(5)) \"codigo_empresa\", CAST(DATA AS timestamp(0)) \"data\","
                           " CAST(DOCUMENTO AS varchar(30)) \"documento\" FROM ("),
            ramos.join(QStringLiteral("\n UNION ALL\n")), QStringLiteral(") R ORDER BY DATA, DOCUMENTO")};
}

// The items of every branch, without those that stay the product they were; the
// addresses are always one blank and the warehouse is the item's both ways.
QStringList sqlItens() {
    QStringList ramos;
    for (const RamoReclassificacao& r : kRamos) ramos << ramo(r, r.itens);
    return {QStringLiteral("SELECT CAST(ORIGEM AS varchar(20)) \"codigo_produto_origem\","
                           " CAST(ALMOXARIFADO AS numeric(10)) \"codigo_almoxarifado_origem\","
                           " CAST(' ' AS varchar(1)) \"id_endereco_origem\", CAST(DESTINO AS varchar(20)) \"codigo_produto_destino\","
                           " CAST(ALMOXARIFADO AS numeric(10)) \"codigo_almoxarifado_destino\","
                           " CAST(' ' AS varchar(1)) \"id_endereco_destino\","
                           " CAST(QUANTIDADE AS numeric(15,3)) \"quantidade\", CAST(PESO AS numeric(15,3)) \"peso\" FROM ("),
            ramos.join(QStringLiteral("\n UNION ALL\n")),
            QStringLiteral(") R WHERE ORIGEM IS NOT NULL AND ORIGEM <> DESTINO ORDER BY ORIGEM, DESTINO")};
}

}  // namespace

TReclassificacao::TReclassificacao() : TCabecalhoReclassificacao(db::Data_Base()), TItemReclassificacao(db::Data_Base()) {
    TCabecalhoReclassificacao.Name = QStringLiteral("TReclassificacao");
    TCabecalhoReclassificacao.SQL = sqlCabecalho();
    TItemReclassificacao.Name = QStringLiteral("TItemReclassificacao");
    TItemReclassificacao.SQL = sqlItens();
}

void TReclassificacao::Abre(double idReclassificacao, const QString& tipo) {
    for (db::Query* q : {&TCabecalhoReclassificacao, &TItemReclassificacao}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_RECLASSIFICACAO")).SetAsFloat(idReclassificacao);
        q->ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
        q->Open();
    }
}

net::Json TReclassificacao::Documento(const QString& AId_Reclassificacao, const QString& AOperacao) const {
    net::Json documento = TConexao::RetornaHeadJson(kWebhookRecursoReclassificacao, TConexao::RetornaOperacao(AOperacao),
                                                    AId_Reclassificacao);
    auto& cabecalho = const_cast<db::Query&>(TCabecalhoReclassificacao);
    auto& itens = const_cast<db::Query&>(TItemReclassificacao);
    cabecalho.First();
    net::Json dados = LinhaJson(cabecalho);
    net::Json linhas = net::Json::array();
    for (itens.First(); !itens.Eof(); itens.Next()) linhas.push_back(LinhaJson(itens));
    dados["itens"] = std::move(linhas);
    documento["dados"] = std::move(dados);
    return documento;
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno) {
    return ResultadoWebhook([&]() -> QString {
        TConexao conexao;
        // 2.
        if (!conexao.RecursoHabilitado(kApi, kWebhookRecursoReclassificacao)) return QStringLiteral("OK");
        // 3.
        bool numero = false;
        const double id = AId_Reclassificacao.trimmed().toDouble(&numero);
        Abre(numero ? id : 0, ATipoReclassificacao);
        if (TCabecalhoReclassificacao.IsEmpty()) return QStringLiteral("OK");
        if (TItemReclassificacao.IsEmpty())
            throw db::ELogicError(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") +
                                  AId_Reclassificacao);
        const QString servico = conexao.RetornaNomeServico(kApi, kWebhookRecursoReclassificacao);
        const net::Json documento = Documento(AId_Reclassificacao, AOperacao);
        int status = 0;
        // Always posted: the operation travels in the envelope.
        return conexao.RequestJson(kApi, QStringLiteral("I"), servico, AId_Reclassificacao, documento, status, AOperacao,
                                   AJsonRetorno);
    });
}

/*
 * Sends one purchase order to the webhook service as a single JSON document.
 * Post_OrdemCompraAnimais checks that the resource is enabled, has Abre load the order into the
 * three queries, has Documento turn their rows into JSON, and passes the result to
 * TConexao::RequestJson. The queries are members that keep the rows of the last order opened, so
 * Documento has to follow an Abre for the same order.
 */
#include "src/purchase/OrdemCompraWebhook.h"

#include <exception>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"

#include "src/frame/U_Conexao.h"

TOrdemCompraAnimais::TOrdemCompraAnimais()
    : TDadosOrdemCompraAnimais(db::Data_Base()),
      TFormaPagamentoOrdemCompraAnimais(db::Data_Base()),
      TItemOrdemCompraAnimal(db::Data_Base()) {
    TDadosOrdemCompraAnimais.Name = QStringLiteral("TDadosOrdemCompraAnimais");
    // The left joins keep the order when its owner or slaughter destination is missing; CNPJ or
    // ID_PROCEDENCIA is then null. A null RASTREADO is read as 0, and ID_MONITORAMENTO is null
    // when no monitoring has a number yet.
    TDadosOrdemCompraAnimais.SQL = {
        QStringLiteral("SELECT OC.CODIGO_EMPRESA,"),
        QStringLiteral("       CAST(OC.ID_ORDEM_COMPRA_GADO AS VARCHAR) DOCUMENTO,"),
        QStringLiteral("       E.CPF_CNPJ CNPJ,"),
        QStringLiteral("       OC.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("       OC.DATA_EMISSAO,"),
        QStringLiteral("       OC.DATA_EMBARQUE,"),
        QStringLiteral("       OC.DATA_ABATE,"),
        QStringLiteral("       OC.TIPO_ABATE,"),
        QStringLiteral("       NVL(OC.RASTREADO, 0) RASTREADO,"),
        QStringLiteral("       DA.ID_DESTINO_ABATE ID_PROCEDENCIA,"),
        QStringLiteral("       OC.PESO_MORTO,"),
        QStringLiteral("       OC.PESAR_BALANCA PESAR_BALANCAO,"),
        QStringLiteral("       OC.FUNRURAL_LIVRE,"),
        // The order's newest monitoring that the service numbered.
        QStringLiteral("       (SELECT M.ID_MONITORAMENTO FROM ORBEX_PEC.ORDEM_COMPRA_MONITORAMENTO M"),
        QStringLiteral("         WHERE M.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND M.ID_MONITORAMENTO IS NOT NULL"),
        QStringLiteral("         ORDER BY M.ID_ORDEM_COMPRA_MONITORAMENTO DESC LIMIT 1) ID_MONITORAMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO OC"),
        QStringLiteral("  JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE AS_ ON AS_.ID_ENTIDADE = OC.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = OC.ID_DESTINO_ABATE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ORDEM_COMPRA_GADO ORC ON ORC.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_RECEBIMENTO"),
        QStringLiteral(" WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    TFormaPagamentoOrdemCompraAnimais.Name = QStringLiteral("TFormaPagamentoOrdemCompraAnimais");
    TFormaPagamentoOrdemCompraAnimais.SQL = {
        QStringLiteral("SELECT F.CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("       F.SEQUENCIAL_ESPECIE_TITULO CODIGO_ESPECIE_TITULO,"),
        QStringLiteral("       F.DATA DATA_PAGAMENTO,"),
        QStringLiteral("       F.PORCENTAGEM"),
        QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F"),
        QStringLiteral(" WHERE F.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY F.ID_FORMA_PAGAMENTO_ORDEM_COMPRA"),
    };
    TItemOrdemCompraAnimal.Name = QStringLiteral("TItemOrdemCompraAnimal");
    // VALOR_TOTAL is rounded once, after the whole product: 17.333 * 310.55 * 3 = 16148.28945
    // gives 16148.29. The inner join leaves out an item whose species has no row in ESPECIE_GADO.
    TItemOrdemCompraAnimal.SQL = {
        QStringLiteral("SELECT I.ID_RACA,"),
        QStringLiteral("       EG.CODIGO_MATERIAL_RECEBIMENTO CODIGO_PRODUTO,"),
        QStringLiteral("       I.QUANTIDADE,"),
        QStringLiteral("       I.PESO_MEDIO MEDIA_PESO,"),
        QStringLiteral("       I.VALOR_ARROBA VALOR_UNITARIO,"),
        QStringLiteral("       ROUND(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE, 2) VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO"),
    };
}

void TOrdemCompraAnimais::Abre(double idOrdemCompra) {
    for (db::Query* q : {&TDadosOrdemCompraAnimais, &TFormaPagamentoOrdemCompraAnimais, &TItemOrdemCompraAnimal}) {
        // Closing first lets the same object serve another order: the Open below then runs with
        // the new parameter value.
        q->Close();
        q->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(idOrdemCompra);
        q->Open();
    }
    // The formats are applied after the open because the fields are looked up by name in the
    // opened query. Renaming either alias in the item SQL means changing it here too.
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL"})
        TItemOrdemCompraAnimal.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("###,##0.00");
}

net::Json TOrdemCompraAnimais::Documento(const QString& AId_OrdemCompraAnimais, const QString& AOperacao) const {
    net::Json documento =
        TConexao::RetornaHeadJson(kWebhookRecursoOrdemCompra, TConexao::RetornaOperacao(AOperacao), AId_OrdemCompraAnimais);
    net::Json dados = LinhaJson(TDadosOrdemCompraAnimais);
    // Rewinds before reading, so a second call still returns all rows. Starting from an explicit
    // array makes a query without rows give [] instead of null.
    auto lista = [](db::Query& q) {
        net::Json linhas = net::Json::array();
        for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaJson(q));
        return linhas;
    };
    // Walking the rows moves the cursor, which a const method cannot do through its own members,
    // hence the casts. Both queries are left at their end.
    dados["forma_pagamento"] = lista(const_cast<db::Query&>(TFormaPagamentoOrdemCompraAnimais));
    dados["itens"] = lista(const_cast<db::Query&>(TItemOrdemCompraAnimal));
    documento["dados"] = std::move(dados);
    return documento;
}

QString TOrdemCompraAnimais::Post_OrdemCompraAnimais(const QString& AId_OrdemCompraAnimais, const QString& AOperacao,
                                                     const QString& AJsonRetorno) {
    return ResultadoWebhook([&]() -> QString {
        TConexao conexao;
        // Tested before any query is opened, so a disabled resource costs no order lookup and the
        // caller sees the same "OK" as for success.
        if (!conexao.RecursoHabilitado(kWebhookApi, kWebhookRecursoOrdemCompra)) return QStringLiteral("OK");
        bool numero = false;
        // Surrounding spaces are tolerated: " 1542 " looks up 1542. Text that is no number, such
        // as "abc" or an empty id, looks up 0 and ends in the not-found error below unless an
        // order has that id.
        const double id = AId_OrdemCompraAnimais.trimmed().toDouble(&numero);
        Abre(numero ? id : 0);
        // Only the header is required; an order without payment terms or items is still sent, with
        // empty lists. The exception is raised inside the function given to ResultadoWebhook,
        // which turns it into the returned text.
        if (TDadosOrdemCompraAnimais.IsEmpty())
            throw db::ELogicError(QStringLiteral("Ordem de Compra Animais não foi encontrada, Verifique."));
        const QString servico = conexao.RetornaNomeServico(kWebhookApi, kWebhookRecursoOrdemCompra);
        const net::Json documento = Documento(AId_OrdemCompraAnimais, AOperacao);
        int status = 0;
        // The literal "I" is the same for every call; the order's own operation travels separately
        // in AOperacao and has already shaped the document's head.
        return conexao.RequestJson(kWebhookApi, QStringLiteral("I"), servico, AId_OrdemCompraAnimais, documento, status,
                                   AOperacao, AJsonRetorno);
    });
}

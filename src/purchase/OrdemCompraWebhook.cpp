#include "src/purchase/OrdemCompraWebhook.h"

#include <QDateTime>

#include <cmath>
#include <exception>
#include <limits>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"

#include "src/frame/U_Conexao.h"

namespace {

net::Json numeroJson(double valor) {
    // Whole values go out without a fraction ("20", not "20.0").
    if (std::isfinite(valor) && std::floor(valor) == valor && std::fabs(valor) < 9.0e15)
        return static_cast<long long>(valor);
    return valor;
}

}  // namespace

net::Json LinhaJson(const db::DataSet& linha) {
    net::Json objeto = net::Json::object();
    for (int i = 0; i < linha.FieldCount(); ++i) {
        const db::Field& campo = linha.Fields(i);
        const std::string chave = campo.FieldName().toLower().toStdString();
        switch (campo.DataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::Boolean:
            objeto[chave] = campo.IsNull() ? net::Json(0) : numeroJson(campo.AsFloat());
            break;
        case db::FieldType::Date:
        case db::FieldType::DateTime:
        case db::FieldType::Time:
            objeto[chave] = campo.IsNull()
                                ? net::Json(nullptr)
                                : net::Json(campo.AsDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
            break;
        default:
            objeto[chave] = campo.IsNull() ? std::string() : campo.AsString().toStdString();
            break;
        }
    }
    return objeto;
}

TOrdemCompraAnimais::TOrdemCompraAnimais()
    : TDadosOrdemCompraAnimais(db::Data_Base()),
      TFormaPagamentoOrdemCompraAnimais(db::Data_Base()),
      TItemOrdemCompraAnimal(db::Data_Base()) {
    TDadosOrdemCompraAnimais.Name = QStringLiteral("TDadosOrdemCompraAnimais");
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
        q->Close();
        q->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(idOrdemCompra);
        q->Open();
    }
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL"})
        TItemOrdemCompraAnimal.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("###,##0.00");
}

net::Json TOrdemCompraAnimais::Documento(const QString& AId_OrdemCompraAnimais, const QString& AOperacao) const {
    net::Json documento =
        TConexao::RetornaHeadJson(kWebhookRecursoOrdemCompra, TConexao::RetornaOperacao(AOperacao), AId_OrdemCompraAnimais);
    net::Json dados = LinhaJson(TDadosOrdemCompraAnimais);
    auto lista = [](db::Query& q) {
        net::Json linhas = net::Json::array();
        for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaJson(q));
        return linhas;
    };
    dados["forma_pagamento"] = lista(const_cast<db::Query&>(TFormaPagamentoOrdemCompraAnimais));
    dados["itens"] = lista(const_cast<db::Query&>(TItemOrdemCompraAnimal));
    documento["dados"] = std::move(dados);
    return documento;
}

QString TOrdemCompraAnimais::Post_OrdemCompraAnimais(const QString& AId_OrdemCompraAnimais, const QString& AOperacao,
                                                     const QString& AJsonRetorno) {
    try {
        TConexao conexao;
        if (!conexao.RecursoHabilitado(kWebhookApi, kWebhookRecursoOrdemCompra)) return QStringLiteral("OK");
        bool numero = false;
        const double id = AId_OrdemCompraAnimais.trimmed().toDouble(&numero);
        Abre(numero ? id : 0);
        if (TDadosOrdemCompraAnimais.IsEmpty())
            throw db::ELogicError(QStringLiteral("Ordem de Compra Animais não foi encontrada, Verifique."));
        const QString servico = conexao.RetornaNomeServico(kWebhookApi, kWebhookRecursoOrdemCompra);
        const net::Json documento = Documento(AId_OrdemCompraAnimais, AOperacao);
        int status = 0;
        return conexao.RequestJson(kWebhookApi, QStringLiteral("I"), servico, AId_OrdemCompraAnimais, documento, status,
                                   AOperacao, AJsonRetorno);
    } catch (const db::EDatabaseError& e) {
        return e.Message();
    } catch (const db::ELogicError& e) {
        return e.Message();
    } catch (const EWebhookError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

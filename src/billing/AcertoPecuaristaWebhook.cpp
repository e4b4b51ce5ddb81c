#include "src/billing/AcertoPecuaristaWebhook.h"

#include <exception>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"

#include "src/frame/U_Conexao.h"
#include "src/purchase/OrdemCompraWebhook.h"

TAcertoPecuarista::TAcertoPecuarista()
    : TDadosAcerto(db::Data_Base()),
      TFormaPagamentoAcerto(db::Data_Base()),
      TDocumentoAcerto(db::Data_Base()),
      TItemDocumentoAcerto(db::Data_Base()) {
    TDadosAcerto.Name = QStringLiteral("TDadosAcerto");
    TDadosAcerto.SQL = {
        QStringLiteral("SELECT EMP.CODIGO_EMPRESA,"),
        QStringLiteral("       A.ID_ACERTO,"),
        QStringLiteral("       A.DATA,"),
        QStringLiteral("       E.CPF_CNPJ CNPJ,"),
        QStringLiteral("       A.ID_ORDEM_COMPRA_GADO ID_ORDEM_COMPRA,"),
        // Each term on its own: a null one must not turn the whole total into null.
        QStringLiteral("       NVL(A.VALOR_LIQUIDO, 0) + NVL(A.ADIANTAMENTO_COMPRA, 0) VALOR_TOTAL,"),
        QStringLiteral("       A.ADIANTAMENTO_COMPRA ADIANTAMENTO,"),
        QStringLiteral("       A.VALOR_LIQUIDO SALDO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
    };
    TFormaPagamentoAcerto.Name = QStringLiteral("TFormaPagamentoAcerto");
    TFormaPagamentoAcerto.SQL = {
        QStringLiteral("SELECT F.CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("       F.SEQUENCIAL_ESPECIE_TITULO CODIGO_ESPECIE_TITULO,"),
        QStringLiteral("       F.DATA DATA_VENCIMENTO,"),
        QStringLiteral("       F.VALOR"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO F"),
        QStringLiteral(" WHERE F.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral(" ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO"),
    };
    // The kinds: D return, B a transfer (nature 1901/2901), C complement (or an invoice
    // the farmer billed himself), N normal. ORIGEM keeps the sources' order.
    TDocumentoAcerto.Name = QStringLiteral("TDocumentoAcerto");
    TDocumentoAcerto.SQL = {
        QStringLiteral("SELECT /*notas normais e de complemento */"),
        QStringLiteral("       D.CODIGO_EMPRESA, D.TIPO, D.DOCUMENTO, D.ESPECIE, D.SERIE, D.CNPJ, D.DATA_EMISSAO, D.VALOR,"),
        QStringLiteral("       D.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM (SELECT 1 ORIGEM, 'D' TIPO, NS.ID_NOTA_FISCAL"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO A JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"),
        QStringLiteral("         WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 2, 'D', NS.ID_NOTA_FISCAL"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO_NOTA_CANCELADA C"),
        QStringLiteral("          JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("         WHERE C.ID_ACERTO = :id_acerto"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 3, 'D', NE.ID_NOTA_FISCAL"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO A JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO"),
        QStringLiteral("         WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 4, CASE WHEN NF.NATUREZA_OPERACAO LIKE '%1901%' OR NF.NATUREZA_OPERACAO LIKE '%2901%' THEN 'B' ELSE 'N' END,"),
        QStringLiteral("               NE.ID_NOTA_FISCAL"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("          JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("          JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral("         WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF WHERE ANF.ID_ACERTO = A.ID_ACERTO)"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 5, CASE WHEN NF.NATUREZA_OPERACAO LIKE '%1901%' OR NF.NATUREZA_OPERACAO LIKE '%2901%' THEN 'B'"),
        QStringLiteral("                       WHEN A.ACERTO_PESSOA_JURIDICA = 1 THEN 'C' ELSE 'N' END,"),
        QStringLiteral("               NE.ID_NOTA_FISCAL"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("          JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("          JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral("         WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 6, CASE WHEN NF.NATUREZA_OPERACAO LIKE '%1901%' OR NF.NATUREZA_OPERACAO LIKE '%2901%' THEN 'B' ELSE 'N' END,"),
        QStringLiteral("               NE.ID_NOTA_FISCAL"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO_NOTA_CANCELADA C"),
        QStringLiteral("          JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("          JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral("         WHERE C.ID_ACERTO = :id_acerto"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 7, 'C', NC.ID_NOTA_FISCAL"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("          JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("          JOIN ORBEX_MAT.NOTA_ENTRADA NC ON NC.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"),
        QStringLiteral("                                        AND NC.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA"),
        QStringLiteral("                                        AND NC.SERIE_COMPLEMENTO = NE.SERIE"),
        QStringLiteral("         WHERE ANF.ID_ACERTO = :id_acerto) O"),
        QStringLiteral("  JOIN LATERAL (SELECT NF.CODIGO_EMPRESA, CAST(O.TIPO AS VARCHAR(1)) TIPO, NF.NUMERO_DOCUMENTO DOCUMENTO,"),
        QStringLiteral("                       NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST CNPJ, NF.DATA_EMISSAO, NF.VALOR_TOTAL VALOR,"),
        QStringLiteral("                       NF.ID_NOTA_FISCAL"),
        QStringLiteral("                  FROM ORBEX_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = O.ID_NOTA_FISCAL) D ON TRUE"),
        // A document that is one of the order's producer invoices is the farmer's own.
        QStringLiteral(" WHERE NOT EXISTS (SELECT 1"),
        QStringLiteral("                     FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("                     JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                    WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("                      AND NFP.NUMERO_NOTA_FISCAL_PRODUTOR = D.DOCUMENTO"),
        QStringLiteral("                      AND NFP.SERIE = D.SERIE"),
        QStringLiteral("                      AND UPPER(NFP.ESPECIE) = UPPER(D.ESPECIE))"),
        QStringLiteral(" ORDER BY O.ORIGEM, D.DOCUMENTO, D.ID_NOTA_FISCAL"),
    };
    // nf_origem/serie_origem: the NF-e this one complements (first correction row).
    TItemDocumentoAcerto.Name = QStringLiteral("TItemDocumentoAcerto");
    TItemDocumentoAcerto.SQL = {
        QStringLiteral("SELECT CASE WHEN I.CODIGO_PRODUTO LIKE 'E%' THEN EG.CODIGO_MATERIAL_RECEBIMENTO"),
        QStringLiteral("            WHEN I.CODIGO_PRODUTO ~ '^[0-9]+$' THEN CAST(I.CODIGO_PRODUTO AS NUMERIC) END CODIGO_PRODUTO,"),
        QStringLiteral("       I.QUANTIDADE,"),
        QStringLiteral("       I.VALOR_UNITARIO,"),
        QStringLiteral("       I.VALOR_TOTAL,"),
        QStringLiteral("       CAST(CCE.NF_ORIGEM AS VARCHAR) NF_ORIGEM,"),
        QStringLiteral("       CCE.SERIE_ORIGEM,"),
        QStringLiteral("       CASE WHEN CCE.NF_ORIGEM IS NOT NULL THEN I.CODIGO_PRODUTO END ITEM_ORIGEM"),
        QStringLiteral("  FROM ORBEX_NFE.ITEM_NOTA I"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO EG"),
        QStringLiteral("         ON I.CODIGO_PRODUTO LIKE 'E%' AND SUBSTR(I.CODIGO_PRODUTO, 2) ~ '^[0-9]+$'"),
        QStringLiteral("        AND EG.ID_ESPECIE_GADO = CAST(SUBSTR(I.CODIGO_PRODUTO, 2) AS NUMERIC)"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT C.NF_ORIGEM, C.SERIE_ORIGEM FROM ORBEX_NFE.NOTA_FISCAL_CCE C"),
        QStringLiteral("                      WHERE C.ID_NOTA_FISCAL_CCE = :id_nota_fiscal LIMIT 1) CCE ON TRUE"),
        QStringLiteral(" WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal"),
        QStringLiteral(" ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA"),
    };
}

net::Json TAcertoPecuarista::Documento(const QString& AId_Acerto, const QString& AOperacao, QString& erro) {
    const double id = AId_Acerto.trimmed().toDouble();
    TDadosAcerto.Close();
    TDadosAcerto.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(id);
    TDadosAcerto.Open();
    if (TDadosAcerto.IsEmpty()) {
        erro = QStringLiteral("Acerto não localizado, verifique!");
        return {};
    }
    net::Json dados = LinhaJson(TDadosAcerto);

    TFormaPagamentoAcerto.Close();
    TFormaPagamentoAcerto.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(id);
    TFormaPagamentoAcerto.Open();
    if (TFormaPagamentoAcerto.IsEmpty()) {
        erro = QStringLiteral("Acerto não existe forma de pagamento");
        return {};
    }
    net::Json formas = net::Json::array();
    for (TFormaPagamentoAcerto.First(); !TFormaPagamentoAcerto.Eof(); TFormaPagamentoAcerto.Next())
        formas.push_back(LinhaJson(TFormaPagamentoAcerto));
    dados["forma_pagamento"] = std::move(formas);

    TDocumentoAcerto.Close();
    TDocumentoAcerto.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(id);
    TDocumentoAcerto.Open();
    if (TDocumentoAcerto.IsEmpty()) {
        erro = QStringLiteral("Não foi encontrado documento para o acerto informado");
        return {};
    }
    net::Json documentos = net::Json::array();
    for (TDocumentoAcerto.First(); !TDocumentoAcerto.Eof(); TDocumentoAcerto.Next()) {
        net::Json documento = LinhaJson(TDocumentoAcerto);
        documento.erase("id_nota_fiscal");
        TItemDocumentoAcerto.Close();
        TItemDocumentoAcerto.ParamByName(QStringLiteral("id_nota_fiscal"))
            .SetValue(TDocumentoAcerto.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
        TItemDocumentoAcerto.Open();
        net::Json itens = net::Json::array();
        for (TItemDocumentoAcerto.First(); !TItemDocumentoAcerto.Eof(); TItemDocumentoAcerto.Next())
            itens.push_back(LinhaJson(TItemDocumentoAcerto));
        documento["itens"] = std::move(itens);
        documentos.push_back(std::move(documento));
    }
    dados["documentos"] = std::move(documentos);

    net::Json envelope = TConexao::RetornaHeadJson(kWebhookRecursoAcertoPecuarista, TConexao::RetornaOperacao(AOperacao),
                                                   AId_Acerto.trimmed());
    envelope["dados"] = std::move(dados);
    return envelope;
}

QString TAcertoPecuarista::Post_AcertoPecuarista(const QString& AId_Acerto, const QString& AOperacao,
                                                 const QString& AJsonRetorno) {
    return ResultadoWebhook([&]() -> QString {
        TConexao conexao;
        if (!conexao.RecursoHabilitado(kWebhookApi, kWebhookRecursoAcertoPecuarista)) return QStringLiteral("OK");
        QString erro;
        const net::Json envelope = Documento(AId_Acerto, AOperacao, erro);
        if (!erro.isEmpty()) return erro;
        const QString servico = conexao.RetornaNomeServico(kWebhookApi, kWebhookRecursoAcertoPecuarista);
        int status = 0;
        return conexao.RequestJson(kWebhookApi, QStringLiteral("I"), servico, AId_Acerto.trimmed(), envelope, status,
                                   AOperacao, AJsonRetorno);
    });
}

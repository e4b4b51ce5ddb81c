/*
 * Lists cattle purchase orders and guards what is written to them. The constructor builds the
 * queries and controls and hooks the row events of MainTable; the buttons then open a short-lived
 * editor on that same table. A save from the editor passes through MainTableBeforePost, which runs
 * numbered checks in order and aborts the post at the first refusal, before the generated INSERT
 * or UPDATE runs. The list and the editor find each other through the globals F_OrdemCompra and
 * F_OrdemCompraDetalhe, so code here tests the editor's for null before reaching into it.
 * AbreOrdemCompra drives the same path from outside for a single received order.
 */
#include "src/purchase/U_OrdemCompra.h"

#include <QDate>
#include <iterator>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/integration/U_SEFAZ.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

// Set by the constructor before anything is built and cleared by the destructor.
// habilitaBotaoInclui reads it as a free function, so it has to cope with null when no list
// exists.
TF_OrdemCompra* F_OrdemCompra = nullptr;

namespace {

// Handed to AbreDetalhe as a plain int, where the switch picks the editor's method. A value
// outside these three would open and free the editor without doing anything.
enum AcaoDetalhe { Novo, Altera, Exclui };

// Which orders the list reads: its parameters as conditions on the order C, each
// switched off by its neutral value. The totals read the same orders.
QStringList condicoesOrdemCompra() {
    // The text starts at WHERE and names the order table C, so the caller must append it right
    // after its joins and use that alias. EMPRESA and the six SITUACAO slots have no switched-off
    // value and apply in every case. The four date flags share one DATA_INICIO and DATA_FIM and
    // are joined by AND: with ORDEM_COMPRA = 1 and ABATE = 1 both dates must fall in the same
    // range. With PROPRIETARIO_NOTA = 1 the owner is sought among the suppliers of the
    // settlement's invoices; with PROPRIETARIO = 0 as well, an order still needs at least one such
    // invoice to appear.
    return {
        QStringLiteral("         WHERE C.TIPO_REGISTRO = 'C'"),
        QStringLiteral("           AND C.CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("           AND (:ID_LINHA_PRODUCAO = 0 OR C.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO)"),
        QStringLiteral("           AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)"),
        QStringLiteral("           AND (:ORDEM_COMPRA = 0 OR TRUNC(C.DATA_COMPRA) BETWEEN TRUNC(:DATA_INICIO) AND TRUNC(:DATA_FIM))"),
        QStringLiteral("           AND (:ABATE = 0 OR TRUNC(C.DATA_ABATE) BETWEEN TRUNC(:DATA_INICIO) AND TRUNC(:DATA_FIM))"),
        QStringLiteral("           AND (:FECHAMENTO = 0 OR TRUNC(C.DATA_FECHAMENTO) BETWEEN TRUNC(:DATA_INICIO) AND TRUNC(:DATA_FIM))"),
        QStringLiteral("           AND (:EMISSAO = 0 OR TRUNC(C.DATA_EMISSAO) BETWEEN TRUNC(:DATA_INICIO) AND TRUNC(:DATA_FIM))"),
        QStringLiteral("           AND (:ASSESSOR = 0 OR NVL(C.ID_ENTIDADE_ACESSOR, 0) = :ASSESSOR)"),
        QStringLiteral("           AND (:ID_ORDEM_COMPRA_GADO = 0 OR C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("           AND (:ID_ESPECIE_GADO = 0"),
        QStringLiteral("                OR EXISTS (SELECT 1 FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO IE"),
        QStringLiteral("                            WHERE IE.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                              AND IE.ID_ESPECIE_GADO = :ID_ESPECIE_GADO))"),
        QStringLiteral("           AND ((:PROPRIETARIO_NOTA = 1"),
        QStringLiteral("                 AND EXISTS (SELECT 1"),
        QStringLiteral("                               FROM ORBEX_PEC.ACERTO AC"),
        QStringLiteral("                               JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = AC.ID_ACERTO"),
        QStringLiteral("                               JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                              WHERE AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                                AND ANF.TIPO_NOTA <> 'C'"),
        QStringLiteral("                                AND (:PROPRIETARIO = 0 OR NE.CODIGO_FORNECEDOR = :PROPRIETARIO)))"),
        QStringLiteral("                OR (:PROPRIETARIO_NOTA = 0"),
        QStringLiteral("                    AND (:PROPRIETARIO = 0 OR NVL(C.ID_ENTIDADE_PROPRIETARIO, 0) = :PROPRIETARIO)))"),
    };
}

// The browse row of an order, with every column the order's screens read by name.
QStringList ordemCompraSqlMainTable() {
    // The inner query V names the columns and the outer one computes from those names, because SQL
    // cannot use an alias beside its own definition. The inner joins to INDICE and PARAMETROS drop
    // an order that has no currency or whose company has no parameters. campo_resource is the
    // order's zero-based place within its slaughter day, so the third order of a day gets 2.
    // SUBSTR cuts at 25 characters including the five of "Pec: " or "Ass: ", which leaves 20 for
    // the name, the same cut MainTableBeforePost makes.
    QStringList sql{
        QStringLiteral("SELECT /*PRG# 3356*/ V.*,"),
        QStringLiteral("       V.\"Distância Terra\" + V.\"Distância Asfalto\" \"Distância Total\","),
        QStringLiteral("       '<P align=\"center\" bgcolor=\"clSilver\"><B>'"),
        QStringLiteral("       || CASE V.STATUS_MONITORAMENTO"),
        QStringLiteral("            WHEN 'Liberado' THEN '<FONT color=\"clGreen\">Liberado</FONT>'"),
        QStringLiteral("            WHEN 'Bloqueado' THEN '<FONT color=\"clRed\">Bloqueado</FONT>'"),
        QStringLiteral("            WHEN 'Em Análise' THEN '<FONT color=\"clBlue\">Em Análise</FONT>'"),
        QStringLiteral("            ELSE '<FONT color=\"clYellow\">Não Solicitado</FONT>' END"),
        QStringLiteral("       || '</B></P>' || CHR(13) || CHR(10)"),
        QStringLiteral("       || '<P align=\"left\">O.C: Nº ' || V.\"Número Ordem Compra\" || '</P>' || CHR(13) || CHR(10)"),
        QStringLiteral("       || '<P align=\"left\">' || SUBSTR('Pec: ' || NVL(V.\"Pecuarista\", ''), 1, 25) || '</P>' || CHR(13) || CHR(10)"),
        QStringLiteral("       || '<P align=\"left\">' || SUBSTR('Ass: ' || NVL(V.\"Assessor Pecuário\", ''), 1, 25) || '</P>' || CHR(13) || CHR(10)"),
        QStringLiteral("       || '<P align=\"left\">Cabeças: ' || NVL(TO_CHAR(V.CABECA), '') || '</P>'"),
        QStringLiteral("       || CASE WHEN V.NEGOCIACAO_MERCADO_FUTURO = 1 THEN"),
        QStringLiteral("               CHR(13) || CHR(10) || '<P align=\"center\" bgcolor=\"'"),
        QStringLiteral("               || DECODE(NVL(V.SITUACAO_NEGOCIACAO_M_FUTURO, 'P'), 'A', '#9EBD79', 'R', '#BD7176', '#FFF493')"),
        // Without a futures negotiation the text ends there (a missing branch would make
        // the whole text null).
        QStringLiteral("               || '\"><B><FONT color=\"clBlack\">Mercado Futuro</FONT></B></P>' ELSE '' END NUMERO_DESCRICAO_OC,"),
        QStringLiteral("       ROW_NUMBER() OVER (PARTITION BY V.\"Data Abate\" ORDER BY V.\"Data Abate\", V.\"Número Ordem Compra\") - 1 campo_resource"),
        QStringLiteral("  FROM (SELECT C.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\","),
        QStringLiteral("               C.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("               C.DATA_COMPRA \"Data\","),
        QStringLiteral("               C.DATA_EMBARQUE \"Data Embarque\","),
        QStringLiteral("               C.DATA_ABATE \"Data Abate\","),
        QStringLiteral("               C.DATA_EMISSAO, C.DATA_FECHAMENTO, C.DATA_APROVACAO, C.DATA_VALIDADE,"),
        QStringLiteral("               TO_CHAR(SYSDATE(), 'DD') || ' de ' ||"),
        QStringLiteral("               (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto',"),
        QStringLiteral("                      'Setembro', 'Outubro', 'Novembro', 'Dezembro'])[EXTRACT(MONTH FROM SYSDATE())::int]"),
        QStringLiteral("               || ' de ' || TO_CHAR(SYSDATE(), 'YYYY') \"Emissão\","),
        QStringLiteral("               A.CODIGO_ENTIDADE \"Código Assessor\","),
        QStringLiteral("               A.NOME \"Assessor Pecuário\","),
        QStringLiteral("               P.CODIGO_ENTIDADE \"Código Pecuarista\","),
        QStringLiteral("               P.NOME \"Pecuarista\","),
        QStringLiteral("               P.ID_ENTIDADE ID_PECUARISTA,"),
        QStringLiteral("               P.TIPO_ENTIDADE,"),
        QStringLiteral("               DECODE(PC.PREVIDENCIA_CONTRIBUICAO, 'I', 'Contribuinte Individual',"),
        QStringLiteral("                                                   'S', 'Segurado Especial', 'Não Informado') PREVIDENCIA,"),
        QStringLiteral("               C.CODIGO_FUNCIONARIO \"Código Funcionário\","),
        QStringLiteral("               F.NOME \"Comprador Ordem Compra\","),
        QStringLiteral("               C.USUARIO \"Comprador\","),
        QStringLiteral("               C.USUARIO_FECHAMENTO, C.USUARIO_APROVACAO,"),
        QStringLiteral("               C.ID_ENTIDADE_ACESSOR, C.ID_ENTIDADE_PROPRIETARIO, C.ID_ENTIDADE_RESPONSAVEL_ABATE,"),
        QStringLiteral("               RESP_ABATE.NOME RESPONSAVEL_ABATE,"),
        QStringLiteral("               RESP_ABATE.CODIGO_ENTIDADE CODIGO_RESPONSAVEL_ABATE,"),
        QStringLiteral("               C.ID_ENTIDADE_PROPRIETARIO_RECEB,"),
        QStringLiteral("               EPR.CODIGO_ENTIDADE CODIGO_ENTIDADE_RECEB,"),
        QStringLiteral("               EPR.NOME NOME_ENTIDADE_RECEB,"),
        QStringLiteral("               NVL(PR.CNPJ_PROPRIEDADE,"),
        QStringLiteral("                   CASE WHEN LENGTH(REGEXP_REPLACE(P.CPF_CNPJ, '[^0-9]', '', 'g')) <= 11"),
        QStringLiteral("                        THEN REGEXP_REPLACE(LPAD(REGEXP_REPLACE(P.CPF_CNPJ, '[^0-9]', '', 'g'), 11, '0'),"),
        QStringLiteral("                                            '^(...)(...)(...)(..)$', '\\1.\\2.\\3-\\4')"),
        QStringLiteral("                        ELSE ORBEX.FORMATA_CNPJ(REGEXP_REPLACE(P.CPF_CNPJ, '[^0-9]', '', 'g')) END) CPF_CNPJ,"),
        QStringLiteral("               P.RG_INSCRICAO,"),
        QStringLiteral("               PR.CNPJ_PROPRIEDADE,"),
        QStringLiteral("               C.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("               PR.DESCRICAO \"Propriedade Rural\","),
        QStringLiteral("               PR.NUMERO_CAR, PR.LONGITUDE, PR.LATITUDE,"),
        QStringLiteral("               CI.DESCRICAO \"Cidade\","),
        QStringLiteral("               CI.UF,"),
        QStringLiteral("               NVL(ORBEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC__DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'T'), 0) \"Distância Terra\","),
        QStringLiteral("               NVL(ORBEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC__DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'A'), 0) \"Distância Asfalto\","),
        QStringLiteral("               C.ID_PROPRIEDADE_RURAL_RECEB,"),
        QStringLiteral("               PRR.DESCRICAO DESC_PROPRIEDADE_RECEBIMENTO,"),
        QStringLiteral("               C.SITUACAO \"Situação\","),
        QStringLiteral("               C.SITUACAO,"),
        QStringLiteral("               SUBSTR(ORBEX_PEC.PKG_ORDEM_COMPRA_GADO__DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) \"Descrição Situação\","),
        QStringLiteral("               C.JUSTIFICATIVA_CANCELAMENTO,"),
        QStringLiteral("               C.ID_MODIFICA_OC,"),
        QStringLiteral("               ORBEX_PEC.PKG_ESCALA_ORDEM_COMPRA__SITUACAO_PREVISAO_EMPRESA(C.ID_LINHA_PRODUCAO, C.DATA_ABATE) SITUACAO_ESCALA_OC,"),
        QStringLiteral("               ORBEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO__STATUS_MONITORAMENTO(C.ID_ORDEM_COMPRA_GADO) STATUS_MONITORAMENTO,"),
        QStringLiteral("               C.PESAR_BALANCA \"Pesar Balança\","),
        QStringLiteral("               C.PESO_MORTO \"Peso Morto\","),
        QStringLiteral("               C.FUNRURAL_LIVRE \"Funrural\","),
        QStringLiteral("               C.ALIQUOTA_ICMS, C.REDUCAO_ICMS, C.VALOR_ICMS,"),
        QStringLiteral("               C.ALIQUOTA_FUNRURAL, C.VALOR_FUNRURAL,"),
        QStringLiteral("               C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO,"),
        QStringLiteral("               C.TOTAL_PAUTA, C.CABECA,"),
        QStringLiteral("               NVL((SELECT ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2)"),
        QStringLiteral("                      FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("                     WHERE I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO), 0) \"Valor Total\","),
        QStringLiteral("               C.COMPRA_TRANSFERENCIA,"),
        QStringLiteral("               C.CODIGO_INDICE \"Código Moeda\","),
        QStringLiteral("               ID.DESCRICAO \"Descrição Moeda\","),
        QStringLiteral("               C.TIPO_ABATE,"),
        QStringLiteral("               C.PARTICIPA_PROGRAMA_BONUS,"),
        QStringLiteral("               NVL(C.DESCONSIDERA_DESPESA_ACESSORIA, 0) DESCONSIDERA_DESPESA_ACESSORIA,"),
        QStringLiteral("               NVL(C.RASTREADO, 0) RASTREADO,"),
        QStringLiteral("               C.ID_PRECO_ORIGINACAO, C.JUSTIFICATIVA_ACIMA_TABELA, C.PRIORIDADE_SOLICITACAO,"),
        QStringLiteral("               C.NEGOCIACAO_MERCADO_FUTURO, C.SITUACAO_NEGOCIACAO_M_FUTURO, C.RESPOSTA_NEGOCIACAO_M_FUTURO,"),
        QStringLiteral("               DECODE(C.SITUACAO_NEGOCIACAO_M_FUTURO,"),
        QStringLiteral("                      'A', 'Aceita - ' || TO_CHAR(C.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI'),"),
        QStringLiteral("                      'R', 'Recusada - ' || TO_CHAR(C.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI'),"),
        QStringLiteral("                      'Pendente') DESCR_SIT_NEGOCIACAO_M_FUTURO,"),
        QStringLiteral("               C.JUSTIFICA_RECUSA_NEGOCIACAO,"),
        QStringLiteral("               C.QUANTIDADE_CAMINHAO \"Quantidade Caminhão\","),
        QStringLiteral("               C.TIPO_FRETE \"Tipo Frete\","),
        QStringLiteral("               C.SEQUENCIAL_TRANSPORTADORA \"Código Transportadora\","),
        QStringLiteral("               TR.RAZAO_SOCIAL \"Razão Social Transportadora\","),
        QStringLiteral("               C.KM_FRETE, C.VALOR_TOTAL_FRETE,"),
        QStringLiteral("               VG.VIAGENS \"Viagens\","),
        QStringLiteral("               NVL(C.KM_FRETE, 0) * VG.VIAGENS \"Total Km\","),
        QStringLiteral("               C.OBSERVACAO_TRANSPORTE,"),
        QStringLiteral("               C.PESO_ORIGEM, C.PESO_LIQUIDO_BALANCAO, C.RENDIMENTO_NEGOCIADO, C.RENDIMENTO_REAL,"),
        QStringLiteral("               C.QUEBRA_PESO_VIAGEM_CB, C.QUEBRA_SOBRA_CB, C.PREJUIZO_LUCRO_LOTE, C.AUMENTO_DIMINUICAO_CUSTO,"),
        QStringLiteral("               C.CODIGO_EMPRESA \"Empresa\","),
        QStringLiteral("               C.ID_LINHA_PRODUCAO,"),
        QStringLiteral("               C.OBSERVACAO \"Observação\","),
        QStringLiteral("               C.OBSERVACAO_RECEBIMENTO \"Observação Recebimento\","),
        QStringLiteral("               PRM.UTILIZA_VALIDADE_OC,"),
        QStringLiteral("               C.ID_ORDEM_RECEBIMENTO,"),
        QStringLiteral("               OREC.PROCEDENCIA PROCEDENCIA_ORDEM_RECEBIMENTO,"),
        QStringLiteral("               C.ID_DESTINO_ABATE, DL.SIGLA, DL.DESCRICAO DESCRICAO_DESTINO_ABATE,"),
        QStringLiteral("               DL.EXIGE_CONFERENCIA_ASSINATURA,"),
        QStringLiteral("               PRM.HABILITADO_UE,"),
        QStringLiteral("               C.NUMERO_MONITORAMENTO_TAC, C.NUMERO_MONIT_TAC_RECEB, C.ID_ORDEM_COMPRA_INTEGRACAO"),
        QStringLiteral("          FROM ORBEX_PEC.ORDEM_COMPRA_GADO C"),
        QStringLiteral("          JOIN ORBEX_FIN.INDICE ID ON ID.CODIGO_INDICE = C.CODIGO_INDICE"),
        QStringLiteral("          JOIN ORBEX_PEC.PARAMETROS PRM ON PRM.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.DESTINO_ABATE DL ON DL.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE EPR ON EPR.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO_RECEB"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE RESP_ABATE ON RESP_ABATE.ID_ENTIDADE = C.ID_ENTIDADE_RESPONSAVEL_ABATE"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL_RECEB"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
        // Counted for the orders chosen only, not grouped over every weighing of the plant.
        QStringLiteral("          CROSS JOIN LATERAL (SELECT COUNT(1) VIAGENS FROM ORBEX_PEC.PESAGEM_GADO PG"),
        QStringLiteral("                               WHERE PG.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) VG"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("          LEFT JOIN ORBEX_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OREC ON OREC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_RECEBIMENTO"),
    };
    // The conditions go inside the subquery, where C is still in scope. After the closing ") V"
    // only the columns that V exposes can be named, which is why the final ORDER BY uses the
    // quoted aliases.
    sql << condicoesOrdemCompra();
    sql << QStringLiteral("       ) V") << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("/* Clausula ORDER BY */")
        << QStringLiteral("ORDER BY V.\"Data Abate\", V.\"Número Ordem Compra\"");
    return sql;
}

// The totals panel: orders, heads and value of the orders the list reads (the inner
// joins of the browse row included, so both count the same orders).
QStringList ordemCompraSqlTotais() {
    // Every order's value is rounded to two decimals before the outer sum, as the "Valor Total"
    // column of the list does, so the total agrees with the sum of the values shown. With 10.004
    // and 10.004 the rounded sum is 20.00, while rounding once at the end would give 20.01. The
    // left joins of the browse query are left out since they drop no order. NVL turns the null sum
    // of an empty selection into 0.
    QStringList sql{
        QStringLiteral("SELECT /*PRG# 3356*/ COUNT(1) QUANTIDADE_ORDENS, NVL(SUM(C.CABECA), 0) CABECAS,"),
        QStringLiteral("       NVL(SUM((SELECT ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2)"),
        QStringLiteral("                  FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("                 WHERE I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO)), 0) VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO C"),
        QStringLiteral("  JOIN ORBEX_FIN.INDICE ID ON ID.CODIGO_INDICE = C.CODIGO_INDICE"),
        QStringLiteral("  JOIN ORBEX_PEC.PARAMETROS PRM ON PRM.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
    };
    // Sharing the conditions also means both statements carry the same parameter names, so a
    // filter set on the list has to be set here under the same name for the two to agree.
    sql << condicoesOrdemCompra();
    return sql;
}

// The columns the row writes, each under the field that holds it. The insert adds the
// key, the line and the approval and leaves out what only a later change can carry.
struct ColunaGravada {
    // The column name as the table has it. It goes into the SQL text unquoted, while the field
    // name beside it goes in as a quoted parameter.
    const char* coluna;
    // The alias that the browse query gives the column, accents and blanks included. It must match
    // that alias exactly, because the parameter is filled from the field of that name. The
    // literals are read as UTF-8 when the SQL is built.
    const char* campo;
    // False keeps the column out of the INSERT; the UPDATE ignores this flag and writes the whole
    // table. The entries marked false are the justification of a cancellation, the answer to a
    // futures negotiation and the justification of its refusal.
    bool naInclusao;
};
// One table feeds both generated statements, so a new stored column is added here once, next to a
// matching alias in the browse query. What is missing here is not written by an update:
// ID_LINHA_PRODUCAO, DATA_APROVACAO and USUARIO_APROVACAO are set by the INSERT alone, and
// DATA_VALIDADE and ID_MODIFICA_OC by neither statement. The same holds for campo_resource and
// NUMERO_DESCRICAO_OC, which the row events fill for display until the list is read again.
const ColunaGravada kColunasGravadas[] = {
    {"DATA_COMPRA", "Data", true},
    {"USUARIO", "Comprador", true},
    {"VALOR_TOTAL", "Valor Total", true},
    {"CODIGO_EMPRESA", "Empresa", true},
    {"ID_PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL", true},
    {"ID_ENTIDADE_ACESSOR", "ID_ENTIDADE_ACESSOR", true},
    {"ID_ENTIDADE_PROPRIETARIO", "ID_ENTIDADE_PROPRIETARIO", true},
    {"DATA_EMBARQUE", "Data Embarque", true},
    {"DATA_ABATE", "Data Abate", true},
    {"PESAR_BALANCA", "Pesar Balança", true},
    {"PESO_MORTO", "Peso Morto", true},
    {"FUNRURAL_LIVRE", "Funrural", true},
    {"OBSERVACAO", "Observação", true},
    {"ALIQUOTA_ICMS", "ALIQUOTA_ICMS", true},
    {"USUARIO_FECHAMENTO", "USUARIO_FECHAMENTO", true},
    {"DATA_FECHAMENTO", "DATA_FECHAMENTO", true},
    {"REDUCAO_ICMS", "REDUCAO_ICMS", true},
    {"VALOR_ICMS", "VALOR_ICMS", true},
    {"VALOR_FUNRURAL", "VALOR_FUNRURAL", true},
    {"ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNRURAL", true},
    {"DATA_EMISSAO", "DATA_EMISSAO", true},
    {"PORCENTAGEM_COMISSAO", "PORCENTAGEM_COMISSAO", true},
    {"VALOR_COMISSAO", "VALOR_COMISSAO", true},
    {"QUANTIDADE_CAMINHAO", "Quantidade Caminhão", true},
    {"KM_FRETE", "KM_FRETE", true},
    {"VALOR_TOTAL_FRETE", "VALOR_TOTAL_FRETE", true},
    {"TOTAL_PAUTA", "TOTAL_PAUTA", true},
    {"CABECA", "CABECA", true},
    {"OBSERVACAO_RECEBIMENTO", "Observação Recebimento", true},
    {"COMPRA_TRANSFERENCIA", "COMPRA_TRANSFERENCIA", true},
    {"CODIGO_INDICE", "Código Moeda", true},
    {"TIPO_FRETE", "Tipo Frete", true},
    {"SEQUENCIAL_TRANSPORTADORA", "Código Transportadora", true},
    {"TIPO_ABATE", "TIPO_ABATE", true},
    {"PARTICIPA_PROGRAMA_BONUS", "PARTICIPA_PROGRAMA_BONUS", true},
    {"CODIGO_FUNCIONARIO", "Código Funcionário", true},
    {"JUSTIFICATIVA_CANCELAMENTO", "JUSTIFICATIVA_CANCELAMENTO", false},
    {"DESCONSIDERA_DESPESA_ACESSORIA", "DESCONSIDERA_DESPESA_ACESSORIA", true},
    {"RASTREADO", "RASTREADO", true},
    {"ID_DESTINO_ABATE", "ID_DESTINO_ABATE", true},
    {"NUMERO_MONITORAMENTO_TAC", "NUMERO_MONITORAMENTO_TAC", true},
    {"ID_ORDEM_COMPRA_INTEGRACAO", "ID_ORDEM_COMPRA_INTEGRACAO", true},
    {"PESO_ORIGEM", "PESO_ORIGEM", true},
    {"RENDIMENTO_NEGOCIADO", "RENDIMENTO_NEGOCIADO", true},
    {"RENDIMENTO_REAL", "RENDIMENTO_REAL", true},
    {"QUEBRA_PESO_VIAGEM_CB", "QUEBRA_PESO_VIAGEM_CB", true},
    {"QUEBRA_SOBRA_CB", "QUEBRA_SOBRA_CB", true},
    {"PREJUIZO_LUCRO_LOTE", "PREJUIZO_LUCRO_LOTE", true},
    {"OBSERVACAO_TRANSPORTE", "OBSERVACAO_TRANSPORTE", true},
    {"AUMENTO_DIMINUICAO_CUSTO", "AUMENTO_DIMINUICAO_CUSTO", true},
    {"ID_ENTIDADE_RESPONSAVEL_ABATE", "ID_ENTIDADE_RESPONSAVEL_ABATE", true},
    {"PRIORIDADE_SOLICITACAO", "PRIORIDADE_SOLICITACAO", true},
    {"ID_PRECO_ORIGINACAO", "ID_PRECO_ORIGINACAO", true},
    {"JUSTIFICATIVA_ACIMA_TABELA", "JUSTIFICATIVA_ACIMA_TABELA", true},
    {"SITUACAO", "Situação", true},
    {"ID_PROPRIEDADE_RURAL_RECEB", "ID_PROPRIEDADE_RURAL_RECEB", true},
    {"NUMERO_MONIT_TAC_RECEB", "NUMERO_MONIT_TAC_RECEB", true},
    {"ID_ENTIDADE_PROPRIETARIO_RECEB", "ID_ENTIDADE_PROPRIETARIO_RECEB", true},
    {"NEGOCIACAO_MERCADO_FUTURO", "NEGOCIACAO_MERCADO_FUTURO", true},
    {"SITUACAO_NEGOCIACAO_M_FUTURO", "SITUACAO_NEGOCIACAO_M_FUTURO", true},
    {"RESPOSTA_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO", false},
    {"JUSTIFICA_RECUSA_NEGOCIACAO", "JUSTIFICA_RECUSA_NEGOCIACAO", false},
};

// The quotes let a parameter carry the blanks and accents of a field name: "Data Abate" becomes
// :"Data Abate". Without them the name would end at the first blank.
QString parametro(const char* campo) { return QStringLiteral(":\"%1\"").arg(QString::fromUtf8(campo)); }

// Builds one "COLUMN = :parameter" line for each entry of kColunasGravadas. The first entry gives
// DATA_COMPRA = :"Data", followed by a comma.
QStringList ordemCompraSqlModifica() {
    QStringList sql{QStringLiteral("UPDATE ORBEX_PEC.ORDEM_COMPRA_GADO SET")};
    const int total = static_cast<int>(std::size(kColunasGravadas));
    // The loop counts by index because the last assignment must go without a comma; a comma before
    // WHERE would make the statement invalid.
    for (int i = 0; i < total; ++i) {
        const ColunaGravada& c = kColunasGravadas[i];
        sql << QStringLiteral("  %1 = %2%3").arg(QString::fromUtf8(c.coluna), parametro(c.campo),
                                                 i + 1 < total ? QStringLiteral(",") : QString());
    }
    // The OLD_ prefix asks for the key as the row was read, so the statement finds the stored row
    // whatever the field holds now. The key column is not in the SET list, so an update does not
    // renumber an order.
    sql << QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\"");
    return sql;
}

// Columns and values are two parallel lists matched by position. Both start with the same four
// extra entries in the same order and then grow together in the loop, so an entry added to one
// needs its partner at the same place in the other.
QStringList ordemCompraSqlInclui() {
    QStringList colunas{QStringLiteral("ID_ORDEM_COMPRA_GADO"), QStringLiteral("ID_LINHA_PRODUCAO"),
                        QStringLiteral("DATA_APROVACAO"), QStringLiteral("USUARIO_APROVACAO")};
    QStringList valores{parametro("Número Ordem Compra"), parametro("ID_LINHA_PRODUCAO"), parametro("DATA_APROVACAO"),
                        parametro("USUARIO_APROVACAO")};
    for (const ColunaGravada& c : kColunasGravadas) {
        // The skip comes before both appends. Skipping one list alone would shift each later value
        // onto its neighbour's column.
        if (!c.naInclusao) continue;
        colunas << QString::fromUtf8(c.coluna);
        valores << parametro(c.campo);
    }
    return {QStringLiteral("INSERT INTO ORBEX_PEC.ORDEM_COMPRA_GADO"), QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")"),
            QStringLiteral("VALUES"), QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

// Refusals of the order's save: the message, the focus on the editor's control
// named (when the editor can give it), then the silent abort that keeps the row in
// edit.
[[noreturn]] void recusaGravacao(const QString& texto, ui::MsgDlgType tipo, ui::TControl* foco = nullptr) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    // The focus moves after the box closes and before the abort, since nothing after Abort runs.
    // CanFocus is asked first because the control may be hidden or disabled at that moment. A null
    // focus, as when no editor is open, leaves just the message and the abort.
    if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
    db::Abort();
}

// The same refusal as recusaGravacao but in a box titled "Atenção". It does not return either, so
// callers need no return or else after it.
[[noreturn]] void recusaAtencao(const QString& texto, ui::TControl* foco = nullptr) {
    ui::MessageBox(texto, QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
    db::Abort();
}

// Takes a pointer to a member of the editor, such as its DBEdit2, and reads it through the global
// when called. It yields null while no editor is open, which the refusals accept, so the same
// checks work for a post made without the editor. The template lets members of different control
// classes come back as their common base, TControl.
template <class Controle>
ui::TControl* controleDetalhe(Controle* TCF_OrdemCompraDetalhe::*controle) {
    return F_OrdemCompraDetalhe != nullptr ? F_OrdemCompraDetalhe->*controle : nullptr;
}

// The value before the current edit: the row as read, Null for a new row.
QVariant valorAnterior(const db::DataSet& d, const QString& campo) {
    // An invalid QVariant stands for "no earlier value". mesmoValor counts it as null, so on a new
    // row a filled field reads as changed and an empty one as unchanged.
    if (d.State() == db::DataSetState::Insert) return {};
    return d.FieldByName(campo).OldValue();
}

// Compares two field values across types. The order of the tests matters: null first, then dates,
// then numbers, then text.
bool mesmoValor(const QVariant& a, const QVariant& b) {
    // Null equals null and nothing else, so a field going from null to 0 counts as changed,
    // although AsFloat-style tests elsewhere in the save treat the two alike.
    const bool nulo_a = !a.isValid() || a.isNull();
    const bool nulo_b = !b.isValid() || b.isNull();
    if (nulo_a || nulo_b) return nulo_a == nulo_b;
    // One date on either side is enough to compare both as date and time, so a QDate equals a
    // QDateTime at midnight of the same day. This has to come before the numeric test and the text
    // comparison, which would see two different spellings of that day.
    if (a.metaType().id() == QMetaType::QDateTime || b.metaType().id() == QMetaType::QDateTime ||
        a.metaType().id() == QMetaType::QDate || b.metaType().id() == QMetaType::QDate)
        return a.toDateTime() == b.toDateTime();
    // When both sides convert, the comparison is numeric and exact, without tolerance: text "10"
    // equals the number 10.0, and "1.0" equals "1". If either side fails to convert, the texts are
    // compared letter by letter.
    bool ok_a = false, ok_b = false;
    const double x = a.toDouble(&ok_a), y = b.toDouble(&ok_b);
    if (ok_a && ok_b) return x == y;
    return a.toString() == b.toString();
}

// The field's value differs from its value before the edit (always, for a new row
// with a value).
bool mudou(const db::DataSet& d, const char* campo) {
    // Field names arrive as UTF-8 literals and are decoded once, so the current and the earlier
    // value are read under the same name.
    const QString nome = QString::fromUtf8(campo);
    return !mesmoValor(d.FieldByName(nome).Value(), valorAnterior(d, nome));
}

// A number as the plant's default format writes it: no thousands separator, the
// decimal comma only where there are decimals.
QString numeroPadrao(double valor) {
    // Fifteen significant digits hide binary noise while keeping whole numbers intact: 1520.0
    // gives "1520", 99.5 gives "99,5" and 0.1 + 0.2 gives "0,3". From 1e15 upward the 'g' format
    // changes to exponent notation, far above the order numbers and percentages written here.
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A look-up whose failure counts as "no": those checks of the save answer false
// rather than stop it.
bool existeOuFalso(const QStringList& sql, const std::function<void(db::Query&)>& parametros) {
    // Binding the parameters sits inside the try along with the opening, so a database error from
    // either one gives false. Other exceptions pass through. The callers, both in step 6 of the
    // save, therefore read a failed look-up as "nothing to update".
    try {
        db::Query q(db::Data_Base());
        q.SQL = sql;
        parametros(q);
        q.Open();
        return !q.IsEmpty();
    } catch (const db::EDatabaseError&) {
        return false;
    }
}

// A box of the situation check: titled "Atenção", with the warning icon.
bool recusa(const QString& texto) {
    // Returns false so that VerificaSituacao can show the box and refuse in one statement. Unlike
    // the refusals of the save it does not abort: the caller decides what happens next.
    ui::MessageBox(texto, QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

}  // namespace

TF_OrdemCompra::TF_OrdemCompra(QWidget* owner)
    : TCF_OrdemCompra(owner, QStringLiteral("F_OrdemCompra")),
      Q_TotalOrdemCompra(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_Parametro_Compra(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_Permissao(db::Data_Base()),
      QPrecoOriginacao(db::Data_Base()),
      Q_VerificaSituacao(db::Data_Base()),
      Q_Relatorio(db::Data_Base()),
      Q_RelatorioAdiantamento(db::Data_Base()) {
    // The editor and the dialogs reach the list through the global while it is created.
    F_OrdemCompra = this;
    // The order matters. CriaConsultas installs an AfterOpen handler on Q_Parametro_Compra that
    // touches btnFecharPrevisao, and CriaComponentes creates that button, so the query must not be
    // opened between the two calls.
    CriaConsultas();
    CriaComponentes();
    CriaRelatorios();
    // The button exists only once CriaComponentes has run, so its handler cannot be attached
    // earlier.
    b_enviar->OnClick = [this](ui::TObject* s) { b_enviarClick(s); };

    // These three events put the rules on the table rather than on the buttons: defaults on
    // insert, checks on post, clean-up on delete. They run whichever screen starts the change,
    // since the editor works on this same MainTable.
    MainTable.AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable.BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    MainTable.BeforeDelete = [this](db::DataSet& d) { MainTableBeforeDelete(d); };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
}

TF_OrdemCompra::~TF_OrdemCompra() {
    // A list created later takes the global over. The test keeps the destruction of an earlier
    // list from clearing a pointer that no longer refers to it.
    if (F_OrdemCompra == this) F_OrdemCompra = nullptr;
}

void TF_OrdemCompra::CriaConsultas() {
    // The browse query is a join with computed columns, so its rows are written back through three
    // separate statements on ORDEM_COMPRA_GADO alone. They take their parameters by the field
    // names of this SELECT; renaming an alias here means changing kColunasGravadas too.
    MainTable.SQL = ordemCompraSqlMainTable();
    UPD_MainTable.ModifySQL = ordemCompraSqlModifica();
    UPD_MainTable.InsertSQL = ordemCompraSqlInclui();
    UPD_MainTable.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\""),
    };

    Q_TotalOrdemCompra.Name = QStringLiteral("Q_TotalOrdemCompra");
    Q_TotalOrdemCompra.SQL = ordemCompraSqlTotais();
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // One row for each active line of type 'M' in the companies the user may access, so a company
    // with two lines appears twice. campo_ordem puts the lines of the session's company first, so
    // right after opening the current row belongs to that company if it has a line.
    // MainTableAfterInsert and EmpresaSelecionada read whichever row is current.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ l.id_linha_producao, l.codigo_empresa, l.descricao,"),
        QStringLiteral("       l.pesagem_item_recebimento, l.utiliza_integ_api_talvenor,"),
        QStringLiteral("       CASE WHEN l.codigo_empresa = orbex.pkg_orbex__get_empresa() THEN 1 ELSE 2 END campo_ordem"),
        QStringLiteral("  FROM orbex_pcp.linha_producao l"),
        QStringLiteral("  JOIN orbex_fis.empresa e ON e.codigo_empresa = l.codigo_empresa"),
        QStringLiteral(" WHERE l.ativa = 1"),
        QStringLiteral("   AND l.tipo_processo = 'M'"),
        QStringLiteral("   AND orbex.permissao_empresa(l.codigo_empresa) = 1"),
        QStringLiteral(" ORDER BY campo_ordem, l.descricao"),
    };
    Q_Parametro_Compra.Name = QStringLiteral("Q_Parametro_Compra");
    // The purchase rules of one company, consulted by the save's steps 14, 15 and 23 and by
    // habilitaBotaoInclui. A company without a row here leaves those switches off, but step 16
    // then refuses the save outright.
    Q_Parametro_Compra.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ CODIGO_EMPRESA, CATEGORIA_ENTRADA_CT,"),
        QStringLiteral("       DECODE(UNIDADE_COMPRA, 'A', '@', UNIDADE_COMPRA) UNIDADE_COMPRA,"),
        QStringLiteral("       VISUALIZA_COMPRA_TRANSFERENCIA, UTILIZA_LIBERACAO_PRECO, PROGRAMA_BONUS,"),
        QStringLiteral("       VALIDA_CADAST_AMBIENTAL_RURAL, INFORMAR_COMPRADOR_OC, CONTROLE_DESCONTO,"),
        QStringLiteral("       CONTA_BANCARIA_FAVORECIDO, UTILIZA_FECHAMENTO_PREVISAO, UTILIZA_INTEGRACAO_NICEPLANET,"),
        QStringLiteral("       NICEPLANET_CODIGO_UNIDADE, VISUALIZA_NEGOCIACAO_PESO_VIVO, VALIDAR_COTA_OC,"),
        QStringLiteral("       VALIDAR_COTA_METODO, COTA_ABATE_DATA_DIGITACAO, APROVACAO_PRECO_ACIMA_WF,"),
        QStringLiteral("       SEGMENTAR_ACERTO_VIVO_DESTINO, ACEITE_NEGOCIACAO_FUTURA, NEGOCIACAO_PESO_VIVO_LOTE,"),
        QStringLiteral("       NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR_GUIA_RECOLHIMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // The button follows the company: whenever the parameters are reopened its visibility is
    // decided again, and a company with no row hides it. Testing IsEmpty first keeps the field
    // from being read without a row.
    Q_Parametro_Compra.AfterOpen = [this](db::DataSet& d) {
        btnFecharPrevisao->SetVisible(!d.IsEmpty() && d.FieldByName(QStringLiteral("UTILIZA_FECHAMENTO_PREVISAO")).AsInteger() == 1);
    };
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ FILTRA_ORDEM_FECHADA, APROVACAO_ORDEM_COMPRA,"),
        QStringLiteral("       BLOQ_NEGOCIACAO_OC_APROVADA, IMPRIME_DESPESAS_ACESSORIAS_OC"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // The user is found by equality: a LIKE would let "_" in one name match another's.
    Q_Permissao.Name = QStringLiteral("Q_Permissao");
    // Both sides are trimmed and put in upper case, so neither blanks around the name nor its
    // letter case decide the match. A returned row means the user holds the permission for that
    // company; no row means he does not.
    Q_Permissao.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ TRIM(USUARIO) USUARIO"),
        QStringLiteral("  FROM ORBEX_PEC.PERMISSAO_APROVACAO"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("   AND UPPER(TRIM(USUARIO)) = UPPER(TRIM(:USUARIO))"),
    };
    QPrecoOriginacao.Name = QStringLiteral("QPrecoOriginacao");
    // The join gives one row for each species of a price table, all with the same
    // id_preco_originacao, and a table without items gives none. BETWEEN includes both ends: a
    // validity that ends at 00:00 of the order's day still matches, because the save passes the
    // date at midnight.
    QPrecoOriginacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ p.id_preco_originacao, i.id_especie_gado, i.valor_base,"),
        QStringLiteral("       i.valor_margem_negociacao, p.descricao"),
        QStringLiteral("  FROM orbex_pec.preco_originacao p"),
        QStringLiteral("  JOIN orbex_pec.preco_originacao_item i ON i.id_preco_originacao = p.id_preco_originacao"),
        QStringLiteral(" WHERE p.situacao = 'A'"),
        QStringLiteral("   AND NVL(p.encerrada, 0) = 0"),
        QStringLiteral("   AND :data_filtro BETWEEN p.vigencia_inicial AND p.vigencia_final"),
        QStringLiteral("   AND p.codigo_empresa = :codigo_empresa"),
    };
    Q_VerificaSituacao.Name = QStringLiteral("Q_VerificaSituacao");
    // Just the newest entry of the farm's history counts, so a later entry replaces whatever came
    // before it. A farm blocked and afterwards given an entry of another type returns the later
    // one, and MotivoBloqueio finds no block.
    Q_VerificaSituacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ H.*"),
        QStringLiteral("  FROM ORBEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H"),
        QStringLiteral(" WHERE H.ID_PROPRIEDADE_RURAL = :id_propriedade_rural"),
        QStringLiteral(" ORDER BY H.DATA DESC"),
        QStringLiteral(" LIMIT 1"),
    };
}

void TF_OrdemCompra::CriaComponentes() {
    SetCaption(QStringLiteral("Ordens de Compra de Matéria Prima"));
    // Shown as a screen, the list and its calendar of 29 days fill the workstation's
    // screen, as the detail it opens does; restored, the window still holds its tool
    // strips and the legend whole.
    SetClientWidth(960);
    SetWindowState(ui::wsMaximized);
    Label1->SetCaption(QStringLiteral("Linha Produção"));
    DBLookupComboBox1->SetListSource(&DS_Linha);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->SetWidth(300);
    Label2 = new ui::TLabel(Panel2, QStringLiteral("Label2"));
    Label2->SetBounds(392, 14, 56, 13);
    Label2->SetCaption(QStringLiteral("Data Base"));
    cxDatePeriodo = new ui::TDateEdit(Panel2, QStringLiteral("cxDatePeriodo"));
    cxDatePeriodo->SetBounds(456, 10, 100, 21);
    // Ties the label to the date field, so an accelerator on the label would lead there.
    Label2->SetFocusControl(cxDatePeriodo);

    B_Pesquisa_Principal->SetVisible(true);
    // Gives the toolbar's extra buttons one look. It attaches no handler; the constructor does
    // that for b_enviar once the button exists.
    auto botaoBarra = [this](const QString& nome, const QString& caption, const QString& dica) {
        auto* botao = new ui::TSpeedButton(ToolBar1, nome);
        botao->SetCaption(caption);
        botao->SetHint(dica);
        botao->SetFlat(true);
        return botao;
    };
    b_enviar = botaoBarra(QStringLiteral("b_enviar"), QStringLiteral("&Enviar"), QStringLiteral("Enviar a ordem de compra"));
    btnReprogramar = botaoBarra(QStringLiteral("btnReprogramar"), QStringLiteral("&Reprogramar"),
                                QStringLiteral("Reprogramar ordem de compra para outra data de abate"));
    btnFecharPrevisao = botaoBarra(QStringLiteral("btnFecharPrevisao"), QStringLiteral("&Fechar Previsão Abate"),
                                   QStringLiteral("Fechar Previsão Escala Abate"));
    // Hidden until Q_Parametro_Compra opens for a company that uses this closing; its AfterOpen
    // handler shows it again.
    btnFecharPrevisao->SetVisible(false);

    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("Número Ordem Compra"), QStringLiteral("Nº OC"), 64)->SetDisplayFormat(QStringLiteral("0"));
    DBGrid1->AddColumn(QStringLiteral("Data Abate"), {}, 78);
    DBGrid1->AddColumn(QStringLiteral("Pecuarista"), {}, 250);
    DBGrid1->AddColumn(QStringLiteral("Descrição Situação"), QStringLiteral("Situação"), 90);
    DBGrid1->AddColumn(QStringLiteral("Valor Total"), {}, 110);
    CriaCalendario();
}

void TF_OrdemCompra::MainTableAfterOpen(db::DataSet& DataSet) {
    // The base handler runs first and the formats are applied after it. The names below are the
    // aliases of the browse query, so a column removed or renamed there has to be changed here as
    // well.
    TCF_OrdemCompra::MainTableAfterOpen(DataSet);
    // Numbers and codes read as the plant writes them, without thousands separators.
    for (const char* codigo : {"Número Ordem Compra", "Código Assessor", "Código Pecuarista", "ID_PROPRIEDADE_RURAL",
                               "Código Funcionário", "Código Transportadora", "Código Moeda", "CODIGO_RESPONSAVEL_ABATE",
                               "ID_DESTINO_ABATE", "ID_MODIFICA_OC", "CODIGO_ENTIDADE_RECEB", "ID_PROPRIEDADE_RURAL_RECEB",
                               "ID_ORDEM_RECEBIMENTO"})
        DataSet.FieldByName(QString::fromUtf8(codigo)).DisplayFormat = QStringLiteral("0");
    // Amounts, rates and distances get two decimals and thousands groups: 1234.5 reads 1.234,50
    // with Brazilian separators. This changes the display alone, not the stored value.
    for (const char* campo : {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total", "ALIQUOTA_ICMS",
                              "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL", "ALIQUOTA_FUNRURAL", "KM_FRETE",
                              "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA", "VALOR_COMISSAO", "RENDIMENTO_NEGOCIADO",
                              "RENDIMENTO_REAL", "PREJUIZO_LUCRO_LOTE", "AUMENTO_DIMINUICAO_CUSTO"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    // Weights and weight losses keep three decimals, so that 0.125 is not shown as 0,13.
    for (const char* campo : {"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("##,###,##0.000");
}

void TF_OrdemCompra::MainTableAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromUtf8(nome)); };
    // The number is drawn when the insertion starts, not when it is saved. It goes into both
    // fields because the browse query reads one column under two names, and the INSERT takes the
    // key from "Número Ordem Compra". Code that reads ID_ORDEM_COMPRA_GADO would otherwise find
    // null until the row was read again.
    const double numero = ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ORDEM_COMPRA_GADO"));
    campo("Número Ordem Compra").SetAsFloat(numero);
    campo("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero);
    // Company and line come from the same Q_Empresa row, so they belong together. With that query
    // closed or empty both stay null in the new row.
    if (Q_Empresa.Active() && !Q_Empresa.IsEmpty()) {
        campo("Empresa").SetValue(Q_Empresa.FieldByName(QStringLiteral("Codigo_Empresa")).Value());
        campo("ID_LINHA_PRODUCAO").SetValue(Q_Empresa.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).Value());
    }
    campo("Situação").SetAsString(QStringLiteral("PE"));
    campo("Comprador").SetAsString(UsuarioBanco());
    // Midnight, without the time of day, because the count below and the one in
    // MainTableBeforePost compare DATA_ABATE by equality. An order stored with a time would not
    // match the others of its day.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    for (const char* data : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"}) campo(data).SetAsDateTime(hoje);
    // The currency code has to start with a value: the browse query joins INDICE with an inner
    // join, so an order saved without a currency would disappear from the list at its next
    // reading.
    for (const char* um : {"Peso Morto", "Pesar Balança", "Código Moeda", "VALOR_ICMS"}) campo(um).SetAsInteger(1);
    campo("Tipo Frete").SetAsString(QStringLiteral("C"));
    campo("TIPO_ABATE").SetAsString(QStringLiteral("P"));
    // Explicit zeros rather than nulls. mesmoValor tells the two apart, so a switch left at null
    // and later set to 0 would count as a change.
    for (const char* zero : {"Funrural", "ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_FUNRURAL",
                             "Valor Total", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA",
                             "COMPRA_TRANSFERENCIA", "PARTICIPA_PROGRAMA_BONUS", "DESCONSIDERA_DESPESA_ACESSORIA",
                             "RASTREADO", "PRIORIDADE_SOLICITACAO", "NEGOCIACAO_MERCADO_FUTURO"})
        campo(zero).SetAsInteger(0);
    // The editor outlives the creation of a row, so a modification id left from an earlier order
    // is cleared when the row is created. The test covers an insertion made with no editor open.
    if (F_OrdemCompraDetalhe != nullptr) F_OrdemCompraDetalhe->v_id_modifica_oc = 0;

    db::Query conta(db::Data_Base());
    // Counts the orders of today's slaughter across all companies and lines, as the statement has
    // no other condition. With three orders already there the new one gets 3, the fourth place
    // counting from zero. MainTableBeforePost counts again at the save, because the date may
    // change and other orders may arrive in the meantime.
    conta.SQL = {
        QStringLiteral("SELECT /*PRG# 7184*/ COUNT(1) QTDE"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE DATA_ABATE = :DATA_ABATE"),
    };
    conta.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(hoje);
    conta.Open();
    campo("campo_resource").SetAsInteger(conta.IsEmpty() ? 0 : conta.FieldByName(QStringLiteral("QTDE")).AsInteger());
}

// Creates an editor for one action and frees it when the action ends. The global is set before the
// editor's method is called, because the checks of the save reach the controls through it.
void TF_OrdemCompra::AbreDetalhe(int acao) {
    F_OrdemCompraDetalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
    // Clean-up for both ways out. The global is set to null before Free, so anything that runs
    // while the editor is being destroyed already sees "no editor" instead of an object half gone.
    // The flag reposicionar_calendario is raised even when the action failed.
    auto libera = [this] {
        reposicionar_calendario = true;
        TF_OrdemCompraDetalhe* detalhe = F_OrdemCompraDetalhe;
        F_OrdemCompraDetalhe = nullptr;
        if (detalhe != nullptr) detalhe->Free();
    };
    try {
        // The editor is freed as soon as the call returns, so these methods must last until the
        // user has finished. One that returned with the window still open would have it destroyed
        // at once.
        switch (acao) {
        case Novo: F_OrdemCompraDetalhe->NovoRegistro(MainTable); break;
        case Altera: F_OrdemCompraDetalhe->AlteraRegistro(MainTable); break;
        case Exclui: F_OrdemCompraDetalhe->ExcluiRegistro(MainTable, true, 0); break;
        }
    } catch (...) {
        // C++ has no finally, so the clean-up is repeated here and the exception goes on to the
        // caller. Without it a failed action would leave the global pointing at the old editor.
        libera();
        throw;
    }
    libera();
}

// Goes straight to the editor, while the change and delete buttons run their base handlers first.
// The constructor attaches this handler to B_Novo itself.
void TF_OrdemCompra::B_NovoClick(ui::TObject*) { AbreDetalhe(Novo); }

void TF_OrdemCompra::B_AlteraClick(ui::TObject* Sender) {
    // The base handler goes first: if it throws, the editor is not created.
    TCF_OrdemCompra::B_AlteraClick(Sender);
    AbreDetalhe(Altera);
}

void TF_OrdemCompra::B_ExcluiClick(ui::TObject* Sender) {
    TCF_OrdemCompra::B_ExcluiClick(Sender);
    AbreDetalhe(Exclui);
}

// Adds one row to the approval history. The statement gives just the id, the order and the type;
// other columns of the table get whatever default it defines. The id comes from nextval inside the
// INSERT, so two users logging at the same time get different ones.
void TF_OrdemCompra::InsereLog(double ordem_compra, const QString& tipo) {
    db::Query log(db::Data_Base());
    log.SQL = {
        QStringLiteral("INSERT /*PRG# 3356*/ INTO orbex_pec.historico_aprovacao_compra"),
        QStringLiteral("  (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo)"),
        QStringLiteral("VALUES (nextval('orbex_pec.sq_historico_aprovacao_compra'), :id_ordem_compra_gado, :tipo)"),
    };
    log.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetAsFloat(ordem_compra);
    log.ParamByName(QStringLiteral("tipo")).SetAsString(tipo);
    log.ExecSQL();
}

// Tells whether the order may still be changed: true to go on, false after a box has explained the
// refusal. The situation is read again from the database because the row in the list may be out of
// date if someone else approved, cancelled or received the order meanwhile.
bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento) {
    db::Query situacao(db::Data_Base());
    situacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ SITUACAO, NVL(ID_MODIFICA_OC, 0) ID_MODIFICA_OC"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    situacao.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .SetValue(MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    situacao.Open();
    // An order linked to a modification is accepted whatever its situation, even cancelled, so
    // this test has to stay ahead of the situation codes.
    if (situacao.FieldByName(QStringLiteral("ID_MODIFICA_OC")).AsFloat() > 0) return true;
    const QString codigo = situacao.FieldByName(QStringLiteral("SITUACAO")).AsString();
    // This answer depends on the situation in the list's row, while codigo is the value just read.
    // With inclui true, an order in AP or RE passes; CA and AC are refused regardless. RE is also
    // let through when the caller passes validar_recebimento as false.
    const bool inclui = habilitaBotaoInclui();
    if (codigo == QLatin1String("AP") && !inclui)
        return recusa(QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"));
    if (codigo == QLatin1String("CA"))
        return recusa(QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"));
    if (codigo == QLatin1String("AC"))
        return recusa(QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"));
    if (codigo == QLatin1String("RE") && validar_recebimento && !inclui)
        return recusa(QStringLiteral(
            "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!"));
    return true;
}

// True for an order in AP or RE whose company allows inclusions at that stage, through either of
// two parameters. The tests go from the cheapest outward, and each one makes the next readable:
// list, open table, row, situation, parameters.
bool habilitaBotaoInclui() {
    if (F_OrdemCompra == nullptr || !F_OrdemCompra->MainTable.Active() || F_OrdemCompra->MainTable.IsEmpty()) return false;
    const QString situacao = F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Situação")).AsString();
    if (situacao != QLatin1String("AP") && situacao != QLatin1String("RE")) return false;
    const db::Query& compra = F_OrdemCompra->Q_Parametro_Compra;
    // VALIDAR_COTA_OC = 1 is enough by itself and needs no editor. The value 2 of the same
    // parameter is the one that turns on the price table in step 23 of the save, and it does not
    // count here.
    if (compra.Active() && !compra.IsEmpty() && compra.FieldByName(QStringLiteral("VALIDAR_COTA_OC")).AsInteger() == 1)
        return true;
    // The second parameter lives in the editor's own query, so without an open editor it cannot be
    // consulted and the answer is no.
    if (F_OrdemCompraDetalhe == nullptr) return false;
    const db::Query& parametros = F_OrdemCompraDetalhe->Q_Parametros;
    return parametros.Active() && !parametros.IsEmpty() &&
           parametros.FieldByName(QStringLiteral("VALIDAR_ESPECIE_NEGOCIADA_OC")).AsInteger() == 1;
}

// Opens the editor on one received order for another screen. It builds a list without showing it
// here, prepares the queries the save depends on, filters the list down to the order and presses
// its change button. The list exists for this call alone and is freed on both the normal path and
// the failing one.
void AbreOrdemCompra(QWidget* owner, const QVariant& idOrdemCompra, const QVariant& codigoEmpresa,
                     const QVariant& idLinhaProducao) {
    auto* lista = ui::Create<TF_OrdemCompra>(owner);
    auto libera = [lista] { lista->Free(); };
    try {
        lista->MainTable.Close();
        // A query is closed before its parameter changes and then reopened, since an open one
        // would keep the rows of the previous value. The three parameter queries come before
        // MainTable because the editor and the save's checks read them.
        lista->Q_Parametros.Close();
        lista->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(codigoEmpresa);
        lista->Q_Parametros.Open();
        lista->Q_Empresa.Close();
        lista->Q_Empresa.Open();
        // Moves Q_Empresa to a line of the order's company. EmpresaSelecionada takes the company
        // from the current row, which would otherwise be the first in the list's order, usually a
        // line of the session's company.
        lista->Q_Empresa.Locate(QStringLiteral("codigo_empresa"), codigoEmpresa);
        lista->Q_Parametro_Compra.Close();
        // With no line available to the user, the company given by the caller is used, so the
        // purchase parameters still open for it.
        lista->Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .SetValue(lista->Q_Empresa.IsEmpty() ? codigoEmpresa
                                                 : lista->Q_Empresa.FieldByName(QStringLiteral("codigo_empresa")).Value());
        lista->Q_Parametro_Compra.Open();

        db::Query& q = lista->MainTable;
        auto param = [&q](const char* nome) -> db::Param& { return q.ParamByName(QString::fromUtf8(nome)); };
        param("EMPRESA").SetValue(codigoEmpresa);
        param("ID_LINHA_PRODUCAO").SetValue(idLinhaProducao);
        // Zero is the value that switches each of these conditions off, which leaves the order's
        // number, company, line and situation to choose the row.
        for (const char* zero : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ORDEM_COMPRA",
                                 "ABATE", "FECHAMENTO", "EMISSAO"})
            param(zero).SetAsInteger(0);
        param("ID_ORDEM_COMPRA_GADO").SetValue(idOrdemCompra);
        // The range needs values because its parameters stand in the statement, but with the four
        // date flags at 0 it filters nothing.
        param("DATA_INICIO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        param("DATA_FIM").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        // RE is the one situation code asked for, so an order in another situation gives an empty
        // list and ends in the message below.
        param("SITUACAO1").SetAsString(QStringLiteral("RE"));
        for (const char* vazio : {"SITUACAO2", "SITUACAO3", "SITUACAO4", "SITUACAO5", "SITUACAO6"})
            param(vazio).SetAsString(QString());
        q.Open();
        lista->form = QStringLiteral("F");
        // An editor opened on an empty list would start a new blank order.
        if (q.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("A Ordem de Compra %1 não foi encontrada entre as ordens recebidas: "
                                          "somente uma ordem recebida pode ser aberta daqui.")
                               .arg(idOrdemCompra.toLongLong()),
                           ui::MsgDlgType::Warning, ui::mbOK);
        } else {
            // Click goes through B_AlteraClick, so the base handler and AbreDetalhe run as they do
            // for a user. It returns when the editor is done, and the list may be freed after
            // that.
            lista->B_Altera->Click();
        }
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

// ---- The guard of the order row ------------------------------------------------------

QVariant TF_OrdemCompra::EmpresaSelecionada() const {
    // The company chosen in the list wins; the order's own is the fallback when Q_Empresa is
    // closed or empty. The two can differ, so code that needs the company of the order itself must
    // read "Empresa" from the row.
    if (Q_Empresa.Active() && !Q_Empresa.IsEmpty()) return Q_Empresa.FieldByName(QStringLiteral("Codigo_Empresa")).Value();
    return MainTable.FieldByName(QStringLiteral("Empresa")).Value();
}

// Leaves Q_VerificaSituacao standing on the farm's newest history entry for MotivoBloqueio to
// read. The query is a member shared by the checks, so whoever opens it for another farm changes
// the answer of the next MotivoBloqueio.
void TF_OrdemCompra::AbreVerificaSituacao(const QVariant& propriedade) {
    Q_VerificaSituacao.Close();
    Q_VerificaSituacao.ParamByName(QStringLiteral("id_propriedade_rural")).SetValue(propriedade);
    Q_VerificaSituacao.Open();
}

// Judges whichever farm AbreVerificaSituacao opened last. No history, a newest entry of a type
// other than B, or one with SITUACAO_APROVACAO = A all mean "not blocked". A blocked farm with no
// reason recorded still returns a text, an empty one, so callers must test the optional itself and
// not the length of the text.
std::optional<QString> TF_OrdemCompra::MotivoBloqueio() const {
    if (Q_VerificaSituacao.IsEmpty() || Q_VerificaSituacao.FieldByName(QStringLiteral("Tipo")).AsString() != QLatin1String("B") ||
        Q_VerificaSituacao.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("A"))
        return std::nullopt;
    return Q_VerificaSituacao.FieldByName(QStringLiteral("Motivo")).AsString();
}

// Opening and judging in one call, for a farm that need not be the one in the row. It leaves the
// shared query on that farm.
std::optional<QString> TF_OrdemCompra::MotivoBloqueioPropriedade(const QVariant& propriedade) {
    AbreVerificaSituacao(propriedade);
    return MotivoBloqueio();
}

// Does not return when the farm is blocked, because the refusal aborts the save. It expects the
// query to be open for the farm in question already.
void TF_OrdemCompra::RecusaPropriedadeBloqueada() {
    if (const std::optional<QString> motivo = MotivoBloqueio())
        recusaAtencao(QStringLiteral("Atenção! Propriedade Rural Bloqueada!\rMotivo: ") + *motivo);
}

// Runs before each post of the order row, and an abort from any step keeps the row in edit. The
// order of the steps is part of the rule: cheap checks on the row come before the remote CNPJ
// query, and some steps use what an earlier one left open. Steps 12, 13 and 23 also write to the
// row, so their values go out with the same post.
void TF_OrdemCompra::MainTableBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromUtf8(nome)); };
    // Read once at the top because most steps depend on whether the row is new or changed.
    const bool novo = DataSet.State() == db::DataSetState::Insert;
    const bool editando = DataSet.State() == db::DataSetState::Edit;
    const QVariant ordem = campo("Número Ordem Compra").Value();
    // Binds the order's key to the parameter name that these queries share. The lambda holds ordem
    // by reference, which is fine since both live until the method ends.
    auto porOrdem = [&ordem](db::Query& q) { q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem); };
    // Both flags compare the row with its values before the edit and serve steps 1, 5 and 6. On a
    // new row a filled field counts as changed, so steps meant for existing orders also ask for
    // editando.
    const bool pecuaristaMudou = mudou(DataSet, "Código Pecuarista");
    const bool propriedadeMudou = mudou(DataSet, "ID_PROPRIEDADE_RURAL");
    // Null when no editor is open; the refusals that receive it then skip the focus.
    auto* DBEdit2 = controleDetalhe(&TF_OrdemCompraDetalhe::DBEdit2);

    // 1. Once the scale is closed the farmer and the farm stay.
    if (VerificaExisteEscalaAbate() && (pecuaristaMudou || propriedadeMudou))
        recusaGravacao(QStringLiteral("ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, "
                                      "não será possivel alterar Pecuarista e Propriedade Rural."),
                       ui::MsgDlgType::Warning);

    // 2, 3. The farmer and the farm.
    if (campo("Código Pecuarista").IsNull())
        recusaGravacao(QStringLiteral("ATENÇÃO! É necessário informar o Pecuarista!"), ui::MsgDlgType::Warning, DBEdit2);
    if (campo("ID_PROPRIEDADE_RURAL").IsNull())
        recusaGravacao(QStringLiteral("ATENÇÃO! É necessário informar a Propriedade Rural!"), ui::MsgDlgType::Warning,
                       controleDetalhe(&TF_OrdemCompraDetalhe::DBEdit3));

    // 4. A receipt of the main farmer: the different-supplier flag goes first.
    if (editando) {
        db::Query recebimento(db::Data_Base());
        recebimento.SQL = {
            QStringLiteral("SELECT /*PRG# 3356*/ R.PECUARISTA_PRINCIPAL, P.CODIGO_ENTIDADE \"Pecuarista\""),
            QStringLiteral("  FROM ORBEX_PEC.RECEBIMENTO_GADO R"),
            QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO"),
            QStringLiteral(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
            QStringLiteral(" ORDER BY R.ID_RECEBIMENTO_GADO"),
        };
        porOrdem(recebimento);
        recebimento.Open();
        // The receipt with the lowest id decides, because one row is read from the ordered result.
        // A receipt flagged as main for farmer 50 refuses a save whose farmer code is 50; with
        // code 51 the save goes on. No receipt, or one without a farmer, passes.
        if (!recebimento.IsEmpty() && recebimento.FieldByName(QStringLiteral("PECUARISTA_PRINCIPAL")).AsInteger() == 1 &&
            !recebimento.FieldByName(QStringLiteral("Pecuarista")).IsNull() &&
            recebimento.FieldByName(QStringLiteral("Pecuarista")).AsFloat() == campo("Código Pecuarista").AsFloat())
            recusaAtencao(QStringLiteral("Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou "
                                         "Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente "
                                         "no Recebimento!"));
    }

    // 5. A company farmer must be active in the state's registry.
    if (novo || (editando && propriedadeMudou)) {
        db::Query cadastro(db::Data_Base());
        // The farm's own CNPJ comes before the farmer's document, and the state of the farm's city
        // before the farmer's state, since one farmer may own farms in several states. The inner
        // joins require the farm to belong to the farmer: if it does not, no row returns, this
        // check is skipped and step 7 handles the mismatch.
        cadastro.SQL = {
            QStringLiteral("SELECT /*PRG# 3356*/ NVL(PR.CNPJ_PROPRIEDADE, P.CPF_CNPJ) CPF_CNPJ, NVL(CI.UF, P.UF) UF,"),
            QStringLiteral("       P.TIPO_ENTIDADE"),
            QStringLiteral("  FROM ORBEX_VEN.ENTIDADE P"),
            QStringLiteral("  JOIN ORBEX_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE"),
            QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = PC.ID_ENTIDADE"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
            QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
            QStringLiteral("   AND P.ID_ENTIDADE = :ID_PECUARISTA"),
        };
        cadastro.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(campo("ID_PROPRIEDADE_RURAL").Value());
        cadastro.ParamByName(QStringLiteral("ID_PECUARISTA")).SetValue(campo("ID_PECUARISTA").Value());
        cadastro.Open();
        if (!cadastro.IsEmpty() && cadastro.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("J")) {
            auto* sefaz = ui::Create<TF_SEFAZ>(this);
            // Starts at a value that is neither 0 nor 1, so it would read as "could not be
            // verified" and not as an active registration.
            int resultado = -1;
            try {
                resultado = sefaz->ConsultaCNPJ(campo("Empresa").AsFloat(), cadastro.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(),
                                                cadastro.FieldByName(QStringLiteral("UF")).AsString());
            } catch (...) {
                // The SEFAZ form is freed before the exception goes on, and once more on the
                // normal path below. Both happen before any refusal, because a refusal does not
                // return.
                sefaz->Free();
                throw;
            }
            sefaz->Free();
            // The query answers 0 for an active CNPJ and 1 for an inactive one. Any other result
            // is a failure to find out, and it refuses the save too: an order is not accepted on
            // an unverified registration.
            if (resultado == 1)
                recusaGravacao(QStringLiteral("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente "
                                              "novamente."),
                               ui::MsgDlgType::Warning, DBEdit2);
            if (resultado != 0)
                recusaGravacao(QStringLiteral("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão "
                                              "ocorreu. Por favor, tente novamente mais tarde."),
                               ui::MsgDlgType::Warning);
        }
    }

    // 6. A new farmer or farm follows into the receipts and producer invoices, in the
    // save's transaction.
    if (editando && (pecuaristaMudou || propriedadeMudou) && ValidaSeExistenciaAcerto() &&
        (ValidaNecessidadeAtualizaRecebimento() || ValidaNecessidadeAtualizaNotaFiscal())) {
        // Reached when an edit changes the farmer or the farm, no settlement exists yet and at
        // least one receipt or entry invoice would have to follow. ValidaSeExistenciaAcerto
        // returns true when there is no settlement, the opposite of what its name suggests.
        // Answering no gives up the whole save, because keeping the new farmer on the order alone
        // would leave its documents with the old one.
        if (ui::MessageDlg(QStringLiteral("Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e "
                                          "Notas Fiscais desta Ordem de Compra. Deseja continuar?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            db::Abort();
        // These updates run while steps 7 to 24 can still refuse the save. They must share its
        // transaction, so that a later abort can undo them together with the order.
        db::Query recebimentos(db::Data_Base());
        recebimentos.SQL = {
            QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.RECEBIMENTO_GADO"),
            QStringLiteral("   SET ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,"),
            QStringLiteral("       ID_ENTIDADE_PROPRIETARIO = :ID_ENTIDADE_PROPRIETARIO"),
            QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        };
        recebimentos.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(campo("ID_PROPRIEDADE_RURAL").Value());
        recebimentos.ParamByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).SetValue(campo("ID_ENTIDADE_PROPRIETARIO").Value());
        porOrdem(recebimentos);
        recebimentos.ExecSQL();
        // The invoice table calls the owner ID_ENTIDADE, but the value is the same
        // ID_ENTIDADE_PROPRIETARIO written to the receipts above. Farm and owner are set together,
        // so the pair stays consistent.
        db::Query notas(db::Data_Base());
        notas.SQL = {
            QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.NOTA_FISCAL_PRODUTOR"),
            QStringLiteral("   SET ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,"),
            QStringLiteral("       ID_ENTIDADE = :ID_ENTIDADE"),
            QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        };
        notas.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(campo("ID_PROPRIEDADE_RURAL").Value());
        notas.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(campo("ID_ENTIDADE_PROPRIETARIO").Value());
        porOrdem(notas);
        notas.ExecSQL();
    }

    // 7. The farm is the owner's.
    if (campo("ID_ENTIDADE_PROPRIETARIO").AsFloat() != 0 && campo("ID_PROPRIEDADE_RURAL").AsFloat() != 0 &&
        !ValidaPropriedade(campo("ID_PROPRIEDADE_RURAL").AsFloat(), campo("ID_ENTIDADE_PROPRIETARIO").AsFloat()))
        db::Abort();

    // 8. An order whose every lot is billed is closed to changes; a lot without a
    // settlement, or whose settlement was cancelled, still counts as unbilled.
    AbreVerificaSituacao(campo("ID_PROPRIEDADE_RURAL").Value());
    // Sorting by the flag and keeping one row yields the smallest value, so a single unbilled lot
    // keeps the order open. Lots flagged 1, 1, 0 give 0 and the save goes on; 1, 1 give 1 and it
    // is refused. An order without lots returns no row and passes.
    db::Query faturada(db::Data_Base());
    faturada.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ CASE WHEN AL.ID_ACERTO IS NULL OR NVL(A.CANCELADO, 0) = 1 THEN 0"),
        QStringLiteral("                        WHEN LO.DATA_LIBERACAO_FAT IS NOT NULL THEN 1"),
        QStringLiteral("                        ELSE 0 END FATURADA"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE LO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = LO.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral(" WHERE LO.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY FATURADA"),
        QStringLiteral(" LIMIT 1"),
    };
    porOrdem(faturada);
    faturada.Open();
    if (!faturada.IsEmpty() && faturada.FieldByName(QStringLiteral("FATURADA")).AsInteger() == 1)
        recusaGravacao(QStringLiteral("Operação não Permitida!\r\nOrdem de Compra Faturada!"), ui::MsgDlgType::Warning);

    // 9. The order is valid up to its slaughter.
    if (campo("utiliza_validade_oc").AsInteger() == 1 && editando && F_OrdemCompraDetalhe != nullptr &&
        F_OrdemCompraDetalhe->Visible() && !campo("DATA_VALIDADE").IsNull() &&
        campo("DATA_VALIDADE").AsDateTime() < campo("Data Abate").AsDateTime())
        recusaGravacao(QStringLiteral("Operação não Permitida!\r\nA Data do Abate não poderá ser maior que a Data de Validade "
                                      "da Ordem de Compra!"),
                       ui::MsgDlgType::Warning);

    // 10. Neither the farm nor the receiving farm may be blocked.
    RecusaPropriedadeBloqueada();
    // The call above judged the negotiated farm, which step 8 left open in the shared query. The
    // receiving farm needs its own opening before the same test. Zero means no receiving farm was
    // given.
    if (campo("ID_PROPRIEDADE_RURAL_RECEB").AsFloat() != 0) {
        AbreVerificaSituacao(campo("ID_PROPRIEDADE_RURAL_RECEB").Value());
        RecusaPropriedadeBloqueada();
    }

    // 11. The slaughter date within the company's window around the server's today.
    {
        db::Query limite(db::Data_Base());
        limite.SQL = {
            QStringLiteral("SELECT /*PRG# 3356*/ NVL(DIAS_LIMITE_ABATE, 0) DIAS_LIMITE_ABATE"),
            QStringLiteral("  FROM ORBEX_PEC.PARAMETROS"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        limite.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("Empresa").Value());
        limite.Open();
        // A company without a parameter row gets a limit of 0 days, which accepts today's date and
        // no other.
        const qint64 dias = limite.IsEmpty() ? 0 : limite.FieldByName(QStringLiteral("DIAS_LIMITE_ABATE")).AsInteger();
        // The server's date is used, so a wrong clock on a workstation does not move the window.
        const QDate hoje = DataHoraServidor().date();
        // Both ends are included. With a limit of 5 days and a server date of 10 March, dates from
        // 5 to 15 March pass and 16 March is refused.
        const QDate abaixo = hoje.addDays(-dias), acima = hoje.addDays(dias);
        const QDate abate = campo("Data Abate").AsDateTime().date();
        // An empty slaughter date becomes an invalid QDate, which needs its own test because
        // comparing it with the limits would not describe the problem. It is refused with the same
        // message.
        if (!abate.isValid() || abate < abaixo || abate > acima) {
            ui::MessageDlg(QStringLiteral("A Data do Abate deve estar entre: ") + abaixo.toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral(" A ") + acima.toString(QStringLiteral("dd/MM/yyyy")),
                           ui::MsgDlgType::Warning, ui::mbOK);
            if (ui::TControl* data = controleDetalhe(&TF_OrdemCompraDetalhe::AdrockDBDateTimeEdit2);
                data != nullptr && data->CanFocus())
                data->SetFocus();
            db::Abort();
        }
    }

    // 12. A new or moved order takes the next free row of its day in the calendar.
    if (novo || (editando && mudou(DataSet, "Data Abate"))) {
        // The order leaves itself out of the count, since a stored order moved within its day
        // would otherwise count itself. With two other orders on the new date it gets 2, the third
        // place counting from zero. The comparison is by equality, so it relies on slaughter dates
        // being stored without a time of day.
        db::Query outras(db::Data_Base());
        outras.SQL = {
            QStringLiteral("SELECT /*PRG# 7184*/ COUNT(1) QTDE"),
            QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO"),
            QStringLiteral(" WHERE DATA_ABATE = :DATA_ABATE"),
            QStringLiteral("   AND ID_ORDEM_COMPRA_GADO <> :ID_ORDEM_COMPRA_GADO"),
        };
        outras.ParamByName(QStringLiteral("DATA_ABATE")).SetValue(campo("Data Abate").Value());
        porOrdem(outras);
        outras.Open();
        campo("campo_resource").SetAsInteger(outras.FieldByName(QStringLiteral("QTDE")).AsInteger());
    }

    // 13. The calendar caption.
    auto nome20 = [](const db::Field& codigo) {
        // An order without an assessor has no code here, so the name stays empty and no look-up is
        // made.
        if (codigo.IsNull() || codigo.AsFloat() == 0) return QString();
        return BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ENTIDADE"), {},
                          codigo.Value())
            .toString()
            .left(20);
    };
    // Rebuilds the caption from the values being saved, so the calendar shows them before the list
    // is read again. It is plain text with line breaks, while the browse query produces marked-up
    // text with the monitoring status. Order 1520 with 40 head starts with "O.C: Nº 1520" and ends
    // with "Cabeças: 40".
    campo("NUMERO_DESCRICAO_OC")
        .SetAsString(QStringLiteral("O.C: Nº ") + numeroPadrao(campo("Número Ordem Compra").AsFloat()) + QStringLiteral("\r\n") +
                     QStringLiteral("Pec: ") + nome20(campo("Código Pecuarista")) + QStringLiteral("\r\n") +
                     QStringLiteral("Ass: ") + nome20(campo("Código Assessor")) + QStringLiteral("\r\n") +
                     QStringLiteral("Cabeças: ") + numeroPadrao(campo("CABECA").AsFloat()));

    // 14, 15. What the company requires of every purchase.
    auto compraLigado = [this](const char* chave) {
        // A closed or empty parameter query counts as "off", so the two requirements below apply
        // only when the company has switched them on.
        return Q_Parametro_Compra.Active() && !Q_Parametro_Compra.IsEmpty() &&
               Q_Parametro_Compra.FieldByName(QString::fromUtf8(chave)).AsFloat() == 1;
    };
    if (campo("NUMERO_CAR").IsNull() && compraLigado("VALIDA_CADAST_AMBIENTAL_RURAL"))
        recusaGravacao(QStringLiteral("Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o "
                                      "Cadastro Ambiental."),
                       ui::MsgDlgType::Warning);
    if (campo("Código Funcionário").IsNull() && compraLigado("INFORMAR_COMPRADOR_OC"))
        recusaGravacao(QStringLiteral("Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o "
                                      "Comprador Informado."),
                       ui::MsgDlgType::Warning);

    // 16. The company chosen in the list has its parameters.
    const QVariant empresa = EmpresaSelecionada();
    // For the message texts, in the plant's number format. From here on the company is the one
    // chosen in the list, not necessarily the "Empresa" of the order.
    const QString codigoEmpresa = numeroPadrao(empresa.toDouble());
    // A table name cannot be bound as a parameter, so it is put into the text; the callers below
    // pass literals. The company's number is bound as usual.
    auto temParametro = [&empresa](const char* tabela) {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT 1 FROM %1 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA").arg(QString::fromUtf8(tabela))};
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        q.Open();
        return !q.IsEmpty();
    };
    // Both parameter tables are needed: this one holds the purchase rules, and the next is joined
    // by the browse query with an inner join, so a company missing there would not see its own
    // orders in the list.
    if (!temParametro("ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO"))
        recusaGravacao(QStringLiteral("Não existe parametros de Ordem de Compra de Gado configurado para a empresa ") +
                           codigoEmpresa + QStringLiteral("."),
                       ui::MsgDlgType::Warning);
    if (!temParametro("ORBEX_PEC.PARAMETROS"))
        recusaGravacao(QStringLiteral("Não existe parametros de Compra de Gado configurado para a empresa ") + codigoEmpresa +
                           QStringLiteral("."),
                       ui::MsgDlgType::Warning);

    // 17. Slaughter on behalf of a farmer needs his third-party warehouse.
    if (!validarOCTerceiro())
        recusaGravacao(QStringLiteral("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista ") +
                           campo("Código Pecuarista").AsString() + QStringLiteral(" - ") + campo("Pecuarista").AsString(),
                       ui::MsgDlgType::Warning, DBEdit2);

    // 18, 19. The procedência where traceability or the EU export asks for it.
    auto* procedencia = controleDetalhe(&TF_OrdemCompraDetalhe::DBEdt_Procedencia);
    // Either the order's own flag or the general setting is enough, so with the setting on the
    // rule covers untraced animals as well. The test is on SIGLA, which the row receives from the
    // DESTINO_ABATE join.
    if ((campo("RASTREADO").AsFloat() == 1 || BuscaConfiguracao(QStringLiteral("UTILIZA_RASTREABILIDADE")).toDouble() == 1) &&
        campo("SIGLA").IsNull())
        recusaGravacao(QStringLiteral("Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é "
                                      "obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo "
                                      "animais Rastreados!"),
                       ui::MsgDlgType::Warning, procedencia);
    // Independent of traceability: a company enabled for the EU export must give the destination
    // even when the step before asked for nothing.
    if (campo("HABILITADO_UE").AsFloat() == 1 && campo("ID_DESTINO_ABATE").IsNull())
        recusaGravacao(QStringLiteral("A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União "
                                      "Européia\" marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste caso."),
                       ui::MsgDlgType::Warning, procedencia);

    // 20, 21. Neither the assessor nor the farmer deactivated.
    if (campo("ID_ENTIDADE_ACESSOR").AsFloat() != 0 && EntidadeAtiva(campo("ID_ENTIDADE_ACESSOR").AsFloat()) == 0)
        recusaGravacao(QStringLiteral("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de "
                                      "Entidades! "),
                       ui::MsgDlgType::Error);
    // The test looks at the farmer's code but asks about the entity id, since EntidadeAtiva works
    // on ids. A result of exactly 0 refuses.
    if (campo("Código Pecuarista").AsFloat() != 0 && EntidadeAtiva(campo("ID_ENTIDADE_PROPRIETARIO").AsFloat()) == 0)
        recusaGravacao(QStringLiteral("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
                                      "Entidades! "),
                       ui::MsgDlgType::Error);

    // 22. The procedência's signature check.
    if (!ValidaConferenciaAssinatura(DataSet)) db::Abort();

    // 23. A new order takes the price table in force on its quota date.
    if (Q_Parametro_Compra.Active() && !Q_Parametro_Compra.IsEmpty() &&
        Q_Parametro_Compra.FieldByName(QStringLiteral("VALIDAR_COTA_OC")).AsFloat() == 2) {
        // The quota date is the purchase date when COTA_ABATE_DATA_DIGITACAO is on and the
        // slaughter date otherwise. An order bought on 3 March for slaughter on 20 March is
        // therefore priced by the table valid on the 3rd or on the 20th, depending on the company.
        const QDate filtro = (compraLigado("COTA_ABATE_DATA_DIGITACAO") ? campo("Data") : campo("Data Abate")).AsDateTime().date();
        QPrecoOriginacao.Close();
        QPrecoOriginacao.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
        QPrecoOriginacao.ParamByName(QStringLiteral("data_filtro")).SetAsDateTime(QDateTime(filtro, QTime(0, 0)));
        QPrecoOriginacao.Open();
        // The table is opened for changed orders too, but a new order alone takes its id from it.
        // A later change keeps the price table the order was created with, even if another one is
        // in force by then.
        if (novo) {
            if (QPrecoOriginacao.IsEmpty())
                recusaGravacao(QStringLiteral("Atenção! Não existe tabela de Preço vigente na data ") +
                                   filtro.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(". Por favor verifique!"),
                               ui::MsgDlgType::Error);
            // The first row is enough to identify the table, as the rows of one table differ by
            // species and share this id. The value goes into the row being posted, so the INSERT
            // stores it.
            campo("ID_PRECO_ORIGINACAO").SetValue(QPrecoOriginacao.FieldByName(QStringLiteral("id_preco_originacao")).Value());
        }
    }

    // 24. The receiving farm is another farm than the negotiated one.
    const double receb = campo("ID_PROPRIEDADE_RURAL_RECEB").AsFloat();
    // A new row has no earlier value, so its current farm is used. For a changed order the
    // negotiated farm is the one the row held before the edit.
    const double negociada = novo ? campo("ID_PROPRIEDADE_RURAL").AsFloat()
                                  : valorAnterior(DataSet, QStringLiteral("ID_PROPRIEDADE_RURAL")).toDouble();
    // Zero stands for "no receiving farm" and is left alone, so an order received at its own farm
    // simply leaves the field empty.
    if (receb != 0 && receb == negociada)
        recusaGravacao(QStringLiteral("Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor "
                                      "verifique!"),
                       ui::MsgDlgType::Error);
}

void TF_OrdemCompra::MainTableBeforeDelete(db::DataSet& DataSet) {
    // The array order is the order of deletion: the item and term rows go before MODIFICA_OC
    // itself, as a foreign key from them to it would require. All of this runs before the order's
    // own DELETE, which would otherwise leave modification rows for an order that no longer
    // exists.
    for (const char* tabela : {"ORBEX_PEC.MODIFICA_OC_ITEM", "ORBEX_PEC.MODIFICA_OC_PRAZO", "ORBEX_PEC.MODIFICA_OC"}) {
        db::Query apaga(db::Data_Base());
        apaga.SQL = {QStringLiteral("DELETE /*PRG# 3356*/ FROM %1").arg(QString::fromUtf8(tabela)),
                     QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")};
        apaga.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(DataSet.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
        apaga.ExecSQL();
    }
}

// Looks for the farm among those registered to the owner. It shows the message itself, so a caller
// that gets false has just to stop, as step 7 does with a plain abort.
bool TF_OrdemCompra::ValidaPropriedade(double propriedade, double proprietario) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.PROPRIEDADE_RURAL"),
        QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE"),
        QStringLiteral("   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
    };
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(proprietario);
    q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(propriedade);
    q.Open();
    if (!q.IsEmpty()) return true;
    ui::MessageDlg(QStringLiteral("ATENÇÃO! A proriedade rural informada não pertence a este produtor."), ui::MsgDlgType::Warning,
                   ui::mbOK);
    return false;
}

// Also true when the rule does not apply: a slaughter type other than T, or no farmer yet. So
// false means one thing, a farmer who needs the warehouse and does not have it. It reads MainTable
// directly, which during the save is the row being posted.
bool TF_OrdemCompra::validarOCTerceiro() {
    const db::Field& codigo = MainTable.FieldByName(QStringLiteral("Código Pecuarista"));
    if (MainTable.FieldByName(QStringLiteral("TIPO_ABATE")).AsString() != QLatin1String("T") || codigo.AsFloat() == 0) return true;
    db::Query q(db::Data_Base());
    // The inner join to ENDERECO_ALMOXARIFADO means that a warehouse without an address row does
    // not satisfy the rule.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ 1"),
        QStringLiteral("  FROM ORBEX_MAT.V_ALMOXARIFADO AL"),
        QStringLiteral("  JOIN ORBEX_MAT.ENDERECO_ALMOXARIFADO EM ON EM.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE P ON AL.ID_ENTIDADE_RELACIONADA = P.ID_ENTIDADE"),
        QStringLiteral(" WHERE AL.TERCEIROS = 2"),
        QStringLiteral("   AND P.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(codigo.Value());
    q.Open();
    return !q.IsEmpty();
}

namespace {

// Answers whether a query on one order returns a row. The SQL passed in must contain the
// ID_ORDEM_COMPRA_GADO parameter. Unlike existeOuFalso it lets database errors through, so a
// failed check stops the operation instead of counting as no.
bool ordemTem(const QStringList& sql, const QVariant& ordem) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

// One closed lot is enough to answer yes, even if others of the order are still open. Step 1 of
// the save relies on this to freeze the farmer and the farm.
bool TF_OrdemCompra::VerificaExisteEscalaAbate() {
    return ordemTem({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.LOTE_ABATE"),
                     QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND DATA_FECHAMENTO IS NOT NULL")},
                    MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
}

// Asks for a weighed carcass released for entry in some lot of the order, so lots that exist
// without such a weighing do not count as slaughtered.
bool TF_OrdemCompra::VerificaExisteAbate() {
    return ordemTem({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.CARCACA_PESAGEM C"),
                     QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
                     QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND C.LIBERADO_ENTRADA = 1")},
                    MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
}

bool TF_OrdemCompra::ValidaSeExistenciaAcerto() {
    const QVariant ordem = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    try {
        // The negation makes true mean "no settlement yet", the condition under which step 6 may
        // still change receipts and invoices. A database error also gives false, which closes that
        // path in the same way an existing settlement does.
        return !ordemTem({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.ACERTO"),
                          QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")},
                         ordem);
    } catch (const db::EDatabaseError&) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaRecebimento() {
    const QVariant ordem = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    // The earlier values are the point here: the receipts still carry the farm and the owner from
    // before the edit, and a search by the new ones would miss them. Farm and owner must both
    // match. On a new row these values are null, and SQL equality with null matches nothing, so
    // the answer would be false.
    const QVariant propriedade = valorAnterior(MainTable, QStringLiteral("ID_PROPRIEDADE_RURAL"));
    const QVariant proprietario = valorAnterior(MainTable, QStringLiteral("ID_ENTIDADE_PROPRIETARIO"));
    return existeOuFalso({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.RECEBIMENTO_GADO"),
                          QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                          QStringLiteral("   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
                          QStringLiteral("   AND ID_ENTIDADE_PROPRIETARIO = :ID_ENTIDADE_PROPRIETARIO")},
                         [&](db::Query& q) {
                             q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
                             q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade);
                             q.ParamByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).SetValue(proprietario);
                         });
}

// Needs no earlier values, since any entry invoice of the order is reason enough to ask the user
// about the update.
bool TF_OrdemCompra::ValidaNecessidadeAtualizaNotaFiscal() {
    const QVariant ordem = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    return existeOuFalso({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_MAT.NOTA_ENTRADA"),
                          QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")},
                         [&](db::Query& q) { q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem); });
}

// Returns normally when the payment terms cover the order and aborts otherwise, so the caller
// needs no test. Terms of 60 and 39.5 add up to 99.5: the order is refused and the message shows
// "99,5%". An order with no payment terms adds up to 0 through NVL and is refused as well.
void TF_OrdemCompra::validaFormaPagamento(double ordem_compra) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 7173*/ NVL(SUM(PORCENTAGEM), 0) TOTAL_PERCENTUAL"),
        QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(ordem_compra);
    q.Open();
    const double total = q.FieldByName(QStringLiteral("TOTAL_PERCENTUAL")).AsFloat();
    if (total >= 100) return;
    recusaGravacao(QStringLiteral("Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja "
                                  "igual a 100%! \rPercentual informado na Ordem de Compra: ") +
                       numeroPadrao(total) + QStringLiteral("%!"),
                   ui::MsgDlgType::Error);
}

// True when the order may be reopened. A transport plan blocks it once it has a closing date;
// plans still open do not. The COUNT returns one row in any case, so its value is read without an
// IsEmpty test.
bool TF_OrdemCompra::ValidaPlanejamentos() {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ COUNT(1) QTDE FROM ORBEX_PEC.TRANSPORTE_ANIMAL"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND DATA_ENCERRAMENTO IS NOT NULL"),
    };
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    q.Open();
    if (q.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) return true;
    ui::MessageDlg(QStringLiteral("ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte "
                                  "finalizado para a mesma.\rPara realizar essa operação será necessário desfazer a finalização "
                                  "do(s) planejamento(s) de transporte desta ordem de compra!"),
                   ui::MsgDlgType::Warning, ui::mbOK);
    return false;
}

// Searches for the one combination that conflicts: automatic approval of prices by workflow on,
// VALIDAR_COTA_OC at 2, and the approval of orders off. A row found is therefore the bad case and
// no row the good one. A company missing from either table returns no row and passes.
bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela() {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ 1"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC ON PC.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND PC.APROVACAO_PRECO_ACIMA_WF = 1"),
        QStringLiteral("   AND PC.VALIDAR_COTA_OC = 2"),
        QStringLiteral("   AND P.APROVACAO_ORDEM_COMPRA = 0"),
    };
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    q.Open();
    if (q.IsEmpty()) return true;
    ui::MessageDlg(QStringLiteral("Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É "
                                  "ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra de "
                                  "Matéria-Prima"),
                   ui::MsgDlgType::Warning, ui::mbOK);
    return false;
}

// Guards the choice of a slaughter destination that requires checked signatures. True lets the
// save go on; false comes after the message, and step 22 then aborts.
bool ValidaConferenciaAssinatura(db::DataSet& ordem) {
    const db::Field& destino = ordem.FieldByName(QStringLiteral("ID_DESTINO_ABATE"));
    // The requirement is looked up for the destination now in the row. The row has a column of the
    // same name, but that one came from the join when the list was read and may belong to the
    // destination chosen before.
    const QVariant exige = BuscaCampo(QStringLiteral("ORBEX_PEC.DESTINO_ABATE"), QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"),
                                      QStringLiteral("ID_DESTINO_ABATE"), {}, destino.Value());
    // A missing destination or an empty flag converts to 0, so it requires nothing.
    if (exige.toDouble() != 1) return true;
    // An order that already had this destination is not checked again, so later edits of other
    // fields are not held up by it. The check runs for a new row or when the destination changes.
    if (ordem.State() != db::DataSetState::Insert && !(ordem.State() == db::DataSetState::Edit && mudou(ordem, "ID_DESTINO_ABATE")))
        return true;
    const QVariant numero = ordem.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    db::Query q(db::Data_Base());
    // NVL makes a receipt without a signature record count as 0, the same as refused documents.
    // MAX folds the receipts into one answer, which is 1 as soon as one of them was accepted.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ R.ID_ORDEM_COMPRA_GADO, MAX(NVL(RAS.DOCUMENTACAO_ACEITA, 0)) DOCUMENTACAO_ACEITA"),
        QStringLiteral("  FROM ORBEX_PEC.RECEBIMENTO_GADO R"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.RECEBIMENTO_GADO_ASSINATURA RAS"),
        QStringLiteral("    ON RAS.ID_RECEBIMENTO_GADO_ASSINATURA = R.ID_RECEBIMENTO_GADO_ASSINATURA"),
        QStringLiteral(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" GROUP BY R.ID_ORDEM_COMPRA_GADO"),
    };
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(numero);
    q.Open();
    // An order without receipts gives no group and passes, since there is nothing to have signed
    // yet. That is the usual case for a new order.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("DOCUMENTACAO_ACEITA")).AsInteger() != 0) return true;
    ui::MessageDlg(QStringLiteral("Atenção! Não é permitido informar a Procedência ") + ordem.FieldByName(QStringLiteral("SIGLA")).AsString() +
                       QStringLiteral(" pois a Ordem de Compra ") + numeroPadrao(numero.toDouble()) +
                       QStringLiteral(" possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada."),
                   ui::MsgDlgType::Warning, ui::mbOK);
    return false;
}

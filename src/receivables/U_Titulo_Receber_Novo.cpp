/*
 * Lists receivable titles and passes insert, edit and delete to a separate editor form. A search
 * restores the untouched statement, sets its parameters and remembers one criterion; the
 * BeforeOpen handler then switches the optional SQL sections to match. Changes are cached and
 * written by statements generated from one column list. Before a post the handlers check and
 * complete the row and abort at the first broken rule; after it they link the title to its note or
 * CT-e and may post once more with a moved due date. The functions in the receivables namespace
 * hold decisions that need no form.
 */
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <QLocale>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/PainelPesquisaTitulos.h"
#include "src/frame/EmissaoTitulo.h"
#include "src/frame/PesquisaTitulos.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/EmpenhoTitulo.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

// Set by the constructor and cleared in FormDestroy.
TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace {

// The list statement. Optional criteria are sections between "/*CRITERIO-X(I)*/" and
// "/*CRITERIO-X(F)*/" that AlternaSecoesSQL switches; the field criteria compare with
// the placeholder "==", which the search replaces by the chosen operator. Their bodies
// hold no comment and no cast (a switched-off section is one comment). The parameters
// are echoed as columns so that every one stays in the text whatever sections are off.
QStringList tituloReceberSql() {
    // Both companies, empenho and species are inner joins, so a title lacking one of them isn't
    // listed; the other tables are left joins. MAX reduces the configuration to one row, so its
    // join on 1 = 1 can't multiply titles. RT takes just the note with the lowest
    // SEQUENCIAL_NOTA_SAIDA: a title with several notes stays one row, and the note, invoice and
    // sales order criteria see that note alone. CHAVE repeats the key under the name that the
    // write statements use.
    return {
        QStringLiteral("SELECT /*PRG #4049*/ T.*, T.SEQUENCIAL_TITULO_RECEBER CHAVE,"),
        QStringLiteral("       CLE.RAZAO_SOCIAL EMITENTE, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       SUBSTR(NVL(CL.RAZAO_SOCIAL, EP.DESCRICAO), 1, 40) DESCRICAO_TITULO,"),
        QStringLiteral("       SUBSTR(NVL(CL.RAZAO_SOCIAL, EP.DESCRICAO), 1, 40) FAVORECIDO,"),
        QStringLiteral("       EN.NOME_FANTASIA NOME_FANTASIA_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CL.ID_ENTIDADE,"),
        QStringLiteral("       CL.CGC CLIENTE_CNPJ, CID.DESCRICAO CIDADE_CLIENTE,"),
        QStringLiteral("       R.NOME RAZAO_SOCIAL_REPRESENTANTE, EP.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,"),
        QStringLiteral("       EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,"),
        QStringLiteral("       EC.TIPO TIPO_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"),
        QStringLiteral("       I.DESCRICAO DESCRICAO_INDICE, I.MASCARA, I.CIFRA,"),
        QStringLiteral("       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 'FM9990D00000') COTACAO_DIA,"),
        QStringLiteral("       TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') || ' - '"),
        QStringLiteral("         || TO_CHAR(ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO), 'FM9990D00000') COTACAO_EMISSAO,"),
        QStringLiteral("       CASE WHEN NVL(T.VALOR_LUCRO_PERDA, 0) <> 0 AND T.CODIGO_INDICE_LUCRO_PERDA <> T.CODIGO_INDICE"),
        QStringLiteral("            THEN ORBEX_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, NVL(T.DATA_BAIXA, :HOJE))"),
        QStringLiteral("            WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"),
        QStringLiteral("            THEN T.VALOR * CASE WHEN T.ORIGEM = 'F'"),
        QStringLiteral("                                THEN NVL(T.VALOR_CAMBIO_FATURAMENTO, ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO))"),
        QStringLiteral("                                ELSE ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO) END"),
        QStringLiteral("            ELSE T.VALOR END VALOR_CONVERTIDO,"),
        QStringLiteral("       CASE WHEN NVL(T.VALOR_LUCRO_PERDA, 0) <> 0 AND T.CODIGO_INDICE_LUCRO_PERDA <> T.CODIGO_INDICE"),
        QStringLiteral("            THEN ORBEX_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, NVL(T.DATA_BAIXA, :HOJE))"),
        QStringLiteral("            ELSE T.VALOR END VALOR_TOTAL_CONVERTIDO,"),
        QStringLiteral("       CASE WHEN T.ORIGEM = 'F'"),
        QStringLiteral("            THEN NVL(T.VALOR_CAMBIO_FATURAMENTO, ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO))"),
        QStringLiteral("            ELSE ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO) END VALOR_CAMBIO,"),
        QStringLiteral("       CASE WHEN ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) = 0"),
        QStringLiteral("            THEN ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE - INTERVAL '1 day')"),
        QStringLiteral("            ELSE ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END COTACAO_HOJE,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_CANCELADO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE NOT IN (CFG.MOEDA_NACIONAL, NVL(CFG.MOEDA_ESTRANGEIRA1, -1), NVL(CFG.MOEDA_ESTRANGEIRA2, -1))"),
        QStringLiteral("            THEN (T.VALOR - ROUND(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2))"),
        QStringLiteral("                 * ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) END VALOR_ATUALIZADO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE NOT IN (CFG.MOEDA_NACIONAL, NVL(CFG.MOEDA_ESTRANGEIRA1, -1), NVL(CFG.MOEDA_ESTRANGEIRA2, -1))"),
        QStringLiteral("            THEN T.VALOR - ROUND(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE)"),
        QStringLiteral("                 / ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, NVL(T.DATA_EMISSAO, :HOJE)) END VALOR_ATUALIZADO_DOLAR,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE NOT IN (CFG.MOEDA_NACIONAL, NVL(CFG.MOEDA_ESTRANGEIRA1, -1), NVL(CFG.MOEDA_ESTRANGEIRA2, -1))"),
        QStringLiteral("            THEN (T.VALOR - ROUND(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2))"),
        QStringLiteral("                 * ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) END VALOR_ABERTO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE NOT IN (CFG.MOEDA_NACIONAL, NVL(CFG.MOEDA_ESTRANGEIRA1, -1), NVL(CFG.MOEDA_ESTRANGEIRA2, -1))"),
        QStringLiteral("            THEN T.VALOR - ROUND(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE)"),
        QStringLiteral("                 / ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, NVL(T.DATA_EMISSAO, :HOJE)) END VALOR_ABERTO_DOLAR,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, LOCALTIMESTAMP(0), T.CODIGO_INDICE) VALOR_RECEBIDO_GRID,"),
        QStringLiteral("       CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, CCR.NUMERO_CONTA NUMERO_CONTA_CORRES, CCR.NOME NOME_CONTA_CORRES,"),
        QStringLiteral("       B.NOME NOME_BANCO, BC.NOME NOME_BANCO_CORRESPONDENTE,"),
        QStringLiteral("       NS.NOTA_SAIDA, NS.ESPECIE ESPECIE_NOTA, NS.SERIE SERIE_NOTA, RT.NUMERO_INVOICE, RT.NUMERO_ORDEM_VENDA,"),
        QStringLiteral("       EM.CGC EMPRESA_CNPJ, EM.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, EM.ENDERECO EMPRESA_ENDERECO, EM.CEP EMPRESA_CEP,"),
        QStringLiteral("       EM.UF EMPRESA_UF, EM.CIDADE EMPRESA_CIDADE, IN_.CIFRA CIFRA_MOEDA_NACIONAL,"),
        QStringLiteral("       CASE T.SITUACAO_APROVACAO WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação'"),
        QStringLiteral("                                 WHEN 'R' THEN 'Reprovado' ELSE 'Aprovado' END DESCRICAO_SITUACAO_APROVACAO,"),
        QStringLiteral("       NVL(T.SITUACAO_APROVACAO, 'A') SITUACAO_APROVA,"),
        QStringLiteral("       CASE WHEN T.SITUACAO_APROVACAO = 'P' THEN NULL WHEN T.SITUACAO_APROVACAO IS NULL THEN T.DATA_CRIACAO"),
        QStringLiteral("            ELSE T.DATA_APROVACAO END DATA_APROVA,"),
        QStringLiteral("       CASE WHEN T.SITUACAO_APROVACAO = 'P' THEN NULL WHEN T.SITUACAO_APROVACAO IS NULL THEN T.USUARIO_CRIACAO"),
        QStringLiteral("            ELSE T.USUARIO_APROVACAO END USUARIO_APROVA,"),
        QStringLiteral("       NVL(T.RETORNADO_CARTEIRA_COBRANCA, 0) RETORNADO_CARTEIRA_COBRANC,"),
        QStringLiteral("       :ABERTO P_ABERTO, :LIQUIDADO P_LIQUIDADO, :VENCIDO P_VENCIDO, :EMPRESA P_EMPRESA, :CHAVE P_CHAVE,"),
        QStringLiteral("       :USUARIO P_USUARIO, :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE,"),
        QStringLiteral("       :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO, :FAVORECIDO P_FAVORECIDO, :NOME_FANTAZIA P_NOME_FANTAZIA,"),
        QStringLiteral("       :nota_saida P_NOTA_SAIDA, :DATA_EMISSAO P_DATA_EMISSAO, :DATA_VENCIMENTO P_DATA_VENCIMENTO,"),
        QStringLiteral("       :DATA_VENCIMENTO_ORIGINAL P_DATA_VENCIMENTO_ORIGINAL, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR,"),
        QStringLiteral("       :AGENTE P_AGENTE, :EMPENHO P_EMPENHO, :BORDERO P_BORDERO, :CODIGO_CLIENTE P_CODIGO_CLIENTE,"),
        QStringLiteral("       :NUMERO_INVOICE P_NUMERO_INVOICE, :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  JOIN ORBEX_GER.EMPENHO EP ON EP.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1,"),
        QStringLiteral("                    MAX(MOEDA_ESTRANGEIRA2) MOEDA_ESTRANGEIRA2 FROM ORBEX.CONFIG_ORBEX) CFG ON 1 = 1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE IN_ ON IN_.CODIGO_INDICE = CFG.MOEDA_NACIONAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = CL.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CLE ON CLE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BORDERO BO ON BO.SEQUENCIAL_BORDERO = T.SEQUENCIAL_BORDERO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP ON CP.CEP = CL.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT V.SEQUENCIAL_NOTA_SAIDA, V.NUMERO_INVOICE, V.NUMERO_ORDEM_VENDA"),
        QStringLiteral("                      FROM ORBEX_FIN.V_RELACIONAMENTO_TITULO_NOTA V"),
        QStringLiteral("                     WHERE V.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                     ORDER BY V.SEQUENCIAL_NOTA_SAIDA LIMIT 1) RT ON 1 = 1"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" WHERE T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS P)"),
        QStringLiteral("   /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO == :NUMERO_TITULO /*CRITERIO-00(F)*/"),
        QStringLiteral("   /*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_RECEBER == :CHAVE /*CRITERIO-01(F)*/"),
        QStringLiteral("   /*CRITERIO-02(I)*/ AND ET.CODIGO_ESPECIE == :CODIGO_ESPECIE /*CRITERIO-02(F)*/"),
        QStringLiteral("   /*CRITERIO-03(I)*/ AND T.NUMERO_TITULO_BANCO == :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/"),
        QStringLiteral("   /*CRITERIO-04(I)*/ AND CL.RAZAO_SOCIAL == :FAVORECIDO /*CRITERIO-04(F)*/"),
        QStringLiteral("   /*CRITERIO-05(I)*/ AND EN.NOME_FANTASIA == :NOME_FANTAZIA /*CRITERIO-05(F)*/"),
        QStringLiteral("   /*CRITERIO-06(I)*/ AND NS.NOTA_SAIDA == :nota_saida /*CRITERIO-06(F)*/"),
        QStringLiteral("   /*CRITERIO-07(I)*/ AND T.DATA_EMISSAO == :DATA_EMISSAO /*CRITERIO-07(F)*/"),
        QStringLiteral("   /*CRITERIO-08(I)*/ AND T.DATA_VENCIMENTO == :DATA_VENCIMENTO /*CRITERIO-08(F)*/"),
        QStringLiteral("   /*CRITERIO-09(I)*/ AND T.DATA_VENCIMENTO_ORIGINAL == :DATA_VENCIMENTO_ORIGINAL /*CRITERIO-09(F)*/"),
        QStringLiteral("   /*CRITERIO-10(I)*/ AND T.DATA_BAIXA == :DATA_BAIXA /*CRITERIO-10(F)*/"),
        QStringLiteral("   /*CRITERIO-11(I)*/ AND T.VALOR == :VALOR /*CRITERIO-11(F)*/"),
        QStringLiteral("   /*CRITERIO-12(I)*/ AND R.NOME == :AGENTE /*CRITERIO-12(F)*/"),
        QStringLiteral("   /*CRITERIO-13(I)*/ AND EP.DESCRICAO == :EMPENHO /*CRITERIO-13(F)*/"),
        QStringLiteral("   /*CRITERIO-14(I)*/ AND BO.SEQUENCIAL_BORDERO == :BORDERO /*CRITERIO-14(F)*/"),
        QStringLiteral("   /*CRITERIO-15(I)*/ AND TO_CHAR(T.CODIGO_CLIENTE) == :CODIGO_CLIENTE /*CRITERIO-15(F)*/"),
        QStringLiteral("   /*CRITERIO-16(I)*/ AND RT.NUMERO_INVOICE == :NUMERO_INVOICE /*CRITERIO-16(F)*/"),
        QStringLiteral("   /*CRITERIO-17(I)*/ AND RT.NUMERO_ORDEM_VENDA == :NUMERO_ORDEM_VENDA /*CRITERIO-17(F)*/"),
        QStringLiteral("   /*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/"),
        QStringLiteral("   /*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/"),
        QStringLiteral("   /*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/"),
        QStringLiteral("   /*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') /*CRITERIO-D(F)*/"),
        QStringLiteral("   /*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/"),
        QStringLiteral("   /*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/"),
        QStringLiteral("   /*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA IS NOT NULL) /*CRITERIO-F(F)*/"),
        QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"),
    };
}

// The columns the update object writes, in its order. An update leaves the last five
// alone (they are set once, on insert).
const QStringList& colunasTitulo() {
    // Joined and calculated columns of the list are absent here, so a value set in them, such as
    // CODIGO_ESPECIE, lives only in the dataset row. The insert-only columns must stay at the end,
    // because the UPDATE is cut off by position.
    static const QStringList colunas{
        QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("NUMERO_TITULO"),
        QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CODIGO_CLIENTE_EMITENTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
        QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("CODIGO_INDICE"),
        QStringLiteral("CODIGO_BANCO"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("BANCO_CORRESPONDENTE"),
        QStringLiteral("SEQ_CONTA_CORRESPONDENTE"), QStringLiteral("SEQUENCIAL_BORDERO"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("SEQUENCIAL_COBRANCA"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("SEQUENCIAL_AD"),
        QStringLiteral("NUMERO_COBRANCA"), QStringLiteral("NUMERO_RECNO_DATAFLEX"), QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR"),
        QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("DATA_VENCIMENTO"),
        QStringLiteral("VALOR"), QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"),
        QStringLiteral("DESCONTO"), QStringLiteral("DATA_DESCONTO"), QStringLiteral("DESPESAS"), QStringLiteral("COMISSAO"),
        QStringLiteral("DATA_COMISSAO"), QStringLiteral("TERMO_RESPONSABILIDADE"), QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"),
        QStringLiteral("VALOR_LUCRO_PERDA"), QStringLiteral("DATA_LUCRO_PERDA"), QStringLiteral("DATA_FECHAMENTO_CAMBIO"),
        QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("ORIGEM"), QStringLiteral("USUARIO_BAIXA"),
        QStringLiteral("CODIGO_REPRESENTANTE_BAIXA"), QStringLiteral("USUARIO_REABERTURA"), QStringLiteral("DATA_REABERTURA"),
        QStringLiteral("JUSTIFICATIVA"), QStringLiteral("OBSERVACAO"), QStringLiteral("NOSSO_NUMERO_BCOCORRESPONDENTE"),
        // insert only
        QStringLiteral("DATA_BAIXA"), QStringLiteral("ABATIMENTO"), QStringLiteral("ID_CONTRATO"),
        QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("MANUAL"),
    };
    return colunas;
}
// Must equal the number of columns under "insert only" above. With 55 columns in all, the UPDATE
// covers the first 50.
constexpr int kColunasSoInsercao = 5;

// Gives the SQL expression that writes one column, used for the INSERT and the UPDATE alike.
// VALOR, for example, becomes NVL(CAST(:VALOR AS NUMERIC), 0), while a column without a rule
// becomes just its parameter.
QString valorColuna(const QString& coluna) {
    // Amounts and counters stored as 0 when the field is null, so that sums and comparisons in SQL
    // don't meet a null.
    static const QStringList zeros{
        QStringLiteral("VALOR"),          QStringLiteral("MULTA"),         QStringLiteral("MORA_DIARIA"),
        QStringLiteral("DESCONTO"),       QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("COMISSAO"),
        QStringLiteral("TERMO_RESPONSABILIDADE"), QStringLiteral("ABATIMENTO"), QStringLiteral("DESPESAS"),
        QStringLiteral("NUMERO_COBRANCA"), QStringLiteral("VALOR_LUCRO_PERDA"), QStringLiteral("VALOR_FECHAMENTO_CAMBIO"),
    };
    // Dates stored without a time of day. The list compares due dates with today's midnight, so a
    // leftover time would blur equality with a day.
    static const QStringList dias{
        QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("DATA_VENCIMENTO"),
        QStringLiteral("DATA_DESCONTO"), QStringLiteral("DATA_LUCRO_PERDA"),
    };
    const QString p = QLatin1Char(':') + coluna;
    // The cast gives a null parameter a definite type, which NVL needs beside the number 0.
    if (zeros.contains(coluna)) return QStringLiteral("NVL(CAST(%1 AS NUMERIC), 0)").arg(p);
    if (dias.contains(coluna)) return QStringLiteral("TRUNC(CAST(%1 AS TIMESTAMP))").arg(p);
    // The flag is derived from the origin and not read from the MANUAL field: origin 'D' gives 1,
    // any other 0. Q_Titulo_ReceberBeforePost applies the same rule to the row on screen.
    if (coluna == QLatin1String("MANUAL")) return QStringLiteral("CASE WHEN CAST(:ORIGEM AS VARCHAR) = 'D' THEN 1 ELSE 0 END");
    // An agent code of 0 means no agent and is stored as null.
    if (coluna == QLatin1String("CODIGO_REPRESENTANTE")) return QStringLiteral("NULLIF(CAST(%1 AS NUMERIC), 0)").arg(p);
    return p;
}

// The parameter for today, bound in the BeforeOpen handler to the server's date at midnight.
const QString kHoje = QStringLiteral("HOJE");

// Parameter and kind of each field of the chooser, in its order.
struct CampoBusca {
    // Caption in the chooser, held as UTF-8 because some entries have accents.
    const char* item;
    // Must be a parameter name of the list statement, spelled as it is there.
    const char* parametro;
    char tipo;  // 'T' text, 'N' number, 'Z' number where a text that is none counts as 0, 'D' date
};
// The position of an entry is also the number of its SQL section: entry 8, Data Vencimento,
// belongs to CRITERIO-08. Inserting or moving an entry therefore means renumbering the sections in
// tituloReceberSql.
constexpr CampoBusca kCampos[] = {
    {"Numero Titulo", "NUMERO_TITULO", 'T'},
    {"Chave", "CHAVE", 'N'},
    {"Codigo Especie", "CODIGO_ESPECIE", 'T'},
    {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", 'T'},
    {"Favorecido", "FAVORECIDO", 'T'},
    {"Nome Fantasia Cliente", "NOME_FANTAZIA", 'T'},
    {"Nota Saida", "nota_saida", 'N'},
    {"Data Emissao", "DATA_EMISSAO", 'D'},
    {"Data Vencimento", "DATA_VENCIMENTO", 'D'},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", 'D'},
    {"Data Baixa", "DATA_BAIXA", 'D'},
    {"Valor", "VALOR", 'N'},
    {"Agente", "AGENTE", 'T'},
    {"Conta Contabil - Empenho", "EMPENHO", 'T'},
    {"Borderô", "BORDERO", 'Z'},
    {"Código Cliente", "CODIGO_CLIENTE", 'T'},
    {"Invoice", "NUMERO_INVOICE", 'T'},
    {"Ordem Venda", "NUMERO_ORDEM_VENDA", 'Z'},
};
// Taken from the table itself, so the range checks and the section list grow with it.
constexpr int kNumeroCampos = static_cast<int>(sizeof kCampos / sizeof kCampos[0]);

// Turns a status box into the S or N that the ABERTO, LIQUIDADO and VENCIDO parameters carry.
QString snCaixa(const ui::TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace

namespace receivables {

// The chooser's captions in table order, so the index of the selected item can be used directly as
// an index into kCampos.
const QStringList& CamposPesquisaReceber() {
    // Built once on first use; the returned reference stays valid for the rest of the program.
    static const QStringList campos = [] {
        QStringList l;
        for (const CampoBusca& c : kCampos) l << QString::fromUtf8(c.item);
        return l;
    }();
    return campos;
}

// True for numbers and dates, which are compared by value, and false for text. An index outside
// the table, such as -1 for no selection, counts as text.
bool CampoReceberComparado(int campo) { return campo >= 0 && campo < kNumeroCampos && kCampos[campo].tipo != 'T'; }

// Translates an operator caption into SQL for the kind of field chosen. An index outside the table
// gives an empty string, which B_PesquisaClick treats as an invalid operator.
QString OperadorReceber(int campo, const QString& item) {
    if (campo < 0 || campo >= kNumeroCampos) return {};
    return titulos::OperadorSqlPesquisa(CampoReceberComparado(campo), item);
}

// Converts the typed text to the type that the field's parameter expects. The index isn't checked
// here, so the caller must have ruled out a bad one; B_PesquisaClick does so by asking
// OperadorReceber first.
QVariant ValorCampoReceber(int campo, const QString& valor) {
    const CampoBusca& c = kCampos[campo];
    if (c.tipo == 'T') return valor;
    if (c.tipo == 'D') {
        // The date must be complete, in the order day, month, four-digit year. One that doesn't
        // exist, such as 31 February, is refused with a conversion error.
        const QDate data = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid()) throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(valor));
        return data;
    }
    bool ok = false;
    // Reads the number in Brazilian notation: "1.234,56" becomes 1234.56.
    const double numero = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(valor.trimmed(), &ok);
    if (ok) return numero;
    // For borderô and sales order a text that isn't a number searches for 0; for the other numeric
    // fields it is an error.
    if (c.tipo == 'Z') return 0.0;
    throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(valor));
}

// Names every optional section of the list statement. The BeforeOpen handler switches this whole
// list off first, so a section missing here would stay as the previous opening left it.
const QStringList& SecoesTituloReceber() {
    static const QStringList secoes = [] {
        QStringList l;
        // Pads the number to two digits to match the SQL marks: index 7 gives CRITERIO-07.
        for (int i = 0; i < kNumeroCampos; ++i) l << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
        // The lettered sections: A, B, C, D and F filter by settlement and due date, U by the user
        // who created the title and E by company.
        for (const char* s : {"A", "B", "C", "D", "F", "U", "E"}) l << QStringLiteral("CRITERIO-") + QLatin1String(s);
        return l;
    }();
    return secoes;
}

// Chooses the text colour of a row. The tests go by priority: a selected row in the focused grid
// is white, a settled title is black, and only then does the due date decide.
ui::TColor CorLinhaTitulo(bool selecionadoComFoco, bool baixado, const QDate& vencimento, const QDate& hoje) {
    if (selecionadoComFoco) return ui::clWhite;
    if (baixado) return ui::clBlack;
    // A title due today isn't overdue yet and stays blue, as does one without a valid date; from
    // the next day on it is red.
    return vencimento.isValid() && vencimento < hoje ? ui::clRed : ui::clBlue;
}

// Keeps at least one status box ticked. The result is the box to tick, 0 for open and 1 for
// settled, or -1 if one is still ticked.
int CaixaStatusAMarcar(int clicada, bool aberto, bool liquidado, bool vencido) {
    if (aberto || liquidado || vencido) return -1;
    // Emptying the last box moves the tick elsewhere: unticking open ticks settled, and unticking
    // settled or overdue ticks open.
    return clicada == 0 ? 1 : 0;
}

}  // namespace receivables

// Sets up the queries, generates the write statements and connects the events. The editor doesn't
// exist yet at this point; FormCreate makes it.
TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QWidget* owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_Titulo_Receber_Novo")),
      Q_Titulo_Receber(db::Data_Base()),
      Upd_Titulo_Receber(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_RelatorioTituloReceber(db::Data_Base()) {
    F_Titulo_Receber_Novo = this;
    SetCaption(QStringLiteral("Títulos a Receber"));

    Q_Titulo_Receber.Name = QStringLiteral("Q_Titulo_Receber");
    Q_Titulo_Receber.SQL = tituloReceberSql();
    // With cached updates a posted row waits in memory until ApplyUpdates sends it through the
    // statements of Upd_Titulo_Receber.
    Q_Titulo_Receber.CachedUpdates = true;
    Q_Titulo_Receber.UpdateObject = &Upd_Titulo_Receber;
    // All three statuses start switched on; B_PesquisaClick replaces these values with the state
    // of the boxes.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_Titulo_Receber.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    // 0 means no search by key, and the BeforeOpen handler tests for exactly that.
    Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(43);
    Q_Titulo_Receber.ParamByName(QStringLiteral("USUARIO")).SetAsString(QString());
    // Every criterion parameter gets a neutral value of its own type. The parameters also appear
    // as columns of the SELECT, so they are sent even while their sections are off.
    for (const CampoBusca& c : kCampos) {
        db::Param& p = Q_Titulo_Receber.ParamByName(QString::fromLatin1(c.parametro));
        // CHAVE has already been set as an integer above and must keep that type.
        if (QLatin1String(c.parametro) == QLatin1String("CHAVE")) continue;
        if (c.tipo == 'D')
            p.SetAsDate(QDate());
        else if (c.tipo == 'T')
            p.SetAsString(QString());
        else
            p.SetAsFloat(0);
    }

    // The three lists grow together from one column list, so names and values of the INSERT can't
    // get out of step. The key comes first and is taken from CHAVE.
    QStringList insercao{QStringLiteral("INSERT INTO /*PRG #4049*/ ORBEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,")};
    QStringList valores{QStringLiteral("VALUES (:CHAVE,")};
    QStringList alteracao{QStringLiteral("UPDATE /*PRG #4049*/ ORBEX_FIN.TITULO_RECEBER SET")};
    const QStringList& colunas = colunasTitulo();
    // Index of the last column that the UPDATE writes: 55 - 5 - 1 = 49.
    const int ultimaAlteracao = static_cast<int>(colunas.size()) - kColunasSoInsercao - 1;
    for (int i = 0; i < colunas.size(); ++i) {
        // No comma after the last column, since the closing parenthesis follows.
        const QString fim = i + 1 < colunas.size() ? QStringLiteral(",") : QString();
        insercao << QStringLiteral("  ") + colunas[i] + fim;
        valores << QStringLiteral("  ") + valorColuna(colunas[i]) + fim;
        // The UPDATE ends earlier than the INSERT, so it needs its own test for the last comma:
        // columns 0 to 48 get one, column 49 doesn't.
        if (i <= ultimaAlteracao)
            alteracao << QStringLiteral("  %1 = %2").arg(colunas[i], valorColuna(colunas[i])) +
                             (i < ultimaAlteracao ? QStringLiteral(",") : QString());
    }
    insercao << QStringLiteral(")");
    valores << QStringLiteral(")");
    // OLD_CHAVE carries the key as it was when the row was read, so the statement finds the stored
    // row.
    alteracao << QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE");
    Upd_Titulo_Receber.InsertSQL = insercao + valores;
    Upd_Titulo_Receber.ModifySQL = alteracao;
    Upd_Titulo_Receber.DeleteSQL = {
        QStringLiteral("DELETE /*PRG #4049*/ FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE")};

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // Permitted companies plus an entry with code 0 for all. The "C" collation sorts by byte
    // value, where '(' comes before '<', so "<Todas>" follows the companies.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG #4049*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM ("),
        QStringLiteral("  SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("    FROM ORBEX_FIS.EMPRESA WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        QStringLiteral("  UNION ALL SELECT 0, '<Todas>' FROM DUAL) X"),
        QStringLiteral(" ORDER BY RAZAO_SOCIAL COLLATE \"C\""),
    };

    // These handlers carry the form's rules, so they also run when code rather than a button
    // opens, inserts into or posts the query, as the second pass in Q_Titulo_ReceberAfterPost
    // does.
    Q_Titulo_Receber.BeforeOpen = [this](db::DataSet& d) { Q_Titulo_ReceberBeforeOpen(d); };
    Q_Titulo_Receber.AfterOpen = [this](db::DataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
    Q_Titulo_Receber.AfterInsert = [this](db::DataSet& d) { Q_Titulo_ReceberAfterInsert(d); };
    Q_Titulo_Receber.BeforePost = [this](db::DataSet& d) { Q_Titulo_ReceberBeforePost(d); };
    Q_Titulo_Receber.AfterPost = [this](db::DataSet& d) { Q_Titulo_ReceberAfterPost(d); };
    Q_Titulo_Receber.AfterEdit = [this](db::DataSet& d) { Q_Titulo_ReceberAfterEdit(d); };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    CriaTela();
}

// Builds the search bar, the grid and the extra toolbar buttons, then connects their events.
void TF_Titulo_Receber_Novo::CriaTela() {
    SetClientSize(1000, 560);
    const forms::PainelPesquisaTitulos barra = forms::CriaPainelPesquisaTitulos(
        this, &DS_Empresa, QStringLiteral("DBLookupComboBox1"), receivables::CamposPesquisaReceber(),
        {QStringLiteral("Empresa"), QStringLiteral("Campo"), QStringLiteral("Operador"), QStringLiteral("Conteúdo"),
         QStringLiteral("&Maiúsculas"), QStringLiteral("Minúsc&ulas"), QStringLiteral("I&dêntico")});
    // The panel and its controls come from a shared builder; the members below are only shortcuts
    // to them.
    PanelPesquisa = barra.painel;
    DBLookupComboBox1 = barra.empresa;
    ComboBox1 = barra.campo;
    ComboBox2 = barra.operador;
    Word_Search = barra.texto;
    B_Pesquisa = barra.pesquisa;
    RadioMaiuscula = barra.maiusculas;
    RadioMinuscula = barra.minusculas;
    RadioIdentico = barra.identico;
    CheckBox1 = barra.abertos;
    CheckBox2 = barra.liquidados;
    CheckBox3 = barra.vencidos;

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    // The grid is for looking only. Changes go through the editor, which a double click opens.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_Titulo_Receber);
    // The order matters to code elsewhere: columns 15 and 18 are addressed by number, counted from
    // 0.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"CODIGO_EMPRESA", "Empresa", 50},        {"CHAVE", "Chave", 60},
        {"CODIGO_ESPECIE", "Esp.", 40},           {"NUMERO_TITULO", "Número", 90},
        {"CODIGO_CLIENTE", "Cliente", 60},        {"DESCRICAO_TITULO", "Favorecido", 200},
        {"CIDADE_CLIENTE", "Cidade", 110},        {"DATA_VENCIMENTO", "Vencimento", 75},
        {"CIFRA", "Moeda", 40},                   {"VALOR", "Valor", 85},
        {"VALOR_CANCELADO", "Valor Cancelado", 95}, {"VALOR_RECEBIDO_GRID", "Valor Recebido", 90},
        {"VALOR_ATUALIZADO", "Valor Atualizado", 95}, {"DATA_EMISSAO", "Emissão", 75},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 60},  {"CODIGO_EMPENHO", "Empenho", 70},
        {"DATA_BAIXA", "Liquidação", 75},         {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 120},
        {"SEQUENCIAL_BORDERO", "Borderô", 60},
    };
    // Field names are plain ASCII, but captions have accents and must be decoded as UTF-8.
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    // Column 18 is the borderô, the last of the table above.
    DBGrid1->Columns(18)->SetAlignment(ui::taRightJustify);
    Grid = DBGrid1;
    forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton1"), 6);
    // Reopening belongs to the list operations; it stays hidden and disabled here.
    b_reabertura = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_reabertura"), QStringLiteral("&Reabertura"),
                                         QStringLiteral("Reabertura do título"), forms::Glifo::Altera, 6);
    b_reabertura->SetVisible(false);
    b_reabertura->SetEnabled(false);
    b_exportar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_exportar"), QStringLiteral("E&xportar"),
                                       QStringLiteral("Exportar dados"), forms::Glifo::Imprime, 6);

    B_Pesquisa->OnClick = [this](ui::TObject* s) { B_PesquisaClick(s); };
    b_reabertura->OnClick = [this](ui::TObject* s) { b_reaberturaClick(s); };
    b_exportar->OnClick = [this](ui::TObject* s) { b_exportarClick(s); };
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject* s) { DBLookupComboBox1Click(s); };
    ComboBox1->OnChange = [this](ui::TObject* s) { ComboBox1Change(s); };
    // The three boxes share one handler, which tells them apart by its Sender.
    for (ui::TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) c->OnClick = [this](ui::TObject* s) { CliqueCheck(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
    // F9 clicks the search button, so keyboard and mouse take the same path.
    OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F9) B_Pesquisa->Click();
    };
}

// Runs once the form is built: it resets the state that other screens may set, creates the editor
// and joins it to the list query.
void TF_Titulo_Receber_Novo::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    cte = false;
    id_cte = 0;
    telaAdiantamentoFornecedor = 0;
    id_adiantamento_fornecedor = 0;
    ConsultaParametrosCobranca = false;
    F_Titulo_Receber_Novo_Detalhe = ui::Create<TF_Titulo_Receber_Novo_Detalhe>(this);
    // The base class works on MainTable, so its buttons and navigation act on this query.
    MainTable = &Q_Titulo_Receber;
    F_Titulo_Receber_Novo_Detalhe->DS_Titulo_Receber.SetDataSet(&Q_Titulo_Receber);
    // Keeps the statement as it was before a search. Opening replaces the "==" placeholders in the
    // query's text, so each new search has to start from this copy.
    sql_anterior = Q_Titulo_Receber.SQLText();
    Q_Empresa.Open();
    // 0 is the key of "<Todas>", so the list begins with all permitted companies.
    DBLookupComboBox1->SetKeyValue(0);
}

// Fills the operator list and runs a first search before the base class shows the form, so the
// list is already open by then.
void TF_Titulo_Receber_Novo::FormShow(ui::TObject* Sender) {
    // The handler is called explicitly below because the operators depend on the field chosen
    // here.
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    B_PesquisaClick(B_Pesquisa);
    TF_EntryGrid2::FormShow(Sender);
    consulta = false;
    CALCULO_FATURAMENTO = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    // Column 15 shows CODIGO_EMPENHO, which is captioned as an accounting account if the chart of
    // accounts is unified.
    DBGrid1->Columns(15)->SetTitleCaption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
}

// Releases the editor together with the list and sets its global pointer to null, because handlers
// in this code test that pointer before using it.
void TF_Titulo_Receber_Novo::FormDestroy(ui::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Titulo_Receber_Novo_Detalhe != nullptr) {
        F_Titulo_Receber_Novo_Detalhe->Free();
        F_Titulo_Receber_Novo_Detalhe = nullptr;
    }
    if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
}

// Instalments can be made for a new title but not while changing one, so the button is switched on
// here and off in B_AlteraClick.
void TF_Titulo_Receber_Novo::B_NovoClick(ui::TObject*) {
    F_Titulo_Receber_Novo_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Receber_Novo_Detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(ui::TObject*) {
    F_Titulo_Receber_Novo_Detalhe->b_parcela->SetEnabled(false);
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

// Deleting also goes through the editor, which receives the list query and works on its current
// row.
void TF_Titulo_Receber_Novo::B_ExcluiClick(ui::TObject*) { F_Titulo_Receber_Novo_Detalhe->ExcluiRegistro(Q_Titulo_Receber); }

// Clicks the button instead of calling the method, so a disabled button is respected.
void TF_Titulo_Receber_Novo::DBGrid1DblClick(ui::TObject*) { B_Altera->Click(); }

// Refills the operators for the chosen field and selects the first, because an operator kept from
// the previous field might not fit the new one.
void TF_Titulo_Receber_Novo::ComboBox1Change(ui::TObject*) {
    const QStringList& todos = titulos::OperadoresPesquisa();
    // Number and date fields leave out the first three operators, which are offered for text
    // fields only.
    ComboBox2->SetItems(receivables::CampoReceberComparado(ComboBox1->ItemIndex()) ? todos.mid(3) : todos);
    ComboBox2->SetItemIndex(0);
}

// Called after a box has changed, so the states read here already include the click.
void TF_Titulo_Receber_Novo::CliqueCheck(ui::TObject* Sender) {
    const int clicada = Sender == CheckBox1 ? 0 : Sender == CheckBox2 ? 1 : 2;
    const int marcar = receivables::CaixaStatusAMarcar(clicada, CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked());
    if (marcar == 0) CheckBox1->SetChecked(true);
    if (marcar == 1) CheckBox2->SetChecked(true);
}

// Reopens the list for another company. The last criterion and its operator are kept in members
// and stay in force; changes made to the search text or boxes since then wait for the search
// button.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(ui::TObject*) {
    const QVariant empresa = DBLookupComboBox1->KeyValue();
    Q_Titulo_Receber.Close();
    // Null and 0 both stand for all companies; the BeforeOpen handler then leaves CRITERIO-E off.
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa.isNull() ? 0 : empresa.toInt());
    Q_Titulo_Receber.Open();
}

// Collects the search from the bar into parameters and two members, then opens the query. The
// sections themselves are switched in the BeforeOpen handler, which reads what is stored here.
void TF_Titulo_Receber_Novo::B_PesquisaClick(ui::TObject*) {
    ui::WaitCursor ampulheta;
    Q_Titulo_Receber.Close();
    // Brings back the "==" placeholders, which the previous opening replaced by its operator.
    Q_Titulo_Receber.SQL = sql_anterior.split(QLatin1Char('\n'));
    const QVariant empresa = DBLookupComboBox1->KeyValue();
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa.isNull() ? 0 : empresa.toInt());
    // Drops the key of an earlier search. If Chave is the chosen field, the parameter is set again
    // further down.
    Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_Titulo_Receber.ParamByName(QStringLiteral("ABERTO")).SetAsString(snCaixa(CheckBox1));
    Q_Titulo_Receber.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(snCaixa(CheckBox2));
    Q_Titulo_Receber.ParamByName(QStringLiteral("VENCIDO")).SetAsString(snCaixa(CheckBox3));
    // With no section stored, an empty search text lists everything that the company and status
    // filters let through.
    secaoPesquisa_.clear();
    operadorPesquisa_.clear();
    if (!Word_Search->Text().isEmpty()) {
        const int campo = ComboBox1->ItemIndex();
        const QString item = ComboBox2->Text();
        const QString operador = receivables::OperadorReceber(campo, item);
        // Only the chooser's own operators reach the statement.
        if (operador.isEmpty()) {
            ui::MessageDlg(QStringLiteral("Operador de pesquisa inválido para o campo escolhido."), ui::MsgDlgType::Error, ui::mbOK);
            // Ends the search before the query is opened, so the list stays closed until the next
            // one.
            db::Abort();
        }
        // Upper case applies unless one of the other two options is ticked.
        const titulos::CaixaPesquisa caixa = RadioMinuscula->Checked()  ? titulos::CaixaPesquisa::Minusculas
                                             : RadioIdentico->Checked() ? titulos::CaixaPesquisa::Identico
                                                                        : titulos::CaixaPesquisa::Maiusculas;
        // Prepares the text according to operator and letter case; ValorCampoReceber then gives it
        // the type of the field.
        const QString valor = titulos::ValorPesquisa(Word_Search->Text().trimmed(), item, caixa);
        Q_Titulo_Receber.ParamByName(QString::fromLatin1(kCampos[campo].parametro))
            .SetValue(receivables::ValorCampoReceber(campo, valor));
        // Stored after the conversion has succeeded. If a date or number can't be read, the
        // exception leaves both members empty and no half-set criterion remains.
        secaoPesquisa_ = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
        operadorPesquisa_ = operador;
    }
    Q_Titulo_Receber.Open();
}

// Tells whether the user may see only titles they created. A null answer or a 0 restricts the
// list, so full sight has to be granted explicitly in the employee record.
bool TF_Titulo_Receber_Novo::RestringeTitulosUsuario() {
    const QVariant ver = BuscaCampo(QStringLiteral("ORBEX_RH.FUNCIONARIO"), QStringLiteral("NVL(VISUALIZAR_TITULO_RECEBER, 0)"),
                                    QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed().toUpper());
    return ver.isNull() || ver.toInt() == 0;
}

// Shapes the statement just before each opening. A search for a number starting in company 5, for
// example, turns on CRITERIO-E, the sections of the ticked statuses and CRITERIO-00, whose "=="
// then becomes the chosen operator. CRITERIO-U is added if the user is restricted.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(db::DataSet&) {
    // Everything is switched off first, so that nothing from the last opening survives.
    AlternaSecoesSQL(Q_Titulo_Receber, receivables::SecoesTituloReceber(), false);
    // Midnight makes a title due today count as not overdue: CRITERIO-B accepts dates from :HOJE
    // on and CRITERIO-C those before it.
    Q_Titulo_Receber.ParamByName(kHoje).SetAsDateTime(QDateTime(DataHoraServidor().date(), QTime(0, 0)));
    Q_Titulo_Receber.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());

    QStringList ligar;
    // The restrictions by user and company are added before the kind of search is looked at, so a
    // search by key obeys them as well.
    if (RestringeTitulosUsuario()) ligar << QStringLiteral("CRITERIO-U");
    if (Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA")).AsFloat() != 0) ligar << QStringLiteral("CRITERIO-E");
    const bool porChave = Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).AsFloat() != 0;
    if (porChave) {
        // A search by key leaves the status sections off, so the title is found whether it is
        // open, settled or overdue.
        ligar << QStringLiteral("CRITERIO-01");
    } else {
        for (const QString& s : titulos::SecoesStatus(Q_Titulo_Receber.ParamByName(QStringLiteral("ABERTO")).AsString(),
                                                       Q_Titulo_Receber.ParamByName(QStringLiteral("LIQUIDADO")).AsString(),
                                                       Q_Titulo_Receber.ParamByName(QStringLiteral("VENCIDO")).AsString()))
            ligar << QStringLiteral("CRITERIO-") + s;
    }
    // The key has its own branch and is compared with "=", so its section isn't added a second
    // time here.
    const bool pesquisa = !secaoPesquisa_.isEmpty() && secaoPesquisa_ != QLatin1String("CRITERIO-01");
    if (pesquisa) ligar << secaoPesquisa_;
    // Sections are switched on before the operators are put in, and a placeholder is then found by
    // the opening mark of its section.
    AlternaSecoesSQL(Q_Titulo_Receber, ligar, true);
    if (porChave)
        titulos::AplicaOperadorPesquisa(Q_Titulo_Receber.SQL, QStringLiteral("/*CRITERIO-01(I)*/"), QStringLiteral("="),
                                        QStringLiteral("=="));
    if (pesquisa)
        titulos::AplicaOperadorPesquisa(Q_Titulo_Receber.SQL, QStringLiteral("/*") + secaoPesquisa_ + QStringLiteral("(I)*/"),
                                        operadorPesquisa_, QStringLiteral("=="));
}

// Amounts get two decimals and exchange rates four. The formats are set on every opening, and the
// currency's own mask isn't used here.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA", "ABATIMENTO",
                              "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID",
                              "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
    for (const char* campo : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.0000");
    if (TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe) detalhe->AbreHistoricosLista();
}

// Gives a new title its defaults. Joined columns are empty on an inserted row, because the SELECT
// isn't run for it, so those shown on screen are filled by hand.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // The key is drawn from the sequence before saving, so that it can be shown and used in links
    // right away.
    campo("CHAVE").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_TITULO_RECEBER")));
    QVariant empresa = DBLookupComboBox1->KeyValue();
    // "<Todas>" is no company for a title, so the user's current company is taken instead.
    if (empresa.isNull() || empresa.toDouble() == 0) empresa = EmpresaAtual();
    campo("CODIGO_EMPRESA").SetValue(empresa);
    campo("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
    if (!nota_saida::NotaFaturadaExiste() && !AdiantamentoFornecedorDetalhe && F_Titulo_Receber_Novo_Detalhe != nullptr)
        F_Titulo_Receber_Novo_Detalhe->DBEdit11Exit(F_Titulo_Receber_Novo_Detalhe->DBEdit11);
    // 'D' marks a title entered directly, which goes with MANUAL = 1. The INSERT derives the
    // stored flag from this origin again.
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("MANUAL").SetAsInteger(1);
    // SITUACAO_APROVACAO isn't among the columns of colunasTitulo, so "Pendente" is set in the row
    // on screen and is not sent by the INSERT.
    campo("SITUACAO_APROVACAO").SetAsString(QStringLiteral("P"));
    campo("DESCRICAO_SITUACAO_APROVACAO").SetAsString(QStringLiteral("Pendente"));
    // The currency starts as that of the title's company, which is why the company is settled
    // first.
    campo("CODIGO_INDICE")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    campo("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    {
        // The default species is the one with the highest code. Code and description are both
        // copied, as the description is a joined column.
        db::Query especie(db::Data_Base());
        especie.SQL = {QStringLiteral("SELECT /*PRG #4049*/ CODIGO_ESPECIE, DESCRICAO FROM ORBEX_FIN.ESPECIE_TITULO"),
                       QStringLiteral(" WHERE CODIGO_ESPECIE = (SELECT MAX(CODIGO_ESPECIE) FROM ORBEX_FIN.ESPECIE_TITULO)")};
        especie.Open();
        campo("CODIGO_ESPECIE").SetValue(especie.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie.FieldByName(QStringLiteral("DESCRICAO")).Value());
    }
    campo("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(0);
    const QVariant moeda = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // Without a configured national currency, or without a symbol for it, the column simply stays
    // empty.
    if (!moeda.isNull()) {
        const QVariant cifra = BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), {}, moeda);
        if (!cifra.isNull()) campo("CIFRA_MOEDA_NACIONAL").SetValue(cifra);
    }
    campo("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
}

// Passes the origin of the title to the editor, which adjusts itself to it. Before the editor
// exists there is nothing to adjust.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(db::DataSet& DataSet) {
    TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe;
    if (detalhe == nullptr) return;
    detalhe->OrigemAposEdicao(DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString());
}

// The rule itself is shared code; ValidaDataEmissao asks it first whether the issue date is open
// to change at all.
bool TF_Titulo_Receber_Novo::habilitarDataEmissao(const db::DataSet& dataSet) { return EmissaoAvulsaEditavel(dataSet); }

// Returns false only if the issue date may be changed and isn't valid. Where it can't be changed
// there is nothing to check, so the answer is true.
bool TF_Titulo_Receber_Novo::ValidaDataEmissao(db::DataSet& dataSet) {
    if (!habilitarDataEmissao(dataSet)) return true;
    if (!EmissaoAvulsaValida(dataSet)) return false;
    if (TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe) {
        // Once accepted, the date is locked in the editor and shown in the colour of a read-only
        // field.
        detalhe->AdrockDBDateTimeEdit1->SetReadOnly(true);
        detalhe->AdrockDBDateTimeEdit1->SetColor(ui::clBtnFace);
    }
    return true;
}

// Completes and checks the row before it is posted. The steps run in order and the first failure
// shows its message and aborts, which leaves the row unposted and in the editor. It runs for
// inserts and edits, and again for the second post made by the AfterPost handler.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe;
    // Read once at the start, because some rules hold only for a title that is being created.
    const bool insercao = DataSet.State() == db::DataSetState::Insert;

    // The origin may have changed since the defaults were set, so the flag is worked out again.
    if (insercao) campo("MANUAL").SetAsInteger(campo("ORIGEM").AsString() == QLatin1String("D") ? 1 : 0);
    // The user works with the species code, but the table stores its sequential number; without
    // this lookup the chosen species wouldn't be written.
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, campo("CODIGO_ESPECIE").AsString()));
    // Must come before ContaContabil, which reads the parameters of the title's company from the
    // editor.
    if (detalhe != nullptr) detalhe->ReabreParametros(campo("CODIGO_EMPRESA").Value());
    // A title of origin 'F' may be inserted only while the invoicing screen that produces such
    // titles exists.
    if (insercao && !nota_saida::FaturamentoNotaSaidaExiste() && campo("ORIGEM").AsString() == QLatin1String("F")) {
        ui::MessageDlg(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    {
        QVariant descricao;
        // The client's name, or the empenho's description if there is no client, as the list
        // statement does for stored rows.
        if (!campo("CODIGO_CLIENTE").IsNull())
            descricao = BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {},
                                   campo("CODIGO_CLIENTE").Value());
        else
            descricao = BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), {},
                                   campo("CODIGO_EMPENHO").Value());
        campo("DESCRICAO_TITULO").SetValue(descricao);
    }
    // Decides only the wording of the message; the test of the group's type is the same in both
    // cases.
    const bool unificado = detalhe != nullptr && detalhe->plano_contas_unificado == 1;
    if (!receivables::EmpenhoDeReceita(campo("CODIGO_EMPENHO").Value())) {
        ui::MessageDlg(unificado ? QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                                 : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    ContaContabil(DataSet);
    // The type is a joined column, so it is fetched again in case the billing species has changed.
    campo("TIPO_COBRANCA").SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                               QStringLiteral("ID_ESPECIE_COBRANCA"), {}, campo("ID_ESPECIE_COBRANCA").Value()));
    if (detalhe != nullptr) {
        detalhe->ValidaContaCorrente();
        // The panel for the correspondent account is shown only if the title has such an account.
        detalhe->Panel8->SetVisible(!campo("SEQ_CONTA_CORRESPONDENTE").IsNull());
    }
    AdiantamentoFornecedor(DataSet);
    EntidadesAtivas(DataSet);
    if (!ValidaDataEmissao(DataSet)) db::Abort();
    if (campo("ORIGEM").AsString() != QLatin1String("F")) {
        // Fills the approval columns on screen from the creation data if they are blank. Both are
        // calculated columns, so nothing is stored by this. Titles of origin 'F' are left out.
        if (campo("USUARIO_APROVA").AsString().trimmed().isEmpty() && !campo("USUARIO_CRIACAO").AsString().trimmed().isEmpty())
            campo("USUARIO_APROVA").SetValue(campo("USUARIO_CRIACAO").Value());
        if (campo("DATA_APROVA").IsNull() && !campo("DATA_CRIACAO").IsNull()) campo("DATA_APROVA").SetValue(campo("DATA_CRIACAO").Value());
    }
}

// Checks cost object and account. Without the unified chart of accounts only the mandatory cost
// object matters; with it, the account decides which objects are allowed and must itself belong to
// the company.
void TF_Titulo_Receber_Novo::ContaContabil(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe;
    const bool insercao = DataSet.State() == db::DataSetState::Insert;
    // The requirement counts only if the company's parameters are open and contain a row;
    // otherwise the cost object is optional.
    const bool objetoObrigatorio = detalhe != nullptr && detalhe->Q_Parametro.Active() && !detalhe->Q_Parametro.IsEmpty() &&
                                   detalhe->Q_Parametro.FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).AsInteger() == 1;
    // Looks at the text in the editor, so what the user sees as empty counts as empty. Without an
    // editor it is taken as empty.
    const bool objetoVazio = detalhe == nullptr || detalhe->DBEdit15->Text().trimmed().isEmpty();
    // Applies to inserts only: an older title saved without a cost object can still be changed.
    auto exigeObjeto = [&] {
        if (insercao && objetoObrigatorio && objetoVazio) {
            ui::ShowMessage(QStringLiteral("Objeto de Custo Obrigatório"));
            db::Abort();
        }
    };
    if (detalhe == nullptr || detalhe->plano_contas_unificado != 1) {
        exigeObjeto();
        return;
    }
    // Loads the account's data into the editor's Q_ContaContabil, from which the tests below read.
    detalhe->verifica_conta_contabil(campo("CODIGO_EMPENHO").AsFloat());
    db::Query& conta = detalhe->Q_ContaContabil;
    // For an account linked to cost objects, the chosen object must be active and belong to this
    // account. The count is 0 for any other object, and the save stops.
    if (conta.FieldByName(QStringLiteral("possui_objeto_custo")).AsInteger() >= 1) {
        exigeObjeto();
        db::Query permitido(db::Data_Base());
        permitido.SQL = {
            QStringLiteral("SELECT /*PRG #4049*/ COUNT(*) QTDE FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
            QStringLiteral("  JOIN ORBEX_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1"),
            QStringLiteral(" WHERE CO.ID_CONTA_CONTABIL = :CONTA AND CO.CODIGO_OBJETO_CUSTO = :OBJETO"),
        };
        permitido.ParamByName(QStringLiteral("CONTA")).SetValue(conta.FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
        permitido.ParamByName(QStringLiteral("OBJETO")).SetAsFloat(campo("CODIGO_OBJETO_CUSTO").AsFloat());
        permitido.Open();
        if (permitido.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
            ui::MessageDlg(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                           ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
    // An account without a cost centre takes no cost object, so code and description are both
    // cleared before the row is stored.
    if (conta.FieldByName(QStringLiteral("possui_centro_custo")).AsInteger() == 0) {
        campo("CODIGO_OBJETO_CUSTO").Clear();
        campo("DESCRICAO_OBJETO_CUSTO").Clear();
    }
    if (campo("CODIGO_EMPENHO").IsNull()) return;
    // The last test: the account has to belong to the title's company, or the post is refused.
    if (!receivables::ContaContabilDaEmpresa(campo("CODIGO_EMPENHO").Value(), campo("CODIGO_EMPRESA").Value())) {
        ui::MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                                      "necessário configurá-la no cadastro de Plano de Contas! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

// Keeps the refunds of a supplier advance within its amount. The advance is found through the
// title's existing link, or else taken from the id set beforehand; with neither, the title isn't a
// refund and nothing is checked.
void TF_Titulo_Receber_Novo::AdiantamentoFornecedor(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    const QVariant adiantamento =
        BuscaCampo(QStringLiteral("ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO"), QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR"),
                   QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, campo("CHAVE").Value());
    // A stored link takes precedence over the id set from outside.
    if (!adiantamento.isNull()) id_adiantamento_fornecedor = adiantamento.toDouble();
    if (id_adiantamento_fornecedor == 0) return;
    db::Query saldo(db::Data_Base());
    // OUTROS adds up the other refund titles of the same advance. The title being saved is left
    // out by its key, since its stored amount would otherwise count as well as the new one.
    saldo.SQL = {
        QStringLiteral("SELECT /*PRG #4049*/ A.VALOR VALOR_ADIANTAMENTO, A.DATA DATA_CRIACAO,"),
        QStringLiteral("       ROUND(NVL((SELECT SUM(V.VALOR_PAGO) FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("                   WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2) VALOR_PAGO,"),
        QStringLiteral("       ROUND(NVL((SELECT SUM(T.VALOR) FROM ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO R"),
        QStringLiteral("                   JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                  WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR"),
        QStringLiteral("                    AND T.SEQUENCIAL_TITULO_RECEBER <> :CHAVE), 0), 2) OUTROS"),
        QStringLiteral("  FROM ORBEX_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ADIANTAMENTO"),
    };
    saldo.ParamByName(QStringLiteral("CHAVE")).SetValue(campo("CHAVE").Value());
    saldo.ParamByName(QStringLiteral("ADIANTAMENTO")).SetAsFloat(id_adiantamento_fornecedor);
    saldo.Open();
    if (saldo.IsEmpty()) return;
    // In cents, so that "exactly equal" compares exactly.
    const qint64 pago = qRound64(saldo.FieldByName(QStringLiteral("VALOR_PAGO")).AsFloat() * 100);
    // Rounding also removes tiny binary remainders: 0.29 * 100 isn't exactly 29 in a double, but
    // qRound64 gives 29.
    const qint64 outros = qRound64(saldo.FieldByName(QStringLiteral("OUTROS")).AsFloat() * 100);
    const qint64 valorAdiantamento = qRound64(saldo.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat() * 100);
    const qint64 valor = qRound64(campo("VALOR").AsFloat() * 100);
    // Reaching the amount exactly is allowed. With an advance of 1000.00, 300.00 paid and 500.00
    // in other refunds, a title of 200.00 gives 100000 against 100000 cents and passes, while
    // 200.01 gives 100001 and is refused.
    if (valor + outros + pago <= valorAdiantamento) return;
    // Back from cents to a text with two decimals, for the message only.
    auto texto = [](qint64 centavos) { return QString::number(static_cast<double>(centavos) / 100, 'f', 2); };
    const QString corpo = QStringLiteral("A somatória dos ressarcimentos: ") + texto(outros + valor) + QStringLiteral(" com valor compensado :") +
                          texto(pago) + QStringLiteral(", ultrapassa o valor do adiantamento:") + texto(valorAdiantamento) +
                          QStringLiteral(". Por Favor, verifique!");
    // On the advance's own screen the user knows the context; elsewhere the message first says
    // which advance the title belongs to.
    if (telaAdiantamentoFornecedor == 1)
        ui::ShowMessage(corpo);
    else
        ui::ShowMessage(QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia ") +
                        saldo.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                        QStringLiteral(".") + corpo);
    db::Abort();
}

// Refuses a title whose client, issuer or agent is inactive. The rules are tried in table order,
// so the first inactive one gives the message.
void TF_Titulo_Receber_Novo::EntidadesAtivas(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    struct Regra {
        const char* codigo;
        const char* nome;
        const char* tabela;
        const char* chave;
        const char* mensagem;
    };
    // Each rule names the code and name fields of the row, the table and key used to find the
    // entity, and the message. Issuer and client are both looked up in the client table.
    const Regra regras[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "ORBEX_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "ORBEX_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "ORBEX_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Regra& r : regras) {
        const db::Field& codigo = campo(r.codigo);
        // A code that is null or 0, or whose name field is empty, counts as not filled in and is
        // skipped.
        if (codigo.IsNull() || codigo.AsFloat() == 0 || campo(r.nome).AsString().isEmpty()) continue;
        const QVariant entidade = BuscaCampo(QString::fromLatin1(r.tabela), QStringLiteral("ID_ENTIDADE"), QString::fromLatin1(r.chave), {},
                                             codigo.Value());
        if (EntidadeAtiva(entidade.toDouble()) == 0) {
            ui::MessageDlg(QString::fromUtf8(r.mensagem), ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
}

// Links the current title to a note without creating a second link for the same pair. If one
// exists, it is kept as it is or gets the new order, depending on mantemExistente.
void TF_Titulo_Receber_Novo::VinculaNota(const QVariant& pedido, const QVariant& nota, bool mantemExistente) {
    const QVariant titulo = Q_Titulo_Receber.FieldByName(QStringLiteral("CHAVE")).Value();
    db::Query existe(db::Data_Base());
    // MIN returns one row even if nothing matches, with a null ID, so the result can be read
    // without testing for an empty query.
    existe.SQL = {QStringLiteral("SELECT /*PRG #4049*/ MIN(ID_RELACIONAMENTO_TITULO_RECEB) ID FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER"),
                  QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND SEQUENCIAL_NOTA_SAIDA = :NOTA")};
    existe.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
    existe.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    existe.Open();
    const QVariant id = existe.FieldByName(QStringLiteral("ID")).Value();
    db::Query grava(db::Data_Base());
    if (!id.isNull()) {
        // Used for standalone notes, which pass no order: updating would overwrite a stored order
        // with null.
        if (mantemExistente) return;
        grava.SQL = {QStringLiteral("UPDATE /*PRG #4049*/ ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = :PEDIDO"),
                     QStringLiteral(" WHERE ID_RELACIONAMENTO_TITULO_RECEB = :ID")};
        grava.ParamByName(QStringLiteral("ID")).SetValue(id);
    } else {
        grava.SQL = {QStringLiteral("INSERT /*PRG #4049*/ INTO ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER"),
                     QStringLiteral("  (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"),
                     QStringLiteral("VALUES (NEXTVAL('ORBEX_FIN.SQ_RELACIONAMENTO_TITULO_RECEB'), :TITULO, :PEDIDO, :NOTA)")};
        grava.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
        grava.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    }
    // Both statements have this parameter, so it is bound once after the branch.
    grava.ParamByName(QStringLiteral("PEDIDO")).SetValue(pedido);
    grava.ExecSQL();
}

// Links the title to the CT-e in id_cte. The insert selects nothing if the link is already there,
// so saving again, or the second pass of the AfterPost handler, adds no duplicate.
void TF_Titulo_Receber_Novo::VinculaCte() {
    const QVariant titulo = Q_Titulo_Receber.FieldByName(QStringLiteral("CHAVE")).Value();
    db::Query grava(db::Data_Base());
    grava.SQL = {QStringLiteral("INSERT /*PRG #4049*/ INTO ORBEX_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_CTE)"),
                 QStringLiteral("SELECT NEXTVAL('ORBEX_FIS.SQ_CTE_TITULO_RECEBER'), :TITULO, :CTE FROM DUAL"),
                 QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ORBEX_FIS.CTE_TITULO_RECEBER X"),
                 QStringLiteral("                    WHERE X.SEQUENCIAL_TITULO_RECEBER = :TITULO AND X.ID_CTE = :CTE)")};
    grava.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
    grava.ParamByName(QStringLiteral("CTE")).SetAsFloat(id_cte);
    grava.ExecSQL();
}

// Finishes a save: writes the links, updates the editor, then asks the database whether the due
// date has to move. If it does, the row is posted a second time from within this handler.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe;
    // The advance belongs to the title just saved; clearing the id keeps the next title from being
    // checked against it.
    id_adiantamento_fornecedor = 0;
    // The links are written in the save's own transaction: a save that fails later
    // leaves neither title nor link.
    if (nota_saida::NotaFaturadaExiste() && !avulsa) {
        // An invoiced note brings its order along, and an existing link is updated to that order.
        const nota_saida::NotaCorrente nota = nota_saida::NotaFaturadaAtual();
        if (!nota.nota.isNull()) VinculaNota(nota.pedido, nota.nota, false);
    }
    if (nota_saida::NotaAvulsaExiste() && avulsa) {
        // A standalone note has no order, so an existing link is kept as it is.
        const nota_saida::NotaCorrente nota = nota_saida::NotaAvulsaAtual();
        if (!nota.nota.isNull()) VinculaNota(QVariant(), nota.nota, true);
    }
    if (cte && id_cte > 0) VinculaCte();
    if (detalhe != nullptr) {
        // With data replication in use, the company can't be changed any more once the title has
        // been saved with one.
        if (BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1 && !campo("CODIGO_EMPRESA").IsNull()) {
            detalhe->DBEdit30->SetReadOnly(true);
            detalhe->DBEdit30->SetColor(ui::clBtnFace);
            detalhe->b_empresa->SetEnabled(false);
        }
        // Bank and account as now saved, kept in the editor as the values to compare later changes
        // with.
        detalhe->old_banco = campo("CODIGO_BANCO").AsFloat();
        detalhe->old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    }
    // The end of the second pass. Without this test the nested post could ask for a new date again
    // and again.
    if (segundaPassagem_ || campo("DATA_VENCIMENTO").IsNull()) return;
    db::Query prorrogado(db::Data_Base());
    // The database function gives the date for the local company, which may differ from the
    // title's own company.
    prorrogado.SQL = {QStringLiteral(
        "SELECT /*PRG #4049*/ ORBEX_FIN.PKG_FINANCEIRO__VENCIMENTO_PRORROGADO(:EMPRESA, :DATA) VENCIMENTO FROM DUAL")};
    prorrogado.ParamByName(QStringLiteral("EMPRESA")).SetValue(campo("CODIGO_EMPRESA_LOCAL").Value());
    prorrogado.ParamByName(QStringLiteral("DATA")).SetAsDateTime(campo("DATA_VENCIMENTO").AsDateTime());
    prorrogado.Open();
    const QDateTime novo = prorrogado.FieldByName(QStringLiteral("VENCIMENTO")).AsDateTime();
    // No valid answer or an unchanged date needs no second post. A due date of the 10th for which
    // the function returns the 12th goes on below.
    if (!novo.isValid() || novo == campo("DATA_VENCIMENTO").AsDateTime()) return;
    // The second pass posts the row again: the save rules and these writes run once
    // more and find the date unchanged.
    segundaPassagem_ = true;
    // Resets the flag when the handler is left, even by an exception from the second post; a flag
    // left set would stop later titles from having their date moved.
    struct Volta {
        bool& flag;
        ~Volta() { flag = false; }
    } volta{segundaPassagem_};
    // After a post the row is normally back in browse state and must be reopened for editing
    // before the date can be set.
    if (DataSet.State() == db::DataSetState::Browse) DataSet.Edit();
    // Only the due date moves; DATA_VENCIMENTO_ORIGINAL keeps the date first agreed.
    campo("DATA_VENCIMENTO").SetAsDateTime(novo);
    DataSet.Post();
    // A post alone stays in the cache, so the moved date is sent to the database here.
    DataSet.ApplyUpdates();
}

// Colours each cell by the state of its title, which is read from the query's current row while
// the grid draws. A closed or empty query has no row to read, so it returns first.
void TF_Titulo_Receber_Novo::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty()) return;
    // Selected rows turn white only while the grid has the focus; otherwise they keep the colour
    // of their status.
    Style.FontColor = receivables::CorLinhaTitulo((State & ui::gdSelected) != 0 && DBGrid1->Focused(),
                                                  !Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull(),
                                                  Q_Titulo_Receber.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date(),
                                                  QDate::currentDate());
}

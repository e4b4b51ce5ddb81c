/*
 * Feeds the payable-title list and guards what is saved from it. The constructor builds the select
 * and the write statements; at each open the parameters and the search decide which criteria
 * sections of the select stay on. The list and its record editor share the dataset Q_TituloPagar,
 * so the dataset events here also run for work done in the editor. A new title is filled on
 * insert, refreshed from the stored row on edit, and passed through a chain of checks before the
 * post, where a refusal aborts. Alterations and deletions are logged by comparing an audit text
 * taken before and after.
 */
#include "src/payables/U_Titulo_Pagar.h"

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/EmissaoTitulo.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/TituloPagarRegras.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

// The constructor points this at the newest form, and FormDestroy clears it only if it still
// points at the form going away, so a second form that has taken it over keeps it.
TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

// The title as the list and its record editor hold it. Optional criteria are
// sections between "/*CRITERIO-X(I)*/" and "/*CRITERIO-X(F)*/" that AlternaSecoesSQL
// switches; their bodies hold no comment and no cast (a switched-off section is one
// comment, and PostgreSQL nests comments). The parameters are echoed as columns so
// that every one stays in the text whatever sections are off.
QStringList tituloPagarSql() {
    // CFG, CC and AP are aggregates without GROUP BY, so each yields exactly one row and cannot
    // multiply or drop titles. VALOR_TITULO converts only a title in a foreign currency: 100 at a
    // rate of 5 becomes 500, with the rate of the exchange contract for origin 'T' when there is
    // one, else the rate of :HOJE. With no national currency configured the comparison is null and
    // the ELSE branch leaves the value as it is. VALOR_ATUALIZADO_DOLAR goes the other way and
    // divides a national title by the rate.
    return {
        QStringLiteral("SELECT /*PRG #4043*/ T.*,"),
        QStringLiteral("       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"),
        QStringLiteral("            THEN T.VALOR * CASE WHEN T.ORIGEM = 'T' AND CC.VALOR_CAMBIO IS NOT NULL THEN CC.VALOR_CAMBIO"),
        QStringLiteral("                                ELSE ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END"),
        QStringLiteral("            ELSE T.VALOR END VALOR_TITULO,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_LIQUIDO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"),
        QStringLiteral("            THEN ROUND(T.VALOR - ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)"),
        QStringLiteral("                 * ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END VALOR_ATUALIZADO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"),
        QStringLiteral("            THEN T.VALOR - ROUND(ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)"),
        QStringLiteral("                 / ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END VALOR_ATUALIZADO_DOLAR,"),
        QStringLiteral("       ROUND(ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2) VALOR_LIQUIDO_DOLAR,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,"),
        QStringLiteral("       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 'FM9990D000') COTACAO_DIA,"),
        QStringLiteral("       CASE WHEN T.ORIGEM = 'T' AND CC.VALOR_CAMBIO IS NOT NULL THEN CC.VALOR_CAMBIO"),
        QStringLiteral("            ELSE ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,"),
        QStringLiteral("       ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) COTACAO_HOJE, T.VALOR VALOR_TOTAL,"),
        QStringLiteral("       CC.QTDE CONTRATO_CAMBIO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CGC ELSE F.CGC END CGC_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CE.NOME ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CE.TIPO_ENTIDADE ELSE F.TIPO_PESSOA END TIPO_PESSOA_FORNECEDOR,"),
        QStringLiteral("       NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,"),
        QStringLiteral("       F.RAZAO_SOCIAL FAVORECIDO, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR, FV.RAZAO_SOCIAL RAZAO_FAVORECIDO,"),
        QStringLiteral("       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,"),
        QStringLiteral("       F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,"),
        QStringLiteral("       NVL(CCE.CNPJ_CPF_FAVORECIDO, FV.CGC) CGC_FAVORECIDO,"),
        QStringLiteral("       NVL(CCE.CODIGO_BANCO, FV.CODIGO_BANCO) || '-' || NVL(BCE.NOME, BFV.NOME) BANCO_FAV,"),
        QStringLiteral("       NVL(CCE.AGENCIA, FV.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, FV.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,"),
        QStringLiteral("       NVL(CCE.CONTA, FV.CONTA_CORRENTE_FORNECEDOR) || '-' || NVL(CCE.DIGITO_CONTA, FV.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FAV,"),
        QStringLiteral("       NVL(CCE.TIPO_PESSOA_FAVORECIDO, FV.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,"),
        QStringLiteral("       NVL(CCE.CODIGO_BANCO, FV.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE,"),
        QStringLiteral("       NVL(CCE.CONTA, FV.CONTA_CORRENTE_FORNECEDOR) CONTA_FAVORECIDO_CCE,"),
        QStringLiteral("       NVL(CCE.DIGITO_CONTA, FV.DIGITO_CONTA_CORRENTE) DIGITO_CONTA_FAVORECIDO_CCE,"),
        QStringLiteral("       NVL(CCE.AGENCIA, FV.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE,"),
        QStringLiteral("       NVL(CCE.DIGITO_AGENCIA, FV.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE,"),
        QStringLiteral("       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO,"),
        QStringLiteral("       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,"),
        QStringLiteral("       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END SITUACAO,"),
        QStringLiteral("       AP.USUARIO_VISTO, TO_CHAR(AP.DATA_VISTO, 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,"),
        QStringLiteral("       AP.USUARIO_APROVACAO, TO_CHAR(AP.DATA_APROVACAO, 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,"),
        QStringLiteral("       AP.EXISTE_APROVACAO, AP.EXISTE_VISTO,"),
        QStringLiteral("       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ORBEX_FIN.ITEM_PAGAMENTO_ELETRONICO IP"),
        QStringLiteral("                                                 WHERE IP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("                                                   AND IP.RETORNO IS NULL) THEN 1 ELSE 0 END RETORNO,"),
        QStringLiteral("       (SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO) > 1 THEN 'DIVERSAS' ELSE MAX(M.DESCRICAO) END"),
        QStringLiteral("          FROM ORBEX_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral("         WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,"),
        QStringLiteral("       NULL CODIGO_BANCO_PAGAMENTO, NULL CODIGO_AGENCIA_PAGAMENTO, NULL NUMERO_CONTA_PAGAMENTO, NULL DOCUMENTO_PAGAMENTO,"),
        QStringLiteral("       TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,"),
        QStringLiteral("       CASE T.TIPO_DESCONTO WHEN 'P' THEN '%' WHEN 'V' THEN '$' END DESC_TIPO_DESCONTO,"),
        QStringLiteral("       :ABERTO P_ABERTO, :LIQUIDADO P_LIQUIDADO, :VENCIDO P_VENCIDO, :EMPRESA P_EMPRESA, :CHAVE P_CHAVE,"),
        QStringLiteral("       :RETORNO_PAGFOR P_RETORNO_PAGFOR, :USUARIO USUARIO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL FROM ORBEX.CONFIG_ORBEX) CFG ON 1 = 1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR FV ON FV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO BFV ON BFV.CODIGO_BANCO = FV.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE CE ON CE.ID_ENTIDADE = CL.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO BCE ON BCE.CODIGO_BANCO = CCE.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT MAX(X.VALOR_CAMBIO) VALOR_CAMBIO, COUNT(*) QTDE FROM ORBEX_FIN.CONTRATO_CAMBIO X"),
        QStringLiteral("                      WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CC ON 1 = 1"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT (ARRAY_AGG(A.USUARIO ORDER BY A.DATA DESC) FILTER (WHERE A.TIPO = 'V'))[1] USUARIO_VISTO,"),
        QStringLiteral("                            MAX(A.DATA) FILTER (WHERE A.TIPO = 'V') DATA_VISTO,"),
        QStringLiteral("                            (ARRAY_AGG(A.USUARIO ORDER BY A.DATA DESC) FILTER (WHERE A.TIPO = 'A'))[1] USUARIO_APROVACAO,"),
        QStringLiteral("                            MAX(A.DATA) FILTER (WHERE A.TIPO = 'A') DATA_APROVACAO,"),
        QStringLiteral("                            COUNT(*) FILTER (WHERE A.TIPO = 'A') EXISTE_APROVACAO,"),
        QStringLiteral("                            COUNT(*) FILTER (WHERE A.TIPO = 'V') EXISTE_VISTO"),
        QStringLiteral("                       FROM ORBEX_FIN.TITULO_PAGAR_APROVACAO A"),
        QStringLiteral("                      WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) AP ON 1 = 1"),
        QStringLiteral(" WHERE T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS P)"),
        QStringLiteral("   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT P.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS P)"),
        QStringLiteral("   /*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/"),
        QStringLiteral("   /*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/"),
        QStringLiteral("   /*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/"),
        QStringLiteral("   /*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') /*CRITERIO-D(F)*/"),
        QStringLiteral("   /*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA IS NOT NULL) /*CRITERIO-F(F)*/"),
        QStringLiteral("   /*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/"),
        QStringLiteral("   /*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO EU"),
        QStringLiteral("                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO) /*CRITERIO-U2(F)*/"),
        QStringLiteral("   /*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/"),
        QStringLiteral("   /*CRITERIO-R(I)*/ AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM ORBEX_FIN.ITEM_PAGAMENTO_ELETRONICO IR"),
        QStringLiteral("                WHERE IR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IR.RETORNO IS NULL) /*CRITERIO-R(F)*/"),
        QStringLiteral("   /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO = :NUMERO_TITULO /*CRITERIO-00(F)*/"),
        QStringLiteral("   /*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE /*CRITERIO-01(F)*/"),
        QStringLiteral("   /*CRITERIO-02(I)*/ AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE /*CRITERIO-02(F)*/"),
        QStringLiteral("   /*CRITERIO-03(I)*/ AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/"),
        QStringLiteral("   /*CRITERIO-04(I)*/ AND F.RAZAO_SOCIAL = :FAVORECIDO /*CRITERIO-04(F)*/"),
        QStringLiteral("   /*CRITERIO-05(I)*/ AND F.NOME_FANTASIA = :NOME_FANTASIA /*CRITERIO-05(F)*/"),
        QStringLiteral("   /*CRITERIO-06(I)*/ AND T.DATA_EMISSAO = :DATA_EMISSAO /*CRITERIO-06(F)*/"),
        QStringLiteral("   /*CRITERIO-07(I)*/ AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO /*CRITERIO-07(F)*/"),
        QStringLiteral("   /*CRITERIO-08(I)*/ AND T.DATA_BAIXA = :DATA_BAIXA /*CRITERIO-08(F)*/"),
        QStringLiteral("   /*CRITERIO-09(I)*/ AND T.VALOR = :VALOR /*CRITERIO-09(F)*/"),
        QStringLiteral("   /*CRITERIO-10(I)*/ AND TO_CHAR(T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR /*CRITERIO-10(F)*/"),
        QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR"),
    };
}

// The columns the update object writes, in its order; the last five only on insert.
const QStringList& tituloPagarColunas() {
    // The order carries meaning. The constructor and ConfereTituloGravado both cut the list before
    // the insert-only tail, so a column that updates also write must go above that tail. Each name
    // serves as table column, as parameter and as dataset field, so a new one must exist in the
    // table and come out of the select. A column put above the tail is also compared with the
    // stored row at each save of an existing title.
    static const QStringList colunas{
        QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("CODIGO_FORNECEDOR"),
        QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("NUMERO_TITULO"),
        QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
        QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("MULTA"),
        QStringLiteral("MORA_DIARIA"), QStringLiteral("DESCONTO"), QStringLiteral("DATA_DESCONTO"),
        QStringLiteral("TIPO_DESCONTO"), QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("ABATIMENTO"),
        QStringLiteral("DESPESAS"), QStringLiteral("JUROS_MULTA"), QStringLiteral("JUROS_MORA"), QStringLiteral("VALOR_JUROS"),
        QStringLiteral("ORIGEM"), QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("CODIGO_EMPENHO"),
        QStringLiteral("CODIGO_BANCO"), QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("CAMPO_LIVRE"),
        QStringLiteral("CARTEIRA"), QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("DIGITO_CODIGO_BARRA"),
        QStringLiteral("NOSSO_NUMERO"), QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("TAXA_BOLETO"),
        QStringLiteral("INSTRUCAO"), QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("FINALIDADE_DOC"),
        QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
        QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
        QStringLiteral("DIGITO_CONTA_FORNECEDOR"), QStringLiteral("TIPO_CONTA"), QStringLiteral("CODIGO_FAVORECIDO"),
        QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), QStringLiteral("TIPO_PESSOA_FAVORECIDO"),
        QStringLiteral("CNPJ_CPF_FAVORECIDO"), QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), QStringLiteral("OBSERVACAO"),
        QStringLiteral("OBSERVACAO_PAGFOR"), QStringLiteral("DOCUMENTO"), QStringLiteral("USUARIO_CRIACAO"),
        QStringLiteral("VALOR_CARTEIRA"), QStringLiteral("ID_CONTRATO"), QStringLiteral("DATA_FECHAMENTO_CAMBIO"),
        QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"),
        QStringLiteral("COMPRA_GADO_APROVADA"), QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"),
        QStringLiteral("ID_BOLETIM_OCORRENCIA_GNRE"), QStringLiteral("ID_CTE_VIAGEM"),
        // Only an insert writes these.
        QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("CODIGO_USUARIO"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR"), QStringLiteral("SEQUENCIAL_ROMANEIO"),
    };
    return colunas;
}
// Must match the insert-only tail above. With 67 columns, a value of 4 here would let index 62,
// SEQUENCIAL_TITULO_PAGAR, into the UPDATE.
constexpr int kColunasSoInsercao = 5;

// Gives the SQL expression that stands for a column's value in the INSERT or the UPDATE. The tests
// run from top to bottom and the first match wins; a column that matches none gets its bare
// parameter, so its null is stored as null.
QString tituloPagarValor(const QString& coluna, bool insercao) {
    // Null in one of these is stored as 0 by both statements: MULTA becomes NVL(CAST(:MULTA AS
    // NUMERIC), 0). The cast gives the parameter a type even when it carries null.
    static const QStringList zeros{
        QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"), QStringLiteral("ABATIMENTO"), QStringLiteral("DESPESAS"),
        QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("JUROS_MULTA"), QStringLiteral("JUROS_MORA"),
        QStringLiteral("VALOR_JUROS"),
    };
    const QString p = QLatin1Char(':') + coluna;
    if (zeros.contains(coluna)) return QStringLiteral("NVL(CAST(%1 AS NUMERIC), 0)").arg(p);
    // Dates are stored without the time of day, so 15:30 becomes midnight, while null stays null.
    // This lets the equality and range criteria of the select compare whole days.
    // DATA_FECHAMENTO_CAMBIO is left out and keeps its time.
    if (coluna.startsWith(QLatin1String("DATA_")) && coluna != QLatin1String("DATA_FECHAMENTO_CAMBIO"))
        return QStringLiteral("TRUNC(CAST(%1 AS TIMESTAMP))").arg(p);
    // A null here is stored as a single dot, on insert and on update.
    if (coluna == QLatin1String("NUMERO_TITULO_BANCO")) return QStringLiteral("NVL(CAST(%1 AS VARCHAR), '.')").arg(p);
    // Null becomes 0 only on insert. On update the bare parameter is used, so the field can be
    // emptied again.
    if (coluna == QLatin1String("VALOR_DOCUMENTO") && insercao) return QStringLiteral("NVL(CAST(%1 AS NUMERIC), 0)").arg(p);
    // The reverse of VALOR_DOCUMENTO: null becomes 0 on update only. A new title starts with 0
    // anyway, set in Q_TituloPagarAfterInsert.
    if (coluna == QLatin1String("VALOR_FECHAMENTO_CAMBIO") && !insercao)
        return QStringLiteral("NVL(CAST(%1 AS NUMERIC), 0)").arg(p);
    return p;
}

const QString kHoje = QStringLiteral("HOJE");

}  // namespace

// Short names of the optional sections in tituloPagarSql. Q_TituloPagarBeforeOpen prefixes them
// with CRITERIO- and switches them all off before turning the wanted ones on. A section added to
// the SQL but not here would stay on as written and filter at every open.
const QStringList& SecoesTituloPagar() {
    static const QStringList secoes{
        QStringLiteral("A"),  QStringLiteral("B"),  QStringLiteral("C"),  QStringLiteral("D"),  QStringLiteral("F"),
        QStringLiteral("U"),  QStringLiteral("U2"), QStringLiteral("E"),  QStringLiteral("R"),  QStringLiteral("00"),
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
        QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"),
    };
    return secoes;
}

// Sets up statements first, then event handlers, and calls CriaTela last, when the datasets and
// the button it may touch are ready. The record editor does not exist yet at this point;
// FormCreate makes it.
TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_Titulo_Pagar")),
      Q_TituloPagar(db::Data_Base()),
      UpdateSQL1(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_BloqueiaAlteracaoTitulo(db::Data_Base()),
      Q_Ocorrencias(db::Data_Base()),
      Q_ValidaEmpresa(db::Data_Base()) {
    F_Titulo_Pagar = this;
    SetCaption(QStringLiteral("Título a Pagar"));

    Q_TituloPagar.Name = QStringLiteral("Q_TituloPagar");
    Q_TituloPagar.SQL = tituloPagarSql();
    Q_TituloPagar.CachedUpdates = true;
    // The select joins many tables, so rows are written through the statements of UpdateSQL1,
    // which touch ORBEX_FIN.TITULO_PAGAR alone.
    Q_TituloPagar.UpdateObject = &UpdateSQL1;
    // Start state of the list: all three status flags on. The 0 given below to EMPRESA, CHAVE and
    // RETORNO_PAGFOR is read by Q_TituloPagarBeforeOpen as no filter of that kind.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_TituloPagar.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
    Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(QString());

    // The INSERT and the UPDATE grow from the same column list in one loop, so names and values
    // cannot drift apart and a new column is entered in one place.
    QStringList insercao{QStringLiteral("INSERT INTO /*PRG #4043*/ ORBEX_FIN.TITULO_PAGAR (")};
    QStringList valores{QStringLiteral("VALUES (")};
    QStringList alteracao{QStringLiteral("UPDATE /*PRG #4043*/ ORBEX_FIN.TITULO_PAGAR SET")};
    const QStringList& colunas = tituloPagarColunas();
    // Index of the last column an update writes: 67 - 5 - 1 = 61, which is ID_CTE_VIAGEM.
    const int ultimaAlteracao = static_cast<int>(colunas.size()) - kColunasSoInsercao - 1;
    for (int i = 0; i < colunas.size(); ++i) {
        const QString fim = i + 1 < colunas.size() ? QStringLiteral(",") : QString();
        insercao << QStringLiteral("  ") + colunas[i] + fim;
        valores << QStringLiteral("  ") + tituloPagarValor(colunas[i], true) + fim;
        // The UPDATE ends earlier than the INSERT, so it needs its own comma test. Index 61 takes
        // a comma in the INSERT, where five columns follow, and none here, where WHERE comes next.
        if (i <= ultimaAlteracao)
            alteracao << QStringLiteral("  %1 = %2").arg(colunas[i], tituloPagarValor(colunas[i], false)) +
                             (i < ultimaAlteracao ? QStringLiteral(",") : QString());
    }
    insercao << QStringLiteral(")");
    valores << QStringLiteral(")");
    // The row is found by its key alone, not by the old values of the other columns. A change made
    // by another session is therefore caught in ConfereTituloGravado and not by this statement.
    alteracao << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    UpdateSQL1.InsertSQL = insercao + valores;
    UpdateSQL1.ModifySQL = alteracao;
    UpdateSQL1.DeleteSQL = {QStringLiteral(
        "DELETE /*PRG #4043*/ FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // Adds a row with code 0, '<Todas>', which the open reads as no company filter and the insert
    // as no company chosen. The "C" collation sorts by byte, and '(' comes before '<', so '(02)
    // ...' precedes '(10) ...' and '<Todas>' comes last.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM ("),
        QStringLiteral("  SELECT CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(CODIGO_EMPRESA, '09')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("    FROM ORBEX_FIS.EMPRESA WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        QStringLiteral("  UNION ALL SELECT 0, '<Todas>' FROM DUAL) X"),
        QStringLiteral(" ORDER BY RAZAO_SOCIAL COLLATE \"C\""),
    };
    Q_BloqueiaAlteracaoTitulo.Name = QStringLiteral("Q_BloqueiaAlteracaoTitulo");
    Q_BloqueiaAlteracaoTitulo.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ NVL(ALTERA_TITULO_PAGAR, 0) ALTERA_TITULO_PAGAR"),
        QStringLiteral("  FROM ORBEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_Ocorrencias.Name = QStringLiteral("Q_Ocorrencias");
    // Sum of the numeric complements of the title's occurrences that add to the rebate; the save
    // copies it into ABATIMENTO. Occurrences of 10 and 5 give 15. A title with none still yields
    // one row, with 0, so the result can be read without testing for empty.
    Q_Ocorrencias.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ NVL(SUM(TO_NUMBER(H.COMPLEMENTO)), 0) VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.HISTORICO_OCORRENCIA H"),
        QStringLiteral("  JOIN ORBEX_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
        QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A'"),
        QStringLiteral("   AND O.ATUALIZA_TITULO = 1"),
    };
    Q_ValidaEmpresa.Name = QStringLiteral("Q_ValidaEmpresa");
    Q_ValidaEmpresa.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) QTDE FROM ORBEX.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};

    // The handlers capture this, which holds because Q_TituloPagar is a member and dies with the
    // form.
    Q_TituloPagar.BeforeOpen = [this](db::DataSet& d) { Q_TituloPagarBeforeOpen(d); };
    Q_TituloPagar.AfterOpen = [this](db::DataSet& d) { Q_TituloPagarAfterOpen(d); };
    Q_TituloPagar.AfterInsert = [this](db::DataSet& d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar.AfterEdit = [this](db::DataSet& d) { Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar.BeforePost = [this](db::DataSet& d) { Q_TituloPagarBeforePost(d); };
    Q_TituloPagar.AfterPost = [this](db::DataSet& d) { Q_TituloPagarAfterPost(d); };
    Q_TituloPagar.BeforeDelete = [this](db::DataSet& d) { Q_TituloPagarBeforeDelete(d); };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    CriaTela();
}

// Creates the editor and ties it to the list's own dataset instead of a second query, so both
// forms show and edit the same current row. The base class runs first, before the form adds its
// own parts.
void TF_Titulo_Pagar::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    F_Titulo_Pagar_Detalhe = ui::Create<TF_Titulo_Pagar_Detalhe>(this);
    MainTable = &Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->MainTable = &Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->DS_TituloPagar.SetDataSet(&Q_TituloPagar);
    // With "O" the check by origin in Q_TituloPagarBeforeDelete is skipped. Any other value makes
    // that check refuse titles of origin M, T, A and O.
    v_origem = QStringLiteral("O");
    // Keeps the statement as it stands now. Q_TituloPagarBeforeOpen later rewrites
    // Q_TituloPagar.SQL and leaves this copy alone.
    sql_titulo_pagar = Q_TituloPagar.SQLText();
    // Reads the parameter of the session's company, once per form. B_AlteraClick looks the same
    // setting up again for the company of the title, which may be another.
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo.Open();
}

void TF_Titulo_Pagar::FormDestroy(ui::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Titulo_Pagar_Detalhe != nullptr) {
        F_Titulo_Pagar_Detalhe->Free();
        // Several methods here test this pointer before they touch the editor, so it must not keep
        // the address of a freed form.
        F_Titulo_Pagar_Detalhe = nullptr;
    }
    if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

// Runs before each open. It refreshes the parameters, collects in ligar the sections this open
// needs, and rewrites the statement only if that list or the text has changed. The parameters are
// set before the early return, so a reopen on the same sections still gets the current date and
// user.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::DataSet&) {
    // The date comes from the server, so a wrong clock on a workstation does not move titles
    // between due and overdue or change the interest of the day.
    Q_TituloPagar.ParamByName(kHoje).SetAsDate(DataHoraServidor().date());
    Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());

    // This section is on at every open: a user sees only titles whose species is granted to him in
    // ESPECIE_TITULO_USUARIO, even when one is asked for by key.
    QStringList ligar{QStringLiteral("CRITERIO-U2")};
    if (RestringeTitulosUsuario()) ligar << QStringLiteral("CRITERIO-U");
    if (Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).AsFloat() != 0) ligar << QStringLiteral("CRITERIO-E");
    if (Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).AsFloat() == 1) ligar << QStringLiteral("CRITERIO-R");
    // A title asked for by key is shown whatever its status, so the status flags are ignored. The
    // limits by user, species, company and pending return added above still apply and can leave
    // the list empty.
    if (Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).AsFloat() != 0) {
        ligar << QStringLiteral("CRITERIO-01");
    } else {
        // SecoesStatus turns the three S flags into short section names, which need the prefix
        // before they match the markers in the text.
        for (const QString& s : payables::SecoesStatus(Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).AsString(),
                                                        Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).AsString(),
                                                        Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).AsString()))
            ligar << QStringLiteral("CRITERIO-") + s;
    }
    // The operator goes into the list although it is not a section. Without it, a new search on
    // the same column with another operator would leave ligar equal to secoesLigadas_, and the old
    // statement would be sent again.
    if (!secaoPesquisa_.isEmpty()) ligar << secaoPesquisa_ << operadorPesquisa_;
    // The text is rewritten only when the sections change: a reopen on the same rules
    // sends the very statement again.
    if (ligar == secoesLigadas_ && Q_TituloPagar.SQL == sqlComSecoes_) return;
    static const QStringList todas = [] {
        QStringList nomes;
        for (const QString& s : SecoesTituloPagar()) nomes << QStringLiteral("CRITERIO-") + s;
        return nomes;
    }();
    // Everything goes off first, since a section left on by the previous open would go on
    // filtering. Only then are the sections of this open turned on.
    AlternaSecoesSQL(Q_TituloPagar, todas, false);
    AlternaSecoesSQL(Q_TituloPagar, ligar, true);
    if (!secaoPesquisa_.isEmpty())
        payables::AplicaOperadorPesquisa(Q_TituloPagar.SQL, QStringLiteral("/*") + secaoPesquisa_ + QStringLiteral("(I)*/"),
                                         operadorPesquisa_);
    // Both the list and the resulting text are kept. If something else changes the SQL between two
    // opens, the text no longer matches and the next open rebuilds it even though the sections are
    // the same.
    secoesLigadas_ = ligar;
    sqlComSecoes_ = Q_TituloPagar.SQL;
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::DataSet& DataSet) {
    // Amounts show a thousands separator and two decimals, so 1234.5 appears with its group mark
    // and as .50, while the exchange rates below show four. Q_TituloPagarAfterInsert copies
    // VALOR's format to other fields, so changing it here changes those too.
    for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
                              "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO", "VALOR_TOTAL", "VALOR_PAGO", "MULTA", "MORA_DIARIA",
                              "DESCONTO", "DESCONTO_DIARIO", "ABATIMENTO", "DESPESAS", "VALOR_JUROS", "TAXA_BOLETO",
                              "VALOR_DOCUMENTO", "VALOR_CARTEIRA"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.0000");
}

// Fills a new title before the user sees it. The company is settled first, because its name and
// the currency are looked up from it. The joined display columns are set by hand, as no select has
// run for this row.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // The key is given now and not at the save, because Q_TituloPagarBeforePost already queries by
    // it for the description and the occurrences.
    campo("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_TITULO_PAGAR")));

    QVariant empresa;
    // Takes the company selected in the list's filter. If that query is closed or empty, or stands
    // on '<Todas>' with code 0, the session's company is used: row 3 gives company 3, row 0 gives
    // EmpresaAtual().
    if (Q_Empresa.Active() && !Q_Empresa.IsEmpty() && Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() != 0)
        empresa = Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    else
        empresa = EmpresaAtual();
    campo("CODIGO_EMPRESA").SetValue(empresa);
    campo("RAZAO_SOCIAL_EMPRESA")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, empresa));

    // The local comes from the parameters of the session's company, whatever company
    // the title is for.
    const QVariant local = BuscaCampo(QStringLiteral("ORBEX_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                      QStringLiteral("CODIGO_EMPRESA"), {}, EmpresaAtual());
    // Without a local in the parameters, the session's company is also the place of collection, so
    // the field does not start empty.
    const QVariant empresaLocal = local.isNull() ? EmpresaAtual() : local;
    campo("CODIGO_EMPRESA_LOCAL").SetValue(empresaLocal);
    campo("RAZAO_SOCIAL_LOCAL")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, empresaLocal));

    campo("CODIGO_USUARIO").SetAsFloat(static_cast<double>(CodigoUsuarioBanco()));
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("USUARIO_CRIACAO").SetAsString(UsuarioBanco());
    // The same default that Q_TituloPagarBeforePost puts back when the field has been emptied.
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    for (const char* nome : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                             "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA",
                             "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        campo(nome).SetAsFloat(0);
    // These two fields must agree. The user sees the sign, and AjustaTipoDesconto derives the
    // stored letter from it at the save.
    campo("TIPO_DESCONTO").SetAsString(QStringLiteral("P"));
    campo("DESC_TIPO_DESCONTO").SetAsString(QStringLiteral("%"));

    db::Query especie(db::Data_Base());
    // Proposes one species among those granted to the user: DUP if he has it, else TIT, else the
    // first by code. With grants for ABC and TIT the result is TIT.
    especie.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO"),
        QStringLiteral("  FROM ORBEX_FIN.ESPECIE_TITULO E"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO U"),
        QStringLiteral("                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)"),
        QStringLiteral(" ORDER BY CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END, E.CODIGO_ESPECIE"),
        QStringLiteral(" LIMIT 1"),
    };
    // Same trimmed, upper-case form of the name as in the species check of
    // Q_TituloPagarBeforePost, so the proposal and the check read the same grants.
    especie.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed().toUpper());
    especie.Open();
    if (especie.IsEmpty()) {
        // A user without any granted species still gets a row to fill in. The 0 is a placeholder:
        // the save looks the id up again from the code and refuses a species that is not granted.
        campo("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(0);
        campo("CODIGO_ESPECIE").Clear();
        campo("DESCRICAO_ESPECIE_TITULO").Clear();
    } else {
        campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
        campo("CODIGO_ESPECIE").SetValue(especie.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie.FieldByName(QStringLiteral("DESCRICAO")).Value());
    }

    // The currency is the one of the title's company, which may differ from the session's company
    // used for the local.
    const QVariant indice = BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                       QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    campo("CODIGO_INDICE").SetValue(indice);
    campo("DESCRICAO_INDICE").SetValue(
        indice.isNull() ? QVariant()
                        : BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"), {}, indice));
    const QString formato = campo("VALOR").DisplayFormat;
    for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) campo(nome).DisplayFormat = formato;
    // The date starts at midnight, in line with the statements, which cut the time of day from
    // DATA_EMISSAO.
    campo("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// Disables in the editor the origins the user may not choose for the current title. It runs when
// an edit starts and again after each post, because the origin may have changed in between.
// Without an editor there is nothing to do.
void TF_Titulo_Pagar::RestricoesOrigem() {
    TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
    if (editor == nullptr) return;
    ui::TDBRadioGroup* grupo = editor->RG_Origem;
    // A title that already has origin O keeps it, so the whole group is locked. In the other two
    // branches O is disabled as a choice, which leaves no way to pick it by hand. With
    // UTILIZA_ACADEMICO at 1, L is disabled as well and C stays; otherwise C is disabled.
    if (Q_TituloPagar.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("O")) {
        grupo->SetEnabled(false);
    } else if (BuscaConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1) {
        grupo->SetItemEnabled(editor->IndiceOrigem(QStringLiteral("O")), false);
        grupo->SetItemEnabled(editor->IndiceOrigem(QStringLiteral("L")), false);
    } else {
        grupo->SetItemEnabled(editor->IndiceOrigem(QStringLiteral("C")), false);
        grupo->SetItemEnabled(editor->IndiceOrigem(QStringLiteral("O")), false);
    }
    // Done after every branch: A can be chosen only while the editor's
    // AdiantamentoFornecedorDetalhe is set.
    grupo->SetItemEnabled(editor->IndiceOrigem(QStringLiteral("A")), editor->AdiantamentoFornecedorDetalhe);
    editor->desabilita_origem_avulso();
}

// The list may have been read long before the edit starts, so the approval status and the due date
// are read again from the table and put into the row. The user then decides on what is stored now.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    RestricoesOrigem();
    db::Query gravado(db::Data_Base());
    gravado.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ T.SITUACAO_APROVACAO, T.DATA_VENCIMENTO,"),
        QStringLiteral("       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END SITUACAO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };
    gravado.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    gravado.Open();
    // The title was deleted in the meantime. The row is left as it is, and ConfereTituloGravado
    // stops the save with its own message.
    if (gravado.IsEmpty()) return;
    DataSet.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).SetValue(gravado.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).Value());
    DataSet.FieldByName(QStringLiteral("SITUACAO")).SetValue(gravado.FieldByName(QStringLiteral("SITUACAO")).Value());
    db::Field& vencimento = DataSet.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    const QVariant guardado = gravado.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value();
    // A title read as due on the 10th but now stored as due on the 15th starts its edit at the
    // 15th. If the user leaves that date alone, ConfereTituloGravado finds the stored date equal
    // to the new value and does not count it as a conflict.
    if (vencimento.Value() != guardado) vencimento.SetValue(guardado);
}

// Tells whether the session may work with a company. The query is closed first so that it runs
// again with the new value. A null company matches no row, so the count is 0 and the answer is
// false.
bool TF_Titulo_Pagar::EmpresaPermitida(const QVariant& empresa) {
    Q_ValidaEmpresa.Close();
    Q_ValidaEmpresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_ValidaEmpresa.Open();
    return Q_ValidaEmpresa.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

// Completes and checks the title before it is posted. There is no return after db::Abort, so the
// code relies on it to leave the method by exception. Order matters: the species id is derived
// before the grant check that uses it, and the comparison with the stored row comes last, so its
// lock is taken only once the other checks have passed.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();

    if (campo("MODALIDADE_PAGAMENTO").AsString().isEmpty()) campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    // The name is a joined display column, taken from the customer when the title has one and
    // otherwise from the supplier. Empty means that no such party was found.
    if (campo("RAZAO_SOCIAL_FORNECEDOR").AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Fornecedor inexistente ou inativo!"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // The id is derived again from the code at each save, so a code typed by hand cannot leave the
    // id of the previous species behind. The grant check further down relies on this value.
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, campo("CODIGO_ESPECIE").AsString()));
    {
        db::Query descricao(db::Data_Base());
        descricao.SQL = {QStringLiteral("SELECT /*PRG #4043*/ SUBSTR(ORBEX_FIN.DESCRICAO_TITULO(:CHAVE), 1, 40) DESCRICAO FROM DUAL")};
        descricao.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        descricao.Open();
        // Cut to 40 characters by the query and meant for display: FAVORECIDO is not among the
        // written columns.
        campo("FAVORECIDO").SetValue(descricao.FieldByName(QStringLiteral("DESCRICAO")).Value());
    }

    // For origin C, DOCUMENTO must hold an enrolment of the title's company. MAX without GROUP BY
    // returns one row even when nothing matches, so the test is for null and not for an empty
    // result. The enrolment is compared as text, so letters in DOCUMENTO find nothing and do not
    // fail in a conversion.
    if (campo("ORIGEM").AsString() == QLatin1String("C")) {
        db::Query matricula(db::Data_Base());
        matricula.SQL = {
            QStringLiteral("SELECT /*PRG #4043*/ MAX(M.ID_PESSOA_CONTRATANTE) CONTRATANTE"),
            QStringLiteral("  FROM ORBEX_ACAD.MATRICULA M"),
            QStringLiteral("  JOIN ORBEX_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"),
            QStringLiteral("  JOIN ORBEX_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"),
            QStringLiteral(" WHERE TO_CHAR(M.ID_MATRICULA) = :DOCUMENTO AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        matricula.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(campo("DOCUMENTO").AsString().trimmed());
        matricula.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
        matricula.Open();
        if (matricula.FieldByName(QStringLiteral("CONTRATANTE")).IsNull()) {
            ui::MessageDlg(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), ui::MsgDlgType::Error,
                           ui::mbOK);
            db::Abort();
        }
    }

    // The limit on the due date applies only when the editor has the title's cost rows open and
    // there is at least one. It is read from the parameters of the local company, not from those
    // of the title's company.
    if (editor != nullptr && editor->Q_Custo_Titulo_Pagar.Active() && !editor->Q_Custo_Titulo_Pagar.IsEmpty()) {
        const qint64 dias = BuscaCampo(QStringLiteral("ORBEX_FIN.PARAMETROS"), QStringLiteral("NVL(DIAS_VENCIMENTO_FUTURO_PAGAR,0)"),
                                       QStringLiteral("CODIGO_EMPRESA"), {}, campo("CODIGO_EMPRESA_LOCAL").Value())
                                .toLongLong();
        const QDate emissao = campo("DATA_EMISSAO").AsDate();
        const QDate vencimento = campo("DATA_VENCIMENTO").AsDate();
        // A limit of 0 means no limit, and a missing date skips the check. With a limit of 90 and
        // an issue on 1 January of a common year, 1 April is 90 days away and passes; 2 April is
        // 91 and is refused.
        if (dias > 0 && emissao.isValid() && vencimento.isValid() && emissao.daysTo(vencimento) > dias) {
            ui::MessageDlg(QStringLiteral("Data vencimento maior que ") + QString::number(dias) + QStringLiteral(" dias!"),
                           ui::MsgDlgType::Information, ui::mbOK);
            db::Abort();
        }
    }

    {
        db::Query fornecedor(db::Data_Base());
        fornecedor.SQL = {QStringLiteral(
            "SELECT /*PRG #4043*/ SITUACAO, ID_ENTIDADE FROM ORBEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")};
        fornecedor.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(campo("CODIGO_FORNECEDOR").Value());
        fornecedor.Open();
        // A title without a matching supplier, such as one with only a customer, passes this block
        // unchecked. For the others there are two tests, as the supplier record and the entity
        // behind it can be inactivated separately.
        if (!fornecedor.IsEmpty()) {
            if (fornecedor.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I")) {
                ui::MessageDlg(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"), ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
            // A supplier without an entity is accepted on its own status alone.
            const db::Field& entidade = fornecedor.FieldByName(QStringLiteral("ID_ENTIDADE"));
            if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) {
                ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                              "Cadastro de Entidades! "),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
        }
    }

    // CONTRATO_CAMBIO is the number of exchange contracts the select counted for the title, and a
    // new row has none. A title of origin T must name a contract only while that count is 0; once
    // an exchange contract exists, the whole block is skipped.
    if (campo("ORIGEM").AsString() == QLatin1String("T") && campo("CONTRATO_CAMBIO").AsInteger() == 0) {
        if (campo("ID_CONTRATO").AsFloat() == 0) {
            ui::MessageDlg(QStringLiteral("É necessário informar o contrato !"), ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
        // The contract must be of type FO, DP or CG and belong to the title's supplier or to none.
        // A contract of supplier 8 on a title of supplier 5 counts 0 and is refused; one with no
        // supplier is accepted for both. A contract of another type gets the same message.
        db::Query contrato(db::Data_Base());
        contrato.SQL = {
            QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) QTDE FROM ORBEX_FIN.CONTRATO C"),
            QStringLiteral("  JOIN ORBEX_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"),
            QStringLiteral(" WHERE C.ID_CONTRATO = :P_ID_CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')"),
            QStringLiteral("   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :P_FORNECEDOR)"),
        };
        contrato.ParamByName(QStringLiteral("P_ID_CONTRATO")).SetValue(campo("ID_CONTRATO").Value());
        contrato.ParamByName(QStringLiteral("P_FORNECEDOR")).SetValue(campo("CODIGO_FORNECEDOR").Value());
        contrato.Open();
        if (contrato.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
            ui::MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
    }

    Q_Ocorrencias.Close();
    Q_Ocorrencias.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    Q_Ocorrencias.Open();
    const double abatimento = Q_Ocorrencias.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // The rebate follows the occurrences, so a value typed by hand is replaced at the save. Null
    // needs its own test because it reads as 0: with no occurrences it would look equal to the sum
    // and stay null.
    if (campo("ABATIMENTO").IsNull() || campo("ABATIMENTO").AsFloat() != abatimento) campo("ABATIMENTO").SetAsFloat(abatimento);

    if (!EmpresaPermitida(campo("CODIGO_EMPRESA").Value())) {
        ui::MessageDlg(QStringLiteral("Empresa não permitida para este usuário! "), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (!EmpresaPermitida(campo("CODIGO_EMPRESA_LOCAL").Value())) {
        ui::MessageDlg(QStringLiteral("Local de Cobrança não permitido para este usuário! "), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }

    if (campo("DESCONTO").AsFloat() != 0 && campo("DATA_DESCONTO").IsNull()) {
        ui::MessageDlg(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                                      "Desconto. Por favor, verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        // The cursor goes to the missing date only if the field can take it, since the editor may
        // not be on the screen when the post comes.
        if (editor != nullptr && editor->DBDateEdit4->CanFocus()) editor->DBDateEdit4->SetFocus();
        db::Abort();
    }

    {
        db::Query permitida(db::Data_Base());
        permitida.SQL = {
            QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) QTDE FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO"),
            QStringLiteral(" WHERE ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO AND USUARIO = :USUARIO"),
        };
        // Uses the id derived from the code above. An unknown code has left no valid id, so it
        // matches no grant and is refused here with the same message.
        permitida.ParamByName(QStringLiteral("ID_ESPECIE_TITULO")).SetValue(campo("SEQUENCIAL_ESPECIE_TITULO").Value());
        permitida.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed().toUpper());
        permitida.Open();
        if (permitida.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
            ui::MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                           ui::MsgDlgType::Error, ui::mbOK);
            if (editor != nullptr && editor->DBEdit15->CanFocus()) editor->DBEdit15->SetFocus();
            db::Abort();
        }
    }

    // The sign the user chose is not written to the table; the letter is. The letter must
    // therefore be settled here, before the write statements take their values.
    AjustaTipoDesconto();
    if (!ValidaDataEmissao(DataSet)) db::Abort();

    db::Field& favorecido = campo("CODIGO_FAVORECIDO");
    // Without a beneficiary the account of an earlier one must not stay on the title. An empty
    // field reads as 0 and lands here as well.
    if (favorecido.AsFloat() <= 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    } else {
        db::Query conta(db::Data_Base());
        // Finds the account that the supplier's entity keeps for this beneficiary. If there are
        // several, the lowest id is taken, so 12 and 7 give 7. If there is none, MIN gives null,
        // and that empties the field.
        conta.SQL = {
            QStringLiteral("SELECT /*PRG #4043*/ MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE) ID"),
            QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE CCE"),
            QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE"),
            QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR FV ON FV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"),
            QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND FV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO"),
        };
        conta.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(campo("CODIGO_FORNECEDOR").Value());
        conta.ParamByName(QStringLiteral("CODIGO_FAVORECIDO")).SetValue(favorecido.Value());
        conta.Open();
        campo("ID_CONTA_CORRENTE_ENTIDADE").SetValue(conta.FieldByName(QStringLiteral("ID")).Value());
        // A beneficiary may not be exchanged on an approved title. Both values come from the table
        // and not from the row on screen, so an approval given after the list was read counts.
        // Stored 15, now 20: refused with status A, allowed with V or N.
        if (DataSet.State() == db::DataSetState::Edit) {
            db::Query gravado(db::Data_Base());
            gravado.SQL = {QStringLiteral(
                "SELECT /*PRG #4043*/ CODIGO_FAVORECIDO, SITUACAO_APROVACAO FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")};
            gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            gravado.Open();
            if (!gravado.IsEmpty() && gravado.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsFloat() != favorecido.AsFloat() &&
                gravado.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("A")) {
                ui::MessageDlg(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                                              "necessário desfaça o processo de aprovação!"),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
        }
    }

    // A title whose first save was rolled back is still to be inserted: no stored row
    // to compare, and nobody else can have changed it.
    if (DataSet.State() == db::DataSetState::Edit && DataSet.RowUpdateStatus() != db::UpdateStatus::Inserted)
        ConfereTituloGravado(DataSet);
}

// Stops the save when the stored title was deleted, written off or altered after it was read here.
// It returns silently when nothing conflicts; otherwise it names the title and what happened, and
// aborts. It compares values column by column because the UPDATE looks only at the key.
void TF_Titulo_Pagar::ConfereTituloGravado(db::DataSet& DataSet) {
    // Locked until the save ends: a write-off or a change that another workstation
    // commits is either stored by now, and seen here, or waits for this save.
    db::Query gravado(db::Data_Base());
    // In PostgreSQL the lock of FOR UPDATE lasts until the transaction ends, so this query and the
    // write that follows must run in the same one. In a transaction of its own the row would be
    // free again before the UPDATE.
    gravado.SQL = {QStringLiteral("SELECT /*PRG #4043*/ T.* FROM ORBEX_FIN.TITULO_PAGAR T"),
                   QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE FOR UPDATE")};
    gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).OldValue());
    gravado.Open();
    // Null equals only null, so null against 0 counts as a difference. The comparison as text
    // catches equal values that arrive with different types, such as the number 10 and the string
    // "10".
    const auto igual = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
        return a == b || a.toString() == b.toString();
    };
    // What another session changed: the stored value is neither the one read nor the
    // one this save writes (this session's own direct writes, such as the value the
    // distribution stores first, are the new value). The rebate and the portfolio
    // value follow the occurrences and the payment records, and every save recomputes them.
    const auto mudou = [&](const QString& coluna) {
        if (coluna == QLatin1String("ABATIMENTO") || coluna == QLatin1String("VALOR_CARTEIRA")) return false;
        const db::Field& campo = DataSet.FieldByName(coluna);
        const QVariant guardado = gravado.FieldByName(coluna).Value();
        // Read as 100 and saved now as 120: a stored 100 is untouched and a stored 120 is this
        // session's own write, so both pass. A stored 130 comes from somewhere else and stops the
        // save.
        return !igual(guardado, campo.OldValue()) && !igual(guardado, campo.Value());
    };
    const QString titulo = QStringLiteral("%1 (chave %2)")
                               .arg(DataSet.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed(),
                                    QString::number(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger()));
    QString acao;
    // The empty result is tested first, as there is no row for mudou to read. The write-off comes
    // next, because it deserves its own message and DATA_BAIXA is not in the column list that the
    // loop walks.
    if (gravado.IsEmpty()) {
        acao = QStringLiteral("excluído");
    } else if (mudou(QStringLiteral("DATA_BAIXA"))) {
        acao = QStringLiteral("baixado");
    } else {
        const QStringList& colunas = tituloPagarColunas();
        // Walks only the columns an update writes, the first 62, and stops at the first conflict.
        // Differences in the insert-only tail do not matter, since this save would not overwrite
        // them.
        for (int i = 0; i < colunas.size() - kColunasSoInsercao && acao.isEmpty(); ++i)
            if (mudou(colunas[i])) acao = QStringLiteral("alterado");
    }
    if (acao.isEmpty()) return;
    ui::MessageDlg(QStringLiteral("Atenção! O título %1 foi %2 por outro usuário depois de aberto. As alterações não foram "
                                  "gravadas: feche o título e abra-o novamente.")
                       .arg(titulo, acao),
                   ui::MsgDlgType::Warning, ui::mbOK);
    db::Abort();
}

// Turns the sign on screen into the stored letter: '%' gives P and anything else, an empty sign
// included, gives V. The select maps the letters back to '%' and '$'.
void TF_Titulo_Pagar::AjustaTipoDesconto() {
    Q_TituloPagar.FieldByName(QStringLiteral("TIPO_DESCONTO"))
        .SetAsString(Q_TituloPagar.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString() == QLatin1String("%")
                         ? QStringLiteral("P")
                         : QStringLiteral("V"));
}

// Decides whether the list shows only titles the user created himself. Restriction is the default:
// a user without an employee record, or with VISUALIZAR_TITULO_PAGAR null or 0, is limited, and
// another value lifts it.
bool TF_Titulo_Pagar::RestringeTitulosUsuario() {
    db::Query funcionario(db::Data_Base());
    funcionario.SQL = {QStringLiteral(
        "SELECT /*PRG #4043*/ NVL(VISUALIZAR_TITULO_PAGAR, 0) VISUALIZAR FROM ORBEX_RH.FUNCIONARIO WHERE USERNAME = :USUARIO")};
    funcionario.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    funcionario.Open();
    return funcionario.IsEmpty() || funcionario.FieldByName(QStringLiteral("VISUALIZAR")).AsInteger() == 0;
}

bool TF_Titulo_Pagar::habilitarDataEmissao(const db::DataSet& dataSet) { return EmissaoAvulsaEditavel(dataSet); }

// True means the save may go on. A title whose issue date is not open to editing passes without a
// check. If the date is open and valid, the editor's field is locked as well, so calling this has
// an effect on the screen and is not a pure test.
bool TF_Titulo_Pagar::ValidaDataEmissao(db::DataSet& dataSet) {
    if (!habilitarDataEmissao(dataSet)) return true;
    if (!EmissaoAvulsaValida(dataSet)) return false;
    if (TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe) {
        editor->DBDateEdit1->SetEnabled(false);
        editor->DBDateEdit1->SetColor(ui::clBtnFace);
    }
    return true;
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(db::DataSet& DataSet) {
    TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
    // Costs are generated only when the editor is working on this very dataset, not when its
    // MainTable points elsewhere.
    if (editor != nullptr && editor->MainTable == &DataSet) editor->GeraCustoAposGravar();
    // Where data replication is in use, a saved title that has a company keeps it: DBEdit20
    // becomes read-only and b_Empresa is disabled.
    if (editor != nullptr && BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1 &&
        !DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()) {
        editor->DBEdit20->SetReadOnly(true);
        editor->DBEdit20->SetColor(ui::clBtnFace);
        editor->b_Empresa->SetEnabled(false);
    }
    // The saved origin may differ from the one the edit began with, so the choices are worked out
    // again.
    RestricoesOrigem();
}

// Two separate gates, each of which aborts the delete. The first looks at the origin and is passed
// when v_origem is "O"; the second looks at the approval records and counts only where approval of
// payments is configured.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(db::DataSet& DataSet) {
    const QString origem = DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (v_origem != QLatin1String("O") && (origem == QLatin1String("M") || origem == QLatin1String("T") ||
                                            origem == QLatin1String("A") || origem == QLatin1String("O"))) {
        ui::MessageDlg(QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                                      "Adiantamentos e Conversão por suas respectivas Telas!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1) return;
    db::Query aprovacoes(db::Data_Base());
    // Counting with FILTER gives one row even for a title without records, so the three numbers
    // can be read directly.
    aprovacoes.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) FILTER (WHERE TIPO = 'A') APROVADO,"),
        QStringLiteral("       COUNT(*) FILTER (WHERE TIPO = 'V') VISTADO, COUNT(*) FILTER (WHERE TIPO = 'R') REPROVADO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    };
    aprovacoes.ParamByName(QStringLiteral("CHAVE")).SetValue(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    aprovacoes.Open();
    QString mensagem;
    // One record of type A, V or R is enough to block the delete. The order picks the message when
    // there are several: a title both vistado and aprovado is reported as aprovado.
    if (aprovacoes.FieldByName(QStringLiteral("APROVADO")).AsInteger() > 0)
        mensagem = QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!");
    else if (aprovacoes.FieldByName(QStringLiteral("VISTADO")).AsInteger() > 0)
        mensagem = QStringLiteral("Atenção! Não é permitido excluir um título já vistado!");
    else if (aprovacoes.FieldByName(QStringLiteral("REPROVADO")).AsInteger() > 0)
        mensagem = QStringLiteral("Atenção! Não é permitido excluir um título reprovado!");
    if (mensagem.isEmpty()) return;
    ui::MessageDlg(mensagem, ui::MsgDlgType::Information, ui::mbOK);
    db::Abort();
}

// Hands the shared dataset to the editor for a new row. b_parcela is enabled here and disabled
// again in B_AlteraClick, so it is available for new titles only.
void TF_Titulo_Pagar::B_NovoClick(ui::TObject*) {
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(*MainTable);
}

// Opens the title for change or only to be looked at, and logs the old values if the stored title
// differs afterwards. Change is allowed when the title has neither approval nor visto, or when its
// company permits altering such titles: one approval with ALTERA_TITULO_PAGAR at 0 opens the view,
// with 1 the edit.
void TF_Titulo_Pagar::B_AlteraClick(ui::TObject*) {
    TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
    const QVariant empresa = Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const bool semAprovacao = Q_TituloPagar.FieldByName(QStringLiteral("EXISTE_APROVACAO")).AsInteger() <= 0 &&
                              Q_TituloPagar.FieldByName(QStringLiteral("EXISTE_VISTO")).AsInteger() <= 0;
    const bool empresaAltera = BuscaCampo(QStringLiteral("ORBEX_FIN.PARAMETROS"), QStringLiteral("NVL(ALTERA_TITULO_PAGAR,0)"),
                                          QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                                   .toInt() != 0;
    // Key and audit text are taken before the editor runs, since the dataset may have moved or
    // been reopened when it closes. The key then leads back to the same title.
    const QVariant chave = Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Log_Orbex = TextoAuditoria(chave, false);
    forms::ExecutaEDepois(
        [&] {
            if (semAprovacao || empresaAltera) {
                editor->AtivaOuDesativa = true;
                editor->b_parcela->SetEnabled(false);
                editor->AlteraRegistro(*MainTable);
            } else {
                editor->AtivaOuDesativa = false;
                // AlteraRegistro is not called in this branch, so the editor is given its table
                // here and shown without starting an edit.
                editor->MainTable = MainTable;
                editor->ShowModal();
            }
        },
        [&] {
            // Runs after the editor step and reopens the editor's Q_Total for the key kept above,
            // whichever of the two ways was taken.
            editor->Q_Total.Close();
            editor->Q_Total.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            editor->Q_Total.Open();
        });
    // The values before the alteration are kept when the stored title changed.
    if (!Log_Orbex.isEmpty() && TextoAuditoria(chave, false) != Log_Orbex)
        Registra_Log_Orbex(Log_Orbex, QStringLiteral("Alteração"), QStringLiteral("F_Titulo_Pagar"));
}

// The audit text must be read first, as nothing is left to read once the title is gone. The log is
// written only if a second reading by the same key finds nothing. A delete that was cancelled, or
// refused by Q_TituloPagarBeforeDelete, leaves the title in place and so leaves no log entry.
void TF_Titulo_Pagar::B_ExcluiClick(ui::TObject*) {
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    const QVariant chave = Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Log_Orbex = TextoAuditoria(chave, true);
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(*MainTable);
    if (!Log_Orbex.isEmpty() && TextoAuditoria(chave, true).isEmpty())
        Registra_Log_Orbex(Log_Orbex, QStringLiteral("Exclusão"), QStringLiteral("F_Titulo_Pagar"));
}

/*
 * Holds the SQL behind the NFS-e list, the print data, the two records, the titles and the service
 * items as constant texts, which the functions at the end hand out as lists of lines. The records
 * are put together at compile time from raw strings and macros, so the joins, the tax sums and the
 * money format are written once and shared by both. The company's city decides which of the two
 * records returns a row for a note. Both records take the print data as a bound parameter instead
 * of computing it.
 */
#include "src/edoc/nfse/TagsNFSeSql.h"

#include <QString>

namespace tagsnfse {

namespace {

// Splits at line breaks and drops empty lines. The records need the dropping: EMPRESA_NFSE ends
// with a line break and the raw string after it begins with one, which leaves an empty line in the
// middle of the statement.
QStringList linhas(const char* texto) { return QString::fromUtf8(texto).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// Money and rates as the manager reads them: a point and two places.
#define DINHEIRO(x) "TO_CHAR(" x ", 'FM999999999990.00')"

// One row per note: the highest title number comes from a subselect with MAX, because a join to
// the titles would repeat a note once per instalment. NOTA_SAIDA is an inner join, so a fiscal
// note without an outgoing note is not listed, while the left joins keep notes without a recipient
// record, category or model. SEL starts at 1 only for the situations P and D. The model stored on
// the note wins over the one of its category.
const char* const sqlLista = R"(SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       COALESCE(NF.MODELO_DOCUMENTO, MC.CODIGO) MODELO, NS.ESPECIE, NS.SERIE, NF.NUMERO_DOCUMENTO, CP.DESCRICAO CATEGORIA,
       NF.ID_ENTIDADE_DEST, NF.NOME_DEST, NF.DATA_EMISSAO, NS.DATA_SAIDA DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL,
       NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO, NF.USUARIO_CRIACAO,
       SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) SITUACAO_NOTA,
       SUBSTR(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,
       EN.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,
       NS.SEQUENCIAL_NOTA_SAIDA,
       (SELECT MAX(R.SEQUENCIAL_TITULO_RECEBER) FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R
         WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_TITULO_RECEBER,
       '' LINHA_DIGITAVEL
  FROM ORBEX_NFE.NOTA_FISCAL NF
  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD
 WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = :chave)
 ORDER BY NS.ESPECIE, NS.SERIE, NS.NOTA_SAIDA)";

// An aggregate without GROUP BY, so it gives exactly one row even for a note without titles; there
// the count is 0 and the column is null. The value is a chain of name=value pairs parted by bars.
// Titles of 100.00 and 50.50 give a total of 150.50 and the word Parcelado in place of a due date;
// a single title gives its own date. The billing address falls back to the main address when it is
// null or blank.
const char* const sqlDadosImpressao = R"(SELECT CASE WHEN COUNT(T.SEQUENCIAL_TITULO_RECEBER) = 0 THEN NULL ELSE
       'NumeroFatura=' || MAX(T.NUMERO_TITULO) ||
       '|ValorTotalLiquido=' || )" DINHEIRO("SUM(T.VALOR)") R"( ||
       '|DataVencimentoFatura=' || CASE WHEN COUNT(T.SEQUENCIAL_TITULO_RECEBER) = 1
                                        THEN TO_CHAR(MAX(T.DATA_VENCIMENTO), 'DD/MM/YYYY') ELSE 'Parcelado' END ||
       '|PrestacaoServ=xxxxx' ||
       '|ValorExtenso=' || TRIM(ORBEX.EXTENSO(SUM(T.VALOR))) ||
       '|EndCobranca=' || MAX(COALESCE(NULLIF(TRIM(EN.ENDERECO_COBRANCA), ''), EN.ENDERECO)) END DADOSIMPRESSAO
  FROM ORBEX_NFE.NOTA_FISCAL NF
  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
  LEFT JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 WHERE NF.ID_NOTA_FISCAL = :id_nota)";

// The company's row: its IBGE city through its postal code, its municipal registration
// (a fixed one in the test environment).
#define EMPRESA_NFSE \
  "  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n" \
  "  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n" \
  "  LEFT JOIN ORBEX_NFE.NOTA_FISCAL_TX2 TX ON TX.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n" \
  "  LEFT JOIN ORBEX_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n" \
  "  LEFT JOIN ORBEX_FIN.CEP CE ON CE.CEP = E.CEP\n" \
  "  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE\n" \
  "  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NF.ID_ENTIDADE_DEST\n" \
  "  LEFT JOIN ORBEX_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n" \
  " WHERE NF.ID_NOTA_FISCAL = :id_nota\n"

// PARAMETROS is left-joined, so a company without a parameter row takes the ELSE branch and sends
// its real registration. The column tested here has to stay in the GROUP BY of both records.
#define INSCRICAO_PRESTADOR "CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN '555555' ELSE E.INSCRICAO_MUNICIPAL END"
// The products are summed first and rounded once. Two items with a base of 10.10 at 0.65 percent
// give 0.06565 each, together 0.1313, written as 0.13; rounding each item first would give 0.14. A
// note without items still has one row of nulls from the left join, and COALESCE turns that into
// 0.00.
#define PIS DINHEIRO("ROUND(SUM(COALESCE(I.BASE_CALCULO_PIS, 0) * COALESCE(I.ALIQUOTA_PERCENTUAL_PIS, 0) / 100), 2)")
#define COFINS DINHEIRO("ROUND(SUM(COALESCE(I.BASE_CALCULO_COFINS, 0) * COALESCE(I.ALIQUOTA_PERCENTUAL_COFINS, 0) / 100), 2)")
// This tax and the two below have no base column of their own: they apply their rate to the item's
// total value. An item of 1000.00 at 1 percent gives 10.00.
#define CSLL DINHEIRO("ROUND(SUM(COALESCE(I.VALOR_TOTAL, 0) * COALESCE(I.ALIQUOTA_CSLL, 0) / 100), 2)")
#define IRRF DINHEIRO("ROUND(SUM(COALESCE(I.VALOR_TOTAL, 0) * COALESCE(I.ALIQUOTA_IRRF, 0) / 100), 2)")
#define INSS DINHEIRO("ROUND(SUM(COALESCE(I.VALOR_TOTAL, 0) * COALESCE(I.ALIQUOTA_INSS, 0) / 100), 2)")

// GROUP BY folds the service items into one row per note: quantities and taxes are summed, while
// description, unit price and rate are each a MAX taken separately. Columns of NF, NS, E and TX
// may appear ungrouped because their key is in the GROUP BY. The key of EN is not, so a further EN
// column must be added there too. EMPRESA_NFSE already ends with the WHERE clause, hence the text
// goes on with AND. The city is compared trimmed and in upper case, and a null city matches
// neither record.
const char* const sqlTagsGenerico = R"(SELECT /*TX2# TagsNFSe*/
       NF.NUMERO_DOCUMENTO::text "NumeroRps",
       NS.SERIE "SerieRps",
       TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') "DataEmissao",
       '6' "TipoTributacao",
       CI.CODIGO_MUNICIPIO_IBGE::text "CodigoCidadePrestacao",
       NF.NOME_DEST "RazaoSocialTomador",
       TX.LOGRADOURO_DEST "EnderecoTomador",
       TX.NUMERO_DEST "NumeroTomador",
       TX.MUNICIPIO_DEST "DescricaoCidadeTomador",
       TX.CODIGO_MUNICIPIO_DEST::text "CodigoCidadeTomador",
       TX.UF_DEST "UfTomador",
       TX.PAIS_DEST "PaisTomador",
       TX.TELEFONE_DEST "TelefoneTomador",
       TX.CEP_DEST "CepTomador",
       TX.BAIRRO_DEST "BairroTomador",
       NF.CNPJ_CPF_DEST "CpfCnpjTomador",
       TX.INSCRICAO_ESTADUAL_DEST "InscricaoEstadualTomador",
       )" INSCRICAO_PRESTADOR R"( "InscricaoMunicipalPrestador",
       E.RAZAO_SOCIAL "razaoSocialPrestador",
       NS.CODIGO_ATIVIDADE_SERVICO "CodigoTributacaoMunicipio",
       EN.INSCRICAO_MUNICIPAL "InscricaoMunicipalTomador",
       )" PIS R"( "ValorPis",
       )" COFINS R"( "ValorCofins",
       )" CSLL R"( "ValorCsll",
       )" IRRF R"( "ValorIr",
       )" INSS R"( "ValorInss",
       (SUM(COALESCE(I.QUANTIDADE, 0)))::numeric(15,3)::text "QuantidadeServicos",
       MAX(I.DESCRICAO) "DiscriminacaoServico",
       )" DINHEIRO("MAX(I.VALOR_UNITARIO)") R"( "ValorUnitarioServico",
       )" DINHEIRO("MAX(I.ALIQUOTA_ISSQN)") R"( "AliquotaISS",
       '2' "IssRetido",
       NF.ID_NOTA_FISCAL::text "idIntegracao",
       :dados_impressao || '|Observacao=' || COALESCE(NS.OBSERVACOES_CORPO, '') "dadosimpressao",
       NF.ID_NOTA_FISCAL "id_nota"
  FROM ORBEX_NFE.NOTA_FISCAL NF)" EMPRESA_NFSE R"(
   AND UPPER(TRIM(E.CIDADE)) <> 'BIRIGUI'
 GROUP BY NF.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA, E.CODIGO_EMPRESA, CI.CODIGO_MUNICIPIO_IBGE,
          P.IDENTIFICACAO_AMBIENTE_NFE, EN.INSCRICAO_MUNICIPAL, TX.ID_NOTA_FISCAL)";

// Has the same joins and grouping as the generic record, with the city test reversed, so a note
// never gets a row from both. The items serve only the tax sums and the nature of operation here;
// their descriptions, quantities and prices come from sqlItensBirigui, one row each.
// EN.TIPO_ENTIDADE is in the GROUP BY because it is selected.
const char* const sqlTagsBirigui = R"(SELECT /*TX2# TagsNFSeBirigui*/
       NF.NUMERO_DOCUMENTO::text "Numerort",
       NS.SERIE "codigoseriert",
       TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') "DataEmissaoRT",
       '0' "NumeroNfd",
       NS.SERIE "CodSerieDocumento",
       MAX(I.CODIGO_NATUREZA_OPERACAO)::text "CodNaturezaOperacao",
       CI.CODIGO_MUNICIPIO_IBGE::text "CodigoCidade",
       )" INSCRICAO_PRESTADOR R"( "InscricaoMunicipalEmissor",
       TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') "DataEmissao",
       NF.NOME_DEST "RazaoTomador",
       NF.NOME_DEST "NomeFantasiaTomador",
       TX.LOGRADOURO_DEST "EnderecoTomador",
       TX.NUMERO_DEST "NumeroEnderecoTomador",
       TX.MUNICIPIO_DEST "CidadeTomador",
       TX.UF_DEST "EstadoTomador",
       TX.PAIS_DEST "PaisTomador",
       TX.TELEFONE_DEST "FoneTomador",
       TX.TELEFONE_DEST "FaxTomador",
       TX.CEP_DEST "CepTomador",
       TX.BAIRRO_DEST "BairroTomador",
       E.EMAIL_FINANCEIRO "EmailTomador",
       EN.TIPO_ENTIDADE "tppessoa",
       NF.CNPJ_CPF_DEST "CpfCnpjTomador",
       TX.INSCRICAO_ESTADUAL_DEST "InscricaoEstadualTomador",
       EN.INSCRICAO_MUNICIPAL "InscricaoMunicipalTomador",
       NS.OBSERVACOES_CORPO "Observacao",
       NULL::text "RazaoTransportadora",
       NULL::text "CpfCnpjTransportadora",
       NULL::text "EnderecoTransportadora",
       )" PIS R"( "Pis",
       )" COFINS R"( "Cofins",
       )" CSLL R"( "Csll",
       )" IRRF R"( "Irrf",
       )" INSS R"( "Inss",
       NULL::text "DescDeducoesConstrucao",
       '0' "TotalDeducoesConstrucao",
       'True' "TributadoNoMunicipio",
       :DADOS_IMPRESSAO "DADOSIMPRESSAO",
       NF.ID_NOTA_FISCAL::text "idIntegracao",
       NF.ID_NOTA_FISCAL "id_nota"
  FROM ORBEX_NFE.NOTA_FISCAL NF)" EMPRESA_NFSE R"(
   AND UPPER(TRIM(E.CIDADE)) = 'BIRIGUI'
 GROUP BY NF.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA, E.CODIGO_EMPRESA, CI.CODIGO_MUNICIPIO_IBGE,
          P.IDENTIFICACAO_AMBIENTE_NFE, EN.INSCRICAO_MUNICIPAL, EN.TIPO_ENTIDADE, TX.ID_NOTA_FISCAL)";

// The window count puts the number of titles on every row: a note with three titles gives three
// rows, each with QUANTIDADE 3. All joins are inner, so a note without titles gives no row at all,
// unlike sqlDadosImpressao. Titles due on the same day are ordered by their number.
const char* const sqlFaturas = R"(SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO,
       )" DINHEIRO("T.VALOR") R"( VALOR, COUNT(*) OVER () QUANTIDADE
  FROM ORBEX_NFE.NOTA_FISCAL NF
  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 WHERE NF.ID_NOTA_FISCAL = :id_nota
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)";

// Not grouped: each item keeps its own row and its own rate. The cast fixes three decimals, so a
// quantity of 1.5 is written as 1.500, whereas price and rate have two. There is no city test
// here; only the record query makes that choice.
const char* const sqlItensBirigui = R"(SELECT /*TX2# ItensNFSeBirigui*/
       I.QUANTIDADE::numeric(15,3)::text "Quantidade",
       I.DESCRICAO "Descricao",
       NS.CODIGO_ATIVIDADE_SERVICO "Codatividade",
       )" DINHEIRO("I.VALOR_UNITARIO") R"( "ValorUnitario",
       )" DINHEIRO("I.ALIQUOTA_ISSQN") R"( "Aliquota",
       'False' "ImpostoRetido"
  FROM ORBEX_NFE.NOTA_FISCAL NF
  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  JOIN ORBEX_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
 WHERE NF.ID_NOTA_FISCAL = :id_nota
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO)";

}  // namespace

// Each function returns its list by value, so a caller may add to or change its lines without
// affecting the next call.
QStringList lista() { return linhas(sqlLista); }
QStringList dadosImpressao() { return linhas(sqlDadosImpressao); }
QStringList tagsGenerico() { return linhas(sqlTagsGenerico); }
QStringList tagsBirigui() { return linhas(sqlTagsBirigui); }
QStringList faturas() { return linhas(sqlFaturas); }
QStringList itensBirigui() { return linhas(sqlItensBirigui); }

}  // namespace tagsnfse

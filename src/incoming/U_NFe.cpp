#include "src/incoming/U_NFe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/incoming/NFeSaidaSql.h"

TF_NFe* F_NFe = nullptr;

namespace {

QStringList nfeLinhas(const char* texto) {
    return QString::fromUtf8(texto).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The incoming invoices of the generation (key 1), one row each with one column per
// field of the text. Every field is text as the emitter reads it: money with two
// decimals, quantities and unit values with four, weights with three, dates as
// YYYY-MM-DD. The company's postal code must reach a city: an invoice without one
// has no row, and the driver lists it among the invoices without text.
const char* const nfeSqlCabecalhoEntrada = R"(SELECT /*PRG# NFe*/ NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, NE.CODIGO_EMPRESA, NE.ID_NOTA_FISCAL,
       AC.ID_ACERTO, NE.ID_PROPRIEDADE_RURAL, NE.ID_ORDEM_COMPRA_GADO,
       TRIM(PV.VERSAO_XML_NFE) VERSAO,
       'NFe' || CH.CHAVE ID,
       ORBEX.CODIGO_UF_IBGE(E.UF) CUF,
       LPAD(TRUNC(NE.SEQUENCIAL_NOTA_ENTRADA)::text, 9, '0') CNF,
       (SELECT MAX(TRUNC(T.CODIGO_NATUREZA_OPERACAO)::text || ' ' || COALESCE(N.NOME, ''))
          FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T
          JOIN ORBEX_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) NATOP,
       CASE WHEN AC.ID_ACERTO IS NOT NULL THEN
              (SELECT CASE WHEN COUNT(*) = 0 THEN '2' WHEN SUM(COALESCE(FP.DIAS, 0)) = 0 THEN '0' ELSE '1' END
                 FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO AFP
                 JOIN ORBEX_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = AFP.CODIGO_FORMA_PAGAMENTO
                WHERE AFP.ID_ACERTO = AC.ID_ACERTO)
            ELSE (SELECT CASE WHEN COUNT(*) = 0 THEN '2' WHEN SUM(COALESCE(PC.QUANTIDADE_DIAS, 0)) = 0 THEN '0' ELSE '1' END
                    FROM ORBEX_VEN.PARCELA_CONDICAO PC
                   WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO) END INDPAG,
       '55' MOD, COALESCE(ORBEX.SO_NUMERO(NE.SERIE), '1') SERIE,
       TRUNC(NE.NOTA_ENTRADA)::text NNF,
       TO_CHAR(NE.DATA_EMISSAO, 'YYYY-MM-DD') DEMI, TO_CHAR(NE.DATA_ENTRADA, 'YYYY-MM-DD') DSAIENT, '0' TPNF,
       CE.CODIGO_MUNICIPIO_IBGE::text CMUNFG, COALESCE(PV.FORMATO_IMPRESSAO_DANFE, 1)::text TPIMP, '1' TPEMIS,
       SUBSTR(CH.CHAVE, 44, 1) CDV, COALESCE(PV.IDENTIFICACAO_AMBIENTE_NFE, 2)::text TPAMB, '1' FINNFE, '3' PROCEMI,
       TRIM(PV.VERSAO_PROCESSO_EMISSAO_NFE) VERPROC,
       TRIM(E.RAZAO_SOCIAL) XNOME, TRIM(E.NOME_FANTASIA) XFANT, ORBEX.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, E.TIPO_PESSOA) IE,
       ' ' IEST, ' ' IM, ' ' CNAE,
       LPAD(ORBEX.SO_NUMERO(E.CGC), 14, '0') CNPJ,
       TRIM(E.ENDERECO) XLGR, COALESCE(NULLIF(TRIM(E.NUMERO), ''), 'SN') NRO, ' ' XCPL, TRIM(E.BAIRRO) XBAIRRO,
       CE.CODIGO_MUNICIPIO_IBGE::text CMUN, INITCAP(TRIM(CE.DESCRICAO)) XMUN, E.UF UF, REPLACE(E.CEP, '-', '') CEP,
       '1058' CPAIS, 'BRASIL' XPAIS,
       REPLACE(SUBSTR(LPAD(ORBEX.SO_NUMERO(E.FONE), 11, ' '), 2), ' ', '') FONE,
       TRIM(EN.NOME) XNOMEDEST,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL
            THEN ORBEX.COMPLETAR_IE(EN.RG_INSCRICAO, COALESCE(CEN.UF, F.UF), EN.TIPO_ENTIDADE)
            ELSE ORBEX.COMPLETAR_IE(PR.INSCRICAO_PRODUTOR, COALESCE(CPR.UF, CEN.UF), 'P') END IEDEST,
       ' ' ISUF,
       CASE WHEN COALESCE(PE.POSSUI_CNPJ, 0) = 1 OR COALESCE(F.TIPO_PESSOA, EN.TIPO_ENTIDADE) = 'J' THEN '02' ELSE '03' END TAG_E02_03,
       CASE WHEN COALESCE(PE.POSSUI_CNPJ, 0) = 1 THEN LPAD(ORBEX.SO_NUMERO(PE.CNPJ), 14, '0')
            ELSE LPAD(ORBEX.SO_NUMERO(COALESCE(PE.CPF_CNPJ, EN.CPF_CNPJ)), CASE WHEN EN.TIPO_ENTIDADE = 'J' THEN 14 ELSE 11 END, '0')
       END CNPJDEST,
       CASE WHEN NE.UF = 'EX' THEN TRIM(EN.ENDERECO) ELSE TRIM(COALESCE(PR.ENDERECO, EN.ENDERECO)) END XLGRDEST,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'SN' ELSE COALESCE(NULLIF(TRIM(EN.NUMERO), ''), 'SN') END NRODEST,
       ' ' XCPLDEST,
       CASE WHEN NE.UF = 'EX' THEN TRIM(EN.BAIRRO) ELSE TRIM(COALESCE(CPPR.BAIRRO, EN.BAIRRO)) END XBAIRRODEST,
       CASE WHEN NE.UF = 'EX' THEN '9999999' ELSE COALESCE(CPR.CODIGO_MUNICIPIO_IBGE, CEN.CODIGO_MUNICIPIO_IBGE)::text END CMUNDEST,
       CASE WHEN NE.UF = 'EX' THEN 'EXTERIOR' ELSE INITCAP(TRIM(COALESCE(CPR.DESCRICAO, CEN.DESCRICAO))) END XMUNDEST,
       CASE WHEN NE.UF = 'EX' THEN F.UF ELSE COALESCE(CPR.UF, CEN.UF) END UFDEST,
       CASE WHEN NE.UF = 'EX' THEN EN.CEP ELSE REPLACE(COALESCE(PR.CEP, EN.CEP), '-', '') END CEPDEST,
       CASE WHEN NE.UF = 'EX' THEN PA.CODIGO_BACEN::text ELSE '1058' END CPAISDEST,
       CASE WHEN NE.UF = 'EX' THEN PA.NOME ELSE 'BRASIL' END XPAISDEST,
       REPLACE(SUBSTR(LPAD(ORBEX.SO_NUMERO(COALESCE(EN.FONE, PR.FONE)), 11, ' '), 2), ' ', '') FONEDEST,
       TO_CHAR(ORBEX_MAT.F_BASE_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00') VBC_ICMS,
       TO_CHAR(ORBEX_MAT.F_VALOR_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00') VICMS,
       TO_CHAR(ORBEX_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00') VBCST_ICMS,
       TO_CHAR(ORBEX_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00') VST,
       TO_CHAR(NE.TOTAL_PRODUTOS, 'FM999999999999990.00') VPROD,
       CASE WHEN COALESCE(PV.EXIBE_VALOR_FRETE_NFE, 1) = 0 THEN ' ' ELSE TO_CHAR(NE.FRETE, 'FM999999999999990.00') END VFRETE,
       ' ' VSEG, TO_CHAR(NE.DESCONTOS, 'FM999999999999990.00') VDESC, ' ' VII,
       TO_CHAR(NE.VALOR_IPI, 'FM999999999999990.00') VIPI,
       TO_CHAR((SELECT COALESCE(SUM(T.IMPOSTO_CREDITADO), 0) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T
                 WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 3), 'FM999999999999990.00') VPIS,
       TO_CHAR((SELECT COALESCE(SUM(T.IMPOSTO_CREDITADO), 0) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T
                 WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 4), 'FM999999999999990.00') VCOFINS,
       TO_CHAR(NE.DESPESAS_ACESSORIAS, 'FM999999999999990.00') VOUTRO,
       TO_CHAR(NE.VALOR_TOTAL, 'FM999999999999990.00') VNF,
       CASE WHEN NE.TIPO_FRETE = 'C' THEN '0' ELSE '1' END MODFRETE,
       TRIM(TR.RAZAO_SOCIAL) XNOME_TRANS,
       CASE WHEN TE.TIPO_ENTIDADE = 'J' THEN ORBEX.COMPLETAR_IE(TE.RG_INSCRICAO, TR.UF, 'J') ELSE ' ' END IE_TRANS,
       TRIM(COALESCE(TE.ENDERECO, '') || ' ' || COALESCE(TE.NUMERO, '')) XENDER_TRANS,
       TR.UF UF_TRANS, TRIM(CTR.DESCRICAO) XMUN_TRANS,
       CASE WHEN TR.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL
            WHEN COALESCE(TE.TIPO_ENTIDADE, CASE WHEN LENGTH(ORBEX.SO_NUMERO(TR.CGC)) > 11 THEN 'J' ELSE 'F' END) = 'J'
            THEN 'X04|' || LPAD(COALESCE(ORBEX.SO_NUMERO(TR.CGC), ''), 14, '0')
            ELSE 'X05|' || LPAD(COALESCE(ORBEX.SO_NUMERO(TR.CGC), ''), 11, '0') END CPF_CNPJ_TRANS,
       REPLACE(REPLACE(COALESCE((SELECT PG.PLACA FROM ORBEX_PEC.PESAGEM_GADO PG
                             WHERE PG.ID_ORDEM_COMPRA_GADO = NE.ID_ORDEM_COMPRA_GADO AND PG.PLACA IS NOT NULL
                             ORDER BY PG.ID_PESAGEM_GADO LIMIT 1), NE.PLACA_VEICULO), '-', ''), ' ', '') PLACA,
       NE.UF_PLACA UF_PLACA, ' ' RNTC,
       COALESCE((SELECT ROUND(SUM(I.QUANTIDADE))::text FROM ORBEX_PEC.ITEM_ESPECIE_NOTA I
             WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA),
           (SELECT ROUND(SUM(I.QUANTIDADE))::text FROM ORBEX_PEC.ITEM_DESCRICAO_NOTA I
             WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)) QVOL,
       (SELECT MAX(G.DESCRICAO) FROM ORBEX_PEC.ITEM_ESPECIE_NOTA I
          JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
          JOIN ORBEX_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) ESP,
       ' ' MARCA, ' ' NVOL,
       CASE WHEN COALESCE(PV.EXIBE_PESO_NFE_ENTRADA, 1) = 0 THEN ' '
            ELSE TO_CHAR(ROUND(COALESCE(PES.LIQUIDO, NE.PESO_LIQUIDO), COALESCE(PV.CASA_DECIMAL_PESO_NFE, 3)::integer), 'FM999999999999990.000') END PESOL,
       CASE WHEN COALESCE(PV.EXIBE_PESO_NFE_ENTRADA, 1) = 0 THEN ' '
            ELSE TO_CHAR(ROUND(COALESCE(PES.BRUTO, NE.PESO_BRUTO), COALESCE(PV.CASA_DECIMAL_PESO_NFE, 3)::integer), 'FM999999999999990.000') END PESOB,
       TRIM(SUBSTR(REPLACE(REPLACE(NE.OBSERVACOES, CHR(13), ''), CHR(10), ''), 1, 255)) INFADFISCO,
       CONCAT(
         CASE WHEN NE.DESCONTOS > 0 THEN 'Desconto: ' || TRANSLATE(TO_CHAR(NE.DESCONTOS, '999,999,999.99'), ',.', '.,') || '. ' END,
         CASE WHEN COALESCE(PE.DESTACA_FUNRURAL, 0) = 1 AND AC.VALOR_FUNRURAL > 0 THEN
           TRIM(PP.DESCRICAO_FUNRURAL) || ' '
           || REPLACE(REGEXP_REPLACE(TRIM_SCALE(CASE WHEN AC.ALIQUOTA_FUNRURAL > 0 THEN AC.ALIQUOTA_FUNRURAL
                                                      ELSE PP.FUNRURAL_PESSOA_FISICA END)::text, '^(-?)0\.', '\1.'), '.', ',')
           || '% : ' || REPLACE(REGEXP_REPLACE(TRIM_SCALE(AC.VALOR_FUNRURAL)::text, '^(-?)0\.', '\1.'), '.', ',') || '. ' END,
         CASE WHEN AC.ICMS_ORIGEM > 0 THEN 'ICMS rec. na origem: ' || TRANSLATE(TO_CHAR(AC.ICMS_ORIGEM, '999,999,999.99'), ',.', '.,') || '. ' END,
         CASE WHEN AC.VALOR_ADIANTAMENTO > 0 THEN 'Adiantamento: ' || TRANSLATE(TO_CHAR(AC.VALOR_ADIANTAMENTO, '999,999,999.99'), ',.', '.,') || '. ' END,
         CASE WHEN RET.IRRF > 0 THEN 'IRRF: ' || TRANSLATE(TO_CHAR(RET.IRRF, '999,999,999.99'), ',.', '.,') || '. ' END,
         CASE WHEN RET.INSS > 0 THEN 'INSS: ' || TRANSLATE(TO_CHAR(RET.INSS, '999,999,999.99'), ',.', '.,') || '. ' END,
         CASE WHEN RET.CSLL > 0 THEN 'CSLL: ' || TRANSLATE(TO_CHAR(RET.CSLL, '999,999,999.99'), ',.', '.,') || '. ' END,
         CASE WHEN NFP.QTDE > 0 THEN
           'NFP n. ' || NFP.MENOR
           || CASE WHEN NFP.QTDE = 2 THEN ' e ' || NFP.MAIOR WHEN NFP.QTDE > 2 THEN ' a ' || NFP.MAIOR ELSE '' END
           || ' de ' || TO_CHAR(NFP.EMISSAO, 'DD/MM/YYYY')
           || CASE WHEN NFP.LOTES = 1 AND NFP.INTEGRAL = 0 THEN ' ENTRADA PARCIAL' ELSE '' END || '; ' END,
         CASE WHEN TRIM(REPLACE(REPLACE(NE.OBSERVACOES_ADICIONAIS, CHR(13), ''), CHR(10), '')) IS NOT NULL
              THEN TRIM(REPLACE(REPLACE(NE.OBSERVACOES_ADICIONAIS, CHR(13), ''), CHR(10), '')) || '. ' END) INFCPL
  FROM ORBEX_MAT.NOTA_ENTRADA NE
  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN ORBEX_FIN.CEP CPE ON CPE.CEP = E.CEP
  JOIN ORBEX_FIN.CIDADE CE ON CE.CODIGO_CIDADE = CPE.CODIGO_CIDADE
  CROSS JOIN LATERAL (SELECT ORBEX_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, 'EG') CHAVE) CH
  LEFT JOIN ORBEX_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN ORBEX_PEC.PARAMETROS PP ON PP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN ORBEX_FIN.CEP CPEN ON CPEN.CEP = EN.CEP
  LEFT JOIN ORBEX_FIN.CIDADE CEN ON CEN.CODIGO_CIDADE = CPEN.CODIGO_CIDADE
  LEFT JOIN ORBEX_FIS.PAIS PA ON PA.ID_PAIS = EN.ID_PAIS
  LEFT JOIN ORBEX_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = EN.ID_ENTIDADE
  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
  LEFT JOIN ORBEX_FIN.CEP CPPR ON CPPR.CEP = PR.CEP
  LEFT JOIN ORBEX_FIN.CIDADE CPR ON CPR.CODIGO_CIDADE = CPPR.CODIGO_CIDADE
  LEFT JOIN LATERAL (SELECT MAX(ANF.ID_ACERTO) ID_ACERTO FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF
                      WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) ACN ON TRUE
  LEFT JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = ACN.ID_ACERTO
  LEFT JOIN LATERAL (
       SELECT CASE WHEN COUNT(DISTINCT COALESCE(ORBEX.SO_NUMERO(T.CGC), '-')) = 1 THEN MAX(T.SEQUENCIAL_TRANSPORTADORA) END SEQ
         FROM ORBEX_VEN.TRANSPORTADORA T
        WHERE T.SEQUENCIAL_TRANSPORTADORA IN (
              SELECT R.SEQUENCIAL_TRANSPORTADORA FROM ORBEX_PEC.RECEBIMENTO_GADO R
               WHERE AC.ID_ACERTO IS NOT NULL AND R.ID_ORDEM_COMPRA_GADO = NE.ID_ORDEM_COMPRA_GADO
              UNION ALL
              SELECT NE.SEQUENCIAL_TRANSPORTADORA WHERE AC.ID_ACERTO IS NULL)) TRS ON TRUE
  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = TRS.SEQ
  LEFT JOIN ORBEX_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = TR.ID_ENTIDADE
  LEFT JOIN ORBEX_FIN.CEP CPTR ON CPTR.CEP = TE.CEP
  LEFT JOIN ORBEX_FIN.CIDADE CTR ON CTR.CODIGO_CIDADE = CPTR.CODIGO_CIDADE
  LEFT JOIN LATERAL (SELECT SUM(PG.PESO_LIQUIDO) LIQUIDO, SUM(PG.PESO_ENTRADA) BRUTO FROM ORBEX_PEC.PESAGEM_GADO PG
                      WHERE AC.ID_ACERTO IS NOT NULL AND PG.ID_ORDEM_COMPRA_GADO = NE.ID_ORDEM_COMPRA_GADO) PES ON TRUE
  LEFT JOIN LATERAL (
       SELECT SUM(CASE WHEN TI.DESCRICAO = 'IRRF' THEN T.IMPOSTO_CREDITADO END) IRRF,
              SUM(CASE WHEN TI.DESCRICAO = 'INSS' THEN T.IMPOSTO_CREDITADO END) INSS,
              SUM(CASE WHEN TI.DESCRICAO = 'CSLL' THEN T.IMPOSTO_CREDITADO END) CSLL
         FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T
         JOIN ORBEX_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
        WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) RET ON TRUE
  LEFT JOIN LATERAL (
       SELECT COUNT(DISTINCT N.NUMERO_NOTA_FISCAL_PRODUTOR) QTDE,
              TRUNC(MIN(N.NUMERO_NOTA_FISCAL_PRODUTOR))::text MENOR, TRUNC(MAX(N.NUMERO_NOTA_FISCAL_PRODUTOR))::text MAIOR,
              MAX(N.DATA_EMISSAO) EMISSAO,
              (SELECT COUNT(*) FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = AC.ID_ACERTO) LOTES,
              (SELECT MIN(COALESCE(LA.INTEGRAL, 1)) FROM ORBEX_PEC.ACERTO_LOTE AL
                 JOIN ORBEX_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
                WHERE AL.ID_ACERTO = AC.ID_ACERTO) INTEGRAL
         FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N
        WHERE AC.ID_ACERTO IS NOT NULL
          AND N.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
          AND N.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
          AND N.ID_ENTIDADE = EN.ID_ENTIDADE) NFP ON TRUE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)
 ORDER BY NE.NOTA_ENTRADA)";

// The items of one incoming invoice: its species items, its described items, then
// the additional-cost line of ICMS paid at origin.
const char* const nfeSqlItensEntrada = R"(SELECT /*PRG# NFe*/ X.* FROM (
SELECT 1 ORDEM, ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_ESPECIE_NOTA) ORDEM_ITEM,
       ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_ESPECIE_NOTA)::text NITEM,
       NULL INFADPROD, NULL CEAN, NULL EX_TIPI, NULL GENERO, NULL CEANTRIB, NULL VFRETE, NULL VSEG, NULL VDESC,
       TRUNC(I.ID_ESPECIE_GADO)::text CPROD, TRIM(EG.DESCRICAO) XPROD,
       LPAD(REPLACE(CF.CODIGO_CLASSIFICACAO, '.', ''), 8, '0') NCM,
       NAT.CFOP, COALESCE(I.CODIGO_UNIDADE_MEDIDA, 'CB') UCOM, COALESCE(I.CODIGO_UNIDADE_MEDIDA, 'CB') UTRIB,
       TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') QCOM, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') QTRIB,
       TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000') VUNCOM, TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000') VUNTRIB,
       TO_CHAR(I.VALOR_TOTAL, 'FM999999999999990.00') VPROD,
       CASE S.ICMS WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05' WHEN '40' THEN '06'
                   WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09' WHEN '90' THEN '10' ELSE '06' END TAG_N,
       '0' ORIG, COALESCE(S.ICMS, '40') CST, '3' MODBC,
       CASE WHEN COALESCE(ORBEX_MAT.F_BASE_ICMS(I.SEQUENCIAL_NOTA_ENTRADA), 0) = 0 THEN '0.00'
            ELSE TO_CHAR(I.BASE_CALCULO_ICMS, 'FM999999999999990.00') END VBC,
       TO_CHAR(I.ALIQUOTA_ICMS, 'FM99990.00') PICMS,
       TO_CHAR(ROUND(COALESCE(I.BASE_CALCULO_ICMS, 0) * COALESCE(I.ALIQUOTA_ICMS, 0) / 100, 2), 'FM999999999999990.00') VICMS,
       NULL MODBCST, NULL PMVAST, NULL PREDBCST, NULL VBCST, NULL PICMSST, NULL VICMSST,
       CASE WHEN COALESCE(I.REDUCAO_BASE_ICMS, 0) = 0 THEN NULL ELSE TO_CHAR(I.REDUCAO_BASE_ICMS, 'FM999999999999990.00') END PREDBC,
       CFG.CRIA_TAG_O, NULL CLENQ, NULL CNPJPROD, NULL CSELO, NULL QSELO, '999' CENQ,
       CASE WHEN S.IPI IN ('00', '49', '50', '99') THEN '07' ELSE '08' END TAG_O07_O08, COALESCE(S.IPI, '52') CST_IPI,
       TO_CHAR(I.VALOR_IPI_NFE, 'FM999999999999990.00') VIPI, TO_CHAR(I.BASE_CALCULO_IPI, 'FM999999999999990.00') VBCIPI,
       TO_CHAR(I.ALIQUOTA_IPI_NFE, 'FM999999999999990.00') PIPI,
       CASE WHEN S.PIS IN ('01', '02') THEN '02' WHEN S.PIS = '03' THEN '03' WHEN S.PIS = '99' THEN '05' ELSE '04' END TAG_Q,
       COALESCE(S.PIS, '07') CST_PIS,
       TO_CHAR(I.BASE_CALCULO_PIS, 'FM999999999999990.00') VBC_PIS, TO_CHAR(I.ALIQUOTA_PERCENTUAL_PIS, 'FM999999999999990.00') PPIS,
       TO_CHAR(I.VALOR_PIS_NFE, 'FM999999999999990.00') VPIS,
       TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') QBCPROD, TO_CHAR(I.VALOR_PIS_NFE, 'FM999999999990.0000') VALIQPROD,
       CASE WHEN S.COFINS IN ('01', '02') THEN '02' WHEN S.COFINS = '03' THEN '03' WHEN S.COFINS = '99' THEN '05' ELSE '04' END TAG_S,
       COALESCE(S.COFINS, '07') CST_CONFINS,
       TO_CHAR(I.BASE_CALCULO_COFINS, 'FM999999999999990.00') VBC_COFINS,
       TO_CHAR(I.ALIQUOTA_PERCENTUAL_COFINS, 'FM999999999999990.00') PCOFINS,
       TO_CHAR(I.VALOR_COFINS_NFE, 'FM999999999999990.00') VCOFINS,
       TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') QBCPROD_COFINS,
       TO_CHAR(I.VALOR_COFINS_NFE, 'FM999999999990.0000') VALIQPROD_COFINS
  FROM ORBEX_PEC.ITEM_ESPECIE_NOTA I
  JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  LEFT JOIN ORBEX_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE
  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = G.ID_CLASSIFICACAO_FISCAL
  CROSS JOIN LATERAL (SELECT RIGHT(LPAD(I.CODIGO_SITUACAO_TRIBUTARIA, 3, '0'), 2) ICMS,
                             RIGHT(LPAD(TRUNC(I.SITUACAO_TRIBUTARIA_IPI)::text, 3, '0'), 2) IPI,
                             RIGHT(LPAD(TRUNC(I.SITUACAO_TRIBUTARIA_PIS)::text, 3, '0'), 2) PIS,
                             RIGHT(LPAD(TRUNC(I.SITUACAO_TRIBUTARIA_COFINS)::text, 3, '0'), 2) COFINS) S
  CROSS JOIN LATERAL (SELECT TRUNC(MAX(T.CODIGO_NATUREZA_OPERACAO))::text CFOP FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T
                       WHERE T.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA) NAT
  CROSS JOIN LATERAL (SELECT COALESCE(MAX(CASE WHEN C.RECUPERA_IPI = 1 THEN 'SIM' END), 'NAO') CRIA_TAG_O FROM ORBEX.CONFIG_ORBEX C) CFG
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
UNION ALL
SELECT 2, ROW_NUMBER() OVER (ORDER BY D.ID_ITEM_DESCRICAO_NOTA),
       ((SELECT COUNT(*) FROM ORBEX_PEC.ITEM_ESPECIE_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA)
        + ROW_NUMBER() OVER (ORDER BY D.ID_ITEM_DESCRICAO_NOTA))::text,
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       TRUNC(D.ID_ITEM_DESCRICAO_NOTA)::text, TRIM(SUBSTR(D.DESCRICAO, 1, 120)),
       LPAD(REPLACE(CF.CODIGO_CLASSIFICACAO, '.', ''), 8, '0'),
       NAT.CFOP, D.CODIGO_UNIDADE_MEDIDA, D.CODIGO_UNIDADE_MEDIDA,
       TO_CHAR(Q.QTDE, 'FM999999999990.0000'), TO_CHAR(Q.QTDE, 'FM999999999990.0000'),
       TO_CHAR(D.VALOR_UNITARIO, 'FM999999999990.0000'), TO_CHAR(D.VALOR_UNITARIO, 'FM999999999990.0000'),
       TO_CHAR(D.VALOR_TOTAL_ITEM, 'FM999999999999990.00'),
       CASE S.ICMS WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05' WHEN '40' THEN '06'
                   WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09' WHEN '90' THEN '10' ELSE '06' END,
       '0', COALESCE(S.ICMS, '40'), '3',
       CASE WHEN COALESCE(ORBEX_MAT.F_BASE_ICMS(D.SEQUENCIAL_NOTA_ENTRADA), 0) = 0 THEN '0.00'
            ELSE TO_CHAR(B.BASE, 'FM999999999999990.00') END,
       TO_CHAR(D.ALIQUOTA_ICMS, 'FM99990.00'),
       TO_CHAR(ROUND(B.BASE * COALESCE(D.ALIQUOTA_ICMS, 0) / 100, 2), 'FM999999999999990.00'),
       NULL, NULL, NULL, NULL, NULL, NULL,
       CASE WHEN COALESCE(D.REDUCAO_ICMS, 0) = 0 THEN NULL ELSE TO_CHAR(D.REDUCAO_ICMS, 'FM999999999999990.00') END,
       CFG.CRIA_TAG_O, NULL, NULL, NULL, NULL, '999',
       CASE WHEN S.IPI IN ('00', '49', '50', '99') THEN '07' ELSE '08' END, COALESCE(S.IPI, '52'),
       TO_CHAR(D.VALOR_IPI, 'FM999999999999990.00'), TO_CHAR(D.VALOR_TOTAL_ITEM, 'FM999999999999990.00'),
       TO_CHAR(D.ALIQUOTA_IPI, 'FM999999999999990.00'),
       CASE WHEN S.PIS IN ('01', '02') THEN '02' WHEN S.PIS = '03' THEN '03' WHEN S.PIS = '99' THEN '05' ELSE '04' END,
       COALESCE(S.PIS, '07'),
       TO_CHAR(D.BASE_CALCULO_PIS, 'FM999999999999990.00'), TO_CHAR(D.ALIQUOTA_PERCENTUAL_PIS, 'FM999999999999990.00'),
       TO_CHAR(D.VALOR_PIS_NFE, 'FM999999999999990.00'),
       TO_CHAR(Q.QTDE, 'FM999999999990.0000'), TO_CHAR(D.VALOR_PIS_NFE, 'FM999999999990.0000'),
       CASE WHEN S.COFINS IN ('01', '02') THEN '02' WHEN S.COFINS = '03' THEN '03' WHEN S.COFINS = '99' THEN '05' ELSE '04' END,
       COALESCE(S.COFINS, '07'),
       TO_CHAR(D.BASE_CALCULO_COFINS, 'FM999999999999990.00'), TO_CHAR(D.ALIQUOTA_PERCENTUAL_COFINS, 'FM999999999999990.00'),
       TO_CHAR(D.VALOR_COFINS_NFE, 'FM999999999999990.00'),
       TO_CHAR(Q.QTDE, 'FM999999999990.0000'), TO_CHAR(D.VALOR_COFINS_NFE, 'FM999999999990.0000')
  FROM ORBEX_PEC.ITEM_DESCRICAO_NOTA D
  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = D.ID_CLASSIFICACAO_FISCAL
  CROSS JOIN LATERAL (SELECT CASE WHEN COALESCE(D.QUANTIDADE, 0) = 0 THEN D.PESO ELSE D.QUANTIDADE END QTDE) Q
  CROSS JOIN LATERAL (SELECT ROUND(COALESCE(D.VALOR_TOTAL_ITEM, 0) * (1 - COALESCE(D.REDUCAO_ICMS, 0) / 100), 2) BASE) B
  CROSS JOIN LATERAL (SELECT RIGHT(LPAD(D.CODIGO_SITUACAO_TRIBUTARIA, 3, '0'), 2) ICMS,
                             RIGHT(LPAD(TRUNC(D.SITUACAO_TRIBUTARIA_IPI)::text, 3, '0'), 2) IPI,
                             RIGHT(LPAD(TRUNC(D.SITUACAO_TRIBUTARIA_PIS)::text, 3, '0'), 2) PIS,
                             RIGHT(LPAD(TRUNC(D.SITUACAO_TRIBUTARIA_COFINS)::text, 3, '0'), 2) COFINS) S
  CROSS JOIN LATERAL (SELECT TRUNC(MAX(T.CODIGO_NATUREZA_OPERACAO))::text CFOP FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T
                       WHERE T.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA) NAT
  CROSS JOIN LATERAL (SELECT COALESCE(MAX(CASE WHEN C.RECUPERA_IPI = 1 THEN 'SIM' END), 'NAO') CRIA_TAG_O FROM ORBEX.CONFIG_ORBEX C) CFG
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
UNION ALL
SELECT 3, 1,
       ((SELECT COUNT(*) FROM ORBEX_PEC.ITEM_ESPECIE_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)
        + (SELECT COUNT(*) FROM ORBEX_PEC.ITEM_DESCRICAO_NOTA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) + 1)::text,
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       TRIM('CFOP' || COALESCE(ORBEX_MAT.F_NATUREZA_OPERACAO(NE.SEQUENCIAL_NOTA_ENTRADA)::text, '')),
       'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO', NULL,
       (SELECT TRUNC(MAX(T.CODIGO_NATUREZA_OPERACAO))::text FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA),
       'UN', 'UN', TO_CHAR(1, 'FM999999999990.0000'), TO_CHAR(1, 'FM999999999990.0000'),
       TO_CHAR(AC.ICMS_ORIGEM, 'FM999999999990.0000'), TO_CHAR(AC.ICMS_ORIGEM, 'FM999999999990.0000'),
       TO_CHAR(AC.ICMS_ORIGEM, 'FM999999999999990.00'),
       '02', '0', '00', '3', TO_CHAR(AC.ICMS_ORIGEM, 'FM999999999999990.00'),
       TO_CHAR(ALQ.ALIQUOTA, 'FM99990.00'),
       TO_CHAR(ROUND(AC.ICMS_ORIGEM * COALESCE(ALQ.ALIQUOTA, 0) / 100, 2), 'FM999999999999990.00'),
       NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       (SELECT COALESCE(MAX(CASE WHEN C.RECUPERA_IPI = 1 THEN 'SIM' END), 'NAO') FROM ORBEX.CONFIG_ORBEX C),
       NULL, NULL, NULL, NULL, '999', '08', '02', NULL, NULL, NULL,
       '04', '07', NULL, NULL, NULL, NULL, NULL,
       '04', '07', NULL, NULL, NULL, NULL, NULL
  FROM ORBEX_MAT.NOTA_ENTRADA NE
  JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = (SELECT MAX(ANF.ID_ACERTO) FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF
                                              WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)
  CROSS JOIN LATERAL (SELECT MAX(N.ALIQUOTA_ICMS) ALIQUOTA FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N
                       WHERE N.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
                         AND N.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL) ALQ
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND AC.ICMS_ORIGEM > 0
) X ORDER BY X.ORDEM, X.ORDEM_ITEM)";

// The information rows of an incoming invoice: the observation of the ICMS group of
// the company's cattle purchase for the invoice's return nature. The rows of the
// outgoing modes follow in the same statement (nfesaida::informacoes).
const char* const nfeSqlInfCplEntrada = R"(SELECT /*PRG# NFe*/ X.OBSERVACAO FROM (
SELECT 0 ORDEM, IG.SEQUENCIAL_ITEM_GRUPO_ICMS ORDEM_ITEM, IG.OBSERVACAO || '; ' OBSERVACAO
  FROM ORBEX_PEC.PARAMETROS P
  JOIN ORBEX_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :TIPO = 'FE'
   AND IG.CODIGO_NATUREZA_OPERACAO = ORBEX_MAT.NATUREZA_DEVOLUCAO(:SEQUENCIAL_NOTA)
   AND TRIM(IG.OBSERVACAO) IS NOT NULL
UNION ALL)";

// The producer invoices' total and the settlement's payment lines by due date.
const char* const nfeSqlComplementoEntrada = R"(SELECT /*PRG# NFe*/
       (SELECT TRANSLATE(TO_CHAR(SUM(V.VALOR_TOTAL), '999,999,999.99'), ',.', '.,')
          FROM (SELECT DISTINCT N.ID_NOTA_FISCAL_PRODUTOR, N.VALOR_TOTAL
                  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N
                  JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ORDEM_COMPRA_GADO = N.ID_ORDEM_COMPRA_GADO
                  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
                 WHERE AC.ID_ACERTO = :ID_ACERTO
                   AND N.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL) V) TOTAL_NFP,
       (SELECT STRING_AGG(' Vlr.: ' || TRANSLATE(TO_CHAR(AFP.VALOR, '999,999,999.99'), ',.', '.,')
                          || ' Venc.: ' || TO_CHAR(AFP.DATA, 'DD/MM/YYYY') || ';', ''
                          ORDER BY AFP.DATA, AFP.ID_ACERTO_FORMA_PAGAMENTO)
          FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO AFP WHERE AFP.ID_ACERTO = :ID_ACERTO) PARCELAS)";

QString nfeTextoCampo(const db::Field& f) { return f.IsNull() ? QString() : f.AsString(); }

NFeRow nfeLinha(const db::DataSet& q) {
    NFeRow linha;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.Fields(i);
        linha.insert(f.FieldName(), nfeTextoCampo(f));
    }
    return linha;
}

// A column of a row read by nfeLinha, whatever the case of its name.
QString nfeCampo(const NFeRow& linha, const char* nome) {
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        if (it.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

// Runs a database step; its failure becomes the step's own message.
template <typename Passo>
void nfeEtapa(const QString& prefixo, Passo&& passo) {
    try {
        passo();
    } catch (const db::EDatabaseError& e) {
        throw db::EDatabaseError(prefixo + QLatin1Char('\r') + e.Message(), e.SqlState(), e.Statement());
    }
}

// Characters a file name cannot hold on the plant's file servers.
QString nfeNomeLimpo(QString texto) {
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|]"));
    return texto.remove(proibidos);
}

QStringList nfeDadosNotaEntrada() {
    return {
        QStringLiteral("SELECT /*PRG# NFe*/ LPAD(TRUNC(NE.NOTA_ENTRADA)::text, 9, '0') NUMERO, LPAD(NE.SERIE, 3, '0') SERIE,"),
        QStringLiteral("       SUBSTR(COALESCE(TRUNC(EN.ID_ENTIDADE)::text, '') || ' - ' || COALESCE(EN.NOME, ''), 1, 40) DESTINATARIO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :CHAVE"),
    };
}

// One stored text per invoice: incoming invoices in their own table.
QStringList nfeGravaTexto(bool entrada) {
    const QString tabela = entrada ? QStringLiteral("ARQUIVO_TEXTO_NFE_ENTRADA") : QStringLiteral("ARQUIVO_TEXTO_NFE");
    const QString chave = entrada ? QStringLiteral("SEQUENCIAL_NOTA_ENTRADA") : QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
    return {
        QStringLiteral("INSERT INTO ORBEX_MAT.%1 (%2, NFE, DATA_CRIACAO, USUARIO_CRIACAO)").arg(tabela, chave),
        QStringLiteral("VALUES (:CHAVE, :NFE, :DATA, :USUARIO)"),
        QStringLiteral("ON CONFLICT (%1) DO UPDATE").arg(chave),
        QStringLiteral("   SET NFE = EXCLUDED.NFE, DATA_CRIACAO = EXCLUDED.DATA_CRIACAO, USUARIO_CRIACAO = EXCLUDED.USUARIO_CRIACAO"),
    };
}

}  // namespace

TF_NFe::TF_NFe(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_NFe")),
      Q_NF(db::Data_Base()),
      Q_NFItem(db::Data_Base()),
      Q_NF_Referenciadas(db::Data_Base()),
      Q_NF_FaturamentoEntrada(db::Data_Base()),
      Q_NFItem_FaturamentoEntrada(db::Data_Base()),
      Q_NF_Avulsa(db::Data_Base()),
      Q_NFItem_Avulsa(db::Data_Base()),
      Q_NF_ReferenciadasAvulsa(db::Data_Base()),
      Q_NF_Faturamento(db::Data_Base()),
      Q_NFItem_Faturamento(db::Data_Base()),
      Q_Titulo(db::Data_Base()),
      Q_infCpl(db::Data_Base()),
      Q_ComplementoEntrada(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_DadosNota(db::Data_Base()),
      Q_GravaTexto(db::Data_Base()),
      Q_Relatorio(db::Data_Base()),
      Q_RelatorioFatura(db::Data_Base()),
      Q_RelatorioItens(db::Data_Base()) {
    F_NFe = this;
    CriaConsultas();

    SetCaption(QStringLiteral(" Nota Fiscal Eletrônica"));
    SetBorderStyle(ui::bsDialog);
    SetClientSize(360, 120);
    lblBuscandoNFs = new ui::TLabel(this, QStringLiteral("lblBuscandoNFs"));
    lblBuscandoNFs->SetBounds(16, 12, 330, 16);
    lblMontandoNFe = new ui::TLabel(this, QStringLiteral("lblMontandoNFe"));
    lblMontandoNFe->SetBounds(16, 34, 330, 16);
    lblMontandoNFe->SetCaption(QStringLiteral("Montando estrutura do arquivo NFe"));
    lblGravandoNFe = new ui::TLabel(this, QStringLiteral("lblGravandoNFe"));
    lblGravandoNFe->SetBounds(16, 56, 330, 16);
    lblGravandoNFe->SetCaption(QStringLiteral("Gravando arquivo NFe"));
    GaugeProgressao = new ui::TGauge(this, QStringLiteral("GaugeProgressao"));
    GaugeProgressao->SetBounds(16, 84, 328, 20);
    lblBuscandoNFs->SetVisible(false);
    lblMontandoNFe->SetVisible(false);
    lblGravandoNFe->SetVisible(false);

    CriaRelatorio();
}

void TF_NFe::CriaConsultas() {
    Q_NF.Name = QStringLiteral("Q_NF");
    Q_NFItem.Name = QStringLiteral("Q_NFItem");
    Q_NF_Referenciadas.Name = QStringLiteral("Q_NF_Referenciadas");
    Q_NF_FaturamentoEntrada.Name = QStringLiteral("Q_NF_FaturamentoEntrada");
    Q_NF_FaturamentoEntrada.SQL = nfeLinhas(nfeSqlCabecalhoEntrada);
    Q_NFItem_FaturamentoEntrada.Name = QStringLiteral("Q_NFItem_FaturamentoEntrada");
    Q_NFItem_FaturamentoEntrada.SQL = nfeLinhas(nfeSqlItensEntrada);
    Q_infCpl.Name = QStringLiteral("Q_infCpl");
    // The information rows of every mode; each selection answers only its own.
    Q_infCpl.SQL = nfeLinhas(nfeSqlInfCplEntrada) + nfesaida::informacoes();
    Q_infCpl.SQL << QStringLiteral(") X ORDER BY X.ORDEM, X.ORDEM_ITEM, X.OBSERVACAO");
    Q_NF_Avulsa.Name = QStringLiteral("Q_NF_Avulsa");
    Q_NF_Avulsa.SQL = nfesaida::cabecalho(false);
    Q_NFItem_Avulsa.Name = QStringLiteral("Q_NFItem_Avulsa");
    Q_NFItem_Avulsa.SQL = nfesaida::itensAvulsa();
    Q_NF_ReferenciadasAvulsa.Name = QStringLiteral("Q_NF_ReferenciadasAvulsa");
    Q_NF_ReferenciadasAvulsa.SQL = nfesaida::referenciadas();
    Q_NF_Faturamento.Name = QStringLiteral("Q_NF_Faturamento");
    Q_NF_Faturamento.SQL = nfesaida::cabecalho(true);
    Q_NFItem_Faturamento.Name = QStringLiteral("Q_NFItem_Faturamento");
    Q_NFItem_Faturamento.SQL = nfesaida::itensFaturamento();
    Q_Titulo.Name = QStringLiteral("Q_Titulo");
    Q_Titulo.SQL = nfesaida::titulos();
    Q_ComplementoEntrada.Name = QStringLiteral("Q_ComplementoEntrada");
    Q_ComplementoEntrada.SQL = nfeLinhas(nfeSqlComplementoEntrada);

    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# NFe*/ PASTA_DESTINO_NFE, COALESCE(IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE,"),
        QStringLiteral("       TRIM(IP_NFE) IP_NFE, TRIM(TRUNC(PORTA_NFE)::text) PORTA_NFE, COALESCE(TIPO_EMISSOR, 0) TIPO_EMISSOR,"),
        QStringLiteral("       COALESCE(IMPRIME_DANFE_CONFERENCIA, 0) IMPRIME_DANFE_CONFERENCIA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_DadosNota.Name = QStringLiteral("Q_DadosNota");
    Q_DadosNota.SQL = nfeDadosNotaEntrada();
    Q_GravaTexto.Name = QStringLiteral("Q_GravaTexto");
    Q_GravaTexto.SQL = nfeGravaTexto(true);

    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    Q_Relatorio.SQL = {
        QStringLiteral("SELECT /*PRG# NFe*/ V.*, CASE WHEN V.TIPO_DOCUMENTO = 0 THEN 2 ELSE 1 END TIPO_NOTA,"),
        QStringLiteral("       LPAD(TRUNC(V.ID_NOTA)::text, 8, '0') NOTA_SAIDA,"),
        QStringLiteral("       'FONE: ' || COALESCE(V.EMIT_FONE, '') FONE_EMITENTE, ORBEX.FORMATA_CNPJ(V.EMIT_CNPJ) CNPJ_EMITENTE,"),
        QStringLiteral("       ORBEX.FORMATA_CNPJ(V.DEST_CNPJ) CNPJ_DESTINATARIO,"),
        QStringLiteral("       CASE V.IND_PAG WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO' ELSE 'OUTROS' END PAGAMENTO,"),
        QStringLiteral("       TO_DATE(V.DEMI, 'YYYY-MM-DD') EMISSAO"),
        QStringLiteral("  FROM ORBEX_NFE.VW_NFE2 V"),
        QStringLiteral(" WHERE V.ID_NOTA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 2)"),
        QStringLiteral(" ORDER BY V.ID_NOTA"),
    };
}

void TF_NFe::CriaRelatorio() {
    Relatorio.name = QStringLiteral("Relatorio");
    Relatorio.title = QStringLiteral("Conferência de NF-e");
    Relatorio.unit = report::Unit::Millimetre;
    Relatorio.page.size = QPageSize::A4;

    report::Band& cabecalho = Relatorio.pageHeader;
    cabecalho.name = QStringLiteral("Cabecalho");
    cabecalho.height = 20;
    cabecalho.addLabel(QStringLiteral("Conferência de NF-e"), QRectF(0, 0, 190, 7)).bold().size(12).alignCenter();
    cabecalho.addLabel(QStringLiteral("Nota"), QRectF(0, 12, 22, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Série"), QRectF(22, 12, 12, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Emissão"), QRectF(34, 12, 22, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Destinatário"), QRectF(56, 12, 80, 5)).bold();
    cabecalho.addLabel(QStringLiteral("CNPJ/CPF"), QRectF(136, 12, 34, 5)).bold();
    cabecalho.addLabel(QStringLiteral("Pagamento"), QRectF(170, 12, 20, 5)).bold();
    cabecalho.addLine(QLineF(0, 18, 190, 18));

    report::Section& secao = Relatorio.addSection(&Q_Relatorio, QStringLiteral("Q_Relatorio"));
    secao.detail.name = QStringLiteral("ppDetailBand2");
    secao.detail.height = 6;
    secao.detail.addField(QStringLiteral("NUMERO_DOCUMENTO"), QRectF(0, 0, 22, 5));
    secao.detail.addField(QStringLiteral("SERIE"), QRectF(22, 0, 12, 5));
    secao.detail.addField(QStringLiteral("EMISSAO"), QRectF(34, 0, 22, 5), QStringLiteral("dd/mm/yyyy"));
    secao.detail.addField(QStringLiteral("DEST_NOME"), QRectF(56, 0, 80, 5));
    secao.detail.addField(QStringLiteral("CNPJ_DESTINATARIO"), QRectF(136, 0, 34, 5));
    secao.detail.addField(QStringLiteral("PAGAMENTO"), QRectF(170, 0, 20, 5));

    report::Band& rodape = Relatorio.pageFooter;
    rodape.name = QStringLiteral("Rodape");
    rodape.height = 8;
    rodape.addLine(QLineF(0, 1, 190, 1));
    rodape.addSystem(QStringLiteral("{PAGE}"), QRectF(172, 2, 18, 5)).alignRight();
}

void TF_NFe::RelatorioBeforePrint() {
    Q_Relatorio.Close();
    Q_Relatorio.Open();
}

void TF_NFe::MostraEtapa(ui::TLabel* anterior, ui::TLabel* atual) {
    if (anterior != nullptr) anterior->SetFontStyle(0);
    if (atual != nullptr) {
        atual->SetVisible(true);
        atual->SetFontStyle(ui::fsBold);
    }
    // The labels repaint while the work goes on; the user's clicks and keys wait, so
    // no second generation starts inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TF_NFe::ComplementoInformacao(const QString& tpnf, double chave, double empresa, double acerto,
                                      const QList<NFeRow>& referencias) {
    QString texto;
    nfeEtapa(QStringLiteral(" - Erro ao selecionar as informações adicionais da nota: "), [&] {
        Q_infCpl.Close();
        Q_infCpl.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(chave);
        Q_infCpl.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        Q_infCpl.ParamByName(QStringLiteral("TIPO")).SetAsString(tpnf);
        Q_infCpl.Open();
        for (Q_infCpl.First(); !Q_infCpl.Eof(); Q_infCpl.Next())
            texto += Q_infCpl.FieldByName(QStringLiteral("OBSERVACAO")).AsString() + QLatin1Char(' ');
        Q_infCpl.Close();

        if (tpnf == QLatin1String("FE")) {
            Q_ComplementoEntrada.Close();
            Q_ComplementoEntrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(chave);
            if (acerto > 0)
                Q_ComplementoEntrada.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
            else
                Q_ComplementoEntrada.ParamByName(QStringLiteral("ID_ACERTO")).Clear();
            Q_ComplementoEntrada.Open();
            texto += QStringLiteral("Total NFP.: ") + Q_ComplementoEntrada.FieldByName(QStringLiteral("TOTAL_NFP")).AsString() +
                     QLatin1Char(';');
            const QString parcelas = Q_ComplementoEntrada.FieldByName(QStringLiteral("PARCELAS")).AsString();
            if (!parcelas.isEmpty()) texto += QStringLiteral(" Desdobramento da(s) NPR(s).:") + parcelas;
            Q_ComplementoEntrada.Close();
        }
    });
    texto = texto.left(4344);
    if (tpnf == QLatin1String("A")) {
        // The documents a manual invoice refers to are named after its own text.
        QString nota;
        if (!referencias.isEmpty()) {
            const QString tipo = nfeCampo(referencias.first(), "TIPO");
            if (tipo == QLatin1String("D"))
                nota = QStringLiteral("Saída devolução referente a:");
            else if (tipo == QLatin1String("C"))
                nota = QStringLiteral("Nota Complementar referente a:");
            for (const NFeRow& r : referencias) nota += nfeCampo(r, "OBSERVACAO");
        }
        texto = (texto.trimmed() + QLatin1Char(' ') + nota.trimmed()).trimmed().left(4344);
    }
    return texto;
}

void TF_NFe::gerarNFe(TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor) {
    const bool entrada = tpnf == QLatin1String("FE");
    const bool avulsa = tpnf == QLatin1String("A");
    const bool romaneio = tpnf == QLatin1String("F");
    if (!entrada && !avulsa && !romaneio)
        throw db::EDatabaseError(QStringLiteral("Tipo de nota \"%1\" desconhecido na geração da NF-e.").arg(tpnf));
    count = std::clamp(count, 0, static_cast<int>(nronf.size()));
    ArquivoGerado.clear();

    // 1. The company's parameters.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_Parametros.Open();
    const QString pastaDestino = Q_Parametros.FieldByName(QStringLiteral("PASTA_DESTINO_NFE")).AsString();
    const int ambiente = static_cast<int>(Q_Parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger());
    const QString ipNfe = Q_Parametros.FieldByName(QStringLiteral("IP_NFE")).AsString();
    const QString portaNfe = Q_Parametros.FieldByName(QStringLiteral("PORTA_NFE")).AsString();
    const int tipoEmissor = static_cast<int>(Q_Parametros.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger());
    const int conferencia = static_cast<int>(Q_Parametros.FieldByName(QStringLiteral("IMPRIME_DANFE_CONFERENCIA")).AsInteger());
    Q_Parametros.Close();

    GaugeProgressao->SetMaxValue(count);
    GaugeProgressao->SetProgress(0);
    lblBuscandoNFs->SetCaption(count == 1 ? QStringLiteral("Buscando dados da Nota Fiscal")
                                          : QStringLiteral("Buscando dados das Notas Fiscais"));
    lblBuscandoNFs->SetVisible(false);
    lblMontandoNFe->SetVisible(false);
    lblGravandoNFe->SetVisible(false);

    // 2. The invoices of this generation, and what the user will read of each.
    TMnota solicitadas;
    Q_DadosNota.Close();
    Q_DadosNota.SQL = entrada ? nfeDadosNotaEntrada() : nfesaida::dadosNota();
    LimpaClausulaIn(1);
    for (int i = 0; i < count; ++i) {
        InsereClausulaIn(1, nronf[static_cast<size_t>(i)]);
        Q_DadosNota.Close();
        Q_DadosNota.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(nronf[static_cast<size_t>(i)]);
        Q_DadosNota.Open();
        if (!Q_DadosNota.IsEmpty())
            solicitadas.push_back({QString::number(static_cast<qint64>(nronf[static_cast<size_t>(i)])),
                                   Q_DadosNota.FieldByName(QStringLiteral("NUMERO")).AsString(),
                                   Q_DadosNota.FieldByName(QStringLiteral("SERIE")).AsString(),
                                   Q_DadosNota.FieldByName(QStringLiteral("DESTINATARIO")).AsString()});
        Q_DadosNota.Close();
    }

    // 3. The mode's queries.
    Q_NF.Close();
    Q_NF.SQL = entrada ? Q_NF_FaturamentoEntrada.SQL : avulsa ? Q_NF_Avulsa.SQL : Q_NF_Faturamento.SQL;
    Q_NFItem.Close();
    Q_NFItem.SQL = entrada ? Q_NFItem_FaturamentoEntrada.SQL : avulsa ? Q_NFItem_Avulsa.SQL : Q_NFItem_Faturamento.SQL;
    if (avulsa) {
        Q_NF_Referenciadas.Close();
        Q_NF_Referenciadas.SQL = Q_NF_ReferenciadasAvulsa.SQL;
    }
    Q_GravaTexto.Close();
    Q_GravaTexto.SQL = nfeGravaTexto(entrada);

    // 4. The headers.
    MostraEtapa(nullptr, lblBuscandoNFs);
    nfeEtapa(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s): "), [&] { Q_NF.Open(); });

    QStringList processadas;
    TMnota recusadas;
    if (!Q_NF.IsEmpty()) {
        if (funcaoEmissor == 1) {
            Show();
            MostraEtapa(lblBuscandoNFs, lblMontandoNFe);
        }
        qint64 menor = 999999999;
        qint64 maior = 0;
        LimpaClausulaIn(2);
        QString corpo;
        QString sufixo;
        if (tipoEmissor == 1) {
            for (Q_NF.First(); !Q_NF.Eof(); Q_NF.Next())
                if (!Q_NF.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).IsNull())
                    InsereClausulaIn(2, Q_NF.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        } else {
            const QDateTime agora = DataHoraServidor();
            const QString usuario = UsuarioBanco();
            for (Q_NF.First(); !Q_NF.Eof(); Q_NF.Next()) {
                const double chave = Q_NF.FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat();
                if (!Q_NF.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).IsNull())
                    InsereClausulaIn(2, Q_NF.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
                GaugeProgressao->SetProgress(GaugeProgressao->Progress() + 1);

                NFeInvoice nota;
                nota.mode = tpnf;
                nota.header = nfeLinha(Q_NF);
                if (avulsa)
                    nfeEtapa(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): "), [&] {
                        Q_NF_Referenciadas.Close();
                        Q_NF_Referenciadas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(chave);
                        Q_NF_Referenciadas.Open();
                        for (Q_NF_Referenciadas.First(); !Q_NF_Referenciadas.Eof(); Q_NF_Referenciadas.Next())
                            nota.references.append(nfeLinha(Q_NF_Referenciadas));
                        Q_NF_Referenciadas.Close();
                    });
                nota.complement = ComplementoInformacao(
                    tpnf, chave, Q_NF.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                    entrada ? Q_NF.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat() : 0.0, nota.references);
                qint64 numero = Q_NF.FieldByName(QStringLiteral("NNF")).AsInteger();
                if (tpnf == QLatin1String("F") && nfini > -1 && ambiente == 2) {
                    // In homologation the shipping list's pre-printed forms number the invoices.
                    numero = static_cast<qint64>(nfini);
                    nfini += 1;
                    nota.number = numero;
                }
                if (tipoEmissor != 2) continue;

                nfeEtapa(QStringLiteral(" - Erro ao selecionar os dados do(s) item(ns) da nota: "), [&] {
                    Q_NFItem.Close();
                    Q_NFItem.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(chave);
                    Q_NFItem.Open();
                    for (Q_NFItem.First(); !Q_NFItem.Eof(); Q_NFItem.Next()) nota.items.append(nfeLinha(Q_NFItem));
                    Q_NFItem.Close();
                });
                if (!entrada)
                    nfeEtapa(QStringLiteral(" - Erro ao selecionar as informações do(s) título(s): "), [&] {
                        Q_Titulo.Close();
                        Q_Titulo.ParamByName(QStringLiteral("NFAT")).SetAsFloat(static_cast<double>(numero));
                        Q_Titulo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(chave);
                        Q_Titulo.Open();
                        for (Q_Titulo.First(); !Q_Titulo.Eof(); Q_Titulo.Next()) nota.titles.append(nfeLinha(Q_Titulo));
                        Q_Titulo.Close();
                    });
                if (romaneio)
                    sufixo = QStringLiteral("(Romaneio_") +
                             QString::number(static_cast<qint64>(Q_NF.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat())) +
                             QLatin1Char(')');
                const NFeText texto = writeNFeText(nota);
                if (!texto.written) {
                    // The layout has no record for one of its items' situations, or a
                    // key, number or amount holds a separator: the invoice gets no text
                    // at all and the user is told which.
                    continue;
                }
                processadas << QString::number(static_cast<qint64>(chave));
                menor = std::min(menor, numero);
                maior = std::max(maior, numero);
                nfeEtapa(QStringLiteral(" - Erro ao registro de log: "), [&] {
                    Q_GravaTexto.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
                    Q_GravaTexto.ParamByName(QStringLiteral("NFE")).SetAsString(QStringLiteral("NOTA FISCAL|1|\r") + texto.text);
                    Q_GravaTexto.ParamByName(QStringLiteral("DATA")).SetAsDateTime(agora);
                    Q_GravaTexto.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
                    Q_GravaTexto.ExecSQL();
                });
                corpo += texto.text;
            }
        }
        MostraEtapa(lblMontandoNFe, lblGravandoNFe);

        if (tipoEmissor == 2 && !processadas.isEmpty()) {
            const QString nome = QStringLiteral("NFe_%1-%2_%3_%4%5.txt")
                                     .arg(menor)
                                     .arg(maior)
                                     .arg(nfeNomeLimpo(UsuarioBanco()), DataHoraServidor().toString(QStringLiteral("ddMMyyyyHHmmss")),
                                          nfeNomeLimpo(sufixo));
            const QString caminho = QDir(pastaDestino).filePath(nome);
            QFile arquivo(caminho);
            const QByteArray conteudo =
                (QStringLiteral("NOTA FISCAL|%1|\r").arg(processadas.size()) + corpo).toLatin1();
            if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size() ||
                !arquivo.flush())
                throw db::EDatabaseError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
            arquivo.close();
            ArquivoGerado = caminho;
            ui::MessageDlg(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pastaDestino,
                           ui::MsgDlgType::Information, ui::mbOK);
        }
        MostraEtapa(lblGravandoNFe, nullptr);
    }

    // 6. The requested invoices that got no text.
    if (tipoEmissor == 2) {
        for (const auto& nota : solicitadas)
            if (!processadas.contains(nota[0]))
                recusadas.push_back({nota[0], QStringLiteral("Nota: ") + nota[1], QStringLiteral("Série: ") + nota[2],
                                     QStringLiteral("Destinatário: ") + nota[3]});
        if (!recusadas.empty()) {
            TF_NFe_Msg* mensagem = ui::Create<TF_NFe_Msg>(this);
            mensagem->preencher_grid(recusadas, static_cast<int>(recusadas.size()));
            mensagem->ShowModal();
            mensagem->Free();
        }
    }

    // 7.-9. The form closes; the conference report and the way to the web emitter.
    Close();
    if (funcaoEmissor == 1 && conferencia == 1) {
        RelatorioBeforePrint();
        TF_Preview* preview = ui::Create<TF_Preview>(this);
        preview->Execute(Relatorio);
        preview->Free();
        if (tipoEmissor == 1 && !Q_Relatorio.IsEmpty() &&
            ui::MessageDlg(QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
            bool portaValida = false;
            const int porta = portaNfe.toInt(&portaValida);
            QUrl endereco;
            endereco.setScheme(QStringLiteral("http"));
            endereco.setHost(ipNfe, QUrl::StrictMode);
            if (portaValida && porta > 0 && porta <= 65535) endereco.setPort(porta);
            endereco.setPath(QStringLiteral("/orbex-nfe/"));
            if (!portaValida || porta <= 0 || porta > 65535 || ipNfe.isEmpty() || !endereco.isValid() ||
                endereco.host().isEmpty())
                ui::MessageDlg(QStringLiteral("Endereço do emissor de NF-e inválido nos parâmetros da empresa (IP \"%1\", "
                                              "porta \"%2\").")
                                   .arg(ipNfe, portaNfe),
                               ui::MsgDlgType::Error, ui::mbOK);
            else
                AbreEndereco(endereco);
        }
    }
    LimpaClausulaIn(2);
}

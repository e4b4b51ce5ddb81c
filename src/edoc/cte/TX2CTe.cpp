// The CT-e text (TX2) of the console: the batch header, the main record of the three
// layouts (2.00, 3.00, 4.00) read from the CT-e view and the company's NF-e parameters,
// the sub-records in the layout's order, the taker's e-mail line, the pre-send check
// of one CT-e and the copy of the text kept on the CT-e.

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "src/edoc/TX2.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The layout a CT-e's `versao_modal` selects: "3.00", "4.00", else 2.00.
enum class Leiaute { V200, V300, V400 };

// Blanks around the version are ignored, and whatever is neither "3.00" nor "4.00", an empty value
// included, falls to 2.00. gerarTX2CTe and validarCTe both decide through this function, so a CT-e
// is checked under the same layout it is written in.
Leiaute leiauteDe(const QString& versao) {
    if (versao.trimmed() == u"3.00") return Leiaute::V300;
    if (versao.trimmed() == u"4.00") return Leiaute::V400;
    return Leiaute::V200;
}

// Builds the SQL that grades one party's state registration. Flag 1 gives '9'; flag 0 gives '2'
// when the registration is the word ISENTO and '1' otherwise. A null flag matches neither branch
// and gives null. For flag 0 and registration "123456" the result is '1'.
QString indicadorIE(const char* flag, const char* ie) {
    return QStringLiteral("CASE WHEN V.%1 = 1 THEN '9' WHEN V.%1 = 0 THEN CASE WHEN TRIM(V.%2) = 'ISENTO' THEN '2' ELSE '1' END END")
        .arg(QString::fromLatin1(flag), QString::fromLatin1(ie));
}

// The main record. :V2, :V4 tell the layout; :HOMOLOGACAO is the party name outside
// production; :HASH the technical responsible's hash.
QStringList sqlPrincipal() {
    // The %1 stays open here and is filled by nomeParte with a party's name column. In production
    // (TIPO_AMBIENTE '1') the real name goes out; in any other environment each party named
    // through it gets the :HOMOLOGACAO text.
    const QString nome = QStringLiteral("CASE WHEN V.TIPO_AMBIENTE = '1' THEN V.%1 ELSE :HOMOLOGACAO END");
    // A null flag counts as not simplified, so the ICMS groups stay available to a CT-e on which
    // it was not set.
    const QString sn = QStringLiteral("NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1");
    // In the view TIPO_CTE is compared as text, hence the quotes; the sub-record queries read the
    // column of the CTE table and compare it with numbers.
    const QString normal = QStringLiteral("V.TIPO_CTE IN ('0', '3')");
    // The start of the conditions for a substitute CT-e whose taker is an ICMS payer; further
    // flags are appended to choose which document is referenced.
    const QString sub = QStringLiteral("V.TIPO_CTE = '3' AND V.CTESUB_TOMADOR_ICMS = 1");
    // The rate is text in the view. NULLIF turns a blank into null before the cast, which would
    // fail on an empty string, and NVL then makes it 0. So '' switches the DIFA columns off and
    // '4.00' switches them on.
    const QString difa = QStringLiteral("NVL(CAST(NULLIF(TRIM(V.DIFA_ALIQUOTA_UF_DESTINO), '') AS NUMERIC), 0) > 0");
    const QString t4 = QStringLiteral("V.TOMADOR_PAPEL = 4");
    // A column with a value only under a condition; otherwise the CASE has no ELSE and gives null.
    // The three-argument arg fills all markers in one pass, so a percent sign inside the condition
    // or value is not taken for a marker. The trailing comma means another column must follow.
    auto se = [](const QString& condicao, const QString& valor, const char* alias) {
        return QStringLiteral("       CASE WHEN %1 THEN %2 END \"%3\",").arg(condicao, valor, QString::fromLatin1(alias));
    };
    auto col = [](const QString& valor, const char* alias) {
        return QStringLiteral("       %1 \"%2\",").arg(valor, QString::fromLatin1(alias));
    };
    auto nomeParte = [&](const char* coluna) { return nome.arg(QString::fromLatin1(coluna)); };
    // For a party that may be absent. Without this test the name column would carry the
    // :HOMOLOGACAO text outside production even when the CT-e has no such party. Either a CNPJ or
    // a CPF is enough to make it present.
    auto parteOpcional = [&](const char* cnpj, const char* cpf, const char* coluna) {
        return QStringLiteral("CASE WHEN V.%1 IS NULL AND V.%2 IS NULL THEN NULL ELSE %3 END")
            .arg(QString::fromLatin1(cnpj), QString::fromLatin1(cpf), nomeParte(coluna));
    };
    // The column list is the same for all three layouts and only the values change, through :V2
    // and :V4. That lets validarCTe read fields by name whatever the layout. The aliases are
    // quoted to keep their mixed case, which matters to the tags written from them.
    QStringList s{QStringLiteral("SELECT")};
    // In layout 2.00 the version is written as a constant, because that layout also stands for
    // unknown version values. The payment form and the referenced key belong to 2.00 only; the
    // taker's registration indicator and the complemented key appear from 3.00 on, where the
    // emission date also gets its time zone offset. Taker roles 0 to 3 fill toma_36 and role 4
    // fills toma_38: role 2 gives toma_36 = 2 and a null toma_38.
    s << col(QStringLiteral("CASE WHEN :V2 = 1 THEN '2.00' ELSE V.VERSAO_MODAL END"), "versao_2")
      << col(QStringLiteral("'CTe' || V.CHAVE_ACESSO"), "id_3") << col(QStringLiteral("V.EMITENTE_UF_CODIGO_IBGE"), "cUF_5")
      << col(QStringLiteral("V.CCT"), "cCT_6") << col(QStringLiteral("V.CFOP"), "CFOP_7")
      << col(QStringLiteral("V.CFOP_DESCRICAO"), "natOp_8") << se(QStringLiteral(":V2 = 1"), QStringLiteral("V.FORMA_PAGAMENTO"), "forpag_9")
      << col(QStringLiteral("V.MODELO_DOCUMENTO_FISCAL"), "mod_10") << col(QStringLiteral("V.SERIE"), "serie_11")
      << col(QStringLiteral("V.NUMERO_DOCUMENTO"), "nCT_12")
      << col(QStringLiteral("CASE WHEN :V2 = 1 THEN V.DATA_EMISSAO_FORMATADA ELSE V.DATA_EMISSAO_FORMATADA || V.FUSO_HORARIO END"),
             "dhEmi_13")
      << col(QStringLiteral("V.TIPO_IMPRESSAO"), "tpImp_14") << col(QStringLiteral("V.FORMA_EMISSAO"), "tpEmis_15")
      << col(QStringLiteral("V.CHAVE_ACESSO_DV"), "cDV_16") << col(QStringLiteral("V.TIPO_AMBIENTE"), "tpAmb_17")
      << col(QStringLiteral("V.TIPO_CTE"), "tpCTE_18")
      << se(QStringLiteral(":V2 = 0 AND V.TIPO_CTE = '1' AND V.CHAVE_ACESSO_COMPLEMENTO IS NOT NULL"),
            QStringLiteral("V.CHAVE_ACESSO_COMPLEMENTO"), "chCTE_1414")
      << col(QStringLiteral("V.PROCESSO_EMISSAO_CTE"), "procEmi_19") << col(QStringLiteral("V.PROCESSO_EMISSAO_CTE_VERSAO"), "verProc_20")
      << se(QStringLiteral(":V2 = 1"), QStringLiteral("V.CHAVE_ACESSO_REFERENCIADO"), "RefCTE_21")
      << col(QStringLiteral("V.EMITENTE_CIDADE_CODIGO_IBGE"), "cMunEnv_672") << col(QStringLiteral("V.EMITENTE_CIDADE"), "xMunEnv_673")
      << col(QStringLiteral("V.EMITENTE_UF"), "UFEnv_674") << col(QStringLiteral("V.MODAL"), "modal_25")
      << col(QStringLiteral("V.TIPO_SERVICO"), "tpServ_26") << col(QStringLiteral("V.CIDADE_INI_CMUN"), "cMunIni_27")
      << col(QStringLiteral("V.CIDADE_INI_XMUN"), "xMunIni_28") << col(QStringLiteral("V.CIDADE_INI_UF"), "UFini_29")
      << col(QStringLiteral("V.CIDADE_FIM_CMUN"), "cMunFim_30") << col(QStringLiteral("V.CIDADE_FIM_XMUN"), "xMunFim_31")
      << col(QStringLiteral("V.CIDADE_FIM_UF"), "UFFim_32") << col(QStringLiteral("V.RETIRA"), "retira_33")
      << se(QStringLiteral(":V2 = 0"),
            QStringLiteral("CASE V.TOMADOR_PAPEL WHEN 0 THEN %1 WHEN 1 THEN %2 WHEN 2 THEN %3 WHEN 3 THEN %4 WHEN 4 THEN %5 END")
                .arg(indicadorIE("REM_NAOCONTRIBUINTE_ICMS", "REMETENTE_INSCRICAO_ESTADUAL"),
                     indicadorIE("EXP_NAOCONTRIBUINTE_ICMS", "EXPEDIDOR_INSCRICAO_ESTADUAL"),
                     indicadorIE("REC_NAOCONTRIBUINTE_ICMS", "RECEBEDOR_INSCRICAO_ESTADUAL"),
                     indicadorIE("DEST_NAOCONTRIBUINTE_ICMS", "DESTINATARIO_INSCRI_ESTADUAL"),
                     indicadorIE("TOM_NAOCONTRIBUINTE_ICMS", "TOMADOR_INSCRICAO_ESTADUAL")),
            "indIEToma_1406")
      << se(QStringLiteral("V.TOMADOR_PAPEL IN (0, 1, 2, 3)"), QStringLiteral("V.TOMADOR_PAPEL"), "toma_36")
      << se(t4, QStringLiteral("V.TOMADOR_PAPEL"), "toma_38");
    // The taker's own data goes out only for role 4. For roles 0 to 3 the taker is one of the
    // parties already in the record, and the role number alone points to it.
    const std::pair<const char*, const char*> tomador[] = {
        {"TOMADOR_CNPJ", "cnpj_39"},           {"TOMADOR_CPF", "cpf_40"},
        {"TOMADOR_INSCRICAO_ESTADUAL", "IE_41"}, {"TOMADOR_RAZAO_SOCIAL", "xNome_42"},
        {"TOMADOR_NOME_FANTASIA", "xFant_43"}, {"TOMADOR_TELEFONE", "fone_44"},
        {"TOMADOR_LOGRADOURO", "xlgr_46"},     {"TOMADOR_NUMERO", "nro_47"},
        {"TOMADOR_COMPLEMENTO", "xcpl_48"},    {"TOMADOR_BAIRRO", "xBairro_49"},
        {"TOMADOR_CIDADE_CODIGO_IBGE", "cMun_50"}, {"TOMADOR_CIDADE", "xMun_51"},
        {"TOMADOR_CEP", "cep_52"},             {"TOMADOR_UF", "uf_53"},
        {"TOMADOR_PAIS_CODIGO_IBGE", "cPais_54"}, {"TOMADOR_PAIS", "xPais_55"},
        {"TOMADOR_EMAIL", "Email_601"},
    };
    for (const auto& [c, a] : tomador) s << se(t4, QStringLiteral("V.") + QString::fromLatin1(c), a);
    // Appends columns copied from the view without a condition. It writes into `s` directly, so
    // the place of the call sets the place of the columns in the record.
    auto simples = [&](std::initializer_list<std::pair<const char*, const char*>> lista) {
        for (const auto& [c, a] : lista) s << col(QStringLiteral("V.") + QString::fromLatin1(c), a);
    };
    simples({{"CONTINGENCIA_DATA", "dhCont_602"}, {"CONTINGENCIA_JUSTIFICATIVA", "xJust_603"}, {"OBSERVACOES_GERAIS", "xObs_87"},
             {"EMITENTE_CNPJ", "cnpj_95"}, {"EMITENTE_INSCRICAO_ESTADUAL", "ie_96"}});
    // The party names leave the plain lists because each must pass through the test-environment
    // replacement, and they are added between two lists to keep their place in the record.
    s << col(nomeParte("EMITENTE_RAZAO_SOCIAL"), "xNome_97");
    simples({{"EMITENTE_NOME_FANTASIA", "xFant_98"}, {"EMITENTE_LOGRADOURO", "xLgr_100"}, {"EMITENTE_NUMERO", "nro_101"},
             {"EMITENTE_COMPLEMENTO", "xCpl_102"}, {"EMITENTE_BAIRRO", "xBairro_103"}, {"EMITENTE_CIDADE_CODIGO_IBGE", "cMun_104"},
             {"EMITENTE_CIDADE", "xMun_105"}, {"EMITENTE_CEP", "cep_106"}, {"EMITENTE_UF", "uf_107"}, {"EMITENTE_FONE", "fone_110"}});
    // Only layout 4.00 has the emitter's tax regime; in the other two the column is null.
    s << se(QStringLiteral(":V4 = 1"), QStringLiteral("V.REGIME_TRIBUTARIO"), "CRT_1573");
    simples({{"REMETENTE_CNPJ", "cnpj_112"}, {"REMETENTE_CPF", "cpf_113"}, {"REMETENTE_INSCRICAO_ESTADUAL", "ie_114"}});
    s << col(nomeParte("REMETENTE_RAZAO_SOCIAL"), "xNome_115");
    simples({{"REMETENTE_NOME_FANTASIA", "xFant_116"}, {"REMETENTE_FONE", "fone_117"}, {"REMETENTE_LOGRADOURO", "xLgr_119"},
             {"REMETENTE_NUMERO", "nro_120"}, {"REMETENTE_COMPLEMENTO", "xCpl_121"}, {"REMETENTE_BAIRRO", "xBairro_122"},
             {"REMETENTE_CIDADE_CODIGO_IBGE", "cMun_123"}, {"REMETENTE_CIDADE", "xMun_124"}, {"REMETENTE_CEP", "cep_125"},
             {"REMETENTE_UF", "uf_126"}, {"REMETENTE_PAIS_CODIGO_IBGE", "cPais_127"}, {"REMETENTE_PAIS", "xPais_128"},
             {"REMETENTE_EMAIL", "email_604"},
             {"EXPEDIDOR_CNPJ", "cnpj_165"}, {"EXPEDIDOR_CPF", "cpf_166"}, {"EXPEDIDOR_INSCRICAO_ESTADUAL", "ie_167"}});
    // The dispatcher, and the receiver further down, can be missing from a CT-e, so their names go
    // through parteOpcional; the sender and the recipient use nomeParte directly.
    s << col(parteOpcional("EXPEDIDOR_CNPJ", "EXPEDIDOR_CPF", "EXPEDIDOR_RAZAO_SOCIAL"), "xNome_168");
    simples({{"EXPEDIDOR_FONE", "fone_169"}, {"EXPEDIDOR_ENDERECO", "xLgr_171"}, {"EXPEDIDOR_NUMERO", "nro_172"},
             {"EXPEDIDOR_COMPLEMENTO", "xCpl_173"}, {"EXPEDIDOR_BAIRRO", "xBairro_174"},
             {"EXPEDIDOR_CIDADE_CODIGO_IBGE", "cMun_175"}, {"EXPEDIDOR_CIDADE", "xMun_176"}, {"EXPEDIDOR_CEP", "CEP_177"},
             {"EXPEDIDOR_UF", "UF_178"}, {"EXPEDIDOR_PAIS_CODIGO_IBGE", "cpais_179"}, {"EXPEDIDOR_PAIS", "xPais_180"},
             {"RECEBEDOR_CNPJ", "cnpj_182"}, {"RECEBEDOR_CPF", "cpf_183"}, {"RECEBEDOR_INSCRICAO_ESTADUAL", "ie_184"}});
    s << col(parteOpcional("RECEBEDOR_CNPJ", "RECEBEDOR_CPF", "RECEBEDOR_RAZAO_SOCIAL"), "xNome_185");
    simples({{"RECEBEDOR_FONE", "fone_186"}, {"RECEBEDOR_ENDERECO", "xLgr_188"}, {"RECEBEDOR_NUMERO", "nro_189"},
             {"RECEBEDOR_COMPLEMENTO", "xCpl_190"}, {"RECEBEDOR_BAIRRO", "xBairro_191"},
             {"RECEBEDOR_CIDADE_CODIGO_IBGE", "cMun_192"}, {"RECEBEDOR_CIDADE", "xMun_193"}, {"RECEBEDOR_CEP", "CEP_194"},
             {"RECEBEDOR_UF", "UF_195"}, {"RECEBEDOR_PAIS_CODIGO_IBGE", "cpais_196"}, {"RECEBEDOR_PAIS", "xPais_197"},
             {"DESTINATARIO_CNPJ", "cnpj_199"}, {"DESTINATARIO_CPF", "cpf_200"}, {"DESTINATARIO_INSCRI_ESTADUAL", "ie_201"}});
    s << col(nomeParte("DESTINATARIO_RAZAO_SOCIAL"), "xNome_202");
    simples({{"DESTINATARIO_FONE", "fone_203"}, {"DESTINATARIO_ISUF", "isuf_204"}, {"DESTINATARIO_LOGRADOURO", "xLgr_206"},
             {"DESTINATARIO_NUMERO", "nro_207"}, {"DESTINATARIO_COMPLEMENTO", "xCpl_208"}, {"DESTINATARIO_BAIRRO", "xBairro_209"},
             {"DESTINATARIO_CIDADE_COD_IBGE", "cMun_210"}, {"DESTINATARIO_CIDADE", "xMun_211"}, {"DESTINATARIO_CEP", "cep_212"},
             {"DESTINATARIO_UF", "uf_213"}, {"DESTINATARIO_PAIS_CODIGO_IBGE", "cPais_214"}, {"DESTINATARIO_PAIS", "xPais_215"},
             {"DESTINATARIO_EMAIL", "email_608"}});
    // A separate pick-up place is part of the main record only in 2.00, and only when the CT-e is
    // marked with one.
    const QString retirada = QStringLiteral(":V2 = 1 AND V.RETIRADA_DIFERENTE = 1");
    for (const auto& [c, a] : std::initializer_list<std::pair<const char*, const char*>>{
             {"RETIRADA_CNPJ", "cnpj_217"}, {"RETIRADA_RAZAO_SOCIAL", "xNome_219"}, {"RETIRADA_ENDERECO", "xLgr_220"},
             {"RETIRADA_NUMERO", "nro_221"}, {"RETIRADA_BAIRRO", "xBairro_223"}, {"RETIRADA_CIDADE_COD_IBGE", "cMun_224"},
             {"RETIRADA_CIDADE", "xMun_225"}, {"RETIRADA_UF", "uf_226"}})
        s << se(retirada, QStringLiteral("V.") + QString::fromLatin1(c), a);
    simples({{"VALOR_PRESTACAO_SERVICO_TOTAL", "vTPrest_228"}, {"VALOR_PRESTACAO_SERV_RECEBER", "vRec_229"}});
    // ICMS by its CST, outside the simplified regime.
    auto icms = [&](const QString& cst, std::initializer_list<std::pair<const char*, const char*>> lista) {
        // Each column repeats the whole condition, so the columns of a group are filled or null
        // together. validarCTe depends on this: it looks at the group's CST column to know whether
        // the group applies.
        for (const auto& [c, a] : lista) s << se(cst + QStringLiteral(" AND ") + sn, QStringLiteral("V.") + QString::fromLatin1(c), a);
    };
    // The CST values are tested one group at a time and do not overlap, so at most one group is
    // filled. CST '20' fills cst_613 to vICMS_617 and leaves cst_609 to vICMS_612 null.
    icms(QStringLiteral("V.ICMS_CST = '00'"), {{"ICMS_CST", "cst_609"}, {"ICMS_BASE_CALCULO", "vBC_610"},
                                               {"ICMS_ALIQUOTA", "pICMS_611"}, {"ICMS_VALOR", "vICMS_612"}});
    icms(QStringLiteral("V.ICMS_CST = '20'"), {{"ICMS_CST", "cst_613"}, {"ICMS_ALIQUOTA_REDUCAO", "pRedBC_614"},
                                               {"ICMS_BASE_CALCULO", "vBC_615"}, {"ICMS_ALIQUOTA", "pICMS_616"},
                                               {"ICMS_VALOR", "vICMS_617"}});
    // These three codes share one group that carries the code alone, with no base, rate or value.
    icms(QStringLiteral("V.ICMS_CST IN ('40', '41', '51')"), {{"ICMS_CST", "cst_618"}});
    // The same view columns feed the withheld-tax tags here, and the value comes before the rate,
    // unlike in the groups above.
    icms(QStringLiteral("V.ICMS_CST = '60'"), {{"ICMS_CST", "cst_619"}, {"ICMS_BASE_CALCULO", "vBCSTRet_620"},
                                               {"ICMS_VALOR", "vICMSSTRet_621"}, {"ICMS_ALIQUOTA", "pICMSSTRet_622"}});
    // CST 90 is split by where the transport starts. An emitter in SP with a start in SP uses this
    // group; with a start in MG it uses the next one, whose tags end in OutraUF.
    icms(QStringLiteral("V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF"),
         {{"ICMS_CST", "cst_624"}, {"ICMS_ALIQUOTA_REDUCAO", "pRedBC_625"}, {"ICMS_BASE_CALCULO", "vBC_626"},
          {"ICMS_ALIQUOTA", "pICMS_627"}, {"ICMS_VALOR", "vICMS_628"}});
    icms(QStringLiteral("V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF"),
         {{"ICMS_CST", "cst_630"}, {"ICMS_ALIQUOTA_REDUCAO", "pRedBCOutraUF_631"}, {"ICMS_BASE_CALCULO", "vBCOutraUF_632"},
          {"ICMS_ALIQUOTA", "pICMSOutraUF_633"}, {"ICMS_VALOR", "vICMSOutraUF_634"}});
    // The counterpart of `sn`: when the flag is 1 every ICMS group above is null and only this
    // indicator tells the regime.
    s << se(QStringLiteral("V.ICMS_SIMPLES_NACIONAL = 1"), QStringLiteral("1"), "indSN_635");
    s << col(QStringLiteral("V.OBSERVACOES_FISCO"), "infAdFisco_267");
    // Cargo and billing belong to normal and substitute CT-es. No discount is kept, so vDesc_639
    // is a constant null and the net amount equals the gross: a total of 1500.00 goes out as both
    // vOrig_638 and vLiq_640. The last columns name the document a substitute refers to, by NF-e
    // key or by CT-e key according to its flag.
    s << se(normal, QStringLiteral("V.VALOR_TOTAL_CARGA"), "vCarga_671") << se(normal, QStringLiteral("V.PRODUTO_PREDOMINANTE"), "proPred_271")
      << se(normal, QStringLiteral("V.VERSAO_MODAL"), "versaoModal_636") << se(normal, QStringLiteral("V.NUMERO_DOCUMENTO"), "nfat_637")
      << se(normal, QStringLiteral("V.VALOR_PRESTACAO_SERVICO_TOTAL"), "vOrig_638") << col(QStringLiteral("NULL"), "vDesc_639")
      << se(normal, QStringLiteral("V.VALOR_PRESTACAO_SERVICO_TOTAL"), "vLiq_640")
      << se(QStringLiteral("V.TIPO_CTE = '3'"), QStringLiteral("V.CTESUB_CH_ACESSO_CTE_ORIGINAL"), "chcte_452")
      << se(sub + QStringLiteral(" AND V.CTESUB_CHV_NFE_EMITIDO_TOMADOR = 1"), QStringLiteral("V.CTESUB_CH_ACESSO_NFE"), "refNFe_454")
      << se(sub + QStringLiteral(" AND V.CTESUB_CHV_CTE_EMITIDO_TOMADOR = 1"), QStringLiteral("V.CTESUB_CH_ACESSO_CTE"), "refCTe_463");
    // The third way to reference the taker's document: neither key is used, and the document is
    // described by issuer, model, series, number, value and date.
    const QString inf = sub + QStringLiteral(" AND V.CTESUB_INF_NFE_CTE_TOMADOR = 1");
    // After the referenced document come the columns tied to a single layout or type: the
    // cancellation key of a substitute whose taker pays no ICMS (2.00 only), the cancelled CT-e of
    // type 2 (up to 3.00), and the road data, where the delivery forecast, the full-load flag and
    // the CIOT are 2.00 only.
    s << se(inf, QStringLiteral("V.CTESUB_CNPJ"), "cnpj_456") << se(inf, QStringLiteral("V.CTESUB_MODELO_DOCUMENTO"), "mod_457")
      << se(inf, QStringLiteral("V.CTESUB_SERIE"), "serie_458") << se(inf, QStringLiteral("V.CTESUB_NUMERO_DOCUMENTO"), "nro_460")
      << se(inf, QStringLiteral("V.CTESUB_VALOR_DOCUMENTO"), "valor_461")
      << se(inf, QStringLiteral("TO_CHAR(V.CTESUB_DATA_EMISSAO, 'YYYY-MM-DD')"), "dEmi_462")
      << se(QStringLiteral(":V2 = 1 AND V.TIPO_CTE = '3' AND V.CTESUB_TOMADOR_ICMS = 0"), QStringLiteral("V.CTESUB_CH_ACESSO_ANULACAO"),
            "refCTeAnu_465")
      << se(QStringLiteral(":V4 = 0 AND V.TIPO_CTE = '2'"), QStringLiteral("V.CTEANU_CH_ACESSO_ANULADA"), "chCTe_509")
      << se(QStringLiteral(":V4 = 0 AND V.TIPO_CTE = '2'"), QStringLiteral("V.CTEANU_DATA_DECLARA_NAO_ICMS"), "dEmi_510")
      << se(normal, QStringLiteral("V.MRODO_RNTRC"), "rntrc_305")
      << se(QStringLiteral(":V2 = 1 AND ") + normal, QStringLiteral("V.MRODO_DATA_PREVISAO_ENTREGA"), "dPrev_306")
      << se(QStringLiteral(":V2 = 1 AND ") + normal, QStringLiteral("V.MRODO_LOTACAO"), "lota_307")
      << se(QStringLiteral(":V2 = 1"), QStringLiteral("V.REGISTRO_CIOT"), "CIOT_1001")
      << col(QStringLiteral("V.MRODO_MOTORISTA_NOME"), "xNome_354") << col(QStringLiteral("V.MRODO_CPF"), "cpf_355")
      << se(QStringLiteral(":V2 = 1"), QStringLiteral("V.CHAVE_ACESSO_COMPLEMENTO"), "chave_467");
    // The whole destination-state share hangs on one test, the rate at destination, so a zero or
    // blank rate drops the base, percentages and values along with it.
    for (const auto& [c, a] : std::initializer_list<std::pair<const char*, const char*>>{
             {"DIFA_BASE_CALC_UF_DESTINO", "vBCUFFim_676"}, {"DIFA_ALIQUOTA_UF_DESTINO", "pICMSUFFim_677"},
             {"DIFA_ALIQUOTA_INTERESTADUAL", "pICMSInter_678"}, {"DIFA_PERCENTUAL_PARTILHA", "pICMSInterPart_679"},
             {"DIFA_VALOR_ICMS_UF_DESTINO", "vICMSUFFim_680"}, {"DIFA_VALOR_ICMS_UF_INICIO", "vICMSUFIni_681"},
             {"DIFA_PERCENTUAL_COMBATE_POBRE", "pFCPUFFim_682"}, {"DIFA_VALOR_COMBATE_POBREZA", "vFCPUFFim_683"}})
        s << se(difa, QStringLiteral("V.") + QString::fromLatin1(c), a);
    // The technical responsible comes from the company's parameters through a left join, so a
    // company without parameters still yields its record, with these columns null. The CSRT id and
    // hash are filled only when the company sends the hash, and NULLIF makes an empty :HASH null.
    // V.ID_CTE closes the list because it is the one column without a trailing comma.
    s << col(QStringLiteral("P.REPONSAVEL_TECNICO_CNPJ"), "CNPJ_471") << col(QStringLiteral("P.REPONSAVEL_TECNICO_CONTATO"), "xContato_472")
      << col(QStringLiteral("P.REPONSAVEL_TECNICO_EMAIL"), "email_473") << col(QStringLiteral("P.REPONSAVEL_TECNICO_FONE"), "fone_474")
      << se(QStringLiteral("NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1"), QStringLiteral("P.ID_CSRT_RESP_TECNICO"), "idCSRT_475")
      << se(QStringLiteral("NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1"), QStringLiteral("NULLIF(:HASH, '')"), "hashCSRT_476")
      << QStringLiteral("       V.ID_CTE")
      << QStringLiteral("  FROM ORBEX_FIS.V_CTE V")
      << QStringLiteral("  LEFT JOIN ORBEX_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA")
      << QStringLiteral(" WHERE V.ID_CTE = :ID_CTE");
    return s;
}

// The CT-e's own columns the sub-records decide on.
const char* const kTiposCTe =
    "(SELECT C.TIPO_CTE, C.TIPO_SERVICO, NVL(V.RETIRADA_DIFERENTE, 0) RETIRADA_DIFERENTE FROM ORBEX_FIS.CTE C"
    " LEFT JOIN ORBEX_FIS.V_CTE V ON V.ID_CTE = C.ID_CTE WHERE C.ID_CTE = :ID_CTE) T";

// One query serves NF-e and paper invoices. A row of model 55 fills only the key and the PIN;
// models 1 and 4 fill the paper columns and leave those two null. Complement and cancellation
// CT-es, and service types 3 and 4, return no row.
QStringList sqlDocumentos(bool v2) {
    const QString papel = QStringLiteral("D.MODELO_DOCUMENTO <> 55");
    // The layout is settled while the text is built: "1 = 0" keeps the pick-up columns in the
    // result but makes them null from 3.00 on.
    const QString retirada = papel + QStringLiteral(" AND T.RETIRADA_DIFERENTE = 1 AND ") + (v2 ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"));
    auto se = [](const QString& c, const char* v, const char* a) {
        return QStringLiteral("       CASE WHEN %1 THEN %2 END \"%3\",").arg(c, QString::fromLatin1(v), QString::fromLatin1(a));
    };
    QStringList s{QStringLiteral("SELECT")};
    // The model is padded to two digits, so 1 becomes '01'. The FM masks give two decimals without
    // leading blanks and with a point whatever the locale: 1234.5 becomes 1234.50 and 0.5 becomes
    // 0.50.
    s << se(papel, "LPAD(D.MODELO_DOCUMENTO::TEXT, 2, '0')", "mod_605") << se(papel, "D.SERIE", "serie_132")
      << se(papel, "D.NUMERO_DOCUMENTO", "nDoc_133") << se(papel, "TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD')", "dEmi_134")
      << se(papel, "TO_CHAR(D.VALOR_BASE_ICMS, 'FM999999999990.00')", "vBC_135")
      << se(papel, "TO_CHAR(D.VALOR_ICMS, 'FM999999999990.00')", "vICMS_136")
      << se(papel, "TO_CHAR(D.VALOR_BASE_ICMS_ST, 'FM999999999990.00')", "vBCST_137")
      << se(papel, "TO_CHAR(D.VALOR_ICMS_ST, 'FM999999999990.00')", "vST_138")
      << se(papel, "TO_CHAR(D.VALOR_PRODUTOS, 'FM999999999990.00')", "vProd_139")
      << se(papel, "TO_CHAR(D.VALOR_DOCUMENTO, 'FM999999999990.00')", "vNF_140") << se(papel, "D.CFOP", "nCFOP_141")
      << se(retirada, "D.RETIRADA_CNPJ", "cnpj_145") << se(retirada, "D.RETIRADA_RAZAO_SOCIAL", "xNome_147")
      << se(retirada, "D.RETIRADA_ENDERECO", "xLgr_148") << se(retirada, "D.RETIRADA_NUMERO", "nro_149")
      << se(retirada, "D.RETIRADA_BAIRRO", "xBairro_151") << se(retirada, "D.RETIRADA_CIDADE_COD_IBGE", "cMun_152")
      << se(retirada, "D.RETIRADA_CIDADE", "xMun_153") << se(retirada, "D.RETIRADA_UF", "uf_154")
      << se(QStringLiteral("D.MODELO_DOCUMENTO = 55"), "D.NFE_CHAVE_ACESSO", "chave_156")
      << se(QStringLiteral("D.MODELO_DOCUMENTO = 55"), "D.NFE_PIN", "pin_157")
      << QStringLiteral("       0 CHAVE")
      << QStringLiteral("  FROM ORBEX_FIS.CTE_DOCUMENTO D, ") + QString::fromLatin1(kTiposCTe)
      << QStringLiteral(" WHERE D.ID_CTE = :ID_CTE AND D.MODELO_DOCUMENTO IN (1, 4, 55)")
      << QStringLiteral("   AND T.TIPO_CTE NOT IN (1, 2) AND T.TIPO_SERVICO NOT IN (3, 4)")
      << QStringLiteral(" ORDER BY D.ID_CTE_DOCUMENTO");
    return s;
}

// The previous documents of the CT-e (of its trip order, or its own without one), each
// with the emitter the named role gives, else the emitter of its key.
const char* const kDocumentosAnteriores = R"(
WITH ANT AS (
  SELECT D.ID_VIAGEM_PEDIDO_DOCANTERIOR ORDEM, D.CHAVE_ACESSO, VP.EMISSOR_DOC_ANTERIOR_PAPEL PAPEL
    FROM ORBEX_FIS.CTE C
    JOIN ORBEX_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
    JOIN ORBEX_FIS.VIAGEM_PEDIDO_DOCANTERIOR D ON D.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO
   WHERE C.ID_CTE = :ID_CTE AND D.CHAVE_ACESSO IS NOT NULL
  UNION ALL
  SELECT D.ID_CTE_DOCANTERIOR, D.CHAVE_ACESSO, C.EMISSOR_DOC_ANTERIOR_PAPEL
    FROM ORBEX_FIS.CTE C
    JOIN ORBEX_FIS.CTE_DOCANTERIOR D ON D.ID_CTE = C.ID_CTE
   WHERE C.ID_CTE = :ID_CTE AND C.ID_CTE_VIAGEM_PEDIDO IS NULL AND D.CHAVE_ACESSO IS NOT NULL
), EMI AS (
  SELECT A.ORDEM, A.CHAVE_ACESSO,
         CASE A.PAPEL WHEN 0 THEN V.REMETENTE_CNPJ WHEN 1 THEN V.EXPEDIDOR_CNPJ WHEN 2 THEN V.RECEBEDOR_CNPJ
                      WHEN 3 THEN V.DESTINATARIO_CNPJ WHEN 4 THEN V.TOMADOR_CNPJ ELSE SUBSTR(A.CHAVE_ACESSO, 7, 14) END CNPJ,
         CASE WHEN A.PAPEL IS NULL THEN E.RG_INSCRICAO ELSE
           CASE A.PAPEL WHEN 0 THEN V.REMETENTE_INSCRICAO_ESTADUAL WHEN 1 THEN V.EXPEDIDOR_INSCRICAO_ESTADUAL
                        WHEN 2 THEN V.RECEBEDOR_INSCRICAO_ESTADUAL WHEN 3 THEN V.DESTINATARIO_INSCRI_ESTADUAL
                        WHEN 4 THEN V.TOMADOR_INSCRICAO_ESTADUAL END END IE,
         CASE WHEN A.PAPEL IS NULL THEN E.UF ELSE
           CASE A.PAPEL WHEN 0 THEN V.REMETENTE_UF WHEN 1 THEN V.EXPEDIDOR_UF WHEN 2 THEN V.RECEBEDOR_UF
                        WHEN 3 THEN V.DESTINATARIO_UF WHEN 4 THEN V.TOMADOR_UF END END UF,
         CASE WHEN A.PAPEL IS NULL THEN E.NOME ELSE
           CASE A.PAPEL WHEN 0 THEN V.REMETENTE_RAZAO_SOCIAL WHEN 1 THEN V.EXPEDIDOR_RAZAO_SOCIAL
                        WHEN 2 THEN V.RECEBEDOR_RAZAO_SOCIAL WHEN 3 THEN V.DESTINATARIO_RAZAO_SOCIAL
                        WHEN 4 THEN V.TOMADOR_RAZAO_SOCIAL END END NOME
    FROM ANT A
    LEFT JOIN ORBEX_FIS.V_CTE V ON V.ID_CTE = :ID_CTE
    LEFT JOIN LATERAL (SELECT X.RG_INSCRICAO, X.UF, X.NOME FROM ORBEX_VEN.ENTIDADE X
                        WHERE A.PAPEL IS NULL AND ORBEX.SO_NUMERO(X.CPF_CNPJ) = SUBSTR(A.CHAVE_ACESSO, 7, 14)
                        ORDER BY X.ID_ENTIDADE LIMIT 1) E ON TRUE
)
)";

}  // namespace

namespace {

// One record per row of a query opened for the CT-e: `inicio`, the row, `fim`.
void registros(QStringList& TX2, db::Query& q, const QString& inicio, const QString& fim) {
    // An empty result writes nothing at all, not even the opening line. The queries use this to
    // leave a record out, by a condition that no row meets, instead of a test in C++.
    for (q.First(); !q.Eof(); q.Next()) {
        TX2 << inicio;
        edoc::escreverTags(TX2, q);
        TX2 << fim;
    }
}

void abrir(db::Query& q, QStringList sql, double id_cte) {
    // Closing first lets one query object serve one sub-record after another; whatever it held is
    // gone, so values needed later must be read before the call. The SQL must contain :ID_CTE, and
    // no other parameter can be set here because the query is opened at once.
    q.Close();
    q.SQL = std::move(sql);
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    q.Open();
}

// The insurance of a normal or substitute CT-e of layout 2.00: who is responsible, the
// insurer, the policy, the endorsement (of a normal CT-e only) and the insured value.
void gerarTX2SeguroCTe(QStringList& TX2, db::Query& q, double id_cte, bool v2) {
    // T is joined by a comma with no join condition. It holds the single row of this CT-e, so it
    // adds the type to each policy without multiplying the rows.
    abrir(q,
          {QStringLiteral("SELECT S.RESPONSAVEL_SEGURO \"respSeg_299\", G.NOME \"xSeg_300\", S.NUMERO_APOLICE \"nApol_301\","),
           QStringLiteral("       CASE WHEN T.TIPO_CTE = 0 THEN S.NUMERO_AVERBACAO END \"nAver_302\","),
           QStringLiteral("       CASE WHEN NVL(S.VALOR_CARGA, 0) <> 0 THEN TO_CHAR(S.VALOR_CARGA, 'FM999999999990.00') END \"vCarga_675\","),
           QStringLiteral("       0 CHAVE"),
           QStringLiteral("  FROM ORBEX_FIS.CTE_SEGURO S"),
           QStringLiteral("  LEFT JOIN ORBEX_FIS.SEGURADORA G ON G.ID_SEGURADORA = S.ID_SEGURADORA, ") + QString::fromLatin1(kTiposCTe),
           QStringLiteral(" WHERE S.ID_CTE = :ID_CTE AND T.TIPO_CTE IN (0, 3) AND ") +
               (v2 ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0")),
           QStringLiteral(" ORDER BY S.ID_CTE_SEGURO")},
          id_cte);
    registros(TX2, q, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"));
    q.Close();
}

// The two layouts need different columns from the same vehicles: the full vehicle and its owner in
// 2.00, and a label with the plate in the others. The inner query keeps the first four vehicles by
// id, and the outer one then orders just those four.
QStringList sqlVeiculos(bool v2) {
    QStringList s{QStringLiteral("SELECT * FROM (SELECT")};
    if (v2) {
        // A missing wheel type counts as '00', which makes tpVeic_339 equal to 1; other types give
        // 0. The owner's columns are filled only for ownership 'T', with the document under CPF or
        // CNPJ by the owner's type and padded with zeros: nine digits 123456789 become the CPF
        // 00123456789.
        s << QStringLiteral("  CV.CODIGO_EQUIPAMENTO \"cInt_332\", LPAD(CV.RENAVAM, 9, '0') \"renavam_333\", CV.PLACA \"placa_334\",")
          << QStringLiteral("  NVL(CV.TARA, 0) \"tara_335\", NVL(CV.CAPACIDADE_KG, 0) \"capKG_336\", NVL(CV.CAPACIDADE_M3, 0) \"capM3_337\",")
          << QStringLiteral("  CV.TIPO_PROPRIEDADE_VEICULO \"tpProp_338\",")
          << QStringLiteral("  CASE WHEN NVL(CV.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END \"tpVeic_339\",")
          << QStringLiteral("  NVL(CV.TIPO_RODADO, '00') \"tpRod_340\", NVL(CV.TIPO_CARROCERIA, '00') \"tpCar_341\", CV.UF \"uf_342\",")
          << QStringLiteral("  CASE WHEN CV.TIPO_PROPRIEDADE_VEICULO = 'T' AND CV.PROPRIETARIO_TIPO = 'F'")
          << QStringLiteral("       THEN LPAD(ORBEX.SO_NUMERO(CV.PROPRIETARIO_DOCUMENTO), 11, '0') END \"CPF_344\",")
          << QStringLiteral("  CASE WHEN CV.TIPO_PROPRIEDADE_VEICULO = 'T' AND CV.PROPRIETARIO_TIPO = 'J'")
          << QStringLiteral("       THEN LPAD(ORBEX.SO_NUMERO(CV.PROPRIETARIO_DOCUMENTO), 14, '0') END \"CNPJ_345\",")
          << QStringLiteral("  CASE WHEN CV.TIPO_PROPRIEDADE_VEICULO = 'T' THEN LPAD(CV.PROPRIETARIO_RNTRC, 8, '0') END \"RNTRC_346\",")
          << QStringLiteral("  CASE WHEN CV.TIPO_PROPRIEDADE_VEICULO = 'T' THEN CV.PROPRIETARIO_NOME END \"xNome_347\",")
          << QStringLiteral("  CASE WHEN CV.TIPO_PROPRIEDADE_VEICULO = 'T' THEN CASE WHEN UPPER(TRIM(CV.PROPRIETARIO_INSCRICAO)) = 'ISENTO'")
          << QStringLiteral("       THEN 'ISENTO' ELSE ORBEX.SO_NUMERO(CV.PROPRIETARIO_INSCRICAO) END END \"IE_348\",")
          << QStringLiteral("  CASE WHEN CV.TIPO_PROPRIEDADE_VEICULO = 'T' THEN CV.PROPRIETARIO_UF END \"UF_349\",")
          << QStringLiteral("  CASE WHEN CV.TIPO_PROPRIEDADE_VEICULO = 'T' THEN 2 END \"tpProp_350\",");
    } else {
        // ORDEM_TIPO repeats the tpVeic_339 rule of 2.00 so that both layouts list the vehicles in
        // the same order. It serves the sort only, and gerarTX2CTe removes it before the rows are
        // written.
        s << QStringLiteral("  'PLACA' \"xCampo_89\", CV.PLACA \"xTexto_90\",")
          << QStringLiteral("  CASE WHEN NVL(CV.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END ORDEM_TIPO,");
    }
    // The limit applies before the final sort: with five vehicles the one with the highest id is
    // left out, whatever its type. Descending order then puts the vehicles of wheel type '00'
    // first, and the id settles ties.
    s << QStringLiteral("  CV.ID_CTE_VEICULO")
      << QStringLiteral("  FROM ORBEX_FIS.CTE_VEICULO CV, ") + QString::fromLatin1(kTiposCTe)
      << QStringLiteral(" WHERE CV.ID_CTE = :ID_CTE AND T.TIPO_CTE IN (0, 3)")
      << QStringLiteral(" ORDER BY CV.ID_CTE_VEICULO LIMIT 4) X")
      << (v2 ? QStringLiteral(" ORDER BY \"tpVeic_339\" DESC, ID_CTE_VEICULO") : QStringLiteral(" ORDER BY ORDEM_TIPO DESC, ID_CTE_VEICULO"));
    return s;
}

}  // namespace

int TF_eDoc::gerarLoteCTe(QStringList& lote) {
    // The number is drawn before the version is looked at, so a 4.00 batch uses one up and returns
    // it although no header is written.
    const int numero = static_cast<int>(ProximaSequencia(QStringLiteral("orbex_fis.sq_cte_numero_lote")));
    // Opened only when needed, so later batches reuse the parameters already loaded.
    if (!Q_Parametros.Active()) abrirParametros(Q_Parametros);
    const QString versao = Q_Parametros.IsEmpty() ? QString() : Q_Parametros.FieldByName(QStringLiteral("VERSAO_CTE_MODAL")).AsString();
    // The header belongs to the layouts before 4.00. For 4.00 `lote` is left untouched and the
    // caller gets only the number.
    if (versao.trimmed() != u"4.00")
        lote << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(numero)
             << QStringLiteral("versao=") + versao << QStringLiteral("salvarenviCTe");
    return numero;
}

void TF_eDoc::gerarTX2CTe(TCTe& cte) {
    // The order of the steps matters: the layout must be known before the main query gets its
    // parameters, the key must be checked before the first line is written, and the sub-records
    // follow the main record in the layout's order. Errors thrown by the checks leave cte.CTe
    // empty, since it is cleared first and filled only after them.
    const double id = cte.id_cte;
    // 1.
    cte.CTe.clear();
    // A reference, not a copy: the lines added below land in the caller's CT-e directly, and
    // gravarTX2CTe reads them from there.
    QStringList& TX2 = cte.CTe;
    // 2. The layout and the company come with the CT-e.
    db::Query dados(db::Data_Base());
    // A small query of its own, because the main one needs the layout and the hash as parameters
    // before it can be opened.
    dados.SQL = {
        QStringLiteral("SELECT C.VERSAO_MODAL, C.CODIGO_EMPRESA, C.CHAVE_ACESSO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH"),
        QStringLiteral("  FROM ORBEX_FIS.CTE C LEFT JOIN ORBEX_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE C.ID_CTE = :ID_CTE"),
    };
    dados.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id);
    dados.Open();
    const Leiaute leiaute = leiauteDe(dados.FieldByName(QStringLiteral("VERSAO_MODAL")).AsString());
    const bool v2 = leiaute == Leiaute::V200;
    QString hash;
    // The hash is computed only for companies that send it. It depends on the CT-e's access key,
    // so it cannot be kept from one CT-e to the next.
    if (dados.FieldByName(QStringLiteral("ENVIA_HASH")).AsInteger() == 1) {
        hash = edoc::hashResponsavelTecnico(dados.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(),
                                            dados.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed());
        // An empty hash stops the CT-e here instead of letting it go out without the hash the
        // company asked for. arg replaces each %1 in the message, so for company 7 it names
        // ORBEX_CSRT_7 and empresa_7.
        if (hash.isEmpty())
            throw std::runtime_error(QStringLiteral("Atenção! O código CSRT do responsável técnico da empresa %1 não está "
                                                    "configurado nesta instalação (ORBEX_CSRT_%1 ou [csrt] empresa_%1 do "
                                                    "faturamento.conf).")
                                         .arg(dados.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
                                         .toStdString());
    }
    // 3.
    db::Query principal(db::Data_Base());
    principal.SQL = sqlPrincipal();
    principal.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id);
    // With 3.00 both :V2 and :V4 are 0; no third flag is needed, since the conditions of the main
    // query ask only "is it 2.00" or "is it 4.00".
    principal.ParamByName(QStringLiteral("V2")).SetAsInteger(v2 ? 1 : 0);
    principal.ParamByName(QStringLiteral("V4")).SetAsInteger(leiaute == Leiaute::V400 ? 1 : 0);
    // The two texts differ in their first word, CTE for 4.00 and CT-E for the others. The
    // parameter is set for production CT-es too, where the SQL does not use it.
    principal.ParamByName(QStringLiteral("HOMOLOGACAO"))
        .SetAsString(leiaute == Leiaute::V400 ? QStringLiteral("CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                                               : QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    principal.ParamByName(QStringLiteral("HASH")).SetAsString(hash);
    principal.Open();
    // id_3 is the text 'CTe' followed by the key, so mid(3, 44) drops the prefix and keeps the 44
    // positions of the key. No row, or no key on the CT-e, ends in an empty string and in the
    // error below.
    cte.chave_acesso = principal.IsEmpty() ? QString() : principal.FieldByName(QStringLiteral("id_3")).AsString().mid(3, 44);
    if (cte.chave_acesso.trimmed().isEmpty())
        throw std::runtime_error("Atenção! A Chave de acesso não foi gerada corretamente!");
    // 4.
    TX2 << QStringLiteral("incluirCTe");
    // The main record is written as one block from the single row; the sub-records after it are
    // blocks of their own, each between its opening and closing line.
    edoc::escreverTags(TX2, principal);
    TX2 << QStringLiteral("salvarCTe");
    principal.Close();

    // Shared by the sub-records below. Each abrir replaces the previous result, so a block must be
    // finished before the next query is opened.
    db::Query q(db::Data_Base());
    // Documents: an NF-e row has no paper model.
    abrir(q, sqlDocumentos(v2), id);
    for (q.First(); !q.Eof(); q.Next()) {
        // mod_605 is null exactly for model 55, since sqlDocumentos fills it for the other models
        // it lets through. The answer picks the record name for both the opening and the closing
        // line, which must agree.
        const bool nfe = q.FieldByName(QStringLiteral("mod_605")).IsNull();
        TX2 << (nfe ? QStringLiteral("incluirInfNFe") : QStringLiteral("incluirInfNF"));
        edoc::escreverTags(TX2, q);
        TX2 << (nfe ? QStringLiteral("salvarInfNFe") : QStringLiteral("salvarInfNF"));
    }
    // Other documents.
    abrir(q,
          {QStringLiteral("SELECT LPAD(D.MODELO_DOCUMENTO::TEXT, 2, '0') \"tpDoc_159\","),
           QStringLiteral("       CASE WHEN D.MODELO_DOCUMENTO = 99 THEN 'Outros' END \"descOutros_160\","),
           QStringLiteral("       D.NUMERO_DOCUMENTO \"nDoc_161\", TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi_162\","),
           QStringLiteral("       TO_CHAR(D.VALOR_DOCUMENTO, 'FM999999999990.00') \"vDocFisc_163\","),
           QStringLiteral("       TO_CHAR(D.DATA_PREVISAO_ENTREGA, 'YYYY-MM-DD') \"dPrev_801\", 0 CHAVE"),
           QStringLiteral("  FROM ORBEX_FIS.CTE_DOCUMENTO D, ") + QString::fromLatin1(kTiposCTe),
           QStringLiteral(" WHERE D.ID_CTE = :ID_CTE AND D.MODELO_DOCUMENTO IN (0, 10, 99)"),
           QStringLiteral("   AND T.TIPO_CTE <> 1 AND T.TIPO_SERVICO NOT IN (3, 4)"),
           QStringLiteral(" ORDER BY D.ID_CTE_DOCUMENTO")},
          id);
    // Models 0, 10 and 99 come here and not through sqlDocumentos, which takes 1, 4 and 55, so a
    // document is written by one of the two at most. Only model 99 gets a description, the fixed
    // text 'Outros'.
    registros(TX2, q, QStringLiteral("incluirInfOutros"), QStringLiteral("salvarInfOutros"));
    // Service components.
    abrir(q,
          {QStringLiteral("SELECT SUBSTR(M.DESCRICAO, 1, 15) \"xNome_231\", TO_CHAR(S.VALOR, 'FM99999999999990.00') \"vComp_232\","),
           QStringLiteral("       0 CHAVE"),
           QStringLiteral("  FROM ORBEX_FIS.CTE_SERVICO_COMPONENTE S"),
           QStringLiteral("  LEFT JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL, ") + QString::fromLatin1(kTiposCTe),
           QStringLiteral(" WHERE S.ID_CTE = :ID_CTE AND T.TIPO_CTE <> 1"),
           QStringLiteral(" ORDER BY S.ID_CTE_SERVICO_COMPONENTE")},
          id);
    // Names are cut to 15 characters: "Frete peso e valor" goes out as "Frete peso e va". Only
    // complement CT-es are left out here; their components are written further down, with the CT-e
    // they complement.
    registros(TX2, q, QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
    // Cargo quantities.
    abrir(q,
          {QStringLiteral("SELECT CG.CODIGO_UNIDADE \"cUnid_274\", NVL(TM.TIPO_MEDIDA, CG.TIPO_MEDIDA) \"tpMed_275\","),
           QStringLiteral("       TO_CHAR(CG.QUANTIDADE, 'FM999999999990.0000') \"qCarga_276\", 0 CHAVE"),
           QStringLiteral("  FROM ORBEX_FIS.CTE_CARGA CG"),
           QStringLiteral("  LEFT JOIN ORBEX_FIS.V_CTE_TIPO_MEDIDA TM ON TM.CODIGO_UNIDADE = CG.CODIGO_UNIDADE, ") +
               QString::fromLatin1(kTiposCTe),
           QStringLiteral(" WHERE CG.ID_CTE = :ID_CTE AND T.TIPO_CTE IN (0, 3)"),
           QStringLiteral(" ORDER BY CG.ID_CTE_CARGA")},
          id);
    // The measure type defined for the unit wins over the one stored with the cargo, which is used
    // only when the unit has none. Quantities carry four decimals, so 12.5 becomes 12.5000.
    registros(TX2, q, QStringLiteral("incluirinfQ"), QStringLiteral("salvarinfQ"));
    // Insurance.
    gerarTX2SeguroCTe(TX2, q, id, v2);
    // Previous documents: the first emitter's group.
    const QString anteriores = QString::fromLatin1(kDocumentosAnteriores);
    // Service types 3 and 4 get no group of previous documents. Type 4 lists the same keys in the
    // multimodal records below instead.
    const QString semServico = QStringLiteral(
        " AND (SELECT C.TIPO_SERVICO FROM ORBEX_FIS.CTE C WHERE C.ID_CTE = :ID_CTE) NOT IN (3, 4)");
    abrir(q,
          {anteriores + QStringLiteral("SELECT CNPJ \"CNPJ_284\", IE \"IE_286\", UF \"UF_287\", NOME \"xNome_288\","
                                       " :ID_CTE ID_CTE FROM EMI WHERE 1 = 1") +
               semServico + QStringLiteral(" ORDER BY ORDEM LIMIT 1")},
          id);
    // Tested before anything is written, because this group opens and closes around nested
    // records; without the test a CT-e with no previous document would get an empty group.
    if (!q.IsEmpty()) {
        // Must be read before q.Close, since the same query object is used next for the emitter's
        // keys.
        const QString emissor = q.FieldByName(QStringLiteral("CNPJ_284")).AsString();
        TX2 << QStringLiteral("incluiremiDocAnt");
        edoc::escreverTags(TX2, q);
        q.Close();
        // Selects the documents that share the CNPJ of the group just opened, in the same order.
        // The service type is not tested again, as this point is reached only when the first
        // query, which tests it, returned a row.
        q.SQL = {anteriores + QStringLiteral("SELECT CHAVE_ACESSO \"chCTe_1410\", :ID_CTE ID_CTE FROM EMI"
                                             " WHERE COALESCE(CNPJ, ' ') = COALESCE(CAST(:EMISSOR AS VARCHAR), ' ') ORDER BY ORDEM")};
        // Written out instead of calling abrir, which would open the query before :EMISSOR had a
        // value.
        q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id);
        q.ParamByName(QStringLiteral("EMISSOR")).SetAsString(emissor);
        q.Open();
        // These records are nested: the keys go between incluiremiDocAnt and salvaremiDocAnt,
        // which is why the closing line is added only after them.
        registros(TX2, q, QStringLiteral("incluiridDocAntEle"), QStringLiteral("salvaridDocAntEle"));
        TX2 << QStringLiteral("salvaremiDocAnt");
    }
    // Multimodal.
    abrir(q,
          {anteriores + QStringLiteral("SELECT CHAVE_ACESSO \"ChCTeMultimodal_1415\", :ID_CTE ID_CTE FROM EMI"
                                       " WHERE (SELECT C.TIPO_SERVICO FROM ORBEX_FIS.CTE C WHERE C.ID_CTE = :ID_CTE) = 4"
                                       " ORDER BY ORDEM")},
          id);
    // For service type 4 each previous document becomes a record of its own, with no grouping by
    // emitter.
    registros(TX2, q, QStringLiteral("incluirinfCTeMultimodal"), QStringLiteral("salvarinfCTeMultimodal"));
    // Complemented CT-e, each with its components.
    abrir(q,
          {QStringLiteral("SELECT CC.CHAVE_ACESSO_COMPLEMENTO \"chave_467\", CC.ID_CTE_COMPLEMENTO"),
           QStringLiteral("  FROM ORBEX_FIS.CTE_COMPLEMENTO CC, ") + QString::fromLatin1(kTiposCTe),
           QStringLiteral(" WHERE CC.ID_CTE = :ID_CTE AND T.TIPO_CTE = 1"), QStringLiteral(" ORDER BY CC.ID_CTE_COMPLEMENTO")},
          id);
    // A second query is needed because q is still being walked through while the components of its
    // current row are read.
    db::Query componentes(db::Data_Base());
    componentes.SQL = {
        QStringLiteral("SELECT M.DESCRICAO \"xNome_471\", TO_CHAR(CC.VALOR, 'FM99999999999990.00') \"vComp_472\", 0 CHAVE"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_COMPLEMENTO_COMPONENTE CC"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = CC.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE CC.ID_CTE_COMPLEMENTO = :ID_CTE_COMPLEMENTO ORDER BY CC.ID_CTE_COMPLEMENTO_COMPONENTE"),
    };
    // Runs only for a CT-e of type 1. The components follow the closed infCTeComp record and are
    // not nested in it, so each block belongs to the complement written just before.
    for (q.First(); !q.Eof(); q.Next()) {
        TX2 << QStringLiteral("incluirinfCTeComp");
        edoc::escreverTags(TX2, q);
        TX2 << QStringLiteral("salvarinfCTeComp");
        componentes.Close();
        // The SQL was set once before the loop; each pass closes the query, changes the id and
        // opens it again.
        componentes.ParamByName(QStringLiteral("ID_CTE_COMPLEMENTO")).SetValue(q.FieldByName(QStringLiteral("ID_CTE_COMPLEMENTO")).Value());
        componentes.Open();
        registros(TX2, componentes, QStringLiteral("incluircompComp"), QStringLiteral("salvarcompComp"));
    }
    // Toll vouchers (2.00).
    abrir(q,
          {QStringLiteral("SELECT LPAD(ORBEX.SO_NUMERO(P.CNPJ_FORNECEDOR), 14, ' ') \"CNPJForn_1002\","),
           QStringLiteral("       P.NUMERO_COMPROVANTE \"nCompra_1003\","),
           QStringLiteral("       LPAD(ORBEX.SO_NUMERO(P.CNPJ_PAGADOR), 14, ' ') \"CNPJPg_1004\", 0 CHAVE"),
           QStringLiteral("  FROM ORBEX_FIS.CTE_VALE_PEDAGIO P, ") + QString::fromLatin1(kTiposCTe),
           QStringLiteral(" WHERE P.ID_CTE = :ID_CTE AND T.TIPO_CTE IN (0, 3) AND ") +
               (v2 ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0")),
           QStringLiteral(" ORDER BY P.ID_CTE_VALE_PEDAGIO")},
          id);
    // Empty outside 2.00 and for types other than 0 and 3, so nothing is written there. The CNPJs
    // are padded on the left with blanks to 14 positions, not with zeros.
    registros(TX2, q, QStringLiteral("incluirvalePed"), QStringLiteral("salvarvalePed"));
    // Vehicles and drivers: an "ObsCont" record from 3.00 on.
    auto obsOu = [&TX2](db::Query& d, const QString& registro) {
        // Decides row by row from the data and not from the layout: only the queries for 3.00 and
        // 4.00 have xCampo_89, and FindField gives null where it is missing. With `registro`
        // "veic" a 2.00 row is written between incluirveic and salvarveic.
        for (d.First(); !d.Eof(); d.Next()) {
            const db::Field* campo = d.FindField(QStringLiteral("xCampo_89"));
            const bool obs = campo != nullptr && !campo->IsNull();
            TX2 << (obs ? QStringLiteral("incluirObsCont") : QStringLiteral("incluir") + registro);
            edoc::escreverTags(TX2, d);
            TX2 << (obs ? QStringLiteral("salvarObsCont") : QStringLiteral("salvar") + registro);
        }
    };
    abrir(q, sqlVeiculos(v2), id);
    if (!v2) {
        // The ordering column is not a field of the record.
        db::Query placas(db::Data_Base());
        // The vehicle query is wrapped to name just the label, the plate and the id, which drops
        // ORDEM_TIPO from the result. The inner text must therefore keep these three column names.
        QStringList sql = sqlVeiculos(false);
        sql.prepend(QStringLiteral("SELECT \"xCampo_89\", \"xTexto_90\", ID_CTE_VEICULO FROM ("));
        sql << QStringLiteral(") Y");
        abrir(placas, sql, id);
        obsOu(placas, QStringLiteral("veic"));
    } else {
        obsOu(q, QStringLiteral("veic"));
    }
    // Both forms return the driver's name, as xNome_354 with the CPF in 2.00, and as the text of a
    // field labelled MOTORISTA afterwards. Only the second has xCampo_89, which is what obsOu
    // looks for.
    abrir(q,
          {v2 ? QStringLiteral("SELECT M.NOME \"xNome_354\", LPAD(ORBEX.SO_NUMERO(M.CPF), 11, '0') \"CPF_355\", M.ID_CTE_MOTORISTA")
              : QStringLiteral("SELECT 'MOTORISTA' \"xCampo_89\", M.NOME \"xTexto_90\", M.ID_CTE_MOTORISTA"),
           QStringLiteral("  FROM ORBEX_FIS.CTE_MOTORISTA M, ") + QString::fromLatin1(kTiposCTe),
           QStringLiteral(" WHERE M.ID_CTE = :ID_CTE AND T.TIPO_CTE IN (0, 3)"), QStringLiteral(" ORDER BY M.ID_CTE_MOTORISTA")},
          id);
    obsOu(q, QStringLiteral("moto"));
    // The taker's e-mail addresses.
    incluirEmailDestinatarioCTe(id, TX2);
    // 5.
    gravarTX2CTe(cte);
}

void TF_eDoc::gravarTX2CTe(const TCTe& cte) {
    try {
        // Declared inside the try, so when the update throws the savepoint is destroyed before the
        // handler swallows the error. The failed copy is thus confined to its own savepoint within
        // a surrounding transaction.
        db::Savepoint ponto(db::Data_Base());
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("UPDATE ORBEX_FIS.CTE SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_CTE = :ID_CTE")};
        // The lines are joined with CR LF and no final line break.
        q.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(cte.CTe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(cte.id_cte);
        q.ExecSQL();
        // Reached only when the update went through.
        ponto.Release();
    } catch (const std::exception&) {
        // The text is a copy for support; the send goes on without it.
    }
}

// Collects the addresses of type 'FA' of the entity that plays the taker's role. They are joined
// to the entity with a left join, so an entity without one still returns a row, with a null
// address, and that row produces the warnings.
void TF_eDoc::incluirEmailDestinatarioCTe(double id_cte, QStringList& TX2) {
    // Indexed by TOMADOR_PAPEL, so the order must match the CASE in the query: 0 is the sender and
    // 4 the separate taker.
    static const char* const papeis[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Tomador"};
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT C.TOMADOR_PAPEL, E.ID_ENTIDADE, E.NOME, EM.EMAIL"),
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = CASE C.TOMADOR_PAPEL WHEN 0 THEN C.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("       WHEN 1 THEN C.ID_ENTIDADE_EXPEDIDOR WHEN 2 THEN C.ID_ENTIDADE_RECEBEDOR"),
        QStringLiteral("       WHEN 3 THEN C.ID_ENTIDADE_DESTINATARIO WHEN 4 THEN C.ID_ENTIDADE_TOMADOR END"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE_EMAIL EM ON EM.ID_ENTIDADE = E.ID_ENTIDADE AND EM.TIPO_MAIL = 'FA'"),
        QStringLiteral(" WHERE C.ID_CTE = :ID_CTE"),
        QStringLiteral(" ORDER BY EM.ID_ENTIDADE_EMAIL"),
    };
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    q.Open();
    QStringList emails;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        // A usable address is collected and the loop moves on; what follows runs only for a
        // missing or blank one.
        if (!email.isEmpty()) {
            emails << email;
            continue;
        }
        const int papel = static_cast<int>(q.FieldByName(QStringLiteral("TOMADOR_PAPEL")).AsInteger());
        // Guards the array against a role outside 0 to 4, for which the log shows no role name.
        const QString nomePapel = papel >= 0 && papel <= 4 ? QString::fromLatin1(papeis[papel]) : QString();
        exibirLog(QStringLiteral("Email não enviado ao ") + nomePapel, ui::clRed);
        exibirLog(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), ui::clRed);
        exibirLog(nomePapel + QStringLiteral(": ") + q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString() + QStringLiteral(" - ") +
                      q.FieldByName(QStringLiteral("NOME")).AsString(),
                  ui::clRed);
    }
    // The line is written even when no address was found, then with nothing after the equals sign;
    // a missing address only warns and does not stop the text. Two addresses give
    // "emaildestinatario=a,b".
    TX2 << QStringLiteral("emaildestinatario=") + emails.join(QLatin1Char(','));
}

// ---- The pre-send check ---------------------------------------------------------------------

bool TF_eDoc::validaUF(const QString& uf) {
    // An empty state counts as valid, so a value that was not filled in is not reported as wrong.
    if (uf.isEmpty()) return true;
    // The codes stand side by side with no separator, two letters each, so each one starts at an
    // even position. A new code must be added as a whole pair.
    static const QString estados = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    const QString procurado = uf.toUpper();
    // A match at an odd position straddles two neighbours and does not count, so the search goes
    // on behind it. "MG" is found at 2 and accepted; "PM" is found only at 1, between SP and MG,
    // and is refused. Lower case is accepted as well.
    for (qsizetype pos = estados.indexOf(procurado); pos >= 0; pos = estados.indexOf(procurado, pos + 1))
        if (pos % 2 == 0) return true;
    return false;
}

bool TF_eDoc::validarCTe(const QString& numero, double id_cte) {
    // Findings do not end the check: each is logged and the result turns false, so the user sees
    // all the problems of a CT-e in one run.
    bool valido = true;
    auto achado = [&](const QString& texto) {
        // The first finding is preceded by an empty line, which sets the block apart in the log;
        // `valido` is still true only at that moment.
        if (valido) exibirLog(QString(), ui::clRed);
        valido = false;
        exibirLog(texto, ui::clRed);
    };
    const QString erro = QStringLiteral("ERRO TAG CTe ") + numero;
    // 1. and 2. The vehicles, read with every field of the 2.00 layout.
    db::Query q(db::Data_Base());
    // The 2.00 form is asked for whatever the CT-e's layout, because the capacity and the two
    // states checked below exist only in that form. The same limit of four vehicles applies as in
    // the text that is sent.
    abrir(q, sqlVeiculos(true), id_cte);
    // A missing vehicle is logged in black and does not go through `achado`, so it does not make
    // the check fail.
    if (q.IsEmpty()) exibirLog(QStringLiteral("ERRO CTE: ") + numero + QStringLiteral(". É necessário informar um veículo."), ui::clBlack);
    for (q.First(); !q.Eof(); q.Next()) {
        const QString placa = q.FieldByName(QStringLiteral("placa_334")).AsString();
        // Counts the characters of the capacity as text: 999999 passes and 1000000 is reported.
        if (q.FieldByName(QStringLiteral("capKG_336")).AsString().size() > 6)
            achado(erro + QStringLiteral(".O campo Capacidade (KG) do Veículo ") + placa + QStringLiteral(" ultrapassou 6 caracteres."));
        if (!validaUF(q.FieldByName(QStringLiteral("uf_342")).AsString()))
            achado(erro + QStringLiteral(".O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
        // The owner's state is null unless the vehicle has ownership 'T', so for other vehicles
        // there is no code to find wrong.
        if (!validaUF(q.FieldByName(QStringLiteral("UF_349")).AsString()))
            achado(erro + QStringLiteral(".O campo UF do Proprietário do Veículo ") + placa + QStringLiteral(" está incorreto."));
    }
    // 3. to 5. The ICMS of the main record.
    db::Query versao(db::Data_Base());
    // The version is read on its own because the main query needs :V2 and :V4 before it can be
    // opened. Without a row the version is empty, which means 2.00.
    abrir(versao, {QStringLiteral("SELECT VERSAO_MODAL FROM ORBEX_FIS.CTE WHERE ID_CTE = :ID_CTE")}, id_cte);
    const Leiaute leiaute = leiauteDe(versao.IsEmpty() ? QString() : versao.FieldByName(QStringLiteral("VERSAO_MODAL")).AsString());
    db::Query principal(db::Data_Base());
    // The same SQL as in gerarTX2CTe, so the values checked here come from the same conditions as
    // the values that are sent.
    principal.SQL = sqlPrincipal();
    principal.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    principal.ParamByName(QStringLiteral("V2")).SetAsInteger(leiaute == Leiaute::V200 ? 1 : 0);
    principal.ParamByName(QStringLiteral("V4")).SetAsInteger(leiaute == Leiaute::V400 ? 1 : 0);
    // These two parameters must have a value for the query to run, but they feed only the party
    // names and the hash, which are not looked at here.
    principal.ParamByName(QStringLiteral("HOMOLOGACAO")).SetAsString(QString());
    principal.ParamByName(QStringLiteral("HASH")).SetAsString(QString());
    principal.Open();
    // With no main record there is no ICMS to check, and the result of the vehicle checks stands.
    if (principal.IsEmpty()) return valido;
    auto vazio = [&principal](const char* campo) {
        // A value made only of blanks counts as missing.
        return principal.FieldByName(QString::fromLatin1(campo)).AsString().trimmed().isEmpty();
    };
    // A CST column is null unless its group applies, so this test selects the block to check. A
    // CT-e with CST '20' has cst_613 and enters the second block only; one under the simplified
    // regime has none of the three and skips them all.
    auto presente = [&](const char* campo) { return !principal.FieldByName(QString::fromLatin1(campo)).IsNull(); };
    const QString base = erro + QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = erro + QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = erro + QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    if (presente("cst_609")) {
        if (vazio("vBC_610")) achado(base);
        if (vazio("pICMS_611")) achado(aliquota);
        if (vazio("vICMS_612")) achado(valor);
    }
    if (presente("cst_613")) {
        // A reduction of zero counts as missing too, because CST 20 stands for a reduced base. The
        // comparison is with the text "0.00".
        if (vazio("pRedBC_614") || principal.FieldByName(QStringLiteral("pRedBC_614")).AsString() == u"0.00")
            achado(erro + QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        if (vazio("vBC_615")) achado(base);
        if (vazio("pICMS_616")) achado(aliquota);
        if (vazio("vICMS_617")) achado(valor);
    }
    // The withheld-tax group takes its three amounts from the same view columns as the others, so
    // the same three messages apply.
    if (presente("cst_619")) {
        if (vazio("vBCSTRet_620")) achado(base);
        if (vazio("vICMSSTRet_621")) achado(valor);
        if (vazio("pICMSSTRet_622")) achado(aliquota);
    }
    // True when nothing was reported through `achado`; messages logged directly do not change it.
    return valido;
}

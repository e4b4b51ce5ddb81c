// The MDF-e text (TX2) of the console: per manifest the batch record with the lot, the
// main record read from the manifest's view, the classification and the company's NF-e
// parameters, the sub-records in the layout's order with the technical notes in force,
// and the copy of the text kept on the manifest.

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "src/edoc/TX2.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"

namespace {

// A value with two decimals, a point and no group separators.
QString dinheiro(const QString& valor, const char* mascara = "FM99999999990.00") {
    // The SQL is only built here; the database does the formatting. The 0 before the decimal point
    // in the masks keeps a leading zero, so 0.5 becomes 0.50 and 1234.5 becomes 1234.50. REPLACE
    // covers a session whose decimal sign is a comma. TRIM matters for a mask without FM, such as
    // the one for the gross weight, since TO_CHAR then pads the text with blanks on the left. A
    // null value stays null.
    return QStringLiteral("TRIM(REPLACE(TO_CHAR(%1, '%2'), ',', '.'))").arg(valor, QString::fromLatin1(mascara));
}

// The line ends in a comma, so a column without one must follow it; the statements here close
// their lists with a key or ORDEM for that reason. The quotes keep the alias in its exact upper
// and lower case, and fields such as id_3 and cMunDescarga_46 are read back by that name.
QString coluna(const QString& valor, const char* alias) {
    return QStringLiteral("       %1 \"%2\",").arg(valor, QString::fromLatin1(alias));
}

// The CASE has no ELSE, so the column is still in the result but is NULL when the condition is
// false or unknown. The set of columns therefore stays the same whichever technical notes are in
// force. Like coluna, it ends in a comma.
QString se(const QString& condicao, const QString& valor, const char* alias) {
    return QStringLiteral("       CASE WHEN %1 THEN %2 END \"%3\",").arg(condicao, valor, QString::fromLatin1(alias));
}

// The cast lets numeric columns through LPAD. With n = 8, the number 1234 becomes 00001234. LPAD
// also cuts a value longer than n to its first n characters, so n has to be the full width of the
// field. Null stays null.
QString lpad(const QString& valor, int n) { return QStringLiteral("LPAD(CAST(%1 AS VARCHAR), %2, '0')").arg(valor).arg(n); }

// The main record: the view, the classification and the company's parameters.
QStringList sqlPrincipal() {
    // Shared by idCSRT_183 and hashCSRT_184 so that both are filled or both are null. A company
    // without a parameters row counts as 0. gerarTX2MDFe tests the same parameter before it
    // computes the hash, and the two tests must stay alike.
    const QString hash = QStringLiteral("NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1");
    QStringList s{QStringLiteral("SELECT")};
    // id_3 is the access key behind the four letters MDFe. gerarTX2MDFe takes the key back out of
    // this column by position, so a change to the prefix must be made there too. The numbers at
    // the end of the aliases are part of the field names and must not be renumbered.
    s << coluna(QStringLiteral("'3.00'"), "versao_2") << coluna(QStringLiteral("CONCAT('MDFe', V.CHAVE_ACESSO)"), "id_3")
      << coluna(lpad(QStringLiteral("V.EMITENTE_UF_CODIGO_IBGE"), 2), "cUF_5") << coluna(QStringLiteral("V.TIPO_AMBIENTE"), "tpAmb_6")
      << coluna(QStringLiteral("V.TIPO_EMITENTE"), "tpEmit_7")
      << coluna(QStringLiteral("CASE V.TIPO_TRANSPORTADOR WHEN 'ETC' THEN 1 WHEN 'TAC' THEN 2 WHEN 'CTC' THEN 3 END"), "tpTransp_20")
      << coluna(lpad(QStringLiteral("V.MODELO_CODIGO_DOCUMENTO"), 2), "mod_8") << coluna(QStringLiteral("V.SERIE"), "serie_9")
      << coluna(QStringLiteral("V.NUMERO_MDFE"), "nMDF_10") << coluna(lpad(QStringLiteral("V.ID_MDFE"), 8), "cMDF_11")
      << coluna(QStringLiteral("V.CHAVE_ACESSO_DIGITO"), "cDV_12") << coluna(QStringLiteral("V.MODALIDADE_TRANSPORTE"), "modal_13")
      << coluna(QStringLiteral("REPLACE(TO_CHAR(V.DATA_EMISSAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || SESSIONTIMEZONE()"), "dhEmi_14")
      << coluna(QStringLiteral("V.FORMA_EMISSAO"), "tpEmis_15") << coluna(QStringLiteral("V.PROCESSO_EMISSAO"), "procEmi_16")
      << coluna(QStringLiteral("V.PROCESSO_EMISSAO_VERSAO"), "verProc_17")
      << coluna(QStringLiteral("V.UF_CARREGAMENTO_INICIAL"), "UFIni_18") << coluna(QStringLiteral("V.UF_DESCARREGAMENTO_FINAL"), "UFFim_19")
      << coluna(QStringLiteral("V.EMITENTE_CNPJ"), "CNPJ_26") << coluna(QStringLiteral("V.EMITENTE_INSCRICAO_ESTADUAL"), "IE_27")
      << coluna(QStringLiteral("V.EMITENTE_RAZAO_SOCIAL"), "xNome_28") << coluna(QStringLiteral("V.EMITENTE_NOME_FANTASIA"), "xFant_29")
      << coluna(QStringLiteral("V.EMITENTE_ENDERECO"), "xLgr_31") << coluna(QStringLiteral("V.EMITENTE_ENDERECO_NUMERO"), "nro_32")
      << coluna(QStringLiteral("V.EMITENTE_COMPLEMENTO"), "xCpl_33") << coluna(QStringLiteral("V.EMITENTE_BAIRRO"), "xBairro_34")
      << coluna(lpad(QStringLiteral("V.EMITENTE_MUNICIPIO_CODIGO"), 7), "cMun_35")
      << coluna(QStringLiteral("V.EMITENTE_MUNICIPIO_NOME"), "xMun_36") << coluna(QStringLiteral("ORBEX.SO_NUMERO(V.EMITENTE_CEP)"), "CEP_37")
      << coluna(QStringLiteral("V.EMITENTE_UF"), "UF_38") << coluna(QStringLiteral("V.EMITENTE_FONE"), "fone_39")
      << coluna(QStringLiteral("V.EMITENTE_EMAIL"), "email_40") << coluna(QStringLiteral("V.PROCESSO_EMISSAO_VERSAO"), "versaoModal_42");
    // The four document totals follow one rule: a null or zero total gives NULL instead of 0, and
    // another value is written with a point as its decimal sign. A manifest with 12 NF-e and no
    // other document fills qNFe_71 with 12 and leaves the other three null.
    for (const auto& [c, a] : std::initializer_list<std::pair<const char*, const char*>>{
             {"TOTAL_QUANTIDADE_CTE", "qCTe_69"}, {"TOTAL_QUANTIDADE_CT", "qCT_70"},
             {"TOTAL_QUANTIDADE_NFE", "qNFe_71"}, {"TOTAL_QUANTIDADE_NF", "qNF_72"}}) {
        const QString campo = QStringLiteral("V.") + QString::fromLatin1(c);
        s << se(QStringLiteral("NVL(%1, 0) <> 0").arg(campo), QStringLiteral("REPLACE(CAST(%1 AS VARCHAR), ',', '.')").arg(campo), a);
    }
    // The weight gets 0.0001 added before formatting, so a weight of 0 comes out as 0.0001 and
    // 1500 as 1500.0001. Its mask has four decimals and no FM, so dinheiro's TRIM removes the
    // padding. Both joins below are LEFT joins: a manifest without a classification or without
    // company parameters still gives its row, with those columns null.
    s << coluna(dinheiro(QStringLiteral("V.TOTAL_VALOR_MERCADORIA_TRANSP"), "fm999999990.00"), "vCarga_73")
      << coluna(QStringLiteral("V.TOTAL_UNIDADE_MEDIDA_CARGA"), "cUnid_74")
      << coluna(dinheiro(QStringLiteral("V.TOTAL_PESO_BRUTO_CARGA + 0.0001"), "999999990.0000"), "qCarga_75")
      << coluna(QStringLiteral("V.INFORMACAO_FISCO"), "infAdFisco_79") << coluna(QStringLiteral("V.INFORMACAO_COMPLEMENTAR"), "infCpl_80")
      << coluna(lpad(QStringLiteral("V.TIPO_CARGA"), 2), "tpCarga_200") << coluna(QStringLiteral("V.PRODUTO_PREDOMINANTE"), "xProd_201")
      << coluna(QStringLiteral("V.CEAN"), "cEAN_202") << coluna(QStringLiteral("ORBEX.SO_NUMERO(CF.CODIGO_CLASSIFICACAO)"), "NCM_203")
      << coluna(QStringLiteral("ORBEX.SO_NUMERO(V.CEP_INICIAL)"), "CEP_204") << coluna(QStringLiteral("ORBEX.SO_NUMERO(V.CEP_FINAL)"), "CEP_207")
      << coluna(QStringLiteral("P.REPONSAVEL_TECNICO_CNPJ"), "CNPJ_179") << coluna(QStringLiteral("P.REPONSAVEL_TECNICO_CONTATO"), "XCONTATO_180")
      << coluna(QStringLiteral("P.REPONSAVEL_TECNICO_EMAIL"), "EMAIL_181") << coluna(QStringLiteral("P.REPONSAVEL_TECNICO_FONE"), "FONE_182")
      << se(hash, QStringLiteral("P.ID_CSRT_RESP_TECNICO"), "idCSRT_183")
      << se(hash, QStringLiteral("NULLIF(CAST(:HASHCSRT AS VARCHAR), '')"), "hashCSRT_184")
      << QStringLiteral("       V.ID_MDFE")
      << QStringLiteral("  FROM ORBEX_FIS.V_MDFE V")
      << QStringLiteral("  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = V.ID_CLASSIFICACAO_FISCAL")
      << QStringLiteral("  LEFT JOIN ORBEX_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA")
      << QStringLiteral(" WHERE V.ID_MDFE = :ID_MDFE");
    return s;
}

// The owner fields of a vehicle, written only for another owner's vehicle.
void proprietario(QStringList& s, int v, const char* cpf, const char* cnpj, const char* rntrc, const char* nome, const char* ie,
                  const char* uf, const char* tipo) {
    // The prefix picks the column group of one vehicle, for example V.VEICULO2_ for v = 2. Tractor
    // and trailers thus share this code and differ only in the aliases handed in.
    const QString p = QStringLiteral("V.VEICULO%1_").arg(v);
    // Each owner field hangs on this condition, so for a vehicle not flagged as another owner's
    // the whole group is null, including the constant type '2'. A null flag counts as not flagged.
    const QString outro = QStringLiteral("NVL(%1OUTRO_PROPRIETARIO, 0) <> 0").arg(p);
    // One column holds both kinds of document number. The owner type sends it to the CPF alias for
    // F or to the CNPJ alias for J, so at most one of the two is filled; any other type leaves
    // both null.
    s << se(outro + QStringLiteral(" AND %1PROPRIETARIO_TIPO = 'F'").arg(p), p + QStringLiteral("PROPRIETARIO_CPF_CNPJ"), cpf)
      << se(outro + QStringLiteral(" AND %1PROPRIETARIO_TIPO = 'J'").arg(p), p + QStringLiteral("PROPRIETARIO_CPF_CNPJ"), cnpj)
      << se(outro, lpad(p + QStringLiteral("PROPRIETARIO_RNTC"), 8), rntrc) << se(outro, p + QStringLiteral("PROPRIETARIO_NOME"), nome)
      << se(outro, p + QStringLiteral("PROPRIETARIO_IE"), ie) << se(outro, p + QStringLiteral("PROPRIETARIO_UF"), uf)
      << se(outro, QStringLiteral("'2'"), tipo);
}

// The statement names :NT1 besides :ID_MDFE, so it must be opened with the notas callback of
// gerarTX2MDFe, which binds the flag.
QStringList sqlRodo() {
    QStringList s{QStringLiteral("SELECT")};
    s << coluna(lpad(QStringLiteral("V.RNTRC"), 8), "RNTRC_rodo_2") << coluna(QStringLiteral("V.VEICULO1_CODIGO"), "cInt_rodo_5")
      << coluna(QStringLiteral("V.VEICULO1_PLACA"), "placa_rodo_6") << coluna(QStringLiteral("V.VEICULO1_TARA"), "tara_rodo_7")
      << coluna(QStringLiteral("V.VEICULO1_CAPACIDADEKG"), "capKG_rodo_8") << coluna(QStringLiteral("V.VEICULO1_CAPACIDADEM3"), "capM3_rodo_9");
    // Must come between the two blocks of columns: the fields are selected in the order in which
    // they are appended to the list.
    proprietario(s, 1, "CPF_rodo_28", "CNPJ_rodo_29", "RNTRC_rodo_11", "xNome_rodo_30", "IE_rodo_31", "UF_rodo_32", "tpProp_33");
    // MAX reduces the manifest's toll vouchers to one value, because a scalar subquery may not
    // return several rows. Without vouchers it gives null, and LPAD keeps that null. A category of
    // 2 becomes 02.
    s << coluna(QStringLiteral("V.VEICULO1_TIPO_RODADO"), "tpRod_rodo_34") << coluna(QStringLiteral("V.VEICULO1_TIPO_CARROCERIA"), "tpCar_rodo_35")
      << coluna(QStringLiteral("V.VEICULO1_UF"), "UF_rodo_36")
      << se(QStringLiteral(":NT1 = 1"),
            lpad(QStringLiteral("(SELECT MAX(VP.COMBINACAO_VEICULAR) FROM ORBEX_FIS.MDFE_VALE_PEDAGIO VP WHERE VP.ID_MDFE = V.ID_MDFE)"), 2),
            "CATEGCOMBVEIC_RODO_213")
      << QStringLiteral("       V.ID_MDFE FROM ORBEX_FIS.V_MDFE V WHERE V.ID_MDFE = :ID_MDFE");
    return s;
}

// Trailers 2, 3 and 4, each only with a vehicle code, in that order.
QStringList sqlReboques() {
    // The outer SELECT lets one ORDER BY sort the combined rows of the three branches.
    QStringList s{QStringLiteral("SELECT * FROM (")};
    for (int v = 2; v <= 4; ++v) {
        // The branches differ only in this column prefix. Their aliases and their column order are
        // the same, as a UNION needs.
        const QString p = QStringLiteral("V.VEICULO%1_").arg(v);
        // The word joins two branches, so it is left out before the first one, v = 2.
        if (v > 2) s << QStringLiteral("UNION ALL");
        s << QStringLiteral("SELECT") << coluna(p + QStringLiteral("CODIGO"), "cInt_rodo_16") << coluna(p + QStringLiteral("PLACA"), "placa_rodo_17")
          << coluna(p + QStringLiteral("TARA"), "tara_rodo_18") << coluna(p + QStringLiteral("CAPACIDADEKG"), "capKG_rodo_19")
          << coluna(p + QStringLiteral("CAPACIDADEM3"), "capM3_rodo_20");
        proprietario(s, v, "CPF_rodo_37", "CNPJ_rodo_38", "RNTRC_rodo_22", "xNome_rodo_39", "IE_rodo_40", "UF_rodo_41", "tpProp_42");
        // The vehicle number itself goes out as ORDEM, the sort key of the outer query. If trailer
        // 3 has no code, its branch gives no row and trailer 4 follows trailer 2 directly.
        s << coluna(p + QStringLiteral("TIPO_CARROCERIA"), "tpCar_rodo_43") << coluna(p + QStringLiteral("UF"), "UF_rodo_44")
          << QStringLiteral("       %1 ORDEM FROM ORBEX_FIS.V_MDFE V").arg(v)
          << QStringLiteral(" WHERE V.ID_MDFE = :ID_MDFE AND NULLIF(TRIM(%1CODIGO), '') IS NOT NULL").arg(p);
    }
    s << QStringLiteral(") R ORDER BY ORDEM");
    return s;
}

// The documents of one unloading city of the manifest, of one kind.
QStringList sqlDocumentosCidade(int modelo, const QStringList& campos, const QString& juncoes = {}) {
    // Each entry of campos must end in a comma, because the document key is appended after them.
    // juncoes is glued to the end of the JOIN line and so must start with a blank. The city is
    // matched by its IBGE code and not by its row id, the same code by which the list of unloading
    // cities is grouped; if the two differed, documents could drop out of their city's record.
    QStringList s{QStringLiteral("SELECT")};
    s << campos;
    s << QStringLiteral("       D.ID_MDFE_DOCUMENTO")
      << QStringLiteral("  FROM ORBEX_FIS.MDFE_DOCUMENTO D")
      << QStringLiteral("  JOIN ORBEX_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID") + juncoes
      << QStringLiteral(" WHERE D.ID_MDFE = :ID_MDFE AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE")
      << QStringLiteral("   AND D.MODELO_TIPO = %1").arg(modelo) << QStringLiteral(" ORDER BY D.ID_MDFE_DOCUMENTO");
    return s;
}

// The one way most statements here are opened. The SQL must name :ID_MDFE, since it is bound
// without a check. The query is closed first because the same object is reused for one statement
// after another.
void abrir(db::Query& q, QStringList sql, double id_mdfe, const std::function<void(db::Query&)>& parametros = {}) {
    q.Close();
    q.SQL = std::move(sql);
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    // Further parameters have to be bound before Open. An omitted callback is an empty
    // std::function, which tests as false.
    if (parametros) parametros(q);
    q.Open();
}

// One record per row: `inicio`, the row's fields, `fim`.
void registros(QStringList& TX2, db::Query& q, const QString& inicio, const QString& fim) {
    // Starts from the first row and leaves the query at its end, still open. An empty result
    // writes nothing, not even the opening and closing lines, so an optional group disappears from
    // the text as a whole.
    for (q.First(); !q.Eof(); q.Next()) {
        TX2 << inicio;
        edoc::escreverTags(TX2, q);
        TX2 << fim;
    }
}

// The technical-note flags of one manifest.
struct NotasTecnicas {
    // Kept as 0 or 1 rather than bool because they are bound as integers and compared in the SQL,
    // as in :NT1 = 1. The zero defaults mean not in force.
    int nt1 = 0, nt2 = 0, nt3 = 0;
};

}  // namespace

// The date depends on the company and model of the manifest and on the environment shown in the
// lblAmbiente caption, so the same manifest can get another answer when that caption changes. Both
// failures, no company or model found and no valid date, end in the value tagsNuncaVigente, so
// callers have a single case to test.
QDateTime TF_eDoc::dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, double id_mdfe) {
    double empresa = 0;
    QString modelo;
    if (!buscarEmpresaModeloMDFe(id_mdfe, empresa, modelo)) return edoc::tagsNuncaVigente;
    const QDateTime data = dataVigenciaNotaTecnica(codigo, modelo, edoc::tagsLetraAmbiente(lblAmbiente->Caption()), versao, empresa);
    return data.isValid() ? data : edoc::tagsNuncaVigente;
}

// Both bounds are needed. The first one drops the marker for "never", which would otherwise pass
// the second as an old date. The second includes the very moment the note takes effect and uses
// the server's clock, so a wrong clock on the workstation does not change the layout.
bool TF_eDoc::notaTecnicaVigenteMDFe(const QString& codigo, double versao, double id_mdfe) {
    const QDateTime data = dataVigenciaNotaTecnicaMDFe(codigo, versao, id_mdfe);
    return data > edoc::tagsNuncaVigente && data <= DataHoraServidor();
}

bool TF_eDoc::notaTecnica2021001VigenteMDFe(double id_mdfe) {
    return notaTecnicaVigenteMDFe(QStringLiteral("2021.001"), 1.01, id_mdfe);
}

// Fills mdfe.MDFe and mdfe.chave_acesso in place. If it throws, the list may hold a partial text,
// which must not be used; the copy on the manifest is not written in that case.
void TF_eDoc::gerarTX2MDFe(TMDFe& mdfe, double numeroLote) {
    const double id = mdfe.id_mdfe;
    // Without this, a second run on the same object would append a second manifest to the first
    // text.
    mdfe.MDFe.clear();
    QStringList& TX2 = mdfe.MDFe;
    db::Query principal(db::Data_Base());
    // q drives the outer lists and aninhada the rows nested in them. They must stay two objects:
    // opening a nested statement on q would lose the current city or insurance row.
    db::Query q(db::Data_Base());
    db::Query aninhada(db::Data_Base());
    try {
        // 1. The hash is of this manifest's own key.
        db::Query dados(db::Data_Base());
        // The key and the company are read ahead of the main record because the hash made from
        // them is a parameter of that record's statement.
        abrir(dados,
              {QStringLiteral("SELECT M.CODIGO_EMPRESA, M.CHAVE_ACESSO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE M LEFT JOIN ORBEX_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = M.CODIGO_EMPRESA"),
               QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE")},
              id);
        // Stays empty when the company does not send the hash. It is bound all the same, since the
        // statement names :HASHCSRT, and the CASE in sqlPrincipal then leaves the column null.
        QString hash;
        if (!dados.IsEmpty() && dados.FieldByName(QStringLiteral("ENVIA_HASH")).AsInteger() == 1) {
            const qint64 empresa = dados.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
            // The hash is taken from the trimmed key, so stray blanks in the stored column do not
            // change it.
            hash = edoc::hashResponsavelTecnico(empresa, dados.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed());
            // An empty hash with a key present means that the company's CSRT code is missing, and
            // the run stops with that message. If the key itself is empty this test lets it pass,
            // so that the later check reports the missing key, which is the real cause.
            if (hash.isEmpty() && !dados.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed().isEmpty())
                throw std::runtime_error(QStringLiteral("Atenção! O código CSRT do responsável técnico da empresa %1 não está "
                                                        "configurado nesta instalação (ORBEX_CSRT_%1 ou [csrt] empresa_%1 do "
                                                        "faturamento.conf).")
                                             .arg(empresa)
                                             .toStdString());
        }
        // 2.
        abrir(principal, sqlPrincipal(), id, [&](db::Query& p) { p.ParamByName(QStringLiteral("HASHCSRT")).SetAsString(hash); });
        // mid(4, 44) skips the prefix MDFe and takes the 44 characters of the key. When the column
        // holds just the prefix, nothing is left after it and the next check stops the run. A
        // manifest that the view does not return takes the same way out.
        mdfe.chave_acesso = principal.IsEmpty() ? QString() : principal.FieldByName(QStringLiteral("id_3")).AsString().mid(4, 44);
        if (mdfe.chave_acesso.trimmed().isEmpty()) throw std::runtime_error("Atenção! A Chave de acesso não foi gerada corretamente!");
        // 3.
        TX2 << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(numeroLote, 'f', 0)
            << QStringLiteral("versao=3.00");
        // The main fields belong between the batch header and salvarenviMDFe, so they are written
        // while that record is still open.
        edoc::escreverTags(TX2, principal);
        TX2 << QStringLiteral("salvarenviMDFe");
        principal.Close();

        // The flags are worked out once, before the sub-records, so every statement of this
        // manifest sees the same notes in force even if one takes effect while the text is being
        // built.
        NotasTecnicas nt;
        nt.nt1 = notaTecnica2021001VigenteMDFe(id) ? 1 : 0;
        nt.nt2 = notaTecnicaVigenteMDFe(QStringLiteral("2021.002"), 1.02, id) ? 1 : 0;
        nt.nt3 = notaTecnicaVigenteMDFe(QStringLiteral("2022.001"), 1, id) ? 1 : 0;
        // Serves several statements that name different flags: the tractor and the toll vouchers
        // use NT1, the contracting party NT3, the freight payments all three. FindParam skips the
        // flags a statement does not name.
        const auto notas = [&nt](db::Query& p) {
            for (const auto& [nome, valor] : {std::pair{"NT1", nt.nt1}, std::pair{"NT2", nt.nt2}, std::pair{"NT3", nt.nt3}})
                if (p.GetParams().FindParam(QString::fromLatin1(nome)) != nullptr)
                    p.ParamByName(QString::fromLatin1(nome)).SetAsInteger(valor);
        };

        // 4. Loading cities, route states, unloading cities with their documents.
        abrir(q,
              {QStringLiteral("SELECT DISTINCT LPAD(CAST(L.MUNICIPIO_CODIGO AS VARCHAR), 7, '0') \"cMunCarrega_21\","),
               QStringLiteral("       SUBSTR(L.MUNICIPIO_NOME, 1, 60) \"xMunCarrega_22\", 0 CHAVE"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE_LOCAL_CARREGAMENTO L WHERE L.ID_MDFE = :ID_MDFE"),
               QStringLiteral(" ORDER BY 1, 2")},
              id);
        // The statement uses DISTINCT, so a city entered twice with the same name gives a single
        // loading record.
        registros(TX2, q, QStringLiteral("incluirinfMunCarrega"), QStringLiteral("salvarinfMunCarrega"));
        // The states follow the order of their keys, not the alphabet, which keeps the sequence of
        // the route as stored.
        abrir(q,
              {QStringLiteral("SELECT U.UF \"UFPer_24\", U.ID_MDFE_UF_PERCURSO FROM ORBEX_FIS.MDFE_UF_PERCURSO U"),
               QStringLiteral(" WHERE U.ID_MDFE = :ID_MDFE ORDER BY U.ID_MDFE_UF_PERCURSO")},
              id);
        registros(TX2, q, QStringLiteral("incluirinfPercurso"), QStringLiteral("salvarinfPercurso"));
        // Grouping by the IBGE code gives one record per city, even where CIDADE has several rows
        // for the code; MAX then settles on one of their names. Five documents for two cities give
        // two unloading records.
        abrir(q,
              {QStringLiteral("SELECT C.CODIGO_MUNICIPIO_IBGE \"cMunDescarga_46\", MAX(C.DESCRICAO) \"xMunDescarga_47\", 0 CHAVE"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE_DOCUMENTO D JOIN ORBEX_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID"),
               QStringLiteral(" WHERE D.ID_MDFE = :ID_MDFE GROUP BY C.CODIGO_MUNICIPIO_IBGE ORDER BY C.CODIGO_MUNICIPIO_IBGE")},
              id);
        struct Aninhado {
            // The common part of the record names: infCTe gives incluirinfCTe and salvarinfCTe.
            const char* registro;
            QStringList sql;
        };
        // The order of the entries is the order of the groups inside a city, and the first
        // argument is the MODELO_TIPO they select. The statements are built once and reopened for
        // each city. For CT-e and NF-e the key of the linked document wins over the one stored on
        // the manifest's own row, which serves documents that have no link. The second barcode key
        // is asked for only where the invoice's FORMA_EMISSAO is 5.
        const std::vector<Aninhado> documentos{
            {"infCTe", sqlDocumentosCidade(1, {QStringLiteral("       COALESCE(CT.CHAVE_ACESSO, D.CHAVE_ACESSO) \"chCTe_49\",")},
                                           QStringLiteral(" LEFT JOIN ORBEX_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE"))},
            {"infCT", sqlDocumentosCidade(2, {coluna(QStringLiteral("D.NUMERO_DOCUMENTO"), "nCT_52"), coluna(QStringLiteral("D.SERIE"), "serie_53"),
                                              coluna(QStringLiteral("TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD')"), "dEmi_55"),
                                              coluna(QStringLiteral("D.VALOR_TOTAL_CARGA"), "vCarga_56")})},
            {"infNFe", sqlDocumentosCidade(3,
                                           {coluna(QStringLiteral("COALESCE(NF.CHAVE_ACESSO, D.CHAVE_ACESSO)"), "chNFe_58"),
                                            se(QStringLiteral("NF.FORMA_EMISSAO = 5"),
                                               QStringLiteral("ORBEX_NFE.CHAVE_ACESSO_CONTINGENCIA(NF.ID_NOTA_FISCAL)"), "SegCodBarra_59")},
                                           QStringLiteral(" LEFT JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL"))},
            {"infNF", sqlDocumentosCidade(4, {coluna(QStringLiteral("D.EMITENTE_CNPJ"), "CNPJ_61"), coluna(QStringLiteral("C.UF"), "UF_62"),
                                              coluna(QStringLiteral("D.NUMERO_DOCUMENTO"), "nNF_63"), coluna(QStringLiteral("D.SERIE"), "serie_64"),
                                              coluna(QStringLiteral("TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD')"), "dEmi_65"),
                                              coluna(QStringLiteral("D.VALOR_TOTAL_CARGA"), "vNF_66"),
                                              coluna(QStringLiteral("D.EMITENTE_PIN_SUFRAMA"), "PIN_67")})},
        };
        // The city's record stays open while its documents are written, so they end up nested
        // between its two lines. That is why this loop is written out instead of calling
        // registros.
        for (q.First(); !q.Eof(); q.Next()) {
            TX2 << QStringLiteral("incluirinfMunDescarga");
            edoc::escreverTags(TX2, q);
            const qint64 cidade = q.FieldByName(QStringLiteral("cMunDescarga_46")).AsInteger();
            for (const Aninhado& d : documentos) {
                // The code is captured by value from the current row of q and bound as the second
                // parameter of the nested statement.
                abrir(aninhada, d.sql, id,
                      [cidade](db::Query& p) { p.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsInteger(cidade); });
                const QString registro = QString::fromLatin1(d.registro);
                // A kind with no documents in this city writes nothing, so all four statements can
                // be run without a test first.
                registros(TX2, aninhada, QStringLiteral("incluir") + registro, QStringLiteral("salvar") + registro);
                aninhada.Close();
            }
            TX2 << QStringLiteral("salvarinfMunDescarga");
        }
        // Seals.
        abrir(q,
              {QStringLiteral("SELECT L.LACRE \"nLacre_77\", L.ID_MDFE_LACRE FROM ORBEX_FIS.MDFE_LACRE L"),
               QStringLiteral(" WHERE L.ID_MDFE = :ID_MDFE ORDER BY L.ID_MDFE_LACRE")},
              id);
        registros(TX2, q, QStringLiteral("incluirlacres"), QStringLiteral("salvarlacres"));
        // The road modal of the tractor.
        abrir(q, sqlRodo(), id, notas);
        registros(TX2, q, QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
        // CIOT rows with both columns.
        const QString ciotCompleto = QStringLiteral("NULLIF(TRIM(CI.REGISTRO_CIOT), '') IS NOT NULL AND NULLIF(TRIM(CI.CNPJ_RESPONSAVEL_CIOT), '') IS NOT NULL");
        // The condition in ciotCompleto is used again, negated, by the contracting party's
        // statement. Keep it one string: a row that counted as complete in one place and not in
        // the other could give both groups or neither. A registration shorter than 12 characters
        // is filled with zeros on the left.
        abrir(q,
              {QStringLiteral("SELECT LPAD(CI.REGISTRO_CIOT, 12, '0') \"CIOT_rodo_3\", CI.CNPJ_RESPONSAVEL_CIOT \"CNPJ_rodo_161\","),
               QStringLiteral("       CI.ID_MDFE_CIOT FROM ORBEX_FIS.MDFE_CIOT CI"),
               QStringLiteral(" WHERE CI.ID_MDFE = :ID_MDFE AND ") + ciotCompleto, QStringLiteral(" ORDER BY CI.ID_MDFE_CIOT")},
              id);
        registros(TX2, q, QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"));
        // Drivers.
        abrir(q,
              {QStringLiteral("SELECT MO.NOME \"xNome_rodo_13\", MO.CPF \"CPF_rodo_14\", MO.ID_MDFE_MOTORISTA"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE_MOTORISTA MO WHERE MO.ID_MDFE = :ID_MDFE ORDER BY MO.ID_MDFE_MOTORISTA")},
              id);
        registros(TX2, q, QStringLiteral("incluircondutor"), QStringLiteral("salvarcondutor"));
        // Trailers.
        abrir(q, sqlReboques(), id);
        // At most three records, since sqlReboques has one branch for each trailer position.
        registros(TX2, q, QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"));
        // Toll vouchers.
        abrir(q,
              {QStringLiteral("SELECT VP.VALE_PEDAGIO_FORNECEDOR_CNPJ \"CNPJForn_rodo_25\", VP.VALE_PEDAGIO_RESPONSAVEL_CNPJ \"CNPJPg_rodo_26\","),
               QStringLiteral("       VP.VALE_PEDAGIO_NUM_COMPROVANTE \"nCompra_rodo_27\",") ,
               coluna(dinheiro(QStringLiteral("VP.VALOR"), "fm999999990.00"), "vValePed_rodo_71"),
               se(QStringLiteral(":NT1 = 1"), QStringLiteral("VP.TIPO"), "tpValePed_rodo_212"),
               QStringLiteral("       VP.ID_MDFE_VALE_PEDAGIO FROM ORBEX_FIS.MDFE_VALE_PEDAGIO VP"),
               QStringLiteral(" WHERE VP.ID_MDFE = :ID_MDFE ORDER BY VP.ID_MDFE_VALE_PEDAGIO")},
              id, notas);
        // The voucher type in tpValePed_rodo_212 is filled only under NT1, while the other fields
        // do not depend on a note.
        registros(TX2, q, QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"));
        // The contracting party, only without a complete CIOT and without toll vouchers.
        abrir(q,
              {QStringLiteral("SELECT CO.CPF_CONTRATANTE \"CPF_rodo_172\", CO.CNPJ_CONTRATANTE \"CNPJ_rodo_173\","),
               QStringLiteral("       CO.NOME_CONTRATANTE \"xNome_210\", CO.ID_ESTRANGEIRO \"idEstrangeiro_211\","),
               se(QStringLiteral(":NT3 = 1"), QStringLiteral("CO.NUMERO_CONTRATO"), "NroContrato_219"),
               se(QStringLiteral(":NT3 = 1"), dinheiro(QStringLiteral("CO.VALOR_GLOBAL_CONTRATO")), "vContratoGlobal_220"),
               QStringLiteral("       CO.ID_MDFE_CONTRATANTE FROM ORBEX_FIS.MDFE_CONTRATANTE CO"),
               QStringLiteral(" WHERE CO.ID_MDFE = :ID_MDFE"),
               QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_FIS.MDFE_CIOT CI WHERE CI.ID_MDFE = CO.ID_MDFE AND ") + ciotCompleto +
                   QStringLiteral(")"),
               QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_FIS.MDFE_VALE_PEDAGIO VP WHERE VP.ID_MDFE = CO.ID_MDFE)"),
               QStringLiteral(" ORDER BY CO.ID_MDFE_CONTRATANTE")},
              id, notas);
        // One complete CIOT row or any toll voucher on the manifest suppresses all contracting
        // parties, not just one of them. An incomplete CIOT row does not, because it was not
        // written above either.
        registros(TX2, q, QStringLiteral("INCLUIRINFCONTRATANTE"), QStringLiteral("SALVARINFCONTRATANTE"));
        // Insurance, each with its endorsements.
        abrir(q,
              {QStringLiteral("SELECT CASE S.RESPONSAVEL_SEGURO WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE S.RESPONSAVEL_SEGURO END \"respSeg_153\","),
               QStringLiteral("       S.CNPJ_RESPONSAVEL \"CNPJ_154\", S.NOME_SEGURADORA \"xSeg_156\", S.CNPJ_SEGURADORA \"CNPJ_157\","),
               QStringLiteral("       S.NUMERO_APOLICE \"nApol_158\", S.ID_MDFE_SEGURO"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE_SEGURO S WHERE S.ID_MDFE = :ID_MDFE ORDER BY S.ID_MDFE_SEGURO")},
              id);
        // The statement is set once before the loop and just its parameter changes per insurance.
        // It does not go through abrir, because it is filtered by the insurance and has no
        // :ID_MDFE.
        aninhada.Close();
        aninhada.SQL = {
            QStringLiteral("SELECT A.NUMERO_AVERBACAO \"nAver_159\", A.ID_MDFE_SEGURO_AVERBACAO FROM ORBEX_FIS.MDFE_SEGURO_AVERBACAO A"),
            QStringLiteral(" WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO AND NULLIF(TRIM(A.NUMERO_AVERBACAO), '') IS NOT NULL"),
            QStringLiteral(" ORDER BY A.ID_MDFE_SEGURO_AVERBACAO"),
        };
        // In the row's respSeg_153 the stored values 4 and 5 have already become 1 and 2; other
        // values pass unchanged. As with the cities, the record is kept open around its nested
        // rows.
        for (q.First(); !q.Eof(); q.Next()) {
            TX2 << QStringLiteral("incluirseg");
            edoc::escreverTags(TX2, q);
            // Closed before the new key is bound, so that Open runs the statement again for this
            // insurance and does not keep the rows of the one before.
            aninhada.Close();
            aninhada.ParamByName(QStringLiteral("ID_MDFE_SEGURO")).SetValue(q.FieldByName(QStringLiteral("ID_MDFE_SEGURO")).Value());
            aninhada.Open();
            registros(TX2, aninhada, QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"));
            aninhada.Close();
            TX2 << QStringLiteral("salvarseg");
        }
        // Freight payments, their components and instalments.
        const QString pix = QStringLiteral(":NT1 = 1 AND NULLIF(TRIM(PF.CHAVE_PIX), '') IS NOT NULL");
        // PIX and bank details exclude each other. With NT1 in force and a PIX key filled in, the
        // bank, agency and CNPJIPEF fields are null. With NT1 not in force, a stored key is
        // ignored and the bank fields are used. IS NOT NULL is never unknown, so the NOT around
        // the condition always gives a clear answer. The advance needs NT2 and payment type 1; the
        // payer's type F, J or E picks which of three fields receives the document number.
        abrir(q,
              {QStringLiteral("SELECT E.NOME \"xnome_185\","),
               se(QStringLiteral("E.TIPO_ENTIDADE = 'F'"), QStringLiteral("E.CPF_CNPJ"), "CPF_186"),
               se(QStringLiteral("E.TIPO_ENTIDADE = 'J'"), QStringLiteral("E.CPF_CNPJ"), "CNPJ_187"),
               se(QStringLiteral("E.TIPO_ENTIDADE = 'E'"), QStringLiteral("E.CPF_CNPJ"), "idEstrangeiro_188"),
               coluna(dinheiro(QStringLiteral("NVL(PF.VALOR_CONTRATO, 0)")), "vContrato_189"),
               se(QStringLiteral(":NT1 = 1 AND PF.TRANSPORTE_ALTO_DESEMPENHO = 1"), QStringLiteral("PF.TRANSPORTE_ALTO_DESEMPENHO"),
                  "indAltoDesemp_214"),
               coluna(QStringLiteral("PF.TIPO_PAGAMENTO"), "indPag_190"),
               se(QStringLiteral(":NT1 = 1"), QStringLiteral("PF.CHAVE_PIX"), "PIX_215"),
               se(QStringLiteral("NOT (") + pix + QStringLiteral(")"), QStringLiteral("LPAD(PF.CODIGO_BANCO, 3, '0')"), "codBanco_191"),
               se(QStringLiteral("NOT (") + pix + QStringLiteral(")"), QStringLiteral("NULLIF(CONCAT(PF.AGENCIA, PF.DIGITO_AGENCIA), '')"),
                  "codAgencia_192"),
               se(QStringLiteral("NOT (") + pix + QStringLiteral(")"), QStringLiteral("PF.CNPJ_EPEF"), "CNPJIPEF_193"),
               se(QStringLiteral(":NT2 = 1 AND PF.TIPO_PAGAMENTO = 1"), dinheiro(QStringLiteral("NVL(PF.VALOR_ADIANTAMENTO, 0)")),
                  "vAdiant_216"),
               se(QStringLiteral(":NT3 = 1 AND PF.PERMITE_ANTECIPAR_ADIANTAMENTO > 0"), QStringLiteral("PF.PERMITE_ANTECIPAR_ADIANTAMENTO"),
                  "indAntecipaAdiant_217"),
               se(QStringLiteral(":NT3 = 1"), QStringLiteral("NVL(PF.ANTECIPACAO_PARCELA, 0)"), "tpAntecip_218"),
               QStringLiteral("       PF.ID_MDFE_PAGAMENTO_FRETE"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE_PAGAMENTO_FRETE PF"),
               QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = PF.ID_RESPONSAVEL_PAGAMENTO"),
               QStringLiteral(" WHERE PF.ID_MDFE = :ID_MDFE ORDER BY PF.ID_MDFE_PAGAMENTO_FRETE")},
              id, notas);
        registros(TX2, q, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
        // Components reach the manifest through their payment, as their own table is filtered by
        // no manifest id. The join to the type view is an inner one, so a component whose type the
        // view does not list is left out.
        abrir(q,
              {QStringLiteral("SELECT LPAD(CAST(CP.TIPO_COMPONENTE AS VARCHAR), 2, '0') \"tpComp_194\","),
               coluna(dinheiro(QStringLiteral("CP.VALOR_COMPONENTE")), "vComp_195"),
               QStringLiteral("       SUBSTR(T.DESCRICAO, 1, 60) \"xComp_196\", CP.ID_MDFE_COMPONENTES_PAG_FRETE"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE_COMPONENTES_PAG_FRETE CP"),
               QStringLiteral("  JOIN ORBEX_FIS.MDFE_PAGAMENTO_FRETE PF ON PF.ID_MDFE_PAGAMENTO_FRETE = CP.ID_MDFE_PAGAMENTO_FRETE"),
               QStringLiteral("  JOIN ORBEX_FIS.V_TIPO_COMPONENTE_FRETE T ON T.TIPO_COMPONENTE = CP.TIPO_COMPONENTE"),
               QStringLiteral(" WHERE PF.ID_MDFE = :ID_MDFE ORDER BY CP.ID_MDFE_COMPONENTES_PAG_FRETE")},
              id);
        registros(TX2, q, QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
        // Only payments of type 1 have instalments written. ROW_NUMBER uses the same order as the
        // final ORDER BY, so the numbers rise in the order written; the key breaks ties between
        // equal due dates. Instalments due on the 10th and the 25th become 001 and 002.
        abrir(q,
              {QStringLiteral("SELECT LPAD(CAST(ROW_NUMBER() OVER (ORDER BY PP.DATA_VENCIMENTO, PP.ID_MDFE_PAGAMENTO_PRAZO) AS VARCHAR),"),
               QStringLiteral("            3, '0') \"nParcela_197\","),
               QStringLiteral("       TO_CHAR(PP.DATA_VENCIMENTO, 'YYYY-MM-DD') \"dVenc_198\","),
               coluna(dinheiro(QStringLiteral("PP.VALOR_CONTRATO")), "vParcela_199"),
               QStringLiteral("       PP.ID_MDFE_PAGAMENTO_PRAZO"),
               QStringLiteral("  FROM ORBEX_FIS.MDFE_PAGAMENTO_PRAZO PP"),
               QStringLiteral("  JOIN ORBEX_FIS.MDFE_PAGAMENTO_FRETE PF ON PF.ID_MDFE_PAGAMENTO_FRETE = PP.ID_MDFE_PAGAMENTO_FRETE"),
               QStringLiteral(" WHERE PF.ID_MDFE = :ID_MDFE AND PF.TIPO_PAGAMENTO = 1"),
               QStringLiteral(" ORDER BY PP.DATA_VENCIMENTO, PP.ID_MDFE_PAGAMENTO_PRAZO")},
              id);
        registros(TX2, q, QStringLiteral("incluirinfPrazo"), QStringLiteral("salvarinfPrazo"));
    } catch (...) {
        // 5.
        principal.Close();
        // These queries are declared outside the try so that they can be closed here before the
        // error goes on to the caller.
        q.Close();
        aninhada.Close();
        // A bare throw passes on the same exception with its type, so the caller still gets the
        // message raised above.
        throw;
    }
    // The cursors are closed before the UPDATE on the manifest, which runs outside the try because
    // gravarTX2MDFe handles its own errors.
    principal.Close();
    q.Close();
    aninhada.Close();
    // 6.
    gravarTX2MDFe(mdfe);
}

void TF_eDoc::gravarTX2MDFe(const TMDFe& mdfe) {
    try {
        // The savepoint confines a failed UPDATE to this method, so work already done in the
        // caller's transaction need not be lost with it. Release is reached only after ExecSQL
        // succeeds.
        db::Savepoint ponto(db::Data_Base());
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("UPDATE ORBEX_FIS.MDFE SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_MDFE = :ID_MDFE")};
        // The lines are joined with CR LF and no line break follows the last one. The list itself
        // is not changed, so the caller goes on with the same text.
        q.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(mdfe.MDFe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(mdfe.id_mdfe);
        q.ExecSQL();
        ponto.Release();
    } catch (const std::exception&) {
        // The text is a copy for support; the send goes on without it.
    }
}

// The console's CT-e tabs: the stand-alone CT-e of the tab "CTe" and the CT-e of trips
// on the tab "Viagem" (also the trip of a shipping list), their entries, the ticked
// selection every CT-e operation starts from and its re-marking after an operation,
// and what the buttons allow when a CT-e is ticked.

#include <QMetaObject>

#include <exception>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/console/Escrita.h"
#include "src/edoc/console/Grade.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The columns both lists show of a CT-e, on C (the CT-e), CAT (its category), E (the
// emitter entity), D (the receiver entity) and SG (the endorsement of the carrier's
// own insurance).
QStringList colunasCTe() {
    // The list opens with no SELECT and ends without a comma, so each caller puts its own first
    // column, ending in a comma, before it and its FROM after it. SEL is computed, not stored: a
    // CT-e with SITUACAO 'P' or 'D' arrives already ticked unless its category has
    // DOCUMENTO_MANUAL set. A CT-e without a category counts as not manual, because NVL turns the
    // missing value into 0, so with 'D' it starts at SEL 1.
    return {
        QStringLiteral("       C.ID_CTE, C.CODIGO_EMPRESA, C.MODELO_DOCUMENTO_FISCAL, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,"),
        QStringLiteral("       C.SITUACAO, C.FECHADO, C.TIPO_CTE, C.FORMA_EMISSAO, C.CHAVE_ACESSO, C.DATA_EMISSAO,"),
        QStringLiteral("       C.VALOR_PRESTACAO_SERVICO_TOTAL, C.VALOR_TOTAL_CARGA, C.ID_CATEGORIA_CTE, C.TOMADOR_PAPEL,"),
        QStringLiteral("       C.ID_ENTIDADE_EMITENTE, C.ID_ENTIDADE_DESTINATARIO, C.USUARIO_CRIACAO, C.DATA_CRIACAO,"),
        QStringLiteral("       C.NUMERO_PROTOCOLO, C.DATA_AUTORIZACAO, C.NUMERO_PROTOCOLO_CANCELAMENTO, C.DATA_CANCELAMENTO,"),
        QStringLiteral("       C.OBSERVACOES_GERAIS,"),
        QStringLiteral("       CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_CTE__DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_CTE__DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       CASE C.TIPO_CTE WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores'"),
        QStringLiteral("                       WHEN 2 THEN 'Anulação de Valores' WHEN 3 THEN 'Substitutivo' END DESCRICAO_TIPO_CTE,"),
        QStringLiteral("       C.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(C.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO,"),
        QStringLiteral("       C.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(C.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
        QStringLiteral("         PROTOCOLO_CANCELAMENTO,"),
        QStringLiteral("       ORBEX.SO_NUMERO(E.CPF_CNPJ) CNPJ, E.NOME, D.NOME NOME_DEST, CAT.DESCRICAO CATEGORIA,"),
        QStringLiteral("       NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PREST_SERVICO_TOTAL,"),
        QStringLiteral("       NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL, '' LINHA_DIGITAVEL,"),
        QStringLiteral("       NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO,"),
        QStringLiteral("       SG.NUMERO_AVERBACAO,"),
        QStringLiteral("       CASE SG.SITUACAO_AVERBACAO WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN 'Canc' END"),
        QStringLiteral("         SITUACAO_AVERBACAO"),
    };
}

// The aliases here must stay in step with colunasCTe. The emitter is an inner join, so a CT-e
// without that entity drops out of both lists, while a missing category, receiver or insurance
// only leaves empty columns. The LIMIT 1 in the lateral join keeps several insurance rows from
// repeating a CT-e in the grid, where each row has its own tick.
QStringList juncoesCTe() {
    return {
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE D ON D.ID_ENTIDADE = C.ID_ENTIDADE_DESTINATARIO"),
        // The carrier's own insurance: the first of its rows.
        QStringLiteral("  LEFT JOIN LATERAL (SELECT S.NUMERO_AVERBACAO, S.SITUACAO_AVERBACAO FROM ORBEX_FIS.CTE_SEGURO S"),
        QStringLiteral("                      WHERE S.ID_CTE = C.ID_CTE AND S.RESPONSAVEL_SEGURO = 4"),
        QStringLiteral("                      ORDER BY S.ID_CTE_SEGURO LIMIT 1) SG ON TRUE"),
    };
}

// The trip list: the closed CT-e of the trips that `filtro` picks (on V, the trip, and
// VP, its order), emitted by the trip's emitter, linked through the trip order or, for a
// CT-e without a trip order of its own, by the order's CT-e id.
QStringList sqlViagem(const QString& filtro) {
    // The union is wrapped in an outer SELECT so that the final ORDER BY can sort both halves
    // together by their output column names.
    QStringList sql{QStringLiteral("SELECT * FROM (")};
    // The two links cannot return the same CT-e twice: the first needs a value in
    // C.ID_CTE_VIAGEM_PEDIDO, the second needs it to be null.
    for (const char* ligacao : {"C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO",
                                "C.ID_CTE = VP.ID_CTE AND C.ID_CTE_VIAGEM_PEDIDO IS NULL"}) {
        // In the first pass the list holds just the opening line, so no UNION is written; in the
        // second it stands between the halves. UNION, not UNION ALL, matters: if three orders of
        // one trip point to the same CT-e, the join gives three identical rows and the union
        // leaves one. A CT-e on two trips keeps two rows, since ID_CTE_VIAGEM differs.
        if (sql.size() > 1) sql << QStringLiteral(" UNION");
        sql << QStringLiteral("SELECT V.ID_CTE_VIAGEM,");
        sql << colunasCTe();
        sql << QStringLiteral("  FROM ORBEX_FIS.CTE_VIAGEM V");
        sql << QStringLiteral("  JOIN ORBEX_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM");
        sql << QStringLiteral("  JOIN ORBEX_FIS.CTE C ON ") + QString::fromLatin1(ligacao);
        sql << juncoesCTe();
        sql << QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EV ON EV.ID_ENTIDADE = V.ID_EMITENTE");
        // Emitters are matched by CPF/CNPJ and not by entity id, so two entity records with the
        // same number still count as the same emitter.
        sql << QStringLiteral(" WHERE C.FECHADO = 1 AND ORBEX.SO_NUMERO(E.CPF_CNPJ) = ORBEX.SO_NUMERO(EV.CPF_CNPJ)");
        // The filter goes in as raw SQL, in both halves, so a named parameter in it appears twice
        // in the statement. AND binds tighter than OR, so a filter with an OR at its top level has
        // to bring its own brackets.
        sql << QStringLiteral("   AND ") + filtro;
    }
    sql << QStringLiteral(") T ORDER BY ESPECIE, SERIE, NUMERO_DOCUMENTO");
    return sql;
}

using edoc::colunasGrade;


}  // namespace

// Builds the CT-e part of the form: statements, event handlers, grids and the trip button. Nothing
// is opened here; the entry methods open the lists once the ids they read are in place.
void TF_eDoc::criaCTe() {
    acoesFamilia[static_cast<int>(Familia::CTe)].inutilizar = [this] { inutilizarNumeracaoCTe(); };
    // ---- Datasets ----
    Q_Cte.Name = QStringLiteral("Q_Cte");
    // Ticking a row is an Edit and Post on SEL, which has no table column behind it. Cached
    // updates keep that post in the dataset instead of sending an UPDATE to the database.
    Q_Cte.CachedUpdates = true;
    // The rows come from the ids stored in CLAUSULA_IN under key 15, so these must be written
    // before the list is opened; with none there the list is empty. The CT-e id is returned twice,
    // as ID_NOTA_FISCAL and as ID_CTE.
    Q_Cte.SQL = QStringList{QStringLiteral("SELECT C.ID_CTE ID_NOTA_FISCAL,")} + colunasCTe() +
                QStringList{QStringLiteral("  FROM ORBEX_FIS.CTE C")} + juncoesCTe() +
                QStringList{
                    QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 15)"),
                    QStringLiteral("   AND C.FECHADO = 1"),
                    QStringLiteral(" ORDER BY C.NUMERO_DOCUMENTO"),
                };
    Q_Cte.AfterOpen = [this](db::DataSet& d) { Q_CteAfterOpen(d); };

    Q_Viagem.Name = QStringLiteral("Q_Viagem");
    Q_Viagem.CachedUpdates = true;
    // Key 14 holds trip ids, not CT-e ids. One id can therefore bring in many CT-e.
    // habilitaEdoc_Nfe_Cte later replaces this statement when the trip is reached from a shipping
    // list.
    Q_Viagem.SQL = sqlViagem(QStringLiteral("V.ID_CTE_VIAGEM IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 14)"));
    Q_Viagem.AfterOpen = [this](db::DataSet& d) { Q_ViagemAfterOpen(d); };

    Q_CTeSelecionado.Name = QStringLiteral("Q_CTeSelecionado");
    // Reads the ids under key 1, which selecionarCTe refills each time. The joins are all LEFT
    // joins, so a ticked CT-e is not lost because a related record is missing. ID_ENTIDADE_EMAIL
    // follows the payer role: TOMADOR_PAPEL 3 gives the receiver's entity, 4 gives
    // ID_ENTIDADE_TOMADOR, and a null or other value gives null.
    Q_CTeSelecionado.SQL = {
        QStringLiteral("SELECT C.ID_CTE, C.SERIE, C.ESPECIE, C.NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO, C.FECHADO,"),
        QStringLiteral("       C.FORMA_EMISSAO, C.TOMADOR_PAPEL, C.CODIGO_EMPRESA, C.ID_CTE_VIAGEM_PEDIDO,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_CTE__DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_CTE__DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       C.ID_ENTIDADE_DESTINATARIO, ED.NOME NOME_DESTINATARIO, C.ID_ENTIDADE_TOMADOR, ET.NOME NOME_TOMADOR,"),
        QStringLiteral("       C.ID_ENTIDADE_RECEBEDOR, ER.NOME NOME_RECEBEDOR, C.ID_ENTIDADE_EXPEDIDOR, EX.NOME NOME_EXPEDIDOR,"),
        QStringLiteral("       C.ID_ENTIDADE_REMETENTE, RM.NOME NOME_REMETENTE, E.NOME NOME_EMITENTE,"),
        QStringLiteral("       EMP.CIDADE || ' - ' || EMP.UF CIDADE_EMITENTE,"),
        QStringLiteral("       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.ID_ENTIDADE_REMETENTE WHEN 1 THEN C.ID_ENTIDADE_EXPEDIDOR"),
        QStringLiteral("            WHEN 2 THEN C.ID_ENTIDADE_RECEBEDOR WHEN 3 THEN C.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("            WHEN 4 THEN C.ID_ENTIDADE_TOMADOR END ID_ENTIDADE_EMAIL,"),
        QStringLiteral("       NS.ID_NOTA_FISCAL, C.ID_ENTIDADE_EMITENTE, CF.SEQUENCIAL_CARTA_FRETE,"),
        QStringLiteral("       NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_FIS.CTE_CARTA_FRETE_EMISSAO CFE"),
        QStringLiteral("                          WHERE CFE.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE) THEN 1 ELSE 0 END IMPRESSA,"),
        QStringLiteral("       '' LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO,"),
        QStringLiteral("       NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA"),
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = C.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = C.ID_ENTIDADE_TOMADOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = C.ID_ENTIDADE_RECEBEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EX ON EX.ID_ENTIDADE = C.ID_ENTIDADE_EXPEDIDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE RM ON RM.ID_ENTIDADE = C.ID_ENTIDADE_REMETENTE"),
        QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral(" ORDER BY C.NUMERO_DOCUMENTO"),
    };

    // ---- The two tabs ----
    auto* barraCTe = new ui::TPanel(TabSheetCTe, QStringLiteral("PanelCTe"));
    barraCTe->SetAlign(ui::alTop);
    barraCTe->SetHeight(30);
    barraCTe->SetCaption({});
    DBTVCTe = new ui::TDBGrid(TabSheetCTe, QStringLiteral("DBTVCTe"));
    DBTVCTe->SetAlign(ui::alClient);
    DBTVCTe->SetDataSource(&DS_Cte);
    // The first value of each entry is a column name or alias of Q_Cte, so renaming an alias in
    // colunasCTe means changing it here and in the trip grid too.
    colunasGrade(DBTVCTe, {
                         {"MODELO_DOCUMENTO_FISCAL", "Mod", 34},
                         {"ESPECIE", "Esp", 40},
                         {"SERIE", "Série", 40},
                         {"NUMERO_DOCUMENTO", "Documento", 80},
                         {"SITUACAO_NOTA", "Situação", 110},
                         {"MODO", "Modo", 80},
                         {"DESCRICAO_TIPO_CTE", "Tipo Cte", 120},
                         {"NUMERO_AVERBACAO", "Averbação", 120},
                         {"SITUACAO_AVERBACAO", "Sit", 40},
                         {"ID_ENTIDADE_DESTINATARIO", "Destinatário", 80},
                         {"NOME_DEST", "Razão Social", 220},
                         {"DATA_EMISSAO", "Emissão", 120},
                         {"VALOR_PREST_SERVICO_TOTAL", "Valor Total", 90},
                         {"USUARIO_CRIACAO", "Usuário Criação", 110},
                         {"ID_CTE", "ID", 0},
                         {"ID_CATEGORIA_CTE", "Categoria", 0},
                         {"CHAVE_ACESSO", "Chave Acesso", 280},
                     });

    auto* barraViagem = new ui::TPanel(TabSheetViagem, QStringLiteral("PanelViagem"));
    barraViagem->SetAlign(ui::alTop);
    barraViagem->SetHeight(30);
    barraViagem->SetCaption({});
    btnObservacoesViagem = new ui::TSpeedButton(barraViagem, QStringLiteral("btnObservacoesViagem"));
    btnObservacoesViagem->SetCaption(QStringLiteral("Observações"));
    btnObservacoesViagem->SetBounds(4, 3, 100, 24);
    btnObservacoesViagem->OnClick = [this](ui::TObject* s) { btnObservacoesViagemClick(s); };
    DBTVViagem = new ui::TDBGrid(TabSheetViagem, QStringLiteral("DBTVViagem"));
    DBTVViagem->SetAlign(ui::alClient);
    DBTVViagem->SetDataSource(&DS_Viagem);
    // ID_CTE_VIAGEM is shown here because the list can span several trips, and it tells apart the
    // rows of a CT-e that belongs to more than one.
    colunasGrade(DBTVViagem, {
                            {"MODELO_DOCUMENTO_FISCAL", "Mod", 34},
                            {"ESPECIE", "Esp", 40},
                            {"SERIE", "Série", 40},
                            {"NUMERO_DOCUMENTO", "Documento", 80},
                            {"ID_CTE_VIAGEM", "Viagem", 60},
                            {"SITUACAO_NOTA", "Situação", 110},
                            {"MODO", "Modo", 80},
                            {"CATEGORIA", "Cat", 100},
                            {"NUMERO_AVERBACAO", "Averbação", 120},
                            {"SITUACAO_AVERBACAO", "Sit", 40},
                            {"ID_ENTIDADE_DESTINATARIO", "Destinatário", 80},
                            {"NOME_DEST", "Razão Social", 220},
                            {"DATA_EMISSAO", "Emissão", 120},
                            {"VALOR_PREST_SERVICO_TOTAL", "Valor Total", 90},
                            {"USUARIO_CRIACAO", "Usuário Criação", 110},
                            {"ID_CTE", "ID", 0},
                            {"CHAVE_ACESSO", "Chave Acesso", 280},
                        });
    criaAverbacaoCTe();
}

// ---- Entries ------------------------------------------------------------------------------

void TF_eDoc::prepararAbasCTe() {
    // Both entries call this before opening their list. The form also serves other document types,
    // so the buttons that belong to those are hidden and the CT-e ones shown.
    btnExportaRomaneioExcel->SetVisible(false);
    btnTermoCompromisso->SetVisible(false);
    BtnCertificados->SetVisible(false);
    btnObservacoesRomaneio->SetVisible(false);
    btnObservacoesOrdemCompra->SetVisible(false);
    Panel4->SetVisible(true);
    btnDocumentos->SetVisible(true);
    btnComprovante->SetVisible(false);
    LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
}

void TF_eDoc::carregarConfiguracaoCTe(db::Query& lista) {
    // The list must be open and not empty: the CNPJ is taken from the row it stands on, the first
    // one after opening, and its parameters then apply to the whole list. They are loaded before
    // the contingency reasons are read from Q_Parametros below.
    carregarParametrosEdoc(lista.FieldByName(QStringLiteral("CNPJ")).Value());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    carregarModosCTe();
}

void TF_eDoc::gerenciarCTe() {
    // 1.
    PageControl1->SetActivePage(TabSheetCTe);
    // Hiding the other tabs is more than cosmetic: selecionarCTe, atualizarSelecaoCTe and
    // contextoCTe look at which tabs are visible to decide which list they work on.
    for (ui::TTabSheet* folha : {TabSheetMDFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe, TabSheetViagem})
        folha->SetTabVisible(false);
    TabSheetCTe->SetTabVisible(true);
    // 2.
    prepararAbasCTe();
    // 3.
    Q_Cte.Close();
    // Closing and opening again reads the ids now under key 15, even if the list was still open
    // from an earlier call.
    Q_Cte.Open();
    if (Q_Cte.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        // Leaves before ShowModal, so with an empty list the user sees the message and the console
        // does not appear.
        return;
    }
    // 4.
    carregarConfiguracaoCTe(Q_Cte);
    ShowModal();
}

void TF_eDoc::gerenciarViagem() {
    // TabSheetCTe has to be hidden here, because while it is visible selecionarCTe takes the ticks
    // from Q_Cte and not from the trip list.
    for (ui::TTabSheet* folha : {TabSheetMDFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe, TabSheetCTe})
        folha->SetTabVisible(false);
    TabSheetViagem->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetViagem);
    prepararAbasCTe();
    // Zero means that the trip was not reached through a shipping list; verificarViagemRomaneio
    // puts the list's number here.
    v_sequencial_romaneio_viagem = 0;
    Q_Viagem.Close();
    Q_Viagem.Open();
    if (Q_Viagem.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    carregarConfiguracaoCTe(Q_Viagem);
    // The trip kept as selected is that of the first row. Rows are sorted by ESPECIE, SERIE and
    // NUMERO_DOCUMENTO, so when several trips are listed it is the trip of the first document, not
    // necessarily the lowest trip id.
    Q_Viagem.First();
    v_sequencial_viagem_selecionada = Q_Viagem.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsFloat();
    verificaMDFeRomaneioViagem(0, v_sequencial_viagem_selecionada);
    ShowModal();
}

bool TF_eDoc::contextoCTe() const {
    // The stand-alone tab counts as soon as it is visible. The trip tab must also be the active
    // page, since habilitaEdoc_Nfe_Cte can show it without making it the current one.
    return TabSheetCTe->TabVisible() || (TabSheetViagem->TabVisible() && PageControl1->ActivePage() == TabSheetViagem);
}

// ---- Selection ----------------------------------------------------------------------------

db::Query& TF_eDoc::selecionarCTe() {
    // Key 1 is emptied first, or ids from the previous selection would still be picked up by
    // Q_CTeSelecionado. The ticked ids are then written and the dataset reopened to read them.
    // With nothing ticked the result is open but empty, which callers have to check. The returned
    // reference is to the one shared dataset, so the next call replaces its rows.
    LimpaClausulaIn(1);
    if (TabSheetCTe->TabVisible())
        selecionarCTeAvulso();
    else
        selecionarCTeViagem();
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    return Q_CTeSelecionado;
}

void TF_eDoc::selecionarCTeAvulso() { edoc::inserirMarcados(Q_Cte, QStringLiteral("ID_CTE")); }

void TF_eDoc::selecionarCTeViagem() { edoc::inserirMarcados(Q_Viagem, QStringLiteral("ID_CTE")); }

void TF_eDoc::atualizarSelecaoCTe(db::DataSet& selecao) {
    try {
        // The same visibility rule as in selecionarCTe, so the list refreshed is the one the
        // selection came from.
        db::Query* ativa = TabSheetCTe->TabVisible() ? &Q_Cte : &Q_Viagem;
        // The ids survive the reopening; the selection may be the reopened list's own
        // selection dataset, read before the list changes.
        QList<QVariant> ids;
        // A selection that is not open gives no ids; the list is then just reopened with the ticks
        // its query sets.
        if (selecao.Active())
            for (selecao.First(); !selecao.Eof(); selecao.Next()) ids << selecao.FieldByName(QStringLiteral("ID_CTE")).Value();
        ativa->Close();
        ativa->Open();
        for (const QVariant& id : ids) {
            // A CT-e that the reopened list no longer contains is skipped, and the rest are still
            // marked.
            if (!ativa->Locate(QStringLiteral("ID_CTE"), id)) continue;
            ativa->Edit();
            // This only adds ticks: rows the query itself delivers with SEL 1 stay ticked even if
            // they were not in the selection. marcandoCTe_ is not set here, so a change also
            // queues a refresh of the buttons, which runs after this loop has finished.
            ativa->FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            ativa->Post();
        }
    } catch (const std::exception& e) {
        // A failed refresh goes to the log and no further, so the caller carries on as after a
        // successful one.
        exibirLog(QString::fromUtf8(e.what()), ui::clBlack);
    }
}

// A negative `valor` inverts each tick, while 0 clears and 1 sets them all.
void TF_eDoc::marcarCTe(db::Query& q, int valor) {
    if (!q.Active()) return;
    // Must be set before the first row changes. Otherwise each row would queue selecaoCTeAlterada,
    // and with it a new selection query. This method does not refresh the buttons itself.
    marcandoCTe_ = true;
    // Keeps the grid from following the cursor through the whole list; the bookmark brings the
    // user back to the row they were on.
    q.DisableControls();
    const db::Bookmark marca = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next()) {
        // With -1 a row at 1 becomes 0 and a row at 0 becomes 1; with 1 both end at 1.
        const int novo = valor < 0 ? (q.FieldByName(QStringLiteral("SEL")).AsInteger() == 1 ? 0 : 1) : valor;
        q.Edit();
        q.FieldByName(QStringLiteral("SEL")).SetAsInteger(novo);
        q.Post();
    }
    if (q.BookmarkValid(marca)) q.GotoBookmark(marca);
    q.EnableControls();
    // OnChange tests the flag at the moment of the change, so it can be cleared as soon as the
    // loop is over.
    marcandoCTe_ = false;
}

// ---- The trip of a shipping list ------------------------------------------------------------

void TF_eDoc::verificarViagemRomaneio(double sequencial_romaneio) {
    db::Query q(db::Data_Base());
    // Looks for a trip through the outgoing notes of the shipping list. The join to CTE leaves out
    // trip orders that have no CT-e yet, and the ordering with LIMIT 1 picks the lowest trip id:
    // with trips 12 and 15, 12 is kept.
    q.SQL = {
        QStringLiteral("SELECT VP.ID_CTE_VIAGEM"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_VIAGEM_PEDIDO VP"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_FIS.CTE C ON C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO OR C.ID_CTE = VP.ID_CTE"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" ORDER BY VP.ID_CTE_VIAGEM LIMIT 1"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencial_romaneio);
    q.Open();
    // Without such a trip the stored ids, Q_Viagem and the trip tab stay as they were.
    if (q.IsEmpty()) return;
    v_id_viagem_romaneio = q.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsFloat();
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(double sequencial_romaneio) {
    // The statement is replaced while the dataset is closed. From then on Q_Viagem reads by
    // shipping list, so reopening it in atualizarSelecaoCTe repeats this same search, not the one
    // by key 14. The list shows the CT-e of all notes of the shipping list, even where they belong
    // to different trips.
    Q_Viagem.Close();
    Q_Viagem.SQL = sqlViagem(QStringLiteral(
        "VP.SEQUENCIAL_NOTA_SAIDA IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA NS"
        " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    Q_Viagem.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencial_romaneio);
    Q_Viagem.Open();
    // The tab is only made visible, not activated, so the user stays on the current page.
    if (!Q_Viagem.IsEmpty()) TabSheetViagem->SetTabVisible(true);
}

// ---- After opening --------------------------------------------------------------------------

void TF_eDoc::Q_CteAfterOpen(db::DataSet& DataSet) {
    // Runs at each opening, so the formats and the SEL handler are in place again after every
    // refresh. Amounts get a thousands separator and two decimals.
    for (const char* campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (DataSet.FindField(QString::fromLatin1(campo)) != nullptr)
            DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("#,0.00");
    // Document numbers and ids are shown as plain whole numbers, with no separators.
    for (const char* campo : {"NUMERO_DOCUMENTO", "ID_CTE"})
        if (DataSet.FindField(QString::fromLatin1(campo)) != nullptr)
            DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("0");
    // A tick in the grid tells the buttons what the selection allows once the row is
    // posted; the bulk marks of the selection bar do not ask at every row.
    DataSet.FieldByName(QStringLiteral("SEL")).OnChange = [this](db::Field&) {
        if (marcandoCTe_) return;
        // During OnChange the row is still being edited, and selecionarCTe goes through this same
        // list to collect the ticks. Queuing the call lets the post finish first.
        QMetaObject::invokeMethod(this, [this] { selecaoCTeAlterada(); }, Qt::QueuedConnection);
    };
}

// Both lists take their columns from colunasCTe, so the same formats and tick handler fit.
void TF_eDoc::Q_ViagemAfterOpen(db::DataSet& DataSet) { Q_CteAfterOpen(DataSet); }

void TF_eDoc::selecaoCTeAlterada() {
    // 1.
    db::Query& selecao = selecionarCTe();
    // One row decides for the whole selection: the last by NUMERO_DOCUMENTO. With a CT numbered 10
    // and a CTe numbered 25 ticked, the buttons follow the CTe. The cancel rule at the end reads
    // this same row.
    selecao.Last();
    const QString especie = selecao.IsEmpty() ? QString() : selecao.FieldByName(QStringLiteral("ESPECIE")).AsString();
    // 2.
    if (especie == u"CTe") {
        habilitaBotoes(true, true);
    } else if (especie == u"CT") {
        // Everything is switched off first and printing and preview are then switched back on, so
        // this call has to come before the lines below it.
        habilitaBotoes(false, false);
        btnImprime->SetEnabled(true);
        btnPreview->SetEnabled(true);
        btnDocumentos->SetEnabled(false);
        BtnCertificados->SetEnabled(false);
        btnTermoCompromisso->SetVisible(false);
    } else {
        // Also reached with nothing ticked, because the empty selection gives an empty ESPECIE.
        habilitaBotoes(false, false);
    }
    // 3.
    if (!selecao.IsEmpty() && selecao.FieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")).AsInteger() == 1)
        btnCancela->SetEnabled(true);
}

// ---- Observations of the trip's CT-e ------------------------------------------------------

void TF_eDoc::verificaSelecaoObservacoesCTe(db::DataSet& selecao) {
    // Checks the whole selection, not just the first row: with situations D, D and P the count is
    // 1 and the request is refused. The loop leaves the cursor at the end, so the caller must go
    // back to the first row.
    int linhas = 0, naoDigitacao = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        if (selecao.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"D") ++naoDigitacao;
    }
    // Tested on its own because an empty selection has no row outside 'D' and would otherwise pass
    // the second check.
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Selecione um conhecimento para prosseguir!"), ui::MsgDlgType::Warning, ui::mbOK);
        // EAbort stops the caller without a second message, as the user has just been told the
        // reason.
        throw db::EAbort();
    }
    if (naoDigitacao > 0) {
        ui::MessageDlg(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

void TF_eDoc::btnObservacoesViagemClick(ui::TObject*) {
    // Only EAbort is swallowed; other errors, such as a failing query, leave the handler.
    try {
        // 1.
        db::Query& selecao = selecionarCTe();
        verificaSelecaoObservacoesCTe(selecao);
        // The check ran to the end of the dataset. Going back to the first row means the
        // observations opened are those of the ticked CT-e that comes first by NUMERO_DOCUMENTO.
        selecao.First();
        // 2.
        abrirObservacoes(0, selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat(), 0);
    } catch (const db::EAbort&) {
        // The check said why.
    }
}

// The console's MDF-e tab: the manifests of the entry (key 16) or of a shipping list
// and a trip, the ticked selection every MDF-e operation starts from, the selection bar,
// the re-marking after an operation, the observations of manifests in typing, the tab
// switch's MDF-e row, and the lookups other routines ask of a manifest.

#include <exception>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/console/Escrita.h"
#include "src/edoc/console/Grade.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The columns both forms of the list show, on M (the manifest).
QStringList colunasMDFe() {
    // These columns sit between a caller's "SEL," line and its FROM. This first part ends with a
    // comma because the vehicle lines follow it directly.
    QStringList s{
        QStringLiteral("       'MDF' ESPECIE,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_MDFE__DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_MDFE__DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_MDFE__DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE), 1, 100) DESCRICAO_TIPO_EMITENTE,"),
        QStringLiteral("       NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) + NVL(M.TOTAL_QUANTIDADE_NFE, 0)"),
        QStringLiteral("         + NVL(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC,"),
        QStringLiteral("       M.ID_MDFE, M.CODIGO_EMPRESA, M.SITUACAO_FECHAMENTO, M.SITUACAO_MDFE, M.EMITENTE_UF_CODIGO_IBGE,"),
        QStringLiteral("       M.TIPO_AMBIENTE, M.TIPO_EMITENTE, M.MODELO_ID_DOCUMENTO, M.MODELO_CODIGO_DOCUMENTO, M.SERIE,"),
        QStringLiteral("       M.NUMERO_MDFE, M.DATA_EMISSAO, M.DATA_SAIDA, M.CHAVE_ACESSO_DIGITO, M.MODALIDADE_TRANSPORTE,"),
        QStringLiteral("       M.FORMA_EMISSAO, M.PROCESSO_EMISSAO, M.PROCESSO_EMISSAO_VERSAO, M.CHAVE_ACESSO,"),
        QStringLiteral("       M.UF_CARREGAMENTO_INICIAL, M.UF_CARREGAMENTO_INICIAL_CODIGO, M.UF_DESCARREGAMENTO_FINAL,"),
        QStringLiteral("       M.UF_DESCARREGAMENTO_FINAL_COD, M.EMITENTE_ID_ENTIDADE, M.EMITENTE_CNPJ, M.EMITENTE_INSCRICAO_ESTADUAL,"),
        QStringLiteral("       M.EMITENTE_RAZAO_SOCIAL, M.EMITENTE_NOME_FANTASIA, M.EMITENTE_ENDERECO, M.EMITENTE_ENDERECO_NUMERO,"),
        QStringLiteral("       M.EMITENTE_COMPLEMENTO, M.EMITENTE_BAIRRO, M.EMITENTE_MUNICIPIO_ID, M.EMITENTE_MUNICIPIO_CODIGO,"),
        QStringLiteral("       M.EMITENTE_MUNICIPIO_NOME, M.EMITENTE_CEP, M.EMITENTE_UF, M.EMITENTE_FONE, M.EMITENTE_EMAIL,"),
        QStringLiteral("       M.EMITENTE_RNTRC, M.TOTAL_QUANTIDADE_CTE, M.TOTAL_QUANTIDADE_CT, M.TOTAL_QUANTIDADE_NFE,"),
        QStringLiteral("       M.TOTAL_QUANTIDADE_NF, M.TOTAL_VALOR_MERCADORIA_TRANSP, M.TOTAL_UNIDADE_MEDIDA_CARGA,"),
        QStringLiteral("       M.TOTAL_PESO_BRUTO_CARGA, M.INFORMACAO_FISCO, M.INFORMACAO_COMPLEMENTAR, M.CIOT,"),
    };
    // arg() replaces every %1 of the text at once, so v = 2 gives M.VEICULO2_CODIGO,
    // M.VEICULO2_PLACA and so on. Each round ends with a comma, the fourth too, because the
    // closing columns come after it.
    for (int v = 1; v <= 4; ++v)
        s << QStringLiteral("       M.VEICULO%1_CODIGO, M.VEICULO%1_PLACA, M.VEICULO%1_TARA, M.VEICULO%1_CAPACIDADEKG,"
                            " M.VEICULO%1_CAPACIDADEM3, M.VEICULO%1_UF, M.VEICULO%1_TIPO_RODADO, M.VEICULO%1_TIPO_CARROCERIA,"
                            " M.VEICULO%1_OUTRO_PROPRIETARIO, M.VEICULO%1_PROPRIETARIO_ID_ENT, M.VEICULO%1_PROPRIETARIO_RNTC,"
                            " M.VEICULO%1_PROPRIETARIO_TIPO, M.VEICULO%1_PROPRIETARIO_UF, M.VEICULO%1_PROPRIETARIO_CPF_CNPJ,"
                            " M.VEICULO%1_PROPRIETARIO_NOME, M.VEICULO%1_PROPRIETARIO_IE,")
                 .arg(v);
    // The last column carries no comma. Q_MDFe and Q_MDFeSelecionado start their extra columns
    // with one, and sqlRomaneioViagem goes straight on to FROM; a trailing comma here would break
    // all three statements.
    s << QStringLiteral("       M.SEQUENCIAL_CATEGORIA_PEDIDO, M.SEQUENCIAL_ROMANEIO, M.DATA_CRIACAO, M.USUARIO_CRIACAO,")
      << QStringLiteral("       M.DATA_CANCELAMENTO, M.USUARIO_CANCELAMENTO, M.DATA_AUTORIZACAO, M.USUARIO_TRANSMISSAO");
    return s;
}

// The shipping list's manifests (of its master list, or its own without one) and the trip's.
QStringList sqlRomaneioViagem(const QString& colunas, bool soFechadas) {
    // The condition starts with a blank because it is glued to the end of a line, once after the
    // closing parenthesis and once after :ID_CTE_VIAGEM. Without the blank the parameter name
    // would run into AND.
    const QString fechadas = soFechadas ? QStringLiteral(" AND M.SITUACAO_FECHAMENTO = 'F'") : QString();
    // A list 50 whose master is 40 brings the manifests of 40; without a master it brings those of
    // 50. When no ROMANEIO row matches, the subselect is null and the first half gives nothing, so
    // a trip can be asked for alone. UNION, unlike UNION ALL, shows a manifest tied to both the
    // list and the trip once. Both parameters must be set before opening.
    return {
        QStringLiteral("SELECT ") + colunas,
        QStringLiteral("  FROM ORBEX_FIS.MDFE M"),
        QStringLiteral(" WHERE M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"),
        QStringLiteral("                                  FROM ORBEX_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)") +
            fechadas,
        QStringLiteral("UNION"),
        QStringLiteral("SELECT ") + colunas,
        QStringLiteral("  FROM ORBEX_FIS.MDFE M"),
        QStringLiteral(" WHERE M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM") + fechadas,
    };
}

}  // namespace

// Prepares the two datasets, the tab's controls and the MDF-e actions without opening a query.
// TabSheetMDFe and btnEncerra must exist by then, as they are used at once.
void TF_eDoc::criaMDFe() {
    // ---- Datasets ----
    Q_MDFe.Name = QStringLiteral("Q_MDFe");
    // Ticks stay in the list: nothing is applied.
    Q_MDFe.CachedUpdates = true;
    // The entry's rows arrive ticked (1 SEL). The ids under key 16 must be in CLAUSULA_IN before
    // this is opened. habilitaEdocViagem later replaces this text, so code that closes and opens
    // Q_MDFe runs whichever of the two statements was set last.
    Q_MDFe.SQL = QStringList{QStringLiteral("SELECT 1 SEL,")} + colunasMDFe() +
                 QStringList{
                     QStringLiteral("       , '' LINHA_DIGITAVEL"),
                     QStringLiteral("  FROM ORBEX_FIS.MDFE M"),
                     QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 16)"),
                     QStringLiteral("   AND M.SITUACAO_FECHAMENTO = 'F'"),
                     QStringLiteral(" ORDER BY M.NUMERO_MDFE"),
                 };
    Q_MDFe.AfterOpen = [this](db::DataSet& d) { Q_MDFeAfterOpen(d); };

    Q_MDFeSelecionado.Name = QStringLiteral("Q_MDFeSelecionado");
    // Key 1 holds the ids selecionarMDFe writes just before opening this. There is no filter on
    // SITUACAO_FECHAMENTO here, as the ticks come from a list that already has it.
    // DATA_HORA_EVENTO puts a T where TO_CHAR left the blank between date and time.
    Q_MDFeSelecionado.SQL = QStringList{QStringLiteral("SELECT 1 SEL,")} + colunasMDFe() +
                            QStringList{
                                QStringLiteral("       , M.NUMERO_PROTOCOLO,"),
                                QStringLiteral("       REPLACE(TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') DATA_HORA_EVENTO"),
                                QStringLiteral("  FROM ORBEX_FIS.MDFE M"),
                                QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
                                QStringLiteral(" ORDER BY M.NUMERO_MDFE"),
                            };

    // ---- The tab ----
    auto* barra = new ui::TPanel(TabSheetMDFe, QStringLiteral("PanelMDFe"));
    barra->SetAlign(ui::alBottom);
    barra->SetHeight(30);
    barra->SetCaption({});
    btnObservacaoMDFe = new ui::TSpeedButton(barra, QStringLiteral("btnObservacaoMDFe"));
    btnObservacaoMDFe->SetCaption(QStringLiteral("Observações"));
    btnObservacaoMDFe->SetBounds(4, 3, 100, 24);
    btnObservacaoMDFe->OnClick = [this](ui::TObject* s) { btnObservacaoMDFeClick(s); };
    btnInserirCondutor = new ui::TSpeedButton(barra, QStringLiteral("btnInserirCondutor"));
    btnInserirCondutor->SetCaption(QStringLiteral("Inserir Condutor"));
    btnInserirCondutor->SetBounds(108, 3, 110, 24);
    btnInserirCondutor->OnClick = [this](ui::TObject* s) { btnInserirCondutorClick(s); };
    cxGridDBTVMDFe = new ui::TDBGrid(TabSheetMDFe, QStringLiteral("cxGridDBTVMDFe"));
    cxGridDBTVMDFe->SetAlign(ui::alClient);
    cxGridDBTVMDFe->SetDataSource(&DS_MDFe);
    edoc::colunasGrade(cxGridDBTVMDFe, {
                                           {"MODELO_CODIGO_DOCUMENTO", "Mod", 34},
                                           {"ESPECIE", "Esp", 40},
                                           {"SERIE", "Série", 40},
                                           {"NUMERO_MDFE", "Documento", 80},
                                           {"ID_MDFE", "MDFe", 0},
                                           {"DESCRICAO_SITUACAO", "Situação", 100},
                                           {"MODO", "Modo", 80},
                                           {"DESCRICAO_TIPO_EMITENTE", "Tipo MDFe", 160},
                                           {"EMITENTE_ID_ENTIDADE", "Emitente", 0},
                                           {"EMITENTE_RAZAO_SOCIAL", "Emitente", 200},
                                           {"VEICULO1_PLACA", "Placa", 70},
                                           {"DATA_EMISSAO", "Emissão", 120},
                                           {"TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga", 90},
                                           {"USUARIO_CRIACAO", "Usuário Criação", 110},
                                           {"TOTAL_QUANTIDADE_DOC", "Qtd Doc.", 60},
                                           {"USUARIO_CANCELAMENTO", "Usuário Cancelamento", 130},
                                           {"DATA_CANCELAMENTO", "Data Cancelamento", 120},
                                           {"CHAVE_ACESSO", "Chave Acesso", 280},
                                       });
    btnEncerra->OnClick = [this](ui::TObject* s) { btnEncerraClick(s); };
    // The trip grid brings its trip's manifests.
    Q_Viagem.AfterScroll = [this](db::DataSet& d) { Q_ViagemAfterScroll(d); };

    // The MDF-e row of the console's actions.
    AcoesFamilia& mdfe = acoesFamilia[static_cast<int>(Familia::MDFe)];
    // mdfe is a reference into acoesFamilia, so these assignments fill the console's own table.
    // The functions capture the form and build the selection when they run, not now.
    mdfe.imprime = [this] { imprimirMDFe(); };
    mdfe.preview = [this] { previewMDFe(); };
    mdfe.reenviarEmail = [this] {
        db::Query& selecao = selecionarMDFe();
        verificaSelecaoReenviarEmailMDFe(selecao);
        if (ui::MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) ==
            ui::mrYes) {
            RichProgresso->Clear();
            habilitaBotoes(false, false);
            RichProgresso->Clear();
            // The selection is rebuilt from the ticks after the confirmation. It is the same
            // Q_MDFeSelecionado that was checked above, closed and opened again, so selecao refers
            // to the new rows too.
            gerenciaReenvioEmailsMDFe(selecionarMDFe());
        }
    };
    mdfe.exportarXml = [this] { verificaSelecaoExportaXMLMDFe(selecionarMDFe()); };
    // The manifests have no voiding: the row stays "Falta Desenvolver!".
}

// ---- Entry ----------------------------------------------------------------------------------

void TF_eDoc::gerenciarMDFe() {
    // 1.
    TabSheetMDFe->SetTabVisible(true);
    // The manifest tab is made visible before the others are hidden, so that a page is left to
    // activate. Hiding TabSheetRomaneio also lets Q_ViagemAfterScroll act, as it returns at once
    // while that tab shows.
    for (ui::TTabSheet* folha : {TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe, TabSheetViagem})
        folha->SetTabVisible(false);
    PageControl1->SetActivePage(TabSheetMDFe);
    // 2.
    Panel4->SetVisible(true);
    btnEncerra->SetVisible(true);
    btnPreview->SetVisible(true);
    btnExporta->SetVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos,
                                                     btnTermoCompromisso, BtnCertificados})
        w->setVisible(false);
    // The selection bar's buttons of the other tabs do not act on manifests.
    for (QWidget* w : std::initializer_list<QWidget*>{btnObservacoesRomaneio, btnObservacoesOrdemCompra, btnExportaRomaneioExcel})
        w->setVisible(false);
    // 3. The print group keeps its own layout; only its caption names the document.
    LblDanfeDacte->SetCaption(QStringLiteral("DAMDFE"));
    // 4.
    Q_MDFe.Close();
    // Closing and opening runs the SELECT again, so the list follows the ids the caller has just
    // put under key 16.
    Q_MDFe.Open();
    // The rest needs a row, since the company's settings are found by the EMITENTE_CNPJ of the
    // first one. With an empty list the window is not shown, though the tabs and buttons above are
    // already changed.
    if (Q_MDFe.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return;
    }
    // 5.
    carregarParametrosEdoc(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value());
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    // The reasons are read from Q_Parametros after the issuer's settings were asked for.
    // mostrarAbaMDFe follows the same order; keep it in both.
    carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    carregarModosMDFe();
    ShowModal();
}

// Both tests count: the tab has to be visible and also be the page in front.
bool TF_eDoc::verificaAbaMDFe() const {
    return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe;
}

// The order of the items is a contract: retornaFormaEmissaoMDFe takes index 1 as contingency, and
// validarStatusMDFe sets 0 or 1 from the manager's answer. Tag and indiceModoConfirmado_ start
// equal to the index shown, so that loading the list does not look like a change of mode.
void TF_eDoc::carregarModosMDFe() {
    comboModo->ClearItems();
    comboModo->AddItem(QStringLiteral("Normal"));
    comboModo->AddItem(QStringLiteral("Contingência"));
    comboModo->SetItemIndex(0);
    comboModo->Tag = 0;
    indiceModoConfirmado_ = 0;
}

// ---- Selection ------------------------------------------------------------------------------

db::Query& TF_eDoc::selecionarMDFe() {
    // 1.
    LimpaClausulaIn(1);
    // 2. The ticked rows the grid shows, in its order.
    edoc::inserirMarcados(Q_MDFe, QStringLiteral("ID_MDFE"));
    // 3.
    Q_MDFeSelecionado.Close();
    // With nothing ticked this opens empty, and the callers' checks report it. The reference
    // returned is to the form's one selection dataset: another call replaces its rows under anyone
    // still walking through them.
    Q_MDFeSelecionado.Open();
    return Q_MDFeSelecionado;
}

// The reopening first brings the rows back with the SELECT's own tick, 1 for the entry's list and
// 0 for a shipping list or trip; marcarCTe then applies valor to them.
void TF_eDoc::marcarSelecaoMDFe(int valor) {
    Q_MDFe.Close();
    Q_MDFe.Open();
    // Each row by its own id: two manifests with one number are each ticked once.
    marcarCTe(Q_MDFe, valor);
}

// The value -1 asks for inversion. The list is not reopened here, because that would replace the
// user's ticks by the SELECT's default before they could be inverted.
void TF_eDoc::inverterSelecaoMDFe() { marcarCTe(Q_MDFe, -1); }

// Reopens the list after an operation, so that it shows the new situations, and ticks again the
// manifests that were processed. This matters most for a shipping list or trip, whose SELECT
// brings the rows unticked.
void TF_eDoc::remarcarMDFe(db::DataSet& processados) {
    try {
        // The ids survive the reopening; the dataset may be the selection itself.
        QList<QVariant> ids;
        // A dataset that is closed, as after a failed reopening, gives no ids. The list is still
        // reopened, just without ticks to restore.
        if (processados.Active())
            for (processados.First(); !processados.Eof(); processados.Next())
                ids << processados.FieldByName(QStringLiteral("ID_MDFE")).Value();
        db::Query* ativa = queryAtiva(&Q_MDFe);
        // Without an active query the manifest list itself is the one refreshed.
        if (ativa == nullptr) ativa = &Q_MDFe;
        ativa->Close();
        ativa->Open();
        // Another tab's list is refreshed but not ticked, since the ids gathered are ID_MDFE
        // values and mean nothing there.
        if (ativa != &Q_MDFe) return;
        for (const QVariant& id : ids) {
            // A manifest that no longer meets the list's conditions is passed over, and the others
            // are still ticked.
            if (!Q_MDFe.Locate(QStringLiteral("ID_MDFE"), id)) continue;
            Q_MDFe.Edit();
            Q_MDFe.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            Q_MDFe.Post();
        }
    } catch (const std::exception& e) {
        // The failure is logged and not raised. enviarMDFe and resolverMDFe call this from their
        // catch blocks and must still go on to log their own error.
        exibirLog(QString::fromUtf8(e.what()), ui::clBlack);
    }
}

// Runs at each opening, under either statement, so both must keep bringing these four columns;
// they do through colunasMDFe. The format "0" shows numbers and ids plain, without grouping or
// decimals.
void TF_eDoc::Q_MDFeAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")).DisplayFormat = QStringLiteral("#,0.00");
    DataSet.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).DisplayFormat = QStringLiteral("#,0");
    for (const char* campo : {"NUMERO_MDFE", "ID_MDFE"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("0");
}

// ---- Observations ---------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoObservacaoMDFe(db::DataSet& selecao) {
    // The whole selection is counted before anything is said. One manifest outside typing refuses
    // them all: D, D, A gives naoDigitacao = 1. An empty situation also counts as outside typing.
    int linhas = 0, naoDigitacao = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        if (selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != u"D") ++naoDigitacao;
    }
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Selecione um mdfe para prosseguir!"), ui::MsgDlgType::Warning, ui::mbOK);
        // EAbort is the silent stop: the user has already read the message, and
        // btnObservacaoMDFeClick swallows it without showing another.
        throw db::EAbort();
    }
    if (naoDigitacao > 0) {
        ui::MessageDlg(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        throw db::EAbort();
    }
}

void TF_eDoc::btnObservacaoMDFeClick(ui::TObject*) {
    try {
        // 1.
        db::Query& selecao = selecionarMDFe();
        verificaSelecaoObservacaoMDFe(selecao);
        // The check left the selection at its end, so it is brought back before its id is read.
        // The id passed is that of the first row, the lowest NUMERO_MDFE.
        selecao.First();
        // 2.
        abrirObservacoes(0, 0, selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    } catch (const db::EAbort&) {
        // The check said why.
    }
}

// ---- The manifests of a shipping list or trip -----------------------------------------------

void TF_eDoc::verificaMDFeRomaneioViagem(double sequencial_romaneio, double id_cte_viagem) {
    // 1.
    db::Query q(db::Data_Base());
    // A light probe that reads ids only and also counts manifests not yet closed. The list loaded
    // afterwards takes closed ones alone, so it can come out empty even when this finds rows.
    q.SQL = sqlRomaneioViagem(QStringLiteral("M.ID_MDFE"), false);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencial_romaneio);
    q.ParamByName(QStringLiteral("ID_CTE_VIAGEM")).SetAsFloat(id_cte_viagem);
    q.Open();
    // Without manifests Q_MDFe is left untouched, with its present statement and rows.
    if (q.IsEmpty()) return;
    // 2.
    habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

// Turns Q_MDFe into the list of a shipping list or trip. The new statement and its parameters stay
// on the dataset, so the later reopenings by marcarSelecaoMDFe, remarcarMDFe and mostrarAbaMDFe
// repeat this same search.
void TF_eDoc::habilitaEdocViagem(double sequencial_romaneio, double id_cte_viagem) {
    Q_MDFe.Close();
    QStringList sql{QStringLiteral("SELECT * FROM (")};
    // Rows start unticked here (0 SEL), unlike the entry's list. The outer SELECT lets the merged
    // result of both halves be ordered by the plain name NUMERO_MDFE.
    sql << sqlRomaneioViagem(QStringLiteral("0 SEL,\n") + colunasMDFe().join(u'\n'), true);
    sql << QStringLiteral(") T ORDER BY NUMERO_MDFE");
    Q_MDFe.SQL = sql;
    // The parameters belong to the new text, so they are set after it is assigned.
    Q_MDFe.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencial_romaneio);
    Q_MDFe.ParamByName(QStringLiteral("ID_CTE_VIAGEM")).SetAsFloat(id_cte_viagem);
    Q_MDFe.Open();
    // The tab is made visible but not brought to the front; the page the user is on stays.
    if (!Q_MDFe.IsEmpty()) TabSheetMDFe->SetTabVisible(true);
}

void TF_eDoc::Q_ViagemAfterScroll(db::DataSet& DataSet) {
    // While the shipping list's tab shows, the manifests belong to that list, and moving in the
    // trip grid must not replace them.
    if (TabSheetRomaneio->TabVisible() || DataSet.IsEmpty()) return;
    const double viagem = DataSet.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsFloat();
    // The event can come again on the same row, for instance after a refresh. Going from trip 7 to
    // 7 does nothing; from 7 to 8 searches once.
    if (viagem == v_sequencial_viagem_selecionada) return;
    v_sequencial_viagem_selecionada = viagem;
    // The 0 stands for no shipping list, which leaves the search to the trip's half.
    verificaMDFeRomaneioViagem(0, viagem);
}

// ---- The tab switch -------------------------------------------------------------------------

void TF_eDoc::mostrarAbaMDFe() {
    // Reopening shows the situations as they are now and puts the ticks back to the SELECT's
    // default.
    Q_MDFe.Close();
    Q_MDFe.Open();
    // "Inserir Condutor" stays as the entry left it: shown on the tab of a shipping list or
    // trip, where the driver insertion is reached.
    btnComprovante->SetVisible(false);
    btnDocumentos->SetVisible(false);
    btnTermoCompromisso->SetVisible(false);
    btnEncerra->SetVisible(true);
    btnPreview->SetVisible(false);
    btnExporta->SetVisible(true);
    btnInutiliza->SetVisible(false);
    BtnCertificados->SetVisible(false);
    // The buttons are already set by now. The settings and the status consult are skipped, since
    // the issuer is read from the first row.
    if (Q_MDFe.IsEmpty()) return;
    LblDanfeDacte->SetCaption(QStringLiteral("DAMDFE"));
    carregarParametrosEdoc(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value());
    carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    // The combo needs its two items before the status consult, because validarStatusMDFe then
    // selects one of them by index.
    carregarModosMDFe();
    try {
        // A manager that does not answer is reported in the log, and the tab stays open with its
        // list.
        consultarStatusMDFe();
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// ---- Lookups --------------------------------------------------------------------------------

bool TF_eDoc::romaneioPossuiItensReclassificados(double sequencial_romaneio) {
    // Counts the items of the list's orders that have an entry in the product account and at least
    // one lot. EXISTS counts an item with three lots once, where a join would count it three
    // times.
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ORBEX_MAT.MATERIAL MT ON MT.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN ORBEX_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = MT.ID_TIPO_ITEM_EFD"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L"),
        QStringLiteral("                 JOIN ORBEX_VEN.PRODUTO LP ON LP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencial_romaneio);
    q.Open();
    // COUNT(*) without GROUP BY gives one row even when nothing matches, so the field can be read
    // without testing for an empty result.
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

// The results are cleared first, so a false return, for an id without a manifest, leaves 0 and an
// empty text and not the caller's old values. A manifest stored without a model code answers '58'.
bool TF_eDoc::buscarEmpresaModeloMDFe(double id_mdfe, double& empresa, QString& modelo) {
    empresa = 0;
    modelo.clear();
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT CODIGO_EMPRESA, NVL(MODELO_CODIGO_DOCUMENTO, '58') MODELO"),
        QStringLiteral("  FROM ORBEX_FIS.MDFE WHERE ID_MDFE = :ID_MDFE"),
    };
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    q.Open();
    if (q.IsEmpty()) return false;
    empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    modelo = q.FieldByName(QStringLiteral("MODELO")).AsString();
    return true;
}

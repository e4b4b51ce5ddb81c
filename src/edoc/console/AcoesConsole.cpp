// The thin layer between the console's action buttons and the routines that do the
// work: the family of the visible tab, one row of actions per family, the EPEC
// button, the button row of the tabs, and the access key's copy menu.

#include <QApplication>
#include <QClipboard>
#include <QCursor>

#include <stdexcept>

#include "platform/ui/Dialogs.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/epec/U_eDocContingenciaEPEC.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The page control can still hold a tab as its active page after that tab was hidden, so both
// conditions are tested. A hidden NFS-e tab that is still the active page gives false here, and
// familiaAtual then falls through to NF-e.
bool mostrada(ui::TPageControl* paginas, ui::TTabSheet* aba) {
    return aba->TabVisible() && paginas->ActivePage() == aba;
}

}  // namespace

void TF_eDoc::faltaDesenvolver() {
    ui::MessageDlg(QStringLiteral("Falta Desenvolver!"), ui::MsgDlgType::Warning, ui::mbOK);
}

// Fills the table that the facades index by family, then wires the buttons. An action left empty
// in a row is not an error: the facade tests it before the call and shows the faltaDesenvolver
// warning instead. The lambdas capture this, so they are valid as long as the form lives.
void TF_eDoc::criaAcoes() {
    // The grouping folds repeated addresses of an entity into one row with its highest
    // ID_CLIENTE_MAIL, and the order follows the lowest ID_ENTIDADE_EMAIL of each group. If
    // address A has ids 5 and 9 and address B has id 7, A comes first, because 5 is below 7.
    Q_email.Name = QStringLiteral("Q_email");
    Q_email.SQL = {
        QStringLiteral("SELECT ID_ENTIDADE, EMAIL, TIPO_MAIL, MAX(ID_CLIENTE_MAIL) ID_CLIENTE_MAIL"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE_EMAIL"),
        QStringLiteral(" WHERE ID_ENTIDADE = :id_entidade AND TIPO_MAIL = 'FA'"),
        QStringLiteral(" GROUP BY ID_ENTIDADE, EMAIL, TIPO_MAIL"),
        QStringLiteral(" ORDER BY MIN(ID_ENTIDADE_EMAIL)"),
    };
    criaDanfeConferencia();
    criaPreferencias();

    // The NF-e row; the purchase-order and shipping-list tabs are NF-e too.
    AcoesFamilia& nfe = acoesFamilia[static_cast<int>(Familia::NFe)];
    nfe.imprime = [this] { imprimirNFe(); };
    nfe.preview = [this] { previewNFe(); };
    // The two questions are independent: answering No to the notes' e-mail still leads to the one
    // about the boletos. The selection check comes before both, so an abort raised there skips
    // them.
    nfe.reenviarEmail = [this] {
        // 3.
        db::Query& notas = selecionarNFe();
        verificaSelecaoReenviarEmail(notas);
        if (ui::MessageDlg(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
            RichProgresso->Clear();
            // The buttons disabled here are not enabled again in this lambda. reenviarEmailFacade
            // does it on its way out, whether the sending ends normally, aborts or fails.
            habilitaBotoes(false, false);
            gerenciaReenvioemails(selecionarNFe());
            // The carriers' e-mail and the shipping data files of the shipping-list tab.
            if (PageControl1->ActivePage() == TabSheetRomaneio) {
                EnviarEmailTransportadora(Q_NFeSelecionada);
                enviarArquivoExpedicao(Q_NFeSelecionada);
            }
        }
        // Active() is tested first so that the field is not read from a closed query. With any
        // value other than 1 the boleto question is not shown.
        if (Q_Parametros.Active() && Q_Parametros.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1 &&
            ui::MessageDlg(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
            RichProgresso->Clear();
            habilitaBotoes(false, false);
            gerarBoletosFormulario(selecionarNFe(), opReenviar);
        }
    };
    // This entry just checks the selection. The confirmation, the choice of the folder and the
    // writing of the files follow in exportarXmlFacade, so calling the entry alone exports
    // nothing.
    nfe.exportarXml = [this] {
        verificaSelecaoExportaXml(selecionarNFe());
    };
    // NFS-e: printing runs in the NF-e branch, which switches to the NFS-e requests;
    // its preview and e-mail come with the NFS-e notes.
    AcoesFamilia& nfse = acoesFamilia[static_cast<int>(Familia::NFSe)];
    // These assignments take the NF-e actions as they are at this point, so they must stay below
    // the lines that fill the NF-e row. Placed above them, NFS-e would receive empty actions and
    // show the faltaDesenvolver warning.
    nfse.imprime = nfe.imprime;
    nfse.exportarXml = nfe.exportarXml;
    // CT-e (the CT-e and trip tabs).
    AcoesFamilia& cte = acoesFamilia[static_cast<int>(Familia::CTe)];
    cte.imprime = [this] { imprimirCTe(); };
    cte.preview = [this] { previewCTe(); };
    cte.exportarXml = [this] { verificaSelecaoExportaXMLCTe(selecionarCTe()); };
    cte.reenviarEmail = [this] {
        db::Query& selecao = selecionarCTe();
        verificaSelecaoReenviarEmailCTe(selecao);
        if (ui::MessageDlg(QStringLiteral("Deseja reenviar o email da CTe?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) ==
            ui::mrYes) {
            RichProgresso->Clear();
            habilitaBotoes(false, false);
            gerenciaReenvioEmailsCte(selecao);
        }
    };

    // The button handlers.
    btnImprime->OnClick = [this](ui::TObject* s) { btnImprimeClick(s); };
    btnPreview->OnClick = [this](ui::TObject* s) { btnPreviewClick(s); };
    btnExporta->OnClick = [this](ui::TObject* s) { btnExportaClick(s); };
    btnInutiliza->OnClick = [this](ui::TObject* s) { btnInutilizaClick(s); };
    btnReenvia->OnClick = [this](ui::TObject* s) { btnReenviaClick(s); };
    btnContingencia->OnClick = [this](ui::TObject* s) { btnContingenciaClick(s); };
    btnContingencia->SetHint(QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };

    // The access key's menu.
    PopupMenuChave = new ui::TPopupMenu(this, QStringLiteral("PopupMenuChave"));
    CopiarChaveAcesso1 = new ui::TMenuItem(PopupMenuChave, QStringLiteral("CopiarChaveAcesso1"));
    CopiarChaveAcesso1->SetCaption(QStringLiteral("Copiar Chave Acesso"));
    CopiarChaveAcesso1->OnClick = [this](ui::TObject* s) { CopiarChaveAcesso1Click(s); };
    // findChild looks the control up by its object name and gives null when there is none. In that
    // case the menu exists but no click opens it.
    if (auto* chave = findChild<ui::TDBText*>(QStringLiteral("DBText_CHAVE_ACESSO"))) {
        chave->SetHint(QStringLiteral("Clique para copiar a chave de acesso"));
        chave->OnClick = [this](ui::TObject* s) { DBText4Click(s); };
    }
}

// The tests run in order and the first match wins. NF-e is the default for whatever tab matches
// none of them, so a new tab with its own family needs a test above the last line.
TF_eDoc::Familia TF_eDoc::familiaAtual() const {
    if (mostrada(PageControl1, TabSheetMDFe)) return Familia::MDFe;
    if (contextoCTe()) return Familia::CTe;
    if (mostrada(PageControl1, TabSheetNFSe)) return Familia::NFSe;
    return Familia::NFe;
}

void TF_eDoc::btnImprimeClick(ui::TObject*) { imprimeFacade(); }

void TF_eDoc::btnPreviewClick(ui::TObject*) { previewFacade(); }

void TF_eDoc::btnExportaClick(ui::TObject*) { exportarXmlFacade(); }

void TF_eDoc::btnInutilizaClick(ui::TObject*) {
    RichProgresso->Clear();
    inutilizarFacade();
}

void TF_eDoc::btnReenviaClick(ui::TObject*) { reenviarEmailFacade(); }

// The buttons stay disabled while the action runs, and both exits enable them again. The exception
// is rethrown, aborts included, so reporting it is left to the caller, unlike in previewFacade.
void TF_eDoc::imprimeFacade() {
    const AcoesFamilia& acoes = acoesFamilia[static_cast<int>(familiaAtual())];
    habilitaBotoes(false, false);
    try {
        if (acoes.imprime)
            acoes.imprime();
        else
            faltaDesenvolver();
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}

// Leaves the buttons as they are and lets no standard exception out: errors end as a red line in
// the log. The EAbort handler must stay before the general one, since handlers are tried in order
// and a refused check would otherwise be logged as an error.
void TF_eDoc::previewFacade() {
    const AcoesFamilia& acoes = acoesFamilia[static_cast<int>(familiaAtual())];
    try {
        if (acoes.preview)
            acoes.preview();
        else
            faltaDesenvolver();
    } catch (const db::EAbort&) {
        // The preview's own warning said why it stopped.
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// An abort is swallowed and goes on to the last line, which enables the buttons. Other exceptions
// enable them in their own handler, because the rethrow skips that line.
void TF_eDoc::reenviarEmailFacade() {
    const AcoesFamilia& acoes = acoesFamilia[static_cast<int>(familiaAtual())];
    try {
        if (acoes.reenviarEmail)
            acoes.reenviarEmail();
        else
            faltaDesenvolver();
    } catch (const db::EAbort&) {
        // 4. A refused check or question ends the action.
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}

// Runs check, confirmation, folder and export in that order, so nothing is written until the user
// has accepted both dialogs. The returns before step 3 need no clean-up, as the buttons have not
// been disabled yet.
void TF_eDoc::exportarXmlFacade() {
    const AcoesFamilia& acoes = acoesFamilia[static_cast<int>(familiaAtual())];
    try {
        if (!acoes.exportarXml) {
            faltaDesenvolver();
            return;
        }
        // 1.
        acoes.exportarXml();
        // 2.
        if (ui::MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
            ui::mrYes)
            return;
        // 3.
        habilitaBotoes(false, false);
        // 4.
        ui::FileDialogOptions opcoes;
        opcoes.title = QStringLiteral("Selecione a pasta onde os XML serão gravados");
        const QString pasta = ui::SelectFolderDialog(opcoes);
        // An empty path means that the folder dialog was cancelled. This return skips step 8, so
        // it has to enable the buttons itself.
        if (pasta.isEmpty()) {
            habilitaBotoes(true, false);
            return;
        }
        // 5.
        RichProgresso->Clear();
        // The selection passed on must match the family whose check ran in step 1. NFS-e has no
        // case of its own and shares the NF-e selection, just as it shares its check.
        gerenciaExportacao(familiaAtual() == Familia::MDFe  ? selecionarMDFe()
                           : familiaAtual() == Familia::CTe ? selecionarCTe()
                                                            : selecionarNFe(),
                           pasta);
        // 6.
        exibirLog(QString(), ui::clGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, ui::clGreen);
    } catch (const std::exception& e) {
        // 7. A refused check aborts silently; its message was shown.
        if (dynamic_cast<const db::EAbort*>(&e) == nullptr) {
            // The pointer form of dynamic_cast gives null when the exception is not an EAbort, so
            // this branch logs the real failures. They are not rethrown, and step 8 still runs
            // after them.
            exibirLog(QStringLiteral(" "), ui::clRed);
            exibirLog(QString::fromUtf8(e.what()), ui::clRed);
        }
    }
    // 8.
    habilitaBotoes(true, false);
}

void TF_eDoc::inutilizarFacade() {
    const Familia familia = familiaAtual();
    const AcoesFamilia& acoes = acoesFamilia[static_cast<int>(familia)];
    // The voiding dialogs of NF-e, NFS-e and CT-e fill this row where they are built.
    if (acoes.inutilizar)
        acoes.inutilizar();
    else
        faltaDesenvolver();
}

void TF_eDoc::btnContingenciaClick(ui::TObject*) {
    // 1.
    edoc::TFormaEmissao forma;
    // Fills forma through the reference. The comparison below is made in upper case, so "Normal"
    // and "NORMAL" both pass, while any other description stops before the dialog is created.
    formaEmissaoSelecionada(forma);
    // 2.
    if (forma.descricao.toUpper() != u"NORMAL") {
        ui::MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por "
                                      "Favor Verifique"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // 3.
    auto* dialogo = ui::Create<TF_eDocContingenciaEPEC>(this);
    // The dialog is a raw pointer released by hand, so Free is called on both the normal and the
    // exception path. ShowModal returns when the user closes it.
    try {
        dialogo->ShowModal();
    } catch (...) {
        dialogo->Free();
        throw;
    }
    dialogo->Free();
}

// Adapts the buttons, the caption, the parameters and the emission modes to the tab just opened.
// Tabs other than MDF-e, trip and shipping list change nothing here and keep the state left by the
// previous one.
void TF_eDoc::PageControl1Change(ui::TObject*) {
    if (PageControl1->ActivePage() == TabSheetMDFe) {
        mostrarAbaMDFe();
        return;
    }
    if (PageControl1->ActivePage() == TabSheetViagem) {
        if (v_sequencial_romaneio_viagem != 0) habilitaEdoc_Nfe_Cte(v_sequencial_romaneio_viagem);
        // The parameters below are loaded by the CNPJ of the current trip. Without a trip row
        // there is none to read, so the method ends before touching the buttons.
        if (!Q_Viagem.Active() || Q_Viagem.IsEmpty()) return;
        btnComprovante->SetVisible(false);
        btnDocumentos->SetVisible(true);
        btnTermoCompromisso->SetVisible(false);
        btnEncerra->SetVisible(false);
        btnPreview->SetVisible(true);
        btnExporta->SetVisible(true);
        btnInutiliza->SetVisible(true);
        BtnCertificados->SetVisible(false);
        LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
        carregarParametrosEdoc(Q_Viagem.FieldByName(QStringLiteral("CNPJ")).Value());
        carregarModosCTe();
        // A failed status query becomes a red line in the log and the tab stays open. The
        // parameters and modes are loaded outside the try, so their errors do reach the caller.
        try {
            consultarStatusCTe();
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), ui::clRed);
        }
        return;
    }
    if (PageControl1->ActivePage() != TabSheetRomaneio) return;
    btnComprovante->SetVisible(true);
    btnDocumentos->SetVisible(true);
    btnTermoCompromisso->SetVisible(true);
    btnEncerra->SetVisible(false);
    btnPreview->SetVisible(true);
    btnExporta->SetVisible(true);
    btnInutiliza->SetVisible(true);
    BtnCertificados->SetVisible(false);
    LblDanfeDacte->SetCaption(QStringLiteral("DAMDFE"));
    carregarParametrosEdoc(QVariant());
    carregarModosNFe();
    consultarStatusServicoNFe();
}

// QCursor::pos() gives global screen coordinates, so the menu opens at the mouse pointer.
void TF_eDoc::DBText4Click(ui::TObject*) {
    const QPoint onde = QCursor::pos();
    PopupMenuChave->Popup(onde.x(), onde.y());
}

// Copies the key of the current Q_NFe row, whatever other notes are selected. With the query
// closed or empty it returns early and the clipboard keeps its previous content.
void TF_eDoc::CopiarChaveAcesso1Click(ui::TObject*) {
    if (!Q_NFe.Active() || Q_NFe.IsEmpty()) return;
    QApplication::clipboard()->setText(Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
}

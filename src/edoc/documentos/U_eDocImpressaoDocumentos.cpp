/*
 * Offers the printable documents of the CT-e listed under key 16 of ORBEX.CLAUSULA_IN and previews
 * or prints the kinds the user leaves ticked. One query, opened when the dialog is shown, decides
 * which boxes are enabled and later drives the output row by row, so the output methods read the
 * model from its current row. For each contract or declaration the click puts that row's CT-e
 * alone under key 17, builds the model's datasets, and runs either the report layer or the
 * word-processor merge. Freight letters and fuelling are handed to the console form once per
 * click. The entry at the end fills key 16 before it creates the dialog, and that order must hold
 * because the query reads the key on opening.
 */
#include "src/edoc/documentos/U_eDocImpressaoDocumentos.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/edoc/U_eDoc.h"
#include "src/edoc/cte/DocumentosTransporteSql.h"
#include "src/edoc/documentos/MesclaDocumento.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"

TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace {

const QString kAdvertenciaCTe = QStringLiteral(".:: Advertência ::.");
const QString kAvisoCTe = QStringLiteral(".:: Aviso ::.");

// The model is in a folder of one of the current user's document groups.
QString modeloDoUsuario(const QString& m) {
    // The placeholder takes the alias of the model table in the surrounding statement, so the text
    // can be dropped into more than one branch. It leaves a USUARIO parameter in the SQL, which
    // must be bound before the query is opened.
    return QStringLiteral("EXISTS (SELECT 1 FROM ORBEX.GRUPO_DOCUMENTO_PASTA GP"
                          " JOIN ORBEX.GRUPO_DOCUMENTO_USUARIO GU ON GU.ID_GRUPO_DOCUMENTO = GP.ID_GRUPO_DOCUMENTO"
                          " WHERE GP.ID_GRUPO_DOCUMENTO_PASTA = %1.ID_GRUPO_DOCUMENTO_PASTA AND GU.USUARIO = :USUARIO)")
        .arg(m);
}

// The file of a CT-e's document: the model's file name with the CT-e's id, which the
// query adds after the name ("contrato.odt-995001"), put before the extension, since
// the extension tells the merge the template's format ("contrato-995001.odt").
QString arquivoDocumentoCTe(const QString& nome) {
    // The first group is greedy, so the extension is what follows the last dot:
    // "contrato.v2.odt-995001" gives "contrato.v2-995001.odt". A name with no extension of one to
    // five letters or digits, or with no numeric suffix, does not match and is returned unchanged.
    static const QRegularExpression comId(QStringLiteral("^(.*)\\.([A-Za-z0-9]{1,5})-(\\d+)$"));
    const QRegularExpressionMatch m = comId.match(nome);
    return m.hasMatch() ? m.captured(1) + u'-' + m.captured(3) + u'.' + m.captured(2) : nome;
}

}  // namespace

// The data source takes the address of the query, which works because the query is declared first
// in the class and is therefore constructed first. The master-detail link chosen here is why the
// report run opens the master queries alone.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(QWidget* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_eDocImpressaoDocumentos")),
      ppQ_Reports(db::Data_Base()),
      ppDS_Reports(&ppQ_Reports),
      consultas_(QStringLiteral("RBspd_"), documentos::ConsultasModelo::Vinculo::MestreDetalhe) {
    SetCaption(QStringLiteral("Impressão de Documentos"));
    SetBounds(0, 0, 340, 222);

    const QString cteDoConjunto = QStringLiteral("C.ID_CTE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 16)");
    const QString colunasCTe = QStringLiteral("C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO");
    ppQ_Reports.Name = QStringLiteral("ppQ_Reports");
    // The branches are joined by position and the first one names the columns, so a column added
    // to one must be added to all in the same place. Freight letters and fuelling have no stored
    // model and return 0 and nulls there. A CT-e with a contract and two required declarations
    // gives three rows, one "CO" and two "DE". The final order keeps the rows of one CT-e
    // together.
    ppQ_Reports.SQL = {
        QStringLiteral("SELECT * FROM ("),
        // The service contract of a trip subcontracted to an outside carrier.
        QStringLiteral("SELECT /*PRG #7730*/ MD.ID_MODELO_DOCUMENTO, 'CO' TIPO, MD.NOME_ARQUIVO || '-' || C.ID_CTE NOME_ARQUIVO,"),
        QStringLiteral("       MD.MODELO, MD.TIPO TIPO_DOCUMENTO, MD.DESCRICAO, ") + colunasCTe,
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  JOIN ORBEX_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX.MODELO_DOCUMENTO MD ON MD.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO"),
        QStringLiteral(" WHERE ") + cteDoConjunto + QStringLiteral(" AND C.TIPO_CTE IN (0, 3)"),
        QStringLiteral("   AND ") + modeloDoUsuario(QStringLiteral("MD")),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.CTE_VIAGEM VG"),
        QStringLiteral("                JOIN ORBEX_VEN.ENTIDADE SE ON SE.ID_ENTIDADE = VG.SUBCONTRATADO_ID_ENTIDADE"),
        QStringLiteral("                JOIN ORBEX_VEN.TRANSPORTADORA ST ON ST.ID_ENTIDADE = SE.ID_ENTIDADE"),
        QStringLiteral("               WHERE VG.ID_CTE_VIAGEM IN (") + edoc::transporte::viagensDoCTe(QStringLiteral("C")) +
            QStringLiteral(")"),
        QStringLiteral("                 AND VG.SUBCONTRATACAO = 1)"),
        QStringLiteral("   AND NOT ") + edoc::transporte::subcontratadoDaPlanta(QStringLiteral("C")),
        QStringLiteral(" UNION ALL"),
        // The declarations the payer of the freight requires.
        QStringLiteral("SELECT MD.ID_MODELO_DOCUMENTO, 'DE', MD.NOME_ARQUIVO || '-' || C.ID_CTE, MD.MODELO, MD.TIPO,"),
        QStringLiteral("       MD.DESCRICAO, ") + colunasCTe,
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  JOIN ORBEX_VEN.DOCUMENTOS_TRANSPORTADORA DT ON DT.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND DT.ID_ENTIDADE = CASE C.TOMADOR_PAPEL WHEN 0 THEN C.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("                        WHEN 1 THEN C.ID_ENTIDADE_EXPEDIDOR WHEN 2 THEN C.ID_ENTIDADE_RECEBEDOR"),
        QStringLiteral("                        WHEN 3 THEN C.ID_ENTIDADE_DESTINATARIO WHEN 4 THEN C.ID_ENTIDADE_TOMADOR END"),
        QStringLiteral("  JOIN ORBEX.MODELO_DOCUMENTO MD ON MD.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO"),
        QStringLiteral(" WHERE ") + cteDoConjunto + QStringLiteral(" AND C.TIPO_CTE IN (0, 3)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)"),
        QStringLiteral("   AND ") + modeloDoUsuario(QStringLiteral("MD")),
        QStringLiteral(" UNION ALL"),
        // The freight letter.
        QStringLiteral("SELECT 0, 'CA', NULL, NULL, NULL, NULL, ") + colunasCTe,
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral(" WHERE ") + cteDoConjunto + QStringLiteral(" AND C.TIPO_CTE IN (0, 3)"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = C.ID_CTE)"),
        QStringLiteral("   AND NOT ") + edoc::transporte::subcontratadoDaPlanta(QStringLiteral("C")),
        QStringLiteral(" UNION ALL"),
        // The trip's fuelling.
        QStringLiteral("SELECT 0, 'AB', NULL, NULL, NULL, NULL, ") + colunasCTe,
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral(" WHERE ") + cteDoConjunto,
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.CTE_VIAGEM_ABASTECIMENTO A"),
        QStringLiteral("                WHERE A.ID_CTE_VIAGEM IN (") + edoc::transporte::viagensDoCTe(QStringLiteral("C")) +
            QStringLiteral("))"),
        QStringLiteral(") D ORDER BY ID_CTE, TIPO, ID_MODELO_DOCUMENTO"),
    };

    gbDocumentos = new ui::TGroupBox(this, QStringLiteral("gbDocumentos"));
    gbDocumentos->SetCaption(QStringLiteral("Documentos"));
    gbDocumentos->SetBounds(8, 48, 314, 128);
    // Each entry holds a reference to the member pointer, so the loop below fills the form's own
    // fields through the table. The boxes start at 22 and step by 25, which puts the last at 97
    // and its lower edge at 114, inside the group's height of 128.
    const struct {
        ui::TCheckBox*& caixa;
        const char* nome;
        const char* titulo;
    } caixas[] = {
        {chkCartaFrete, "chkCartaFrete", "Carta Frete"},
        {chkAbastecimento, "chkAbastecimento", "Abastecimento Viagem"},
        {chkContrato, "chkContrato", "Contrato Prestação Serviço"},
        {chkDeclaracao, "chkDeclaracao", "Declaração"},
    };
    int topo = 22;
    for (const auto& c : caixas) {
        c.caixa = new ui::TCheckBox(gbDocumentos, QString::fromLatin1(c.nome));
        c.caixa->SetCaption(QString::fromUtf8(c.titulo));
        c.caixa->SetBounds(16, topo, 280, 17);
        // The boxes stay disabled until the form is shown, when the query tells which kinds exist
        // for the selection.
        c.caixa->SetEnabled(false);
        topo += 25;
    }
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() = default;

void TF_eDocImpressaoDocumentos::FormCreate(ui::TObject* Sender) {
    TF_Print_Form5::FormCreate(Sender);
    // The session's private folder stands for the workstation's temporary folder.
    DiretorioTemp = PastaArquivosPrivados();
}

void TF_eDocImpressaoDocumentos::FormShow(ui::TObject* Sender) {
    // 1.
    TF_Print_Form5::FormShow(Sender);
    // Closing first makes the query run again, so it sees the present contents of key 16 and the
    // present database user. The ticks are then rebuilt from nothing.
    ppQ_Reports.Close();
    ppQ_Reports.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    ppQ_Reports.Open();
    // 2.
    for (ui::TCheckBox* caixa : {chkCartaFrete, chkAbastecimento, chkContrato, chkDeclaracao}) {
        caixa->SetEnabled(false);
        caixa->SetChecked(false);
    }
    for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next()) {
        const QString tipo = ppQ_Reports.FieldByName(QStringLiteral("TIPO")).AsString();
        // Rows of the same kind lead to the same box, so ten declarations still tick one. A kind
        // with no row keeps its box disabled and unticked, and a code outside the four is passed
        // over.
        ui::TCheckBox* caixa = tipo == u"CA"   ? chkCartaFrete
                               : tipo == u"AB" ? chkAbastecimento
                               : tipo == u"CO" ? chkContrato
                               : tipo == u"DE" ? chkDeclaracao
                                               : nullptr;
        if (caixa == nullptr) continue;
        caixa->SetEnabled(true);
        caixa->SetChecked(true);
    }
    // 3.
    Software = documentos::verificarSoftware();
}

// The original sender is passed on unchanged, because the shared handler compares it with the
// print button to choose between printing and previewing.
void TF_eDocImpressaoDocumentos::B_ImprimeClick(ui::TObject* Sender) { B_VisualizaClick(Sender); }

void TF_eDocImpressaoDocumentos::B_VisualizaClick(ui::TObject* Sender) {
    const bool imprime = Sender == B_Imprime;
    // 1.
    if (!chkCartaFrete->Checked() && !chkAbastecimento->Checked() && !chkContrato->Checked() && !chkDeclaracao->Checked()) {
        ui::MessageDlg(QStringLiteral("É Necessário Informar um Tipo de Documento!"), ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    // 2. A CT-e issued in a contingency form may be printed before it is authorised.
    for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next())
        if (ppQ_Reports.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A" &&
            ppQ_Reports.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            // The check runs over every row of the query, including kinds that are not ticked, and
            // stops at the first CT-e refused. With FORMA_EMISSAO 1 the situation must be "A";
            // with another value the situation is not looked at. Nothing has been produced yet, so
            // a refusal leaves no partial output.
            ui::MessageDlg(QStringLiteral("O CT-e ") + ppQ_Reports.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                               QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                           ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
    // 3.
    if (chkContrato->Checked() || chkDeclaracao->Checked()) {
        // The counter and the document list both belong to one click. The counter numbers the
        // print files and the list collects merged documents across all the rows, so both start
        // empty before the loop.
        cont = 0;
        finalizarAplicativos();
        for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next()) {
            const QString tipo = ppQ_Reports.FieldByName(QStringLiteral("TIPO")).AsString();
            if (!((tipo == u"CO" && chkContrato->Checked()) || (tipo == u"DE" && chkDeclaracao->Checked()))) continue;
            const double idModelo = ppQ_Reports.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsFloat();
            QString tipoDocumento;
            try {
                // Key 17 is emptied before each insert so that the model's SQL sees exactly one
                // CT-e. Without this the second row's document would also contain the data of the
                // first.
                LimpaClausulaIn(17);
                InsereClausulaIn(17, ppQ_Reports.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
                ++cont;
                tipoDocumento = ppQ_Reports.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString();
            } catch (const db::EConnectionLost&) {
                throw;
            } catch (const std::exception&) {
                // Nothing runs on a model that cannot be read.
                ui::MessageBox(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"),
                               kAdvertenciaCTe, ui::MB_OK | ui::MB_ICONERROR);
                // This return ends the whole click, not just the current row, so the freight
                // letters, the fuelling and the closing message are skipped as well.
                return;
            }
            // The guard lives until the end of this pass of the loop, so it is destroyed before
            // the next row builds datasets for its own model, including when the output throws.
            const documentos::LiberaConsultasAoSair libera(consultas_, idModelo);
            // A model of type "R" goes to the report layer and any other type to the word
            // processor. Both paths read the template from the query's current row, so the cursor
            // must not move before they finish.
            if (tipoDocumento == u"R")
                imprime ? imprimirRelatorio(idModelo) : visualizarRelatorio(idModelo);
            else
                imprime ? imprimirDocumento(Sender, idModelo) : visualizarDocumento(Sender, idModelo);
        }
        // The previewed documents open now, all of them; a print leaves nothing open.
        if (!imprime)
            for (const QString& documento : DocOpenOffice) AbreArquivo(documento);
        finalizarAplicativos();
    }
    // 4.
    if (chkCartaFrete->Checked()) F_eDoc->imprimeCartaFrete(imprime);
    // 5.
    if (chkAbastecimento->Checked()) F_eDoc->previewAbastecimentoViagem(imprime);
    // 6.
    ui::MessageBox(QStringLiteral("Processo Concluído!"), kAvisoCTe, ui::MB_OK | ui::MB_ICONINFORMATION);
}

// ---- Models ----------------------------------------------------------------------------------

void TF_eDocImpressaoDocumentos::criarConsultasModelo(const QString& tipo, double idModelo) {
    consultas_.criarConsultasModelo(tipo, idModelo, false);
}

void TF_eDocImpressaoDocumentos::liberarConsultasModelo(double idModelo) { consultas_.liberarConsultasModelo(idModelo); }

void TF_eDocImpressaoDocumentos::criarRelatorio() { CurrentReport = std::make_unique<report::ReportLayout>(); }

void TF_eDocImpressaoDocumentos::finalizarAplicativos() { DocOpenOffice.clear(); }

// The order matters: datasets left from an earlier run are released first, an empty layout must
// exist before the stored one is assigned into it, and the pipelines are linked last because they
// need both the layout and the new datasets. The query must stand on the row whose model is
// wanted.
void TF_eDocImpressaoDocumentos::preparaRelatorio(double idModelo) {
    liberarConsultasModelo(idModelo);
    criarRelatorio();
    criarConsultasModelo(QStringLiteral("R"), idModelo);
    *CurrentReport = documentos::LayoutDoModelo(ppQ_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes(),
                                                ppQ_Reports.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    documentos::LigaPipelines(*CurrentReport, consultas_);
}

// The whole run (the masters' rows and each detail refreshed as its master scrolls)
// reads inside one read-only transaction.
void TF_eDocImpressaoDocumentos::executaRelatorio(bool imprime) {
    // Declared ahead of the first Open and held until the method returns, so the preview or export
    // below also runs inside it.
    documentos::TransacaoSomenteLeitura somenteLeitura;
    for (documentos::ConsultaModelo& c : consultas_.consultas())
        if (c.master.isEmpty()) {
            // Closing before opening makes the masters read the CT-e now under key 17. Detail
            // queries are left out because they are opened through their masters.
            c.query->Close();
            c.query->Open();
        }
    if (imprime) {
        // On the workstation's default printer, without a print dialog.
        const QString arquivo =
            QDir(DiretorioTemp).filePath(QStringLiteral("Documento-") + QString::number(cont) + QStringLiteral(".pdf"));
        // The file name carries the counter, so two reports printed in one click become
        // Documento-1.pdf and Documento-2.pdf and the second does not overwrite the first.
        // Numbering begins again with the next click.
        report::exportPdf(report::prepareReport(*CurrentReport), arquivo, report::PdfFile::Scratch);
        ImprimeArquivo(arquivo);
        return;
    }
    Preview(this, *CurrentReport);
}

void TF_eDocImpressaoDocumentos::visualizarRelatorio(double idModelo) {
    preparaRelatorio(idModelo);
    executaRelatorio(false);
}

void TF_eDocImpressaoDocumentos::imprimirRelatorio(double idModelo) {
    preparaRelatorio(idModelo);
    executaRelatorio(true);
}

// Adds the merged result to the click's document list and returns true, or tells the user and
// returns false. A failed model does not stop the loop, which goes on with the next row; an abort
// is passed up and does.
bool TF_eDocImpressaoDocumentos::gerarDocumentoOpenOffice(double idModelo) {
    try {
        liberarConsultasModelo(idModelo);
        criarConsultasModelo(QStringLiteral("D"), idModelo);
        const QString modelo = documentos::GravaModeloDocumento(
            arquivoDocumentoCTe(ppQ_Reports.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString()),
            ppQ_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes());
        // The main queries read the CT-e now under key 17.
        const QStringList principais = documentos::NomesConsultasPrincipais(idModelo);
        // The main queries are left closed here so that the merge cannot reuse rows read earlier.
        // A name with no matching dataset gives a null pointer and is skipped.
        for (const QString& nome : principais)
            if (db::Query* q = consultas_.consulta(nome)) q->Close();
        DocOpenOffice << documentos::MesclaDocumentos(modelo, consultas_, principais);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        documentos::AvisaFalhaModelo(erro);
        return false;
    }
    return true;
}

bool TF_eDocImpressaoDocumentos::temSoftware() { return documentos::TemSoftware(Software); }

void TF_eDocImpressaoDocumentos::visualizarDocumento(ui::TObject*, double idModelo) {
    // Previewing just collects the document; the click handler opens the whole list after its
    // loop.
    if (temSoftware()) gerarDocumentoOpenOffice(idModelo);
}

void TF_eDocImpressaoDocumentos::imprimirDocumento(ui::TObject*, double idModelo) {
    if (!temSoftware()) return;
    // The list may already hold documents of earlier rows. With two present and one added, mid(2)
    // sends the new one alone to the printer, and an unchanged size means there is nothing to
    // send.
    const qsizetype antes = DocOpenOffice.size();
    if (!gerarDocumentoOpenOffice(idModelo) || DocOpenOffice.size() == antes) return;
    // The CT-e's documents, one copy each, on the default printer.
    documentos::ImprimeDocumentos(DocOpenOffice.mid(antes), QString(), 1);
}

// ---- The console's entry ----------------------------------------------------------------------

void TF_eDoc::documentosCTe() {
    // The key is emptied first, so CT-e from an earlier opening of the dialog are not offered
    // again.
    LimpaClausulaIn(16);
    // A lost connection is passed on, since the dialog could not run its query either. Other
    // failures still let the dialog open, possibly with an empty key 16, in which case no box is
    // enabled.
    try {
        db::Query& selecao = selecionarCTe();
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            InsereClausulaIn(16, selecao.FieldByName(QStringLiteral("ID_CTE")).Value());
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
        // The CT-e collected so far are offered.
    }
    // The dialog has no owner, so it is freed by hand on both the normal and the failing path. The
    // global pointer is cleared each time so that it does not point to a freed form.
    F_eDocImpressaoDocumentos = ui::Create<TF_eDocImpressaoDocumentos>(nullptr);
    try {
        F_eDocImpressaoDocumentos->ShowModal();
    } catch (...) {
        F_eDocImpressaoDocumentos->Free();
        F_eDocImpressaoDocumentos = nullptr;
        throw;
    }
    F_eDocImpressaoDocumentos->Free();
    F_eDocImpressaoDocumentos = nullptr;
    // Runs after the dialog has closed, whatever the user did in it, but is skipped when the
    // dialog ends with an exception.
    geraNotaEntradaCartaFrete();
}
